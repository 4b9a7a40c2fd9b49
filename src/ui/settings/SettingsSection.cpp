/*
 * Lays out the frame that the settings groups share: an optional heading above a rounded box whose
 * column takes the rows. Callers either add widgets straight to that column through rows() or use
 * addLabelledRow() for a label with its controls.
 */
#include "ui/settings/SettingsSection.h"

#include "ui/style/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace glowmere::ui {

namespace {

// Fills its own rounded background. The colour is taken from the palette at each paint, so a
// changed palette shows at the next repaint.
class SectionBox final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, Style::withAlpha(Style::quaternary(palette()), 0.5));
    }
};

} // namespace

SettingsSection::SettingsSection(const QString& heading, QWidget* parent)
    : QWidget(parent), box_(new SectionBox), rows_(new QVBoxLayout(box_)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    // Without a heading no label is made and heading_ stays null, so the box starts at the top
    // edge with no gap above it.
    if (!heading.isEmpty()) {
        heading_ = new QLabel(heading);
        heading_->setObjectName("heading");
        heading_->setTextFormat(Qt::PlainText);
        heading_->setFont(Style::font(Style::TextStyle::body, QFont::DemiBold));
        stack->addWidget(heading_);
    }
    rows_->setContentsMargins(12, 10, 12, 10);
    rows_->setSpacing(8);
    stack->addWidget(box_);
}

QWidget* SettingsSection::addLabelledRow(const QString& label, QWidget* control) {
    return addLabelledRow(label, QList<QWidget*>{control});
}

QWidget* SettingsSection::addLabelledRow(const QString& label, const QList<QWidget*>& controls) {
    // The list must not be empty: the first control becomes the label's buddy and takes its name.
    QWidget* control = controls.front();
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // A long label wraps; the control keeps the size it needs.
    auto* text = new QLabel(label);
    text->setWordWrap(true);
    text->setFont(Style::font(Style::TextStyle::body));
    // A reader names the control by its label, not by its current value.
    text->setBuddy(control);
    // A name set beforehand is kept, so a caller with a better one must set it before adding the
    // row.
    if (control->accessibleName().isEmpty()) {
        control->setAccessibleName(label);
    }
    layout->addWidget(text, 1);
    for (QWidget* each : controls) {
        // Fixed width keeps a control at its size hint, and the label with its stretch of 1 takes
        // the rest. The vertical policy stays the control's own.
        each->setSizePolicy(QSizePolicy::Fixed, each->sizePolicy().verticalPolicy());
        layout->addWidget(each, 0, Qt::AlignVCenter);
    }
    rows_->addWidget(row);
    return row;
}

} // namespace glowmere::ui
