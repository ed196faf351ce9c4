/*
 * Brings an application into a repeatable state through its own controls and turns the result into
 * text that can be compared. A season is drawn from a seed, written to a file and opened with the
 * form's button; further seeded draws then move the curve, the constant, the position and other
 * inputs. The state text gathers the controls, the season, the chart points and the reported
 * errors in a fixed order. Programs given the same seed can so be run side by side, and the first
 * difference in behaviour appears as differing lines.
 */
#include "walk_fixture.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "model/forecast.h"
#include "model/number_text.h"
#include "season/season_file_codec.h"
#include "support/file_bytes.h"
#include "zolta-script/control_properties.h"

namespace zolta::reports::walk_fixture {

namespace fs = std::filesystem;

std::string windowState(app::Application& app, const test_support::QueuedPlatform& platform) {
    std::string state;
    for (ui::Form* form : app.forms()) {
        // The form goes first as a control of its own, since its own properties belong to the
        // state as much as those of the controls on it.
        std::vector<const ui::Control*> controls{form};
        controls.insert(controls.end(), form->controls().begin(), form->controls().end());
        for (const ui::Control* control : controls)
            for (const tools::Property& property : tools::propertiesOf(*control))
                for (const std::string& line : property.lines)
                    state += form->name() + "." + control->name() + "." + property.name + "=" +
                             line + "\n";
    }
    // The season is taken in its file encoding, so a change in a stored field counts even if no
    // control shows it.
    state += "season=" + season::encodeSeason(app.Season) + "\n";
    for (const ChartPoint& point : app.ChartPoints)
        state += "point=" + model::formatInteger(point.price) + " " +
                 model::formatGeneral(point.coefficient) + " " +
                 model::formatInteger(point.fullHouse) + "\n";
    for (const std::string& error : platform.errors)
        state += "error=" + error + "\n";
    return state;
}

// Lines are paired by position, and the pairing ends with the shorter text. Use this to explain a
// mismatch already found by comparing the whole strings, not to look for one.
std::string differingLines(const std::string& reference, const std::string& other) {
    std::istringstream a(reference);
    std::istringstream b(other);
    std::string left;
    std::string right;
    std::string text;
    while (std::getline(a, left) && std::getline(b, right))
        if (left != right)
            text += "  reference " + left + "\n  other     " + right + "\n";
    return text;
}

// The season takes the same path as one opened by a user. The file must exist and the answer to
// the open dialog must be queued before the click, which asks for it. The file lands in the
// current folder, so the caller needs a working folder of its own.
void loadSeason(app::Application& app, test_support::QueuedPlatform& platform,
                const season::SeasonData& season) {
    const fs::path file = fs::current_path() / "season.kom";
    test_support::writeBytes(file, season::encodeSeason(season));
    app.start();
    platform.answerOpen(file.string());
    app.perform([&] { app.Form1.Button5.click(); });
}

void moveParabolaAnchor(app::Application& app) {
    ui::TForm1& f = app.Form1;
    // The shape is picked in a step of its own before the anchor is typed. Leaving Edit29 comes
    // after both texts are set, so its handling sees the new price and coefficient together.
    app.perform([&] { f.ComboBox20.userPick(static_cast<int>(model::CurveShapeIndex::Parabola)); });
    app.perform([&] {
        f.Edit29.userSetText("31");
        f.Edit30.userSetText("1,176");
        f.Edit29.exit();
    });
}

// The order of the draws is part of the result: one draw added or removed changes what follows for
// each seed. The caller must keep n within the size of Matches.
season::SeasonData randomSeason(std::mt19937_64& rng, int n) {
    auto number = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    // A value listed twice is twice as likely: rank 5 comes up in two of six draws.
    auto oneOf = [&number](std::initializer_list<int> values) {
        return *(values.begin() + number(0, static_cast<int>(values.size()) - 1));
    };
    auto byte = [](int value) { return static_cast<std::int8_t>(value); };
    season::SeasonData s;
    season::setNameText(s.TeamName, "Динамо");
    s.MatchCount = n;
    s.CurveShape = static_cast<std::uint8_t>(number(0, 2));
    // A braced list is evaluated from left to right, so these three draws keep their order.
    s.CorrectionConstants = {oneOf({0, -500, 9000}), oneOf({0, -500, 9500, 10000}),
                             oneOf({0, 1, 10000, 2147483647})};
    s.ShapeAnchors = season::kDefaultShapeAnchors;
    for (int i = 0; i < n; ++i) {
        season::MatchRecord& r = s.Matches[static_cast<std::size_t>(i)];
        season::setNameText(r.OpponentName, "Соперник " + model::formatInteger(i + 1));
        r.OwnRank = oneOf({1, 5, 5, 30, 64, 70});
        r.OpponentRank = oneOf({1, 9, 9, 40, 0});
        r.OwnSS14 = oneOf({50, 60, 60, 120});
        r.OwnSZ17 = oneOf({0, 40, 55});
        r.OpponentSS14 = oneOf({45, 60, 90});
        r.OpponentSZ17 = oneOf({0, 35, 60});
        r.LeagueSS14 = oneOf({50, 55});
        r.LastHomeResult = byte(number(0, 8));
        for (std::int8_t& result : r.LastResults)
            result = byte(number(0, 2));
        r.PriceIndex = byte(oneOf({0, 5, 20, 29, 35, 37, 55}));
        // Three matches in four get tournament 0 outright; the rest draw from the whole list, 0 to
        // 27.
        r.Tournament = byte(number(0, 3) == 0 ? number(0, 27) : 0);
        r.OpponentSuccess = byte(number(0, 63));
        r.StadiumIndex = byte(oneOf({0, 37, 37, 50, 90}));
        r.LastTactic = byte(number(0, 14));
        r.MarketingIndex = byte(number(0, 8));
        r.FanClubIndex = byte(number(0, 8));
        r.OpponentFanClubIndex = byte(number(0, 8));
        r.Status = byte(number(0, 3));
        const int ceiling = model::attendanceCeiling(r.StadiumIndex);
        // Half of the matches are full houses, and one of the other choices is a single seat below
        // the ceiling. The ceiling depends on StadiumIndex, which must therefore be drawn first.
        r.RealAttendance = number(0, 1) == 0 ? ceiling : oneOf({0, 30000, 45000, ceiling - 1});
        r.Skip = number(1, 10) == 1 ? 1 : 0;
        // Now and then the previous match again at another price: above 40$ the linear K4
        // stays at its floor, so the forecast may stay the same too.
        if (i > 0 && number(0, 3) == 0) {
            // The copy takes the whole record, name and skip flag included, and only the price is
            // drawn anew.
            r = s.Matches[static_cast<std::size_t>(i - 1)];
            r.PriceIndex = byte(oneOf({0, 5, 10, 15, 20}));
        }
    }
    // One season in five that has matches gets one odd record: a strength of 0, or an index
    // outside its list, such as tactic 15 or tournament 28, each one past the last. It is placed
    // after the loop, so the copying above can't spread it.
    if (n > 0 && number(0, 4) == 0) {
        season::MatchRecord& r = s.Matches[static_cast<std::size_t>(number(0, n - 1))];
        switch (number(0, 3)) {
            case 0:
                r.OpponentSS14 = 0.0;
                break;
            case 1:
                r.Status = -1;
                break;
            case 2:
                r.LastTactic = 15;
                break;
            default:
                r.Tournament = 28;
        }
    }
    return s;
}

// Even seeds move the parabola anchor and use small constants; odd seeds vary shape, anchor and
// constant more widely. Some draws depend on what the form shows, so two programs follow the same
// course only while their windows agree.
void prepareRandomly(app::Application& app, test_support::QueuedPlatform& platform,
                     std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    auto number = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    auto pick = [&number](const std::vector<std::string>& texts) {
        return texts[static_cast<std::size_t>(number(0, static_cast<int>(texts.size()) - 1))];
    };
    ui::TForm1& f = app.Form1;
    const int n = number(0, 12);
    loadSeason(app, platform, randomSeason(rng, n));

    std::string constant;
    if (seed % 2 == 0) {
        moveParabolaAnchor(app);
        constant = pick({"-500", "500", "-1"});
    } else {
        if (number(0, 1) == 0)
            app.perform([&] { f.ComboBox20.userPick(number(0, 2)); });
        // The anchor is typed only where the chosen shape leaves Edit29 enabled. Otherwise the
        // second draw is not made at all.
        if (f.Edit29.enabled() && number(0, 1) == 0) {
            const std::string price = pick({"31", "20", "45"});
            const std::string coefficient = pick({"1,176", "0,6", "0,9"});
            app.perform([&] {
                f.Edit29.userSetText(price);
                f.Edit30.userSetText(coefficient);
                f.Edit29.exit();
            });
        }
        // The last choice is the text already shown, so that typing an unchanged constant is tried
        // too.
        constant = pick({"", "0", "-500", "-1", "1", "500", "9000", "10000", "100000", "2147483647",
                         "-2147483648", "0500", f.Edit25.text()});
    }
    app.perform([&] { f.Edit25.userSetText(constant); });
    // Position n + 1 is the open slot after the last match.
    if (number(0, 1) == 0)
        app.perform([&] { f.UpDown1.setPosition(number(1, n + 1)); });
    if (number(0, 4) == 0) {
        const std::string real = pick({"0", "75600", "30000", ""});
        app.perform([&] { f.Edit27.userSetText(real); });
    }
    if (number(0, 4) == 0) {
        const std::string guess = pick({"1,3", "0", "0,5"});
        app.perform([&] { f.Edit6.userSetText(guess); });
    }
    if (number(0, 5) == 0)
        app.perform([&] { f.Button2.click(); });
    f.CheckBox2.setChecked(number(0, 1) == 0);
}

}  // namespace zolta::reports::walk_fixture
