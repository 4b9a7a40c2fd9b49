/*
 * Fills a slot table with functions that open a monitor's I2C device and forward writes and reads
 * to the opened service. The create slot captures the opener by shared pointer, which keeps it
 * alive as long as the slot exists.
 */
#include "platform/linux/DdcSlots.h"

#include "platform/linux/DrmRegistry.h"
#include "platform/linux/I2COpener.h"

namespace glowmere::linux_backend {

PrivateAPI::Slots ddcSlots(std::shared_ptr<I2CSystem> system) {
    const auto opener = std::make_shared<I2COpener>(std::move(system));
    PrivateAPI::Slots slots;
    slots.avCreate = [opener](const RegistryEntry& proxy) {
        std::optional<I2CDevicePath> device;
        // Without a text path the device stays empty; the opener is still called and decides the
        // result.
        if (const auto path = proxy.property(DrmRegistry::devicePathKey); path && path->text()) {
            device = I2CDevicePath::parse(*path->text());
        }
        return opener->open(device);
    };
    slots.avWrite = [](AVService& service, std::uint32_t chip, std::uint32_t offset,
                       std::span<const std::uint8_t> bytes) {
        return service.writeI2C(chip, offset, bytes);
    };
    slots.avRead = [](AVService& service, std::uint32_t chip, std::uint32_t offset,
                      std::span<std::uint8_t> buffer) {
        return service.readI2C(chip, offset, buffer);
    };
    return slots;
}

} // namespace glowmere::linux_backend
