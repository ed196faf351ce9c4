// The words of the page's own boxes and dialogs, in the window's language: Russian, or in the
// Latin mode the English of the desktop's dialogs (Qt's own texts untranslated).

export interface Words {
  title: string;
  close: string; // a window's close button's hint
  ok: string;
  yes: string;
  no: string;
  cancel: string;
  save: string;
  fileName: string;
  fileType: string;
  chooseFile: string;
  storedOrDisk: (patterns: string) => string;
  fromDisk: (patterns: string) => string;
  draftOffer: string;
  restore: string;
  discard: string;
  sideFileAdded: (name: string) => string;
  removeSideFile: (name: string) => string;
  sideFileRemoved: (name: string) => string;
}

const kRussian: Words = {
  title: 'ЗОЛТА',
  close: 'Закрыть',
  ok: 'OK',
  yes: 'Да',
  no: 'Нет',
  cancel: 'Отмена',
  save: 'Сохранить',
  fileName: 'Имя файла: ',
  fileType: 'Тип файла: ',
  chooseFile: 'Выбрать файл…',
  storedOrDisk: (patterns) => `Сезоны в хранилище браузера (${patterns}), или файл с диска:`,
  fromDisk: (patterns) => `Файл сезона (${patterns}) с диска:`,
  draftOffer:
    'В прошлый раз страница закрылась с несохранёнными изменениями сезона. Восстановить их?',
  restore: 'Восстановить',
  discard: 'Отказаться',
  sideFileAdded: (name) =>
    `Файл ${name} положен в папку программы. Он действует со следующего запуска: перезагрузите страницу.`,
  removeSideFile: (name) => `Убрать ${name}`,
  sideFileRemoved: (name) =>
    `Файл ${name} убран из папки программы. Это действует со следующего запуска: перезагрузите страницу.`,
};

const kEnglish: Words = {
  title: 'ZOLTA',
  close: 'Close',
  ok: 'OK',
  yes: 'Yes',
  no: 'No',
  cancel: 'Cancel',
  save: 'Save',
  fileName: 'File name: ',
  fileType: 'Files of type: ',
  chooseFile: 'Choose file…',
  storedOrDisk: (patterns) =>
    `Seasons in the browser's storage (${patterns}), or a file from disk:`,
  fromDisk: (patterns) => `Season file (${patterns}) from disk:`,
  draftOffer: 'Last time the page closed with unsaved changes to the season. Restore them?',
  restore: 'Restore',
  discard: 'Discard',
  sideFileAdded: (name) =>
    `${name} is now in the program's folder. It takes effect at the next start: reload the page.`,
  removeSideFile: (name) => `Remove ${name}`,
  sideFileRemoved: (name) =>
    `${name} is no longer in the program's folder. It takes effect at the next start: reload the page.`,
};

export function wordsFor(latin: boolean): Words {
  return latin ? kEnglish : kRussian;
}
