#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::testing {

// A sysfs tree in a temporary folder, laid out as the kernel lays it out:
// connector folders under the GPU's device folder, each linked from
// class/drm, with their status and edid attributes and their DDC buses.
class FakeSysfs {
public:
    struct Connector {
        std::string name; // "card0-DP-1"
        std::vector<std::uint8_t> edid;
        std::string status = "connected";
        // Target of the connector's `ddc` link, e.g. "../../../i2c-4".
        std::optional<std::string> ddc;
        // Folders below the connector, e.g. "i2c-7" or "drm_dp_aux0/i2c-9".
        std::vector<std::string> folders;
        // Further links below the connector: name and target.
        std::vector<std::pair<std::string, std::string>> links = {};
    };

    FakeSysfs();
    // The tree in the folder given, which it removes when it goes away.
    explicit FakeSysfs(std::filesystem::path base);
    ~FakeSysfs();
    FakeSysfs(const FakeSysfs&) = delete;
    FakeSysfs& operator=(const FakeSysfs&) = delete;

    void add(const Connector& connector);
    // What stands for /sys/class/drm.
    std::filesystem::path drmRoot() const { return base_ / "class" / "drm"; }

private:
    void lay();

    std::filesystem::path base_;
};

} // namespace glowmere::testing
