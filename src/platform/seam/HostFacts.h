#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glowmere {

// What the host says about the ways to its monitors, gathered for the
// diagnosis (`glowmere --diagnose`) and a bug report: plain facts, judged
// elsewhere (HostDiagnosis). Every field comes from the host as it is, so a
// recorded machine can give the same facts back in the lab.

// Whether the kernel has its I2C character devices.
enum class I2CDevModule { loaded, builtIn, absent };

// The user the program runs as.
struct UserFacts {
    std::uint32_t uid = 0;
    std::string name;
    // The groups this process has now (primary and supplementary).
    std::vector<std::uint32_t> processGroups;
    // The groups that list the user in the group file, by name: after the
    // next login the process has them.
    std::vector<std::string> listedGroups;
};

// One /dev/i2c-N device.
struct I2CNodeFacts {
    unsigned bus = 0;
    bool exists = true;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    // The group's name as the group file gives it; empty when it has none.
    std::string groupName;
    // Permission bits, e.g. 0660.
    std::uint32_t mode = 0;
    // An access list entry (the seat's uaccess) lets the user read and write.
    bool aclGrantsUser = false;
    // errno of an attempt to open it for reading and writing; 0 when it opened.
    int openError = 0;
    // The adapter's name as the kernel gives it ("AMDGPU DM aux hw bus 1",
    // "DPMST", "NVIDIA i2c adapter 3 at 1:00.0").
    std::string adapterName;
    // I2C_FUNCS of the adapter, when it opened.
    std::optional<std::uint64_t> functions;
    // Whether a kernel driver holds the DDC/CI address 0x37 (I2C_SLAVE
    // answers EBUSY), and the driver's name when the kernel tells it.
    bool ddcAddressBound = false;
    std::string ddcAddressDriver;
};

// A connected DRM connector.
struct ConnectorFacts {
    std::string name; // "card0-DP-1"
    bool external = true;
    std::optional<unsigned> bus;
    std::vector<std::uint8_t> edid;
    // The kernel driver of its graphics card ("amdgpu", "i915", "nvidia").
    std::string driver;
};

// The udev rules that give i2c-dev devices to users.
struct UdevFacts {
    // Rule files (by name) that hand i2c-dev devices to the seat's user.
    std::vector<std::string> seatRules;
    // Rule files that give i2c-dev devices to the i2c group.
    std::vector<std::string> groupRules;
};

// The desktop session.
struct SessionFacts {
    // "x11", "wayland" or "none".
    std::string type = "none";
    // Where the display services come from: "Wayland (wlroots)", "RandR", "DRM".
    std::string displaySource;
    // Outputs by name, with whether their gamma can be set.
    std::map<std::string, bool> gammaByOutput;
    // The tray that would show the icon: "StatusNotifierItem" (a host is
    // registered with the session bus's watcher), "XEmbed" (the X screen's
    // system tray selection has an owner), or empty for none.
    std::string trayHost;
    // Another Glowmere owns its name on the session bus.
    bool programRunning = false;
    bool lightSensor = false;
};

struct HostFacts {
    std::string kernel;
    std::string version;
    I2CDevModule module = I2CDevModule::absent;
    UserFacts user;
    // The i2c group's id, when the group file has the group.
    std::optional<std::uint32_t> i2cGroup;
    UdevFacts udev;
    std::vector<I2CNodeFacts> nodes;
    std::vector<ConnectorFacts> connectors;
    SessionFacts session;
};

// The backend's source of these facts.
class HostInspector {
public:
    virtual ~HostInspector() = default;
    virtual HostFacts inspect() const = 0;
};

} // namespace glowmere
