// The page's start where the core is slow to arrive, as on a slow network. On a first visit the
// windows are at once as the start will leave them, since it starts in an empty folder; on a
// later visit they wait for it. Either shows their frames without the figures and labels the
// start writes (meanwhile, and while start-up's open dialog waits, as the desktop shows no
// window before it is answered) and takes no input until the start, which then hands them to
// the user; a core that cannot be had is said so.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerOpen, browserAndServer, keepPicture } from './harness.mjs';

const shared = browserAndServer();

// A page whose core is held back until `release` is called. No service worker: every request of
// the page goes through the held route.
async function heldCore(context = null) {
  const own = context ?? (await shared.browser.newContext({ serviceWorkers: 'block' }));
  let release = () => {};
  const held = new Promise((resolve) => (release = resolve));
  await own.route('**/zolta-web.wasm', async (route) => {
    await held;
    await route.continue();
  });
  const page = await own.newPage();
  page.on('pageerror', (error) => console.error('page error:', error));
  return { context: own, page, release };
}

const starting = (page) =>
  page.evaluate(() => {
    const desk = document.getElementById('desk');
    return {
      shown: getComputedStyle(desk).display !== 'none',
      inert: desk.inert,
      figure: getComputedStyle(document.getElementById('Edit22')).webkitTextFillColor,
      label: getComputedStyle(document.getElementById('Label36')).visibility,
      ready: document.documentElement.dataset.ready ?? null,
    };
  });

// Every field's and label's text in the main window.
const texts = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('#Form1 input, #Form1 .label')].map(
      (shown) => `${shown.id}=${shown.value ?? shown.textContent}`,
    ),
  );

const unfilled = { shown: true, inert: true, figure: 'rgba(0, 0, 0, 0)', label: 'hidden' };

// Once the open dialog is answered: the windows filled, taking input, the empty season shown.
async function assertFilled(page) {
  const started = await starting(page);
  assert.equal(started.inert, false);
  assert.notEqual(started.figure, 'rgba(0, 0, 0, 0)');
  assert.equal(started.label, 'visible');
  assert.equal(started.ready, 'true');
  assert.equal(await page.locator('#Label36').textContent(), '0');
}

test('a first visit lays out what its start shows before the core is there, and fills it once the open dialog is answered', async () => {
  const { context, page, release } = await heldCore();
  await page.goto(shared.url);
  await page.locator('#Form1').waitFor({ state: 'visible' });
  assert.deepEqual(await starting(page), { ...unfilled, ready: null });
  assert.equal(await page.locator('#OpenDialog').count(), 0);
  const previewed = await texts(page);
  await keepPicture(page, 'Form1', 'Form1-first-visit');

  release();
  await page.locator('#OpenDialog').waitFor();
  assert.deepEqual(await texts(page), previewed, 'the start shows what was shown before it');
  assert.deepEqual(await starting(page), { ...unfilled, inert: false, ready: 'true' });
  await answerOpen(page, null);
  await assertFilled(page);
  await context.close();
});

test('a later visit whose core is slow to arrive shows the frames alone, inert, until the start', async () => {
  const context = await shared.browser.newContext({ serviceWorkers: 'block' });
  const first = await context.newPage();
  await first.goto(shared.url);
  await answerOpen(first, null);
  // Closed, the program has kept its folder: a later visit has one.
  await first.click('#Form1-close');
  await first.locator('#finished').waitFor({ state: 'visible' });
  await first.close();

  const { page, release } = await heldCore(context);
  await page.goto(shared.url);
  await page.locator('#Form1').waitFor({ state: 'visible' });
  assert.deepEqual(await starting(page), { ...unfilled, ready: null });
  await keepPicture(page, 'Form1', 'Form1-starting');

  release();
  await answerOpen(page, null);
  await assertFilled(page);
  await context.close();
});

test('a core that cannot be had is said so on the page, with a way to try again', async () => {
  const context = await shared.browser.newContext({ serviceWorkers: 'block' });
  await context.route('**/zolta-web.wasm', (route) =>
    route.fulfill({ status: 404, contentType: 'text/plain', body: 'not found' }),
  );
  const page = await context.newPage();
  await page.goto(shared.url);
  await page.locator('#failed').waitFor({ state: 'visible' });
  assert.match(await page.locator('#failed').textContent(), /^Программа не запустилась: .+\./);
  assert.equal(await page.locator('#desk').isVisible(), false);
  assert.equal(await page.locator('#failed a').getAttribute('href'), '');
  await context.close();
});
