#include "bus/BusContext.h"

#include "bus/protocol/BusNames.h"
#include "platform/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <unistd.h>

namespace glowmere::bus {

namespace {

// Callers come and go with new unique names; the memory of them stays small.
constexpr qsizetype admittedLimit = 256;

Task<> answer(QDBusConnection connection, QDBusMessage message, Task<Outcome> task,
              std::function<QList<QVariant>()> result) {
    const Outcome outcome = co_await std::move(task);
    if (outcome) {
        connection.send(BusContext::errorReply(message, *outcome));
        co_return;
    }
    connection.send(result ? message.createReply(result()) : message.createReply());
}

} // namespace

BusContext::BusContext(QDBusConnection connection, MainLoop& loop)
    : connection_(std::move(connection)), loop_(loop) {}

bool BusContext::admit(const QDBusMessage& message) {
    const QString sender = message.service();
    auto known = admitted_.constFind(sender);
    if (known == admitted_.constEnd()) {
        const QDBusReply<uint> user = connection_.interface()->serviceUid(sender);
        const bool own = user.isValid() && user.value() == ::getuid();
        if (!own) {
            Log::ui().error("Bus call {} from {} refused: not this user's",
                            message.member().toStdString(), sender.toStdString());
        }
        if (admitted_.size() >= admittedLimit) {
            admitted_.clear();
        }
        known = admitted_.insert(sender, own);
    }
    if (*known) {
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
