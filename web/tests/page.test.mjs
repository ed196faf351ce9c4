// The page in a real browser: a season loaded through the file input, a match typed key by key
// with the native runner's figures for the same actions beside it, the report, the planning
// windows, saving and reloading, a damaged file, and unsaved changes kept across a reload.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import {
  answerOpen,
  browserAndServer,
  keepPicture,
  native,
  nativeFile,
  openPage,
  saveAs,
  scratch,
  scrolledToRow,
  seasons,
  sixMatchSeason,
  typeInto,
  value,
} from './harness.mjs';

const shared = browserAndServer();
let season6;

before(() => {
  season6 = sixMatchSeason(scratch());
});

// The main window's figures the tests compare.
const kResults = ['Edit22', 'Edit21', 'Edit28', 'Edit9', 'Edit13'];

async function results(page) {
  const shown = {};
  for (const name of kResults) shown[name] = await value(page, name);
  shown.Label39 = await page.locator('#Label39').textContent();
  return shown;
}

function nativeResults(actions, files) {
  const run = native(
    [...actions, ...kResults.map((name) => `print ${name}.text`), 'print Label39.caption'],
    files,
  );
  run.cleanup();
  return Object.fromEntries([...kResults, 'Label39'].map((name, i) => [name, run.lines[i]]));
}

describe('a match typed into the page', () => {
  test('shows the forecast and incomes the native program shows', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await answerOpen(page, join(seasons, 'good.kom'));
    assert.equal(await page.locator('#Label36').textContent(), '1');
    await typeInto(page, 'Edit25', '12000');
    await typeInto(page, 'Edit18', '120');
    await page.keyboard.press('Tab');
    await typeInto(page, 'ComboBox4', '45');
    await page.keyboard.press('Enter');
    await typeInto(page, 'Edit27', '30000');
    await page.keyboard.press('Tab');
    const expected = nativeResults(
      [
        'answer open good.kom',
        'start',
        'set Edit25 12000',
        'set Edit18 120',
        'exit Edit18',
        'type ComboBox4 45',
        'set Edit27 30000',
        'exit Edit27',
      ],
      [join(seasons, 'good.kom')],
    );
    assert.deepEqual(await results(page), expected);
    assert.equal(await value(page, 'ComboBox4'), '45');
    await keepPicture(page, 'Form1');
    await context.close();
  });

  test('a spin field steps by Up and Down, Tab walks the layout, a typable list keeps Enter to itself', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await answerOpen(page, season6);
    await page.locator('#Edit26').click();
    await page.keyboard.press('ArrowDown');
    assert.equal(await value(page, 'Edit26'), '5');
    await page.locator('#UpDown1-up').click();
    assert.equal(await value(page, 'Edit26'), '6');
    // Tab walks the layout's order from the match number on.
    const order = await page.evaluate(() =>
      [...document.querySelectorAll('#Form1 [tabindex]')]
        .filter((element) => element.tabIndex > 0)
        .sort((a, b) => a.tabIndex - b.tabIndex)
        .map((element) => element.id),
    );
    await page.locator(`#${order[0]}`).focus();
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), order[1]);

    // Enter in a typable list neither submits nor moves on; its drop-down picks an item.
    await typeInto(page, 'ComboBox4', '45');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ComboBox4');
    assert.equal(await value(page, 'ComboBox4'), '45');
    await page.click('#ComboBox4-button');
    await page.locator('#ComboBox4-items li', { hasText: /^30\$$/ }).click();
    assert.equal(await value(page, 'ComboBox4'), '30$');
    await page.keyboard.press('ArrowDown');
    assert.notEqual(await value(page, 'ComboBox4'), '30$', 'Down steps the list to its next item');
    await context.close();
  });

  test('a text that does not read is refused in a box, and the focus goes back to it', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await answerOpen(page, null);
    await typeInto(page, 'Edit18', 'abc');
    await page.keyboard.press('Tab');
    const box = page.locator('#MessageBox');
    await box.waitFor();
    const run = native(['answer open cancel', 'start', 'set Edit18 abc', 'exit Edit18']);
    run.cleanup();
    const refusal = run.lines.find((line) => line.startsWith('error: '));
    assert.equal(
      await page.locator('#MessageBox-text').textContent(),
      refusal.slice('error: '.length),
    );
    await page.click('#MessageBox-ok');
    await box.waitFor({ state: 'detached' });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit18');
    await context.close();
  });
});

// The cells of a report file as a browser reads them.
function cellsOf(page, bytes) {
  return page.evaluate((html) => {
    const parsed = new DOMParser().parseFromString(html, 'text/html');
    return [...parsed.querySelectorAll('td')].map((cell) => cell.textContent);
  }, new TextDecoder('windows-1251').decode(bytes));
}

describe('the report and the planning windows', () => {
  test('HTML shows the season report the native program writes', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await answerOpen(page, season6);
    await page.click('#Button4');
    await page.locator('#Form2').waitFor({ state: 'visible' });
    const frame = page.frameLocator('#Form2-CppWebBrowser1');
    await frame.locator('table').first().waitFor();
    const shown = await frame.locator('td').allTextContents();
    const report = nativeFile(
      ['answer open season6.kom', 'start', 'click Button4'],
      [season6],
      'match.htm',
    );
    const expected = await cellsOf(page, report);
    assert.ok(shown.length > 6 * 5, `the report has the season's rows (${shown.length} cells)`);
    assert.deepEqual(shown, expected);
    await keepPicture(page, 'Form2');

    // The help button opens the manual the core wrote at start.
    await page.click('#SpeedButton1');
    await page.locator('#Form4').waitFor({ state: 'visible' });
    await page
      .frameLocator('#Form4-CppWebBrowser1')
      .locator('body')
      .filter({ hasText: /\S/ })
      .waitFor();
    await keepPicture(page, 'Form4');

    // Closed, the manual lets go of its page while the browser is idle, and shows it as it was
    // when it opens again.
    const frameBody = (window) =>
      page.evaluateHandle(
        (name) => document.getElementById(`${name}-CppWebBrowser1`).contentDocument.body,
        window,
      );
    const pageText = async (window) =>
      page.evaluate((body) => body?.textContent ?? '', await frameBody(window));
    const manual = await pageText('Form4');
    await page.click('#Form4-close');
    await page.waitForFunction(
      () => !document.getElementById('Form4-CppWebBrowser1').contentDocument.body?.textContent,
    );
    await page.click('#SpeedButton1');
    await page.locator('#Form4').waitFor({ state: 'visible' });
    assert.equal(await pageText('Form4'), manual);

    // A moment after each action the report the next press would show is written behind the
    // page that shows, and a press that writes that page only shows it: the page shown after
    // the press is one that was there before it. Here with the window open, a crowd applied.
    const reportOf = async (...actions) =>
      cellsOf(
        page,
        nativeFile(
          ['answer open season6.kom', 'start', ...actions, 'click Button4'],
          [season6],
          'match.htm',
        ),
      );
    const applied = (crowd) => [`set Edit27 ${crowd}`, 'click Button2'];
    const apply = async (crowd) => {
      await typeInto(page, 'Edit27', crowd);
      await page.click('#Button2');
      await page.waitForFunction(
        (text) =>
          document
            .querySelector('#Form2 iframe:not([id])')
            ?.contentDocument.body?.textContent.includes(text),
        crowd,
      );
    };
    const markPages = () =>
      page.evaluate(() => {
        for (const frame of document.querySelectorAll('#Form2 iframe'))
          if (frame.contentDocument.body) frame.contentDocument.body.beforePress = true;
      });
    const shownBeforePress = () =>
      page.evaluate(
        () =>
          document.getElementById('Form2-CppWebBrowser1').contentDocument.body.beforePress === true,
      );
    const press = async () => {
      await markPages();
      await page.click('#Button4');
      await page.locator('#Form2').waitFor({ state: 'visible' });
    };
    await apply('41000');
    await press();
    const withCrowd = await reportOf(...applied(41000));
    assert.notDeepEqual(withCrowd, expected, 'the crowd changes the report');
    assert.deepEqual(await frame.locator('td').allTextContents(), withCrowd);
    assert.ok(await shownBeforePress(), 'not written at the press');

    // Closed and pressed again at once, the report opens at its top (the window made short, as
    // the user can resize it, for it to scroll).
    await page.evaluate(() => (document.getElementById('Form2').style.height = '160px'));
    const reportScroll = () =>
      page.evaluate(() => document.getElementById('Form2-CppWebBrowser1').contentWindow.scrollY);
    await page.evaluate(() =>
      document.getElementById('Form2-CppWebBrowser1').contentWindow.scrollTo(0, 10000),
    );
    assert.ok((await reportScroll()) > 0, 'the report scrolls');
    await markPages();
    await page.evaluate(() => {
      document.getElementById('Form2-close').click();
      document.getElementById('Button4').click();
    });
    await page.locator('#Form2').waitFor({ state: 'visible' });
    assert.equal(await reportScroll(), 0);
    assert.deepEqual(await frame.locator('td').allTextContents(), withCrowd);
    assert.ok(await shownBeforePress());

    // Closed, another crowd applied: the closed window is given its report.
    await page.click('#Form2-close');
    await apply('43000');
    await press();
    assert.deepEqual(
      await frame.locator('td').allTextContents(),
      await reportOf(...applied(41000), ...applied(43000)),
    );
    assert.ok(await shownBeforePress());

    // A report that changed since is written: closed, another crowd typed and applied and HTML
    // pressed in one task, before anything is written ahead.
    await markPages();
    await page.evaluate(() => {
      document.getElementById('Form2-close').click();
      const field = document.getElementById('Edit27');
      field.value = '45000';
      field.dispatchEvent(new Event('input', { bubbles: true }));
      document.getElementById('Button2').click();
      document.getElementById('Button4').click();
    });
    await page.locator('#Form2').waitFor({ state: 'visible' });
    assert.deepEqual(
      await frame.locator('td').allTextContents(),
      await reportOf(...applied(41000), ...applied(43000), ...applied(45000)),
    );
    assert.ok(!(await shownBeforePress()), 'written at the press');

    // The report is written ahead as soon as the action's answer is drawn: another crowd
    // applied, and HTML pressed in the task after that frame, finds its page there.
    await page.evaluate(async () => {
      const field = document.getElementById('Edit27');
      field.value = '47000';
      field.dispatchEvent(new Event('input', { bubbles: true }));
      document.getElementById('Button2').click();
      await new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn)));
    });
    await markPages();
    await page.evaluate(() => document.getElementById('Button4').click());
    assert.deepEqual(
      await frame.locator('td').allTextContents(),
      await reportOf(...applied(41000), ...applied(43000), ...applied(45000), ...applied(47000)),
    );
    assert.ok(await shownBeforePress(), 'written ahead');
    await context.close();
  });

  test('each planning window opens beside the main window, and a row of the planner picks its price', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await answerOpen(page, season6);
    await page.click('#ButtonPlan');
    await page.locator('#FormPlan').waitFor({ state: 'visible' });
    const row = await scrolledToRow(page, 'FormPlan-priceTable', /^30$/);
    await row.click();
    assert.equal(await value(page, 'ComboBox4'), '30$');
    assert.ok((await row.getAttribute('class')).split(' ').includes('selected'));
    await keepPicture(page, 'FormPlan');

    // The planner's export: the type chosen in the save dialog, the file a download.
    await page.click('#FormPlan-exportButton');
    await page.locator('#SaveDialog').waitFor();
    await keepPicture(page, 'SaveDialog');
    await page.selectOption('#SaveDialog-type', { index: 1 });
    assert.match(await value(page, 'SaveDialog-name'), /\.csv$/, 'the name takes the type chosen');
    const exported = await saveAs(page, 'plan');
    assert.equal(exported.name, 'plan.csv');
    const script = ['answer open season6.kom', 'start', 'click ButtonPlan', 'pick FormPlan 30'];
    const csv = ['answer save plan.csv', 'click FormPlan.exportButton'];
    assert.deepEqual(exported.bytes, nativeFile([...script, ...csv], [season6], 'plan.csv'));

    await page.click('#ButtonStadium');
    const sizes = page.locator('#FormStadium-Size');
    await sizes.waitFor({ state: 'visible' });
    const before = await page.locator('#FormStadium-totalLabel').textContent();
    await sizes.selectOption({ index: 3 });
    assert.notEqual(
      await page.locator('#FormStadium-totalLabel').textContent(),
      before,
      'another size, other totals',
    );
    await keepPicture(page, 'FormStadium');
    // The second window lies clear of the first where the page has room.
    assert.ok(
      apart(
        await page.locator('#FormPlan').boundingBox(),
        await page.locator('#FormStadium').boundingBox(),
      ),
    );

    for (const [button, window] of [
      ['ButtonFit', 'FormFit'],
      ['ButtonWhy', 'FormWhy'],
      ['ButtonReview', 'FormReview'],
    ]) {
      await page.click(`#${button}`);
      await page.locator(`#${window}`).waitFor({ state: 'visible' });
      await keepPicture(page, window);
    }
    const main = await page.locator('#Form1').boundingBox();
    for (const window of ['FormPlan', 'FormFit', 'FormWhy', 'FormStadium', 'FormReview'])
      assert.ok(
        apart(await page.locator(`#${window}`).boundingBox(), main),
        `${window} leaves the main window clear`,
      );

    // Escape closes the window it is pressed in, and the core knows it.
    await page.locator('#FormReview-reviewTable').focus();
    await page.keyboard.press('Escape');
    await page.locator('#FormReview').waitFor({ state: 'hidden' });
    await page.click('#ButtonReview');
    await page.locator('#FormReview').waitFor({ state: 'visible' });
    await context.close();
  });
});

describe('closed windows', () => {
  test('a closed planning window catches up with a change while the page is idle, as its opening shows it', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await answerOpen(page, season6);
    const total = page.locator('#FormReview-totalLabel');
    await page.click('#ButtonReview');
    await page.locator('#FormReview').waitFor({ state: 'visible' });
    const before = await total.textContent();
    await page.click('#FormReview-close');
    await page.locator('#FormReview').waitFor({ state: 'hidden' });

    // A stored match's crowd applied, the window still closed.
    await page.click('#UpDown1-down');
    assert.equal(await value(page, 'Edit26'), '5');
    await typeInto(page, 'Edit27', '41000');
    await page.click('#Button2');
    await page.waitForFunction(
      (shown) => document.getElementById('FormReview-totalLabel').textContent !== shown,
      before,
    );
    assert.ok(await page.locator('#FormReview').isHidden());
    const caught = await total.textContent();
    const run = native(
      [
        'answer open season6.kom',
        'start',
        'spin UpDown1 5',
        'set Edit27 41000',
        'click Button2',
        'click ButtonReview',
        'print FormReview.totalLabel.caption',
      ],
      [season6],
    );
    run.cleanup();
    assert.equal(caught.replace(/\s/g, ''), run.lines[0].replace(/\s/g, ''));
    await page.click('#ButtonReview');
    await page.locator('#FormReview').waitFor({ state: 'visible' });
    assert.equal(await total.textContent(), caught);
    await context.close();
  });
});

function apart(a, b) {
  return (
    a.x >= b.x + b.width || b.x >= a.x + a.width || a.y >= b.y + b.height || b.y >= a.y + a.height
  );
}

describe('files', () => {
  test('a saved season is downloaded, and found again after a reload', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await answerOpen(page, join(seasons, 'good.kom'));
    await typeInto(page, 'Edit23', 'Динамо');
    await page.click('#Button2');
    await page.click('#Button3');
    await page.locator('#SaveDialog').waitFor();
    const saved = await saveAs(page, 'dynamo');
    assert.equal(saved.name, 'dynamo.kom');
    const script = ['answer open good.kom', 'start', 'set Edit23 Динамо', 'click Button2'];
    const save = ['answer save dynamo', 'click Button3'];
    const good = join(seasons, 'good.kom');
    assert.deepEqual(saved.bytes, nativeFile([...script, ...save], [good], 'dynamo.kom'));

    // The season stays in the browser's folder: the open dialog lists it.
    await page.reload();
    await page.locator('#OpenDialog').waitFor();
    await page.locator('#OpenDialog-files button', { hasText: 'dynamo.kom' }).click();
    await page.locator('#OpenDialog').waitFor({ state: 'detached' });
    assert.equal(await value(page, 'Edit23'), 'Динамо');
    // Загрузить asks the same dialog.
    await page.click('#Button5');
    await page.locator('#OpenDialog-files button', { hasText: 'dynamo.kom' }).waitFor();
    await page.click('#OpenDialog-cancel');

    // Closed from its window, the program remembers its last season for the next visit.
    await page.click('#Form1-close');
    await page.locator('#finished').waitFor({ state: 'visible' });
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(
      await page.locator('#OpenDialog').count(),
      0,
      'the last season loads without asking',
    );
    assert.equal(await value(page, 'Edit23'), 'Динамо');
    await context.close();
  });

  test('closing the window with unsaved changes asks first', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await answerOpen(page, join(seasons, 'good.kom'));
    await typeInto(page, 'Edit23', 'Торпедо');
    await page.click('#Button2');
    await page.click('#Form1-close');
    await page.locator('#CloseQuestion').waitFor();
    assert.match(await page.locator('#CloseQuestion-text').textContent(), /\S/);
    await keepPicture(page, 'CloseQuestion');
    await page.click('#CloseQuestion-cancel');
    await page.locator('#CloseQuestion').waitFor({ state: 'detached' });
    assert.equal(await page.locator('#Form1').isVisible(), true, 'cancelled, the window stays');
    await page.click('#Form1-close');
    await page.click('#CloseQuestion-no');
    await page.locator('#finished').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#Form1').isVisible(), false);
    await context.close();
  });

  test('a damaged season file is refused with the native message', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await page.locator('#OpenDialog').waitFor();
    await page.setInputFiles('#OpenDialog-file', join(seasons, 'damaged.kom'));
    await page.locator('#MessageBox').waitFor();
    const run = native(
      ['answer open damaged.kom', 'answer open cancel', 'start'],
      [join(seasons, 'damaged.kom')],
    );
    run.cleanup();
    const refusal = run.lines.find((line) => line.startsWith('error: ')).slice('error: '.length);
    assert.equal(
      await page.locator('#MessageBox-text').textContent(),
      refusal.replace('damaged.kom', '/zolta/damaged.kom'),
    );
    await keepPicture(page, 'MessageBox');
    await page.click('#MessageBox-ok');
    await context.close();
  });

  test('unsaved changes are kept across a reload and offered back', async () => {
    const { context, page } = await openPage(shared.browser, shared.url);
    await answerOpen(page, join(seasons, 'good.kom'));
    await typeInto(page, 'Edit23', 'Черновик');
    await page.click('#Button2');
    // The browser's own warning: the user takes a moment, then leaves.
    page.once('dialog', (dialog) => setTimeout(() => dialog.accept(), 500));
    await page.reload();
    await page.locator('#DraftOffer').waitFor();
    await keepPicture(page, 'DraftOffer');
    await page.click('#DraftOffer-restore');
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await value(page, 'Edit23'), 'Черновик');
    await context.close();
  });
});
