// The dialogs' filter and default extension as the control model writes them, turned into what
// QFileDialog takes, and the extension a chosen type gives a bare name.

#include <gtest/gtest.h>

#include <string>

#include "qt/qt_platform.h"

namespace zolta::qt {
namespace {

// Filter strings go through three helpers, and the results are compared with the exact text
// expected. The conversion of whole filters runs as a parameterised table with one named test per
// entry. The two suffix helpers are checked in plain loops, where SCOPED_TRACE puts the failing
// input into the message.
struct FilterCase {
    const char* name;
    std::string filter;
    QString expected;
};

class NameFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(NameFilter, BecomesQtFilter) {
    EXPECT_EQ(qtNameFilter(GetParam().filter), GetParam().expected);
}

// Bars alternate descriptions with pattern lists, and semicolons separate patterns; the result
// uses ";;" between entries and spaces between patterns. In "A|*.a|B" the last description has no
// patterns, so B is dropped.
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
    // No extension gives an empty suffix, not a lone dot.
    EXPECT_TRUE(qtDefaultSuffix("").isEmpty());
}

// With several patterns the first decides: (*.xlsx *.xls) gives xlsx. A wildcard extension, or a
// filter without parentheses, gives an empty suffix.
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

}  // namespace
}  // namespace zolta::qt
