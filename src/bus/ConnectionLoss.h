#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace glowmere::bus {

// Tells when a connection's bus goes away: the bus daemon ending with the
// session, or the connection cut. The call comes once, on the thread the
// connection delivers its messages on (the main thread's loop).
class ConnectionLoss final : public QObject {
    Q_OBJECT

public:
    ConnectionLoss(QDBusConnection connection, std::function<void()> lost);
    ~ConnectionLoss() override;
    ConnectionLoss(const ConnectionLoss&) = delete;
    ConnectionLoss& operator=(const ConnectionLoss&) = delete;

private Q_SLOTS:
    void disconnected();

private:
    QDBusConnection connection_;
    std::function<void()> lost_;
};

} // namespace glowmere::bus
