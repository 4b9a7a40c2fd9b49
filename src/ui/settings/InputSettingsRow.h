#pragma once

#include "model/ExternalDisplay.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;

namespace glowmere::ui {

class SymbolButton;
class ToggleSwitch;

// One input of a monitor in its settings: whether the popover shows it, its
// standard name, its nickname, and a button that takes it off the list.
// Every change goes to the display model at once.
class InputSettingsRow : public QWidget {
    Q_OBJECT

public:
    InputSettingsRow(std::shared_ptr<ExternalDisplay> display, std::uint16_t input,
                     QWidget* parent = nullptr);

    std::uint16_t input() const { return input_; }
    // Shows what the model holds; leaves a nickname being typed alone.
    void sync();

    ToggleSwitch& shownSwitch() const { return *shown_; }
    QLabel& standardName() const { return *name_; }
    QLineEdit& nickname() const { return *nickname_; }
    SymbolButton& removeButton() const { return *remove_; }

private:
    const std::shared_ptr<ExternalDisplay> display_;
    const std::uint16_t input_;
    ToggleSwitch* shown_;
    QLabel* name_;
    QLineEdit* nickname_;
    SymbolButton* remove_;
};

} // namespace glowmere::ui
