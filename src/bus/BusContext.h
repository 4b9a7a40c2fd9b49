#pragma once

#include "bus/Refusal.h"
#include "bus/protocol/SessionCallers.h"
#include "runtime/MainLoop.h"
#include "runtime/Task.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace glowmere::bus {

// What every exported object shares: the connection, the main loop its
// work runs on, and who may call.
class BusContext {
public:
    BusContext(QDBusConnection connection, MainLoop& loop);

    QDBusConnection& connection() { return connection_; }
    MainLoop& loop() { return loop_; }

    // True for a caller of this user. Anyone else gets an AccessDenied
    // error in reply (the message is then answered).
    bool admit(const QDBusMessage& message);

    // Answers the message once the task has ended: an empty reply, the
    // values of result, or the refusal as an error.
    void replyWhenDone(const QDBusMessage& message, Task<Outcome> task,
                       std::function<QList<QVariant>()> result = {});
    void replyWith(const QDBusMessage& message, const Outcome& outcome);

    static QDBusMessage errorReply(const QDBusMessage& message, const Refusal& refusal);

private:
    QDBusConnection connection_;
    MainLoop& loop_;
    SessionCallers callers_;
};

} // namespace glowmere::bus
