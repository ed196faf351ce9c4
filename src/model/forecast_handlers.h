#pragma once
// The recalculation of the forecast attendance and income, the match coefficient with the real
// income, and the correction constant K9 kept per curve shape.

#include <array>
#include <cstdint>

#include "ui/form1_controls.h"

namespace zolta::model {

class ForecastHandlers {
public:
    ForecastHandlers(ui::TForm1& form, std::array<std::int32_t, 3>& correctionConstants);

    void Edit1Change();   // any factor field changed: forecast attendance and income
    void Edit27Change();  // forecast or real attendance changed: match coefficient, real income
    void Edit25Change();  // correction constant typed or restored
    // The user chose a price: both incomes at the new price, also when its K4 text is the old
    // one's (the linear shape is flat from 60$ to 40$) and nothing else recalculated.
    void followPrice();

    double k9Value() const { return m_k9Value; }

private:
    // The real income, or the refusal the user reads when it would leave the 32-bit range.
    std::int32_t checkedRealIncome(std::int32_t realAttendance, int price) const;

    ui::TForm1& m_form;
    std::array<std::int32_t, 3>& m_correctionConstants;
    double m_k9Value = 0.0;
};

}  // namespace zolta::model
