#include "model/strength_handlers.h"

namespace zolta::model {

StrengthHandlers::StrengthHandlers(ui::TForm1& form) : m_form(form) {}

void StrengthHandlers::Edit18Exit() {}
void StrengthHandlers::Edit19Exit() {}
void StrengthHandlers::Edit20Exit() {}
void StrengthHandlers::Edit34Exit() {}

}  // namespace zolta::model
