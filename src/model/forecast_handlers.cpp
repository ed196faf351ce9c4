#include "model/forecast_handlers.h"

#include <array>
#include <optional>
#include <string>

#include "model/factor_table.h"
#include "model/forecast.h"
#include "model/model_messages.h"
#include "model/number_text.h"
#include "model/price_curve.h"
#include "model/recalculation.h"
#include "ui/convert_error.h"

namespace zolta::model {
namespace {

// Label39's caption: the match coefficient, or "0" without one. The thousandths' text is the
// general format of the coefficient, their product by 0.001.
std::string coefficientCaption(std::int32_t real, std::int32_t forecast) {
    const std::optional<std::int64_t> thousandths = matchCoefficientThousandths(real, forecast);
    return thousandths ? formatScaledDecimal(*thousandths, 3) : "0";
}

// Exactly 1 is red: only a match that beat its forecast counts as favourable.
ui::Colour coefficientColour(double coefficient) {
    return coefficient > 1.0 ? ui::Colour::Green : ui::Colour::Red;
}

}  // namespace

ForecastHandlers::ForecastHandlers(ui::TForm1& form,
                                   std::array<std::int32_t, 3>& correctionConstants)
    : m_form(form),
      m_correctionConstants(correctionConstants),
      m_forecastIncomePrice(ticketPrice(form.ComboBox4.index())),
      m_realIncomePrice(m_forecastIncomePrice) {}

void ForecastHandlers::factorChanged(std::size_t slot) {
    if (m_held.holding()) {
        HeldRecalculations::Recalculation read = recalculationReads();
        read.factor = slot;
        try {
            read.value = parseDecimal(factorFieldAt(m_form, slot));
        } catch (const ui::ConvertError&) {
            // Left to the recalculation, which reports it.
            stopHolding();
            Edit1Change();
            return;
        }
        if (m_held.noteRecalculation(read)) {
            recalculatedAt(read.price);
            return;
        }
        stopHolding();
    }
    Edit1Change();
}

void ForecastHandlers::recalculatedAt(int price) {
    m_forecastIncomePrice = price;
    if (m_realIncomePrice != price)
        m_realIncomePrice.reset();
}

HeldRecalculations::Recalculation ForecastHandlers::recalculationReads() const {
    HeldRecalculations::Recalculation read;
    read.k9 = m_k9Value;
    read.price = ticketPrice(m_form.ComboBox4.index());
    read.ceiling = attendanceCeiling(m_form.ComboBox8.index());
    read.real = readInteger(m_form.Edit27);
    return read;
}

void ForecastHandlers::Edit1Change() {
    if (m_held.holding()) {
        const HeldRecalculations::Recalculation read = recalculationReads();
        if (m_held.noteRecalculation(read)) {
            recalculatedAt(read.price);
            return;
        }
        stopHolding();
    }
    // Every factor is parsed before anything is written, so a bad text leaves the results as
    // they were.
    const FactorValues factors = readFactorFields(m_form);

    const int price = ticketPrice(m_form.ComboBox4.index());
    const ForecastFigures figures =
        recalculateForecast(factors, m_k9Value, price, attendanceCeiling(m_form.ComboBox8.index()));
    // A figure beyond the 32-bit range is refused, not wrapped or clamped: the figures on
    // screen stay those of the last forecast that fitted.
    if (figures.refused())
        throw ui::UserError(forecastOutOfRangeMessage(m_form.latinCaptions));
    if (m_pending) {
        deferForecast(figures.forecast, figures.income, price);
        return;
    }
    const std::string forecastText = formatInteger(figures.forecast);
    // A new forecast reruns the real income nested (Edit27Change), at this price: refuse it
    // before anything is written. A real attendance that does not parse is left to that run,
    // which reports it.
    if (forecastText != m_form.Edit22.text()) {
        if (const std::optional<std::int32_t> real = readInteger(m_form.Edit27))
            checkedRealIncome(*real, price);
    }

    m_form.Edit22.setText(forecastText);
    setIntegerText(m_form.Edit21, figures.income);
    m_forecastIncomePrice = price;
}

void ForecastHandlers::Edit27Change() {
    if (m_writingPending)
        return;
    const int price = ticketPrice(m_form.ComboBox4.index());
    if (m_held.holding()) {
        if (m_held.noteRealAttendance(readInteger(m_form.Edit27), price)) {
            m_realIncomePrice = price;
            return;
        }
        stopHolding();
    }
    m_form.Button3.setVisible(false);
    // The nested run with "0" does the work once; this run then repeats it unchanged.
    if (m_form.Edit27.text().empty())
        m_form.Edit27.setText("0");

    const std::int32_t forecast = shownForecast();
    const std::int32_t real = parseInteger(m_form.Edit27);
    const std::int32_t income = checkedRealIncome(real, price);
    if (m_pending) {
        // The colour and the caption of the last runs are formed when they are written.
        m_pending->realAttendanceRead(real, income);
        m_realIncomePrice = price;
        return;
    }
    if (const std::optional<double> coefficient = matchCoefficient(real, forecast))
        m_form.Label39.setColour(coefficientColour(*coefficient));
    m_form.Label39.setCaption(coefficientCaption(real, forecast));
    setIntegerText(m_form.Edit28, income);
    m_realIncomePrice = price;
}

std::int32_t ForecastHandlers::shownForecast() const {
    return m_pending ? m_pending->shownForecast() : parseInteger(m_form.Edit22);
}

void ForecastHandlers::deferForecast(std::int32_t forecast, std::int32_t income, int price) {
    // As Edit1Change writes them: the look ahead at the real income for a new forecast, Edit22
    // (its change runs Edit27Change, which may stop here), then Edit21. A written forecast
    // differs from another exactly when its text does.
    PendingResults& pending = *m_pending;
    const bool changed = pending.forecast ? *pending.forecast != forecast
                                          : formatInteger(forecast) != pending.forecastText;
    if (changed) {
        if (const std::optional<std::int32_t> real = readInteger(m_form.Edit27))
            checkedRealIncome(*real, price);
    }
    pending.forecast = forecast;
    if (changed)
        Edit27Change();
    pending.income = income;
    m_forecastIncomePrice = price;
}

void ForecastHandlers::deferResultsDuring(const std::function<void()>& action) {
    if (m_restoring) {
        action();
        return;
    }
    // The price is followed once the match is restored, from what the restore left: on the way
    // the fields hold partly the old match, whose attendance at the new price means nothing.
    const auto restore = [&] {
        {
            const RestoreScope scope(*this);
            action();
        }
        if (m_priceToFollow)
            followPrice();
    };
    if (m_resultWrites == ResultWrites::Immediate) {
        restore();
        return;
    }
    m_pending.emplace();
    m_pending->forecastText = m_form.Edit22.text();
    if (m_resultWrites == ResultWrites::Held)
        startHolding();
    try {
        restore();
    } catch (...) {
        if (m_held.holding())
            stopHolding();
        writePendingResults();
        throw;
    }
    if (m_held.holding())
        stopHolding();
    writePendingResults();
}

ForecastHandlers::RestoreScope::RestoreScope(ForecastHandlers& handlers) : m_handlers(handlers) {
    m_handlers.m_restoring = true;
    m_handlers.m_priceToFollow = false;
}

ForecastHandlers::RestoreScope::~RestoreScope() {
    m_handlers.m_restoring = false;
}

void ForecastHandlers::startHolding() {
    try {
        const FactorValues factors = readFactorFields(m_form);
        if (m_held.start(factors, m_k9Value, m_pending->forecastText))
            m_realIncomePriceBeforeHolding = m_realIncomePrice;
    } catch (const ui::ConvertError&) {
        // The first recalculation reports it.
    }
}

void ForecastHandlers::stopHolding() {
    // Known again once the notes are replayed: the price of the last real income written.
    const std::optional<std::int32_t> realIncomePrice = m_held.replay(*m_pending);
    m_realIncomePrice = realIncomePrice ? realIncomePrice : m_realIncomePriceBeforeHolding;
    if (m_pending->ran)
        m_form.Button3.setVisible(false);
}

void ForecastHandlers::writePendingResults() {
    const PendingResults pending = std::move(*m_pending);
    m_pending.reset();
    if (pending.colour)
        m_form.Label39.setColour(
            coefficientColour(*matchCoefficient(pending.colour->real, pending.colour->forecast)));
    if (pending.caption)
        m_form.Label39.setCaption(
            coefficientCaption(pending.caption->real, pending.caption->forecast));
    if (pending.realIncome)
        setIntegerText(m_form.Edit28, *pending.realIncome);
    if (pending.forecast) {
        m_writingPending = true;
        setIntegerText(m_form.Edit22, *pending.forecast);
        m_writingPending = false;
    }
    if (pending.income)
        setIntegerText(m_form.Edit21, *pending.income);
}

void ForecastHandlers::Edit25Change() {
    if (m_form.Edit25.text().empty())
        m_form.Edit25.setText("0");

    const std::int32_t constant = parseInteger(m_form.Edit25.text());
    // With no shape selected the constant belongs to no shape and is stored nowhere; the
    // forecast still uses it, so that it always goes with the constant on screen.
    const std::optional<std::size_t> slot = curveShapeSlot(m_form.ComboBox20.index());
    const std::int32_t previousConstant = slot ? m_correctionConstants[*slot] : 0;
    const double previous = m_k9Value;
    const std::string previousText = m_form.Edit9.text();
    if (slot)
        m_correctionConstants[*slot] = constant;
    m_k9Value = static_cast<double>(constant);
    try {
        // Shown as typed, leading zeros and sign included; its change recalculates. Edit9
        // accepts typing, so it may already hold this text while the forecast was made with
        // another constant: then recalculate here, or the forecast would stay stale.
        if (m_form.Edit9.text() != m_form.Edit25.text())
            m_form.Edit9.setText(m_form.Edit25.text());
        else if (previous != m_k9Value)
            Edit1Change();
    } catch (const ui::UserError&) {
        // A constant that puts the figures out of range is not taken, as one that does not
        // parse is not: K9 and Edit9 stay those of the forecast on screen, so that the next
        // recalculation (a restore, a load) is not refused for it.
        if (slot)
            m_correctionConstants[*slot] = previousConstant;
        m_k9Value = previous;
        m_form.Edit9.setText(previousText);
        throw;
    }
}

void ForecastHandlers::putBackResultsBasis(const ResultsBasis& basis) {
    m_k9Value = basis.k9;
    m_forecastIncomePrice = basis.forecastIncomePrice;
    m_realIncomePrice = basis.realIncomePrice;
}

void ForecastHandlers::followPrice() {
    showPriceNote();
    if (m_restoring) {
        m_priceToFollow = true;
        return;
    }
    const int price = ticketPrice(m_form.ComboBox4.index());
    if (m_forecastIncomePrice != price)
        Edit1Change();
    if (m_realIncomePrice != price)
        followRealIncome(price);
}

void ForecastHandlers::followRealIncome(int price) {
    // A real attendance that does not read is left for Edit27Change to report when it is typed.
    const std::optional<std::int32_t> real = readInteger(m_form.Edit27);
    if (!real)
        return;
    if (m_held.holding()) {
        if (m_held.notePrice(*real, price)) {
            m_realIncomePrice = price;
            return;
        }
        stopHolding();
    }
    const std::int32_t income = checkedRealIncome(*real, price);
    if (m_pending)
        m_pending->realIncome = income;
    else
        setIntegerText(m_form.Edit28, income);
    m_realIncomePrice = price;
}

void ForecastHandlers::showPriceNote() {
    ui::Label& note = m_form.LabelPrice;
    const int index = m_form.ComboBox4.index();
    if (index < 0)
        note.setCaption(unlistedPriceNote(ticketPrice(index), m_form.latinCaptions));
    else if (!note.caption().empty())
        note.setCaption({});
}

std::int32_t ForecastHandlers::checkedRealIncome(std::int32_t realAttendance, int price) const {
    if (const std::optional<std::int32_t> income = realIncome(realAttendance, price))
        return *income;
    throw ui::UserError(realIncomeOutOfRangeMessage(realAttendance, price, m_form.latinCaptions));
}

}  // namespace zolta::model
