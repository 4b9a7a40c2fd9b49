#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace glowmere::AtomicFile {

// What went wrong, as one line naming the step and the path.
struct Error {
    std::string message;
};

struct ReadResult {
    enum class Status { read, missing, failed };
    Status status;
    std::string bytes; // when read
    std::string error; // when failed
};

// The whole content of a file, read through symbolic links; `missing` when
// there is no file at the path. Anything but a regular file (a FIFO, a
// socket, a device, a folder) is `failed` and never read: opening does not
// wait for a FIFO's writer.
ReadResult read(const std::filesystem::path& file);

// Creates the folder and every missing folder above it with mode 0700.
std::optional<Error> createFolders(const std::filesystem::path& folder);

// Called once the temporary file is complete and on disk, just before it
// replaces the file.
using BeforeReplace = std::function<void(const std::filesystem::path& temporary)>;

// Replaces the file with the bytes so that a reader, also after a crash or
// power loss, finds either the old file whole or the new one: a temporary
// file of mode 0600 in the same folder, fsync, rename over the file, fsync of
// the folder. Creates the folder (0700) when missing. On failure the old file
// is untouched and the temporary file removed. A symbolic link at the path
// stays: the file it leads to is replaced, in that file's folder.
std::optional<Error> write(const std::filesystem::path& file, std::string_view bytes,
                           const BeforeReplace& beforeReplace = {});

// Renames the file to its name + suffix, or, when that name is taken, to the
// first free one of suffix + "-1", "-2", ...: an earlier file kept aside is
// never replaced. The new path, or the error.
std::variant<std::filesystem::path, Error> moveAside(const std::filesystem::path& file,
                                                     std::string_view suffix);

} // namespace glowmere::AtomicFile
