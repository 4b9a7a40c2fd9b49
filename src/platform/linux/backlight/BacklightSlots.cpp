/*
 * Wraps one shared backlight in two lambdas that serve as brightness slots. Each asks the
 * predicate first and touches the backlight only for a display it accepts.
 */
#include "platform/linux/backlight/BacklightSlots.h"

namespace glowmere::linux_backend::BacklightSlots {

void fill(PrivateAPI::Slots& slots, std::shared_ptr<const Backlight> backlight,
          std::function<bool(DisplayID)> isBuiltIn) {
    if (!backlight || !isBuiltIn) {
        return;
    }
    // Both lambdas hold this one function object, so copying a slot copies pointers and not
    // whatever the predicate captured.
    auto predicate = std::make_shared<const std::function<bool(DisplayID)>>(std::move(isBuiltIn));
    slots.getBrightness = [backlight, predicate](DisplayID id, float& brightness) {
        if (!(*predicate)(id)) {
            return notBuiltIn;
        }
        const auto value = backlight->brightness();
        if (!value) {
            return failed;
        }
        brightness = *value;
        return 0;
    };
    slots.setBrightness = [backlight, predicate](DisplayID id, float brightness) {
        if (!(*predicate)(id)) {
            return notBuiltIn;
        }
        return backlight->setBrightness(brightness) ? 0 : failed;
    };
}

} // namespace glowmere::linux_backend::BacklightSlots
