// The decoders of the settings kept as JSON data (disabled displays, input
// lists and sets, input nicknames, scenes, the schedule, light curves) on any
// text, each of which must encode what it accepts to a text that decodes to
// the same value; and the store's readers over in-memory defaults that hold
// the text under every key, as JSON data where data belongs and under keys of
// other kinds. Every decoder reads every input. A reader of JSON data parses
// the text again as its decoder did, so each input checks one of them, chosen
// by a hash of the whole input, and the readers of other kinds.
#include "model/Store.h"

#include "FuzzSupport.h"
#include "model/BrightnessSettings.h"
#include "model/SceneEncoding.h"
#include "model/SceneStore.h"
#include "platform/seam/Platform.h"
#include "platform/store/MemoryDefaults.h"

#include <cstring>
#include <functional>

using namespace glowmere;

namespace {

const std::string key = "1-2-3";

template <typename Value, typename Encode, typename Decode>
void checkRoundTrip(const std::optional<Value>& value, Encode encode, Decode decode) {
    if (value) {
        fuzz::check(decode(encode(*value)) == value, "a decoded value round-trips");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const auto displays = Store::decodeDisabledDisplays(text);
    const auto list = Store::decodeInputList(text);
    const auto set = Store::decodeInputSet(text);
    const auto aliases = Store::decodeInputAliases(text);
    checkRoundTrip(displays, Store::encodeDisabledDisplays, Store::decodeDisabledDisplays);
    checkRoundTrip(list, Store::encodeInputList, Store::decodeInputList);
    checkRoundTrip(set, Store::encodeInputSet, Store::decodeInputSet);
    checkRoundTrip(aliases, Store::encodeInputAliases, Store::decodeInputAliases);
    const auto scenes = Store::decodeScenes(text);
    const auto schedule = Store::decodeSchedule(text);
    const auto curve = Store::decodeLightCurve(text);
    checkRoundTrip(scenes, Store::encodeScenes, Store::decodeScenes);
    checkRoundTrip(schedule, Store::encodeSchedule, Store::decodeSchedule);
    checkRoundTrip(curve, Store::encodeLightCurve, Store::decodeLightCurve);
    fuzz::check(list.has_value() == set.has_value(), "lists and sets accept the same texts");
    if (list && set) {
        fuzz::check(std::set<std::uint16_t>(list->begin(), list->end()) == *set,
                    "a set holds the values of the list");
    }

    // Numbers taken from the input's first bytes, for the readers of integers
    // and dictionaries.
    std::int64_t number = 0;
    double fraction = 0;
    if (size > 0) {
        std::memcpy(&number, data, std::min(size, sizeof number));
        std::memcpy(&fraction, data, std::min(size, sizeof fraction));
    }

    const auto defaults = std::make_shared<MemoryDefaults>();
    const std::string json(text);
    for (const std::string& name :
         {std::string("disabledDisplays"), "capabilities." + key, "customInputs." + key,
          "hiddenInputs." + key, "inputAliases." + key}) {
        defaults->setData(name, json);
    }
    defaults->setData("scenes", json);
    defaults->setData("schedules", json);
    defaults->setData("ambientCurve." + key, json);
    defaults->setInteger("focusInput." + key, number);
    defaults->setData("macInput." + key, json);
    defaults->setText("controlMode." + key, json);
    defaults->setDictionary("software." + key, {{"brightness", fraction}, {json, 1.0}});

    const std::vector<std::function<void()>> dataReaders{
        [&] {
            fuzz::check(Store::disabledDisplays(*defaults) ==
                            displays.value_or(std::vector<DisabledDisplay>{}),
                        "disabled displays read as decoded");
        },
        [&] {
            // The capabilities decoder has a target of its own; here it is
            // only the reader's reference.
            fuzz::check(Store::capabilities(*defaults, key) == MonitorCapabilities::decode(text),
                        "capabilities read as decoded");
        },
        [&] {
            fuzz::check(Store::customInputs(*defaults, key) == list,
                        "custom inputs read as decoded");
        },
        [&] {
            fuzz::check(Store::hiddenInputs(*defaults, key) == set,
                        "hidden inputs read as decoded");
        },
        [&] {
            fuzz::check(Store::inputAliases(*defaults, key) == aliases,
                        "nicknames read as decoded");
        },
        [&] {
            fuzz::check(Store::scenes(*defaults) == scenes.value_or(std::vector<Scene>{}),
                        "scenes read as decoded");
        },
        [&] {
            fuzz::check(Store::schedule(*defaults) == schedule.value_or(Schedule{}),
                        "the schedule reads as decoded");
        },
        [&] {
            fuzz::check(Store::lightCurve(*defaults, key) ==
                            curve.value_or(Store::defaultLightCurve()),
                        "a light curve reads as decoded");
        },
    };
    dataReaders[std::hash<std::string_view>{}(text) % dataReaders.size()]();
    const auto focus = Store::focusInput(*defaults, key);
    fuzz::check(focus == (number >= 1 && number <= 0xFFFF ? std::optional(number) : std::nullopt),
                "an input is a stored number from 1 to 65535");
    fuzz::check(!Store::macInput(*defaults, key), "data is no input");
    fuzz::check(Store::controlModeText(*defaults, key) == json, "the mode reads as stored");
    const Store::Software software = Store::software(*defaults, key);
    fuzz::check(software.brightness &&
                    std::memcmp(&*software.brightness, &fraction, sizeof fraction) == 0,
                "software brightness reads as stored");
    fuzz::check(software.contrast == (json == "contrast" ? std::optional(1.0) : std::nullopt),
                "software contrast reads as stored");
    return 0;
}
