/*
 * Runs sequences of outputs going off and on through withoutOutput and withOutput, and compares
 * the resulting layout as text. afterSwitches carries the layout from one switch to the next,
 * together with the departures that serve as hints. described then makes a string that does not
 * depend on the order of the layout's entries. A refused switch ends its sequence and becomes the
 * result.
 */
#include "platform/linux/wayland/OutputLayout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace glowmere::linux_backend::OutputLayout {
namespace {

// "L 0,0* M 1920,0": each lit output by its place, left to right then top to
// bottom, the primary one starred.
std::string described(Layout layout) {
    // Compares y before x, so a row is listed whole before what lies below it: in corner, B at
    // 1920,0 comes before P at 0,1080.
    std::sort(layout.begin(), layout.end(), [](const Lit& a, const Lit& b) {
        return std::pair(a.rect.y, a.rect.x) < std::pair(b.rect.y, b.rect.x);
    });
    std::ostringstream text;
    for (const Lit& lit : layout) {
        // The position is zero before the first entry, so the space goes between entries and not
        // in front.
        text << (text.tellp() > 0 ? " " : "") << lit.connector << ' ' << lit.rect.x << ','
             << lit.rect.y << (lit.primary ? "*" : "");
    }
    return text.str();
}

// Runs switches such as "M off" and "M on" as the backends do: the departure
// kept when an output goes off is the hint when it comes back.
std::string afterSwitches(Layout layout, const std::vector<std::string>& switches) {
    std::map<std::string, Departure> departures;
    // An output that is off has no entry in the layout, so its size has to be remembered from the
    // start. A connector the start does not have, such as C, gets a default Rect from operator[]
    // below.
    std::map<std::string, Rect> sizes;
    for (const Lit& lit : layout) {
        sizes[lit.connector] = lit.rect;
    }
    for (const std::string& change : switches) {
        const std::string connector = change.substr(0, change.find(' '));
        if (change.ends_with(" off")) {
            const auto after = withoutOutput(layout, connector);
            if (!after) {
                return "refused " + change;
            }
            // Keeps the layout from before the switch, with the connector still in it, so this
            // must come before layout is overwritten.
            departures[connector] = Departure{layout};
            layout = *after;
        } else {
            const auto departure = departures.find(connector);
            layout = withOutput(layout, connector, sizes[connector].width, sizes[connector].height,
                                departure == departures.end() ? std::nullopt
                                                              : std::optional(departure->second));
            // A departure serves one return; without a new "off", a later "on" passes no hint.
            if (departure != departures.end()) {
                departures.erase(departure);
            }
        }
    }
    return described(layout);
}

// The places touch without a gap: M starts at 1920 and R at 1920 + 2560 = 4480. With M gone, R
// moves to 1920.
const Layout row{{"L", {0, 0, 1920, 1080}, false},
                 {"M", {1920, 0, 2560, 1440}, true},
                 {"R", {4480, 0, 1920, 1080}, false}};
// A laptop panel below the left one of two monitors.
const Layout corner{{"A", {0, 0, 1920, 1080}, true},
                    {"B", {1920, 0, 1920, 1080}, false},
                    {"P", {0, 1080, 1600, 900}, false}};

TEST(OutputLayout, SwitchSequencesKeepTheLayoutAdjacentAndWithoutOverlap) {
    const struct {
        const char* name;
        // Refers to row or corner; afterSwitches works on its own copy, so no case sees the
        // changes of another.
        const Layout& start;
        std::vector<std::string> switches;
        const char* layout;
    } cases[] = {
        {"middle off closes the gap", row, {"M off"}, "L 0,0* R 1920,0"},
        {"middle back between its neighbours", row, {"M off", "M on"}, "L 0,0 M 1920,0* R 4480,0"},
        {"left off moves the rest to the origin", row, {"L off"}, "M 0,0* R 2560,0"},
        {"left and right off, then back",
         row,
         {"L off", "R off", "L on", "R on"},
         "L 0,0 M 1920,0* R 4480,0"},
        {"back in the other order",
         row,
         {"L off", "R off", "R on", "L on"},
         "L 0,0 M 1920,0* R 4480,0"},
        {"the primary's role goes and comes back",
         row,
         {"M off", "L on", "M on"},
         "L 0,0 M 1920,0* R 4480,0"},
        {"a primary off hands its role to a lit one", row, {"M off"}, "L 0,0* R 1920,0"},
        {"the last lit output stays", row, {"L off", "R off", "M off"}, "refused M off"},
        {"a panel below keeps its column", corner, {"B off"}, "A 0,0* P 0,1080"},
        {"the top left off lifts the panel", corner, {"A off"}, "B 1920,0* P 0,1080"},
        {"and back above the panel", corner, {"A off", "A on"}, "A 0,0* B 1920,0 P 0,1080"},
        {"never seen off: right of the others",
         corner,
         {"C on"},
         "A 0,0* B 1920,0 C 3840,0 P 0,1080"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterSwitches(c.start, c.switches), c.layout) << c.name;
    }
}

} // namespace
} // namespace glowmere::linux_backend::OutputLayout
