#include "bus/CtlFixture.h"

namespace glowmere::testing {
namespace {

using ::testing::HasSubstr;

struct Session {
    const char* locale;
    // A sentence of the program's, crossing the bus, and one of the command
    // line's own.
    const char* sunless;
    const char* emptySelector;
};

// The program started by the bus in the session's language answers in it:
// the locale's variables reach it, its catalogue is found beside it, and its
// sentences cross the bus translated.
class CtlLanguageTest : public CtlFixture, public ::testing::WithParamInterface<Session> {
protected:
    CtlLanguageTest() : CtlFixture(twoMonitorLab, GetParam().locale) {}
};

std::string sessionName(const ::testing::TestParamInfo<Session>& info) {
    static const char* const names[] = {"German", "LanguageList", "Messages", "NoCatalogue"};
    return names[info.index];
}

TEST_P(CtlLanguageTest, TheProgramSpeaksTheSessionsLanguage) {
    const CtlRun run = ctl("sun --date 2026-12-21 --at 69.65,18.96");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr(GetParam().sunless));
    // The words a script writes and reads stay the same in every language.
    const CtlRun set = ctl("set 1 brightness 40");
    EXPECT_EQ(set.status, 0) << set.err;
    const CtlRun got = ctl("get 1 brightness");
    EXPECT_THAT(got.out, HasSubstr("brightness 40/100"));
    const CtlRun refused = ctl("set '' brightness 10");
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.err, HasSubstr(GetParam().emptySelector));
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, CtlLanguageTest,
    ::testing::Values(Session{"LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=",
                              "Die Sonne geht an diesem Tag an diesem Ort nicht auf.",
                              "DISPLAY ist leer"},
                      // LANGUAGE's list comes first, and a language without a catalogue is
                      // passed over for the next.
                      Session{"LANG=de_DE.UTF-8 LANGUAGE=eo:fr LC_ALL= LC_MESSAGES=",
                              "Le soleil ne se lève pas à cet endroit ce jour-là.",
                              "DISPLAY est vide"},
                      Session{"LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=ja_JP.UTF-8",
                              "この日、この場所では太陽が昇りません。", "DISPLAY が空です"},
                      Session{"LANG=pt_PT.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=",
                              "The sun does not rise at this place that day.", "DISPLAY is empty"}),
    sessionName);

} // namespace
} // namespace glowmere::testing
