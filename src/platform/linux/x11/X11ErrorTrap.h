#pragma once

#include <X11/Xlib.h>
#include <optional>
#include <string>

namespace glowmere::linux_backend {

// An X protocol error the server sent back for one of our requests.
struct X11Error {
    unsigned char code = 0;      // BadMatch, BadValue, an extension's error ...
    unsigned char request = 0;   // major opcode of the failed request
    unsigned char minorCode = 0; // an extension's own request number
    unsigned long resource = 0;  // the XID the request named

    // "BadMatch (invalid parameter attributes), request 140.7".
    std::string describe(Display* display) const;
};

// Catches the protocol errors of one connection on the current thread while
// it lives, so that a failed request comes back as a value instead of
// reaching Xlib's default handler, which ends the process.
//
// Xlib has a single, process-wide error handler. The first live trap
// installs ours and the last one to go puts the previous handler back (a
// count under a mutex). Our handler hands each error to the innermost live
// trap of the same connection on the calling thread (a thread-local list);
// Xlib runs the handler on the thread that reads the error, which for a
// connection used under one lock is the thread that holds the lock. Errors of
// other connections, or of threads without a trap, go to the previous
// handler unchanged. A handler installed by other code while a trap lives is
// replaced when the last trap goes.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    // Waits for the requests sent so far, so no late error escapes the trap.
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits until the server has processed every request sent so far; the
    // first error caught since the trap was set, if any.
    std::optional<X11Error> sync();
    // The first error caught so far, without waiting.
    const std::optional<X11Error>& error() const { return error_; }

private:
    friend int handleX11Error(Display* display, XErrorEvent* event);

    Display* display_;
    X11ErrorTrap* outer_;
    std::optional<X11Error> error_;
};

} // namespace glowmere::linux_backend
