/*
 * Draws a ring of spokes whose brightest one moves on with each timer tick. The timer only
 * advances step_ and requests a repaint; paintEvent() derives the whole picture from step_.
 * Showing and hiding the widget start and stop the timer, so a hidden indicator causes no wakeups.
 */
#include "ui/controls/BusyIndicator.h"

#include "ui/style/Style.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace glowmere::ui {

namespace {
constexpr int spokes = 8;
} // namespace

BusyIndicator::BusyIndicator(int size, QWidget* parent) : QWidget(parent), size_(size) {
    setFixedSize(size, size);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % spokes;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double outer = size_ / 2.0 - 1;
    const double inner = outer * 0.45;
    for (int spoke = 0; spoke < spokes; ++spoke) {
        const double angle = 2 * std::numbers::pi * spoke / spokes;
        // How many ticks ago this spoke was the brightest. Adding spokes keeps the remainder from
        // going negative: at step 2, spoke 7 has age (2 - 7 + 8) % 8 = 3 and is drawn at opacity
        // 0.7.
        const int age = (step_ - spoke + spokes) % spokes;
        QPen pen(Style::withAlpha(Style::primary(palette()), 1.0 - 0.1 * age), size_ / 8.0);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(centre + QPointF(inner * std::cos(angle), inner * std::sin(angle)),
                         centre + QPointF(outer * std::cos(angle), outer * std::sin(angle)));
    }
}

void BusyIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_.start();
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    timer_.stop();
}

} // namespace glowmere::ui
