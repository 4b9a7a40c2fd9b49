#include "ui/controls/ValueSlider.h"

#include "ui/Translation.h"
#include "ui/controls/ScrollGesture.h"
#include "ui/logic/controls/SliderSteps.h"
#include "ui/style/Style.h"
#include "ui/style/SymbolView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace glowmere::ui {

namespace {

constexpr int fractionSteps = 1000;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int notchAngle = 120;

// A slider that moves by the same share of its range for every kind of
// slider: the arrow and Page keys by its single and page steps, the wheel
// by its notch step per notch. A wheel scroll that began on the list around
// it passes on to the list.
class StepSlider final : public QSlider {
public:
    StepSlider() : QSlider(Qt::Horizontal) {}

    void setNotchStep(int step) { notchStep_ = step; }

protected:
    void wheelEvent(QWheelEvent* event) override {
        ScrollGesture* gesture = ScrollGesture::around(this);
        if (gesture != nullptr &&
            !gesture->wheel().takes(reinterpret_cast<std::uintptr_t>(this), event->timestamp())) {
            event->ignore();
            return;
        }
        const QPoint angle = event->angleDelta();
        const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? -angle.x() : angle.y();
        pendingAngle_ += event->inverted() ? -delta : delta;
        const int notches = pendingAngle_ / notchAngle;
        pendingAngle_ -= notches * notchAngle;
        if (notches != 0) {
            setValue(value() + notches * notchStep_);
        }
        event->accept();
    }

    void paintEvent(QPaintEvent* event) override {
        QSlider::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            Style::paintFocusRing(painter, rect(), palette(), height() / 2.0);
        }
    }

private:
    int notchStep_ = 1;
    // What a fine-grained wheel turned short of a notch.
    int pendingAngle_ = 0;
};

} // namespace

ValueSlider::ValueSlider(std::string_view symbol, double lower, double upper, Format format,
                         OnChange onChange, QWidget* parent)
    : QWidget(parent), symbol_(new SymbolView(symbol, 18, 15, SymbolView::Tone::secondary)),
      slider_(new StepSlider), label_(new QLabel), lower_(lower), upper_(upper), format_(format),
      onChange_(std::move(onChange)), value_(lower) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(symbol_, 0, Qt::AlignVCenter);
    slider_->setAttribute(Qt::WA_MacSmallSize);
    row->addWidget(slider_, 1, Qt::AlignVCenter);
    label_->setObjectName("value");
    label_->setFixedWidth(34);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Style::setText(*label_, Style::TextStyle::caption, Style::Tone::secondary);
    row->addWidget(label_, 0, Qt::AlignVCenter);

    spoken_.valueAt = [this](int position) { return spokenValue(valueAt(position)); };
    spoken_.positionOf = [this](double shown) { return positionOf(fromSpoken(shown)); };
    spoken_.speak = [this](double shown) { return spokenText(shown); };
    SliderAccessible::attach(*slider_, spoken_);
    setRange(lower, upper);
    connect(slider_, &QSlider::valueChanged, this, [this](int position) { userMoved(position); });
    connect(slider_, &QSlider::sliderReleased, this, [this] { released(); });
}

bool ValueSlider::showsPercent() const {
    return format_.kind == Format::Kind::percent || format_.max == 100;
}

double ValueSlider::spokenValue(double value) const {
    if (format_.kind == Format::Kind::percent) {
        return std::round(value * 100);
    }
    return std::trunc(value);
}

double ValueSlider::fromSpoken(double shown) const {
    return format_.kind == Format::Kind::percent ? shown / 100 : shown;
}

QString ValueSlider::spokenText(double shown) const {
    const auto number = static_cast<long long>(shown);
    return showsPercent() ? translated("%n percent", nullptr, static_cast<int>(number))
                          : QString::number(number);
}

void ValueSlider::updateSpokenScale() {
    spoken_.lower = spokenValue(lower_);
    spoken_.upper = spokenValue(upper_);
    spoken_.step = 1;
}

void ValueSlider::setSpokenName(const QString& name) {
    slider_->setAccessibleName(name);
}

int ValueSlider::steps() const {
    if (format_.kind == Format::Kind::percent) {
        return fractionSteps;
    }
    return std::max(1, static_cast<int>(std::lround(upper_ - lower_)));
}

double ValueSlider::valueAt(int position) const {
    return lower_ + (upper_ - lower_) * position / steps();
}

int ValueSlider::positionOf(double value) const {
    if (upper_ <= lower_) {
        return 0;
    }
    const double fraction = std::clamp((value - lower_) / (upper_ - lower_), 0.0, 1.0);
    return static_cast<int>(std::lround(fraction * steps()));
}

void ValueSlider::setAccessory(QWidget* accessory) {
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->insertWidget(row->indexOf(label_), accessory, 0, Qt::AlignVCenter);
}

void ValueSlider::setValue(double value) {
    if (slider_->isSliderDown()) {
        waiting_ = value;
        return;
    }
    waiting_.reset();
    value_ = value;
    const QSignalBlocker blocker(slider_);
    slider_->setValue(positionOf(value));
    showLabel(value);
    // Moving the knob is what tells a reader resting on it that a hotkey or a
    // schedule changed the value: QAbstractSlider posts the value change
    // (once, whatever blocks the signals), and the reader reads the new value
    // in the shown unit from SliderAccessible. A second event here would be
    // spoken twice.
}

void ValueSlider::setRange(double lower, double upper) {
    lower_ = lower;
    upper_ = std::max(lower, upper);
    updateSpokenScale();
    const QSignalBlocker blocker(slider_);
    slider_->setRange(0, steps());
    const auto moves = logic::SliderSteps::forPositions(steps());
    slider_->setSingleStep(moves.arrow);
    slider_->setPageStep(moves.page);
    static_cast<StepSlider*>(slider_)->setNotchStep(moves.notch);
    if (!slider_->isSliderDown()) {
        slider_->setValue(positionOf(value_));
    }
    showLabel(slider_->isSliderDown() ? valueAt(slider_->value()) : value_);
}

void ValueSlider::setFormat(Format format) {
    if (format == format_) {
        return;
    }
    format_ = format;
    setRange(lower_, upper_);
}

double ValueSlider::value() const {
    return slider_->isSliderDown() ? valueAt(slider_->value()) : value_;
}

QString ValueSlider::labelText() const {
    return label_->text();
}

void ValueSlider::showLabel(double value) {
    label_->setText(QString::fromStdString(logic::ValueSlider::label(value, format_)));
}

void ValueSlider::userMoved(int position) {
    const double value = valueAt(position);
    showLabel(value);
    if (!slider_->isSliderDown()) {
        value_ = value;
    }
    if (onChange_) {
        onChange_(value);
    }
}

void ValueSlider::released() {
    value_ = valueAt(slider_->value());
    if (waiting_) {
        // The slider is no longer down here, so this moves the knob.
        setValue(*std::exchange(waiting_, std::nullopt));
    }
}

} // namespace glowmere::ui
