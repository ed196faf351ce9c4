#include "model/forecast_handlers.h"

#include <array>
#include <type_traits>

#include "model/forecast.h"
#include "model/number_text.h"
#include "model/price_curve.h"

namespace zolta::model {

ForecastHandlers::ForecastHandlers(ui::TForm1& form,
                                   std::array<std::int32_t, 3>& correctionConstants)
    : m_form(form), m_correctionConstants(correctionConstants) {}

void ForecastHandlers::Edit1Change() {
    // Every factor is parsed before anything is written, so a bad text leaves the results as
    // they were.
    FactorValues factors{};
    const auto& fields = m_form.factorFields();
    static_assert(std::tuple_size_v<FactorValues> ==
                  std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>);
    for (std::size_t i = 0; i < factors.size(); ++i)
        factors[i] = parseDecimal(*fields[i]);

    const double product = attendanceProduct(factors, m_k9Value);
    m_form.Edit22.setText(formatInteger(forecastAttendance(product)));

    // The income goes with the forecast as the field shows it.
    const std::int32_t forecast = parseInteger(m_form.Edit22.text());
    const std::int32_t income =
        forecastIncome(product, forecast, attendanceCeiling(m_form.ComboBox8.index()),
                       ticketPrice(m_form.ComboBox4.index()));
    m_form.Edit21.setText(formatInteger(income));
}

void ForecastHandlers::Edit27Change() {
    m_form.Button3.setVisible(false);
    // The nested run with "0" does the work once; this run then repeats it unchanged.
    if (m_form.Edit27.text().empty())
        m_form.Edit27.setText("0");

    const std::int32_t forecast = parseInteger(m_form.Edit22.text());
    const std::int32_t real = parseInteger(m_form.Edit27.text());
    if (const std::optional<double> coefficient = matchCoefficient(real, forecast)) {
        // Exactly 1 is red: only a match that beat its forecast counts as favourable.
        m_form.Label39.setColour(*coefficient > 1.0 ? ui::Colour::Green : ui::Colour::Red);
        m_form.Label39.setCaption(formatGeneral(*coefficient));
    } else {
        m_form.Label39.setCaption("0");
    }
    m_form.Edit28.setText(formatInteger(realIncome(real, ticketPrice(m_form.ComboBox4.index()))));
}

void ForecastHandlers::Edit25Change() {
    if (m_form.Edit25.text().empty())
        m_form.Edit25.setText("0");

    const std::int32_t constant = parseInteger(m_form.Edit25.text());
    // With no shape selected the constant belongs to no shape and is stored nowhere; the
    // forecast still uses it, so that it always goes with the constant on screen.
    if (const auto slot = curveShapeSlot(m_form.ComboBox20.index()))
        m_correctionConstants[*slot] = constant;
    const double previous = m_k9Value;
    m_k9Value = static_cast<double>(constant);
    // Shown as typed, leading zeros and sign included; its change recalculates. Edit9 accepts
    // typing, so it may already hold this text while the forecast was made with another
    // constant: then recalculate here, or the forecast would stay stale.
    if (m_form.Edit9.text() != m_form.Edit25.text())
        m_form.Edit9.setText(m_form.Edit25.text());
    else if (previous != m_k9Value)
        Edit1Change();
}

}  // namespace zolta::model
