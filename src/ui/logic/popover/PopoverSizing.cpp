/*
 * Separates recording a size from deciding on it: report() overwrites one waiting size, and
 * applyPending() takes it out and grants or drops it. A dropped size is not tried again, so the
 * popover changes only after another report.
 */
#include "ui/logic/popover/PopoverSizing.h"

#include "platform/log/Log.h"

#include <cmath>

namespace glowmere::ui::logic {

bool PopoverSizer::report(Size size) {
    const bool first = !pending_;
    pending_ = Size{std::ceil(size.width), std::ceil(size.height)};
    return first;
}

std::optional<PopoverSizer::Resize> PopoverSizer::applyPending(MonotonicTime now, Size current) {
    if (!pending_) {
        return std::nullopt;
    }
    const Size size = *pending_;
    pending_.reset();
    if (size == requested_ || holding_) {
        return std::nullopt;
    }
    // Measured against the size last given, so small shrinks add up: from a height of 200, 197 is
    // dropped, but a later 195 passes. Growth makes this negative and is let through.
    const double shrink = requested_.height - size.height;
    if (size.width == requested_.width && shrink > 0 && shrink <= ignoredShrink) {
        return std::nullopt;
    }
    while (!recent_.empty() && now - recent_.front() >= window) {
        recent_.pop_front();
    }
    recent_.push_back(now);
    if (recent_.size() > resizesPerWindow) {
        holding_ = true;
        Log::ui().fault("Menu popover kept resizing (last {:f} x {:f}), holding its size",
                        size.width, size.height);
        return std::nullopt;
    }
    Log::ui().debug("Menu popover resized to {:f} x {:f}, the window had {:f} x {:f}", size.width,
                    size.height, current.width, current.height);
    requested_ = size;
    return Resize{size};
}

void PopoverSizer::closed() {
    holding_ = false;
    recent_.clear();
}

} // namespace glowmere::ui::logic
