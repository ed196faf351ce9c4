// Makes each control's element from what the core says it is, and places the controls: the
// main window's at the layout's fixed places, the other windows' in their rows.

import { ImageView } from './chart';
import { ButtonView, CheckBoxView, EditView, LabelView, PanelView, SpinView } from './controls';
import { GridView } from './grid';
import { type FileReader, HtmlFrameView } from './html_view';
import { PickListView, TypableListView } from './lists';
import type { ControlKind, Layout, PlacedControl } from './protocol';
import type { Actions, ControlView } from './view';
import { element } from './view';
import { type Part, type WindowRows, kWindowRows } from './window_rows';

export interface Makers {
  actions: Actions;
  readFile: FileReader;
  // Whether a window is on screen, for the views that load their page only then.
  showing: (window: string) => boolean;
}

interface Look {
  titleBarText?: boolean;
  readableWhenDisabled?: boolean;
  pickOnly?: boolean;
  leftColumns?: number[];
}

function makeView(
  name: string,
  kind: ControlKind,
  window: string,
  look: Look,
  makers: Makers,
): ControlView | null {
  const { actions } = makers;
  switch (kind) {
    case 'Label':
      return new LabelView(name);
    case 'Edit':
      return new EditView(
        name,
        {
          titleBarText: look.titleBarText ?? false,
          readableWhenDisabled: look.readableWhenDisabled ?? false,
        },
        actions,
      );
    case 'List':
      return look.pickOnly
        ? new PickListView(name, actions)
        : new TypableListView(name, look.titleBarText ?? false, actions);
    case 'Spin':
      return new SpinView(name, actions);
    case 'CheckBox':
      return new CheckBoxView(name, actions);
    case 'Button':
    case 'SpeedButton':
      return new ButtonView(name, kind === 'SpeedButton', actions);
    case 'Panel':
      return new PanelView(name);
    case 'HtmlView':
      return new HtmlFrameView(name, makers.readFile, () => makers.showing(window));
    case 'Image':
      return new ImageView(name, window, actions);
    case 'Grid':
      return new GridView(name, actions, look.leftColumns);
    default:
      return null;
  }
}

// Controls the Tab key stops at; the rest take the focus by a click only, or never.
const kFocusKinds: ReadonlySet<ControlKind> = new Set(['Edit', 'List', 'CheckBox', 'Button']);

function place(view: ControlView, placed: PlacedControl): void {
  const style = view.root.style;
  style.position = 'absolute';
  style.left = `${placed.x}px`;
  style.top = `${placed.y}px`;
  style.width = `${placed.width}px`;
  style.height = `${placed.height}px`;
  if (placed.bold) style.fontWeight = 'bold';
  if (placed.underline) style.textDecoration = 'underline';
  if (placed.pixelSize > 0) style.fontSize = `${placed.pixelSize}px`;
}

// The main window: every control at its place, inside the panel that holds it, the Tab key
// walking the layout's order.
export function buildMainWindow(
  layout: Layout,
  client: HTMLElement,
  makers: Makers,
  tabStops: ReadonlyMap<string, boolean>,
): Map<string, ControlView> {
  const views = new Map<string, ControlView>();
  const window = layout.window.name;
  client.classList.add('fixed');
  layout.controls.forEach((placed, order) => {
    const view = makeView(placed.name, placed.kind, window, placed, makers);
    if (!view) return;
    place(view, placed);
    const focusable = view.focusable;
    if (kFocusKinds.has(placed.kind))
      focusable.tabIndex = (tabStops.get(placed.name) ?? true) ? order + 1 : -1;
    else if (placed.kind === 'SpeedButton') focusable.tabIndex = -1;
    views.set(placed.name, view);
  });
  // Panels hold their controls, wherever the table lists them.
  for (const placed of layout.controls) {
    const view = views.get(placed.name);
    const parent = placed.parent === window ? undefined : views.get(placed.parent);
    if (view) (parent ? parent.root : client).append(view.root);
  }
  return views;
}

function partView(
  window: string,
  part: Part,
  kinds: ReadonlyMap<string, ControlKind>,
  makers: Makers,
): ControlView | null {
  const name = `${window}-${part.control}`;
  const kind = kinds.get(name);
  if (!kind) return null;
  const view = makeView(name, kind, window, { ...part, pickOnly: true }, makers);
  if (!view) return null;
  const style = view.root.style;
  if (part.stretch) style.flex = `${part.stretch} 1 0`;
  if (part.minWidth) style.minWidth = `${part.minWidth}px`;
  if (part.minHeight) style.minHeight = `${part.minHeight}px`;
  view.root.classList.add('part');
  return view;
}

// A secondary window: its rows from the top, the views that stretch sharing the room.
export function buildWindow(
  window: string,
  client: HTMLElement,
  kinds: ReadonlyMap<string, ControlKind>,
  makers: Makers,
): Map<string, ControlView> {
  const layout: WindowRows | undefined = kWindowRows[window];
  const views = new Map<string, ControlView>();
  if (!layout) return views;
  client.classList.add(layout.filled ? 'filled' : 'rows');
  for (const row of layout.rows) {
    const parts = Array.isArray(row) ? row : [row];
    const line = Array.isArray(row) ? element('div', 'row') : client;
    for (const part of parts) {
      if (typeof part === 'number' || part === 'stretch') {
        const gap = element('span', part === 'stretch' ? 'stretch' : 'gap');
        if (typeof part === 'number') gap.style.width = `${part}px`;
        line.append(gap);
        continue;
      }
      const view = partView(window, part, kinds, makers);
      if (!view) continue;
      views.set(view.focusable.id, view);
      line.append(view.root);
    }
    if (line !== client) client.append(line);
  }
  return views;
}
