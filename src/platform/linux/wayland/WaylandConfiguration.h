#pragma once

#include "platform/seam/DisplayServices.h"

#include <memory>
#include <utility>
#include <vector>

namespace glowmere::linux_backend {

class WaylandDisplays;

// A display configuration of WaylandDisplays: enable changes recorded one by
// one and handed to the compositor together on completion.
class WaylandConfiguration final : public DisplayConfiguration {
public:
    explicit WaylandConfiguration(std::weak_ptr<WaylandDisplays> displays)
        : displays_(std::move(displays)) {}

    // Records the change; non-zero when the compositor lists no such head.
    std::int32_t setEnabled(DisplayID id, bool enabled);

    // Every option behaves the same: the compositor keeps the change until
    // the session ends or its configuration changes again, and nothing is
    // written to its stored layout. The recorded changes are used up either way.
    std::int32_t complete(Option option) override;
    void cancel() override { changes_.clear(); }

private:
    std::weak_ptr<WaylandDisplays> displays_;
    std::vector<std::pair<DisplayID, bool>> changes_;
};

} // namespace glowmere::linux_backend
