// The lists: one the user types into, with a drop-down of its items, and one only picked from.

import type { ControlState, ListState } from './protocol';
import {
  type Actions,
  type ControlView,
  applyCommon,
  element,
  kTitleBarText,
  typedField,
} from './view';

function sameItems(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((item, i) => item === b[i]);
}

// The drop-down shows this many items before it scrolls, as the desktop's does.
const kVisibleItems = 16;

export class TypableListView implements ControlView {
  readonly root: HTMLElement;
  private readonly field: HTMLInputElement;
  private readonly popup: HTMLUListElement;
  private items: string[] = [];
  private index = -1;
  private highlighted = -1;

  constructor(
    private readonly name: string,
    titleBarText: boolean,
    private readonly actions: Actions,
  ) {
    this.root = element('div', 'list typable');
    this.field = typedField(name, '', actions);
    if (titleBarText) this.field.style.color = kTitleBarText;
    const button = element('button', 'drop', `${name}-button`);
    button.type = 'button';
    button.tabIndex = -1;
    this.popup = element('ul', 'popup', `${name}-items`);
    this.popup.hidden = true;
    this.root.append(this.field, button, this.popup);

    this.field.addEventListener('keydown', (event) => this.key(event));
    this.field.addEventListener('blur', () => this.close());
    // The field keeps the focus while the drop-down is used.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    this.popup.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      if (this.popup.hidden) this.open();
      else this.close();
      this.field.focus();
    });
    this.popup.addEventListener('click', (event) => {
      const item = (event.target as HTMLElement).closest('li');
      if (item) this.pick(Number(item.dataset.index));
    });
  }

  get focusable(): HTMLElement {
    return this.field;
  }

  update(state: ControlState): void {
    const list = state as ListState;
    applyCommon(this, list);
    this.root.querySelector('button')!.disabled = !list.enabled;
    if (!sameItems(this.items, list.items)) {
      this.items = [...list.items];
      if (!this.popup.hidden) this.fillPopup();
    }
    this.index = list.index;
    if (this.field.value !== list.text) this.field.value = list.text;
  }

  private pick(index: number): void {
    this.close();
    if (index >= 0 && index < this.items.length && !this.actions.blocked())
      this.actions.send({ op: 'pick', control: this.name, index });
  }

  private key(event: KeyboardEvent): void {
    const open = !this.popup.hidden;
    switch (event.key) {
      case 'Enter':
        // Typing alone already chose the item: Enter neither picks it again nor submits.
        event.preventDefault();
        if (open && this.highlighted >= 0) this.pick(this.highlighted);
        break;
      case 'Escape':
        if (open) {
          event.preventDefault();
          event.stopPropagation();
          this.close();
        }
        break;
      case 'ArrowDown':
      case 'ArrowUp': {
        event.preventDefault();
        const delta = event.key === 'ArrowDown' ? 1 : -1;
        if (event.altKey && !open) this.open();
        else if (open) this.highlight(this.highlighted + delta);
        // As on the desktop, the arrows step the list's choice.
        else if (this.index + delta >= 0 && this.index + delta < this.items.length)
          this.pick(this.index + delta);
        break;
      }
      default:
        break;
    }
  }

  private open(): void {
    if (this.field.disabled) return;
    this.fillPopup();
    this.popup.hidden = false;
    this.highlight(this.index);
  }

  private close(): void {
    this.popup.hidden = true;
  }

  private fillPopup(): void {
    this.popup.replaceChildren(
      ...this.items.map((text, index) => {
        const item = element('li');
        item.textContent = text || '\u00a0';
        item.dataset.index = String(index);
        return item;
      }),
    );
    this.popup.style.maxHeight = `${kVisibleItems * 16}px`;
  }

  private highlight(index: number): void {
    const items = this.popup.children;
    if (items.length === 0) return;
    this.highlighted = Math.max(0, Math.min(items.length - 1, index));
    for (const [i, item] of [...items].entries())
      item.classList.toggle('current', i === this.highlighted);
    items[this.highlighted]?.scrollIntoView({ block: 'nearest' });
  }
}

export class PickListView implements ControlView {
  readonly root: HTMLSelectElement;
  private items: string[] = [];
  constructor(name: string, actions: Actions) {
    this.root = element('select', 'list', name);
    this.root.addEventListener('change', () =>
      actions.send({ op: 'pick', control: name, index: this.root.selectedIndex }),
    );
  }
  get focusable(): HTMLElement {
    return this.root;
  }
  update(state: ControlState): void {
    const list = state as ListState;
    applyCommon(this, list);
    if (!sameItems(this.items, list.items)) {
      this.items = [...list.items];
      this.root.replaceChildren(
        ...this.items.map((text) => {
          const option = element('option');
          option.textContent = text;
          return option;
        }),
      );
    }
    this.root.selectedIndex = list.index;
  }
}
