#pragma once
// The manual window: one HTML view that shows the built-in user manual.

#include "ui/controls.h"
#include "ui/form.h"

namespace zolta::ui {

class TForm4 : public Form {
public:
    TForm4();
    HtmlView CppWebBrowser1;  // fills the client area
};

}  // namespace zolta::ui
