// A picture control: the core's drawing replayed on a canvas, its hot spots' hints under the
// pointer and their clicks sent back.

import type { ControlState, DrawingOp, HotSpot, ImageState } from './protocol';
import { type Actions, type ControlView, applyCommon, element } from './view';

export const kWindowFont = '11px "Nimbus Sans", "Liberation Sans", Arial, sans-serif';

// The box between two corners given in any order.
function boxOf(x1: number, y1: number, x2: number, y2: number) {
  const left = Math.min(x1, x2);
  const top = Math.min(y1, y2);
  return { left, top, width: Math.max(x1, x2) - left, height: Math.max(y1, y2) - top };
}

// Replays the drawing as the desktop's canvas paints it: boxes filled with the brush and framed
// inside with the pen, one-pixel lines, text on the brush's colour. A box framed in its own
// colour is its fill alone, and a run of them that join into one box is filled as that box: a
// planner's band is a box per pixel column, and drawn one by one, or as one path of boxes, they
// cost the canvas more than the rest of the window. Boxes lie on whole pixels in opaque colours,
// so the pixels are the same.
export function replay(context: CanvasRenderingContext2D, drawing: readonly DrawingOp[]): void {
  let pen = '#000000';
  let brush = '#ffffff';
  let x = 0;
  let y = 0;
  let run: Box | null = null;
  const fillRun = () => {
    if (!run) return;
    context.fillStyle = brush;
    context.fillRect(run.left, run.top, run.width, run.height);
    run = null;
  };
  context.font = kWindowFont;
  context.textBaseline = 'top';
  context.lineWidth = 1;
  for (const op of drawing) {
    if (op[0] !== 'rect' || pen !== brush) fillRun();
    switch (op[0]) {
      case 'pen':
        pen = op[1];
        break;
      case 'brush':
        brush = op[1];
        break;
      case 'rect': {
        const box = boxOf(op[1], op[2], op[3], op[4]);
        if (box.width <= 0 || box.height <= 0) break;
        if (pen === brush) {
          const whole: Box | null = run && joined(run, box);
          if (whole) run = whole;
          else {
            fillRun();
            run = box;
          }
          break;
        }
        context.fillStyle = brush;
        context.fillRect(box.left, box.top, box.width, box.height);
        context.strokeStyle = pen;
        context.strokeRect(box.left + 0.5, box.top + 0.5, box.width - 1, box.height - 1);
        break;
      }
      case 'ellipse': {
        const box = boxOf(op[1], op[2], op[3], op[4]);
        if (box.width <= 0 || box.height <= 0) break;
        context.beginPath();
        context.ellipse(
          box.left + box.width / 2,
          box.top + box.height / 2,
          Math.max(0, (box.width - 1) / 2),
          Math.max(0, (box.height - 1) / 2),
          0,
          0,
          2 * Math.PI,
        );
        context.fillStyle = brush;
        context.fill();
        context.strokeStyle = pen;
        context.stroke();
        break;
      }
      case 'move':
        [, x, y] = op;
        break;
      case 'line':
        context.beginPath();
        context.moveTo(x + 0.5, y + 0.5);
        context.lineTo(op[1] + 0.5, op[2] + 0.5);
        context.strokeStyle = pen;
        context.stroke();
        [, x, y] = op;
        break;
      case 'text': {
        const [, left, top, text] = op;
        const metrics = context.measureText(text);
        const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
        context.fillStyle = brush;
        context.fillRect(left, top, Math.ceil(metrics.width), Math.ceil(height));
        context.fillStyle = '#000000';
        context.fillText(text, left, top);
        break;
      }
    }
  }
  fillRun();
}

type Box = ReturnType<typeof boxOf>;

// The run and the box as one box, where the box is the next one along the run's row or down its
// column.
function joined(run: Box, box: Box): Box | null {
  if (box.top === run.top && box.height === run.height && box.left === run.left + run.width)
    return { ...run, width: run.width + box.width };
  if (box.left === run.left && box.width === run.width && box.top === run.top + run.height)
    return { ...run, height: run.height + box.height };
  return null;
}

// The hot spot under a point: the first that holds it, as the core's own lookup finds it.
export function hotSpotAt(spots: readonly HotSpot[], x: number, y: number): number {
  return spots.findIndex((spot) => x >= spot.x1 && x < spot.x2 && y >= spot.y1 && y < spot.y2);
}

// The picture fills the room its window gives it: a new size is drawn anew by the core.
export class ImageView implements ControlView {
  readonly root: HTMLElement;
  private readonly canvas: HTMLCanvasElement;
  private spots: HotSpot[] = [];
  private width = 0;
  private height = 0;

  constructor(name: string, window: string, actions: Actions) {
    this.root = element('div', 'chart-box');
    this.canvas = element('canvas', 'image', name);
    this.root.append(this.canvas);
    this.canvas.addEventListener('mousemove', (event) => {
      const spot = hotSpotAt(this.spots, event.offsetX, event.offsetY);
      const hint = spot < 0 ? '' : this.spots[spot]!.hint;
      if (this.canvas.title !== hint) this.canvas.title = hint;
    });
    this.canvas.addEventListener('click', (event) => {
      const [x, y] = [Math.floor(event.offsetX), Math.floor(event.offsetY)];
      if (hotSpotAt(this.spots, x, y) >= 0 && !actions.blocked())
        actions.send({ op: 'imageClick', control: name, x, y });
    });
    new ResizeObserver(() => {
      const width = this.root.clientWidth;
      const height = this.root.clientHeight;
      if (width <= 0 || height <= 0 || (width === this.width && height === this.height)) return;
      if (!actions.blocked()) actions.send({ op: 'resize', window, width, height });
    }).observe(this.root);
  }

  get focusable(): HTMLElement {
    return this.canvas;
  }

  update(state: ControlState): void {
    const image = state as ImageState;
    this.root.hidden = !image.visible;
    this.spots = image.hotSpots;
    this.width = image.width;
    this.height = image.height;
    this.canvas.width = Math.max(image.width, 1);
    this.canvas.height = Math.max(image.height, 1);
    const context = this.canvas.getContext('2d')!;
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, this.canvas.width, this.canvas.height);
    replay(context, image.drawing);
    if (!this.spots.length) applyCommon(this, image);
  }
}
