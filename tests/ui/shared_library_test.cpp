// A library opened while the program runs: found by the loader's name with its symbols, and a
// library that is not there refused with the loader's reason instead of ending the program.

#include "ui/shared_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zolta::ui {
namespace {

TEST(SharedLibrary, OpensALibraryAndFindsItsSymbols) {
    std::string reason;
    std::optional<SharedLibrary> maths = SharedLibrary::open(ZOLTA_TEST_MATHS_LIBRARY, &reason);
    ASSERT_TRUE(maths) << reason;
    using Cosine = double (*)(double);
    const auto cosine = reinterpret_cast<Cosine>(maths->symbol("cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(maths->symbol("no_such_function_in_libm"), nullptr);

    // A copy keeps the library open after the first is gone.
    const std::optional<SharedLibrary> copy = maths;
    maths.reset();
    EXPECT_NE(copy->symbol("cos"), nullptr);
}

TEST(SharedLibrary, AMissingLibraryGivesTheLoadersReason) {
    std::string reason;
    EXPECT_FALSE(SharedLibrary::open("libzolta-not-installed.so.0", &reason));
    EXPECT_NE(reason.find("libzolta-not-installed.so.0"), std::string::npos) << reason;
    EXPECT_FALSE(SharedLibrary::open("libzolta-not-installed.so.0", nullptr));
}

}  // namespace
}  // namespace zolta::ui
