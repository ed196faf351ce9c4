// The main window as a first visit's start shows it, written out as markup when the page is
// built (build.mjs, in a document of its own): the page shows that picture as soon as it is
// read, before its script has arrived, and the windows the script builds take its place once
// the start has shown them (or the start is slow). Never part of the page's script.

import { App, type Shell } from './app';
import { Modals } from './dialogs';
import { lookOf } from './look';
import type { Response } from './protocol';
import { Desk } from './windows';

// The main window's markup and its look. The picture shows as the windows do unfilled, so its
// fields and labels are left empty; none of its elements keeps an id, which are the windows'.
export function prerender(shell: Shell, started: Response): { markup: string; look: string } {
  const desk = new Desk(document.createElement('main'));
  const app = new App(desk, new Modals(document.createElement('div')));
  app.build(shell);
  app.preview(started);
  const main = desk.mainFrame();
  const look = lookOf(main);
  for (const named of [main, ...main.querySelectorAll('[id]')]) named.removeAttribute('id');
  for (const field of main.querySelectorAll('input')) {
    field.removeAttribute('value');
    // The build's document keeps these apart from the attributes a browser writes them as.
    field.toggleAttribute('readonly', field.readOnly);
    field.toggleAttribute('checked', field.checked);
  }
  for (const label of main.querySelectorAll('.label')) label.textContent = '';
  return { markup: main.outerHTML, look };
}
