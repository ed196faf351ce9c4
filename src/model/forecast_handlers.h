#pragma once
// The recalculation of the forecast attendance and income, the match coefficient with the real
// income, and the correction constant K9 kept per curve shape.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/forecast_results.h"
#include "model/held_recalculations.h"
#include "ui/form1_controls.h"

namespace zolta::model {

class ForecastHandlers {
public:
    ForecastHandlers(ui::TForm1& form, std::array<std::int32_t, 3>& correctionConstants);
    ForecastHandlers(const ForecastHandlers&) = delete;
    ForecastHandlers& operator=(const ForecastHandlers&) = delete;

    void Edit1Change();  // the constant or a factor changed: forecast attendance and income
    // The factor field at this place among the factor table's fields changed: Edit1Change,
    // or while a restore holds the recalculations, a note of it.
    void factorChanged(std::size_t slot);
    void Edit27Change();  // forecast or real attendance changed: match coefficient, real income
    void Edit25Change();  // correction constant typed or restored
    // The price the window shows is an input of the incomes like any factor. Run once the K4
    // update has written K4 for it (which recalculates where K4's text changed), whoever chose
    // the price: the incomes that still stand at another price are brought to this one, by the
    // recalculation and the real income's own step with their refusals (the linear shape is flat
    // from 60$ to 40$, so K4's text may stay). A price already followed runs nothing; within a
    // restore it is followed at the restore's end. LabelPrice says which price the forecast is
    // for when the list names none.
    void followPrice();

    // Runs `action` (a restore) and then follows the price it shows (followPrice), with the
    // results of every recalculation in it kept as numbers and written once at its end, or
    // where it stops with an error: the handlers run in the same order with the same checks,
    // and the fields end with the same texts, without the formatting of the many results that
    // are overwritten on the way.
    // Where no recalculation in the action can be refused, they are noted instead of run and
    // replayed at its end (or where it stops), with the same results.
    void deferResultsDuring(const std::function<void()>& action);
    // What keeps a restore's results: HeldResults, unless another is given here.
    void keepRestoreResultsIn(RestoreResults& results) { m_restoreResults = &results; }

    double k9Value() const { return m_k9Value; }

    // What the results on screen were worked out with. Code that walks the window through other
    // states and puts its controls back as they were (the season report) puts this back with
    // them, so that the next price followed compares with the incomes the window shows.
    struct ResultsBasis {
        double k9 = 0.0;
        int forecastIncomePrice = 0;
        std::optional<int> realIncomePrice;
    };
    ResultsBasis resultsBasis() const {
        return {m_k9Value, m_forecastIncomePrice, m_realIncomePrice};
    }
    void putBackResultsBasis(const ResultsBasis& basis);

private:
    // While a restore runs: followPrice waits for its end.
    class RestoreScope {
    public:
        explicit RestoreScope(ForecastHandlers& handlers);
        ~RestoreScope();
        RestoreScope(const RestoreScope&) = delete;
        RestoreScope& operator=(const RestoreScope&) = delete;

    private:
        ForecastHandlers& m_handlers;
    };

    // Edit1Change, for a change of the factor with this index where one changed: noted where
    // the results take it as a note, else run.
    void recalculate(std::optional<std::size_t> factor);
    // The recalculation run: the forecast and its income written, or refused.
    void runRecalculation();
    // Fills in what a recalculation reads, with the factor written where one was; false where
    // its text does not read.
    bool readRecalculation(std::optional<std::size_t> factor,
                           HeldRecalculations::Recalculation& read) const;

    // The real income, or the refusal the user reads when it would leave the 32-bit range.
    std::int32_t checkedRealIncome(std::int32_t realAttendance, int price) const;
    // Edit28 at the price, without an Edit27Change run: the attendances did not change.
    void followRealIncome(int price);
    void showPriceNote();
    // The recalculation has taken the price: its income is at it, and so is the real income
    // where it was already or the recalculation may have rerun it.
    void recalculatedAt(int price);

    ui::TForm1& m_form;
    std::array<std::int32_t, 3>& m_correctionConstants;
    double m_k9Value = 0.0;
    ImmediateResults m_immediate{m_form};
    // Where the results go: m_immediate, or within a restore what holds them.
    ResultsSink* m_results = &m_immediate;
    // The prices the incomes on screen (or pending) were worked out at: Edit21 by the last
    // recalculation, Edit28 by the last Edit27Change or price followed; none where a held
    // recalculation may or may not have rerun it.
    bool m_restoring = false;      // within deferResultsDuring
    bool m_priceToFollow = false;  // the restore showed a price, followed at its end
    int m_forecastIncomePrice;
    std::optional<int> m_realIncomePrice;
    HeldResults m_held{m_form, m_realIncomePrice};
    RestoreResults* m_restoreResults = &m_held;
};

}  // namespace zolta::model
