#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

// The wheel over a StatusNotifierItem icon, as the panel hosting it reports
// it: a Scroll request with a delta whose scale and sign the hosts do not
// agree on. Qt-based hosts (KDE's, LXQt's) pass the wheel's angle, 120 per
// notch with up positive, and smaller steps for a touchpad; GTK-based ones
// (Xfce's, the GNOME Shell extension) pass 1 per notch with down positive.
// A host is taken for an angle host once it sends a whole notch of 120 or
// more, or when it is known to be one when first met.
namespace glowmere::ui::logic {

class HostScroll {
public:
    static constexpr int notchAngle = 120;

    // The notches of one Scroll request from the host, up positive. A unit
    // host's request is a count of notches (Xfce's panel sends 2 for a fast
    // turn).
    int notches(const std::string& host, int delta, bool vertical);
    // Whether the host has been met, and meeting it, knowing whether it is
    // an angle host.
    bool knows(const std::string& host) const;
    void meet(const std::string& host, bool angle);

private:
    struct Host {
        bool angle = false;
        // The part of a notch sent so far.
        int pending = 0;
    };
    // Hosts come and go with new unique names; the memory of them stays small.
    static constexpr std::size_t hostLimit = 64;
    Host& host(const std::string& name);

    std::unordered_map<std::string, Host> hosts_;
};

} // namespace glowmere::ui::logic
