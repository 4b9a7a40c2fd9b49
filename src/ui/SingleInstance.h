#pragma once

#include "platform/seam/FileDescriptor.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace glowmere::ui {

// One running interface per user session. The first start holds a lock in
// the session's runtime folder ($XDG_RUNTIME_DIR) and listens beside it; a
// later start finds the lock taken, asks the running one to show itself and
// ends.
class SingleInstance {
public:
    struct Claim {
        // Set when this process is the one that runs.
        std::unique_ptr<SingleInstance> primary;
        // True when another process runs: this one should end, with success
        // when the running one took the request to show itself.
        bool handedOver = false;
        bool answered = false;
    };

    // Becomes the running instance, or hands an activation request to the
    // one that runs. Without a runtime folder (or when the lock cannot be
    // made) neither happens, and the process runs on its own.
    static Claim claim(const std::optional<std::filesystem::path>& runtimeFolder);

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Called on the GUI thread each time a later start asks to be shown.
    // Needs the Qt application.
    void onActivation(std::function<void()> activate);

private:
    SingleInstance(FileDescriptor lock, FileDescriptor listener, std::filesystem::path socket);
    void acceptRequests();

    FileDescriptor lock_;
    FileDescriptor listener_;
    const std::filesystem::path socket_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> activate_;
};

} // namespace glowmere::ui
