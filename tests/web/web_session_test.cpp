// The bridge's session as the page drives it: a field left with a text that does not read asks
// for the focus back, a save dialog answered later writes its file and offers it as a download,
// the close question ends the program, a picture takes its new size, and every request that
// names what is not there, or what the user cannot reach, is refused without a change.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "planning/price/price_table_csv.h"
#include "season/season_file_codec.h"
#include "support/file_bytes.h"
#include "support/working_folder.h"
#include "ui/cp1251.h"
#include "ui/form1_controls.h"
#include "ui/shown_figures.h"
#include "ui/window_placement.h"
#include "web/json.h"
#include "web/web_session.h"

namespace zolta::web {
namespace {

namespace fs = std::filesystem;

// Drives a session with the JSON requests a page sends and reads the JSON that comes back. Where
// the reply alone cannot prove the result, the tests look at the session's application or at the
// files in the test's folder.
class WebSessionTest : public test_support::WorkingFolderTest {
protected:
    // The response to the request, which must be JSON.
    JsonValue act(const std::string& request) {
        // A reply that is no JSON fails the test but not at once, since gtest's fatal checks
        // cannot be used in a function that returns a value. The caller then gets an empty value.
        JsonParse parsed = parseJson(session.act(request));
        EXPECT_TRUE(parsed.value) << parsed.error;
        return parsed.value ? std::move(*parsed.value) : JsonValue();
    }
    // The path as a JSON string: a Windows path's backslashes escaped.
    static std::string quoted(const fs::path& path) {
        // appendJsonString writes the surrounding quotes as well, so the result goes straight
        // behind the colon of a request.
        std::string text;
        appendJsonString(text, path.string());
        return text;
    }
    // Started in the test's folder, the open dialog of a first start cancelled.
    void startEmpty() {
        act(R"({"op":"start","folder":)" + quoted(folder()) + "}");
        act(R"({"op":"answerFile","confirmed":false})");
    }
    // Finds the state of a control or window in the reply's list of changes, and gives null when
    // it is not listed. The pointer leads into the response, so the response must be kept in a
    // variable while it is used. A refused request has no such list, so this is for accepted ones.
    static const JsonValue* changed(const JsonValue& response, std::string_view name) {
        for (const JsonValue& state : *response.find("changed")->array())
            if (*state.find("name")->string() == name)
                return &state;
        return nullptr;
    }
    static std::string text(const JsonValue& value, std::string_view name) {
        const JsonValue* member = value.find(name);
        return member != nullptr && member->string() != nullptr ? *member->string() : "<none>";
    }
    // Unlike text(), this expects the member to be there and to be a boolean; nothing catches a
    // missing one.
    static bool flag(const JsonValue& value, std::string_view name) {
        return *value.find(name)->boolean();
    }
    // Two counted matches, so that the stadium what-if has totals to tell.
    static void enterTwoMatches(WebSession& started) {
        // Works on the form directly instead of sending requests, but inside perform, so that the
        // application runs the changes as one action. Each pass of the loop types an attendance
        // before it presses the two buttons, which makes one match per pass.
        ui::TForm1& form = started.application().Form1;
        started.application().perform([&form] {
            form.Edit25.userSetText("30000");
            form.ComboBox8.userPick(40);
            for (const char* attendance : {"41000", "38000"}) {
                form.Edit27.userSetText(attendance);
                form.Button2.click();
                form.Button1.click();
            }
        });
    }

    // gtest builds a new fixture for each test, so each begins with a session that has not started
    // and has to send the start request itself.
    WebSession session;
};

TEST_F(WebSessionTest, ATextThatDoesNotReadOnExitAsksForTheFocusBack) {
    startEmpty();
    // Typing alone raises no complaint about the text; it is read when the field is left, so the
    // exit request is the one whose reply carries the box.
    act(R"({"op":"type","control":"Edit18","text":"abc"})");
    const JsonValue left = act(R"({"op":"exit","control":"Edit18"})");
    EXPECT_EQ(text(left, "refocus"), "Edit18");
    const JsonArray& boxes = *left.find("boxes")->array();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(text(boxes[0], "kind"), "error");
    EXPECT_EQ(text(boxes[0], "title"), "ЗОЛТА");
    EXPECT_EQ(text(boxes[0], "text"), "'abc' is not a valid floating point value");

    act(R"({"op":"type","control":"Edit18","text":"100"})");
    const JsonValue mended = act(R"({"op":"exit","control":"Edit18"})");
    // refocus is present in the reply and null when the focus may move on. A missing member would
    // make find give a null pointer here.
    EXPECT_TRUE(mended.find("refocus")->isNull());
    EXPECT_TRUE(mended.find("boxes")->array()->empty());
}

// The page titles and words its own dialogs by the mode the start found, so every response
// says it, from the start's on; the core's boxes and question follow the same marker.
TEST_F(WebSessionTest, SaysTheLatinModeTheMarkerFileGivesFromTheStartOn) {
    struct Case {
        bool marker;
        const char* title;
        const char* question;
    };
    // Both modes run in the same folder, one after the other, so the marker is removed first and
    // written again only for the Latin case.
    for (const Case& mode : {Case{false, "ЗОЛТА", "Сохранить изменения?"},
                             Case{true, "ZOLTA", "Sohranit' izmeneniya?"}}) {
        SCOPED_TRACE(mode.marker ? "lat.dat" : "no marker");
        WebSession fresh;
        // The session is fresh for each mode, so the fixture's act, which talks to the shared one,
        // cannot be used here.
        const auto call = [&fresh](const std::string& request) {
            return std::move(*parseJson(fresh.act(request)).value);
        };
        std::error_code ignored;
        // The form with an error code does not throw, so a marker that is not there is no
        // obstacle.
        fs::remove(folder() / "lat.dat", ignored);
        if (mode.marker)
            writeBytes(folder() / "lat.dat", "");
        // Before the start the reply says false even when the marker already lies in the folder:
        // the mode is found by the start, not when the session is made.
        EXPECT_FALSE(flag(call(R"({"op":"state"})"), "latin"));
        EXPECT_EQ(flag(call(R"({"op":"start","folder":)" + quoted(folder()) + "}"), "latin"),
                  mode.marker);
        call(R"({"op":"answerFile","confirmed":false})");
        call(R"({"op":"type","control":"Edit18","text":"abc"})");
        const JsonValue left = call(R"({"op":"exit","control":"Edit18"})");
        EXPECT_EQ(flag(left, "latin"), mode.marker);
        EXPECT_EQ(text((*left.find("boxes")->array())[0], "title"), mode.title);
        // The edit leaves something unsaved, without which closing would have no reason to ask.
        call(R"({"op":"type","control":"Edit23","text":"Rotor"})");
        EXPECT_EQ(text(*call(R"({"op":"close"})").find("question"), "text"), mode.question);
    }
}

TEST_F(WebSessionTest, ASaveAnsweredLaterWritesTheSeasonAndOffersItForDownload) {
    startEmpty();
    act(R"({"op":"type","control":"Edit23","text":"Ротор"})");
    act(R"({"op":"click","control":"Button2"})");
    // The click only brings up the dialog and returns. The reply describes the dialog, the season
    // stays modified, and no file exists until answerFile comes with a path.
    const JsonValue asked = act(R"({"op":"click","control":"Button3"})");
    const JsonValue& dialog = *asked.find("dialog");
    ASSERT_NE(dialog.object(), nullptr);
    EXPECT_EQ(text(dialog, "control"), "SaveDialog1");
    EXPECT_EQ(text(dialog, "mode"), "save");
    EXPECT_TRUE(flag(asked, "modified"));
    EXPECT_FALSE(fs::exists(folder() / "season.kom"));

    // A name without an extension gets the dialog's own, as a desktop save dialog adds it.
    const JsonValue saved =
        act(R"({"op":"answerFile","confirmed":true,"path":)" + quoted(folder() / "season") + "}");
    // The request named "season" without an extension; the file, the download and the bytes are
    // all looked for under season.kom.
    const std::string file = (folder() / "season.kom").string();
    ASSERT_EQ(saved.find("downloads")->array()->size(), 1u);
    EXPECT_EQ(*saved.find("downloads")->array()->front().string(), file);
    EXPECT_TRUE(flag(saved, "filesChanged"));
    EXPECT_FALSE(flag(saved, "modified"));
    EXPECT_TRUE(saved.find("dialog")->isNull());
    // The file must hold exactly what the codec makes of the season now in memory, so a file that
    // was merely created would not pass.
    EXPECT_EQ(readBytes(file), season::encodeSeason(session.application().Season));
    // The save button must be listed among the changes, because saving hides it; changed() would
    // give null otherwise.
    EXPECT_EQ(text(*changed(saved, "Button3"), "kind"), "Button");
    EXPECT_FALSE(flag(*changed(saved, "Button3"), "visible"));
}

TEST_F(WebSessionTest, TheChosenTypeGivesABareNameItsExtension) {
    startEmpty();
    // The planning window has to be opened first, as a control in a hidden window refuses
    // requests.
    act(R"({"op":"click","control":"ButtonPlan"})");
    const JsonValue asked = act(R"({"op":"click","control":"FormPlan-exportButton"})");
    EXPECT_EQ(text(*asked.find("dialog"), "control"), "FormPlan-exportDialog");
    const JsonArray& types = *asked.find("dialog")->find("types")->array();
    // The page counts the types from 1 in filterIndex while the array counts from 0, so
    // filterIndex 2 below means types[1], the one with extension csv.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(text(types[1], "description"), "таблица CSV");
    EXPECT_EQ(text(types[1], "extension"), "csv");
    // The second type is CSV, which the name then gets.
    const JsonValue saved = act(R"({"op":"answerFile","confirmed":true,"filterIndex":2,"path":)" +
                                quoted(folder() / "plan") + "}");
    const std::string file = (folder() / "plan.csv").string();
    ASSERT_EQ(saved.find("downloads")->array()->size(), 1u);
    EXPECT_EQ(*saved.find("downloads")->array()->front().string(), file);
    // The table is optional and must be there before the next line takes it out to compare its CSV
    // with the file.
    ASSERT_TRUE(session.application().plan.table());
    EXPECT_EQ(readBytes(file), planning::priceTableCsv(*session.application().plan.table(), false));
}

TEST_F(WebSessionTest, TheCloseQuestionWaitsForItsAnswerAndNoEndsTheProgram) {
    startEmpty();
    // An unsaved change is what makes the close request ask instead of ending the program.
    act(R"({"op":"type","control":"Edit23","text":"Ротор"})");
    const JsonValue asked = act(R"({"op":"close"})");
    EXPECT_EQ(text(*asked.find("question"), "text"), "Сохранить изменения?");
    EXPECT_FALSE(flag(asked, "finished"));
    // While the question is open, a click is refused with a reason, so the season cannot change
    // between the question and its answer.
    EXPECT_EQ(text(act(R"({"op":"click","control":"Button2"})"), "error"), "a question is waiting");

    // Cancel drops the question and the program goes on, so a second close request is needed
    // before it can be answered with no.
    const JsonValue kept = act(R"({"op":"answerClose","answer":"cancel"})");
    EXPECT_FALSE(flag(kept, "finished"));
    act(R"({"op":"close"})");
    const JsonValue ended = act(R"({"op":"answerClose","answer":"no"})");
    EXPECT_TRUE(flag(ended, "finished"));
    EXPECT_EQ(ended.find("exitStatus")->integer(), 0);
    EXPECT_EQ(text(act(R"({"op":"click","control":"Button2"})"), "error"), "the program has ended");
    // After the end, clicks are refused but the state can still be read, so a page can show how
    // the program finished.
    EXPECT_TRUE(flag(act(R"({"op":"state"})"), "ok"));
}

TEST_F(WebSessionTest, APictureTakesTheSizeThePageGivesIt) {
    startEmpty();
    act(R"({"op":"click","control":"ButtonPlan"})");
    const JsonValue resized =
        act(R"({"op":"resize","window":"FormPlan","width":400,"height":250})");
    // The reply to the resize lists the picture with its new size and a drawing made for it, so
    // the page needs no second request.
    const JsonValue* image = changed(resized, "FormPlan-chart");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->find("width")->integer(), 400);
    EXPECT_EQ(image->find("height")->integer(), 250);
    EXPECT_FALSE(image->find("drawing")->array()->empty());
    // Asking for the size the picture already has must list no change, otherwise a page that
    // reports its size again would receive the whole drawing each time.
    const JsonValue same = act(R"({"op":"resize","window":"FormPlan","width":400,"height":250})");
    EXPECT_TRUE(same.find("changed")->array()->empty());
}

TEST_F(WebSessionTest, AClosedWindowsPictureTakesItsSizeAndIsDrawnAtItWhenTheWindowOpens) {
    startEmpty();
    // One window of each naming is tried: the picture of Form3 is called Image1, that of FormPlan
    // chart.
    for (const char* window : {"Form3", "FormPlan"}) {
        SCOPED_TRACE(window);
        const JsonValue resized = act(std::string(R"({"op":"resize","window":")") + window +
                                      R"(","width":400,"height":250})");
        // The name is compared as a std::string because two character pointers would be compared
        // by address, not by their text.
        const JsonValue* image = changed(
            resized, std::string(window) + (window == std::string("Form3") ? "-Image1" : "-chart"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->find("width")->integer(), 400);
        EXPECT_TRUE(image->find("drawing")->array()->empty()) << "nothing drawn while closed";
        EXPECT_EQ(changed(resized, window), nullptr) << "the window stays as it was";
    }
    // The size was set while the window was closed. Opening it must draw at that size, 400 wide,
    // with no further resize request.
    const JsonValue opened = act(R"({"op":"click","control":"ButtonPlan"})");
    const JsonValue* chart = changed(opened, "FormPlan-chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->find("drawing")->array()->empty());
    EXPECT_EQ(session.application().FormPlan.chart.width(), 400);
}

TEST_F(WebSessionTest, APreparedWindowStaysClosedAndOpensAsOneThatWasNot) {
    // Two sessions alike; one has its planning windows prepared.
    WebSession other;
    // Both sessions go through the same steps in the same folder, so a difference at the end can
    // come only from the prepare requests, which go to the first session alone.
    for (WebSession* started : {&session, &other}) {
        started->act(R"({"op":"start","folder":)" + quoted(folder()) + "}");
        started->act(R"({"op":"answerFile","confirmed":false})");
        enterTwoMatches(*started);
    }
    // Each window is paired with a control inside it that preparing must fill; its presence among
    // the changes shows that the work was really done ahead.
    const std::pair<const char*, const char*> windows[] = {
        {"FormPlan", "FormPlan-priceTable"},      {"FormFit", "FormFit-plainLine"},
        {"FormWhy", "FormWhy-factorTable"},       {"FormStadium", "FormStadium-matchTable"},
        {"FormReview", "FormReview-reviewTable"},
    };
    for (const auto& [window, filled] : windows) {
        SCOPED_TRACE(window);
        const JsonValue prepared =
            act(std::string(R"({"op":"prepare","window":")") + window + R"("})");
        EXPECT_NE(changed(prepared, filled), nullptr) << "filled";
        EXPECT_TRUE(flag(prepared, "fills"));
        const JsonValue* form = changed(prepared, window);
        // The window itself may be missing from the changes or be listed as not visible; both mean
        // that it stayed closed.
        EXPECT_TRUE(form == nullptr || !flag(*form, "visible")) << "and closed";
    }
    // For a window with nothing to prepare, the reply leaves the fills member out altogether
    // instead of setting it to false.
    const JsonValue chart = act(R"({"op":"prepare","window":"Form3"})");
    EXPECT_TRUE(changed(chart, "Form3-Image1") == nullptr && chart.find("fills") == nullptr)
        << "the report's chart has nothing to prepare";
    for (const char* button :
         {"ButtonPlan", "ButtonFit", "ButtonWhy", "ButtonStadium", "ButtonReview"}) {
        const std::string click = std::string(R"({"op":"click","control":")") + button + R"("})";
        // The replies to the clicks are not compared, since the prepared session has sent its
        // tables before and may list fewer changes. What has to match is the full state after all
        // five windows are open.
        session.act(click);
        other.act(click);
    }
    // The states are compared as raw text, so even the order of the members and the spelling of
    // the numbers must be the same.
    EXPECT_EQ(session.act(R"({"op":"state"})"), other.act(R"({"op":"state"})"));
}

TEST_F(WebSessionTest, AReportPreviewedIsThePageThePressShowsAndChangesNoControl) {
    startEmpty();
    enterTwoMatches(session);
    // Taken after the matches were entered, so that the preview is the only thing that happens
    // between the two states.
    const std::string before = session.act(R"({"op":"state"})");
    const JsonValue preview = act(R"({"op":"previewReport"})");
    EXPECT_EQ(session.act(R"({"op":"state"})"), before);
    EXPECT_FALSE(flag(preview, "filesChanged"));
    // The report member names the browser control that shows the page. The pointer leads into
    // preview, which lives to the end of the test, so the page can still be compared after the
    // click.
    const JsonValue* report = preview.find("report");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(text(*report, "control"), "Form2-CppWebBrowser1");

    act(R"({"op":"click","control":"Button4"})");
    // The press writes match.htm in code page 1251 while JSON carries UTF-8, so the file is
    // converted before the two are compared. Equal texts show that the preview is the real page
    // and not a shortened one.
    EXPECT_EQ(text(*report, "page"),
              ui::fromCp1251(test_support::readBytes(folder() / "match.htm")));
}

TEST_F(WebSessionTest, TablesAndSentencesCarryTheTextsTheWindowShowsBesideTheirDigits) {
    startEmpty();
    enterTwoMatches(session);
    const JsonValue planner = act(R"({"op":"click","control":"ButtonPlan"})");
    const JsonValue* table = changed(planner, "FormPlan-priceTable");
    ASSERT_NE(table, nullptr);
    // rows holds the texts with all their digits and shownRows the same cells as the window
    // displays them. The two run in parallel, which the size check makes sure of before cells are
    // compared by index.
    const JsonArray& first = *(*table->find("rows")->array())[0].array();
    const JsonArray& shown = *(*table->find("shownRows")->array())[0].array();
    ASSERT_EQ(shown.size(), first.size());
    EXPECT_EQ(*shown[0].string(), *first[0].string()) << "the price as it is";
    EXPECT_TRUE(first[1].string()->starts_with("0,0473")) << "K4 with every digit";
    EXPECT_EQ(*shown[1].string(), "0,047");
    EXPECT_EQ(*shown[2].string(), ui::groupedThousands(*first[2].string()));
    // Without this the line above would also pass for a forecast too small to need a group space.
    EXPECT_NE(*shown[2].string(), *first[2].string()) << "the forecast in thousands";

    act(R"({"op":"click","control":"ButtonStadium"})");
    // The state reply has a changed list of the same form, so the labels can be looked up in it
    // just as after a click.
    const JsonValue stadium = act(R"({"op":"state"})");
    const JsonValue* total = changed(stadium, "FormStadium-totalLabel");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(text(*total, "shown"), ui::groupedFiguresIn(text(*total, "caption")));
    EXPECT_NE(text(*total, "shown"), text(*total, "caption"));
    const JsonValue* size = changed(stadium, "FormStadium-sizeLabel");
    ASSERT_NE(size, nullptr);
    // shown is sent even when the caption has no figure to group, and then equals the caption.
    EXPECT_EQ(text(*size, "shown"), text(*size, "caption"));
}

TEST_F(WebSessionTest, ANewWindowOpensWhereTheCorePlacesIt) {
    // No start request comes before these: placing is plain arithmetic on the rectangles in the
    // request and works before the program has started. A reply without a place gives -1, -1,
    // which none of the expected places equals.
    const auto placed = [this](const std::string& open, const std::string& area) {
        const JsonValue response =
            act(R"({"op":"place","main":{"left":8,"top":8,"width":400,"height":700},"open":[)" +
                open + R"(],"area":)" + area + R"(,"width":500,"height":400})");
        EXPECT_TRUE(flag(response, "ok")) << text(response, "error");
        const JsonValue* place = response.find("place");
        return place == nullptr ? ui::ScreenPoint{-1, -1}
                                : ui::ScreenPoint{*place->find("left")->integer(),
                                                  *place->find("top")->integer()};
    };
    const std::string wide = R"({"left":0,"top":0,"width":1400,"height":900})";
    // Beside the main window, then clear of the windows already open.
    const ui::ScreenPoint first = placed("", wide);
    EXPECT_EQ(first, (ui::ScreenPoint{8 + 400 + ui::kWindowGap, 8}));
    // The open window stands at 413, which is 8 + 400 + 5, so the number in the request goes with
    // a gap of 5. Beside it the new one would reach 918 + 500 = 1418, past the area's 1400, so it
    // goes below the open one at top 413, where 413 + 400 still fits in 900.
    EXPECT_EQ(placed(R"({"left":413,"top":8,"width":500,"height":400})", wide),
              (ui::ScreenPoint{first.left, 8 + 400 + ui::kWindowGap}));
    // An area with no room left covers the open windows rather than the main one.
    const ui::ScreenPoint crowded = placed(R"({"left":413,"top":8,"width":500,"height":700})",
                                           R"({"left":0,"top":0,"width":920,"height":720})");
    // Only the left edge is checked, as any place from 408 on keeps off the main window, whichever
    // part of the open window it covers.
    EXPECT_GE(crowded.left, 8 + 400) << "the main window stays clear";

    // The page learns the gap from the layout reply, so it must be the same constant that the
    // placing uses.
    EXPECT_EQ(act(R"({"op":"layout"})").find("layout")->find("windowGap")->integer(),
              ui::kWindowGap);
    // main is a number, area is empty and the height is missing; the reply names main, the first
    // of these to be read.
    const JsonValue refused = act(R"({"op":"place","main":1,"open":[],"area":{},"width":1})");
    EXPECT_FALSE(flag(refused, "ok"));
    EXPECT_EQ(text(refused, "error"), "field main is no rectangle");
}

TEST_F(WebSessionTest, RefusesWhatIsNotThereOrOutOfReachAndChangesNothing) {
    struct Case {
        const char* name;
        const char* request;
        const char* error;
    };
    // Each row breaks one rule and expects the reason for that rule: the text is no JSON, a field
    // is missing or of the wrong kind, a name is unknown, or the control exists but is disabled,
    // hidden or unable to take the request. The index rows show that -1 is a whole number out of
    // range, while 1.5 fails earlier as no whole number.
    const Case cases[] = {
        {"NotJson", "{", "malformed JSON: a member name expected at byte 1"},
        {"NoOp", R"({"control":"Edit23"})", "missing field op"},
        {"OpNotAString", R"({"op":1})", "field op is no string"},
        {"UnknownOp", R"({"op":"fly"})", "unknown op fly"},
        {"StartedAlready", R"({"op":"start"})", "the program has started already"},
        {"UnknownControl", R"({"op":"click","control":"Button99"})", "unknown control Button99"},
        {"WindowIsNoControl", R"({"op":"click","control":"Form2"})", "unknown control Form2"},
        {"WrongKind", R"({"op":"click","control":"Edit23"})",
         "control Edit23 does not take this request"},
        {"UnknownWindow", R"({"op":"activate","window":"Form9"})", "unknown window Form9"},
        {"Disabled", R"({"op":"type","control":"Edit22","text":"1"})", "Edit22 is disabled"},
        {"HiddenWindow", R"({"op":"gridSelect","control":"FormPlan-priceTable","row":0})",
         "FormPlan-priceTable is hidden"},
        {"PickOnly", R"({"op":"type","control":"ComboBox20","text":"1"})",
         "list ComboBox20 is only picked from"},
        {"IndexOutOfRange", R"({"op":"pick","control":"ComboBox4","index":-1})",
         "index out of range"},
        {"IndexNotWhole", R"({"op":"pick","control":"ComboBox4","index":1.5})",
         "field index is no whole number"},
        {"CheckedNotABoolean", R"({"op":"check","control":"CheckBox1","checked":1})",
         "field checked is no true or false"},
        {"NoDialog", R"({"op":"answerFile","confirmed":true,"path":"x.kom"})",
         "no file dialog is waiting"},
        {"MainWindowHidden", R"({"op":"hide","window":"Form1"})",
         "the main window closes with op close"},
        {"NoPicture", R"({"op":"resize","window":"Form2","width":10,"height":10})",
         "window Form2 has no picture"},
    };
    // The debug marker shows the panels of the curve and the report's options.
    writeBytes(folder() / "debug.zup", "1");
    // The rows need a started program, or they would be refused for not having started. The
    // cancelled dialog matters as well, since the NoDialog row expects that none is waiting.
    startEmpty();
    const std::string before = session.act(R"({"op":"state"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonValue refused = act(c.request);
        EXPECT_FALSE(flag(refused, "ok"));
        EXPECT_EQ(text(refused, "error"), c.error);
        // A refusal carries ok and error and nothing else, so a page has no state to apply from
        // it.
        EXPECT_EQ(refused.object()->size(), 2u);
    }
    // Compared once after all the rows, so a change left behind by any of them would show here.
    EXPECT_EQ(session.act(R"({"op":"state"})"), before);
}

// Uses no fixture and no folder, because the session never gets as far as a start. A click is
// refused with a reason, while the state is answered normally and reports no changed files.
TEST(WebSessionBeforeStart, AnswersOnlyLooksAndStart) {
    WebSession session;
    const JsonParse refused = parseJson(session.act(R"({"op":"click","control":"Button2"})"));
    ASSERT_TRUE(refused.value);
    EXPECT_EQ(*refused.value->find("error")->string(), "the program has not started");
    const JsonParse state = parseJson(session.act(R"({"op":"state"})"));
    ASSERT_TRUE(state.value);
    EXPECT_TRUE(*state.value->find("ok")->boolean());
    EXPECT_FALSE(*state.value->find("filesChanged")->boolean());
}

}  // namespace
}  // namespace zolta::web
