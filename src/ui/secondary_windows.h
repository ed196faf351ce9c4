#pragma once
// The three secondary windows, each with the one control that fills its client area: the report
// window, the chart window and the manual window.

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/form.h"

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

}  // namespace zolta::ui
