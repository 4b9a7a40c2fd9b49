/*
 * Builds a throwaway sysfs tree on disk for code that reads DRM connectors. Both constructors
 * settle the base folder and call lay(), which creates the entries that are not connectors; add()
 * then puts in one connector per call, and the destructor deletes the tree. The data sits in
 * device folders, and class/drm holds relative links to them, so the links resolve inside the tree
 * wherever it lies.
 */
#include "DrmFakeSysfs.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace glowmere::testing {

namespace {

// Must stay relative: appending an absolute path with / would replace the base folder instead of
// extending it.
const std::filesystem::path gpu = std::filesystem::path("devices") / "pci0000:00" / "0000:00:02.0";

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

} // namespace

FakeSysfs::FakeSysfs() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "glowmere-sysfs-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so pattern names the real folder only after
    // this call.
    if (::mkdtemp(pattern.data()) == nullptr) {
        // Nothing the tree's users do can go on without it.
        std::cerr << "cannot create a temporary folder for the sysfs tree\n";
        std::abort();
    }
    base_ = pattern;
    lay();
}

FakeSysfs::FakeSysfs(std::filesystem::path base) : base_(std::move(base)) {
    lay();
}

void FakeSysfs::lay() {
    std::filesystem::create_directories(drmRoot());
    // What /sys/class/drm holds besides connectors.
    std::filesystem::create_directories(base_ / gpu / "drm" / "card0");
    std::filesystem::create_directory_symlink("../../" / gpu / "drm" / "card0",
                                              drmRoot() / "card0");
    std::filesystem::create_directories(base_ / gpu / "drm" / "renderD128");
    std::filesystem::create_directory_symlink("../../" / gpu / "drm" / "renderD128",
                                              drmRoot() / "renderD128");
    write(drmRoot() / "version", "drm 1.1.0 20060810\n");
}

FakeSysfs::~FakeSysfs() {
    std::error_code ignored;
    // Links are removed without being followed, so a target outside the tree is left alone. The
    // error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(base_, ignored);
}

void FakeSysfs::add(const Connector& connector) {
    const std::string card = connector.name.substr(0, connector.name.find('-'));
    const std::filesystem::path relative = gpu / "drm" / card / connector.name;
    const std::filesystem::path folder = base_ / relative;
    std::filesystem::create_directories(folder);
    // Throws if the link exists already, so a connector name can be added only once per tree.
    std::filesystem::create_directory_symlink("../.." / relative, drmRoot() / connector.name);
    write(folder / "status", connector.status + "\n");
    write(folder / "enabled", connector.status == "connected" ? "enabled\n" : "disabled\n");
    write(folder / "edid", std::string(connector.edid.begin(), connector.edid.end()));
    if (connector.ddc) {
        // The target need not exist. From the connector's folder, ../../../i2c-4 climbs past the
        // card and drm to the GPU's folder.
        std::filesystem::create_symlink(*connector.ddc, folder / "ddc");
    }
    for (const std::string& child : connector.folders) {
        std::filesystem::create_directories(folder / child);
        write(folder / child / "name", "DPDDC-B\n");
    }
    // Comes after the folders because a link may sit inside one of them, as drm_dp_aux3/i2c-6
    // does.
    for (const auto& [name, target] : connector.links) {
        std::filesystem::create_symlink(target, folder / name);
    }
}

} // namespace glowmere::testing
