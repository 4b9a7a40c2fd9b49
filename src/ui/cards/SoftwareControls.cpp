/*
 * Ties two sliders to a software dimmer in both directions. Moving a slider writes its value to
 * the matching observable of the dimmer, and a change of that observable, wherever it comes from,
 * is written back to the slider. Both sides use the same 0 to 1 range, so no value is converted on
 * the way.
 */
#include "ui/cards/SoftwareControls.h"

#include "ui/Translation.h"
#include "ui/controls/ValueSlider.h"
#include "ui/logic/cards/CardState.h"

#include <QVBoxLayout>

namespace glowmere::ui {

namespace Symbols = logic::ExternalCard::Symbols;

// The slider callbacks keep a reference to the dimmer, so it must outlive this widget.
SoftwareControls::SoftwareControls(SoftwareDimmer& dimmer, QWidget* parent)
    : QWidget(parent),
      brightness_(new ValueSlider(Symbols::brightness, 0, 1, ValueSlider::Format::percent(),
                                  [&dimmer](double value) { dimmer.brightness.set(value); })),
      contrast_(new ValueSlider(Symbols::contrast, 0, 1, ValueSlider::Format::percent(),
                                [&dimmer](double value) { dimmer.contrast.set(value); })) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    brightness_->setObjectName("softwareBrightness");
    brightness_->setToolTip(translated("Brightness (software)"));
    contrast_->setObjectName("softwareContrast");
    contrast_->setToolTip(translated("Contrast (software)"));
    stack->addWidget(brightness_);
    stack->addWidget(contrast_);

    // The sliders take the dimmer's present values here, so they start out right without waiting
    // for a change.
    brightness_->setValue(dimmer.brightness.get());
    contrast_->setValue(dimmer.contrast.get());
    brightnessChanged_ =
        dimmer.brightness.subscribe([this](double value) { brightness_->setValue(value); });
    contrastChanged_ =
        dimmer.contrast.subscribe([this](double value) { contrast_->setValue(value); });
}

void SoftwareControls::nameAfter(const QString& displayName) {
    brightness_->setSpokenName(translated("%1 brightness").arg(displayName));
    contrast_->setSpokenName(translated("%1 contrast").arg(displayName));
}

} // namespace glowmere::ui
