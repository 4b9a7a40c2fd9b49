#pragma once

#include "platform/seam/DisplayServices.h"
#include "runtime/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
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
    // The VCP type byte of its replies: 0 for a set parameter, 1 for a
    // momentary one; monitors send other values too.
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
    // A reply is ready only this long after its request (to the
    // millisecond, as a recording measured it); earlier reads get the null
    // message.
    Duration replyDelay{};
    // Every transfer takes this long on the bus.
    Duration transferTime{};
    // The status of a lost read; absent for the lab's own "not responding".
    // Over the lab's i2c-dev, an errno value here is also what every
    // transfer the monitor does not take fails with (one without DDC/CI).
    std::optional<std::uint32_t> lostStatus{};
};

// Where a recorded monitor was found on the machine it was recorded on: what
// the diagnosis of a replayed lab tells of it.
struct ConnectionSpec {
    std::optional<std::string> connector; // "card0-DP-1"
    std::optional<unsigned> bus;          // N of /dev/i2c-N
    std::string driver;                   // the card's kernel driver
    std::string adapter;                  // the I2C adapter's name
    // The adapter's I2C_FUNCS. A monitor with them recorded is reached
    // through the i2c-dev transport as on that machine: without
    // I2C_FUNC_I2C, I2C_RDWR is refused and the chip is set instead.
    std::optional<std::uint64_t> i2cFuncs;
    // The kernel driver that held the DDC/CI address 0x37 on the bus ("" when
    // the kernel did not name it); absent when none did. Where one did,
    // I2C_SLAVE answers EBUSY and I2C_SLAVE_FORCE takes the address.
    std::optional<std::string> ddcAddressHolder;
    // The raw EDID as read, damaged or not.
    std::optional<std::vector<std::uint8_t>> edid;
    // How many transfers failed with each errno while recording.
    std::map<int, int> errnoCounts;
    // Why its device did not open there: its handles here fail every
    // transfer and give this as their reason.
    std::optional<std::string> openProblem;
};

// How a monitor takes input switches (VCP 0x60 sets).
struct InputBehaviour {
    enum class Response {
        obey,   // shows the new input
        ignore, // keeps the input it shows
        refuse, // shows the new input, then falls back to the previous one
    };
    Response response = Response::obey;
    // The inputs the response applies to; switches to any other input are
    // obeyed. Empty: every input.
    std::set<std::uint16_t> inputs;
    // Reads of 0x60 report the input the monitor showed this long ago, so a
    // switch shows in them only after this delay.
    Duration reportDelay{};
    // How long a refused switch lasts before the monitor falls back.
    Duration fallbackAfter = std::chrono::seconds(5);
    // Every change of the input it shows takes the display off the online
    // list for this long, as the monitor drops and raises its hot-plug line.
    // Zero for a monitor that keeps the line up.
    Duration hotPlugPulse{};
};

// Changes of the computer's output to a display that the window server turns
// down.
struct OutputRefusals {
    bool off = false;
    bool on = false;
};

struct MonitorSpec {
    std::optional<std::string> name;
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::uint32_t serial = 0;
    // The connector it hangs on; absent: the lab's port of its place.
    std::optional<std::string> connector;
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
    InputBehaviour input;
    OutputRefusals refuseOutput;
    // False for a monitor that is plugged in only later.
    bool connected = true;
    ConnectionSpec connection{};
    // Where the monitor sits on the desktop; absent: the lab does not tell.
    std::optional<DisplayBounds> bounds;
};

struct BuiltInSpec {
    float brightness = 0.5F;
    std::optional<DisplayID> displayID;
    std::optional<std::string> name{};
    // The computer the panel belongs to, as its firmware would name it.
    std::optional<std::string> machine{};
    std::optional<DisplayBounds> bounds{};
};

struct LabSpec {
    std::vector<MonitorSpec> monitors;
    std::optional<BuiltInSpec> builtIn;
    // Keep the settings in the real settings file instead of in memory.
    bool settingsFile = false;
    // What a recording says of the machine it was made on.
    std::optional<std::string> recordedVersion{};
    std::optional<std::string> recordedKernel{};
    // Connected connectors of that machine that had no usable EDID (and so
    // no monitor here).
    std::vector<ConnectionSpec> withoutEdid{};
};

} // namespace glowmere::sim
