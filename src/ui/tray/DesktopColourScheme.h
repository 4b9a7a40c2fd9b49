#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <cstdint>
#include <optional>

namespace glowmere::ui {

// The colour scheme the desktop prefers, as the XDG settings portal
// (org.freedesktop.portal.Settings) gives it under org.freedesktop.appearance
// color-scheme: 0 no preference, 1 dark, 2 light. Asked without waiting at
// construction and followed as it changes; absent until the portal answers,
// and without one.
class DesktopColourScheme : public QObject {
    Q_OBJECT

public:
    explicit DesktopColourScheme(QDBusConnection connection, QObject* parent = nullptr);

    std::optional<std::uint32_t> value() const { return value_; }

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void settingChanged(const QDBusMessage& signal);

private:
    void take(const QVariant& answer);

    QDBusConnection connection_;
    std::optional<std::uint32_t> value_;
};

} // namespace glowmere::ui
