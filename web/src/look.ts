// What a picture of the main window shows before its start (web/src/prerender.ts): the frames
// alone, as the windows show unfilled, so that the figures of one season or another look alike.
// A start whose window looks otherwise (Latin captions, the developer's panels) keeps that, and
// the next visit does not show the picture.

import { kLookKey } from './early_types';

// A short fingerprint of the controls that show, whether each takes input or is ticked, and
// the texts an unfilled window shows: its caption, its buttons' and its check boxes'.
export function lookOf(frame: Element): string {
  let shown = '';
  for (const control of frame.querySelectorAll<HTMLElement>('[id]')) {
    if (control.closest('[hidden]')) continue;
    const field = control as HTMLInputElement;
    shown += `${control.id}${field.disabled ? '~' : ''}${field.checked ? '+' : ''}`;
    if (control.tagName === 'BUTTON' || control.classList.contains('caption'))
      shown += `=${control.textContent}`;
    else if (field.type === 'checkbox') shown += `=${control.parentElement?.textContent ?? ''}`;
    shown += '\n';
  }
  // FNV-1a, enough to tell two looks apart.
  let hash = 0x811c9dc5;
  for (let i = 0; i < shown.length; ++i) hash = Math.imul(hash ^ shown.charCodeAt(i), 0x01000193);
  return (hash >>> 0).toString(16).padStart(8, '0');
}

// Kept for the next visit; a browser that keeps nothing shows the picture every time.
export function keepLook(look: string): void {
  try {
    localStorage.setItem(kLookKey, look);
  } catch {
    // Storage refused (a private window, or full): the picture shows on the next visit.
  }
}
