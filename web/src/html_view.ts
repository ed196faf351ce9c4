// A report or the manual: the page the core wrote, read from its folder and shown in a frame in
// the code page the file is written in.

import type { ControlState, HtmlViewState } from './protocol';
import { type ControlView, applyCommon, element } from './view';

export type FileReader = (path: string) => Uint8Array<ArrayBuffer> | null;

export class HtmlFrameView implements ControlView {
  readonly root: HTMLIFrameElement;
  private shownNavigations = -1;
  private pending: HtmlViewState | null = null;
  private objectUrl = '';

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
      this.root.removeAttribute('src');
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
    this.pending = null;
    this.shownNavigations = view.navigations;
    const blob = view.content
      ? new Blob([view.content], { type: 'text/html;charset=utf-8' })
      : new Blob([this.read(view.url) ?? new Uint8Array()], {
          type: 'text/html;charset=windows-1251',
        });
    if (this.objectUrl) URL.revokeObjectURL(this.objectUrl);
    this.objectUrl = URL.createObjectURL(blob);
    this.root.src = this.objectUrl;
  }
}
