/*
 * Turns the state of controls and of the planning results into named text values. For a control,
 * propertiesOf lets addKindProperties find the concrete class by dynamic_cast and append its
 * entries, with addCommon supplying the shared ones, and then sorts by name. The planning
 * functions don't look at controls: they take a result that may be absent and build table lines
 * plus summary lines through joined and the number formatters. When the result is absent they
 * still return the same property names, with placeholder or empty values. Nothing here changes
 * what it reads or keeps state between calls.
 */
#include "zolta-script/control_properties.h"

#include <algorithm>

#include "model/number_text.h"
#include "planning/fit/censored_fit.h"
#include "planning/price/price_table_csv.h"
#include "planning/review/review_table.h"
#include "planning/why/waterfall_table.h"
#include "ui/canvas.h"
#include "ui/form.h"
#include "ui/string_grid.h"

namespace zolta::tools {
namespace {

// Gives a one-entry vector, because Property holds lines even for a scalar. The text is 1 or 0,
// the form the usage text promises for flags.
std::vector<std::string> flag(bool value) {
    return {value ? "1" : "0"};
}

std::vector<std::string> integer(int value) {
    return {model::formatInteger(value)};
}

// The name is copied into a string of its own, so the property doesn't depend on the storage
// colourName returns.
std::vector<std::string> colour(ui::Colour value) {
    return {std::string(ui::colourName(value))};
}

// "X1 Y1 X2 Y2 HINT", the hint's lines separated by " / ".
std::string hotSpotLine(const ui::HotSpot& spot) {
    std::string line = model::formatInteger(spot.x1) + " " + model::formatInteger(spot.y1) + " " +
                       model::formatInteger(spot.x2) + " " + model::formatInteger(spot.y2) + " ";
    // A property line must stay on one output line, so newlines inside the hint are replaced:
    // corners 10, 20, 14, 24 and a hint of "A\nB" give "10 20 14 24 A / B". An empty hint leaves
    // the line ending in the blank after the last number.
    for (const char c : spot.hint) {
        if (c == '\n')
            line += " / ";
        else
            line += c;
    }
    return line;
}

// Adds what only a grid has; the caller has already added the common entries, so names such as
// "visible" must not be added again here.
void addGridProperties(const ui::StringGrid& grid, std::vector<Property>& out) {
    out.push_back({"headings", grid.headings()});
    out.push_back({"headinghints", grid.headingHints()});
    std::vector<std::string> rows;
    std::vector<std::string> highlighted;
    // One pass fills both lists. "rows" gets an entry for each row, while "highlighted" gets only
    // the indexes of marked rows, counted from 0: with rows 0 to 3 and marks on 1 and 3 it holds
    // "1" and "3".
    for (std::size_t i = 0; i < grid.rows().size(); ++i) {
        // Cells are joined without escaping, so a cell that itself contains ';' can't be told
        // apart from two cells.
        rows.push_back(joined(grid.rows()[i].cells, ';'));
        if (grid.rows()[i].highlighted)
            highlighted.push_back(model::formatInteger(static_cast<std::int64_t>(i)));
    }
    out.push_back({"rows", std::move(rows)});
    out.push_back({"highlighted", std::move(highlighted)});
    out.push_back({"selected", integer(grid.selectedRow())});
}

// Shared by the kinds that reach the second half of addKindProperties. The kinds that return early
// add their own "visible" where they have one, and calling this for them too would give that name
// twice.
void addCommon(const ui::Control& control, std::vector<Property>& out) {
    out.push_back({"visible", flag(control.visible())});
    // Visible and not inside a hidden panel: what a person can actually reach.
    out.push_back({"showing", flag(control.isShowing())});
    out.push_back({"enabled", flag(control.enabled())});
    out.push_back({"hint", {control.hint()}});
}

// Works in two stages: windows, pictures, HTML views and file dialogs list their complete set and
// return, and anything else gets the common entries first and then those of its class. The first
// cast that succeeds decides, so a class derived from another one tested here has to be tested
// before its base.
void addKindProperties(const ui::Control& control, std::vector<Property>& out) {
    if (const auto* form = dynamic_cast<const ui::Form*>(&control)) {
        out.push_back({"caption", {form->caption()}});
        out.push_back({"visible", flag(form->visible())});
        out.push_back({"left", integer(form->left())});
        out.push_back({"top", integer(form->top())});
        out.push_back({"width", integer(form->width())});
        out.push_back({"height", integer(form->height())});
        return;
    }
    if (const auto* image = dynamic_cast<const ui::Image*>(&control)) {
        out.push_back({"visible", flag(image->visible())});
        out.push_back({"width", integer(image->width())});
        out.push_back({"height", integer(image->height())});
        // One line per drawing operation, in the order the drawing stores them; only the property
        // names are sorted later, never the lines inside a property.
        std::vector<std::string> drawing;
        for (const ui::DrawOp& op : image->drawing().ops())
            drawing.push_back(ui::formatDrawOp(op));
        out.push_back({"drawing", std::move(drawing)});
        std::vector<std::string> hotSpots;
        for (const ui::HotSpot& spot : image->hotSpots())
            hotSpots.push_back(hotSpotLine(spot));
        out.push_back({"hotspots", std::move(hotSpots)});
        return;
    }
    if (const auto* view = dynamic_cast<const ui::HtmlView*>(&control)) {
        out.push_back({"visible", flag(view->visible())});
        out.push_back({"url", {view->url()}});
        out.push_back({"navigations", integer(static_cast<int>(view->navigations()))});
        return;
    }
    if (const auto* dialog = dynamic_cast<const ui::FileDialog*>(&control)) {
        out.push_back({"title", {dialog->title()}});
        out.push_back({"filename", {dialog->fileName()}});
        out.push_back({"initialdir", {dialog->initialDir()}});
        out.push_back({"filter", {dialog->filter()}});
        out.push_back({"defaultext", {dialog->defaultExt()}});
        return;
    }
    // From here on the control has the four common entries even if none of the casts below
    // succeeds, so a kind without a branch of its own still reports visible, showing, enabled and
    // hint.
    addCommon(control, out);
    if (const auto* label = dynamic_cast<const ui::Label*>(&control)) {
        out.push_back({"caption", {label->caption()}});
        out.push_back({"colour", colour(label->colour())});
    } else if (const auto* edit = dynamic_cast<const ui::EditField*>(&control)) {
        out.push_back({"text", {edit->text()}});
        out.push_back({"readonly", flag(edit->readOnly())});
        out.push_back({"colour", colour(edit->fontColour())});
        out.push_back({"maxlength", integer(edit->maxLength())});
    } else if (const auto* list = dynamic_cast<const ui::ListBox*>(&control)) {
        out.push_back({"text", {list->text()}});
        out.push_back({"index", integer(list->index())});
        // The items are passed as the whole list, not wrapped in braces like a scalar. An empty
        // list therefore has no lines at all, whereas an empty text is one line that is empty.
        out.push_back({"items", list->items()});
    } else if (const auto* spin = dynamic_cast<const ui::SpinButton*>(&control)) {
        out.push_back({"position", integer(spin->position())});
        out.push_back({"min", integer(spin->min())});
        out.push_back({"max", integer(spin->max())});
    } else if (const auto* box = dynamic_cast<const ui::CheckBox*>(&control)) {
        out.push_back({"caption", {box->caption()}});
        out.push_back({"checked", flag(box->checked())});
    } else if (const auto* button = dynamic_cast<const ui::Button*>(&control)) {
        out.push_back({"caption", {button->caption()}});
    } else if (const auto* grid = dynamic_cast<const ui::StringGrid*>(&control)) {
        addGridProperties(*grid, out);
    }
}

}  // namespace

std::vector<Property> propertiesOf(const ui::Control& control) {
    std::vector<Property> result;
    addKindProperties(control, result);
    // The branches add entries in whatever order reads best, and this makes the result independent
    // of it. std::sort may reorder equal names, which doesn't matter as long as a kind adds each
    // name once.
    std::sort(result.begin(), result.end(),
              [](const Property& a, const Property& b) { return a.name < b.name; });
    return result;
}

// Empty parts keep their place: "a", "" and "c" with ';' give "a;;c", so field positions stay
// fixed. No parts give an empty string, and a single part comes back without a separator.
std::string joined(std::span<const std::string> parts, char separator) {
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Putting the separator before each part but the first avoids a trailing one.
        if (i > 0)
            result += separator;
        result += parts[i];
    }
    return result;
}

std::vector<Property> plannerProperties(const std::optional<planning::PriceTable>& table,
                                        bool latin) {
    std::vector<std::string> lines;
    // Starts as the text for no table, three empty fields. With a table, the first two fields are
    // either replaced below or left empty, and the count is appended as the third.
    std::string range = ";;";
    if (table) {
        for (const planning::PriceRow& row : table->rows)
            lines.push_back(joined(planning::priceRowFields(row, latin), ';'));
        // Replaces both separators at once and ends in ';' ready for the count. With 12 counted
        // matches the result is LOW;HIGH;12, and without a spread the initial text stays, giving
        // ";;12".
        if (table->spread)
            range = model::formatGeneral(table->spread->low) + ";" +
                    model::formatGeneral(table->spread->high) + ";";
        range += model::formatInteger(table->countedMatches);
    }
    return {{"range", {range}}, {"table", std::move(lines)}};
}

std::vector<Property> waterfallProperties(
    const std::optional<planning::FactorWaterfall>& waterfall) {
    std::vector<std::string> lines;
    // Stays empty without a comparison, so "total" is then one empty line while "table" has no
    // lines.
    std::string total;
    if (waterfall) {
        for (std::size_t i = 0; i < planning::kWaterfallFactorCount; ++i)
            lines.push_back(joined(planning::waterfallRowFields(*waterfall, i), ';'));
        total = planning::waterfallTotalLine(*waterfall);
    }
    return {{"table", std::move(lines)}, {"total", {total}}};
}

std::vector<Property> stadiumProperties(const std::optional<planning::StadiumWhatIf>& whatIf) {
    std::vector<std::string> lines;
    // Three separators stand for four empty fields, the same number of fields as the filled line
    // below.
    std::string total = ";;;";
    if (whatIf) {
        // The row compares two cases of one match, and only the chosen size reports an expected
        // attendance and a full house. The vector is built explicitly because joined takes a span,
        // which a bare braced list doesn't convert to here.
        for (const planning::StadiumRow& row : whatIf->rows)
            lines.push_back(joined(
                std::vector<std::string>{
                    model::formatInteger(row.match), model::formatInteger(row.own.forecast),
                    model::formatInteger(row.chosen.forecast),
                    model::formatInteger(row.chosen.expected), model::formatInteger(row.own.income),
                    model::formatInteger(row.chosen.income), row.chosen.fullHouse ? "1" : "0"},
                ';'));
        const planning::StadiumTotals& t = whatIf->totals;
        total = joined(std::vector<std::string>{model::formatInteger(t.incomeOwn),
                                                model::formatInteger(t.incomeChosen),
                                                model::formatInteger(t.fullHousesOwn),
                                                model::formatInteger(t.fullHousesChosen)},
                       ';');
    }
    return {{"table", std::move(lines)}, {"total", {total}}};
}

// Both summary lines come from figures the review already holds, not from adding up the rows, so a
// change to how a row is printed can't alter them.
std::vector<Property> reviewProperties(const std::optional<planning::SeasonReview>& review) {
    std::vector<std::string> lines;
    std::string total = ";;";
    std::string accuracy = ";;";
    if (review) {
        // The "1" and "0" handed over are the texts for a flag, which keeps these rows in the same
        // notation as flag().
        for (const planning::ReviewRow& row : review->rows)
            lines.push_back(joined(planning::reviewRowFields(row, "1", "0"), ';'));
        total = planning::reviewTotalsLine(review->totals);
        accuracy = planning::forecastAccuracyLine(review->accuracy);
    }
    return {{"accuracy", {accuracy}}, {"table", std::move(lines)}, {"total", {total}}};
}

// Distinguishes two failures: without results nothing could be fitted and both fits give the
// window's reason, while a failure inside the censored fit replaces only that line and leaves the
// plain fit, points and problems in place.
std::vector<Property> fitProperties(const planning::FitWindow& window, bool latin) {
    const auto& results = window.results();
    if (!results) {
        const std::string none = "none: " + window.failure();
        // "check" and "points" are empty lists here, not lists with an empty line, so they read
        // the same as a fit that found no problems and has no points.
        return {{"censored", {none}}, {"check", {}}, {"plain", {none}}, {"points", {}}};
    }
    const planning::PlainFit& plain = results->plain;
    const planning::CensoredFit& censored = results->censored;
    const std::string plainLine = model::formatInteger(plain.constant) + ";" +
                                  model::formatGeneral(plain.average) + ";" +
                                  model::formatInteger(plain.count);
    // A failed fit prints its reason in place of the numbers, so a reader must test for "none: "
    // before splitting at ';'. The numbers of a failed fit are not printed.
    const std::string censoredLine = censored.failure
                                         ? "none: " + planning::censoredFitReason(censored, latin)
                                         : model::formatInteger(censored.constant) + ";" +
                                               model::formatGeneral(censored.spread) + ";" +
                                               model::formatInteger(censored.soldOut) + ";" +
                                               model::formatInteger(censored.count);
    std::vector<std::string> points;
    // The parentheses around the last choice are needed: + binds tighter than ?:, so without them
    // the whole joined string would become the condition.
    for (const planning::FitPoint& point : results->points)
        points.push_back(model::formatInteger(point.match) + ";" +
                         model::formatInteger(point.forecast) + ";" +
                         model::formatInteger(point.real) + ";" + (point.soldOut ? "1" : "0"));
    std::vector<std::string> check;
    // The free text comes last, so a ';' inside it can't shift the match number or the code: the
    // first two separators are still the field borders.
    for (const planning::SeasonProblem& problem : results->problems)
        check.push_back(model::formatInteger(problem.match) + ";" +
                        std::string(planning::problemCodeName(problem.code)) + ";" + problem.text);
    // Listed in name order by hand, matching the order propertiesOf produces by sorting; a new
    // entry belongs at its alphabetical place.
    return {{"censored", {censoredLine}},
            {"check", std::move(check)},
            {"plain", {plainLine}},
            {"points", std::move(points)}};
}

}  // namespace zolta::tools
