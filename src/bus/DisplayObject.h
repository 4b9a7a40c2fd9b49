#pragma once

#include "bus/BusObject.h"
#include "bus/protocol/BusTypes.h"
#include "manager/DisplayManager.h"
#include "runtime/Observable.h"

#include <QDBusMessage>
#include <memory>
#include <vector>

namespace glowmere::bus {

// One display on the bus, /io/github/glowmere/Glowmere/display/<id>, with
// the interface io.github.glowmere.Glowmere1.Display. Follows the model's
// observable fields for PropertiesChanged.
class DisplayObject : public BusObject {
    Q_OBJECT

public:
    DisplayObject(BusContext& context, DisplayManager& manager,
                  std::shared_ptr<ExternalDisplay> display);
    ~DisplayObject() override;

    const std::shared_ptr<ExternalDisplay>& display() const { return display_; }
    DisplayManager& manager() const { return manager_; }
    // The model is still one the manager shows or keeps turned off.
    bool isCurrent() const;

    bool isSettling() const override;
    Task<> settled() override;

private:
    void follow();
    void followFeatures();

    DisplayManager& manager_;
    const std::shared_ptr<ExternalDisplay> display_;
    std::vector<Subscription> fields_;
    std::vector<Subscription> features_;
};

// The Display interface's properties and methods.
class DisplayAdaptor : public BusAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.glowmere.Glowmere1.Display")
    Q_PROPERTY(QString Key READ key)
    Q_PROPERTY(QString Name READ name)
    Q_PROPERTY(QString ControlMode READ controlMode WRITE setControlMode)
    Q_PROPERTY(bool OutputEnabled READ outputEnabled)
    Q_PROPERTY(quint16 CurrentInput READ currentInput)
    Q_PROPERTY(glowmere::bus::InputList Inputs READ inputs)
    Q_PROPERTY(glowmere::bus::FeatureMap Features READ features)

public:
    explicit DisplayAdaptor(DisplayObject* object);

    QString key() const;
    QString name() const;
    QString controlMode() const;
    // Only through Properties.Set, which checks the text.
    void setControlMode(const QString&) {}
    bool outputEnabled() const;
    quint16 currentInput() const;
    InputList inputs() const;
    FeatureMap features() const;

    bool needsMonitor(const QString& property) const override;
    Outcome write(const QString& property, const QVariant& value) override;

public Q_SLOTS:
    void Set(uchar code, quint16 value, const QDBusMessage& message);
    void Adjust(uchar code, int delta, const QDBusMessage& message);
    void SetPercent(uchar code, double percent, const QDBusMessage& message);
    void AdjustPercent(uchar code, double percent, const QDBusMessage& message);
    void SelectInput(quint16 input, const QDBusMessage& message);
    void SetOutputEnabled(bool enabled, const QDBusMessage& message);
    void ReturnToComputer(const QDBusMessage& message);
    void Reload(const QDBusMessage& message);

private:
    // Checks the caller and that the display is still there.
    bool admit(const QDBusMessage& message);

    DisplayObject& object_;
};

} // namespace glowmere::bus
