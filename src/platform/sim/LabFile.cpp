/*
 * Turns lab files in JSON into a LabSpec and writes recorded labs back as JSON. While parse walks
 * the document, its helpers report to one shared Reader and carry on with substitute values; at
 * the end parse returns either the finished spec or the first problem's text, so a substitute
 * never gets out. The load function adds file access and the path to that text. In the other
 * direction, recording writes monitors, connections and the recorded machine under the keys that
 * parse reads, but leaves out the panel, the settings and scripted input behaviour.
 */
#include "platform/sim/LabFile.h"

#include "platform/edid/EdidIdentity.h"
#include "platform/sim/DefaultLab.h"

#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace glowmere::sim::LabFile {

namespace {

using nlohmann::json;

// Collects the first problem found while reading a lab.
class Reader {
public:
    // Empty text stands for "no problem", so every message handed to fail must have some text.
    bool failed() const { return !problem_.empty(); }
    const std::string& problem() const { return problem_; }

    void fail(const std::string& where, const std::string& what) {
        // Later problems are dropped, so the one shown is the first in reading order. An empty
        // place means the document itself and adds no prefix.
        if (problem_.empty()) {
            problem_ = where.empty() ? what : where + ": " + what;
        }
    }

    // Reads a whole number and checks it against the bounds as a 64-bit value before narrowing it
    // to T, so nothing is cut off silently. A number written as 5.0 is a floating-point value in
    // JSON and is turned down.
    template <typename T>
    std::optional<T> integer(const json& value, const std::string& where,
                             T minimum = std::numeric_limits<T>::min(),
                             T maximum = std::numeric_limits<T>::max()) {
        if (!value.is_number_integer()) {
            fail(where, "expected an integer");
            return std::nullopt;
        }
        const auto number = value.get<std::int64_t>();
        // Unsigned values above the signed 64-bit maximum would have wrapped in the conversion
        // above: 18446744073709551615 reads as -1. They have to be caught before that number is
        // compared.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            fail(where, "number out of range");
            return std::nullopt;
        }
        // The bounds are converted to signed 64 bits too. For an unsigned 64-bit T the default
        // maximum would become -1 and turn down every number, so such a caller must pass its own
        // maximum, as the fault seed does.
        if (number < static_cast<std::int64_t>(minimum) ||
            number > static_cast<std::int64_t>(maximum)) {
            fail(where, fmt::format("expected a number from {} to {}", minimum, maximum));
            return std::nullopt;
        }
        return static_cast<T>(number);
    }

    std::optional<double> share(const json& value, const std::string& where) {
        if (!value.is_number()) {
            fail(where, "expected a number from 0 to 1");
            return std::nullopt;
        }
        const double number = value.get<double>();
        // Written as a negated range so that a NaN, for which every comparison is false, would
        // fail as well. The integers 0 and 1 pass.
        if (!(number >= 0 && number <= 1)) {
            fail(where, "expected a number from 0 to 1");
            return std::nullopt;
        }
        return number;
    }

    std::optional<std::string> text(const json& value, const std::string& where) {
        if (!value.is_string()) {
            fail(where, "expected text");
            return std::nullopt;
        }
        return value.get<std::string>();
    }

    std::optional<bool> boolean(const json& value, const std::string& where) {
        if (!value.is_boolean()) {
            fail(where, "expected true or false");
            return std::nullopt;
        }
        return value.get<bool>();
    }

    // Makes a misspelled key an error instead of an option that silently has no effect. Callers
    // first make sure that the value is an object.
    void onlyKeys(const json& object, const std::string& where,
                  std::initializer_list<std::string_view> keys) {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (const std::string_view allowed : keys) {
                known = known || key == allowed;
            }
            if (!known) {
                fail(where, fmt::format("unknown key \"{}\"", key));
            }
        }
    }

private:
    // Set once, by the first call to fail.
    std::string problem_;
};

// Up to four hexadecimal digits.
std::optional<std::uint16_t> hexNumber(const std::string& key) {
    // The limit of four digits keeps the value within 16 bits, so the final cast loses nothing. A
    // "0x" prefix is not accepted, as "x" is no digit.
    if (key.empty() || key.size() > 4) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : key) {
        // Moves the digits read so far up one place: "1a2" goes through 1, then 1 * 16 + 10 = 26,
        // then 26 * 16 + 2 = 418.
        value *= 16;
        if (c >= '0' && c <= '9') {
            value += static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value += static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value += static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return static_cast<std::uint16_t>(value);
}

std::optional<std::uint8_t> vcpCode(const std::string& key) {
    const auto number = hexNumber(key);
    // Two digits at most, whatever the value: "010" is turned down although 16 would fit into a
    // byte.
    if (!number || key.size() > 2) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*number);
}

// Reads one VCP feature, or returns nothing when its form is wrong. A bad number inside a
// well-formed object becomes 0 instead; the problem is recorded either way, so parse rejects the
// lab.
std::optional<FeatureSpec> readFeature(Reader& reader, const json& value,
                                       const std::string& where) {
    // The short form for a code the monitor does not support; recordedMonitor writes the same
    // word.
    if (value.is_string() && value.get<std::string>() == "unsupported") {
        return FeatureSpec{false, 0, 0, 0};
    }
    if (!value.is_object()) {
        reader.fail(where, "expected {\"current\": n, \"maximum\": n} or \"unsupported\"");
        return std::nullopt;
    }
    reader.onlyKeys(value, where, {"current", "maximum", "momentary", "type"});
    FeatureSpec feature;
    // Presence must be checked first: the value is const, and looking up a missing key with [] is
    // not allowed on a const object.
    if (!value.contains("current") || !value.contains("maximum")) {
        reader.fail(where, "needs \"current\" and \"maximum\"");
        return std::nullopt;
    }
    feature.current =
        reader.integer<std::uint16_t>(value["current"], where + ".current").value_or(0);
    feature.maximum =
        reader.integer<std::uint16_t>(value["maximum"], where + ".maximum").value_or(0);
    if (value.contains("momentary")) {
        feature.type =
            reader.boolean(value["momentary"], where + ".momentary").value_or(false) ? 1 : 0;
    }
    // Any type byte; "momentary" stands for 1.
    if (value.contains("type")) {
        // Read after "momentary", so it wins when both are given: "momentary": true with "type": 3
        // results in 3.
        feature.type = reader.integer<std::uint8_t>(value["type"], where + ".type").value_or(0);
    }
    return feature;
}

// Changes only the faults that the object names; the others keep the values they came with.
void readFaults(Reader& reader, const json& value, const std::string& where, FaultSpec& faults) {
    if (!value.is_object()) {
        reader.fail(where, "expected an object");
        return;
    }
    reader.onlyKeys(value, where,
                    {"seed", "lost", "garbage", "badChecksum", "wrongCode", "nullReply",
                     "staleHandles", "replyDelayMs", "replyDelay", "transferMs", "lostStatus"});
    if (value.contains("seed")) {
        faults.seed = reader
                          .integer<std::uint64_t>(value["seed"], where + ".seed", 0,
                                                  std::numeric_limits<std::int64_t>::max())
                          .value_or(1);
    }
    // Pairs each key with the field it fills. Every share is checked by itself for the range from
    // 0 to 1.
    const std::pair<const char*, double*> shares[] = {
        {"lost", &faults.lost},
        {"garbage", &faults.garbage},
        {"badChecksum", &faults.badChecksum},
        {"wrongCode", &faults.wrongCode},
        {"nullReply", &faults.nullReply},
    };
    for (const auto& [key, target] : shares) {
        if (value.contains(key)) {
            *target = reader.share(value[key], where + "." + key).value_or(0);
        }
    }
    if (value.contains("staleHandles")) {
        faults.staleHandles =
            reader.integer<int>(value["staleHandles"], where + ".staleHandles", 0, 1000)
                .value_or(0);
    }
    // "replyDelay" is the same wait, in milliseconds, under its short name.
    for (const char* key : {"replyDelayMs", "replyDelay"}) {
        // Both names fill one field in this order, so "replyDelay" replaces "replyDelayMs" if a
        // file has both. The wait is limited to a minute.
        if (value.contains(key)) {
            faults.replyDelay = std::chrono::milliseconds(
                reader.integer<int>(value[key], where + "." + key, 0, 60000).value_or(0));
        }
    }
    if (value.contains("transferMs")) {
        faults.transferTime = std::chrono::milliseconds(
            reader.integer<int>(value["transferMs"], where + ".transferMs", 0, 60000).value_or(0));
    }
    if (value.contains("lostStatus")) {
        // The minimum of 1 turns down a status of 0; without the key the field stays as it was.
        faults.lostStatus =
            reader.integer<std::uint32_t>(value["lostStatus"], where + ".lostStatus", 1);
    }
}

// Turns pairs of digits into bytes, in either letter case and without separators. Empty text gives
// an empty list, which differs from the missing result for an odd length or a wrong digit.
std::optional<std::vector<std::uint8_t>> hexBytes(const std::string& text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        std::uint8_t byte = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
        // Checking the end matters as much as the error: for "1G" the conversion succeeds with 1
        // and just stops early.
        if (error != std::errc() || end != text.data() + i + 2) {
            return std::nullopt;
        }
        bytes.push_back(byte);
    }
    return bytes;
}

// Used for a monitor's "connection" and for the entries of "withoutEdid". Keys that are absent
// leave their fields unset, which recordedConnection relies on when it leaves them out.
ConnectionSpec readConnection(Reader& reader, const json& value, const std::string& where) {
    ConnectionSpec connection;
    if (!value.is_object()) {
        reader.fail(where, "expected an object");
        return connection;
    }
    reader.onlyKeys(value, where,
                    {"connector", "bus", "driver", "adapter", "i2cFuncs", "addressBoundBy", "edid",
                     "errnoCounts", "openProblem"});
    if (value.contains("openProblem")) {
        connection.openProblem = reader.text(value["openProblem"], where + ".openProblem");
    }
    if (value.contains("connector")) {
        connection.connector = reader.text(value["connector"], where + ".connector");
    }
    if (value.contains("bus")) {
        connection.bus = reader.integer<unsigned>(value["bus"], where + ".bus", 0, 65535);
    }
    if (value.contains("driver")) {
        connection.driver = reader.text(value["driver"], where + ".driver").value_or("");
    }
    if (value.contains("adapter")) {
        connection.adapter = reader.text(value["adapter"], where + ".adapter").value_or("");
    }
    if (value.contains("i2cFuncs")) {
        connection.i2cFuncs = reader.integer<std::uint32_t>(value["i2cFuncs"], where + ".i2cFuncs");
    }
    if (value.contains("addressBoundBy")) {
        connection.ddcAddressHolder =
            reader.text(value["addressBoundBy"], where + ".addressBoundBy");
    }
    if (value.contains("edid")) {
        const auto text = reader.text(value["edid"], where + ".edid");
        connection.edid = text ? hexBytes(*text) : std::nullopt;
        // Missing bytes can also mean that the value was no text, which the reader has reported
        // already; only text that is not hexadecimal is reported here.
        if (text && !connection.edid) {
            reader.fail(where + ".edid", "expected bytes in hexadecimal");
        }
    }
    if (value.contains("errnoCounts")) {
        const json& counts = value["errnoCounts"];
        if (!counts.is_object()) {
            reader.fail(where + ".errnoCounts", "expected an object");
        } else {
            for (const auto& [key, count] : counts.items()) {
                int error = 0;
                const auto [end, problem] =
                    std::from_chars(key.data(), key.data() + key.size(), error);
                // The whole key must be a positive decimal number: "5" passes, while "5x", "0" and
                // "-5" do not. A bad key is skipped and the others are still read.
                if (problem != std::errc() || end != key.data() + key.size() || error <= 0) {
                    reader.fail(where + ".errnoCounts." + key, "the key is not an errno value");
                    continue;
                }
                connection.errnoCounts[error] =
                    reader.integer<int>(count, where + ".errnoCounts." + key, 0).value_or(0);
            }
        }
    }
    return connection;
}

// Waits of up to a minute; a value that is turned down counts as zero.
Duration milliseconds(Reader& reader, const json& value, const std::string& where) {
    return std::chrono::milliseconds(reader.integer<int>(value, where, 0, 60000).value_or(0));
}

// Fills in only the parts of the behaviour that are given. "switch" has to be read before
// "fallbackMs", whose check looks at the response.
void readInput(Reader& reader, const json& value, const std::string& where, InputBehaviour& input) {
    if (!value.is_object()) {
        reader.fail(where, "expected an object");
        return;
    }
    reader.onlyKeys(value, where,
                    {"switch", "inputs", "reportDelayMs", "fallbackMs", "hotPlugPulseMs"});
    if (value.contains("switch")) {
        const auto response = reader.text(value["switch"], where + ".switch");
        // The text may be missing after a failed read. It then equals none of the words, and the
        // last branch stays silent too, because the problem is already reported.
        if (response == "obey") {
            input.response = InputBehaviour::Response::obey;
        } else if (response == "ignore") {
            input.response = InputBehaviour::Response::ignore;
        } else if (response == "refuse") {
            input.response = InputBehaviour::Response::refuse;
        } else if (response) {
            reader.fail(where + ".switch", "expected \"obey\", \"ignore\" or \"refuse\"");
        }
    }
    if (value.contains("inputs")) {
        const json& inputs = value["inputs"];
        if (!inputs.is_array()) {
            reader.fail(where + ".inputs", "expected an array of hexadecimal input values");
        } else {
            for (std::size_t i = 0; i < inputs.size(); ++i) {
                const std::string place = fmt::format("{}.inputs[{}]", where, i);
                const auto digits = reader.text(inputs[i], place);
                const auto number = digits ? hexNumber(*digits) : std::nullopt;
                // Reports only text that is not hexadecimal; an entry that is no text was reported
                // by the reader. A bad entry does not stop the ones after it.
                if (digits && !number) {
                    reader.fail(place, "expected a hexadecimal input value");
                }
                if (number) {
                    input.inputs.insert(*number);
                }
            }
        }
    }
    if (value.contains("reportDelayMs")) {
        input.reportDelay = milliseconds(reader, value["reportDelayMs"], where + ".reportDelayMs");
    }
    if (value.contains("fallbackMs")) {
        // Judges by the response as it stands after "switch" was read, or by the spec's default
        // when that key is absent.
        if (input.response != InputBehaviour::Response::refuse) {
            reader.fail(where + ".fallbackMs", "applies only to \"switch\": \"refuse\"");
        }
        input.fallbackAfter = milliseconds(reader, value["fallbackMs"], where + ".fallbackMs");
    }
    if (value.contains("hotPlugPulseMs")) {
        input.hotPlugPulse =
            milliseconds(reader, value["hotPlugPulseMs"], where + ".hotPlugPulseMs");
    }
}

// Takes a vendor either as its three letters or as the 16-bit number itself. recordedMonitor uses
// both forms, so both must stay readable.
std::optional<std::uint16_t> readVendor(Reader& reader, const json& value,
                                        const std::string& where) {
    if (value.is_string()) {
        const auto id = EdidIdentity::manufacturerID(value.get<std::string>());
        if (!id) {
            reader.fail(where, "expected three capital letters or a number");
        }
        return id;
    }
    return reader.integer<std::uint16_t>(value, where);
}

// Builds one monitor from its object. Only a value that is no object, or one without vendor or
// product, ends the reading early; other problems are noted and reading goes on, as parse rejects
// the lab in the end anyway.
MonitorSpec readMonitor(Reader& reader, const json& value, const std::string& where) {
    MonitorSpec monitor;
    if (!value.is_object()) {
        reader.fail(where, "expected an object");
        return monitor;
    }
    reader.onlyKeys(value, where,
                    {"name", "vendor", "product", "serial", "connector", "edidUUID", "ddc",
                     "capabilities", "vcp", "faults", "displayID", "fragmentSize", "inputReadback",
                     "gammaCapacity", "input", "refuseOutputOff", "refuseOutputOn", "connected",
                     "connection"});
    if (value.contains("name")) {
        monitor.name = reader.text(value["name"], where + ".name");
    }
    if (!value.contains("vendor") || !value.contains("product")) {
        reader.fail(where, "needs \"vendor\" and \"product\"");
        return monitor;
    }
    monitor.vendor = readVendor(reader, value["vendor"], where + ".vendor").value_or(0);
    monitor.product =
        reader.integer<std::uint16_t>(value["product"], where + ".product").value_or(0);
    if (value.contains("serial")) {
        monitor.serial =
            reader.integer<std::uint32_t>(value["serial"], where + ".serial").value_or(0);
    }
    if (value.contains("connector")) {
        monitor.connector = reader.text(value["connector"], where + ".connector");
    }
    if (value.contains("edidUUID")) {
        const json& uuid = value["edidUUID"];
        // Three cases are kept apart: no key leaves the outer optional empty, null sets it with
        // nothing inside, and text sets both. recordedMonitor writes the same three.
        monitor.edidUUID =
            uuid.is_null() ? std::optional<std::string>{} : reader.text(uuid, where + ".edidUUID");
    }
    if (value.contains("ddc")) {
        monitor.ddc = reader.boolean(value["ddc"], where + ".ddc").value_or(true);
    }
    if (value.contains("capabilities")) {
        monitor.capabilities = reader.text(value["capabilities"], where + ".capabilities");
    }
    if (value.contains("vcp")) {
        const json& vcp = value["vcp"];
        if (!vcp.is_object()) {
            reader.fail(where + ".vcp", "expected an object");
        } else {
            for (const auto& [key, feature] : vcp.items()) {
                const std::string place = where + ".vcp." + key;
                const auto code = vcpCode(key);
                if (!code) {
                    reader.fail(place, "the key is not a hexadecimal VCP code");
                    // Skips only this entry, so the remaining codes are still read.
                    continue;
                }
                if (const auto spec = readFeature(reader, feature, place)) {
                    // Different spellings of one code, such as "A" and "0A", share an entry, and
                    // the one read last stays.
                    monitor.vcp[*code] = *spec;
                }
            }
        }
    }
    if (value.contains("faults")) {
        readFaults(reader, value["faults"], where + ".faults", monitor.faults);
    }
    if (value.contains("displayID")) {
        // The minimum of 1 turns down 0 as a display id. Clashes between ids are checked later,
        // when the whole lab is known.
        monitor.displayID = reader.integer<DisplayID>(value["displayID"], where + ".displayID", 1);
    }
    if (value.contains("inputReadback")) {
        const json& readback = value["inputReadback"];
        if (!readback.is_object()) {
            reader.fail(where + ".inputReadback", "expected an object");
        } else {
            for (const auto& [key, read] : readback.items()) {
                const std::string place = where + ".inputReadback." + key;
                const auto input = hexNumber(key);
                if (!input) {
                    reader.fail(place, "the key is not a hexadecimal input value");
                    continue;
                }
                if (const auto number = reader.integer<std::uint16_t>(read, place)) {
                    // The key is hexadecimal but the value is an ordinary JSON number: {"0F": 17}
                    // stores 17 for input 0x0F.
                    monitor.inputReadback[*input] = *number;
                }
            }
        }
    }
    if (value.contains("input")) {
        readInput(reader, value["input"], where + ".input", monitor.input);
    }
    // Pairs each key with its flag. A value that is not a boolean leaves the flag at its default.
    const std::pair<const char*, bool*> switches[] = {
        {"refuseOutputOff", &monitor.refuseOutput.off},
        {"refuseOutputOn", &monitor.refuseOutput.on},
        {"connected", &monitor.connected},
    };
    for (const auto& [key, target] : switches) {
        if (value.contains(key)) {
            *target = reader.boolean(value[key], where + "." + key).value_or(*target);
        }
    }
    if (value.contains("gammaCapacity")) {
        monitor.gammaCapacity =
            reader
                .integer<std::uint32_t>(value["gammaCapacity"], where + ".gammaCapacity", 0, 65536)
                .value_or(1024);
    }
    if (value.contains("connection")) {
        monitor.connection = readConnection(reader, value["connection"], where + ".connection");
    }
    if (value.contains("fragmentSize")) {
        monitor.fragmentSize =
            reader.integer<int>(value["fragmentSize"], where + ".fragmentSize", 1, 32).value_or(32);
    }
    return monitor;
}

// Two displays with one id would be one display to the window server.
void checkUniqueDisplayIDs(Reader& reader, const LabSpec& lab) {
    // The panel's id goes in first, so a clash with it is reported at the monitor: with the panel
    // on 1, a first monitor that also asks for 1 gives "monitors[0].displayID: 1 is already
    // taken". Monitors without an id of their own are passed over.
    std::set<DisplayID> taken;
    if (lab.builtIn && lab.builtIn->displayID) {
        taken.insert(*lab.builtIn->displayID);
    }
    for (std::size_t i = 0; i < lab.monitors.size(); ++i) {
        if (const auto id = lab.monitors[i].displayID; id && !taken.insert(*id).second) {
            reader.fail(fmt::format("monitors[{}].displayID", i),
                        fmt::format("{} is already taken", *id));
        }
    }
}

} // namespace

// Returns the lab, or the text of the first problem. Bad input does not end in an exception from
// the JSON parser, because exceptions are switched off in the call below and a discarded value
// comes back instead.
Result parse(std::string_view text) {
    json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        return std::string("not valid JSON");
    }
    // A bug report carries its recorded lab under "lab".
    if (document.is_object() && document.contains("lab") && document.contains("probe")) {
        // Both keys have to be there; a document with "lab" alone is not unwrapped and fails on
        // the unknown key. The inner object is moved into a value of its own before the document
        // that holds it is replaced.
        json lab = std::move(document["lab"]);
        document = std::move(lab);
    }
    Reader reader;
    LabSpec lab;
    // Comes after the unwrapping, so it also covers a report whose "lab" is no object. It has to
    // return at once, since the key check that follows needs an object.
    if (!document.is_object()) {
        return std::string("expected an object with \"monitors\"");
    }
    reader.onlyKeys(document, "", {"monitors", "builtIn", "settings", "recordedOn", "withoutEdid"});
    if (document.contains("recordedOn")) {
        const json& machine = document["recordedOn"];
        if (!machine.is_object()) {
            reader.fail("recordedOn", "expected an object");
        } else {
            reader.onlyKeys(machine, "recordedOn", {"version", "kernel"});
            if (machine.contains("version")) {
                lab.recordedVersion = reader.text(machine["version"], "recordedOn.version");
            }
            if (machine.contains("kernel")) {
                lab.recordedKernel = reader.text(machine["kernel"], "recordedOn.kernel");
            }
        }
    }
    if (document.contains("withoutEdid")) {
        const json& connectors = document["withoutEdid"];
        if (!connectors.is_array()) {
            reader.fail("withoutEdid", "expected an array");
        } else {
            for (std::size_t i = 0; i < connectors.size(); ++i) {
                // The entry's index goes into the place text, so a problem names the connector it
                // belongs to, such as "withoutEdid[1].bus".
                lab.withoutEdid.push_back(
                    readConnection(reader, connectors[i], fmt::format("withoutEdid[{}]", i)));
            }
        }
    }
    if (document.contains("settings")) {
        const auto settings = reader.text(document["settings"], "settings");
        if (settings && *settings != "memory" && *settings != "file") {
            reader.fail("settings", "expected \"memory\" or \"file\"");
        }
        // False for a missing text as well as for "memory", so only the exact word "file" turns
        // this on.
        lab.settingsFile = settings == "file";
    }
    // The key is required, though the array may be empty. Asking contains first also matters
    // because [] on this non-const document would add a missing key.
    if (!document.contains("monitors") || !document["monitors"].is_array()) {
        reader.fail("monitors", "expected an array");
    } else {
        const json& monitors = document["monitors"];
        for (std::size_t i = 0; i < monitors.size(); ++i) {
            lab.monitors.push_back(
                readMonitor(reader, monitors[i], fmt::format("monitors[{}]", i)));
        }
    }
    if (document.contains("builtIn")) {
        const json& builtIn = document["builtIn"];
        if (!builtIn.is_object()) {
            reader.fail("builtIn", "expected an object");
        } else {
            reader.onlyKeys(builtIn, "builtIn", {"brightness", "displayID", "name", "machine"});
            BuiltInSpec panel;
            if (builtIn.contains("name")) {
                panel.name = reader.text(builtIn["name"], "builtIn.name");
            }
            if (builtIn.contains("machine")) {
                panel.machine = reader.text(builtIn["machine"], "builtIn.machine");
            }
            if (builtIn.contains("brightness")) {
                // A brightness that is turned down becomes 0.5 for the rest of the reading.
                panel.brightness = static_cast<float>(
                    reader.share(builtIn["brightness"], "builtIn.brightness").value_or(0.5));
            }
            if (builtIn.contains("displayID")) {
                panel.displayID =
                    reader.integer<DisplayID>(builtIn["displayID"], "builtIn.displayID", 1);
            }
            // The lab gets a panel as soon as "builtIn" is an object, even an empty one.
            lab.builtIn = panel;
        }
    }
    // Needs the panel and all monitors, so it runs after both have been read.
    checkUniqueDisplayIDs(reader, lab);
    // The one place where recorded problems decide the outcome: past this check no substitute
    // value was put in for a bad one.
    if (reader.failed()) {
        return reader.problem();
    }
    return lab;
}

// Reads the whole file and parses it. Any problem, in opening or in parsing, comes back as text
// that names the path.
Result load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return fmt::format("lab file {}: cannot be read", path);
    }
    std::ostringstream contents;
    // An empty file adds nothing to the stream, and parse then reports the empty text as invalid
    // JSON.
    contents << file.rdbuf();
    Result result = parse(contents.str());
    // Points to the text inside the result, so the path can be put in front of it in place; a
    // parsed lab passes through untouched.
    if (auto* problem = std::get_if<std::string>(&result)) {
        *problem = fmt::format("lab file {}: {}", path, *problem);
    }
    return result;
}

namespace {

// Uppercase and padded with zeros to at least the given width: 15 with two digits gives "0F". A
// larger value is not cut, so 0x1234 still gives "1234", which hexNumber can read back.
std::string hexKey(std::uint16_t value, int digits) {
    return fmt::format("{:0{}X}", value, digits);
}

// The reverse of hexBytes: two digits for every byte, so a zero byte is "00" and the length stays
// even.
std::string hexText(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += fmt::format("{:02X}", byte);
    }
    return text;
}

// Writes only what is known about a connection. One without any details gives an empty object,
// which recordedMonitor then leaves out altogether.
json recordedConnection(const ConnectionSpec& connection) {
    json entry = json::object();
    if (connection.connector) {
        entry["connector"] = *connection.connector;
    }
    if (connection.bus) {
        entry["bus"] = *connection.bus;
    }
    if (!connection.driver.empty()) {
        entry["driver"] = connection.driver;
    }
    if (!connection.adapter.empty()) {
        entry["adapter"] = connection.adapter;
    }
    if (connection.i2cFuncs) {
        entry["i2cFuncs"] = *connection.i2cFuncs;
    }
    if (connection.ddcAddressHolder) {
        entry["addressBoundBy"] = *connection.ddcAddressHolder;
    }
    if (connection.edid) {
        entry["edid"] = hexText(*connection.edid);
    }
    if (connection.openProblem) {
        entry["openProblem"] = *connection.openProblem;
    }
    if (!connection.errnoCounts.empty()) {
        // Keys of a JSON object must be text, so the errno values are written as decimal digits,
        // the form that readConnection expects.
        json counts = json::object();
        for (const auto& [error, count] : connection.errnoCounts) {
            counts[std::to_string(error)] = count;
        }
        entry["errnoCounts"] = std::move(counts);
    }
    return entry;
}

json recordedMonitor(const MonitorSpec& monitor) {
    json entry = json::object();
    if (monitor.name) {
        entry["name"] = *monitor.name;
    }
    // Letters are used only if they convert back to the very same number; otherwise the number is
    // written, so the vendor survives being read again.
    if (const auto letters = EdidIdentity::manufacturerLetters(monitor.vendor);
        letters && EdidIdentity::manufacturerID(*letters) == monitor.vendor) {
        entry["vendor"] = *letters;
    } else {
        entry["vendor"] = monitor.vendor;
    }
    entry["product"] = monitor.product;
    entry["serial"] = monitor.serial;
    if (monitor.connector) {
        entry["connector"] = *monitor.connector;
    }
    if (monitor.edidUUID) {
        // A set outer optional without a text inside becomes null, which readMonitor keeps apart
        // from a missing key.
        entry["edidUUID"] = *monitor.edidUUID ? json(**monitor.edidUUID) : json(nullptr);
    }
    if (!monitor.ddc) {
        entry["ddc"] = false;
    }
    if (monitor.capabilities) {
        entry["capabilities"] = *monitor.capabilities;
    }
    json vcp = json::object();
    for (const auto& [code, feature] : monitor.vcp) {
        // Only the word is kept for an unsupported code; any numbers in its spec are not written.
        if (!feature.supported) {
            vcp[hexKey(code, 2)] = "unsupported";
            continue;
        }
        json value = {{"current", feature.current}, {"maximum", feature.maximum}};
        // Type 1 has its own key, other types above 0 are written as numbers, and type 0 gets no
        // key.
        if (feature.type == 1) {
            value["momentary"] = true;
        } else if (feature.type != 0) {
            value["type"] = feature.type;
        }
        vcp[hexKey(code, 2)] = std::move(value);
    }
    if (!vcp.empty()) {
        entry["vcp"] = std::move(vcp);
    }
    // Only the reply delay, the lost share, the lost status and the bad-checksum share are
    // written. The seed and the other scripted faults do not become part of a recording.
    json faults = json::object();
    if (monitor.faults.replyDelay > Duration::zero()) {
        // Rounds down to whole milliseconds: 40.7 ms is written as 40.
        faults["replyDelayMs"] =
            std::chrono::duration_cast<std::chrono::milliseconds>(monitor.faults.replyDelay)
                .count();
    }
    if (monitor.faults.lost > 0) {
        faults["lost"] = monitor.faults.lost;
    }
    if (monitor.faults.lostStatus) {
        faults["lostStatus"] = *monitor.faults.lostStatus;
    }
    if (monitor.faults.badChecksum > 0) {
        faults["badChecksum"] = monitor.faults.badChecksum;
    }
    if (!faults.empty()) {
        entry["faults"] = std::move(faults);
    }
    if (const json connection = recordedConnection(monitor.connection); !connection.empty()) {
        entry["connection"] = connection;
    }
    if (!monitor.inputReadback.empty()) {
        json readback = json::object();
        for (const auto& [input, read] : monitor.inputReadback) {
            // Inputs can have 16 bits, so two digits are the minimum width here and not a limit.
            readback[hexKey(input, 2)] = read;
        }
        entry["inputReadback"] = std::move(readback);
    }
    return entry;
}

} // namespace

// Puts together the document that parse accepts at its top level. The list of monitors is written
// even when it is empty, because parse requires it; the other parts appear only when they have
// content.
json recordingJson(const LabSpec& lab) {
    json list = json::array();
    for (const MonitorSpec& monitor : lab.monitors) {
        list.push_back(recordedMonitor(monitor));
    }
    // The inner braces form a pair of key and value, which makes the document an object with one
    // member.
    json document{{"monitors", std::move(list)}};
    json machine = json::object();
    if (lab.recordedVersion) {
        machine["version"] = *lab.recordedVersion;
    }
    if (lab.recordedKernel) {
        machine["kernel"] = *lab.recordedKernel;
    }
    if (!machine.empty()) {
        document["recordedOn"] = std::move(machine);
    }
    if (!lab.withoutEdid.empty()) {
        json connectors = json::array();
        for (const ConnectionSpec& connection : lab.withoutEdid) {
            connectors.push_back(recordedConnection(connection));
        }
        document["withoutEdid"] = std::move(connectors);
    }
    return document;
}

std::string recording(const std::vector<MonitorSpec>& monitors) {
    // Wraps the monitors in a lab without recorded machine details, so both overloads write the
    // same format.
    return recording(LabSpec{monitors, std::nullopt});
}

std::string recording(const LabSpec& lab) {
    // Names read from devices may hold bytes that are not valid UTF-8. The replace handler puts a
    // replacement character in their place, where the library's default would throw.
    return recordingJson(lab).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string_view defaultLabText() {
    return DefaultLab::text;
}

LabSpec defaultLab() {
    // Throws if parse returns a problem, so the built-in text must keep to every rule above; a key
    // added there must also be known to the reading functions.
    return std::get<LabSpec>(parse(defaultLabText()));
}

} // namespace glowmere::sim::LabFile
