#pragma once

#include "bus/BusObject.h"
#include "bus/protocol/BusTypes.h"
#include "runtime/Observable.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <functional>
#include <map>
#include <memory>

namespace glowmere {
class DisplayManager;
}

namespace glowmere::bus {

class DisplayObject;

// /io/github/glowmere/Glowmere: the program's interface
// io.github.glowmere.Glowmere1 and the ObjectManager of the display objects
// below it, which it keeps in step with the manager's displays.
class RootObject : public BusObject {
    Q_OBJECT

public:
    struct Hooks {
        // Opens the popover (building the interface first when the program
        // runs in the background).
        std::function<void()> showPopover;
    };

    explicit RootObject(BusContext& context);
    ~RootObject() override;

    // From now on the display objects follow the manager.
    void attach(DisplayManager& manager, Hooks hooks);

    DisplayManager* manager() const { return manager_; }
    const Hooks& hooks() const { return hooks_; }
    // The display objects in the listed order (DisplayOrder.h), shown and
    // turned off alike.
    std::vector<DisplayObject*> displays() const;
    ManagedObjects managedObjects() const;

private:
    void syncDisplays();
    // Sends a signal of the ObjectManager interface.
    void announce(const QString& member, const QList<QVariant>& arguments);
    void followBuiltIn();

    DisplayManager* manager_ = nullptr;
    Hooks hooks_;
    std::map<std::uint32_t, std::unique_ptr<DisplayObject>> displays_;
    std::vector<Subscription> subscriptions_;
    Subscription builtInBrightness_;
};

// io.github.glowmere.Glowmere1.
class RootAdaptor : public BusAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.glowmere.Glowmere1")
    Q_PROPERTY(double BuiltInBrightness READ builtInBrightness WRITE setBuiltInBrightness)
    Q_PROPERTY(double LinkedBrightness READ linkedBrightness WRITE setLinkedBrightness)
    Q_PROPERTY(QString Paused READ paused)

public:
    explicit RootAdaptor(RootObject* object);

    double builtInBrightness() const;
    // Only through Properties.Set, which checks the value.
    void setBuiltInBrightness(double) {}
    // The shared slider: every display's position in its brightness range,
    // averaged; set, every display follows through its own range.
    double linkedBrightness() const;
    void setLinkedBrightness(double) {}
    // The pause of the schedule and the light ("Paused until 14:30"), empty
    // while they are followed (PauseMethods.cpp).
    QString paused() const;

    Outcome readRefusal(const QString& property) const override;
    Outcome write(const QString& property, const QVariant& value) override;

public Q_SLOTS:
    glowmere::bus::DisplayList ListDisplays(const QDBusMessage& message);
    void AdjustAll(const QString& feature, double delta, const QDBusMessage& message);
    void ShowPopover(const QDBusMessage& message);
    void Refresh(const QDBusMessage& message);
    // The saved scenes (SceneMethods.cpp).
    QStringList ListScenes(const QDBusMessage& message);
    QStringList ApplyScene(const QString& name, const QDBusMessage& message);
    bool SaveScene(const QString& name, const QDBusMessage& message);
    // The pause of the schedule and the light (PauseMethods.cpp).
    QString PauseFollowing(const QString& length, const QDBusMessage& message);
    void ResumeFollowing(const QDBusMessage& message);
    // The day's sunrise, sunset and schedule times (SunMethods.cpp).
    QStringList SunTimes(const QString& date, const QString& at, const QDBusMessage& message);
    // The shared slider, absolute (0 to 1) or by percent of its range;
    // both return the shared value set (LinkedMethods.cpp).
    double SetLinkedBrightness(double shared, const QDBusMessage& message);
    double AdjustLinkedBrightness(double percent, const QDBusMessage& message);
    // The brightness keys' steps (StepMethods.cpp).
    QStringList StepBrightness(const QString& direction, bool fine, const QString& target,
                               bool showLevel, const QDBusMessage& message);

private:
    bool admit(const QDBusMessage& message);
    Outcome writeLinked(const QVariant& value);
    // Checks the shared value and sets every display through its range.
    Outcome setLinked(double shared);

    RootObject& object_;
};

// org.freedesktop.DBus.ObjectManager of the root.
class ObjectManagerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")

public:
    explicit ObjectManagerAdaptor(RootObject* object);

public Q_SLOTS:
    glowmere::bus::ManagedObjects GetManagedObjects(const QDBusMessage& message);

    // Declared for introspection; RootObject sends them.
Q_SIGNALS:
    void InterfacesAdded(const QDBusObjectPath& object,
                         const glowmere::bus::InterfaceProperties& interfaces);
    void InterfacesRemoved(const QDBusObjectPath& object, const QStringList& interfaces);

private:
    RootObject& object_;
};

} // namespace glowmere::bus
