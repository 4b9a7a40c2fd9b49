/*
 * Lays out a symbol, two stacked labels and an optional accessory in one row. The constructor
 * builds it once; afterwards only the two texts change, and reading them back asks the labels for
 * their full text, as no copy is kept here.
 */
#include "ui/cards/CardHeader.h"

#include "ui/controls/ElidedLabel.h"
#include "ui/style/Style.h"
#include "ui/style/SymbolView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace glowmere::ui {

// The child widgets start without a parent. Adding them to the layout installed on this widget
// makes the header their owner, the accessory passed in included.
CardHeader::CardHeader(const QString& title, const QString& subtitle, std::string_view symbol,
                       QWidget* accessory, QWidget* parent)
    : QWidget(parent), symbol_(new SymbolView(symbol, 24, 20, SymbolView::Tone::secondary)),
      title_(new ElidedLabel(title)), subtitle_(new ElidedLabel(subtitle)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(symbol_, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->setContentsMargins(0, 0, 0, 0);
    title_->setObjectName("title");
    title_->setFont(Style::titleFont());
    subtitle_->setObjectName("subtitle");
    Style::setText(*subtitle_, Style::TextStyle::caption, Style::Tone::secondary);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    // The texts take the room the symbol and the accessory leave: a long
    // name is cut, the accessory never moves out.
    row->addLayout(texts, 1);
    // Without an accessory the row simply ends with the texts, which then take all the width after
    // the symbol.
    if (accessory != nullptr) {
        row->addWidget(accessory, 0, Qt::AlignVCenter);
    }
}

void CardHeader::setTitle(const QString& title) {
    title_->setFullText(title);
}

void CardHeader::setSubtitle(const QString& subtitle) {
    subtitle_->setFullText(subtitle);
}

QString CardHeader::title() const {
    return title_->fullText();
}

QString CardHeader::subtitle() const {
    return subtitle_->fullText();
}

} // namespace glowmere::ui
