#pragma once

#include "model/SoftwareDimmer.h"
#include "runtime/Observable.h"

#include <QWidget>

namespace glowmere::ui {

class ValueSlider;

// The two sliders of a display dimmed in software: brightness and contrast,
// each a fraction shown in percent.
class SoftwareControls : public QWidget {
    Q_OBJECT

public:
    explicit SoftwareControls(SoftwareDimmer& dimmer, QWidget* parent = nullptr);

    // Names the sliders after their display for a screen reader.
    void nameAfter(const QString& displayName);

    ValueSlider& brightness() const { return *brightness_; }
    ValueSlider& contrast() const { return *contrast_; }

private:
    ValueSlider* brightness_;
    ValueSlider* contrast_;
    Subscription brightnessChanged_;
    Subscription contrastChanged_;
};

} // namespace glowmere::ui
