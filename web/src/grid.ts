// A table control: headings with their hints, the rows, the highlighted ones marked and the
// selected one chosen by a click, the arrow keys or Enter. As a desktop grid paints only the rows
// in view, the table holds only those and a few beyond, the rest standing in as blank height: a
// season's review or what-if has a row per match, and drawing them all made opening its window
// miss a frame.

import type { ControlState, GridState } from './protocol';
import { type Actions, type ControlView, applyCommon, element } from './view';

// Rows drawn beyond the visible ones on each side, so that a scroll step finds them drawn.
const kOverscan = 6;
// The height the rows have before the browser has laid them out, and how many show in a table
// before its own height is known.
const kDefaultPitch = 18;
const kDefaultVisibleRows = 24;

export class GridView implements ControlView {
  readonly root: HTMLElement;
  private readonly table: HTMLTableElement;
  // The blank height standing for the rows above and below those drawn.
  private readonly above = gap();
  private readonly below = gap();
  // Holds each column's longest text, unseen, so that the columns keep their widths whichever
  // rows are drawn.
  private readonly sizer = element('tr', 'sizer');
  private selected = -1;
  private highlighted = new Set<number>();
  // What the table shows now, to leave alone what an update repeats.
  private headings: readonly string[] | undefined;
  private hints: readonly string[] | undefined;
  private texts: readonly (readonly string[])[] = [];
  private shown: readonly (readonly string[])[] = [];
  // The rows drawn, from `first` on, each with the texts it shows. A drawn row keeps its index:
  // a scroll takes rows away and adds them at either end.
  private first = 0;
  private readonly drawn: HTMLTableRowElement[] = [];
  private readonly drawnTexts = new WeakMap<HTMLTableRowElement, readonly string[]>();
  // Where the table is scrolled and how much of it shows, as the browser last said.
  private scrollTop = 0;
  private viewHeight = kDefaultVisibleRows * kDefaultPitch;
  private pitch = kDefaultPitch;

  constructor(
    private readonly name: string,
    private readonly actions: Actions,
    // Columns that read from the left: sentences rather than figures.
    private readonly leftColumns: readonly number[] = [],
  ) {
    this.root = element('div', 'grid');
    this.table = element('table', '', name);
    this.table.tabIndex = 0;
    const body = element('tbody');
    body.append(this.above, this.below, this.sizer);
    this.table.append(element('thead'), body);
    this.root.append(this.table);
    this.table.addEventListener('click', (event) => {
      const row = (event.target as HTMLElement).closest('tr[data-row]') as HTMLElement | null;
      if (row) this.choose(Number(row.dataset.row), false);
    });
    this.table.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        if (this.selected >= 0) this.choose(this.selected, true);
      } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        const row = this.selected + (event.key === 'ArrowDown' ? 1 : -1);
        this.choose(Math.max(0, Math.min(this.texts.length - 1, row)), false);
      }
    });
    // Read where the browser has just laid the table out, so that nothing waits on a layout.
    this.root.addEventListener('scroll', () => {
      this.scrollTop = this.root.scrollTop;
      this.draw();
    });
    new ResizeObserver(([entry]) => {
      this.viewHeight = entry!.contentRect.height;
      const row = this.drawn[0];
      if (row) this.pitch = row.getBoundingClientRect().height || kDefaultPitch;
      this.draw();
    }).observe(this.root);
  }

  get focusable(): HTMLElement {
    return this.table;
  }

  // A row the user moves to is chosen once; Enter chooses the current one again.
  private choose(row: number, again: boolean): void {
    if (row < 0 || row >= this.texts.length || this.actions.blocked()) return;
    if (row === this.selected && !again) return;
    this.actions.send({ op: 'gridSelect', control: this.name, row });
  }

  update(state: ControlState): void {
    const grid = state as GridState;
    applyCommon(this, grid);
    if (!sameTexts(grid.headings, this.headings) || !sameTexts(grid.headingHints, this.hints)) {
      this.table.tHead!.replaceChildren(head(grid));
      for (const gap of [this.above, this.below])
        gap.cells[0]!.colSpan = Math.max(1, grid.headings.length);
      this.clearDrawn();
    }
    const moved = grid.selected !== this.selected;
    this.headings = grid.headings;
    this.hints = grid.headingHints;
    this.texts = grid.rows;
    this.shown = grid.rows.map((cells, index) => grid.shownRows[index] ?? cells);
    this.highlighted = new Set(grid.highlighted);
    this.selected = grid.selected;
    this.table.setAttribute('aria-rowcount', String(grid.rows.length + 1));
    this.fillSizer();
    // A row moved to by the program is shown in view.
    if (moved && grid.selected >= 0) this.bringIntoView(grid.selected);
    this.draw();
  }

  // The drawn rows become those in view, each mended where its texts or marks changed.
  private draw(): void {
    const rows = this.texts.length;
    const top = Math.max(0, Math.floor(this.scrollTop / this.pitch) - kOverscan);
    const from = Math.min(top, rows);
    const bottom = Math.ceil((this.scrollTop + this.viewHeight) / this.pitch) + kOverscan;
    const to = Math.min(rows, bottom);
    this.keepOnly(from, Math.max(from, to));
    this.drawn.forEach((row, offset) => this.mend(row, this.first + offset));
    standFor(this.above, from * this.pitch);
    standFor(this.below, Math.max(0, rows - to) * this.pitch);
  }

  // Takes away the drawn rows outside [from, to) and adds the missing ones in their place,
  // leaving the rows that stay where they are, so that a scroll lays out only the new ones.
  private keepOnly(from: number, to: number): void {
    const last = this.first + this.drawn.length;
    if (to <= this.first || from >= last) this.clearDrawn();
    if (this.drawn.length === 0) this.first = from;
    while (this.drawn.length && this.first < from) {
      this.drawn.shift()!.remove();
      ++this.first;
    }
    while (this.drawn.length && this.first + this.drawn.length > to) this.drawn.pop()!.remove();
    const before: HTMLTableRowElement[] = [];
    for (let index = from; index < this.first; ++index) before.push(this.row(index));
    this.above.after(...before);
    this.drawn.unshift(...before);
    this.first = from;
    const after: HTMLTableRowElement[] = [];
    for (let index = this.first + this.drawn.length; index < to; ++index)
      after.push(this.row(index));
    this.below.before(...after);
    this.drawn.push(...after);
  }

  private clearDrawn(): void {
    for (const row of this.drawn) row.remove();
    this.drawn.length = 0;
  }

  private row(index: number): HTMLTableRowElement {
    const row = element('tr');
    row.dataset.row = String(index);
    row.setAttribute('aria-rowindex', String(index + 2));
    return row;
  }

  private mend(row: HTMLTableRowElement, index: number): void {
    const cells = this.texts[index]!;
    if (!sameTexts(cells, this.drawnTexts.get(row))) {
      this.fill(row, cells, this.shown[index]!);
      this.drawnTexts.set(row, cells);
    }
    const marks = [
      this.highlighted.has(index) && 'highlighted',
      index === this.selected && 'selected',
    ];
    const name = marks.filter(Boolean).join(' ');
    if (name) row.className = name;
    else row.removeAttribute('class');
  }

  // The cells as the core shows them, with the whole text as the tooltip where that is shorter.
  // A drawn row keeps its cells and has only the texts that changed written, so that the browser
  // lays out again only those: another crowd changes the figures of every row in view.
  private fill(
    row: HTMLTableRowElement,
    cells: readonly string[],
    shownCells: readonly string[],
  ): void {
    const columns = this.headings!.length;
    if (row.cells.length !== columns) {
      const made = [];
      for (let column = 0; column < columns; ++column) {
        const cell = element('td');
        if (this.leftColumns.includes(column)) cell.className = 'left';
        made.push(cell);
      }
      row.replaceChildren(...made);
    }
    for (let column = 0; column < columns; ++column) {
      const cell = row.cells[column]!;
      const text = cells[column] ?? '';
      const shown = shownCells[column] ?? text;
      writeText(cell, shown);
      if (shown !== text) cell.title = text;
      else if (cell.title) cell.removeAttribute('title');
    }
  }

  private fillSizer(): void {
    const longest = this.headings!.map((_, column) =>
      this.shown.reduce((found, cells) => {
        const text = cells[column] ?? '';
        return text.length > found.length ? text : found;
      }, ''),
    );
    if (sameTexts(longest, this.drawnTexts.get(this.sizer))) return;
    this.drawnTexts.set(this.sizer, longest);
    if (this.sizer.cells.length !== longest.length)
      this.sizer.replaceChildren(...longest.map(() => element('td')));
    longest.forEach((text, column) => writeText(this.sizer.cells[column]!, text));
  }

  // Scrolls so that the row shows below the headings, as little as will do: by the rows' pitch
  // first, so that the rows about it are drawn, then by where it lies once laid out. It reads
  // the table as laid out now, since a window just made has not said its height yet.
  private bringIntoView(index: number): void {
    const headings = this.table.tHead!.getBoundingClientRect().height;
    this.viewHeight = this.root.clientHeight || this.viewHeight;
    this.scrollTop = this.root.scrollTop;
    const top = index * this.pitch;
    const bottom = top + this.pitch + headings;
    let scrollTop = this.scrollTop;
    if (top < scrollTop) scrollTop = top;
    else if (bottom > scrollTop + this.viewHeight) scrollTop = bottom - this.viewHeight;
    if (scrollTop !== this.scrollTop) {
      this.scrollTop = scrollTop;
      this.draw();
      this.root.scrollTop = scrollTop;
    }
    const row = this.drawn[index - this.first]?.getBoundingClientRect();
    if (!row || this.viewHeight === 0) return;
    const port = this.root.getBoundingClientRect().top + this.root.clientTop;
    const shift =
      row.top < port + headings
        ? row.top - port - headings
        : Math.max(0, row.bottom - port - this.viewHeight);
    if (Math.abs(shift) < 0.5) return;
    this.root.scrollTop += shift;
    this.scrollTop = this.root.scrollTop;
  }
}

function head(grid: GridState): HTMLTableRowElement {
  const headings = element('tr');
  headings.setAttribute('aria-rowindex', '1');
  grid.headings.forEach((heading, column) => {
    const cell = element('th');
    cell.textContent = heading;
    const hint = grid.headingHints[column];
    if (hint) cell.title = hint;
    headings.append(cell);
  });
  return headings;
}

function gap(): HTMLTableRowElement {
  const row = element('tr', 'gap');
  row.setAttribute('aria-hidden', 'true');
  row.hidden = true;
  row.append(element('td'));
  return row;
}

function standFor(gap: HTMLTableRowElement, height: number): void {
  gap.hidden = height === 0;
  gap.cells[0]!.style.height = `${height}px`;
}

// A cell's text written into the text it holds, which the browser then lays out again as it is
// rather than as a new one.
function writeText(cell: HTMLTableCellElement, text: string): void {
  const held = cell.firstChild;
  if (held instanceof Text && !held.nextSibling) {
    if (held.data !== text) held.data = text;
  } else if (cell.textContent !== text) cell.textContent = text;
}

function sameTexts(a: readonly string[], b: readonly string[] | undefined): boolean {
  return b !== undefined && a.length === b.length && a.every((text, i) => text === b[i]);
}
