#include "model/forecast_results.h"

#include <string>

#include "model/factor_table.h"
#include "model/forecast.h"
#include "model/number_text.h"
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

void ImmediateResults::writeForecast(std::int32_t forecast) {
    setIntegerText(m_form.Edit22, forecast);
}

void ImmediateResults::writeIncome(std::int32_t income) {
    setIntegerText(m_form.Edit21, income);
}

void ImmediateResults::writeMatchResults(std::int32_t real, std::int32_t forecast,
                                         std::int32_t realIncome) {
    if (const std::optional<double> coefficient = matchCoefficient(real, forecast))
        m_form.Label39.setColour(coefficientColour(*coefficient));
    m_form.Label39.setCaption(coefficientCaption(real, forecast));
    setIntegerText(m_form.Edit28, realIncome);
}

void ImmediateResults::writeRealIncome(std::int32_t income) {
    setIntegerText(m_form.Edit28, income);
}

void KeptResults::begin(double) {
    m_kept = PendingResults();
    m_kept.forecastText = m_form.Edit22.text();
}

void HeldResults::begin(double k9) {
    KeptResults::begin(k9);
    FactorValues factors;
    try {
        factors = readFactorFields(m_form);
    } catch (const ui::ConvertError&) {
        // The first recalculation reports it.
        return;
    }
    if (m_held.start(factors, k9, m_kept.forecastText)) {
        m_notes = &m_held;
        m_realIncomePriceBeforeHolding = m_realIncomePrice;
    }
}

void HeldResults::stopNoting() {
    // Known again once the notes are replayed: the price of the last real income written.
    m_notes = nullptr;
    const std::optional<std::int32_t> realIncomePrice = m_held.replay(m_kept);
    m_realIncomePrice = realIncomePrice ? realIncomePrice : m_realIncomePriceBeforeHolding;
    if (m_kept.ran)
        m_form.Button3.setVisible(false);
}

void HeldResults::finish() {
    if (m_notes)
        stopNoting();
    KeptResults::finish();
}

void KeptResults::finish() {
    ui::TForm1& form = m_form;
    const PendingResults& kept = m_kept;
    if (kept.colour)
        form.Label39.setColour(
            coefficientColour(*matchCoefficient(kept.colour->real, kept.colour->forecast)));
    if (kept.caption)
        form.Label39.setCaption(coefficientCaption(kept.caption->real, kept.caption->forecast));
    if (kept.realIncome)
        setIntegerText(form.Edit28, *kept.realIncome);
    if (kept.forecast)
        setIntegerText(form.Edit22, *kept.forecast);
    if (kept.income)
        setIntegerText(form.Edit21, *kept.income);
}

}  // namespace zolta::model
