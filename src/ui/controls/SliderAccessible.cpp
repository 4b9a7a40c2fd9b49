/*
 * Lets screen readers hear and set a slider in its shown unit. attach stores a pointer to the
 * scale on the slider and installs the factory; when Qt asks for the slider's interface, the
 * factory reads that pointer back and builds a SliderAccessible, which converts through the
 * scale's functions.
 */
#include "ui/controls/SliderAccessible.h"

#include <QAccessible>
#include <QSlider>

namespace glowmere::ui {

namespace {

constexpr const char* scaleProperty = "glowmereSpokenScale";

const SpokenScale* scaleOf(const QObject& object) {
    // A slider without the property yields null here.
    return static_cast<const SpokenScale*>(object.property(scaleProperty).value<const void*>());
}

QAccessibleInterface* makeSliderAccessible(const QString& className, QObject* object) {
    auto* slider = qobject_cast<QSlider*>(object);
    if (slider == nullptr || className.isEmpty()) {
        return nullptr;
    }
    const SpokenScale* scale = scaleOf(*slider);
    // Null declines the object, so Qt's usual interface serves sliders without a scale.
    return scale != nullptr ? new SliderAccessible(slider, scale) : nullptr;
}

} // namespace

SliderAccessible::SliderAccessible(QSlider* slider, const SpokenScale* scale)
    : QAccessibleWidget(slider, QAccessible::Slider), scale_(scale) {}

QSlider& SliderAccessible::slider() const {
    return *static_cast<QSlider*>(widget());
}

void* SliderAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // Qt reaches the value methods only through this cast.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString SliderAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return scale_->speak(scale_->valueAt(slider().value()));
    }
    return QAccessibleWidget::text(kind);
}

QVariant SliderAccessible::currentValue() const {
    return scale_->valueAt(slider().value());
}

void SliderAccessible::setCurrentValue(const QVariant& value) {
    // Moves the slider itself, so its valueChanged signal reports the change. On a ValueSlider
    // showing percent from 0 to 1, 45 becomes 0.45 and then position 450 of 1000.
    slider().setValue(scale_->positionOf(value.toDouble()));
}

QVariant SliderAccessible::maximumValue() const {
    return scale_->upper;
}

QVariant SliderAccessible::minimumValue() const {
    return scale_->lower;
}

QVariant SliderAccessible::minimumStepSize() const {
    return scale_->step;
}

void SliderAccessible::install() {
    // The static's initialiser runs once, however many sliders are attached.
    static const bool installed = [] {
        QAccessible::installFactory(makeSliderAccessible);
        return true;
    }();
    (void)installed;
}

void SliderAccessible::attach(QSlider& slider, const SpokenScale& scale) {
    install();
    slider.setProperty(scaleProperty, QVariant::fromValue<const void*>(&scale));
}

} // namespace glowmere::ui
