// The fit with sold-out matches as lower bounds: the normal log-cdf far into its tail, the fit on
// small tables whose answer is known or found by a plain search of the likelihood, the tables
// with no maximum, and the fit read off a season in the window.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "planning/fit/censored_fit.h"
#include "planning/planning_fixture.h"

namespace zolta::planning {
namespace {

TEST(CensoredFit, LogNormalCdfHoldsIntoTheFarTail) {
    struct Case {
        double x;
        double expected;  // worked out to 20 digits with arbitrary precision
    };
    const Case cases[] = {
        {8, -6.2209605742717860585e-16}, {1.5, -0.069143455612233982993},
        {0, -0.69314718055994530942},    {-5, -15.064998393988725736},
        {-20, -203.91715537109726394},   {-29.5, -439.42947460915022775},
        {-30.5, -469.46273732291211439}, {-40, -804.60844201375378817},
        {-100, -5005.5242086942050886},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(logNormalCdf(c.x), c.expected, std::abs(c.expected) * 1e-12);
    }
}

// The log-likelihood in mean and spread, written plainly.
double logLikelihood(const std::vector<LogObservation>& observations, double mean, double spread) {
    double sum = 0.0;
    for (const LogObservation& o : observations) {
        const double z = (o.value - mean) / spread;
        sum += o.censored ? std::log(0.5 * std::erfc(z / std::sqrt(2.0)))
                          : -std::log(spread) - 0.5 * z * z;
    }
    return sum;
}

// A compass search on mean and log spread: slow, but with nothing to go wrong.
NormalFit compassSearch(const std::vector<LogObservation>& observations) {
    double mean = 0.0;
    double logSpread = std::log(0.2);
    for (double step = 0.25; step > 1e-11;) {
        const double here = logLikelihood(observations, mean, std::exp(logSpread));
        bool moved = false;
        for (const auto& [dm, ds] :
             {std::pair{step, 0.0}, {-step, 0.0}, {0.0, step}, {0.0, -step}}) {
            if (logLikelihood(observations, mean + dm, std::exp(logSpread + ds)) > here) {
                mean += dm;
                logSpread += ds;
                moved = true;
                break;
            }
        }
        if (!moved)
            step /= 2;
    }
    return {mean, std::exp(logSpread)};
}

TEST(CensoredFit, SmallTablesWithAKnownAnswer) {
    struct Case {
        const char* name;
        std::vector<LogObservation> observations;
        NormalFit expected;
    };
    const Case cases[] = {
        // Mean 0,05; deviations of 0,15 and 0,05, squared and averaged: 0,0125.
        {"NoneSoldOutIsTheClosedForm",
         {{-0.1, false}, {0.0, false}, {0.1, false}, {0.2, false}},
         {0.05, std::sqrt(0.0125)}},
        {"AllAlikeHaveNoSpread", {{0.3, false}, {0.3, false}, {0.3, false}}, {0.3, 0.0}},
        // Bounds a hundred spreads below say nothing the two exact values do not.
        {"AllButTwoSoldOutFarBelow",
         {{-10, true}, {-0.1, false}, {-10, true}, {0.1, false}, {-10, true}},
         {0.0, 0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fit = fitCensoredNormal(c.observations);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(fit->mean, c.expected.mean, 1e-12);
        EXPECT_NEAR(fit->spread, c.expected.spread, 1e-12);
    }
}

TEST(CensoredFit, BoundsThatMatterAgreeWithAPlainSearch) {
    const std::vector<LogObservation> tables[] = {
        // All but two sold out, the bounds among and above the exact values.
        {{0.0, false}, {0.1, true}, {0.2, false}, {0.15, true}, {0.3, true}},
        {{-0.2, false}, {0.05, false}, {0.1, false}, {0.02, true}, {0.4, false}, {0.1, true}},
        // One exact value below every bound.
        {{0.0, false}, {0.1, true}, {0.2, true}, {0.3, true}},
    };
    for (const auto& observations : tables) {
        SCOPED_TRACE(observations.size());
        const auto fit = fitCensoredNormal(observations);
        ASSERT_TRUE(fit);
        const NormalFit searched = compassSearch(observations);
        EXPECT_NEAR(fit->mean, searched.mean, 1e-7);
        EXPECT_NEAR(fit->spread, searched.spread, 1e-7);
        // A bound counts for more than an exact value there would.
        std::vector<LogObservation> exact = observations;
        for (LogObservation& o : exact)
            o.censored = false;
        EXPECT_GT(fit->mean, fitCensoredNormal(exact)->mean);
    }
}

TEST(CensoredFit, NoMaximumNoFit) {
    struct Case {
        const char* name;
        std::vector<LogObservation> observations;
    };
    const Case cases[] = {
        {"AllSoldOut", {{0.1, true}, {0.2, true}, {0.3, true}}},
        // The spread shrinks onto the exact values without end.
        {"ExactAlikeAboveABound", {{0.2, false}, {0.2, false}, {0.2, false}, {0.1, true}}},
        {"Empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fitCensoredNormal(c.observations));
    }
}

class CensoredWindowFit : public test_support::PlanningFixture {};

// The constant comes from real over the other factors, so the present constant does not move
// it, and sold-out matches count whatever "без 120%" says.
TEST_F(CensoredWindowFit, SoldOutMatchesFromAnyConstant) {
    storeVariedMatches(8);
    for (int i : {2, 5}) {
        season::MatchRecord& r = app.Season.Matches[static_cast<std::size_t>(i)];
        r.RealAttendance = model::attendanceCeiling(r.StadiumIndex);
    }
    app.Season.Matches[0].Skip = 1;
    app.Season.Matches[7].RealAttendance = 0;
    moveTo(9);
    const CensoredFit fromZero = fitCensoredConstant(fitInputs());
    ASSERT_FALSE(fromZero.failure) << censoredFitReason(fromZero, false);
    EXPECT_EQ(fromZero.soldOut, 2);
    EXPECT_EQ(fromZero.count, 6);
    EXPECT_GT(fromZero.constant, 1000);

    type(app.Form1.Edit25, "9000");
    app.Form1.CheckBox2.setChecked(true);
    const CensoredFit fromNineThousand = fitCensoredConstant(fitInputs());
    EXPECT_EQ(fromNineThousand.constant, fromZero.constant);
    EXPECT_EQ(fromNineThousand.spread, fromZero.spread);
    EXPECT_EQ(fromNineThousand.soldOut, 2);
    EXPECT_EQ(fromNineThousand.count, 6);
}

TEST_F(CensoredWindowFit, SaysWhyThereIsNoConstant) {
    storeVariedMatches(4);
    app.Season.Matches[3].RealAttendance = 0;
    app.Season.Matches[1].Skip = 1;
    moveTo(5);
    const CensoredFit few = fitCensoredConstant(fitInputs());
    ASSERT_EQ(few.failure, CensoredFitFailure::FewMatches);
    EXPECT_EQ(censoredFitReason(few, false), "мало матчей для подбора: 2");
    EXPECT_EQ(censoredFitReason(few, true), "malo matchei dlia podbora: 2");

    for (season::MatchRecord& r : app.Season.Matches) {
        r.RealAttendance = model::attendanceCeiling(r.StadiumIndex);
        r.Skip = 0;
    }
    const CensoredFit soldOut = fitCensoredConstant(fitInputs());
    ASSERT_EQ(soldOut.failure, CensoredFitFailure::NoConvergence);
    EXPECT_EQ(censoredFitReason(soldOut, false), "подбор не сходится: аншлагов 4 из 4");
    EXPECT_EQ(censoredFitReason(soldOut, true), "podbor ne shoditsia: anshlagov 4 iz 4");
}

}  // namespace
}  // namespace zolta::planning
