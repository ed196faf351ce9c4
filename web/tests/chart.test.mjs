// A picture's drawing replayed on a canvas in a real browser: boxes framed in their own colour,
// which the page fills as one path, give the pixels of each box filled and framed in turn.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launch, pageWithSources } from './harness.mjs';

// A band a pixel column at a time (each column framed in its fill), columns that overlap, a
// framed box over them, the colour changed in the middle of a run, a line and more band after,
// and a row and a column of pixels that join into boxes, with one out of line.
const band = (from, to, colour, top) => [
  ['pen', colour],
  ['brush', colour],
  ...Array.from({ length: to - from }, (_, i) => [
    'rect',
    from + i,
    top + (i % 7),
    from + i + 1,
    60,
  ]),
];
const kDrawing = [
  ...band(5, 40, '#c8d8f0', 10),
  ['rect', 30, 20, 45, 50],
  ['rect', 44, 30, 38, 55],
  ['pen', '#0000ff'],
  ['brush', '#ffff00'],
  ['rect', 20, 25, 35, 40],
  ...band(34, 50, '#c8d8f0', 5),
  ['brush', '#00ff00'],
  ['pen', '#00ff00'],
  ['rect', 48, 15, 52, 30],
  ['move', 0, 0],
  ['line', 59, 59],
  ...band(50, 58, '#ff0000', 30),
  ...Array.from({ length: 12 }, (_, i) => ['rect', 40 + i, 3, 41 + i, 4]),
  ['rect', 52, 4, 53, 6],
  ...Array.from({ length: 12 }, (_, i) => ['rect', 2, 30 + i, 3, 31 + i]),
];

let browser;
let page;
before(async () => {
  browser = await launch();
  page = await pageWithSources(browser, `export { replay } from './chart';`, 'zoltaChart');
});
after(() => browser?.close());

describe('a picture replayed', () => {
  test('boxes framed in their own colour draw as each box filled and framed in turn', async () => {
    const [replayed, drawn] = await page.evaluate((drawing) => {
      const canvas = () => {
        const made = document.createElement('canvas');
        made.width = made.height = 60;
        const context = made.getContext('2d');
        context.fillStyle = '#ffffff';
        context.fillRect(0, 0, 60, 60);
        return context;
      };
      const pixels = (context) => Array.from(context.getImageData(0, 0, 60, 60).data);
      const ours = canvas();
      zoltaChart.replay(ours, drawing);
      // The desktop's box: filled with the brush, framed inside with the pen; lines as replayed.
      const theirs = canvas();
      let [pen, brush] = ['#000000', '#ffffff'];
      for (const op of drawing) {
        if (op[0] === 'pen') pen = op[1];
        else if (op[0] === 'brush') brush = op[1];
        else if (op[0] === 'rect') {
          const [left, top] = [Math.min(op[1], op[3]), Math.min(op[2], op[4])];
          const [width, height] = [Math.abs(op[3] - op[1]), Math.abs(op[4] - op[2])];
          theirs.fillStyle = brush;
          theirs.fillRect(left, top, width, height);
          theirs.strokeStyle = pen;
          theirs.strokeRect(left + 0.5, top + 0.5, width - 1, height - 1);
        } else zoltaChart.replay(theirs, [['pen', pen], ['move', 0, 0], op]);
      }
      return [pixels(ours), pixels(theirs)];
    }, kDrawing);
    const differing = replayed.filter((byte, i) => byte !== drawn[i]).length;
    assert.equal(differing, 0, `${differing} bytes differ`);
  });
});
