// A table control: headings with their hints, the rows, the highlighted ones marked and the
// selected one chosen by a click, the arrow keys or Enter.

import type { ControlState, GridState } from './protocol';
import { type Actions, type ControlView, applyCommon, element } from './view';

export class GridView implements ControlView {
  readonly root: HTMLElement;
  private readonly table: HTMLTableElement;
  private rows = 0;
  private selected = -1;
  // What the table shows now, to leave alone what an update repeats.
  private headings: readonly string[] | undefined;
  private hints: readonly string[] | undefined;
  private texts: readonly (readonly string[])[] = [];

  constructor(
    private readonly name: string,
    private readonly actions: Actions,
    // Columns that read from the left: sentences rather than figures.
    private readonly leftColumns: readonly number[] = [],
  ) {
    this.root = element('div', 'grid');
    this.table = element('table', '', name);
    this.table.tabIndex = 0;
    this.root.append(this.table);
    this.table.addEventListener('click', (event) => {
      const row = (event.target as HTMLElement).closest('tbody tr') as HTMLTableRowElement | null;
      if (row) this.choose(row.sectionRowIndex, false);
    });
    this.table.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        if (this.selected >= 0) this.choose(this.selected, true);
      } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        const row = this.selected + (event.key === 'ArrowDown' ? 1 : -1);
        this.choose(Math.max(0, Math.min(this.rows - 1, row)), false);
      }
    });
  }

  get focusable(): HTMLElement {
    return this.table;
  }

  // A row the user moves to is chosen once; Enter chooses the current one again.
  private choose(row: number, again: boolean): void {
    if (row < 0 || row >= this.rows || this.actions.blocked()) return;
    if (row === this.selected && !again) return;
    this.actions.send({ op: 'gridSelect', control: this.name, row });
  }

  update(state: ControlState): void {
    const grid = state as GridState;
    applyCommon(this, grid);
    // A new choice or mark leaves the figures as they were: the table is mended, not redrawn,
    // so that the browser lays out only what changed.
    if (!sameTexts(grid.headings, this.headings) || !sameTexts(grid.headingHints, this.hints)) {
      this.table.replaceChildren(this.head(grid), element('tbody'));
      this.texts = [];
    }
    const body = this.table.tBodies[0]!;
    const highlighted = new Set(grid.highlighted);
    grid.rows.forEach((cells, index) => {
      const row = body.rows[index] ?? body.appendChild(element('tr'));
      if (!sameTexts(cells, this.texts[index]))
        this.fill(row, cells, grid.shownRows[index] ?? cells, grid.headings.length);
      const marks = [
        highlighted.has(index) && 'highlighted',
        index === grid.selected && 'selected',
      ];
      const name = marks.filter(Boolean).join(' ');
      if (name) row.className = name;
      else row.removeAttribute('class');
    });
    while (body.rows.length > grid.rows.length) body.lastElementChild!.remove();
    this.headings = grid.headings;
    this.hints = grid.headingHints;
    this.texts = grid.rows;
    const moved = grid.selected !== this.selected;
    this.rows = grid.rows.length;
    this.selected = grid.selected;
    // A row moved to by the program is shown in view.
    if (moved && grid.selected >= 0) body.rows[grid.selected]?.scrollIntoView({ block: 'nearest' });
  }

  private head(grid: GridState): HTMLTableSectionElement {
    const head = element('thead');
    const headings = element('tr');
    grid.headings.forEach((heading, column) => {
      const cell = element('th');
      cell.textContent = heading;
      const hint = grid.headingHints[column];
      if (hint) cell.title = hint;
      headings.append(cell);
    });
    head.append(headings);
    return head;
  }

  // The cells as the core shows them, with the whole text as the tooltip where that is shorter.
  private fill(
    row: HTMLTableRowElement,
    cells: readonly string[],
    shownCells: readonly string[],
    columns: number,
  ): void {
    const filled = [];
    for (let column = 0; column < columns; ++column) {
      const text = cells[column] ?? '';
      const cell = element('td');
      const shown = shownCells[column] ?? text;
      cell.textContent = shown;
      if (shown !== text) cell.title = text;
      if (this.leftColumns.includes(column)) cell.className = 'left';
      filled.push(cell);
    }
    row.replaceChildren(...filled);
  }
}

function sameTexts(a: readonly string[], b: readonly string[] | undefined): boolean {
  return b !== undefined && a.length === b.length && a.every((text, i) => text === b[i]);
}
