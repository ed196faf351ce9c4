#pragma once
// How the planning windows show figures on screen: spectators and money in groups of three digits
// as Russian readers write them, coefficients and logarithms to three decimals. The texts they
// come from keep every digit; only what the reader sees is shortened.

#include <string>
#include <string_view>

namespace zolta::ui {

// The space between the groups: a no-break space, so that a wrapped line never splits a figure.
inline constexpr std::string_view kGroupSpace = "\u00A0";

enum class FigureStyle {
    AsIs,
    Grouped,  // a whole number: "3916800" -> "3 916 800"
    // A decimal with the decimal comma: "0,0984000000000002" -> "0,098"; a whole number (a
    // constant, a forecast in the same column) is grouped instead.
    ThreeDecimals,
    FiguresInText,  // a sentence: its whole numbers grouped
};

// "-114894" -> "-114 894"; a text that is not a whole number (an empty cell, a reason, a decimal)
// stays as it is.
std::string groupedThousands(std::string_view text);
// Rounded half away from zero on its digits, always three places: "2,4" -> "2,400",
// "-0,0117692" -> "-0,012", "7" -> "7,000". A text that is not a plain decimal (empty, a word,
// one with an exponent) stays as it is.
std::string threeDecimals(std::string_view text);
// The text in the style.
std::string shownFigure(std::string_view text, FigureStyle style);

// Every whole number of four digits or more in a sentence, grouped. Digits that belong to a
// decimal ("1,2345"), a dotted stadium size ("96.000") or a word ("Зенит2000") stay as they are.
std::string groupedFiguresIn(std::string_view sentence);

}  // namespace zolta::ui
