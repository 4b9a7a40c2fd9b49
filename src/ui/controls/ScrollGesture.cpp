/*
 * Finds the wheel gesture that a widget shares with its list, climbing from the widget itself
 * through its parents to the nearest owner.
 */
#include "ui/controls/ScrollGesture.h"

#include <QWidget>

namespace glowmere::ui {

ScrollGesture* ScrollGesture::around(const QWidget* widget) {
    for (const QWidget* each = widget; each != nullptr; each = each->parentWidget()) {
        if (auto* gesture =
                each->findChild<ScrollGesture*>(QString(), Qt::FindDirectChildrenOnly)) {
            return gesture;
        }
    }
    return nullptr;
}

} // namespace glowmere::ui
