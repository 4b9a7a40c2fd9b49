/*
 * Reads whole files, replaces them through a temporary file and a rename, and moves them out of
 * the way, reporting failures as values with the step, path and system error. A replacement first
 * resolves symbolic links and creates the folder, then fills, syncs and closes the temporary file
 * before renaming it. That order matters: the target keeps its old content until the new content
 * is complete on disk. A small guard object removes the temporary file on the early returns before
 * the rename.
 */
#include "platform/store/AtomicFile.h"

#include "platform/seam/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <vector>

namespace glowmere::AtomicFile {

namespace {

namespace fs = std::filesystem;

// The error code is passed in, not read from `errno` here, because building the message may itself
// change `errno`.
Error failure(std::string_view step, const fs::path& path, int code) {
    return Error{fmt::format("{} {}: {}", step, path.string(), std::strerror(code))};
}

// Writes every byte, resuming after interruptions and short writes; 0 or errno.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
    // Two copies would both remove the same path, so the guard cannot be copied.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!committed_) {
            ::unlink(path_.c_str());
        }
    }
    const fs::path& path() const { return path_; }
    void commit() { committed_ = true; }

private:
    fs::path path_;
    bool committed_ = false;
};

// `lstat` does not follow links, so a symbolic link whose target is gone still counts as taken.
bool isTaken(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool isFolder(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string_view kindOf(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return "a folder";
    }
    if (S_ISFIFO(status.st_mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(status.st_mode)) {
        return "a socket";
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return "a device";
    }
    return "not a file";
}

// The file a path names once its symbolic links are followed, so that a
// settings file linked from elsewhere stays linked: the last link's target,
// made absolute, which may not exist yet. A loop of links gives the path
// itself, which the rename then replaces.
fs::path throughLinks(const fs::path& file) {
    constexpr int maximumLinks = 40;
    fs::path current = file;
    for (int followed = 0; followed < maximumLinks; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(current, error)) {
            return current;
        }
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            return current;
        }
        // A relative target counts from the folder of the link: /a/b/conf linked to ../c/conf
        // gives /a/b/../c/conf.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return file;
}

} // namespace

ReadResult read(const fs::path& file) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        // ENOTDIR: a folder on the way is a file, so there is no file either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return {ReadResult::Status::missing, {}, {}};
        }
        return {ReadResult::Status::failed, {}, failure("cannot open", file, errno).message};
    }
    // Inspecting the open descriptor, not the path, ensures that the file checked is the one read,
    // even if the path is replaced meanwhile.
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        return {ReadResult::Status::failed, {}, failure("cannot inspect", file, errno).message};
    }
    if (!S_ISREG(status.st_mode)) {
        return {ReadResult::Status::failed,
                {},
                fmt::format("{} is not a regular file but {}", file.string(), kindOf(status))};
    }
    std::string bytes;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {ReadResult::Status::failed, {}, failure("cannot read", file, errno).message};
        }
        // An empty file ends here at once with status `read` and no bytes, which keeps it distinct
        // from a missing one.
        if (count == 0) {
            return {ReadResult::Status::read, std::move(bytes), {}};
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

std::optional<Error> createFolders(const fs::path& folder) {
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0) {
            // Saved first, because the `stat` in `isFolder` may overwrite `errno`. For /a/b the
            // loop tries /, /a and /a/b; a failed `mkdir` is fine wherever a folder already
            // stands.
            const int code = errno;
            if (!isFolder(partial)) {
                return failure("cannot create folder", partial, code);
            }
        }
    }
    return std::nullopt;
}

std::optional<Error> write(const fs::path& path, std::string_view bytes,
                           const BeforeReplace& beforeReplace) {
    const fs::path file = throughLinks(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (auto error = createFolders(folder)) {
        return error;
    }

    std::string pattern = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
    // `mkostemp` replaces the X characters in `pattern` itself, so from here on `pattern` holds
    // the real name. The file shares the target's folder because a rename cannot cross file
    // systems.
    FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return failure("cannot create a temporary file in", folder, errno);
    }
    TemporaryFile temporary{fs::path(pattern)};
    // Sets the mode exactly, whatever the umask. The replaced file's own mode is not carried over.
    if (::fchmod(fd.get(), 0600) != 0) {
        return failure("cannot set the mode of", temporary.path(), errno);
    }
    if (const int code = writeAll(fd.get(), bytes)) {
        return failure("cannot write", temporary.path(), code);
    }
    // Without this sync, a crash after the rename could leave the new name on incomplete content.
    if (::fsync(fd.get()) != 0) {
        return failure("cannot sync", temporary.path(), errno);
    }
    if (const int code = fd.close()) {
        return failure("cannot close", temporary.path(), code);
    }
    if (beforeReplace) {
        beforeReplace(temporary.path());
    }
    if (::rename(temporary.path().c_str(), file.c_str()) != 0) {
        return failure("cannot replace", file, errno);
    }
    // Must directly follow the rename. An error returned below comes with the new file already in
    // place.
    temporary.commit();

    // The rename lasts only once the folder's entry is on disk too. Some file
    // systems cannot sync a folder; the rename has happened there all the same.
    const FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.valid()) {
        return failure("cannot open folder", folder, errno);
    }
    if (::fsync(folderFd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return failure("cannot sync folder", folder, errno);
    }
    return std::nullopt;
}

// With suffix ".old", if a.json.old and a.json.old-1 are taken, a.json becomes a.json.old-2.
// Unlike `write`, this does not follow a symbolic link at the path: the link itself is renamed.
std::variant<fs::path, Error> moveAside(const fs::path& file, std::string_view suffix) {
    const std::string base = file.string() + std::string(suffix);
    fs::path target = base;
    for (int number = 1; isTaken(target); ++number) {
        target = fmt::format("{}-{}", base, number);
    }
    if (::rename(file.c_str(), target.c_str()) != 0) {
        return failure("cannot move aside", file, errno);
    }
    return target;
}

} // namespace glowmere::AtomicFile
