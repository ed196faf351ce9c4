#include "model/held_recalculations.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace zolta::model {
namespace {

// Half the 32-bit range, far above any rounding of the doubles on the way.
constexpr double kSafeBound = 1073741824.0;

}  // namespace

std::int32_t PendingResults::shownForecast() const {
    return forecast ? *forecast : parseInteger(forecastText);
}

void PendingResults::realAttendanceRead(std::int32_t real, std::int32_t income) {
    ran = true;
    const std::int32_t shown = shownForecast();
    caption = Attendances{real, shown};
    if (shown > 0)
        colour = Attendances{real, shown};
    realIncome = income;
}

bool HeldRecalculations::start(const FactorValues& factors, double k9,
                               std::string_view forecastText) {
    m_notes.clear();
    m_holding = readInteger(forecastText).has_value();
    if (!m_holding)
        return false;
    m_start = factors;
    for (std::size_t i = 0; i < factors.size(); ++i)
        m_largest[i] = std::abs(factors[i]);
    m_largestK9 = std::abs(k9);
    // In the order of the forecast's own product, so that where this one stays finite each
    // step of that one does too, and no larger.
    m_bound = attendanceProduct(m_largest, m_largestK9);
    return true;
}

bool HeldRecalculations::realIncomeFits(std::optional<std::int32_t> real, std::int32_t price) {
    return real && model::realIncome(*real, price).has_value();
}

bool HeldRecalculations::boundHolds(std::int32_t price) const {
    // Written so that a bound that is no number fails too.
    return m_bound * std::max(std::abs(static_cast<double>(price)), 1.0) < kSafeBound;
}

bool HeldRecalculations::noteRecalculation(const Recalculation& recalculation) {
    bool grown = false;
    if (recalculation.factor) {
        const double magnitude = std::abs(recalculation.value);
        double& largest = m_largest[*recalculation.factor];
        grown = magnitude > largest;
        largest = std::max(largest, magnitude);
    }
    if (std::abs(recalculation.k9) > m_largestK9) {
        m_largestK9 = std::abs(recalculation.k9);
        grown = true;
    }
    if (grown)
        m_bound = attendanceProduct(m_largest, m_largestK9);
    // The forecast, both incomes and the look ahead at the real income stay in range, and the
    // Edit27Change the recalculation may run reads its attendance.
    if (!boundHolds(recalculation.price) ||
        !int32Product(recalculation.ceiling, recalculation.price) ||
        !realIncomeFits(recalculation.real, recalculation.price))
        return false;
    m_notes.push_back(Note{true, recalculation});
    return true;
}

bool HeldRecalculations::noteRealAttendance(std::optional<std::int32_t> real, std::int32_t price) {
    if (!realIncomeFits(real, price))
        return false;
    Recalculation read;
    read.real = real;
    read.price = price;
    m_notes.push_back(Note{false, read});
    return true;
}

void HeldRecalculations::replay(PendingResults& results) {
    // As Edit1Change and Edit27Change do with the results deferred, none of their checks
    // failing: every note was taken only where they pass.
    FactorValues factors = m_start;
    for (const Note& note : m_notes) {
        const Recalculation& read = note.read;
        const std::int32_t income = *model::realIncome(*read.real, read.price);
        if (!note.recalculation) {
            results.realAttendanceRead(*read.real, income);
            continue;
        }
        if (read.factor)
            factors[*read.factor] = read.value;
        const double product = attendanceProduct(factors, read.k9);
        const std::int32_t forecast = *forecastAttendance(product);
        const bool changed = results.forecast ? *results.forecast != forecast
                                              : formatInteger(forecast) != results.forecastText;
        results.forecast = forecast;
        if (changed)
            results.realAttendanceRead(*read.real, income);
        results.income = *forecastIncome(product, forecast, read.ceiling, read.price);
    }
    m_notes.clear();
    m_holding = false;
}

}  // namespace zolta::model
