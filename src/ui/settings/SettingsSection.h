#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace glowmere::ui {

// One group of a settings form: a heading (none when empty) over a rounded
// box holding the group's rows.
class SettingsSection : public QWidget {
    Q_OBJECT

public:
    explicit SettingsSection(const QString& heading, QWidget* parent = nullptr);

    QVBoxLayout& rows() const { return *rows_; }
    // Null for a section without heading.
    QLabel* heading() const { return heading_; }

    // A row of a label and a control at the trailing edge. The label is the
    // control's buddy, and its name unless it has one.
    QWidget* addLabelledRow(const QString& label, QWidget* control);
    // The same with several controls side by side; the label goes with the
    // first.
    QWidget* addLabelledRow(const QString& label, const QList<QWidget*>& controls);

private:
    QLabel* heading_ = nullptr;
    QWidget* box_;
    QVBoxLayout* rows_;
};

} // namespace glowmere::ui
