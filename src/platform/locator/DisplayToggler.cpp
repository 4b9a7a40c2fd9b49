#include "platform/locator/DisplayToggler.h"

#include "platform/locator/PrivateAPI.h"
#include "platform/seam/Platform.h"

namespace glowmere::DisplayToggler {

bool setEnabled(DisplayID id, bool enabled) {
    const auto configuration = Platform::displays()->beginConfiguration();
    if (!configuration) {
        return false;
    }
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
