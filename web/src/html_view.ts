// A report or the manual: the page the core wrote, read from its folder and shown in a frame in
// the code page the file is written in. The page is written into the frame's document, which
// shows it in the same task: navigating the frame to the file went through the browser and took
// two frames more than the window showing it, and left an entry in the tab's history each time.

import type { ControlState, HtmlViewState } from './protocol';
import { type ControlView, applyCommon, element } from './view';

const kCodePage = new TextDecoder('windows-1251');

export type FileReader = (path: string) => Uint8Array<ArrayBuffer> | null;

export class HtmlFrameView implements ControlView {
  readonly root: HTMLIFrameElement;
  private shownNavigations = -1;
  private pending: HtmlViewState | null = null;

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
    if (!this.show(view.content || kCodePage.decode(this.read(view.url) ?? new Uint8Array())))
      return;
    this.pending = null;
    this.shownNavigations = view.navigations;
  }

  // False while the frame has no document yet, outside the page.
  private show(html: string): boolean {
    const page = this.root.contentDocument;
    if (!page) return false;
    page.open();
    page.write(html);
    page.close();
    return true;
  }
}
