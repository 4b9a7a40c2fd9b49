/*
 * Paints a named symbol centred in a widget of fixed size. Only the name is stored: the icon is
 * looked up at each paint, so a new name, palette or enabled state needs no more than a repaint.
 */
#include "ui/style/SymbolView.h"

#include "ui/style/Style.h"
#include "ui/style/Symbols.h"

#include <QEvent>
#include <QPainter>

namespace glowmere::ui {

SymbolView::SymbolView(std::string_view name, int frameWidth, int symbolSize, Tone tone,
                       QWidget* parent)
    : QWidget(parent), name_(name), frameWidth_(frameWidth), symbolSize_(symbolSize), tone_(tone) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
}

void SymbolView::setSymbol(std::string_view name) {
    if (name_ == name) {
        return;
    }
    name_ = std::string(name);
    update();
}

QSize SymbolView::sizeHint() const {
    // A symbol larger than its frame widens the widget: frame 12 and symbol 16 give 16 by 16.
    return {std::max(frameWidth_, symbolSize_), symbolSize_};
}

void SymbolView::paintEvent(QPaintEvent*) {
    const QColor colour =
        tone_ == Tone::primary ? Style::primary(palette()) : Style::secondary(palette());
    const QIcon icon = symbol(name_, colour);
    QPainter painter(this);
    // A frame of 24 around a symbol of 16 leaves 4 on either side.
    const QRect box((width() - symbolSize_) / 2, (height() - symbolSize_) / 2, symbolSize_,
                    symbolSize_);
    icon.paint(&painter, box, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void SymbolView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace glowmere::ui
