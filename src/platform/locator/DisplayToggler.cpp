/*
 * Switches one display on or off inside a configuration transaction; once that is open, each path
 * ends it, by cancel on failure or by complete with the session option.
 */
#include "platform/locator/DisplayToggler.h"

#include "platform/locator/PrivateAPI.h"

namespace glowmere::DisplayToggler {

bool setEnabled(DisplayServices& displays, DisplayID id, bool enabled) {
    const auto configuration = displays.beginConfiguration();
    if (!configuration) {
        return false;
    }
    // Holding the shared pointer keeps this table alive through the call even if install()
    // replaces it meanwhile.
    const auto slots = PrivateAPI::slots();
    if (!slots->configureEnabled) {
        configuration->cancel();
        return false;
    }
    if (slots->configureEnabled(*configuration, id, enabled) != 0) {
        configuration->cancel();
        return false;
    }
    return configuration->complete(DisplayConfiguration::Option::session) == 0;
}

} // namespace glowmere::DisplayToggler
