// The dialogs' filter and default extension as the control model writes them, turned into what
// QFileDialog takes, and the extension a chosen type gives a bare name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <string>

#include "qt/qt_platform.h"

namespace zolta::qt {
namespace {

struct FilterCase {
    const char* name;
    std::string filter;
    QString expected;
};

class NameFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(NameFilter, BecomesQtFilter) {
    EXPECT_EQ(qtNameFilter(GetParam().filter), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    QtPlatform, NameFilter,
    testing::Values(
        FilterCase{"SeasonFiles", "файл данных|*.kom", QStringLiteral("файл данных (*.kom)")},
        FilterCase{"TwoEntries", "A|*.a|B|*.b", QStringLiteral("A (*.a);;B (*.b)")},
        FilterCase{"SeveralPatterns", "Data|*.kom;*.dat", QStringLiteral("Data (*.kom *.dat)")},
        FilterCase{"DanglingDescription", "A|*.a|B", QStringLiteral("A (*.a)")},
        FilterCase{"Empty", "", QString()}),
    [](const testing::TestParamInfo<FilterCase>& row) { return std::string(row.param.name); });

TEST(QtPlatform, DefaultSuffixIsTheBareExtension) {
    for (const char* ext : {"*.kom", ".kom", "kom"}) {
        SCOPED_TRACE(ext);
        EXPECT_EQ(qtDefaultSuffix(ext), QStringLiteral("kom"));
    }
    EXPECT_TRUE(qtDefaultSuffix("").isEmpty());
}

TEST(QtPlatform, AFiltersSuffixIsItsFirstPlainExtension) {
    struct Case {
        QString filter;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("таблица CSV (*.csv)"), QStringLiteral("csv")},
        {QStringLiteral("книга Excel (*.xlsx *.xls)"), QStringLiteral("xlsx")},
        {QStringLiteral("все файлы (*)"), QString()},
        {QStringLiteral("all (*.*)"), QString()},
        {QStringLiteral("no pattern"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        EXPECT_EQ(qtFilterSuffix(c.filter), c.expected);
    }
}

// The box's title bar holds the program's short name whole, not the main window's long caption
// cut in the middle.
TEST(QtPlatform, CloseQuestionHasAShortTitleInEitherCaptionMode) {
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("ЗОЛТА - вычисление цены билета."));
    for (const bool latin : {false, true}) {
        SCOPED_TRACE(latin);
        QtPlatform platform;
        platform.setParentWindow(&mainWindow);
        platform.setLatinCaptions(latin);
        QString title;
        // Looks until the box is up, then answers it.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&title] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box != nullptr && box->isVisible()) {
                    title = box->windowTitle();
                    box->button(QMessageBox::Cancel)->click();
                }
            }
        });
        look.start(10);
        EXPECT_EQ(platform.askSaveChanges("?"), ui::CloseAnswer::Cancel);
        EXPECT_EQ(title, latin ? QStringLiteral("ZOLTA") : QStringLiteral("ЗОЛТА"));
    }
}

}  // namespace
}  // namespace zolta::qt
