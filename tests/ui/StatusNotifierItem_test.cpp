/*
 * Tests the tray item as a desktop panel meets it, over D-Bus, on a private bus with the program
 * and a panel on separate connections. The fixture brings up the bus, both connections and a
 * watcher on its own thread; item() then builds the controller and waits until it has registered.
 * Calls travel from the panel's connection to the program and back while the test thread keeps
 * handling events, because the program's side answers on that very thread. Menu checks read the
 * exported layout and send clicks back by item id. A separate small test covers label conversion
 * and needs no bus.
 */
#include "PopoverFixture.h"
#include "support/PrivateBus.h"
#include "ui/tray/DBusMenuExporter.h"
#include "ui/tray/DBusMenuTypes.h"
#include "ui/tray/StatusNotifierItem.h"
#include "ui/tray/StatusNotifierTypes.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QSignalSpy>
#include <QThread>
#include <chrono>
#include <gmock/gmock.h>
#include <thread>

namespace glowmere::ui {
namespace {

using ::testing::ElementsAre;

// A panel's StatusNotifierWatcher, as KDE's and Xfce's keep it: it takes
// items' registrations and says a host is there. It answers on a thread of
// its own, as a panel's process would, so the program may wait for it.
class Watcher : public QDBusVirtualObject {
public:
    // Returns a copy taken under the lock, since the test thread reads the list while the
    // watcher's thread may be adding to it.
    QStringList registrations() const {
        const QMutexLocker lock(&mutex_);
        return registrations_;
    }

    // Runs on the watcher's thread. True means that a reply has been sent; false hands the message
    // back to Qt as not handled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("RegisterStatusNotifierItem")) {
            const QMutexLocker lock(&mutex_);
            // value(0) gives an empty string if the argument is missing, where at(0) would be out
            // of range.
            registrations_.push_back(message.arguments().value(0).toString());
            connection.send(message.createReply());
            return true;
        }
        if (message.member() == QLatin1String("Get")) {
            // Answers true to whichever property is asked for, which is enough for the question
            // whether a host is there.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
            return true;
        }
        return false;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    // Mutable, so that the const reader can lock it too; it guards registrations_.
    mutable QMutex mutex_;
    QStringList registrations_;
};

// The program's tray item on a private session bus, with a panel of the
// test's own on a second connection.
class StatusNotifierItemTest : public testing::PopoverTest {
protected:
    // Needs a dbus-daemon and skips the test without one. A skip leaves the pointers below null,
    // which TearDown has to cope with.
    void SetUp() override {
        if (!testing::PrivateBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
        }
        bus = std::make_unique<testing::PrivateBus>();
        ASSERT_FALSE(bus->address().empty()) << "dbus-daemon did not start";
        const QString address = QString::fromStdString(bus->address());
        // Each connection is opened under its own name. That gives the program and the panel
        // separate identities on the bus, although both live in this process.
        program =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, programName));
        panel =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, panelName));
        ASSERT_TRUE(program->isConnected() && panel->isConnected());
        // Built before its thread starts, and gone after it has ended.
        watcher = std::make_unique<Watcher>();
        // Calls to the object are now handled on that thread, so a program that blocks while it
        // waits for the watcher still gets its answer.
        watcher->moveToThread(&watcherThread);
        watcherThread.start();
        startWatcher();
        // The test decodes the same menu and icon structures as the program sends, and qdbus_cast
        // can do so only for types registered with Qt's D-Bus layer.
        registerDBusMenuTypes();
        registerStatusNotifierTypes();
    }

    // The order matters: the base class cleans up while the connections still exist, then the
    // watcher leaves the bus, its thread ends, and only then is it deleted, so no call can reach a
    // dead object.
    void TearDown() override {
        PopoverTest::TearDown();
        // Null if SetUp ended early; panel may be null then as well. Stopping a thread that was
        // never started does nothing.
        if (watcher) {
            panel->unregisterObject(watcherPath);
        }
        watcherThread.quit();
        watcherThread.wait();
        watcher.reset();
        program.reset();
        panel.reset();
        // Dropping the handles does not close a named connection. Left open, the name would give
        // the next test this old connection in place of one to its new bus.
        QDBusConnection::disconnectFromBus(programName);
        QDBusConnection::disconnectFromBus(panelName);
        // Only one test opens this connection; for the others the call finds no such name and does
        // nothing.
        QDBusConnection::disconnectFromBus(otherPanelName);
    }

    // The object goes up before the service name, because the name's appearance is what the
    // program reacts to, and the object must be able to answer by then. Tests call this again to
    // play a panel that starts or restarts.
    void startWatcher() {
        ASSERT_TRUE(panel->registerVirtualObject(watcherPath, watcher.get()));
        ASSERT_TRUE(panel->registerService(StatusNotifierItem::watcherService));
    }

    // Builds the controller on the program's connection and returns once the watcher has heard
    // from it. The missing Qt tray icon shows that the D-Bus item took its place. The controller
    // owns the returned item.
    StatusNotifierItem& item() {
        build(Presence::tray, programName);
        EXPECT_EQ(controller->trayIcon(), nullptr);
        EXPECT_TRUE(pumpUntil([this] { return !watcher->registrations().isEmpty(); }));
        return *controller->statusNotifier();
    }

    // Turns the event loop until the condition holds, and returns false after 20 seconds so that a
    // lost message fails the test and does not hang it. The condition is tested first, so one that
    // already holds costs nothing.
    template <typename Condition> bool pumpUntil(Condition condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // Bus messages may queue work on the fixture's own loop, so each round runs both.
            settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Calls the program's item and waits for the reply. The call has to be asynchronous: the item
    // answers on this same thread, so a blocking call would wait for a reply that it keeps from
    // being sent. Without a connection in from, the panel's is used.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QList<QVariant>& arguments = {}, QDBusConnection* from = nullptr) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            controller->statusNotifier()->serviceName(), path, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = (from != nullptr ? from : panel.get())->asyncCall(message);
        EXPECT_TRUE(pumpUntil([&pending] { return pending.isFinished(); }))
            << method.toStdString() << " got no answer";
        // Finishes the work that the call set off, so callers can check its effects straight away.
        settle();
        return pending.reply();
    }
    QDBusMessage callItem(const QString& method, const QList<QVariant>& arguments,
                          QDBusConnection* from = nullptr) {
        return call(StatusNotifierItem::path, QStringLiteral("org.kde.StatusNotifierItem"), method,
                    arguments, from);
    }
    // Properties.Get returns the value wrapped in a D-Bus variant, which is unwrapped here. A
    // reply without arguments becomes an invalid QVariant, so the caller's comparison fails and
    // nothing is read out of range.
    QVariant itemProperty(const QString& name) {
        const QDBusMessage reply =
            call(StatusNotifierItem::path, QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), {QStringLiteral("org.kde.StatusNotifierItem"), name});
        return reply.arguments().isEmpty()
                   ? QVariant()
                   : qdbus_cast<QDBusVariant>(reply.arguments().front()).variant();
    }
    QDBusMessage callMenu(const QString& method, const QList<QVariant>& arguments) {
        return call(DBusMenuExporter::path, QStringLiteral("com.canonical.dbusmenu"), method,
                    arguments);
    }

    // The menu as the panel draws it when it opens: its revision and layout.
    std::pair<uint, DBusMenuLayout> openedMenu() {
        // Item 0 is the menu's root. A depth of -1 asks for all levels, and the empty name list
        // for all properties.
        callMenu(QStringLiteral("AboutToShow"), {0});
        const QDBusMessage reply = callMenu(QStringLiteral("GetLayout"), {0, -1, QStringList()});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // A proper answer holds the revision and the layout. Anything else gives revision 0 and an
        // empty layout.
        if (reply.arguments().size() != 2) {
            return {};
        }
        return {reply.arguments().at(0).toUInt(),
                qdbus_cast<DBusMenuLayout>(reply.arguments().at(1))};
    }
    // Takes the direct children only, with separators as "---"; submenus are checked by passing
    // their own layout in.
    static std::vector<std::string> labels(const DBusMenuLayout& layout) {
        std::vector<std::string> texts;
        for (const DBusMenuLayout& child : layout.children) {
            texts.push_back(
                child.properties.value(QStringLiteral("type")).toString() ==
                        QLatin1String("separator")
                    ? "---"
                    : child.properties.value(QStringLiteral("label")).toString().toStdString());
        }
        return texts;
    }
    // Ids are handed out by the exporter, so tests look them up by label. The first match among
    // the direct children counts; with none, the test is marked as failed and -1 returned.
    static int idOf(const DBusMenuLayout& layout, const std::string& label) {
        for (const DBusMenuLayout& child : layout.children) {
            if (child.properties.value(QStringLiteral("label")).toString().toStdString() == label) {
                return child.id;
            }
        }
        ADD_FAILURE() << "no item " << label;
        return -1;
    }

    inline static const QString programName = QStringLiteral("program");
    inline static const QString panelName = QStringLiteral("panel");
    inline static const QString otherPanelName = QStringLiteral("other-panel");
    // Declared before the connections, so the bus outlives them when the fixture is destroyed.
    std::unique_ptr<testing::PrivateBus> bus;
    std::unique_ptr<QDBusConnection> program;
    std::unique_ptr<QDBusConnection> panel;
    inline static const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
    QThread watcherThread;
    std::unique_ptr<Watcher> watcher;
};

TEST_F(StatusNotifierItemTest, TheItemRegistersWithThePanelAndShowsItsIconAndTooltip) {
    useDisplays({testing::fullMonitor()});
    startManager();
    StatusNotifierItem& notifier = item();
    // The watcher was told the very name that the item answers under, and was told once.
    EXPECT_THAT(watcher->registrations(), ElementsAre(notifier.serviceName()));
    EXPECT_TRUE(StatusNotifierItem::hostAvailable(*program));

    EXPECT_EQ(itemProperty(QStringLiteral("Category")).toString(), "Hardware");
    EXPECT_EQ(itemProperty(QStringLiteral("Status")).toString(), "Active");
    // False tells the panel that a left click goes to the program and is not to open the menu.
    EXPECT_FALSE(itemProperty(QStringLiteral("ItemIsMenu")).toBool());
    EXPECT_EQ(qdbus_cast<QDBusObjectPath>(itemProperty(QStringLiteral("Menu"))).path(), "/MenuBar");
    const auto toolTip = qdbus_cast<NotifierToolTip>(itemProperty(QStringLiteral("ToolTip")));
    EXPECT_EQ(toolTip.title, "Glowmere");
    const auto pixmaps = qdbus_cast<NotifierPixmaps>(itemProperty(QStringLiteral("IconPixmap")));
    ASSERT_FALSE(pixmaps.isEmpty());
    bool drawn = false;
    for (const NotifierPixmap& pixmap : pixmaps) {
        // Four bytes for each pixel. The width is widened first, so the product is computed in the
        // larger type.
        EXPECT_EQ(pixmap.pixels.size(), qsizetype{pixmap.width} * pixmap.height * 4);
        // Some pixel is opaque: alpha is the first byte of each, in network order.
        for (qsizetype at = 0; at < pixmap.pixels.size(); at += 4) {
            drawn = drawn || static_cast<unsigned char>(pixmap.pixels.at(at)) == 0xFF;
        }
    }
    EXPECT_TRUE(drawn);

    // A panel that restarts brings a new watcher: the item registers again.
    ASSERT_TRUE(panel->unregisterService(StatusNotifierItem::watcherService));
    panel->unregisterObject(watcherPath);
    startWatcher();
    EXPECT_TRUE(pumpUntil([this] { return watcher->registrations().size() == 2; }));
}

TEST_F(StatusNotifierItemTest, TheWheelMovesEveryDisplayAndALeftClickTogglesThePopover) {
    useDisplays({testing::fullMonitor(), testing::fullMonitor()});
    startManager();
    item();
    // A Qt panel's notch: 120, up positive.
    callItem(QStringLiteral("Scroll"), {120, QStringLiteral("Vertical")});
    // One notch adds 5 points: 50 becomes 55 on both monitors, and 0.5 becomes 0.55 on the
    // built-in display.
    EXPECT_THAT(writes(0, 0x10), ElementsAre(55));
    EXPECT_THAT(writes(1, 0x10), ElementsAre(55));
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.55F);
    // The sideways wheel does nothing.
    callItem(QStringLiteral("Scroll"), {-120, QStringLiteral("horizontal")});
    // Still the single write from before, so the sideways turn reached no monitor.
    EXPECT_THAT(writes(0, 0x10), ElementsAre(55));

    // A GTK panel's notch down: 1, down positive.
    QDBusConnection otherPanel =
        QDBusConnection::connectToBus(QString::fromStdString(bus->address()), otherPanelName);
    // Sent over a connection of its own, so the call has another sender than the 120 before. From
    // there a 1 counts as a whole notch down, and 55 goes back to 50.
    callItem(QStringLiteral("Scroll"), {1, QStringLiteral("vertical")}, &otherPanel);
    EXPECT_THAT(writes(0, 0x10), ElementsAre(55, 50));
    EXPECT_THAT(writes(1, 0x10), ElementsAre(55, 50));

    // The numbers are the click's position on screen. The secondary click must leave the popover
    // closed; the plain one below opens it, then closes it.
    callItem(QStringLiteral("SecondaryActivate"), {20, 0});
    EXPECT_FALSE(controller->isPopoverShown());
    callItem(QStringLiteral("Activate"), {20, 0});
    ASSERT_TRUE(controller->isPopoverShown());
    callItem(QStringLiteral("Activate"), {20, 0});
    EXPECT_FALSE(controller->isPopoverShown());
}

TEST_F(StatusNotifierItemTest, ThePanelDrawsTheMenuAndItsClicksReachTheItems) {
    useDisplays({testing::fullMonitor()});
    startManager();
    item();
    bool quitAsked = false;
    quit = [&quitAsked] { quitAsked = true; };

    auto [revision, layout] = openedMenu();
    EXPECT_THAT(labels(layout), ElementsAre("Open Glowmere", "---", "Studio Display   50%",
                                            "Built-in Display   50%", "---", "Settings…", "Quit"));
    // A reference into layout, used to the end of the click checks. Later layouts therefore go
    // into variables of their own.
    const DBusMenuLayout& display = layout.children.at(2);
    EXPECT_EQ(display.properties.value(QStringLiteral("children-display")).toString(), "submenu");
    EXPECT_THAT(labels(display), ElementsAre("Brighter", "Dimmer"));
    // The menu is built anew each time it opens; the same items keep their
    // ids and the panel its layout, which it would otherwise rebuild under
    // the user's pointer.
    {
        const auto [again, same] = openedMenu();
        EXPECT_EQ(again, revision);
        EXPECT_TRUE(sameLayout(same, layout));
    }

    // "Brighter" on the monitor's line writes 10 % more; the panel is told
    // of the line's new label as a property of the same item, which keeps
    // its id and its place. (Xfce's panel sends its clicks as event groups.)
    QSignalSpy properties(&controller->statusNotifier()->menuExporter(),
                          &DBusMenuExporter::ItemsPropertiesUpdated);
    // One event: the item's id, what happened, a value that goes with it, and a timestamp.
    const QList<DBusMenuEvent> click{
        {idOf(display, "Brighter"), QStringLiteral("clicked"), QDBusVariant(0), 0U}};
    const QDBusMessage clicked =
        callMenu(QStringLiteral("EventGroup"), {QVariant::fromValue(click)});
    EXPECT_EQ(clicked.type(), QDBusMessage::ReplyMessage) << clicked.errorMessage().toStdString();
    EXPECT_THAT(writes(0, 0x10), ElementsAre(60));
    // The signal may come after the reply to the click, so it is waited for separately.
    EXPECT_TRUE(pumpUntil([&properties] { return !properties.isEmpty(); }));
    auto [newer, changed] = openedMenu();
    // A new label is a change of property, not of structure, so the revision has to stay as it
    // was.
    EXPECT_EQ(newer, revision);
    EXPECT_EQ(labels(changed).at(2), "Studio Display   60%");
    EXPECT_EQ(changed.children.at(2).id, display.id);
    ASSERT_FALSE(properties.isEmpty());
    const auto updated = properties.front().at(0).value<QList<DBusMenuItem>>();
    // Only the monitor's own line is announced. The built-in display did not change, so it must
    // not appear in the update.
    ASSERT_EQ(updated.size(), 1);
    EXPECT_EQ(updated.front().id, display.id);
    EXPECT_EQ(updated.front().properties.value(QStringLiteral("label")).toString(),
              "Studio Display   60%");

    // The event's value has to travel as a D-Bus variant. Wrapping it in QDBusVariant does that; a
    // bare 0 would be sent as a plain integer and give the call another signature.
    callMenu(QStringLiteral("Event"), {idOf(changed, "Settings…"), QStringLiteral("clicked"),
                                       QVariant::fromValue(QDBusVariant(0)), 0U});
    ASSERT_NE(controller->settingsWindow(), nullptr);
    EXPECT_TRUE(controller->settingsWindow()->isVisible());
    callMenu(QStringLiteral("Event"), {idOf(changed, "Quit"), QStringLiteral("clicked"),
                                       QVariant::fromValue(QDBusVariant(0)), 0U});
    EXPECT_TRUE(quitAsked);

    // The panel has the menu before it opens it: the lines follow the
    // displays while it is closed.
    callItem(QStringLiteral("Scroll"), {120, QStringLiteral("vertical")});
    // Asked for without AboutToShow, unlike openedMenu(), so the lines have to be current without
    // the panel announcing that it opens the menu.
    const QDBusMessage reply = callMenu(QStringLiteral("GetLayout"), {0, -1, QStringList()});
    ASSERT_EQ(reply.arguments().size(), 2);
    // One notch adds 5 to each display: the monitor goes from 60 to 65, and the built-in display,
    // which "Brighter" left alone, from 50 to 55.
    EXPECT_THAT(labels(qdbus_cast<DBusMenuLayout>(reply.arguments().at(1))),
                ElementsAre("Open Glowmere", "---", "Studio Display   65%",
                            "Built-in Display   55%", "---", "Settings…", "Quit"));

    // An item the menu no longer has is refused by name.
    const QDBusMessage unknown = callMenu(QStringLiteral("GetLayout"), {9999, -1, QStringList()});
    EXPECT_EQ(unknown.type(), QDBusMessage::ErrorMessage);
}

TEST(DBusMenuLabels, TurnQtShortcutMarksIntoThePanelsOwn) {
    // Qt marks the shortcut letter with "&", the panel with "_". So a literal "&&" becomes one
    // "&", a literal underscore is doubled to keep it from becoming a mark, and an "&" with no
    // letter after it stays.
    EXPECT_EQ(DBusMenuExporter::label("&Settings…"), "_Settings…");
    EXPECT_EQ(DBusMenuExporter::label("Tom && Jerry"), "Tom & Jerry");
    EXPECT_EQ(DBusMenuExporter::label("snake_case"), "snake__case");
    EXPECT_EQ(DBusMenuExporter::label("trailing&"), "trailing&");
}

} // namespace
} // namespace glowmere::ui

namespace glowmere::ui {
namespace {

TEST_F(StatusNotifierItemTest, APanelThatComesLaterGetsTheItemAndOneThatGoesLeavesTheWindow) {
    useDisplays({testing::fullMonitor()});
    startManager();
    // Started before the panel, as login autostart does: the window.
    panel->unregisterService(StatusNotifierItem::watcherService);
    panel->unregisterObject(watcherPath);
    // The automatic form chooses by whether a watcher is on the bus, which is why the one from
    // SetUp is removed first.
    build(Presence::automatic, programName);
    EXPECT_EQ(controller->shown(), StatusItemController::Shown::window);
    EXPECT_TRUE(controller->isPopoverShown());

    // The panel starts: the item registers with it, and the window goes.
    startWatcher();
    EXPECT_TRUE(pumpUntil([this] { return !watcher->registrations().isEmpty(); }));
    EXPECT_EQ(controller->shown(), StatusItemController::Shown::notifierItem);
    ASSERT_NE(controller->statusNotifier(), nullptr);
    EXPECT_THAT(watcher->registrations(), ElementsAre(controller->statusNotifier()->serviceName()));
    EXPECT_FALSE(controller->isPopoverShown());
    // Either popover type will do. A plain window has neither flag, so this shows that the widget
    // did change its form.
    EXPECT_TRUE(controller->popover().windowFlags().testFlag(Qt::Popup) ||
                controller->popover().windowFlags().testFlag(Qt::Tool));

    // The panel goes: after a moment for a restart, the window is back.
    panel->unregisterService(StatusNotifierItem::watcherService);
    panel->unregisterObject(watcherPath);
    // Only the bus's events: the loop's timers wait.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // pumpUntil() is not used here because it settles on every round, and this loop has to stop as
    // soon as the grace timer is waiting.
    while (loop.pendingTimers() == 0 && std::chrono::steady_clock::now() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_GT(loop.pendingTimers(), 0U);
    // Losing the watcher alone changes nothing yet: until the grace period is over, the item stays
    // and no window flashes up.
    EXPECT_EQ(controller->shown(), StatusItemController::Shown::notifierItem);
    // Moves the fixture's loop through the whole grace period without a real wait, and the
    // controller falls back to the window.
    loop.runFor(StatusItemController::trayGrace);
    settle();
    EXPECT_EQ(controller->shown(), StatusItemController::Shown::window);
    EXPECT_EQ(controller->statusNotifier(), nullptr);
    EXPECT_TRUE(controller->isPopoverShown());
}

} // namespace
} // namespace glowmere::ui
