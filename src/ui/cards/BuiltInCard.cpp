/*
 * Builds the card of the computer's own panel and links its slider to the display both ways:
 * moving the slider sets the panel's brightness, and a change of the observed brightness moves the
 * slider. Both sides use the range 0 to 1.
 */
#include "ui/cards/BuiltInCard.h"

#include "ui/Translation.h"
#include "ui/cards/CardHeader.h"
#include "ui/controls/ValueSlider.h"
#include "ui/logic/cards/CardText.h"

#include <QVBoxLayout>

namespace glowmere::ui {

BuiltInCard::BuiltInCard(std::shared_ptr<BuiltInDisplay> display,
                         std::optional<std::string> machineName, QWidget* parent)
    : Card(parent), display_(std::move(display)),
      header_(new CardHeader(
          translated("Built-in Display"),
          QString::fromStdString(logic::BuiltInCard::subtitle(std::move(machineName))),
          "laptopcomputer")),
      slider_(new ValueSlider(
          "sun.max.fill", 0, 1, ValueSlider::Format::percent(),
          [this](double value) { display_->setPanelBrightness(static_cast<float>(value)); })) {
    setObjectName("builtInCard");
    header_->setObjectName("header");
    slider_->setObjectName("brightness");
    slider_->setSpokenName(translated("%1 brightness").arg(translated("Built-in Display")));
    // Both widgets were made without a parent; adding them to the layout makes the card their
    // owner.
    content().addWidget(header_);
    content().addWidget(slider_);
    slider_->setValue(display_->brightness.get());
    // The callback uses the card, so the subscription is its last declared member and is destroyed
    // before the others.
    brightness_ = display_->brightness.subscribe([this](float value) { slider_->setValue(value); });
}

void BuiltInCard::showEvent(QShowEvent* event) {
    Card::showEvent(event);
    // The panel may have been changed by its keys or by another program.
    display_->reread();
}

} // namespace glowmere::ui
