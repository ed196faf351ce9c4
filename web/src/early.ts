// The two slowest steps of the start begin before the page's script has arrived: compiling the
// core and reading the folder IndexedDB keeps. build.mjs puts this script inline in the page,
// ahead of everything else.

import {
  type FolderEntry,
  type Started,
  type StoredFolder,
  kFolder,
  kLookKey,
  kStore,
} from './early_types';

// The look of the picture of the main window the page shows until its start, which the page's
// build writes in (web/src/look.ts).
declare const ZOLTA_LOOK: string;

// A store made here must be the one the core's file system would make, since it goes on using
// it.
const kVersion = 21;

async function compile(url: string): Promise<WebAssembly.Module> {
  const response = fetch(url, { credentials: 'same-origin' });
  try {
    return await WebAssembly.compileStreaming(response);
  } catch {
    // A server that does not say application/wasm: the bytes compile all the same.
    return WebAssembly.compile(await (await fetch(url)).arrayBuffer());
  }
}

// Every entry at once, or null where IndexedDB cannot be read here (the core then reads the
// folder itself, and says why if it cannot either).
function readFolder(startedBefore: boolean): Promise<StoredFolder | null> {
  return new Promise((settle) => {
    let settled = false;
    const resolve = (folder: StoredFolder | null) => {
      settled = true;
      settle(folder);
    };
    // On a first visit there is no database yet, and making one takes longer than the rest of
    // the start: the list of databases says so sooner, and the folder is empty then. The core's
    // file system opens the database made here when it first keeps a file. Where the page has
    // started before, the list would only hold the opening up (by 10 ms).
    if (!startedBefore)
      globalThis.indexedDB
        ?.databases?.()
        .then((databases) => {
          if (!databases.some((database) => database.name === kFolder)) resolve({ entries: [] });
        })
        // Unlisted, the folder is what the open request below reads.
        .catch(() => {});
    let request: IDBOpenDBRequest;
    try {
      request = indexedDB.open(kFolder, kVersion);
    } catch {
      return resolve(null);
    }
    request.onupgradeneeded = () => {
      const store = request.result.objectStoreNames.contains(kStore)
        ? request.transaction!.objectStore(kStore)
        : request.result.createObjectStore(kStore);
      if (!store.indexNames.contains('timestamp'))
        store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onerror = (event) => {
      event.preventDefault();
      resolve(null);
    };
    request.onsuccess = () => {
      const database = request.result;
      // The list of databases answered first: the core's file system opens its own.
      if (settled) return database.close();
      try {
        const store = database.transaction(kStore, 'readonly').objectStore(kStore);
        const paths = store.getAllKeys();
        const entries = store.getAll();
        entries.onsuccess = () =>
          resolve({
            database,
            entries: paths.result.map((path, i) => [
              String(path),
              entries.result[i] as FolderEntry,
            ]),
          });
        entries.onerror = () => resolve(null);
      } catch {
        resolve(null);
      }
    };
  });
}

// A main window that looked otherwise at the last start is not shown in the picture's look.
function lastLook(): string | null {
  try {
    return localStorage.getItem(kLookKey);
  } catch {
    return null;
  }
}

const look = lastLook();
if (look !== null && look !== ZOLTA_LOOK) document.documentElement.classList.add('other-look');

const started: Started = { module: compile('zolta-web.wasm'), folder: readFolder(look !== null) };
requestAnimationFrame(() => (started.drawn = true));
window.zoltaStarted = started;
