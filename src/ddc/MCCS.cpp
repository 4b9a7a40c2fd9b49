/*
 * Supplies the names, kinds and groups that describe VCP codes and their values. Small functions
 * build one value table apiece, entry pairs a code with its description, and buildCatalog joins
 * them into the map behind catalog. info answers from that map or makes up a generic description,
 * so a code outside the catalogue still gets one. The catalogue and the input names are each built
 * inside their accessor on the first call, and the catalogue takes its input table from
 * inputNames.
 */
#include "ddc/MCCS.h"

#include "runtime/Hex.h"
#include "runtime/Localization.h"

#include <utility>

namespace glowmere::MCCS {

namespace {

using Localization::localized;
using Kind = VCPInfo::Kind;
using Group = VCPInfo::Group;
using ValueNames = std::map<std::uint16_t, std::string>;

// Texts given as plain literals below are shown as they are in every language;
// all others go through localization.

ValueNames colorPresets() {
    // The keys are the values exchanged with the monitor for VCP 0x14, not positions in a list, so
    // a name may be reworded but its number must stay.
    return {
        {1, "sRGB"},
        {2, localized("Native")},
        {3, "4000 K"},
        {4, "5000 K"},
        {5, "6500 K"},
        {6, "7500 K"},
        {7, "8200 K"},
        {8, "9300 K"},
        {9, "10000 K"},
        {10, "11500 K"},
        {11, localized("User 1")},
        {12, localized("User 2")},
        {13, localized("User 3")},
    };
}

// Each key is the gamma minus one, times a hundred: 2.2 gives 120 and 1.8 gives 80. A further step
// has to follow the same rule.
ValueNames gammas() {
    return {{80, "1.8"}, {100, "2.0"}, {120, "2.2"}, {140, "2.4"}, {160, "2.6"}};
}

// Value names for VCP 0x86. The two "no distortion" entries, 5 and 6, are the counterparts of 3
// and 4.
ValueNames scalings() {
    return {
        {1, localized("No scaling")},
        {2, localized("Full screen")},
        {3, localized("Max vertical")},
        {4, localized("Max horizontal")},
        {5, localized("Max vertical, no distortion")},
        {6, localized("Max horizontal, no distortion")},
        {7, "Linear 4:3"},
        {8, localized("Non-linear")},
        {9, "Linear widescreen"},
    };
}

// These are not a 0/1 flag: muted is 1 and sound on is 2, so a value must not be tested as a
// boolean.
ValueNames muteStates() {
    return {{1, localized("Muted")}, {2, localized("Sound on")}};
}

// From 1 to 4 the angle is the key minus one, times 90, so 3 is 180°. 255 lies outside that rule
// and needs its own name.
ValueNames orientations() {
    return {{1, "0°"}, {2, "90°"}, {3, "180°"}, {4, "270°"}, {255, localized("N/A")}};
}

// Numbered like the mute states, with the inactive state as 1 and the active one as 2; zero has no
// name.
ValueNames osdStates() {
    return {{1, localized("Disabled")}, {2, localized("Enabled")}};
}

// The order is that of the numeric values, not of the alphabet. Sorting the names for display must
// leave each number with its language, or the monitor would be set to the wrong one.
ValueNames osdLanguages() {
    return {
        {1, localized("Chinese (Trad.)")},
        {2, localized("English")},
        {3, localized("French")},
        {4, localized("German")},
        {5, localized("Italian")},
        {6, localized("Japanese")},
        {7, localized("Korean")},
        {8, localized("Portuguese (PT)")},
        {9, localized("Russian")},
        {10, localized("Spanish")},
        {11, localized("Swedish")},
        {12, localized("Turkish")},
        {13, localized("Chinese (Simpl.)")},
        {14, localized("Portuguese (BR)")},
        {15, localized("Arabic")},
        {16, localized("Bulgarian")},
        {17, localized("Croatian")},
        {18, localized("Czech")},
        {19, localized("Danish")},
        {20, localized("Dutch")},
        {21, localized("Estonian")},
        {22, localized("Finnish")},
        {23, localized("Greek")},
        {24, localized("Hebrew")},
        {25, "Hindi"},
        {26, localized("Hungarian")},
        {27, localized("Latvian")},
        {28, localized("Lithuanian")},
        {29, localized("Norwegian")},
        {30, localized("Polish")},
        {31, localized("Romanian")},
        {32, localized("Serbian")},
        {33, localized("Slovak")},
        {34, localized("Slovenian")},
        {35, localized("Thai")},
        {36, localized("Ukrainian")},
        {37, localized("Vietnamese")},
    };
}

// Values 4 and 5 are both a form of off and keep separate names, so that the two can be told
// apart.
ValueNames powerModes() {
    return {
        {1, localized("On")},           {2, "Standby"},
        {3, localized("Suspended")},    {4, localized("Off")},
        {5, localized("Off (button)")},
    };
}

// The only table here in which 0 is a named value, so zero must not be taken to mean "no value".
// The keys also jump from 10 to 240, which is why a map fits better than an indexed list.
ValueNames pictureModes() {
    return {
        {0, localized("Standard")},
        {1, localized("Productivity")},
        {2, localized("Mixed")},
        {3, localized("Movie")},
        {4, localized("User")},
        {5, localized("Games")},
        {6, localized("Sports")},
        {7, localized("Professional")},
        {8, localized("Standard (intermediate)")},
        {9, localized("Standard (long)")},
        {10, "Demo"},
        {240, localized("Dynamic contrast")},
    };
}

// Makes one catalogue element. The caller passes the English text twice, once plain and once
// usually through localization, so the description holds a text that does not depend on the
// language beside the one to show. Codes without named values leave out the last argument and get
// an empty table.
std::pair<const std::uint8_t, VCPInfo> entry(std::uint8_t code, const char* english,
                                             std::string name, Kind kind, Group group,
                                             ValueNames valueNames = {}) {
    // VCPInfo is filled by position, so reordering its members means changing this line and the
    // generic description in info as well.
    return {code, VCPInfo{std::move(name), kind, group, std::move(valueNames), 1, english}};
}

// Runs the localization lookups for the whole catalogue, so it is meant to be called once, from
// catalog. If two entries had the same code, the map would keep just one of them without any
// error.
std::map<std::uint8_t, VCPInfo> buildCatalog() {
    // Each choice entry brings a table of value names. Orientation has one too although it is
    // read-only, because its raw number would mean little to a reader.
    return {
        entry(0x04, "Restore factory defaults", localized("Restore factory defaults"), Kind::action,
              Group::system),
        entry(0x05, "Restore brightness and contrast", localized("Restore brightness and contrast"),
              Kind::action, Group::system),
        entry(0x06, "Restore geometry", localized("Restore geometry"), Kind::action, Group::system),
        entry(0x08, "Restore factory colors", localized("Restore factory colors"), Kind::action,
              Group::system),
        entry(0x0C, "Color temperature", localized("Color temperature"), Kind::continuous,
              Group::color),
        entry(0x10, "Brightness", localized("Brightness"), Kind::continuous, Group::main),
        entry(0x12, "Contrast", localized("Contrast"), Kind::continuous, Group::main),
        entry(0x14, "Color preset", localized("Color preset"), Kind::choice, Group::color,
              colorPresets()),
        entry(0x16, "Red gain", localized("Red gain"), Kind::continuous, Group::color),
        entry(0x18, "Green gain", localized("Green gain"), Kind::continuous, Group::color),
        entry(0x1A, "Blue gain", localized("Blue gain"), Kind::continuous, Group::color),
        entry(0x1E, "Auto setup", "Auto setup", Kind::action, Group::system),
        entry(0x1F, "Auto color", localized("Auto color"), Kind::action, Group::system),
        entry(0x20, "Horizontal position", localized("Horizontal position"), Kind::continuous,
              Group::picture),
        entry(0x30, "Vertical position", localized("Vertical position"), Kind::continuous,
              Group::picture),
        entry(0x3E, "Clock phase", localized("Clock phase"), Kind::continuous, Group::picture),
        entry(0x59, "Red saturation", localized("Red saturation"), Kind::continuous, Group::color),
        entry(0x5A, "Yellow saturation", localized("Yellow saturation"), Kind::continuous,
              Group::color),
        entry(0x5B, "Green saturation", localized("Green saturation"), Kind::continuous,
              Group::color),
        entry(0x5C, "Cyan saturation", localized("Cyan saturation"), Kind::continuous,
              Group::color),
        entry(0x5D, "Blue saturation", localized("Blue saturation"), Kind::continuous,
              Group::color),
        entry(0x5E, "Magenta saturation", localized("Magenta saturation"), Kind::continuous,
              Group::color),
        entry(0x60, "Input", localized("Input"), Kind::choice, Group::main, inputNames()),
        entry(0x62, "Volume", "Volume", Kind::continuous, Group::audio),
        entry(0x6C, "Red black level", localized("Red black level"), Kind::continuous,
              Group::color),
        entry(0x6E, "Green black level", localized("Green black level"), Kind::continuous,
              Group::color),
        entry(0x70, "Blue black level", localized("Blue black level"), Kind::continuous,
              Group::color),
        entry(0x72, "Gamma", localized("Gamma"), Kind::choice, Group::picture, gammas()),
        entry(0x86, "Scaling", localized("Scaling"), Kind::choice, Group::picture, scalings()),
        entry(0x87, "Sharpness", localized("Sharpness"), Kind::continuous, Group::picture),
        entry(0x8A, "Saturation", localized("Saturation"), Kind::continuous, Group::color),
        entry(0x8D, "Mute", localized("Mute"), Kind::choice, Group::audio, muteStates()),
        entry(0x8F, "Treble", localized("Treble"), Kind::continuous, Group::audio),
        entry(0x90, "Hue", localized("Hue"), Kind::continuous, Group::color),
        entry(0x91, "Bass", localized("Bass"), Kind::continuous, Group::audio),
        entry(0x93, "Balance", localized("Balance"), Kind::continuous, Group::audio),
        entry(0x9B, "Red hue", localized("Red hue"), Kind::continuous, Group::color),
        entry(0x9C, "Yellow hue", localized("Yellow hue"), Kind::continuous, Group::color),
        entry(0x9D, "Green hue", localized("Green hue"), Kind::continuous, Group::color),
        entry(0x9E, "Cyan hue", localized("Cyan hue"), Kind::continuous, Group::color),
        entry(0x9F, "Blue hue", localized("Blue hue"), Kind::continuous, Group::color),
        entry(0xA0, "Magenta hue", localized("Magenta hue"), Kind::continuous, Group::color),
        entry(0xAA, "Orientation", localized("Orientation"), Kind::readOnly, Group::info,
              orientations()),
        entry(0xAE, "Vertical frequency", localized("Vertical frequency"), Kind::readOnly,
              Group::info),
        entry(0xC0, "Usage hours", localized("Usage hours"), Kind::readOnly, Group::info),
        entry(0xC9, "Firmware", "Firmware", Kind::readOnly, Group::info),
        entry(0xCA, "On-screen menu (OSD)", localized("On-screen menu (OSD)"), Kind::choice,
              Group::system, osdStates()),
        entry(0xCC, "OSD language", localized("OSD language"), Kind::choice, Group::system,
              osdLanguages()),
        entry(0xD6, "Power", localized("Power"), Kind::choice, Group::system, powerModes()),
        entry(0xDC, "Picture mode", localized("Picture mode"), Kind::choice, Group::picture,
              pictureModes()),
    };
}

// The numbering has gaps, 21 to 24 and 26, so code that looks up a value must be ready to find no
// name for it.
ValueNames buildInputNames() {
    return {
        {1, "VGA 1"},
        {2, "VGA 2"},
        {3, "DVI 1"},
        {4, "DVI 2"},
        {5, localized("Composite 1")},
        {6, localized("Composite 2")},
        {7, "S-Video 1"},
        {8, "S-Video 2"},
        {9, "Tuner 1"},
        {10, "Tuner 2"},
        {11, "Tuner 3"},
        {12, localized("Component 1")},
        {13, localized("Component 2")},
        {14, localized("Component 3")},
        {15, "DisplayPort 1"},
        {16, "DisplayPort 2"},
        {17, "HDMI 1"},
        {18, "HDMI 2"},
        {19, "HDMI 3"},
        {20, "HDMI 4"},
        {25, "USB-C 2"},
        {27, "USB-C"},
    };
}

// The manufacturer range of VCP codes starts here.
constexpr std::uint8_t firstVendorCode = 0xE0;

} // namespace

// The names are translated while the table is built, so they stay in the language in force at the
// first call. The reference remains valid for the rest of the program.
const std::map<std::uint8_t, VCPInfo>& catalog() {
    static const std::map<std::uint8_t, VCPInfo> table = buildCatalog();
    return table;
}

// Called while catalog is still building its own table. It must therefore not call catalog,
// directly or through a helper, since that would re-enter an unfinished static initialization. The
// catalogue entry for 0x60 holds its own copy of these names.
const std::map<std::uint16_t, std::string>& inputNames() {
    static const ValueNames table = buildInputNames();
    return table;
}

// None of these codes is in the catalogue, and info does not consult this set: asked for 0x02, it
// returns a generic continuous entry. Whoever builds controls has to filter with this set first.
const std::set<std::uint8_t>& hidden() {
    static const std::set<std::uint8_t> codes{0x02, 0x03, 0x0B, 0x52, 0xAC, 0xB2,
                                              0xB6, 0xC6, 0xC8, 0xDF, 0xF3};
    return codes;
}

// The result is a copy, so a caller may adjust it without touching the shared catalogue. A known
// code returns its entry unchanged, whatever values the monitor lists.
VCPInfo info(std::uint8_t code, std::optional<std::span<const std::uint16_t>> listedValues) {
    if (const auto known = catalog().find(code); known != catalog().end()) {
        return known->second;
    }
    // A missing list and an empty one count the same: with no values to pick from, the code is
    // treated as continuous.
    const bool listsValues = listedValues.has_value() && !listedValues->empty();
    // The prefix depends on the range: 0x52 gets the plain one, 0xE0 already the vendor one, yet
    // both go into the vendor group. The value names stay empty even for a choice, so the listed
    // values arrive without texts.
    return VCPInfo{
        code < firstVendorCode ? "VCP 0x" + hex2(code) : localized("Vendor 0x") + hex2(code),
        listsValues ? Kind::choice : Kind::continuous,
        Group::vendor,
        {},
        1,
    };
}

} // namespace glowmere::MCCS
