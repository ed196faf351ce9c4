#include "model/selection_handlers.h"

namespace zolta::model {

SelectionHandlers::SelectionHandlers(ui::TForm1& form) : m_form(form) {}

void SelectionHandlers::ComboBox1Change() {}
void SelectionHandlers::ComboBox2_1Change() {}
void SelectionHandlers::ComboBox5Change() {}
void SelectionHandlers::ComboBox7Change() {}
void SelectionHandlers::ComboBox8Change() {}
void SelectionHandlers::ComboBox10Change() {}
void SelectionHandlers::ComboBox11Change() {}
void SelectionHandlers::ComboBox12Change() {}

}  // namespace zolta::model
