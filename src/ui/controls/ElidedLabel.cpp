/*
 * Shows as much of a text as fits on one line. The full text is kept apart from what QLabel holds,
 * and fitText() derives the shown text and the tooltip from it whenever the text, the width, the
 * font or the style changes.
 */
#include "ui/controls/ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace glowmere::ui {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Ignored lets the layout make the label narrower or wider than its size hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString& text) {
    if (text == fullText_ && !text.isEmpty()) {
        return;
    }
    fullText_ = text;
    updateGeometry();
    fitText();
}

// Measures the whole text and not the shown one; otherwise a cut label would ask only for its cut
// width.
QSize ElidedLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    return {metrics.horizontalAdvance(fullText_) + margins.left() + margins.right(),
            metrics.height() + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const {
    // Room for a letter and the ellipsis: the neighbours keep their size.
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    return {metrics.horizontalAdvance(QStringLiteral("W…")) + margins.left() + margins.right(),
            metrics.height() + margins.top() + margins.bottom()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitText();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        fitText();
    }
}

void ElidedLabel::fitText() {
    const QFontMetrics metrics(font());
    const int room = contentsRect().width();
    const QString shown = metrics.horizontalAdvance(fullText_) <= room
                              ? fullText_
                              : metrics.elidedText(fullText_, Qt::ElideRight, room);
    // QLabel::setText() can trigger a new layout, so it is skipped when the shown text stays the
    // same.
    if (QLabel::text() != shown) {
        QLabel::setText(shown);
    }
    setToolTip(shown == fullText_ ? QString() : fullText_);
}

} // namespace glowmere::ui
