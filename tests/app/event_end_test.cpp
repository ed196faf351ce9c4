// What runs at an event's end: once per outermost event, after all of it, in the order it was
// registered; a failure is shown and does not keep the next from running.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "support/queued_platform.h"

namespace zolta::app {
namespace {

TEST(EventEnd, RunsOnceAfterTheOutermostEventInOrderEachWithItsOwnErrorBox) {
    test_support::QueuedPlatform platform;
    Application app(platform);
    std::vector<std::string> ran;
    app.onEventEnd([&ran] {
        ran.emplace_back("first");
        throw std::runtime_error("first failed");
    });
    app.onEventEnd([&ran] { ran.emplace_back("second"); });

    app.perform([&] {
        ran.emplace_back("event");
        app.perform([&ran] { ran.emplace_back("nested"); });
    });

    EXPECT_EQ(ran, (std::vector<std::string>{"event", "nested", "first", "second"}));
    EXPECT_EQ(platform.errors, std::vector<std::string>{"first failed"});
}

}  // namespace
}  // namespace zolta::app
