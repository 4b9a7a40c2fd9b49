#pragma once

#include "ddc/MonitorCapabilities.h"
#include "model/DisabledDisplay.h"
#include "model/StoreEncoding.h"
#include "platform/seam/DisplayServices.h"
#include "platform/seam/UserDefaults.h"
#include "runtime/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The settings the program keeps between runs, in the user defaults each
// operation is handed.
// Per-monitor settings live under a fixed prefix followed by the monitor's
// display key; the list of monitors whose output is off under
// "disabledDisplays". A value that is missing, of another kind or not
// decodable reads as absent. Used from the main thread.
namespace glowmere::Store {

// Vendor, model and serial number of the display in decimal, joined by "-":
// "16-2-0". Monitors of one model without serial numbers share their key.
std::string displayKey(const DisplayServices& displays, DisplayID id);

// "disabledDisplays"; empty when absent or not decodable.
std::vector<DisabledDisplay> disabledDisplays(const UserDefaults& defaults);
void setDisabledDisplays(UserDefaults& defaults, const std::vector<DisabledDisplay>& displays);

// "capabilities." + key. Absent removes the key, and so does a record that
// has no JSON form.
std::optional<MonitorCapabilities> capabilities(const UserDefaults& defaults,
                                                const std::string& key);
void setCapabilities(UserDefaults& defaults, const std::optional<MonitorCapabilities>& capabilities,
                     const std::string& key);

// "customInputs." + key. Absent removes the key; an empty list is kept as [].
std::optional<std::vector<std::uint16_t>> customInputs(const UserDefaults& defaults,
                                                       const std::string& key);
void setCustomInputs(UserDefaults& defaults,
                     const std::optional<std::vector<std::uint16_t>>& inputs,
                     const std::string& key);

// "hiddenInputs." + key.
std::optional<std::set<std::uint16_t>> hiddenInputs(const UserDefaults& defaults,
                                                    const std::string& key);
void setHiddenInputs(UserDefaults& defaults, const std::set<std::uint16_t>& inputs,
                     const std::string& key);

// "inputAliases." + key.
std::optional<std::map<std::uint16_t, std::string>> inputAliases(const UserDefaults& defaults,
                                                                 const std::string& key);
void setInputAliases(UserDefaults& defaults, const std::map<std::uint16_t, std::string>& aliases,
                     const std::string& key);

// The integers under "focusInput." + key and "macInput." + key. 0 stands for
// absent; so does a missing key and any number outside 1 to 65535.
std::optional<std::uint16_t> focusInput(const UserDefaults& defaults, const std::string& key);
void setFocusInput(UserDefaults& defaults, std::optional<std::uint16_t> input,
                   const std::string& key);
std::optional<std::uint16_t> macInput(const UserDefaults& defaults, const std::string& key);
void setMacInput(UserDefaults& defaults, std::optional<std::uint16_t> input,
                 const std::string& key);

// The text under "controlMode." + key.
std::optional<std::string> controlModeText(const UserDefaults& defaults, const std::string& key);
void setControlModeText(UserDefaults& defaults, const std::string& text, const std::string& key);

// The integer under "replyWait." + key: the milliseconds the monitor needs
// between a request and its reply (100, 200 or 400), as its DDC/CI channel
// learned them, so that a later run starts there. Absent for the protocol's
// 50 ms; absent or any other number removes or reads as absent.
std::optional<Duration> replyWait(const UserDefaults& defaults, const std::string& key);
void setReplyWait(UserDefaults& defaults, std::optional<Duration> wait, const std::string& key);

// The dictionary under "software." + key, with its "brightness" and
// "contrast" entries; each is absent on its own when missing.
struct Software {
    std::optional<double> brightness;
    std::optional<double> contrast;
};
Software software(const UserDefaults& defaults, const std::string& key);
void setSoftware(UserDefaults& defaults, double brightness, double contrast,
                 const std::string& key);

} // namespace glowmere::Store
