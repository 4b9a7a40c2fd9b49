#pragma once

#include "ui/logic/controls/SliderSteps.h"

#include <QObject>

class QWidget;

namespace glowmere::ui {

// The wheel scrolls of a scrolled list and the sliders in it: a scroll goes
// on to the control it began on. The list owns it; a slider finds the one of
// the list around it.
class ScrollGesture : public QObject {
    Q_OBJECT

public:
    explicit ScrollGesture(QObject* list) : QObject(list) {}

    // The gesture of the nearest list holding the widget, or null.
    static ScrollGesture* around(const QWidget* widget);

    logic::WheelGesture& wheel() { return wheel_; }

private:
    logic::WheelGesture wheel_;
};

} // namespace glowmere::ui
