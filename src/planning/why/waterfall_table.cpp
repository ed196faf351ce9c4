/*
 * Formats a factor waterfall as strings: a row per factor, a row of totals, and one line of
 * forecasts and real attendances joined by semicolons. The rows keep the column order of the
 * headings, and a missing logarithm or share becomes an empty cell.
 */
#include "planning/why/waterfall_table.h"

#include "model/number_text.h"

namespace zolta::planning {
namespace {

constexpr std::array<std::string_view, kWaterfallColumnCount> kRussianHeadings = {
    "Множитель", "Матч A", "Матч B", "ln(B/A)", "Зрителей"};
constexpr std::array<std::string_view, kWaterfallColumnCount> kLatinHeadings = {
    "Mnozhitel'", "Match A", "Match B", "ln(B/A)", "Zritelei"};

constexpr std::string_view kForecast[] = {"Прогноз", "Prognoz"};

}  // namespace

// Uses at(), so an index past the last factor throws instead of reading beyond the data.
WaterfallRowFields waterfallRowFields(const FactorWaterfall& waterfall, std::size_t factor) {
    const WaterfallFactor& f = waterfall.factors.at(factor);
    return {std::string(waterfallFactorName(factor)), model::formatGeneral(f.a),
            model::formatGeneral(f.b), f.logShare ? model::formatGeneral(*f.logShare) : "",
            f.spectators ? model::formatInteger(*f.spectators) : ""};
}

WaterfallRowFields waterfallTotalFields(const FactorWaterfall& waterfall, bool latin) {
    double logSum = 0.0;
    bool allLogs = true;
    // A missing logarithm adds 0 but clears allLogs, so the cell stays empty instead of showing a
    // partial sum. Logarithms of 0.1, 0.2 and -0.05 give 0.25.
    for (const WaterfallFactor& f : waterfall.factors) {
        allLogs = allLogs && f.logShare.has_value();
        logSum += f.logShare.value_or(0.0);
    }
    return {std::string(kForecast[latin ? 1 : 0]), model::formatInteger(waterfall.forecastA),
            model::formatInteger(waterfall.forecastB), allLogs ? model::formatGeneral(logSum) : "",
            model::formatInteger(waterfall.difference())};
}

std::string waterfallTotalLine(const FactorWaterfall& waterfall) {
    return model::formatInteger(waterfall.forecastA) + ";" +
           model::formatInteger(waterfall.forecastB) + ";" + model::formatInteger(waterfall.realA) +
           ";" + model::formatInteger(waterfall.realB);
}

const std::array<std::string_view, kWaterfallColumnCount>& waterfallHeadings(bool latin) {
    return latin ? kLatinHeadings : kRussianHeadings;
}

}  // namespace zolta::planning
