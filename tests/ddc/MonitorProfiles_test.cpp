#include "ddc/MonitorProfiles.h"
#include "platform/Platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <utility>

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
    EXPECT_THAT(profile->readMap, ElementsAre(Pair(1, 0x11), Pair(3, 0x0F), Pair(4, 0x12)));
    // A reading that already selects its input is left alone.
    EXPECT_FALSE(profile->readMap.contains(0x11));
}

TEST(MonitorProfiles, MatchesOnlyTheExactModel) {
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> others{
        {acer, acerModel + 1}, {acer, 0}, {acer + 1, acerModel},
        {acerModel, acer},     {0, 0},    {0xFFFFFFFF, acerModel},
    };
    for (const auto& [vendor, product] : others) {
        EXPECT_EQ(MonitorProfiles::inputProfile(vendor, product), std::nullopt)
            << vendor << "/" << product;
    }
}

// The window server's answers for a few displays.
class FixedDisplays final : public DisplayServices {
public:
    explicit FixedDisplays(std::map<DisplayID, std::pair<std::uint32_t, std::uint32_t>> models)
        : models_(std::move(models)) {}

    std::vector<DisplayID> onlineDisplays() const override {
        std::vector<DisplayID> ids;
        for (const auto& entry : models_) {
            ids.push_back(entry.first);
        }
        return ids;
    }
    bool isBuiltin(DisplayID) const override { return false; }
    std::uint32_t vendorNumber(DisplayID id) const override {
        return models_.contains(id) ? models_.at(id).first : 0;
    }
    std::uint32_t modelNumber(DisplayID id) const override {
        return models_.contains(id) ? models_.at(id).second : 0;
    }
    std::uint32_t serialNumber(DisplayID) const override { return 0; }
    std::unique_ptr<DisplayConfiguration> beginConfiguration() override { return nullptr; }

private:
    std::map<DisplayID, std::pair<std::uint32_t, std::uint32_t>> models_;
};

TEST(MonitorProfiles, LooksUpADisplayByItsReportedModel) {
    Platform::install({nullptr, std::make_shared<FixedDisplays>(
                                    std::map<DisplayID, std::pair<std::uint32_t, std::uint32_t>>{
                                        {5, {acer, acerModel}}, {6, {acer, 0x0783}}})});
    EXPECT_EQ(MonitorProfiles::inputProfile(DisplayID{5}),
              MonitorProfiles::inputProfile(acer, acerModel));
    EXPECT_TRUE(MonitorProfiles::inputProfile(DisplayID{5}).has_value());
    EXPECT_EQ(MonitorProfiles::inputProfile(DisplayID{6}), std::nullopt);
    EXPECT_EQ(MonitorProfiles::inputProfile(DisplayID{7}), std::nullopt);
    Platform::install({});
}

} // namespace
} // namespace glowmere
