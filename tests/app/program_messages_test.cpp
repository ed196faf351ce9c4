// The list of every message the program shows: each layer's table is in it, and a library
// exception's text is not.

#include "app/program_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/model_messages.h"
#include "reports/report_messages.h"
#include "season/season_messages.h"
#include "ui/messages.h"

namespace zolta::app {
namespace {

// Builds the list afresh on a call and accepts the text if at least one entry fits it. The tests
// pass finished messages, with file names and numbers already filled in, so the comparison goes
// through ui::fitsMessage and not through equality.
bool known(const std::string& text) {
    const std::vector<ui::Message> messages = programMessages();
    return std::any_of(messages.begin(), messages.end(),
                       [&](const ui::Message& m) { return ui::fitsMessage(text, m); });
}

TEST(ProgramMessages, HoldsAMessageOfEveryLayerInBothLanguages) {
    for (const bool latin : {false, true}) {
        SCOPED_TRACE(latin ? "Latin" : "Russian");
        EXPECT_TRUE(known(saveChangesQuestion(latin)));
        EXPECT_TRUE(known(ui::unwritableFileMessage("match.htm", "Is a directory", latin)));
        EXPECT_TRUE(known(model::noCurveThroughMessage(35, 1e308, latin)));
        EXPECT_TRUE(known(reports::noSuchMatchMessage(5, 2, latin)));
        EXPECT_TRUE(known(season::unwritableFileMessage("a.kom", "No space left", latin)));
        EXPECT_TRUE(known(season::damagedFileMessage(
            "a.kom", {season::DecodeFault::CountOutOfRange, 120, 3, 107}, latin)));
    }
    // These two builders take no language flag, so they stand outside the loop and are checked
    // once.
    EXPECT_TRUE(known(model::notDecimalMessage("1.5")));
    EXPECT_TRUE(known(model::notIntegerMessage("")));
}

// The opposite check: an entry loose enough to fit arbitrary text would make known return true for
// one of these.
TEST(ProgramMessages, LeavesOutLibraryTexts) {
    for (const char* text : {"basic_string", "stoi", "vector", "std::bad_alloc", ""})
        EXPECT_FALSE(known(text)) << text;
}

}  // namespace
}  // namespace zolta::app
