#pragma once

#include "platform/seam/FileDescriptor.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glowmere::linux_backend {

// A connection to a local stream socket, as the compositors' command
// sockets take them, every read and write given up after the time limit.
class UnixStream {
public:
    static constexpr std::chrono::milliseconds limit{500};

    // Null when nothing listens at the path.
    static std::optional<UnixStream> connect(const std::string& path);

    bool send(std::string_view bytes);
    // Exactly `count` bytes; absent when the peer closed or went quiet first.
    std::optional<std::string> receive(std::size_t count);
    // Everything until the peer closes; absent when it goes quiet first.
    std::optional<std::string> receiveAll();

private:
    explicit UnixStream(FileDescriptor socket) : socket_(std::move(socket)) {}
    bool ready(short events);

    FileDescriptor socket_;
};

} // namespace glowmere::linux_backend
