/*
 * Sizes a caption-font button from its title: 20 wider than the text, and 8 taller but at least
 * 20, so a text height of 11 gives 20 and 14 gives 22.
 */
#include "ui/controls/SmallButton.h"

#include "ui/style/Style.h"

#include <algorithm>

namespace glowmere::ui {

SmallButton::SmallButton(const QString& title, QWidget* parent) : QPushButton(title, parent) {
    setFont(Style::font(Style::TextStyle::caption));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SmallButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 20, std::max(20, metrics.height() + 8)};
}

} // namespace glowmere::ui
