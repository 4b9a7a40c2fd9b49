/*
 * Reads and sets the built-in panel through the optional PrivateAPI slots and mirrors the value in
 * an observable. Slots are fetched anew for each access, and an empty one counts as a missing
 * service.
 */
#include "platform/locator/BuiltInDisplay.h"

#include "platform/locator/PrivateAPI.h"

#include <algorithm>

namespace glowmere {

namespace {

std::optional<float> readPanel(DisplayID id) {
    const auto slots = PrivateAPI::slots();
    if (!slots->getBrightness) {
        return std::nullopt;
    }
    float value = 0;
    // Any status but 0 is a failure, and value is then not used.
    if (slots->getBrightness(id, value) != 0) {
        return std::nullopt;
    }
    return std::clamp(value, 0.0F, 1.0F);
}

} // namespace

std::shared_ptr<BuiltInDisplay> BuiltInDisplay::create(DisplayID id) {
    // The first read doubles as the test that the panel exists.
    const auto initial = readPanel(id);
    if (!initial) {
        return nullptr;
    }
    return std::shared_ptr<BuiltInDisplay>(new BuiltInDisplay(id, *initial));
}

bool BuiltInDisplay::reread() {
    const auto value = readPanel(id);
    if (!value) {
        return false;
    }
    brightness.set(*value);
    return true;
}

bool BuiltInDisplay::setPanelBrightness(float value) {
    // Stored first, so the observable changes even when false is returned.
    brightness.set(value);
    const auto slots = PrivateAPI::slots();
    if (!slots->setBrightness) {
        return false;
    }
    slots->setBrightness(id, value);
    return true;
}

} // namespace glowmere
