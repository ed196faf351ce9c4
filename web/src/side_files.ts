// The small files that steer the program's start (developer mode, Latin captions, the last
// season), which a desktop user puts beside the program and a browser user picks from disk.

const kSideFiles = ['debug.zup', 'lat.dat', 'tools.dat'];
// Those that switch a mode, which the open dialog also offers to take out again.
export const kModeFiles = ['debug.zup', 'lat.dat'];

// The folder's name for a picked file when it is one of them (a Windows disk may have it in
// capitals), else null.
export function sideFileName(picked: string): string | null {
  const name = picked.toLowerCase();
  return kSideFiles.includes(name) ? name : null;
}

// The picker's extra types beside the seasons'.
export const kSideFileTypes = [
  ...new Set(kSideFiles.map((name) => name.slice(name.lastIndexOf('.')))),
];
