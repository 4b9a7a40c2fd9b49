/*
 * Reads small sysfs entries and turns failures into absent values, so callers need no exception
 * handling. Text reading builds on the bounded byte reader, while links and folders go through
 * std::filesystem with error codes.
 */
#include "platform/linux/SysfsFiles.h"

#include "platform/seam/FileDescriptor.h"

#include <algorithm>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace glowmere::linux_backend::Sysfs {

namespace {

// Attributes read as text are a word or two ("connected").
constexpr std::size_t textLimit = 4096;

} // namespace

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path,
                                                  std::size_t limit) {
    // O_NOFOLLOW refuses a link only as the last part of the path; linked folders before it are
    // still followed.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY));
    if (!file.valid()) {
        return std::nullopt;
    }
    // The buffer is allocated at the full limit and cut to size at the end, so callers should pass
    // a modest limit. Longer content is cut off without notice.
    std::vector<std::uint8_t> bytes(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, limit - filled);
        // A signal that interrupts the read is no failure; the same position is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        // End of file before the limit is the usual case for an attribute.
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> readText(const std::filesystem::path& path) {
    const auto bytes = readFile(path, textLimit);
    if (!bytes) {
        return std::nullopt;
    }
    std::string text(bytes->begin(), bytes->end());
    // An attribute of "connected\n" becomes "connected"; one of only white space becomes an empty
    // string, which is present, not absent.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\t' ||
                             text.back() == '\r' || text.back() == '\0')) {
        text.pop_back();
    }
    return text;
}

std::optional<std::string> readLink(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) {
        return std::nullopt;
    }
    return target.string();
}

std::optional<std::vector<std::string>> list(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator iterator(folder, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    // A failure partway ends the loop and keeps the names read so far; only a failed opening makes
    // the list absent.
    for (const std::filesystem::directory_iterator end; iterator != end;
         iterator.increment(error)) {
        if (error) {
            break;
        }
        names.push_back(iterator->path().filename().string());
    }
    // Directory order is unspecified, so sorting gives callers a stable order.
    std::sort(names.begin(), names.end());
    return names;
}

bool isRealFolder(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status looks at the link itself, and on an error its type is not a directory, so the
    // answer is false.
    return std::filesystem::symlink_status(path, error).type() ==
           std::filesystem::file_type::directory;
}

} // namespace glowmere::linux_backend::Sysfs
