#pragma once
// The recalculation of the forecast attendance and income, the match coefficient with the real
// income, and the correction constant K9 kept per curve shape.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/form1_controls.h"

namespace zolta::model {

class ForecastHandlers {
public:
    ForecastHandlers(ui::TForm1& form, std::array<std::int32_t, 3>& correctionConstants);

    void Edit1Change();   // any factor field changed: forecast attendance and income
    void Edit27Change();  // forecast or real attendance changed: match coefficient, real income
    void Edit25Change();  // correction constant typed or restored
    // The user chose a price: both incomes at the new price, also when its K4 text is the old
    // one's (the linear shape is flat from 60$ to 40$) and nothing else recalculated.
    void followPrice();

    // Runs `action` (a restore) with the results of every recalculation in it kept as numbers
    // and written once at its end, or where it stops with an error: the handlers run in the
    // same order with the same checks, and the fields end with the same texts, without the
    // formatting of the many results that are overwritten on the way.
    void deferResultsDuring(const std::function<void()>& action);
    // Immediate writes make deferResultsDuring just run the action, for comparing the two.
    enum class ResultWrites { Deferred, Immediate };
    void setResultWrites(ResultWrites writes) { m_resultWrites = writes; }

    double k9Value() const { return m_k9Value; }

private:
    // What the result fields would show while their writes are deferred; a field not written
    // yet keeps its own text.
    struct Attendances {
        std::int32_t real = 0;
        std::int32_t forecast = 0;
    };
    struct PendingResults {
        std::string forecastText;                // Edit22 before the first write
        std::optional<std::int32_t> forecast;    // Edit22
        std::optional<std::int32_t> income;      // Edit21
        std::optional<std::int32_t> realIncome;  // Edit28
        // The real and forecast attendance of the last Edit27Change run, for Label39's caption,
        // and of the last with a positive forecast, for its colour.
        std::optional<Attendances> caption;
        std::optional<Attendances> colour;
    };

    // Edit1Change's writes with the results deferred: Edit22 and, on its change, Edit27Change.
    void deferForecast(std::int32_t forecast, std::int32_t income, int price);
    std::int32_t shownForecast() const;
    void writePendingResults();

    // The real income, or the refusal the user reads when it would leave the 32-bit range.
    std::int32_t checkedRealIncome(std::int32_t realAttendance, int price) const;

    ui::TForm1& m_form;
    std::array<std::int32_t, 3>& m_correctionConstants;
    double m_k9Value = 0.0;
    ResultWrites m_resultWrites = ResultWrites::Deferred;
    std::optional<PendingResults> m_pending;
    // Edit22 is being written from the pending results, whose Edit27Change runs are done.
    bool m_writingPending = false;
};

}  // namespace zolta::model
