#pragma once

#include "ui/logic/controls/InputGrid.h"

#include <QAbstractButton>

class QLabel;

namespace glowmere::ui {

class SymbolView;

// One cell of the input grid: the input's connector and name on a rounded
// tile, tinted with the accent colour and outlined when the monitor shows
// this input, with the laptop mark on the computer's own input. Plain: no
// chrome of its own.
class InputButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit InputButton(const logic::InputPicker::Button& state, QWidget* parent = nullptr);

    void setState(const logic::InputPicker::Button& state);
    const logic::InputPicker::Button& state() const { return state_; }
    // The laptop mark; hidden on every other input.
    SymbolView& macMark() const { return *macMark_; }

    QSize sizeHint() const override;
    // The width that shows the whole name in the selected (heavier) face,
    // with the computer's mark when it has it.
    int widthShowingAll() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    logic::InputPicker::Button state_;
    SymbolView* connector_;
    QLabel* title_;
    SymbolView* macMark_;
};

} // namespace glowmere::ui
