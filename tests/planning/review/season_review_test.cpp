// The season review and the planner's expected income: the figures against hand computations
// on seasons small enough to follow, and the rule that a match's advice reads only the matches
// before it.

#include <gtest/gtest.h>

#include <vector>

#include "model/number_text.h"
#include "planning/planning_fixture.h"
#include "planning/price/expected_income.h"
#include "planning/price/price_plan.h"
#include "planning/review/season_review.h"

namespace zolta::planning {
namespace {

TEST(ExpectedIncome, MeanAndCautiousIncomeOfTheCoefficientsUnderTheCeiling) {
    struct Case {
        const char* name;
        std::vector<double> coefficients;
        std::int32_t forecast;
        std::int32_t ceiling;
        int price;
        std::optional<ExpectedIncome> expected;
    };
    // The 10th percentile of five incomes lies 0,4 of the way from the lowest to the next.
    const Case cases[] = {
        {"under the ceiling",
         {0.5, 0.8, 1.0, 1.2, 1.5},
         1000,
         2000,
         10,
         ExpectedIncome{10000, 6200}},
        {"the two largest crowds capped",
         {0.5, 0.8, 1.0, 1.2, 1.5},
         1000,
         1100,
         10,
         ExpectedIncome{9000, 6200}},
        {"every crowd capped",
         {1.3, 1.4, 1.5, 1.6, 1.7},
         1000,
         1100,
         10,
         ExpectedIncome{11000, 11000}},
        {"in any order", {1.5, 1.0, 0.5, 1.2, 0.8}, 1000, 1100, 10, ExpectedIncome{9000, 6200}},
        // 0,5 x 1001 x 3 = 1501,5 a match: both round down.
        {"rounded down", {0.5, 0.5, 0.5, 0.5, 0.5}, 1001, 5000, 3, ExpectedIncome{1501, 1501}},
        // Below 0 the largest coefficient gives the lowest income.
        {"a forecast below 0",
         {0.5, 1.0, 1.0, 1.0, 2.0},
         -100,
         1000,
         10,
         ExpectedIncome{-1100, -1600}},
        {"too few matches", {0.5, 0.8, 1.0, 1.2}, 1000, 2000, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expectedIncome(ascendingValues(c.coefficients), c.forecast, c.ceiling, c.price),
                  c.expected);
    }
}

// Nineteen factors of 1 and no curve shape: every price keeps K4 = 1, so the forecast is the
// constant at every price and only the price and the ceiling move the incomes.
PlanInputs flatDemand(std::vector<double> coefficients) {
    PlanInputs in;
    in.factors.fill(1.0);
    in.k9 = 50000;
    in.stadiumIndex = 50;  // 50.000 seats, a ceiling of 60.000
    in.curveShape = -1;
    in.shownK4Text = "1";
    in.currentPriceIndex = 20;
    in.matchCoefficients = std::move(coefficients);
    return in;
}

TEST(ExpectedIncome, PlannerRowsCarryItAndMarkTheBestWithTheHigherPriceAmongEquals) {
    // Crowds of 60.000 at most: from 1,2 up the ceiling caps every crowd, so every price's
    // expected income is its price times the ceiling, and 60$ earns most.
    const PriceTable table = planPrices(flatDemand({1.2, 1.3, 1.4, 1.5, 1.6}));
    for (const PriceRow& row : table.rows) {
        SCOPED_TRACE(row.price);
        ASSERT_TRUE(row.expectedIncome);
        EXPECT_EQ(row.expectedIncome->mean, std::int64_t{60000} * row.price);
        EXPECT_EQ(row.marks.bestMean, row.price == 60);
    }
    EXPECT_EQ(markLetters(table.rows[0].marks), "OSE");
    EXPECT_FALSE(planPrices(flatDemand({1.0, 1.0, 1.0, 1.0})).rows[0].expectedIncome);
}

// A counted match of the flat demand above: forecast 50.000 at every price.
ReviewMatch flatMatch(int number, std::int32_t real, int priceIndex) {
    ReviewMatch match;
    match.fit.number = number;
    match.fit.counted = true;
    match.fit.factors.fill(1.0);
    match.fit.fixedK9 = 50000;
    match.fit.forecast = 50000;
    match.fit.real = real;
    match.fit.storedReal = real;
    match.fit.coefficient = real / 50000.0;
    match.fit.ceiling = 60000;
    match.priceIndex = priceIndex;
    match.stadiumIndex = 50;
    return match;
}

ReviewInputs flatSeason(std::vector<ReviewMatch> matches, std::int32_t constant = 50000) {
    ReviewInputs in;
    in.matches = std::move(matches);
    in.curveShape = -1;
    in.shownK4Text = "1";
    in.presentConstant = constant;
    in.presentText = model::formatInteger(constant);
    return in;
}

TEST(SeasonReview, HindsightBestAtTheMatchsOwnCoefficient) {
    struct Case {
        const char* name;
        std::int32_t real;
        int priceIndex;
        ReviewRow expected;
    };
    const Case cases[] = {
        // Demand at 1,3 x 50.000 fills the 60.000 of the ceiling at every price: the crowd is a
        // lower bound, and 60$ would have earned 60.000 x 60.
        {"sold out", 60000, 20, {1, 40, 60000, 2400000, 60, 3600000, 1200000, true}},
        {"priced at the best already", 30000, 0, {1, 60, 30000, 1800000, 60, 1800000, 0, false}},
        {"a cheaper price", 30000, 30, {1, 30, 30000, 900000, 60, 1800000, 900000, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReviewInputs in = flatSeason({flatMatch(1, c.real, c.priceIndex)});
        // A one-match season: no match before it, so no advice and no totals.
        const SeasonReview review = reviewSeason(in);
        ASSERT_EQ(review.rows.size(), 1U);
        EXPECT_EQ(review.rows[0], c.expected);
        EXPECT_EQ(review.totals, ReviewTotals{});
        EXPECT_EQ(review.accuracy.count, 0);
    }
}

TEST(SeasonReview, ThePlannerAdvisesFromTheFifthMatchOnAtTheMatchsOwnCrowd) {
    std::vector<ReviewMatch> matches;
    for (int k = 1; k <= 6; ++k)
        matches.push_back(flatMatch(k, 30000 + 1000 * k, 20));
    const SeasonReview review = reviewSeason(flatSeason(matches));
    ASSERT_EQ(review.rows.size(), 6U);
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(review.rows[static_cast<std::size_t>(k)].plannerPrice) << k;
    // Flat demand: the highest price is best on average, and match 6 brings 36.000 at any price.
    const ReviewRow& sixth = review.rows[5];
    EXPECT_EQ(sixth.plannerPrice, 60);
    EXPECT_EQ(sixth.plannerIncome, std::int64_t{36000} * 60);
    EXPECT_EQ(review.totals, (ReviewTotals{36000 * 40, 36000 * 60, 36000 * 60, 1}));
}

TEST(SeasonReview, AccuracyOutOfSampleOnASeasonWithAKnownAnswer) {
    // The constant follows Edit25 and the forecast is the constant: six crowds of 40.000 fit it
    // at 40.000 exactly, so the sixth match is forecast without error and inside a range of
    // width 0; the seventh, at 50.000, is 20% off and outside.
    std::vector<ReviewMatch> matches;
    for (int k = 1; k <= 7; ++k) {
        ReviewMatch match = flatMatch(k, k == 7 ? 50000 : 40000, 20);
        match.fit.coefficient = k == 7 ? 1.25 : 1.0;
        match.fit.forecast = 40000;
        match.fit.fixedK9 = 40000;
        matches.push_back(match);
    }
    const ForecastAccuracy accuracy = forecastAccuracy(flatSeason(matches, 40000));
    EXPECT_EQ(accuracy.count, 2);
    EXPECT_EQ(accuracy.inside, 1);
    ASSERT_TRUE(accuracy.medianAbsErrorPercent);
    EXPECT_DOUBLE_EQ(*accuracy.medianAbsErrorPercent, 10.0);
}

class SeasonReviewWindow : public test_support::PlanningFixture {
protected:
    SeasonReview review() {
        return reviewSeason(collectReviewInputs(app.Form1, app.Season, app.forecast.k9Value(),
                                                app.priceCurve.coefficients()));
    }
};

TEST_F(SeasonReviewWindow, ALaterMatchChangesNoEarlierAdvice) {
    storeVariedMatches(12);
    moveTo(1);
    const SeasonReview before = review();
    ASSERT_EQ(before.rows.size(), 12U);
    ASSERT_TRUE(before.rows[6].plannerPrice);

    season::MatchRecord& last = app.Season.Matches[11];
    last.RealAttendance = 95000;
    last.PriceIndex = 3;
    app.Season.Matches[10].OwnSS14 = 120;
    const SeasonReview after = review();
    ASSERT_EQ(after.rows.size(), 12U);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after.rows[i], before.rows[i]);
    }
    EXPECT_NE(after.rows[11], before.rows[11]);
}

TEST_F(SeasonReviewWindow, TheWindowFollowsTheMainWindowAndChangesNothing) {
    storeVariedMatches(8);
    moveTo(2);
    const std::string forecast = app.Form1.Edit22.text();
    user([this] { app.Form1.ButtonReview.click(); });
    ASSERT_TRUE(app.review.review());
    EXPECT_EQ(*app.review.review(), review());
    EXPECT_EQ(app.FormReview.reviewTable.rows().size(), 8U);
    EXPECT_EQ(app.Form1.Edit22.text(), forecast);
    EXPECT_EQ(app.Form1.UpDown1.position(), 2);

    type(app.Form1.Edit25, "20000");
    EXPECT_EQ(*app.review.review(), review()) << "followed within the event";
    user([this] { app.FormReview.hide(); });
    type(app.Form1.Edit25, "21000");
    EXPECT_NE(*app.review.review(), review()) << "a hidden window follows nothing";
}

}  // namespace
}  // namespace zolta::planning
