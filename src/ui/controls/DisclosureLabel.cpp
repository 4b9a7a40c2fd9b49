/*
 * Makes a checkable button out of a row of child widgets. The inherited checked state decides the
 * chevron's direction through the toggled signal, so clicks and calls to setChecked() both keep it
 * right. The button starts unchecked, which matches the chevron's initial symbol.
 */
#include "ui/controls/DisclosureLabel.h"

#include "ui/style/Style.h"
#include "ui/style/SymbolView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace glowmere::ui {

DisclosureLabel::DisclosureLabel(const QString& title, QWidget* parent)
    : QAbstractButton(parent),
      chevron_(new SymbolView("chevron.right", 12, 10, SymbolView::Tone::secondary)) {
    setCheckable(true);
    // Not painted, since paintEvent() ignores it; it gives the button itself a text, while the
    // QLabel below shows the title.
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(4);
    row->addWidget(chevron_);
    auto* text = new QLabel(title);
    text->setFont(Style::font(Style::TextStyle::callout));
    row->addWidget(text);
    row->addStretch(1);
    connect(this, &QAbstractButton::toggled, this, [this](bool expanded) {
        chevron_->setSymbol(expanded ? "chevron.down" : "chevron.right");
    });
}

void DisclosureLabel::paintEvent(QPaintEvent*) {
    if (hasFocus()) {
        QPainter painter(this);
        Style::paintFocusRing(painter, rect(), palette(), 4);
    }
}

} // namespace glowmere::ui
