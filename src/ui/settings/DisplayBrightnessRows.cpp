/*
 * Adds one display's brightness settings to a section: the range it may move in and, when a light
 * sensor is available, the curve from ambient light to brightness. The edits go to the manager's
 * linked brightness and ambient light under the display's key. After a range is stored, the boxes
 * are filled again from what the manager kept. A curve is stored when its text parses, and
 * otherwise an error line appears. A button can also change the curve from the present light,
 * after which the text is read back.
 */
#include "ui/settings/DisplayBrightnessRows.h"

#include "manager/AmbientLight.h"
#include "manager/DisplayManager.h"
#include "manager/LinkedBrightness.h"
#include "ui/Translation.h"
#include "ui/logic/settings/SceneTexts.h"
#include "ui/settings/SettingsSection.h"
#include "ui/style/Style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace glowmere::ui {

namespace Texts = logic::SceneTexts;

namespace {

QSpinBox* percentBox(const char* name, double value) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    // The box keeps its value within these bounds, whatever is typed or passed in.
    box->setRange(0, 100);
    box->setSuffix(QStringLiteral(" %"));
    // The cast drops the fraction, so 45.7 shows as 45.
    box->setValue(static_cast<int>(value));
    return box;
}

} // namespace

DisplayBrightnessRows::DisplayBrightnessRows(SettingsSection& section, DisplayManager& manager,
                                             const std::shared_ptr<ExternalDisplay>& display)
    : QObject(&section), manager_(manager), key_(display->key) {
    const auto range = manager_.linkedBrightness().range(key_);
    minimum_ = percentBox("rangeMinimum", range.minimum);
    maximum_ = percentBox("rangeMaximum", range.maximum);
    const QString name = QString::fromStdString(display->name);
    minimum_->setAccessibleName(translated("Brightness range of %1, from").arg(name));
    maximum_->setAccessibleName(translated("Brightness range of %1, to").arg(name));
    auto* to = new QLabel(translated("to"));
    to->setBuddy(maximum_);
    section.addLabelledRow(translated("Brightness range"), {minimum_, to, maximum_});
    // This signal comes at Return or when the box loses the focus, so a half-typed number such as
    // the 4 of 45 is not stored.
    connect(minimum_, &QSpinBox::editingFinished, this, [this] { storeRange(); });
    connect(maximum_, &QSpinBox::editingFinished, this, [this] { storeRange(); });

    AmbientLight& ambient = manager_.ambientLight();
    // Everything below depends on the sensor; without one the curve's widgets are not created, and
    // neither are the connections that use them.
    if (!ambient.sensorAvailable()) {
        return;
    }
    curve_ = new QLineEdit(QString::fromStdString(Texts::curveText(ambient.curve(key_))));
    curve_->setObjectName("lightCurve");
    curve_->setPlaceholderText(translated("lux:percent, such as 0:10, 200:45, 1000:100"));
    curve_->setMinimumWidth(200);
    section.addLabelledRow(translated("Ambient light to brightness"), curve_);
    curveError_ = new QLabel(
        translated("Type pairs of lux and percent in ascending lux, such as 0:10, 200:45."));
    curveError_->setObjectName("lightCurveError");
    curveError_->setWordWrap(true);
    curveError_->setFont(Style::font(Style::TextStyle::caption));
    // palette() gives a read-only reference, so a copy is changed and then set back.
    QPalette red = curveError_->palette();
    red.setColor(QPalette::WindowText, Style::destructiveRed());
    curveError_->setPalette(red);
    curveError_->hide();
    section.rows().addWidget(curveError_);
    connect(curve_, &QLineEdit::editingFinished, this, [this] { storeCurve(); });

    // The display's brightness now, set by hand, as the curve's point at the
    // room's light now.
    useCurrentLight_ = new QPushButton(translated("Use the Current Light for This Level"));
    useCurrentLight_->setObjectName("useCurrentLight");
    useCurrentLight_->setToolTip(
        translated("Keeps this display's brightness now as its level at the room's light now"));
    section.rows().addWidget(useCurrentLight_, 0, Qt::AlignRight);
    // Without a light reading there is no lux value to pin the brightness to, so the button starts
    // disabled and follows the readings from here on.
    useCurrentLight_->setEnabled(ambient.lux.get().has_value());
    lux_ = ambient.lux.subscribe([this](const std::optional<double>& level) {
        useCurrentLight_->setEnabled(level.has_value());
    });
    connect(useCurrentLight_, &QPushButton::clicked, this, [this] {
        AmbientLight& light = manager_.ambientLight();
        // On success the stored curve has changed, so the field is rewritten from it, and an error
        // about the replaced text no longer applies. On failure both stay as they were.
        if (light.useCurrentLight(key_)) {
            curve_->setText(QString::fromStdString(Texts::curveText(light.curve(key_))));
            curveError_->hide();
        }
    });
}

void DisplayBrightnessRows::storeRange() {
    // Both ends are sent together even when just one box was edited, since the range is stored as
    // a pair.
    manager_.linkedBrightness().setRange(
        key_, {static_cast<double>(minimum_->value()), static_cast<double>(maximum_->value())});
    // The manager's answer decides what is shown, in case it kept other values than those sent.
    // Setting the boxes does not emit editingFinished, so this does not call itself again.
    const auto stored = manager_.linkedBrightness().range(key_);
    minimum_->setValue(static_cast<int>(stored.minimum));
    maximum_->setValue(static_cast<int>(stored.maximum));
}

void DisplayBrightnessRows::storeCurve() {
    const auto curve = Texts::parseCurve(curve_->text().toStdString());
    // Text that does not parse stays in the field to be corrected, and the curve stored before
    // remains in force; text that does, such as "0:10, 200:45", hides the error and replaces that
    // curve.
    curveError_->setVisible(!curve.has_value());
    if (curve) {
        manager_.ambientLight().setCurve(key_, *curve);
    }
}

} // namespace glowmere::ui
