#include "ui/cards/Card.h"

#include "ui/style/Style.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace glowmere::ui {

namespace {
constexpr int spacing = 10;
constexpr int margin = 12;
constexpr double cornerRadius = 10;
} // namespace

Card::Card(QWidget* parent) : QWidget(parent), content_(new QVBoxLayout(this)) {
    content_->setSpacing(spacing);
    content_->setContentsMargins(margin, margin, margin, margin);
    // As tall as its content is at the card's width (a grid of inputs wraps
    // into rows). The layout is not aligned in the card: an aligned layout
    // takes the height its content has at its preferred width, which cut
    // the rows of a wrapping grid off.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, Style::withAlpha(Style::quaternary(palette()), 0.5));
}

} // namespace glowmere::ui
