/*
 * Turns scenes and schedules into compact JSON and back. Encoding builds an ordered JSON tree and
 * leaves out optional values that are not set; decoding parses the text into a tree and lets small
 * readers check one part each, returning an empty optional that every caller passes up, so one bad
 * part rejects the whole text. The member and kind names are shared by both directions. Counting
 * is separate: it walks the text as parser events, builds no tree and can therefore run before a
 * costly decode.
 */
#include "model/SceneEncoding.h"

#include "model/StoreJson.h"

#include <set>

namespace glowmere::Store {

namespace {

// Counted in bytes, so a letter outside ASCII takes more than one.
constexpr std::size_t mostCityBytes = 200;

using namespace json;

// Scenes already stored use these names: after a rename the old member is passed over and its
// value reads as absent.
constexpr const char* brightnessMember = "brightness";
constexpr const char* contrastMember = "contrast";
constexpr const char* volumeMember = "volume";
constexpr const char* inputMember = "input";
constexpr const char* softwareBrightnessMember = "softwareBrightness";
constexpr const char* softwareContrastMember = "softwareContrast";
constexpr const char* panelBrightnessMember = "panelBrightness";

// Reads an optional member: absent stays absent, a member that does not
// decode fails the whole value.
template <typename Value, typename Decode>
bool readMember(const Json& object, const char* name, std::optional<Value>& into, Decode decode) {
    const auto member = object.find(name);
    if (member == object.end()) {
        return true;
    }
    // An empty result here leaves the target as it was for an absent member; only the returned
    // false tells the two apart.
    into = decode(*member);
    return into.has_value();
}

std::optional<double> fraction(const Json& json) {
    const auto number = finiteNumber(json);
    // Out of range is refused, not clamped: 1.5 fails the display instead of becoming 1.
    return number && *number >= 0 && *number <= 1 ? number : std::nullopt;
}

std::optional<SceneDisplay> sceneDisplay(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    auto key = textMember(json, "key");
    auto name = textMember(json, "name");
    if (!key || !name) {
        return std::nullopt;
    }
    SceneDisplay display{std::move(*key), std::move(*name)};
    const auto vcp = [](const Json& value) { return wholeNumber<std::uint16_t>(value); };
    // The chain stops at the first bad member. The display may be partly filled by then, but it is
    // dropped and never reaches the caller.
    const bool valid =
        readMember(json, brightnessMember, display.brightness, vcp) &&
        readMember(json, contrastMember, display.contrast, vcp) &&
        readMember(json, volumeMember, display.volume, vcp) &&
        readMember(json, inputMember, display.input, vcp) &&
        readMember(json, softwareBrightnessMember, display.softwareBrightness, fraction) &&
        readMember(json, softwareContrastMember, display.softwareContrast, fraction) &&
        readMember(json, panelBrightnessMember, display.panelBrightness, fraction);
    return valid ? std::optional(std::move(display)) : std::nullopt;
}

std::optional<Scene> scene(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    auto name = textMember(json, "name");
    const auto displays = json.find("displays");
    // The test against end() must come before is_array(), which dereferences the iterator. An
    // empty array of displays is accepted, an empty scene name is not.
    if (!name || name->empty() || displays == json.end() || !displays->is_array()) {
        return std::nullopt;
    }
    Scene result{std::move(*name), {}};
    for (const Json& element : *displays) {
        auto display = sceneDisplay(element);
        if (!display) {
            return std::nullopt;
        }
        result.displays.push_back(std::move(*display));
    }
    return result;
}

// Value is an optional type. Nothing is written for an empty one, not even null, because
// readMember takes a missing member as absent but hands a present one to its decoder.
template <typename Value> void writeMember(Ordered& object, const char* name, const Value& value) {
    if (value) {
        object[name] = *value;
    }
}

const char* kindName(ScheduleEntry::Kind kind) {
    switch (kind) {
    case ScheduleEntry::Kind::time:
        return "time";
    case ScheduleEntry::Kind::sunrise:
        return "sunrise";
    case ScheduleEntry::Kind::sunset:
        return "sunset";
    case ScheduleEntry::Kind::rising:
        return "rising";
    case ScheduleEntry::Kind::setting:
        return "setting";
    }
    return "time";
}

std::optional<ScheduleEntry::Kind> kindNamed(const std::string& name) {
    // A kind missing from this list could be written by kindName but not read back, and one such
    // entry would make the whole schedule unreadable.
    for (const auto kind :
         {ScheduleEntry::Kind::time, ScheduleEntry::Kind::sunrise, ScheduleEntry::Kind::sunset,
          ScheduleEntry::Kind::rising, ScheduleEntry::Kind::setting}) {
        if (name == kindName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<int> wholeMinutes(const Json& json, int lowest, int highest) {
    // Checks the JSON type, not the value: 480 passes, 480.0 is a floating-point number and is
    // refused.
    if (!json.is_number_integer()) {
        return std::nullopt;
    }
    const auto minutes = json.get<std::int64_t>();
    // Compared at 64 bits before the cast, so 4294967776 is refused rather than wrapping to 480.
    return minutes >= lowest && minutes <= highest ? std::optional(static_cast<int>(minutes))
                                                   : std::nullopt;
}

std::optional<ScheduleEntry> scheduleEntry(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    auto scene = textMember(json, "scene");
    const auto at = textMember(json, "at");
    const auto minutesMember = json.find("minutes");
    if (!scene || !at || minutesMember == json.end()) {
        return std::nullopt;
    }
    ScheduleEntry entry;
    if (const auto kind = kindNamed(*at)) {
        entry.kind = *kind;
    } else {
        return std::nullopt;
    }
    // The kind has to be known before the minutes can be judged: -30 is valid as an offset from
    // sunset but not as a time of day, and 1440 is one past the last minute of a day yet still a
    // valid offset.
    const bool timeOfDay = entry.kind == ScheduleEntry::Kind::time;
    const auto minutes = timeOfDay ? wholeMinutes(*minutesMember, 0, 24 * 60 - 1)
                                   : wholeMinutes(*minutesMember, -24 * 60, 24 * 60);
    if (!minutes) {
        return std::nullopt;
    }
    entry.minutes = *minutes;
    entry.scene = std::move(*scene);
    // Only these two kinds need an elevation. For the others a stored "degrees" is ignored and the
    // entry keeps 0, matching encodeSchedule, which writes it under the same condition.
    if (entry.kind == ScheduleEntry::Kind::rising || entry.kind == ScheduleEntry::Kind::setting) {
        const auto degrees = json.find("degrees");
        const auto value = degrees == json.end() ? std::nullopt : finiteNumber(*degrees);
        if (!value || std::abs(*value) > 90) {
            return std::nullopt;
        }
        entry.degrees = *value;
    }
    return entry;
}

std::optional<GeoLocation> location(const Json& json) {
    // Both members must be known to exist before the lookups below: operator[] on a const JSON
    // object has undefined behaviour for a missing key.
    if (!json.is_object() || !json.contains("latitude") || !json.contains("longitude")) {
        return std::nullopt;
    }
    const auto latitude = finiteNumber(json["latitude"]);
    const auto longitude = finiteNumber(json["longitude"]);
    // A longitude of 190 is refused, not wrapped round to -170.
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) {
        return std::nullopt;
    }
    return GeoLocation{*latitude, *longitude};
}

} // namespace

std::string encodeScenes(const std::vector<Scene>& scenes) {
    // Made an array explicitly: a default-constructed value is null, so an empty list would be
    // written as null, which decodeScenes refuses, instead of []. The displays and the schedule's
    // entries below need the same.
    Ordered list = Ordered::array();
    for (const Scene& scene : scenes) {
        Ordered displays = Ordered::array();
        for (const SceneDisplay& display : scene.displays) {
            Ordered entry;
            entry["key"] = display.key;
            entry["name"] = display.name;
            writeMember(entry, brightnessMember, display.brightness);
            writeMember(entry, contrastMember, display.contrast);
            writeMember(entry, volumeMember, display.volume);
            writeMember(entry, inputMember, display.input);
            writeMember(entry, softwareBrightnessMember, display.softwareBrightness);
            writeMember(entry, softwareContrastMember, display.softwareContrast);
            writeMember(entry, panelBrightnessMember, display.panelBrightness);
            displays.push_back(std::move(entry));
        }
        Ordered entry;
        entry["name"] = scene.name;
        entry["displays"] = std::move(displays);
        list.push_back(std::move(entry));
    }
    return compact(list);
}

// For [[1,2],3] the outer bracket sets depth 1, the inner array counts as one element and raises
// the depth to 2, where 1 and 2 are not counted, and 3 makes the count 2.
std::optional<std::size_t> countedElements(std::string_view text, std::size_t limit) {
    // Counts the array's own elements (depth 1) and stops the parse once they
    // pass the limit.
    struct Counter : nlohmann::json_sax<Json> {
        explicit Counter(std::size_t limit) : limit(limit) {}
        bool element() {
            if (depth == 1) {
                ++count;
            }
            // False makes the parser stop at once, so with a limit of 256 the 257th element is the
            // last one looked at.
            return count <= limit;
        }
        bool null() override { return element(); }
        bool boolean(bool) override { return element(); }
        bool number_integer(number_integer_t) override { return element(); }
        bool number_unsigned(number_unsigned_t) override { return element(); }
        bool number_float(number_float_t, const string_t&) override { return element(); }
        bool string(string_t&) override { return element(); }
        bool binary(binary_t&) override { return element(); }
        bool start_object(std::size_t) override { return opened(false); }
        // A key is not a value; what follows it reports itself.
        bool key(string_t&) override { return true; }
        bool end_object() override { return closed(); }
        bool start_array(std::size_t) override { return opened(true); }
        bool end_array() override { return closed(); }
        bool parse_error(std::size_t, const std::string&,
                         const nlohmann::detail::exception&) override {
            failed = true;
            return false;
        }
        bool opened(bool array) {
            // The outermost value is not an element of anything, so only its type is noted. Nested
            // containers are counted once, when they open and before the depth rises.
            if (depth == 0) {
                isArray = array;
            } else if (!element()) {
                return false;
            }
            ++depth;
            return true;
        }
        bool closed() {
            --depth;
            return true;
        }
        const std::size_t limit;
        std::size_t count = 0;
        int depth = 0;
        bool isArray = false;
        bool failed = false;
    } counter(limit);
    // The returned bool is not used, since it is false both for a syntax error and for a stop at
    // the limit; the counter's fields distinguish them. Strict parsing makes text after the
    // closing bracket an error.
    Json::sax_parse(text, &counter, nlohmann::detail::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/false);
    // Passing the limit ends the parse early, so the rest of the text has not been checked for
    // syntax when this is returned.
    if (counter.count > limit) {
        return limit + 1;
    }
    if (counter.failed || !counter.isArray) {
        return std::nullopt;
    }
    return counter.count;
}

// Does not bound the number of scenes itself; the scene store calls countedElements first for
// that.
std::optional<std::vector<Scene>> decodeScenes(std::string_view text) {
    const auto list = parsed(text);
    if (!list || !list->is_array()) {
        return std::nullopt;
    }
    std::vector<Scene> scenes;
    std::set<std::string> names;
    for (const Json& element : *list) {
        auto decoded = scene(element);
        // The order matters: the scene is dereferenced only once it is known to exist. 64 displays
        // pass and 65 do not. insert() reports false for a name already seen; names are compared
        // exactly, so "Day" and "day" are two scenes.
        if (!decoded || decoded->displays.size() > mostSceneDisplays ||
            !names.insert(decoded->name).second) {
            return std::nullopt;
        }
        scenes.push_back(std::move(*decoded));
    }
    return scenes;
}

std::string encodeSchedule(const Schedule& schedule) {
    Ordered object;
    if (schedule.location) {
        object["location"] = {{"latitude", schedule.location->latitude},
                              {"longitude", schedule.location->longitude}};
        // The city lives inside the location object, so it is written only along with a location.
        if (!schedule.city.empty()) {
            object["location"]["city"] = schedule.city;
        }
    }
    Ordered entries = Ordered::array();
    for (const ScheduleEntry& entry : schedule.entries) {
        Ordered item;
        item["scene"] = entry.scene;
        item["at"] = kindName(entry.kind);
        item["minutes"] = entry.minutes;
        if (entry.kind == ScheduleEntry::Kind::rising ||
            entry.kind == ScheduleEntry::Kind::setting) {
            item["degrees"] = entry.degrees;
        }
        entries.push_back(std::move(item));
    }
    // Written even when empty, because decodeSchedule requires the member.
    object["entries"] = std::move(entries);
    return compact(object);
}

std::optional<Schedule> decodeSchedule(std::string_view text) {
    const auto object = parsed(text);
    if (!object || !object->is_object()) {
        return std::nullopt;
    }
    Schedule schedule;
    if (const auto found = object->find("location"); found != object->end()) {
        schedule.location = location(*found);
        // No location at all is valid, but one that is present and malformed rejects the schedule.
        if (!schedule.location) {
            return std::nullopt;
        }
        // location() has succeeded, so this is known to be an object and can be searched.
        if (const auto city = found->find("city"); city != found->end()) {
            if (!city->is_string() || city->get_ref<const std::string&>().size() > mostCityBytes) {
                return std::nullopt;
            }
            schedule.city = city->get<std::string>();
        }
    }
    const auto entries = object->find("entries");
    if (entries == object->end() || !entries->is_array()) {
        return std::nullopt;
    }
    for (const Json& element : *entries) {
        auto entry = scheduleEntry(element);
        if (!entry) {
            return std::nullopt;
        }
        schedule.entries.push_back(std::move(*entry));
    }
    return schedule;
}

} // namespace glowmere::Store
