/*
 * Carries the user's choice to the login item, and after a failure follows the item's real state
 * until both agree or the rounds run out.
 */
#include "ui/logic/settings/LoginToggle.h"

#include "platform/log/Log.h"

namespace glowmere::ui::logic {

void LoginToggle::set(bool on) {
    bool wanted = on;
    for (int round = 0; round < maximumRounds; ++round) {
        on_ = wanted;
        const auto failure = wanted ? item_.registerItem() : item_.unregisterItem();
        if (!failure) {
            error_.reset();
            return;
        }
        Log::ui().error("Couldn't {} the login item: {}", wanted ? "register" : "unregister",
                        *failure);
        error_ = failure;
        const bool real = item_.isEnabled();
        // The call failed, yet the item is in the wanted state: nothing to change back, and the
        // reason stays shown.
        if (real == wanted) {
            return;
        }
        wanted = real;
    }
    on_ = wanted;
}

} // namespace glowmere::ui::logic
