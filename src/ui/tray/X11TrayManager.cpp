/*
 * Tracks which window owns the system tray selection on Qt's X11 connection. Setup resolves the
 * screen, its root window and the two atoms, asks for structure events on the root, looks up the
 * present owner and then installs a native event filter. From there the filter watches for a tray
 * announcing itself or the owner's window being destroyed, looks the owner up again and emits the
 * change signal. The requests wait for the server's answer, so the owner is known when each lookup
 * returns.
 */
#include "ui/tray/X11TrayManager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <xcb/xcb.h>

namespace glowmere::ui {

namespace {

// One reply of the X server, freed with it.
template <typename Reply> struct Freed {
    // xcb allocates replies and errors with malloc, so they need free and not delete.
    void operator()(Reply* reply) const { std::free(reply); }
};
template <typename Reply> using ServerReply = std::unique_ptr<Reply, Freed<Reply>>;

xcb_atom_t atom(xcb_connection_t* connection, const std::string& name) {
    const ServerReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Adds the mask to the events this client hears of on the window, keeping
// those Qt asked for there. False when the window is gone.
bool hearOf(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask) {
    const ServerReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!attributes) {
        return false;
    }
    // Setting the event mask replaces this client's whole mask for the window, so the new bits are
    // joined to those already there; when they are all present no request is needed.
    if ((attributes->your_event_mask & mask) == mask) {
        return true;
    }
    const std::uint32_t wanted = attributes->your_event_mask | mask;
    // The checked request waits for the result, so a window destroyed in the meantime is reported
    // here as false.
    const ServerReply<xcb_generic_error_t> error(xcb_request_check(
        connection,
        xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &wanted)));
    return !error;
}

} // namespace

std::unique_ptr<X11TrayManager> X11TrayManager::follow() {
    const auto* x11 = qGuiApp == nullptr
                          ? nullptr
                          : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return nullptr;
    }
    xcb_connection_t* connection = x11->connection();
    // The screen the display's name chooses, as Qt's connection took it.
    int screenNumber = 0;
    char* host = nullptr;
    int displayNumber = 0;
    // Returns 0 on failure, and the null name means the DISPLAY variable. With ":0.1" the screen
    // number is 1.
    if (xcb_parse_display(nullptr, &host, &displayNumber, &screenNumber) == 0) {
        screenNumber = 0;
    }
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // rem counts the current screen too: for screen 1 of two, one step takes it from 2 to 1.
    for (int index = 0; index < screenNumber && screens.rem > 1; ++index) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return nullptr;
    }
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t selection =
        atom(connection, "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber));
    const xcb_atom_t manager = atom(connection, "MANAGER");
    // The MANAGER message goes to the root window's structure listeners.
    if (selection == XCB_ATOM_NONE || manager == XCB_ATOM_NONE ||
        !hearOf(connection, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
        return nullptr;
    }
    auto made =
        std::unique_ptr<X11TrayManager>(new X11TrayManager(connection, root, selection, manager));
    // Root events were asked for above, before this lookup, so a tray that starts in between still
    // reaches the filter through its MANAGER message. No signal is emitted here; the caller reads
    // present() for the first state.
    made->findOwner();
    QCoreApplication::instance()->installNativeEventFilter(made.get());
    return made;
}

X11TrayManager::X11TrayManager(xcb_connection_t* connection, std::uint32_t root,
                               std::uint32_t selection, std::uint32_t manager)
    : connection_(connection), root_(root), selection_(selection), managerAtom_(manager) {}

X11TrayManager::~X11TrayManager() {
    // The application object may already be gone at shutdown.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void X11TrayManager::findOwner() {
    // An owner that ends between the two requests is looked up again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A owner counts only once its structure events are granted, for otherwise its end would
        // go unnoticed. After three owners lost in this way, or when no reply comes, the tray is
        // taken as absent.
        const ServerReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
        owner_ = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
        if (owner_ == XCB_WINDOW_NONE ||
            hearOf(connection_, owner_, XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
            return;
        }
    }
    owner_ = XCB_WINDOW_NONE;
}

bool X11TrayManager::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, as the MANAGER message is: 0xA1 becomes
    // 0x21, a client message.
    const std::uint8_t kind = event->response_type & 0x7FU;
    const bool announced = kind == XCB_CLIENT_MESSAGE && [&] {
        const auto* note = static_cast<const xcb_client_message_event_t*>(message);
        // The second data word names the selection taken, which tells this screen's tray from
        // other managers that announce themselves on the same root.
        return note->window == root_ && note->type == managerAtom_ && note->format == 32 &&
               note->data.data32[1] == selection_;
    }();
    const bool ended = kind == XCB_DESTROY_NOTIFY && owner_ != XCB_WINDOW_NONE &&
                       static_cast<const xcb_destroy_notify_event_t*>(message)->window == owner_;
    if (announced || ended) {
        // Read before findOwner overwrites the owner. An announcement is always passed on, since
        // one tray may replace another with present() true both times; a destroyed owner is passed
        // on only if no new owner is found.
        const bool before = present();
        findOwner();
        if (announced || present() != before) {
            Q_EMIT changed();
        }
    }
    // Qt's own tray icon follows the same events.
    return false;
}

} // namespace glowmere::ui
