#pragma once

#include "model/ExternalDisplay.h"
#include "runtime/Observable.h"
#include "ui/controls/ValueSlider.h"

#include <memory>

namespace glowmere::ui {

// A slider bound to one continuous feature of a display: it follows the
// feature's value and maximum and writes each position through the display.
class FeatureSlider : public ValueSlider {
    Q_OBJECT

public:
    FeatureSlider(std::shared_ptr<ExternalDisplay> display, std::shared_ptr<VCPFeature> feature,
                  std::string_view symbol, QWidget* parent = nullptr);

    const std::shared_ptr<VCPFeature>& feature() const { return feature_; }

private:
    const std::shared_ptr<ExternalDisplay> display_;
    const std::shared_ptr<VCPFeature> feature_;
    Subscription current_;
    Subscription maximum_;
};

} // namespace glowmere::ui
