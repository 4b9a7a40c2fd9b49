#include "bus/ConnectionLoss.h"

namespace glowmere::bus {

namespace {

// The signal a connection gives itself when its bus is gone; it never
// crosses the bus.
const QString localPath = QStringLiteral("/org/freedesktop/DBus/Local");
const QString localInterface = QStringLiteral("org.freedesktop.DBus.Local");
const QString disconnectedMember = QStringLiteral("Disconnected");

} // namespace

ConnectionLoss::ConnectionLoss(QDBusConnection connection, std::function<void()> lost)
    : connection_(std::move(connection)), lost_(std::move(lost)) {
    connection_.connect(QString(), localPath, localInterface, disconnectedMember, this,
                        SLOT(disconnected()));
}

ConnectionLoss::~ConnectionLoss() {
    connection_.disconnect(QString(), localPath, localInterface, disconnectedMember, this,
                           SLOT(disconnected()));
}

void ConnectionLoss::disconnected() {
    if (auto lost = std::exchange(lost_, nullptr)) {
        lost();
    }
}

} // namespace glowmere::bus
