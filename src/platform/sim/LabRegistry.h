#pragma once

#include "platform/seam/AVService.h"
#include "platform/seam/Registry.h"

#include <memory>

namespace glowmere::sim {

class Lab;

// The registry walk of a lab: its scripted layout, or the nodes it derives
// from the monitors plugged in at the start of the walk.
class LabRegistry final : public Registry {
public:
    explicit LabRegistry(std::weak_ptr<Lab> lab) : lab_(std::move(lab)) {}
    std::unique_ptr<RegistryIterator> createIterator() const override;

private:
    std::weak_ptr<Lab> lab_;
};

// A service handle for the monitor behind a proxy node of a lab's walk; null
// for any other node.
std::shared_ptr<AVService> createLabService(const RegistryEntry& proxy);

} // namespace glowmere::sim
