#pragma once

#include "runtime/Observable.h"

#include <functional>
#include <string>
#include <vector>

namespace glowmere {

class DisplayManager;

// Tells its owner whenever the brightness of a shown display may have
// changed, or the displays themselves changed: follows the manager's lists,
// each model's features, brightness feature and dimmer, and the built-in
// panel. The callback runs on the main thread with the display's key (empty
// when the list of displays changed).
class BrightnessWatch {
public:
    using Changed = std::function<void(const std::string& key)>;

    BrightnessWatch(DisplayManager& manager, Changed changed);
    BrightnessWatch(const BrightnessWatch&) = delete;
    BrightnessWatch& operator=(const BrightnessWatch&) = delete;

private:
    void rewatch();
    void watchDisplays();

    DisplayManager& manager_;
    const Changed changed_;
    Subscription externals_;
    Subscription builtIn_;
    std::vector<Subscription> displays_;
};

} // namespace glowmere
