// Number texts: the decimal and integer parsers with their exact error messages, the general
// number format and the integer texts, all run twice: under the classic locale and under one
// whose decimal point and grouping differ, so that a locale-dependent conversion shows.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include "model/number_text.h"
#include "support/reference_chars.h"
#include "ui/bit_cast.h"
#include "ui/convert_error.h"

namespace zolta::model {
namespace {

namespace reference_chars = test_support::reference_chars;

// A locale as a German or Russian desktop might have it, with odd marks so nothing passes by
// coincidence.
class ForeignPunctuation : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return '#'; }
    char do_thousands_sep() const override { return '\''; }
    std::string do_grouping() const override { return "\1"; }
};

enum class LocaleKind { Classic, Foreign };

class NumberText : public ::testing::TestWithParam<LocaleKind> {
protected:
    void SetUp() override {
        m_previous =
            std::locale::global(GetParam() == LocaleKind::Foreign
                                    ? std::locale(std::locale::classic(), new ForeignPunctuation)
                                    : std::locale::classic());
    }
    void TearDown() override { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

constexpr double kLargest = std::numeric_limits<double>::max();

std::string conversionMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const ui::ConvertError& error) {
        return error.what();
    }
    return "no error";
}

TEST_P(NumberText, ParsesDecimalsWithTheComma) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0,75", 0.75},
        {"1", 1.0},
        {"-3,5", -3.5},
        {"+2", 2.0},
        {" 1,5 ", 1.5},
        {"007", 7.0},
        {"1E3", 1000.0},
        {"1,5e-2", 0.015},
        {"0,0001", 0.0001},
        {"1E-400", 0.0},
        {"48,9", 48.9},
        {"-0", 0.0},
        // Just beyond the largest double, but the same in 15 digits: the largest double.
        {"1,79769313486232E308", kLargest},
        {"-1,79769313486232E308", -kLargest},
        {"1,7976931348623249999E308", kLargest},
        {"0,179769313486232E309", kLargest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDecimal(c.text), c.value);
    }
}

TEST_P(NumberText, RejectsWhatIsNoDecimal) {
    // A dot is not the separator; a number beyond the double range is not usable.
    for (const char* text :
         {"",
          " ",
          "1.5",
          "abc",
          "1,2,3",
          "1E",
          "1e+",
          "--1",
          "+",
          ",",
          "inf",
          "nan",
          "1 000",
          "1,5x",
          "1E400",
          "-1E400",
          "1E309",
          "1,797693134862325E308",
          "-1,79769313486233E308",
          "1000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(conversionMessage([&] { parseDecimal(text); }),
                  std::string("\'").append(text).append("' is not a valid floating point value"));
    }
}

// Decimals with leading zeros and many places, as the price curve writes its factor, read as the
// library reads them with a dot: every count of zeros and digits around the quick way's limits.
TEST_P(NumberText, ParsesLongDecimalsAsTheLibraryDoes) {
    std::mt19937_64 random(37);
    for (int i = 0; i < 100000; ++i) {
        const int whole = static_cast<int>(random() % 4);
        const int zeros = static_cast<int>(random() % 26);
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text = random() % 2 == 0 ? "-" : "";
        for (int k = 0; k < whole; ++k)
            text += static_cast<char>('0' + random() % 10);
        text += whole == 0 ? "0," : ",";
        text += std::string(static_cast<std::size_t>(zeros), '0');
        for (int k = 0; k < digits; ++k)
            text += static_cast<char>('0' + random() % 10);
        std::string dotted = text;
        dotted[dotted.find(',')] = '.';
        double expected = 0.0;
        reference_chars::fromChars(dotted.data(), dotted.data() + dotted.size(), expected);
        ASSERT_EQ(ui::bitCast<std::uint64_t>(parseDecimal(text)),
                  ui::bitCast<std::uint64_t>(expected))
            << text;
    }
}

TEST_P(NumberText, ParsesIntegers) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"007", 7},
        {"-5", -5},
        {"+5", 5},
        {"  12", 12},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInteger(c.text), c.value);
    }
}

TEST_P(NumberText, RejectsWhatIsNoInteger) {
    for (const char* text : {"", "12,5", "12 ", "1E3", "-", "abc", "2147483648", "-2147483649",
                             "99999999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(conversionMessage([&] { parseInteger(text); }),
                  std::string("\'").append(text).append("' is not a valid integer value"));
    }
}

TEST_P(NumberText, WritesTheGeneralFormat) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"DifferenceWithBinaryNoise", 1.2 - 0.03, "1,17"},
        {"WholeNumber", 3.0, "3"},
        {"FifteenDigitsRoundUp", 13364.999999999998, "13365"},
        {"FifteenDigitsKept", 0.0984000000000002, "0,0984000000000002"},
        {"SumWithBinaryNoise", 0.1 + 0.2, "0,3"},
        {"SixteenDigitsRoundToFifteen", 0.1234567890123456, "0,123456789012346"},
        {"RoundsUpIntoANewDigit", 9.9999999999999995, "10"},
        {"Negative", -2.5, "-2,5"},
        {"NegativeZero", -0.0, "0"},
        {"SmallestWithoutExponent", 0.00001, "0,00001"},
        {"Tiny", 0.000001, "1E-6"},
        {"FifteenIntegerDigits", 123456789012345.0, "123456789012345"},
        {"SixteenIntegerDigits", 1e15, "1E15"},
        {"Huge", 1.5e20, "1,5E20"},
        {"NegativeHuge", -2.25e300, "-2,25E300"},
        {"LargestRoundsUpBeyondItself", kLargest, "1,79769313486232E308"},
        {"SmallestDenormal", std::numeric_limits<double>::denorm_min(), "5E-324"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatGeneral(c.value), c.text);
    }
}

// Every text the format writes reads back as a number that is the same in 15 digits, so it
// writes the same text again: over the ends of the double range and random bit patterns.
TEST_P(NumberText, ReadsBackEveryTextItWrites) {
    using Limits = std::numeric_limits<double>;
    std::vector<double> values = {
        kLargest,
        std::nextafter(kLargest, 0.0),
        1.797693134862315e308,
        std::nextafter(1.797693134862315e308, 0.0),
        Limits::min(),
        std::nextafter(Limits::min(), 0.0),
        Limits::denorm_min(),
        2 * Limits::denorm_min(),
        1e-320,
        9.999999999999999e22,
        0.1 + 0.2,
    };
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        values.insert(values.end(), {power, std::nextafter(power, 0.0),
                                     std::nextafter(power, Limits::infinity())});
    }
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        const double value = ui::bitCast<double>(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (const double value : values) {
        for (const double number : {value, -value}) {
            const std::string text = formatGeneral(number);
            SCOPED_TRACE(text);
            double back = 0.0;
            ASSERT_EQ(conversionMessage([&] { back = parseDecimal(text); }), "no error");
            EXPECT_EQ(formatGeneral(back), text);
            EXPECT_LE(std::abs(back - number), 5e-15 * std::abs(number) + Limits::denorm_min());
        }
    }
}

// The general format the plain way, with the library's conversions only: the shortest digits
// that read back when they are at most 15, else the correctly rounded 15. The oracle for the
// quick ways the format takes.
std::string plainGeneralFormat(double value) {
    if (value == 0.0)
        return "0";
    char buffer[64];
    char* end = reference_chars::toShortestScientific(buffer, buffer + sizeof buffer, value).ptr;
    std::string sci(buffer, end);
    if (sci.find('e') > (sci.front() == '-' ? 17u : 16u)) {
        end = reference_chars::toScientific(buffer, buffer + sizeof buffer, value, 14).ptr;
        sci.assign(buffer, end);
    }
    const bool negative = sci.front() == '-';
    std::string digits;
    for (char c : sci.substr(0, sci.find('e')))
        if (c >= '0' && c <= '9')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::stoi(sci.substr(sci.find('e') + 1));
    std::string text = negative ? "-" : "";
    if (exponent < -5 || exponent >= 15) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "," + digits.substr(1);
        return text + "E" + std::to_string(exponent);
    }
    if (exponent < 0)
        return text + "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "," + digits.substr(whole);
}

// Values with each neighbour: short decimals of up to six places (the quick way), whole numbers
// up to and beyond 1e15, decimals of 16 digits ending in 5 (the ties of the rounding), powers of
// ten at the layout's bounds, the ends of the range with the subnormals, and random bit
// patterns, normal and subnormal; each with both signs.
TEST_P(NumberText, WritesWhatThePlainFormatWrites) {
    using Limits = std::numeric_limits<double>;
    std::vector<double> values = {kLargest, Limits::min(), Limits::denorm_min(),
                                  1e-320,   -0.0,          1e15 - 0.5,
                                  1e15 - 1, 1e9 - 1e-6,    999999999.9999995};
    const auto neighbours = [&values](double value) {
        double below = value;
        double above = value;
        values.push_back(value);
        for (int step = 0; step < 2; ++step) {
            below = std::nextafter(below, -Limits::infinity());
            above = std::nextafter(above, Limits::infinity());
            values.insert(values.end(), {below, above});
        }
    };
    for (int exponent = -323; exponent <= 308; ++exponent)
        neighbours(std::pow(10.0, exponent));
    for (const double bound : {1e-5, 1e9, 1e15, 1e16, 5e-324 * 1e10, kLargest / 2})
        neighbours(bound);
    std::mt19937_64 random(15);
    for (int i = 0; i < 15000; ++i) {
        const auto places = static_cast<int>(random() % 8);
        neighbours(static_cast<double>(random() % 2'000'000'000'000'000) / std::pow(10.0, places));
        neighbours(static_cast<double>(random() % 100'000) / std::pow(10.0, places));
        neighbours(static_cast<double>(random() % 20'000'000'000'000'000));
        const std::string tie =
            std::to_string(random() % 9'000'000'000'000'000 + 1'000'000'000'000'000);
        const std::string text =
            tie.substr(0, 15) + "5e" + std::to_string(static_cast<int>(random() % 60) - 30);
        double parsed = 0.0;
        reference_chars::fromChars(text.data(), text.data() + text.size(), parsed);
        neighbours(parsed);
        values.push_back(ui::bitCast<double>(random() >> 1));
        values.push_back(ui::bitCast<double>(random() >> 12));  // subnormal
    }
    for (const double value : values) {
        if (!std::isfinite(value))
            continue;
        for (const double number : {value, -value}) {
            const std::string expected = plainGeneralFormat(number);
            ASSERT_EQ(formatGeneral(number), expected) << std::hexfloat << number;
        }
    }
}

TEST_P(NumberText, WritesScaledDecimals) {
    struct Case {
        const char* name;
        std::int64_t scaled;
        int places;
        const char* text;
    };
    const Case cases[] = {
        {"Thousandths", 1234, 3, "1,234"},
        {"NegativeBelowOne", -50, 3, "-0,05"},
        {"Zero", 0, 3, "0"},
        {"WholeAfterTrimming", 1000, 3, "1"},
        {"SmallestNegative", -1, 3, "-0,001"},
        {"NoPlaces", 120, 0, "120"},
        {"SixPlaces", 375000, 6, "0,375"},
        {"MostNegative", std::numeric_limits<std::int64_t>::min(), 0, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatScaledDecimal(c.scaled, c.places), c.text);
    }
}

// Every digit in its place, against the decimal put together by hand: the digits of the
// magnitude with the comma set in and the zeros at the end cut, over random mantissas of every
// size and every number of places.
TEST_P(NumberText, WritesScaledDecimalsDigitByDigit) {
    std::mt19937_64 random(31);
    for (int i = 0; i < 200000; ++i) {
        const int places = static_cast<int>(random() % 7);
        const std::uint64_t magnitude = random() >> (1 + random() % 63);
        const bool negative = random() % 2 == 0;
        const auto scaled =
            negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        std::string digits = std::to_string(magnitude);
        if (digits.size() <= static_cast<std::size_t>(places))
            digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
        std::string expected = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
        std::string fraction = digits.substr(expected.size());
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            expected += "," + fraction;
        if (negative && magnitude != 0)
            expected.insert(0, "-");
        ASSERT_EQ(formatScaledDecimal(scaled, places), expected) << scaled << " at " << places;
    }
}

// Below 10^15, and from 0,00001 on, a scaled decimal is written as the general format writes the
// double nearest to it, and as it writes the product by 0,001 that gives thousandths.
TEST_P(NumberText, WritesScaledDecimalsAsTheGeneralFormatDoes) {
    static constexpr double kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    std::mt19937_64 random(17);
    std::vector<std::int64_t> mantissas = {0, 1, -1, 10, 999'999'999'999'999, -999'999'999'999'999};
    for (int i = 0; i < 100000; ++i) {
        const std::int64_t bound = std::int64_t{1} << (random() % 50 + 1);
        mantissas.push_back(
            static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * bound)) - bound);
    }
    for (const std::int64_t m : mantissas) {
        if (m <= -1'000'000'000'000'000 || m >= 1'000'000'000'000'000)
            continue;
        SCOPED_TRACE(m);
        ASSERT_EQ(formatScaledDecimal(m, 3), formatGeneral(static_cast<double>(m) * 0.001));
        for (int places = 0; places <= 6; ++places) {
            if (m != 0 && std::abs(static_cast<double>(m)) < 1e-5 * kPowers[places])
                continue;
            ASSERT_EQ(formatScaledDecimal(m, places),
                      formatGeneral(static_cast<double>(m) / kPowers[places]));
        }
    }
}

// A general text written into a field gives the field the number its text reads as, where it
// keeps one at once: over short decimals, their neighbours and random bit patterns.
TEST_P(NumberText, FieldKeepsTheNumberItsGeneralTextReadsAs) {
    std::mt19937_64 random(19);
    std::vector<double> values = {-0.0, 0.0, 1e-5, -1e-5, 999999999.999999, 1e9, 99999999999999.0};
    for (int i = 0; i < 20000; ++i) {
        const double shortDecimal =
            static_cast<double>(random() % 2'000'000'000) / std::pow(10.0, random() % 7) -
            1e3 * static_cast<double>(random() % 2);
        values.insert(values.end(), {shortDecimal, std::nextafter(shortDecimal, 0.0),
                                     ui::bitCast<double>(random() >> 1)});
    }
    for (const double value : values) {
        if (!std::isfinite(value))
            continue;
        ui::EditField field("Edit1", "x");
        setGeneralText(field, value);
        ASSERT_EQ(field.text(), formatGeneral(value)) << std::hexfloat << value;
        const double read = parseDecimal(field.text());
        if (const std::optional<double>& memo = field.numberMemo()) {
            ASSERT_EQ(ui::bitCast<std::uint64_t>(*memo), ui::bitCast<std::uint64_t>(read))
                << std::hexfloat << value;
        }
        ASSERT_EQ(ui::bitCast<std::uint64_t>(parseDecimal(field)),
                  ui::bitCast<std::uint64_t>(read));
    }
}

// One field written again and again, as a restore writes a factor: each write leaves the general
// text of its value, also after a refused value, a typed text that reads as the value and a text
// written as it is.
TEST_P(NumberText, FieldWrittenAgainShowsEachValue) {
    std::mt19937_64 random(29);
    const double values[] = {
        1.5,  -0.0, 0.0,       0.1 + 0.2, 0.3,
        1e-7, 1.05, 2.0 / 3.0, 1e20,      std::numeric_limits<double>::quiet_NaN()};
    ui::EditField field("Edit1", "0");
    for (int i = 0; i < 5000; ++i) {
        switch (random() % 6) {
            case 0:
                field.userSetText(random() % 2 == 0 ? "1,50" : "0,3");
                continue;
            case 1:
                field.setText(random() % 2 == 0 ? "1,5" : "0,1");
                continue;
            default:
                break;
        }
        const double value = values[random() % std::size(values)];
        const std::string before = field.text();
        if (std::isnan(value)) {
            EXPECT_THROW(setGeneralText(field, value), ui::ConvertError);
            ASSERT_EQ(field.text(), before);
            continue;
        }
        setGeneralText(field, value);
        ASSERT_EQ(field.text(), formatGeneral(value)) << "write " << i;
        ASSERT_EQ(field.textBeforeEdit(), field.text());
        ASSERT_EQ(ui::bitCast<std::uint64_t>(parseDecimal(field)),
                  ui::bitCast<std::uint64_t>(parseDecimal(field.text())));
    }
}

// A whole number written into a field reads back from the field as from its text, as an integer
// and as a decimal, also beyond the 32-bit range.
TEST_P(NumberText, FieldKeepsTheNumbersItsIntegerTextReadsAs) {
    std::mt19937_64 random(43);
    std::vector<std::int64_t> values = {0,
                                        -1,
                                        2147483647,
                                        -2147483648,
                                        2147483648,
                                        -2147483649,
                                        std::numeric_limits<std::int64_t>::min()};
    for (int i = 0; i < 20000; ++i)
        values.push_back(static_cast<std::int64_t>(random()) >> (random() % 64));
    ui::EditField field("Edit27", "x");
    for (const std::int64_t value : values) {
        setIntegerText(field, value);
        const std::string text = formatInteger(value);
        ASSERT_EQ(field.text(), text);
        ASSERT_EQ(readInteger(field), readInteger(std::string_view(text))) << value;
        ASSERT_EQ(ui::bitCast<std::uint64_t>(parseDecimal(field)),
                  ui::bitCast<std::uint64_t>(parseDecimal(text)))
            << value;
    }
}

TEST_P(NumberText, RefusesToWriteWhatIsNoNumber) {
    struct Case {
        double value;
        const char* message;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::infinity(), "'INF' is not a valid floating point value"},
        {-std::numeric_limits<double>::infinity(), "'-INF' is not a valid floating point value"},
        {std::numeric_limits<double>::quiet_NaN(), "'NAN' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(conversionMessage([&] { formatGeneral(c.value); }), c.message);
    }
}

TEST_P(NumberText, WritesIntegersAsPlainDigits) {
    EXPECT_EQ(formatInteger(534560), "534560");
    EXPECT_EQ(formatInteger(-3), "-3");
    EXPECT_EQ(formatInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST_P(NumberText, TruncatesTowardZeroWithinThe32BitRange) {
    struct Case {
        const char* name;
        double value;
        std::int32_t result;
    };
    const Case cases[] = {
        {"Positive", 25987.9, 25987},
        {"Negative", -3.7, -3},
        {"AboveRange", 3e9, std::numeric_limits<std::int32_t>::max()},
        {"BelowRange", -3e9, std::numeric_limits<std::int32_t>::min()},
        {"Infinite", std::numeric_limits<double>::infinity(),
         std::numeric_limits<std::int32_t>::max()},
        {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(truncateToInt32(c.value), c.result);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberText,
                         ::testing::Values(LocaleKind::Classic, LocaleKind::Foreign),
                         [](const ::testing::TestParamInfo<LocaleKind>& param) {
                             return param.param == LocaleKind::Classic ? "Classic" : "Foreign";
                         });

}  // namespace
}  // namespace zolta::model
