/*
 * Takes the program's bus name and serves the root object under it. claim publishes the object
 * before it asks for the name, so a caller that sees the name finds the object there; attach later
 * connects it to the displays. showPopoverOf is for the process that was told the name is
 * elsewhere: it calls the owner.
 */
#include "bus/BusService.h"

#include "bus/protocol/BusNames.h"
#include "platform/log/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace glowmere::bus {

namespace {

// How long a second start waits for the running program to answer.
constexpr int handOverTimeoutMs = 5000;

} // namespace

BusService::BusService(QDBusConnection connection, MainLoop& loop)
    : context_(std::move(connection), loop) {
    registerTypes();
    root_ = std::make_unique<RootObject>(context_);
}

BusService::~BusService() {
    // The root object was built on context_ and goes first; the name is then given up, if this
    // process owned it.
    root_.reset();
    if (ownsName_) {
        context_.connection().unregisterService(Names::service);
    }
}

BusService::Claim BusService::claim() {
    QDBusConnection& connection = context_.connection();
    if (!connection.isConnected() || connection.interface() == nullptr) {
        Log::ui().notice("No session bus ({}); Glowmere runs without its bus interface",
                         connection.lastError().message().toStdString());
        return Claim::unavailable;
    }
    if (!root_->publish()) {
        Log::ui().error("The bus path {} is taken in this process", Names::rootPath.toStdString());
        return Claim::unavailable;
    }
    // Not queueing gives a second start its answer at once instead of a place in line, and
    // refusing replacement keeps a later process from taking the name over.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        connection.interface()->registerService(Names::service,
                                                QDBusConnectionInterface::DontQueueService,
                                                QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        ownsName_ = true;
        Log::ui().info("Owning {} on the session bus", Names::service.toStdString());
        return Claim::owned;
    }
    // Takes the published object off the bus, while root_ stays non-null for root() and attach.
    root_ = std::make_unique<RootObject>(context_);
    // A failed request does not show that another instance runs, so the program goes on without
    // the bus instead of handing over.
    if (!reply.isValid()) {
        Log::ui().error("Couldn't take the bus name {}: {}", Names::service.toStdString(),
                        reply.error().message().toStdString());
        return Claim::unavailable;
    }
    return Claim::elsewhere;
}

void BusService::attach(DisplayManager& manager, RootObject::Hooks hooks) {
    root_->attach(manager, std::move(hooks));
}

bool BusService::showPopoverOf(QDBusConnection& connection) {
    const QDBusMessage call = QDBusMessage::createMethodCall(
        Names::service, Names::rootPath, Names::rootInterface, QStringLiteral("ShowPopover"));
    // Blocks this thread until the owner answers or the timeout passes; an error or a timeout
    // comes back as another message type and gives false.
    const QDBusMessage reply = connection.call(call, QDBus::Block, handOverTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace glowmere::bus
