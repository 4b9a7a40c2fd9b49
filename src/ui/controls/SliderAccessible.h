#pragma once

#include <QAccessibleWidget>
#include <functional>

class QSlider;

namespace glowmere::ui {

// What a reader is told about a slider, in the unit the slider shows
// beside it rather than in its internal positions.
struct SpokenScale {
    double lower = 0;
    double upper = 1;
    double step = 1;
    // The shown value of a position, and the position of a shown value.
    std::function<double(int)> valueAt;
    std::function<int(double)> positionOf;
    // What a reader speaks for a shown value ("45 percent").
    std::function<QString(double)> speak;
};

// The accessible face of a slider whose scale differs from its positions.
class SliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    SliderAccessible(QSlider* slider, const SpokenScale* scale);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // Installs the factory that gives sliders carrying a scale this face.
    static void install();
    // Gives a slider its scale; the scale must outlive the slider.
    static void attach(QSlider& slider, const SpokenScale& scale);

private:
    QSlider& slider() const;
    const SpokenScale* scale_;
};

} // namespace glowmere::ui
