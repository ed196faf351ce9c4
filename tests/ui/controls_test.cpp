// The event semantics every coefficient ripples through: a change handler runs only on a real
// change, nested inside the writer; code selection runs nothing; spin positions clamp.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/string_grid.h"

namespace zolta::ui {
namespace {

// Three controls whose handlers log and write each other, like K8 writing Edit27.
struct LoggingForm {
    EditField source{"Source", "0"};
    EditField target{"Target", "0"};
    // The list starts at index 1, "b"; the list tests below count their changes from there.
    ListBox list{"List", {"a", "b", "c"}, 1};
    std::vector<std::string> log;

    // The handlers capture this, so a form must stay at the address where it was built.
    LoggingForm() {
        source.onChange([this] {
            log.push_back("source begin " + source.text());
            // This write sits between the two log lines, so the target's entry shows whether its
            // handler runs inside setText or after it.
            target.setText(source.text() + "!");
            log.push_back("source end");
        });
        target.onChange([this] { log.push_back("target " + target.text()); });
        list.onChange([this] { log.push_back("list " + std::to_string(list.index())); });
    }
};

// The second "5" equals the text already there, so the log holds three entries and not six.
TEST(EditField, RunsChangeNestedInsideTheWriterOnlyOnARealChange) {
    LoggingForm form;
    form.source.setText("5");
    form.source.setText("5");
    EXPECT_EQ(form.log, (std::vector<std::string>{"source begin 5", "target 5!", "source end"}));
}

// Each of these letters takes two bytes in UTF-8: a limit of 3 keeps "Зен", six bytes, where a
// limit counted in bytes would cut the second letter in half.
TEST(EditField, UserTextIsCutToTheLengthLimitInCharacters) {
    EditField name("Name");
    name.setMaxLength(3);
    name.userSetText("Зенит");
    EXPECT_EQ(name.text(), "Зен");
}

TEST(EditField, TextBeforeEditIsWhatTheProgramWroteOrTheFocusLeft) {
    EditField field("Field", "1");
    bool refuse = false;
    // The flag is captured by reference, so one handler lets the first exit pass and throws at the
    // second.
    field.onExit([&refuse] {
        if (refuse)
            throw std::runtime_error("refused");
    });
    // Neither of the two user edits moves the text before the edit off "1"; leaving the field then
    // takes "123", while a write from code takes effect at once.
    field.userSetText("12");
    field.userSetText("123");
    EXPECT_EQ(field.textBeforeEdit(), "1");
    field.exit();
    EXPECT_EQ(field.textBeforeEdit(), "123");
    field.setText("5");
    EXPECT_EQ(field.textBeforeEdit(), "5");
    // A text the exit handler refuses is not taken as the text before the next edit.
    refuse = true;
    field.userSetText("6");
    EXPECT_THROW(field.exit(), std::runtime_error);
    EXPECT_EQ(field.textBeforeEdit(), "5");
}

// A form that writes `text` for any source, reading as `readsAs` where given.
auto formAs(std::string_view text, std::optional<double> readsAs, int* forms = nullptr) {
    // The callable keeps only a view of the text and a pointer to the counter, so both must
    // outlive it. It ignores the number it is asked to form, which lets a test pair any number
    // with any text.
    return [text, readsAs, forms](char* out, double, std::optional<double>& reads) {
        if (forms)
            ++*forms;
        reads = readsAs;
        // The returned pointer marks the end of the text, as there is no terminating null.
        return std::copy(text.begin(), text.end(), out);
    };
}

// Whatever wrote the text, the number the field keeps is the one that text reads as, already
// while the change handler runs, or none: never the number of a text shown before.
TEST(EditField, KeepsOnlyTheNumberOfTheTextItShows) {
    struct Case {
        const char* name;
        std::function<void(EditField&)> write;
        std::string text;
        std::optional<double> number;
    };
    // This reader ignores its text and gives 1.5 each time, so a kept 1.5 can come only from the
    // reading.
    const auto readsOneAndAHalf = [](std::string_view) { return std::optional<double>(1.5); };
    const std::vector<Case> cases = {
        {"integer", [](EditField& f) { f.setIntegerText(-42); }, "-42", -42.0},
        {"read", [&](EditField& f) { f.setText(ReadText::read("1,5", readsOneAndAHalf)); }, "1,5",
         1.5},
        {"formed", [](EditField& f) { f.setFormedText(0.25, formAs("0,25", 0.25)); }, "0,25", 0.25},
        {"formed unread",
         [](EditField& f) { f.setFormedText(1e300, formAs("1E300", std::nullopt)); }, "1E300",
         std::nullopt},
        {"plain", [](EditField& f) { f.setText("7"); }, "7", std::nullopt},
        {"user", [](EditField& f) { f.userSetText("8"); }, "8", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditField field("Field");
        // Each case starts with a remembered 3. No case writes the text "3", so each write is a
        // real change, and a number left over from before would show up as 3.
        field.setIntegerText(3);
        std::optional<double> seen;
        // The number is copied while the handler runs, which catches a field that tells of its new
        // text before it has updated its number.
        field.onChange([&] { seen = field.numberMemo(); });
        c.write(field);
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(seen, c.number);
        EXPECT_EQ(field.numberMemo(), c.number);
        // Only the setIntegerText case writes "-42"; the other five must have dropped the integer
        // 3 along with the number.
        EXPECT_EQ(field.integerMemo().has_value(), c.text == "-42");
    }
}

TEST(EditField, FormsNothingForTheNumberItsTextWasFormedFrom) {
    EditField field("Field");
    int forms = 0;
    int changes = 0;
    field.onChange([&changes] { ++changes; });
    field.setFormedText(2.5, formAs("2,5", 2.5, &forms));
    // The same number again, with the formed text still in place: the callable is not run, so both
    // counters stay at 1.
    field.setFormedText(2.5, formAs("2,5", 2.5, &forms));
    EXPECT_EQ(forms, 1);
    EXPECT_EQ(changes, 1);
    // The user's text was formed from nothing: the same number is formed and written again.
    field.userSetText("x");
    field.setFormedText(2.5, formAs("2,5", 2.5, &forms));
    EXPECT_EQ(forms, 2);
    EXPECT_EQ(field.text(), "2,5");
    EXPECT_EQ(field.numberMemo(), 2.5);
}

TEST(ListBox, CodeSelectionRunsNothingUserChoiceRunsTheHandler) {
    LoggingForm form;
    // The selection and its text move to "c" without a log entry; the same kind of move made by
    // the user below logs "list 0".
    form.list.setIndex(2);
    EXPECT_TRUE(form.log.empty());
    EXPECT_EQ(form.list.text(), "c");
    form.list.userPick(0);
    EXPECT_EQ(form.log, (std::vector<std::string>{"list 0"}));
}

// The user's choices on the list at "b": the handler runs once for each real change of the
// choice, and never for the item shown chosen again, picked or typed.
TEST(ListBox, OnlyARealChangeOfTheChoiceRunsTheHandler) {
    struct Step {
        bool typed;
        const char* text;  // typed
        int index;         // picked
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int index;
        const char* text;
        std::vector<std::string> log;
    };
    const auto pick = [](int index) { return Step{false, "", index}; };
    const auto type = [](const char* text) { return Step{true, text, 0}; };
    // Each case begins at "b", index 1. In the last one, typing "x" matches no item, so the index
    // becomes -1 and "list -1" is logged; picking 1 then counts as a change, although the list
    // began there. In the case before it the index stays -1 throughout, and the second entry comes
    // from the change of text alone.
    const std::vector<Case> cases = {
        {"the item shown picked again", {pick(1)}, 1, "b", {}},
        {"another item", {pick(0)}, 0, "a", {"list 0"}},
        {"the item shown typed", {type("b")}, 1, "b", {}},
        {"another item typed", {type("c")}, 2, "c", {"list 2"}},
        {"no item, case counts", {type("B")}, -1, "B", {"list -1"}},
        {"no item, blank counts", {type("b ")}, -1, "b ", {"list -1"}},
        {"empty", {type("")}, -1, "", {"list -1"}},
        {"one text typed twice", {type("x"), type("x")}, -1, "x", {"list -1"}},
        {"a new text of no item", {type("x"), type("xy")}, -1, "xy", {"list -1", "list -1"}},
        {"an item after a typed text", {type("x"), pick(1)}, 1, "b", {"list -1", "list 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A form of its own for each case, since the choice and the log carry over from step to
        // step.
        LoggingForm form;
        for (const Step& step : c.steps) {
            if (step.typed)
                form.list.userType(step.text);
            else
                form.list.userPick(step.index);
        }
        EXPECT_EQ(form.list.index(), c.index);
        EXPECT_EQ(form.list.text(), c.text);
        EXPECT_EQ(form.log, c.log);
    }
}

TEST(ListBox, OutOfRangeIndexFromCodeSelectsNone) {
    ListBox list("List", {"a", "b"}, 0);
    // An index past the end is not clamped to the last item: 7 in a list of two gives -1 and an
    // empty text.
    list.setIndex(7);
    EXPECT_EQ(list.index(), -1);
    EXPECT_EQ(list.text(), "");
}

// New items from code: the selection takes the new item's text, also at the same index, and no
// handler runs.
TEST(ListBox, ItemsReplacedFromCodeRunNothing) {
    LoggingForm form;
    form.list.setItems({"1: x", "2: y"}, 1);
    EXPECT_EQ(form.list.text(), "2: y");
    // The index stays 1, yet the text must follow from "2: y" to "2: z"; comparing indexes alone
    // would leave the old text.
    form.list.setItems({"1: x", "2: z", "3: w"}, 1);
    EXPECT_EQ(form.list.index(), 1);
    EXPECT_EQ(form.list.text(), "2: z");
    // Index 0 names nothing in an empty list, so the selection becomes none.
    form.list.setItems({}, 0);
    EXPECT_EQ(form.list.index(), -1);
    EXPECT_EQ(form.list.text(), "");
    EXPECT_TRUE(form.log.empty());
}

// The hot spots' right and bottom edges lie outside them; where two overlap the first one wins,
// as the hint the pointer shows there is the first one's.
TEST(Image, AClickChoosesTheFirstHotSpotThatHoldsThePoint) {
    Image image("Image", 100, 100);
    int clicks = 0;
    image.onClick([&clicks] { ++clicks; });
    // The numbers are left, top, right and bottom, not a width and height: (20, 20) is already
    // outside the first spot, while a width of 20 would carry that spot on to 30.
    image.setHotSpots({{10, 10, 20, 20, "first"}, {15, 15, 30, 30, "second"}});
    struct Case {
        int x;
        int y;
        int spot;
    };
    for (const Case& c : {Case{10, 10, 0}, Case{19, 19, 0}, Case{20, 20, 1}, Case{29, 15, 1},
                          Case{30, 30, -1}, Case{9, 12, -1}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        image.userClick(c.x, c.y);
        EXPECT_EQ(image.clickedSpot(), c.spot);
    }
    // The handler runs for each of the six clicks, also for the two that hit no spot.
    EXPECT_EQ(clicks, 6);
    image.beginDrawing();
    // This point lay in the first spot before the new drawing began.
    image.userClick(12, 12);
    EXPECT_EQ(image.clickedSpot(), -1) << "a new drawing starts without spots";
}

TEST(StringGrid, CodeSelectionRunsNothingAndTheSameRowsTellNobody) {
    // The observer is declared before the grid that is given its address, so it outlives the grid.
    struct CountingObserver : StateObserver {
        int changes = 0;
        void controlChanged(Control&) override { ++changes; }
    } observer;
    StringGrid grid("Grid");
    grid.setObserver(&observer);
    int chosen = 0;
    grid.onSelect([&chosen] { ++chosen; });
    const std::vector<StringGrid::Row> rows = {
        {{"60", "a"}, false}, {{"59", "b"}, true}, {{"58", "c"}, false}};

    grid.setRows(rows);
    grid.setSelectedRow(2);
    // One change for the rows and one for the selection; repeating both calls below must leave the
    // count at 2.
    EXPECT_EQ(observer.changes, 2);
    grid.setRows(rows);
    grid.setSelectedRow(2);
    EXPECT_EQ(observer.changes, 2) << "nothing changed";
    EXPECT_EQ(chosen, 0);

    grid.userSelect(1);
    EXPECT_EQ(grid.selectedRow(), 1);
    EXPECT_EQ(chosen, 1);
    // Three rows have the indexes 0 to 2, so 3 selects none instead of the last row.
    grid.setSelectedRow(3);
    EXPECT_EQ(grid.selectedRow(), -1) << "no such row";
    grid.setSelectedRow(2);
    // With one row left, index 2 has no row. The selection is dropped and does not slide to a row
    // the user never chose.
    grid.setRows({rows.front()});
    EXPECT_EQ(grid.selectedRow(), -1) << "the selected row is gone";
}

TEST(StringGrid, ShowsEachColumnInItsStyleAndTheColumnsPastThemAsTheyAre) {
    using enum FigureStyle;
    // The grid is given no rows: shownCell takes the row as an argument and needs only the column
    // styles from the grid.
    const StringGrid grid("Grid", {AsIs, ThreeDecimals, Grouped});
    const StringGrid::Row row{{"1234", "0,04733", "41000", "52000"}, false};
    const struct {
        std::size_t column;
        const char* shown;
    } cases[] = {
        {0, "1234"}, {1, "0,047"}, {2, "41\u00A0000"}, {3, "52000"},  // no style given
        {4, ""},                                                      // past the row's cells
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // A cell is styled only on its way to the screen: "0,04733" shows as "0,047", and 41000
        // gets a no-break space, so the number cannot be split across lines.
        EXPECT_EQ(grid.shownCell(row, c.column), c.shown);
    }
    EXPECT_EQ(row.cells[1], "0,04733") << "the row keeps every digit";
}

TEST(Label, ShowsItsCaptionInItsStyle) {
    Label plain("plain");
    Label sentence("sentence", {}, FigureStyle::FiguresInText);
    plain.setCaption("Доход: 58528746");
    sentence.setCaption("Доход: 58528746");
    EXPECT_EQ(plain.shownCaption(), "Доход: 58528746");
    // The digits are grouped in threes from the right, with no-break spaces, and the words around
    // them stay; caption() still returns the text as it was set.
    EXPECT_EQ(sentence.shownCaption(), "Доход: 58\u00A0528\u00A0746");
    EXPECT_EQ(sentence.caption(), "Доход: 58528746");
}

TEST(SpinButton, ClampsAndWritesItsFieldOnlyWhenThePositionMoves) {
    EditField field("Field", "1");
    int changes = 0;
    field.onChange([&changes] { ++changes; });
    SpinButton spin("Spin", field, 1, 64, 1);

    // Position 1 is where the range starts and what the field shows, so nothing is written. Then
    // 100 is clamped to 64 and -3 to 1, which makes the two changes counted at the end.
    spin.setPosition(1);
    EXPECT_EQ(changes, 0);
    spin.setPosition(100);
    EXPECT_EQ(spin.position(), 64);
    EXPECT_EQ(field.text(), "64");
    spin.setPosition(-3);
    EXPECT_EQ(field.text(), "1");
    EXPECT_EQ(changes, 2);
}

TEST(SpinButton, EmptyRangeKeepsTheMinimum) {
    EditField field("Field", "1");
    // The maximum 0 lies below the minimum 1, and the minimum wins. A plain std::clamp may not be
    // called with such bounds.
    SpinButton spin("Spin", field, 1, 0, 1);
    spin.setPosition(0);
    EXPECT_EQ(spin.position(), 1);
    EXPECT_EQ(field.text(), "1");
}

TEST(Panel, HidingThePanelHidesWhatItHolds) {
    Panel panel("Panel");
    EditField field("Field");
    panel.add(field);
    panel.setVisible(false);
    // The field's own flag is untouched by its panel; isShowing takes the panel into account, so
    // code that asks whether the user sees a control must ask that.
    EXPECT_TRUE(field.visible());
    EXPECT_FALSE(field.isShowing());
}

TEST(FileDialog, NamesEachTypeOfItsFilterWithItsExtension) {
    using Entries = std::vector<FileDialog::FilterEntry>;
    // A filter alternates names and patterns, split by bars. "*.xlsx" yields "xlsx", "*.*" yields
    // an empty extension, and an empty filter yields no entries at all.
    const struct {
        const char* filter;
        Entries entries;
    } cases[] = {
        {"книга Excel|*.xlsx|таблица CSV|*.csv", {{"книга Excel", "xlsx"}, {"таблица CSV", "csv"}}},
        {"файл данных|*.kom", {{"файл данных", "kom"}}},
        {"все|*.*", {{"все", ""}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(FileDialog("Dialog", FileDialog::Mode::Open, c.filter).filterEntries(),
                  c.entries);
    }
}

TEST(FileDialog, FindsTheTypeOfAnExtension) {
    const FileDialog dialog("Dialog", FileDialog::Mode::Save,
                            "книга Excel|*.xlsx|таблица CSV|*.csv|всё|*.*", "xlsx");
    struct Case {
        const char* extension;
        int expected;
    };
    // Positions count from 1, and 0 means no match. The leading dot is optional and case is
    // ignored. "*" does not find the "*.*" entry, and the last case makes sure that names are not
    // searched.
    const Case cases[] = {{".xlsx", 1}, {"csv", 2},  {".CSV", 2}, {".xls", 0},
                          {"", 0},      {".kom", 0}, {"*", 0},    {".таблица CSV", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(dialog.filterIndexOf(c.extension), c.expected);
    }
}

TEST(FileDialog, NamesTheExtensionOfAPlainPatternOnly) {
    const FileDialog dialog("Dialog", FileDialog::Mode::Save,
                            "книга Excel|*.xlsx|таблица CSV|*.csv|всё|*.*|два|*.kom;*.txt", "xlsx");
    // Indexes 0 and 5 lie outside the four entries. Entry 3 is a wildcard and entry 4 holds two
    // patterns, so neither names a single extension and both give an empty text.
    const char* const expected[] = {"", "xlsx", "csv", "", "", ""};
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(dialog.filterExtension(index), expected[index]);
    }
}

}  // namespace
}  // namespace zolta::ui
