#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::linux_backend::AccountFiles {

// One line of the group file (name:password:gid:member,member).
struct Group {
    std::string name;
    std::uint32_t gid = 0;
    std::vector<std::string> members;
};

// The groups of `etc/group` below the root; empty when it cannot be read.
std::vector<Group> groups(const std::filesystem::path& root);

// The user's name and primary group from `etc/passwd` below the root.
struct Account {
    std::string name;
    std::uint32_t primaryGroup = 0;
};
std::optional<Account> account(const std::filesystem::path& root, std::uint32_t uid);

} // namespace glowmere::linux_backend::AccountFiles
