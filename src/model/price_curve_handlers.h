#pragma once
// K4 from the ticket price through the price curve; the shape change and the anchor commit.

#include <array>
#include <cstdint>

#include "model/forecast_handlers.h"
#include "model/price_curve.h"
#include "model/price_point.h"
#include "ui/form1_controls.h"
#include "ui/secondary_windows.h"

namespace zolta::model {

class PriceCurveHandlers {
public:
    PriceCurveHandlers(ui::TForm1& form, ui::TForm3& chartWindow, ForecastHandlers& forecast,
                       std::uint8_t& curveShape, std::array<std::int32_t, 3>& correctionConstants,
                       std::array<PricePoint, 3>& shapeAnchors, std::array<PricePoint, 3>& anchors);

    // Fits A, B, C through the anchors for the selected shape. False (and the coefficients
    // kept) when the anchors admit no curve.
    bool FitPriceCurve();
    // K4 for the price shown, then both incomes at that price (ForecastHandlers::followPrice):
    // every path that shows a price runs this, the user's choice and the restore alike.
    void ComboBox4Change();
    void ComboBox20Change();
    void Edit29Exit();  // serves Edit29 and Edit30

    const CurveCoefficients& coefficients() const { return m_coefficients; }

private:
    // Throws the refusal the user reads when no curve of the shape passes through the anchor.
    [[noreturn]] void refuseAnchor(int shape, const PricePoint& anchor) const;

    ui::TForm1& m_form;
    ui::TForm3& m_chartWindow;
    ForecastHandlers& m_forecast;
    std::uint8_t& m_curveShape;
    std::array<std::int32_t, 3>& m_correctionConstants;
    std::array<PricePoint, 3>& m_shapeAnchors;
    std::array<PricePoint, 3>& m_anchors;
    CurveCoefficients m_coefficients;
    PriceCoefficientTexts m_k4Texts;
};

}  // namespace zolta::model
