#pragma once
// The secondary windows: the report window, the chart window and the manual window, each with the
// one control that fills its client area, the price planner, the constant fit, the factor
// waterfall, the stadium what-if and the season review.

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/string_grid.h"

namespace zolta::ui {

// The report window: one HTML view that shows the season report.
class TForm2 : public Form {
public:
    TForm2();
    HtmlView CppWebBrowser1;  // fills the client area
};

// The chart window: K4 against the ticket price, drawn on one picture control.
class TForm3 : public Form {
public:
    TForm3();
    Image Image1;  // fills the client area, 527 x 341 at the designed size
};

// The manual window: one HTML view that shows the built-in user manual.
class TForm4 : public Form {
public:
    TForm4();
    HtmlView CppWebBrowser1;  // fills the client area
};

// The price planner: the forecast at every ticket price for the match on screen, beside the main
// window and following it.
class TFormPlan : public Form {
public:
    TFormPlan();
    StringGrid priceTable;    // one row per price, 60$ first; the current price's row selected
    Label rangeLabel;         // the spread of the match coefficients, or why there is none
    Image chart;              // attendance and income against the price, 700 x 300 at first
    Button exportButton;      // saves the table as a workbook or as CSV
    Label statusLabel;        // the file the table went to, or why it did not
    FileDialog exportDialog;  // where the table goes, and as which type
};

// The factor waterfall: why two stored matches' forecasts differ, factor by factor.
class TFormWhy : public Form {
public:
    TFormWhy();
    Label matchALabel;       // "Матч A:"
    ListBox MatchA;          // the match the change starts from, "number: opponent"
    Label matchBLabel;       // "Матч B:"
    ListBox MatchB;          // the match it ends at
    StringGrid factorTable;  // K1 to K19 and KX: values, logarithm, spectators; then the forecast
    Label splitLabel;        // the forecast's change, or why it cannot be split
    Image chart;             // the waterfall from forecast A to forecast B, 640 x 240 at first
    Label realLabel;         // the real attendance of both matches
    Label unexplainedLabel;  // what the model leaves unexplained: the coefficients' ratio
};

// The stadium what-if: the season's counted matches replayed at another stadium size, beside the
// main window and following it.
class TFormStadium : public Form {
public:
    TFormStadium();
    Label sizeLabel;        // "Размер стадиона:"
    ListBox Size;           // the size to replay the season at, as ComboBox8 lists them
    StringGrid matchTable;  // one row per counted match
    Label totalLabel;       // the season's incomes and full houses at both sizes, or why none
    Image chart;            // the season's income against the stadium size, 700 x 240 at first
};

// The season review: what each counted match earned, could have earned and what the price
// planner would have advised, beside the main window and following it.
class TFormReview : public Form {
public:
    TFormReview();
    StringGrid reviewTable;  // one row per counted match
    Label totalLabel;        // the season's incomes as played, in hindsight and as advised
    Label accuracyLabel;     // the forecast's accuracy out of sample, or why there is none
    Image chart;             // the season's income summed match by match, 700 x 240 at first
};

// The constant fit: the two fitted constants beside the present one, each with the button that
// types it into Edit25, the chart of forecast against real attendance and the season check.
class TFormFit : public Form {
public:
    TFormFit();
    Label plainLine;        // the present constant and its average, the plain fit and its average
    Button ApplyPlain;      // types the plain fit's constant into Edit25
    Label censoredLine;     // the fit with sold-out matches as lower bounds, or why there is none
    Button ApplyCensored;   // types that fit's constant into Edit25
    Label chartLabel;       // names the list below
    ListBox chartConstant;  // the constant the chart is drawn at: present, plain or censored
    Image chart;            // forecast against real attendance, 560 x 300 at first
    Label checkLabel;       // the season check's heading and its number of problems
    StringGrid checkList;   // one row per match and problem
};

}  // namespace zolta::ui
