#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The computer's own name as its firmware gives it in the DMI tables.
namespace glowmere::linux_backend::MachineName {

inline constexpr const char* defaultDmiRoot = "/sys/class/dmi/id";

// The product family ("ThinkPad X1 Carbon Gen 9"), else the product name;
// absent when neither is readable or both are firmware placeholders such as
// "To be filled by O.E.M.".
std::optional<std::string> read(const std::filesystem::path& dmiRoot);

} // namespace glowmere::linux_backend::MachineName
