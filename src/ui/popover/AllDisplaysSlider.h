#pragma once

#include "runtime/Observable.h"
#include "ui/cards/Card.h"

#include <vector>

namespace glowmere {
class LinkedBrightness;
}

namespace glowmere::ui {

class ValueSlider;

// The card above the others while brightness is linked: one slider that
// sets every display, showing the average of their positions.
class AllDisplaysSlider : public Card {
    Q_OBJECT

public:
    explicit AllDisplaysSlider(LinkedBrightness& linked, QWidget* parent = nullptr);

    ValueSlider& slider() const { return *slider_; }

private:
    void sync();

    LinkedBrightness& linked_;
    ValueSlider* slider_;
    std::vector<Subscription> subscriptions_;
};

} // namespace glowmere::ui
