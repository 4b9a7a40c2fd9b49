// The shared slider of linked brightness on the program's interface, as the
// "All Displays" card moves it: every display through its own range.
#include "bus/Refusal.h"
#include "bus/RootObject.h"
#include "manager/DisplayManager.h"
#include "manager/LinkedBrightness.h"
#include "platform/log/Log.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace glowmere::bus {

// Checks everything before it touches a display, so a refusal leaves the brightness as it was. The
// readRefusal call also rules out a missing manager, which the code below dereferences.
Outcome RootAdaptor::setLinked(double shared) {
    if (auto refusal = readRefusal(QStringLiteral("LinkedBrightness"))) {
        return refusal;
    }
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(shared >= 0 && shared <= 1)) {
        return Refusal{
            Reason::OutOfRange,
            Localization::localizedFormat("%1 is outside the linked brightness's range of 0 to 1.",
                                          fmt::format("{}", shared))};
    }
    // A monitor still reading its features would silently keep its value.
    for (const auto& display : object_.manager()->externals.get()) {
        using LoadState = ExternalDisplay::LoadState;
        if (display->loadState.get() == LoadState::idle ||
            display->loadState.get() == LoadState::loading) {
            return Refusal{Reason::Busy, Localization::localizedFormat(
                                             "%1 is still reading its settings; try again "
                                             "in a moment.",
                                             display->name)};
        }
    }
    Log::ui().info("Linked brightness set to {:.2f} over the bus", shared);
    object_.manager()->linkedBrightness().setAll(shared);
    return std::nullopt;
}

// A refusal goes out through replyWith, not through the returned 0; on success the caller gets
// back the value it asked for.
double RootAdaptor::SetLinkedBrightness(double shared, const QDBusMessage& message) {
    if (!admit(message)) {
        return 0;
    }
    if (auto refusal = setLinked(shared)) {
        object_.context().replyWith(message, refusal);
        return 0;
    }
    return shared;
}

double RootAdaptor::AdjustLinkedBrightness(double percent, const QDBusMessage& message) {
    if (!admit(message)) {
        return 0;
    }
    // NaN would slip past the size comparison alone, so finiteness is tested first.
    if (!std::isfinite(percent) || std::abs(percent) > 100) {
        object_.context().replyWith(
            message, Refusal{Reason::OutOfRange, Localization::localizedFormat(
                                                     "%1 is not a change from -100 to 100 percent.",
                                                     fmt::format("{}", percent))});
        return 0;
    }
    // Needed before the average is read: it is an optional, and dereferencing it while empty is
    // undefined.
    if (auto refusal = readRefusal(QStringLiteral("LinkedBrightness"))) {
        object_.context().replyWith(message, refusal);
        return 0;
    }
    // Percent are points of the shared range, not a share of the current value: 0.40 with -25
    // gives 0.15, and 0.95 with 10 is held at 1. The clamped result is what the caller gets back.
    const double shared =
        std::clamp(*object_.manager()->linkedBrightness().average.get() + percent / 100, 0.0, 1.0);
    if (auto refusal = setLinked(shared)) {
        object_.context().replyWith(message, refusal);
        return 0;
    }
    return shared;
}

} // namespace glowmere::bus
