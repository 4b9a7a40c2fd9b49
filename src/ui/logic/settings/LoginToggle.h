#pragma once

#include "platform/seam/LoginItem.h"

#include <optional>
#include <string>

namespace glowmere::ui::logic {

// The "Open at Login" setting over the platform's login item. It starts from
// the item's state. Each change registers or unregisters the item; a failure
// shows its reason and puts the setting back to the item's real state, and
// that change back is carried out like any other (so the reason shown is the
// last failure's, or none once the change back succeeds).
class LoginToggle {
public:
    // Bounds the changes back, for an item whose state flips under us.
    static constexpr int maximumRounds = 4;

    explicit LoginToggle(LoginItem& item) : item_(item), on_(item.isEnabled()) {}

    bool isOn() const { return on_; }
    const std::optional<std::string>& error() const { return error_; }

    // The user turned the setting on or off.
    void set(bool on);

private:
    LoginItem& item_;
    bool on_;
    std::optional<std::string> error_;
};

} // namespace glowmere::ui::logic
