#pragma once

#include "bus/protocol/SessionCallers.h"
#include "ui/tray/DBusMenuTypes.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace glowmere::ui {

// A menu offered to the panel over com.canonical.dbusmenu, so that the panel
// draws it in its own style: its actions, their submenus and separators,
// with their texts, enabled and checked states. The panel opening the menu
// or a submenu is the menu's aboutToShow, and a click triggers the action
// once the call has been answered.
//
// An item's id follows its place and text, so a menu rebuilt with the same
// items (as the tray menu is each time it opens) keeps its ids and layout:
// only a layout that differs from the one the panel has is a new revision,
// announced once control is back in the event loop. A panel's click on an
// item that has since moved or changed finds no item and does nothing.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    static inline const QString path = QStringLiteral("/MenuBar");

    // Exports the menu at path on the connection; the menu outlives the
    // exporter.
    DBusMenuExporter(QDBusConnection connection, QMenu& menu);
    ~DBusMenuExporter() override;

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    // "&Open" as the panel writes it, "_Open"; a plain "_" doubled.
    static QString label(const QString& text);

    // The D-Bus methods and signals name their list types in full: Qt finds
    // a parameter's type by the name written here, which an alias is not.
public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   glowmere::ui::DBusMenuLayout& layout);
    QList<glowmere::ui::DBusMenuItem> GetGroupProperties(const QList<int>& ids,
                                                         const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<glowmere::ui::DBusMenuEvent>& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void ItemsPropertiesUpdated(const QList<glowmere::ui::DBusMenuItem>& updated,
                                const QList<glowmere::ui::DBusMenuItemKeys>& removed);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool admitted();
    void refuseUnknown(int id);
    // The menu an id opens: the exported menu for 0, an action's submenu.
    QMenu* menuOf(int id) const;
    QAction* actionOf(int id) const;
    // Gives every action of the menu and its submenus its id: first thing
    // in every call that names items, as the menu may have been rebuilt.
    void number();
    void numberItems(QMenu& menu, const QString& parentKey, QHash<QString, int>& kept);
    QVariantMap propertiesOf(int id, const QStringList& names) const;
    DBusMenuLayout layoutOf(int id, int depth, const QStringList& names) const;
    // The whole layout as it is now; a new revision when its items differ
    // from those the panel was last given or told of, ItemsPropertiesUpdated
    // when only their properties do.
    bool takeChanges();
    // Follows the menu's actions: a change is looked at once control is
    // back in the event loop.
    void watch(QMenu& menu);
    void changed();
    // Triggers the action once the call that asked for it has been answered.
    void triggerLater(int id);

    QDBusConnection connection_;
    QMenu& menu_;
    bus::SessionCallers callers_;
    bool exported_ = false;
    uint revision_ = 1;
    bool changePending_ = false;
    int nextId_ = 1;
    // The ids by an item's place and text ("parent/index:text").
    QHash<QString, int> keyIds_;
    QHash<QAction*, int> ids_;
    QHash<int, QPointer<QAction>> actions_;
    DBusMenuLayout known_;
};

} // namespace glowmere::ui
