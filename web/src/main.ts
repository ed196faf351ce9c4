// The page's start: the windows, the core and its folder, a draft left by the last visit, and
// the warning when the tab closes with unsaved changes.

import { App, type Shell } from './app';
import { Core } from './core';
import { Modals } from './dialogs';
import { keepLook, lookOf } from './look';
import type { Started } from './early_types';
import { Desk } from './windows';

// The core's windows before its start, which the page's build writes in.
declare const ZOLTA_SHELL: Shell;

// A start slower than this, as on a slow network, shows the windows' frames while it goes on,
// in the place of the page's picture of them where that shows (it looks the same).
const kSlowStartMs = 100;

// Each step of the start, for the page's own timing.
const step = (name: string) => performance.mark(`zolta-${name}`);

// Building the windows would hold back the frame that draws the page's picture of them: where
// the script comes before that frame (on a later visit, from the cache), it waits for it.
function pictureDrawn(started: Started): Promise<void> {
  const picture = document.getElementById('picture');
  if (started.drawn || !picture || getComputedStyle(picture).display === 'none')
    return Promise.resolve();
  return new Promise((drawn) => {
    requestAnimationFrame(() => setTimeout(drawn));
    // A tab in the background draws no frame.
    setTimeout(drawn, kSlowStartMs);
  });
}

async function main(): Promise<void> {
  const started = window.zoltaStarted!;
  const loading = Core.load('./zolta-web.js', started.module);
  // The windows are built while the core compiles and IndexedDB reads the folder, unseen: the
  // page shows its picture of the main window meanwhile.
  const modals = new Modals(document.getElementById('modals')!);
  const desk = new Desk(document.getElementById('desk')!, document.getElementById('picture'));
  const app = new App(desk, modals);
  await pictureDrawn(started);
  app.build(ZOLTA_SHELL);
  step('built');
  const slow = setTimeout(() => desk.showUnfilled(), kSlowStartMs);
  const core = await loading;
  step('module');
  await core.fill(await started.folder);
  step('folder');
  app.attach(core);

  addEventListener('beforeunload', (event) => {
    if (!app.hasUnsavedChanges) return;
    void app.saveDraft();
    event.preventDefault();
    event.returnValue = '';
  });

  await app.start();
  clearTimeout(slow);
  step('started');
  keepLook(lookOf(desk.mainFrame()));
  document.documentElement.dataset.ready = 'true';
  // The first frame with the start's figures drawn, for the page's own timing.
  requestAnimationFrame(() => performance.mark('zolta-ready'));
  app.buildWhenIdle();
}

if ('serviceWorker' in navigator && location.protocol !== 'file:')
  void navigator.serviceWorker.register('./sw.js').catch((error) => console.warn('sw', error));

// A core that cannot be had (a server that lost a file, a browser without WebAssembly) leaves
// the windows inert: the page says why instead.
void main().catch((error: unknown) => {
  console.error('start', error);
  document.getElementById('desk')!.hidden = true;
  document.getElementById('picture')?.remove();
  document.getElementById('failed-reason')!.textContent =
    error instanceof Error ? error.message : String(error);
  document.getElementById('failed')!.hidden = false;
});
