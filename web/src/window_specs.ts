// How each window other than the main one lays out its controls, as the desktop builds them:
// rows from the top, each a control or a line of controls side by side.

import type { FigureStyle } from './figures';

export interface Part {
  control: string;
  // Takes a share of the room left over, as a stretch factor does.
  stretch?: number;
  // How a label's or a table's figures are shown; a table's style per column.
  figures?: FigureStyle | FigureStyle[];
  // A table's columns that read from the left.
  leftColumns?: number[];
  // A minimum size of a chart, in pixels.
  minWidth?: number;
  minHeight?: number;
}

// A line of parts; a number is a fixed gap, 'stretch' the room pushing the rest left.
export type Row = Part | (Part | number | 'stretch')[];

export interface WindowSpec {
  rows: Row[];
  // The window is its one view, edge to edge.
  filled?: boolean;
}

const g = 'grouped';
const a = 'asIs';
const t = 'threeDecimals';

export const kWindowSpecs: Record<string, WindowSpec> = {
  Form2: { rows: [{ control: 'CppWebBrowser1', stretch: 1 }], filled: true },
  Form3: { rows: [{ control: 'Image1', stretch: 1 }], filled: true },
  Form4: { rows: [{ control: 'CppWebBrowser1', stretch: 1 }], filled: true },
  FormPlan: {
    rows: [
      // Price, K4, forecast, expected, % of the seats, income, low and high income, marks,
      // the expected and the cautious income.
      { control: 'priceTable', stretch: 1, figures: [a, t, g, g, a, g, g, g, a, g, g] },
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
      { control: 'checkList', stretch: 2, figures: [a, 'figuresInText'], leftColumns: [1] },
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
      // Factor, both values, the logarithm, the spectators.
      { control: 'factorTable', figures: [a, t, t, t, g] },
      { control: 'splitLabel', figures: 'figuresInText' },
      { control: 'chart', stretch: 1, minWidth: 400, minHeight: 200 },
      { control: 'realLabel', figures: 'figuresInText' },
      { control: 'unexplainedLabel' },
    ],
  },
  FormStadium: {
    rows: [
      [{ control: 'sizeLabel' }, { control: 'Size' }, 'stretch'],
      // Match, its stadium, both forecasts, the attendance capped, both incomes, the full house.
      { control: 'matchTable', stretch: 1, figures: [a, a, g, g, g, g, g, a] },
      { control: 'totalLabel', figures: 'figuresInText' },
      { control: 'chart', stretch: 1, minWidth: 400, minHeight: 200 },
    ],
  },
  FormReview: {
    rows: [
      // Match, price, crowd, income, best price, best income, money left, sold out, the
      // planner's price and income.
      { control: 'reviewTable', stretch: 1, figures: [a, a, g, g, a, g, g, a, a, g] },
      { control: 'totalLabel', figures: 'figuresInText' },
      { control: 'accuracyLabel' },
      { control: 'chart', stretch: 1, minWidth: 400, minHeight: 200 },
    ],
  },
};
