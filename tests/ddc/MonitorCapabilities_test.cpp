/*
 * Exercises the reader for the capability text a monitor reports, along with the JSON form in
 * which the result is stored. The tests follow the data through its stages: finding a named
 * section, splitting the vcp section into codes and value lists, building the complete result,
 * then encoding and decoding it. The parser is lenient and skips what it cannot use, giving no
 * result only if no code is found. The decoder is strict and refuses the whole text at the first
 * malformed part.
 */
#include "ddc/MonitorCapabilities.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace glowmere {
namespace {

using namespace std::string_literals;
using Codes = MonitorCapabilities::Codes;
using Values = MonitorCapabilities::Values;

// One input and its expected outcome. The text is a std::string because some inputs contain a NUL
// or are very long.
struct ParseCase {
    const char* rule;
    std::string text;
    std::optional<Codes> codes; // absent: the whole parse is absent
    Values values = {};
};

// Codes are read two hex digits at a time, and any other character ends the current one. So "123
// 45" gives 0x12, a lone 3 as 0x03, then 0x45, and "0x10" gives 0x00 and 0x10. Inside a list a
// value runs up to the next separator, and one with more than four digits is dropped even if its
// leading digits are zeros.
TEST(MonitorCapabilitiesParsing, FollowsEachRuleOfTheFormat) {
    // A closing parenthesis stores the current list under the latest code, unless it is empty. In
    // "14(01 (02 03))" the inner parenthesis discards the 1, the first closing one stores 2 and 3,
    // and the last finds nothing to store. The text with a NUL is split into two literals because
    // "\012" would be read as a single octal escape, and it needs the s suffix because a plain C
    // string would end at the NUL.
    const std::vector<ParseCase> cases = {
        {"codes in order", "vcp(10 12 60)", Codes{0x10, 0x12, 0x60}},
        {"upper-case section name", "VCP(10 12)", Codes{0x10, 0x12}},
        {"upper-case hex digits", "vcp(dc E0 Ff)", Codes{0xDC, 0xE0, 0xFF}},
        {"letter before the name", "xvcp(20) vcp(10)", Codes{0x10}},
        {"underscore before the name", "_vcp(20)vcp(10)", Codes{0x10}},
        {"digit before the name is a word start", "2vcp(10)", Codes{0x10}},
        {"value list", "vcp(14(05 08 0B))", Codes{0x14}, Values{{0x14, {5, 8, 11}}}},
        {"four-digit value", "vcp(60(0F11))", Codes{0x60}, Values{{0x60, {0x0F11}}}},
        {"value of five digits dropped", "vcp(60(0F 12345 11))", Codes{0x60},
         Values{{0x60, {0x0F, 0x11}}}},
        {"value of five digits with leading zero dropped", "vcp(60(0000F 11))", Codes{0x60},
         Values{{0x60, {0x11}}}},
        {"over-long value dropped", "vcp(60(" + std::string(100000, 'F') + " 11))", Codes{0x60},
         Values{{0x60, {0x11}}}},
        {"codes run together", "vcp(1012)", Codes{0x10, 0x12}},
        {"odd digit left at the end", "vcp(101)", Codes{0x10, 0x01}},
        {"three digits split after two", "vcp(123 45)", Codes{0x12, 0x03, 0x45}},
        {"hex prefix splits the code", "vcp(0x10)", Codes{0x00, 0x10}},
        {"other letters separate", "vcp(10g12 1z2)", Codes{0x10, 0x12, 0x01, 0x02}},
        {"NUL separates",
         "vcp(10\0"s
         "12)",
         Codes{0x10, 0x12}},
        {"duplicate code kept once, later list wins", "vcp(14(01) 10 14(02 03))", Codes{0x14, 0x10},
         Values{{0x14, {2, 3}}}},
        {"empty list stores nothing", "vcp(14() 10)", Codes{0x14, 0x10}},
        {"empty list keeps an earlier one", "vcp(14(01) 14())", Codes{0x14}, Values{{0x14, {1}}}},
        {"code stays current after a list", "vcp(14(01)(02))", Codes{0x14}, Values{{0x14, {2}}}},
        {"code after a list", "vcp(14(01) 02)", Codes{0x14, 0x02}, Values{{0x14, {1}}}},
        {"nested parenthesis restarts the list", "vcp(14(01 (02 03)))", Codes{0x14},
         Values{{0x14, {2, 3}}}},
        {"double parentheses", "vcp(60((0F 11)))", Codes{0x60}, Values{{0x60, {0x0F, 0x11}}}},
        {"list without a code", "vcp((01 02) 10)", Codes{0x10}},
        {"cut-off section", "vcp(10 12 14", Codes{0x10, 0x12, 0x14}},
        {"open list at the end not stored", "vcp(10 14(01 02", Codes{0x10, 0x14}},
        {"deep nesting", "vcp(10" + std::string(100000, '(') + "01" + std::string(100000, ')'),
         Codes{0x10}, Values{{0x10, {1}}}},
        {"no vcp section", "model(U2720Q)cmds(01 02)", std::nullopt},
        {"space before the parenthesis", "vcp (10 12)", std::nullopt},
        {"only an inner occurrence", "myvcp(10)", std::nullopt},
        {"empty vcp section", "model(U2720Q)vcp()", std::nullopt},
        {"vcp section without hex digits", "model(U2720Q)vcp(xyz -- ::)", std::nullopt},
        {"vcp section of values only", "vcp((01 02))", std::nullopt},
        {"empty text", "", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto parsed = MonitorCapabilities::parsing(c.text);
        // Stops here on a mismatch, so whenever the parse succeeded below, the expected codes are
        // present and can be dereferenced.
        ASSERT_EQ(parsed.has_value(), c.codes.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->codes, *c.codes);
            EXPECT_EQ(parsed->values, c.values);
            // The input is kept exactly as received, including any parts that the parser skipped.
            EXPECT_EQ(parsed->raw, c.text);
        }
    }
}

TEST(MonitorCapabilitiesParsing, ModelKeepsItsLetterCase) {
    // Section names match in either case, but the content must not be lowered along the way.
    const auto upper = MonitorCapabilities::parsing("MODEL(Dell U2720Q)VCP(10)");
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->model, "Dell U2720Q");

    const auto none = MonitorCapabilities::parsing("vcp(10)");
    ASSERT_TRUE(none);
    // A missing model section and an empty one stay distinguishable: the first gives no model, the
    // second an empty text.
    EXPECT_EQ(none->model, std::nullopt);

    const auto empty = MonitorCapabilities::parsing("model()vcp(10)");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->model, "");
}

// One lookup by section name. An absent content means that no such section exists, whereas an
// empty text means that it exists with nothing inside.
struct SectionCase {
    const char* name;
    std::string text;
    std::optional<std::string> content;
};

TEST(MonitorCapabilitiesSection, FindsTheFirstSectionAtAWordStart) {
    // A section ends at its matching parenthesis, so "vcp(14(05 08) 10)x)" stops before the x, and
    // without a match it runs to the end of the text. The name must be followed directly by the
    // parenthesis, which rules out "vcpname(". A letter or underscore in front rules a match out
    // as well, so the search passes over "myvcp(1)" and "_vcp(2)" and returns "3".
    const std::vector<SectionCase> cases = {
        {"type", "prot(monitor)type(LCD)model(U2720Q)", "LCD"},
        {"model", "prot(monitor)type(LCD)model(U2720Q)", "U2720Q"},
        {"model", "MoDeL(AbC)", "AbC"},
        {"model", "model(A)model(B)", "A"},
        {"vcp", "vcp(14(05 08) 10)x)", "14(05 08) 10"},
        {"vcp", "vcp(10 14(01", "10 14(01"},
        {"vcp", "vcp(", ""},
        {"vcp", "vcp()", ""},
        {"vcp", "myvcp(1) _vcp(2) (vcp(3))", "3"},
        {"vcp", "vcpname(10(Brightness))", std::nullopt},
        {"vcp", "xvcp(1)", std::nullopt},
        {"vcp", "", std::nullopt},
        {"vcp", "vcp(" + std::string(200000, '('), std::string(200000, '(')},
    };
    for (const SectionCase& c : cases) {
        // Shortened because one of the inputs is 200000 parentheses long.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(MonitorCapabilities::section(c.name, c.text), c.content);
    }
}

TEST(MonitorCapabilitiesParseVCP, ReturnsCodesAndValues) {
    // Takes the content of the section without its name and outer parentheses. The repeated 10
    // does not appear twice, and codes keep the order of their first appearance.
    const auto [codes, values] = MonitorCapabilities::parseVCP("02 10 60(0F 11) 10");
    EXPECT_EQ(codes, (Codes{0x02, 0x10, 0x60}));
    EXPECT_EQ(values, (Values{{0x60, {0x0F, 0x11}}}));
}

// A complete capability text with all that should be read from it. The maker field only labels the
// case in failure messages.
struct RealCase {
    const char* maker;
    std::string text;
    std::optional<std::string> model;
    Codes codes;
    Values values;
};

TEST(MonitorCapabilitiesParsing, ReadsRealisticStrings) {
    // These texts are wrapped in one outer pair of parentheses, so sections must be found inside
    // it. In the second text the literals join to "181A5260(", which must split into 18, 1A, 52
    // and 60, with the list going to 0x60. Lists keep the monitor's order, such as 0x11, 0x12,
    // 0x0F, 0x10, and are not sorted. In the fourth text the later vcpname section must not add to
    // the codes.
    const std::vector<RealCase> cases = {
        {"spaced, lower-case sections",
         "(prot(monitor)type(LCD)model(U2720Q)cmds(01 02 03 07 0C E3 F3)vcp(02 04 05 08 10 12 "
         "14(05 08 0B 0C) 16 18 1A 52 60(0F 11 1B) AA(01 02 04) AC AE B2 B6 C6 C8 C9 D6(01 04 05) "
         "DC(00 03 05) DF E0 E1 E2(00 1D) F0(00 08) F1 F2 FD)mswhql(1)asset_eep(40)mccs_ver(2.1))",
         "U2720Q", Codes{0x02, 0x04, 0x05, 0x08, 0x10, 0x12, 0x14, 0x16, 0x18, 0x1A,
                         0x52, 0x60, 0xAA, 0xAC, 0xAE, 0xB2, 0xB6, 0xC6, 0xC8, 0xC9,
                         0xD6, 0xDC, 0xDF, 0xE0, 0xE1, 0xE2, 0xF0, 0xF1, 0xF2, 0xFD},
         Values{{0x14, {0x05, 0x08, 0x0B, 0x0C}},
                {0x60, {0x0F, 0x11, 0x1B}},
                {0xAA, {0x01, 0x02, 0x04}},
                {0xD6, {0x01, 0x04, 0x05}},
                {0xDC, {0x00, 0x03, 0x05}},
                {0xE2, {0x00, 0x1D}},
                {0xF0, {0x00, 0x08}}}},
        {"codes run together",
         "(prot(monitor)type(LCD)model(27GN950)cmds(01 02 03 0C E3 F3)vcp(0204050810121416181A"
         "5260(11 12 0F 10)6287ACAEB6C0C6C8C9D6(01 04)DFE4E5E7E8E9EAEBEDEE)mccs_ver(2.1)"
         "mswhql(1))",
         "27GN950", Codes{0x02, 0x04, 0x05, 0x08, 0x10, 0x12, 0x14, 0x16, 0x18, 0x1A, 0x52,
                          0x60, 0x62, 0x87, 0xAC, 0xAE, 0xB6, 0xC0, 0xC6, 0xC8, 0xC9, 0xD6,
                          0xDF, 0xE4, 0xE5, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xED, 0xEE},
         Values{{0x60, {0x11, 0x12, 0x0F, 0x10}}, {0xD6, {0x01, 0x04}}}},
        {"upper-case sections",
         "(prot(monitor)type(LCD)MODEL(S27R65x)cmds(01 02 03 07 0C E3 F3)VCP(02 04 05 08 10 12 "
         "14(05 08 0B) 16 18 1A 60(01 03 04 0F 10 11 12) AC AE B2 B6 C6 C8 C9 D6(01 04 05) "
         "DC(00 02 03 05 08 1F) DF FD)mccs_ver(2.0)mswhql(1))",
         "S27R65x", Codes{0x02, 0x04, 0x05, 0x08, 0x10, 0x12, 0x14, 0x16, 0x18, 0x1A, 0x60,
                          0xAC, 0xAE, 0xB2, 0xB6, 0xC6, 0xC8, 0xC9, 0xD6, 0xDC, 0xDF, 0xFD},
         Values{{0x14, {0x05, 0x08, 0x0B}},
                {0x60, {0x01, 0x03, 0x04, 0x0F, 0x10, 0x11, 0x12}},
                {0xD6, {0x01, 0x04, 0x05}},
                {0xDC, {0x00, 0x02, 0x03, 0x05, 0x08, 0x1F}}}},
        {"nested value lists and a trailing NUL",
         "(prot(monitor)type(lcd)model(EV2785)cmds(01 02 03 07 0C 4E F3 E3)vcp(02 04 05 08 0B 0C "
         "10 12 14((04 05 06 08 0B)) 16 18 1A 60((0F 11 12)) 62 8D(01 02) AC AE B6 C6 C8 "
         "CA(01 02) DF)mccs_ver(2.2)vcpname(10(Brightness)12(Contrast)))\0"s,
         "EV2785", Codes{0x02, 0x04, 0x05, 0x08, 0x0B, 0x0C, 0x10, 0x12, 0x14, 0x16, 0x18,
                         0x1A, 0x60, 0x62, 0x8D, 0xAC, 0xAE, 0xB6, 0xC6, 0xC8, 0xCA, 0xDF},
         Values{{0x14, {0x04, 0x05, 0x06, 0x08, 0x0B}},
                {0x60, {0x0F, 0x11, 0x12}},
                {0x8D, {0x01, 0x02}},
                {0xCA, {0x01, 0x02}}}},
        {"without a model, two-byte input values",
         "(prot(monitor)type(LCD)cmds(01 02 03 0C F3)vcp(10 12 60(0F01 0F02 1101) 62 D6(01 04))"
         "mccs_ver(2.2))",
         std::nullopt, Codes{0x10, 0x12, 0x60, 0x62, 0xD6},
         Values{{0x60, {0x0F01, 0x0F02, 0x1101}}, {0xD6, {0x01, 0x04}}}},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.maker);
        const auto parsed = MonitorCapabilities::parsing(c.text);
        ASSERT_TRUE(parsed);
        // Compares the whole result at once, so the raw text and a missing model are covered too.
        EXPECT_EQ(*parsed, (MonitorCapabilities{c.text, c.model, c.codes, c.values}));
    }
}

// ---- Stored form ----

MonitorCapabilities sample() {
    // Built by hand instead of parsed, so the storage tests do not depend on the parser.
    return {"model(X1)vcp(10 60(0F 11))", "X1", {0x10, 0x60}, {{0x60, {0x0F, 0x11}}}};
}

TEST(MonitorCapabilitiesCoding, EncodesTheStoredLayout) {
    const auto encoded = sample().encode();
    ASSERT_TRUE(encoded);
    // Both sides are parsed before comparing, so spacing and the order of members do not matter.
    // Numbers are stored in decimal, and the value lists form one flat array that alternates code
    // and list: 0x60 with 0F and 11 becomes 96, [15, 17].
    EXPECT_EQ(nlohmann::json::parse(*encoded), nlohmann::json::parse(R"json({
        "raw": "model(X1)vcp(10 60(0F 11))",
        "model": "X1",
        "codes": [16, 96],
        "values": [96, [15, 17]]
    })json"));

    // A missing model leaves out its member instead of writing null, but an empty set of values is
    // still written as an empty array, because the decoder requires that member.
    MonitorCapabilities bare = sample();
    bare.model.reset();
    bare.values.clear();
    const auto encodedBare = bare.encode();
    ASSERT_TRUE(encodedBare);
    EXPECT_EQ(nlohmann::json::parse(*encodedBare), nlohmann::json::parse(R"json({
        "raw": "model(X1)vcp(10 60(0F 11))",
        "codes": [16, 96],
        "values": []
    })json"));
}

TEST(MonitorCapabilitiesCoding, RoundTripsEveryValue) {
    // Includes states that the parser does not produce, such as an empty list under 0x00 and a
    // list for 0x14, which is missing from the codes. Storage must return them unchanged. The
    // quotes, backslash, non-ASCII letters and NUL test the escaping, and 0xFFFF is the largest
    // value.
    const std::vector<MonitorCapabilities> cases = {
        sample(),
        {"vcp(10)", std::nullopt, {0x10}, {}},
        {"", "", {}, {}},
        {"vcp(00 FF) \"quoted\" \\ é 😀\0"s,
         "Ünïcode",
         {0x00, 0xFF},
         {{0x00, {}}, {0xFF, {0x0000, 0xFFFF}}, {0x14, {5, 8, 11}}}},
        *MonitorCapabilities::parsing("MODEL(U2720Q)VCP(02 10 12 14(05 08 0B) 60(0F 11 1B) DC)"),
    };
    for (const MonitorCapabilities& value : cases) {
        SCOPED_TRACE(value.raw);
        const auto encoded = value.encode();
        ASSERT_TRUE(encoded);
        // A failed decode gives an empty optional, which never equals the value, so no separate
        // check is needed.
        EXPECT_EQ(MonitorCapabilities::decode(*encoded), value);
    }
}

TEST(MonitorCapabilitiesCoding, DecodesStoredForms) {
    const auto withoutModel =
        MonitorCapabilities::decode(R"json({"raw":"vcp(10)","codes":[16],"values":[]})json");
    ASSERT_TRUE(withoutModel);
    EXPECT_EQ(*withoutModel, (MonitorCapabilities{"vcp(10)", std::nullopt, {0x10}, {}}));

    const auto nullModel =
        MonitorCapabilities::decode(R"json({"raw":"","model":null,"codes":[],"values":[]})json");
    ASSERT_TRUE(nullModel);
    // An explicit null counts as no model, just like a missing member. The raw text has no such
    // leeway, as the malformed forms below show.
    EXPECT_EQ(nullModel->model, std::nullopt);

    // Members and pairs in any order, unknown members ignored.
    const auto reordered = MonitorCapabilities::decode(
        R"json({"values":[96,[15,17],20,[5]],"extra":true,"codes":[20,96],"raw":"r"})json");
    ASSERT_TRUE(reordered);
    // The pairs arrive as 96 then 20 yet equal the same pairs listed the other way round. For
    // codes the order matters and is kept, so [20, 96] gives 0x14 before 0x60.
    EXPECT_EQ(reordered->values, (Values{{0x14, {5}}, {0x60, {0x0F, 0x11}}}));
    EXPECT_EQ(reordered->codes, (Codes{0x14, 0x60}));
}

TEST(MonitorCapabilitiesCoding, RejectsMalformedForms) {
    // Each text must be refused as a whole, without a partial result or an exception reaching the
    // caller. Codes have to be integers from 0 to 255 and values integers from 0 to 65535, so 256,
    // -1, 1.5 and "16" all fail instead of being cut, rounded or converted. The value array must
    // consist of complete pairs with the code first. The last text nests 100000 arrays to check
    // that depth alone does no harm.
    const std::vector<std::string> cases = {
        "",
        "not json",
        R"json({"raw":"","codes":[],"values":[])json",
        R"json({"raw":"","codes":[],"values":[]} trailing)json",
        R"json([])json",
        R"json("raw")json",
        R"json({"codes":[],"values":[]})json",
        R"json({"raw":"","values":[]})json",
        R"json({"raw":"","codes":[]})json",
        R"json({"raw":null,"codes":[],"values":[]})json",
        R"json({"raw":1,"codes":[],"values":[]})json",
        R"json({"raw":"","model":7,"codes":[],"values":[]})json",
        R"json({"raw":"","codes":{},"values":[]})json",
        R"json({"raw":"","codes":[256],"values":[]})json",
        R"json({"raw":"","codes":[-1],"values":[]})json",
        R"json({"raw":"","codes":[1.5],"values":[]})json",
        R"json({"raw":"","codes":["16"],"values":[]})json",
        R"json({"raw":"","codes":[],"values":[96]})json",
        R"json({"raw":"","codes":[],"values":[96,[15],20]})json",
        R"json({"raw":"","codes":[],"values":[256,[15]]})json",
        R"json({"raw":"","codes":[],"values":[[15],96]})json",
        R"json({"raw":"","codes":[],"values":[96,15]})json",
        R"json({"raw":"","codes":[],"values":[96,[65536]]})json",
        R"json({"raw":"","codes":[],"values":[96,[-1]]})json",
        R"json({"raw":"","codes":[],"values":[96,["0F"]]})json",
        R"json({"raw":"","codes":[],"values":{"96":[15]}})json",
        std::string(100000, '[') + std::string(100000, ']'),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_EQ(MonitorCapabilities::decode(text), std::nullopt);
    }
}

TEST(MonitorCapabilitiesCoding, TextThatIsNotUTF8HasNoStoredForm) {
    // The bytes 0xFF and 0xFE never occur in valid UTF-8. They stand after the closed section, so
    // the codes are still read, but the raw text keeps them and JSON strings cannot carry them.
    // Encoding then reports failure through an empty optional, which callers must expect even for
    // a successful parse.
    const auto parsed = MonitorCapabilities::parsing("vcp(10 12)\xFF\xFE");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->encode(), std::nullopt);
}

} // namespace
} // namespace glowmere
