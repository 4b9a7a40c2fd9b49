/*
 * Pins down the table of monitor control codes: its size and grouping, sample names, which texts
 * are translated, and the description made up for codes it does not list. Most tests read the
 * shared catalogue directly, and the remaining ones go through the lookup that falls back to a
 * generic entry. The tables are built once per process with whatever translator is set then. The
 * translation check therefore needs a process of its own, while the other tests expect the plain
 * English texts.
 */
#include "ddc/MCCS.h"
#include "runtime/Localization.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace glowmere {
namespace {

using Group = VCPInfo::Group;
using Kind = VCPInfo::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts act as a tripwire: adding, removing or regrouping an entry must be matched here. Both
// breakdowns add up to the 50 entries, with 3 + 7 + 22 + 5 + 9 + 4 by group and 31 + 9 + 6 + 4 by
// kind.
TEST(MCCSCatalog, HasTheDocumentedShape) {
    const auto& catalog = MCCS::catalog();
    EXPECT_EQ(catalog.size(), 50u);
    EXPECT_EQ(MCCS::inputNames().size(), 22u);
    EXPECT_THAT(MCCS::hidden(),
                ElementsAre(0x02, 0x03, 0x0B, 0x52, 0xAC, 0xB2, 0xB6, 0xC6, 0xC8, 0xDF, 0xF3));

    std::map<Group, int> perGroup;
    std::map<Kind, int> perKind;
    std::map<std::uint8_t, std::size_t> namedValues;
    for (const auto& [code, info] : catalog) {
        ++perGroup[info.group];
        ++perKind[info.kind];
        // The action value is 1 for all kinds, not just for actions. The code is widened to int
        // because a std::uint8_t would be printed as a character.
        EXPECT_EQ(info.actionValue, 1) << int{code};
        // Only codes with named values are recorded, so the comparison below also fails when a
        // code gains names unexpectedly. Names are not limited to choices: 0xAA is read-only and
        // has five.
        if (!info.valueNames.empty()) {
            namedValues[code] = info.valueNames.size();
        }
    }
    EXPECT_EQ(perGroup, (std::map<Group, int>{{Group::main, 3},
                                              {Group::picture, 7},
                                              {Group::color, 22},
                                              {Group::audio, 5},
                                              {Group::system, 9},
                                              {Group::info, 4}}));
    EXPECT_EQ(
        perKind,
        (std::map<Kind, int>{
            {Kind::continuous, 31}, {Kind::choice, 9}, {Kind::action, 6}, {Kind::readOnly, 4}}));
    EXPECT_EQ(namedValues, (std::map<std::uint8_t, std::size_t>{{0x14, 13},
                                                                {0x60, 22},
                                                                {0x72, 5},
                                                                {0x86, 9},
                                                                {0x8D, 2},
                                                                {0xAA, 5},
                                                                {0xCA, 2},
                                                                {0xCC, 37},
                                                                {0xD6, 5},
                                                                {0xDC, 12}}));
    // The input code and the separate input table must stay identical, so a connector added to one
    // has to appear in the other.
    EXPECT_EQ(catalog.at(0x60).valueNames, MCCS::inputNames());
}

TEST(MCCSCatalog, EntriesReadAsTabled) {
    struct Row {
        std::uint8_t code;
        std::string name;
        Kind kind;
        Group group;
    };
    const std::vector<Row> rows{
        {0x04, "Restore factory defaults", Kind::action, Group::system},
        {0x05, "Restore brightness and contrast", Kind::action, Group::system},
        {0x0C, "Color temperature", Kind::continuous, Group::color},
        {0x10, "Brightness", Kind::continuous, Group::main},
        {0x12, "Contrast", Kind::continuous, Group::main},
        {0x1E, "Auto setup", Kind::action, Group::system},
        {0x3E, "Clock phase", Kind::continuous, Group::picture},
        {0x60, "Input", Kind::choice, Group::main},
        {0x62, "Volume", Kind::continuous, Group::audio},
        {0x6C, "Red black level", Kind::continuous, Group::color},
        {0x8D, "Mute", Kind::choice, Group::audio},
        {0xA0, "Magenta hue", Kind::continuous, Group::color},
        {0xAA, "Orientation", Kind::readOnly, Group::info},
        {0xC9, "Firmware", Kind::readOnly, Group::info},
        {0xCA, "On-screen menu (OSD)", Kind::choice, Group::system},
        {0xD6, "Power", Kind::choice, Group::system},
        {0xDC, "Picture mode", Kind::choice, Group::picture},
    };
    // A missing code makes at() throw, which fails the whole test instead of only the current row.
    for (const auto& row : rows) {
        SCOPED_TRACE(int{row.code});
        const auto& info = MCCS::catalog().at(row.code);
        EXPECT_EQ(info.name, row.name);
        EXPECT_EQ(info.kind, row.kind);
        EXPECT_EQ(info.group, row.group);
    }

    struct Value {
        std::uint8_t code;
        std::uint16_t value;
        std::string name;
    };
    const std::vector<Value> values{
        {0x14, 1, "sRGB"},
        {0x14, 10, "11500 K"},
        {0x14, 13, "User 3"},
        {0x72, 80, "1.8"},
        {0x72, 160, "2.6"},
        {0x86, 6, "Max horizontal, no distortion"},
        {0x86, 9, "Linear widescreen"},
        {0x8D, 2, "Sound on"},
        {0xAA, 2, "90°"},
        {0xAA, 255, "N/A"},
        {0xCA, 1, "Disabled"},
        {0xCC, 1, "Chinese (Trad.)"},
        {0xCC, 37, "Vietnamese"},
        {0xD6, 5, "Off (button)"},
        {0xDC, 0, "Standard"},
        {0xDC, 240, "Dynamic contrast"},
    };
    for (const auto& row : values) {
        // The trace shows code and value in decimal, so a failure for 0x14 and value 10 reads
        // "20/10".
        SCOPED_TRACE(testing::Message() << int{row.code} << "/" << row.value);
        EXPECT_EQ(MCCS::catalog().at(row.code).valueNames.at(row.value), row.name);
    }
}

TEST(MCCSInputNames, NameTheUsualConnectors) {
    const auto& names = MCCS::inputNames();
    EXPECT_EQ(names.at(1), "VGA 1");
    EXPECT_EQ(names.at(5), "Composite 1");
    EXPECT_EQ(names.at(14), "Component 3");
    EXPECT_EQ(names.at(15), "DisplayPort 1");
    EXPECT_EQ(names.at(20), "HDMI 4");
    EXPECT_EQ(names.at(25), "USB-C 2");
    EXPECT_EQ(names.at(27), "USB-C");
    // Together with the count of 22, these gaps fit numbers 1 to 20 plus 25 and 27. An input
    // number without a name must be absent, not mapped to an empty text.
    for (const std::uint16_t unnamed : {0, 21, 22, 23, 24, 26, 28}) {
        EXPECT_FALSE(names.contains(unnamed)) << unnamed;
    }
}

// Every user-visible text of the catalogue goes through localization except the
// ones meant to read the same in every language. The tables are built once per
// process, so the check runs in a fresh process with a marking translator.
std::vector<std::string> verbatimMismatches() {
    // The translator set by the death test wraps each text it receives in angle brackets, so a
    // leading "<" means that the text went through localization.
    const auto marked = [](const std::string& text) { return text.starts_with("<"); };
    // Values listed here must stay untranslated. An empty set, as for 0x8D, means that all names
    // of that code are translated, which is also what a code missing from this map gets.
    const std::map<std::uint8_t, std::set<std::uint16_t>> verbatimValues{
        {0x14, {1, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0x60, {1, 2, 3, 4, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 25, 27}},
        {0x72, {80, 100, 120, 140, 160}},
        {0x86, {7, 9}},
        {0x8D, {}},
        {0xAA, {1, 2, 3, 4}},
        {0xCA, {}},
        {0xCC, {25}},
        {0xD6, {2}},
        {0xDC, {10}},
    };
    // The same exception for the names of the codes themselves: "Auto setup", "Volume" and
    // "Firmware".
    const std::set<std::uint8_t> verbatimNames{0x1E, 0x62, 0xC9};

    std::vector<std::string> mismatches;
    for (const auto& [code, info] : MCCS::catalog()) {
        // Equality is the error in both directions: a marked text that should be verbatim, or an
        // unmarked one that should have been translated.
        if (marked(info.name) == verbatimNames.contains(code)) {
            mismatches.push_back(info.name);
        }
        const auto expected = verbatimValues.find(code);
        for (const auto& [value, name] : info.valueNames) {
            const bool verbatim =
                expected != verbatimValues.end() && expected->second.contains(value);
            if (marked(name) == verbatim) {
                mismatches.push_back(name);
            }
        }
    }
    // The input table is checked separately from the catalogue entry for 0x60, against the same
    // set of exceptions.
    for (const auto& [value, name] : MCCS::inputNames()) {
        if (marked(name) == verbatimValues.at(0x60).contains(value)) {
            mismatches.push_back(name);
        }
    }
    // Only the prefix is translated and the digits are appended afterwards, so one translation
    // serves all vendor codes. The generic "VCP 0x" prefix below is not translated at all.
    if (MCCS::info(0xE5).name != "<Vendor 0x>E5") {
        mismatches.push_back(MCCS::info(0xE5).name);
    }
    if (MCCS::info(0x7E).name != "VCP 0x7E") {
        mismatches.push_back(MCCS::info(0x7E).name);
    }
    if (VCPInfo::title(Group::vendor) != "<Vendor specific>") {
        mismatches.push_back(VCPInfo::title(Group::vendor));
    }
    return mismatches;
}

TEST(MCCSLocalizationDeathTest, LocalizesAllButTheVerbatimTexts) {
    // The flag is global to the test program, so its old value is saved here and put back at the
    // end for other death tests.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // This style starts the test program anew for the child. A plain fork would inherit tables
    // that an earlier test had already built without the marking translator.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs only in the child: the translator must be set before the first access to the
    // catalogue, and it never affects the parent. The exit code carries the verdict, and the texts
    // on stderr appear in the failure message.
    EXPECT_EXIT(
        {
            Localization::setTranslator(
                [](std::string_view text) { return "<" + std::string(text) + ">"; });
            const auto mismatches = verbatimMismatches();
            for (const auto& text : mismatches) {
                std::cerr << "wrongly (un)localized: " << text << "\n";
            }
            std::exit(mismatches.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(MCCSInfo, ReturnsCatalogueEntriesUnchanged) {
    // Values reported by a monitor do not alter a known code: 99 is not added, and the names that
    // the monitor leaves out remain among the 13.
    const std::vector<std::uint16_t> listed{1, 99};
    const auto preset = MCCS::info(0x14, listed);
    EXPECT_EQ(preset, MCCS::catalog().at(0x14));
    EXPECT_EQ(preset.valueNames.size(), 13u);
    EXPECT_FALSE(preset.valueNames.contains(99));

    const auto restore = MCCS::info(0x05);
    EXPECT_EQ(restore.kind, Kind::action);
    EXPECT_EQ(restore.actionValue, 1);
}

TEST(MCCSInfo, DescribesUnknownCodesGenerically) {
    const std::vector<std::uint16_t> none;
    const std::vector<std::uint16_t> two{1, 2};
    struct Row {
        std::uint8_t code;
        std::optional<std::vector<std::uint16_t>> listed;
        std::string name;
        Kind kind;
    };
    // The kind depends on the listed values: at least one makes a choice, while none or an absent
    // list makes a continuous control. The prefix depends on the code, with 0xDF the last "VCP"
    // and 0xE0 the first "Vendor". 0xDF is also on the hidden list, which makes no difference
    // here.
    const std::vector<Row> rows{
        {0x7E, two, "VCP 0x7E", Kind::choice},
        {0x7E, std::nullopt, "VCP 0x7E", Kind::continuous},
        {0x7E, none, "VCP 0x7E", Kind::continuous},
        {0x00, std::nullopt, "VCP 0x00", Kind::continuous},
        {0xDF, std::nullopt, "VCP 0xDF", Kind::continuous},
        {0xE0, std::nullopt, "Vendor 0xE0", Kind::continuous},
        {0xFF, two, "Vendor 0xFF", Kind::choice},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto info = MCCS::info(row.code, row.listed);
        // The listed values decide only the kind. They get no names, so valueNames stays empty
        // even for a choice.
        EXPECT_EQ(info, (VCPInfo{row.name, row.kind, Group::vendor, {}, 1}));
    }
}

TEST(MCCSGroup, ListsRawValuesAndTitles) {
    EXPECT_THAT(VCPInfo::allGroups,
                ElementsAre(Group::main, Group::picture, Group::color, Group::audio, Group::system,
                            Group::info, Group::vendor));
    // Raw values are positions in allGroups, 0 for main up to 6 for vendor, and convert both ways.
    // Reordering the groups would change them.
    for (int raw = 0; raw < 7; ++raw) {
        EXPECT_EQ(VCPInfo::groupFromRaw(raw), VCPInfo::allGroups.at(static_cast<std::size_t>(raw)));
        EXPECT_EQ(VCPInfo::rawValue(VCPInfo::allGroups.at(static_cast<std::size_t>(raw))), raw);
    }
    // The nearest numbers outside the range give no group instead of being clamped.
    EXPECT_EQ(VCPInfo::groupFromRaw(7), std::nullopt);
    EXPECT_EQ(VCPInfo::groupFromRaw(-1), std::nullopt);

    std::vector<std::string> titles;
    for (const auto group : VCPInfo::allGroups) {
        titles.push_back(VCPInfo::title(group));
    }
    // Plain English is expected, which holds as long as no test sets a translator in this process.
    EXPECT_THAT(titles, ElementsAre("Main", "Picture", "Color", "Audio", "System", "Info",
                                    "Vendor specific"));
}

} // namespace
} // namespace glowmere
