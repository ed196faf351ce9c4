// What a text typed into the price and stadium lists names: an item by its number as people write
// it, and nothing else.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/typed_item.h"

namespace zolta::ui {
namespace {

TEST(TypedItem, ListedNumberLeavesOutBlanksTheDollarAndGroupingDots) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> number;
    };
    for (const Case& c : {
             Case{"45", 45},
             Case{"45$", 45},
             Case{" 45 $", 45},
             Case{"\t4 5", 45},
             Case{"045", 45},
             Case{"96.000", 96000},
             Case{"96000", 96000},
             Case{"96 000", 96000},
             Case{"96\xC2\xA0"
                  "000",
                  96000},
             Case{"1.000.000", 1000000},
             Case{"", std::nullopt},
             Case{"$", std::nullopt},
             Case{"abc", std::nullopt},
             Case{"45$$", std::nullopt},
             Case{"$45", std::nullopt},
             Case{"-5", std::nullopt},
             Case{"4.5", std::nullopt},
             Case{"96.0000", std::nullopt},
             Case{".000", std::nullopt},
             Case{"96.", std::nullopt},
             Case{"4,5", std::nullopt},
             Case{"1234567890123", std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(listedNumber(c.text), c.number);
    }
}

TEST(TypedItem, ANumberNamesAnItemOnlyInAListOfNumbers) {
    const std::vector<std::string> prices = {"60$", "45$", "5$"};
    EXPECT_EQ(typedItemIndex(prices, "45", true), 1);
    EXPECT_EQ(typedItemIndex(prices, "45", false), -1);
    EXPECT_EQ(typedItemIndex(prices, "45$", false), 1);
    EXPECT_EQ(typedItemIndex(prices, "4", true), -1);
    EXPECT_EQ(typedItemIndex(prices, "61", true), -1);
}

// The list keeps the text as typed, so that typing on goes on from it, and a restore that selects
// the item shows the item's own text again.
TEST(TypedItem, ANumberTypedSelectsAsPickingWouldAndKeepsTheText) {
    ListBox list("Sizes", {"100.000", "96.000", "10.000"}, 0);
    list.setNumberItems(true);
    int runs = 0;
    list.onChange([&runs] { ++runs; });
    list.userType("96000");
    EXPECT_EQ(list.index(), 1);
    EXPECT_EQ(list.text(), "96000");
    EXPECT_EQ(runs, 1);
    list.userType("96 000");
    EXPECT_EQ(runs, 1) << "the same item again";
    list.setIndex(1);
    EXPECT_EQ(list.text(), "96.000");
    list.userType("12345");
    EXPECT_EQ(list.index(), -1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace zolta::ui
