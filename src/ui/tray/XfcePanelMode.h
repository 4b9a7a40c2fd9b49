#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <optional>

namespace glowmere::ui {

// Whether Xfce's panel draws itself dark: its "dark-mode" setting
// (/panels/dark-mode of the xfce4-panel channel in xfconf), which Xfce 4.18
// turns on by default whatever the desktop's colour scheme says. Asked
// without waiting at construction and followed as it changes; absent until
// xfconf answers, and without it.
class XfcePanelMode : public QObject {
    Q_OBJECT

public:
    explicit XfcePanelMode(QDBusConnection connection, QObject* parent = nullptr);

    std::optional<bool> dark() const { return dark_; }

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void propertyChanged(const QDBusMessage& signal);
    void propertyRemoved(const QDBusMessage& signal);

private:
    void take(std::optional<bool> dark);

    QDBusConnection connection_;
    std::optional<bool> dark_;
};

} // namespace glowmere::ui
