/*
 * Connects the AV service slots to I2C. The avCreate closure shares ownership of one I2COpener, so
 * it lives as long as any copy of the slot and its once-per-device error reporting spans all
 * services created through it.
 */
#include "platform/linux/i2c/DdcSlots.h"

#include "platform/linux/drm/DrmRegistry.h"
#include "platform/linux/i2c/I2COpener.h"

namespace glowmere::linux_backend {

PrivateAPI::Slots ddcSlots(std::shared_ptr<I2CSystem> system, std::filesystem::path hostRoot) {
    const auto opener = std::make_shared<I2COpener>(std::move(system), std::move(hostRoot));
    PrivateAPI::Slots slots;
    slots.avCreate = [opener](const RegistryEntry& proxy) {
        std::optional<I2CDevicePath> device;
        // A missing, non-text or malformed path leaves device empty, which the opener answers with
        // a failing service.
        if (const auto path = proxy.property(DrmRegistry::devicePathKey); path && path->text()) {
            device = I2CDevicePath::parse(*path->text());
        }
        return opener->open(device);
    };
    PrivateAPI::useServiceTransfers(slots);
    return slots;
}

} // namespace glowmere::linux_backend
