// How each window other than the main one lays out its controls, as the desktop builds them:
// rows from the top, each a control or a line of controls side by side.

export interface Part {
  control: string;
  // Takes a share of the room left over, as a stretch factor does.
  stretch?: number;
  // A table's columns that read from the left.
  leftColumns?: number[];
  // A minimum size of a chart, in pixels.
  minWidth?: number;
  minHeight?: number;
}

// A line of parts; a number is a fixed gap, 'stretch' the room pushing the rest left.
export type Row = Part | (Part | number | 'stretch')[];

export interface WindowRows {
  rows: Row[];
  // The window is its one view, edge to edge.
  filled?: boolean;
}

export const kWindowRows: Record<string, WindowRows> = {
  Form2: { rows: [{ control: 'CppWebBrowser1', stretch: 1 }], filled: true },
  Form3: { rows: [{ control: 'Image1', stretch: 1 }], filled: true },
  Form4: { rows: [{ control: 'CppWebBrowser1', stretch: 1 }], filled: true },
  FormPlan: {
    rows: [
      { control: 'priceTable', stretch: 1 },
      [{ control: 'rangeLabel', stretch: 1 }, { control: 'exportButton' }],
      { control: 'statusLabel' },
      { control: 'chart', stretch: 1, minWidth: 400, minHeight: 240 },
    ],
  },
  FormFit: {
    rows: [
      [{ control: 'plainLine', stretch: 1 }, { control: 'ApplyPlain' }],
      [{ control: 'censoredLine', stretch: 1 }, { control: 'ApplyCensored' }],
      [{ control: 'chartLabel' }, { control: 'chartConstant' }, 'stretch'],
      { control: 'chart', stretch: 3, minWidth: 360, minHeight: 220 },
      { control: 'checkLabel' },
      { control: 'checkList', stretch: 2, leftColumns: [1] },
    ],
  },
  FormWhy: {
    rows: [
      [
        { control: 'matchALabel' },
        { control: 'MatchA' },
        16,
        { control: 'matchBLabel' },
        { control: 'MatchB' },
        'stretch',
      ],
      { control: 'factorTable' },
      { control: 'splitLabel' },
      { control: 'chart', stretch: 1, minWidth: 400, minHeight: 200 },
      { control: 'realLabel' },
      { control: 'unexplainedLabel' },
    ],
  },
  FormStadium: {
    rows: [
      [{ control: 'sizeLabel' }, { control: 'Size' }, 'stretch'],
      { control: 'matchTable', stretch: 1 },
      { control: 'totalLabel' },
      { control: 'chart', stretch: 1, minWidth: 400, minHeight: 200 },
    ],
  },
  FormReview: {
    rows: [
      { control: 'reviewTable', stretch: 1 },
      { control: 'totalLabel' },
      { control: 'accuracyLabel' },
      { control: 'chart', stretch: 1, minWidth: 400, minHeight: 200 },
    ],
  },
};
