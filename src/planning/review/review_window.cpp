/*
 * Keeps the season review window in step with the main form. follow and prepare both lead to fill,
 * which snapshots the inputs, reuses the last review if they are unchanged and otherwise computes
 * a new one; a refusal becomes a message in place of the review. show then puts the outcome in the
 * labels, and refills the table and chart only when the review or the chart's size has changed.
 * The members holding the last inputs, review and chart size are what these comparisons rest on.
 */
#include "planning/review/review_window.h"

#include <array>
#include <cmath>
#include <string_view>

#include "model/number_text.h"
#include "planning/coefficient_spread.h"
#include "planning/price/price_plan.h"
#include "planning/review/review_chart.h"
#include "planning/review/review_inputs.h"
#include "planning/review/review_table.h"
#include "ui/convert_error.h"
#include "ui/messages.h"

namespace zolta::planning {
namespace {

// Has to equal the number of fields reviewRowFields returns. A heading too many would not compile,
// but one too few would silently leave the last column's heading empty.
constexpr std::size_t kColumnCount = 10;

// Both languages are filled by position, so a new field needs its text at the same place in each.
// The holes get their values in order from one list, so a translation cannot reorder them.
struct WindowTexts {
    std::string_view caption;
    std::array<std::string_view, kColumnCount> headings;
    std::array<std::string_view, kColumnCount> columnHints;
    std::string_view soldOut;  // the sold-out column of a match that filled the ceiling
    // The matches, the actual, hindsight and planner incomes fill the holes.
    std::string_view totals;
    std::string_view noPlanner;  // the matches the planner needs before it fill the hole
    std::string_view noMatches;
    // The count, the median error, the crowds inside the range and the count again.
    std::string_view accuracy;
    std::string_view noAccuracy;
    std::string_view accuracyHint;
    std::string_view noTable;
};

constexpr WindowTexts kRussian{
    "Разбор сезона",
    {"Матч", "Цена", "Зрители", "Доход", "Лучшая цена", "Лучший доход", "Упущено", "Аншлаг",
     "Совет", "По совету"},
    {"Номер матча; только матчи, которые учитывает отчет сезона", "Цена билета матча",
     "Реальная посещаемость матча", "Доход матча: посещаемость x цена",
     "Цена, которая принесла бы больше всего при коэффициенте этого матча",
     "Доход при лучшей цене; у матча с аншлагом спрос был не меньше, так что это нижняя граница",
     "Сколько денег осталось на столе: лучший доход минус доход матча",
     "Да, если стадион был заполнен до потолка: спрос матча известен только снизу",
     "Цена наибольшего ожидаемого дохода по матчам до этого, когда их не меньше 5",
     "Доход, который принесла бы цена планировщика при коэффициенте этого матча"},
    "да",
    "По {} матчам с советом планировщика: доход {}, лучший задним числом {}, по совету "
    "планировщика {}.",
    "Планировщик советует цену, когда до матча сыграно не меньше {} учтенных матчей.",
    "В сезоне нет матчей, которые учитывает отчет сезона.",
    "Точность прогноза вне выборки ({} матчей, константа подобрана по матчам до каждого): "
    "медиана ошибки {}%, в диапазоне 10–90% {} из {}.",
    "Для точности прогноза нужны матчи, до которых сыграно не меньше {} учтенных.",
    "В диапазон 10–90% должно попадать около 80% матчей: заметно больше - диапазон шире, чем "
    "нужно, заметно меньше - прогноз увереннее, чем он есть.",
    "Разбора нет: {}"};

constexpr WindowTexts kLatin{
    "Razbor sezona",
    {"Match", "Cena", "Zriteli", "Dohod", "Luchshaia cena", "Luchshii dohod", "Upuscheno",
     "Anshlag", "Sovet", "Po sovetu"},
    {"Nomer matcha; tol'ko matchi, kotorye uchityvaet otchet sezona", "Cena bileta matcha",
     "Real'naia poseschaemost' matcha", "Dohod matcha: poseschaemost' x cena",
     "Cena, kotoraia prinesla by bol'she vsego pri koefficiente etogo matcha",
     "Dohod pri luchshei cene; u matcha s anshlagom spros byl ne men'she, tak chto eto nizhniaia "
     "granica",
     "Skol'ko deneg ostalos' na stole: luchshii dohod minus dohod matcha",
     "Da, esli stadion byl zapolnen do potolka: spros matcha izvesten tol'ko snizu",
     "Cena naibol'shego ozhidaemogo dohoda po matcham do etogo, kogda ih ne men'she 5",
     "Dohod, kotoryi prinesla by cena planirovschika pri koefficiente etogo matcha"},
    "da",
    "Po {} matcham s sovetom planirovschika: dohod {}, luchshii zadnim chislom {}, po sovetu "
    "planirovschika {}.",
    "Planirovschik sovetuet cenu, kogda do matcha sygrano ne men'she {} uchtennyh matchei.",
    "V sezone net matchei, kotorye uchityvaet otchet sezona.",
    "Tochnost' prognoza vne vyborki ({} matchei, konstanta podobrana po matcham do kazhdogo): "
    "mediana oshibki {}%, v diapazone 10–90% {} iz {}.",
    "Dlia tochnosti prognoza nuzhny matchi, do kotoryh sygrano ne men'she {} uchtennyh.",
    "V diapazon 10–90% dolzhno popadat' okolo 80% matchei: zametno bol'she - diapazon shire, chem "
    "nuzhno, zametno men'she - prognoz uverennee, chem on est'.",
    "Razbora net: {}"};

const WindowTexts& textsIn(bool latin) {
    return latin ? kLatin : kRussian;
}

// The order of the checks picks the message: first a season without counted matches, then one
// where no match enters the totals because the planner had too few matches before it, and only
// then the figures.
std::string totalLine(const SeasonReview& review, bool latin) {
    const WindowTexts& texts = textsIn(latin);
    if (review.rows.empty())
        return std::string(texts.noMatches);
    const ReviewTotals& t = review.totals;
    if (t.matches == 0)
        return ui::fillIn(texts.noPlanner, {model::formatInteger(kMinSpreadMatches)});
    return ui::fillIn(texts.totals,
                      {model::formatInteger(t.matches), model::formatInteger(t.actual),
                       model::formatInteger(t.hindsight), model::formatInteger(t.planner)});
}

std::string accuracyLine(const ForecastAccuracy& accuracy, bool latin) {
    const WindowTexts& texts = textsIn(latin);
    if (!accuracy.medianAbsErrorPercent)
        return ui::fillIn(texts.noAccuracy, {model::formatInteger(kMinSpreadMatches)});
    const std::string count = model::formatInteger(accuracy.count);
    // Rounded to whole tenths of a percent: a median of 12.34 becomes 123.
    const auto tenths = static_cast<int>(std::llround(*accuracy.medianAbsErrorPercent * 10.0));
    return ui::fillIn(texts.accuracy,
                      {count, percentText(tenths), model::formatInteger(accuracy.inside), count});
}

// The flag beside the fields is set for a row where a better price would have earned more, that is
// where `left` is above zero.
std::vector<ui::StringGrid::Row> gridRows(const SeasonReview& review, bool latin) {
    std::vector<ui::StringGrid::Row> rows;
    rows.reserve(review.rows.size());
    const std::string soldOut(textsIn(latin).soldOut);
    for (const ReviewRow& row : review.rows)
        rows.push_back({reviewRowFields(row, soldOut, {}), row.left > 0});
    return rows;
}

}  // namespace

ReviewWindow::ReviewWindow(ui::TFormReview& window, const ui::TForm1& form,
                           const season::SeasonData& season,
                           const model::ForecastHandlers& forecast,
                           const model::PriceCurveHandlers& priceCurve)
    : m_window(window),
      m_form(form),
      m_season(season),
      m_forecast(forecast),
      m_priceCurve(priceCurve) {}

// The caption, headings and hints are set here in the language the form has at this moment; show
// later writes only the two labels, the rows and the chart.
void ReviewWindow::FormCreate() {
    const WindowTexts& texts = textsIn(m_form.latinCaptions);
    m_window.setPosition(480, 95);
    m_window.setCaption(std::string(texts.caption));
    m_window.reviewTable.setHeadings({texts.headings.begin(), texts.headings.end()},
                                     {texts.columnHints.begin(), texts.columnHints.end()});
    m_window.accuracyLabel.setHint(std::string(texts.accuracyHint));
}

void ReviewWindow::ButtonReviewClick() {
    // What it shows comes at the event's end, as every open window's does.
    m_window.show();
}

// A hidden window is left stale, which spares the work of a review nobody sees.
void ReviewWindow::follow() {
    if (m_window.visible())
        fill();
}

// The counterpart of follow: it fills the window only while hidden, as a visible one is kept up by
// follow. For any one state of the window just one of the two does work.
void ReviewWindow::prepare() {
    if (!m_window.visible())
        fill();
}

void ReviewWindow::fill() {
    try {
        ReviewInputs inputs = collectReviewInputs(m_form, m_season, m_forecast.k9Value(),
                                                  m_priceCurve.coefficients());
        // The review replays every prefix of the season: most events leave its inputs as they
        // were, and then the review shown is still the one they give.
        if (m_review && m_inputs == inputs) {
            show(m_review, {});
            return;
        }
        SeasonReview review = reviewSeason(inputs);
        // Stored only after reviewSeason has returned, so that the inputs kept belong to a
        // finished review.
        m_inputs = std::move(inputs);
        show(std::move(review), {});
    } catch (const ui::Refusal& refusal) {
        // Forgetting the inputs, while show drops the review, makes the next fill compute afresh
        // even if the fields return to their earlier values.
        m_inputs.reset();
        show(std::nullopt, ui::fillIn(textsIn(m_form.latinCaptions).noTable, {refusal.what()}));
    }
}

void ReviewWindow::show(std::optional<SeasonReview> review, const std::string& reason) {
    // Compared before m_review is overwritten below. m_shown tells a first call from a later one:
    // without it, a refusal at the very start would equal the still empty m_review and pass for
    // already shown.
    const bool sameReview = m_shown && review == m_review;
    const ui::Image& chart = m_window.chart;
    const bool sameSize = chart.width() == m_chartWidth && chart.height() == m_chartHeight;
    const bool latin = m_form.latinCaptions;
    m_shown = true;
    m_review = std::move(review);
    // The labels are written every time, since two refusals in a row both have no review and count
    // as the same, yet their reasons can differ.
    m_window.totalLabel.setCaption(m_review ? totalLine(*m_review, latin) : reason);
    m_window.accuracyLabel.setCaption(m_review ? accuracyLine(m_review->accuracy, latin)
                                               : std::string());
    if (!sameReview || !sameSize) {
        m_window.reviewTable.setRows(m_review ? gridRows(*m_review, latin)
                                              : std::vector<ui::StringGrid::Row>{});
        drawChart();
    }
}

void ReviewWindow::drawChart() {
    ui::Image& chart = m_window.chart;
    // The size is noted with each drawing, so the next show compares the chart with what was last
    // drawn and not with what it last saw.
    m_chartWidth = chart.width();
    m_chartHeight = chart.height();
    ui::RecordingCanvas& canvas = chart.beginDrawing();
    // With no review or no rows the drawing is begun and finished with nothing in between, so the
    // empty frame of drawReviewChart is not used from here.
    if (m_review && !m_review->rows.empty())
        chart.setHotSpots(
            drawReviewChart(canvas, m_chartWidth, m_chartHeight, *m_review, m_form.latinCaptions));
    chart.finishDrawing();
}

}  // namespace zolta::planning
