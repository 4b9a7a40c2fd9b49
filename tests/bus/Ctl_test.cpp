/*
 * Drives the ctl subcommands against the simulated two-monitor lab and checks exit statuses,
 * printed text and the state that later commands read back. Some tests hand a table to runInOrder,
 * where a row can depend on the rows above it; others run single commands and poll with waitUntil
 * for effects that may show later. The expected statuses are 0 for success, 1 for a request that
 * was refused and 2 for a command line that made no sense.
 */
#include "bus/CtlFixture.h"

namespace glowmere::testing {
namespace {

using ::testing::HasSubstr;

class CtlTest : public CtlFixture {
protected:
    CtlTest() : CtlFixture(twoMonitorLab) {}
};

TEST_F(CtlTest, EverySubcommandEndsWithItsStatus) {
    // Relative changes are percent of the display's maximum: 50% puts Lab Two at 25 of 50, then
    // +10 adds 5 and gives 30, while Lab One goes from 40 to 50 of 100. The output rows must stay
    // last, since turning Lab One on starts the return that the checks after the table rely on.
    const std::vector<Case> cases{
        {"list", 0, "1  Lab One  4268-1-11  automatic  brightness 50/100  input DisplayPort 1", ""},
        {"get 2 brightness", 0, "2  Lab Two  brightness 20/50", ""},
        {"set 1 brightness 40", 0, "", ""},
        {"get lab brightness", 1, "", "\"lab\" could mean more than one display: 1 Lab One"},
        {"get \"lab one\" brightness", 0, "1  Lab One  brightness 40/100", ""},
        {"set \"Lab Two\" brightness 50%", 0, "", ""},
        {"get 2 brightness", 0, "brightness 25/50", ""},
        {"set all brightness +10", 0, "", ""},
        {"get all brightness", 0, "brightness 50/100", ""},
        {"get 2 brightness", 0, "brightness 30/50", ""},
        {"set 1 0x62 -5", 0, "", ""},
        {"--json get 1 volume", 0, "\"current\":25", ""},
        {"set 1 brightness 400", 1, "", "400 is over the maximum 100 of Brightness on Lab One."},
        {"set 2 volume 10", 1, "", "Lab Two has no feature 0x62."},
        {"set nobody brightness 10", 1, "", "No display matches \"nobody\"."},
        {"set 1 brightness lots", 2, "", "is not a value"},
        {"set 1 sparkle 10", 2, "", "unknown feature"},
        {"dim 1", 2, "", "unknown command"},
        {"get 1", 2, "", "wrong number of arguments"},
        {"builtin 70%", 0, "built-in brightness 70%", ""},
        {"builtin 1.5", 1, "", "outside the built-in brightness's range"},
        {"input 1 Thunderbolt", 1, "", "Lab One has no input \"Thunderbolt\"."},
        {"output 1 sideways", 2, "", "output is \"on\" or \"off\""},
        {"output 1 off", 0, "", ""},
        {"list", 0, "1  Lab One  4268-1-11  output off", ""},
        {"--json list", 0, "\"outputEnabled\":false", ""},
        {"output 1 on", 0, "", ""},
    };
    runInOrder(cases);
    // Back on, it takes its place in the list again after the refresh.
    ASSERT_TRUE(waitUntil([this] { return ctl("list").out.starts_with("1  Lab One"); }));
    // Turning it on brings it back to this computer's input meanwhile.
    const CtlRun busy = ctl("return 1");
    EXPECT_EQ(busy.status, 1);
    EXPECT_THAT(busy.err, HasSubstr("Lab One is already returning to this computer."));
    const CtlRun back = ctl("return \"lab two\"");
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_THAT(back.out, HasSubstr("Lab Two is back on this computer's input"));
}

// The shared slider: each display through its own range (both 0 to 100
// percent here), Lab Two's brightness maximum being 50.
TEST_F(CtlTest, TheLinkedSliderSetsEveryDisplayThroughItsRange) {
    // Both starting values in the list show that both monitors have been read.
    ASSERT_TRUE(waitUntil([this] {
        const std::string listed = ctl("list").out;
        return listed.find("50/100") != std::string::npos &&
               listed.find("20/50") != std::string::npos;
    }));
    // A relative change moves the slider's own position: +10% takes it from 40 to 50 %, not to 44,
    // and Lab Two then stands at 25 of 50. Without a percent sign the value is a fraction, so 1.5
    // is understood but out of range (status 1), while a word is not understood (status 2).
    const std::vector<Case> cases{
        {"set linked 40%", 0, "linked brightness 40%", ""},
        {"get 1 brightness", 0, "brightness 40/100", ""},
        {"get 2 brightness", 0, "brightness 20/50", ""},
        {"set linked +10%", 0, "linked brightness 50%", ""},
        {"get 2 brightness", 0, "brightness 25/50", ""},
        {"--json set linked 0.3", 0, "{\"linked\":0.3}", ""},
        {"set linked 1.5", 1, "", "outside the linked brightness's range of 0 to 1"},
        {"set linked lots", 2, "", "is not a linked brightness"},
        {"set 1 brightness", 2, "", "set takes DISPLAY FEATURE VALUE, or linked VALUE"},
    };
    runInOrder(cases);
}

TEST_F(CtlTest, ThePauseHoldsAndResumes) {
    // A bare pause only reports, so the third row must still find the hold set by the second. The
    // end time after 1h is left out of the expected text because it depends on the clock.
    const std::vector<Case> cases{
        {"pause", 0, "schedule and ambient light followed", ""},
        {"pause on", 0, "Paused until resumed", ""},
        {"pause", 0, "Paused until resumed", ""},
        {"pause tomorrow", 0, "Paused until tomorrow", ""},
        {"pause 1h", 0, "Paused until ", ""},
        {"--json pause off", 0, "{\"paused\":false}", ""},
        {"pause", 0, "schedule and ambient light followed", ""},
        {"pause sideways", 2, "", "pause takes 1h, tomorrow, on or off"},
    };
    runInOrder(cases);
}

TEST_F(CtlTest, TheSunCommandShowsTheDayOrSaysWhyNot) {
    const CtlRun berlin = ctl("sun --date 2026-01-15 --at 52.52,13.405");
    EXPECT_EQ(berlin.status, 0) << berlin.err;
    EXPECT_THAT(berlin.out, ::testing::ContainsRegex("^sunrise [0-9][0-9]:[0-9][0-9]\nsunset "));
    // 69.65 degrees north lies beyond the Arctic Circle, so on both solstice dates the sun neither
    // rises nor sets. The bare sun needs a schedule without a place, and 95 is past the highest
    // latitude, 90.
    const std::vector<Case> cases{
        {"sun --date 2026-12-21 --at 69.65,18.96", 0,
         "The sun does not rise at this place that day.\nThe sun does not set", ""},
        {"--json sun --date 2026-06-21 --at 69.65,18.96", 0, "[\"The sun does not rise", ""},
        {"sun", 1, "", "The schedule has no place yet"},
        {"sun --date 2026-13-01 --at 1,1", 1, "", "is not a date: use YYYY-MM-DD."},
        {"sun --at 95,1", 1, "", "is not a place"},
        {"sun --when now", 2, "", "sun takes --date YYYY-MM-DD and --at LAT,LON"},
    };
    runInOrder(cases);
}

TEST_F(CtlTest, ScenesAreSavedListedAndApplied) {
    ASSERT_EQ(ctl("set 1 brightness 35").status, 0);
    const CtlRun saved = ctl("scene save \"Quiet evening\"");
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_THAT(saved.out, HasSubstr("saved scene \"Quiet evening\""));
    EXPECT_EQ(ctl("scene list").out, "Quiet evening\n");
    EXPECT_THAT(ctl("--json scene list").out, HasSubstr("[\"Quiet evening\"]"));
    // Moves away from the saved 35, so that finding 35 again proves the scene was applied.
    ASSERT_EQ(ctl("set 1 brightness 80").status, 0);

    const CtlRun applied = ctl("scene apply \"Quiet evening\"");
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_TRUE(waitUntil(
        [this] { return ctl("get 1 brightness").out.find("35/100") != std::string::npos; }));

    const CtlRun unknown = ctl("scene apply Party");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_THAT(unknown.err, HasSubstr("There is no scene \"Party\"."));
    EXPECT_EQ(ctl("scene apply").status, 2);
    EXPECT_EQ(ctl("scene dance x").status, 2);
}

TEST_F(CtlTest, StepDoesWhatTheBrightnessKeysDo) {
    // A monitor steps from the value read from it, once that is known.
    ASSERT_TRUE(waitUntil([this] { return ctl("list").out.find("20/50") != std::string::npos; }));
    // From 50, 5 % of 100 gives 55; from 20, 5 % of 50 is 2.5 and the result is 23, not 22.
    const CtlRun up = ctl("--json step up --all");
    ASSERT_EQ(up.status, 0) << up.err;
    EXPECT_THAT(up.out, HasSubstr("[\"Lab One\",\"Lab Two\",\"Built-in Display\"]"));
    EXPECT_THAT(ctl("get 1 brightness").out, HasSubstr("55/100"));
    // 5 % of a 0-50 scale, then 1 % of it, which is still one step.
    EXPECT_THAT(ctl("get 2 brightness").out, HasSubstr("23/50"));
    ASSERT_EQ(ctl("step down --fine").status, 0);
    EXPECT_THAT(ctl("get 2 brightness").out, HasSubstr("22/50"));

    for (const char* wrong : {"step", "step left", "step up --pointer --all", "step up --loud"}) {
        EXPECT_EQ(ctl(wrong).status, 2) << wrong;
    }
}

TEST_F(CtlTest, InputSwitchesByNameAndWatchShowsTheChange) {
    // Without a display of its own the first call starts the program.
    ASSERT_EQ(ctl("list").status, 0);
    const auto watchOutput = scratch_.path() / "watch.out";
    // The watch goes on until it is ended, so it runs in the background with its output in a file.
    // Only echo writes to the pipe, which hands over the process id and lets pclose return once
    // the shell is done.
    const std::string command = "env " + busEnvironment() + " " GLOWMERE_BINARY " ctl watch >" +
                                watchOutput.string() + " 2>&1 & echo $!";
    FILE* started = popen(command.c_str(), "r");
    ASSERT_NE(started, nullptr);
    char line[32] = {};
    ASSERT_NE(std::fgets(line, sizeof line, started), nullptr);
    pclose(started);
    const pid_t watcher = static_cast<pid_t>(std::atol(line));
    // The interface's executable handed the command line over to the light one.
    const auto executable = "/proc/" + std::to_string(watcher) + "/exe";
    // The process id survives each exec, so the link is polled until it names the last program. A
    // failed read gives an empty path, which counts as not yet.
    EXPECT_TRUE(waitUntil([&] {
        std::error_code error;
        return std::filesystem::read_symlink(executable, error).filename() == "glowmere-ctl";
    }));
    // It prints once it has subscribed; a change after that shows.
    ASSERT_TRUE(waitUntil([&] {
        // A change made before the subscription goes unseen, so each try makes a new one; 1 % of
        // 50 is half a step but still moves the value by one.
        ctl("set 2 brightness +1");
        return readFile(watchOutput).find("Lab Two: brightness") != std::string::npos;
    }));
    EXPECT_EQ(ctl("set 2 brightness 33").status, 0);
    EXPECT_TRUE(waitUntil([&] {
        return readFile(watchOutput).find("Lab Two: brightness 33/50") != std::string::npos;
    })) << readFile(watchOutput);
    ::kill(watcher, SIGTERM);

    // Lab Two is on its HDMI input; Lab One switches there by name, which
    // turns the computer's output to it off (it shows this computer).
    EXPECT_EQ(ctl("input 1 \"hdmi 1\"").status, 0);
    // The match needs the two keys side by side in the JSON, which ties the false to Lab One.
    EXPECT_THAT(ctl("--json list").out, HasSubstr("\"name\":\"Lab One\",\"outputEnabled\":false"));
}

TEST_F(CtlTest, ASecondStartHandsOverToTheRunningProgram) {
    ASSERT_EQ(ctl("list").status, 0);
    const CtlRun second = program("");
    EXPECT_EQ(second.status, 0) << second.err;
    // The bus's start script alone writes to this log, so the line shows that the request reached
    // the first program.
    EXPECT_TRUE(waitUntil([this] {
        return programLog().find("The popover was asked for over the bus") != std::string::npos;
    })) << programLog();
    EXPECT_TRUE(isRunning());
}

} // namespace
} // namespace glowmere::testing
