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

namespace {

// Around the track, the room its focus ring takes: a ring on the track
// itself vanished on the accent colour of a switch that is on.
constexpr int ringRoom = 3;

} // namespace

QSize ToggleSwitch::sizeHint() const {
    return {26 + 2 * ringRoom, 15 + 2 * ringRoom};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track =
        QRectF(rect()).adjusted(ringRoom + 0.5, ringRoom + 0.5, -ringRoom - 0.5, -ringRoom - 0.5);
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
        Style::paintFocusRing(painter, rect(), ring, radius + ringRoom);
    }
}

} // namespace glowmere::ui
