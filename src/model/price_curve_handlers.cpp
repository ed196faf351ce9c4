#include "model/price_curve_handlers.h"

namespace zolta::model {

PriceCurveHandlers::PriceCurveHandlers(ui::TForm1& form, ui::TForm3& chartWindow,
                                       std::uint8_t& curveShape,
                                       std::array<std::int32_t, 3>& correctionConstants,
                                       std::array<PricePoint, 3>& shapeAnchors,
                                       std::array<PricePoint, 3>& anchors)
    : m_form(form),
      m_chartWindow(chartWindow),
      m_curveShape(curveShape),
      m_correctionConstants(correctionConstants),
      m_shapeAnchors(shapeAnchors),
      m_anchors(anchors) {}

bool PriceCurveHandlers::FitPriceCurve() {
    return true;
}
void PriceCurveHandlers::ComboBox4Change() {}
void PriceCurveHandlers::ComboBox20Change() {}
void PriceCurveHandlers::Edit29Exit() {}

}  // namespace zolta::model
