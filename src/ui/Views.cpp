/*
 * Helpers for widgets that come and go while the program runs: taking one away, showing a new one,
 * and setting the Tab order from where the controls stand. The Tab order is worked out from the
 * geometry and visibility at the time of the call, so it has to be made again after controls are
 * added, moved or shown.
 */
#include "ui/Views.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace glowmere::ui {

void retire(QWidget* view) {
    if (view == nullptr) {
        return;
    }
    view->hide();
    if (QWidget* parent = view->parentWidget(); parent != nullptr && parent->layout() != nullptr) {
        parent->layout()->removeWidget(view);
    }
    // Until the event loop deletes it, the view remains a child of its parent. Leaving the layout
    // above is what frees its place now.
    view->deleteLater();
}

void showInVisibleParent(QWidget* view) {
    const QWidget* parent = view->parentWidget();
    // A new child widget also counts as hidden before its first show; the attribute tells that
    // state from an explicit hide.
    const bool hiddenOnPurpose =
        view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (parent != nullptr && parent->isVisible() && !hiddenOnPurpose) {
        view->show();
    }
}

namespace {

// The controls under the root in reading order. A scroll area counts as one
// block where it shows, its content read through before what follows it.
std::vector<QWidget*> inReadingOrder(QWidget& root) {
    struct Unit {
        QRect place;
        QWidget* widget;
        QAbstractScrollArea* block;
    };
    std::vector<Unit> units;
    // True when a scroll area lies between the widget and the root. Such widgets are left to the
    // block's own pass, or they would be listed twice.
    const auto inNestedBlock = [&root](const QWidget* widget) {
        for (const QWidget* each = widget->parentWidget(); each != nullptr && each != &root;
             each = each->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(each) != nullptr) {
                return true;
            }
        }
        return false;
    };
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the root did, so this also works
        // before the root is on screen.
        if (!widget->isVisibleTo(&root) || inNestedBlock(widget)) {
            continue;
        }
        const QRect place(widget->mapTo(&root, QPoint(0, 0)), widget->size());
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            units.push_back({place, widget, area});
        } else if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled()) {
            units.push_back({place, widget, nullptr});
        }
    }
    std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        return a.place.center().y() < b.place.center().y();
    });
    // Controls side by side (a slider and its button, a row of inputs) form
    // one line, read from left to right.
    auto line = units.begin();
    while (line != units.end()) {
        const QRect first = line->place;
        // A line takes in the units whose centre is not below the bottom edge of its first unit.
        // If that one spans y 0 to 29, a unit centred at 25 joins it and one centred at 40 starts
        // the next line.
        auto end = std::find_if(line, units.end(), [&first](const Unit& unit) {
            return unit.place.center().y() > first.bottom();
        });
        std::stable_sort(line, end,
                         [](const Unit& a, const Unit& b) { return a.place.x() < b.place.x(); });
        line = end;
    }
    std::vector<QWidget*> order;
    for (const Unit& unit : units) {
        if (unit.block == nullptr) {
            order.push_back(unit.widget);
            continue;
        }
        if ((unit.block->focusPolicy() & Qt::TabFocus) != 0) {
            order.push_back(unit.block);
        }
        auto* scrolled = qobject_cast<QScrollArea*>(unit.block);
        // Only a QScrollArea has a content widget to read through, with places measured from that
        // widget. Other scroll areas add at most themselves.
        if (scrolled != nullptr && scrolled->widget() != nullptr) {
            const auto inside = inReadingOrder(*scrolled->widget());
            order.insert(order.end(), inside.begin(), inside.end());
        }
    }
    return order;
}

} // namespace

void orderTabsAsShown(QWidget& root) {
    const auto order = inReadingOrder(root);
    // Linking each neighbouring pair forms the whole chain; with fewer than two controls nothing
    // changes.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

} // namespace glowmere::ui
