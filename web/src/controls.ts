// The simple controls: labels, edit fields, buttons, check boxes, panels and spin buttons.

import type {
  ButtonState,
  CheckBoxState,
  ControlState,
  EditState,
  LabelState,
  SpinState,
} from './protocol';
import {
  type Actions,
  type ControlView,
  applyCommon,
  element,
  kTitleBarText,
  kWindowText,
  steppedPosition,
  typedField,
} from './view';

export class LabelView implements ControlView {
  readonly root: HTMLElement;
  constructor(name: string) {
    this.root = element('div', 'label', name);
  }
  get focusable(): HTMLElement {
    return this.root;
  }
  update(state: ControlState): void {
    const label = state as LabelState;
    applyCommon(this, label);
    const text = label.shown;
    if (this.root.textContent !== text) this.root.textContent = text;
    this.root.style.color = label.colour;
  }
}

export interface EditLook {
  titleBarText: boolean;
  readableWhenDisabled: boolean;
}

export class EditView implements ControlView {
  readonly root: HTMLInputElement;
  constructor(
    name: string,
    private readonly look: EditLook,
    actions: Actions,
  ) {
    this.root = typedField(name, 'edit', actions);
  }
  get focusable(): HTMLElement {
    return this.root;
  }
  update(state: ControlState): void {
    const edit = state as EditState;
    applyCommon(this, edit);
    this.root.readOnly = edit.readOnly;
    if (edit.maxLength > 0) this.root.maxLength = edit.maxLength;
    else this.root.removeAttribute('maxlength');
    if (this.root.value !== edit.text) showProgramText(this.root, edit.text);
    const colour =
      edit.fontColour === kWindowText && this.look.titleBarText ? kTitleBarText : edit.fontColour;
    // A disabled field is greyed unless it is a result the window shows readable.
    this.root.style.color = edit.enabled || this.look.readableWhenDisabled ? colour : '';
    this.root.classList.toggle('readable', this.look.readableWhenDisabled);
  }
}

// A text the program writes shows its start (a field without the focus shows it so); in the
// field being typed in it is selected, so the next keystroke replaces it.
export function showProgramText(field: HTMLInputElement, text: string): void {
  field.value = text;
  if (document.activeElement === field) field.select();
}

export class ButtonView implements ControlView {
  readonly root: HTMLButtonElement;
  constructor(
    name: string,
    private readonly speed: boolean,
    actions: Actions,
  ) {
    this.root = element('button', speed ? 'speed-button' : 'button', name);
    this.root.type = 'button';
    if (speed) this.root.append(helpIcon());
    this.root.addEventListener('click', () => {
      if (!actions.blocked()) actions.send({ op: 'click', control: name });
    });
  }
  get focusable(): HTMLElement {
    return this.root;
  }
  update(state: ControlState): void {
    const button = state as ButtonState;
    applyCommon(this, button);
    if (!this.speed && this.root.textContent !== button.caption)
      this.root.textContent = button.caption;
  }
}

// The help button's picture: a question mark on a blue disc.
function helpIcon(): HTMLElement {
  const icon = element('span', 'help-icon');
  icon.textContent = '?';
  return icon;
}

export class CheckBoxView implements ControlView {
  readonly root: HTMLLabelElement;
  private readonly box: HTMLInputElement;
  private readonly caption: HTMLSpanElement;
  constructor(name: string, actions: Actions) {
    this.root = element('label', 'check-box');
    this.box = element('input', '', name);
    this.box.type = 'checkbox';
    this.caption = element('span');
    this.root.append(this.box, this.caption);
    this.box.addEventListener('change', () =>
      actions.send({ op: 'check', control: name, checked: this.box.checked }),
    );
  }
  get focusable(): HTMLElement {
    return this.box;
  }
  update(state: ControlState): void {
    const check = state as CheckBoxState;
    applyCommon(this, check);
    this.caption.textContent = check.caption;
    this.box.checked = check.checked;
  }
}

export class PanelView implements ControlView {
  readonly root: HTMLElement;
  constructor(name: string) {
    this.root = element('div', 'panel', name);
  }
  get focusable(): HTMLElement {
    return this.root;
  }
  update(state: ControlState): void {
    applyCommon(this, state);
  }
}

// Two arrows that step the spin button; the field it writes to steps it by Up and Down too.
export class SpinView implements ControlView {
  readonly root: HTMLElement;
  private position = 0;
  private associate = '';
  constructor(
    private readonly name: string,
    private readonly actions: Actions,
  ) {
    this.root = element('div', 'spin', name);
    for (const [arrow, delta] of [
      ['up', 1],
      ['down', -1],
    ] as const) {
      const button = element('button', `spin-${arrow}`, `${name}-${arrow}`);
      button.type = 'button';
      button.tabIndex = -1;
      button.addEventListener('click', () => this.step(delta));
      this.root.append(button);
    }
  }
  get focusable(): HTMLElement {
    return this.root;
  }
  // The field the spin button writes to, once the core has named it.
  get associateName(): string {
    return this.associate;
  }
  step(delta: number): void {
    if (this.actions.blocked() || this.root.classList.contains('disabled')) return;
    this.actions.send({
      op: 'spin',
      control: this.name,
      position: steppedPosition(this.position, delta),
    });
  }
  update(state: ControlState): void {
    const spin = state as SpinState;
    applyCommon(this, spin);
    for (const button of this.root.querySelectorAll('button')) button.disabled = !spin.enabled;
    this.position = spin.position;
    this.associate = spin.associate;
  }
}
