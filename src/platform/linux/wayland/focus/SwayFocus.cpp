#include "platform/linux/wayland/focus/SwayFocus.h"

#include "platform/linux/wayland/focus/FocusedOutput.h"
#include "platform/linux/wayland/focus/UnixStream.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace glowmere::linux_backend {

namespace {

// i3's IPC, which Sway speaks: the magic, then the payload's length and the
// message type, both 32 bits in the host's order.
constexpr std::string_view magic = "i3-ipc";
constexpr std::uint32_t getOutputs = 3;
constexpr std::size_t headerSize = magic.size() + 2 * sizeof(std::uint32_t);
// More than any list of outputs; a larger answer is no answer of Sway's.
constexpr std::uint32_t largestReply = 1 << 20;

std::string header(std::uint32_t length, std::uint32_t type) {
    std::string bytes(magic);
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char*>(&type), sizeof type);
    return bytes;
}

} // namespace

std::shared_ptr<SwayFocus> SwayFocus::fromEnvironment(const EnvironmentLookup& environment) {
    const auto socket = environment("SWAYSOCK");
    std::error_code error;
    if (!socket || !std::filesystem::is_socket(*socket, error)) {
        return nullptr;
    }
    return std::make_shared<SwayFocus>(*socket);
}

std::optional<std::string> SwayFocus::focusedConnector() const {
    auto stream = UnixStream::connect(socket_);
    if (!stream || !stream->send(header(0, getOutputs))) {
        return std::nullopt;
    }
    const auto answer = stream->receive(headerSize);
    if (!answer || !answer->starts_with(magic)) {
        return std::nullopt;
    }
    std::uint32_t length = 0;
    std::uint32_t type = 0;
    std::memcpy(&length, answer->data() + magic.size(), sizeof length);
    std::memcpy(&type, answer->data() + magic.size() + sizeof length, sizeof type);
    if (type != getOutputs || length > largestReply) {
        return std::nullopt;
    }
    const auto outputs = stream->receive(length);
    return outputs ? focusedOutputIn(*outputs) : std::nullopt;
}

} // namespace glowmere::linux_backend
