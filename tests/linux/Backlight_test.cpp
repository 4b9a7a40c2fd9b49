/*
 * Checks how a backlight is chosen from a sysfs-like folder, read as a fraction and written as a
 * raw value, and how it fills the brightness slots. The fixture writes device folders into a
 * scratch folder and offers a session writer that records its calls. A write goes to the session
 * first and to the brightness file when the session refuses, so the tests look at both places.
 */
#include "platform/linux/backlight/Backlight.h"
#include "platform/linux/backlight/BacklightSlots.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace glowmere::linux_backend {
namespace {

using testing::ScratchFolder;

class BacklightTest : public ::testing::Test {
protected:
    void addDevice(const std::string& name, const std::string& type, const std::string& maximum,
                   const std::string& brightness) {
        // The newline ends the value as in the kernel's own files, so reading has to cope with it.
        sysfs.write(name + "/type", type + "\n");
        sysfs.write(name + "/max_brightness", maximum + "\n");
        sysfs.write(name + "/brightness", brightness + "\n");
    }
    std::string brightnessFile(const std::string& name) const {
        return testing::readFile(sysfs.path() / name / "brightness");
    }
    // A session that records what it is asked and answers `accepts`.
    Backlight::SessionWriter session() {
        // The answer is looked up at call time, so a test can change it after the backlight was
        // found.
        return [this](const std::string& device, std::uint32_t raw) {
            sessionCalls.emplace_back(device, raw);
            return sessionAccepts;
        };
    }

    ScratchFolder sysfs{"glowmere-backlight"};
    std::vector<std::pair<std::string, std::uint32_t>> sessionCalls;
    bool sessionAccepts = true;
};

TEST_F(BacklightTest, ReadsTheFirmwareDeviceAsAFraction) {
    // The firmware device wins although the raw one is written first and sorts first by name. The
    // other firmware device has a maximum of 0, which allows no fraction, and is passed over. The
    // reading is 300 / 1200 = 0.25.
    addDevice("acpi_video0", "raw", "10", "10");
    addDevice("intel_backlight", "firmware", "1200", "300");
    addDevice("broken", "firmware", "0", "0");
    const auto backlight = Backlight::find(sysfs.path(), {});
    ASSERT_TRUE(backlight);
    EXPECT_EQ(backlight->name(), "intel_backlight");
    EXPECT_FLOAT_EQ(*backlight->brightness(), 0.25F);

    // A value the driver reports above its maximum still reads as full.
    sysfs.write("intel_backlight/brightness", "5000\n");
    EXPECT_FLOAT_EQ(*backlight->brightness(), 1.0F);
    sysfs.write("intel_backlight/brightness", "garbage\n");
    EXPECT_FALSE(backlight->brightness());
}

TEST_F(BacklightTest, IsAbsentWithoutAUsableDevice) {
    EXPECT_FALSE(Backlight::find(sysfs.path() / "missing", {}));
    EXPECT_FALSE(Backlight::find(sysfs.path(), {}));
    // One device has no range to divide by, the other has a range but no number for its
    // brightness.
    addDevice("zero", "raw", "0", "0");
    addDevice("unreadable", "raw", "100", "");
    EXPECT_FALSE(Backlight::find(sysfs.path(), {}));
}

TEST_F(BacklightTest, WritesThroughTheSessionAndFallsBackToTheFile) {
    addDevice("panel", "raw", "200", "100");
    const auto backlight = Backlight::find(sysfs.path(), session());
    ASSERT_TRUE(backlight);

    EXPECT_TRUE(backlight->setBrightness(0.75F));
    // 0.75 * 200 = 150. The file still holds the fixture's text with its newline, which shows that
    // nothing wrote to it.
    EXPECT_EQ(sessionCalls, (std::vector<std::pair<std::string, std::uint32_t>>{{"panel", 150}}));
    EXPECT_EQ(brightnessFile("panel"), "100\n");

    sessionAccepts = false;
    EXPECT_TRUE(backlight->setBrightness(0.6F));
    EXPECT_EQ(sessionCalls.size(), 2U);
    // 0.6 * 200 = 120, now without a newline because the backlight itself wrote it. The session
    // was asked again before that.
    EXPECT_EQ(brightnessFile("panel"), "120");

    // Neither the session nor the file (gone with the device) takes it.
    std::filesystem::remove_all(sysfs.path() / "panel");
    EXPECT_FALSE(backlight->setBrightness(0.5F));
}

TEST_F(BacklightTest, RawValuesStayInRangeAndKeepThePanelLit) {
    addDevice("panel", "raw", "255", "1");
    const auto backlight = Backlight::find(sysfs.path(), {});
    ASSERT_TRUE(backlight);
    // 0.5 * 255 = 127.5 rounds up to 128. 0.001 * 255 = 0.255 would round to 0 and is lifted to 1,
    // as are zero and negative values; 7 is cut to the maximum.
    const std::vector<std::pair<float, std::uint32_t>> cases{{1.0F, 255}, {0.5F, 128}, {0.0F, 1},
                                                             {-1.0F, 1},  {7.0F, 255}, {0.001F, 1}};
    for (const auto& [value, raw] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(backlight->rawValue(value), raw);
    }
}

TEST_F(BacklightTest, SlotsAnswerOnlyForTheBuiltInDisplay) {
    addDevice("panel", "raw", "100", "40");
    auto backlight = Backlight::find(sysfs.path(), {});
    ASSERT_TRUE(backlight);
    PrivateAPI::Slots slots;
    BacklightSlots::fill(slots, std::make_shared<const Backlight>(*backlight),
                         [](DisplayID id) { return id == 7; });

    float value = -1;
    EXPECT_EQ(slots.getBrightness(7, value), 0);
    EXPECT_FLOAT_EQ(value, 0.4F);
    EXPECT_EQ(slots.setBrightness(7, 0.9F), 0);
    EXPECT_EQ(brightnessFile("panel"), "90");

    // A foreign display gets its own status, apart from a failed read, and its write must leave
    // the panel at 90.
    EXPECT_EQ(slots.getBrightness(8, value), BacklightSlots::notBuiltIn);
    EXPECT_EQ(slots.setBrightness(8, 0.1F), BacklightSlots::notBuiltIn);
    EXPECT_EQ(brightnessFile("panel"), "90");

    sysfs.write("panel/brightness", "?");
    EXPECT_EQ(slots.getBrightness(7, value), BacklightSlots::failed);

    PrivateAPI::Slots none;
    // Without a backlight both slots stay empty, even though this test for the built-in display
    // says yes to every id.
    BacklightSlots::fill(none, nullptr, [](DisplayID) { return true; });
    EXPECT_FALSE(none.getBrightness);
    EXPECT_FALSE(none.setBrightness);
}

} // namespace
} // namespace glowmere::linux_backend
