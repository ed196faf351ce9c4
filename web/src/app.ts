// The page's side of one user event: sends it to the core, then shows what came back: the
// controls that changed, the boxes one after another, a dialog or question waiting for its
// answer, the files to download, and where the focus goes.

import { type Core, baseName, kDraft, kFolder } from './core';
import type { Modals } from './dialogs';
import { offerDownload } from './downloads';
import { kModeFiles, sideFileName } from './side_files';
import { wordsFor } from './words';
import { HtmlFrameView } from './html_view';
import type {
  ControlKind,
  Layout,
  ControlState,
  FileDialogRequest,
  FormState,
  Request,
  Response,
} from './protocol';
import { EditView, SpinView } from './controls';
import { type Actions, type ControlView, whenIdle } from './view';
import { Desk, PageWindow } from './windows';
import { buildMainWindow, buildWindow } from './window_builder';

export const kMainWindow = 'Form1';

// The window of a control: another window's controls are named after it (`FormPlan-priceTable`).
const windowOf = (control: string) =>
  control.includes('-') ? control.slice(0, control.indexOf('-')) : kMainWindow;

// How long a window waits to be made at most, where the page is never idle.
const kIdleWaitMs = 500;
// When the closed windows catch up with the user's last action: the season report as soon as the
// action's answer is drawn (its page changes only with what is applied, and HTML lies beside
// Применить, so a press straight after finds it written), the planning windows, which change
// with every match shown, once the user pauses; the time between their steps, a frame's; and how
// often a catch-up held back by a box or dialog looks again.
const kWindowsWaitMs = 300;
const kCatchUpStepMs = 20;
const kBlockedRetryMs = 100;
// The requests the closed windows do not catch up after: those that change nothing they show,
// and a field's keystrokes, which they catch up with once the field is left, so that the page
// stays idle while a figure is typed.
const kNoCatchUp = new Set<Request['op']>([
  'previewReport',
  'prepare',
  'state',
  'layout',
  'place',
  'saveDraft',
  'type',
]);

// The windows as the core has them before it starts.
export interface Shell {
  layout: Layout;
  state: Response;
}

export class App implements Actions {
  private readonly views = new Map<string, ControlView>();
  private readonly windows = new Map<string, PageWindow>();
  private readonly arrowKeyFields = new Set<string>();
  private kinds = new Map<string, ControlKind>();
  // The windows whose controls are made, and the last state of each control of the others.
  private readonly built = new Set<string>();
  // The windows the core has been asked to fill before their first opening.
  private readonly prepared = new Set<string>();
  private readonly pending = new Map<string, ControlState>();
  private readonly makers = {
    actions: this as Actions,
    readFile: (path: string) => this.core.readFile(path),
    showing: (window: string) => this.windows.get(window)?.visible ?? false,
  };
  // The core, once it has loaded: the windows are built before it.
  private core!: Core;
  private modified = false;
  private finished = false;
  private returningFocus = false;
  // Answers this page still owes the core: a dialog or question waiting.
  private waiting = false;
  // Start-up's open dialog has not been answered yet.
  private askingAtStart = false;
  // The planning windows the core fills beforehand (`prepare`).
  private readonly fillable = new Set<string>();
  private catchUpTimer: ReturnType<typeof setTimeout> | undefined;
  // Counts the catch-ups begun, so that a step of one the next action replaced does nothing.
  private catchUpTurn = 0;

  constructor(
    private readonly desk: Desk,
    private readonly modals: Modals,
  ) {}

  attach(core: Core): void {
    this.core = core;
  }

  blocked(): boolean {
    return !this.core || this.modals.active || this.waiting || this.finished;
  }

  get hasUnsavedChanges(): boolean {
    return this.modified && !this.finished;
  }

  // Builds the main window from the core's table and a frame for every other window, whose
  // controls are made when it first shows: most visits open few of them. `shell` is what the
  // core answers `layout` and `state` before its start, which the build of the page keeps.
  build(shell: Shell): void {
    const { layout, state } = shell;
    this.desk.placement = {
      place: (main, open, area, width, height) =>
        this.core.act({ op: 'place', main, open, area, width, height }).place!,
      gap: layout.windowGap,
    };
    const controls = state.changed ?? [];
    this.kinds = new Map(controls.map((control) => [control.name, control.kind]));
    const tabStops = new Map(controls.map((control) => [control.name, control.tabStop]));
    const others = Object.keys(state.windows ?? {}).filter((name) => name !== kMainWindow);
    for (const name of [kMainWindow, ...others]) {
      const window = new PageWindow(name, name === kMainWindow, this.desk, {
        close: (closed) => this.closeWindow(closed),
        activate: (activated) => this.send({ op: 'activate', window: activated }),
      });
      this.windows.set(name, window);
      this.desk.add(window);
    }
    const main = this.windows.get(kMainWindow)!;
    this.addViews(buildMainWindow(layout, main.client, this.makers, tabStops));
    this.built.add(kMainWindow);
    this.show(controls);
  }

  // The other windows' controls, made one window at a time while the page is idle after its
  // start, and then filled by the core as their opening would fill them (once laid out, when
  // their pictures have their sizes), so that a window's first opening only shows it. Not
  // while a box or dialog is up: a picture laid out then could not tell the core its size.
  buildWhenIdle(): void {
    const later = () => whenIdle(() => this.buildWhenIdle(), kIdleWaitMs);
    if (this.finished) return;
    if (this.blocked()) return void later();
    const unfilled = [...this.built].find(
      (name) => name !== kMainWindow && !this.prepared.has(name),
    );
    if (unfilled) {
      this.prepared.add(unfilled);
      this.prepareWindow(unfilled);
      return void later();
    }
    const next = [...this.windows.keys()].find((name) => !this.built.has(name));
    if (!next) return;
    this.makeWindow(next);
    later();
  }

  private makeWindow(name: string): void {
    if (this.built.has(name)) return;
    this.built.add(name);
    this.addViews(buildWindow(name, this.windows.get(name)!.client, this.kinds, this.makers));
  }

  // Has the core fill a window as its opening would, while it is closed; notes the windows it
  // fills.
  private prepareWindow(name: string): void {
    const response = this.core.act({ op: 'prepare', window: name });
    this.apply(response);
    if (response.fills) this.fillable.add(name);
  }

  // Once the user's last action is answered the windows catch up with it, one step at a time:
  // the season report the HTML button would show is written into its window behind the page
  // that shows, and each closed planning window is filled as its opening would fill it. A press
  // or an opening then only shows what is there. Timers of its own, as the browser keeps its
  // idle time back for a while after an input; the next action stops what is left.
  private catchUpLater(): void {
    clearTimeout(this.catchUpTimer);
    const turn = ++this.catchUpTurn;
    const steps: [number, () => void][] = [...this.fillable].map((name, i) => [
      i === 0 ? kWindowsWaitMs : kCatchUpStepMs,
      () => {
        if (!this.windows.get(name)!.visible) this.prepareWindow(name);
      },
    ]);
    const run = (step: () => void) => {
      if (this.finished || turn !== this.catchUpTurn) return;
      if (this.blocked()) {
        this.catchUpTimer = setTimeout(() => this.catchUpLater(), kBlockedRetryMs);
        return;
      }
      step();
      const [wait, following] = steps.shift() ?? [0, null];
      if (following) this.catchUpTimer = setTimeout(() => run(following), wait);
    };
    // The task after the frame that draws the action's answer.
    requestAnimationFrame(() => {
      if (turn === this.catchUpTurn)
        this.catchUpTimer = setTimeout(() => run(() => this.prepareReport()));
    });
  }

  private prepareReport(): void {
    const response = this.core.act({ op: 'previewReport' });
    this.apply(response);
    if (!response.report) return;
    const window = windowOf(response.report.control);
    if (this.windows.has(window)) this.makeWindow(window);
    const view = this.views.get(response.report.control);
    if (view instanceof HtmlFrameView) view.prepare(response.report.page);
  }

  private addViews(views: Map<string, ControlView>): void {
    for (const [control, view] of views) {
      this.views.set(control, view);
      if (view instanceof EditView) this.watchExit(view.root);
      const state = this.pending.get(control);
      if (state) view.update(state);
      this.pending.delete(control);
    }
  }

  send(request: Request): void {
    if (this.finished || !this.core) return;
    this.apply(this.core.act(request));
    if (!kNoCatchUp.has(request.op)) this.catchUpLater();
  }

  // Shows a response; `dialogs` false leaves its dialog to the caller.
  apply(response: Response, dialogs = true): void {
    if (!response.ok) {
      console.warn('refused by the core:', response.error);
      return;
    }
    this.followLanguage(response);
    this.show(response.changed ?? []);
    for (const box of response.boxes ?? []) void this.modals.message(box);
    if (response.modified !== undefined) this.modified = response.modified;
    for (const path of response.downloads ?? []) {
      const bytes = this.core.readFile(path);
      if (bytes) offerDownload(baseName(path), bytes);
    }
    const kept = response.filesChanged ? this.core.sync() : Promise.resolve();
    if (response.finished) this.finish(kept);
    if (response.refocus) this.refocus(response.refocus);
    if (this.askingAtStart && !response.dialog) {
      this.askingAtStart = false;
      this.desk.fill();
    }
    if (!dialogs) return;
    if (response.dialog) this.answerDialog(response.dialog);
    else if (response.question) this.answerQuestion(response.question.text);
  }

  // The page's own boxes speak the window's language, as the desktop's dialogs do.
  private followLanguage(response: Response): void {
    if (response.latin === undefined) return;
    this.modals.words = wordsFor(response.latin);
    this.desk.closeHint = this.modals.words.close;
  }

  // Shows a start's answer before there is a core: the page's build draws its picture of a
  // first visit's windows so (web/src/prerender.ts).
  preview(started: Response): void {
    if (!this.core) this.show(started.changed ?? []);
  }

  private show(changed: readonly ControlState[]): void {
    const forms: FormState[] = [];
    for (const state of changed) {
      if (state.kind === 'Form') forms.push(state);
      else {
        const view = this.views.get(state.name);
        if (view) view.update(state);
        else this.pending.set(state.name, state);
      }
    }
    // Windows last, so that a window that shows has its controls' contents already.
    for (const form of forms) {
      const window = this.windows.get(form.name);
      if (!window) continue;
      if (window.shows(form)) this.makeWindow(form.name);
      const wasVisible = window.visible;
      window.update(form, () => this.loadPages(form.name));
      if (wasVisible && !window.visible) this.pagesOf(form.name).forEach((page) => page.closed());
    }
    this.watchArrowKeys();
  }

  private loadPages(window: string): void {
    for (const page of this.pagesOf(window)) page.load();
  }

  private pagesOf(window: string): HtmlFrameView[] {
    return [...this.views]
      .filter(([name, view]) => windowOf(name) === window && view instanceof HtmlFrameView)
      .map(([, view]) => view as HtmlFrameView);
  }

  // Up and Down in the field a spin button writes to step it.
  private watchArrowKeys(): void {
    for (const view of this.views.values()) {
      if (!(view instanceof SpinView) || !view.associateName) continue;
      const field = this.views.get(view.associateName)?.focusable;
      if (!field || this.arrowKeyFields.has(view.associateName)) continue;
      this.arrowKeyFields.add(view.associateName);
      field.addEventListener('keydown', (event) => {
        if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
        event.preventDefault();
        view.step(event.key === 'ArrowUp' ? 1 : -1);
      });
    }
  }

  // The focus leaving a field is its exit, except into a box the field's own exit put up, or
  // away from the page.
  private watchExit(field: HTMLInputElement): void {
    field.addEventListener('focusout', (event) => {
      if (this.returningFocus || this.finished || !document.hasFocus()) return;
      const to = event.relatedTarget as HTMLElement | null;
      if (to?.closest('.modal-shade') || this.modals.active) return;
      this.send({ op: 'exit', control: field.id });
    });
  }

  // Once the boxes are answered the focus goes back into the field whose text did not read.
  private refocus(name: string): void {
    void this.modals.settled().then(() => {
      const field = this.views.get(name)?.focusable;
      if (!field || field.closest('[hidden], .closed') || (field as HTMLInputElement).disabled)
        return;
      this.returningFocus = true;
      field.focus();
      this.returningFocus = false;
    });
  }

  private closeWindow(name: string): void {
    if (this.blocked()) return;
    if (name === kMainWindow) this.send({ op: 'close' });
    else this.send({ op: 'hide', window: name });
  }

  private answerDialog(dialog: FileDialogRequest): void {
    this.waiting = true;
    const answer = (request: Request) => {
      this.waiting = false;
      this.send(request);
    };
    if (dialog.mode === 'open') {
      const modeFiles = kModeFiles.filter((name) => this.core.exists(`${kFolder}/${name}`));
      void this.modals.openFile(dialog, this.core.seasons(), modeFiles).then(async (chosen) => {
        if (!chosen) return answer({ op: 'answerFile', confirmed: false });
        if ('remove' in chosen) return this.removeSideFile(chosen.remove, dialog);
        if ('stored' in chosen)
          return answer({ op: 'answerFile', confirmed: true, path: `${kFolder}/${chosen.stored}` });
        const side = sideFileName(chosen.file.name);
        if (side) return this.addSideFile(side, chosen.file, dialog);
        // A file from the disk lands in the folder under its own name first.
        const path = `${kFolder}/${chosen.file.name.replace(/[\\/]/g, '_')}`;
        this.core.writeFile(path, new Uint8Array(await chosen.file.arrayBuffer()));
        void this.core.sync();
        answer({ op: 'answerFile', confirmed: true, path });
      });
    } else {
      void this.modals.saveFile(dialog).then((chosen) =>
        answer(
          chosen
            ? {
                op: 'answerFile',
                confirmed: true,
                path: `${kFolder}/${chosen.name}`,
                filterIndex: chosen.filterIndex,
              }
            : { op: 'answerFile', confirmed: false },
        ),
      );
    }
  }

  // A side file picked in the open dialog goes into the folder as a desktop user puts it beside
  // the program, and a mode file taken out again as one deletes it there.
  private async addSideFile(name: string, file: File, dialog: FileDialogRequest): Promise<void> {
    this.core.writeFile(`${kFolder}/${name}`, new Uint8Array(await file.arrayBuffer()));
    await this.sideFileChanged(this.modals.words.sideFileAdded(name), dialog);
  }

  private async removeSideFile(name: string, dialog: FileDialogRequest): Promise<void> {
    this.core.remove(`${kFolder}/${name}`);
    await this.sideFileChanged(this.modals.words.sideFileRemoved(name), dialog);
  }

  // The start reads the side files, so the page says it takes effect then and asks the dialog
  // again.
  private async sideFileChanged(text: string, dialog: FileDialogRequest): Promise<void> {
    await this.core.sync();
    void this.modals.message({ kind: 'message', title: this.modals.words.title, text });
    this.answerDialog(dialog);
  }

  private answerQuestion(text: string): void {
    this.waiting = true;
    void this.modals.closeQuestion(text).then((answer) => {
      this.waiting = false;
      this.send({ op: 'answerClose', answer });
    });
  }

  // The program has ended: its windows go, and the page says how to start it again.
  // It says so once the folder is kept in IndexedDB, so that a reload finds what it wrote last.
  private finish(kept: Promise<void>): void {
    this.finished = true;
    for (const window of this.windows.values()) window.frame.hidden = true;
    void kept.then(() => (document.getElementById('finished')!.hidden = false));
  }

  // Keeps an unsaved season in the folder, where the next visit offers it back. The page is
  // being left, so the draft goes into IndexedDB at once rather than by the next sync alone.
  saveDraft(): Promise<void> {
    const response = this.core.act({ op: 'saveDraft' });
    if (!response.filesChanged) return Promise.resolve();
    this.core.keepAtOnce(kDraft);
    return this.core.sync();
  }

  // Starts the program; a draft the user restores replaces whatever season start-up asks for.
  // The offer waits for the start, which reads the language, and shows before what it answered.
  async start(): Promise<void> {
    const started = this.core.act({ op: 'start', folder: kFolder });
    this.followLanguage(started);
    if (!this.core.exists(kDraft)) {
      this.showStart(started);
      return this.desk.reveal();
    }
    this.desk.showUnfilled();
    this.desk.reveal();
    const restoreDraft = await this.modals.draftOffer();
    if (!restoreDraft) {
      this.core.remove(kDraft);
      void this.core.sync();
      return this.showStart(started);
    }
    this.desk.fill();
    this.apply(started, false);
    if (started.dialog?.mode === 'open')
      this.apply(this.core.act({ op: 'answerFile', confirmed: false }), false);
    await this.modals.settled();
    this.send({ op: 'restoreDraft' });
  }

  // The desktop shows its windows once start-up's open dialog is answered: until then their
  // frames alone show here.
  private showStart(started: Response): void {
    this.askingAtStart = started.dialog?.mode === 'open';
    if (this.askingAtStart) this.desk.showUnfilled();
    else this.desk.fill();
    this.apply(started);
    this.catchUpLater();
  }
}
