/*
 * Finds the command socket of the running Hyprland instance once, then opens a new connection for
 * each question and leaves the reading of the answer to focusedOutputIn.
 */
#include "platform/linux/wayland/focus/HyprlandFocus.h"

#include "platform/linux/wayland/focus/FocusedOutput.h"
#include "platform/linux/wayland/focus/UnixStream.h"

#include <filesystem>
#include <vector>

namespace glowmere::linux_backend {

std::shared_ptr<HyprlandFocus>
HyprlandFocus::fromEnvironment(const EnvironmentLookup& environment) {
    const auto instance = environment("HYPRLAND_INSTANCE_SIGNATURE");
    // The value becomes one folder name in the path below, so a slash, which would lead elsewhere,
    // rules it out.
    if (!instance || instance->empty() || instance->find('/') != std::string::npos) {
        return nullptr;
    }
    std::vector<std::filesystem::path> folders;
    if (const auto runtime = environment("XDG_RUNTIME_DIR"); runtime && !runtime->empty()) {
        folders.emplace_back(std::filesystem::path(*runtime) / "hypr");
    }
    folders.emplace_back("/tmp/hypr");
    for (const auto& folder : folders) {
        const auto socket = folder / *instance / ".socket.sock";
        // With an error code a missing folder counts as no socket instead of throwing.
        std::error_code error;
        if (std::filesystem::is_socket(socket, error)) {
            return std::make_shared<HyprlandFocus>(socket.string());
        }
    }
    return nullptr;
}

std::optional<std::string> HyprlandFocus::focusedConnector() const {
    auto stream = UnixStream::connect(socket_);
    if (!stream || !stream->send("j/monitors")) {
        return std::nullopt;
    }
    // No length precedes the answer, so its end is the peer's close.
    const auto monitors = stream->receiveAll();
    return monitors ? focusedOutputIn(*monitors) : std::nullopt;
}

} // namespace glowmere::linux_backend
