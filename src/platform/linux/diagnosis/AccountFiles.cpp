/*
 * Reads the colon-separated passwd and group files line by line and turns usable lines into
 * records. Both readers share the same helpers: eachLine drops empty lines and comments, fields
 * splits, and number checks the ids. A malformed line is skipped and does not end the reading.
 */
#include "platform/linux/diagnosis/AccountFiles.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace glowmere::linux_backend::AccountFiles {

namespace {

// Keeps empty parts, so positions stay fixed: "i2c:x:108:" gives four parts, the last one empty.
std::vector<std::string> fields(std::string_view line, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        parts.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The whole text must be a decimal number that fits 32 bits; "12a" and "4294967296" both give
// nothing.
std::optional<std::uint32_t> number(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

template <typename Visit> void eachLine(const std::filesystem::path& file, Visit visit) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() != '#') {
            visit(line);
        }
    }
}

} // namespace

std::vector<Group> groups(const std::filesystem::path& root) {
    std::vector<Group> found;
    eachLine(root / "etc" / "group", [&](const std::string& line) {
        const auto parts = fields(line, ':');
        const auto gid = parts.size() >= 3 ? number(parts[2]) : std::nullopt;
        if (!gid) {
            return;
        }
        Group group{parts[0], *gid, {}};
        // Splitting an empty list would yield one member with an empty name.
        if (parts.size() >= 4 && !parts[3].empty()) {
            group.members = fields(parts[3], ',');
        }
        found.push_back(std::move(group));
    });
    return found;
}

std::optional<Account> account(const std::filesystem::path& root, std::uint32_t uid) {
    std::optional<Account> found;
    eachLine(root / "etc" / "passwd", [&](const std::string& line) {
        const auto parts = fields(line, ':');
        // The first usable line for the uid wins. An id that does not parse compares unequal to
        // any uid, so its line is passed over.
        if (found || parts.size() < 4 || number(parts[2]) != uid) {
            return;
        }
        if (const auto gid = number(parts[3])) {
            found = Account{parts[0], *gid};
        }
    });
    return found;
}

} // namespace glowmere::linux_backend::AccountFiles
