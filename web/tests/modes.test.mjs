// The page in the modes the side files give: picked in the open dialog they land in the page's
// folder, and the next start shows what the native runner shows beside the same files: the
// developer mode's controls and its chart window, the Latin captions with English dialogs.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  answerOpen,
  browserAndServer,
  keepPicture,
  native,
  nativeDump,
  pageWithSideFiles,
  scratch,
  typeInto,
} from './harness.mjs';

const shared = browserAndServer();

const kModes = [
  { mode: 'plain', files: {} },
  { mode: 'developer', files: { 'debug.zup': '1' } },
  { mode: 'latin', files: { 'lat.dat': '' } },
];

// The main window's controls the runner's dump says are showing, and those it says are not.
function nativeShowing(dump) {
  const shown = new Set();
  const hidden = new Set();
  for (const [key, value] of dump) {
    const match = /^(\w+)\.showing$/.exec(key);
    if (match) (value === '1' ? shown : hidden).add(match[1]);
  }
  return { shown, hidden };
}

// Which of the named controls the page draws as visible (names it has no element for left out).
function pageShowing(page, names) {
  return page.evaluate((all) => {
    const shown = [];
    for (const name of all) {
      const made = document.getElementById(name);
      if (made?.checkVisibility()) shown.push(name);
    }
    return shown;
  }, names);
}

async function captionOf(page, name) {
  return (await page.locator(`#${name}`).textContent()).trim();
}

// The core's drawing of a picture as the runner prints it, one operation a line.
function asRunnerLines(drawing) {
  const rgb = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(',');
  return drawing.map(([op, ...operands]) =>
    op === 'pen' || op === 'brush' ? `${op} ${rgb(operands[0])}` : [op, ...operands].join(' '),
  );
}

// Keeps the last state of each picture the core sends, read where the page parses responses.
function watchPictures(context) {
  return context.addInitScript(() => {
    const parse = JSON.parse;
    window.zoltaPictures = {};
    JSON.parse = function (text, reviver) {
      const value = parse.call(this, text, reviver);
      for (const state of value?.changed ?? [])
        if (state?.kind === 'Image') window.zoltaPictures[state.name] = state;
      return value;
    };
  });
}

describe('the side files put into the page', () => {
  for (const { mode, files } of kModes)
    test(`in the ${mode} mode the main window shows the controls and captions the runner shows`, async () => {
      const { context, page } = await pageWithSideFiles(shared.browser, shared.url, files);
      await answerOpen(page, null);
      const dump = nativeDump(files);
      const { shown, hidden } = nativeShowing(dump);
      const onPage = new Set(await pageShowing(page, [...shown, ...hidden]));
      assert.deepEqual(
        [...shown].filter((name) => !onPage.has(name)),
        [],
        'showing in the runner, not on the page',
      );
      assert.deepEqual(
        [...hidden].filter((name) => onPage.has(name)),
        [],
        'hidden in the runner, shown on the page',
      );
      for (const name of ['Button1', 'Button2', 'Button4', 'Button5', 'ButtonPlan'])
        if (shown.has(name)) assert.equal(await captionOf(page, name), dump.get(`${name}.caption`));
      await keepPicture(page, 'Form1', `Form1-${mode}`);
      await context.close();
    });

  test('the developer mode shows more than the plain one, the chart window among it', () => {
    const plain = nativeShowing(nativeDump({})).shown;
    const developer = nativeShowing(nativeDump({ 'debug.zup': '1' })).shown;
    assert.ok(developer.has('ComboBox20') && !plain.has('ComboBox20'));
    assert.ok(developer.size > plain.size);
  });
});

describe('the chart window in the developer mode', () => {
  test('opens from the shape list, draws the core chart the runner draws and closes on Escape', async () => {
    const files = { 'debug.zup': '1' };
    const { context, page } = await pageWithSideFiles(
      shared.browser,
      shared.url,
      files,
      watchPictures,
    );
    await answerOpen(page, null);
    await page.selectOption('#ComboBox20', { index: 0 });
    await page.locator('#Form3').waitFor({ state: 'visible' });
    // The page gives the picture its size; the drawing that follows is the one to compare.
    await page.waitForFunction(() => {
      const picture = window.zoltaPictures['Form3-Image1'];
      const box = document.getElementById('Form3-Image1')?.parentElement;
      return (
        picture && box && picture.width === box.clientWidth && picture.height === box.clientHeight
      );
    });
    const picture = await page.evaluate(() => window.zoltaPictures['Form3-Image1']);
    const sideFile = join(scratch(), 'debug.zup');
    writeFileSync(sideFile, files['debug.zup']);
    const run = native(
      [
        'answer open cancel',
        'start',
        'pick ComboBox20 0',
        `resize Form3 ${picture.width} ${picture.height}`,
        'activate Form3',
        'print Form3.Image1.drawing',
      ],
      [sideFile],
    );
    run.cleanup();
    assert.ok(picture.drawing.length > 10);
    assert.deepEqual(asRunnerLines(picture.drawing), run.lines);
    // The canvas holds more than its paper.
    const inked = await page.evaluate(() => {
      const canvas = document.getElementById('Form3-Image1');
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      let count = 0;
      for (let i = 0; i < data.length; i += 4)
        if (data[i] + data[i + 1] + data[i + 2] < 600) ++count;
      return count;
    });
    assert.ok(inked > 100, `${inked} inked pixels`);
    await keepPicture(page, 'Form3', 'Form3-developer');
    // A click into the picture, away from its marks, gives the window the keyboard.
    await page.click('#Form3-Image1', { position: { x: 2, y: 2 } });
    await page.keyboard.press('Escape');
    await page.locator('#Form3').waitFor({ state: 'hidden' });
    await context.close();
  });
});

describe('the page dialogs in the Latin mode', () => {
  test('speak the desktop English under ZOLTA, the draft offer too', async () => {
    const files = { 'lat.dat': '' };
    const { context, page } = await pageWithSideFiles(shared.browser, shared.url, files);
    const title = (id) => page.locator(`#${id} .title-bar`).textContent();
    await page.locator('#OpenDialog').waitFor();
    assert.equal(await captionOf(page, 'OpenDialog-cancel'), 'Cancel');
    assert.equal(await captionOf(page, 'OpenDialog-choose'), 'Choose file…');
    assert.match(await captionOf(page, 'OpenDialog-text'), /from disk/);
    await keepPicture(page, 'OpenDialog', 'OpenDialog-latin');
    await answerOpen(page, null);

    assert.equal(await page.locator('#Form1-close').getAttribute('title'), 'Close');
    await typeInto(page, 'Edit18', 'abc');
    await page.keyboard.press('Tab');
    await page.locator('#MessageBox').waitFor();
    assert.equal(await title('MessageBox'), 'ZOLTA');
    assert.equal(await captionOf(page, 'MessageBox-ok'), 'OK');
    await page.click('#MessageBox-ok');
    await typeInto(page, 'Edit18', '100');
    await page.keyboard.press('Tab');

    await typeInto(page, 'Edit23', 'Rotor');
    await page.keyboard.press('Tab');
    await page.click('#Form1-close');
    await page.locator('#CloseQuestion').waitFor();
    assert.equal(await title('CloseQuestion'), 'ZOLTA');
    assert.equal(await captionOf(page, 'CloseQuestion-text'), "Sohranit' izmeneniya?");
    const answers = ['yes', 'no', 'cancel'].map((answer) =>
      captionOf(page, `CloseQuestion-${answer}`),
    );
    assert.deepEqual(await Promise.all(answers), ['Yes', 'No', 'Cancel']);
    await keepPicture(page, 'CloseQuestion', 'CloseQuestion-latin');
    // Yes saves a season without a file of its own: through the save dialog.
    await page.click('#CloseQuestion-yes');
    await page.locator('#SaveDialog').waitFor();
    assert.match(await page.locator('#SaveDialog').textContent(), /File name:/);
    assert.equal(await captionOf(page, 'SaveDialog-save'), 'Save');
    assert.equal(await captionOf(page, 'SaveDialog-cancel'), 'Cancel');
    await page.keyboard.press('Escape');
    await page.locator('#SaveDialog').waitFor({ state: 'detached' });

    // The browser's own warning: the user takes a moment, then leaves.
    page.once('dialog', (dialog) => setTimeout(() => dialog.accept(), 500));
    await page.reload();
    await page.locator('#DraftOffer').waitFor();
    assert.equal(await title('DraftOffer'), 'ZOLTA');
    assert.equal(await captionOf(page, 'DraftOffer-restore'), 'Restore');
    assert.equal(await captionOf(page, 'DraftOffer-discard'), 'Discard');
    await page.click('#DraftOffer-discard');
    await context.close();
  });

  test('end with the marker taken out of the folder again', async () => {
    const files = { 'lat.dat': '' };
    const { context, page } = await pageWithSideFiles(shared.browser, shared.url, files);
    await page.locator('#OpenDialog').waitFor();
    assert.equal(await captionOf(page, 'OpenDialog-remove-lat\\.dat'), 'Remove lat.dat');
    await page.click('#OpenDialog-remove-lat\\.dat');
    await page.locator('#MessageBox').waitFor();
    assert.match(await captionOf(page, 'MessageBox-text'), /no longer/);
    await page.click('#MessageBox-ok');
    // Asked again, now without the file to take out.
    await page.locator('#OpenDialog').waitFor();
    assert.equal(await page.locator('#OpenDialog-remove-lat\\.dat').count(), 0);
    await answerOpen(page, null);
    await page.reload();
    await page.locator('#OpenDialog').waitFor();
    assert.equal(await captionOf(page, 'OpenDialog-cancel'), 'Отмена');
    await context.close();
  });

  test('stay Russian without the marker', async () => {
    const { context, page } = await pageWithSideFiles(shared.browser, shared.url, {});
    await page.locator('#OpenDialog').waitFor();
    assert.equal(await captionOf(page, 'OpenDialog-cancel'), 'Отмена');
    await answerOpen(page, null);
    assert.equal(await page.locator('#Form1-close').getAttribute('title'), 'Закрыть');
    await context.close();
  });
});
