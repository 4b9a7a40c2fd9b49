/*
 * Turns the outcome of a bus call into its reply. An Outcome that holds a refusal becomes an
 * error, and an empty one means success. Setting a message to delayed reply stops Qt from
 * answering it, so the code that sets it must see that one reply is sent.
 */
#include "bus/BusContext.h"

#include "bus/protocol/BusNames.h"

namespace glowmere::bus {

namespace {

// The parameters are values because the coroutine can outlive the call that spawned it; references
// could dangle after the co_await.
Task<> answer(QDBusConnection connection, QDBusMessage message, Task<Outcome> task,
              std::function<QList<QVariant>()> result) {
    const Outcome outcome = co_await std::move(task);
    if (outcome) {
        connection.send(BusContext::errorReply(message, *outcome));
        co_return;
    }
    // result runs only after the task has succeeded, so it reads the values as they stand then.
    connection.send(result ? message.createReply(result()) : message.createReply());
}

} // namespace

// callers_ is built from the member, since the parameter has been moved from by then.
BusContext::BusContext(QDBusConnection connection, MainLoop& loop)
    : connection_(std::move(connection)), loop_(loop), callers_(connection_) {}

bool BusContext::admit(const QDBusMessage& message) {
    if (callers_.admits(message)) {
        return true;
    }
    message.setDelayedReply(true);
    connection_.send(errorReply(
        message, {Reason::AccessDenied, "Only the user of this session may call Glowmere."}));
    return false;
}

void BusContext::replyWhenDone(const QDBusMessage& message, Task<Outcome> task,
                               std::function<QList<QVariant>()> result) {
    message.setDelayedReply(true);
    spawn(answer(connection_, message, std::move(task), std::move(result)));
}

void BusContext::replyWith(const QDBusMessage& message, const Outcome& outcome) {
    // On success nothing is sent here and Qt's own reply goes out.
    if (outcome) {
        message.setDelayedReply(true);
        connection_.send(errorReply(message, *outcome));
    }
}

QDBusMessage BusContext::errorReply(const QDBusMessage& message, const Refusal& refusal) {
    return message.createErrorReply(
        Names::errorPrefix +
            QString::fromLatin1(reasonName(refusal.reason).data(),
                                static_cast<qsizetype>(reasonName(refusal.reason).size())),
        QString::fromStdString(refusal.sentence));
}

} // namespace glowmere::bus
