#pragma once
// K13, K14 and K18 from the strength figures, written when the focus leaves a strength field.

#include "ui/form1_controls.h"

namespace zolta::model {

class StrengthHandlers {
public:
    explicit StrengthHandlers(ui::TForm1& form);

    void Edit18Exit();
    void Edit19Exit();
    void Edit20Exit();
    void Edit34Exit();  // serves Edit34 and Edit35

private:
    // Throws the refusal of star figures that make K18 no finite number.
    [[noreturn]] void refuseStars();

    ui::TForm1& m_form;
};

}  // namespace zolta::model
