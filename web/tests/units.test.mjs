// The page's pure rules, bundled from its sources: the figures as the planning windows show
// them (the same cases the core's own figures pass), where a window first opens, a dialog's
// file types and the hot spot under the pointer.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const src = join(dirname(fileURLToPath(import.meta.url)), '../src');
const bundled = await build({
  stdin: {
    contents: `export * from './figures'; export * from './placement'; export { fileTypes } from './dialogs'; export { hotSpotAt } from './chart';`,
    resolveDir: src,
    loader: 'ts',
  },
  bundle: true,
  format: 'esm',
  platform: 'neutral',
  write: false,
});
const page = await import(
  `data:text/javascript;base64,${Buffer.from(bundled.outputFiles[0].text).toString('base64')}`
);

// A plain space stands for the no-break space in the expected texts.
const plain = (text) => text.replaceAll('\u00a0', ' ');

describe('figures', () => {
  test('whole numbers in thousands', () => {
    const cases = [
      ['3916800', '3 916 800'],
      ['-114894', '-114 894'],
      ['1234', '1 234'],
      ['999', '999'],
      ['0', '0'],
      ['2147483647', '2 147 483 647'],
      ['', ''],
      ['нет прогноза: K4 ≤ 0', 'нет прогноза: K4 ≤ 0'],
      ['12345,5', '12345,5'],
      ['-', '-'],
    ];
    for (const [text, shown] of cases) {
      assert.equal(plain(page.groupedThousands(text)), shown, text);
      assert.equal(plain(page.shownFigure(text, 'grouped')), shown, text);
    }
    assert.equal(page.groupedThousands('1000'), '1\u00a0000');
  });

  test('decimals to three places', () => {
    const cases = [
      ['0,0984000000000002', '0,098'],
      ['0,4865', '0,487'],
      ['-0,0117692307692307', '-0,012'],
      ['9,9996', '10,000'],
      ['0,9995', '1,000'],
      ['2,4', '2,400'],
      ['7', '7,000'],
      ['-0,0001', '-0,000'],
      ['1,79769313486232E308', '1,79769313486232E308'],
      ['', ''],
      ['K4', 'K4'],
      ['1,', '1,'],
    ];
    for (const [text, shown] of cases) assert.equal(page.threeDecimals(text), shown, text);
    assert.equal(plain(page.shownFigure('12345', 'threeDecimals')), '12 345');
    assert.equal(page.shownFigure('0,0984000000000002', 'asIs'), '0,0984000000000002');
  });

  test('the whole numbers of a sentence', () => {
    const cases = [
      [
        'Доход сезона: 58528746 на своих стадионах, 61000000 на стадионе 96.000 (разница +2471254). Аншлагов: 3 и 5 из 25 матчей.',
        'Доход сезона: 58 528 746 на своих стадионах, 61 000 000 на стадионе 96.000 (разница +2 471 254). Аншлагов: 3 и 5 из 25 матчей.',
      ],
      ['Прогноз: 12345 → 23456, разница -11111', 'Прогноз: 12 345 → 23 456, разница -11 111'],
      ['×1,2345, отношение 1234,5 ÷ 0,8', '×1,2345, отношение 1234,5 ÷ 0,8'],
      ['Зенит2000, Зенит-2000 и X1000', 'Зенит2000, Зенит-2000 и X1000'],
      ['разница -11111, +22222', 'разница -11 111, +22 222'],
      ['10000', '10 000'],
      ['1,79769313486232E308', '1,79769313486232E308'],
    ];
    for (const [text, shown] of cases)
      assert.equal(plain(page.shownFigure(text, 'figuresInText')), shown, text);
  });
});

describe('where a window first opens', () => {
  const main = { left: 8, top: 8, width: 400, height: 700 };
  const wide = { left: 0, top: 0, width: 1400, height: 900 };

  test('beside the main window, then clear of the windows already open', () => {
    const first = page.placeBeside(main, [], wide, 500, 400);
    assert.deepEqual(first, { left: 8 + 400 + page.kWindowGap, top: 8 });
    const second = page.placeBeside(main, [{ ...first, width: 500, height: 400 }], wide, 500, 400);
    assert.deepEqual(second, { left: first.left, top: 8 + 400 + page.kWindowGap });
  });

  test('an area with no room left covers the open windows rather than the main one', () => {
    const narrow = { left: 0, top: 0, width: 920, height: 720 };
    const open = [{ left: 413, top: 8, width: 500, height: 700 }];
    const place = page.placeBeside(main, open, narrow, 500, 400);
    assert.ok(place.left >= main.left + main.width, 'the main window stays clear');
  });
});

describe('dialogs and pictures', () => {
  test('a filter names its types and their extensions', () => {
    assert.deepEqual(page.fileTypes('книга Excel|*.xlsx|таблица CSV|*.csv'), [
      { description: 'книга Excel', extension: 'xlsx' },
      { description: 'таблица CSV', extension: 'csv' },
    ]);
    assert.deepEqual(page.fileTypes('файл данных|*.kom'), [
      { description: 'файл данных', extension: 'kom' },
    ]);
    assert.deepEqual(page.fileTypes('все|*.*'), [{ description: 'все', extension: '' }]);
  });

  test('the hot spot under a point is the first that holds it, right and bottom edges out', () => {
    const spots = [
      { x1: 0, y1: 0, x2: 10, y2: 10, hint: 'a' },
      { x1: 5, y1: 5, x2: 20, y2: 20, hint: 'b' },
    ];
    const cases = [
      [7, 7, 0],
      [10, 10, 1],
      [19, 19, 1],
      [20, 20, -1],
      [0, 0, 0],
    ];
    for (const [x, y, index] of cases)
      assert.equal(page.hotSpotAt(spots, x, y), index, `${x},${y}`);
  });
});
