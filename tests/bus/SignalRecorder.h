#pragma once

#include <QDBusMessage>
#include <QList>
#include <QObject>

namespace glowmere::testing {

// Keeps every D-Bus signal it is connected to.
class SignalRecorder : public QObject {
    Q_OBJECT

public:
    QList<QDBusMessage> messages;

public Q_SLOTS:
    void record(const QDBusMessage& message) { messages.push_back(message); }
};

} // namespace glowmere::testing
