// The page's start where the core is slow to arrive, as on a slow network. Until the page's
// script has built the windows it shows a picture of the main window, drawn when the page was
// built, as a first visit's start leaves it. The windows show their frames without the figures
// and labels the start writes (meanwhile, and while start-up's open dialog waits, as the
// desktop shows no window before it is answered) and take no input until the start, which then
// hands them to the user; a core that cannot be had is said so.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { join } from 'node:path';
import {
  answerOpen,
  artifacts,
  browserAndServer,
  keepPicture,
  pageWithSideFiles,
} from './harness.mjs';

const shared = browserAndServer();

// A page whose core (or another of its files) is held back until `release` is called. No
// service worker: every request of the page goes through the held route.
async function heldCore(context = null, file = 'zolta-web.wasm') {
  const own = context ?? (await shared.browser.newContext({ serviceWorkers: 'block' }));
  let release = () => {};
  const held = new Promise((resolve) => (release = resolve));
  await own.route(`**/${file}`, async (route) => {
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

// Each control's place in a main window, and the captions of its buttons.
const drawn = (page, frame) =>
  page.evaluate((selector) => {
    const window = document.querySelector(selector);
    const at = (shown) => {
      const { left, top, width, height } = shown.getBoundingClientRect();
      return `${left},${top} ${width}x${height}`;
    };
    const controls = [...window.querySelectorAll('button, input, select, .label, .panel')];
    return [
      `window ${at(window)}`,
      ...controls.map(
        (shown) =>
          `${shown.tagName} ${shown.tagName === 'BUTTON' ? shown.textContent : ''} ${at(shown)}`,
      ),
    ];
  }, frame);

test('the page shows a picture of the main window before its script is there, which the windows then take the place of', async () => {
  const { context, page, release } = await heldCore(null, 'main.js');
  await page.goto(shared.url, { waitUntil: 'commit' });
  await page.locator('#picture .window.main').waitFor({ state: 'visible' });
  assert.equal(await page.locator('#picture [id]').count(), 0, 'the ids are the windows’ own');
  assert.equal(await page.locator('#picture').getAttribute('aria-hidden'), 'true');
  const pictured = await drawn(page, '#picture .window.main');
  assert.ok(pictured.some((shown) => shown.startsWith('BUTTON Загрузить ')));
  const pictureShot = await page.locator('#picture .window.main').screenshot();
  await page.screenshot({ path: join(artifacts, 'picture-first-visit.png') });

  release();
  await page.locator('#OpenDialog').waitFor();
  assert.equal(await page.locator('#picture').count(), 0);
  assert.deepEqual(
    await drawn(page, '#Form1'),
    pictured,
    'every control where the picture showed it',
  );
  // The open dialog's shade aside, which darkens the window.
  await page.evaluate(() => (document.getElementById('modals').style.display = 'none'));
  const windowShot = await page.locator('#Form1').screenshot();
  assert.ok(windowShot.equals(pictureShot), 'the window looks as its picture did');
  await page.evaluate(() => (document.getElementById('modals').style.display = ''));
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
  const otherLook = page.evaluate(() => document.documentElement.classList.contains('other-look'));
  assert.equal(await otherLook, false, 'the last start looked as the picture');
  await page.locator('#Form1').waitFor({ state: 'visible' });
  assert.deepEqual(await starting(page), { ...unfilled, ready: null });
  await keepPicture(page, 'Form1', 'Form1-starting');

  release();
  await answerOpen(page, null);
  await assertFilled(page);
  await context.close();
});

test('a page whose last start looked otherwise (Latin captions) does not show the picture', async () => {
  const { context, page } = await pageWithSideFiles(shared.browser, shared.url, { 'lat.dat': '' });
  await page.locator('html[data-ready]').waitFor({ state: 'attached' });
  const otherLook = () =>
    page.evaluate(() => document.documentElement.classList.contains('other-look'));
  assert.equal(await otherLook(), false, 'until lat.dat was read its look was the picture’s');
  await page.reload();
  assert.equal(await otherLook(), true);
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
  assert.equal(await page.locator('#picture').count(), 0);
  assert.equal(await page.locator('#failed a').getAttribute('href'), '');
  await context.close();
});
