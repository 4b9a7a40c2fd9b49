#pragma once

#include "ctl/CtlCommands.h"

#include <QDBusMessage>
#include <QMap>
#include <QObject>
#include <QString>

namespace glowmere::ctl {

// "glowmere ctl watch": prints one line per change the program announces
// (a property, a display coming or going) until it is interrupted.
int watch(Invocation& call);

class Watcher : public QObject {
    Q_OBJECT

public:
    explicit Watcher(Invocation& call);
    bool start();

public Q_SLOTS:
    void propertiesChanged(const QDBusMessage& message);
    void interfacesAdded(const QDBusMessage& message);
    void interfacesRemoved(const QDBusMessage& message);

private:
    void print(const QString& path, const QString& property, const QJsonValue& value,
               const std::string& shown);
    QString nameOf(const QString& path) const;
    void remember(const QString& path, const QVariantMap& properties);

    Invocation& call_;
    QMap<QString, QString> names_;
    QMap<QString, bus::FeatureMap> features_;
};

} // namespace glowmere::ctl
