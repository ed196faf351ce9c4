#pragma once
// The two caption sets of the main window: Cyrillic, and its Latin transliteration chosen by the
// "lat.dat" marker.

#include "ui/form1_controls.h"

namespace zolta::app {

void setCyrillicCaptions(ui::TForm1& form);
void setLatinCaptions(ui::TForm1& form);

}  // namespace zolta::app
