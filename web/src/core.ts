// The wasm core behind one call: a request in, its response out, and the folder it works in
// kept in the browser's IndexedDB.

import type { Request, Response } from './protocol';

// The parts of the emscripten module the page uses.
interface FileSystem {
  mkdir(path: string): void;
  mount(type: unknown, options: object, mountPoint: string): void;
  syncfs(populate: boolean, done: (error: unknown) => void): void;
  readFile(path: string): Uint8Array<ArrayBuffer>;
  writeFile(path: string, data: Uint8Array): void;
  unlink(path: string): void;
  analyzePath(path: string): { exists: boolean };
  readdir(path: string): string[];
}

interface ZoltaModule {
  FS: FileSystem;
  IDBFS: unknown;
  ccall(name: string, returns: 'string', args: ['string'], values: [string]): string;
}

type ModuleFactory = (options: object) => Promise<ZoltaModule>;

export const kFolder = '/zolta';
export const kDraft = `${kFolder}/draft.kom`;

export class Core {
  private syncing: Promise<void> = Promise.resolve();

  private constructor(private readonly module: ZoltaModule) {}

  // Loads the module beside the page and mounts the folder; `sync(true)` then fills it with
  // what IndexedDB holds.
  static async load(moduleUrl: string): Promise<Core> {
    const imported = (await import(moduleUrl)) as { default: ModuleFactory };
    const module = await imported.default({
      locateFile: (file: string) => new URL(file, new URL(moduleUrl, location.href)).href,
      print: (text: string) => console.log(text),
      printErr: (text: string) => console.warn(text),
    });
    module.FS.mkdir(kFolder);
    module.FS.mount(module.IDBFS, {}, kFolder);
    return new Core(module);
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
