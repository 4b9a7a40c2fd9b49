#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QString>

namespace glowmere::bus {

// Who may call the program's objects on the session bus: processes of the
// session's own user. Each caller's unix user is asked of the bus once, by
// its unique name.
class SessionCallers {
public:
    explicit SessionCallers(QDBusConnection connection);

    // True for a caller of this user; a refusal is logged once per caller.
    bool admits(const QDBusMessage& message);

private:
    QDBusConnection connection_;
    QHash<QString, bool> admitted_;
};

} // namespace glowmere::bus
