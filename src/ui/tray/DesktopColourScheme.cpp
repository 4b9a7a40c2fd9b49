/*
 * Keeps the desktop's colour scheme from two sources: the reply to one Read call made at
 * construction, and the SettingChanged signals that follow. Both end in take, which unwraps the
 * value, stores it and emits changed only when it differs. Without a bus connection neither is set
 * up and the value stays absent.
 */
#include "ui/tray/DesktopColourScheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace glowmere::ui {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colourScheme = QStringLiteral("color-scheme");

// The portal's Read wraps the value in a variant of its own.
QVariant unwrapped(QVariant value) {
    // Goes on until the value is no D-Bus variant, so one wrapping or two give the same result: a
    // variant in a variant holding 1 comes out as 1.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

} // namespace

DesktopColourScheme::DesktopColourScheme(QDBusConnection connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection)) {
    if (!connection_.isConnected()) {
        return;
    }
    // Taken as whole messages: Qt does not connect a signal to a slot
    // that takes a QDBusVariant.
    connection_.connect(portalService, portalPath, settingsInterface,
                        QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QDBusMessage)));
    // Asked after the signal is connected, so a change made between the two steps is not missed.
    QDBusMessage question = QDBusMessage::createMethodCall(
        portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    question << appearance << colourScheme;
    auto* pending = new QDBusPendingCallWatcher(connection_.asyncCall(question), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // On an error reply the value stays as it is, and changed is not emitted.
                if (!reply.isError()) {
                    take(reply.value().variant());
                }
                call->deleteLater();
            });
}

void DesktopColourScheme::settingChanged(const QDBusMessage& signal) {
    const QList<QVariant> arguments = signal.arguments();
    // The signal is sent for other settings too; the size is checked first, as at() needs a valid
    // index.
    if (arguments.size() == 3 && arguments.at(0).toString() == appearance &&
        arguments.at(1).toString() == colourScheme) {
        take(arguments.at(2));
    }
}

void DesktopColourScheme::take(const QVariant& answer) {
    const QVariant value = unwrapped(answer);
    bool number = false;
    const uint scheme = value.toUInt(&number);
    // A value that does not convert to a number counts as no answer, and replaces an earlier one.
    const std::optional<std::uint32_t> taken =
        number ? std::optional<std::uint32_t>(scheme) : std::nullopt;
    if (taken != value_) {
        // Stored before the signal, so a slot that calls value() gets the new scheme.
        value_ = taken;
        Q_EMIT changed();
    }
}

} // namespace glowmere::ui
