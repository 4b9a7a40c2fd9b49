#pragma once

#include "platform/locator/BuiltInDisplay.h"
#include "runtime/Observable.h"
#include "ui/cards/Card.h"

#include <memory>

namespace glowmere::ui {

class CardHeader;
class ValueSlider;

// The card of the computer's own panel: its brightness slider, each value of
// which goes to the panel at once. Showing the card reads the panel again.
class BuiltInCard : public Card {
    Q_OBJECT

public:
    // The machine's name, when the host tells it, is the card's subtitle.
    BuiltInCard(std::shared_ptr<BuiltInDisplay> display, std::optional<std::string> machineName,
                QWidget* parent = nullptr);

    const std::shared_ptr<BuiltInDisplay>& display() const { return display_; }
    CardHeader& header() const { return *header_; }
    ValueSlider& slider() const { return *slider_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const std::shared_ptr<BuiltInDisplay> display_;
    CardHeader* header_;
    ValueSlider* slider_;
    Subscription brightness_;
};

} // namespace glowmere::ui
