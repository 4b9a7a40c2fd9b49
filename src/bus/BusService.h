#pragma once

#include "bus/BusContext.h"
#include "bus/RootObject.h"

#include <QDBusConnection>
#include <memory>

namespace glowmere {
class DisplayManager;
}

namespace glowmere::bus {

// The program on the session bus: the name io.github.glowmere.Glowmere, the
// root object and, once attached to the manager, one object per display.
// The name is the single-instance lock: whoever owns it is the running
// program.
class BusService {
public:
    enum class Claim {
        // This process owns the name now.
        owned,
        // Another process owns it.
        elsewhere,
        // There is no bus to claim it on.
        unavailable,
    };

    BusService(QDBusConnection connection, MainLoop& loop);
    ~BusService();
    BusService(const BusService&) = delete;
    BusService& operator=(const BusService&) = delete;

    // Puts the root object on the bus, then takes the name. Calls that
    // arrive before attach are answered once the loop runs.
    Claim claim();
    void attach(DisplayManager& manager, RootObject::Hooks hooks);

    RootObject& root() const { return *root_; }
    QDBusConnection& connection() { return context_.connection(); }

    // Asks the program that owns the name to open its popover; false when
    // none answers.
    static bool showPopoverOf(QDBusConnection& connection);

private:
    BusContext context_;
    std::unique_ptr<RootObject> root_;
    bool ownsName_ = false;
};

} // namespace glowmere::bus
