// A report or the manual: the page the core wrote, read from its folder and shown in a frame in
// the code page the file is written in. The page is written into the frame's document, which
// shows it in the same task: navigating the frame to the file went through the browser and took
// two frames more than the window showing it, and left an entry in the tab's history each time.

import type { ControlState, HtmlViewState } from './protocol';
import { type ControlView, applyCommon, element, whenIdle } from './view';

const kCodePage = new TextDecoder('windows-1251');

// How long a closed window's page waits for the browser to be idle before it lets go anyway.
const kReleaseWaitMs = 1000;

export type FileReader = (path: string) => Uint8Array<ArrayBuffer> | null;

export class HtmlFrameView implements ControlView {
  // Holds the frame that shows, which carries the control's name, and a spare one behind it
  // for the page the window is expected to show next: the two change places when it does.
  readonly root: HTMLElement;
  private frame: HTMLIFrameElement;
  private spare: HTMLIFrameElement | null = null;
  private shownNavigations = -1;
  private pending: HtmlViewState | null = null;
  private shown: HtmlViewState | null = null;
  // The page each frame's document holds, and that document: a frame put back into the page
  // starts again with an empty one.
  private readonly written = new WeakMap<HTMLIFrameElement, { page: string; document: Document }>();
  // The spare is given the pages the window is expected to show: the frame keeps its document.
  private previewed = false;

  constructor(
    name: string,
    private readonly read: FileReader,
    // A window off screen gets its page when it shows: the manual, written at every start, is
    // seldom opened.
    private readonly showing: () => boolean,
  ) {
    this.root = element('div', 'html-view');
    this.frame = element('iframe', '', name);
    this.root.append(this.frame);
  }

  get focusable(): HTMLElement {
    return this.frame;
  }

  update(state: ControlState): void {
    const view = state as HtmlViewState;
    applyCommon(this, view);
    // Let go of its file at exit: the view shows nothing.
    if (view.released) {
      this.pending = null;
      this.shown = null;
      this.shownNavigations = -1;
      this.show(this.frame, '');
      if (this.spare) this.show(this.spare, '');
      return;
    }
    this.pending = view;
    this.load();
  }

  // Shows the page the last state names, once its window is on screen.
  load(): void {
    const view = this.pending;
    if (!view || !this.showing() || view.navigations === this.shownNavigations) return;
    if (!view.content && !view.url) return;
    const page = view.content || kCodePage.decode(this.read(view.url) ?? new Uint8Array());
    if (this.spare && this.holds(this.spare, page)) this.changePlaces();
    else if (this.holds(this.frame, page)) this.toTop();
    else if (!this.show(this.frame, page)) return;
    this.pending = null;
    this.shown = view;
    this.shownNavigations = view.navigations;
  }

  // A page the window may show next, written into the spare frame behind the one that shows,
  // open or closed, so that the browser lays it out meanwhile: when the window's next page is
  // this one, the frames only change places. The page the frame holds already only goes back to
  // its top.
  prepare(page: string): void {
    this.previewed = true;
    if (this.holds(this.frame, page)) return;
    if (!this.spare) {
      this.spare = element('iframe');
      markSpare(this.spare, true);
      this.root.append(this.spare);
    }
    if (!this.holds(this.spare, page)) this.show(this.spare, page);
  }

  private changePlaces(): void {
    const [next, last] = [this.spare!, this.frame];
    const hadFocus = document.activeElement === last;
    next.id = last.id;
    last.removeAttribute('id');
    markSpare(next, false);
    markSpare(last, true);
    this.frame = next;
    this.spare = last;
    this.toTop();
    if (hadFocus) next.focus();
  }

  // A page opens at its top, where a page written starts.
  private toTop(): void {
    this.frame.contentWindow?.scrollTo(0, 0);
  }

  private holds(frame: HTMLIFrameElement, page: string): boolean {
    const written = this.written.get(frame);
    return written?.page === page && written.document === frame.contentDocument;
  }

  // Its window has closed. A page whose next ones come to the spare frame keeps its document;
  // another lets go of it while the browser is idle, and shows it again when the window opens:
  // a page written into an empty document shows sooner, as tearing down the last report's
  // table took the next one a few milliseconds.
  closed(): void {
    if (this.previewed) return;
    whenIdle(() => {
      if (this.showing() || !this.shown || !this.show(this.frame, '')) return;
      this.pending ??= this.shown;
      this.shown = null;
      this.shownNavigations = -1;
    }, kReleaseWaitMs);
  }

  // False while the frame has no document yet, outside the page.
  private show(frame: HTMLIFrameElement, html: string): boolean {
    const page = frame.contentDocument;
    if (!page) return false;
    page.open();
    page.write(html);
    page.close();
    this.written.set(frame, { page: html, document: page });
    return true;
  }
}

// The spare frame is out of sight, out of the Tab order and out of what a screen reader reads.
function markSpare(frame: HTMLIFrameElement, spare: boolean): void {
  frame.classList.toggle('spare', spare);
  if (spare) {
    frame.tabIndex = -1;
    frame.setAttribute('aria-hidden', 'true');
  } else {
    frame.removeAttribute('tabindex');
    frame.removeAttribute('aria-hidden');
  }
}
