#pragma once

#include <QAbstractButton>

namespace glowmere::ui {

// A small switch in the shape of a pill, on to the right in the accent
// colour. Checkable; the owner decides what a flip means.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace glowmere::ui
