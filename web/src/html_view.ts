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
  readonly root: HTMLIFrameElement;
  private shownNavigations = -1;
  private pending: HtmlViewState | null = null;
  private shown: HtmlViewState | null = null;
  // The page the frame's document holds, and that document: a frame put back into the page
  // starts again with an empty one.
  private written: { page: string; document: Document } | null = null;
  // The window has been closed since the frame's page last showed in it.
  private closedSinceShown = true;
  // The frame is given the page its window is expected to show next while it is closed, and
  // keeps its document meanwhile.
  private previewed = false;

  constructor(
    name: string,
    private readonly read: FileReader,
    // A window off screen gets its page when it shows: the manual, written at every start, is
    // seldom opened.
    private readonly showing: () => boolean,
  ) {
    this.root = element('iframe', 'html-view', name);
  }

  get focusable(): HTMLElement {
    return this.root;
  }

  update(state: ControlState): void {
    const view = state as HtmlViewState;
    applyCommon(this, view);
    // Let go of its file at exit: the view shows nothing.
    if (view.released) {
      this.pending = null;
      this.shown = null;
      this.shownNavigations = -1;
      this.show('');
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
    if (!this.reopensWith(page) && !this.show(page)) return;
    this.closedSinceShown = false;
    this.pending = null;
    this.shown = view;
    this.shownNavigations = view.navigations;
  }

  // A page the window may show next, written while it is closed so that the browser lays it out
  // meanwhile: when the window opens with this page, it only shows.
  prepare(page: string): void {
    this.previewed = true;
    if (this.showing() || this.holds(page) || !this.show(page)) return;
    this.pending ??= this.shown;
    this.shown = null;
    this.shownNavigations = -1;
  }

  // Whether the window opens again with the page its frame holds, written while it was closed
  // or shown before: it then goes back to the page's top, where a page written starts.
  private reopensWith(page: string): boolean {
    if (!this.closedSinceShown || !this.holds(page)) return false;
    this.root.contentWindow?.scrollTo(0, 0);
    return true;
  }

  private holds(page: string): boolean {
    return this.written?.page === page && this.written.document === this.root.contentDocument;
  }

  // Its window has closed. A page that is not given the next one beforehand lets go of its
  // document while the browser is idle, and shows it again when the window opens: a report
  // written into an empty document shows sooner, as tearing down the last one's table took the
  // next report a few milliseconds.
  closed(): void {
    this.closedSinceShown = true;
    if (this.previewed) return;
    whenIdle(() => {
      if (this.showing() || !this.shown || !this.show('')) return;
      this.pending ??= this.shown;
      this.shown = null;
      this.shownNavigations = -1;
    }, kReleaseWaitMs);
  }

  // False while the frame has no document yet, outside the page.
  private show(html: string): boolean {
    const page = this.root.contentDocument;
    if (!page) return false;
    page.open();
    page.write(html);
    page.close();
    this.written = { page: html, document: page };
    return true;
  }
}
