#pragma once

#include "platform/seam/DisplayServices.h"
#include "platform/sim/LabEvents.h"

#include <memory>
#include <utility>
#include <vector>

namespace glowmere::sim {

class Lab;

// The window server of a lab: its online list, the numbers and names of its
// displays, their gamma, configuration transactions and reconfiguration
// callbacks. Callbacks stay registered after the lab is gone; they are then
// never called.
class LabDisplays final : public DisplayServices {
public:
    LabDisplays(std::weak_ptr<Lab> lab, std::shared_ptr<LabEvents> events)
        : lab_(std::move(lab)), events_(std::move(events)) {}

    std::vector<DisplayID> onlineDisplays() const override;
    bool isBuiltin(DisplayID id) const override;
    std::uint32_t vendorNumber(DisplayID id) const override;
    std::uint32_t modelNumber(DisplayID id) const override;
    std::uint32_t serialNumber(DisplayID id) const override;
    std::optional<std::string> displayName(DisplayID id) const override;
    std::optional<std::string> connectorName(DisplayID id) const override;
    std::unique_ptr<DisplayConfiguration> beginConfiguration() override;
    std::uint32_t gammaTableCapacity(DisplayID id) const override;
    std::optional<GammaTables> readGamma(DisplayID id, std::uint32_t capacity) const override;
    std::int32_t writeGamma(DisplayID id, const GammaTables& tables) override;
    void restoreColorSettings() override;
    std::optional<DisplayBounds> bounds(DisplayID id) const override;
    Subscription registerReconfigurationCallback(ReconfigurationCallback callback) override;

private:
    template <typename Field>
    std::uint32_t number(DisplayID id, std::uint32_t builtIn, Field field) const;

    const std::weak_ptr<Lab> lab_;
    const std::shared_ptr<LabEvents> events_;
};

// A configuration transaction of a lab. Completing it applies every recorded
// change or, when the window server turns one down or a display has gone,
// none.
class LabConfiguration final : public DisplayConfiguration {
public:
    explicit LabConfiguration(std::weak_ptr<Lab> lab) : lab_(std::move(lab)) {}

    // Records turning the output to the display on or off; 0, or the status
    // of a display id nobody has.
    std::int32_t setEnabled(DisplayID id, bool enabled);
    std::int32_t complete(Option option) override;
    void cancel() override { changes_.clear(); }

private:
    const std::weak_ptr<Lab> lab_;
    std::vector<std::pair<DisplayID, bool>> changes_;
};

} // namespace glowmere::sim
