// The in-page modal boxes and dialogs, shown one after another: each takes the page's input
// until it is answered.

import type { Box, FileDialogRequest } from './protocol';
import { kSideFileTypes } from './side_files';
import { element } from './view';
import { type Words, wordsFor } from './words';

// The name typed, kept inside the folder; the core adds the chosen type's extension.
export function savedName(typed: string): string {
  return typed.trim().replace(/[\\/]/g, '_');
}

export type CloseAnswer = 'yes' | 'no' | 'cancel';

// A season of the browser's folder by its name, or a file from the disk.
export type OpenAnswer = { stored: string } | { file: File } | { remove: string };

export class Modals {
  private queue: Promise<void> = Promise.resolve();
  private open = 0;
  // The language of the boxes asked from now on: the core says which after its start.
  words: Words = wordsFor(false);

  constructor(private readonly layer: HTMLElement) {}

  get active(): boolean {
    return this.open > 0;
  }

  // Runs each box after the one before has been answered.
  private enqueue<T>(show: () => Promise<T>): Promise<T> {
    ++this.open;
    const shown = this.queue.then(show);
    this.queue = shown.then(
      () => this.finish(),
      () => this.finish(),
    );
    return shown;
  }

  private finish(): void {
    --this.open;
  }

  // Resolves once every box asked so far has been answered.
  settled(): Promise<void> {
    return this.queue;
  }

  message(box: Box): Promise<void> {
    return this.enqueue(() =>
      this.ask<void>('MessageBox', box.title, box.text, box.kind, [
        ['ok', this.words.ok, undefined],
      ]),
    );
  }

  closeQuestion(text: string): Promise<CloseAnswer> {
    const words = this.words;
    return this.enqueue(() =>
      this.ask<CloseAnswer>('CloseQuestion', words.title, text, 'question', [
        ['yes', words.yes, 'yes'],
        ['no', words.no, 'no'],
        ['cancel', words.cancel, 'cancel'],
      ]),
    );
  }

  draftOffer(): Promise<boolean> {
    const words = this.words;
    return this.enqueue(() =>
      this.ask<boolean>('DraftOffer', words.title, words.draftOffer, 'question', [
        ['restore', words.restore, true],
        ['discard', words.discard, false],
      ]),
    );
  }

  // The open dialog: a season the browser's folder holds, or one from the disk through the
  // browser's picker, whose bytes come back with it.
  // `modeFiles`: the mode files in the folder, each with a button that takes it out.
  openFile(
    dialog: FileDialogRequest,
    stored: readonly string[],
    modeFiles: readonly string[] = [],
  ): Promise<OpenAnswer | null> {
    const words = this.words;
    return this.enqueue(
      () =>
        new Promise<OpenAnswer | null>((resolve) => {
          const types = dialog.types;
          const patterns = types.map((type) => `*.${type.extension || '*'}`).join(', ');
          const text = stored.length ? words.storedOrDisk(patterns) : words.fromDisk(patterns);
          const { box, buttons, done } = this.frame('OpenDialog', dialog.title, text, 'question');
          const answer = (chosen: OpenAnswer | null) => {
            done();
            resolve(chosen);
          };
          if (stored.length) {
            const files = element('ul', 'files', 'OpenDialog-files');
            for (const name of stored) {
              const item = element('li');
              item.append(button('', name, () => answer({ stored: name })));
              files.append(item);
            }
            box.insertBefore(files, buttons);
          }
          for (const name of modeFiles)
            buttons.append(
              button(`OpenDialog-remove-${name}`, words.removeSideFile(name), () =>
                answer({ remove: name }),
              ),
            );
          const picker = element('input', '', 'OpenDialog-file');
          picker.type = 'file';
          // The side files too, which the page keeps in its folder (the answer's caller).
          picker.accept = [
            ...types.map((type) => (type.extension ? `.${type.extension}` : '')),
            ...kSideFileTypes,
          ]
            .filter(Boolean)
            .join(',');
          picker.hidden = true;
          picker.addEventListener('change', () => {
            const file = picker.files?.[0];
            if (file) answer({ file });
          });
          box.append(picker);
          const choose = button('OpenDialog-choose', words.chooseFile, () => picker.click());
          const cancel = button('OpenDialog-cancel', words.cancel, () => answer(null));
          buttons.append(choose, cancel);
          onEscape(box, cancel);
          choose.focus();
        }),
    );
  }

  // The save dialog: a name and a type; the file then arrives as a download.
  saveFile(dialog: FileDialogRequest): Promise<{ name: string; filterIndex: number } | null> {
    const words = this.words;
    return this.enqueue(
      () =>
        new Promise<{ name: string; filterIndex: number } | null>((resolve) => {
          const types = dialog.types;
          const { box, buttons, done } = this.frame('SaveDialog', dialog.title, '', 'question');
          const name = element('input', '', 'SaveDialog-name');
          name.type = 'text';
          name.value = dialog.fileName.slice(dialog.fileName.lastIndexOf('/') + 1);
          const fields = element('div', 'fields');
          const nameLabel = element('label');
          nameLabel.append(words.fileName, name);
          fields.append(nameLabel);
          let type: HTMLSelectElement | null = null;
          if (types.length > 1) {
            type = element('select', '', 'SaveDialog-type');
            for (const each of types) {
              const option = element('option');
              option.textContent = `${each.description} (*.${each.extension || '*'})`;
              type.append(option);
            }
            type.selectedIndex = Math.max(0, Math.min(types.length - 1, dialog.filterIndex - 1));
            // Another type takes its extension into the name, as the desktop's dialog does.
            let shownType = type.selectedIndex;
            type.addEventListener('change', () => {
              const before = types[shownType]!.extension;
              const after = types[type!.selectedIndex]!.extension;
              shownType = type!.selectedIndex;
              if (before && after && name.value.toLowerCase().endsWith(`.${before}`))
                name.value = `${name.value.slice(0, -before.length)}${after}`;
            });
            const typeLabel = element('label');
            typeLabel.append(words.fileType, type);
            fields.append(typeLabel);
          }
          box.insertBefore(fields, buttons);
          const save = button('SaveDialog-save', words.save, () => {
            const index = type ? type.selectedIndex : 0;
            const chosen = savedName(name.value);
            if (!chosen) return name.focus();
            done();
            resolve({ name: chosen, filterIndex: index + 1 });
          });
          const cancel = button('SaveDialog-cancel', words.cancel, () => {
            done();
            resolve(null);
          });
          name.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
              event.preventDefault();
              save.click();
            }
          });
          buttons.append(save, cancel);
          onEscape(box, cancel);
          name.focus();
          name.select();
        }),
    );
  }

  // A box with a row of buttons, each answering with its value.
  private ask<T>(
    id: string,
    title: string,
    text: string,
    kind: string,
    answers: [string, string, T][],
  ): Promise<T> {
    return new Promise<T>((resolve) => {
      const { box, buttons, done } = this.frame(id, title, text, kind);
      const made = answers.map(([suffix, caption, value]) =>
        button(`${id}-${suffix}`, caption, () => {
          done();
          resolve(value);
        }),
      );
      buttons.append(...made);
      onEscape(box, made[made.length - 1]!);
      made[0]!.focus();
    });
  }

  private frame(id: string, title: string, text: string, kind: string) {
    const shade = element('div', 'modal-shade');
    const box = element('div', `modal ${kind}`, id);
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'true');
    const bar = element('header', 'title-bar');
    bar.textContent = title;
    const body = element('p', 'text', `${id}-text`);
    body.textContent = text;
    const buttons = element('div', 'buttons');
    box.append(bar, body, buttons);
    shade.append(box);
    this.layer.append(shade);
    return { box, buttons, done: () => shade.remove() };
  }
}

function button(id: string, caption: string, click: () => void): HTMLButtonElement {
  const made = element('button', 'button', id || undefined);
  made.type = 'button';
  made.textContent = caption;
  made.addEventListener('click', click);
  return made;
}

// Escape answers as the box's last button does.
function onEscape(box: HTMLElement, last: HTMLButtonElement): void {
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      last.click();
    }
  });
}
