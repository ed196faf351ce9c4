#include "model/price_curve_handlers.h"

#include <cstddef>
#include <string>

#include "model/factor_table.h"
#include "model/model_messages.h"
#include "model/number_text.h"
#include "ui/convert_error.h"

namespace zolta::model {
namespace {

// The anchor table with the movable anchor replaced, to try a fit before anything is stored.
CurveAnchors withMovableAnchor(const CurveAnchors& anchors, const PricePoint& movable) {
    CurveAnchors trial = anchors;
    trial[1] = movable;
    return trial;
}

}  // namespace

PriceCurveHandlers::PriceCurveHandlers(ui::TForm1& form, ui::TForm3& chartWindow,
                                       ForecastHandlers& forecast, std::uint8_t& curveShape,
                                       std::array<std::int32_t, 3>& correctionConstants,
                                       std::array<PricePoint, 3>& shapeAnchors,
                                       std::array<PricePoint, 3>& anchors)
    : m_form(form),
      m_chartWindow(chartWindow),
      m_forecast(forecast),
      m_curveShape(curveShape),
      m_correctionConstants(correctionConstants),
      m_shapeAnchors(shapeAnchors),
      m_anchors(anchors) {}

bool PriceCurveHandlers::FitPriceCurve() {
    const auto fitted = fitCurveCoefficients(m_form.ComboBox20.index(), m_anchors, m_coefficients);
    if (!fitted)
        return false;
    m_coefficients = *fitted;
    return true;
}

void PriceCurveHandlers::ComboBox4Change() {
    // Without a shape there is no K4 to show; Edit4 keeps what it had.
    const auto k4 =
        priceCoefficient(m_form.ComboBox20.index(), m_form.ComboBox4.index(), m_coefficients);
    if (k4) {
        factorField(m_form, Factor::K4).setText(m_k4Texts.text(*k4, m_form.ComboBox4.index()));
    }
    m_forecast.followPrice();
}

void PriceCurveHandlers::ComboBox20Change() {
    const int shape = m_form.ComboBox20.index();
    const std::optional<std::size_t> slot = curveShapeSlot(shape);
    if (!slot) {
        // Only the three shapes can be chosen: a typed text puts the list back on the shape
        // in use, as a plain drop-down would.
        m_form.ComboBox20.setIndex(m_curveShape);
        return;
    }
    const PricePoint anchor = m_shapeAnchors[*slot];
    if (!fitCurveCoefficients(shape, withMovableAnchor(m_anchors, anchor), m_coefficients)) {
        // A shape whose remembered anchor admits no curve (only a damaged file holds one) is
        // not taken up, so the list, the constant and the curve keep agreeing.
        m_form.ComboBox20.setIndex(m_curveShape);
        refuseAnchor(shape, anchor);
    }

    const bool movable = shape != static_cast<int>(CurveShapeIndex::Linear);
    m_form.Edit29.setEnabled(movable);
    m_form.Edit30.setEnabled(movable);
    // Edit25Change runs nested here and stores the constant, K9 and the forecast before the
    // anchor fields are written.
    setIntegerText(m_form.Edit25, m_correctionConstants[*slot]);
    setIntegerText(m_form.Edit29, anchor.price);
    m_form.Edit30.setText(formatGeneral(anchor.coefficient));
    Edit29Exit();
}

void PriceCurveHandlers::Edit29Exit() {
    const int shape = m_form.ComboBox20.index();
    const std::optional<std::size_t> slot = curveShapeSlot(shape);
    if (!slot) {
        throw ui::UserError(noCurveShapeMessage(m_form.latinCaptions));
    }
    const PricePoint previous = m_anchors[1];
    const std::int32_t price = parseInteger(m_form.Edit29.text());
    // A coefficient that does not parse leaves the new price in the anchor table and nothing
    // else, since a conversion error undoes no earlier step; the curve waits until both parse.
    m_anchors[1].price = price;
    const double coefficient = parseDecimal(m_form.Edit30.text());

    const PricePoint anchor{price, coefficient};
    const auto fitted =
        fitCurveCoefficients(shape, withMovableAnchor(m_anchors, anchor), m_coefficients);
    if (!fitted) {
        // The fields go back to the anchor in use, so that leaving them again does not repeat
        // the refusal.
        m_anchors[1] = previous;
        const PricePoint& kept = m_shapeAnchors[*slot];
        setIntegerText(m_form.Edit29, kept.price);
        m_form.Edit30.setText(formatGeneral(kept.coefficient));
        refuseAnchor(shape, anchor);
    }
    m_anchors[1] = anchor;
    m_shapeAnchors[*slot] = anchor;
    m_coefficients = *fitted;
    m_curveShape = static_cast<std::uint8_t>(shape);
    m_chartWindow.show();
}

void PriceCurveHandlers::refuseAnchor(int shape, const PricePoint& anchor) const {
    const bool latin = m_form.latinCaptions;
    if (anchor.price == m_anchors[0].price || anchor.price == m_anchors[2].price)
        throw ui::UserError(anchorOnFixedPriceMessage(anchor.price, latin));
    if (anchor.price == 0 && shape == static_cast<int>(CurveShapeIndex::Hyperbola))
        throw ui::UserError(zeroPriceForHyperbolaMessage(latin));
    throw ui::UserError(noCurveThroughMessage(anchor.price, anchor.coefficient, latin));
}

}  // namespace zolta::model
