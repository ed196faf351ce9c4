// zolta-script: drives the calculator headless from a script of user actions.

#include <fstream>
#include <iostream>
#include <string_view>

#include "zolta-script/script_runner.h"

namespace {

// A raw string, so the quotes and line breaks below are printed exactly as they stand, and only
// the closing parenthesis followed by the word usage and a quote ends it. The text starts right
// after the opening parenthesis and ends with a newline, so callers add neither. It is plain text
// that nothing checks against the code: a property added or renamed in control_properties.cpp has
// to be changed here by hand too.
constexpr std::string_view kUsage = R"usage(usage: zolta-script [FILE]
       zolta-script --help

Runs the calculator without windows in the current directory (its working directory) and
performs the user actions of FILE, or of standard input, one command per line. Blank lines and
lines starting with '#' are ignored. TEXT and PATH are the rest of the line after one blank and
may be empty or hold blanks.

  answer open PATH|cancel       answer the next open dialog
  answer save PATH|cancel       answer the next save dialog (a bare name gets the dialog's
                                default extension: ".kom" for seasons, ".xlsx" for the planner,
                                whose ".csv" saves CSV: the type whose extension the name has)
  answer close yes|no|cancel    answer the next "save changes?" question
  start                         start the program (windows, start-up, start-up load)
  set NAME TEXT                 replace the whole text of edit field NAME
  exit NAME                     the focus leaves edit field NAME
  pick NAME INDEX               choose item INDEX (from 0) of list NAME; pick FormPlan INDEX
                                chooses the planner's row of that ComboBox4 index;
                                pick FormWhy.MatchA K (or MatchB) chooses match number K
  type NAME TEXT                type TEXT into list NAME
  spin NAME POSITION            move spin button NAME to POSITION (kept within its range)
  check NAME 0|1                clear or check check box NAME
  click NAME                    click button NAME
  activate NAME                 switch to window NAME (Form3 redraws its chart)
  resize Form3 W H              give the chart window a client area of W x H pixels
  close                         close the main window; the run ends with the program's
                                exit status unless the close is cancelled
  print NAME.PROPERTY           print one property; a list value prints one line per entry
  dump                          print NAME.PROPERTY=VALUE for every control and property,
                                sorted by name; list values are joined with "|"

Names: the main window's controls bare (Edit22, also Form1.Edit22), the other windows'
controls after their window (Form2.CppWebBrowser1, Form3.Image1, FormPlan.priceTable),
windows by name (Form3, FormPlan). ButtonPlan opens the price planner, FormPlan; ButtonFit
the constant fit, FormFit, whose FormFit.ApplyPlain and FormFit.ApplyCensored type their
constant into Edit25 and whose FormFit.checkList moves to the match of the line picked;
ButtonWhy the factor waterfall, FormWhy; ButtonStadium the stadium what-if, FormStadium,
whose size list FormStadium.Size takes ComboBox8's indexes; ButtonReview the season review,
FormReview; a control of a window that is not open cannot be reached.

Properties, by kind of control:
  window        caption visible left top width height; FormPlan also:
                  table   a line per price: price;K4;forecast;expected;percent;income;
                          low income;high income;marks (C current, O best income, S sell-out,
                          A 105-108% of the seats, E best expected income);expected income;
                          cautious income, the range fields empty without a range
                  range   LOW;HIGH;COUNT: the 10th and 90th percentiles of the counted matches'
                          coefficients and their number (;;COUNT without a range, ;; when a
                          field that does not parse leaves no table)
                FormFit also:
                  plain     CONSTANT;AVERAGE;COUNT: the fitted constant, the report's average
                            with it and the matches counted
                  censored  CONSTANT;SPREAD;SOLDOUT;COUNT of the fit with sold-out matches as
                            lower bounds, or "none: REASON"
                  points    a line per point of the chart: MATCH;FORECAST;REAL;SOLDOUT (0|1)
                  check     a line per problem: MATCH;CODE;TEXT, the codes zero-real,
                            real-range, zero-forecast, outlier, duplicate
                (plain and censored are "none: REASON" when a field that does not parse
                leaves no fit)
                FormWhy also:
                  table   a line per factor, K1 ... K19 and KX: name;value A;value B;
                          ln(B/A) (0 when equal, empty for a factor of 0 or less);spectators
                          (empty when the change cannot be split)
                  total   forecast A;forecast B;real A;real B (empty without a comparison)
                FormStadium also:
                  table   a line per match the season report counts, MATCH;FORECAST_OWN;
                          FORECAST_NEW;EXPECTED_NEW;INCOME_OWN;INCOME_NEW;FULL_NEW: the forecast
                          at its own stadium and at the chosen size, the expected attendance
                          and the incomes, and 1 for a full house at the chosen size, else 0
                  total   INCOME_OWN;INCOME_NEW;FULL_OWN;FULL_NEW: the incomes at the own and
                          the chosen sizes and the full houses at each (;;; without a table)
                FormReview also:
                  table     a line per match the season report counts, MATCH;PRICE;REAL;INCOME;
                            BEST_PRICE;BEST_INCOME;LEFT;SOLDOUT (0|1);PLANNER_PRICE;
                            PLANNER_INCOME: the income as played, the best price and its income
                            at the match's own coefficient, the money left, and the price the
                            planner would have advised from the matches before it (empty while
                            fewer than 5 come before it) with its income
                  total     ACTUAL;HINDSIGHT;PLANNER over the matches with a planner's price
                  accuracy  MEDIAN_ABS_ERROR_PCT;INSIDE;COUNT: each match forecast with the
                            constant fitted on the matches before it, the real crowds inside
                            the 10-90% range and the matches forecast
  label         caption colour enabled hint showing visible
  edit field    text readonly colour maxlength enabled hint showing visible
  list          text index items enabled hint showing visible
  spin button   position min max enabled hint showing visible
  check box     caption checked enabled hint showing visible
  button        caption enabled hint showing visible
  panel         enabled hint showing visible
  file dialog   title filename initialdir filter defaultext
  HTML view     url navigations visible
  picture       width height drawing hotspots visible (one drawing operation a line; one
                hot spot a line, "X1 Y1 X2 Y2 HINT", the hint's lines joined with " / ")
  table         rows headings headinghints highlighted selected enabled hint showing visible
                (rows: one a line, cells joined with ";"; highlighted: the row numbers)
Flags print as 0 or 1; colours as clGreen, clRed, clLime or clWindowText; "showing" is 1
when the control is visible and not inside a hidden panel.

Output: "error: MESSAGE" for an error box, "message: TEXT" for any other message box,
"dialog: open cancelled (no answer queued)" (likewise save, close) for a dialog the script
did not answer, "refused: REASON" for what a person could not do (a hidden, disabled or
read-only control, an item outside a list, any action before start); refused commands change
nothing. print and dump also work before start and show the window layout.

Exit status: the program's own after a close that ended it; 0 when the script ends without a
close (the shutdown does not run); 2 after a script error (an unknown command, control or
property, or a command that does not fit the control), reported on standard error as
"script error: line N: ...".
)usage";

}  // namespace

// Decides only where the script comes from and leaves the reading, the running and the exit status
// to runScript. No argument or "-" means standard input, "--help" or "-h" prints the usage, and
// any other argument that doesn't start with '-' is a file name. A command line that can't be used
// ends with 2 before any command has run.
int main(int argc, char* argv[]) {
    // Has to come before the first input or output on the standard streams, since its effect after
    // that is implementation-defined. From here on std::cout and C's stdout may buffer separately,
    // so code that mixed printf with std::cout could see its output in the wrong order.
    std::ios::sync_with_stdio(false);
    // argc counts the program name as well, so this is two or more arguments: "zolta-script a.txt
    // b.txt" has 3. The test comes first, which means "--help" with a second argument also ends
    // here, with the usage on standard error and status 2.
    if (argc > 2) {
        std::cerr << kUsage;
        return 2;
    }
    // With no argument this block is skipped and the run goes straight to standard input.
    if (argc == 2) {
        // The view makes the comparisons below compare characters; comparing argv[1] itself with a
        // literal would compare addresses. It copies nothing, which is fine because argv lives as
        // long as the program.
        const std::string_view argument = argv[1];
        if (argument == "--help" || argument == "-h") {
            // Help that was asked for is a result, so it goes to standard output with status 0 and
            // can be piped; the same text after a mistake goes to standard error.
            std::cout << kUsage;
            return 0;
        }
        // Catches a mistyped option such as "-v" before it is tried as a file name. A lone "-" is
        // let through because it stands for standard input. A script whose name really starts with
        // '-' can still be given with a path in front, as "./-v".
        if (argument.starts_with("-") && argument != "-") {
            std::cerr << "zolta-script: unknown option " << argument << "\n" << kUsage;
            return 2;
        }
        // "-" skips this block and reaches the last return, the same one as for no argument.
        if (argument != "-") {
            // Binary mode hands runScript the file's bytes unchanged; in text mode Windows would
            // turn \r\n into \n and stop at a Ctrl-Z. Standard input is switched to binary there
            // as well, so both sources deliver the same bytes. The constructor gets argv[1]
            // because it doesn't accept a string_view.
            std::ifstream file(argv[1], std::ios::binary);
            // Tests only whether the file could be opened; an error while reading later is not
            // noticed here. An empty argument also ends up here, since it doesn't start with '-'
            // and can't be opened as a file.
            if (!file) {
                // The usage is left out because the command line itself was well formed, so the
                // message stays a single line. The status is still 2, as for the other failures
                // before a run.
                std::cerr << "zolta-script: cannot read " << argument << '\n';
                return 2;
            }
            // The stream is local to this block but stays open for the whole run, because
            // runScript returns before it is destroyed. Its result is passed on unchanged as the
            // process's exit status.
            return zolta::tools::runScript(file, std::cout, std::cerr);
        }
    }
    // The output and error streams are passed in just as for a file, so a script gives the same
    // kind of results either way. Commands typed or piped in are read from std::cin.
    return zolta::tools::runScript(std::cin, std::cout, std::cerr);
}
