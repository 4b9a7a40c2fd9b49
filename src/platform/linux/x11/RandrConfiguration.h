#pragma once

#include "platform/seam/DisplayServices.h"

#include <memory>
#include <utility>
#include <vector>

namespace glowmere::linux_backend {

struct RandrConnection;

// A display configuration of RandrDisplays: enable changes recorded one by
// one and carried out together on completion.
class RandrConfiguration final : public DisplayConfiguration {
public:
    explicit RandrConfiguration(std::weak_ptr<RandrConnection> connection)
        : connection_(std::move(connection)) {}

    // Records the change; non-zero when the id is not one of the screen's
    // outputs.
    std::int32_t setEnabled(DisplayID id, bool enabled);

    // Every option behaves the same: the change lasts until the screen is
    // changed again. The recorded changes are used up either way.
    std::int32_t complete(Option option) override;
    void cancel() override { changes_.clear(); }

private:
    std::weak_ptr<RandrConnection> connection_;
    std::vector<std::pair<DisplayID, bool>> changes_;
};

} // namespace glowmere::linux_backend
