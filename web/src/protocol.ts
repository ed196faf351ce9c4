// What the page and the wasm core say to each other: the requests the page sends and the
// responses and control states the core answers with.

export type ControlKind =
  | 'Form'
  | 'Label'
  | 'Edit'
  | 'List'
  | 'Spin'
  | 'CheckBox'
  | 'Button'
  | 'SpeedButton'
  | 'Panel'
  | 'HtmlView'
  | 'Image'
  | 'Grid'
  | 'FileDialog';

export interface CommonState {
  name: string;
  kind: ControlKind;
  visible: boolean;
  showing: boolean;
  enabled: boolean;
  hint: string;
  tabStop: boolean;
}

export interface FormState extends CommonState {
  kind: 'Form';
  caption: string;
  left: number;
  top: number;
  width: number;
  height: number;
  clientWidth: number;
  clientHeight: number;
  raiseCount: number;
}

export interface LabelState extends CommonState {
  kind: 'Label';
  caption: string;
  // The caption as the window shows it (figures grouped where the label groups them).
  shown: string;
  colour: string;
}

export interface EditState extends CommonState {
  kind: 'Edit';
  text: string;
  readOnly: boolean;
  maxLength: number;
  fontColour: string;
}

export interface ListState extends CommonState {
  kind: 'List';
  items: string[];
  index: number;
  text: string;
}

export interface SpinState extends CommonState {
  kind: 'Spin';
  min: number;
  max: number;
  position: number;
  associate: string;
}

export interface CheckBoxState extends CommonState {
  kind: 'CheckBox';
  caption: string;
  checked: boolean;
}

export interface ButtonState extends CommonState {
  kind: 'Button' | 'SpeedButton';
  caption: string;
}

export interface PanelState extends CommonState {
  kind: 'Panel';
  children: string[];
}

export interface HtmlViewState extends CommonState {
  kind: 'HtmlView';
  url: string;
  navigations: number;
  content: string;
  released?: boolean;
}

// Each operation an array, its name first.
export type DrawingOp =
  | [op: 'pen' | 'brush', rgb: string]
  | [op: 'rect' | 'ellipse', x1: number, y1: number, x2: number, y2: number]
  | [op: 'move' | 'line', x: number, y: number]
  | [op: 'text', x: number, y: number, text: string];

export interface HotSpot {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
  hint: string;
}

export interface ImageState extends CommonState {
  kind: 'Image';
  width: number;
  height: number;
  drawing: DrawingOp[];
  hotSpots: HotSpot[];
  clickedSpot: number;
}

export interface GridState extends CommonState {
  kind: 'Grid';
  headings: string[];
  headingHints: string[];
  rows: string[][];
  // The rows as the window shows them, each column in its figure style.
  shownRows: string[][];
  highlighted: number[];
  selected: number;
}

export interface FileDialogState extends CommonState {
  kind: 'FileDialog';
  mode: 'open' | 'save';
  title: string;
  fileName: string;
  filter: string;
}

export type ControlState =
  | FormState
  | LabelState
  | EditState
  | ListState
  | SpinState
  | CheckBoxState
  | ButtonState
  | PanelState
  | HtmlViewState
  | ImageState
  | GridState
  | FileDialogState;

export interface Box {
  kind: 'error' | 'message';
  title: string;
  text: string;
}

// A file type of a dialog's filter ("книга Excel|*.xlsx|таблица CSV|*.csv").
export interface FileType {
  description: string;
  extension: string; // without the dot; empty for "*.*"
}

export interface FileDialogRequest {
  control: string;
  mode: 'open' | 'save';
  title: string;
  filter: string;
  // The filter's entries as the core reads them.
  types: FileType[];
  filterIndex: number;
  defaultExt: string;
  initialDir: string;
  fileName: string;
}

export interface PlacedControl {
  name: string;
  kind: ControlKind;
  parent: string;
  x: number;
  y: number;
  width: number;
  height: number;
  bold: boolean;
  underline: boolean;
  pixelSize: number;
  titleBarText: boolean;
  readableWhenDisabled: boolean;
  pickOnly: boolean;
}

export interface Layout {
  window: { name: string; clientWidth: number; clientHeight: number };
  controls: PlacedControl[];
  // The room the core leaves between windows side by side.
  windowGap: number;
}

export interface Response {
  ok: boolean;
  error?: string;
  changed?: ControlState[];
  boxes?: Box[];
  dialog?: FileDialogRequest | null;
  question?: { text: string } | null;
  downloads?: string[];
  filesChanged?: boolean;
  modified?: boolean;
  finished?: boolean;
  exitStatus?: number;
  // The window's captions are Latin (lat.dat): the page's own dialogs speak English.
  latin?: boolean;
  refocus?: string | null;
  layout?: Layout;
  // Each window's controls in screen order (op state).
  windows?: Record<string, string[]>;
  place?: Point;
  // The season report the HTML button would show now (op previewReport), and the frame it
  // shows in; none where the press would be refused.
  report?: { control: string; page: string };
  // The window asked to prepare is one the core fills beforehand (op prepare).
  fills?: boolean;
}

export interface Rect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Point {
  left: number;
  top: number;
}

export type Request =
  | { op: 'start'; folder?: string }
  | { op: 'layout' }
  | { op: 'state' }
  | { op: 'type'; control: string; text: string }
  | { op: 'exit'; control: string }
  | { op: 'pick'; control: string; index: number }
  | { op: 'spin'; control: string; position: number }
  | { op: 'check'; control: string; checked: boolean }
  | { op: 'click'; control: string }
  | { op: 'imageClick'; control: string; x: number; y: number }
  | { op: 'gridSelect'; control: string; row: number }
  | { op: 'activate'; window: string }
  | { op: 'hide'; window: string }
  | { op: 'resize'; window: string; width: number; height: number }
  | { op: 'prepare'; window: string }
  | { op: 'previewReport' }
  | { op: 'place'; main: Rect; open: Rect[]; area: Rect; width: number; height: number }
  | { op: 'close' }
  | { op: 'answerFile'; confirmed: boolean; path?: string; filterIndex?: number }
  | { op: 'answerClose'; answer: 'yes' | 'no' | 'cancel' }
  | { op: 'saveDraft' }
  | { op: 'restoreDraft' };
