// What the inline start script hands the page's script.

// The folder the core works in, as its IndexedDB file system keeps it: one database named after
// the folder, a store of entries by path with an index of their times.
export const kFolder = '/zolta';
export const kStore = 'FILE_DATA';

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
  // Set once IndexedDB has said there is no folder yet: a first visit.
  noFolder?: boolean;
  // Whether IndexedDB has said there is no folder yet, once it has said either; null where it
  // cannot say.
  folderMissing: Promise<boolean | null>;
}

declare global {
  interface Window {
    zoltaStarted?: Started;
  }
}
