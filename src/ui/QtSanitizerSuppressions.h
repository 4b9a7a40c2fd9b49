#pragma once

// Included once by the main file of each program that runs Qt's widgets or
// its D-Bus module.
//
// Qt is not built for the thread sanitizer: its threads (the image
// conversions and scaling of painting run on Qt's own pool, the D-Bus
// connection runs on its own thread with libdbus and a GLib loop, and the X
// connection's events are read by xcb on the X11 plugin's reader thread and
// handed to the main thread's native event filters) hand memory over through
// locks the sanitizer cannot see. Only the allocations Qt makes
// itself are left out, and our D-Bus types' marshalling operators when Qt
// calls them on its connection thread with a value the main thread handed it
// under Qt's own lock; every other access of our code is still checked.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Widgets.so.6\n"
           "called_from_lib:libQt6DBus.so.6\n"
           "called_from_lib:libdbus-1.so.3\n"
           "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libQt6XcbQpa.so.6\n"
           "called_from_lib:libxcb.so.1\n"
           "race:QDBusMetaType::marshall\n"
           "race:QDBusMetaType::demarshall\n";
}
#endif
