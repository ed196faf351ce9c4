// The page's start: the core and its folder, the windows, a draft left by the last visit, and
// the warning when the tab closes with unsaved changes.

import { App } from './app';
import { Core } from './core';
import { Modals } from './dialogs';
import { Desk } from './windows';

// Each step of the start, for the page's own timing.
const step = (name: string) => performance.mark(`zolta-${name}`);

async function main(): Promise<void> {
  const core = await Core.load('./zolta-web.js');
  step('module');
  // The windows are built while IndexedDB fills the folder.
  const filled = core.sync(true);
  const modals = new Modals(document.getElementById('modals')!);
  const app = new App(core, new Desk(document.getElementById('desk')!), modals);
  app.build();
  step('built');
  await filled;
  step('folder');

  addEventListener('beforeunload', (event) => {
    if (!app.hasUnsavedChanges) return;
    void app.saveDraft();
    event.preventDefault();
    event.returnValue = '';
  });

  await app.start();
  step('started');
  document.documentElement.dataset.ready = 'true';
  // The first frame with the main window drawn, for the page's own timing.
  requestAnimationFrame(() => performance.mark('zolta-first-paint'));
}

if ('serviceWorker' in navigator && location.protocol !== 'file:')
  void navigator.serviceWorker.register('./sw.js').catch((error) => console.warn('sw', error));

void main();
