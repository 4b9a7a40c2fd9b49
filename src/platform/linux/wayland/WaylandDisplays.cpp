/*
 * Presents a compositor's heads as displays with IDs, by pairing them with kernel connectors, and
 * turns enable requests into switches that keep the layout whole. survey() reads the heads and
 * stores what it learns in known_, from which facts() serves the getters. applyEnabled works out
 * the target layout and order, sends one batch, and updates remembered_ and departures_ only once
 * that batch was applied. Change signals from outputs_ are compared with lastHeads_ and go out
 * through hub_. mutex_ guards the stored maps and heads, while applying_ and reporting_ each keep
 * one such job running at a time.
 */
#include "platform/linux/wayland/WaylandDisplays.h"

#include "platform/edid/Edid.h"
#include "platform/linux/GammaRamp.h"
#include "platform/linux/wayland/OutputChanges.h"
#include "platform/linux/wayland/OutputLayout.h"
#include "platform/linux/wayland/OutputOrder.h"
#include "platform/linux/wayland/OutputPairing.h"
#include "platform/linux/wayland/WaylandConfiguration.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace glowmere::linux_backend {

namespace {

using Result = CompositorOutputs::Result;

// The connector "DP-1" on card 0, for a head the kernel does not list.
ConnectorName unpairedName(const std::string& connector) {
    // The prefix lets the parser take "DP-1" apart like a kernel name, as "card0-DP-1"; a
    // connector that does not parse is kept whole, with zeros beside it.
    if (auto name = ConnectorName::parse("card0-" + connector)) {
        return *name;
    }
    return ConnectorName{0, connector, 0};
}

const OutputHead* headNamed(const std::vector<OutputHead>& heads, const std::string& connector) {
    const auto found = std::find_if(heads.begin(), heads.end(), [&](const OutputHead& head) {
        return head.connector == connector;
    });
    return found == heads.end() ? nullptr : &*found;
}

// The placement to turn a head back on with, when nothing was remembered:
// its preferred mode (else its first) to the right of the enabled heads.
std::optional<OutputPlacement> freshPlacement(const OutputHead& head,
                                              const std::vector<OutputHead>& heads) {
    const auto mode = head.preferred       ? head.preferred
                      : head.modes.empty() ? std::nullopt
                                           : std::optional<OutputMode>(head.modes.front());
    if (!mode) {
        return std::nullopt;
    }
    // For a head at x 1920 with a 3840 wide mode at scale 2, the width is 1920 and right becomes
    // 3840. With no head lit it stays 0.
    std::int32_t right = 0;
    for (const OutputHead& other : heads) {
        if (other.enabled && other.placement) {
            const auto width = static_cast<std::int32_t>(other.placement->mode.width /
                                                         std::max(other.placement->scale, 0.01));
            right = std::max(right, other.placement->x + width);
        }
    }
    return OutputPlacement{*mode, right, 0, 1.0, 0};
}

// The rectangle a placement covers in the desktop's logical coordinates:
// the mode divided by the scale, turned a quarter for transforms 1, 3, 5, 7.
OutputLayout::Rect rectOf(const OutputPlacement& placement) {
    // The floor of 0.01 keeps a scale of 0 from dividing by zero. A 2560x1440 mode at scale 1.25
    // gives 2048x1152, and with transform 1 the swap below makes it 1152x2048.
    const double scale = std::max(placement.scale, 0.01);
    auto width = static_cast<std::int32_t>(std::lround(placement.mode.width / scale));
    auto height = static_cast<std::int32_t>(std::lround(placement.mode.height / scale));
    if (placement.transform % 2 == 1) {
        std::swap(width, height);
    }
    return {placement.x, placement.y, width, height};
}

// The lit heads as the layout rule sees them, in the compositor's order.
OutputLayout::Layout litLayout(const std::vector<OutputHead>& heads) {
    OutputLayout::Layout layout;
    for (const OutputHead& head : heads) {
        if (head.enabled && head.placement) {
            layout.push_back({head.connector, rectOf(*head.placement), head.primary});
        }
    }
    return layout;
}

// The lit heads in the order the compositor keeps for them; empty where it
// keeps none.
OutputOrder::Order orderOf(const std::vector<OutputHead>& heads) {
    std::vector<const OutputHead*> ranked;
    for (const OutputHead& head : heads) {
        // Priority 0 stands for no place in the order. Priorities of 2 for DP-1, 1 for eDP-1 and 0
        // for DP-2 give the order eDP-1, DP-1.
        if (head.enabled && head.priority != 0) {
            ranked.push_back(&head);
        }
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const OutputHead* a, const OutputHead* b) { return a->priority < b->priority; });
    OutputOrder::Order order;
    for (const OutputHead* head : ranked) {
        order.push_back(head->connector);
    }
    return order;
}

// Turns the order back into priorities, counted from 1: in eDP-1, DP-1 the second gets 2, and a
// connector not listed gets 0.
std::uint32_t placeIn(const OutputOrder::Order& order, const std::string& connector) {
    const auto found = std::find(order.begin(), order.end(), connector);
    return found == order.end() ? 0 : static_cast<std::uint32_t>(found - order.begin()) + 1;
}

// The switches that take the heads from what they show now to the layout
// and the order: the ones asked for, and every lit head the layout moves or
// makes primary, or the order gives another place.
std::vector<OutputSwitch> switchesTo(const OutputLayout::Layout& layout,
                                     const OutputOrder::Order& order,
                                     const std::vector<OutputHead>& heads,
                                     std::vector<OutputSwitch> asked) {
    for (const OutputLayout::Lit& lit : layout) {
        const std::pair position(lit.rect.x, lit.rect.y);
        const std::uint32_t priority = placeIn(order, lit.connector);
        const auto change = std::find_if(asked.begin(), asked.end(), [&](const OutputSwitch& each) {
            return each.connector == lit.connector;
        });
        if (change != asked.end()) {
            change->position = position;
            change->primary = lit.primary;
            change->priority = priority;
            continue;
        }
        const OutputHead* head = headNamed(heads, lit.connector);
        const bool moved = head->placement && (head->placement->x != position.first ||
                                               head->placement->y != position.second);
        // Heads that already match are left out. Where the compositor keeps no order, both
        // priorities are 0, so only a move or the primary flag can add a switch.
        if (moved || lit.primary != head->primary || priority != head->priority) {
            asked.push_back(
                OutputSwitch{lit.connector, true, std::nullopt, position, lit.primary, priority});
        }
    }
    return asked;
}

} // namespace

std::shared_ptr<WaylandDisplays> WaylandDisplays::create(std::shared_ptr<CompositorOutputs> outputs,
                                                         std::filesystem::path drmRoot) {
    auto displays = std::shared_ptr<WaylandDisplays>(
        new WaylandDisplays(std::move(outputs), std::move(drmRoot)));
    // The starting point for reportChanges, set before subscribing so that the first report is
    // compared with real heads and not with an empty list.
    displays->lastHeads_ = displays->outputs_->heads();
    // Not a shared reference: the event thread must never hold the last one
    // (it cannot join itself). Ending the subscription, first thing in the
    // destructor, waits for a report under way.
    displays->changed_ =
        displays->outputs_->onChanged([raw = displays.get()] { raw->reportChanges(); });
    return displays;
}

WaylandDisplays::WaylandDisplays(std::shared_ptr<CompositorOutputs> outputs,
                                 std::filesystem::path drmRoot)
    : outputs_(std::move(outputs)), drmRoot_(std::move(drmRoot)) {}

WaylandDisplays::~WaylandDisplays() = default;

std::vector<std::pair<DisplayID, WaylandDisplays::Facts>> WaylandDisplays::survey() const {
    const auto connectors = connectedConnectors(drmRoot_).value_or(std::vector<DrmConnector>{});
    std::vector<std::pair<DisplayID, Facts>> found;
    std::vector<const DrmConnector*> taken;
    for (const OutputHead& head : outputs_->heads()) {
        Facts facts;
        facts.connector = head.connector;
        facts.description = head.description;
        facts.enabled = head.enabled;
        const DrmConnector* drm = pairedConnector(head, connectors, taken);
        DisplayID id = 0;
        if (drm != nullptr) {
            // Handed to the next pairing so that two heads, say two monitors of the same model, do
            // not end up with one connector and so one ID.
            taken.push_back(drm);
            id = drm->id;
            facts.builtIn = drm->placement == ConnectorPlacement::embedded;
            // An EDID that does not parse leaves vendor, model, serial and product name at their
            // defaults; the head is listed all the same.
            if (const auto edid = Edid::parse(drm->edid)) {
                facts.vendor = edid->manufacturerID;
                facts.model = edid->productCode;
                facts.serial = Edid::effectiveSerial(*edid);
                facts.productName = edid->productName;
            }
        } else {
            const ConnectorName name = unpairedName(head.connector);
            id = drmDisplayID(name);
            facts.builtIn = placementOf(name.type) == ConnectorPlacement::embedded;
        }
        found.emplace_back(id, std::move(facts));
    }
    // Locked only now, so that the reading above holds nobody up. Entries of heads that have gone
    // are not erased here, so facts() and reportChanges can still name them.
    const std::lock_guard lock(mutex_);
    for (const auto& [id, facts] : found) {
        known_.insert_or_assign(id, facts);
    }
    return found;
}

// Answers from the last survey that saw the ID and surveys again only for an unknown one, after
// letting go of the lock that survey() takes too. The enabled flag can therefore be out of date
// here; onlineDisplays surveys afresh for it.
std::optional<WaylandDisplays::Facts> WaylandDisplays::facts(DisplayID id) const {
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = known_.find(id); found != known_.end()) {
            return found->second;
        }
    }
    for (auto& [surveyed, facts] : survey()) {
        if (surveyed == id) {
            return std::move(facts);
        }
    }
    return std::nullopt;
}

std::vector<DisplayID> WaylandDisplays::onlineDisplays() const {
    std::vector<DisplayID> ids;
    for (const auto& [id, facts] : survey()) {
        if (facts.enabled) {
            ids.push_back(id);
        }
    }
    return ids;
}

bool WaylandDisplays::isBuiltin(DisplayID id) const {
    const auto known = facts(id);
    return known && known->builtIn;
}

std::uint32_t WaylandDisplays::vendorNumber(DisplayID id) const {
    const auto known = facts(id);
    return known ? known->vendor : 0;
}

std::uint32_t WaylandDisplays::modelNumber(DisplayID id) const {
    const auto known = facts(id);
    return known ? known->model : 0;
}

std::uint32_t WaylandDisplays::serialNumber(DisplayID id) const {
    const auto known = facts(id);
    return known ? known->serial : 0;
}

std::optional<std::string> WaylandDisplays::displayName(DisplayID id) const {
    const auto known = facts(id);
    if (!known) {
        return std::nullopt;
    }
    if (known->productName && !known->productName->empty()) {
        return known->productName;
    }
    return known->description.empty() ? known->connector : known->description;
}

std::optional<std::string> WaylandDisplays::connectorName(DisplayID id) const {
    return connectorOf(id);
}

// Surveys each time, unlike facts(): an ID whose head the compositor no longer lists gives nothing
// here, which is how setEnabled and applyEnabled find out.
std::optional<std::string> WaylandDisplays::connectorOf(DisplayID id) const {
    for (auto& [surveyed, facts] : survey()) {
        if (surveyed == id) {
            return std::move(facts.connector);
        }
    }
    return std::nullopt;
}

std::unique_ptr<DisplayConfiguration> WaylandDisplays::beginConfiguration() {
    // weak_from_this needs an object owned by a shared_ptr, which create() provides; the
    // configuration does not keep the displays alive.
    return std::make_unique<WaylandConfiguration>(weak_from_this());
}

// Works out the whole target first, then sends it in one apply. Each change starts from the layout
// and order the one before it left, so their sequence matters. A failure returns before
// remembered_ and departures_ are touched.
std::int32_t WaylandDisplays::applyEnabled(const std::vector<std::pair<DisplayID, bool>>& changes) {
    const std::lock_guard lock(applying_);
    // The layout and order as the compositor shows them now; what was
    // remembered when an output went off only says where it goes relative
    // to its neighbours. The compositor refuses the switches when it
    // announced a change after this state.
    const CompositorOutputs::State state = outputs_->state();
    const std::vector<OutputHead>& heads = state.heads;
    OutputLayout::Layout layout = litLayout(heads);
    OutputOrder::Order order = orderOf(heads);
    const bool ordered = !order.empty();
    std::map<std::string, Departure> departures;
    std::vector<OutputSwitch> switches;
    for (const auto& [id, enabled] : changes) {
        const auto connector = connectorOf(id);
        const OutputHead* head = connector ? headNamed(heads, *connector) : nullptr;
        // The ID comes from a fresh survey and the heads from state, so a head that appeared
        // between the two is refused. One unknown ID drops the whole batch, as nothing has been
        // sent yet.
        if (head == nullptr) {
            return static_cast<std::int32_t>(Result::unknownOutput);
        }
        OutputSwitch change{head->connector, enabled, std::nullopt, std::nullopt, false, 0};
        // Taken after connectorOf, whose survey needs the same mutex, and released at the end of
        // each turn for the next one.
        const std::lock_guard facts(mutex_);
        if (enabled) {
            const auto remembered = remembered_.find(head->connector);
            change.restore = remembered != remembered_.end() ? std::optional(remembered->second)
                                                             : freshPlacement(*head, heads);
            // A head already lit keeps its place. One that was off has to be fitted in: the
            // placement gives its size, and the layout from when it went off, if there is one,
            // says where it belongs among the neighbours.
            if (change.restore && !head->enabled) {
                const auto found = departures_.find(head->connector);
                const Departure* departure = found == departures_.end() ? nullptr : &found->second;
                const OutputLayout::Rect size = rectOf(*change.restore);
                layout = OutputLayout::withOutput(
                    layout, head->connector, size.width, size.height,
                    departure != nullptr ? std::optional(departure->layout) : std::nullopt);
                if (ordered) {
                    order = OutputOrder::withOutput(order, head->connector,
                                                    departure != nullptr ? departure->order
                                                                         : OutputOrder::Order{});
                }
            }
        } else if (auto without = OutputLayout::withoutOutput(layout, head->connector)) {
            // Taken before layout and order change, so it shows the head among its neighbours.
            // With A, B and C lit and A and B going off in turn, A's departure holds all three and
            // B's holds B and C.
            departures.insert_or_assign(head->connector,
                                        Departure{OutputLayout::Departure{layout}, order});
            layout = std::move(*without);
            order = OutputOrder::withoutOutput(order, head->connector);
        }
        switches.push_back(std::move(change));
    }
    if (ordered && !order.empty()) {
        // The first in the order is the primary one.
        for (OutputLayout::Lit& lit : layout) {
            // With the order eDP-1, DP-1 and eDP-1 going off, DP-1 becomes first and so primary;
            // switchesTo then adds a switch for it.
            lit.primary = lit.connector == order.front();
        }
    }
    switches = switchesTo(layout, order, heads, std::move(switches));
    const Result result = outputs_->apply(switches, state.generation);
    if (result != Result::applied) {
        return static_cast<std::int32_t>(result);
    }
    const std::lock_guard facts(mutex_);
    for (const OutputSwitch& change : switches) {
        const OutputHead* head = headNamed(heads, change.connector);
        // The heads are still those from before the switch, so this is the placement the head had
        // while lit, kept for turning it back on. Switches added for neighbours, lit before and
        // after, match neither branch.
        if (!change.enabled && head->enabled && head->placement) {
            remembered_.insert_or_assign(change.connector, *head->placement);
        } else if (change.enabled && !head->enabled) {
            departures_.erase(change.connector);
        }
    }
    // Kept aside until the compositor agreed, so a refused batch leaves the earlier departures as
    // they were.
    for (auto& [connector, departure] : departures) {
        departures_.insert_or_assign(connector, std::move(departure));
    }
    return 0;
}

std::uint32_t WaylandDisplays::gammaTableCapacity(DisplayID id) const {
    const auto known = facts(id);
    return known ? outputs_->gammaSize(known->connector) : 0;
}

std::optional<GammaTables> WaylandDisplays::readGamma(DisplayID id, std::uint32_t capacity) const {
    const auto known = facts(id);
    if (!known) {
        return std::nullopt;
    }
    const auto ramps = outputs_->readGamma(known->connector);
    if (!ramps || (*ramps)[0].empty()) {
        return std::nullopt;
    }
    // The capacity bounds the answer: a ramp of 1024 entries with a capacity of 256 yields the
    // first 256 of each channel. Red's length stands for all three.
    const auto count = std::min<std::size_t>((*ramps)[0].size(), capacity);
    return GammaTables{gammaFractions({(*ramps)[0].data(), count}),
                       gammaFractions({(*ramps)[1].data(), count}),
                       gammaFractions({(*ramps)[2].data(), count})};
}

std::int32_t WaylandDisplays::writeGamma(DisplayID id, const GammaTables& tables) {
    constexpr std::int32_t badTables = -1;
    constexpr std::int32_t noGamma = -2;
    // The three tables must share one length, but it need not be the head's: gammaRamp is given
    // the head's size, for instance 1024 for tables of 256 entries.
    if (tables.red.empty() || tables.red.size() != tables.green.size() ||
        tables.red.size() != tables.blue.size()) {
        return badTables;
    }
    const auto known = facts(id);
    const std::uint32_t size = known ? outputs_->gammaSize(known->connector) : 0;
    if (size == 0) {
        return noGamma;
    }
    return outputs_->writeGamma(
        known->connector,
        {gammaRamp(tables.red, size), gammaRamp(tables.green, size), gammaRamp(tables.blue, size)});
}

void WaylandDisplays::restoreColorSettings() {
    outputs_->resetGamma();
}

Subscription WaylandDisplays::registerReconfigurationCallback(ReconfigurationCallback callback) {
    return hub_.add(std::move(callback));
}

void WaylandDisplays::reportChanges() {
    // One report at a time, so that each compares with the one before.
    const std::lock_guard reporting(reporting_);
    std::vector<OutputHead> heads = outputs_->heads();
    std::vector<OutputHead> before;
    {
        const std::lock_guard lock(mutex_);
        before = std::exchange(lastHeads_, heads);
    }
    const auto changes = outputChanges(before, heads);
    if (changes.empty()) {
        return;
    }
    // Run for its side effect: a head that has just appeared gets its entry in known_ before the
    // IDs are looked up.
    static_cast<void>(survey());
    std::map<std::string, DisplayID> ids;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [id, facts] : known_) {
            ids.insert_or_assign(facts.connector, id);
        }
    }
    for (const OutputChange& change : changes) {
        std::vector<DisplayID> changed;
        for (const std::string& connector : change.connectors) {
            if (const auto found = ids.find(connector); found != ids.end()) {
                changed.push_back(found->second);
            } else {
                // A connector without an entry in known_ gets the ID that survey() gives an
                // unpaired head.
                changed.push_back(drmDisplayID(unpairedName(connector)));
            }
        }
        // mutex_ is free here, so a callback that asks this object for facts does not wait on it;
        // reporting_ is still held.
        hub_.report(changed, change.flags);
    }
}

std::function<std::int32_t(DisplayConfiguration&, DisplayID, bool)> waylandConfigureEnabled() {
    return [](DisplayConfiguration& configuration, DisplayID id, bool enabled) -> std::int32_t {
        // The pointer form of the cast gives null for a configuration of another kind, which is
        // then refused instead of throwing.
        auto* wayland = dynamic_cast<WaylandConfiguration*>(&configuration);
        if (wayland == nullptr) {
            return static_cast<std::int32_t>(Result::unknownOutput);
        }
        return wayland->setEnabled(id, enabled);
    };
}

} // namespace glowmere::linux_backend
