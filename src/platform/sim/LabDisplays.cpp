/*
 * Answers questions about a lab's displays, and changes them, through the Lab's private state. A
 * query first turns the weak pointer into a shared one, which keeps the lab alive for the call,
 * and falls back to an empty, zero or failing result once the lab is gone. Monitors, gamma tables
 * and the set of disabled displays are used under the lab's own mutex. Switching outputs takes two
 * steps: setEnabled collects changes in a transaction, and complete checks them together before it
 * alters the lab and has it announce the outcome.
 */
#include "platform/sim/LabDisplays.h"

#include "platform/sim/Lab.h"

namespace glowmere::sim {

std::vector<DisplayID> LabDisplays::onlineDisplays() const {
    std::vector<DisplayID> ids;
    const auto lab = lab_.lock();
    if (!lab) {
        return ids;
    }
    const std::lock_guard lock(lab->mutex_);
    // Counted under the lock before the list is built, so a listing that comes out empty counts
    // too, while a call after the lab is gone does not.
    ++lab->onlineListings_;
    for (const auto& [id, shownBy] : lab->onlineLocked()) {
        ids.push_back(id);
    }
    return ids;
}

bool LabDisplays::isBuiltin(DisplayID id) const {
    const auto lab = lab_.lock();
    return lab && lab->panel_ && lab->panel_->id == id;
}

// Gives the panel its fixed number and lets the field function pick one from the spec of the
// monitor with the id; 0 when nobody has it. The function runs while the lab's mutex is held, so
// it must not call back into the lab.
template <typename Field>
std::uint32_t LabDisplays::number(DisplayID id, std::uint32_t builtIn, Field field) const {
    const auto lab = lab_.lock();
    if (!lab) {
        return 0;
    }
    if (lab->panel_ && lab->panel_->id == id) {
        return builtIn;
    }
    const std::lock_guard lock(lab->mutex_);
    // Being plugged in is enough here; unlike bounds and the gamma calls, this does not ask
    // whether the display is online.
    const Lab::Monitor* monitor = lab->monitorWithLocked(id);
    return monitor == nullptr ? 0 : field(monitor->device->spec());
}

std::uint32_t LabDisplays::vendorNumber(DisplayID id) const {
    return number(id, Lab::builtInVendor, [](const MonitorSpec& spec) { return spec.vendor; });
}

std::uint32_t LabDisplays::modelNumber(DisplayID id) const {
    return number(id, Lab::builtInProduct, [](const MonitorSpec& spec) { return spec.product; });
}

std::uint32_t LabDisplays::serialNumber(DisplayID id) const {
    // The panel's serial is 0, the same as for an unknown id, so 0 alone does not tell the two
    // apart.
    return number(id, 0, [](const MonitorSpec& spec) { return spec.serial; });
}

std::optional<std::string> LabDisplays::displayName(DisplayID id) const {
    const auto lab = lab_.lock();
    if (!lab) {
        return std::nullopt;
    }
    if (lab->panel_ && lab->panel_->id == id) {
        return lab->panel_->name;
    }
    const std::lock_guard lock(lab->mutex_);
    const Lab::Monitor* monitor = lab->monitorWithLocked(id);
    return monitor == nullptr ? std::nullopt : monitor->device->spec().name;
}

std::optional<std::string> LabDisplays::connectorName(DisplayID id) const {
    const auto lab = lab_.lock();
    if (!lab) {
        return std::nullopt;
    }
    if (lab->panel_ && lab->panel_->id == id) {
        return "eDP-1";
    }
    const std::lock_guard lock(lab->mutex_);
    const Lab::Monitor* monitor = lab->monitorWithLocked(id);
    if (monitor == nullptr) {
        return std::nullopt;
    }
    // Without a connector of its own a monitor hangs on the lab's n-th
    // port, n its place in the lab.
    const auto& spec = monitor->device->spec();
    // The pointer leads into the lab's monitor vector, so the subtraction gives the monitor's
    // index: the third monitor, index 2, becomes "SIM-3".
    return spec.connector ? *spec.connector
                          : "SIM-" + std::to_string(monitor - lab->monitors_.data() + 1);
}

std::optional<DisplayBounds> LabDisplays::bounds(DisplayID id) const {
    const auto lab = lab_.lock();
    if (!lab) {
        return std::nullopt;
    }
    if (lab->panel_ && lab->panel_->id == id) {
        return lab->panel_->bounds;
    }
    const std::lock_guard lock(lab->mutex_);
    const Lab::Monitor* monitor = lab->monitorWithLocked(id);
    // A plugged-in monitor that is not on the online list has no bounds, just like an unknown id.
    return monitor == nullptr || !lab->isOnlineLocked(id) ? std::nullopt
                                                          : monitor->device->spec().bounds;
}

std::unique_ptr<DisplayConfiguration> LabDisplays::beginConfiguration() {
    // The transaction gets only the weak pointer, so one left open does not keep the lab alive.
    return std::make_unique<LabConfiguration>(lab_);
}

std::uint32_t LabDisplays::gammaTableCapacity(DisplayID id) const {
    const auto lab = lab_.lock();
    if (!lab) {
        return 0;
    }
    const std::lock_guard lock(lab->mutex_);
    const auto gamma = lab->gamma_.find(id);
    return gamma == lab->gamma_.end() || !lab->isOnlineLocked(id) ? 0 : gamma->second.capacity;
}

std::optional<GammaTables> LabDisplays::readGamma(DisplayID id, std::uint32_t capacity) const {
    const auto lab = lab_.lock();
    if (!lab) {
        return std::nullopt;
    }
    const std::lock_guard lock(lab->mutex_);
    const auto gamma = lab->gamma_.find(id);
    // Unknown, offline and zero-capacity displays all have nothing to read.
    if (gamma == lab->gamma_.end() || gamma->second.capacity == 0 || !lab->isOnlineLocked(id)) {
        return std::nullopt;
    }
    // A copy, so that shortening it for the caller leaves the lab's own tables whole.
    GammaTables tables = gamma->second.tables;
    for (auto* channel : {&tables.red, &tables.green, &tables.blue}) {
        // Only ever shortens, without resampling: of 1024 entries a capacity of 256 returns the
        // first 256, while 256 entries stay 256 for a capacity of 1024.
        if (channel->size() > capacity) {
            channel->resize(capacity);
        }
    }
    return tables;
}

std::int32_t LabDisplays::writeGamma(DisplayID id, const GammaTables& tables) {
    const auto lab = lab_.lock();
    if (!lab) {
        return -1;
    }
    const std::lock_guard lock(lab->mutex_);
    const auto gamma = lab->gamma_.find(id);
    // The three channels must have one common length from 1 to the display's capacity. At a
    // capacity of 1024, 256 entries each pass and 1025 fail; a failed write changes neither the
    // tables nor the history.
    if (gamma == lab->gamma_.end() || gamma->second.capacity == 0 || !lab->isOnlineLocked(id) ||
        tables.red.size() != tables.green.size() || tables.red.size() != tables.blue.size() ||
        tables.red.empty() || tables.red.size() > gamma->second.capacity) {
        return -1;
    }
    gamma->second.tables = tables;
    auto& writes = gamma->second.writes;
    // A long run keeps only the latest writes.
    if (writes.size() >= 1000) {
        // With 1000 writes kept, the oldest 500 go and the new one makes 501, so the history never
        // exceeds 1000.
        writes.erase(writes.begin(), writes.begin() + 500);
    }
    writes.push_back(tables);
    return 0;
}

void LabDisplays::restoreColorSettings() {
    const auto lab = lab_.lock();
    if (!lab) {
        return;
    }
    const std::lock_guard lock(lab->mutex_);
    ++lab->colorRestores_;
    for (auto& [id, gamma] : lab->gamma_) {
        // Reaches offline displays as well, each at its own capacity, and leaves the history of
        // writes alone.
        gamma.tables = lab->identityGamma(gamma.capacity);
    }
}

Subscription LabDisplays::registerReconfigurationCallback(ReconfigurationCallback callback) {
    return events_->onReconfiguration(std::move(callback));
}

std::int32_t LabConfiguration::setEnabled(DisplayID id, bool enabled) {
    const auto lab = lab_.lock();
    if (!lab) {
        return -1;
    }
    const std::lock_guard lock(lab->mutex_);
    if (!lab->isKnownLocked(id)) {
        return Lab::unknownDisplayStatus;
    }
    // Changes keep their call order, and one id may be recorded more than once; nothing in the lab
    // changes yet.
    changes_.emplace_back(id, enabled);
    return 0;
}

std::int32_t LabConfiguration::complete(Option) {
    const auto lab = lab_.lock();
    if (!lab) {
        return -1;
    }
    // Emptied before the checks, so a transaction that is turned down does not keep its changes
    // for a second attempt.
    const std::vector<std::pair<DisplayID, bool>> changes = std::exchange(changes_, {});
    const std::lock_guard lock(lab->mutex_);
    // The first pass only checks, which is what makes the transaction all or nothing. Ids are
    // checked again because a display may have gone since setEnabled.
    for (const auto& [id, enabled] : changes) {
        if (!lab->isKnownLocked(id)) {
            return Lab::unknownDisplayStatus;
        }
        const auto refusals = lab->refusals_.find(id);
        // Refusals depend on the direction: a display that refuses to go off can still be turned
        // on.
        if (refusals != lab->refusals_.end() &&
            (enabled ? refusals->second.on : refusals->second.off)) {
            return Lab::refusedStatus;
        }
    }
    std::map<DisplayID, std::uint32_t> switched;
    for (const auto& [id, enabled] : changes) {
        // True only if the set really changed: turning on a display that is already on erases
        // nothing and gets no flag.
        const bool changed =
            enabled ? lab->disabled_.erase(id) > 0 : lab->disabled_.insert(id).second;
        if (changed) {
            switched[id] = enabled ? ReconfigurationFlags::enabled : ReconfigurationFlags::disabled;
        }
    }
    // Called once, after the last change and still under the lock, so the announcement compares
    // the final state with the last announced one.
    lab->announceLocked(switched);
    return 0;
}

} // namespace glowmere::sim
