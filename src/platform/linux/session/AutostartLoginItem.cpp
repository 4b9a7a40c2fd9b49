/*
 * Switches opening at login on and off by writing or deleting one desktop entry, and reads the
 * state back from that same file. No state is cached, so a change made to the file by another
 * program shows at the next query. The operations that change something return nothing on success
 * and a readable message on failure.
 */
#include "platform/linux/session/AutostartLoginItem.h"

#include "platform/linux/session/DesktopEntry.h"
#include "platform/seam/AppIdentity.h"
#include "platform/seam/FileDescriptor.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/XdgPaths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <string_view>
#include <system_error>

namespace glowmere::linux_backend {

namespace fs = std::filesystem;

namespace {

// The error code is a parameter because the callers get it from different places: errno, an
// error_code or the result of a close.
std::string failure(std::string_view action, const fs::path& path, int code) {
    return fmt::format("Couldn't {} {}: {}", action, path.string(), std::strerror(code));
}

std::optional<std::string> writeFile(const fs::path& file, std::string_view bytes) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        return failure("write", file, errno);
    }
    // A write may take only part of the bytes: if 100 of 250 are written, the loop goes on with
    // the remaining 150. An interrupted call is repeated with the same bytes.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd.get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failure("write", file, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Some file systems report a failed write only at close, so the descriptor is closed
    // explicitly here, where the error can still be returned.
    if (const int error = fd.close(); error != 0) {
        return failure("write", file, error);
    }
    return std::nullopt;
}

} // namespace

std::optional<fs::path> AutostartLoginItem::configHome(const Environment& environment) {
    return XdgPaths::configHome(environment);
}

std::unique_ptr<AutostartLoginItem>
AutostartLoginItem::fromEnvironment(const Environment& environment) {
    const auto home = configHome(environment);
    if (!home) {
        return nullptr;
    }
    return std::make_unique<AutostartLoginItem>(*home);
}

AutostartLoginItem::AutostartLoginItem(const fs::path& configHome)
    : entry_(configHome / "autostart" / (std::string(applicationIdentifier) + ".desktop")) {}

bool AutostartLoginItem::isEnabled() const {
    // A file that is missing or cannot be read counts as not enabled.
    const AtomicFile::ReadResult file = AtomicFile::read(entry_);
    return file.status == AtomicFile::ReadResult::Status::read &&
           DesktopEntry::startsAtLogin(file.bytes);
}

std::optional<std::string> AutostartLoginItem::registerItem() {
    std::error_code error;
    // The path is looked up at each registration, so registering again after the program has moved
    // updates the entry.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return failure("find the program's own path in", "/proc/self/exe", error.value());
    }
    const fs::path folder = entry_.parent_path();
    fs::create_directories(folder, error);
    if (error) {
        return failure("create", folder, error.value());
    }
    return writeFile(entry_, DesktopEntry::autostartEntry("Glowmere", executable));
}

std::optional<std::string> AutostartLoginItem::unregisterItem() {
    // An entry that is already gone is the wanted end state, so ENOENT counts as success.
    if (::unlink(entry_.c_str()) != 0 && errno != ENOENT) {
        return failure("remove", entry_, errno);
    }
    return std::nullopt;
}

} // namespace glowmere::linux_backend
