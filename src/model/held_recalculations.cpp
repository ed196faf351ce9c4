#include "model/held_recalculations.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"
#include "model/recalculation.h"

namespace zolta::model {

bool ShownForecast::changedBy(std::int32_t forecast) const {
    return number ? *number != forecast : formatInteger(forecast) != text;
}

std::int32_t ShownForecast::value() const {
    return number ? *number : parseInteger(text);
}

void PendingResults::realAttendanceRead(std::int32_t real, std::int32_t shown,
                                        std::int32_t realIncomeOfIt) {
    ran = true;
    caption = Attendances{real, shown};
    if (shown > 0)
        colour = Attendances{real, shown};
    realIncome = realIncomeOfIt;
}

bool HeldRecalculations::start(const FactorValues& factors, double k9,
                               std::string_view forecastText) {
    m_notes.clear();
    m_lastPriceNote.reset();
    m_holding = readInteger(forecastText).has_value();
    if (!m_holding)
        return false;
    m_factors = factors;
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
    return withinSafeBound(m_bound, std::abs(static_cast<double>(price)));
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
    Note note{NoteKind::Recalculation, recalculation};
    if (recalculation.factor) {
        note.previous = m_factors[*recalculation.factor];
        m_factors[*recalculation.factor] = recalculation.value;
    }
    m_notes.push_back(note);
    return true;
}

bool HeldRecalculations::noteRealAttendance(std::optional<std::int32_t> real, std::int32_t price) {
    if (!realIncomeFits(real, price))
        return false;
    Recalculation read;
    read.real = real;
    read.price = price;
    m_notes.push_back(Note{NoteKind::RealAttendance, read});
    return true;
}

bool HeldRecalculations::notePrice(std::int32_t real, std::int32_t price) {
    if (!realIncomeFits(real, price))
        return false;
    Recalculation read;
    read.real = real;
    read.price = price;
    m_lastPriceNote = m_notes.size();
    m_notes.push_back(Note{NoteKind::Price, read});
    return true;
}

std::optional<std::int32_t> HeldRecalculations::replay(PendingResults& results) {
    // As Edit1Change and Edit27Change do with the results deferred, none of their checks
    // failing: every note was taken only where they pass. A recalculation runs Edit27Change when
    // its forecast differs from the one before, which reads that forecast; a change of the real
    // attendance runs it with the forecast of the last recalculation before it. Going back from
    // the end, a recalculation's run is known once the one before it is computed, and the runs
    // are met latest first. A new price writes the real income without a run; where it comes
    // after the latest run, its income is the one left.
    std::optional<Run> last;          // the latest run
    std::optional<Run> lastPositive;  // the latest with a positive forecast
    const auto offer = [&](const Run& run) {
        if (!last)
            last = run;
        if (run.shown > 0 && !lastPositive)
            lastPositive = run;
    };
    const auto runOf = [this](const Note& at, std::int32_t shown) {
        const Recalculation& read = at.read;
        return Run{*read.real, shown, *model::realIncome(*read.real, read.price),
                   static_cast<std::size_t>(&at - m_notes.data())};
    };

    const ShownForecast before = results.shown();
    FactorValues factors = m_factors;
    const Note* later = nullptr;     // the recalculation after the one at hand
    std::int32_t laterForecast = 0;  // its forecast
    const Note* realRead = nullptr;  // the latest change of the real attendance since
    bool lastComputed = false;
    auto note = m_notes.rbegin();
    for (; note != m_notes.rend() && !(last && lastPositive); ++note) {
        const Recalculation& read = note->read;
        if (note->kind == NoteKind::Price)
            continue;
        if (note->kind == NoteKind::RealAttendance) {
            if (!realRead)
                realRead = &*note;
            continue;
        }
        // Never refused: the bound held when the note was taken. Of the recalculations before
        // the last only the forecast is read.
        std::int32_t forecast = 0;
        if (lastComputed) {
            forecast = *recalculateAttendance(factors, read.k9);
        } else {
            const ForecastFigures figures =
                recalculateForecast(factors, read.k9, read.price, read.ceiling);
            forecast = figures.forecast;
            results.forecast = forecast;
            results.income = figures.income;
            lastComputed = true;
        }
        if (later && ShownForecast{forecast, {}}.changedBy(laterForecast))
            offer(runOf(*later, laterForecast));
        if (realRead)
            offer(runOf(*realRead, forecast));
        realRead = nullptr;
        later = &*note;
        laterForecast = forecast;
        if (read.factor)
            factors[*read.factor] = note->previous;
    }
    if (note == m_notes.rend()) {
        // Back at the first note: the first recalculation against the forecast shown before,
        // and the changes of the real attendance before it with that forecast.
        if (later && before.changedBy(laterForecast))
            offer(runOf(*later, laterForecast));
        if (realRead)
            offer(runOf(*realRead, before.value()));
    }
    std::optional<std::int32_t> realIncomePrice;
    if (last) {
        results.ran = true;
        results.caption = PendingResults::Attendances{last->real, last->shown};
        results.realIncome = last->income;
        realIncomePrice = m_notes[last->note].read.price;
    }
    if (m_lastPriceNote && (!last || *m_lastPriceNote > last->note)) {
        const Recalculation& read = m_notes[*m_lastPriceNote].read;
        results.realIncome = *model::realIncome(*read.real, read.price);
        realIncomePrice = read.price;
    }
    if (lastPositive)
        results.colour = PendingResults::Attendances{lastPositive->real, lastPositive->shown};
    m_notes.clear();
    m_lastPriceNote.reset();
    m_holding = false;
    return realIncomePrice;
}

}  // namespace zolta::model
