/*
 * Checks the JSON forms of the stored settings and how Store reads and writes them. The
 * StoreEncoding tests run the encoders and decoders on strings, while StoreTest goes through an
 * in-memory store and also looks at the raw values there. Settings of one monitor are kept under a
 * name joined with its display key, such as "focusInput.16-2-0". A value of the wrong kind or form
 * reads as absent and stays in place until the next assignment, and a damaged list is dropped
 * whole, whereas the two software values are read separately.
 */
#include "model/Store.h"
#include "support/LabFixture.h"

#include <gmock/gmock.h>
#include <unordered_set>

namespace glowmere {
namespace {

using Aliases = std::map<std::uint16_t, std::string>;
using InputList = std::vector<std::uint16_t>;
using InputSet = std::set<std::uint16_t>;

TEST(StoreEncoding, WritesCompactJsonInTheStoredLayout) {
    EXPECT_EQ(Store::encodeInputSet({0x0F}), "[15]");
    // A set is written in ascending order whatever order it was given in, while the list below
    // keeps the caller's order, 17 before 15.
    EXPECT_EQ(Store::encodeInputSet({0x11, 0x0F}), "[15,17]");
    EXPECT_EQ(Store::encodeInputList({0x11, 0x0F}), "[17,15]");
    EXPECT_EQ(Store::encodeInputList({}), "[]");
    // Aliases are one flat array in which codes and names alternate, sorted by code because they
    // come from a std::map. The decoder therefore needs an even number of elements.
    EXPECT_EQ(Store::encodeInputAliases({{0x11, "TV"}}), R"([17,"TV"])");
    EXPECT_EQ(Store::encodeInputAliases({{0x11, "TV"}, {0x0F, "Mac \"Studio\""}}),
              R"([15,"Mac \"Studio\"",17,"TV"])");
    EXPECT_EQ(Store::encodeInputAliases({}), "[]");
    EXPECT_EQ(Store::encodeDisabledDisplays({{3, "16-2-0", "Dell"}}),
              R"([{"id":3,"key":"16-2-0","name":"Dell"}])");
    // 4294967295 is the largest 32-bit id and must not turn negative. Accented letters are written
    // as UTF-8 rather than escaped, and an empty name is kept.
    EXPECT_EQ(Store::encodeDisabledDisplays({{4294967295U, "1-2-3", "Été"}, {7, "1-2-0", ""}}),
              R"([{"id":4294967295,"key":"1-2-3","name":"Été"},{"id":7,"key":"1-2-0","name":""}])");
    EXPECT_EQ(Store::encodeDisabledDisplays({}), "[]");
}

// Bytes that are not valid UTF-8 are replaced by U+FFFD, written EF BF BD, so one bad name cannot
// prevent the whole value from being saved.
TEST(StoreEncoding, TextsThatAreNotUtf8KeepTheRestOfTheValue) {
    // A monitor name taken from its EDID may hold any bytes.
    EXPECT_EQ(Store::encodeDisabledDisplays({{3, "16-2-0", "Dell\xFF"}}),
              "[{\"id\":3,\"key\":\"16-2-0\",\"name\":\"Dell\xEF\xBF\xBD\"}]");
    // 0xC3 opens a two-byte character whose second byte is missing. Only that name is replaced;
    // the alias for 15 stays as it is.
    EXPECT_EQ(Store::encodeInputAliases({{0x11, "\xC3"}, {0x0F, "Mac"}}),
              "[15,\"Mac\",17,\"\xEF\xBF\xBD\"]");
}

TEST(StoreEncoding, DecodesWholeValuesOrNothing) {
    // The same text goes to the list decoder and the alias decoder, and each has its own expected
    // result; std::nullopt means that the decoder refuses the text.
    struct Case {
        const char* json;
        std::optional<InputList> list;
        std::optional<Aliases> aliases;
    };
    // The empty array is valid for both decoders. 17.0 passes as a whole number but 1.5 does not,
    // and 65535 is the last code that fits 16 bits. When a code appears twice among the aliases
    // the later name wins, so 17 becomes "Box". A name without a code, or a code without a name,
    // loses the entire value.
    const std::vector<Case> cases = {
        {"[17,15]", InputList{17, 15}, std::nullopt},
        {"[]", InputList{}, Aliases{}},
        {"[17.0]", InputList{17}, std::nullopt},
        {"[65535]", InputList{65535}, std::nullopt},
        {R"([17,"TV"])", std::nullopt, Aliases{{17, "TV"}}},
        {R"([17,"TV",15,"Mac"])", std::nullopt, Aliases{{17, "TV"}, {15, "Mac"}}},
        {R"([17,"TV",17,"Box"])", std::nullopt, Aliases{{17, "Box"}}},
        {"[65536]", std::nullopt, std::nullopt},
        {"[-1]", std::nullopt, std::nullopt},
        {"[1.5]", std::nullopt, std::nullopt},
        {R"(["17"])", std::nullopt, std::nullopt},
        {"[null]", std::nullopt, std::nullopt},
        {"[[17]]", std::nullopt, std::nullopt},
        {R"([17,"TV",15])", std::nullopt, std::nullopt},
        {R"(["TV",17])", std::nullopt, std::nullopt},
        {R"([17,15])", InputList{17, 15}, std::nullopt},
        {R"([17,"TV",65536,"Big"])", std::nullopt, std::nullopt},
        {R"({"17":"TV"})", std::nullopt, std::nullopt},
        {"17", std::nullopt, std::nullopt},
        {"[17,", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Store::decodeInputList(c.json), c.list);
        const auto set = Store::decodeInputSet(c.json);
        // The set decoder has to accept exactly the texts the list decoder accepts, and hold the
        // same codes once order and repeats are ignored.
        EXPECT_EQ(set.has_value(), c.list.has_value());
        if (set && c.list) {
            EXPECT_EQ(*set, InputSet(c.list->begin(), c.list->end()));
        }
        EXPECT_EQ(Store::decodeInputAliases(c.json), c.aliases);
    }
    // A repeated code is no error in a set: three elements become two.
    EXPECT_EQ(Store::decodeInputSet("[17,15,17]"), (InputSet{15, 17}));
}

TEST(StoreEncoding, DisabledDisplaysDecodeOnlyWhenEveryRecordIsWhole) {
    using List = std::vector<DisabledDisplay>;
    struct Case {
        const char* json;
        std::optional<List> displays;
    };
    // Fields may come in any order and unknown ones are ignored, but id, key and name must all be
    // there with the right type. Empty texts and the id 0 are valid, and 4294967296 is one past
    // the 32-bit range. In the case with two records, the second lacks its key and takes the good
    // first one down with it.
    const std::vector<Case> cases = {
        {R"([{"id":3,"key":"16-2-0","name":"Dell"}])", List{{3, "16-2-0", "Dell"}}},
        {R"([{"name":"Dell","extra":true,"key":"16-2-0","id":3}])", List{{3, "16-2-0", "Dell"}}},
        {R"([{"id":4294967295,"key":"k","name":"n"},{"id":0,"key":"","name":""}])",
         List{{4294967295U, "k", "n"}, {0, "", ""}}},
        {"[]", List{}},
        {R"([{"id":3,"key":"16-2-0"}])", std::nullopt},
        {R"([{"id":3,"key":"16-2-0","name":"Dell"},{"id":4,"name":"HP"}])", std::nullopt},
        {R"([{"key":"16-2-0","name":"Dell"}])", std::nullopt},
        {R"([{"id":4294967296,"key":"k","name":"n"}])", std::nullopt},
        {R"([{"id":-3,"key":"k","name":"n"}])", std::nullopt},
        {R"([{"id":"3","key":"k","name":"n"}])", std::nullopt},
        {R"([{"id":3,"key":16,"name":"n"}])", std::nullopt},
        {R"([{"id":3,"key":"k","name":null}])", std::nullopt},
        {R"([3])", std::nullopt},
        {R"({"id":3,"key":"k","name":"n"})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Store::decodeDisabledDisplays(c.json), c.displays);
    }
}

TEST(DisabledDisplay, RecordsAreEqualOnlyWhenAllThreeFieldsAre) {
    const DisabledDisplay dell{3, "16-2-0", "Dell"};
    // Three records differ from the first in exactly one field each and must stay apart, while the
    // repeated one is merged: five entries leave four.
    const std::unordered_set<DisabledDisplay> records = {
        dell, {4, "16-2-0", "Dell"}, {3, "16-2-1", "Dell"}, {3, "16-2-0", "Dell 2"}, dell};
    EXPECT_EQ(records.size(), 4u);
    // std::unordered_set relies on equal records having equal hashes, so the hash may depend only
    // on what equality compares.
    EXPECT_EQ(std::hash<DisabledDisplay>{}(dell),
              std::hash<DisabledDisplay>{}(DisabledDisplay{3, "16-2-0", "Dell"}));
}

class StoreTest : public testing::LabTest {
protected:
    void SetUp() override {
        // This second monitor has the vendor, product and serial of the "16-2-0" key used below,
        // and its serial of 0 shows that a missing number is still written into the key.
        sim::MonitorSpec unnumbered = testing::basicMonitor();
        unnumbered.vendor = 16;
        unnumbered.product = 2;
        unnumbered.serial = 0;
        useMonitors({testing::basicMonitor(), unnumbered});
    }

    // The in-memory store belongs to the lab; the tests use it both through Store and directly, to
    // plant or inspect raw values.
    MemoryDefaults& defaults() { return *lab->defaults(); }

    const std::string key = "16-2-0";
};

TEST_F(StoreTest, DisplayKeyJoinsVendorModelAndSerialInDecimal) {
    EXPECT_EQ(Store::displayKey(*lab->displayServices(), lab->displayID(0)), "4268-41050-4242");
    EXPECT_EQ(Store::displayKey(*lab->displayServices(), lab->displayID(1)), "16-2-0");
}

TEST_F(StoreTest, NothingStoredReadsAsAbsentEverywhere) {
    EXPECT_TRUE(Store::disabledDisplays(defaults()).empty());
    EXPECT_EQ(Store::capabilities(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::customInputs(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::hiddenInputs(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::inputAliases(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::focusInput(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::macInput(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::controlModeText(defaults(), key), std::nullopt);
    // Software has no absent state as a whole: the read returns a struct whose two fields are each
    // empty.
    const Store::Software software = Store::software(defaults(), key);
    EXPECT_EQ(software.brightness, std::nullopt);
    EXPECT_EQ(software.contrast, std::nullopt);
}

TEST_F(StoreTest, EachSettingIsWrittenUnderItsKeyAsItsKind) {
    const MonitorCapabilities capabilities{
        "vcp(10 60(0F))", "U2720Q", {0x10, 0x60}, {{0x60, {0x0F}}}};
    Store::setDisabledDisplays(defaults(), {{3, key, "Dell"}});
    Store::setCapabilities(defaults(), capabilities, key);
    Store::setCustomInputs(defaults(), InputList{0x11, 0x0F}, key);
    Store::setHiddenInputs(defaults(), {0x0F}, key);
    Store::setInputAliases(defaults(), {{0x11, "TV"}}, key);
    Store::setFocusInput(defaults(), 0x11, key);
    Store::setMacInput(defaults(), 0x0F, key);
    Store::setControlModeText(defaults(), "software", key);
    Store::setSoftware(defaults(), 0.25, 0.75, key);

    // These checks bypass Store's readers and fix the layout itself. A renamed key or a changed
    // kind would still pass the round trip further down, but values saved earlier could no longer
    // be found.
    EXPECT_EQ(defaults().data("disabledDisplays"), R"([{"id":3,"key":"16-2-0","name":"Dell"}])");
    EXPECT_EQ(defaults().data("capabilities.16-2-0"), capabilities.encode());
    EXPECT_EQ(defaults().data("customInputs.16-2-0"), "[17,15]");
    EXPECT_EQ(defaults().data("hiddenInputs.16-2-0"), "[15]");
    EXPECT_EQ(defaults().data("inputAliases.16-2-0"), R"([17,"TV"])");
    EXPECT_EQ(defaults().integer("focusInput.16-2-0"), 0x11);
    EXPECT_EQ(defaults().integer("macInput.16-2-0"), 0x0F);
    EXPECT_EQ(defaults().text("controlMode.16-2-0"), "software");
    EXPECT_EQ(defaults().dictionary("software.16-2-0"),
              (UserDefaults::Dictionary{{"brightness", 0.25}, {"contrast", 0.75}}));
    // Nine setters were called, so nine values mean that none of them wrote an extra key.
    EXPECT_EQ(defaults().values().size(), 9u);

    EXPECT_EQ(Store::disabledDisplays(defaults()),
              (std::vector<DisabledDisplay>{{3, key, "Dell"}}));
    EXPECT_EQ(Store::capabilities(defaults(), key), capabilities);
    EXPECT_EQ(Store::customInputs(defaults(), key), (InputList{0x11, 0x0F}));
    EXPECT_EQ(Store::hiddenInputs(defaults(), key), InputSet{0x0F});
    EXPECT_EQ(Store::inputAliases(defaults(), key), (Aliases{{0x11, "TV"}}));
    EXPECT_EQ(Store::focusInput(defaults(), key), 0x11);
    EXPECT_EQ(Store::macInput(defaults(), key), 0x0F);
    EXPECT_EQ(Store::controlModeText(defaults(), key), "software");
    EXPECT_EQ(Store::software(defaults(), key).brightness, 0.25);
    EXPECT_EQ(Store::software(defaults(), key).contrast, 0.75);
    // Settings of another monitor are apart.
    EXPECT_EQ(Store::focusInput(defaults(), "16-2-1"), std::nullopt);
}

TEST_F(StoreTest, AbsentInputsAreWrittenAsZeroAndAbsentListsRemoveTheirKey) {
    // A real input is stored first, so that the 0 read below must come from the second call and
    // not from a key that was never set.
    Store::setMacInput(defaults(), 0x0F, key);
    Store::setMacInput(defaults(), std::nullopt, key);
    Store::setFocusInput(defaults(), std::nullopt, key);
    // Zero is the stored form of "no input", which means that an input with code 0 cannot be told
    // from an absent one.
    EXPECT_EQ(defaults().integer("macInput.16-2-0"), 0);
    EXPECT_EQ(defaults().integer("focusInput.16-2-0"), 0);
    EXPECT_EQ(Store::macInput(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::focusInput(defaults(), key), std::nullopt);

    // An empty list and an absent one differ: the empty list is stored as "[]" and reads back as a
    // list, while std::nullopt removes the key.
    Store::setCustomInputs(defaults(), InputList{}, key);
    EXPECT_EQ(defaults().data("customInputs.16-2-0"), "[]");
    EXPECT_EQ(Store::customInputs(defaults(), key), InputList{});
    Store::setCustomInputs(defaults(), std::nullopt, key);
    EXPECT_FALSE(defaults().values().contains("customInputs.16-2-0"));

    Store::setCapabilities(defaults(), MonitorCapabilities{"vcp(10)", std::nullopt, {0x10}, {}},
                           key);
    Store::setCapabilities(defaults(), std::nullopt, key);
    EXPECT_FALSE(defaults().values().contains("capabilities.16-2-0"));
    // A record without a JSON form is not kept either.
    Store::setCapabilities(defaults(), MonitorCapabilities{"vcp(10)", std::nullopt, {0x10}, {}},
                           key);
    // The 0xFF byte makes the raw text invalid UTF-8. Unlike a display name it is not patched with
    // a replacement character; the record stored just before is removed, so no outdated
    // capabilities remain.
    Store::setCapabilities(defaults(), MonitorCapabilities{"vcp(10)\xFF", std::nullopt, {0x10}, {}},
                           key);
    EXPECT_FALSE(defaults().values().contains("capabilities.16-2-0"));
}

TEST_F(StoreTest, StoredValuesOfTheWrongKindOrFormReadAsAbsent) {
    // The range has to be checked before narrowing to 16 bits: -1 cut down to 16 bits would be
    // 65535, which is a valid input.
    const std::vector<std::pair<std::string, std::int64_t>> integers = {
        {"zero", 0}, {"negative", -1}, {"beyond 16 bits", 65536}, {"far beyond", 1LL << 40}};
    for (const auto& [rule, number] : integers) {
        SCOPED_TRACE(rule);
        defaults().setInteger("focusInput.16-2-0", number);
        defaults().setInteger("macInput.16-2-0", number);
        EXPECT_EQ(Store::focusInput(defaults(), key), std::nullopt);
        EXPECT_EQ(Store::macInput(defaults(), key), std::nullopt);
    }
    // The upper bound is inclusive.
    defaults().setInteger("focusInput.16-2-0", 65535);
    EXPECT_EQ(Store::focusInput(defaults(), key), 65535);

    // Each key holding another kind than its own.
    defaults().setText("focusInput.16-2-0", "17");
    // The text is well-formed JSON for this setting, but it is stored as text and not as data, so
    // it is not even tried. In the same way the text "17" above is not converted to a number.
    defaults().setText("disabledDisplays", R"([{"id":3,"key":"16-2-0","name":"Dell"}])");
    defaults().setText("hiddenInputs.16-2-0", "[15]");
    defaults().setInteger("controlMode.16-2-0", 1);
    defaults().setData("software.16-2-0", R"({"brightness":0.5})");
    EXPECT_EQ(Store::focusInput(defaults(), key), std::nullopt);
    EXPECT_TRUE(Store::disabledDisplays(defaults()).empty());
    EXPECT_EQ(Store::hiddenInputs(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::controlModeText(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::software(defaults(), key).brightness, std::nullopt);

    // JSON data that does not decode.
    defaults().setData("disabledDisplays", R"([{"id":3,"key":"16-2-0"}])");
    // Each of these values is incomplete: the display has no name, the capabilities have no
    // "codes", the alias 15 has no text and the last list is never closed.
    defaults().setData("capabilities.16-2-0", R"json({"raw":"vcp(10)","values":[]})json");
    defaults().setData("inputAliases.16-2-0", R"([17,"TV",15])");
    defaults().setData("customInputs.16-2-0", "[17,");
    EXPECT_TRUE(Store::disabledDisplays(defaults()).empty());
    EXPECT_EQ(Store::capabilities(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::inputAliases(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::customInputs(defaults(), key), std::nullopt);

    // The next assignment replaces the value.
    Store::setHiddenInputs(defaults(), {0x11}, key);
    EXPECT_EQ(Store::hiddenInputs(defaults(), key), InputSet{0x11});
}

TEST_F(StoreTest, StoredInputListsPastTheirBoundReadAsAbsentAndStayStored) {
    Log::ScopedCapture captured;
    // Builds "[1,2,...,n]". Even with 65535 entries each number fits 16 bits and none repeats, so
    // length is the only reason to refuse the list.
    const auto list = [](std::size_t entries) {
        std::string json = "[";
        for (std::size_t i = 0; i < entries; ++i) {
            json += (i == 0 ? "" : ",") + std::to_string(i + 1);
        }
        return json + "]";
    };
    // Exactly 256 entries are still read; the bound is inclusive.
    defaults().setData("customInputs.16-2-0", list(256));
    EXPECT_EQ(Store::customInputs(defaults(), key)->size(), 256u);

    const std::string endless = list(65535);
    defaults().setData("customInputs.16-2-0", endless);
    // The long list sits one level down here, as the values of code 96, so a bound on the outer
    // array alone would not catch it.
    defaults().setData("capabilities.16-2-0",
                       R"json({"raw":"vcp(60)","codes":[96],"values":[96,)json" + endless + "]}");
    EXPECT_EQ(Store::customInputs(defaults(), key), std::nullopt);
    EXPECT_EQ(Store::capabilities(defaults(), key), std::nullopt);
    // Refusing the list must not shorten or delete what is stored.
    EXPECT_EQ(defaults().data("customInputs.16-2-0"), endless);
    EXPECT_TRUE(captured->contains(
        Log::Level::error, Log::Category::display,
        "Setting customInputs.16-2-0 lists 65535 entries, more than 256; read as absent"));
}

TEST_F(StoreTest, SoftwareEntriesAreReadEachOnItsOwn) {
    // The contrast is read although the brightness is missing, and the unknown "other" entry does
    // no harm.
    defaults().setDictionary("software.16-2-0", {{"contrast", 0.2}, {"other", 9}});
    EXPECT_EQ(Store::software(defaults(), key).brightness, std::nullopt);
    EXPECT_EQ(Store::software(defaults(), key).contrast, 0.2);
    // setDictionary replaces the whole dictionary, so the contrast of 0.2 is gone and reads as
    // absent.
    defaults().setDictionary("software.16-2-0", {{"brightness", 0.4}});
    EXPECT_EQ(Store::software(defaults(), key).brightness, 0.4);
    EXPECT_EQ(Store::software(defaults(), key).contrast, std::nullopt);
}

} // namespace
} // namespace glowmere
