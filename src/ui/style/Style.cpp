/*
 * Derives the interface's fonts and colours and applies them to widgets. Apart from two fixed
 * colours, each is read from the palette passed in, and lesser prominence is the foreground at a
 * lower alpha. setText leaves a ToneKeeper behind as a child of the widget; it filters the
 * widget's events and recolours the text when the palette or the parent changes. makeProminent and
 * paintFocusRing act once and keep no state.
 */
#include "ui/style/Style.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace glowmere::ui::Style {

namespace {

int pixelSize(TextStyle style) {
    switch (style) {
    case TextStyle::title3:
        return 16;
    case TextStyle::headline:
    case TextStyle::body:
        return 13;
    case TextStyle::callout:
        return 12;
    case TextStyle::caption:
        return 11;
    case TextStyle::caption2:
        return 10;
    }
    return 13;
}

} // namespace

QFont font(TextStyle style, QFont::Weight weight) {
    QFont result = QApplication::font();
    // Replaces the size of the application's font, which still supplies the family.
    result.setPixelSize(pixelSize(style));
    // Headline is bold whatever weight is passed.
    result.setWeight(style == TextStyle::headline ? QFont::Bold : weight);
    return result;
}

QFont titleFont() {
    return font(TextStyle::body, QFont::DemiBold);
}

QColor withAlpha(QColor colour, double alpha) {
    // Multiplies instead of replacing, so a colour already at alpha 0.5 goes to 0.3 for a factor
    // of 0.6.
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    return colour;
}

QColor primary(const QPalette& palette) {
    return palette.color(QPalette::WindowText);
}

QColor secondary(const QPalette& palette) {
    return withAlpha(primary(palette), 0.6);
}

QColor tertiary(const QPalette& palette) {
    return withAlpha(primary(palette), 0.35);
}

QColor quaternary(const QPalette& palette) {
    return withAlpha(primary(palette), 0.12);
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

QColor warningOrange() {
    return {255, 149, 0};
}

QColor destructiveRed() {
    return {255, 59, 48};
}

QColor toned(const QPalette& palette, Tone tone) {
    switch (tone) {
    case Tone::primary:
        return primary(palette);
    case Tone::secondary:
        return secondary(palette);
    case Tone::tertiary:
        return tertiary(palette);
    }
    return primary(palette);
}

namespace {

// Recolours its widget's text from the surrounding palette whenever that
// palette or the widget's parent changes. Owned by the widget.
class ToneKeeper final : public QObject {
public:
    static constexpr const char* name = "glowmere-tone";

    ToneKeeper(QWidget& widget, Tone tone) : QObject(&widget), widget_(widget), tone_(tone) {
        setObjectName(name);
        widget.installEventFilter(this);
        apply();
    }

    void setTone(Tone tone) {
        tone_ = tone;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ &&
            (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)) {
            apply();
        }
        // The event goes on to the widget, which must still react to it.
        return false;
    }

private:
    void apply() {
        // setPalette below sends PaletteChange back through the filter before it returns; the flag
        // stops that from recursing.
        if (applying_) {
            return;
        }
        const QWidget* parent = widget_.parentWidget();
        // The parent's palette is the source because the widget's own already holds the toned
        // colour: taking secondary from it again would fade 0.6 to 0.36.
        const QColor colour = toned(parent ? parent->palette() : QApplication::palette(), tone_);
        QPalette palette = widget_.palette();
        if (palette.color(QPalette::WindowText) == colour &&
            palette.color(QPalette::Text) == colour) {
            return;
        }
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        applying_ = true;
        widget_.setPalette(palette);
        applying_ = false;
    }

    QWidget& widget_;
    Tone tone_;
    bool applying_ = false;
};

} // namespace

void setText(QWidget& widget, TextStyle style, Tone tone, QFont::Weight weight) {
    widget.setFont(font(style, weight));
    // Found by object name, as ToneKeeper declares no meta-object of its own to search by. A
    // repeated call then changes the tone instead of adding a second keeper.
    if (auto* keeper = widget.findChild<QObject*>(ToneKeeper::name, Qt::FindDirectChildrenOnly)) {
        static_cast<ToneKeeper*>(keeper)->setTone(tone);
        return;
    }
    new ToneKeeper(widget, tone);
}

void makeProminent(QWidget& button) {
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, accent(palette));
    palette.setColor(QPalette::ButtonText, palette.color(QPalette::HighlightedText));
    button.setPalette(palette);
}

void paintFocusRing(QPainter& painter, const QRectF& rect, const QPalette& palette, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(accent(palette), 0.85), 2));
    // The pen is 2 wide and centred on its path, so insetting by 1 puts the ring's outer edge
    // exactly on rect.
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}

} // namespace glowmere::ui::Style
