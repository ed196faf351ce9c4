// The page's pure rules, bundled from its sources: the hot spot under the pointer.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const src = join(dirname(fileURLToPath(import.meta.url)), '../src');
const bundled = await build({
  stdin: {
    contents: `export { hotSpotAt } from './chart';`,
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

describe('pictures', () => {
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
