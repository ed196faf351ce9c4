#pragma once
// The report window: one HTML view that shows the season report.

#include "ui/controls.h"
#include "ui/form.h"

namespace zolta::ui {

class TForm2 : public Form {
public:
    TForm2();
    HtmlView CppWebBrowser1;  // fills the client area
};

}  // namespace zolta::ui
