// A table control: headings with their hints, the rows, the highlighted ones marked and the
// selected one chosen by a click, the arrow keys or Enter.

import type { ControlState, GridState } from './protocol';
import { type Actions, type ControlView, applyCommon, element } from './view';

export class GridView implements ControlView {
  readonly root: HTMLElement;
  private readonly table: HTMLTableElement;
  private rows = 0;
  private selected = -1;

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
    const highlighted = new Set(grid.highlighted);
    const body = element('tbody');
    grid.rows.forEach((cells, index) => {
      const row = element('tr');
      if (highlighted.has(index)) row.className = 'highlighted';
      if (index === grid.selected) row.classList.add('selected');
      for (let column = 0; column < grid.headings.length; ++column) {
        const text = cells[column] ?? '';
        const cell = element('td');
        // As the core shows it; the whole text in the tooltip where that is shorter.
        const shown = grid.shownRows[index]?.[column] ?? text;
        cell.textContent = shown;
        if (shown !== text) cell.title = text;
        if (this.leftColumns.includes(column)) cell.className = 'left';
        row.append(cell);
      }
      body.append(row);
    });
    this.table.replaceChildren(head, body);
    const moved = grid.selected !== this.selected;
    this.rows = grid.rows.length;
    this.selected = grid.selected;
    // A row moved to by the program is shown in view.
    if (moved && grid.selected >= 0) body.rows[grid.selected]?.scrollIntoView({ block: 'nearest' });
  }
}
