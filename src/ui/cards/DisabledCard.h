#pragma once

#include "model/DisabledDisplay.h"
#include "ui/cards/Card.h"

class QMenu;
class QPushButton;

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class CardHeader;

// The card of a monitor whose output the program turned off and which it
// cannot reach otherwise: its name, "Turn On", and in the header's context
// menu, "Forget This Monitor".
class DisabledCard : public Card {
    Q_OBJECT

public:
    DisabledCard(DisplayManager& manager, DisabledDisplay entry, QWidget* parent = nullptr);

    const DisabledDisplay& entry() const { return entry_; }
    // The remembered entry of the same display changed (its name, say).
    void setEntry(DisabledDisplay entry);

    CardHeader& header() const { return *header_; }
    QPushButton& turnOnButton() const { return *turnOn_; }
    QMenu& contextMenu() const { return *menu_; }

private:
    DisplayManager& manager_;
    DisabledDisplay entry_;
    QPushButton* turnOn_;
    CardHeader* header_;
    QMenu* menu_;
};

} // namespace glowmere::ui
