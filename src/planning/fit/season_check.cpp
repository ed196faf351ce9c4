/*
 * Looks for entries in the season that are likely mistakes and returns one line of text for each,
 * sorted by match. Attendance and forecast are tested match by match over the collected inputs;
 * outliers need all the counted matches together, and duplicates are sought in the season's
 * records themselves. The tests append to one shared list, which run sorts at the end and hands
 * over. matchLabel, which names a match in these lines, also serves the chart.
 */
#include "planning/fit/season_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "model/factor_table.h"
#include "model/number_text.h"
#include "planning/planning_messages.h"

namespace zolta::planning {
namespace {

// The factor's name as the coefficient panel labels it: K1 to K8, K10 to K19, the extra one.
std::string factorName(std::size_t slot, bool latin) {
    // The slot is a position in FactorValues. Only the extra factor's name depends on the caption
    // mode; the others come from the factor table.
    const model::Factor factor = model::slotFactor(slot);
    return std::string(factor == model::Factor::Extra ? extraFactorName(latin)
                                                      : model::factorRow(factor).caption);
}

// Everything a record holds that goes into its forecast; the opponent's name, the real
// attendance and the skip flag do not.
auto inputsOf(const season::MatchRecord& r) {
    // The tuple holds references, so nothing is copied and the record must outlive it. A new
    // record field that affects the forecast has to be added here, or records differing only in it
    // would be reported as duplicates.
    return std::tie(r.OwnRank, r.OwnSS14, r.OwnSZ17, r.OpponentRank, r.OpponentSS14, r.OpponentSZ17,
                    r.LeagueSS14, r.LastHomeResult, r.LastResults, r.Weather, r.PriceIndex,
                    r.Tournament, r.OpponentSuccess, r.StadiumIndex, r.LastTactic, r.MarketingIndex,
                    r.FanClubIndex, r.Status, r.OpponentFanClubIndex);
}

// Meant for a single run: the object refers to the inputs and the season, and run gives its list
// away.
class SeasonCheck {
public:
    SeasonCheck(const FitInputs& inputs, const season::SeasonData& season, bool latin)
        : m_inputs(inputs), m_season(season), m_latin(latin) {}

    std::vector<SeasonProblem> run() {
        for (const FitMatch& match : m_inputs.matches) {
            checkReal(match);
            checkForecast(match);
        }
        checkOutliers();
        checkDuplicates();
        // The tests append in their own order, so a duplicate found at match 3 stands after an
        // outlier at match 5 until this sort. Within a match the order is that of the problem
        // codes.
        std::stable_sort(m_problems.begin(), m_problems.end(),
                         [](const SeasonProblem& a, const SeasonProblem& b) {
                             return std::tie(a.match, a.code) < std::tie(b.match, b.code);
                         });
        // A member is not moved from implicitly on return; without std::move the list would be
        // copied.
        return std::move(m_problems);
    }

private:
    void add(int match, SeasonProblemCode code, std::string text) {
        m_problems.push_back({match, code, std::move(text)});
    }

    // Tests the record's own figure, not the one the report shows. Zero is tested first and gets
    // its own code; a figure equal to the ceiling is accepted, so with a ceiling of 16000 only
    // 16001 and above are reported.
    void checkReal(const FitMatch& match) {
        const std::string label = matchLabel(m_season, match.number);
        const std::int32_t real = match.storedReal;
        if (real == 0)
            add(match.number, SeasonProblemCode::ZeroReal, zeroRealLine(label, m_latin));
        else if (real > match.ceiling)
            add(match.number, SeasonProblemCode::RealRange,
                realAboveCeilingLine(label, model::formatInteger(real),
                                     model::formatInteger(match.ceiling), m_latin));
        else if (real < 0)
            add(match.number, SeasonProblemCode::RealRange,
                realBelowZeroLine(label, model::formatInteger(real), m_latin));
    }

    void checkForecast(const FitMatch& match) {
        const double k9 =
            match.followsConstant ? static_cast<double>(m_inputs.presentConstant) : match.fixedK9;
        // With K9 at zero the constant itself accounts for an empty forecast, and blaming the
        // match's factors would mislead.
        if (match.forecast > 0 || k9 == 0.0)
            return;
        const std::string label = matchLabel(m_season, match.number);
        const std::string forecast = model::formatInteger(match.forecast);
        const std::string constant = model::formatInteger(model::truncateToInt32(k9));
        // Finds the first factor that is exactly zero, whose distance from the start is its slot.
        // If there is none, the line gives only the forecast and the constant.
        const auto zero = std::find(match.factors.begin(), match.factors.end(), 0.0);
        add(match.number, SeasonProblemCode::ZeroForecast,
            zero == match.factors.end()
                ? noForecastLine(label, forecast, constant, m_latin)
                : zeroFactorLine(
                      label, forecast, constant,
                      factorName(static_cast<std::size_t>(zero - match.factors.begin()), m_latin),
                      m_latin));
    }

    // Each counted match against the mean and spread of the others' log coefficients, so that
    // the far one does not widen the yardstick it is measured with.
    void checkOutliers() {
        // The two vectors run in parallel: logs[i] belongs to counted[i]. Logarithms make ratios
        // symmetric, so coefficients 2 and 0.5 lie equally far from 1; a coefficient of zero has
        // no logarithm and is left out.
        std::vector<const FitMatch*> counted;
        std::vector<double> logs;
        for (const FitMatch& match : m_inputs.matches) {
            if (match.counted && match.coefficient > 0.0) {
                counted.push_back(&match);
                logs.push_back(std::log(match.coefficient));
            }
        }
        if (logs.size() < static_cast<std::size_t>(kMinOutlierMatches))
            return;
        const auto others = static_cast<double>(logs.size() - 1);
        for (std::size_t i = 0; i < logs.size(); ++i) {
            double sum = 0.0;
            for (std::size_t j = 0; j < logs.size(); ++j)
                sum += j == i ? 0.0 : logs[j];
            const double mean = sum / others;
            double squares = 0.0;
            for (std::size_t j = 0; j < logs.size(); ++j)
                squares += j == i ? 0.0 : (logs[j] - mean) * (logs[j] - mean);
            // Sample deviation of the others. With logs 0, 0.1, 0.2 and 0.5, the last is measured
            // against a mean of 0.1 and a spread of sqrt(0.02 / 2) = 0.1, so it lies 4 spreads
            // away.
            const double spread = std::sqrt(squares / (others - 1.0));
            // Others all alike give no spread to measure by.
            if (!(spread > 0.0))
                continue;
            const double spreads = std::abs(logs[i] - mean) / spread;
            if (spreads > kOutlierSpreads) {
                const FitMatch& match = *counted[i];
                // The distance is cut to one decimal, not rounded, so 3.97 is shown as 3.9 and the
                // text does not overstate it.
                add(match.number, SeasonProblemCode::Outlier,
                    outlierLine(matchLabel(m_season, match.number),
                                model::formatGeneral(match.coefficient),
                                model::formatGeneral(std::floor(spreads * 10.0) / 10.0), m_latin));
            }
        }
    }

    void checkDuplicates() {
        // The clamp keeps the indexes within the records whatever count the season holds.
        const int n = std::clamp(m_season.MatchCount, 0, season::kMaxRecords);
        for (int later = 1; later < n; ++later) {
            // Unfilled records are passed over on both sides, since two blank ones would otherwise
            // match each other.
            if (!m_season.RecordIsFilled(later))
                continue;
            const auto& record = m_season.Matches[static_cast<std::size_t>(later)];
            for (int first = 0; first < later; ++first) {
                if (m_season.RecordIsFilled(first) &&
                    inputsOf(m_season.Matches[static_cast<std::size_t>(first)]) ==
                        inputsOf(record)) {
                    add(later + 1, SeasonProblemCode::Duplicate,
                        duplicateLine(matchLabel(m_season, later + 1),
                                      model::formatInteger(first + 1), m_latin));
                    // Stops at the earliest equal record, so each later one is reported once: if
                    // matches 2, 5 and 9 are alike, 5 and 9 both name 2.
                    break;
                }
            }
        }
    }

    const FitInputs& m_inputs;
    const season::SeasonData& m_season;
    const bool m_latin;
    std::vector<SeasonProblem> m_problems;
};

}  // namespace

// The number counts from 1 and must have a record: 5 reads Matches[4]. An empty name leaves the
// number alone, without brackets.
std::string matchLabel(const season::SeasonData& season, int number) {
    std::string label = model::formatInteger(number);
    const std::string name =
        season::nameText(season.Matches[static_cast<std::size_t>(number - 1)].OpponentName);
    if (!name.empty())
        label += " (" + name + ")";
    return label;
}

std::string_view problemCodeName(SeasonProblemCode code) {
    switch (code) {
        case SeasonProblemCode::ZeroReal:
            return "zero-real";
        case SeasonProblemCode::RealRange:
            return "real-range";
        case SeasonProblemCode::ZeroForecast:
            return "zero-forecast";
        case SeasonProblemCode::Outlier:
            return "outlier";
        case SeasonProblemCode::Duplicate:
            return "duplicate";
    }
    // Reached only by a value that is none of the enumerators; it gives an empty name.
    return {};
}

std::vector<SeasonProblem> checkSeason(const FitInputs& inputs, const season::SeasonData& season,
                                       bool latin) {
    return SeasonCheck(inputs, season, latin).run();
}

}  // namespace zolta::planning
