/*
 * Fills the fit window from one reading of the main window and turns clicks back into input on the
 * main window's controls. A refresh goes from follow or prepare to fill, which collects the
 * inputs, runs both fits, the chart points and the season check, and hands the whole result or a
 * failure text to show. What show stores in m_results is what the chart is drawn from and what the
 * click handlers index, so rows, hot spots and stored vectors have to keep the same order.
 * FormCreate supplies the fixed texts and the list of chart constants that fill later reads by
 * index.
 */
#include "planning/fit/fit_window.h"

#include <array>
#include <string_view>

#include "model/number_text.h"
#include "planning/fit/fit_chart.h"
#include "planning/fit/fit_inputs.h"
#include "ui/convert_error.h"
#include "ui/messages.h"

namespace zolta::planning {
namespace {

// Both tables below fill this struct by position and nearly all its members are string views, so a
// text put in the wrong place still compiles. A new member needs its text at the same place in
// both tables, with its holes in the same order.
struct WindowTexts {
    std::string_view caption;
    // The present constant, its average, the fitted constant, its average and the count.
    std::string_view plain;
    // The failure text handed to show fills the hole.
    std::string_view noFit;
    // The constant, the spread, the sold-out matches and the count.
    std::string_view censored;
    std::string_view noCensored;  // the reason fills the hole
    std::string_view apply;       // the constant fills the hole
    std::string_view applyNone;   // without a constant to apply
    std::string_view applyPlainHint;
    std::string_view applyCensoredHint;
    std::string_view chartLabel;
    // In the order of ChartConstant, because fill casts the list's index straight to that enum.
    std::array<std::string_view, 3> chartConstants;
    std::string_view check;  // the number of problems fills the hole
    std::string_view checkNone;
    std::array<std::string_view, 2> checkHeadings;
    std::array<std::string_view, 2> checkHints;
};

constexpr WindowTexts kRussian{
    "Подбор константы",
    "Простой подбор: сейчас {}, средний коэффициент {}; подобрано {}, средний коэффициент {}; "
    "матчей: {}",
    "Подбора нет: {}",
    "С аншлагами как нижней границей: {}, разброс {}, аншлагов {} из {} матчей",
    "С аншлагами как нижней границей: константы нет, {}",
    "Применить {}",
    "Применить",
    "Ввести эту константу в поле константы, как если бы её набрали там; сезон изменится.",
    "Ввести константу подбора с аншлагами в поле константы, как если бы её набрали там; сезон "
    "изменится.",
    "График:",
    {"при текущей константе", "при простом подборе", "при подборе с аншлагами"},
    "Проверка сезона, замечаний: {} (щелчок по строке переходит к матчу)",
    "Проверка сезона: замечаний нет",
    {"Матч", "Замечание"},
    {"Номер матча", "Что выглядит неверным в этом матче"}};

constexpr WindowTexts kLatin{
    "Podbor konstanty",
    "Prostoi podbor: seichas {}, srednii koefficient {}; podobrano {}, srednii koefficient {}; "
    "matchei: {}",
    "Podbora net: {}",
    "S anshlagami kak nizhnei granicei: {}, razbros {}, anshlagov {} iz {} matchei",
    "S anshlagami kak nizhnei granicei: konstanty net, {}",
    "Primenit' {}",
    "Primenit'",
    "Vvesti etu konstantu v pole konstanty, kak esli by ee nabrali tam; sezon izmenitsia.",
    "Vvesti konstantu podbora s anshlagami v pole konstanty, kak esli by ee nabrali tam; sezon "
    "izmenitsia.",
    "Grafik:",
    {"pri tekuschei konstante", "pri prostom podbore", "pri podbore s anshlagami"},
    "Proverka sezona, zamechanii: {} (schelchok po stroke perehodit k matchu)",
    "Proverka sezona: zamechanii net",
    {"Match", "Zamechanie"},
    {"Nomer matcha", "Chto vygliadit nevernym v etom matche"}};

const WindowTexts& textsIn(bool latin) {
    return latin ? kLatin : kRussian;
}

std::string plainLine(const PlainFit& fit, bool latin) {
    return ui::fillIn(textsIn(latin).plain,
                      {model::formatInteger(fit.presentConstant),
                       model::formatGeneral(fit.presentAverage), model::formatInteger(fit.constant),
                       model::formatGeneral(fit.average), model::formatInteger(fit.count)});
}

// A failed fit is described by its reason alone; its constant, spread and counts are not read
// then.
std::string censoredLine(const CensoredFit& fit, bool latin) {
    const WindowTexts& texts = textsIn(latin);
    if (fit.failure)
        return ui::fillIn(texts.noCensored, {censoredFitReason(fit, latin)});
    return ui::fillIn(texts.censored,
                      {model::formatInteger(fit.constant), model::formatThousandths(fit.spread),
                       model::formatInteger(fit.soldOut), model::formatInteger(fit.count)});
}

// Cases that break, and an index that matches no enumerator, end at the last return. Choosing the
// censored fit while it has failed therefore draws the chart at the present constant instead of
// leaving it without one.
std::int32_t constantOf(ChartConstant choice, const PlainFit& plain, const CensoredFit& censored) {
    switch (choice) {
        case ChartConstant::Present:
            break;
        case ChartConstant::Plain:
            return plain.constant;
        case ChartConstant::Censored:
            if (!censored.failure)
                return censored.constant;
            break;
    }
    return plain.presentConstant;
}

// Row i stands for problems[i]; show and problemChosen both use a row number as an index into that
// vector, so rows must not be dropped or reordered here.
std::vector<ui::StringGrid::Row> checkRows(const std::vector<SeasonProblem>& problems) {
    std::vector<ui::StringGrid::Row> rows;
    rows.reserve(problems.size());
    for (const SeasonProblem& problem : problems)
        rows.push_back({{model::formatInteger(problem.match), problem.text}, false});
    return rows;
}

}  // namespace

// The five references are kept and not copied, so the objects behind them must outlive this
// window.
FitWindow::FitWindow(ui::TFormFit& window, ui::TForm1& form, const season::SeasonData& season,
                     const model::ForecastHandlers& forecast,
                     const model::PriceCurveHandlers& priceCurve)
    : m_window(window),
      m_form(form),
      m_season(season),
      m_forecast(forecast),
      m_priceCurve(priceCurve) {}

void FitWindow::FormCreate() {
    const WindowTexts& texts = textsIn(m_form.latinCaptions);
    m_window.setPosition(420, 60);
    m_window.setCaption(std::string(texts.caption));
    m_window.ApplyPlain.setHint(std::string(texts.applyPlainHint));
    m_window.ApplyCensored.setHint(std::string(texts.applyCensoredHint));
    m_window.chartLabel.setCaption(std::string(texts.chartLabel));
    // Passing the present index back in keeps the list's choice while its texts are set.
    m_window.chartConstant.setItems({texts.chartConstants.begin(), texts.chartConstants.end()},
                                    m_window.chartConstant.index());
    m_window.checkList.setHeadings({texts.checkHeadings.begin(), texts.checkHeadings.end()},
                                   {texts.checkHints.begin(), texts.checkHints.end()});
}

void FitWindow::ButtonFitClick() {
    // What it shows comes at the event's end, as every open window's does.
    m_window.show();
}

// Does nothing while the window is closed, which spares the main window's events the cost of both
// fits.
void FitWindow::follow() {
    if (m_window.visible())
        fill();
}

// The opposite condition to follow: a window that shows is already kept up to date there, so only
// a closed one is filled here.
void FitWindow::prepare() {
    if (!m_window.visible())
        fill();
}

void FitWindow::fill() {
    const bool latin = m_form.latinCaptions;
    try {
        // This one reading feeds both fits, the points and the check, so the parts of the window
        // cannot disagree with each other.
        const FitInputs inputs =
            collectFitInputs(m_form, m_season, m_forecast.k9Value(), m_priceCurve.coefficients());
        // The constant, points and problems start empty because the chart's constant can be chosen
        // only once both fits are known, and the points in turn need that constant.
        FitResults results{fitPlainConstant(inputs), fitCensoredConstant(inputs), 0, {}, {}};
        results.chartConstant =
            constantOf(static_cast<ChartConstant>(m_window.chartConstant.index()), results.plain,
                       results.censored);
        results.points = fitPoints(inputs, results.chartConstant);
        results.problems = checkSeason(inputs, m_season, latin);
        show(std::move(results), {});
    } catch (const ui::Refusal& refusal) {
        // A refusal while the results are being formed drops them all, so the window shows the
        // reason and no half of a fit.
        show(std::nullopt, refusal.what());
    }
}

void FitWindow::show(std::optional<FitResults> results, std::string failure) {
    // Has to be compared before the members are overwritten below. m_shown makes the first call
    // count as a change even if what it brings equals the members' initial values.
    const bool same = m_shown && results == m_results && failure == m_failure;
    const ui::Image& chart = m_window.chart;
    // The drawing depends on the picture's size as well, so a resized picture is redrawn even when
    // the results are the same.
    const bool sameSize = chart.width() == m_chartWidth && chart.height() == m_chartHeight;
    m_shown = true;
    m_results = std::move(results);
    m_failure = std::move(failure);
    const bool latin = m_form.latinCaptions;
    const WindowTexts& texts = textsIn(latin);

    // Without a constant the button loses its number and is disabled. The comparison is between
    // texts, not numbers: for a constant of 5200 the button is disabled when Edit25 reads "5200"
    // but stays enabled when it reads "05200".
    const auto showApply = [this, &texts](ui::Button& button, std::optional<std::int32_t> c) {
        const std::string text = c ? model::formatInteger(*c) : std::string();
        button.setCaption(c ? ui::fillIn(texts.apply, {text}) : std::string(texts.applyNone));
        // Typing the text Edit25 already shows would change nothing.
        button.setEnabled(c.has_value() && text != m_form.Edit25.text());
    };
    if (m_results) {
        const FitResults& r = *m_results;
        m_window.plainLine.setCaption(plainLine(r.plain, latin));
        m_window.censoredLine.setCaption(censoredLine(r.censored, latin));
        showApply(m_window.ApplyPlain, r.plain.constant);
        showApply(m_window.ApplyCensored, r.censored.failure
                                              ? std::nullopt
                                              : std::optional<std::int32_t>(r.censored.constant));
        m_window.checkLabel.setCaption(
            r.problems.empty()
                ? std::string(texts.checkNone)
                : ui::fillIn(texts.check,
                             {model::formatInteger(static_cast<std::int64_t>(r.problems.size()))}));
    } else {
        m_window.plainLine.setCaption(ui::fillIn(texts.noFit, {m_failure}));
        m_window.censoredLine.setCaption({});
        showApply(m_window.ApplyPlain, std::nullopt);
        showApply(m_window.ApplyCensored, std::nullopt);
        // Nothing was checked: the plain fit's line says why.
        m_window.checkLabel.setCaption({});
    }
    // Captions and buttons are set on each call, but the rows and the drawing are renewed only on
    // a change. This has to come before the selection below, which refers to the new rows.
    if (!same || !sameSize) {
        m_window.checkList.setRows(m_results ? checkRows(m_results->problems)
                                             : std::vector<ui::StringGrid::Row>{});
        drawChart();
    }

    // The chosen line stays while the main window shows its match (another line of the same
    // match is one arrow key away); otherwise the first line of the match on screen.
    ui::StringGrid& list = m_window.checkList;
    const int match = currentMatch();
    // Reads m_results without a test, so it may be called only for a row already checked against
    // the problems; the order of the conditions below sees to that.
    const auto lineOf = [this](int row) {
        return m_results->problems[static_cast<std::size_t>(row)].match;
    };
    int selected = list.selectedRow();
    // If rows 3 and 4 both belong to match 7 and row 4 is chosen, it stays chosen while match 7 is
    // on screen. Moving to match 9 picks the first row of match 9, or -1 when that match has no
    // row.
    if (!m_results || selected < 0 || selected >= static_cast<int>(m_results->problems.size()) ||
        lineOf(selected) != match) {
        selected = -1;
        for (int row = 0; m_results && row < static_cast<int>(m_results->problems.size()); ++row)
            if (lineOf(row) == match) {
                selected = row;
                break;
            }
    }
    list.setSelectedRow(selected);
}

// Notes the size drawn at, which show compares next time. Without results nothing is drawn between
// beginDrawing and finishDrawing.
void FitWindow::drawChart() {
    ui::Image& chart = m_window.chart;
    m_chartWidth = chart.width();
    m_chartHeight = chart.height();
    ui::RecordingCanvas& canvas = chart.beginDrawing();
    if (m_results) {
        std::vector<std::string> labels;
        labels.reserve(m_results->points.size());
        for (const FitPoint& point : m_results->points)
            labels.push_back(matchLabel(m_season, point.match));
        // Hot spots come back in the order of the points, which lets pointClicked use the spot
        // number as an index into them.
        chart.setHotSpots(drawFitChart(canvas, m_chartWidth, m_chartHeight, m_results->points,
                                       labels, m_results->chartConstant, m_form.latinCaptions));
    }
    chart.finishDrawing();
}

// Enters the text first and then leaves the field, in the order a user would. The constant is
// passed by value, so it stays the same even if these events lead back to show and replace
// m_results.
void FitWindow::applyConstant(std::int32_t constant) {
    m_form.Edit25.userSetText(model::formatInteger(constant));
    m_form.Edit25.exit();
}

void FitWindow::applyPlainClicked() {
    if (m_results)
        applyConstant(m_results->plain.constant);
}

// The button is disabled after a failed fit, but the test is repeated here so that a constant
// without a fit cannot reach Edit25.
void FitWindow::applyCensoredClicked() {
    if (m_results && !m_results->censored.failure)
        applyConstant(m_results->censored.constant);
}

// Goes through the full refresh. The chart's constant is part of the compared results, so a
// different one causes a redraw, while two choices that give the same constant leave the drawing
// alone if nothing else changed.
void FitWindow::chartConstantChosen() {
    follow();
}

// UpDown1 counts matches from 1, the same numbering as the match members of the points and
// problems, so no conversion is needed.
int FitWindow::currentMatch() const {
    return m_form.UpDown1.position();
}

void FitWindow::moveToMatch(int match) {
    m_form.UpDown1.setPosition(match);
}

// A spot number outside the points, such as a negative one, is ignored.
void FitWindow::pointClicked() {
    const int spot = m_window.chart.clickedSpot();
    if (m_results && spot >= 0 && spot < static_cast<int>(m_results->points.size()))
        moveToMatch(m_results->points[static_cast<std::size_t>(spot)].match);
}

// The row is checked against the stored problems, so a list without a selection moves nothing.
void FitWindow::problemChosen() {
    const int row = m_window.checkList.selectedRow();
    if (m_results && row >= 0 && row < static_cast<int>(m_results->problems.size()))
        moveToMatch(m_results->problems[static_cast<std::size_t>(row)].match);
}

}  // namespace zolta::planning
