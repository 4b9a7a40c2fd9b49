#pragma once

#include "platform/DisplayServices.h"
#include "runtime/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace glowmere::sim {

// A VCP code a simulated monitor answers: its value, or a valid reply with a
// non-zero result code.
struct FeatureSpec {
    bool supported = true;
    std::uint16_t current = 0;
    std::uint16_t maximum = 0;
    // 0 for a set parameter, 1 for a momentary one.
    std::uint8_t type = 0;
};

// Faults of one monitor's DDC/CI. Shares are probabilities per reply read,
// drawn from a generator seeded with `seed`, so a lab run is reproducible.
struct FaultSpec {
    std::uint64_t seed = 1;
    double lost = 0;        // the read fails with an error status
    double garbage = 0;     // the reply is random bytes
    double badChecksum = 0; // the reply's checksum is wrong
    double wrongCode = 0;   // the reply is for another VCP code
    double nullReply = 0;   // the monitor answers with the null message
    // The first service handles created for this monitor fail every transfer.
    int staleHandles = 0;
    // A reply is ready only this long after its request; earlier reads get
    // the null message.
    Duration replyDelay{};
    // Every transfer takes this long on the bus.
    Duration transferTime{};
};

struct MonitorSpec {
    std::optional<std::string> name;
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::uint32_t serial = 0;
    // Absent: derived from vendor and product. Present but absent inside: the
    // framebuffer has no EDID UUID.
    std::optional<std::optional<std::string>> edidUUID;
    bool ddc = true;
    std::optional<std::string> capabilities;
    std::map<std::uint8_t, FeatureSpec> vcp;
    FaultSpec faults;
    std::optional<DisplayID> displayID;
    // Bytes per capabilities fragment, 1 to 32.
    int fragmentSize = 32;
    // What the monitor reads back from VCP 0x60 for the input it shows, when
    // that differs from the value that selects the input.
    std::map<std::uint16_t, std::uint16_t> inputReadback;
    // Samples per gamma table; 0 for a display whose gamma cannot be set.
    std::uint32_t gammaCapacity = 1024;
};

struct BuiltInSpec {
    float brightness = 0.5F;
    std::optional<DisplayID> displayID;
    std::optional<std::string> name;
};

struct LabSpec {
    std::vector<MonitorSpec> monitors;
    std::optional<BuiltInSpec> builtIn;
    // Keep the settings in the real settings file instead of in memory.
    bool settingsFile = false;
};

} // namespace glowmere::sim
