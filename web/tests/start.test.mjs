// The page's start where the core is slow to arrive, as on a slow network: the windows' frames
// show meanwhile, without the figures and labels the start writes and taking no input, and the
// start then fills them and hands them to the user; a core that cannot be had is said so.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerOpen, browserAndServer, keepPicture } from './harness.mjs';

const shared = browserAndServer();

test('a core slow to arrive leaves the windows inert, without figures and labels, until the start', async () => {
  // No service worker: every request of the page goes through the held route.
  const context = await shared.browser.newContext({ serviceWorkers: 'block' });
  let release = () => {};
  const held = new Promise((resolve) => (release = resolve));
  await context.route('**/zolta-web.wasm', async (route) => {
    await held;
    await route.continue();
  });
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error('page error:', error));
  await page.goto(shared.url);

  await page.locator('#Form1').waitFor({ state: 'visible' });
  const starting = () =>
    page.evaluate(() => {
      const desk = document.getElementById('desk');
      return {
        starting: desk.classList.contains('starting'),
        inert: desk.inert,
        figure: getComputedStyle(document.getElementById('Edit22')).webkitTextFillColor,
        label: getComputedStyle(document.getElementById('Label36')).visibility,
        ready: document.documentElement.dataset.ready ?? null,
      };
    });
  assert.deepEqual(await starting(), {
    starting: true,
    inert: true,
    figure: 'rgba(0, 0, 0, 0)',
    label: 'hidden',
    ready: null,
  });
  assert.equal(await page.locator('#OpenDialog').count(), 0);
  await keepPicture(page, 'Form1', 'Form1-starting');

  release();
  await answerOpen(page, null);
  const started = await starting();
  assert.equal(started.starting, false);
  assert.equal(started.inert, false);
  assert.notEqual(started.figure, 'rgba(0, 0, 0, 0)');
  assert.equal(started.label, 'visible');
  assert.equal(started.ready, 'true');
  assert.equal(await page.locator('#Label36').textContent(), '0');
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
