#include "bus/CtlFixture.h"

namespace glowmere::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Two monitors of one model without serial numbers, in the lab's order
// DP-2 then DP-1, the second with a brightness range of 255 and no volume;
// and a third.
constexpr const char* twinsLab = R"lab({
  "monitors": [
    {"name": "DELL U2720Q", "vendor": "DEL", "product": 41200, "connector": "DP-2",
     "capabilities": "(prot(monitor)vcp(10 60(0F 11) 62)mccs_ver(2.2))",
     "vcp": {"10": {"current": 50, "maximum": 100}, "60": {"current": 15, "maximum": 18},
             "62": {"current": 30, "maximum": 100}}},
    {"name": "DELL U2720Q", "vendor": "DEL", "product": 41200, "connector": "DP-1",
     "capabilities": "(prot(monitor)vcp(10 60(0F 11))mccs_ver(2.2))",
     "vcp": {"10": {"current": 100, "maximum": 255}, "60": {"current": 15, "maximum": 18}}},
    {"name": "Lab Three", "vendor": "ACR", "product": 3, "serial": 33, "connector": "HDMI-A-1",
     "capabilities": "(prot(monitor)vcp(10 60(0F 11) 62)mccs_ver(2.2))",
     "vcp": {"10": {"current": 20, "maximum": 100}, "60": {"current": 15, "maximum": 18},
             "62": {"current": 40, "maximum": 100}}}
  ],
  "builtIn": {"brightness": 0.5}
})lab";

class CtlSelectorTest : public CtlFixture {
protected:
    CtlSelectorTest() : CtlFixture(twinsLab) {}
};

TEST_F(CtlSelectorTest, ASelectorNamesOneDisplayOrNone) {
    // In order: each command sees what the ones before it did.
    runInOrder({
        // By connector, not by the lab's order; the twins' keys name their
        // connectors, the third keeps its plain key.
        {"list", 0, "1  DELL U2720Q  4268-41200-0-DP-1  automatic  brightness 100/255", ""},
        {"list", 0, "2  DELL U2720Q  4268-41200-0-DP-2  automatic  brightness 50/100", ""},
        {"list", 0, "3  Lab Three  1138-3-33  automatic", ""},
        {"set \"\" brightness 0", 2, "", "DISPLAY is empty"},
        {"set \"  \" brightness 0", 2, "", "DISPLAY is empty"},
        {"get \"\" brightness", 2, "", "DISPLAY is empty"},
        {"set dell brightness 0", 1, "",
         "\"dell\" could mean more than one display: 1 DELL U2720Q (key 4268-41200-0-DP-1), 2 "
         "DELL U2720Q (key 4268-41200-0-DP-2)"},
        {"set \"dell u2720q\" brightness 0", 1, "", "could mean more than one display"},
        {"output dell off", 1, "", "could mean more than one display"},
        {"set 4 brightness 0", 1, "", "No display matches \"4\"."},
        {"set 4268-41200-0-DP-2 brightness 40", 0, "", ""},
        {"get 2 brightness", 0, "2  DELL U2720Q  brightness 40/100", ""},
        {"get 1 brightness", 0, "1  DELL U2720Q  brightness 100/255", ""},
        {"set three brightness 25", 0, "", ""},
        // An index keeps its display through output off and on.
        {"output 1 off", 0, "", ""},
        {"list", 0, "1  DELL U2720Q  4268-41200-0-DP-1  output off", ""},
        {"get 2 brightness", 0, "2  DELL U2720Q  brightness 40/100", ""},
        {"output 1 on", 0, "", ""},
        // Lab Three shows this computer: another input turns its output off.
        {"input 3 \"hdmi 1\"", 0, "", ""},
        {"list", 0, "3  Lab Three  1138-3-33  output off", ""},
        {"get 3 brightness", 0, "3  Lab Three  brightness 25/100", ""},
        {"get 2 brightness", 0, "2  DELL U2720Q  brightness 40/100", ""},
    });
}

TEST_F(CtlSelectorTest, RelativeChangesArePercentOfEachRangeForEverySelector) {
    runInOrder({
        // 10 % of 255 is 26 steps, of 100 ten.
        {"set 1 brightness +10", 0, "", ""},
        {"get 1 brightness", 0, "brightness 126/255", ""},
        {"set \"lab three\" brightness +10", 0, "", ""},
        {"get 3 brightness", 0, "brightness 30/100", ""},
        {"set all brightness -10", 0, "", ""},
        {"get all brightness", 0, "1  DELL U2720Q  brightness 100/255", ""},
        {"get all brightness", 0, "2  DELL U2720Q  brightness 40/100", ""},
        {"get all brightness", 0, "3  Lab Three  brightness 20/100", ""},
        // At least one step; clamped at either end alike.
        {"set 1 brightness +0.1%", 0, "", ""},
        {"get 1 brightness", 0, "brightness 101/255", ""},
        {"set 2 brightness +200", 0, "", ""},
        {"get 2 brightness", 0, "brightness 100/100", ""},
        {"set all brightness -200", 0, "", ""},
        {"get all brightness", 0, "1  DELL U2720Q  brightness 0/255", ""},
        {"get 3 brightness", 0, "brightness 0/100", ""},
        // A choice has no relative change, whichever display is meant.
        {"set 1 input-source +1", 1, "", "is not a level"},
        {"set three input-source -1", 1, "", "is not a level"},
        {"set all input-source +1", 1, "", "no display took it"},
        {"get 3 input-source", 0, "3  Lab Three  input 15/", ""},
    });
}

TEST_F(CtlSelectorTest, AllGoesOnPastTheDisplaysThatCannotTakeIt) {
    runInOrder({
        {"set all volume 10", 0, "", "glowmere: skipped 1 DELL U2720Q: DELL U2720Q has no feature"},
        {"get 2 volume", 0, "volume 10/100", ""},
        {"get 3 volume", 0, "volume 10/100", ""},
        {"set all volume 500", 1, "", "no display took it"},
        {"output 3 off", 0, "", ""},
        {"set all volume +10", 0, "", "skipped 3 Lab Three: output off"},
        {"get 3 volume", 0, "volume 10/100", ""},
        {"get 2 volume", 0, "volume 20/100", ""},
    });
    // --json: one entry per display, with its outcome and the value it has.
    const CtlRun json = ctl("--json set all volume 30");
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_THAT(json.out, HasSubstr("\"index\":1,\"key\":\"4268-41200-0-DP-1\""));
    EXPECT_THAT(json.out, HasSubstr("\"error\":\"io.github.glowmere.Error.UnknownFeature\""));
    EXPECT_THAT(json.out, HasSubstr("\"current\":30,\"feature\":\"volume\""));
    EXPECT_THAT(json.out, HasSubstr("\"outcome\":\"done\""));
    EXPECT_THAT(json.out, HasSubstr("\"message\":\"output off\""));
}

TEST_F(CtlSelectorTest, OptionsComeBeforeTheOperands) {
    runInOrder({
        {"get --json 2 brightness", 0, "\"current\":50", ""},
        {"get 2 brightness --json", 2, "", "wrong number of arguments"},
        {"--bogus list", 2, "", "unknown option \"--bogus\""},
        {"scene save -- --help", 0, "saved scene \"--help\"", ""},
        {"scene list", 0, "--help", ""},
        {"--json builtin 33%", 0, "{\"brightness\":0.33}", ""},
    });
    // A refusal prints its sentence and nothing else, every time: Qt's
    // warnings about the reply's types came in some runs only.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const CtlRun refused = ctl("builtin 5");
        ASSERT_EQ(refused.status, 1) << attempt;
        ASSERT_EQ(refused.err,
                  "glowmere: 5 is outside the built-in brightness's range of 0 to 1.\n")
            << attempt;
        ASSERT_EQ(refused.out, "") << attempt;
    }
    EXPECT_THAT(ctl("list").err, Not(HasSubstr("invalid type")));
}

// glowmere-ctl is the same command line over QtCore and QtDBus alone.
TEST_F(CtlSelectorTest, TheLightCommandLineLoadsNoGuiLibrary) {
    const auto loaded = scratch_.path() / "loaded.txt";
    const std::string command = "env LD_DEBUG=files LD_DEBUG_OUTPUT=" + loaded.string() + " " +
                                busEnvironment() + " " GLOWMERE_CTL_BINARY " get 3 brightness";
    const CtlRun read = run(command);
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "3  Lab Three  brightness 20/100\n");
    std::string libraries;
    for (const auto& entry : std::filesystem::directory_iterator(scratch_.path())) {
        if (entry.path().filename().string().starts_with("loaded.txt")) {
            libraries += readFile(entry.path());
        }
    }
    EXPECT_THAT(libraries, HasSubstr("libQt6DBus"));
    EXPECT_THAT(libraries, Not(HasSubstr("libQt6Gui")));
    EXPECT_THAT(libraries, Not(HasSubstr("libQt6Widgets")));
    EXPECT_THAT(libraries, Not(HasSubstr("libGL")));
}

} // namespace
} // namespace glowmere::testing
