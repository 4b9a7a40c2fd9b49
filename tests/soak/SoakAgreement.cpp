/*
 * Compares what the program's display models believe with what the lab's monitors really hold.
 * BusTally turns raw transfers into counts and the last set per monitor and code, while
 * ValueOwners ties each followed model to a lab monitor and notes who set a code last. The checks
 * read both records and return the first disagreement as text, or nothing. Call gather and follow
 * before a check: a failed write is excused only once it is in the tally, and the value check
 * passes over a model that has no monitor on record.
 */
#include "SoakAgreement.h"

#include "ddc/DDCReplies.h"
#include "ddc/MCCS.h"
#include "platform/locator/DDCWire.h"
#include "platform/seam/Platform.h"

#include <algorithm>
#include <fmt/format.h>

namespace glowmere::soak {

namespace {

constexpr std::uint8_t opcodeGetVCP = 0x01;
constexpr std::uint8_t opcodeSetVCP = 0x03;
constexpr std::uint8_t opcodeCapabilities = 0xF3;
using MCCS::inputSourceCode;

// In DDC/CI the second byte of a reply carries the length with the top bit set, so 0x80 means no
// data at all. The checksum is not looked at.
bool isNullMessage(const std::vector<std::uint8_t>& reply) {
    return reply.size() >= 3 && reply[0] == DDCWire::monitorSourceAddress && reply[1] == 0x80;
}

// An unplugged monitor never matches, whatever id the lab gives for it.
std::optional<std::size_t> monitorWithID(sim::Lab& lab, DisplayID id) {
    for (std::size_t index = 0; index < lab.monitorCount(); ++index) {
        if (lab.isPluggedIn(index) && lab.displayID(index) == id) {
            return index;
        }
    }
    return std::nullopt;
}

std::string describe(const ExternalDisplay& model) {
    return fmt::format("{} (id {}, key {})", model.name, model.id, model.key);
}

// A straight line from 0 to 1: with 256 samples, sample 128 is 128/255, about 0.502. checkGammaOf
// compares with ==, so the rounding counts: divide in double first, then narrow to float. A single
// sample gives 0 instead of dividing by zero.
GammaTables identity(std::size_t samples) {
    std::vector<float> ramp(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        ramp[i] =
            samples > 1
                ? static_cast<float>(static_cast<double>(i) / static_cast<double>(samples - 1))
                : 0.0F;
    }
    return {ramp, ramp, ramp};
}

std::optional<std::string> checkValues(const ExternalDisplay& model, sim::Lab& lab,
                                       const BusTally& tally, const ValueOwners& owners) {
    const auto monitor = owners.monitorOf(model);
    // A model can be judged only while it has finished loading, has a worker and its own monitor
    // is plugged in under the same id. In other states its values may rightly be out of date, so
    // it passes.
    if (model.loadState.get() != ExternalDisplay::LoadState::ready || !model.worker || !monitor ||
        !lab.isPluggedIn(*monitor) || lab.displayID(*monitor) != model.id) {
        return std::nullopt;
    }
    for (const auto& [code, feature] : model.features.get()) {
        const auto held = feature->current.get();
        if (code == inputSourceCode || feature->info.kind == VCPInfo::Kind::action || !held) {
            continue;
        }
        const auto actual = lab.monitor(*monitor).feature(code);
        // An unsupported feature counts as holding nothing, so a value held for it is a
        // disagreement unless one of the excuses applies.
        if ((actual && actual->supported && actual->current == *held) ||
            owners.setByAnother(model, *monitor, code)) {
            continue;
        }
        // The excuse needs both a failed status and the held value. If the model holds 70 and the
        // last set was a failed 70, the monitor may still say 50; if the last set was a failed 60,
        // the 70 is reported.
        const auto last = tally.lastSet(*monitor, code);
        if (last && last->value == *held && last->status != 0) {
            continue; // the write never reached the monitor; nothing retries it
        }
        return fmt::format(
            "{} holds 0x{:02X} = {} but lab monitor {} holds {}; the last set sent was {}",
            describe(model), code, *held, *monitor,
            actual && actual->supported ? std::to_string(actual->current) : "nothing",
            last ? fmt::format("{} (status 0x{:X})", last->value, last->status)
                 : std::string("none"));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> checkGammaOf(const ExternalDisplay& model, sim::Lab& lab,
                                        const GammaBaseTables& baseTables) {
    const auto tables = lab.gamma(model.id);
    if (!tables || tables->red.empty()) {
        return std::nullopt;
    }
    const SoftwareDimmer& dimmer = model.dimmer;
    const GammaTables* base = baseTables.find(model.id);
    // Without base tables there is nothing to scale, so the identity is expected even of an active
    // dimmer.
    const bool dimmed = dimmer.isActive.get() && base != nullptr &&
                        !SoftwareDimmer::isNeutral(dimmer.brightness.get(), dimmer.contrast.get());
    const GammaTables expected =
        dimmed ? SoftwareDimmer::dimmed(*base, dimmer.brightness.get(), dimmer.contrast.get())
               : identity(tables->red.size());
    if (*tables == expected) {
        return std::nullopt;
    }
    // Sample 128 of the red ramp stands for the whole table in the message; -1 means that the
    // table has 128 samples or fewer.
    return fmt::format("the gamma of {} is not what its dimmer asks for ({}, brightness {}, "
                       "contrast {}): sample 128 is {} instead of {}",
                       describe(model), dimmer.isActive.get() ? "active" : "inactive",
                       dimmer.brightness.get(), dimmer.contrast.get(),
                       tables->red.size() > 128 ? tables->red[128] : -1.0F,
                       expected.red.size() > 128 ? expected.red[128] : -1.0F);
}

void BusTally::gather(sim::Lab& lab) {
    for (std::size_t index = 0; index < lab.monitorCount(); ++index) {
        sim::SimMonitor& monitor = lab.monitor(index);
        // Monitors without DDC/CI are emptied too, before they are skipped, so their records do
        // not pile up.
        const auto traffic = monitor.traffic();
        monitor.clearTraffic();
        if (!monitor.spec().ddc) {
            continue;
        }
        for (const sim::Transfer& transfer : traffic) {
            const bool write = transfer.direction == sim::Transfer::Direction::write;
            // Compares with the transfer just before, so it must come before justWritten_ and
            // lastRequest_ are updated. A run of equal writes with no read between them counts
            // once. Both maps outlive the call, so a pair split over two gathers is still
            // recognised.
            const bool repeat =
                write && justWritten_[index] && lastRequest_[index] == transfer.bytes;
            justWritten_[index] = write;
            const bool unplugged = transfer.status == sim::SimMonitor::notAttached;
            counts_.unplugged += unplugged ? 1 : 0;
            if (write) {
                lastRequest_[index] = transfer.bytes;
                counts_.staleTransfers += transfer.status != 0 && !unplugged ? 1 : 0;
                // A set is six bytes: length, opcode, code, high byte, low byte, checksum. Other
                // writes count as requests.
                if (transfer.bytes.size() == 6 && transfer.bytes[1] == opcodeSetVCP) {
                    counts_.sets += repeat ? 0 : 1;
                    // Repeats overwrite the entry too, so the status of the second sending is the
                    // one kept. Bytes 0x01 and 0x2C give the value 300.
                    lastSets_[{index, transfer.bytes[2]}] = LastSet{
                        static_cast<std::uint16_t>(transfer.bytes[3] << 8 | transfer.bytes[4]),
                        transfer.status};
                } else {
                    counts_.requests += repeat ? 0 : 1;
                }
                continue;
            }
            if (unplugged) {
                continue;
            }
            // Counted before the status is looked at, so lost replies are included in replies.
            ++counts_.replies;
            if (transfer.status != 0) {
                ++counts_.lostReplies;
                continue;
            }
            const auto& request = lastRequest_[index];
            // Tested before the parsers, which would otherwise get a message without data and
            // could count it as invalid.
            if (isNullMessage(transfer.bytes)) {
                ++counts_.nullReplies;
            } else if (request.size() == 4 && request[1] == opcodeGetVCP) {
                counts_.invalidReplies += DDCReplies::vcpReply(transfer.bytes, request[2]) ? 0 : 1;
            } else if (request.size() == 5 && request[1] == opcodeCapabilities) {
                // The fragment must answer the offset that was asked for, high byte first: 0x01
                // and 0x20 ask for offset 288.
                const auto offset = static_cast<std::uint16_t>(request[2] << 8 | request[3]);
                counts_.invalidReplies +=
                    DDCReplies::capabilitiesFragment(transfer.bytes, offset) ? 0 : 1;
            }
        }
    }
}

std::optional<BusTally::LastSet> BusTally::lastSet(std::size_t monitor, std::uint8_t code) const {
    const auto found = lastSets_.find({monitor, code});
    return found == lastSets_.end() ? std::nullopt : std::optional(found->second);
}

void ValueOwners::follow(const std::shared_ptr<ExternalDisplay>& model, sim::Lab& lab) {
    const auto found = followed_.find(model.get());
    // The first match stays for as long as the model lives, even if none was found. An expired
    // entry means that a new model was allocated at the old address, so it is replaced.
    if (found != followed_.end() && !found->second.model.expired()) {
        return;
    }
    std::optional<std::size_t> monitor = monitorWithID(lab, model->id);
    // The id alone is not enough: the display now behind it may have another key, and the model
    // would then be judged by the wrong monitor.
    if (monitor && model->key != Store::displayKey(*lab.displayServices(), model->id)) {
        monitor.reset();
    }
    followed_[model.get()] = Followed{model, monitor};
}

void ValueOwners::setBy(const std::shared_ptr<ExternalDisplay>& model, std::uint8_t code) {
    // A model that follow has not seen, or could not match, leaves no trace here.
    if (const auto monitor = monitorOf(*model)) {
        setters_[{*monitor, code}] = model;
    }
}

std::optional<std::size_t> ValueOwners::monitorOf(const ExternalDisplay& model) const {
    const auto found = followed_.find(&model);
    return found == followed_.end() ? std::nullopt : found->second.monitor;
}

bool ValueOwners::setByAnother(const ExternalDisplay& model, std::size_t monitor,
                               std::uint8_t code) const {
    const auto found = setters_.find({monitor, code});
    // A setter that is gone was another model too.
    return found != setters_.end() && found->second.lock().get() != &model;
}

std::optional<std::string> checkValuesAgree(const DisplayManager& manager, sim::Lab& lab,
                                            const BusTally& tally, const ValueOwners& owners) {
    for (const auto& model : manager.externals.get()) {
        if (auto broken = checkValues(*model, lab, tally, owners)) {
            return broken;
        }
    }
    for (const auto& [id, model] : manager.offline.get()) {
        if (auto broken = checkValues(*model, lab, tally, owners)) {
            return broken;
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkModelsAgreeWithLab(const DisplayManager& manager, sim::Lab& lab,
                                                   const BusTally& tally, const ValueOwners& owners,
                                                   const GammaBaseTables& baseTables) {
    const std::vector<DisplayID> online = lab.displayServices()->onlineDisplays();
    for (const auto& model : manager.externals.get()) {
        if (std::find(online.begin(), online.end(), model->id) == online.end() ||
            !lab.isEnabled(model->id)) {
            return "shown model " + describe(*model) + " is not online in the lab";
        }
        const auto monitor = monitorWithID(lab, model->id);
        if (!monitor) {
            return "shown model " + describe(*model) + " has no lab monitor";
        }
        if (auto broken = checkGammaOf(*model, lab, baseTables)) {
            return broken;
        }
    }
    for (const DisabledDisplay& record : manager.disabled.get()) {
        const auto monitor = monitorWithID(lab, record.id);
        // A record whose monitor is unplugged passes, as there is no output to compare.
        if (monitor && lab.isEnabled(record.id)) {
            return fmt::format("{} (id {}) is remembered as turned off but the lab shows it",
                               record.name, record.id);
        }
    }
    // Values come last, so a wrong list or gamma is reported before a wrong value.
    return checkValuesAgree(manager, lab, tally, owners);
}

} // namespace glowmere::soak
