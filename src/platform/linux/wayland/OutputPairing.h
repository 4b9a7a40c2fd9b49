#pragma once

#include "platform/linux/drm/DrmConnectors.h"
#include "platform/linux/wayland/OutputHead.h"

#include <vector>

namespace glowmere::linux_backend {

// The DRM connector a compositor's head stands for: one of its connector
// name that no earlier head took and, when several GPUs each have one of
// that name, the one whose EDID agrees best with the make, model and serial
// the compositor reports (the serial counts most, then the model, then the
// maker). Null when the kernel lists no free connector of that name.
const DrmConnector* pairedConnector(const OutputHead& head,
                                    const std::vector<DrmConnector>& connectors,
                                    const std::vector<const DrmConnector*>& taken);

} // namespace glowmere::linux_backend
