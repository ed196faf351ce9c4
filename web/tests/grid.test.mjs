// A table shown through a run of updates, in a real browser: after each update it holds what a
// table drawn from that update alone holds, whatever the rows, figures and marks were before.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launch, pageWithSources } from './harness.mjs';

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

// A season's worth of rows and more: more than the table draws at once.
const longRows = Array.from({ length: 200 }, (_, i) => [String(60 - i / 4), String(1000 * i)]);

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
  [
    'a figure shortened, then one emptied: no tooltip left over',
    [grid(rows), grid([['20', '39'], rows[1]]), grid([['20', ''], rows[1]])],
  ],
  ['a row missing a cell', [grid(rows), grid([['20'], rows[1]])]],
  ['other headings', [grid(rows), grid(rows, { headings: ['Цена', 'Доход', 'Риск'] })]],
  [
    'headings renamed, as the Latin mode does',
    [grid(rows), grid(rows, { headings: ['Price', 'Income'] })],
  ],
  ['no rows at all', [grid(rows, { selected: 0 }), grid([])]],
  [
    'a long table: a row far down chosen, then one near the top, then fewer rows',
    [
      grid(longRows),
      grid(longRows, { selected: 150, highlighted: [149, 151] }),
      grid(longRows, { selected: 3 }),
      grid(longRows.slice(0, 8), { selected: 3 }),
    ],
  ],
];

let browser;
let page;
before(async () => {
  browser = await launch();
  page = await pageWithSources(browser, `export { GridView } from './grid';`, 'zoltaGrid', {
    style: true,
  });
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

describe('a long table in its window', () => {
  test('draws the rows in view, keeps its column widths as it scrolls, and a click or the program reaches any row', async () => {
    const seen = await page.evaluate(
      async (update) => {
        const frame = () =>
          new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        const sent = [];
        const actions = { send: (request) => sent.push(request), blocked: () => false };
        const view = new zoltaGrid.GridView('longTable', actions);
        view.root.style.height = '200px';
        document.body.replaceChildren(view.root);
        view.update(update);
        await frame();
        const drawn = () =>
          [...view.root.querySelectorAll('tr[data-row]')].map((row) => Number(row.dataset.row));
        const widths = () =>
          [...view.root.querySelectorAll('th')].map((th) => th.getBoundingClientRect().width);
        const inView = (index) => {
          const row = view.root.querySelector(`tr[data-row="${index}"]`);
          if (!row) return false;
          const [box, port] = [row.getBoundingClientRect(), view.root.getBoundingClientRect()];
          return box.top >= port.top && box.bottom <= port.bottom;
        };
        const atTop = { drawn: drawn(), widths: widths(), height: view.root.scrollHeight };
        view.root.scrollTop = view.root.scrollHeight;
        await frame();
        const atBottom = { drawn: drawn(), widths: widths(), lastInView: inView(199) };
        view.root.querySelector('tr[data-row="190"] td').click();
        view.update({ ...update, selected: 20 });
        await frame();
        return { atTop, atBottom, sent, chosenInView: inView(20) };
      },
      grid(longRows, { headings: ['Цена', 'Доход'] }),
    );
    assert.ok(seen.atTop.drawn.length < 40, `drawn at the top: ${seen.atTop.drawn}`);
    assert.equal(seen.atTop.drawn[0], 0);
    assert.ok(seen.atTop.height > 200 * 17, 'the table scrolls as far as all its rows');
    assert.ok(
      seen.atBottom.drawn.includes(199) && seen.atBottom.lastInView,
      'the last row in view',
    );
    assert.deepEqual(seen.atBottom.widths, seen.atTop.widths, 'the columns keep their widths');
    assert.deepEqual(seen.sent, [{ op: 'gridSelect', control: 'longTable', row: 190 }]);
    assert.ok(seen.chosenInView, 'a row the program chooses is scrolled into view');
  });

  test('shows no row above its headings, whatever is scrolled under them', async () => {
    // The headings' top line, with the chosen (dark) row from its top pixel on under them.
    const topLine = async (underHeadings) => {
      const clip = await page.evaluate(
        async ({ update, underHeadings }) => {
          const view = new zoltaGrid.GridView('underHeadings', {
            send: () => {},
            blocked: () => false,
          });
          view.root.style.height = '200px';
          document.body.replaceChildren(view.root);
          view.update(update);
          await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
          const heading = view.root.querySelector('th').getBoundingClientRect().height;
          const row = view.root.querySelector('tr[data-row="20"]');
          view.root.scrollTop = underHeadings ? row.offsetTop - heading : 0;
          await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
          const port = view.root.getBoundingClientRect();
          const [x, y] = [port.left + view.root.clientLeft, port.top + view.root.clientTop];
          return { x, y, width: view.root.clientWidth, height: 2 };
        },
        { update: grid(longRows, { headings: ['Цена', 'Доход'], selected: 20 }), underHeadings },
      );
      return page.screenshot({ clip });
    };
    assert.ok((await topLine(true)).equals(await topLine(false)));
  });
});
