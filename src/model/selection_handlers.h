#pragma once
// The list handlers that turn selections into factors: K1 with the extra factor, K2, K5, K7,
// K8 (with the full-house attendance), K10, K11 and K12.

#include "ui/form1_controls.h"

namespace zolta::model {

class SelectionHandlers {
public:
    explicit SelectionHandlers(ui::TForm1& form);

    void ComboBox1Change();
    void ComboBox2_1Change();
    void ComboBox5Change();
    void ComboBox7Change();
    void ComboBox8Change();
    void ComboBox10Change();
    void ComboBox11Change();
    void ComboBox12Change();

private:
    ui::TForm1& m_form;
};

}  // namespace zolta::model
