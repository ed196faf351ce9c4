#include "model/standing_handlers.h"

namespace zolta::model {

StandingHandlers::StandingHandlers(ui::TForm1& form, std::int32_t& division)
    : m_form(form), m_division(division) {}

void StandingHandlers::CalcK15(int, int) {}
void StandingHandlers::CalcK16(int) {}
void StandingHandlers::CalcK19(int) {}
void StandingHandlers::Edit31Change() {}
void StandingHandlers::Edit32Change() {}
void StandingHandlers::ComboBox6Change() {}
void StandingHandlers::ComboBox17Change() {}

}  // namespace zolta::model
