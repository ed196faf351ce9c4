// The page's module as the page loads it, driven through its one entry point: each test a fresh
// instance over its own file system in memory, started in /zolta as the page starts it. The
// figures, and the report's bytes, are the ones the native script runner gives for the same
// actions.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';

const modulePath = process.env.ZOLTA_WEB_MODULE;
const seasons = process.env.ZOLTA_TEST_SEASONS;
// emscripten's ES module still reaches Node's modules through these two; Node's fetch reads no
// file URL, so the module gets the .wasm's bytes.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = path.dirname(modulePath);
const { default: createZolta } = await import(modulePath);
const wasmBinary = fs.readFileSync(modulePath.replace(/\.js$/, '.wasm'));

// A fresh module with `files` ({name: bytes}) in /zolta, and its entry point.
async function session(files = {}) {
  const Module = await createZolta({ wasmBinary, print() {}, printErr() {} });
  Module.FS.mkdir('/zolta');
  for (const [name, bytes] of Object.entries(files)) Module.FS.writeFile(`/zolta/${name}`, bytes);
  const raw = (text) => JSON.parse(Module.ccall('zolta_act', 'string', ['string'], [text]));
  const act = (request) => raw(JSON.stringify(request));
  return { Module, act, raw };
}

const changed = (response, name) => response.changed.find((c) => c.name === name);
const stored = (name) => fs.readFileSync(path.join(seasons, name));

test('an empty folder asks the open dialog, and cancelling it leaves the empty season', async () => {
  const { Module, act } = await session();
  for (const method of ['FS', 'IDBFS', 'ccall', 'cwrap', 'UTF8ToString', 'stringToUTF8'])
    assert.ok(Module[method], `the page needs Module.${method}`);
  const started = act({ op: 'start' });
  assert.equal(started.ok, true);
  assert.deepEqual(started.boxes, []);
  assert.equal(started.dialog.control, 'OpenDialog1');
  assert.equal(started.dialog.mode, 'open');
  assert.equal(started.dialog.filter, 'файл данных|*.kom');
  assert.equal(started.modified, false);

  const answered = act({ op: 'answerFile', confirmed: false });
  assert.equal(answered.dialog, null);
  const state = act({ op: 'state' });
  assert.equal(changed(state, 'Label36').caption, '0');
  assert.equal(changed(state, 'Form1').kind, 'Form');
  assert.deepEqual(state.windows.FormPlan.slice(0, 2), ['FormPlan-priceTable', 'FormPlan-rangeLabel']);
});

test('the layout places every control of the main window', async () => {
  const { act } = await session();
  const { layout } = act({ op: 'layout' });
  const { windows } = act({ op: 'state' });
  assert.equal(layout.window.name, 'Form1');
  assert.ok(layout.window.clientWidth > 0 && layout.window.clientHeight > 0);
  const placed = layout.controls.map((c) => c.name);
  const dialogs = ['OpenDialog1', 'SaveDialog1'];
  assert.deepEqual([...placed].sort(), windows.Form1.filter((n) => !dialogs.includes(n)).sort());
  const panels = new Set(layout.controls.filter((c) => c.kind === 'Panel').map((c) => c.name));
  for (const control of layout.controls) {
    assert.ok(control.parent === 'Form1' || panels.has(control.parent), control.name);
    assert.ok(control.width > 0 && control.height > 0, control.name);
  }
  assert.equal(layout.controls.find((c) => c.name === 'ComboBox20').pickOnly, true);
});

test('a new window goes beside the main window, clear of the open ones', async () => {
  const { act } = await session();
  const { layout } = act({ op: 'layout' });
  const main = { left: 8, top: 8, width: 400, height: 700 };
  const area = { left: 0, top: 0, width: 1400, height: 900 };
  const place = (open) => act({ op: 'place', main, open, area, width: 500, height: 400 }).place;
  const first = place([]);
  assert.deepEqual(first, { left: 8 + 400 + layout.windowGap, top: 8 });
  assert.deepEqual(place([{ ...first, width: 500, height: 400 }]), {
    left: first.left,
    top: 8 + 400 + layout.windowGap,
  });
});

test('typed figures ripple to the forecast as on the desktop', async () => {
  const { act } = await session();
  act({ op: 'start' });
  act({ op: 'answerFile', confirmed: false });
  const typed = act({ op: 'type', control: 'Edit25', text: '10000' });
  assert.equal(changed(typed, 'Edit22').text, '13293');
  assert.equal(changed(typed, 'Edit21').text, '531720');
  const real = act({ op: 'type', control: 'Edit27', text: '16000' });
  assert.equal(changed(real, 'Label39').caption, '1,203');
  assert.equal(changed(real, 'Edit28').text, '640000');
  assert.equal(changed(real, 'Edit22'), undefined, 'only what changed is sent');
});

test('a season loaded from the folder gives its report file', async () => {
  const { Module, act } = await session({ 'good.kom': stored('good.kom') });
  act({ op: 'start' });
  act({ op: 'answerFile', confirmed: false });
  assert.equal(act({ op: 'click', control: 'Button5' }).dialog.control, 'OpenDialog1');
  const loaded = act({ op: 'answerFile', confirmed: true, path: '/zolta/good.kom' });
  assert.deepEqual(loaded.boxes, []);
  assert.equal(changed(loaded, 'Label36').caption, '1');
  assert.equal(changed(loaded, 'Edit24').text, 'Спартак');
  assert.equal(changed(loaded, 'Edit22').text, '6573');

  const pressed = act({ op: 'click', control: 'Button4' });
  const view = changed(pressed, 'Form2-CppWebBrowser1');
  assert.equal(view.url, '/zolta/match.htm');
  assert.ok(changed(pressed, 'Form2').raiseCount > 0);
  assert.equal(pressed.filesChanged, true);
  // The bytes the native runner's report of the same season has.
  const report = fs.readFileSync(new URL('good_season_report.htm', import.meta.url));
  assert.deepEqual(Buffer.from(Module.FS.readFile(view.url)), report);
});

test('a damaged last season is refused with the desktop message', async () => {
  const { act } = await session({
    'tools.dat': stored('tools.dat'),
    'damaged.kom': stored('damaged.kom'),
  });
  const started = act({ op: 'start' });
  assert.deepEqual(started.boxes, [
    {
      kind: 'error',
      title: 'ЗОЛТА',
      text: 'Файл damaged.kom повреждён: матч 1: название соперника длиннее 49 знаков. Сезон не загружен.',
    },
  ]);
  assert.equal(started.dialog.control, 'OpenDialog1');
});

test('a draft of unsaved changes comes back in the next session', async () => {
  const first = await session();
  first.act({ op: 'start' });
  first.act({ op: 'answerFile', confirmed: false });
  const named = first.act({ op: 'type', control: 'Edit23', text: 'Ротор "1"\t' });
  assert.equal(named.modified, true);
  assert.equal(changed(named, 'Edit23').text, 'Ротор "1"\t');
  assert.equal(first.act({ op: 'saveDraft' }).filesChanged, true);
  const draft = first.Module.FS.readFile('/zolta/draft.kom');

  const second = await session({ 'draft.kom': draft });
  second.act({ op: 'start' });
  second.act({ op: 'answerFile', confirmed: false });
  const restored = second.act({ op: 'restoreDraft' });
  assert.deepEqual(restored.boxes, []);
  assert.equal(changed(restored, 'Edit23').text, 'Ротор "1"\t');
  assert.equal(restored.modified, true);
  assert.equal(second.Module.FS.readdir('/zolta').includes('draft.kom'), false);

  // Nothing unsaved: the draft goes.
  const third = await session({ 'draft.kom': draft });
  third.act({ op: 'start' });
  third.act({ op: 'answerFile', confirmed: false });
  assert.equal(third.act({ op: 'saveDraft' }).filesChanged, true);
  assert.equal(third.Module.FS.readdir('/zolta').includes('draft.kom'), false);
});

test('malformed requests are refused and the session goes on', async () => {
  const { raw, act } = await session();
  act({ op: 'start' });
  assert.equal(act({ op: 'click', control: 'Button5' }).error, 'a file dialog is waiting');
  act({ op: 'answerFile', confirmed: false });
  const cases = [
    ['{"op":', /^malformed JSON/],
    ['[]', /^a request is a JSON object$/],
    ['{"op":"fly"}', /^unknown op fly$/],
    ['{"op":"click","control":"Button99"}', /^unknown control Button99$/],
    ['{"op":"pick","control":"ComboBox4","index":999}', /^index out of range$/],
    ['{"op":"type","control":"Edit23"}', /^missing field text$/],
    ['{"op":"answerClose","answer":"yes"}', /^no question is waiting$/],
  ];
  for (const [request, error] of cases) {
    const response = raw(request);
    assert.equal(response.ok, false, request);
    assert.match(response.error, error, request);
    assert.equal(Object.keys(response).length, 2, request);
  }
  assert.equal(act({ op: 'type', control: 'Edit23', text: 'Торпедо' }).ok, true);
});
