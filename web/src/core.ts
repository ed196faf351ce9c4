// The wasm core behind one call: a request in, its response out, and the folder it works in
// kept in the browser's IndexedDB.

import { type FolderEntry, type Started, type StoredFolder, kFolder, kStore } from './early_types';
import type { Request, Response } from './protocol';

// The parts of the emscripten module the page uses.
interface FileSystem {
  mkdir(path: string): void;
  stat(path: string): { mode: number; mtime: Date };
  mkdirTree(path: string, mode: number): void;
  chmod(path: string, mode: number): void;
  utime(path: string, atime: number, mtime: number): void;
  isDir(mode: number): boolean;
  writeFile(path: string, data: Uint8Array, options?: { canOwn: boolean }): void;
  mount(type: unknown, options: object, mountPoint: string): void;
  syncfs(populate: boolean, done: (error: unknown) => void): void;
  readFile(path: string): Uint8Array<ArrayBuffer>;
  unlink(path: string): void;
  analyzePath(path: string): { exists: boolean };
  readdir(path: string): string[];
}

interface ZoltaModule {
  FS: FileSystem;
  IDBFS: { dbs: Record<string, IDBDatabase> };
  ccall(name: string, returns: 'string', args: ['string'], values: [string]): string;
}

type ModuleFactory = (options: object) => Promise<ZoltaModule>;

export { kFolder };
export const kDraft = `${kFolder}/draft.kom`;

export class Core {
  private syncing: Promise<void> = Promise.resolve();

  private constructor(private readonly module: ZoltaModule) {}

  // Loads the module beside the page over the core `compiled` already holds, and mounts the
  // folder; `fill` then puts into it what IndexedDB holds.
  static async load(moduleUrl: string, compiled: Started['module']): Promise<Core> {
    const imported = (await import(moduleUrl)) as { default: ModuleFactory };
    let failed: (error: unknown) => void = () => {};
    const failure = new Promise<never>((_, reject) => (failed = reject));
    const instantiateWasm = (
      imports: WebAssembly.Imports,
      receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
    ) => {
      compiled
        .then(async (module) => receive(await WebAssembly.instantiate(module, imports), module))
        .catch(failed);
      return {};
    };
    const module = await Promise.race([
      imported.default({
        instantiateWasm,
        print: (text: string) => console.log(text),
        printErr: (text: string) => console.warn(text),
      }),
      failure,
    ]);
    module.FS.mkdir(kFolder);
    module.FS.mount(module.IDBFS, {}, kFolder);
    return new Core(module);
  }

  // Puts the entries read from IndexedDB into the folder as its file system would (the same
  // modes and times, so its next sync finds nothing to write back), and hands it the database
  // already open; without them it reads the folder itself.
  fill(folder: StoredFolder | null): Promise<void> {
    if (!folder) return this.sync(true);
    const { FS } = this.module;
    // A folder before what lies in it.
    const entries = [...folder.entries].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
    try {
      for (const [path, entry] of entries) {
        if (FS.isDir(entry.mode)) FS.mkdirTree(path, entry.mode);
        else FS.writeFile(path, entry.contents ?? new Uint8Array(), { canOwn: true });
        FS.chmod(path, entry.mode);
        const time = new Date(entry.timestamp).getTime();
        FS.utime(path, time, time);
      }
    } catch (error) {
      console.warn('folder', error);
      return this.sync(true);
    }
    if (folder.database) this.module.IDBFS.dbs[kFolder] = folder.database;
    return Promise.resolve();
  }

  act(request: Request): Response {
    const answer = this.module.ccall('zolta_act', 'string', ['string'], [JSON.stringify(request)]);
    return JSON.parse(answer) as Response;
  }

  // One sync at a time, in the order asked: IDBFS refuses overlapping ones.
  sync(populate = false): Promise<void> {
    this.syncing = this.syncing.then(
      () =>
        new Promise<void>((resolve) => {
          this.module.FS.syncfs(populate, (error) => {
            if (error) console.warn('syncfs', error);
            resolve();
          });
        }),
    );
    return this.syncing;
  }

  // Writes one file into IndexedDB with a single request, issued at once, as the file system's
  // sync would store it: a page being left gets no later turn for that sync, which takes
  // several. False where the database is not open yet (the sync then has to do).
  keepAtOnce(path: string): boolean {
    const database = this.module.IDBFS.dbs[kFolder];
    if (!database) return false;
    try {
      const { FS } = this.module;
      const { mode, mtime } = FS.stat(path);
      const entry: FolderEntry = { timestamp: mtime, mode, contents: FS.readFile(path) };
      database.transaction(kStore, 'readwrite').objectStore(kStore).put(entry, path);
      return true;
    } catch (error) {
      console.warn('keep', path, error);
      return false;
    }
  }

  exists(path: string): boolean {
    return this.module.FS.analyzePath(path).exists;
  }

  readFile(path: string): Uint8Array<ArrayBuffer> | null {
    try {
      return this.module.FS.readFile(path);
    } catch {
      return null;
    }
  }

  writeFile(path: string, bytes: Uint8Array): void {
    this.module.FS.writeFile(path, bytes);
  }

  // The season files the folder holds, the draft left out.
  seasons(): string[] {
    return this.module.FS.readdir(kFolder)
      .filter((name) => /\.kom$/i.test(name) && `${kFolder}/${name}` !== kDraft)
      .sort();
  }

  remove(path: string): void {
    if (this.exists(path)) this.module.FS.unlink(path);
  }
}

// The last part of a path, as the browser's download names it.
export function baseName(path: string): string {
  return path.slice(path.lastIndexOf('/') + 1);
}
