/*
 * Maps each setting to a key in the user defaults and checks what is read back. Settings with
 * structure pass as JSON through the encoders and decoders, while inputs, reply waits, control
 * modes and software levels use the defaults' own integers, texts and dictionaries. Readers return
 * absent for values they can't accept, so callers choose the fallback. No state is kept here: each
 * call works on the defaults it is given.
 */
#include "model/Store.h"

#include "ddc/ReplyWait.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace glowmere::Store {

namespace {

constexpr const char* disabledDisplaysKey = "disabledDisplays";

// The reader and the writer of a setting both build their key through the same helper, here and in
// those below. Changing a prefix makes the values already stored under the old one unreachable.
std::string capabilitiesKey(const std::string& key) {
    return "capabilities." + key;
}
std::string controlModeKey(const std::string& key) {
    return "controlMode." + key;
}
std::string customInputsKey(const std::string& key) {
    return "customInputs." + key;
}
std::string focusInputKey(const std::string& key) {
    return "focusInput." + key;
}
std::string hiddenInputsKey(const std::string& key) {
    return "hiddenInputs." + key;
}
std::string inputAliasesKey(const std::string& key) {
    return "inputAliases." + key;
}
std::string macInputKey(const std::string& key) {
    return "macInput." + key;
}
std::string replyWaitKey(const std::string& key) {
    return "replyWait." + key;
}
std::string softwareKey(const std::string& key) {
    return "software." + key;
}

// The JSON data under the key, decoded; absent when there is none.
template <typename Decode>
auto load(const UserDefaults& defaults, const std::string& key, Decode decode)
    -> decltype(decode(std::string_view{})) {
    // Missing data and data that decode refuses both come back as nullopt, so callers can't tell
    // the two apart. Decode has to return an optional itself, since its return type is also the
    // one used here.
    const auto data = defaults.data(key);
    if (!data) {
        return std::nullopt;
    }
    return decode(*data);
}

// VCP 0x60 has at most 255 meaningful inputs: a longer stored list was not
// written by the program, and one button per entry would bury the interface.
constexpr std::size_t longestStoredList = 256;

// Logs the refusal under the full settings key, so the entry can be found in the defaults. Exactly
// 256 entries still pass; 257 do not.
bool isWithinBounds(std::size_t entries, const std::string& key) {
    if (entries <= longestStoredList) {
        return true;
    }
    Log::display().error("Setting {} lists {} entries, more than {}; read as absent", key, entries,
                         longestStoredList);
    return false;
}

std::optional<std::uint16_t> storedInput(const UserDefaults& defaults, const std::string& key) {
    const auto number = defaults.integer(key);
    // The range is checked before the cast, which would otherwise wrap: 65536 would become 0 and
    // 65553 would become 17.
    if (!number || *number < 1 || *number > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*number);
}

void storeInput(UserDefaults& defaults, std::optional<std::uint16_t> input,
                const std::string& key) {
    // Absent is stored as 0 and the key is kept; storedInput turns 0 back into absent. An input of
    // 0 therefore can't be told from none.
    defaults.setInteger(key, input.value_or(0));
}

} // namespace

// The numbers are asked of the display services on each call, so the result follows the monitor
// now behind the id. SoftwareDimmer relies on this to notice that its display id has passed to
// another monitor.
std::string displayKey(const DisplayServices& displays, DisplayID id) {
    return fmt::format("{}-{}-{}", displays.vendorNumber(id), displays.modelNumber(id),
                       displays.serialNumber(id));
}

std::vector<DisabledDisplay> disabledDisplays(const UserDefaults& defaults) {
    // Decoding is all or nothing, so a single malformed entry also gives an empty list.
    return load(defaults, disabledDisplaysKey, decodeDisabledDisplays)
        .value_or(std::vector<DisabledDisplay>{});
}

void setDisabledDisplays(UserDefaults& defaults, const std::vector<DisabledDisplay>& displays) {
    defaults.setData(disabledDisplaysKey, encodeDisabledDisplays(displays));
}

std::optional<MonitorCapabilities> capabilities(const UserDefaults& defaults,
                                                const std::string& key) {
    auto stored = load(defaults, capabilitiesKey(key), MonitorCapabilities::decode);
    if (!stored) {
        return stored;
    }
    // The bound applies to the longest single list, not to the sum. A record with 30 codes, one of
    // which has 300 values, gives 300 and is refused as a whole.
    std::size_t longest = stored->codes.size();
    for (const auto& [code, values] : stored->values) {
        longest = std::max(longest, values.size());
    }
    if (!isWithinBounds(longest, capabilitiesKey(key))) {
        return std::nullopt;
    }
    return stored;
}

void setCapabilities(UserDefaults& defaults, const std::optional<MonitorCapabilities>& capabilities,
                     const std::string& key) {
    // A record that can't be encoded is treated like an absent one: the key is removed, so that an
    // older record is not read back in its place.
    auto encoded = capabilities ? capabilities->encode() : std::nullopt;
    if (encoded) {
        defaults.setData(capabilitiesKey(key), std::move(*encoded));
    } else {
        defaults.remove(capabilitiesKey(key));
    }
}

std::optional<std::vector<std::uint16_t>> customInputs(const UserDefaults& defaults,
                                                       const std::string& key) {
    auto stored = load(defaults, customInputsKey(key), decodeInputList);
    // An overlong list is dropped whole and not cut to its first 256 entries.
    if (stored && !isWithinBounds(stored->size(), customInputsKey(key))) {
        return std::nullopt;
    }
    return stored;
}

void setCustomInputs(UserDefaults& defaults,
                     const std::optional<std::vector<std::uint16_t>>& inputs,
                     const std::string& key) {
    // Absent and empty differ: absent removes the key, while an empty list is stored and reads
    // back as an empty list.
    if (inputs) {
        defaults.setData(customInputsKey(key), encodeInputList(*inputs));
    } else {
        defaults.remove(customInputsKey(key));
    }
}

std::optional<std::set<std::uint16_t>> hiddenInputs(const UserDefaults& defaults,
                                                    const std::string& key) {
    return load(defaults, hiddenInputsKey(key), decodeInputSet);
}

void setHiddenInputs(UserDefaults& defaults, const std::set<std::uint16_t>& inputs,
                     const std::string& key) {
    defaults.setData(hiddenInputsKey(key), encodeInputSet(inputs));
}

std::optional<std::map<std::uint16_t, std::string>> inputAliases(const UserDefaults& defaults,
                                                                 const std::string& key) {
    return load(defaults, inputAliasesKey(key), decodeInputAliases);
}

void setInputAliases(UserDefaults& defaults, const std::map<std::uint16_t, std::string>& aliases,
                     const std::string& key) {
    defaults.setData(inputAliasesKey(key), encodeInputAliases(aliases));
}

std::optional<std::uint16_t> focusInput(const UserDefaults& defaults, const std::string& key) {
    return storedInput(defaults, focusInputKey(key));
}

void setFocusInput(UserDefaults& defaults, std::optional<std::uint16_t> input,
                   const std::string& key) {
    storeInput(defaults, input, focusInputKey(key));
}

std::optional<std::uint16_t> macInput(const UserDefaults& defaults, const std::string& key) {
    return storedInput(defaults, macInputKey(key));
}

void setMacInput(UserDefaults& defaults, std::optional<std::uint16_t> input,
                 const std::string& key) {
    storeInput(defaults, input, macInputKey(key));
}

// The text is passed on as stored, so the caller has to deal with values it does not know.
std::optional<std::string> controlModeText(const UserDefaults& defaults, const std::string& key) {
    return defaults.text(controlModeKey(key));
}

void setControlModeText(UserDefaults& defaults, const std::string& text, const std::string& key) {
    defaults.setText(controlModeKey(key), text);
}

std::optional<Duration> replyWait(const UserDefaults& defaults, const std::string& key) {
    const auto milliseconds = defaults.integer(replyWaitKey(key));
    // Limits the number before it is made a duration. What passes must still match a rung and lie
    // above the protocol's wait, so a stored 50 reads as absent.
    if (!milliseconds || *milliseconds <= 0 || *milliseconds > 1000) {
        return std::nullopt;
    }
    const auto wait = ReplyWait::rung(std::chrono::milliseconds(*milliseconds));
    return wait && *wait > ReplyWait::protocolWait ? wait : std::nullopt;
}

void setReplyWait(UserDefaults& defaults, std::optional<Duration> wait, const std::string& key) {
    // Applies the same test as replyWait, so what is written can be read back. Without a rung
    // above the protocol's wait the key is removed, which also forgets a longer wait stored
    // earlier.
    const auto stored = wait ? ReplyWait::rung(*wait) : std::nullopt;
    if (!stored || *stored <= ReplyWait::protocolWait) {
        defaults.remove(replyWaitKey(key));
        return;
    }
    defaults.setInteger(replyWaitKey(key),
                        std::chrono::duration_cast<std::chrono::milliseconds>(*stored).count());
}

Software software(const UserDefaults& defaults, const std::string& key) {
    const auto dictionary = defaults.dictionary(softwareKey(key));
    if (!dictionary) {
        return {};
    }
    // Looks up each level on its own. A dictionary holding only brightness 0.4 gives 0.4 and an
    // absent contrast, for which SoftwareDimmer then takes its neutral 0.5.
    const auto entry = [&dictionary](std::string_view name) -> std::optional<double> {
        const auto found = dictionary->find(name);
        return found != dictionary->end() ? std::optional(found->second) : std::nullopt;
    };
    return {entry("brightness"), entry("contrast")};
}

void setSoftware(UserDefaults& defaults, double brightness, double contrast,
                 const std::string& key) {
    // Both levels are passed together, so a caller that changes one must supply the current value
    // of the other.
    defaults.setDictionary(softwareKey(key), {{"brightness", brightness}, {"contrast", contrast}});
}

} // namespace glowmere::Store
