// The in-page windows: a frame with a title bar that drags it and a close button, the client
// area the controls sit in, and the order they lie in.

import type { FormState, Point, Rect } from './protocol';
import { element } from './view';
import { wordsFor } from './words';

// Where a new window goes, as the core places it: `place` gives the point for a window of
// `width` × `height` in `area`, beside `main` and clear of `open`; `gap` is the room it leaves
// between windows side by side.
export interface Placement {
  place(main: Rect, open: Rect[], area: Rect, width: number, height: number): Point;
  gap: number;
}

export interface WindowEvents {
  // The user closed the window (its close button, or Escape in a secondary window).
  close(name: string): void;
  // The user brought a window that was behind to the front.
  activate(name: string): void;
}

// A frame's border and padding about the client area, and its title bar.
const kFrameWidth = 8;
const kFrameHeight = 27;

// How many screens down the page gives the windows room.
const kDeskScreens = 4;

// The page's margin around the main window.
const kDeskMargin = 8;

export class PageWindow {
  readonly frame: HTMLElement;
  readonly client: HTMLElement;
  private readonly caption: HTMLElement;
  private readonly close: HTMLButtonElement;
  private raiseCount = -1;
  private placed = false;

  constructor(
    readonly name: string,
    readonly main: boolean,
    private readonly desk: Desk,
    events: WindowEvents,
  ) {
    this.frame = element('section', main ? 'window main' : 'window', name);
    this.shown = false;
    this.frame.setAttribute('role', 'dialog');
    const bar = element('header', 'title-bar');
    this.caption = element('span', 'caption', `${name}-caption`);
    const close = element('button', 'close', `${name}-close`);
    this.close = close;
    close.type = 'button';
    close.tabIndex = -1;
    close.title = desk.closeHint;
    close.addEventListener('click', () => events.close(name));
    close.addEventListener('pointerdown', (event) => event.stopPropagation());
    bar.append(this.caption, close);
    this.client = element('div', 'client');
    this.frame.append(bar, this.client);
    dragBy(bar, this.frame);
    this.frame.addEventListener('pointerdown', () => {
      if (this.desk.bringToFront(this)) events.activate(name);
    });
    if (!main) {
      // A click into a window with nothing to focus (the chart window's picture) still gives it
      // the keyboard, so that Escape closes it as every window's does.
      this.frame.tabIndex = -1;
      this.frame.addEventListener('keydown', (event) => {
        if (event.key === 'Escape' && !event.defaultPrevented) {
          event.preventDefault();
          events.close(name);
        }
      });
    }
  }

  get visible(): boolean {
    return !this.frame.classList.contains('closed');
  }

  // A closed window stays laid out, unseen, as a desktop window keeps its widgets: opening it
  // again lays out only what changed while it was closed.
  private set shown(show: boolean) {
    this.frame.classList.toggle('closed', !show);
  }

  rect(): Rect {
    return {
      left: this.frame.offsetLeft,
      top: this.frame.offsetTop,
      width: this.frame.offsetWidth,
      height: this.frame.offsetHeight,
    };
  }

  // Whether the form's state shows the window: visible, or raised since the last state.
  shows(form: FormState): boolean {
    return form.visible || (this.raiseCount >= 0 && form.raiseCount !== this.raiseCount);
  }

  // Shows what the form's state says: its caption, its client size at first, and whether it
  // is shown; a raise brings it to the front.
  update(form: FormState, onShown: () => void): void {
    this.caption.textContent = form.caption;
    if (this.raiseCount < 0) {
      // The main window keeps its designed size; the others open at theirs and can be resized.
      const sized = this.main ? this.client.style : this.frame.style;
      sized.width = `${form.clientWidth + (this.main ? 0 : kFrameWidth)}px`;
      sized.height = `${form.clientHeight + (this.main ? 0 : kFrameHeight)}px`;
    }
    const raised = this.raiseCount >= 0 && form.raiseCount !== this.raiseCount;
    const show = this.shows(form);
    this.raiseCount = form.raiseCount;
    const wasHidden = !this.visible;
    this.shown = show;
    if (!show) return;
    if (!this.placed) {
      this.placed = true;
      this.desk.place(this);
    }
    if (raised || wasHidden) this.desk.bringToFront(this);
    onShown();
  }

  setCloseHint(hint: string): void {
    this.close.title = hint;
  }

  moveTo(left: number, top: number): void {
    this.frame.style.left = `${left}px`;
    this.frame.style.top = `${top}px`;
  }
}

// Where the windows lie: the main window at the top left, the others beside it.
export class Desk {
  private readonly windows: PageWindow[] = [];
  private top = 0;
  // The close buttons' hint, in the window's language.
  private hint = wordsFor(false).close;
  // Given by the page once the core has sent its layout.
  placement: Placement = { place: () => ({ left: kDeskMargin, top: kDeskMargin }), gap: 0 };

  // `picture` is the page's picture of the main window, shown until the windows are.
  constructor(
    readonly root: HTMLElement,
    private picture: HTMLElement | null = null,
  ) {}

  get closeHint(): string {
    return this.hint;
  }

  set closeHint(hint: string) {
    if (hint === this.hint) return;
    this.hint = hint;
    for (const window of this.windows) window.setCloseHint(hint);
  }

  // The windows take input once the start is done.
  reveal(): void {
    this.show();
    this.root.inert = false;
  }

  // The windows' frames and buttons, without the figures and labels the start writes.
  showUnfilled(): void {
    this.show();
    this.root.classList.add('unfilled');
  }

  // The windows whole, with what the start wrote in them.
  fill(): void {
    this.show();
    this.root.classList.remove('unfilled');
  }

  mainFrame(): HTMLElement {
    return this.windows.find((window) => window.main)!.frame;
  }

  // The windows take the picture's place in the same frame.
  private show(): void {
    this.root.classList.remove('starting');
    this.picture?.remove();
    this.picture = null;
  }

  add(window: PageWindow): void {
    this.windows.push(window);
    this.root.append(window.frame);
  }

  place(window: PageWindow): void {
    if (window.main) {
      window.moveTo(kDeskMargin, kDeskMargin);
      return;
    }
    const main = this.windows.find((other) => other.main);
    const mainRect = main ? main.rect() : { left: 0, top: 0, width: 0, height: 0 };
    const size = window.rect();
    const open = this.windows
      .filter((other) => other !== window && !other.main && other.visible)
      .map((other) => other.rect());
    const area = {
      left: kDeskMargin,
      top: kDeskMargin,
      width: Math.max(
        innerWidth - 2 * kDeskMargin,
        mainRect.left + mainRect.width + this.placement.gap + size.width,
      ),
      // The page scrolls down: windows that find no room beside the others go below them.
      height: Math.max(innerHeight - 2 * kDeskMargin, size.height, mainRect.height) * kDeskScreens,
    };
    const point = this.placement.place(mainRect, open, area, size.width, size.height);
    window.moveTo(point.left, point.top);
  }

  // True when the window was behind another.
  bringToFront(window: PageWindow): boolean {
    const front = window.frame.style.zIndex === String(this.top);
    if (!front) window.frame.style.zIndex = String(++this.top);
    return !front;
  }
}

// The title bar moves its window while the pointer holds it.
function dragBy(handle: HTMLElement, frame: HTMLElement): void {
  handle.addEventListener('pointerdown', (start) => {
    if (start.button !== 0) return;
    const left = frame.offsetLeft - start.clientX;
    const top = frame.offsetTop - start.clientY;
    handle.setPointerCapture(start.pointerId);
    const move = (event: PointerEvent) => {
      frame.style.left = `${Math.max(0, left + event.clientX)}px`;
      frame.style.top = `${Math.max(0, top + event.clientY)}px`;
    };
    const stop = () => {
      handle.removeEventListener('pointermove', move);
      handle.removeEventListener('pointerup', stop);
    };
    handle.addEventListener('pointermove', move);
    handle.addEventListener('pointerup', stop);
  });
}
