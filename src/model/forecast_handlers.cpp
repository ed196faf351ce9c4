#include "model/forecast_handlers.h"

namespace zolta::model {

ForecastHandlers::ForecastHandlers(ui::TForm1& form,
                                   std::array<std::int32_t, 3>& correctionConstants)
    : m_form(form), m_correctionConstants(correctionConstants) {}

void ForecastHandlers::Edit1Change() {}
void ForecastHandlers::Edit27Change() {}
void ForecastHandlers::Edit25Change() {}

}  // namespace zolta::model
