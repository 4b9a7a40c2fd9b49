/*
 * Ties one slider to the linked brightness in both directions: moving it calls setAll, and changes
 * to the linked state or the average come back through sync. The card hides itself while linking
 * is off or no average is known.
 */
#include "ui/popover/AllDisplaysSlider.h"

#include "manager/LinkedBrightness.h"
#include "ui/Translation.h"
#include "ui/cards/CardHeader.h"
#include "ui/controls/ValueSlider.h"

#include <QVBoxLayout>

namespace glowmere::ui {

AllDisplaysSlider::AllDisplaysSlider(LinkedBrightness& linked, QWidget* parent)
    : Card(parent), linked_(linked),
      slider_(new ValueSlider("sun.max.fill", 0, 1, ValueSlider::Format::percent(),
                              [this](double value) { linked_.setAll(value); })) {
    setObjectName("allDisplays");
    auto* header = new CardHeader(translated("All Displays"), translated("Linked brightness"),
                                  "slider.horizontal.3");
    header->setObjectName("header");
    slider_->setObjectName("brightness");
    slider_->setSpokenName(translated("%1 brightness").arg(translated("All Displays")));
    content().addWidget(header);
    content().addWidget(slider_);
    subscriptions_.push_back(linked_.isOn.subscribe([this](bool) { sync(); }));
    subscriptions_.push_back(linked_.average.subscribe([this](const auto&) { sync(); }));
    // Sets the first visibility and value without waiting for a change.
    sync();
}

// Reads both values anew, so either subscription can call it. Without an average the slider keeps
// its last position, which is not seen because the card is hidden.
void AllDisplaysSlider::sync() {
    const auto& average = linked_.average.get();
    setVisible(linked_.isOn.get() && average.has_value());
    if (average) {
        slider_->setValue(*average);
    }
}

} // namespace glowmere::ui
