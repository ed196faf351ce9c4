// A table shown through a run of updates, in a real browser: after each update it holds what a
// table drawn from that update alone holds, whatever the rows, figures and marks were before.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { launch } from './harness.mjs';

const src = join(dirname(fileURLToPath(import.meta.url)), '../src');
const bundled = await build({
  stdin: { contents: `export { GridView } from './grid';`, resolveDir: src, loader: 'ts' },
  bundle: true,
  format: 'iife',
  globalName: 'zoltaGrid',
  write: false,
});

// The cells as the core would show them: shortened, so that a tooltip keeps the whole text.
const shown = (cell) => (cell.length > 5 ? `${cell.slice(0, 5)}…` : cell);

const grid = (rows, { headings = ['Цена', 'Доход'], highlighted = [], selected = -1 } = {}) => ({
  name: 'priceTable',
  kind: 'Grid',
  visible: true,
  showing: true,
  enabled: true,
  hint: '',
  tabStop: true,
  headings,
  headingHints: headings.map((heading) => `${heading}, подсказка`),
  rows,
  shownRows: rows.map((cells) => cells.map(shown)),
  highlighted,
  selected,
});

const rows = [
  ['20', '3916800'],
  ['25', '4000000'],
  ['30', '3500000'],
];

// Each case: the updates in turn.
const kCases = [
  [
    'a row chosen, then another',
    [grid(rows), grid(rows, { selected: 1 }), grid(rows, { selected: 2 })],
  ],
  [
    'the marks move and go',
    [
      grid(rows, { highlighted: [0, 2], selected: 0 }),
      grid(rows, { highlighted: [1] }),
      grid(rows),
    ],
  ],
  [
    'figures change in one row',
    [grid(rows, { selected: 1 }), grid([rows[0], ['25', '4100000'], rows[2]], { selected: 1 })],
  ],
  [
    'rows fewer, then more',
    [
      grid(rows, { highlighted: [2] }),
      grid(rows.slice(0, 1)),
      grid([...rows, ['35', '3000000']], { selected: 3 }),
    ],
  ],
  ['a row missing a cell', [grid(rows), grid([['20'], rows[1]])]],
  ['other headings', [grid(rows), grid(rows, { headings: ['Цена', 'Доход', 'Риск'] })]],
  ['no rows at all', [grid(rows, { selected: 0 }), grid([])]],
];

let browser;
let page;
before(async () => {
  browser = await launch();
  page = await browser.newPage();
  await page.addScriptTag({ content: bundled.outputFiles[0].text });
});
after(() => browser?.close());

describe('a table updated in turn', () => {
  for (const [name, updates] of kCases)
    test(`holds what the last update alone draws: ${name}`, async () => {
      const [mended, fresh] = await page.evaluate((updates) => {
        const actions = { send() {}, blocked: () => false };
        const view = () => new zoltaGrid.GridView('priceTable', actions, [1]);
        const kept = view();
        for (const update of updates) kept.update(update);
        const drawn = view();
        drawn.update(updates.at(-1));
        return [kept.root.innerHTML, drawn.root.innerHTML];
      }, updates);
      assert.equal(mended, fresh);
    });
});
