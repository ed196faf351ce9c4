// What the inline start script hands the page's script.

// The folder the core works in, as its IndexedDB file system keeps it: one database named after
// the folder, a store of entries by path with an index of their times.
export const kFolder = '/zolta';
export const kStore = 'FILE_DATA';

// Where the page keeps the look of its last start's main window (web/src/look.ts).
export const kLookKey = 'zolta-look';

// One file or folder as the core's IndexedDB file system stores it.
export interface FolderEntry {
  timestamp: Date;
  mode: number;
  contents?: Uint8Array;
}

// The folder's database, open where there is one, and every entry it holds by path.
export interface StoredFolder {
  database?: IDBDatabase;
  entries: [string, FolderEntry][];
}

export interface Started {
  module: Promise<WebAssembly.Module>;
  // Null where IndexedDB cannot be read this way.
  folder: Promise<StoredFolder | null>;
  // Set as the page's first frame begins: the one that draws its picture of the main window.
  drawn?: boolean;
}

declare global {
  interface Window {
    zoltaStarted?: Started;
  }
}
