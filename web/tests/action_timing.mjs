// How long each user action takes in the page on a season of 98 matches, the median of a few
// runs, in two figures:
// - busy: the main thread's own time for the action, held to the frame of 16.7 ms: each task its
//   events run in and each frame drawn after them, the waits between left out (see recorder).
// - answer: from the user's event to the end of the frame that draws the answer. This also holds
//   what the browser adds before the page sees the event and the wait for the next frame to
//   begin, so a minimal page's button and field are timed the same way in the same run (about
//   14 ms for a click in headless Chromium, where a click comes in just after a frame has begun);
//   the answer is held to a frame after the minimal page's.
// The reports are held to the desktop's time for them, measured in the same run: from the press
// to its page painted in the desktop's windows (bench/zolta_desktop_report_timing), as the
// page's answer runs from the press to the frame after the report's page has loaded; the
// extended report to 2× that, the plain one to the frame as well.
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
// The pause between a user's last action and the press of a button they move to, a quick
// user's, and the crowds applied before a report in turn.
const kUserPauseMs = 500;
const kQuickPauseMs = 200;
const kCrowds = ['41000', '43000'];

// In the page: the time from the first event of the kind asked for to the end of the frame
// drawn after it (answer), and the main thread's time for the action from that event on (busy):
// each task its events run in, from the first event's capture at the window to the last one's
// bubbling back to it, and each frame drawn after them, from its requestAnimationFrame to the
// task after it. What the browser does in a task after the events are dispatched (a layout it
// forces after a click) is left out of busy, and the time until the next frame begins out of
// both: after an input Chromium draws the next frame before it runs a task posted meanwhile, so
// a task's end cannot be told by one.
function recorder() {
  let kind = null;
  let start = null;
  let drawn = 0;
  let last = 0;
  let busy = 0;
  let task = null;
  let frameAsked = false;
  const after = (done) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done(performance.now());
    channel.port2.postMessage(null);
  };
  // The report written ahead into its spare frame, out of sight, is work done after an answer
  // is drawn, not an answer.
  const timed = (event) =>
    event.isTrusted &&
    !event.target?.classList?.contains('spare') &&
    (start !== null || event.type === kind);
  const types = ['pointerdown', 'mousedown', 'pointerup', 'mouseup', 'click', 'change'];
  // A report's frame loading its page is part of the answer: a load is seen by the document,
  // not the window, and does not bubble. A key's release is an action of its own.
  for (const type of [...types, 'keydown', 'keypress', 'input', 'load']) {
    const target = type === 'load' ? document : window;
    target.addEventListener(
      type,
      (event) => {
        if (!timed(event)) return;
        if (start === null) start = event.timeStamp;
        last = performance.now();
        if (task === null) task = { begun: last, ended: last };
        if (frameAsked) return;
        frameAsked = true;
        requestAnimationFrame(() => {
          const begun = performance.now();
          frameAsked = false;
          if (task) busy += task.ended - task.begun;
          task = null;
          after((ended) => {
            busy += ended - begun;
            drawn = ended;
          });
        });
      },
      true,
    );
    target.addEventListener(type, (event) => {
      if (timed(event) && task) task.ended = performance.now();
    });
  }
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  window.zoltaTiming = {
    arm(type) {
      kind = type;
      start = null;
      drawn = last = busy = 0;
    },
    // Once two frames have passed with no event of the action.
    async took() {
      for (;;) {
        const seen = last;
        await frame();
        await frame();
        if (seen === last && drawn > last) break;
      }
      const took = start === null ? null : { answer: drawn - start, busy };
      kind = null;
      start = null;
      return took;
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
// `before` readies each run, `undo` puts back what the next run needs.
function actions(page) {
  const click = (selector) => () => page.click(selector);
  const hide = (window) => async () => {
    await page.click(`#${window}-close`);
    await page.locator(`#${window}`).waitFor({ state: 'hidden' });
  };
  let turn = 0;
  // Another crowd applied to the match shown, and the user's pause after it.
  const crowdApplied = (pause) => async (run) => {
    await page.fill('#Edit27', kCrowds[run % 2]);
    await page.click('#Button2');
    if (pause > 0) await page.waitForTimeout(pause);
  };
  const opening = (button, window) => ({
    name: `${window} opens (${button})`,
    kind: 'click',
    act: click(`#${button}`),
    undo: hide(window),
  });
  // Opened again after a change its window follows, a moment after it.
  const changedOpening = (button, window) => ({
    ...opening(button, window),
    name: `${window} opens (${button}), ${kUserPauseMs} ms after a crowd applied`,
    prepare: () => page.click('#UpDown1-down'),
    before: crowdApplied(kUserPauseMs),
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
    changedOpening('ButtonPlan', 'FormPlan'),
    changedOpening('ButtonFit', 'FormFit'),
    changedOpening('ButtonWhy', 'FormWhy'),
    changedOpening('ButtonStadium', 'FormStadium'),
    changedOpening('ButtonReview', 'FormReview'),
    {
      name: 'Применить (Button2) with another crowd typed, which changes the report',
      kind: 'click',
      prepare: () => page.click('#UpDown1-down'),
      before: (run) => page.fill('#Edit27', kCrowds[run % 2]),
      act: click('#Button2'),
    },
    ...[kQuickPauseMs, kUserPauseMs].map((pause) => ({
      name: `the plain report (Button4), ${pause} ms after a crowd applied (Button2)`,
      kind: 'click',
      // A stored match's crowd, which the report shows.
      prepare: () => page.click('#UpDown1-down'),
      before: crowdApplied(pause),
      act: click('#Button4'),
      undo: hide('Form2'),
      plain: true,
    })),
    {
      name: `the plain report (Button4), its window open, ${kUserPauseMs} ms after a crowd applied`,
      kind: 'click',
      prepare: async () => {
        await page.click('#UpDown1-down');
        await page.click('#Button4');
        await page.locator('#Form2').waitFor({ state: 'visible' });
      },
      before: crowdApplied(kUserPauseMs),
      act: click('#Button4'),
      finish: hide('Form2'),
      plain: true,
    },
    {
      name: 'the plain report (Button4), pressed at once after a crowd applied',
      kind: 'click',
      prepare: () => page.click('#UpDown1-down'),
      before: crowdApplied(0),
      act: click('#Button4'),
      undo: hide('Form2'),
      plain: true,
    },
    {
      name: 'the plain report (Button4), pressed at once after its window closed',
      kind: 'click',
      act: click('#Button4'),
      undo: hide('Form2'),
      plain: true,
    },
    {
      name: 'the extended report (Button4 with CheckBox1)',
      kind: 'click',
      // The press clears the box once its file is written.
      before: () => page.check('#CheckBox1'),
      act: click('#Button4'),
      undo: hide('Form2'),
      extended: true,
    },
  ];
}

// The same presses on a page that only writes what was pressed: what the browser and the timing
// add to every answer.
async function minimalPage(browser) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.setContent(`<button id="press">Применить</button> <input id="field">
    <output id="shown"></output><script>
    const shown = document.getElementById('shown');
    document.getElementById('press').onclick = () => (shown.textContent += '.');
    document.getElementById('field').oninput = (event) => (shown.textContent = event.target.value);
    </script>`);
  await page.evaluate(recorder);
  const times = async (kind, act) => {
    const answers = [];
    for (let run = 0; run < Math.max(runs, 5); ++run)
      answers.push((await timed(page, kind, act)).answer);
    return median(answers);
  };
  const click = await times('click', () => page.click('#press'));
  await page.click('#field');
  const keystroke = await times('keydown', () => page.keyboard.press('3'));
  await context.close();
  return { click, keystroke };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The season, and the desktop's time for the extended report on it: from the press to the
// painted page in the desktop's windows where the build has that timing, else the core's part.
function desktop(folder) {
  const timing = join(nativeBuild, 'bench/zolta_report_timing');
  if (existsSync(timing)) {
    const took = (tool, ...options) =>
      Number(
        /([\d.]+) ms/.exec(
          execFileSync(join(nativeBuild, 'bench', tool), [String(Math.max(runs, 9)), ...options], {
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
      plainReport: took('zolta_desktop_report_timing', 'plain'),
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
  const { season, report, plainReport, how } = desktop(folder);
  const minimal = await minimalPage(browser);
  console.log(
    `a minimal page's answer: click ${minimal.click.toFixed(1)} ms, keystroke ${minimal.keystroke.toFixed(1)} ms`,
  );
  const { context, page } = await openPage(browser, served.url);
  await developerMode(page, folder);
  await page.evaluate(recorder);
  await answerOpen(page, season);
  console.log(`each action on a season of ${kMatches} matches, median of ${runs} runs:`);
  for (const action of actions(page)) {
    await action.prepare?.();
    const answers = [];
    const busy = [];
    for (let run = 0; run < runs; ++run) {
      await action.before?.(run);
      for (const step of (await action.steps?.(run)) ?? [action.act]) {
        const took = await timed(page, action.kind, step);
        answers.push(took.answer);
        busy.push(took.busy);
      }
      await action.undo?.();
    }
    await action.finish?.();
    const answer = median(answers);
    const spent = median(busy);
    const floor = action.kind === 'keydown' ? minimal.keystroke : minimal.click;
    const answered = `answer ${answer.toFixed(1)} ms, minimal page ${floor.toFixed(1)} ms`;
    const beside = (desk) => `desktop ${desk.toFixed(1)} ms, ratio ${(answer / desk).toFixed(2)}`;
    const desk = action.plain && plainReport ? `; ${beside(plainReport)}` : '';
    const [met, against] = action.extended
      ? [answer <= 2 * report, `${beside(report)} by ${how} (target 2)`]
      : [spent <= kFrame && answer - floor <= kFrame, `frame ${kFrame.toFixed(1)} ms${desk}`];
    console.log(
      `  ${met ? 'ok  ' : 'SLOW'} ${action.name}: busy ${spent.toFixed(1)} ms, ${answered}, first busy ${busy[0].toFixed(1)} ms; ${against}`,
    );
  }
  await context.close();
} finally {
  await browser.close();
  served.server.close();
  rmSync(folder, { recursive: true, force: true });
}
