// The manual file: written once when the manual window is created, shown by the help button,
// deleted at exit; shown from memory when it cannot be written.

#include "reports/manual_window.h"

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "reports/manual_text.h"
#include "ui/secondary_windows.h"

namespace zolta::reports {
namespace {

using namespace test_support;

// Drives ManualWindow over a bare form in the fixture's folder. FormCreate writes the encoded file
// and points the view at it, the help button then only raises that window, and releaseAndDelete
// lets the view go and removes the file. When the file cannot be written, the view is handed the
// text itself and keeps an empty address.
class ManualWindowTest : public ReportFixture {
protected:
    // Declared before manual, which works on it: members are built in this order and destroyed in
    // reverse, so the form outlives its user.
    ui::TForm4 manualForm;
    ManualWindow manual{manualForm, platform};
};

TEST_F(ManualWindowTest, WritesTheManualInTheCodePageAndPointsTheViewAtIt) {
    manual.FormCreate();
    EXPECT_EQ(manualForm.left(), 415);
    EXPECT_EQ(manualForm.top(), 35);
    const std::string bytes = readBytes(folder() / "helpzv.htm");
    EXPECT_EQ(bytes, cp(manualHtml()));
    // The declared charset has to name the encoding the bytes are really in, or a browser would
    // show the Cyrillic text garbled.
    EXPECT_TRUE(bytes.starts_with(
        "<meta http-equiv='Content-Language' content='ru'> <meta http-equiv='Content-Type' "
        "content='text/html; charset=windows-1251'> "));
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    EXPECT_EQ(bytes.find('?'), std::string::npos);  // every character fits the code page
    EXPECT_NE(bytes.find(cp("Определение цены билета для ЗОЛТА")), std::string::npos);
    EXPECT_EQ(manualForm.CppWebBrowser1.url(), (folder() / "helpzv.htm").string());
    EXPECT_FALSE(manualForm.visible() && manualForm.raiseCount() > 0);
}

TEST_F(ManualWindowTest, SectionsComeInTheirOrder) {
    const std::string html = manualHtml();
    const char* headings[] = {
        "<br><br><br><b>Начало работы с программой. </b><br>",
        "<br><br><b>Назначение программы. </b><br>",
        "<br><br><b>Первые шаги…</b><br>",
        "<br><br><b>Введение данных…</b><br>",
        "<br><br><b>Подбор константы…</b><br>",
        "<br><br><b>Подбор константы одной кнопкой…</b><br>",
        "<br><br><b>Прогнозирование…</b><br>",
        "<br><br><b>Пожелания…</b><br>",
    };
    std::size_t last = 0;
    for (const char* heading : headings) {
        SCOPED_TRACE(heading);
        const std::size_t at = html.find(heading);
        // A missing heading gives npos, the largest value, which would pass the order check below,
        // so the test stops here first.
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, last);
        last = at;
    }
    EXPECT_NE(html.find("<font color='#FF0000'><b>Цель программы</b></font>"), std::string::npos);
    EXPECT_NE(html.find("<font color='#FF00FF'>"), std::string::npos);
}

TEST_F(ManualWindowTest, HelpButtonShowsTheSameWindowAndWritesNothingMore) {
    manual.FormCreate();
    // With the file gone, a click that wrote it again would be caught by the last check.
    std::filesystem::remove(folder() / "helpzv.htm");
    manual.SpeedButton1Click();
    manual.SpeedButton1Click();
    EXPECT_EQ(manualForm.raiseCount(), 2u);
    EXPECT_EQ(manualForm.CppWebBrowser1.navigations(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder() / "helpzv.htm"));
}

TEST_F(ManualWindowTest, ExitReleasesTheViewThenDeletesTheFileByItsBareName) {
    manual.FormCreate();
    std::filesystem::create_directory(folder() / "elsewhere");
    std::filesystem::copy_file(folder() / "helpzv.htm", folder() / "elsewhere" / "helpzv.htm");
    // Deletion by the bare name follows the current folder, so it must hit the copy here and spare
    // the original; a remembered full path would do the opposite.
    std::filesystem::current_path(folder() / "elsewhere");
    manual.releaseAndDelete();
    std::filesystem::current_path(folder());
    EXPECT_TRUE(manualForm.CppWebBrowser1.released());
    EXPECT_FALSE(std::filesystem::exists(folder() / "elsewhere" / "helpzv.htm"));
    EXPECT_TRUE(std::filesystem::exists(folder() / "helpzv.htm"));
    manual.releaseAndDelete();  // nothing left to delete: ignored
}

TEST_F(ManualWindowTest, UnwritableManualIsReportedAndShownFromMemory) {
    // A folder of the same name makes opening the file for writing fail, whatever the user's
    // rights.
    std::filesystem::create_directory(folder() / "helpzv.htm");
    manual.FormCreate();
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find("helpzv.htm"), std::string::npos);
    EXPECT_EQ(manualForm.CppWebBrowser1.content(), manualHtml());
    EXPECT_EQ(manualForm.CppWebBrowser1.url(), "");
}

}  // namespace
}  // namespace zolta::reports
