/*
 * Keeps one lasting CompositorOutputs in front of connections that may end and be replaced. Calls
 * take a shared reference to the current connection under the mutex and then use it unlocked. When
 * a connection ends, innerChanged marks it lost and wakes the reconnecting thread, which drops it,
 * opens another with growing delays, installs it and only then notifies the subscribers. In
 * between, state answers with the last heads read, and apply with noAnswer. Generations carry the
 * connection's number in their high bits, so one from an earlier connection is recognised.
 */
#include "platform/linux/wayland/ReconnectingOutputs.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <utility>

namespace glowmere::linux_backend {

namespace {

constexpr std::chrono::milliseconds firstDelay{100};
// Returned by writeGamma when no connection is held; it must differ from 0, which means success.
constexpr std::int32_t noGamma = -2;

} // namespace

// Doubles from 100 ms for each failure, so 0, 1 and 2 failures give 100, 200 and 400 ms unless
// reconnectBound is lower. The loop stops once the bound is reached, so a large count cannot
// overflow the delay.
std::chrono::milliseconds reconnectDelay(unsigned failures) {
    auto delay = firstDelay;
    for (unsigned doubled = 0; doubled < failures && delay < reconnectBound; ++doubled) {
        delay *= 2;
    }
    return std::min(delay, reconnectBound);
}

ReconnectingOutputs::ReconnectingOutputs(std::unique_ptr<CompositorOutputs> first, Open open)
    : family_(first->family()), open_(std::move(open)) {
    // The first connection, which must not be null, is installed before the thread starts, so the
    // thread never finds current_ unset at the outset.
    install(std::move(first));
    reconnecting_ = std::thread([this] { reconnect(); });
}

ReconnectingOutputs::~ReconnectingOutputs() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The join comes before the reset because the thread also moves and replaces currentChanged_.
    // If open_ is running, the join waits until it returns.
    reconnecting_.join();
    currentChanged_.reset();
}

std::shared_ptr<CompositorOutputs> ReconnectingOutputs::current() const {
    const std::lock_guard lock(mutex_);
    return current_;
}

std::uint64_t ReconnectingOutputs::connections() const {
    const std::lock_guard lock(mutex_);
    return connections_;
}

bool ReconnectingOutputs::connected() const {
    const std::lock_guard lock(mutex_);
    return current_ && !lost_;
}

void ReconnectingOutputs::install(std::shared_ptr<CompositorOutputs> outputs) {
    const CompositorOutputs* inner = outputs.get();
    // The handler runs on the connection's event thread, which must never
    // hold the last reference to it: it takes none.
    Subscription changed = outputs->onChanged([this, inner] { innerChanged(*inner); });
    const std::lock_guard lock(mutex_);
    current_ = std::move(outputs);
    currentChanged_ = std::move(changed);
    ++connections_;
    // The connection may have ended after the subscription but before it became current_, when
    // innerChanged ignores it as not current. Asking here catches that end, and the reconnecting
    // thread then sees lost_ at its next wait.
    lost_ = current_->ended();
}

CompositorOutputs::State ReconnectingOutputs::state() const {
    std::uint64_t connection = 0;
    const auto outputs = [&] {
        const std::lock_guard lock(mutex_);
        connection = connections_;
        return lost_ ? nullptr : current_;
    }();
    std::optional<State> read;
    if (outputs) {
        read = outputs->state();
        // Connection 2 with inner generation 5 becomes 2 << connectionShift | 5. The inner number
        // has to fit below the shift, or it would spill into the connection's bits.
        read->generation |= connection << connectionShift;
    }
    const std::lock_guard lock(mutex_);
    // The heads were read without the lock, so another connection may have been installed
    // meanwhile. Such a stale reading is dropped and last_ stays as it was.
    if (read && connection == connections_) {
        last_ = std::move(*read);
    }
    return last_;
}

CompositorOutputs::Result ReconnectingOutputs::apply(const std::vector<OutputSwitch>& switches,
                                                     std::uint64_t generation) {
    std::uint64_t connection = 0;
    const auto outputs = [&] {
        const std::lock_guard lock(mutex_);
        connection = connections_;
        return lost_ ? nullptr : current_;
    }();
    if (!outputs) {
        return Result::noAnswer;
    }
    // The high bits must name the present connection; otherwise nothing is sent. The mask below
    // then gives the inner connection back its own number.
    if (generation >> connectionShift != connection) {
        return Result::cancelled;
    }
    constexpr std::uint64_t innerBits = (std::uint64_t{1} << connectionShift) - 1;
    return outputs->apply(switches, generation & innerBits);
}

std::uint32_t ReconnectingOutputs::gammaSize(const std::string& connector) const {
    // The local reference keeps the connection alive through the call even if the reconnecting
    // thread lets go of it. The other gamma methods do the same.
    const auto outputs = current();
    return outputs ? outputs->gammaSize(connector) : 0;
}

std::optional<CompositorOutputs::Ramps>
ReconnectingOutputs::readGamma(const std::string& connector) const {
    const auto outputs = current();
    return outputs ? outputs->readGamma(connector) : std::nullopt;
}

std::int32_t ReconnectingOutputs::writeGamma(const std::string& connector, const Ramps& ramps) {
    const auto outputs = current();
    return outputs ? outputs->writeGamma(connector, ramps) : noGamma;
}

void ReconnectingOutputs::resetGamma() {
    if (const auto outputs = current()) {
        outputs->resetGamma();
    }
}

Subscription ReconnectingOutputs::onChanged(std::function<void()> handler) {
    return changed_.subscribe([handler = std::move(handler)] { handler(); });
}

void ReconnectingOutputs::innerChanged(const CompositorOutputs& inner) {
    if (inner.ended()) {
        {
            const std::lock_guard lock(mutex_);
            // Only the first report from the current connection counts; a late one from a replaced
            // connection must not mark its successor lost. Subscribers are not told of the loss
            // here, but once a new connection is in place.
            if (current_.get() != &inner || lost_) {
                return;
            }
            lost_ = true;
        }
        Log::display().notice("Wayland: {} went away; reaching it again", family_);
        wake_.notify_all();
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        if (current_.get() != &inner) {
            return;
        }
    }
    changed_.notify();
}

void ReconnectingOutputs::reconnect() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || lost_; });
        if (stopping_) {
            return;
        }
        // The ended connection goes first: its event thread may be waiting
        // for the lock in its change handler.
        auto ended = std::move(current_);
        auto endedChanged = std::move(currentChanged_);
        lock.unlock();
        endedChanged.reset();
        ended.reset();
        lock.lock();
        for (unsigned failures = 0;; ++failures) {
            // The wait precedes every attempt, the first included, and returns true only when
            // stopping, which ends the thread at once instead of after the delay.
            if (wake_.wait_for(lock, reconnectDelay(failures), [this] { return stopping_; })) {
                return;
            }
            // Unlocked because install and state take the mutex themselves, and so that other
            // calls are not held up while open_ runs.
            lock.unlock();
            std::shared_ptr<CompositorOutputs> fresh = open_();
            if (fresh) {
                install(std::move(fresh));
                Log::display().notice("Wayland: {} reached again; its outputs read anew", family_);
                // Read before anyone hears of it, so that the heads are the
                // new connection's.
                static_cast<void>(state());
                changed_.notify();
                lock.lock();
                break;
            }
            lock.lock();
        }
    }
}

} // namespace glowmere::linux_backend
