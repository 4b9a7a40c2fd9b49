#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

// Metrics, fonts and colours of the interface. Sizes are in device-independent
// pixels, which stand for the points of the design.
class QPainter;

namespace glowmere::ui::Style {

enum class TextStyle { title3, headline, body, callout, caption, caption2 };
// How prominent a text is; the colour follows the palette around it.
enum class Tone { primary, secondary, tertiary };

QFont font(TextStyle style, QFont::Weight weight = QFont::Normal);
// The header's title: 13, semibold.
QFont titleFont();

// Label colours by prominence, from the palette's foreground.
QColor primary(const QPalette& palette);
QColor secondary(const QPalette& palette);
QColor tertiary(const QPalette& palette);
QColor quaternary(const QPalette& palette);
QColor accent(const QPalette& palette);
QColor warningOrange();
QColor destructiveRed();

QColor withAlpha(QColor colour, double alpha);
QColor toned(const QPalette& palette, Tone tone);

// Gives the widget the text style and its text the tone's colour, kept in
// step with the palette of the widget's parent when that changes.
void setText(QWidget& widget, TextStyle style, Tone tone, QFont::Weight weight = QFont::Normal);

// A push button in the prominent (accent-filled) look.
void makeProminent(QWidget& button);

// The ring around the control that has the keyboard focus: two points wide
// in the accent colour, inside the rectangle, with the corners' radius.
void paintFocusRing(QPainter& painter, const QRectF& rect, const QPalette& palette, double radius);

} // namespace glowmere::ui::Style
