/*
 * Reports possible brightness changes by keeping subscriptions to the values a display's level is
 * derived from. A change of the display lists goes through rewatch(), which rebuilds the
 * subscriptions and calls back with an empty key; a change of one value calls back with that
 * display's key.
 */
#include "manager/BrightnessWatch.h"

#include "ddc/MCCS.h"
#include "manager/DisplayManager.h"

namespace glowmere {

namespace {

using MCCS::brightnessCode;

} // namespace

BrightnessWatch::BrightnessWatch(DisplayManager& manager, Changed changed)
    : manager_(manager), changed_(std::move(changed)) {
    externals_ = manager_.externals.subscribe([this](const auto&) { rewatch(); });
    builtIn_ = manager_.builtIn.subscribe([this](const auto&) { rewatch(); });
    watchDisplays();
}

void BrightnessWatch::rewatch() {
    watchDisplays();
    changed_({});
}

void BrightnessWatch::watchDisplays() {
    // Dropping the old subscriptions first keeps a rebuild from reporting one change twice, and
    // lets go of displays that left the lists.
    displays_.clear();
    for (const auto& display : manager_.externals.get()) {
        const std::string key = display->key;
        const auto notify = [this, key](const auto&) { changed_(key); };
        // A load fills the features one by one: watch the brightness feature
        // once it is there.
        displays_.push_back(display->features.subscribe([this, key](const auto&) {
            watchDisplays();
            changed_(key);
        }));
        if (const auto feature = display->feature(brightnessCode)) {
            // The percent depends on both values, so a maximum that changes on its own is reported
            // too.
            displays_.push_back(feature->current.subscribe(notify));
            displays_.push_back(feature->maximum.subscribe(notify));
        }
        displays_.push_back(display->dimmer.brightness.subscribe(notify));
        displays_.push_back(display->dimmer.isActive.subscribe(notify));
    }
    if (const auto& panel = manager_.builtIn.get()) {
        displays_.push_back(panel->brightness.subscribe(
            [this, key = Store::displayKey(*manager_.context().platform.displays, panel->id)](
                const auto&) { changed_(key); }));
    }
}

} // namespace glowmere
