#pragma once
// The price planner's table: the forecast at every price of the price list at once, formed with
// the recalculation's own arithmetic as if the user had picked that price, with the income range
// from the spread of the season's match coefficients and the marks of the prices worth a look.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/factor_table.h"
#include "model/forecast.h"
#include "model/price_curve.h"
#include "planning/coefficient_spread.h"
#include "planning/price/expected_income.h"
#include "ui/ticket_lists.h"

namespace zolta::planning {

// A row for each item of the price list.
using ui::kPriceCount;
// K4's place among the factors, as the recalculation multiplies them.
inline constexpr std::size_t kPriceFactorSlot = model::fieldSlot(model::Factor::K4);

struct PlanInputs {
    // The nineteen factor fields as the recalculation reads them; the K4 slot is not read, each
    // price puts its own K4 there.
    model::FactorValues factors{};
    double k9 = 0.0;       // the constant the last recalculation used
    int stadiumIndex = 0;  // ComboBox8
    int curveShape = 0;    // ComboBox20
    model::CurveCoefficients curve;
    std::string shownK4Text;     // Edit4, which every price keeps when no shape is selected
    int currentPriceIndex = -1;  // ComboBox4; -1 when no price is selected
    // The match coefficients the season report counts, in any order.
    std::vector<double> matchCoefficients;
    bool latinCaptions = false;  // the language of a refusal
};

// The forecast scaled by the spread's two ends, each truncated to whole spectators and capped at
// the ceiling, and the incomes of those attendances at the row's price.
struct AttendanceRange {
    std::int32_t lowAttendance = 0;
    std::int32_t highAttendance = 0;
    std::int32_t lowIncome = 0;
    std::int32_t highIncome = 0;
    friend bool operator==(const AttendanceRange&, const AttendanceRange&) = default;
};

struct PriceMarks {
    bool current = false;     // C: the price the main window has selected
    bool bestIncome = false;  // O: the highest forecast income, the highest price among equals
    bool sellOut = false;     // S: the highest price whose forecast fills every seat
    bool advised = false;     // A: a forecast from 105% to 108% of the seats, both included
    bool bestMean = false;    // E: the highest expected income, the highest price among equals
    friend bool operator==(const PriceMarks&, const PriceMarks&) = default;
};

// Why a price's K4 cannot stand for the demand there: the curve has reached 0, or it turns up
// with the price (K4 above that at the next lower price), where no real demand goes.
enum class CurveFault { None, NotPositive, Rising };

struct PriceRow {
    int priceIndex = 0;
    int price = 0;       // dollars
    std::string k4Text;  // what Edit4 shows at this price
    // A row with a fault has no figures, no range and no mark but the current price's.
    CurveFault curveFault = CurveFault::None;
    std::int32_t forecast = 0;  // Edit22 at this price
    std::int32_t expected = 0;  // the forecast capped at the ceiling
    int percentTenths = 0;      // expected attendance in tenths of a per cent of the seats
    std::int32_t income = 0;    // Edit21 at this price
    std::optional<AttendanceRange> range;  // none without a spread
    // Over the season's coefficients; none without a spread.
    std::optional<ExpectedIncome> expectedIncome;
    PriceMarks marks;
    friend bool operator==(const PriceRow&, const PriceRow&) = default;
};

struct PriceTable {
    std::array<PriceRow, kPriceCount> rows;
    int capacity = 0;
    std::int32_t ceiling = 0;
    int countedMatches = 0;
    std::optional<CoefficientSpread> spread;  // none with fewer than kMinSpreadMatches matches
    friend bool operator==(const PriceTable&, const PriceTable&) = default;
};

// The range of a forecast at a price, as a row of the table shows it.
AttendanceRange attendanceRange(std::int32_t forecast, int price, const CoefficientSpread& spread,
                                std::int32_t ceiling);

// Whether at least one price has a curve that means something.
bool hasSoundPrice(const PriceTable& table);

// The whole table. Throws ui::ConvertError when a K4 text does not parse, which only a K4 typed
// into Edit4 by hand can do, with no curve shape selected.
PriceTable planPrices(const PlanInputs& inputs);

// K4 as Edit4 would show it at each price, and the value it reads back as, which is what the
// recalculation multiplies. It depends on the curve alone, so a caller planning many matches on
// one curve works it out once.
struct PriceK4 {
    std::string text;
    double value = 0.0;
};
using PriceK4s = std::array<PriceK4, kPriceCount>;
PriceK4s priceK4s(const PlanInputs& inputs);

// The same with the texts of each price's K4 remembered in `texts` from one call to the next:
// the planner is filled again with every change in the main window, mostly on the same curve,
// and the digits of an extended value are slow to get.
PriceK4s priceK4s(const PlanInputs& inputs, model::PriceCoefficientTexts& texts);
// The same table with K4 at each price already worked out for the inputs' curve.
PriceTable planPrices(const PlanInputs& inputs, const PriceK4s& k4s);

// Attendance over capacity x 100, rounded half away from zero to tenths; 0 without seats.
int stadiumPercentTenths(std::int32_t attendance, int capacity);
// Tenths of a per cent with one decimal and a decimal comma: 1055 -> "105,5".
std::string percentText(int tenths);
// The marks' letters in the order C, O, S, A, E; empty when there is none.
std::string markLetters(const PriceMarks& marks);

}  // namespace zolta::planning
