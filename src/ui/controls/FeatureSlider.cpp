/*
 * Ties a slider to one monitor feature in both directions. A move of the knob is written through
 * the display, while the two subscriptions bring the feature's own changes back to the knob, its
 * format and its range.
 */
#include "ui/controls/FeatureSlider.h"

#include "ui/logic/controls/FeatureControls.h"

namespace glowmere::ui {

namespace Logic = logic::FeatureSlider;

FeatureSlider::FeatureSlider(std::shared_ptr<ExternalDisplay> display,
                             std::shared_ptr<VCPFeature> feature, std::string_view symbol,
                             QWidget* parent)
    : ValueSlider(
          symbol, 0, Logic::maximum(*feature), Logic::format(*feature),
          [display, feature](double position) {
              // The base is built before the members, so this callback keeps its own copies of
              // both pointers.
              display->set(feature, Logic::writtenValue(position));
          },
          parent),
      display_(std::move(display)), feature_(std::move(feature)) {
    setToolTip(QString::fromStdString(feature_->info.name));
    setValue(Logic::value(*feature_));
    current_ =
        feature_->current.subscribe([this](const auto&) { setValue(Logic::value(*feature_)); });
    maximum_ = feature_->maximum.subscribe([this](const auto&) {
        // The range comes last: setFormat recomputes the steps with the old bounds.
        setFormat(Logic::format(*feature_));
        setRange(0, Logic::maximum(*feature_));
    });
}

} // namespace glowmere::ui
