// Google Test first: Xlib's macros (None, Bool, Status) would clash with it.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include "linux/RandrXvfb.h"
#include "platform/linux/x11/X11ErrorTrap.h"
#include "platform/linux/x11/X11Handles.h"

#include <X11/extensions/Xrandr.h>

namespace glowmere::linux_backend {
namespace {

constexpr RROutput bogusOutput = 0x1FFFFFFF;

class RandrErrorTrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        server = testing::XvfbServer::start(why);
        if (!server) {
            GTEST_SKIP() << "Xvfb could not start: " << why;
        }
        first = openX11Display(server->name());
        second = openX11Display(server->name());
        ASSERT_TRUE(first && second);
        int eventBase = 0;
        ASSERT_TRUE(XRRQueryExtension(first.get(), &eventBase, &errorBase));
    }

    std::unique_ptr<testing::XvfbServer> server;
    X11Display first;
    X11Display second;
    int errorBase = 0;
};

// Errors that reach the handler in place before any trap.
int strayErrors = 0;
int countStray(Display*, XErrorEvent*) {
    ++strayErrors;
    return 0;
}

TEST_F(RandrErrorTrapTest, FailedRequestsComeBackAsValues) {
    const X11ErrorTrap trap(first.get());
    const ScreenResources resources(
        XRRGetScreenResourcesCurrent(first.get(), DefaultRootWindow(first.get())));
    ASSERT_TRUE(resources);
    EXPECT_EQ(XRRGetOutputInfo(first.get(), resources.get(), bogusOutput), nullptr);
    ASSERT_TRUE(trap.error());
    EXPECT_EQ(trap.error()->code, errorBase + BadRROutput);
    EXPECT_EQ(trap.error()->resource, bogusOutput);
    EXPECT_NE(trap.error()->describe(first.get()).find("request"), std::string::npos);
}

TEST_F(RandrErrorTrapTest, KeepsLateErrorsOfItsConnectionAndPassesOthersOn) {
    strayErrors = 0;
    const XErrorHandler original = XSetErrorHandler(countStray);
    {
        const X11ErrorTrap trap(first.get());
        // A request without a reply: its error arrives after the request
        // returned, and must still reach the trap before the trap goes.
        const CrtcGamma gamma(XRRAllocGamma(1));
        XRRSetCrtcGamma(first.get(), bogusOutput, gamma.get());

        const ScreenResources resources(
            XRRGetScreenResourcesCurrent(second.get(), DefaultRootWindow(second.get())));
        EXPECT_EQ(XRRGetOutputInfo(second.get(), resources.get(), bogusOutput), nullptr);
        EXPECT_EQ(strayErrors, 1) << "another connection's error goes to the earlier handler";
    }
    XSync(first.get(), False);
    EXPECT_EQ(strayErrors, 1) << "the late error escaped the trap";
    EXPECT_EQ(XSetErrorHandler(original), countStray) << "the earlier handler is back";
}

} // namespace
} // namespace glowmere::linux_backend
