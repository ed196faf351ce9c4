#include "planning/price/price_plan.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "model/model_messages.h"
#include "model/number_text.h"
#include "model/recalculation.h"
#include "ui/convert_error.h"

namespace zolta::planning {
namespace {

PriceK4 priceK4(const PlanInputs& in, int priceIndex, model::PriceCoefficientTexts& texts) {
    const auto k4 = model::priceCoefficient(in.curveShape, priceIndex, in.curve);
    if (!k4)
        return PriceK4{in.shownK4Text, model::parseDecimal(in.shownK4Text)};
    const ui::ReadText& written = texts.text(*k4, priceIndex);
    // A text that does not read throws as the recalculation's reading of it would.
    return PriceK4{written.text(),
                   written.number() ? *written.number() : model::parseDecimal(written.text())};
}

// `lower` is K4 at the next lower price; none at the lowest price.
CurveFault curveFault(double k4, std::optional<double> lower) {
    if (!(k4 > 0.0))
        return CurveFault::NotPositive;
    if (lower && k4 > *lower)
        return CurveFault::Rising;
    return CurveFault::None;
}

// The recalculation at one price: K4 enters the product as Edit4's text reads back, and the
// income goes with the forecast as Edit22 shows it.
void fillForecast(PriceRow& row, const PlanInputs& in, double k4, std::int32_t ceiling,
                  int capacity) {
    model::FactorValues factors = in.factors;
    factors[kPriceFactorSlot] = k4;
    const model::ForecastFigures figures =
        model::recalculateForecast(factors, in.k9, row.price, ceiling);
    // A price whose forecast the main window would refuse leaves no table to show, with the
    // same message.
    if (figures.refused())
        throw ui::UserError(model::forecastOutOfRangeMessage(in.latinCaptions));
    row.forecast = figures.forecast;
    row.income = figures.income;
    row.expected = figures.expected;
    row.percentTenths = stadiumPercentTenths(row.expected, capacity);
}

std::int32_t scaledAttendance(std::int32_t forecast, double coefficient, std::int32_t ceiling) {
    return std::min(model::truncateToInt32(static_cast<double>(forecast) * coefficient), ceiling);
}

// The forecast against whole per cents of the seats, exactly, in 64 bits.
bool reachesShare(std::int32_t forecast, int capacity, int percent) {
    return std::int64_t{forecast} * 100 >= std::int64_t{capacity} * percent;
}
bool staysWithinShare(std::int32_t forecast, int capacity, int percent) {
    return std::int64_t{forecast} * 100 <= std::int64_t{capacity} * percent;
}

// Rows run from the highest price down, so the first row found is the highest price.
// Rows without a sound curve take no mark but the current one.
void markRows(std::array<PriceRow, kPriceCount>& rows, int currentPriceIndex, int capacity) {
    PriceRow* best = nullptr;
    PriceRow* sellOut = nullptr;
    for (PriceRow& row : rows) {
        row.marks.current = row.priceIndex == currentPriceIndex;
        if (row.curveFault != CurveFault::None)
            continue;
        if (!best || row.income > best->income)
            best = &row;
        if (capacity <= 0)
            continue;
        if (!sellOut && reachesShare(row.forecast, capacity, 100))
            sellOut = &row;
        row.marks.advised = reachesShare(row.forecast, capacity, 105) &&
                            staysWithinShare(row.forecast, capacity, 108);
    }
    if (best)
        best->marks.bestIncome = true;
    PriceRow* bestMean = nullptr;
    for (PriceRow& row : rows)
        if (row.expectedIncome &&
            (!bestMean || row.expectedIncome->mean > bestMean->expectedIncome->mean))
            bestMean = &row;
    if (bestMean)
        bestMean->marks.bestMean = true;
    if (sellOut)
        sellOut->marks.sellOut = true;
}

}  // namespace

AttendanceRange attendanceRange(std::int32_t forecast, int price, const CoefficientSpread& spread,
                                std::int32_t ceiling) {
    AttendanceRange range;
    // A forecast below 0 (a factor typed below 0) would turn the ends round.
    std::tie(range.lowAttendance, range.highAttendance) =
        std::minmax(scaledAttendance(forecast, spread.low, ceiling),
                    scaledAttendance(forecast, spread.high, ceiling));
    // Capped at the ceiling, so the income always fits.
    range.lowIncome = model::int32Product(range.lowAttendance, price).value_or(0);
    range.highIncome = model::int32Product(range.highAttendance, price).value_or(0);
    return range;
}

PriceK4s priceK4s(const PlanInputs& inputs) {
    model::PriceCoefficientTexts texts;
    return priceK4s(inputs, texts);
}

PriceK4s priceK4s(const PlanInputs& inputs, model::PriceCoefficientTexts& texts) {
    PriceK4s k4s;
    for (int i = 0; i < kPriceCount; ++i)
        k4s[static_cast<std::size_t>(i)] = priceK4(inputs, i, texts);
    return k4s;
}

PriceTable planPrices(const PlanInputs& inputs) {
    return planPrices(inputs, priceK4s(inputs));
}

PriceTable planPrices(const PlanInputs& inputs, const PriceK4s& k4s) {
    PriceTable table;
    table.capacity = model::stadiumCapacity(inputs.stadiumIndex);
    table.ceiling = model::attendanceCeiling(inputs.stadiumIndex);
    table.countedMatches = static_cast<int>(inputs.matchCoefficients.size());
    table.spread = coefficientSpread(inputs.matchCoefficients);
    const std::vector<double> ascending = ascendingValues(inputs.matchCoefficients);
    for (int i = 0; i < kPriceCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        PriceRow& row = table.rows[at];
        row.priceIndex = i;
        row.price = model::ticketPrice(i);
        row.k4Text = k4s[at].text;
        const std::optional<double> lower =
            i + 1 < kPriceCount ? std::optional(k4s[at + 1].value) : std::nullopt;
        row.curveFault = curveFault(k4s[at].value, lower);
        if (row.curveFault != CurveFault::None)
            continue;
        fillForecast(row, inputs, k4s[at].value, table.ceiling, table.capacity);
        if (table.spread) {
            row.range = attendanceRange(row.forecast, row.price, *table.spread, table.ceiling);
            row.expectedIncome = expectedIncome(ascending, row.forecast, table.ceiling, row.price);
        }
    }
    markRows(table.rows, inputs.currentPriceIndex, table.capacity);
    return table;
}

bool hasSoundPrice(const PriceTable& table) {
    return std::any_of(table.rows.begin(), table.rows.end(),
                       [](const PriceRow& row) { return row.curveFault == CurveFault::None; });
}

int stadiumPercentTenths(std::int32_t attendance, int capacity) {
    if (capacity <= 0)
        return 0;
    // Tenths of a per cent are attendance x 1000 / capacity; rounded in whole numbers.
    const std::int64_t scaled = std::llabs(std::int64_t{attendance}) * 1000;
    const std::int64_t rounded = (2 * scaled + capacity) / (2 * std::int64_t{capacity});
    return static_cast<int>(attendance < 0 ? -rounded : rounded);
}

std::string percentText(int tenths) {
    const std::string sign = tenths < 0 ? "-" : "";
    const std::int64_t magnitude = std::llabs(std::int64_t{tenths});
    return sign + model::formatInteger(magnitude / 10) + "," + model::formatInteger(magnitude % 10);
}

std::string markLetters(const PriceMarks& marks) {
    std::string letters;
    if (marks.current)
        letters += 'C';
    if (marks.bestIncome)
        letters += 'O';
    if (marks.sellOut)
        letters += 'S';
    if (marks.advised)
        letters += 'A';
    if (marks.bestMean)
        letters += 'E';
    return letters;
}

}  // namespace zolta::planning
