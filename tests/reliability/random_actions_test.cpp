// A seeded random user drives the whole program through thousands of actions a person could do
// (only on controls that are showing, enabled and writable), with hostile texts, out-of-range
// spins, saves and loads of good, damaged and missing files. After every action the season and
// the window must still agree, and every box must show one of the program's own messages.
//
// ZOLTA_RANDOM_SEED picks the run (a failure prints it with the last actions); ZOLTA_RANDOM_ACTIONS
// sets its length.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

#include "app/application.h"
#include "model/number_text.h"
#include "support/file_bytes.h"
#include "support/queued_platform.h"
#include "support/reliability_support.h"
#include "support/sample_match.h"
#include "support/working_folder.h"

namespace zolta::app {
namespace {

namespace fs = std::filesystem;
using namespace test_support;

// Each test builds one RandomUser, calls start once, then step until enough actions have run, then
// finish. A step notes how many boxes and matches there are, lets act choose one weighted action,
// and then checks the invariants, the new messages and the files. An action that queues a dialog
// answer also fills m_expectation, which checkFiles reads at the end of the same step. The checks
// return an empty string when all is well and otherwise a sentence for the failure message. The
// choices come from one generator seeded once, so adding, removing or reordering a draw changes
// what a given seed replays.
std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    if (value == nullptr || *value == '\0')
        return fallback;
    // Text that does not start with a number gives 0; as an action count that means start and
    // finish with no step between them.
    return std::strtoull(value, nullptr, 10);
}

// A season of 99 counted records, the most a file may hold: the window cannot count that far,
// so only a load brings the open slot to the last record of the table.
std::string fullSeasonFile() {
    season::SeasonData full;
    full.MatchCount = season::kMaxStoredCount;
    full.ShapeAnchors = {{{35, 0.7125}, {35, 0.588}, {35, 0.493}}};
    for (int i = 0; i < season::kMaxStoredCount; ++i) {
        season::MatchRecord& r = full.Matches[static_cast<std::size_t>(i)];
        r = sampleMatch("Соперник " + model::formatInteger(i), 1000 * i);
        // The ranks run against each other and stay within 1..64, the range that invariants
        // demands of UpDown2 and UpDown3. For i = 70 the remainder is 6, so the own rank is 7 and
        // the opponent's is 58.
        r.OwnRank = 1 + i % 64;
        r.OpponentRank = 64 - i % 64;
        r.OwnSS14 = 100.0 + i;
        r.OpponentSS14 = 90.0 + i;
        r.LeagueSS14 = 95.0;
        // The remainders stay below 128, so the casts to int8_t lose nothing; the largest here is
        // 90.
        r.PriceIndex = static_cast<std::int8_t>(i % 56);
        r.StadiumIndex = static_cast<std::int8_t>(i % 91);
        r.Tournament = static_cast<std::int8_t>(i % 28);
        // List indices a damaged or foreign file may carry, and no selection.
        r.LastTactic = static_cast<std::int8_t>(i % 7 == 0 ? 120 : i % 15);
        // Multiples of five get -1, the others cycle through 0..3: i = 6 gives 2, i = 10 gives -1.
        r.Status = static_cast<std::int8_t>(i % 5 == 0 ? -1 : i % 4);
        r.Skip = static_cast<std::uint8_t>(i % 9 == 0);
    }
    return season::encodeSeason(full);
}

// Where two file images part, for the failure message.
std::string firstDifference(const std::string& file, const std::optional<std::string>& other) {
    // An empty `other` comes from reloadedImage when decodeSeason gave no season.
    if (!other)
        return "the reader refuses it (" + model::formatInteger(file.size()) + " bytes)";
    std::size_t at = 0;
    // Stops at the first unequal byte or at the end of the shorter image. If one is just a prefix
    // of the other, `at` equals the shorter size, and the two sizes in the message show it.
    while (at < file.size() && at < other->size() && file[at] == (*other)[at])
        ++at;
    return "the images part at byte " + model::formatInteger(at) + " of " +
           model::formatInteger(file.size()) + " and " + model::formatInteger(other->size());
}

// Owns both the platform and the application it drives. The control lists hold plain pointers into
// m_app.Form1, so they are good only as long as this object lives.
class RandomUser {
public:
    RandomUser(std::uint64_t seed, const fs::path& folder)
        : m_rng(seed), m_folder(folder), m_app(m_platform) {
        // Sorts the controls of Form1 by kind, so that each action can draw from controls it can
        // operate. A control of none of these five kinds enters no list and is not drawn.
        for (ui::Control* control : m_app.Form1.controls()) {
            if (auto* edit = dynamic_cast<ui::EditField*>(control))
                m_edits.push_back(edit);
            else if (auto* list = dynamic_cast<ui::ListBox*>(control))
                m_lists.push_back(list);
            else if (auto* spin = dynamic_cast<ui::SpinButton*>(control))
                m_spins.push_back(spin);
            else if (auto* box = dynamic_cast<ui::CheckBox*>(control))
                m_checks.push_back(box);
            else if (auto* button = dynamic_cast<ui::Button*>(control))
                m_buttons.push_back(button);
        }
        writeBytes(m_folder / "full99.kom", fullSeasonFile());
        // Keeps at most the first 700 bytes of the full image, so the reader meets a file cut off
        // early.
        writeBytes(m_folder / "short.kom", fullSeasonFile().substr(0, 700));
        writeBytes(m_folder / "header.kom", std::string(60, '\x7f'));
        // A folder with the name of a season file: both the open and the save answers may point at
        // it.
        fs::create_directory(m_folder / "folder.kom");
        fs::create_directory(m_folder / "file-as-folder");
        // A plain file that the dialog answers use as if it were a folder, giving paths that
        // cannot be opened or created.
        writeBytes(m_folder / "plain-file", "x");
    }

    // Starts the program; returns the first broken invariant, if any.
    std::string start() {
        m_log.push_back("start");
        m_app.start();
        // Passing true allows no lag: the label and the spinner range must already match the count
        // right after the start.
        return invariants(true);
    }

    std::string step() {
        // The box lists are not cleared between steps; the sizes taken here mark where this
        // action's boxes begin.
        const std::size_t errorsBefore = m_platform.errors.size();
        const std::size_t messagesBefore = m_platform.messages.size();
        // Without this reset, the promise of an earlier save or load would be checked against an
        // action that touched no file.
        m_expectation = {};
        // invariants needs the old count, since a season loaded with 99 records may keep them
        // through later actions.
        m_countBefore = m_app.Season.MatchCount;
        // checkFiles reads this counter to learn whether this very action opened a dialog.
        m_platform.dialogsRun = 0;
        act();
        const bool quiet = m_platform.errors.size() == errorsBefore;
        if (std::string broken = invariants(quiet); !broken.empty())
            return broken;
        for (std::size_t i = errorsBefore; i < m_platform.errors.size(); ++i)
            if (!isProgramMessage(m_platform.errors[i]))
                return "error box with a foreign message: " + m_platform.errors[i];
        for (std::size_t i = messagesBefore; i < m_platform.messages.size(); ++i)
            if (!isProgramMessage(m_platform.messages[i]))
                return "message box with a foreign message: " + m_platform.messages[i];
        return checkFiles(quiet);
    }

    // The user closes the window and says no to saving: the program ends normally.
    std::string finish() {
        m_log.push_back("close, no");
        // Drops answers that an earlier step queued but no dialog took, so the close question gets
        // the No queued next.
        m_platform.clearAnswers();
        m_platform.answerClose(ui::CloseAnswer::No);
        if (!m_app.close())
            return "the close did not end the program";
        if (m_app.exitStatus() != 0)
            return "the close ended with status " + model::formatInteger(m_app.exitStatus());
        // Compared byte for byte, and only after the close, with the path the season still holds
        // in memory.
        const auto tools = fileBytes(m_app.Season.ToolsFilePath);
        if (!tools || *tools != m_app.Season.LastFilePath)
            return "tools.dat does not hold the last-file path";
        return {};
    }

    std::string history() const {
        std::string text;
        for (const std::string& line : m_log)
            text += "  " + line + "\n";
        return text;
    }

    // Counts calls of note, not steps. One fillAndAdd adds between two and six, depending on which
    // controls are reachable.
    int actions = 0;
    // Counts only saves that went through a dialog and passed the checks in checkFiles.
    int saves = 0;
    // Counted when a saved file or full99.kom is chosen as the answer, before it is known whether
    // the load succeeds.
    int loads = 0;
    int highestCount = 0;
    int staleRangeActions = 0;  // actions run while a failed refresh left the old range
    std::size_t errorBoxes() const { return m_platform.errors.size(); }

private:
    // What the last action promises about files once it has run without an error box.
    struct Expectation {
        std::optional<fs::path> savedTo;    // the save's target
        std::optional<std::string> before;  // the target's bytes before the action
        std::optional<std::string> loadOf;  // bytes of a file this program saved, being loaded
        // Set when full99.kom is the answer; a load without an error box must then give exactly 99
        // matches.
        bool fullLoad = false;
        // Set for each answer to the open dialog, cancel included. It raises the allowed match
        // count to 99 and lets the spinner range lag after an error.
        bool isLoad = false;
    };

    // `from` must not be empty, because size() - 1 would wrap to a huge index. Passing a temporary
    // vector is fine: the reference returned is to the object pointed at, not to the vector's
    // element.
    template <typename T>
    T& pickOne(const std::vector<T*>& from) {
        return *from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(m_rng)];
    }
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    // number includes both ends, so chance(5) holds for 1 to 5 out of 100 values.
    bool chance(int percent) { return number(1, 100) <= percent; }

    static bool reachable(const ui::Control& control) {
        return control.isShowing() && control.enabled();
    }
    // Built anew for each action, since the action before may have shown, hidden, enabled or
    // disabled controls.
    template <typename T>
    std::vector<T*> reachableOf(const std::vector<T*>& all) {
        std::vector<T*> result;
        for (T* control : all)
            if (reachable(*control))
                result.push_back(control);
        return result;
    }

    // Called before the action runs, so a failure's history ends with the action that caused it.
    // Dialog answers go straight into m_log: they are not counted, and the trim to 25 lines
    // happens at the next note.
    void note(std::string line) {
        m_log.push_back(std::move(line));
        if (m_log.size() > 25)
            m_log.pop_front();
        ++actions;
    }

    void perform(const std::function<void()>& action) { m_app.perform(action); }

    // A third of the draws come from the table, a sixth each from whole numbers, comma decimals,
    // two joined texts and raw bytes. The joined case calls itself twice, but as it is chosen only
    // one time in six, the recursion dies out quickly.
    std::string randomText() {
        static const std::vector<std::string> kTexts = {
            "",
            "0",
            "1",
            "-1",
            "7",
            "12,5",
            "0,75",
            "3.5",
            "1,2,3",
            "1.000,5",
            " 5",
            "5 ",
            "1e308",
            "-1e308",
            "1e309",
            "1E-320",
            "2147483647",
            "2147483648",
            "-2147483649",
            "99999999999999999999",
            "NaN",
            "nan",
            "inf",
            "-INF",
            "0x1F",
            "+7",
            "1,",
            ",5",
            "-",
            ",",
            "--1",
            "1e",
            "٣",
            "１２",
            "€",
            "😀",
            "漢字テスト",
            "Спартак",
            "Зенит-2",
            "\t",
            "\x01\x02",
            "\xff\xfe",
            "\xd0",
            std::string(400, '9'),
            std::string(60, 'W'),
            std::string(55, 'x') + "€€€€€😀",
        };
        switch (number(0, 5)) {
            case 0:
            case 1:
                return kTexts[static_cast<std::size_t>(
                    number(0, static_cast<int>(kTexts.size()) - 1))];
            case 2:
                return model::formatInteger(number(-100000, 100000));
            case 3:
                // The second part is not padded, so it has one to three digits: 12 and 5 give
                // "12,5", 12 and 050 cannot occur.
                return model::formatInteger(number(0, 500)) + "," +
                       model::formatInteger(number(0, 999));
            case 4:
                return randomText() + randomText();
            default: {
                // Raw bytes from 1 to 255 leave out the zero byte but can form invalid UTF-8.
                std::string bytes(static_cast<std::size_t>(number(1, 12)), '\0');
                for (char& b : bytes)
                    b = static_cast<char>(number(1, 255));
                return bytes;
            }
        }
    }

    // The limits are running totals, so each weight is the gap to the limit before: setText has 24
    // in 100, exitField 34 - 24 = 10, click 86 - 66 = 20, closeAndStay 1, and fillAndAdd the
    // remaining 11. A changed limit shifts the weight of its neighbour too.
    void act() {
        const int roll = number(1, 100);
        if (roll <= 24)
            return setText();
        if (roll <= 34)
            return exitField();
        if (roll <= 48)
            return pickItem();
        if (roll <= 54)
            return typeItem();
        if (roll <= 63)
            return spin();
        if (roll <= 66)
            return checkBox();
        if (roll <= 86)
            return click();
        if (roll <= 88) {
            note("activate Form3");
            return perform([this] { m_app.Form3.activate(); });
        }
        if (roll <= 89)
            return closeAndStay();
        return fillAndAdd();
    }

    // Sets the text without leaving the field. The exit is an action of its own, so other actions
    // can run while the field holds a text that has not been through exit.
    void setText() {
        std::vector<ui::EditField*> fields;
        for (ui::EditField* field : reachableOf(m_edits))
            if (!field->readOnly())
                fields.push_back(field);
        ui::EditField& field = pickOne(fields);
        const std::string text = randomText();
        note("set " + field.name() + " '" + text + "'");
        perform([&] { field.userSetText(text); });
    }

    // Unlike setText, this also takes read-only fields: a person can enter and leave those without
    // typing.
    void exitField() {
        ui::EditField& field = pickOne(reachableOf(m_edits));
        note("exit " + field.name());
        perform([&] { field.exit(); });
    }

    // Picks only indices that exist, so the list must have at least one item; unknown texts are
    // left to typeItem.
    void pickItem() {
        ui::ListBox& list = pickOne(reachableOf(m_lists));
        const int index = number(0, static_cast<int>(list.items().size()) - 1);
        note("pick " + list.name() + " " + model::formatInteger(index));
        perform([&] { list.userPick(index); });
    }

    void typeItem() {
        ui::ListBox& list = pickOne(reachableOf(m_lists));
        std::string text = randomText();
        // Half of the typed texts match an item exactly; otherwise most would match nothing in the
        // list.
        if (chance(50))
            text = list.items()[static_cast<std::size_t>(
                number(0, static_cast<int>(list.items().size()) - 1))];
        note("type " + list.name() + " '" + text + "'");
        perform([&] { list.userType(text); });
    }

    void spin() {
        ui::SpinButton& spinner = pickOne(reachableOf(m_spins));
        // Goes up to two past either end: a range of 1..4 gives -1..6. invariants then expects the
        // stored position to be back in range.
        int position = number(spinner.min() - 2, spinner.max() + 2);
        // One spin in twenty jumps to the ends of int, where arithmetic on the position could
        // overflow.
        if (chance(5))
            position = chance(50) ? INT_MIN : INT_MAX;
        note("spin " + spinner.name() + " " + model::formatInteger(position));
        perform([&] { spinner.setPosition(position); });
    }

    void checkBox() {
        ui::CheckBox& box = pickOne(reachableOf(m_checks));
        const bool checked = chance(50);
        note("check " + box.name() + (checked ? " 1" : " 0"));
        perform([&] { box.setChecked(checked); });
    }

    // The answer has to be queued before the click, because the dialog runs inside it. Buttons are
    // told apart by address, and the answer appears in the history just before its click.
    void click() {
        ui::Button& button = pickOne(reachableOf(m_buttons));
        if (&button == &m_app.Form1.Button5)
            answerOpenDialog();
        else if (&button == &m_app.Form1.Button3)
            answerSaveDialog();
        note("click " + button.name());
        perform([&] { button.click(); });
    }

    // Choices 0 to 3 reopen a file saved earlier in this run. While there is none, they leave the
    // path empty, as 8 and 9 do, and the dialog is cancelled.
    void answerOpenDialog() {
        m_platform.clearAnswers();
        const int choice = number(0, 9);
        std::optional<std::string> path;
        if (choice <= 3 && !m_saved.empty()) {
            path = pickOne(savedPaths()).string();
            // Read at this moment rather than remembered from the save, since a later save may
            // have overwritten the same file.
            m_expectation.loadOf = fileBytes(*path);
            ++loads;
        } else if (choice == 4) {
            path = (m_folder / "full99.kom").string();
            m_expectation.fullLoad = true;
            ++loads;
        } else if (choice == 5) {
            path = (m_folder / (chance(50) ? "short.kom" : "header.kom")).string();
        } else if (choice == 6) {
            // Either a folder in place of a file, or a name that nothing in this run creates.
            path = (m_folder / (chance(50) ? "folder.kom" : "gone.kom")).string();
        } else if (choice == 7) {
            path = (m_folder / "plain-file" / "x.kom").string();
        }
        m_expectation.isLoad = true;
        m_log.push_back("answer open " + path.value_or("cancel"));
        m_platform.answerOpen(path);
    }

    void answerSaveDialog() {
        m_platform.clearAnswers();
        const int choice = number(0, 9);
        std::optional<std::string> path;
        // Six choices share three names, so saves often overwrite an existing file: choices 1 and
        // 4 both give season1.kom.
        if (choice <= 5)
            path = (m_folder / ("season" + model::formatInteger(choice % 3) + ".kom")).string();
        else if (choice == 6)
            path = (m_folder / "missing" / "season.kom").string();
        else if (choice == 7)
            path = (m_folder / "plain-file" / "season.kom").string();
        else if (choice == 8)
            path = (m_folder / "folder.kom").string();
        if (path) {
            m_expectation.savedTo = *path;
            // Holds no value when the target cannot be read, for instance before its first save. A
            // failed save must leave even that state as it was.
            m_expectation.before = fileBytes(*path);
        }
        m_log.push_back("answer save " + path.value_or("cancel"));
        m_platform.answerSave(path);
    }

    // Gives pickOne the pointers it expects. They point into m_saved and are used at once, before
    // checkFiles can add a path and move the elements.
    std::vector<fs::path*> savedPaths() {
        std::vector<fs::path*> result;
        for (fs::path& path : m_saved)
            result.push_back(&path);
        return result;
    }

    // The close question answered with cancel, or with yes and a cancelled save: both keep the
    // program running. Without unsaved changes nothing is asked and the close would end it; a
    // season with its file is saved there on yes without the dialog, and the close would end.
    void closeAndStay() {
        // Tested first, because a close that asks nothing would end the program in the middle of
        // the run.
        if (!m_app.seasonFile.hasUnsavedChanges())
            return fillAndAdd();
        m_platform.clearAnswers();
        if (chance(50) || m_app.seasonFile.hasItsFile()) {
            m_platform.answerClose(ui::CloseAnswer::Cancel);
            note("close, cancel");
        } else {
            m_platform.answerClose(ui::CloseAnswer::Yes);
            m_platform.answerSave(std::nullopt);
            note("close, yes, save cancelled");
        }
        // Actions return nothing, so the wrong ending is kept in a flag for invariants to report.
        if (m_app.close())
            m_closedWrongly = true;
    }

    // The usual entry cycle, to reach the 98-match limit: go to the open slot, give the three key
    // figures, apply and add.
    void fillAndAdd() {
        ui::TForm1& f = m_app.Form1;
        note("spin UpDown1 to the open slot");
        // With the range 1..count + 1, the highest position is the slot after the last counted
        // match.
        perform([&] { f.UpDown1.setPosition(f.UpDown1.max()); });
        for (ui::EditField* field : {&f.Edit18, &f.Edit19, &f.Edit20}) {
            if (!reachable(*field))
                continue;
            // Well-formed decimals between "1,0" and "400,9", so this cycle gets further than the
            // hostile texts would.
            const std::string text =
                model::formatInteger(number(1, 400)) + "," + model::formatInteger(number(0, 9));
            note("set " + field->name() + " '" + text + "' and exit");
            // Text and exit run in one perform here, so no other action can come between them.
            perform([&] {
                field->userSetText(text);
                field->exit();
            });
        }
        note("click Button2");
        perform([&] { f.Button2.click(); });
        // Asked only now, since the click on Button2 may change whether Button1 is available.
        if (reachable(f.Button1)) {
            note("click Button1");
            perform([&] { f.Button1.click(); });
        }
    }

    // `quiet`: the action ran without an error box. A conversion error stops a handler where it
    // stands: after "Добавить матч" or a load that ends so, the count label lags behind the count
    // until the next one that runs through.
    std::string invariants(bool quiet) {
        const ui::TForm1& f = m_app.Form1;
        const season::SeasonData& s = m_app.Season;
        // Comes before the window checks: once the program has ended, its window has nothing
        // useful to compare.
        if (m_app.finished())
            return "the program ended with status " + model::formatInteger(m_app.exitStatus());
        if (m_closedWrongly)
            return "a cancelled close ended the program";
        // A load takes files of up to 99 records; "Добавить матч" never counts past 98.
        const int limit =
            std::max(m_countBefore,
                     m_expectation.isLoad ? season::kMaxStoredCount : season::kMaxCountedMatches);
        // With 40 matches before, the limit is 98, or 99 for a load. With 99 already loaded it
        // stays 99, so the season may keep them but not grow.
        if (s.MatchCount < 0 || s.MatchCount > limit)
            return "match count " + model::formatInteger(s.MatchCount) + " outside 0.." +
                   model::formatInteger(limit);
        highestCount = std::max(highestCount, s.MatchCount);
        // A load whose refresh stops on a conversion error has the new count but leaves the
        // spinner's range (and so the reachable match numbers) of the season before; tolerated
        // here until the next refresh that runs through, and reported.
        const int current = f.UpDown1.position();
        // With 12 counted matches the range must end at 13, the open slot.
        const bool rangeFollowsCount = f.UpDown1.max() == s.MatchCount + 1;
        // Only a load that raised an error box can start the tolerance. Once set, it lasts through
        // later actions until the range fits the count again, whatever action brings that about.
        if (!quiet && m_expectation.isLoad)
            m_rangeMayLag = !rangeFollowsCount;
        else if (rangeFollowsCount)
            m_rangeMayLag = false;
        // The lower end has no tolerance: it must be 1 even while the upper end lags.
        if (f.UpDown1.min() != 1 || (!rangeFollowsCount && !m_rangeMayLag))
            return "UpDown1 range " + model::formatInteger(f.UpDown1.min()) + ".." +
                   model::formatInteger(f.UpDown1.max()) + " at " + model::formatInteger(current) +
                   " with match count " + model::formatInteger(s.MatchCount);
        // Under a stale range the position may lie beyond the open slot, so it is counted here
        // instead of checked against the count.
        if (m_rangeMayLag) {
            ++staleRangeActions;
        } else if (current < 1 || current > s.MatchCount + 1)
            return "current match " + model::formatInteger(current) + " outside 1.." +
                   model::formatInteger(s.MatchCount + 1);
        // Holds even while the range is stale, since it compares the field with the spinner and
        // not with the season.
        if (f.Edit26.text() != model::formatInteger(current))
            return "Edit26 shows '" + f.Edit26.text() + "' for match " +
                   model::formatInteger(current);
        const bool labelShowsCount = f.Label36.caption() == model::formatInteger(s.MatchCount);
        // Any action with an error box may start the label's tolerance, not only a load. A quiet
        // action can end it but not start it.
        if (!quiet)
            m_labelMayLag = !labelShowsCount;
        else if (labelShowsCount)
            m_labelMayLag = false;
        if (!m_labelMayLag && !labelShowsCount)
            return "Label36 shows '" + f.Label36.caption() + "' for match count " +
                   model::formatInteger(s.MatchCount);
        // Also proves that hostile text typed into a rank field does not stay there: field and
        // position must show the same number after each action.
        for (const ui::SpinButton* rank : {&f.UpDown2, &f.UpDown3})
            if (rank->position() < 1 || rank->position() > 64 ||
                rank->associate().text() != model::formatInteger(rank->position()))
                return rank->name() + " at " + model::formatInteger(rank->position()) + " shows '" +
                       rank->associate().text() + "'";
        if (s.CurveShape > 2)
            return "curve shape " + model::formatInteger(s.CurveShape);
        return {};
    }

    std::string checkFiles(bool quiet) {
        const Expectation& e = m_expectation;
        if (e.savedTo) {
            const std::optional<std::string> after = fileBytes(*e.savedTo);
            if (!quiet) {
                // Compares the optionals themselves, so a target that was absent before must still
                // be absent.
                if (after != e.before)
                    return "a failed save changed " + e.savedTo->string();
            } else if (m_platform.dialogsRun > 0) {
                // Reached only if a dialog ran, so the queued answer was really asked for and the
                // target is the right file to check.
                if (!after)
                    return "a save without an error left no file at " + e.savedTo->string();
                if (*after != seasonImage(m_app.Season))
                    return "the saved file differs from the season in memory";
                // Decoding into a fresh season and encoding again catches a value that is written
                // but not read back, which the comparison with memory cannot show.
                if (const auto reloaded = reloadedImage(*after); reloaded != after)
                    return "the saved file does not load back to the same season: " +
                           firstDifference(*after, reloaded);
                // Enters each path once, however often it is saved to. From here on
                // answerOpenDialog can offer it.
                if (std::find(m_saved.begin(), m_saved.end(), *e.savedTo) == m_saved.end())
                    m_saved.push_back(*e.savedTo);
                ++saves;
            }
        }
        // Both sides are file images, so only what a season file stores has to match.
        if (quiet && e.loadOf && seasonImage(m_app.Season) != *e.loadOf)
            return "loading a file the program saved gave another season";
        if (quiet && e.fullLoad) {
            if (m_app.Season.MatchCount != season::kMaxStoredCount)
                return "the 99-record file loaded with count " +
                       model::formatInteger(m_app.Season.MatchCount);
        }
        return {};
    }

    std::mt19937_64 m_rng;
    fs::path m_folder;
    QueuedPlatform m_platform;
    // Has to stay below m_platform: members are built in the order of declaration, and the
    // constructor hands the platform to the application.
    app::Application m_app;
    std::vector<ui::EditField*> m_edits;
    std::vector<ui::ListBox*> m_lists;
    std::vector<ui::SpinButton*> m_spins;
    std::vector<ui::CheckBox*> m_checks;
    std::vector<ui::Button*> m_buttons;
    std::vector<fs::path> m_saved;
    std::deque<std::string> m_log;
    Expectation m_expectation;
    // Written only by invariants and kept across steps, because a label may stay behind for
    // several actions after one error.
    bool m_labelMayLag = false;
    bool m_rangeMayLag = false;
    int m_countBefore = 0;
    bool m_closedWrongly = false;
};

struct RunMode {
    const char* name;
    const char* debugMarker;  // content of "debug.zup", none for no file
    // Adds an empty "lat.dat" to the working folder before the program starts.
    bool latin;
};

// GoogleTest finds this by its name and prints the mode's name instead of the raw bytes of the
// struct.
void PrintTo(const RunMode& mode, std::ostream* out) {
    *out << mode.name;
}

class RandomActions : public testing::TestWithParam<RunMode> {};

TEST_P(RandomActions, KeepSeasonAndWindowConsistent) {
    const RunMode& mode = GetParam();
    const std::uint64_t seed = environmentNumber("ZOLTA_RANDOM_SEED", 20240617);
    const std::uint64_t count = environmentNumber("ZOLTA_RANDOM_ACTIONS", 3000);
    WorkingFolder folder(std::string("random-") + mode.name);
    // The marker files are written before RandomUser builds the application, so they are in place
    // from its first moment.
    if (mode.debugMarker)
        writeBytes("debug.zup", mode.debugMarker);
    if (mode.latin)
        writeBytes("lat.dat", "");

    RandomUser user(seed, folder.path());
    const std::string started = user.start();
    ASSERT_EQ(started, "") << "seed " << seed;
    // Tested between steps, so a run can pass the target by up to five when the last step is a
    // full fillAndAdd.
    while (static_cast<std::uint64_t>(user.actions) < count) {
        const std::string broken = user.step();
        ASSERT_EQ(broken, "") << "seed " << seed << ", after " << user.actions
                              << " actions; the last ones:\n"
                              << user.history();
    }
    const std::string finished = user.finish();
    ASSERT_EQ(finished, "") << "seed " << seed;

    // No temporary file of an atomic write may stay behind, failed or not.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    // Printed only when the run gets this far, since a failed ASSERT leaves the test before it.
    std::cout << "[ reliability ] " << mode.name << ": seed " << seed << ", " << user.actions
              << " actions, " << user.saves << " saves, " << user.loads << " loads, "
              << user.errorBoxes() << " error boxes, highest match count " << user.highestCount
              << ", " << user.staleRangeActions << " actions with a stale match range\n";
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomActions,
                         testing::Values(RunMode{"DeveloperMode", "1", false},
                                         RunMode{"UserMode", nullptr, false},
                                         RunMode{"LatinDeveloperMode", "1", true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zolta::app
