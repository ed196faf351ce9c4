// The price curve: the fit through the anchors, K4 as Edit4 shows it, and the shape change and
// anchor commit as the user drives them through the main window.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/application.h"
#include "model/number_text.h"
#include "model/price_curve.h"
#include "support/queued_platform.h"
#include "support/working_folder.h"
#include "ui/controls.h"

namespace zolta::model {
namespace {

// These numbers do three jobs: the argument the curve functions take, the position in ComboBox20,
// and the index into season.CorrectionConstants and season.ShapeAnchors. Changing their order
// would break the handler tests as well as the fits.
constexpr int kLinear = 0;
constexpr int kParabola = 1;
constexpr int kHyperbola = 2;

// The outer points, 10$ / 2.4 and 40$ / 0.375, stay put and only the middle one moves. The
// straight line between the outer two falls by (2.4 - 0.375) / 30 = 0.0675 per dollar, which is
// where the linear expectations below come from.
CurveAnchors anchorsWith(std::int32_t price, double coefficient) {
    return {{{10, 2.4}, {price, coefficient}, {40, 0.375}}};
}

// The price list runs downwards from 60$ at index 0, so 5$ is index 55. A price of 61$ comes out
// as -1, the index of a list with no selection.
int indexOfPrice(int price) {
    return 60 - price;
}

// A shape without a value yields "(none)" rather than dereferencing an empty optional, so a
// mismatch shows up as a readable text difference.
std::string k4Text(int shape, int price, const CurveCoefficients& coefficients) {
    const auto k4 = priceCoefficient(shape, indexOfPrice(price), coefficients);
    return k4 ? priceCoefficientText(*k4) : "(none)";
}

// The texts carry a decimal comma and are compared as strings, so the number of digits shown is
// tested along with the value.
struct K4Case {
    int price;
    const char* text;
};

// --- K4 as Edit4 shows it --------------------------------------------------------------------

TEST(PriceCurve, LinearShapeFallsByFixedStepsDownToItsFloorAt40) {
    // Below 40$ the value is 2.4 - 0.0675 x (price - 10): 5$ gives 2.4 + 0.3375 = 2.7375 and 39$
    // gives 2.4 - 1.9575 = 0.4425. The entries at 40$ and 41$ pin where the floor sets in.
    const K4Case cases[] = {{5, "2,7375"},  {10, "2,4"},    {20, "1,725"}, {30, "1,05"},
                            {35, "0,7125"}, {39, "0,4425"}, {40, "0,375"}, {41, "0,375"},
                            {50, "0,375"},  {60, "0,375"}};
    // The coefficients play no part in the linear shape.
    const CurveCoefficients unused{5.0, 6.0, 7.0};
    for (const K4Case& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(k4Text(kLinear, c.price, unused), c.text);
    }
    // A typed price that is no item selects none: 61$, above 40$.
    EXPECT_EQ(priceCoefficientText(*priceCoefficient(kLinear, -1, unused)), "0,375");
}

// The remembered texts are the texts of the values asked for, with the number each reads as, as
// the curve and the price change under them.
TEST(PriceCurve, RememberedK4TextsFollowTheCurveAndReadAsTheirNumbers) {
    // One object serves all four fits, so the same index is asked for again with a different K4. A
    // text remembered by index alone would be stale on the second fit.
    PriceCoefficientTexts texts;
    // 35 comes back after 25, so a text from the first curve is wanted again once another curve
    // has replaced it. The coefficient moves with the price: 35 gives 0.938 and 25 gives 0.838.
    for (const std::int32_t anchor : {35, 25, 35, 31}) {
        const auto fit = fitParabola(anchorsWith(anchor, 0.588 + anchor * 0.01));
        ASSERT_TRUE(fit);
        // Covers the missing selection, which stands for 61$, and then the prices from 60$ down to
        // 5$.
        for (int index = -1; index <= 55; ++index) {
            SCOPED_TRACE(index);
            const auto k4 = priceCoefficient(kParabola, index, *fit);
            ASSERT_TRUE(k4);
            const ui::ReadText& written = texts.text(*k4, index);
            ASSERT_EQ(written.text(), priceCoefficientText(*k4));
            ASSERT_TRUE(written.number());
            // The number held beside the text has to equal what parsing that text gives, not the
            // unrounded K4 it was written from.
            EXPECT_EQ(*written.number(), parseDecimal(written.text()));
        }
    }
}

TEST(PriceCurve, ParabolaThroughDefaultAnchorShowsItsValues) {
    const auto fit = fitParabola(anchorsWith(35, 0.588));
    ASSERT_TRUE(fit);
    // The curve is A x p^2 + B x p + C. At 35$ that is 1.2201 - 4.1055 + 3.4734 = 0.588, the
    // movable anchor.
    EXPECT_NEAR(fit->A, 0.000996, 1e-15);
    EXPECT_NEAR(fit->B, -0.1173, 1e-14);
    EXPECT_NEAR(fit->C, 3.4734, 1e-13);
    // At 50$ the extended sums leave a residue in the 15th digit, which the field shows.
    const K4Case cases[] = {{5, "2,9118"},  {10, "2,4"},    {20, "1,5258"},
                            {25, "1,1634"}, {30, "0,8508"}, {35, "0,588"},
                            {40, "0,375"},  {45, "0,2118"}, {50, "0,0984000000000002"}};
    for (const K4Case& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(k4Text(kParabola, c.price, *fit), c.text);
    }
}

TEST(PriceCurve, HyperbolaThroughDefaultAnchorMissesEachAnchorSlightly) {
    const auto fit = fitHyperbola(anchorsWith(35, 0.493));
    ASSERT_TRUE(fit);
    // The curve is A / p + B x p, with C left at 0. An exact solution through the three anchors
    // would need a constant of 0.002 as well, so each anchor is missed by that much: 35$ gives
    // 0.7024 - 0.2114 = 0.491 instead of 0.493, and 10$ gives 2.398 instead of 2.4.
    EXPECT_NEAR(fit->A, 24.584, 1e-12);
    EXPECT_NEAR(fit->B, -0.00604, 1e-15);
    EXPECT_EQ(fit->C, 0.0);
    const K4Case cases[] = {{5, "4,8866"},  {10, "2,398"},   {15, "1,54833333333333"},
                            {20, "1,1084"}, {25, "0,83236"}, {35, "0,491"},
                            {40, "0,373"},  {50, "0,18968"}};
    for (const K4Case& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(k4Text(kHyperbola, c.price, *fit), c.text);
    }
}

TEST(PriceCurve, ParabolaOnTheFixedLineGoesOnBelowTheLinearFloor) {
    // 0.7125 is 2.4 - 25 x 0.0675, a point on the straight line between the fixed anchors. The
    // parabola therefore flattens to that line, with A at 0.
    const auto fit = fitParabola(anchorsWith(35, 0.7125));
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->A, 0.0, 1e-15);
    // One dollar past the last anchor the fitted line continues to 0.375 - 0.0675 = 0.3075, while
    // the linear shape holds 0.375 at the same price.
    EXPECT_NEAR(static_cast<double>(*priceCoefficient(kParabola, indexOfPrice(41), *fit)), 0.3075,
                1e-12);
    EXPECT_EQ(k4Text(kLinear, 41, *fit), "0,375");
}

// Shape numbers outside 0 to 2 give an empty optional from both functions, so a caller has to
// check before dereferencing. The -1 is what ComboBox20 reports when nothing is selected.
TEST(PriceCurve, UnknownShapeGivesNoK4) {
    for (int shape : {-1, 3, 255}) {
        SCOPED_TRACE(shape);
        EXPECT_FALSE(priceCoefficient(shape, indexOfPrice(30), {1, 1, 1}));
        EXPECT_FALSE(curveValueForChart(shape, 30, {1, 1, 1}));
    }
}

// --- The fit ---------------------------------------------------------------------------------

TEST(PriceCurve, ParabolaPassesThroughAllThreeAnchors) {
    // The middle anchor is off the usual 35$, so the check does not lean on the default curve's
    // numbers.
    const CurveAnchors anchors{{{10, 2.4}, {22, 1.0}, {40, 0.375}}};
    const auto fit = fitParabola(anchors);
    ASSERT_TRUE(fit);
    for (const PricePoint& anchor : anchors) {
        SCOPED_TRACE(anchor.price);
        EXPECT_NEAR(
            static_cast<double>(*priceCoefficient(kParabola, indexOfPrice(anchor.price), *fit)),
            anchor.coefficient, 1e-12);
    }
}

TEST(PriceCurve, HyperbolaRecoversACurveWithoutConstantTerm) {
    // 20/p - 0.01p gives 1.9 at 10$, 0.8 at 20$ and 0.1 at 40$.
    const CurveAnchors anchors{{{10, 1.9}, {20, 0.8}, {40, 0.1}}};
    // The constant term needed here is 0, so nothing is lost by leaving it out and the fit returns
    // the curve's own A and B, unlike the default anchor above.
    const auto fit = fitHyperbola(anchors);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->A, 20.0, 1e-12);
    EXPECT_NEAR(fit->B, -0.01, 1e-15);
}

TEST(PriceCurve, AnchorsAdmittingNoCurveGiveNoFit) {
    struct Case {
        const char* name;
        int shape;
        PricePoint movable;
    };
    // A movable price equal to a fixed one leaves two points at one price, and a hyperbola has no
    // value at 0$. At 35$ / 1e308 the parabola's C would be about 1e308 x 400 / -125 = -3.2e308,
    // past the largest double, so that fit is refused too.
    const Case cases[] = {
        {"ParabolaAtTenDollars", kParabola, {10, 1.0}},
        {"ParabolaAtFortyDollars", kParabola, {40, 1.0}},
        {"HyperbolaAtTenDollars", kHyperbola, {10, 1.0}},
        {"HyperbolaAtFortyDollars", kHyperbola, {40, 1.0}},
        {"HyperbolaAtZeroDollars", kHyperbola, {0, 1.0}},
        {"ParabolaBeyondDoubleRange", kParabola, {35, 1e308}},
        {"HyperbolaBeyondDoubleRange", kHyperbola, {35, 1e308}},
    };
    const CurveCoefficients current{1.0, 2.0, 3.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fitCurveCoefficients(
            c.shape, anchorsWith(c.movable.price, c.movable.coefficient), current));
    }
}

TEST(PriceCurve, ExtremeAnchorPricesNeitherWrapNorFail) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Products of these prices lie far beyond 32 bits; the curve still passes the fixed anchors.
    for (std::int32_t price : {kMin, kMax}) {
        SCOPED_TRACE(price);
        const auto parabola = fitParabola(anchorsWith(price, 1.0));
        ASSERT_TRUE(parabola);
        // The far anchor dominates the fit, so the fixed point at 10$ is checked with a much wider
        // tolerance than in the other tests.
        EXPECT_NEAR(static_cast<double>(*priceCoefficient(kParabola, indexOfPrice(10), *parabola)),
                    2.4, 1e-6);
        EXPECT_TRUE(fitHyperbola(anchorsWith(price, 1.0)));
    }
    // Differences of two extreme prices multiply beyond 64 bits: refused, not wrapped.
    EXPECT_FALSE(fitParabola({{{kMin, 1.0}, {kMax, 1.0}, {kMin + 1, 1.0}}}));
}

TEST(PriceCurve, ParabolaAcceptsAnchorAtZeroDollars) {
    // The parabola has no division by the price, so 0$ is an ordinary anchor and its coefficient
    // is simply C. The hyperbola refuses the same price.
    const auto fit = fitParabola(anchorsWith(0, 3.0));
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->C, 3.0, 1e-12);
}

TEST(PriceCurve, LinearShapeKeepsTheCoefficientsItIsGiven) {
    const CurveCoefficients current{1.0, 2.0, 3.0};
    // Unknown shapes behave like the linear one here: the current coefficients come back as a
    // success, not as an empty optional. That differs from priceCoefficient, which gives nothing
    // for -1 or 3.
    for (int shape : {kLinear, -1, 3}) {
        SCOPED_TRACE(shape);
        // Nothing is fitted, even through anchors no curve could take.
        EXPECT_EQ(fitCurveCoefficients(shape, anchorsWith(40, 1.0), current), current);
    }
}

// --- The chart's curve -----------------------------------------------------------------------

TEST(PriceCurve, ChartCurveHasNoLinearFloorAndStartsAtFourDollars) {
    // These are the coefficients the default anchors 35$ / 0.588 and 35$ / 0.493 produce in the
    // fit tests above.
    const CurveCoefficients parabola{0.000996, -0.1173, 3.4734};
    const CurveCoefficients hyperbola{24.584, -0.00604, 0.0};
    struct Case {
        const char* name;
        int shape;
        int price;
        CurveCoefficients coefficients;
        double value;
    };
    // The straight line runs on past 40$: at 60$ it is 0.375 - 20 x 0.0675 = -0.975, where K4
    // would stay at 0.375. At 4$ the hyperbola gives 6.146 - 0.02416 = 6.12184.
    const Case cases[] = {
        {"LinearAtFour", kLinear, 4, {}, 2.805},
        {"LinearAtForty", kLinear, 40, {}, 0.375},
        {"LinearAtSixty", kLinear, 60, {}, -0.975},
        {"ParabolaAtFour", kParabola, 4, parabola, 3.020136},
        {"HyperbolaAtFour", kHyperbola, 4, hyperbola, 6.12184},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(static_cast<double>(*curveValueForChart(c.shape, c.price, c.coefficients)),
                    c.value, 1e-12);
    }
    // A / p has no value at 0$, so the chart gets an empty optional instead of an infinity.
    EXPECT_FALSE(curveValueForChart(kHyperbola, 0, hyperbola));
}

// --- The handlers in the running program ------------------------------------------------------

// Notes what other fields show at the moment the text of a watched field changes.
class FieldSnapshot : public ui::StateObserver {
public:
    // Keeps a reference and raw pointers, so the fields must outlive the snapshot. The starting
    // text is taken before the observer is attached, which makes the first recorded line a real
    // change.
    FieldSnapshot(ui::EditField& watched, std::vector<const ui::EditField*> shown)
        : m_watched(watched), m_shown(std::move(shown)), m_lastText(watched.text()) {
        m_watched.setObserver(this);
    }
    // Detaches so that the field is not left pointing at a destroyed observer. An observer set
    // earlier is not put back.
    ~FieldSnapshot() override { m_watched.setObserver(nullptr); }
    // A notification may come without a new text, so the text is compared with the last one seen.
    // The other fields are read inside the notification, which is what lets a test prove the order
    // of writes within one handler.
    void controlChanged(ui::Control&) override {
        if (m_watched.text() == m_lastText)
            return;
        m_lastText = m_watched.text();
        std::string line = m_watched.text();
        for (const ui::EditField* field : m_shown)
            line += " " + field->name() + "=" + field->text();
        lines.push_back(line);
    }
    std::vector<std::string> lines;

private:
    ui::EditField& m_watched;
    std::vector<const ui::EditField*> m_shown;
    std::string m_lastText;
};

// A fresh season in a working folder of its own, started without a last file.
class PriceCurveHandlersTest : public test_support::WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        app.start();
        // Commit the default anchor, so the curve is the hyperbola through 35$ / 0,493.
        app.perform([this] { form.Edit29.exit(); });
        // Drops anything reported during start-up and the first commit, so a test sees only the
        // errors of its own actions.
        platform.errors.clear();
    }
    void pickShape(int shape) {
        app.perform([this, shape] { form.ComboBox20.userPick(shape); });
    }
    void pickPrice(int price) {
        app.perform([this, price] { form.ComboBox4.userPick(indexOfPrice(price)); });
    }
    // Both texts are set before Edit30 is left, so a single commit reads the new price together
    // with the new coefficient.
    void typeAnchor(const std::string& price, const std::string& coefficient) {
        app.perform([&] {
            form.Edit29.userSetText(price);
            form.Edit30.userSetText(coefficient);
            form.Edit30.exit();
        });
    }
    // No exit follows: the change of text alone is enough for the constant to be taken over.
    void typeConstant(const std::string& text) {
        app.perform([&] { form.Edit25.userSetText(text); });
    }

    // The order of declaration matters: the application is built on the platform, and the two
    // references point into the application. Members are destroyed in reverse, so the platform
    // outlives the application.
    test_support::QueuedPlatform platform;
    app::Application app{platform};
    ui::TForm1& form = app.Form1;
    season::SeasonData& season = app.Season;
};

TEST_F(PriceCurveHandlersTest, PriceChoiceShowsK4OfTheSelectedShape) {
    struct Case {
        int shape;
        int price;
        const char* text;
    };
    // The texts match those of the direct tests above, since picking a shape brings in that
    // shape's own default anchor: 35$ / 0.588 for the parabola and 35$ / 0.493 for the hyperbola.
    const Case cases[] = {{kHyperbola, 20, "1,1084"}, {kParabola, 5, "2,9118"},
                          {kParabola, 45, "0,2118"},  {kLinear, 39, "0,4425"},
                          {kLinear, 5, "2,7375"},     {kHyperbola, 50, "0,18968"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shape) + " at " + std::to_string(c.price));
        if (form.ComboBox20.index() != c.shape)
            pickShape(c.shape);
        pickPrice(c.price);
        EXPECT_EQ(form.Edit4.text(), c.text);
    }
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(PriceCurveHandlersTest, ShapeChangeSettlesTheConstantBeforeWritingTheAnchor) {
    season.CorrectionConstants = {100, 200, 300};
    // This point lies on the default parabola, which shows 0,8508 at 30$. The refitted curve is
    // therefore the same one, and 5$ gives the familiar 2,9118 at the end.
    season.ShapeAnchors[kParabola] = {30, 0.8508};
    pickPrice(40);
    ASSERT_EQ(form.Edit4.text(), "0,373");
    FieldSnapshot snapshot(form.Edit29, {&form.Edit9, &form.Edit22, &form.Edit30});

    pickShape(kParabola);

    // When Edit29 changes, Edit25Change and the recalculation are done (the default factors
    // with K4 0,373 give 1,329372 per unit of the constant: 265,87 truncated), and Edit30 is
    // not yet written.
    ASSERT_EQ(snapshot.lines.size(), 1u);
    // Edit9=200 is the parabola's entry in CorrectionConstants, while Edit30 still holds the
    // hyperbola's coefficient. Reordering the handler's writes would change this line.
    EXPECT_EQ(snapshot.lines[0], "30 Edit9=200 Edit22=265 Edit30=0,493");
    EXPECT_EQ(form.Edit25.text(), "200");
    EXPECT_EQ(form.Edit30.text(), "0,8508");
    EXPECT_EQ(season.CurveShape, kParabola);
    // Anchors holds the three points in use, with the movable one in the middle at index 1.
    // ShapeAnchors keeps one movable point per shape for when that shape is picked again.
    EXPECT_EQ(season.Anchors[1], (PricePoint{30, 0.8508}));
    // K4 keeps the old curve's value until the price list is used.
    EXPECT_EQ(form.Edit4.text(), "0,373");
    pickPrice(5);
    EXPECT_EQ(form.Edit4.text(), "2,9118");
}

TEST_F(PriceCurveHandlersTest, SwitchingShapesAndBackRestoresEachShapesAnchorAndConstant) {
    typeConstant("300");
    typeAnchor("30", "0,5");
    const CurveCoefficients hyperbola = app.priceCurve.coefficients();

    pickShape(kParabola);
    // The parabola has its own constant, still 0, so the 300 typed under the hyperbola must not
    // carry over.
    EXPECT_EQ(form.Edit25.text(), "0");
    EXPECT_EQ(form.Edit29.text(), "35");
    EXPECT_EQ(form.Edit30.text(), "0,588");
    EXPECT_TRUE(form.Edit29.enabled());

    pickShape(kLinear);
    EXPECT_EQ(form.Edit29.text(), "35");
    EXPECT_EQ(form.Edit30.text(), "0,7125");
    // The linear shape fits nothing, so its anchor is shown but cannot be edited.
    EXPECT_FALSE(form.Edit29.enabled());
    EXPECT_FALSE(form.Edit30.enabled());
    typeConstant("150");

    pickShape(kHyperbola);
    EXPECT_EQ(form.Edit25.text(), "300");
    EXPECT_EQ(form.Edit9.text(), "300");
    EXPECT_EQ(form.Edit29.text(), "30");
    EXPECT_EQ(form.Edit30.text(), "0,5");
    EXPECT_TRUE(form.Edit30.enabled());
    // Compared exactly: refitting from the same stored anchor must give the same doubles, so a
    // round trip through the other shapes loses nothing.
    EXPECT_EQ(app.priceCurve.coefficients(), hyperbola);

    pickShape(kLinear);
    EXPECT_EQ(form.Edit25.text(), "150");
    // In shape order: 150 typed under linear, 0 never touched for the parabola, 300 typed under
    // the hyperbola.
    EXPECT_EQ(season.CorrectionConstants, (std::array<std::int32_t, 3>{150, 0, 300}));
    EXPECT_EQ(season.ShapeAnchors[kHyperbola], (PricePoint{30, 0.5}));
    EXPECT_EQ(season.CurveShape, kLinear);
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(PriceCurveHandlersTest, AnchorCommitStoresTheAnchorAndShowsTheChart) {
    const unsigned raised = app.Form3.raiseCount();
    typeAnchor("25", "0,9");
    EXPECT_EQ(season.Anchors[1], (PricePoint{25, 0.9}));
    EXPECT_EQ(season.ShapeAnchors[kHyperbola], (PricePoint{25, 0.9}));
    EXPECT_EQ(season.CurveShape, kHyperbola);
    // The handler's fit must equal a direct one bit for bit, which also ties the season's fixed
    // anchors to those in anchorsWith.
    EXPECT_EQ(app.priceCurve.coefficients(), fitHyperbola(anchorsWith(25, 0.9)));
    EXPECT_EQ(app.Form3.raiseCount(), raised + 1);
    EXPECT_TRUE(app.Form3.visible());
}

TEST_F(PriceCurveHandlersTest, RefusedAnchorLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        int shape;
        bool latin;
        const char* price;
        const char* coefficient;
        const char* message;
    };
    const Case cases[] = {
        {"ParabolaAtFixedForty", kParabola, false, "40", "0,5",
         "Цена 40$ совпадает с опорной точкой кривой; выберите другую цену."},
        {"HyperbolaAtFixedTen", kHyperbola, false, "10", "0,5",
         "Цена 10$ совпадает с опорной точкой кривой; выберите другую цену."},
        {"HyperbolaAtZero", kHyperbola, false, "0", "0,5",
         "Цена 0$ не подходит для гиперболы; выберите другую цену."},
        {"ParabolaOutOfRange", kParabola, false, "35", "1E308",
         "Через точку 35$ / 1E308 кривую не построить; выберите другую точку."},
        {"LatinCaptions", kHyperbola, true, "40", "0,5",
         "Cena 40$ sovpadaet s opornoi tochkoi krivoi; vyberite druguiu cenu."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A shape is picked only when it differs from the one in use. The cases share one running
        // program, so each relies on the refusal before it having left the 35$ anchor in place.
        if (form.ComboBox20.index() != c.shape)
            pickShape(c.shape);
        form.latinCaptions = c.latin;
        platform.errors.clear();
        // Copies, not references, so the comparison after the refused commit is against the state
        // from before it.
        const auto anchors = season.Anchors;
        const auto shapeAnchors = season.ShapeAnchors;
        const auto coefficients = app.priceCurve.coefficients();
        const unsigned raised = app.Form3.raiseCount();

        typeAnchor(c.price, c.coefficient);

        EXPECT_EQ(platform.errors, std::vector<std::string>{c.message});
        // The fields show the anchor still in use.
        EXPECT_EQ(form.Edit29.text(), "35");
        EXPECT_EQ(form.Edit30.text(), c.shape == kParabola ? "0,588" : "0,493");
        EXPECT_EQ(season.Anchors, anchors);
        EXPECT_EQ(season.ShapeAnchors, shapeAnchors);
        EXPECT_EQ(season.CurveShape, c.shape);
        EXPECT_EQ(app.priceCurve.coefficients(), coefficients);
        // An unchanged count shows that a refused commit does not bring the chart forward.
        EXPECT_EQ(app.Form3.raiseCount(), raised);
    }
}

TEST_F(PriceCurveHandlersTest, UnreadableAnchorTextStopsTheCommitWhereItStands) {
    const auto shapeAnchors = season.ShapeAnchors;
    const auto coefficients = app.priceCurve.coefficients();

    typeAnchor("3a", "0,5");
    EXPECT_EQ(platform.errors, std::vector<std::string>{"'3a' is not a valid integer value"});
    // The price is read first, so failing on it leaves both halves of the anchor as they were.
    EXPECT_EQ(season.Anchors[1], (PricePoint{35, 0.493}));

    platform.errors.clear();
    // The program reads a decimal comma, so a point makes the coefficient unreadable while the
    // price 30 is fine.
    typeAnchor("30", "0.5");
    EXPECT_EQ(platform.errors,
              std::vector<std::string>{"'0.5' is not a valid floating point value"});
    // The price was taken before the coefficient failed; the curve is untouched.
    EXPECT_EQ(season.Anchors[1], (PricePoint{30, 0.493}));
    EXPECT_EQ(season.ShapeAnchors, shapeAnchors);
    EXPECT_EQ(app.priceCurve.coefficients(), coefficients);
}

TEST_F(PriceCurveHandlersTest, ShapeListWithoutSelectionChangesNothing) {
    typeConstant("300");
    pickPrice(20);
    // The hyperbola's K4 at 20$, kept to show later that a price choice without a shape leaves the
    // field alone.
    const std::string k4 = form.Edit4.text();
    const auto anchors = season.Anchors;
    const auto coefficients = app.priceCurve.coefficients();

    // A typed shape name that is no item goes back to the shape in use.
    app.perform([this] { form.ComboBox20.userType("Эллипс"); });
    EXPECT_EQ(form.ComboBox20.index(), kHyperbola);
    EXPECT_EQ(form.ComboBox20.text(), "Гипербола");
    EXPECT_TRUE(platform.errors.empty());

    // Should the list lose its selection all the same, the handlers refuse or keep K4.
    form.ComboBox20.setIndex(-1);
    app.perform([this] { form.Edit29.exit(); });
    EXPECT_EQ(platform.errors,
              std::vector<std::string>{"Форма кривой не выбрана; выберите её в списке."});
    pickPrice(5);
    // With no shape selected there is no K4 to show, so the text from 20$ stays. The hyperbola
    // would have shown 4,8866 at 5$.
    EXPECT_EQ(form.Edit4.text(), k4);
    EXPECT_EQ(season.Anchors, anchors);
    EXPECT_EQ(season.CorrectionConstants[kHyperbola], 300);
    EXPECT_EQ(app.priceCurve.coefficients(), coefficients);
}

TEST_F(PriceCurveHandlersTest, ShapeWhoseStoredAnchorAdmitsNoCurveIsNotTakenUp) {
    // Only a damaged season file holds such an anchor.
    season.ShapeAnchors[kParabola] = {40, 0.3};
    // The constants differ per shape, so Edit25 would show 200 had the parabola been taken up even
    // in part.
    season.CorrectionConstants = {0, 200, 300};
    typeConstant("300");

    pickShape(kParabola);

    EXPECT_EQ(platform.errors,
              std::vector<std::string>{"Цена 40$ совпадает с опорной точкой кривой; выберите "
                                       "другую цену."});
    // The list has already moved to the parabola when the fit fails, so the handler has to put the
    // selection back as well as leave the fields and the season alone.
    EXPECT_EQ(form.ComboBox20.index(), kHyperbola);
    EXPECT_EQ(form.Edit25.text(), "300");
    EXPECT_EQ(form.Edit29.text(), "35");
    EXPECT_EQ(season.CurveShape, kHyperbola);
}

TEST_F(PriceCurveHandlersTest, FitKeepsTheCoefficientsWhenTheAnchorsAdmitNoCurve) {
    const auto coefficients = app.priceCurve.coefficients();
    // The anchor is written straight into the season, past the commit and its checks, so the fit
    // itself has to notice that 40$ is taken twice.
    season.Anchors[1] = {40, 0.5};
    EXPECT_FALSE(app.priceCurve.FitPriceCurve());
    EXPECT_EQ(app.priceCurve.coefficients(), coefficients);

    season.Anchors[1] = {30, 0.8508};
    // Setting the list's index is enough to make the next fit a parabola, with no pick by the user
    // and no change to the stored shape anchors.
    form.ComboBox20.setIndex(kParabola);
    EXPECT_TRUE(app.priceCurve.FitPriceCurve());
    EXPECT_EQ(app.priceCurve.coefficients(), fitParabola(anchorsWith(30, 0.8508)));
}

}  // namespace
}  // namespace zolta::model
