/*
 * Follows the Xfce panel's dark-mode setting through xfconf on D-Bus. It connects to the change
 * and removal signals, then asks for the current value without blocking. The reply and both
 * signals end in take, which stores the value and emits only when it differs.
 */
#include "ui/tray/XfcePanelMode.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace glowmere::ui {

namespace {

const QString xfconfService = QStringLiteral("org.xfce.Xfconf");
const QString xfconfPath = QStringLiteral("/org/xfce/Xfconf");
const QString xfconfInterface = QStringLiteral("org.xfce.Xfconf");
const QString panelChannel = QStringLiteral("xfce4-panel");
const QString darkMode = QStringLiteral("/panels/dark-mode");

} // namespace

XfcePanelMode::XfcePanelMode(QDBusConnection connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection)) {
    // Without a bus nothing is asked or followed, and the stored mode stays as it began.
    if (!connection_.isConnected()) {
        return;
    }
    // Taken as whole messages: Qt does not connect a signal to a slot
    // that takes a QDBusVariant.
    connection_.connect(xfconfService, xfconfPath, xfconfInterface,
                        QStringLiteral("PropertyChanged"), this,
                        SLOT(propertyChanged(QDBusMessage)));
    connection_.connect(xfconfService, xfconfPath, xfconfInterface,
                        QStringLiteral("PropertyRemoved"), this,
                        SLOT(propertyRemoved(QDBusMessage)));
    // Asked after the signals are connected, so that a change made while the reply is under way is
    // still heard.
    QDBusMessage question = QDBusMessage::createMethodCall(
        xfconfService, xfconfPath, xfconfInterface, QStringLiteral("GetProperty"));
    question << panelChannel << darkMode;
    auto* pending = new QDBusPendingCallWatcher(connection_.asyncCall(question), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                // An error, whether the property is unset or nothing answers, gives an empty
                // value, which is distinct from false.
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // Unset, the panel is light.
                take(reply.isError() ? std::optional<bool>()
                                     : std::optional<bool>(reply.value().variant().toBool()));
                call->deleteLater();
            });
}

namespace {

// Whether a signal of xfconf's is about the panel's dark-mode.
bool aboutDarkMode(const QDBusMessage& signal) {
    const QList<QVariant> arguments = signal.arguments();
    // Two arguments are enough here because a removal carries only the channel and the property; a
    // change adds the value as a third, which its handler checks for before reading it.
    return arguments.size() >= 2 && arguments.at(0).toString() == panelChannel &&
           arguments.at(1).toString() == darkMode;
}

} // namespace

void XfcePanelMode::propertyChanged(const QDBusMessage& signal) {
    if (aboutDarkMode(signal) && signal.arguments().size() == 3) {
        take(signal.arguments().at(2).value<QDBusVariant>().variant().toBool());
    }
}

void XfcePanelMode::propertyRemoved(const QDBusMessage& signal) {
    if (aboutDarkMode(signal)) {
        // A removed setting counts as light, so false is stored and not the empty value.
        take(false);
    }
}

void XfcePanelMode::take(std::optional<bool> dark) {
    // Empty and false compare as different, so going from one to the other also emits. The value
    // is stored first, so listeners read the new one.
    if (dark != dark_) {
        dark_ = dark;
        Q_EMIT changed();
    }
}

} // namespace glowmere::ui
