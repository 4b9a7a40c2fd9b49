#pragma once

#include "DrmFakeSysfs.h"
#include "I2CSimBus.h"
#include "platform/linux/drm/DrmDisplays.h"
#include "platform/linux/drm/DrmRegistry.h"
#include "platform/linux/i2c/DdcSlots.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/log/Log.h"
#include "platform/seam/Platform.h"
#include "runtime/Clock.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace glowmere::testing {

// A fake sysfs tree and a simulated i2c bus behind the DRM registry, the
// DRM display services and the DDC/CI slots (installed) for one test.
class DrmBackendTest : public ::testing::Test {
protected:
    void install() {
        services = withStandIns({std::make_shared<linux_backend::DrmRegistry>(sysfs.drmRoot()),
                                 std::make_shared<linux_backend::DrmDisplays>(sysfs.drmRoot()),
                                 nullptr, nullptr});
        PrivateAPI::install(linux_backend::ddcSlots(bus, hostRoot.path()));
    }
    void TearDown() override {
        services = {};
        PrivateAPI::install({});
    }

    std::size_t logged(Log::Level level, Log::Category category, const std::string& text) const {
        const auto entries = log->entries();
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [&](const Log::Entry& entry) {
                return entry.level == level && entry.category == category && entry.text == text;
            }));
    }

    FakeSysfs sysfs;
    // The host's files that explain a device that does not open: none.
    ScratchFolder hostRoot{"glowmere-host"};
    std::shared_ptr<I2CSimBus> bus = std::make_shared<I2CSimBus>();
    VirtualClock clock;
    Log::ScopedCapture log;
    PlatformServices services;
};

} // namespace glowmere::testing
