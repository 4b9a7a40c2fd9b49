#pragma once

#include "platform/seam/IdleMonitor.h"

#include <memory>
#include <optional>
#include <string>

namespace glowmere::linux_backend {

// GNOME's idle time: Mutter's org.gnome.Mutter.IdleMonitor on the session
// bus (its core monitor, every input device). A watch adds an idle watch
// for the time given (AddIdleWatch); when it fires a user-active watch
// (AddUserActiveWatch) reports the first input after it. Each watch has a
// connection and an event thread of its own and removes its watches at its
// end.
class MutterIdleMonitor final : public IdleMonitor {
public:
    // On the session bus at the address (else the user's); null where no
    // Mutter tells its idle time there.
    static std::shared_ptr<MutterIdleMonitor>
    open(const std::optional<std::string>& busAddress = std::nullopt);

    Subscription watch(Duration after, std::function<void(bool idle)> handler) override;

private:
    explicit MutterIdleMonitor(std::optional<std::string> address) : address_(std::move(address)) {}

    const std::optional<std::string> address_;
};

} // namespace glowmere::linux_backend
