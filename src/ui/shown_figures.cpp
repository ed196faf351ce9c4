/*
 * Shortens or groups figures by working on their characters and never converts them to numbers, so
 * long figures neither overflow nor pick up binary rounding errors. shownFigure picks the rule for
 * a style; the whole-number and sentence rules both rest on groupDigits, while the decimal rule
 * cuts the digits at three places and carries through roundedUp. A minus sign is set aside first
 * and put back at the end. Text that does not fit the whole-number or decimal rule comes back
 * unchanged.
 */
#include "ui/shown_figures.h"

#include <algorithm>
#include <cctype>

namespace zolta::ui {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// Digits only, at least one; groups counted from the right.
std::string groupDigits(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * kGroupSpace.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A group starts where the digits still to write are a multiple of three: in "3916800"
        // that is at i = 1 (six left) and i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += kGroupSpace;
        out += digits[i];
    }
    return out;
}

// A letter of any script (a byte of a multi-byte UTF-8 character counts as one) or a digit.
bool isWordChar(char c) {
    // isalpha is defined only for unsigned char values and EOF, hence the cast of a char that may
    // be negative.
    return isDigit(c) || std::isalpha(static_cast<unsigned char>(c)) != 0 ||
           static_cast<unsigned char>(c) >= 0x80;
}

// "0,9995" + 1 in the last place: the digits of the whole part and the three places, carried.
std::string roundedUp(std::string digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    // Only nines get here, now turned to zeros: "9999" has become "0000" and returns as "10000",
    // one digit longer.
    return "1" + digits;
}

}  // namespace

std::string groupedThousands(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (!allDigits(digits))
        return std::string(text);
    return (negative ? "-" : "") + groupDigits(digits);
}

std::string threeDecimals(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view number = negative ? text.substr(1) : text;
    const std::size_t comma = number.find(',');
    const std::string_view whole = number.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view() : number.substr(comma + 1);
    // A comma needs digits on both sides, so "7," and ",5" stay as they are.
    if (!allDigits(whole) || (comma != std::string_view::npos && !allDigits(fraction)))
        return std::string(text);
    std::string places(fraction.substr(0, 3));
    places.resize(3, '0');
    std::string digits = std::string(whole) + places;
    // The fourth place alone decides: "0,0117692" gives the digits "0011", and the 7 after them
    // makes "0012", shown as "0,012".
    if (fraction.size() > 3 && fraction[3] >= '5')
        digits = roundedUp(std::move(digits));
    // Counted from the end because a carry can lengthen the whole part: "9,9996" becomes "10000"
    // and then "10,000".
    const std::size_t wholeSize = digits.size() - 3;
    return (negative ? "-" : "") + digits.substr(0, wholeSize) + "," + digits.substr(wholeSize);
}

// Defined after the sentence's rule, which it also names.
std::string shownFigure(std::string_view text, FigureStyle style) {
    switch (style) {
        case FigureStyle::Grouped:
            return groupedThousands(text);
        case FigureStyle::ThreeDecimals:
            return text.find(',') == std::string_view::npos ? groupedThousands(text)
                                                            : threeDecimals(text);
        case FigureStyle::FiguresInText:
            return groupedFiguresIn(text);
        case FigureStyle::AsIs:
            break;
    }
    return std::string(text);
}

std::string groupedFiguresIn(std::string_view sentence) {
    std::string out;
    out.reserve(sentence.size() + 8);
    std::size_t i = 0;
    while (i < sentence.size()) {
        if (!isDigit(sentence[i])) {
            out += sentence[i++];
            continue;
        }
        std::size_t end = i;
        while (end < sentence.size() && isDigit(sentence[end]))
            ++end;
        const std::string_view run = sentence.substr(i, end - i);
        // At the start of the sentence a space stands in for the missing neighbour, so a leading
        // figure counts as free-standing.
        const char before = i > 0 ? sentence[i - 1] : ' ';
        // A hyphen after a letter joins the digits to the word ("Зенит-2000").
        const bool hyphened = before == '-' && i > 1 && isWordChar(sentence[i - 2]);
        // A separator counts only with a digit after it, so the comma or full stop that ends a
        // phrase does not keep "12000." from being grouped.
        const bool afterSeparator = end + 1 < sentence.size() &&
                                    (sentence[end] == ',' || sentence[end] == '.') &&
                                    isDigit(sentence[end + 1]);
        const bool inWord =
            isWordChar(before) || hyphened || (end < sentence.size() && isWordChar(sentence[end]));
        const bool partOfNumber = before == ',' || before == '.' || afterSeparator;
        out += run.size() >= 4 && !inWord && !partOfNumber ? groupDigits(run) : std::string(run);
        i = end;
    }
    return out;
}

}  // namespace zolta::ui
