// The page as an installed app: once opened it opens again without the network, from the
// service worker's cache, and its manifest names the desktop's icon.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { answerOpen, browserAndServer, openPage, webDir } from './harness.mjs';

const shared = browserAndServer();

test('opens without the network once it has been opened', async () => {
  const { context, page } = await openPage(shared.browser, shared.url);
  await answerOpen(page, null);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await answerOpen(page, null);
  assert.equal(await page.locator('#Form1').isVisible(), true);
  assert.equal(await page.locator('#Label36').textContent(), '0');
  await context.close();
});

test('the manifest and the service worker name the files the page is built of', () => {
  const manifest = JSON.parse(readFileSync(join(webDir, 'manifest.webmanifest'), 'utf8'));
  for (const icon of manifest.icons)
    assert.ok(readFileSync(join(webDir, icon.src)).length > 0, icon.src);
  const worker = readFileSync(join(webDir, 'sw.js'), 'utf8');
  assert.doesNotMatch(worker, /__VERSION__|__FILES__/);
  for (const file of ['index.html', 'main.js', 'zolta-web.js', 'zolta-web.wasm', 'style.css'])
    assert.ok(worker.includes(`"./${file}"`), file);
});
