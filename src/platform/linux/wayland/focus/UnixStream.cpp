/*
 * Carries bytes over a local stream socket without waiting forever on a silent peer. Sending and
 * both ways of receiving loop over partial transfers, and each turn first waits in ready() for the
 * socket. A failure partway gives no partial result.
 */
#include "platform/linux/wayland/focus/UnixStream.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace glowmere::linux_backend {

std::optional<UnixStream> UnixStream::connect(const std::string& path) {
    sockaddr_un address{};
    // The path must leave room for its terminating zero: with Linux's 108-byte sun_path, 107
    // characters fit and 108 are refused.
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.valid() ||
        ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return std::nullopt;
    }
    return UnixStream(std::move(socket));
}

// The limit covers one wait, not a whole transfer, and starts anew after a signal. A hang-up or
// socket error also counts as ready; the read or send that follows then reports it.
bool UnixStream::ready(short events) {
    pollfd watched{socket_.get(), events, 0};
    int result = 0;
    do {
        result = poll(&watched, 1, static_cast<int>(limit.count()));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

bool UnixStream::send(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!ready(POLLOUT)) {
            return false;
        }
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // could end the process.
        const ssize_t written = ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A count of 0 returns an empty string without touching the socket.
std::optional<std::string> UnixStream::receive(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t have = 0;
    while (have < count) {
        if (!ready(POLLIN)) {
            return std::nullopt;
        }
        const ssize_t got = ::read(socket_.get(), bytes.data() + have, count - have);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return std::nullopt;
        }
        have += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::optional<std::string> UnixStream::receiveAll() {
    std::string bytes;
    std::array<char, 4096> chunk{};
    while (true) {
        if (!ready(POLLIN)) {
            return std::nullopt;
        }
        const ssize_t got = ::read(socket_.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        // Here the peer's close is the normal end, while receive() treats it as a failure.
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

} // namespace glowmere::linux_backend
