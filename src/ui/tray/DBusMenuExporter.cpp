/*
 * Offers a QMenu over D-Bus in the dbusmenu protocol, so that a panel can show it and send clicks
 * back. number gives the actions ids, layoutOf turns the menu into a tree of ids and properties,
 * and takeChanges compares that tree with known_, the last one taken. Calls from the bus pass
 * admitted first, then renumber, so that ids are resolved against the menu as it is now. Changes
 * in the menu arrive through the event filter and are checked together in one queued step, which
 * emits the signals the panel listens for.
 */
#include "ui/tray/DBusMenuExporter.h"

#include "platform/log/Log.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace glowmere::ui {

namespace {

const QString separatorType = QStringLiteral("separator");

// An empty list asks for all properties.
bool wanted(const QStringList& names, const QString& name) {
    return names.isEmpty() || names.contains(name);
}

} // namespace

DBusMenuExporter::DBusMenuExporter(QDBusConnection connection, QMenu& menu)
    : connection_(std::move(connection)), menu_(menu), callers_(connection_) {
    registerDBusMenuTypes();
    watch(menu_);
    number();
    // The state that later changes are measured against, taken before the panel can call in.
    known_ = layoutOf(0, -1, {});
    exported_ = connection_.registerObject(path, this,
                                           QDBusConnection::ExportAllSlots |
                                               QDBusConnection::ExportAllSignals |
                                               QDBusConnection::ExportAllProperties);
    if (!exported_) {
        Log::ui().error("The tray icon's menu could not be offered on the session bus: {}",
                        connection_.lastError().message().toStdString());
    }
}

DBusMenuExporter::~DBusMenuExporter() {
    // Registration fails when another object holds the path; unregistering then would remove that
    // object.
    if (exported_) {
        connection_.unregisterObject(path);
    }
}

QString DBusMenuExporter::textDirection() const {
    return QApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                              : QStringLiteral("ltr");
}

// Translates Qt's mnemonic mark into dbusmenu's underscore and doubles literal underscores:
// "&Save_as && go" becomes "_Save__as & go". A lone ampersand at the very end is kept as it is.
QString DBusMenuExporter::label(const QString& text) {
    QString label;
    label.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        if (character == QLatin1Char('&') && at + 1 < text.size()) {
            ++at;
            if (text.at(at) != QLatin1Char('&')) {
                label += QLatin1Char('_');
            }
            label += text.at(at);
        } else if (character == QLatin1Char('_')) {
            label += QStringLiteral("__");
        } else {
            label += character;
        }
    }
    return label;
}

// Calls made inside the process pass; those from the bus are put to callers_. On refusal the error
// reply has already been sent, so the calling method must return at once and its return value is
// not delivered.
bool DBusMenuExporter::admitted() {
    if (!calledFromDBus() || callers_.admits(message())) {
        return true;
    }
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only the user of this session may "
                                                            "use Glowmere's menu."));
    return false;
}

void DBusMenuExporter::refuseUnknown(int id) {
    if (calledFromDBus()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The menu has no item %1.").arg(id));
    }
}

// Id 0 stands for the menu itself and has no action. Null is returned for an unknown id as well as
// for an item without a submenu.
QMenu* DBusMenuExporter::menuOf(int id) const {
    if (id == 0) {
        return &menu_;
    }
    QAction* action = actionOf(id);
    return action != nullptr ? action->menu() : nullptr;
}

QAction* DBusMenuExporter::actionOf(int id) const {
    const auto found = actions_.constFind(id);
    return found != actions_.constEnd() ? found->data() : nullptr;
}

// Rebuilds both lookup tables from the live menu while carrying ids over by key. It is cheap to
// repeat: an unchanged menu gets the same ids again.
void DBusMenuExporter::number() {
    ids_.clear();
    actions_.clear();
    QHash<QString, int> kept;
    numberItems(menu_, QString(), kept);
    // Items gone take their ids with them.
    keyIds_ = std::move(kept);
}

void DBusMenuExporter::numberItems(QMenu& menu, const QString& parentKey,
                                   QHash<QString, int>& kept) {
    const QList<QAction*> items = menu.actions();
    for (qsizetype index = 0; index < items.size(); ++index) {
        QAction* action = items.at(index);
        // An item keeps its id while only its label changes: a named action
        // goes by its name, the others by their place and text.
        const QString key =
            parentKey + QLatin1Char('/') +
            (!action->objectName().isEmpty()
                 ? QLatin1Char('#') + action->objectName()
                 : QString::number(index) + QLatin1Char(':') +
                       (action->isSeparator() ? QStringLiteral("-") : action->text()));
        int id = keyIds_.value(key, 0);
        // 0 is the menu's own id, so it can serve here as the sign of an item not seen before.
        if (id == 0) {
            id = nextId_++;
        }
        kept.insert(key, id);
        ids_.insert(action, id);
        actions_.insert(id, action);
        if (QMenu* submenu = action->menu()) {
            // Repeated on every pass so that new submenus are covered; Qt keeps a filter that is
            // installed again only once.
            watch(*submenu);
            numberItems(*submenu, key, kept);
        }
    }
}

QVariantMap DBusMenuExporter::propertiesOf(int id, const QStringList& names) const {
    QVariantMap properties;
    const auto put = [&](const QString& name, const QVariant& value) {
        if (wanted(names, name)) {
            properties.insert(name, value);
        }
    };
    if (id == 0) {
        put(QStringLiteral("children-display"), QStringLiteral("submenu"));
        return properties;
    }
    const QAction* action = actionOf(id);
    if (action == nullptr) {
        return properties;
    }
    // Only what differs from dbusmenu's defaults is sent.
    if (!action->isVisible()) {
        put(QStringLiteral("visible"), false);
    }
    // A separator has nothing further to report, but it can be hidden, so visibility comes first.
    if (action->isSeparator()) {
        put(QStringLiteral("type"), separatorType);
        return properties;
    }
    put(QStringLiteral("label"), label(action->text()));
    if (!action->isEnabled()) {
        put(QStringLiteral("enabled"), false);
    }
    if (action->menu() != nullptr) {
        put(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    if (action->isCheckable()) {
        const bool radio = action->actionGroup() != nullptr && action->actionGroup()->isExclusive();
        put(QStringLiteral("toggle-type"),
            radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
        // Sent for unchecked items too, because dbusmenu's default is neither on nor off.
        put(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
    }
    // Only the icon's name travels; an icon without one is left out.
    if (const QString icon = action->icon().name(); !icon.isEmpty()) {
        put(QStringLiteral("icon-name"), icon);
    }
    return properties;
}

// A depth of 0 gives the item alone, 1 adds its children, and a negative depth stays at -1 all the
// way down, for the whole tree. number must have run since the menu last changed: an action
// without an id would yield 0, the menu itself, and the walk would start over from the top.
DBusMenuLayout DBusMenuExporter::layoutOf(int id, int depth, const QStringList& names) const {
    DBusMenuLayout layout{id, propertiesOf(id, names), {}};
    const QMenu* menu = menuOf(id);
    if (menu == nullptr || depth == 0) {
        return layout;
    }
    for (QAction* action : menu->actions()) {
        layout.children.push_back(layoutOf(ids_.value(action), depth < 0 ? -1 : depth - 1, names));
    }
    return layout;
}

namespace {

// Whether two layouts hold the same items in the same places, whatever
// their properties.
bool sameShape(const DBusMenuLayout& one, const DBusMenuLayout& other) {
    if (one.id != other.id || one.children.size() != other.children.size()) {
        return false;
    }
    for (qsizetype index = 0; index < one.children.size(); ++index) {
        if (!sameShape(one.children.at(index), other.children.at(index))) {
            return false;
        }
    }
    return true;
}

// The items of the same shape whose properties changed: what they have now,
// and the names of those they no longer have.
void changedProperties(const DBusMenuLayout& now, const DBusMenuLayout& before,
                       DBusMenuItems& updated, DBusMenuItemKeysList& removed) {
    if (now.properties != before.properties) {
        // The item's full set of properties is sent, not just those that differ.
        updated.push_back({now.id, now.properties});
        QStringList gone;
        for (auto it = before.properties.cbegin(); it != before.properties.cend(); ++it) {
            // Because defaults are left out, a property that returns to its default disappears:
            // when a disabled item is enabled again, "enabled" is missing now and must be listed
            // as removed, or the panel would keep the old false.
            if (!now.properties.contains(it.key())) {
                gone.push_back(it.key());
            }
        }
        if (!gone.isEmpty()) {
            removed.push_back({now.id, gone});
        }
    }
    for (qsizetype index = 0; index < now.children.size(); ++index) {
        changedProperties(now.children.at(index), before.children.at(index), updated, removed);
    }
}

} // namespace

// Brings known_ up to date and returns true only when items were added, removed or moved, which
// also raises the revision. Changed properties alone are signalled from here and return false, so
// the caller has no new layout to announce.
bool DBusMenuExporter::takeChanges() {
    number();
    DBusMenuLayout now = layoutOf(0, -1, {});
    if (sameLayout(now, known_)) {
        return false;
    }
    // The same items with other labels (a line's value): a property update,
    // which the panel applies in place.
    if (sameShape(now, known_)) {
        DBusMenuItems updated;
        DBusMenuItemKeysList removed;
        changedProperties(now, known_, updated, removed);
        // Replaced before the signal goes out, so a call that comes back in meanwhile finds
        // nothing left to report.
        known_ = std::move(now);
        Q_EMIT ItemsPropertiesUpdated(updated, removed);
        return false;
    }
    known_ = std::move(now);
    ++revision_;
    return true;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                 DBusMenuLayout& layout) {
    if (!admitted()) {
        return 0;
    }
    // What the panel is given is what it knows.
    takeChanges();
    if (parentId != 0 && actionOf(parentId) == nullptr) {
        refuseUnknown(parentId);
        return 0;
    }
    layout = layoutOf(parentId, recursionDepth, propertyNames);
    return revision_;
}

DBusMenuItems DBusMenuExporter::GetGroupProperties(const QList<int>& ids,
                                                   const QStringList& propertyNames) {
    DBusMenuItems items;
    if (!admitted()) {
        return items;
    }
    number();
    for (const int id : ids) {
        // 0 needs its own test because the menu has no action; unknown ids are left out of the
        // answer.
        if (id == 0 || actionOf(id) != nullptr) {
            items.push_back({id, propertiesOf(id, propertyNames)});
        }
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString& name) {
    if (!admitted()) {
        return {};
    }
    number();
    const QVariantMap properties = propertiesOf(id, {name});
    // Properties left out for being at their default are missing here as well and get the same
    // error as unknown ones.
    if (!properties.contains(name)) {
        if (calledFromDBus()) {
            sendErrorReply(
                QDBusError::InvalidArgs,
                QStringLiteral("The menu's item %1 has no property %2.").arg(id).arg(name));
        }
        return {};
    }
    return QDBusVariant(properties.value(name));
}

void DBusMenuExporter::Event(int id, const QString& eventId, const QDBusVariant& /*data*/,
                             uint /*timestamp*/) {
    if (!admitted()) {
        return;
    }
    number();
    if (eventId == QLatin1String("clicked")) {
        // Queued instead of run here, so the panel gets its reply without waiting for whatever the
        // action does.
        triggerLater(id);
    } else if (eventId == QLatin1String("opened")) {
        AboutToShow(id);
    }
}

QList<int> DBusMenuExporter::EventGroup(const QList<DBusMenuEvent>& events) {
    QList<int> unknown;
    if (!admitted()) {
        return unknown;
    }
    number();
    for (const DBusMenuEvent& event : events) {
        if (event.id != 0 && actionOf(event.id) == nullptr) {
            unknown.push_back(event.id);
            continue;
        }
        if (event.eventId == QLatin1String("clicked")) {
            triggerLater(event.id);
        }
    }
    return unknown;
}

// Returns true when the panel should fetch the layout again. False covers refused callers, ids
// without a menu and changes of properties only, which takeChanges has signalled by then.
bool DBusMenuExporter::AboutToShow(int id) {
    if (!admitted()) {
        return false;
    }
    number();
    QMenu* menu = menuOf(id);
    if (menu == nullptr) {
        return false;
    }
    // The menu builds its items as it is about to show; the panel then asks
    // for the layout again when they changed, without being told.
    Q_EMIT menu->aboutToShow();
    return takeChanges();
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    QList<int> updates;
    if (!admitted()) {
        return updates;
    }
    number();
    for (const int id : ids) {
        // Looked up afresh for each id, because showing an earlier menu may have renumbered the
        // items.
        if (menuOf(id) == nullptr) {
            idErrors.push_back(id);
        } else if (AboutToShow(id)) {
            updates.push_back(id);
        }
    }
    return updates;
}

void DBusMenuExporter::triggerLater(int id) {
    QMetaObject::invokeMethod(
        this,
        [action = QPointer<QAction>(actionOf(id))] {
            // Checked when the call runs, since the action may have been disabled while it waited.
            // Items that open a submenu are not triggered.
            if (action && action->isEnabled() && action->menu() == nullptr) {
                action->trigger();
            }
        },
        Qt::QueuedConnection);
}

void DBusMenuExporter::watch(QMenu& menu) {
    menu.installEventFilter(this);
}

// Only observes: the event continues to the menu.
bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        changed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Folds a burst of events into one check: rebuilding ten items raises many events but queues a
// single call, which runs once control is back in the event loop and sees the finished menu.
void DBusMenuExporter::changed() {
    if (changePending_) {
        return;
    }
    changePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset before the comparison, so a change made while it runs queues a check of its
            // own.
            changePending_ = false;
            if (takeChanges()) {
                // Parent 0 declares the whole menu out of date.
                Q_EMIT LayoutUpdated(revision_, 0);
            }
        },
        Qt::QueuedConnection);
}

} // namespace glowmere::ui
