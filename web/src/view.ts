// What every control's element shares: how it shows the common state and reaches the core.

import type { ControlState, Request } from './protocol';

export interface Actions {
  // Runs one user event in the core and shows what it changed.
  send(request: Request): void;
  // A modal box or dialog is up: the window takes no other input.
  blocked(): boolean;
}

export interface ControlView {
  // What the window places and hides.
  readonly root: HTMLElement;
  // The element that takes the focus, the one whose id is the control's name.
  readonly focusable: HTMLElement;
  update(state: ControlState): void;
}

// The text colour a control keeps by default in the classic desktop scheme.
export const kWindowText = '#000000';
export const kTitleBarText = '#000080';

export function applyCommon(view: ControlView, state: ControlState): void {
  view.root.hidden = !state.visible;
  const element = view.focusable;
  if ('disabled' in element) (element as HTMLInputElement).disabled = !state.enabled;
  view.root.classList.toggle('disabled', !state.enabled);
  if (state.hint) view.root.title = state.hint;
  else view.root.removeAttribute('title');
}

export function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className?: string,
  id?: string,
): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (id) made.id = id;
  return made;
}

// The position one arrow step away, kept inside the int range; the core clamps the rest.
export function steppedPosition(position: number, delta: number): number {
  return Math.min(2147483647, Math.max(-2147483648, position + delta));
}

// A text field the user types into: each keystroke is a change of its own, as the desktop's
// field reports it.
export function typedField(name: string, className: string, actions: Actions): HTMLInputElement {
  const field = element('input', className, name);
  field.type = 'text';
  field.spellcheck = false;
  field.autocomplete = 'off';
  field.addEventListener('input', () =>
    actions.send({ op: 'type', control: name, text: field.value }),
  );
  return field;
}

// Runs `run` once the browser is idle, or after `timeoutMs` where it never is.
export function whenIdle(run: () => void, timeoutMs: number): void {
  if ('requestIdleCallback' in window) requestIdleCallback(run, { timeout: timeoutMs });
  else setTimeout(run, timeoutMs);
}
