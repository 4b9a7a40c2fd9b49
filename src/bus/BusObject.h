#pragma once

#include "bus/BusAdaptor.h"
#include "bus/BusContext.h"
#include "bus/protocol/BusTypes.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <vector>

namespace glowmere::bus {

// An object on the bus: its interfaces are the BusAdaptor children, its
// properties are served by a PropertiesAdaptor. Property changes are
// gathered on the main loop and go out as one PropertiesChanged per
// interface, naming only the values that differ from those last sent.
class BusObject : public QObject {
    Q_OBJECT

public:
    BusObject(BusContext& context, QString path);
    ~BusObject() override;
    BusObject(const BusObject&) = delete;
    BusObject& operator=(const BusObject&) = delete;

    const QString& path() const { return path_; }
    BusContext& context() const { return context_; }

    // Puts the object on the bus; false when the path is taken.
    bool publish();

    BusAdaptor* adaptor(const QString& interface) const;
    std::vector<BusAdaptor*> adaptors() const;
    InterfaceProperties interfaceProperties() const;

    // Some property may have changed: compare them all at the end of this
    // turn of the loop.
    void propertiesMayHaveChanged();

    // While the object's values are still being read (a display just
    // found), reads of its properties are answered once they are in.
    virtual bool isSettling() const { return false; }
    virtual Task<> settled() { co_return; }

private:
    void flush();

    BusContext& context_;
    const QString path_;
    bool published_ = false;
    bool flushPending_ = false;
    InterfaceProperties sent_;
};

} // namespace glowmere::bus
