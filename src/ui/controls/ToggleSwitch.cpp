#include "ui/controls/ToggleSwitch.h"

#include "ui/style/Style.h"

#include <QPainter>
#include <QPainterPath>

namespace glowmere::ui {

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const {
    return {26, 15};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    QPainterPath pill;
    pill.addRoundedRect(track, radius, radius);
    const QColor on = Style::accent(palette());
    const QColor off = Style::withAlpha(Style::primary(palette()), 0.18);
    painter.fillPath(pill, isChecked() ? on : off);
    const double knob = track.height() - 3;
    const double x = isChecked() ? track.right() - 1.5 - knob : track.left() + 1.5;
    QPainterPath knobPath;
    knobPath.addEllipse(QRectF(x, track.top() + 1.5, knob, knob));
    painter.fillPath(knobPath, Qt::white);
    painter.setPen(QPen(Style::withAlpha(Qt::black, 0.15), 0.5));
    painter.drawPath(knobPath);
    if (hasFocus()) {
        // An accent ring would vanish into the accent track of a switch that is on.
        QPalette ring = palette();
        if (isChecked()) {
            ring.setColor(QPalette::Highlight, Style::primary(palette()));
        }
        Style::paintFocusRing(painter, rect(), ring, radius);
    }
}

} // namespace glowmere::ui
