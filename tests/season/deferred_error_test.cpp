// A refresh that meets refusals runs every step and gives back the first; anything else that a
// step throws is no refusal and goes through at once.

#include "season/deferred_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ui/convert_error.h"

namespace zolta::season {
namespace {

TEST(DeferredError, RunsEveryStepAndRethrowsTheFirstRefusalOfEitherKind) {
    DeferredError errors;
    int steps = 0;
    errors.run([&] { ++steps; });
    errors.run([&] {
        ++steps;
        throw ui::UserError("first");
    });
    errors.run([&] {
        ++steps;
        throw ui::ConvertError("second");
    });
    errors.run([&] { ++steps; });
    EXPECT_EQ(steps, 4);
    try {
        errors.rethrow();
        FAIL() << "no refusal";
    } catch (const ui::UserError& error) {
        EXPECT_STREQ(error.what(), "first");
    }

    DeferredError conversionFirst;
    conversionFirst.run([] { throw ui::ConvertError("'x' is not a valid integer value"); });
    conversionFirst.run([] { throw ui::UserError("later"); });
    EXPECT_THROW(conversionFirst.rethrow(), ui::ConvertError);
}

TEST(DeferredError, NothingToRethrowWithoutARefusal) {
    DeferredError errors;
    errors.run([] {});
    EXPECT_NO_THROW(errors.rethrow());
}

TEST(DeferredError, LetsAnotherFailureThroughAtOnce) {
    DeferredError errors;
    EXPECT_THROW(errors.run([] { throw std::length_error("basic_string"); }), std::length_error);
    EXPECT_NO_THROW(errors.rethrow());
}

}  // namespace
}  // namespace zolta::season
