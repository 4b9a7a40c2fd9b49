/*
 * Decides through an exclusive file lock whether this process is the first in the runtime folder,
 * and carries activation requests between processes over a Unix stream socket beside the lock. The
 * process that gets the lock replaces the socket and listens; one that does not get it connects
 * there and reports how that went. The socket listens from the claim on, but connections are
 * accepted only after a callback is installed, so earlier requests wait in the kernel's backlog.
 * The lock lasts as long as its open file.
 */
#include "ui/SingleInstance.h"

#include "platform/log/Log.h"
#include "platform/seam/AppIdentity.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

namespace glowmere::ui {

namespace {

constexpr char request[] = "activate\n";
// A second start right after the first may find the lock held before the
// first one listens.
constexpr int connectAttempts = 20;
// Twenty failed attempts, each followed by this pause, add up to about 500 ms before the caller
// gives up.
constexpr auto connectPause = std::chrono::milliseconds(25);

std::optional<sockaddr_un> addressOf(const std::filesystem::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socket.string();
    // The field must also hold the terminating zero. With Linux's 108 bytes the longest path that
    // passes is 107 bytes; one of 108 is refused here instead of being cut short.
    if (path.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

FileDescriptor unixSocket() {
    return FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

// Call it only with the lock held, since it removes whatever is at the path. The result is an
// invalid descriptor when the path is too long or a socket call fails.
FileDescriptor listenAt(const std::filesystem::path& socket) {
    const auto address = addressOf(socket);
    FileDescriptor listener = unixSocket();
    if (!address || !listener.valid()) {
        return {};
    }
    // Holding the lock, whatever is left at the path is a dead instance's.
    ::unlink(socket.c_str());
    // bind refuses a path that already exists, which is why the unlink has to come before it.
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) !=
            0 ||
        ::listen(listener.get(), 4) != 0) {
        return {};
    }
    ::fcntl(listener.get(), F_SETFL, ::fcntl(listener.get(), F_GETFL) | O_NONBLOCK);
    return listener;
}

// 0 once the running instance has been asked, else the last attempt's errno.
int askToActivate(const std::filesystem::path& socket) {
    const auto address = addressOf(socket);
    if (!address) {
        return ENAMETOOLONG;
    }
    int error = 0;
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        // Each attempt gets a fresh socket, because the state of one after a failed connect is not
        // something to build on.
        const FileDescriptor connection = unixSocket();
        if (connection.valid() &&
            ::connect(connection.get(), reinterpret_cast<const sockaddr*>(&*address),
                      sizeof(*address)) == 0) {
            // The connection is the request: the running one may close it
            // before these words arrive, which is no failure.
            [[maybe_unused]] const auto sent =
                ::send(connection.get(), request, sizeof(request) - 1, MSG_NOSIGNAL);
            return 0;
        }
        // Taken before the pause, which may change errno.
        error = errno;
        std::this_thread::sleep_for(connectPause);
    }
    return error;
}

} // namespace

SingleInstance::Claim
SingleInstance::claim(const std::optional<std::filesystem::path>& runtimeFolder) {
    // A relative folder counts as none: it would name another place for each working directory.
    if (!runtimeFolder || !runtimeFolder->is_absolute()) {
        Log::ui().notice("No XDG_RUNTIME_DIR: a second start will not find this one");
        return {};
    }
    const std::string name = applicationIdentifier;
    const auto lockPath = *runtimeFolder / (name + ".lock");
    const auto socketPath = *runtimeFolder / (name + ".socket");
    FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock.valid()) {
        Log::ui().error("Cannot open {}: {}", lockPath.string(), std::strerror(errno));
        return {};
    }
    // The kernel drops this lock when the holder's open file is gone, even after a crash. The lock
    // file itself may therefore stay behind; its mere presence means nothing.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            Log::ui().error("Cannot lock {}: {}", lockPath.string(), std::strerror(errno));
            return {};
        }
        const int error = askToActivate(socketPath);
        if (error == 0) {
            Log::ui().notice("Glowmere already runs; asked it to show its displays");
            return {nullptr, true, true};
        }
        Log::ui().error("Glowmere already runs but does not answer at {}: {}", socketPath.string(),
                        std::strerror(error));
        return {nullptr, true, false};
    }
    FileDescriptor listener = listenAt(socketPath);
    // Without a listener this process is still the primary, because it holds the lock. Later
    // starts then end without an answer.
    if (!listener.valid()) {
        Log::ui().error("Cannot listen at {}: {}", socketPath.string(), std::strerror(errno));
    }
    return {std::unique_ptr<SingleInstance>(
                new SingleInstance(std::move(lock), std::move(listener), socketPath)),
            false, false};
}

SingleInstance::SingleInstance(FileDescriptor lock, FileDescriptor listener,
                               std::filesystem::path socket)
    : lock_(std::move(lock)), listener_(std::move(listener)), socket_(std::move(socket)) {}

// The socket file is removed while the lock is still held, as the members are destroyed after this
// body. Removed after the lock is released, the path could already belong to the next instance.
SingleInstance::~SingleInstance() {
    notifier_.reset();
    if (listener_.valid()) {
        ::unlink(socket_.c_str());
    }
}

// A further call replaces the callback and keeps the notifier. Requests already in the backlog
// make the notifier fire once the event loop runs.
void SingleInstance::onActivation(std::function<void()> activate) {
    activate_ = std::move(activate);
    if (!listener_.valid() || notifier_) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(listener_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { acceptRequests(); });
}

void SingleInstance::acceptRequests() {
    bool asked = false;
    // The listener does not block, so accept4 fails once the backlog is empty and ends the loop.
    // Three waiting connections lead to one call of the callback, not three.
    while (true) {
        const FileDescriptor connection(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection.valid()) {
            break;
        }
        // Any connection is a request: a later start of the same user (the
        // runtime folder is the user's own) has nothing else to say.
        asked = true;
    }
    if (asked && activate_) {
        Log::ui().notice("A second start asked to show the displays");
        activate_();
    }
}

} // namespace glowmere::ui
