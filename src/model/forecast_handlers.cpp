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
ForecastHandlers::ForecastHandlers(ui::TForm1& form,
                                   std::array<std::int32_t, 3>& correctionConstants)
    : m_form(form),
      m_correctionConstants(correctionConstants),
      m_forecastIncomePrice(ticketPrice(form.ComboBox4.index())),
      m_realIncomePrice(m_forecastIncomePrice) {}

void ForecastHandlers::factorChanged(std::size_t factor) {
    recalculate(factor);
}

void ForecastHandlers::Edit1Change() {
    recalculate(std::nullopt);
}

void ForecastHandlers::recalculatedAt(int price) {
    m_forecastIncomePrice = price;
    if (m_realIncomePrice != price)
        m_realIncomePrice.reset();
}

bool ForecastHandlers::readRecalculation(std::optional<std::size_t> factor,
                                         HeldRecalculations::Recalculation& read) const {
    read.k9 = m_k9Value;
    read.price = ticketPrice(m_form.ComboBox4.index());
    read.ceiling = attendanceCeiling(m_form.ComboBox8.index());
    read.real = readInteger(m_form.Edit27);
    read.factor = factor;
    if (factor) {
        try {
            read.value = parseDecimal(factorFieldAt(m_form, *factor));
        } catch (const ui::ConvertError&) {
            // Left to the recalculation, which reports it.
            return false;
        }
    }
    return true;
}

void ForecastHandlers::recalculate(std::optional<std::size_t> factor) {
    // Read in place: a restore comes here a dozen times a match.
    HeldRecalculations::Recalculation read;
    if (m_results->noteRecalculation(readRecalculation(factor, read) ? &read : nullptr)) {
        recalculatedAt(read.price);
        return;
    }
    runRecalculation();
}

void ForecastHandlers::runRecalculation() {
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
    // A new forecast reruns the real income nested (Edit27Change), at this price: refuse it
    // before anything is written. A real attendance that does not parse is left to that run,
    // which reports it.
    const bool changed = m_results->shownForecast().changedBy(figures.forecast);
    if (changed) {
        if (const std::optional<std::int32_t> real = readInteger(m_form.Edit27))
            checkedRealIncome(*real, price);
    }
    m_results->writeForecast(figures.forecast);
    if (changed)
        Edit27Change();
    m_results->writeIncome(figures.income);
    m_forecastIncomePrice = price;
}

void ForecastHandlers::Edit27Change() {
    const int price = ticketPrice(m_form.ComboBox4.index());
    if (m_results->noteRealAttendance(readInteger(m_form.Edit27), price)) {
        m_realIncomePrice = price;
        return;
    }
    m_form.Button3.setVisible(false);
    // The nested run with "0" does the work once; this run then repeats it unchanged.
    if (m_form.Edit27.text().empty())
        m_form.Edit27.setText("0");

    const std::int32_t forecast = m_results->shownForecast().value();
    const std::int32_t real = parseInteger(m_form.Edit27);
    m_results->writeMatchResults(real, forecast, checkedRealIncome(real, price));
    m_realIncomePrice = price;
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
    RestoreResults& kept = *m_restoreResults;
    kept.begin(m_k9Value);
    m_results = &kept;
    try {
        restore();
    } catch (...) {
        m_results = &m_immediate;
        kept.finish();
        throw;
    }
    m_results = &m_immediate;
    kept.finish();
}

ForecastHandlers::RestoreScope::RestoreScope(ForecastHandlers& handlers) : m_handlers(handlers) {
    m_handlers.m_restoring = true;
    m_handlers.m_priceToFollow = false;
}

ForecastHandlers::RestoreScope::~RestoreScope() {
    m_handlers.m_restoring = false;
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
    if (m_results->notePrice(*real, price)) {
        m_realIncomePrice = price;
        return;
    }
    m_results->writeRealIncome(checkedRealIncome(*real, price));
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
