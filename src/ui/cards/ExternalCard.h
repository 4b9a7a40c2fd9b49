#pragma once

#include "model/DisabledDisplay.h"
#include "model/ExternalDisplay.h"
#include "runtime/Observable.h"
#include "ui/cards/Card.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class CardControls;
class CardHeader;
class ControlModeMenu;
class SoftwareControls;
class ToggleSwitch;

// The card of one external monitor: its name and state, the control mode and
// the switch of the computer's output to it (with a confirmation before the
// output goes off), the software sliders while it is dimmed in software,
// and, once it has been read over DDC/CI, its controls; or a note when
// DDC/CI cannot be used. A card with a disabled entry stands for a monitor
// whose output is off and offers to turn it back on.
//
// The card follows its display model in place: sections show and hide, and
// controls come and go with their features. Showing the card loads the
// display. The card stands for a display id: a new model of the same display
// takes the old one's place in it.
class ExternalCard : public Card {
    Q_OBJECT

public:
    ExternalCard(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                 std::optional<DisabledDisplay> disabledEntry = std::nullopt,
                 QWidget* parent = nullptr);
    ~ExternalCard() override;

    const std::shared_ptr<ExternalDisplay>& display() const { return display_; }
    // Shows another model of the same display (a refresh may rebuild it),
    // keeping what the user opened: a pending confirmation, the further
    // settings.
    void setDisplay(std::shared_ptr<ExternalDisplay> display);
    CardHeader& header() const { return *header_; }
    CardControls& controls() const { return *controls_; }
    // Null when the card has no such accessory.
    ControlModeMenu* controlModeMenu() const { return controlModeMenu_; }
    ToggleSwitch* outputSwitch() const { return outputSwitch_; }
    QPushButton* turnOnButton() const { return turnOn_; }

    bool isConfirmingDisable() const { return confirmingDisable_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeAccessory();
    QWidget* makeConfirmation();
    QWidget* makeLoadingRow();
    QWidget* makeNote();
    void reserveExpectedRows();
    void setConfirmingDisable(bool confirming);
    void watchInputFeature();
    void subscribe();
    void sync();

    DisplayManager& manager_;
    std::shared_ptr<ExternalDisplay> display_;
    const std::optional<DisabledDisplay> disabledEntry_;
    bool confirmingDisable_ = false;
    // Set while the load this card started runs; shared with that task.
    std::shared_ptr<bool> loading_ = std::make_shared<bool>(false);

    // Filled in while the parts below are made, so declared before them.
    ControlModeMenu* controlModeMenu_ = nullptr;
    ToggleSwitch* outputSwitch_ = nullptr;
    QPushButton* turnOn_ = nullptr;
    QLabel* confirmationText_ = nullptr;
    QLabel* noteText_ = nullptr;
    QPushButton* tryAgain_ = nullptr;

    CardHeader* header_;
    QWidget* confirmation_;
    SoftwareControls* software_;
    QWidget* loadingRow_;
    CardControls* controls_;
    QWidget* note_;

    std::shared_ptr<VCPFeature> inputFeature_;
    std::vector<Subscription> subscriptions_;
    Subscription inputCurrent_;
};

} // namespace glowmere::ui
