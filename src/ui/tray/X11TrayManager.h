#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace glowmere::ui {

// The XEmbed system tray of the X11 screen, followed through its manager
// selection (`_NET_SYSTEM_TRAY_S<screen>`): a tray that takes the selection
// announces itself with a MANAGER client message on the root window, and a
// tray that ends destroys the window that owns it. Uses Qt's own connection
// to the X server; exists only on Qt's X11 platform.
class X11TrayManager : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Null where Qt does not run on X11.
    static std::unique_ptr<X11TrayManager> follow();
    ~X11TrayManager() override;
    X11TrayManager(const X11TrayManager&) = delete;
    X11TrayManager& operator=(const X11TrayManager&) = delete;

    // A tray owns the selection now.
    bool present() const { return owner_ != 0; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // A tray took the selection or its owner went away. Emitted from the
    // event loop's turn that read the server's event; nothing is built there.
    void changed();

private:
    X11TrayManager(xcb_connection_t* connection, std::uint32_t root, std::uint32_t selection,
                   std::uint32_t manager);
    // Looks up the selection's owner and asks to hear of its window's end.
    void findOwner();

    xcb_connection_t* connection_;
    const std::uint32_t root_;
    const std::uint32_t selection_;
    const std::uint32_t managerAtom_;
    std::uint32_t owner_ = 0;
};

} // namespace glowmere::ui
