// What the browser tests share: the built page served from localhost, Debian's Chromium driven
// by Playwright, the native script runner for the figures to compare with, and the artefacts.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '../..');
export const webDir = resolve(process.env.ZOLTA_WEB_DIR ?? join(root, 'build-web'));
export const artifacts = join(webDir, 'test-artifacts');
export const seasons = join(root, 'tests/scripts/damaged_last_season.files');
const runner = process.env.ZOLTA_SCRIPT ?? join(root, 'build/tools/zolta-script/zolta-script');
// The native build the runner comes from, with the benchmarks' tools when they are built.
export const nativeBuild = resolve(dirname(runner), '../..');

export function launch() {
  return chromium.launch({
    executablePath: process.env.ZOLTA_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
  });
}

// A blank page holding the given exports of the page's sources under a global name, for the
// tests of one part of the page in a real browser; `style` adds the page's style sheet.
export async function pageWithSources(browser, exports, globalName, { style = false } = {}) {
  const { build } = await import('esbuild');
  const bundled = await build({
    stdin: { contents: exports, resolveDir: join(root, 'web/src'), loader: 'ts' },
    bundle: true,
    format: 'iife',
    globalName,
    write: false,
  });
  const page = await browser.newPage();
  if (style) await page.addStyleTag({ path: join(root, 'web/style.css') });
  await page.addScriptTag({ content: bundled.outputFiles[0].text });
  return page;
}

export function serveWeb() {
  return serve(webDir);
}

// One browser and one server for the tests of a file: filled in before the first test.
export function browserAndServer() {
  const shared = {};
  before(async () => {
    shared.browser = await launch();
    Object.assign(shared, await serveWeb());
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

// A page of its own storage (a fresh profile), open and started.
export async function openPage(browser, url, context = null) {
  const own =
    context ??
    (await browser.newContext({ acceptDownloads: true, viewport: { width: 1400, height: 900 } }));
  const page = await own.newPage();
  page.on('pageerror', (error) => console.error('page error:', error));
  await page.goto(url);
  return { context: own, page };
}

// Answers the start-up's open dialog with a season file, or cancels it.
export async function answerOpen(page, file) {
  await page.locator('#OpenDialog').waitFor();
  if (file) await page.setInputFiles('#OpenDialog-file', file);
  else await page.click('#OpenDialog-cancel');
  await page.locator('#OpenDialog').waitFor({ state: 'detached' });
}

// Types into a field key by key, as a person does, replacing what it holds.
export async function typeInto(page, name, text) {
  const field = page.locator(`#${name}`);
  await field.click();
  await field.press('Control+A');
  await field.pressSequentially(text);
}

// A table's row by the text of its first cell, scrolled to with the mouse wheel as a person
// does: the table draws only the rows in view.
export async function scrolledToRow(page, table, firstCell) {
  const row = page
    .locator(`#${table} tbody tr[data-row]`)
    .filter({ has: page.locator('td:first-child', { hasText: firstCell }) });
  await page.locator(`#${table}`).hover();
  // Down to the end, then back up.
  for (let step = 0; !(await row.count()); ++step) {
    if (step === 80) throw new Error(`${table} shows no row ${firstCell}`);
    await page.mouse.wheel(0, step < 40 ? 100 : -100);
  }
  return row;
}

export async function value(page, name) {
  return page.locator(`#${name}`).inputValue();
}

// Runs the native runner on a script in a folder of its own holding the given files; returns
// the lines it printed and the folder, which the caller removes.
export function native(script, files = []) {
  const folder = mkdtempSync(join(tmpdir(), 'zolta-native-'));
  for (const file of files) cpSync(file, join(folder, file.slice(file.lastIndexOf('/') + 1)));
  writeFileSync(join(folder, 'script.zs'), `${script.join('\n')}\n`);
  const output = execFileSync(runner, ['script.zs'], { cwd: folder, encoding: 'utf8' });
  return {
    lines: output.trimEnd().split('\n'),
    folder,
    cleanup: () => rmSync(folder, { recursive: true, force: true }),
  };
}

// The bytes of a file the native runner writes in its folder while it runs the script.
export function nativeFile(script, files, name) {
  const run = native(script, files);
  try {
    return readFileSync(join(run.folder, name));
  } finally {
    run.cleanup();
  }
}

// Saves through the page's save dialog under a name; resolves with the downloaded bytes.
export async function saveAs(page, name) {
  const saving = page.waitForEvent('download');
  await page.fill('#SaveDialog-name', name);
  await page.click('#SaveDialog-save');
  const download = await saving;
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// A season of six counted matches, entered with the native runner and saved as season6.kom.
export function sixMatchSeason(folder) {
  const matches = [
    [90, 40000, 20],
    [95, 46000, 20],
    [80, 52000, 22],
    [110, 38000, 20],
    [70, 49000, 25],
    [85, 44000, 22],
  ];
  return enteredSeason(folder, 'season6', matches);
}

// A season of counted matches ([strength, crowd, price] each), entered with the native runner
// and saved as NAME.kom in the folder; returns its path.
export function enteredSeason(folder, name, matches) {
  const lines = [
    'answer open cancel',
    'start',
    'set Edit25 30000',
    'set Edit23 Спартак',
    'set Edit18 100',
    'exit Edit18',
    'set Edit20 80',
    'exit Edit20',
    'pick ComboBox8 50',
  ];
  for (const [strength, crowd, price] of matches)
    lines.push(
      `set Edit19 ${strength}`,
      `exit Edit19`,
      `pick ComboBox4 ${price}`,
      `set Edit27 ${crowd}`,
      'click Button2',
      'click Button1',
    );
  lines.push('click Button2', `answer save ${name}`, 'click Button3', 'answer close no', 'close');
  const run = native(lines);
  cpSync(join(run.folder, `${name}.kom`), join(folder, `${name}.kom`));
  run.cleanup();
  return join(folder, `${name}.kom`);
}

export function scratch() {
  mkdirSync(artifacts, { recursive: true });
  return mkdtempSync(join(tmpdir(), 'zolta-web-'));
}

// A picture of a window as the page draws it, kept beside the build (as NAME.png).
export async function keepPicture(page, window, name = window) {
  mkdirSync(artifacts, { recursive: true });
  await page.locator(`#${window}`).screenshot({ path: join(artifacts, `${name}.png`) });
}

// A fresh page given side files (name to bytes) through its open dialog's picker, as a desktop
// user puts them beside the program, then reloaded so that its start reads them. Each file's
// notice is checked to name it; the start's open dialog is left open.
export async function pageWithSideFiles(browser, url, files, beforeReload = async () => {}) {
  const { context, page } = await openPage(browser, url);
  const folder = scratch();
  for (const [name, bytes] of Object.entries(files)) {
    writeFileSync(join(folder, name), bytes);
    await page.locator('#OpenDialog').waitFor();
    await page.setInputFiles('#OpenDialog-file', join(folder, name));
    await page.locator('#MessageBox').waitFor();
    const notice = await page.locator('#MessageBox-text').textContent();
    if (!notice.includes(name)) throw new Error(`the notice does not name ${name}: ${notice}`);
    await page.click('#MessageBox-ok');
  }
  await answerOpen(page, null);
  await beforeReload(context);
  await page.reload();
  rmSync(folder, { recursive: true, force: true });
  return { context, page };
}

// The runner's dump for a folder holding the given side files: NAME.PROPERTY to its value.
export function nativeDump(files, actions = ['answer open cancel', 'start']) {
  const folder = scratch();
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(folder, name), bytes);
  const run = native(
    [...actions, 'dump'],
    Object.keys(files).map((name) => join(folder, name)),
  );
  run.cleanup();
  rmSync(folder, { recursive: true, force: true });
  const dump = new Map();
  for (const line of run.lines) {
    const at = line.indexOf('=');
    if (at > 0) dump.set(line.slice(0, at), line.slice(at + 1));
  }
  return dump;
}

export function readBytes(path) {
  return readFileSync(path);
}
