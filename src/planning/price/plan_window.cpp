/*
 * Keeps the planner's window in step with the main window. fill collects the inputs, has every
 * price worked out and passes the table, or the reason there is none, to show, which redraws the
 * grid and the chart only when the table or the picture's size has changed. follow does this while
 * the window is visible and prepare while it is not. A chosen row goes the other way, into
 * ComboBox4, and comes back with the next follow. The export writes the table that was stored
 * last.
 */
#include "planning/price/plan_window.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "model/number_text.h"
#include "planning/coefficient_spread.h"
#include "planning/planning_messages.h"
#include "planning/price/plan_chart.h"
#include "planning/price/plan_inputs.h"
#include "planning/price/price_export.h"
#include "planning/price/price_table_csv.h"
#include "ui/convert_error.h"
#include "ui/file_io.h"
#include "ui/messages.h"
#include "ui/ticket_lists.h"

namespace zolta::planning {
namespace {

struct WindowTexts {
    std::string_view caption;
    std::string_view exportButton;
    std::string_view spread;  // the two percentiles and the count fill the holes
    std::string_view noTable;
    std::array<std::string_view, kPriceColumnCount> columnHints;
};

// The column hints are matched to the headings by position. One too many would not compile, but a
// missing one would silently become an empty hint.
constexpr WindowTexts kRussian{
    "Подбор цены билета",
    "Сохранить…",
    "Коэффициенты матчей (10-й и 90-й процентили): от {} до {}, матчей: {}",
    "Таблицы нет: {}",
    {"Цена билета в долларах", "K4 при этой цене, как его покажет поле K4",
     "Прогноз посещаемости, если выбрать эту цену", "Прогноз, но не больше 120% мест стадиона",
     "Ожидаемая посещаемость в процентах от мест стадиона", "Прогноз дохода, если выбрать эту цену",
     "Доход при 10-м процентиле коэффициентов матчей сезона",
     "Доход при 90-м процентиле коэффициентов матчей сезона",
     "C - текущая цена, O - наибольший доход, S - наивысшая цена с аншлагом, A - прогноз "
     "105-108% мест, E - наибольший ожидаемый доход",
     "Средний доход при коэффициентах матчей сезона, с потолком стадиона",
     "Доход, ниже которого при этой цене остается один матч из десяти (10-й процентиль)"}};

constexpr WindowTexts kLatin{
    "Podbor ceny bileta",
    "Sohranit'…",
    "Koefficienty matchei (10-i i 90-i procentili): ot {} do {}, matchei: {}",
    "Tablicy net: {}",
    {"Cena bileta v dollarah", "K4 pri etoi cene, kak ego pokazhet pole K4",
     "Prognoz poseschaemosti, esli vybrat' etu cenu", "Prognoz, no ne bol'she 120% mest stadiona",
     "Ozhidaemaia poseschaemost' v procentah ot mest stadiona",
     "Prognoz dohoda, esli vybrat' etu cenu",
     "Dohod pri 10-m procentile koefficientov matchei sezona",
     "Dohod pri 90-m procentile koefficientov matchei sezona",
     "C - tekuschaia cena, O - naibol'shii dohod, S - naivysshaia cena s anshlagom, A - prognoz "
     "105-108% mest, E - naibol'shii ozhidaemyi dohod",
     "Srednii dohod pri koefficientah matchei sezona, s potolkom stadiona",
     "Dohod, nizhe kotorogo pri etoi cene ostaetsia odin match iz desiati (10-i procentil')"}};

const WindowTexts& textsIn(bool latin) {
    return latin ? kLatin : kRussian;
}

// The prices left out, as runs of neighbouring prices from the lowest up: "5$, 44–60$".
std::string faultyPrices(const PriceTable& table) {
    std::string text;
    // The table starts at the highest price, so it is walked backwards to name the lowest first.
    for (auto row = table.rows.rbegin(); row != table.rows.rend(); ++row) {
        if (row->curveFault == CurveFault::None)
            continue;
        // Finds the end of a run of faulty neighbours. With faults at 5, 44, 45 and 46 dollars the
        // first run is 5 alone and the second goes from 44 to 46; setting `row` to the run's end
        // lets the loop step past it.
        auto last = row;
        while (std::next(last) != table.rows.rend() &&
               std::next(last)->curveFault != CurveFault::None)
            ++last;
        if (!text.empty())
            text += ", ";
        text += ui::priceText(row->price);
        if (last != row)
            text += "–" + ui::priceText(last->price);
        row = last;
    }
    return text;
}

// With no sound price the reason stands alone. Otherwise the line gives the spread, or says that
// too few matches were counted, and in both cases the faulty prices are added at the end.
std::string rangeLine(const PriceTable& table, bool latin) {
    if (!hasSoundPrice(table))
        return noSoundPriceReason(latin);
    std::string line = table.spread ? ui::fillIn(textsIn(latin).spread,
                                                 {model::formatThousandths(table.spread->low),
                                                  model::formatThousandths(table.spread->high),
                                                  model::formatInteger(table.countedMatches)})
                                    : fewMatchesReason(table.countedMatches, latin);
    if (const std::string faulty = faultyPrices(table); !faulty.empty())
        line += ". " + faultyPricesNote(faulty, latin);
    return line;
}

// Grid rows keep the table's order, and rowChosen relies on it to turn a grid row back into a
// price. The flag leaves out the current price, which show marks by selecting its row.
std::vector<ui::StringGrid::Row> gridRows(const PriceTable& table, bool latin) {
    std::vector<ui::StringGrid::Row> rows;
    rows.reserve(table.rows.size());
    for (const PriceRow& row : table.rows) {
        const PriceRowFields fields = priceRowFields(row, latin);
        const PriceMarks& m = row.marks;
        rows.push_back({{fields.begin(), fields.end()}, m.bestIncome || m.sellOut || m.advised});
    }
    return rows;
}

}  // namespace

// Only stores references, so the windows, the season, the handlers and the platform must all
// outlive this object. The controls get their texts later, in FormCreate.
PlanWindow::PlanWindow(ui::TFormPlan& window, ui::TForm1& form, const season::SeasonData& season,
                       const model::ForecastHandlers& forecast,
                       const model::PriceCurveHandlers& priceCurve, ui::Platform& platform)
    : m_window(window),
      m_form(form),
      m_season(season),
      m_forecast(forecast),
      m_priceCurve(priceCurve),
      m_platform(platform) {}

void PlanWindow::FormCreate() {
    const bool latin = m_form.latinCaptions;
    const WindowTexts& texts = textsIn(latin);
    m_window.setPosition(420, 35);
    m_window.setCaption(std::string(texts.caption));
    m_window.exportButton.setCaption(std::string(texts.exportButton));
    const auto& headings = priceTableHeadings(latin);
    m_window.priceTable.setHeadings({headings.begin(), headings.end()},
                                    {texts.columnHints.begin(), texts.columnHints.end()});
    m_export.setWorkingFolder(ui::currentDirectory());
}

void PlanWindow::ButtonPlanClick() {
    // What it shows comes at the event's end, as every open window's does.
    m_window.show();
}

void PlanWindow::follow() {
    if (m_window.visible())
        fill();
}

// Does nothing while the window is visible, because follow keeps it filled then.
void PlanWindow::prepare() {
    if (!m_window.visible())
        fill();
}

void PlanWindow::fill() {
    try {
        const PlanInputs inputs =
            collectPlanInputs(m_form, m_season, m_forecast.k9Value(), m_priceCurve.coefficients());
        // A refusal also goes through show, which replaces the previous table with none, so
        // figures for older inputs can be neither read nor exported.
        show(planPrices(inputs, priceK4s(inputs, m_k4Texts)), {});
    } catch (const ui::Refusal& refusal) {
        show(std::nullopt, ui::fillIn(textsIn(m_form.latinCaptions).noTable, {refusal.what()}));
    }
}

void PlanWindow::show(std::optional<PriceTable> table, const std::string& reason) {
    // Must be worked out before m_table is overwritten below. m_shown makes the first call count
    // as a change even when it brings no table, since an empty m_table would otherwise look the
    // same.
    const bool sameTable = m_shown && table == m_table;
    const ui::Image& chart = m_window.chart;
    const bool sameSize = chart.width() == m_chartWidth && chart.height() == m_chartHeight;
    m_shown = true;
    m_table = std::move(table);
    std::string line = m_table ? rangeLine(*m_table, m_form.latinCaptions) : reason;
    // No row is the current price when the list names none: the main window's line says which
    // price its forecast is for, and so does this one.
    if (const std::string& note = m_form.LabelPrice.caption(); !note.empty())
        line = note + "\n" + line;
    m_window.rangeLabel.setCaption(std::move(line));
    m_window.exportButton.setEnabled(m_table.has_value());
    if (!sameTable || !sameSize) {
        m_window.priceTable.setRows(m_table ? gridRows(*m_table, m_form.latinCaptions)
                                            : std::vector<ui::StringGrid::Row>{});
        drawChart();
    }
    // Set on every call and after any new rows, so the selection follows ComboBox4 even when the
    // grid was not refilled. Without a table, -1 selects nothing.
    m_window.priceTable.setSelectedRow(m_table ? m_form.ComboBox4.index() : -1);
}

void PlanWindow::drawChart() {
    ui::Image& chart = m_window.chart;
    // Remembers the size this drawing is made for; show compares it with the picture's size to
    // notice a resize when the table is unchanged.
    m_chartWidth = chart.width();
    m_chartHeight = chart.height();
    ui::RecordingCanvas& canvas = chart.beginDrawing();
    if (m_table)
        chart.setHotSpots(
            drawPlanChart(canvas, m_chartWidth, m_chartHeight, *m_table, m_form.latinCaptions));
    chart.finishDrawing();
}

void PlanWindow::rowChosen() {
    // The row is negative when nothing is selected, and a selection can also arrive when there is
    // no table to look it up in.
    const int row = m_window.priceTable.selectedRow();
    if (!m_table || row < 0 || row >= kPriceCount)
        return;
    // Only the pick is made here. The table, the chart and the selection are left for the next
    // follow to bring up to date.
    m_form.ComboBox4.userPick(m_table->rows[static_cast<std::size_t>(row)].priceIndex);
}

void PlanWindow::exportClicked() {
    if (!m_table)
        return;
    ui::FileDialog& dialog = m_window.exportDialog;
    const bool latin = m_form.latinCaptions;
    m_export.prepare(dialog, m_form.Edit24.text(), latin);
    // The answer may come after this method has returned, so this object and the dialog must still
    // exist then. The language is fixed when the dialog opens, but the table written is the one
    // held when the answer arrives.
    m_platform.runFileDialogThen(dialog, [this, &dialog, latin](bool confirmed) {
        // Answered later, the table may have gone with an event in between.
        if (!confirmed || !m_table)
            return;
        const ExportOutcome outcome = m_export.write(*m_table, dialog, latin);
        // The status is shown after success and failure alike, while the error box appears only
        // when there is an error text.
        m_window.statusLabel.setCaption(outcome.status);
        if (!outcome.error.empty())
            m_platform.showError(outcome.error);
    });
}

}  // namespace zolta::planning
