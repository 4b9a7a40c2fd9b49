#pragma once

#include "platform/linux/x11/X11Handles.h"
#include "platform/seam/BrightnessKeySource.h"
#include "platform/seam/FileDescriptor.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace glowmere::linux_backend {

// The brightness keys of an X server, on a connection of its own: a grab of
// XF86MonBrightnessUp and Down on the root window, each alone and with
// Shift, in every combination of the locks (Caps Lock, Num Lock) that would
// otherwise let a press slip past it. X gives a key to one client only:
// another one's grab (GNOME's or KDE's power daemon) fails ours with
// BadAccess, and then nothing is grabbed. While the keys are held a thread
// of the grab's own reads their presses and hands them on; ending the grab
// joins the thread and gives the keys back.
//
// Thread-safe: the keys' connection is used by the thread while it runs and
// by grab and its end (under a lock) otherwise; the pointer is asked on a
// second connection, which no event ever reaches.
class X11BrightnessKeys final : public BrightnessKeySource,
                                public std::enable_shared_from_this<X11BrightnessKeys> {
public:
    // Null when the display cannot be reached.
    static std::shared_ptr<X11BrightnessKeys> open(const std::string& displayName);
    ~X11BrightnessKeys() override;
    X11BrightnessKeys(const X11BrightnessKeys&) = delete;
    X11BrightnessKeys& operator=(const X11BrightnessKeys&) = delete;

    Grab grab(std::function<void(Key)> handler) override;
    std::optional<Point> pointer() const override;

private:
    struct Grabbed;

    X11BrightnessKeys(X11Display keys, X11Display query);
    // Grabs every combination; false (and nothing left grabbed) on an error.
    bool grabAll(const std::vector<int>& keycodes, const std::vector<unsigned>& modifiers);
    void ungrabAll(const std::vector<int>& keycodes, const std::vector<unsigned>& modifiers);
    void run(const Grabbed& grabbed, int wake);

    std::mutex keysMutex_;
    const X11Display keys_;
    mutable std::mutex queryMutex_;
    const X11Display query_;
};

// The session's brightness keys on X11 ($DISPLAY); null on a Wayland
// session or without an X server.
std::shared_ptr<X11BrightnessKeys> openX11BrightnessKeys();

} // namespace glowmere::linux_backend
