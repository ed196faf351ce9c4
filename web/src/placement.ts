// Where a secondary window first opens: beside the main window, clear of it and of the other
// open windows as far as the page allows, as near the main window's right side as it can be.

export interface Rect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export const kWindowGap = 5;

function overlap(a: Rect, b: Rect): number {
  const width = Math.min(a.left + a.width, b.left + b.width) - Math.max(a.left, b.left);
  const height = Math.min(a.top + a.height, b.top + b.height) - Math.max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// The start of a span moved into [low, low + room); a span longer than the room starts low.
function clampedStart(start: number, length: number, low: number, room: number): number {
  return Math.max(low, Math.min(start, low + room - length));
}

// Tries every place with an edge on the area's edge or beside a window's edge, and takes the
// one that covers the main window least, then the open windows least, then lies nearest to the
// main window's right side.
export function placeBeside(
  main: Rect,
  open: readonly Rect[],
  area: Rect,
  width: number,
  height: number,
): { left: number; top: number } {
  const lefts = [
    area.left,
    area.left + area.width - width,
    main.left + main.width + kWindowGap,
    main.left - kWindowGap - width,
  ];
  const tops = [
    area.top,
    area.top + area.height - height,
    main.top,
    main.top + main.height + kWindowGap,
  ];
  for (const window of open) {
    lefts.push(
      window.left,
      window.left + window.width + kWindowGap,
      window.left - kWindowGap - width,
    );
    tops.push(
      window.top,
      window.top + window.height + kWindowGap,
      window.top - kWindowGap - height,
    );
  }
  const wanted = { left: main.left + main.width + kWindowGap, top: main.top };
  let best = wanted;
  let bestCost = [Infinity, 0, 0];
  for (const left of lefts) {
    for (const top of tops) {
      const place = {
        left: clampedStart(left, width, area.left, area.width),
        top: clampedStart(top, height, area.top, area.height),
        width,
        height,
      };
      const cost = [
        overlap(place, main),
        open.reduce((sum, window) => sum + overlap(place, window), 0),
        Math.abs(place.left - wanted.left) + Math.abs(place.top - wanted.top),
      ];
      if (lessThan(cost, bestCost)) {
        bestCost = cost;
        best = { left: place.left, top: place.top };
      }
    }
  }
  return best;
}

function lessThan(a: readonly number[], b: readonly number[]): boolean {
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return a[i]! < b[i]!;
  return false;
}
