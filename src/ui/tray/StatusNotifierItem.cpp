/*
 * Offers the program's tray icon as an object on a D-Bus connection, for a panel to draw.
 * Construction exports the menu and the object, claims a bus name and hands that name to the
 * panel's watcher, then does the last step again whenever a watcher appears on the bus. Clicks and
 * wheel turns come in as D-Bus calls, which pass admitted() before they reach the menu or the
 * owner's actions. In the other direction, the setters store the new look and emit a signal that
 * tells the panel of it.
 */
#include "ui/tray/StatusNotifierItem.h"

#include "platform/log/Log.h"
#include "ui/tray/DBusMenuExporter.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMenu>
#include <fstream>
#include <string>
#include <unistd.h>

namespace glowmere::ui {

namespace {

const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString watcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

// How long the question to the panel's watcher at start may take.
constexpr int watcherTimeoutMs = 500;

// The panels built on Qt, which pass the wheel's angle (120 a notch) where
// the others pass one a notch.
bool isQtPanelProcess(const std::string& name) {
    // Compared with the kernel's comm name, which is cut to 15 characters; both names here are
    // shorter, so they match whole.
    return name == "plasmashell" || name == "lxqt-panel";
}

// Empty when the file cannot be read, for example because the process has ended; an empty name
// matches no panel.
std::string processName(uint pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(file, name);
    return name;
}

} // namespace

// The order matters: the object and the bus name come before the registration, so that a panel
// reacting to it finds something to query. The name holds the process id, so process 4242 claims
// org.kde.StatusNotifierItem-4242-1.
StatusNotifierItem::StatusNotifierItem(QDBusConnection connection, QMenu& menu, Actions actions)
    : connection_(std::move(connection)), menu_(menu), actions_(std::move(actions)),
      callers_(connection_),
      service_(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(::getpid())) {
    registerStatusNotifierTypes();
    menuExporter_ = std::make_unique<DBusMenuExporter>(connection_, menu_);
    exported_ = connection_.registerObject(path, this,
                                           QDBusConnection::ExportAllSlots |
                                               QDBusConnection::ExportAllSignals |
                                               QDBusConnection::ExportAllProperties);
    // If the export fails, the name is not requested at all. Either failure is logged and
    // construction goes on.
    if (!exported_ || !connection_.registerService(service_)) {
        Log::ui().error("The tray icon could not be offered on the session bus: {}",
                        connection_.lastError().message().toStdString());
    }
    // A watcher that starts later knows nothing of this item, so its arrival triggers a new
    // registration. Watching begins before the first attempt, which leaves no gap between the two.
    watcher_ = std::make_unique<QDBusServiceWatcher>(watcherService, connection_,
                                                     QDBusServiceWatcher::WatchForRegistration);
    connect(watcher_.get(), &QDBusServiceWatcher::serviceRegistered, this,
            [this] { registerWithWatcher(); });
    registerWithWatcher();
}

StatusNotifierItem::~StatusNotifierItem() {
    connection_.unregisterService(service_);
    if (exported_) {
        connection_.unregisterObject(path);
    }
}

// Blocks the caller, for up to watcherTimeoutMs on the question itself. The question is put only
// if the watcher's name has an owner; an error or a timeout counts as no host.
bool StatusNotifierItem::hostAvailable(QDBusConnection& connection) {
    if (!connection.isConnected() || connection.interface() == nullptr ||
        !connection.interface()->isServiceRegistered(watcherService).value()) {
        return false;
    }
    QDBusMessage question = QDBusMessage::createMethodCall(
        watcherService, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    question << watcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusReply<QDBusVariant> answer =
        connection.call(question, QDBus::Block, watcherTimeoutMs);
    return answer.isValid() && answer.value().variant().toBool();
}

QString StatusNotifierItem::id() const {
    return QStringLiteral("glowmere");
}

QDBusObjectPath StatusNotifierItem::menuPath() const {
    return QDBusObjectPath(DBusMenuExporter::path);
}

// The fields are set before the signal goes out, so a panel that reads them in response gets the
// new icon.
void StatusNotifierItem::setIcon(const QIcon& icon, const QString& themeName) {
    iconName_ = themeName;
    pixmaps_ = notifierPixmaps(icon);
    Q_EMIT NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& title) {
    toolTip_.title = title;
    Q_EMIT NewToolTip();
    Q_EMIT NewTitle();
}

void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage registration =
        QDBusMessage::createMethodCall(watcherService, watcherPath, watcherInterface,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    // Only the bus name is sent, not the object's path.
    registration << service_;
    // Asked without waiting: the panel answers while the program goes on.
    auto* pending = new QDBusPendingCallWatcher(connection_.asyncCall(registration), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<> reply = *call;
        // No watcher on the bus is an ordinary state, not an error: serviceRegistered brings
        // another attempt once one appears.
        if (reply.isError() && reply.error().type() != QDBusError::ServiceUnknown) {
            Log::ui().error("The panel did not take the tray icon: {}",
                            reply.error().message().toStdString());
        }
        call->deleteLater();
    });
}

// Calls made inside the process pass unchecked. A refused caller has already been sent its error
// reply when this returns false, so a slot need only return.
bool StatusNotifierItem::admitted() {
    if (!calledFromDBus() || callers_.admits(message())) {
        return true;
    }
    sendErrorReply(QDBusError::AccessDenied,
                   QStringLiteral("Only the user of this session may use Glowmere's tray icon."));
    return false;
}

void StatusNotifierItem::Activate(int x, int y) {
    if (admitted() && actions_.activate) {
        actions_.activate(QPoint(x, y));
    }
}

// The check still runs, so that a refused caller gets an error instead of an empty success.
void StatusNotifierItem::SecondaryActivate(int /*x*/, int /*y*/) {
    // The middle button does nothing.
    admitted();
}

void StatusNotifierItem::ContextMenu(int x, int y) {
    // Asked by panels that draw no dbusmenu themselves.
    if (admitted()) {
        menu_.popup(QPoint(x, y));
    }
}

void StatusNotifierItem::Scroll(int delta, const QString& orientation) {
    if (!admitted()) {
        return;
    }
    const QString sender = calledFromDBus() ? message().service() : QString();
    const std::string host = sender.toStdString();
    // The kind of panel is looked up once per sender, since isAngleHost asks the bus and reads a
    // file, too much for every wheel event.
    if (!scroll_.knows(host)) {
        scroll_.meet(host, isAngleHost(sender));
    }
    const bool vertical = orientation.compare(QLatin1String("vertical"), Qt::CaseInsensitive) == 0;
    const int notches = scroll_.notches(host, delta, vertical);
    if (notches != 0 && actions_.scroll) {
        actions_.scroll(notches);
    }
}

void StatusNotifierItem::ProvideXdgActivationToken(const QString& /*token*/) {
    // The popover is a popup of the program's own; it needs no activation
    // token to take the focus.
    admitted();
}

// Goes from the sender's bus name to its process id and from there to the process name. A sender
// that has left the bus gives no valid id and counts as a panel that does not pass angles.
bool StatusNotifierItem::isAngleHost(const QString& sender) const {
    if (sender.isEmpty()) {
        return false;
    }
    const QDBusReply<uint> pid = connection_.interface()->servicePid(sender);
    return pid.isValid() && isQtPanelProcess(processName(pid.value()));
}

} // namespace glowmere::ui
