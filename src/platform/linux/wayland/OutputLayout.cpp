#include "platform/linux/wayland/OutputLayout.h"

#include <algorithm>
#include <limits>

namespace glowmere::linux_backend::OutputLayout {

namespace {

const Lit* find(const Layout& layout, const std::string& connector) {
    const auto found = std::find_if(layout.begin(), layout.end(),
                                    [&](const Lit& lit) { return lit.connector == connector; });
    return found == layout.end() ? nullptr : &*found;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool overlapsAny(const Layout& layout, const Rect& rect) {
    return std::any_of(layout.begin(), layout.end(),
                       [&](const Lit& lit) { return overlaps(lit.rect, rect); });
}

// Whether any output spans some of the columns from..to (or rows, for y).
bool coveredAlong(const Layout& layout, bool alongX, std::int32_t from, std::int32_t to) {
    return std::any_of(layout.begin(), layout.end(), [&](const Lit& lit) {
        const std::int32_t start = alongX ? lit.rect.x : lit.rect.y;
        const std::int32_t end = start + (alongX ? lit.rect.width : lit.rect.height);
        return start < to && from < end;
    });
}

// Moves the outputs that start at or past `edge` by `by` along one axis.
void shiftFrom(Layout& layout, bool alongX, std::int32_t edge, std::int32_t by) {
    for (Lit& lit : layout) {
        std::int32_t& start = alongX ? lit.rect.x : lit.rect.y;
        if (start >= edge) {
            start += by;
        }
    }
}

// Moves the whole layout so that it starts at 0,0.
void toOrigin(Layout& layout) {
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    for (const Lit& lit : layout) {
        left = std::min(left, lit.rect.x);
        top = std::min(top, lit.rect.y);
    }
    for (Lit& lit : layout) {
        lit.rect.x -= left;
        lit.rect.y -= top;
    }
}

bool touches(const Rect& a, const Rect& b) {
    const bool sideBySide = (a.x + a.width == b.x || b.x + b.width == a.x) &&
                            a.y < b.y + b.height && b.y < a.y + a.height;
    const bool stacked = (a.y + a.height == b.y || b.y + b.height == a.y) && a.x < b.x + b.width &&
                         b.x < a.x + a.width;
    return sideBySide || stacked;
}

// The neighbour the output had when it went off that is lit now: one it
// touched first, else any that was lit with it.
const Lit* anchorOf(const Layout& now, const Departure& departure, const Lit& was) {
    const Lit* anyLit = nullptr;
    for (const Lit& then : departure.before) {
        if (then.connector == was.connector || find(now, then.connector) == nullptr) {
            continue;
        }
        if (touches(then.rect, was.rect)) {
            return &then;
        }
        if (anyLit == nullptr) {
            anyLit = &then;
        }
    }
    return anyLit;
}

// Opens room for the rectangle: the outputs at or past its left (or top)
// edge move over by its width (or height). The axis tried first is the one
// along which it lies beside its anchor.
void makeRoom(Layout& layout, const Rect& rect, bool besideFirst) {
    for (const bool alongX : {besideFirst, !besideFirst}) {
        if (!overlapsAny(layout, rect)) {
            return;
        }
        Layout moved = layout;
        shiftFrom(moved, alongX, alongX ? rect.x : rect.y, alongX ? rect.width : rect.height);
        if (!overlapsAny(moved, rect)) {
            layout = std::move(moved);
            return;
        }
    }
}

} // namespace

std::optional<Layout> withoutOutput(const Layout& now, const std::string& connector) {
    const Lit* leaving = find(now, connector);
    if (leaving == nullptr || now.size() < 2) {
        return std::nullopt;
    }
    const Rect gone = leaving->rect;
    const bool wasPrimary = leaving->primary;
    Layout after;
    for (const Lit& lit : now) {
        if (lit.connector != connector) {
            after.push_back(lit);
        }
    }
    // A column (or row) only the output spanned closes up; one another
    // output still spans stays.
    if (!coveredAlong(after, true, gone.x, gone.x + gone.width)) {
        shiftFrom(after, true, gone.x + gone.width, -gone.width);
    }
    if (!coveredAlong(after, false, gone.y, gone.y + gone.height)) {
        shiftFrom(after, false, gone.y + gone.height, -gone.height);
    }
    toOrigin(after);
    if (wasPrimary ||
        std::none_of(after.begin(), after.end(), [](const Lit& lit) { return lit.primary; })) {
        after.front().primary = true;
    }
    return after;
}

Layout withOutput(const Layout& now, const std::string& connector, std::int32_t width,
                  std::int32_t height, const std::optional<Departure>& departure) {
    if (find(now, connector) != nullptr) {
        return now;
    }
    Layout after;
    for (const Lit& lit : now) {
        if (lit.connector != connector) {
            after.push_back(lit);
        }
    }
    const Lit* was = departure ? find(departure->before, connector) : nullptr;
    const Lit* anchorThen = was != nullptr ? anchorOf(after, *departure, *was) : nullptr;
    Rect rect{0, 0, width, height};
    bool besideFirst = true;
    if (anchorThen != nullptr) {
        const Rect anchorNow = find(after, anchorThen->connector)->rect;
        rect.x = anchorNow.x + (was->rect.x - anchorThen->rect.x);
        rect.y = anchorNow.y + (was->rect.y - anchorThen->rect.y);
        besideFirst = was->rect.y < anchorThen->rect.y + anchorThen->rect.height &&
                      anchorThen->rect.y < was->rect.y + was->rect.height;
        makeRoom(after, rect, besideFirst);
    }
    if (anchorThen == nullptr || overlapsAny(after, rect)) {
        // Right of everything lit, level with the top.
        rect.x = 0;
        rect.y = 0;
        for (const Lit& lit : after) {
            rect.x = std::max(rect.x, lit.rect.x + lit.rect.width);
        }
    }
    const bool primary = was != nullptr && was->primary;
    if (primary) {
        for (Lit& lit : after) {
            lit.primary = false;
        }
    }
    after.push_back(Lit{connector, rect, primary || after.empty()});
    toOrigin(after);
    return after;
}

} // namespace glowmere::linux_backend::OutputLayout
