// A restore keeps the results of its recalculations as numbers and writes the result fields once
// at its end, and where none can be refused it notes the recalculations and replays them there.
// Writing the results at every recalculation, in the handlers' nested order, must leave the same
// window, season, chart, boxes and report files after every step of a seeded random user, for
// both: moves between matches, refused texts and constants, applied matches and reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/application.h"
#include "model/number_text.h"
#include "support/file_bytes.h"
#include "support/literal_results.h"
#include "support/queued_platform.h"
#include "support/working_folder.h"
#include "walk_fixture.h"

namespace zolta::reports {
namespace {

namespace fs = std::filesystem;
using namespace walk_fixture;

// The results of a restore as the program keeps them (held), or in one of the literal ways.
enum class ResultWrites { Held, Deferred, Immediate };

struct Program {
    explicit Program(ResultWrites writes) {
        if (writes == ResultWrites::Deferred)
            app.forecast.keepRestoreResultsIn(kept);
        else if (writes == ResultWrites::Immediate)
            app.forecast.keepRestoreResultsIn(writtenAtOnce);
    }
    test_support::QueuedPlatform platform;
    app::Application app{platform};
    model::KeptResults kept{app.Form1};
    test_support::ResultsWrittenAtOnce writtenAtOnce{app.Form1};
};

// One step of the user, the same for both programs.
class RandomStep {
public:
    explicit RandomStep(std::uint64_t seed) : m_rng(seed) {}

    std::function<void(ui::TForm1&)> next(int matches) {
        const auto pick = [this](const std::vector<std::string>& texts) {
            return texts[static_cast<std::size_t>(number(0, static_cast<int>(texts.size()) - 1))];
        };
        switch (number(0, 8)) {
            case 0:
            case 1:
            case 2: {
                const int position = number(0, matches + 2);
                return [position](ui::TForm1& f) { f.UpDown1.setPosition(position); };
            }
            case 3: {
                const std::string real = pick({"0", "", "75600", "2147483647", "-5", "x", "30000"});
                return [real](ui::TForm1& f) { f.Edit27.userSetText(real); };
            }
            case 4: {
                const std::string constant =
                    pick({"2147483647", "-2147483648", "", "abc", "10000", "-500", "1"});
                return [constant](ui::TForm1& f) { f.Edit25.userSetText(constant); };
            }
            case 5: {
                const std::string figure = pick({"1e300", "0", "60", "-1", "1,5"});
                const bool guess = number(0, 1) == 0;
                return [figure, guess](ui::TForm1& f) {
                    if (guess) {
                        f.Edit6.userSetText(figure);
                        return;
                    }
                    f.Edit18.userSetText(figure);
                    f.Edit18.exit();
                };
            }
            case 6: {
                const bool price = number(0, 1) == 0;
                const int index = number(0, price ? 55 : 90);
                return [price, index](ui::TForm1& f) {
                    (price ? f.ComboBox4 : f.ComboBox8).userPick(index);
                };
            }
            case 7:
                return [](ui::TForm1& f) { f.Button2.click(); };
            default: {
                const bool extended = number(0, 1) == 0;
                return [extended](ui::TForm1& f) {
                    f.CheckBox1.setChecked(extended);
                    f.Button4.click();
                };
            }
        }
    }

private:
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

    std::mt19937_64 m_rng;
};

// In two seasons of three, one record as only a file can carry it: an attendance whose income
// leaves the 32-bit range at most prices, or a strength that takes the forecast beyond it; in
// some, one more with such stars.
void withExtremeRecord(season::SeasonData& season, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    const int n = season.MatchCount;
    if (n < 1 || rng() % 3 == 0)
        return;
    season::MatchRecord& r =
        season.Matches[static_cast<std::size_t>(rng() % static_cast<std::uint64_t>(n))];
    switch (rng() % 3) {
        case 0:
            r.RealAttendance = 2147483647;
            break;
        case 1:
            r.RealAttendance = 40000000;
            break;
        default:
            r.OwnSS14 = 1e300;
    }
    // In one season of four another record whose stars take the forecast beyond the range when
    // the restore writes them, after every other factor.
    if (rng() % 4 == 0)
        season.Matches[static_cast<std::size_t>(rng() % static_cast<std::uint64_t>(n))]
            .OpponentSZ17 = 1e12;
}

// The window and the report files the step wrote.
std::string stateAfter(Program& program, const std::function<void(ui::TForm1&)>& step) {
    fs::remove("match.htm");
    fs::remove("matchExt.htm");
    program.app.perform([&] { step(program.app.Form1); });
    std::string state = windowState(program.app, program.platform);
    for (const char* file : {"match.htm", "matchExt.htm"})
        if (fs::exists(file))
            state += std::string(file) + "=" + test_support::readBytes(file) + "\n";
    return state;
}

// Two hundred seeds in blocks of fifty, which CTest runs side by side.
constexpr int kSeedsPerBlock = 50;

class RestoreResults : public test_support::WorkingFolderTest,
                       public testing::WithParamInterface<int> {};

TEST_P(RestoreResults, WrittenOnceLeaveWhatEveryWriteLeaves) {
    const int first = GetParam() * kSeedsPerBlock + 1;
    for (int seed = first; seed < first + kSeedsPerBlock; ++seed) {
        SCOPED_TRACE("seed " + model::formatInteger(seed));
        Program reference(ResultWrites::Immediate);
        Program deferred(ResultWrites::Deferred);
        Program held(ResultWrites::Held);
        for (Program* program : {&reference, &deferred, &held}) {
            prepareRandomly(program->app, program->platform, static_cast<std::uint64_t>(seed));
            withExtremeRecord(program->app.Season, static_cast<std::uint64_t>(seed));
        }
        RandomStep steps(static_cast<std::uint64_t>(seed));
        for (int i = 0; i < 25; ++i) {
            const auto step = steps.next(reference.app.Season.MatchCount);
            const std::string expected = stateAfter(reference, step);
            for (Program* program : {&deferred, &held}) {
                const std::string state = stateAfter(*program, step);
                ASSERT_TRUE(state == expected)
                    << (program == &held ? "held" : "deferred") << ", step " << i << "\n"
                    << differingLines(expected, state);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RestoreResults, testing::Range(0, 4));

}  // namespace
}  // namespace zolta::reports
