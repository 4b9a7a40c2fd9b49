/*
 * Draws one input tile and keeps its parts in step with a Button state. setState passes the state
 * to the connector symbol, the name and the computer's mark, and paintEvent reads the stored state
 * for the tile's colours. The name is a label that keeps its full text apart from the shortened
 * one, so it can grow back when the tile widens.
 */
#include "ui/controls/InputButton.h"

#include "ui/style/Style.h"
#include "ui/style/SymbolView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace glowmere::ui {

namespace {

constexpr int verticalPadding = 6;
constexpr int horizontalPadding = 6;
constexpr double cornerRadius = 7;

// A one-line label that shortens its text with an ellipsis instead of
// widening the grid.
class ElidedLabel final : public QLabel {
public:
    ElidedLabel() { setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); }

    void setFullText(const QString& text) {
        full_ = text;
        elide();
    }
    const QString& fullText() const { return full_; }

    // Asks for its whole text, and takes less when there is less.
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(full_) + 1, QLabel::sizeHint().height()};
    }
    // A minimum width of zero lets the layout squeeze the name, which then elides.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        elide();
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        // A heavier face needs more room for the same text, so the cut is worked out again.
        if (event->type() == QEvent::FontChange) {
            elide();
        }
    }

private:
    void elide() {
        const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, width());
        setText(shown);
        // A shortened name is shown whole on hovering.
        setToolTip(shown == full_ ? QString() : full_);
    }

    QString full_;
};

} // namespace

InputButton::InputButton(const logic::InputPicker::Button& state, QWidget* parent)
    : QAbstractButton(parent), state_(state),
      connector_(new SymbolView(state.symbol, 14, 14, SymbolView::Tone::primary)),
      title_(new ElidedLabel),
      macMark_(new SymbolView(logic::InputPicker::macSymbol, 14, 12, SymbolView::Tone::secondary)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(4);
    row->addStretch(1);
    row->addWidget(connector_);
    // Characters that look like markup in a name are shown as they are.
    title_->setTextFormat(Qt::PlainText);
    title_->setObjectName("title");
    row->addWidget(title_, 0);
    macMark_->setObjectName("macMark");
    macMark_->setToolTip(QString::fromStdString(logic::InputPicker::macHelp()));
    row->addWidget(macMark_);
    row->addStretch(1);
    // Runs last, when the row has given the parts a parent: showing the mark without one would
    // open it as a window of its own.
    setState(state);
}

void InputButton::setState(const logic::InputPicker::Button& state) {
    state_ = state;
    connector_->setSymbol(state.symbol);
    // The cast holds because the constructor puts nothing but an ElidedLabel in title_.
    auto* title = static_cast<ElidedLabel*>(title_);
    title->setFullText(QString::fromStdString(state.title));
    title->setFont(
        Style::font(Style::TextStyle::caption, state.isCurrent ? QFont::DemiBold : QFont::Normal));
    // The name takes the room its text needs, and gives it back when the
    // cell is narrower.
    title->setMinimumWidth(0);
    // Measured after setFont, so the limit fits the face now in use. The cap leaves spare width to
    // the stretches at both ends, which keeps the content centred.
    title->setMaximumWidth(title->fontMetrics().horizontalAdvance(title->fullText()) + 1);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    macMark_->setVisible(state.isMac);
    setAccessibleName(title->fullText());
    // The button's own text is not painted here; widthShowingAll measures it.
    setText(title->fullText());
    update();
}

int InputButton::widthShowingAll() const {
    const QFontMetrics selected(Style::font(Style::TextStyle::caption, QFont::DemiBold));
    // Padding, connector, the row's spacing of 4, the name and one spare pixel. With a connector
    // 14 wide and a name of 50, this gives 12 + 14 + 4 + 50 + 1 = 81; a mark 14 wide adds 18.
    int width = 2 * horizontalPadding + connector_->sizeHint().width() + 4 +
                selected.horizontalAdvance(text()) + 1;
    if (state_.isMac) {
        width += 4 + macMark_->sizeHint().width();
    }
    return width;
}

QSize InputButton::sizeHint() const {
    // The preferred width does not depend on the name; the grid learns the width names need from
    // widthShowingAll.
    return {92, layout()->sizeHint().height()};
}

QSize InputButton::minimumSizeHint() const {
    return {0, layout()->minimumSize().height()};
}

void InputButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the one-pixel outline falls on whole pixels and is not
    // clipped at the edge.
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(tile, cornerRadius, cornerRadius);
    const QColor accent = Style::accent(palette());
    if (state_.isCurrent) {
        painter.fillPath(shape, Style::withAlpha(accent, 0.22));
        painter.setPen(QPen(Style::withAlpha(accent, 0.6), 1));
        painter.drawPath(shape);
    } else {
        // Pressing raises the fill's opacity from 0.6 to 0.96. The current input's tile has no
        // pressed look.
        const double pressed = isDown() ? 1.6 : 1.0;
        painter.fillPath(shape, Style::withAlpha(Style::quaternary(palette()), 0.6 * pressed));
    }
    if (hasFocus()) {
        Style::paintFocusRing(painter, rect(), palette(), cornerRadius);
    }
}

} // namespace glowmere::ui
