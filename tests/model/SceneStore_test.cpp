/*
 * Checks how scenes, schedules, light curves and brightness settings become JSON text and come
 * back, and how the store reads values that are damaged, too long or out of range. The encoding
 * tests call the encoders and decoders on plain strings, while the store tests go through a
 * MemoryDefaults, or through a FileDefaults where the bytes on disk matter. Two rules run through
 * them: a decoder gives the whole value or std::nullopt, and a read that fails leaves the stored
 * value as it was. The sample from eveningScene() is spelled out again in the expected JSON, so
 * the two must change together.
 */
#include "model/BrightnessSettings.h"
#include "model/SceneEncoding.h"
#include "model/SceneStore.h"
#include "platform/log/Log.h"
#include "platform/store/FileDefaults.h"
#include "platform/store/MemoryDefaults.h"
#include "support/ScratchFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace glowmere {
namespace {

using ::testing::ElementsAre;

// The two displays set different fields, so one round trip covers both the values that are written
// and those that are left out.
Scene eveningScene() {
    SceneDisplay dell{"4268-41050-100", "Dell U2720Q"};
    dell.brightness = 30;
    dell.input = 0x11;
    dell.softwareContrast = 0.25;
    SceneDisplay panel{"1552-41040-0", "Built-in Display"};
    panel.panelBrightness = 0.4;
    return {"Evening", {dell, panel}};
}

TEST(SceneEncoding, KeepsOnlyTheValuesTheSceneHoldsAndReadsThemBack) {
    const std::vector<Scene> scenes{eveningScene(), {"Empty", {}}};
    const std::string encoded = Store::encodeScenes(scenes);
    // Unset fields are left out rather than written as null, the input 0x11 appears as decimal 17,
    // and a scene without displays still writes an empty "displays" array.
    EXPECT_EQ(
        encoded,
        R"([{"name":"Evening","displays":[{"key":"4268-41050-100","name":"Dell U2720Q",)"
        R"("brightness":30,"input":17,"softwareContrast":0.25},{"key":"1552-41040-0",)"
        R"("name":"Built-in Display","panelBrightness":0.4}]},{"name":"Empty","displays":[]}])");
    EXPECT_EQ(Store::decodeScenes(encoded), scenes);
}

TEST(SceneEncoding, AnyDamagedPartMakesTheWholeValueAbsent) {
    // From the top: not an array, not JSON, an empty scene name, a repeated scene name, no display
    // list, a display without a name, then numbers out of range and an input given as text. One
    // such fault costs the whole list, not just the scene that has it.
    const char* damaged[] = {
        "{}",
        "not json",
        R"([{"name":"","displays":[]}])",
        R"([{"name":"A","displays":[]},{"name":"A","displays":[]}])",
        R"([{"name":"A"}])",
        R"([{"name":"A","displays":[{"key":"1-2-3"}]}])",
        R"([{"name":"A","displays":[{"key":"1-2-3","name":"X","brightness":70000}]}])",
        R"([{"name":"A","displays":[{"key":"1-2-3","name":"X","brightness":-1}]}])",
        R"([{"name":"A","displays":[{"key":"1-2-3","name":"X","softwareBrightness":1.5}]}])",
        R"([{"name":"A","displays":[{"key":"1-2-3","name":"X","input":"HDMI"}]}])",
    };
    for (const char* text : damaged) {
        EXPECT_EQ(Store::decodeScenes(text), std::nullopt) << text;
    }
}

TEST(ScheduleEncoding, RoundTripsAndRefusesOutOfRangeEntries) {
    // In a time entry the minutes are the time of day, so 480 is 08:00. In the sun entries they
    // are an offset that may be negative, and the setting and rising kinds carry degrees as a
    // further value.
    Schedule schedule{GeoLocation{69.65, 18.96},
                      {{ScheduleEntry::Kind::time, 480, "Day"},
                       {ScheduleEntry::Kind::sunset, -30, "Evening"},
                       {ScheduleEntry::Kind::sunrise, 15, "Morning"},
                       {ScheduleEntry::Kind::setting, 0, "Dusk", -6},
                       {ScheduleEntry::Kind::rising, -10, "High", 10.5}}};
    const std::string encoded = Store::encodeSchedule(schedule);
    EXPECT_EQ(Store::decodeSchedule(encoded), schedule);
    // The degrees are a floating-point field, so -6 is written as -6.0, and an offset of 0 minutes
    // is still written out.
    EXPECT_NE(encoded.find(R"({"scene":"Dusk","at":"setting","minutes":0,"degrees":-6.0})"),
              std::string::npos)
        << encoded;
    // The location may be missing: entries alone decode to a default Schedule.
    EXPECT_EQ(Store::decodeSchedule(R"({"entries":[]})"), Schedule{});
    // The first round trip had a location without a city; this one adds a city with a letter
    // outside ASCII, which must come back unchanged.
    schedule.city = "Tromsø";
    EXPECT_EQ(Store::decodeSchedule(Store::encodeSchedule(schedule)), schedule);

    // A time of 1440 minutes is a full day and already too late, and a latitude of 91 lies past
    // the pole. A setting or rising entry without degrees is refused rather than given a default,
    // and a location needs both coordinates.
    const char* damaged[] = {
        R"({"entries":[{"scene":"A","at":"time","minutes":1440}]})",
        R"({"entries":[{"scene":"A","at":"sunset","minutes":1441}]})",
        R"({"entries":[{"scene":"A","at":"noon","minutes":0}]})",
        R"({"entries":[{"scene":"A","at":"time","minutes":1.5}]})",
        R"({"location":{"latitude":91,"longitude":0},"entries":[]})",
        R"({"location":{"latitude":10},"entries":[]})",
        R"({"entries":{}})",
        R"({"entries":[{"scene":"A","at":"setting","minutes":0}]})",
        R"({"entries":[{"scene":"A","at":"rising","minutes":0,"degrees":91}]})",
        R"({"entries":[{"scene":"A","at":"rising","minutes":0,"degrees":"low"}]})",
        R"({"location":{"latitude":10,"longitude":0,"city":7},"entries":[]})",
    };
    for (const char* text : damaged) {
        EXPECT_EQ(Store::decodeSchedule(text), std::nullopt) << text;
    }
}

TEST(LightCurveEncoding, NeedsTwoAscendingPointsOfPercent) {
    const Store::LightCurve curve{{0, 10}, {300, 50}, {2000, 100}};
    // Points are pairs of floating-point numbers, which is why whole values are written with ".0";
    // the decoder takes plain integers as well.
    EXPECT_EQ(Store::encodeLightCurve(curve), "[[0.0,10.0],[300.0,50.0],[2000.0,100.0]]");
    EXPECT_EQ(Store::decodeLightCurve(Store::encodeLightCurve(curve)), curve);
    // In order: a single point, two points at the same light level, levels that fall, 120 percent,
    // a negative level, and a point without its percentage.
    for (const char* text : {"[[0,10]]", "[[0,10],[0,20]]", "[[10,10],[5,20]]", "[[0,10],[5,120]]",
                             "[[-1,10],[5,20]]", "[[0,10],[5]]"}) {
        EXPECT_EQ(Store::decodeLightCurve(text), std::nullopt) << text;
    }
}

// Reads in binary mode so that no line ending is translated, because the result is compared byte
// for byte with what was written. A file that cannot be opened gives an empty string.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A damaged "scenes" value in the settings file reads as no scenes, and
// neither reading it nor changing another setting loses it or the rest of the
// file; the next save of scenes replaces it.
TEST(SceneStore, ADamagedValueReadsAsNoScenesAndTheFileIsKept) {
    const testing::ScratchFolder folder("glowmere-scenes");
    const Log::ScopedCapture log;
    VirtualClock clock;
    // The scenes are JSON text inside a JSON string, hence the doubled quoting. The number 7
    // stands where a display key must be text, which makes the list undecodable, while the second
    // setting shows whether its neighbours survive.
    const std::string damaged =
        R"({"scenes": {"data": "[{\"name\":\"Evening\",\"displays\":[{\"key\":7}]}]"},)"
        R"( "controlMode.1-2-3": {"text": "software"}})";
    const auto file = folder.write("defaults.json", damaged);
    {
        const auto defaults = std::make_shared<FileDefaults>(file, clock);
        EXPECT_TRUE(Store::scenes(*defaults).empty());
        EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::display,
                                  "Settings: the stored \"scenes\" cannot be read; it is kept "
                                  "until it is saved again"));
        defaults->flush();
        // Nothing was set, so a flush after the failed read must leave the file identical to the
        // byte.
        EXPECT_EQ(contentOf(file), damaged);

        // Changing an unrelated setting makes the store write the file anew, so the unreadable
        // scenes have to be carried over as they are.
        Store::setLinkBrightness(*defaults, true);
        defaults->flush();
        EXPECT_NE(contentOf(file).find("[{\\\"name\\\":\\\"Evening\\\""), std::string::npos);
        EXPECT_NE(contentOf(file).find("controlMode.1-2-3"), std::string::npos);

        Store::setScenes(*defaults, {eveningScene()});
        defaults->flush();
    }
    // The first store went out of scope with the block above, so this one can only know what
    // reached the disk.
    const auto reopened = std::make_shared<FileDefaults>(file, clock);
    EXPECT_THAT(Store::scenes(*reopened), ElementsAre(eveningScene()));
    EXPECT_TRUE(Store::linkBrightness(*reopened));
}

TEST(SceneEncoding, ElementsAreCountedUpToTheLimitWithoutDecoding) {
    struct Case {
        const char* json;
        std::optional<std::size_t> count;
    };
    // Only top-level elements count: the second case holds 1, an array, an object and "x", which
    // makes 4 however much is nested inside. With a limit of 4, a result of 5 means "too many",
    // not an exact count. An array left open before the limit has no count at all.
    const Case cases[] = {
        {"[]", 0},
        {R"([1,[2,[3]],{"a":[4,5]},"x"])", 4},
        {"[1,2,3,4]", 4},
        // Past the limit of 4 the count stops, even before a damaged tail.
        {"[1,2,3,4,5,6", 5},
        {"{}", std::nullopt},
        {"[1,2", std::nullopt},
        {"7", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Store::countedElements(c.json, 4), c.count) << c.json;
    }
}

TEST(SceneStore, AListOverTheBoundReadsAsNoneAndStaysInTheStore) {
    const Log::ScopedCapture log;
    const auto defaults = std::make_shared<MemoryDefaults>();
    // Each scene gets its own number in its name, because a list with a repeated name is refused
    // for that reason alone.
    const auto many = [](std::size_t count) {
        std::vector<Scene> scenes;
        for (std::size_t index = 0; index < count; ++index) {
            scenes.push_back({"Scene " + std::to_string(index), eveningScene().displays});
        }
        return scenes;
    };
    Store::setScenes(*defaults, many(Store::mostScenes));
    EXPECT_EQ(Store::scenes(*defaults).size(), Store::mostScenes);

    std::string huge = "[";
    for (int index = 0; index < 100'000; ++index) {
        huge += R"({"name":"Scene )" + std::to_string(index) +
                R"(","displays":[{"key":"4268-41050-100","name":"Dell U2720Q","brightness":30}]},)";
    }
    // Every record ends in a comma, so turning the last comma into the bracket closes the array
    // and leaves valid JSON whose only fault is its length.
    huge.back() = ']';
    defaults->setData("scenes", huge);
    EXPECT_TRUE(Store::scenes(*defaults).empty());
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::display,
                              "Settings: the stored \"scenes\" lists more than 256 scenes"));
    EXPECT_EQ(defaults->data("scenes"), huge);

    Scene crowded{"Wall", {}};
    crowded.displays.assign(Store::mostSceneDisplays + 1, eveningScene().displays[0]);
    // setScenes takes the overfull scene without complaint; it is the later read that yields no
    // scenes.
    Store::setScenes(*defaults, {crowded});
    EXPECT_TRUE(Store::scenes(*defaults).empty());
}

TEST(BrightnessSettings, DefaultsStandInForMissingOrOutOfRangeValues) {
    const auto defaults = std::make_shared<MemoryDefaults>();
    EXPECT_FALSE(Store::linkBrightness(*defaults));
    EXPECT_FALSE(Store::followAmbientLight(*defaults));
    EXPECT_EQ(Store::brightnessRange(*defaults, "1-2-3"), (Store::BrightnessRange{0, 100}));
    EXPECT_EQ(Store::lightCurve(*defaults, "1-2-3"), Store::defaultLightCurve());

    Store::setBrightnessRange(*defaults, {20, 80}, "1-2-3");
    EXPECT_EQ(Store::brightnessRange(*defaults, "1-2-3"), (Store::BrightnessRange{20, 80}));
    // A minimum above the maximum is neither swapped nor clamped: the whole range falls back to 0
    // to 100. The same happens below when one end is missing, so the stored 10 is not used either.
    defaults->setDictionary("brightnessRange.1-2-3", {{"minimum", 90}, {"maximum", 10}});
    EXPECT_EQ(Store::brightnessRange(*defaults, "1-2-3"), (Store::BrightnessRange{0, 100}));
    defaults->setDictionary("brightnessRange.1-2-3", {{"minimum", 10}});
    EXPECT_EQ(Store::brightnessRange(*defaults, "1-2-3"), (Store::BrightnessRange{0, 100}));
    // The text is valid JSON but has one point, and a curve needs two, so the default curve is
    // used.
    defaults->setData("ambientCurve.1-2-3", "[[5,1]]");
    EXPECT_EQ(Store::lightCurve(*defaults, "1-2-3"), Store::defaultLightCurve());
}

} // namespace
} // namespace glowmere
