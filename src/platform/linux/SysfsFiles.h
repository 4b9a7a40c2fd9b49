#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Small, failure-tolerant reads of sysfs: attributes, links and folders.
// Nothing here throws; whatever cannot be read is absent.
namespace glowmere::linux_backend::Sysfs {

// At most `limit` bytes of the regular file (a symbolic link is not
// followed); absent when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path,
                                                  std::size_t limit);
// The file's text with trailing white space removed.
std::optional<std::string> readText(const std::filesystem::path& path);
// The target of a symbolic link, as stored; absent when it is none.
std::optional<std::string> readLink(const std::filesystem::path& path);
// The names in a folder (following a link to it), sorted; absent when it
// cannot be listed.
std::optional<std::vector<std::string>> list(const std::filesystem::path& folder);
// Whether the path is a folder itself, not a link to one.
bool isRealFolder(const std::filesystem::path& path);

} // namespace glowmere::linux_backend::Sysfs
