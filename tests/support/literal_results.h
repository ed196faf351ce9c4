#pragma once
// The literal ways a restore's results may go, which the held results (noted where none can be
// refused, written once) are compared with: written into the fields at every recalculation, or
// kept as numbers with every recalculation run where it falls.

#include <optional>

#include "model/forecast_handlers.h"
#include "model/forecast_results.h"
#include "ui/form1_controls.h"

namespace zolta::test_support {

// Every result into its field as it comes, as outside a restore.
class ResultsWrittenAtOnce final : public model::RestoreResults {
public:
    explicit ResultsWrittenAtOnce(ui::TForm1& form) : m_fields(form) {}

    bool noteRecalculation(const Reads&) override { return false; }
    bool noteRealAttendance(std::optional<std::int32_t>, std::int32_t) override { return false; }
    bool notePrice(std::int32_t, std::int32_t) override { return false; }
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

// Every result kept as a number and written at the end, nothing noted.
class ResultsKept final : public model::RestoreResults {
public:
    explicit ResultsKept(ui::TForm1& form) : m_form(form) {}

    bool noteRecalculation(const Reads&) override { return false; }
    bool noteRealAttendance(std::optional<std::int32_t>, std::int32_t) override { return false; }
    bool notePrice(std::int32_t, std::int32_t) override { return false; }
    model::ShownForecast shownForecast() const override { return m_kept.shown(); }
    void writeForecast(std::int32_t forecast) override { m_kept.forecast = forecast; }
    void writeIncome(std::int32_t income) override { m_kept.income = income; }
    void writeMatchResults(std::int32_t real, std::int32_t forecast,
                           std::int32_t realIncome) override {
        m_kept.realAttendanceRead(real, forecast, realIncome);
    }
    void writeRealIncome(std::int32_t income) override { m_kept.realIncome = income; }
    void begin(double) override {
        m_kept = model::PendingResults();
        m_kept.forecastText = m_form.Edit22.text();
    }
    void finish() override { model::writeKeptResults(m_form, m_kept); }

private:
    ui::TForm1& m_form;
    model::PendingResults m_kept;
};

}  // namespace zolta::test_support
