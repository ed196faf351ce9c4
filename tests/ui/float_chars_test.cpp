// The portable floating-point conversions give what the standard library's give, character for
// character and bit for bit: over the values where shortest digits are hard to find (powers of
// two, whose interval is lopsided, the subnormals, the ends of the range), decimals of every
// length around the double's 17 digits, and random bit patterns.

#include "ui/float_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/reference_chars.h"
#include "ui/bit_cast.h"

namespace zolta::ui {
namespace {

namespace reference_chars = test_support::reference_chars;
using Limits = std::numeric_limits<double>;

class FloatChars : public ::testing::Test {
protected:
    // Skipping in SetUp keeps the test bodies from running where there is nothing to compare with.
    void SetUp() override {
        if (!test_support::kStandardReference)
            GTEST_SKIP() << "no standard conversions to compare with";
    }
};

// Runs one writer on a local buffer and returns its text. A failure becomes the text "error", so
// two writers that both fail compare as equal, and one that fails alone does not.
template <typename Write>
std::string text(Write write) {
    char buffer[128];
    const std::to_chars_result result = write(buffer, buffer + sizeof buffer);
    if (result.ec != std::errc())
        return "error";
    return std::string(buffer, result.ptr);
}

// Each value with both signs and its two neighbours.
std::vector<double> hardValues() {
    std::vector<double> values = {Limits::max(), Limits::min(),          Limits::denorm_min(),
                                  0.1 + 0.2,     9.999999999999999e22,   1e23,
                                  5e-324,        2.2250738585072009e-308};
    // These are all the powers of two a double can hold, from the smallest subnormal, 2^-1074, to
    // 2^1023.
    for (int exponent = -1074; exponent <= 1023; ++exponent)
        values.push_back(std::ldexp(1.0, exponent));
    for (int exponent = -323; exponent <= 308; ++exponent)
        values.push_back(std::pow(10.0, exponent));
    // The fixed seed brings the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(41);
    for (int i = 0; i < 30000; ++i) {
        // Random bits can also form an infinity or a NaN; the loop below drops those.
        values.push_back(bitCast<double>(random()));
        // The shift clears the sign and the eleven exponent bits, which leaves a subnormal or
        // zero.
        values.push_back(bitCast<double>(random() >> 12));  // subnormal
        values.push_back(static_cast<double>(random() % 1'000'000'000) /
                         std::pow(10.0, static_cast<double>(random() % 12)));
    }
    std::vector<double> all;
    for (const double value : values) {
        if (!std::isfinite(value))
            continue;
        // Stepping toward the largest double and not toward infinity keeps the list finite: the
        // largest value is its own upper neighbour.
        for (const double v :
             {value, std::nextafter(value, 0.0), std::nextafter(value, Limits::max())})
            all.insert(all.end(), {v, -v});
    }
    return all;
}

TEST_F(FloatChars, ShortestDigitsAreTheLibrarys) {
    for (const double value : hardValues()) {
        // The assertion stops at the first mismatch, and hexfloat prints that value exactly, which
        // a rounded decimal might not.
        ASSERT_EQ(text([value](char* first, char* last) {
                      return portable_chars::toShortestScientific(first, last, value);
                  }),
                  text([value](char* first, char* last) {
                      return reference_chars::toShortestScientific(first, last, value);
                  }))
            << std::hexfloat << value;
    }
}

TEST_F(FloatChars, RoundedDigitsAreTheLibrarys) {
    std::mt19937_64 random(43);
    const std::vector<double> values = hardValues();
    // hardValues gives six entries for each value: itself, its neighbour toward zero and the one
    // toward the maximum, each followed by its negation. Steps of 3 therefore pick the value
    // itself, at an even index, and the negated neighbour toward zero, at an odd one. The first is
    // written with precision 14, the second with a random one from 0 to 19.
    for (std::size_t i = 0; i < values.size(); i += 3) {
        const double value = values[i];
        const int precision = i % 2 == 0 ? 14 : static_cast<int>(random() % 20);
        ASSERT_EQ(text([&](char* first, char* last) {
                      return portable_chars::toScientific(first, last, value, precision);
                  }),
                  text([&](char* first, char* last) {
                      return reference_chars::toScientific(first, last, value, precision);
                  }))
            << std::hexfloat << value << " at " << precision;
        // Dividing by three as long double fills the digits beyond a double's precision where the
        // type is wider, so the long double overload gets values that no double holds.
        const long double extended = static_cast<long double>(value) / 3.0L;
        ASSERT_EQ(text([&](char* first, char* last) {
                      return portable_chars::toScientific(first, last, extended, 14);
                  }),
                  text([&](char* first, char* last) {
                      return reference_chars::toScientific(first, last, extended, 14);
                  }))
            << std::hexfloat << extended;
    }
}

// All that a reading leaves behind: the error, how many characters it took, and the value. The
// value is kept as bits because == on doubles would take -0 for 0.
struct Read {
    std::errc ec;
    std::ptrdiff_t length;
    std::uint64_t bits;
    bool operator==(const Read&) const = default;
};

template <typename FromChars>
Read readWith(FromChars fromChars, std::string_view text) {
    double value = 42.0;  // an out-of-range reading leaves it
    const std::from_chars_result result = fromChars(text.data(), text.data() + text.size(), value);
    return {result.ec, result.ptr - text.data(), bitCast<std::uint64_t>(value)};
}

// An assertion here leaves only this function, so after a mismatch the caller's loop goes on to
// its next text.
void expectSameReading(std::string_view text) {
    const auto portable = [](const char* first, const char* last, double& value) {
        return portable_chars::fromChars(first, last, value);
    };
    const auto reference = [](const char* first, const char* last, double& value) {
        return reference_chars::fromChars(first, last, value);
    };
    const Read got = readWith(portable, text);
    const Read expected = readWith(reference, text);
    ASSERT_TRUE(got == expected) << text << ": " << static_cast<int>(got.ec) << " " << got.length
                                 << " " << got.bits << " instead of "
                                 << static_cast<int>(expected.ec) << " " << expected.length << " "
                                 << expected.bits;
}

TEST_F(FloatChars, ReadingIsTheLibrarys) {
    // Several of these sit at a rounding edge. 2.4703282292062327e-324 is just under half the
    // smallest subnormal and rounds to zero, while the one ending in 8 rounds up to it.
    // 1.7976931348623158e308 still rounds to the largest double, and the one ending in 9
    // overflows. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even
    // one, 9007199254740992. Others end early or are no number, where the count of characters
    // taken and the error matter.
    const char* const fixed[] = {"0",
                                 "-0",
                                 "0.0",
                                 ".5",
                                 "5.",
                                 "-.5e1",
                                 "1e400",
                                 "-1e400",
                                 "1e-400",
                                 "-1e-400",
                                 "4e-320",
                                 "2.4703282292062327e-324",
                                 "2.4703282292062328e-324",
                                 "1.7976931348623157e308",
                                 "1.7976931348623158e308",
                                 "1.7976931348623159e308",
                                 "0e999999",
                                 "1e",
                                 "1e+",
                                 "1e-5x",
                                 "1.5.2",
                                 "-",
                                 "",
                                 ".",
                                 "e5",
                                 "+1",
                                 "0x10",
                                 "12abc",
                                 "00000000000000000000000000000001.5",
                                 "9007199254740993",
                                 "9007199254740992.5000000000000000000000000001"};
    for (const char* t : fixed)
        expectSameReading(t);

    std::mt19937_64 random(47);
    for (int i = 0; i < 200000; ++i) {
        std::string t = random() % 2 == 0 ? "-" : "";
        // Up to 19 digits before the point and 29 after it go well past the 17 that identify a
        // double. Both counts can be zero, so texts without a digit, such as "-" or ".", are
        // compared too.
        const int whole = static_cast<int>(random() % 20);
        for (int k = 0; k < whole; ++k)
            t += static_cast<char>('0' + random() % 10);
        if (random() % 3 != 0) {
            t += '.';
            const int places = static_cast<int>(random() % 30);
            for (int k = 0; k < places; ++k)
                t += static_cast<char>('0' + random() % 10);
        }
        // Exponents from -350 to 349 reach past both ends of the double's range.
        if (random() % 2 == 0)
            t += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        expectSameReading(t);
    }
    // The shortest and the 17-digit texts of random doubles, which lie next to the halfway
    // points between neighbours.
    for (int i = 0; i < 50000; ++i) {
        const double value = bitCast<double>(random());
        if (!std::isfinite(value))
            continue;
        // The precision counts the digits after the point, so 16 writes 17 digits in all.
        for (const int precision : {16, 17, 18, 25}) {
            // The reference writes the text, so a mistake in the portable writer cannot affect
            // this test of the reader.
            const std::string written = text([&](char* first, char* last) {
                return reference_chars::toScientific(first, last, value, precision);
            });
            expectSameReading(written);
        }
    }
}

}  // namespace
}  // namespace zolta::ui
