#pragma once
// The chart window: K4 against the ticket price, drawn on one picture control.

#include "ui/canvas.h"
#include "ui/form.h"

namespace zolta::ui {

class TForm3 : public Form {
public:
    TForm3();
    Image Image1;  // fills the client area, 527 x 341 at the designed size
};

}  // namespace zolta::ui
