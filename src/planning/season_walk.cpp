#include "planning/season_walk.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/factor_table.h"
#include "model/forecast.h"
#include "model/model_messages.h"
#include "model/number_text.h"
#include "model/recalculation.h"
#include "model/selection_coefficients.h"
#include "model/standing_coefficients.h"
#include "model/strength_coefficients.h"
#include "reports/season_report.h"
#include "season/match_restore.h"
#include "ui/convert_error.h"

namespace zolta::planning {
namespace {

using model::Factor;

// The texts the restore and the report touch, as the window holds them between two moves.
// Texts are kept as texts, because a handler runs only when a text really changes.
struct ShownMatch {
    std::array<std::string, model::kFactorFieldCount> factors;
    double k9 = 0.0;
    std::string constant;          // Edit25
    std::string matchNumber;       // Edit26
    int position = 0;              // UpDown1
    int ownRank = 0;               // UpDown2
    int opponentRank = 0;          // UpDown3
    std::string ownRankText;       // Edit31
    std::string opponentRankText;  // Edit32
    std::string forecast;          // Edit22
    std::string real;              // Edit27
    std::string coefficient;       // Label39
    bool skip = false;             // CheckBox3
    int stadium = 0;               // ComboBox8
    int price = 0;                 // ComboBox4
};

// What selecting an item from code leaves in a list: the index, or none when it is outside.
int selected(const ui::ListBox& list, int index) {
    return list.holds(index) ? index : -1;
}

// A figure as its field reads it back once the restore has written it.
double shownValue(double figure) {
    return model::parseDecimal(model::formatGeneral(figure));
}

class ReportWalk {
public:
    ReportWalk(const ui::TForm1& form, const season::SeasonData& season, double k9,
               const model::CurveCoefficients& curve)
        : m_form(form), m_season(season), m_curve(curve), m_division(form.ComboBox6.index()) {
        for (std::size_t slot = 0; slot < m_shown.factors.size(); ++slot)
            m_shown.factors[slot] = model::factorFieldAt(form, slot).text();
        m_shown.k9 = k9;
        m_shown.constant = form.Edit25.text();
        m_shown.matchNumber = form.Edit26.text();
        m_shown.position = form.UpDown1.position();
        m_shown.ownRank = form.UpDown2.position();
        m_shown.opponentRank = form.UpDown3.position();
        m_shown.ownRankText = form.Edit31.text();
        m_shown.opponentRankText = form.Edit32.text();
        m_shown.forecast = form.Edit22.text();
        m_shown.real = form.Edit27.text();
        m_shown.coefficient = form.Label39.caption();
        m_shown.skip = form.CheckBox3.checked();
        m_shown.stadium = form.ComboBox8.index();
        m_shown.price = form.ComboBox4.index();
    }

    std::vector<WalkedMatch> run() {
        const int n = std::clamp(m_season.MatchCount, 0, season::kMaxRecords);
        std::vector<WalkedMatch> walked;
        walked.reserve(static_cast<std::size_t>(n));
        for (int k = 1; k <= n; ++k) {
            moveTo(k);
            WalkedMatch match;
            match.number = k;
            match.listed = !m_shown.skip;
            if (match.listed) {
                match.coefficient = model::parseDecimal(m_shown.coefficient);
                const std::int32_t real =
                    m_season.Matches[static_cast<std::size_t>(k - 1)].RealAttendance;
                match.ceiling = model::attendanceCeiling(m_shown.stadium);
                match.stadiumIndex = m_shown.stadium;
                match.priceIndex = m_shown.price;
                match.counted =
                    reports::isCountedMatch(real, match.ceiling, m_form.CheckBox2.checked());
                recordTerms(match);
            }
            walked.push_back(match);
        }
        return walked;
    }

    // The restore a move to match k runs, whether or not the window shows k already.
    RestoredMatch restore(int k) {
        m_shown.position = k;
        m_shown.matchNumber = model::formatInteger(k);
        restoreAt(k - 1);
        return {m_factors, m_shown.k9, m_forecast, model::parseInteger(m_shown.real)};
    }

private:
    void recordTerms(WalkedMatch& match) const {
        match.shownAsIs = !m_recalculated;
        if (match.shownAsIs)
            return;
        match.factors = m_factors;
        match.k9 = m_shown.k9;
        match.k9FromEdit25 = m_k9FromEdit25;
        match.forecast = m_forecast;
        match.real = model::parseInteger(m_shown.real);
    }

    // The spinner clamps, writes a new position into Edit26, and its change restores the match.
    void moveTo(int k) {
        const int target = std::max(std::min(k, m_form.UpDown1.max()), m_form.UpDown1.min());
        if (target == m_shown.position)
            return;
        m_shown.position = target;
        if (!changeText(m_shown.matchNumber, model::formatInteger(target)))
            return;
        const int index = target - 1;
        if (index < 0 || index >= season::kMaxRecords)
            return;
        restoreAt(index);
    }

    void restoreAt(int index) {
        m_resultChanged = false;
        restore(season::restoredEntry(m_season, index, m_form.ComboBox20.index()));
        recalculate();
    }

    // The open slot's strength figures reach no factor until they are left, and its ranks, stars
    // and skip flag stay.
    void restore(const season::RestoredEntry& e) {
        const std::optional<season::StoredOnlyFigures>& stored = e.stored;
        double own = 0.0;
        double opponent = 0.0;
        if (stored) {
            own = shownValue(e.ownStrength);
            opponent = shownValue(e.opponentStrength);
            const double league = shownValue(e.leagueStrength);
            if (moveRank(m_form.UpDown2, m_shown.ownRank, m_shown.ownRankText, stored->ownRank))
                ownRankChanged();
            if (moveRank(m_form.UpDown3, m_shown.opponentRank, m_shown.opponentRankText,
                         stored->opponentRank))
                fairPlayK15();
            set(Factor::K13,
                model::strengthK13(model::narrowToFloat(own), model::narrowToFloat(opponent)));
            set(Factor::K14,
                model::strengthK14(model::narrowToFloat(opponent), model::narrowToFloat(league)));
        }

        lastHomeResult(selected(m_form.ComboBox1, e.lastHomeResult));
        std::array<int, 5> lastResults{};
        for (std::size_t i = 0; i < lastResults.size(); ++i)
            lastResults[i] = selected(*m_form.lastResultLists()[i], e.lastResults[i]);
        set(Factor::K2, model::lastFiveK2(lastResults));
        price(selected(m_form.ComboBox4, e.price));
        tournament(selected(m_form.ComboBox5, e.tournament));
        set(Factor::K7, model::opponentK7(selected(m_form.ComboBox7, e.opponentSuccess)));
        stadium(selected(m_form.ComboBox8, e.stadium));
        if (e.constant)
            correctionConstant(*e.constant);
        tactic(selected(m_form.ComboBox10, e.tactic));
        set(Factor::K11, model::marketingK11(selected(m_form.ComboBox11, e.marketing)));
        set(Factor::K12, model::fanClubK12(selected(m_form.ComboBox12, e.fanClub),
                                           selected(m_form.ComboBox121, e.opponentFanClub)));
        status(selected(m_form.ComboBox17, e.status));
        if (!stored) {
            realAttendance(model::formatInteger(model::attendanceCeiling(m_shown.stadium)));
            return;
        }
        realAttendance(model::formatInteger(stored->real));
        set(Factor::K18, model::starsK18(shownValue(stored->ownStars),
                                         shownValue(stored->opponentStars), own, opponent));
        m_shown.skip = stored->skip;
    }

    static bool changeText(std::string& shown, std::string text) {
        if (shown == text)
            return false;
        shown = std::move(text);
        return true;
    }

    void set(Factor factor, double value) {
        m_shown.factors[model::fieldSlot(factor)] = model::formatGeneral(value);
    }
    void set(Factor factor, std::string_view text) {
        m_shown.factors[model::fieldSlot(factor)] = std::string(text);
    }

    // A rank spinner clamps and writes a new position into its field; true when the field's
    // text changed, so that its change handler runs.
    static bool moveRank(const ui::SpinButton& spin, int& position, std::string& text, int rank) {
        const int target = std::max(std::min(rank, spin.max()), spin.min());
        if (target == position)
            return false;
        position = target;
        return changeText(text, model::formatInteger(target));
    }

    // Edit31Change. Its K19 is written again by the status below with the new status.
    void ownRankChanged() {
        fairPlayK15();
        set(Factor::K16, model::standingK16(model::parseInteger(m_shown.ownRankText), m_division));
    }
    void fairPlayK15() {
        set(Factor::K15,
            model::standingK15(model::parseInteger(m_shown.ownRankText),
                               model::parseInteger(m_shown.opponentRankText), m_division));
    }

    void lastHomeResult(int index) {
        const auto factors = model::lastHomeFactors(index);
        if (!factors) {
            set(Factor::Extra, "1,0");
            return;
        }
        set(Factor::K1, factors->k1);
        set(Factor::Extra, factors->extra);
    }
    void price(int index) {
        m_shown.price = index;
        if (const auto k4 = model::priceCoefficient(m_form.ComboBox20.index(), index, m_curve))
            set(Factor::K4, m_k4Texts.text(*k4, index).text());
    }
    void tournament(int index) {
        if (const auto k5 = model::tournamentK5(index))
            set(Factor::K5, *k5);
    }
    // ComboBox8Change also starts the real attendance at a full house.
    void stadium(int index) {
        m_shown.stadium = index;
        set(Factor::K8, model::stadiumK8(index));
        realAttendance(model::formatInteger(model::attendanceCeiling(index)));
    }
    void tactic(int index) {
        if (const auto k10 = model::tacticK10(index))
            set(Factor::K10, *k10);
    }
    void status(int index) {
        if (const auto k17 = model::statusK17(index))
            set(Factor::K17, *k17);
        set(Factor::K19,
            model::promotionK19(model::parseInteger(m_shown.ownRankText), m_division, index));
    }

    // A new text runs Edit25Change, which takes it up as K9.
    void correctionConstant(const season::RestoredConstant& constant) {
        m_k9FromEdit25 = constant.fromShownShape;
        if (changeText(m_shown.constant, model::formatInteger(constant.value)))
            m_shown.k9 = static_cast<double>(model::parseInteger(m_shown.constant));
    }

    void realAttendance(std::string text) {
        if (changeText(m_shown.real, std::move(text)))
            m_resultChanged = true;
    }

    // Edit1Change over the restored factors, then Edit27Change when the forecast or the real
    // attendance changed on the way: Label39 follows whichever changed last.
    void recalculate() {
        for (std::size_t i = 0; i < m_factors.size(); ++i)
            m_factors[i] = model::parseDecimal(m_shown.factors[i]);
        m_recalculated = true;
        // Only the forecast is followed here, so only its refusal stops the walk; an income out
        // of range, which Edit1Change would refuse too, goes through.
        const std::optional<std::int32_t> forecast =
            model::recalculateAttendance(m_factors, m_shown.k9);
        if (!forecast)
            throw ui::UserError(model::forecastOutOfRangeMessage(m_form.latinCaptions));
        m_forecast = *forecast;
        if (changeText(m_shown.forecast, model::formatInteger(m_forecast)))
            m_resultChanged = true;
        if (!m_resultChanged)
            return;
        const auto coefficient = model::matchCoefficient(model::parseInteger(m_shown.real),
                                                         model::parseInteger(m_shown.forecast));
        m_shown.coefficient = coefficient ? model::formatGeneral(*coefficient) : "0";
    }

    const ui::TForm1& m_form;
    const season::SeasonData& m_season;
    const model::CurveCoefficients& m_curve;
    const int m_division;  // ComboBox6, which no restore changes
    ShownMatch m_shown;
    // A season is played at a few prices.
    model::PriceCoefficientTexts m_k4Texts;
    bool m_resultChanged = false;
    // The factors and the forecast of the last recalculation, once the walk has made one.
    bool m_recalculated = false;
    model::FactorValues m_factors{};
    std::int32_t m_forecast = 0;
    bool m_k9FromEdit25 = true;
};

}  // namespace

std::vector<WalkedMatch> walkSeasonReport(const ui::TForm1& form, const season::SeasonData& season,
                                          double k9, const model::CurveCoefficients& curve) {
    return ReportWalk(form, season, k9, curve).run();
}

RestoredMatch restoreMatchValues(const ui::TForm1& form, const season::SeasonData& season,
                                 double k9, const model::CurveCoefficients& curve, int number) {
    return ReportWalk(form, season, k9, curve).restore(number);
}

std::vector<double> countedMatchCoefficients(const ui::TForm1& form,
                                             const season::SeasonData& season, double k9,
                                             const model::CurveCoefficients& curve) {
    std::vector<double> coefficients;
    for (const WalkedMatch& match : walkSeasonReport(form, season, k9, curve))
        if (match.counted)
            coefficients.push_back(match.coefficient);
    return coefficients;
}

}  // namespace zolta::planning
