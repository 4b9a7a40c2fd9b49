/*
 * Feeds VCP writes to the channel through a value map, an order list and a draining flag, all
 * guarded by one lock. write starts a job only when none is draining; drain then empties the list,
 * releasing the lock around each transfer.
 */
#include "ddc/DDCWorker.h"

#include "platform/seam/AppIdentity.h"

#include <utility>

namespace glowmere {

std::shared_ptr<DDCWorker> DDCWorker::create(std::unique_ptr<DDCChannel> channel,
                                             const std::string& label, MainLoop& loop) {
    return std::shared_ptr<DDCWorker>(new DDCWorker(std::move(channel), label, loop));
}

DDCWorker::DDCWorker(std::unique_ptr<DDCChannel> channel, const std::string& label, MainLoop& loop)
    : channel_(std::move(channel)), loop_(loop),
      queue_(std::string(applicationIdentifier) + ".ddc." + label) {}

void DDCWorker::write(std::uint8_t code, std::uint16_t value) {
    bool wasDraining = false;
    {
        const std::lock_guard lock(lock_);
        if (!pending_.contains(code)) {
            pendingOrder_.push_back(code);
        }
        // A repeated code keeps its place in line: 0x10=50, 0x12=70, 0x10=60 sends 0x10=60, then
        // 0x12=70.
        pending_[code] = value;
        wasDraining = std::exchange(draining_, true);
    }
    if (!wasDraining) {
        auto activity = std::make_shared<MainLoop::Activity>(loop_);
        queue_.async([worker = shared_from_this(), activity] {
            worker->drain();
            activity->end();
        });
    }
}

void DDCWorker::close() {
    {
        const std::lock_guard lock(lock_);
        pending_.clear();
        pendingOrder_.clear();
    }
    queue_.close();
}

void DDCWorker::drain() {
    std::unique_lock lock(lock_);
    while (!pendingOrder_.empty()) {
        const std::uint8_t code = pendingOrder_.front();
        pendingOrder_.erase(pendingOrder_.begin());
        const std::uint16_t value = pending_.at(code);
        pending_.erase(code);
        lock.unlock();
        channel_->write(code, value);
        lock.lock();
    }
    // Cleared under the same lock that saw the list empty, so a concurrent write is either taken
    // by this loop or starts a new drain.
    draining_ = false;
}

} // namespace glowmere
