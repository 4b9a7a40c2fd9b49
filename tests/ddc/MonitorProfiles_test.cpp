/*
 * Checks the lookup of input profiles, first with plain vendor and product numbers and then
 * through the displays of a simulated lab, where the reported model must lead to the same answer.
 * The lab test installs its lab and puts empty slots back at the end, so that a later test does
 * not find the lab still in place.
 */
#include "ddc/MonitorProfiles.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/seam/Platform.h"
#include "platform/sim/Lab.h"
#include "runtime/Clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace glowmere {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

constexpr std::uint32_t acer = 0x0472;
constexpr std::uint32_t acerModel = 0x0782;

TEST(MonitorProfiles, CorrectsTheProfiledModel) {
    const auto profile = MonitorProfiles::inputProfile(acer, acerModel);
    ASSERT_TRUE(profile.has_value());
    EXPECT_THAT(profile->inputs, ElementsAre(0x0F, 0x11, 0x12));
    // The map leads from a reading to the input it stands for: a reading of 3 means 0x0F.
    EXPECT_THAT(profile->readMap, ElementsAre(Pair(1, 0x11), Pair(3, 0x0F), Pair(4, 0x12)));
    // A reading that already selects its input is left alone.
    EXPECT_FALSE(profile->readMap.contains(0x11));
}

TEST(MonitorProfiles, MatchesOnlyTheExactModel) {
    // Near misses, and the pair swapped: a lookup that compared a single number or ignored the
    // order would match one of these.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> others{
        {acer, acerModel + 1}, {acer, 0}, {acer + 1, acerModel},
        {acerModel, acer},     {0, 0},    {0xFFFFFFFF, acerModel},
    };
    for (const auto& [vendor, product] : others) {
        EXPECT_EQ(MonitorProfiles::inputProfile(vendor, product), std::nullopt)
            << vendor << "/" << product;
    }
}

sim::MonitorSpec monitorOf(std::uint16_t vendor, std::uint16_t product) {
    sim::MonitorSpec monitor;
    monitor.vendor = vendor;
    monitor.product = product;
    return monitor;
}

TEST(MonitorProfiles, LooksUpADisplayByItsReportedModel) {
    VirtualClock clock;
    sim::LabSpec spec;
    // Index 0 has a profile; index 1 is one product number off.
    spec.monitors = {monitorOf(acer, acerModel), monitorOf(acer, acerModel + 1)};
    const auto lab = sim::Lab::create(spec, clock);
    lab->install();

    EXPECT_EQ(MonitorProfiles::inputProfile(*lab->displayServices(), lab->displayID(0)),
              MonitorProfiles::inputProfile(acer, acerModel));
    EXPECT_TRUE(
        MonitorProfiles::inputProfile(*lab->displayServices(), lab->displayID(0)).has_value());
    EXPECT_EQ(MonitorProfiles::inputProfile(*lab->displayServices(), lab->displayID(1)),
              std::nullopt);

    PrivateAPI::install({});
}

} // namespace
} // namespace glowmere
