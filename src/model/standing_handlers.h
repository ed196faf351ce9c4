#pragma once
// K15, K16, K17 and K19 from the ranks, the division and the status.

#include <cstdint>

#include "ui/form1_controls.h"

namespace zolta::model {

class StandingHandlers {
public:
    StandingHandlers(ui::TForm1& form, std::int32_t& division);

    void CalcK15(int ownRank, int opponentRank);
    void CalcK16(int ownRank);
    void CalcK19(int ownRank);

    void Edit31Change();
    void Edit32Change();
    void ComboBox6Change();
    void ComboBox17Change();

private:
    ui::TForm1& m_form;
    std::int32_t& m_division;
};

}  // namespace zolta::model
