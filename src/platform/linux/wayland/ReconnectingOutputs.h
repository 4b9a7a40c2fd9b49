#pragma once

#include "platform/linux/wayland/CompositorOutputs.h"
#include "runtime/ConcurrentSignal.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace glowmere::linux_backend {

// How long to wait before the attempt to reach a compositor again after
// `failures` attempts that failed: 100 ms, doubling, never more than
// reconnectBound, so a compositor back after a restart is found within
// that bound however long it was away.
inline constexpr std::chrono::milliseconds reconnectBound{5000};
std::chrono::milliseconds reconnectDelay(unsigned failures);

// The outputs of a Wayland compositor family across restarts of the
// compositor. When the connection ends (the compositor hung up or withdrew
// the interface), a thread of this object's opens the family's outputs
// again with `open`, after the back-off of reconnectDelay, until it has
// them; the change handlers then hear of it, and the heads are those the
// new connection read. Meanwhile the heads are the last ones read, and
// configurations and gamma go nowhere (no answer). Each connection's
// generations are their own: switches made from the state of an earlier
// connection are cancelled.
class ReconnectingOutputs final : public CompositorOutputs {
public:
    using Open = std::function<std::unique_ptr<CompositorOutputs>()>;

    ReconnectingOutputs(std::unique_ptr<CompositorOutputs> first, Open open);
    ~ReconnectingOutputs() override;
    ReconnectingOutputs(const ReconnectingOutputs&) = delete;
    ReconnectingOutputs& operator=(const ReconnectingOutputs&) = delete;

    std::string family() const override { return family_; }
    State state() const override;
    Result apply(const std::vector<OutputSwitch>& switches, std::uint64_t generation) override;
    std::uint32_t gammaSize(const std::string& connector) const override;
    std::optional<Ramps> readGamma(const std::string& connector) const override;
    std::int32_t writeGamma(const std::string& connector, const Ramps& ramps) override;
    void resetGamma() override;
    Subscription onChanged(std::function<void()> handler) override;

    // How many connections were made (1 before any restart).
    std::uint64_t connections() const;
    // Whether the current connection is in use (not ended).
    bool connected() const;

private:
    // A generation's upper bits count the connections.
    static constexpr int connectionShift = 40;

    std::shared_ptr<CompositorOutputs> current() const;
    void install(std::shared_ptr<CompositorOutputs> outputs);
    void innerChanged(const CompositorOutputs& inner);
    void reconnect();

    const std::string family_;
    const Open open_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<CompositorOutputs> current_;
    Subscription currentChanged_;
    std::uint64_t connections_ = 0;
    // The last state read, kept while there is no connection.
    mutable State last_;
    bool lost_ = false;
    bool stopping_ = false;
    ConcurrentSignal<> changed_;
    std::thread reconnecting_;
};

} // namespace glowmere::linux_backend
