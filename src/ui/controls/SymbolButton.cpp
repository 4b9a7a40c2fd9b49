/*
 * Shows its symbol through a child view laid out inside the tool button, and passes symbol changes
 * and queries on to that view.
 */
#include "ui/controls/SymbolButton.h"

#include "ui/style/SymbolView.h"

#include <QHBoxLayout>

namespace glowmere::ui {

SymbolButton::SymbolButton(std::string_view symbol, QWidget* parent)
    : QToolButton(parent), symbol_(new SymbolView(symbol, 16, 15, SymbolView::Tone::secondary)) {
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    // At the hinted size of 22 this leaves 18 each way, enough for the 16 by 15 symbol.
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(symbol_, 0, Qt::AlignCenter);
}

void SymbolButton::setSymbol(std::string_view symbol) {
    symbol_->setSymbol(symbol);
}

const std::string& SymbolButton::symbolName() const {
    return symbol_->symbolName();
}

} // namespace glowmere::ui
