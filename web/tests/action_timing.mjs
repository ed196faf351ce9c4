// How long each user action takes in the page on a season of 98 matches: from the user's event
// to the frame after its answer is drawn (the page's performance.now(), a requestAnimationFrame
// and the task after it), the median of a few runs beside the frame of 16.7 ms; the extended
// report beside the desktop's time for it, measured in the same run: from the press to its page
// painted in the desktop's windows (bench/zolta_desktop_report_timing), as the page's figure
// runs from the press to its frame. "work" is the event's own task (the core and the page's
// redraw), which is what a slow action spends.
// Usage: node action_timing.mjs [RUNS]   (ZOLTA_WEB_DIR: the built page; ZOLTA_SCRIPT: the
// native runner, whose build's bench tools time the desktop when they are built)
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  answerOpen,
  enteredSeason,
  launch,
  native,
  nativeBuild,
  openPage,
  serveWeb,
} from './harness.mjs';

const runs = Number(process.argv[2] ?? 5);
const kFrame = 1000 / 60;
const kMatches = 98;
// A figure the forecast's factors follow as it is typed (the stadium's size), and the figures
// typed into it in turn.
const kFactorField = 'Edit25';
const kFigures = ['32000', '30000'];

// In the page: the time from the first event of the kind asked for to the task after the next
// frame, and to the end of the events' own tasks.
function recorder() {
  let kind = null;
  let start = null;
  let drawn = 0;
  let worked = 0;
  let last = 0;
  const after = (done) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = done;
    channel.port2.postMessage(null);
  };
  for (const type of ['keydown', 'input', 'change', 'click'])
    addEventListener(
      type,
      (event) => {
        if (!event.isTrusted) return;
        if (start === null && event.type === kind) start = event.timeStamp;
        if (start === null) return;
        last = performance.now();
        after(() => (worked = performance.now()));
        requestAnimationFrame(() => after(() => (drawn = performance.now())));
      },
      true,
    );
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  window.zoltaTiming = {
    arm(type) {
      kind = type;
      start = null;
      drawn = worked = last = 0;
    },
    // Once two frames have passed with no event of the action.
    async took() {
      for (;;) {
        const seen = last;
        await frame();
        await frame();
        if (seen === last && drawn > last) break;
      }
      return start === null ? null : { answer: drawn - start, work: worked - start };
    },
  };
}

async function timed(page, kind, act) {
  await page.evaluate((type) => window.zoltaTiming.arm(type), kind);
  await act();
  const took = await page.evaluate(() => window.zoltaTiming.took());
  if (!took) throw new Error(`no ${kind} event reached the page`);
  return took;
}

// The actions, each run `runs` times: `act` is timed, or each of the `steps` a run returns;
// `undo` puts back what the next run needs.
function actions(page) {
  const click = (selector) => () => page.click(selector);
  const hide = (window) => async () => {
    await page.click(`#${window}-close`);
    await page.locator(`#${window}`).waitFor({ state: 'hidden' });
  };
  let turn = 0;
  const opening = (button, window) => ({
    name: `${window} opens (${button})`,
    kind: 'click',
    act: click(`#${button}`),
    undo: hide(window),
  });
  return [
    {
      name: `a figure typed into a factor field (${kFactorField}), per keystroke`,
      kind: 'keydown',
      steps: async (run) => {
        await page.click(`#${kFactorField}`);
        await page.locator(`#${kFactorField}`).selectText();
        return [...kFigures[run % 2]].map((key) => () => page.keyboard.press(key));
      },
      finish: () => page.keyboard.press('Tab'),
    },
    {
      name: 'a price picked in ComboBox4',
      kind: 'click',
      prepare: click('#ComboBox4-button'),
      act: () =>
        page
          .locator('#ComboBox4-items li')
          .nth(10 + (++turn % 2))
          .click(),
      undo: async () => {
        if (await page.locator('#ComboBox4-items').isHidden())
          await page.click('#ComboBox4-button');
      },
    },
    {
      name: 'the match moved with UpDown1',
      kind: 'click',
      act: () => page.click(`#UpDown1-${++turn % 2 ? 'down' : 'up'}`),
    },
    { name: 'Применить (Button2)', kind: 'click', act: click('#Button2') },
    opening('ButtonPlan', 'FormPlan'),
    {
      name: 'a row of the planner picked',
      kind: 'click',
      prepare: async () => {
        await page.click('#ButtonPlan');
        await page.locator('#FormPlan').waitFor({ state: 'visible' });
      },
      act: () =>
        page
          .locator('#FormPlan-priceTable tbody tr[data-row]')
          .nth(5 + (++turn % 2))
          .click(),
      finish: hide('FormPlan'),
    },
    opening('ButtonFit', 'FormFit'),
    opening('ButtonWhy', 'FormWhy'),
    opening('ButtonStadium', 'FormStadium'),
    opening('ButtonReview', 'FormReview'),
    {
      name: 'the plain report (Button4)',
      kind: 'click',
      act: click('#Button4'),
      undo: hide('Form2'),
    },
    {
      name: 'the extended report (Button4 with CheckBox1)',
      kind: 'click',
      prepare: () => page.check('#CheckBox1'),
      act: click('#Button4'),
      undo: hide('Form2'),
      extended: true,
    },
  ];
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The season, and the desktop's time for the extended report on it: from the press to the
// painted page in the desktop's windows where the build has that timing, else the core's part.
function desktop(folder) {
  const timing = join(nativeBuild, 'bench/zolta_report_timing');
  if (existsSync(timing)) {
    const took = (tool) =>
      Number(
        /([\d.]+) ms/.exec(
          execFileSync(join(nativeBuild, 'bench', tool), [String(Math.max(runs, 9))], {
            cwd: folder,
            encoding: 'utf8',
          }),
        )[1],
      );
    const core = took('zolta_report_timing');
    const season = join(folder, 'season98.kom');
    if (!existsSync(join(nativeBuild, 'bench/zolta_desktop_report_timing')))
      return { season, report: core, how: 'bench/zolta_report_timing, the core alone' };
    return {
      season,
      report: took('zolta_desktop_report_timing'),
      how: `bench/zolta_desktop_report_timing, pressed to painted; the core alone ${core.toFixed(1)} ms`,
    };
  }
  // Without the benchmarks' tools: a season entered with the runner, and the report timed as
  // the runner's time with the reports less its time without them.
  const matches = Array.from({ length: kMatches }, (_, i) => [
    70 + ((i * 7) % 50),
    36000 + ((i * 1327) % 18000),
    [15, 20, 22, 25, 30][i % 5],
  ]);
  const season = enteredSeason(folder, 'season98', matches);
  const runner = (reports) => {
    const script = ['answer open season98.kom', 'start', 'check CheckBox1 1'];
    for (let i = 0; i < reports; ++i) script.push('click Button4');
    const begun = performance.now();
    native(script, [season]).cleanup();
    return performance.now() - begun;
  };
  const reports = 10;
  const spent = median(Array.from({ length: 3 }, () => runner(reports) - runner(0)));
  return { season, report: spent / reports, how: 'the native runner' };
}

// The extended report's check box shows in the developer's mode: debug.zup holding 1 in the
// folder, put there through the open dialog (which refuses it as a season), and the page opened
// again once IndexedDB holds it.
async function developerMode(page, folder) {
  const marker = join(folder, 'debug.zup');
  writeFileSync(marker, '1');
  await answerOpen(page, marker);
  const box = page.locator('#MessageBox-ok');
  while (await box.isVisible({ timeout: 1000 }).catch(() => false)) await box.click();
  await page.waitForFunction(
    () =>
      new Promise((resolve) => {
        const opening = indexedDB.open('/zolta');
        opening.onerror = () => resolve(false);
        opening.onsuccess = () => {
          const db = opening.result;
          try {
            const read = db
              .transaction('FILE_DATA')
              .objectStore('FILE_DATA')
              .get('/zolta/debug.zup');
            read.onsuccess = () => resolve(Boolean(read.result));
            read.onerror = () => resolve(false);
          } catch {
            resolve(false);
          } finally {
            db.close();
          }
        };
      }),
    null,
    { polling: 100 },
  );
  await page.reload();
}

const folder = mkdtempSync(join(tmpdir(), 'zolta-actions-'));
const browser = await launch();
const served = await serveWeb();
try {
  const { season, report, how } = desktop(folder);
  const { context, page } = await openPage(browser, served.url);
  await developerMode(page, folder);
  await page.evaluate(recorder);
  await answerOpen(page, season);
  console.log(`each action on a season of ${kMatches} matches, median of ${runs} runs:`);
  for (const action of actions(page)) {
    await action.prepare?.();
    const answers = [];
    const works = [];
    for (let run = 0; run < runs; ++run) {
      for (const step of (await action.steps?.(run)) ?? [action.act]) {
        const took = await timed(page, action.kind, step);
        answers.push(took.answer);
        works.push(took.work);
      }
      await action.undo?.();
    }
    await action.finish?.();
    const answer = median(answers);
    const target = action.extended ? 2 * report : kFrame;
    const against = action.extended
      ? `desktop ${report.toFixed(1)} ms by ${how}, ratio ${(answer / report).toFixed(2)} (target 2)`
      : `frame ${kFrame.toFixed(1)} ms`;
    console.log(
      `  ${answer <= target ? 'ok  ' : 'SLOW'} ${action.name}: ${answer.toFixed(1)} ms (work ${median(works).toFixed(1)} ms, first ${answers[0].toFixed(1)} ms), ${against}`,
    );
  }
  await context.close();
} finally {
  await browser.close();
  served.server.close();
  rmSync(folder, { recursive: true, force: true });
}
