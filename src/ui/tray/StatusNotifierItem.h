#pragma once

#include "bus/protocol/SessionCallers.h"
#include "ui/logic/tray/HostScroll.h"
#include "ui/tray/StatusNotifierTypes.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>

class QDBusServiceWatcher;
class QMenu;

namespace glowmere::ui {

class DBusMenuExporter;

// The tray icon as a StatusNotifierItem of its own on the session bus, for
// the panels that host such items (KDE's, Xfce's, LXQt's, waybar, the GNOME
// Shell extension): the icon by theme name and in pixels, the tooltip, the
// menu over dbusmenu, and the clicks and the wheel the panel passes on.
// The item registers with the panel's StatusNotifierWatcher, and again each
// time a watcher appears (a panel restarting).
class StatusNotifierItem : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(glowmere::ui::NotifierPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noIconName)
    Q_PROPERTY(glowmere::ui::NotifierPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ noIconName)
    Q_PROPERTY(glowmere::ui::NotifierPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ noIconName)
    Q_PROPERTY(glowmere::ui::NotifierToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menuPath)

public:
    static inline const QString path = QStringLiteral("/StatusNotifierItem");
    static inline const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

    struct Actions {
        // A click, at the point the panel names (in screen pixels, not yet
        // Qt's scaled coordinates; the origin where it names none).
        std::function<void(QPoint)> activate;
        // The wheel, in notches (up positive).
        std::function<void(int)> scroll;
    };

    // Exports the item and the menu on the connection and registers with
    // the watcher; the menu outlives the item.
    StatusNotifierItem(QDBusConnection connection, QMenu& menu, Actions actions);
    ~StatusNotifierItem() override;

    // Whether a panel on the bus shows StatusNotifierItems: a watcher is
    // there and a host has registered with it.
    static bool hostAvailable(QDBusConnection& connection);

    // The icon, with the theme's name for it when the panel may draw it
    // from the theme (empty for the pixels alone).
    void setIcon(const QIcon& icon, const QString& themeName);
    void setToolTip(const QString& title);

    // The name the item is known by on the bus.
    QString serviceName() const { return service_; }
    // What offers the menu over dbusmenu.
    DBusMenuExporter& menuExporter() const { return *menuExporter_; }

    QString category() const { return QStringLiteral("Hardware"); }
    QString id() const;
    QString title() const { return toolTip_.title; }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString iconThemePath() const { return {}; }
    QString iconName() const { return iconName_; }
    NotifierPixmaps iconPixmap() const { return pixmaps_; }
    QString noIconName() const { return {}; }
    NotifierPixmaps noPixmaps() const { return {}; }
    NotifierToolTip toolTip() const { return toolTip_; }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menuPath() const;

public Q_SLOTS:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);
    void ProvideXdgActivationToken(const QString& token);

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    bool admitted();
    void registerWithWatcher();
    // Qt's own panels pass the wheel's angle: told by the caller's process.
    bool isAngleHost(const QString& sender) const;

    QDBusConnection connection_;
    QMenu& menu_;
    const Actions actions_;
    bus::SessionCallers callers_;
    QString service_;
    bool exported_ = false;
    std::unique_ptr<DBusMenuExporter> menuExporter_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    QString iconName_;
    NotifierPixmaps pixmaps_;
    NotifierToolTip toolTip_;
    logic::HostScroll scroll_;
};

} // namespace glowmere::ui
