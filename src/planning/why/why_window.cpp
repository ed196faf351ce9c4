/*
 * Keeps a window that compares two stored matches in step with the main window and the season.
 * Filling it settles the choice in both lists, restores the two matches, and turns them into a
 * waterfall or a reason for having none; the table, the labels and the chart are then written from
 * that result. The same path serves a visible window after an event and a closed one being
 * prepared, while the button's click only resets the choice and shows the window. One flag tells
 * whether the lists follow the main window's match or the user's pick, and a copy of what was last
 * drawn spares needless redrawing.
 */
#include "planning/why/why_window.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/factor_table.h"
#include "model/number_text.h"
#include "planning/planning_messages.h"
#include "planning/season_walk.h"
#include "planning/why/waterfall_chart.h"
#include "planning/why/waterfall_table.h"
#include "ui/convert_error.h"
#include "ui/messages.h"

namespace zolta::planning {
namespace {

// Filled by position in both languages: a new field needs its text at the same place in each, or
// the later texts shift.
struct WindowTexts {
    std::string_view caption;
    std::string_view matchA;
    std::string_view matchB;
    std::string_view matchAHint;
    std::string_view matchBHint;
    std::array<std::string_view, kWaterfallColumnCount> columnHints;
    std::string_view change;       // both forecasts and the difference
    std::string_view equal;        // the forecast
    std::string_view real;         // both real attendances and the difference
    std::string_view unexplained;  // the ratio, coefficient B, coefficient A
    std::string_view unknownPart;  // why there is no ratio
    std::string_view extraHint;
};

constexpr WindowTexts kRussian{
    "Почему изменилась посещаемость",
    "Матч A:",
    "Матч B:",
    "Матч, от которого считается изменение",
    "Матч, к которому приходит изменение",
    {"K1 … K19 и доп. множитель KX, как их покажет восстановление матча", "Множитель в матче A",
     "Множитель в матче B", "Натуральный логарифм отношения B к A; 0, если множитель тот же",
     "Доля изменения прогноза, пропорционально логарифмам; вместе они дают разницу прогнозов"},
    "Прогноз: {} → {}, разница {}",
    "Множители обоих матчей одинаковы: прогноз тот же, {}",
    "Реальная посещаемость: {} → {}, разница {}",
    "Модель не объясняет: ×{}, отношение коэффициентов матчей {} ÷ {}",
    "Модель не объясняет: не определить, {}",
    "Доп. множитель результата последнего домашнего матча."};

constexpr WindowTexts kLatin{
    "Pochemu izmenilas' poseshchaemost'",
    "Match A:",
    "Match B:",
    "Match, ot kotorogo schitaetsia izmenenie",
    "Match, k kotoromu prihodit izmenenie",
    {"K1 … K19 i dop. mnozhitel' KX, kak ih pokazhet vosstanovlenie matcha",
     "Mnozhitel' v matche A", "Mnozhitel' v matche B",
     "Natural'nyi logarifm otnosheniia B k A; 0, esli mnozhitel' tot zhe",
     "Dolia izmeneniia prognoza, proporcional'no logarifmam; vmeste oni daiut raznicu prognozov"},
    "Prognoz: {} → {}, raznica {}",
    "Mnozhiteli oboih matchei odinakovy: prognoz tot zhe, {}",
    "Real'naia poseschaemost': {} → {}, raznica {}",
    "Model' ne ob'iasniaet: ×{}, otnoshenie koefficientov matchei {} ÷ {}",
    "Model' ne ob'iasniaet: ne opredelit', {}",
    "Dop. mnozhitel' rezul'tata poslednego domashnego matcha."};

const WindowTexts& textsIn(bool latin) {
    return latin ? kLatin : kRussian;
}

// Match numbers count from 1 and the stored records from 0, so match 12 is read from Matches[11].
// Without an opponent's name the item ends at the colon.
std::string matchItem(const season::SeasonData& season, int number) {
    const std::string opponent =
        season::nameText(season.Matches[static_cast<std::size_t>(number - 1)].OpponentName);
    return model::formatInteger(number) + ":" + (opponent.empty() ? "" : " " + opponent);
}

// A problem with the split comes first, as its reason replaces the forecasts' line. Only when
// there is none does the choice fall between equal factors and a change.
std::string splitLine(const FactorWaterfall& w, bool latin) {
    const WindowTexts& t = textsIn(latin);
    switch (w.problem) {
        case SplitProblem::FactorNotPositive: {
            // problemFactor and problemInA are read for this problem alone; they pick the factor
            // and the match whose value is quoted.
            const WaterfallFactor& f = w.factors[w.problemFactor];
            return nonPositiveFactorReason(waterfallFactorName(w.problemFactor),
                                           w.problemInA ? "A" : "B",
                                           model::formatGeneral(w.problemInA ? f.a : f.b), latin);
        }
        case SplitProblem::LogsSumToZero:
            return cancellingLogsReason(latin);
        case SplitProblem::SplitOutOfRange:
            return splitOutOfRangeReason(latin);
        case SplitProblem::None:
            break;
    }
    // Tests the factors, not the forecasts: changed factors that still lead to equal forecasts get
    // the line with both figures and the difference.
    if (std::none_of(w.factors.begin(), w.factors.end(),
                     [](const WaterfallFactor& f) { return f.changed(); }))
        return ui::fillIn(t.equal, {model::formatInteger(w.forecastA)});
    return ui::fillIn(t.change,
                      {model::formatInteger(w.forecastA), model::formatInteger(w.forecastB),
                       model::formatSignedInteger(w.difference())});
}

std::string unexplainedLine(const FactorWaterfall& w, bool latin) {
    const WindowTexts& t = textsIn(latin);
    // A ratio implies that both coefficients are present, so they are read without a test. B goes
    // before A, since the text shows B ÷ A.
    if (const std::optional<double> ratio = w.unexplainedRatio())
        return ui::fillIn(t.unexplained, {model::formatThousandths(*ratio),
                                          model::formatThousandths(*w.coefficientB),
                                          model::formatThousandths(*w.coefficientA)});
    // A missing coefficient counts as 0 here. When both are missing or 0, A is the one named; B is
    // named only when A is usable.
    const bool missingA = w.coefficientA.value_or(0.0) == 0.0;
    return ui::fillIn(t.unknownPart, {zeroCoefficientReason(missingA ? "A" : "B", latin)});
}

std::vector<ui::StringGrid::Row> gridRows(const FactorWaterfall& w, bool latin) {
    std::vector<ui::StringGrid::Row> rows;
    rows.reserve(kWaterfallFactorCount + 1);
    for (std::size_t i = 0; i < kWaterfallFactorCount; ++i) {
        const WaterfallRowFields fields = waterfallRowFields(w, i);
        rows.push_back({{fields.begin(), fields.end()}, false});
    }
    const WaterfallRowFields total = waterfallTotalFields(w, latin);
    // The flag sets the total apart from the factors' rows; it has to stay last, as the rows are
    // shown in this order.
    rows.push_back({{total.begin(), total.end()}, true});
    return rows;
}

// The main window's hint of each factor: its label's, or its field's where it has no label; the
// extra factor has neither.
WaterfallLabels chartLabels(const ui::TForm1& f, const ui::TFormWhy& window, bool latin) {
    WaterfallLabels labels;
    // The index into kFactors is also the index into factorHints, so the table must list the
    // factors in the waterfall's order.
    for (std::size_t i = 0; i < model::kFactors.size(); ++i) {
        const model::FactorRow& row = model::kFactors[i];
        if (row.factor == model::Factor::Extra)
            labels.factorHints[i] = textsIn(latin).extraHint;
        else
            labels.factorHints[i] = row.label ? (f.*row.label).hint() : (f.*row.field).hint();
    }
    // Read from the lists as they stand, so pickMatches has to run before the chart is drawn.
    labels.matchA = window.MatchA.text();
    labels.matchB = window.MatchB.text();
    labels.latin = latin;
    return labels;
}

}  // namespace

// Keeps references only: the window, the form, the season and both handlers must outlive this
// object.
WhyWindow::WhyWindow(ui::TFormWhy& window, const ui::TForm1& form, const season::SeasonData& season,
                     const model::ForecastHandlers& forecast,
                     const model::PriceCurveHandlers& priceCurve)
    : m_window(window),
      m_form(form),
      m_season(season),
      m_forecast(forecast),
      m_priceCurve(priceCurve) {}

void WhyWindow::FormCreate() {
    const bool latin = m_form.latinCaptions;
    const WindowTexts& texts = textsIn(latin);
    m_window.setPosition(440, 20);
    m_window.setCaption(std::string(texts.caption));
    m_window.matchALabel.setCaption(std::string(texts.matchA));
    m_window.matchBLabel.setCaption(std::string(texts.matchB));
    m_window.MatchA.setHint(std::string(texts.matchAHint));
    m_window.MatchB.setHint(std::string(texts.matchBHint));
    const auto& headings = waterfallHeadings(latin);
    m_window.factorTable.setHeadings({headings.begin(), headings.end()},
                                     {texts.columnHints.begin(), texts.columnHints.end()});
}

void WhyWindow::ButtonWhyClick() {
    // A click while the window is already open keeps the user's picks.
    if (!m_window.visible())
        takeOpeningChoices();
    // What it shows comes at the event's end, as every open window's does.
    m_window.show();
}

// Only notes that the user chose; the choice itself is read from the lists by the next
// pickMatches.
void WhyWindow::matchPicked() {
    m_userPicked = true;
}

// The items are built anew each time, so the lists take up changed names and a changed number of
// matches. List index 0 stands for match 1.
void WhyWindow::pickMatches(int count) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number)
        items.push_back(matchItem(m_season, number));
    const auto inSeason = [count](const ui::ListBox& list) {
        return list.index() >= 0 && list.index() < count;
    };
    // The picks are read before setItems replaces the lists further down.
    int a = m_window.MatchA.index();
    int b = m_window.MatchB.index();
    // One pick outside the season drops both, so a match the user chose is not paired with a
    // default one.
    if (!m_userPicked || !inSeason(m_window.MatchA) || !inSeason(m_window.MatchB)) {
        // The open slot after the last match is no stored match: the last one stands for it.
        b = std::clamp(m_form.UpDown1.position(), 1, std::max(count, 1)) - 1;
        // With 10 stored matches and position 11, b is 9 and a is 8, which are matches 10 and 9.
        // At position 1 both are 0, and the match is compared with itself.
        a = std::max(b - 1, 0);
        m_userPicked = false;
    }
    // An empty season leaves both indexes at 0, which names no item, so -1 is passed instead.
    m_window.MatchA.setItems(items, count > 0 ? a : -1);
    m_window.MatchB.setItems(std::move(items), count > 0 ? b : -1);
}

void WhyWindow::follow() {
    if (m_window.visible())
        fill();
}

void WhyWindow::prepare() {
    // Going on with an open window would discard the user's picks; follow keeps that one up to
    // date.
    if (m_window.visible())
        return;
    // Has to come before fill, where pickMatches reads the flag.
    takeOpeningChoices();
    fill();
}

// An opening compares the current match with the one before, whatever was picked last time.
void WhyWindow::takeOpeningChoices() {
    m_userPicked = false;
}

void WhyWindow::fill() {
    // The count bounds the indexes into the stored matches: a negative one becomes 0, one that is
    // too large is cut to kMaxRecords.
    const int count = std::clamp(m_season.MatchCount, 0, season::kMaxRecords);
    pickMatches(count);
    const bool latin = m_form.latinCaptions;
    // Without this return the lists' index of -1 would ask for match 0 to be restored.
    if (count == 0) {
        show(std::nullopt, noStoredMatchesReason(latin));
        return;
    }
    try {
        const auto restored = [this](const ui::ListBox& list) {
            return restoreMatchValues(m_form, m_season, m_forecast.k9Value(),
                                      m_priceCurve.coefficients(), list.index() + 1);
        };
        // Both matches are restored and split before show starts, so a refusal from either step
        // leaves the window untouched until the handler writes the reason.
        show(factorWaterfall(restored(m_window.MatchA), restored(m_window.MatchB)), {});
    } catch (const ui::Refusal& refusal) {
        show(std::nullopt, noComparisonReason(refusal.what(), latin));
    }
}

// The reason is used only without a waterfall. The member is set first because drawChart reads it,
// and drawChart runs last.
void WhyWindow::show(std::optional<FactorWaterfall> waterfall, const std::string& reason) {
    const bool latin = m_form.latinCaptions;
    m_waterfall = std::move(waterfall);
    m_window.factorTable.setRows(m_waterfall ? gridRows(*m_waterfall, latin)
                                             : std::vector<ui::StringGrid::Row>{});
    m_window.splitLabel.setCaption(m_waterfall ? splitLine(*m_waterfall, latin) : reason);
    if (m_waterfall) {
        const FactorWaterfall& w = *m_waterfall;
        // Widening realB first makes the subtraction run in 64 bits, so the difference of two
        // 32-bit figures cannot overflow.
        m_window.realLabel.setCaption(
            ui::fillIn(textsIn(latin).real,
                       {model::formatInteger(w.realA), model::formatInteger(w.realB),
                        model::formatSignedInteger(static_cast<std::int64_t>(w.realB) - w.realA)}));
        m_window.unexplainedLabel.setCaption(unexplainedLine(w, latin));
    } else {
        // Emptied so that the figures of an earlier comparison do not stay beside the reason.
        m_window.realLabel.setCaption({});
        m_window.unexplainedLabel.setCaption({});
    }
    drawChart();
}

void WhyWindow::drawChart() {
    ui::Image& chart = m_window.chart;
    const WaterfallLabels labels = chartLabels(m_form, m_window, m_form.latinCaptions);
    const bool sameSize = chart.width() == m_chartWidth && chart.height() == m_chartHeight;
    // The labels hold the match names, the hints and the language, so a change in one of them
    // redraws the chart even with the same figures. m_drawn forces the first drawing, when the
    // initial values could equal the current ones.
    if (m_drawn && sameSize && m_waterfall == m_drawnWaterfall && labels == m_drawnLabels)
        return;
    m_drawn = true;
    m_chartWidth = chart.width();
    m_chartHeight = chart.height();
    m_drawnWaterfall = m_waterfall;
    m_drawnLabels = labels;
    ui::RecordingCanvas& canvas = chart.beginDrawing();
    // Without a comparison the drawing is still begun and finished, with nothing painted on it
    // here.
    if (m_waterfall)
        chart.setHotSpots(
            drawWaterfallChart(canvas, m_chartWidth, m_chartHeight, *m_waterfall, labels));
    chart.finishDrawing();
}

}  // namespace zolta::planning
