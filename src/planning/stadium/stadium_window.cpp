/*
 * Keeps the stadium what-if's window in step with the main window. Opening it copies the main
 * window's stadium into the size list; follow and prepare then lead to fill, which works out the
 * what-if or a reason for having none, and show puts either on the window. show remembers the last
 * what-if and chart size, so the table and the chart are rebuilt only when one of them differs.
 * The texts come from one of two constant tables, picked by the main window's caption mode.
 */
#include "planning/stadium/stadium_window.h"

#include <array>
#include <string_view>

#include "model/number_text.h"
#include "planning/stadium/stadium_chart.h"
#include "ui/convert_error.h"
#include "ui/messages.h"

namespace zolta::planning {
namespace {

// The headings, the column hints and the cells built in gridRows share this count and one column
// order, so a new column has to be added to all of them in both languages.
constexpr std::size_t kColumnCount = 8;

// Both tables below fill this by position, so the order of the fields is the order of their
// strings. A field added in the middle needs its string at the same place in each table.
struct WindowTexts {
    std::string_view caption;
    std::string_view sizeLabel;
    std::string_view sizeHint;
    std::array<std::string_view, kColumnCount> headings;
    std::array<std::string_view, kColumnCount> columnHints;
    std::string_view fullHouse;  // the last column of a match that fills the chosen stadium
    // The incomes, the chosen size, the difference, the full houses and the matches fill the
    // holes.
    std::string_view totals;
    std::string_view noMatches;
    std::string_view noSize;
    std::string_view noTable;
};

constexpr WindowTexts kRussian{
    "Если бы стадион был другим",
    "Размер стадиона:",
    "Стадион, на котором были бы сыграны все учтенные матчи сезона",
    {"Матч", "Свой стадион", "Прогноз", "Новый прогноз", "Ожидаемая", "Доход", "Новый доход",
     "Аншлаг"},
    {"Номер матча и соперник; только матчи, которые учитывает отчет сезона",
     "Стадион, на котором матч сыгран", "Прогноз посещаемости на своем стадионе, как в отчете",
     "Прогноз посещаемости на выбранном стадионе: K8 и предел 120% мест этого стадиона",
     "Прогноз на выбранном стадионе, но не больше 120% его мест",
     "Прогноз дохода на своем стадионе", "Прогноз дохода на выбранном стадионе",
     "Да, если прогноз на выбранном стадионе не меньше 120% его мест"},
    "да",
    "Доход сезона: {} на своих стадионах, {} на стадионе {} (разница {}). Аншлагов: {} и {} из "
    "{} матчей.",
    "В сезоне нет матчей, которые учитывает отчет сезона.",
    "Выберите размер стадиона.",
    "Таблицы нет: {}"};

// The same texts in Latin letters. The totals string must keep the seven holes in the order of the
// Russian one, because totalLine fills both from a single list.
constexpr WindowTexts kLatin{
    "Esli by stadion byl drugim",
    "Razmer stadiona:",
    "Stadion, na kotorom byli by sygrany vse uchtennye matchi sezona",
    {"Match", "Svoi stadion", "Prognoz", "Novyi prognoz", "Ozhidaemaia", "Dohod", "Novyi dohod",
     "Anshlag"},
    {"Nomer matcha i sopernik; tol'ko matchi, kotorye uchityvaet otchet sezona",
     "Stadion, na kotorom match sygran", "Prognoz poseschaemosti na svoem stadione, kak v otchete",
     "Prognoz poseschaemosti na vybrannom stadione: K8 i predel 120% mest etogo stadiona",
     "Prognoz na vybrannom stadione, no ne bol'she 120% ego mest",
     "Prognoz dohoda na svoem stadione", "Prognoz dohoda na vybrannom stadione",
     "Da, esli prognoz na vybrannom stadione ne men'she 120% ego mest"},
    "da",
    "Dohod sezona: {} na svoih stadionah, {} na stadione {} (raznica {}). Anshlagov: {} i {} iz "
    "{} matchei.",
    "V sezone net matchei, kotorye uchityvaet otchet sezona.",
    "Vyberite razmer stadiona.",
    "Tablicy net: {}"};

const WindowTexts& textsIn(bool latin) {
    return latin ? kLatin : kRussian;
}

std::string totalLine(const StadiumWhatIf& whatIf, bool latin) {
    const WindowTexts& texts = textsIn(latin);
    // A what-if without rows is still a valid result, not a refusal, so it gets its own sentence
    // instead of a line of zeros.
    if (whatIf.rows.empty())
        return std::string(texts.noMatches);
    const StadiumTotals& t = whatIf.totals;
    // The values go into the holes in this order. The difference is chosen minus own, so 1000 on
    // the own stadiums and 1200 on the chosen one give a positive 200: the chosen size earns more.
    return ui::fillIn(
        texts.totals,
        {model::formatInteger(t.incomeOwn), model::formatInteger(t.incomeChosen),
         stadiumText(whatIf.stadiumIndex), model::formatSignedInteger(t.incomeChosen - t.incomeOwn),
         model::formatInteger(t.fullHousesOwn), model::formatInteger(t.fullHousesChosen),
         model::formatInteger(static_cast<int>(whatIf.rows.size()))});
}

// Match 12 reads "12: " and the opponent's name, or just "12" when the name is empty.
std::string matchText(const StadiumRow& row) {
    const std::string number = model::formatInteger(row.match);
    return row.opponent.empty() ? number : number + ": " + row.opponent;
}

// The cells follow the order of WindowTexts::headings. The new forecast is shown uncapped next to
// the expected attendance, so the two differ where the forecast exceeds the ceiling. The
// full-house flag is used twice: for the text of the last cell and as the row's own second value.
std::vector<ui::StringGrid::Row> gridRows(const StadiumWhatIf& whatIf, bool latin) {
    std::vector<ui::StringGrid::Row> rows;
    rows.reserve(whatIf.rows.size());
    for (const StadiumRow& row : whatIf.rows)
        rows.push_back(
            {{matchText(row), stadiumText(row.ownStadium), model::formatInteger(row.own.forecast),
              model::formatInteger(row.chosen.forecast), model::formatInteger(row.chosen.expected),
              model::formatInteger(row.own.income), model::formatInteger(row.chosen.income),
              row.chosen.fullHouse ? std::string(textsIn(latin).fullHouse) : ""},
             row.chosen.fullHouse});
    return rows;
}

}  // namespace

// Only references are kept, so the window, the main form, the season and both handlers must
// outlive this object.
StadiumWindow::StadiumWindow(ui::TFormStadium& window, const ui::TForm1& form,
                             const season::SeasonData& season,
                             const model::ForecastHandlers& forecast,
                             const model::PriceCurveHandlers& priceCurve)
    : m_window(window),
      m_form(form),
      m_season(season),
      m_forecast(forecast),
      m_priceCurve(priceCurve) {}

void StadiumWindow::FormCreate() {
    const WindowTexts& texts = textsIn(m_form.latinCaptions);
    m_window.setPosition(450, 65);
    m_window.setCaption(std::string(texts.caption));
    m_window.sizeLabel.setCaption(std::string(texts.sizeLabel));
    m_window.Size.setHint(std::string(texts.sizeHint));
    m_window.matchTable.setHeadings({texts.headings.begin(), texts.headings.end()},
                                    {texts.columnHints.begin(), texts.columnHints.end()});
}

void StadiumWindow::ButtonStadiumClick() {
    // The main window's stadium is taken only on a real opening. Pressing the button while the
    // window is already open keeps the size chosen in its list.
    if (!m_window.visible())
        takeOpeningChoices();
    // What it shows comes at the event's end, as every open window's does.
    m_window.show();
}

void StadiumWindow::sizeChosen() {
    follow();
}

void StadiumWindow::follow() {
    if (m_window.visible())
        fill();
}

// Does nothing while the window shows, since taking the opening choices again would overwrite the
// size the user has picked.
void StadiumWindow::prepare() {
    if (m_window.visible())
        return;
    takeOpeningChoices();
    fill();
}

// An opening starts from the arena the main window gives.
void StadiumWindow::takeOpeningChoices() {
    m_window.Size.setIndex(m_form.ComboBox8.index());
}

void StadiumWindow::fill() {
    const bool latin = m_form.latinCaptions;
    const int size = m_window.Size.index();
    // stadiumWhatIf needs an index within the list, so this test has to come first. With no
    // stadium selected in the main window, an opening copies -1 into the list and ends here.
    if (!m_window.Size.holds(size)) {
        show(std::nullopt, std::string(textsIn(latin).noSize));
        return;
    }
    // Reading the main window's fields and working out the figures can both refuse. Either way the
    // refusal's message goes into the total line, and the table is emptied instead of keeping
    // figures that no longer match the window.
    try {
        show(stadiumWhatIf(collectStadiumInputs(m_form, m_season, m_forecast.k9Value(),
                                                m_priceCurve.coefficients()),
                           size),
             {});
    } catch (const ui::Refusal& refusal) {
        show(std::nullopt, ui::fillIn(textsIn(latin).noTable, {refusal.what()}));
    }
}

void StadiumWindow::show(std::optional<StadiumWhatIf> whatIf, const std::string& reason) {
    // Must be compared before m_whatIf is overwritten below. m_shown covers the first call:
    // m_whatIf starts as none, so a first result of none would otherwise look unchanged and the
    // table and chart would never be set up.
    const bool sameWhatIf = m_shown && whatIf == m_whatIf;
    const ui::Image& chart = m_window.chart;
    const bool sameSize = chart.width() == m_chartWidth && chart.height() == m_chartHeight;
    const bool latin = m_form.latinCaptions;
    m_shown = true;
    m_whatIf = std::move(whatIf);
    // Set on every call, outside the test below, because the reason can change while the what-if
    // stays none.
    m_window.totalLabel.setCaption(m_whatIf ? totalLine(*m_whatIf, latin) : reason);
    // This runs after every event, so an event that leaves the figures and the picture's size
    // alone skips the costly part. A resized chart alone is enough to redraw.
    if (!sameWhatIf || !sameSize) {
        m_window.matchTable.setRows(m_whatIf ? gridRows(*m_whatIf, latin)
                                             : std::vector<ui::StringGrid::Row>{});
        drawChart();
    }
}

void StadiumWindow::drawChart() {
    ui::Image& chart = m_window.chart;
    // Remembered for show, which compares them with the chart's size at its next call.
    m_chartWidth = chart.width();
    m_chartHeight = chart.height();
    ui::RecordingCanvas& canvas = chart.beginDrawing();
    // Without a what-if or without rows, the drawing is begun and finished with nothing put on it
    // in between.
    if (m_whatIf && !m_whatIf->rows.empty())
        chart.setHotSpots(
            drawStadiumChart(canvas, m_chartWidth, m_chartHeight, *m_whatIf, m_form.latinCaptions));
    chart.finishDrawing();
}

}  // namespace zolta::planning
