/*
 * Decides whether a bus caller belongs to the user running this process, and remembers the answer
 * under the caller's unique name.
 */
#include "bus/protocol/SessionCallers.h"

#include "platform/log/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <unistd.h>

namespace glowmere::bus {

namespace {

// Callers come and go with new unique names; the memory of them stays small.
constexpr qsizetype admittedLimit = 256;

} // namespace

SessionCallers::SessionCallers(QDBusConnection connection) : connection_(std::move(connection)) {}

bool SessionCallers::admits(const QDBusMessage& message) {
    const QString sender = message.service();
    auto known = admitted_.constFind(sender);
    if (known == admitted_.constEnd()) {
        const QDBusReply<uint> user = connection_.interface()->serviceUid(sender);
        // A failed lookup counts as a refusal, and that answer is remembered like any other.
        const bool own = user.isValid() && user.value() == ::getuid();
        if (!own) {
            Log::ui().error("Bus call {} from {} refused: not this user's",
                            message.member().toStdString(), sender.toStdString());
        }
        // At 256 entries the whole memory is dropped, which costs a new question to the bus for
        // callers seen before. The clearing invalidates the iterator, so it is set again by the
        // insert.
        if (admitted_.size() >= admittedLimit) {
            admitted_.clear();
        }
        known = admitted_.insert(sender, own);
    }
    return *known;
}

} // namespace glowmere::bus
