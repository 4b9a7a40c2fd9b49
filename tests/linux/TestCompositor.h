#pragma once

#include "platform/linux/wayland/OutputHead.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct wl_display;

namespace glowmere::testing {

// A small Wayland compositor on libwayland-server, for tests. As a wlroots
// compositor it offers zwlr_output_manager_v1, zwlr_gamma_control_manager_v1
// and one wl_output (version 4, with its name) per head; as KWin,
// kde_output_management_v2 and one kde_output_device_v2 (version 2) per
// head. It speaks them as the protocols say and records what clients ask of
// it. It runs on a thread of its own; the test drives it through the calls
// below. A configuration is answered as the test chose (succeeded applies
// it; KWin's protocol has no cancelled and answers failed instead); each
// set_gamma's ramps are kept as received.
class TestCompositor {
public:
    struct Head {
        std::string name;
        std::string description;
        std::vector<linux_backend::OutputMode> modes;
        std::size_t preferred = 0;
        bool enabled = true;
        std::size_t current = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t transform = 0;
        double scale = 1.0;
        // 0: get_gamma_control answers failed.
        std::uint32_t gammaSize = 256;
        // Sent as the head's make, model and serial number when not empty.
        std::string make{};
        std::string model{};
        std::string serialNumber{};
    };
    enum class Answer { succeeded, failed, cancelled };
    enum class Family { wlroots, kde };
    // The idle time's protocols it offers, each with a seat: none, the
    // standard ext-idle-notify-v1, KDE's org_kde_kwin_idle, or both.
    enum class Idle { none, extIdleNotify, kdeIdle, both };
    using Ramps = std::array<std::vector<std::uint16_t>, 3>;

    // Listens on a socket in a folder of its own; null when that fails.
    static std::unique_ptr<TestCompositor>
    start(std::vector<Head> heads, Family family = Family::wlroots, Idle idle = Idle::none);
    ~TestCompositor();
    TestCompositor(const TestCompositor&) = delete;
    TestCompositor& operator=(const TestCompositor&) = delete;

    // The socket's path, for wl_display_connect.
    const std::string& socket() const { return socket_; }

    void answerConfigurationsWith(Answer answer);
    // Hot-plugs a head, or unplugs the named one.
    void plug(const Head& head);
    void unplug(const std::string& name);

    // Withdraws the output management global (a wlroots compositor first
    // tells each manager it is finished), or offers it again.
    void withdrawManagement();
    void offerManagement();

    // Stops reading requests for a while, as a busy compositor does; returns
    // at once.
    void stallFor(std::chrono::milliseconds pause);

    // The heads as they are now.
    std::vector<Head> heads();
    // The named one; absent once it is unplugged.
    std::optional<Head> head(const std::string& name);
    // The configurations applied (answered succeeded) so far.
    int appliedConfigurations();
    // Every set_gamma received for the named output, in order.
    std::vector<Ramps> gammaWrites(const std::string& name);
    // How often a client gave up the named output's gamma control.
    int gammaReleases(const std::string& name);
    // Waits up to 5 seconds until `count` set_gamma requests for the output
    // have arrived.
    bool waitForGammaWrites(const std::string& name, std::size_t count);

    // The idle notifications clients hold: each one's protocol
    // ("ext_idle_notification_v1", "org_kde_kwin_idle_timeout") and timeout
    // in milliseconds.
    struct IdleNotification {
        std::string protocol;
        std::uint32_t timeout = 0;
        bool operator==(const IdleNotification&) const = default;
    };
    std::vector<IdleNotification> idleNotifications();
    // Sends every notification its idle event, or its resumed one (the
    // first input).
    void sendIdle(bool idle);

    struct State;

private:
    TestCompositor() = default;
    void run();

    std::unique_ptr<State> state_;
    std::filesystem::path folder_;
    std::string socket_;
    int stop_ = -1;
    std::thread thread_;
    std::thread stall_;
};

} // namespace glowmere::testing
