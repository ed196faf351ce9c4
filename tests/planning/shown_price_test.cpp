// Both incomes always stand at the price the window shows, whichever way the price came there: a
// pick, a typed text, a restore, a load, the refresh after a cancelled load, the planner's row, a
// pick after the season report has walked the window through the season and put it back.
// Where nothing about the price changed nothing is written again, and no way writes an income
// twice or shows a box the price does not call for.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/forecast.h"
#include "model/number_text.h"
#include "planning/planning_fixture.h"
#include "season/season_file_codec.h"
#include "support/file_bytes.h"
#include "support/sample_match.h"
#include "zolta-script/control_properties.h"

namespace zolta::planning {
namespace {

namespace fs = std::filesystem;

// Counts the repaints of one field.
class Writes : public ui::StateObserver {
public:
    void controlChanged(ui::Control&) override { ++count; }
    int count = 0;
};

struct PathCase {
    const char* name;
    // Brings the window to where the path starts: match 2 (48$) is shown.
    std::function<void(test_support::ProgramWindow&)> before;
    std::function<void(test_support::ProgramWindow&)> path;
    int price;  // the price shown after it
};

void pickPrice(test_support::ProgramWindow& w, int index) {
    w.pick(w.app.Form1.ComboBox4, index);
}
void typePrice(test_support::ProgramWindow& w, const std::string& text) {
    w.user([&] { w.app.Form1.ComboBox4.userType(text); });
}
void load(test_support::ProgramWindow& w, bool confirmed) {
    w.platform.answerOpen(
        confirmed ? std::optional<std::string>(fs::absolute("season.kom").string()) : std::nullopt);
    w.user([&] { w.app.Form1.Button5.click(); });
}

const std::vector<PathCase>& pathCases() {
    const auto nothing = [](test_support::ProgramWindow&) {};
    static const std::vector<PathCase> cases = {
        {"a pick", nothing, [](auto& w) { pickPrice(w, 0); }, 60},
        {"the price shown picked again", nothing, [](auto& w) { pickPrice(w, 12); }, 48},
        {"a typed price", nothing, [](auto& w) { typePrice(w, "60"); }, 60},
        {"a typed price with blanks and its sign", nothing, [](auto& w) { typePrice(w, " 60 $"); },
         60},
        {"a typed text that names no price", nothing, [](auto& w) { typePrice(w, "abc"); }, 61},
        {"a price back from a typed text", [](auto& w) { typePrice(w, "abc"); },
         [](auto& w) { pickPrice(w, 12); }, 48},
        {"the restore of a match at another price", nothing, [](auto& w) { w.moveTo(1); }, 60},
        {"the restore of the open slot", nothing, [](auto& w) { w.moveTo(3); }, 40},
        {"a load", [](auto& w) { pickPrice(w, 0); }, [](auto& w) { load(w, true); }, 48},
        {"the refresh after a cancelled load", [](auto& w) { pickPrice(w, 0); },
         [](auto& w) { load(w, false); }, 48},
        // The report's walk ends on match 2 at 48$ and puts the window back at 60$.
        {"a pick after the season report",
         [](auto& w) {
             pickPrice(w, 0);
             w.user([&] { w.app.Form1.Button4.click(); });
         },
         [](auto& w) { pickPrice(w, 12); }, 48},
        {"the planner's row", [](auto& w) { w.user([&] { w.app.Form1.ButtonPlan.click(); }); },
         [](auto& w) { w.user([&] { w.app.FormPlan.priceTable.userSelect(0); }); }, 60},
    };
    return cases;
}

constexpr int kStadium = 50;

// Two matches alike but for their price, 60$ and 48$, and one shape's constant: on the linear
// shape K4 is the same at both prices, so only the price itself can make the incomes follow. A
// full house leaves the real attendance's text as the stadium's default put it.
season::SeasonData twoMatchesAtTwoPrices(model::CurveShapeIndex shape, std::int32_t real) {
    season::SeasonData season;
    season::setNameText(season.TeamName, "Динамо");
    season.CurveShape = static_cast<std::uint8_t>(shape);
    season.ShapeAnchors = season::kDefaultShapeAnchors;
    season.CorrectionConstants = {10000, 10000, 10000};
    season.MatchCount = 2;
    for (const auto& [record, priceIndex] : {std::pair{0, 0}, std::pair{1, 12}}) {
        season::MatchRecord& r = season.Matches[static_cast<std::size_t>(record)];
        r = test_support::sampleMatch("Соперник", real);
        r.OwnSS14 = 60;
        r.OpponentSS14 = 55;
        r.StadiumIndex = kStadium;
        r.PriceIndex = static_cast<std::int8_t>(priceIndex);
    }
    return season;
}

class ShownPrice : public test_support::WorkingFolderTest,
                   public testing::WithParamInterface<model::CurveShapeIndex> {
protected:
    // A fresh program with the season loaded; it shows match 2.
    test_support::ProgramWindow& startWith(const season::SeasonData& season) {
        test_support::writeBytes("season.kom", season::encodeSeason(season));
        m_window = std::make_unique<test_support::ProgramWindow>();
        m_window->start();
        load(*m_window, true);
        return *m_window;
    }

    std::unique_ptr<test_support::ProgramWindow> m_window;
};

TEST_P(ShownPrice, BothIncomesFollowThePriceOnEveryPathOnce) {
    const season::SeasonData season =
        twoMatchesAtTwoPrices(GetParam(), model::attendanceCeiling(kStadium));
    for (const PathCase& c : pathCases()) {
        SCOPED_TRACE(c.name);
        test_support::ProgramWindow& w = startWith(season);
        ui::TForm1& f = w.app.Form1;
        ASSERT_EQ(f.Edit26.text(), "2");
        c.before(w);
        const std::string incomeBefore = f.Edit21.text();
        Writes income;
        Writes realIncome;
        f.Edit21.setObserver(&income);
        f.Edit28.setObserver(&realIncome);
        const std::size_t boxes = w.platform.errors.size();
        c.path(w);
        f.Edit21.setObserver(nullptr);
        f.Edit28.setObserver(nullptr);

        const int price = model::ticketPrice(f.ComboBox4.index());
        EXPECT_EQ(price, c.price);
        const std::int64_t forecast = model::parseInteger(f.Edit22);
        ASSERT_LT(forecast, model::attendanceCeiling(f.ComboBox8.index()));
        EXPECT_EQ(f.Edit21.text(), model::formatInteger(forecast * price));
        EXPECT_EQ(f.Edit28.text(),
                  model::formatInteger(std::int64_t{model::parseInteger(f.Edit27)} * price));
        EXPECT_LE(income.count, 1);
        EXPECT_LE(realIncome.count, 1);
        if (f.Edit21.text() == incomeBefore) {
            EXPECT_EQ(income.count, 0);
        }
        EXPECT_EQ(w.platform.errors.size(), boxes);
        EXPECT_EQ(f.LabelPrice.caption(),
                  c.price == 61 ? "цена не из списка: прогноз для 61$" : "");
    }
}

// 40 000 000 spectators bring 1 920 000 000 at 48$ but leave the 32-bit range at 60$: the pick is
// refused once with the real income's box, and the figures on screen stay.
TEST_P(ShownPrice, AnIncomeOutOfRangeAtTheNewPriceIsRefusedOnce) {
    test_support::ProgramWindow& w = startWith(twoMatchesAtTwoPrices(GetParam(), 40000000));
    ui::TForm1& f = w.app.Form1;
    ASSERT_EQ(f.Edit28.text(), "1920000000");
    const std::size_t boxes = w.platform.errors.size();
    pickPrice(w, 0);
    ASSERT_EQ(w.platform.errors.size(), boxes + 1);
    EXPECT_NE(w.platform.errors.back().find("40000000"), std::string::npos);
    EXPECT_EQ(f.Edit28.text(), "1920000000");
}

// The main window as the runner's dump shows it, but for the list's own text, which keeps what
// was typed.
std::string mainWindowBut(const ui::TForm1& form, const ui::ListBox& typedInto) {
    std::string state;
    for (const ui::Control* control : form.controls())
        for (const tools::Property& property : tools::propertiesOf(*control))
            if (control != &typedInto || property.name != "text")
                for (const std::string& line : property.lines)
                    state += control->name() + "." + property.name + "=" + line + "\n";
    return state;
}

// A typed price or size that names an item leaves the window as picking the item does; any other
// typed text leaves the list without one, forecasts at 61$ (or at 101.000 seats) as before, and
// the line under the results says so for the price.
TEST_P(ShownPrice, ATypedNumberChoosesItsItemAsAPickWould) {
    struct Case {
        bool price;  // ComboBox4, else ComboBox8
        const char* typed;
        int item;  // the item it names, -1 for none
    };
    const season::SeasonData season =
        twoMatchesAtTwoPrices(GetParam(), model::attendanceCeiling(kStadium));
    for (const Case& c :
         {Case{true, "45", 15}, Case{true, "45$", 15}, Case{true, " 45 $", 15}, Case{true, "5", 55},
          Case{true, "60", 0}, Case{true, "61", -1}, Case{true, "4", -1}, Case{true, "abc", -1},
          Case{true, "", -1}, Case{false, "96000", 4}, Case{false, "96.000", 4},
          Case{false, "10000", 90}}) {
        SCOPED_TRACE(c.typed);
        test_support::ProgramWindow& typedIn = startWith(season);
        ui::ListBox& list = c.price ? typedIn.app.Form1.ComboBox4 : typedIn.app.Form1.ComboBox8;
        const std::size_t boxes = typedIn.platform.errors.size();
        typedIn.user([&] { list.userType(c.typed); });
        EXPECT_EQ(typedIn.platform.errors.size(), boxes);
        EXPECT_EQ(list.index(), c.item);
        EXPECT_EQ(list.text(), c.typed);
        const ui::TForm1& f = typedIn.app.Form1;
        if (c.item < 0) {
            const std::int64_t forecast = model::parseInteger(f.Edit22);
            EXPECT_EQ(f.Edit21.text(), model::formatInteger(forecast * 61));
            EXPECT_EQ(f.LabelPrice.caption(), "цена не из списка: прогноз для 61$");
            typedIn.user([&] { typedIn.app.Form1.Button2.click(); });
            EXPECT_EQ(typedIn.app.Season.Matches[1].PriceIndex, -1) << "stored as 0xFF";
            continue;
        }
        const std::string typedState = mainWindowBut(f, list);
        test_support::ProgramWindow& picked = startWith(season);
        picked.pick(c.price ? picked.app.Form1.ComboBox4 : picked.app.Form1.ComboBox8, c.item);
        const ui::ListBox& pickedList =
            c.price ? picked.app.Form1.ComboBox4 : picked.app.Form1.ComboBox8;
        EXPECT_TRUE(mainWindowBut(picked.app.Form1, pickedList) == typedState);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShownPrice,
                         testing::Values(model::CurveShapeIndex::Linear,
                                         model::CurveShapeIndex::Hyperbola),
                         [](const auto& row) {
                             return row.param == model::CurveShapeIndex::Linear
                                        ? std::string("LinearFlatAbove40")
                                        : std::string("Hyperbola");
                         });

}  // namespace
}  // namespace zolta::planning
