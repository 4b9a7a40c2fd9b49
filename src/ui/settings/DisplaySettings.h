#pragma once

#include "model/ExternalDisplay.h"
#include "runtime/Observable.h"
#include "ui/settings/SettingsSection.h"

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

namespace glowmere::ui {

class BusyIndicator;
class DisclosureLabel;
class InputSettingsRow;
class KeyedStack;

// The settings of one external monitor: its control mode, its list of
// inputs with their nicknames, the input the computer is connected to and
// the one to switch to before its output goes off, adding inputs and going
// back to the detected ones, rereading the capabilities and the
// capabilities string itself. Changes go to the display model, which keeps
// them, and show in the popover at once.
class DisplaySettings : public SettingsSection {
    Q_OBJECT

public:
    explicit DisplaySettings(std::shared_ptr<ExternalDisplay> display, QWidget* parent = nullptr);
    ~DisplaySettings() override;

    const std::shared_ptr<ExternalDisplay>& display() const { return display_; }

    QComboBox& controlModePicker() const { return *controlMode_; }
    std::vector<InputSettingsRow*> inputRows() const;
    // Null when the display lists no such input.
    InputSettingsRow* inputRow(std::uint16_t input) const;
    QComboBox& macInputPicker() const { return *macInput_; }
    QComboBox& focusInputPicker() const { return *focusInput_; }
    QMenu& addInputMenu() const { return *addMenu_; }
    QPushButton& restoreButton() const { return *restore_; }
    QPushButton& rereadButton() const { return *reread_; }
    BusyIndicator& rereadProgress() const { return *busy_; }
    DisclosureLabel& capabilitiesDisclosure() const { return *rawToggle_; }
    QLabel& capabilitiesText() const { return *raw_; }
    QLabel& missingCapabilitiesNote() const { return *missing_; }

private:
    void watchInputFeature();
    void sync();
    void syncInputs();
    void syncAddMenu();

    const std::shared_ptr<ExternalDisplay> display_;
    QComboBox* controlMode_;
    QLabel* detail_;
    QLabel* noInputs_;
    KeyedStack* inputRows_;
    QComboBox* macInput_;
    QComboBox* focusInput_;
    QWidget* macInputRow_ = nullptr;
    QWidget* focusInputRow_ = nullptr;
    QPushButton* addInput_;
    QMenu* addMenu_;
    QPushButton* restore_;
    QPushButton* reread_;
    BusyIndicator* busy_;
    QWidget* capabilities_;
    DisclosureLabel* rawToggle_;
    QLabel* raw_;
    QLabel* missing_;
    std::shared_ptr<VCPFeature> inputFeature_;
    std::vector<Subscription> subscriptions_;
    Subscription inputOptions_;
};

} // namespace glowmere::ui
