#pragma once

#include "ui/controls/SliderAccessible.h"
#include "ui/logic/controls/ValueSliderFormat.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>

class QLabel;
class QSlider;

namespace glowmere::ui {

class SymbolView;

// A slider with a symbol before it and its value after it. Every value the
// user moves it to goes to onChange; values from the model come in through
// setValue. While the user holds the knob, the model's values wait: the
// slider is never moved under the pointer, and the newest one is shown when
// the knob is let go.
class ValueSlider : public QWidget {
    Q_OBJECT

public:
    using Format = logic::ValueSlider::Format;
    using OnChange = std::function<void(double)>;

    ValueSlider(std::string_view symbol, double lower, double upper, Format format,
                OnChange onChange, QWidget* parent = nullptr);

    // Puts a small control (the mute button) between the track and the
    // value, so that the value stays in line with the other sliders'.
    void setAccessory(QWidget* accessory);

    void setValue(double value);
    void setRange(double lower, double upper);
    void setFormat(Format format);

    // The value shown: the knob's while it is held, else the model's.
    double value() const;
    QString labelText() const;
    QSlider& slider() const { return *slider_; }
    // The name a screen reader speaks for the slider ("DELL U2720Q brightness").
    void setSpokenName(const QString& name);

private:
    // Slider positions: whole numbers for raw values, per mille for fractions.
    int steps() const;
    // The value in the unit the label shows, and back.
    bool showsPercent() const;
    double spokenValue(double value) const;
    double fromSpoken(double shown) const;
    QString spokenText(double shown) const;
    double valueAt(int position) const;
    int positionOf(double value) const;
    void showLabel(double value);
    void userMoved(int position);
    void released();
    void updateSpokenScale();

    SymbolView* symbol_;
    QSlider* slider_;
    QLabel* label_;
    double lower_;
    double upper_;
    Format format_;
    OnChange onChange_;
    double value_ = 0;
    std::optional<double> waiting_;
    SpokenScale spoken_;
};

} // namespace glowmere::ui
