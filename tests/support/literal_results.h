#pragma once
// The literal way a restore's results may go, which the held results (noted where none can be
// refused, written once) and the kept ones (model::KeptResults) are compared with: written into
// the fields at every recalculation.

#include <optional>

#include "model/forecast_handlers.h"
#include "model/forecast_results.h"
#include "ui/form1_controls.h"

namespace zolta::test_support {

// Every result into its field as it comes, as outside a restore.
class ResultsWrittenAtOnce final : public model::RestoreResults {
public:
    explicit ResultsWrittenAtOnce(ui::TForm1& form) : m_fields(form) {}

    model::ShownForecast shownForecast() const override { return m_fields.shownForecast(); }
    void writeForecast(std::int32_t forecast) override { m_fields.writeForecast(forecast); }
    void writeIncome(std::int32_t income) override { m_fields.writeIncome(income); }
    void writeMatchResults(std::int32_t real, std::int32_t forecast,
                           std::int32_t realIncome) override {
        m_fields.writeMatchResults(real, forecast, realIncome);
    }
    void writeRealIncome(std::int32_t income) override { m_fields.writeRealIncome(income); }
    void begin(double) override {}
    void finish() override {}

private:
    model::ImmediateResults m_fields;
};

}  // namespace zolta::test_support
