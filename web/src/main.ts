// The page's start: the windows, the core and its folder, a draft left by the last visit, and
// the warning when the tab closes with unsaved changes.

import { App, type Shell } from './app';
import { Core } from './core';
import { Modals } from './dialogs';
import type { Response } from './protocol';
import { Desk } from './windows';

// The core's windows before its start, which the page's build writes in.
declare const ZOLTA_SHELL: Shell;

// A start slower than this, as on a slow network, shows the windows' frames while it goes on.
const kSlowStartMs = 100;

// How long the start waits for IndexedDB to say whether there is a folder at all.
const kListWaitMs = 20;

// Each step of the start, for the page's own timing.
const step = (name: string) => performance.mark(`zolta-${name}`);

// The start's answer in an empty folder, which the page's build writes in; none where the page
// was put together without it.
function firstStartAnswer(): Response | null {
  try {
    return JSON.parse(document.getElementById('first-start')?.textContent || 'null') as Response;
  } catch {
    return null;
  }
}

async function main(): Promise<void> {
  const started = window.zoltaStarted!;
  // A first visit has no folder, and what its start shows is known already: it is drawn before
  // the core's script runs, which would take the frame it is drawn in, as would the start.
  // IndexedDB has mostly said so by now; else the windows are built while it does.
  const loading = started.noFolder ? null : Core.load('./zolta-web.js', started.module);
  // The windows are built while the core compiles and IndexedDB reads the folder.
  const modals = new Modals(document.getElementById('modals')!);
  const desk = new Desk(document.getElementById('desk')!);
  const app = new App(desk, modals);
  app.build(ZOLTA_SHELL);
  step('built');
  const firstVisit =
    started.noFolder ||
    (await Promise.race([
      started.folderMissing,
      new Promise<null>((resolve) => setTimeout(() => resolve(null), kListWaitMs)),
    ]));
  const firstStart = firstVisit ? firstStartAnswer() : null;
  if (firstStart) {
    app.preview(firstStart);
    step('preview');
    // A tab in the background draws no frame: the start waits no longer than a slow one would.
    await new Promise((drawn) => {
      requestAnimationFrame(() => setTimeout(drawn));
      setTimeout(drawn, kSlowStartMs);
    });
    step('preview-drawn');
  }
  const slow = firstStart ? 0 : setTimeout(() => desk.showUnfilled(), kSlowStartMs);
  const core = await (loading ?? Core.load('./zolta-web.js', started.module));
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
  document.getElementById('failed-reason')!.textContent =
    error instanceof Error ? error.message : String(error);
  document.getElementById('failed')!.hidden = false;
});
