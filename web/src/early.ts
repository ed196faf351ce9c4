// The two slowest steps of the start begin before the page's script has arrived: compiling the
// core and reading the folder IndexedDB keeps. build.mjs puts this script inline in the page,
// ahead of everything else.

import { type FolderEntry, type Started, type StoredFolder, kFolder, kStore } from './early_types';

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
function readFolder(listed: (missing: boolean | null) => void): Promise<StoredFolder | null> {
  return new Promise((settle) => {
    let settled = false;
    const resolve = (folder: StoredFolder | null) => {
      settled = true;
      settle(folder);
    };
    // On a first visit there is no database yet, and making one takes longer than the rest of
    // the start: the list of databases says so sooner, and the folder is empty then. The core's
    // file system opens the database made here when it first keeps a file.
    globalThis.indexedDB
      ?.databases?.()
      .then((databases) => {
        const missing = !databases.some((database) => database.name === kFolder);
        listed(missing);
        if (missing) resolve({ entries: [] });
      })
      .catch(() => listed(null));
    if (!globalThis.indexedDB?.databases) listed(null);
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

let listed: (missing: boolean | null) => void = () => {};
const started: Started = {
  module: compile('zolta-web.wasm'),
  folderMissing: new Promise((resolve) => (listed = resolve)),
  folder: readFolder((missing) => {
    if (missing) started.noFolder = true;
    listed(missing);
  }),
};
window.zoltaStarted = started;
