/*
 * Checks how a JSON description of a lab becomes a LabSpec or a text that names the problem.
 * parse() returns a variant of the two, so a test has to know which alternative it holds before
 * reading it. load() takes a path instead and puts that path in front of the problem, whether the
 * reading or the parsing failed. defaultLab() needs no input, and its test pins which kind of
 * monitor stands at which position.
 */
#include "platform/sim/LabFile.h"

#include <cstdio>
#include <fstream>
#include <gmock/gmock.h>
#include <string>
#include <unistd.h>

namespace glowmere {
namespace {

using sim::LabSpec;

// The first monitor spells out its keys, the second covers other forms, such as a numeric vendor
// and a string as edidUUID, and the third gives only vendor and product to show what absent keys
// leave behind.
TEST(LabFile, ReadsEveryKeyOfAMonitor) {
    const auto result = sim::LabFile::parse(R"lab({
      "monitors": [
        {"name": "A", "vendor": "ACR", "product": 1922, "serial": 0,
         "edidUUID": null, "ddc": false, "capabilities": "(vcp(10))",
         "vcp": {"10": {"current": 5, "maximum": 10}, "d6": "unsupported",
                 "04": {"current": 0, "maximum": 1, "momentary": true},
                 "12": {"current": 1, "maximum": 2, "type": 2}},
         "faults": {"seed": 9, "lost": 0.5, "garbage": 0.1, "badChecksum": 0.2, "wrongCode": 0.3,
                    "nullReply": 0.4, "staleHandles": 2, "replyDelayMs": 70, "transferMs": 3},
         "displayID": 77, "fragmentSize": 8,
         "input": {"switch": "refuse", "inputs": ["11", "1b"], "reportDelayMs": 1500,
                   "fallbackMs": 4000, "hotPlugPulseMs": 800},
         "refuseOutputOff": true, "connected": false},
        {"vendor": 4268, "product": 5, "edidUUID": "custom", "refuseOutputOn": true,
         "input": {"switch": "ignore"}, "faults": {"replyDelay": 80},
         "connection": {"bus": 7, "i2cFuncs": 251592712, "addressBoundBy": "ddcci"}},
        {"vendor": 1, "product": 2}
      ],
      "builtIn": {"brightness": 0.25}
    })lab");
    // The message after << is evaluated only when the assertion fails, and then the variant does
    // hold the string. Evaluated on success, std::get would throw.
    ASSERT_TRUE(std::holds_alternative<LabSpec>(result)) << std::get<std::string>(result);
    const LabSpec& lab = std::get<LabSpec>(result);
    ASSERT_EQ(lab.monitors.size(), 3U);
    const auto& a = lab.monitors[0];
    EXPECT_EQ(a.name, "A");
    // The three letters are packed into five bits each, with A as 1: A, C and R are 1, 3 and 18,
    // and 1 << 10 | 3 << 5 | 18 is 0x0472.
    EXPECT_EQ(a.vendor, 0x0472);
    EXPECT_EQ(a.product, 1922);
    // One optional inside another keeps three cases apart. A null in the text sets the outer one
    // and leaves the inner one empty, a string sets both, and an absent key, as in the third
    // monitor, leaves the outer one empty.
    ASSERT_TRUE(a.edidUUID.has_value());
    EXPECT_EQ(*a.edidUUID, std::nullopt);
    EXPECT_FALSE(a.ddc);
    EXPECT_EQ(a.capabilities, "(vcp(10))");
    EXPECT_EQ(a.vcp.at(0x10).current, 5);
    EXPECT_EQ(a.vcp.at(0x10).maximum, 10);
    // The key "d6" is hexadecimal and may be in small letters. An unsupported code still gets an
    // entry, marked as such, so at() finds it.
    EXPECT_FALSE(a.vcp.at(0xD6).supported);
    // "momentary": true is stored as type 1, while code 12 gives its type as a number.
    EXPECT_EQ(a.vcp.at(0x04).type, 1);
    EXPECT_EQ(a.vcp.at(0x12).type, 2);
    EXPECT_EQ(a.faults.seed, 9U);
    EXPECT_DOUBLE_EQ(a.faults.nullReply, 0.4);
    EXPECT_EQ(a.faults.staleHandles, 2);
    EXPECT_EQ(a.faults.replyDelay, std::chrono::milliseconds(70));
    // Here the key is written "replyDelay", without the unit, and the number still counts as
    // milliseconds.
    EXPECT_EQ(lab.monitors[1].faults.replyDelay, std::chrono::milliseconds(80));
    EXPECT_EQ(a.displayID, 77U);
    EXPECT_EQ(a.fragmentSize, 8);
    EXPECT_EQ(a.input.response, sim::InputBehaviour::Response::refuse);
    EXPECT_EQ(a.input.inputs, (std::set<std::uint16_t>{0x11, 0x1B}));
    EXPECT_EQ(a.input.reportDelay, std::chrono::milliseconds(1500));
    EXPECT_EQ(a.input.fallbackAfter, std::chrono::milliseconds(4000));
    EXPECT_EQ(a.input.hotPlugPulse, std::chrono::milliseconds(800));
    EXPECT_TRUE(a.refuseOutput.off);
    EXPECT_FALSE(a.refuseOutput.on);
    EXPECT_FALSE(a.connected);
    EXPECT_EQ(*lab.monitors[1].edidUUID, "custom");
    EXPECT_EQ(lab.monitors[1].input.response, sim::InputBehaviour::Response::ignore);
    EXPECT_TRUE(lab.monitors[1].refuseOutput.on);
    // JSON has no hexadecimal numbers, so the text holds this mask in decimal, as 251592712.
    EXPECT_EQ(lab.monitors[1].connection.i2cFuncs, 0x0EFF0008U);
    EXPECT_EQ(lab.monitors[1].connection.ddcAddressHolder, "ddcci");
    EXPECT_TRUE(lab.monitors[1].connected);
    EXPECT_FALSE(lab.monitors[2].edidUUID.has_value());
    EXPECT_TRUE(lab.monitors[2].ddc);
    EXPECT_FALSE(lab.monitors[2].capabilities.has_value());
    ASSERT_TRUE(lab.builtIn);
    EXPECT_FLOAT_EQ(lab.builtIn->brightness, 0.25F);
}

// Each pair holds a text and the exact message it must give. A problem inside the description is
// reported with the path to it, counting array positions from 0, so a repeated displayID is blamed
// on monitors[1], the later of the two. Some values sit just past a limit, such as type 256 where
// 255 is the highest.
TEST(LabFile, NamesTheProblemOfAMalformedLab) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "expected an object with \"monitors\""},
        {"{}", "monitors: expected an array"},
        {R"({"monitors": [{"product": 1}]})", "monitors[0]: needs \"vendor\" and \"product\""},
        {R"({"monitors": [{"vendor": "acr", "product": 1}]})",
         "monitors[0].vendor: expected three capital letters or a number"},
        {R"({"monitors": [{"vendor": 70000, "product": 1}]})",
         "monitors[0].vendor: expected a number from 0 to 65535"},
        {R"({"monitors": [{"vendor": 1, "product": 1, "vcp": {"1G": "unsupported"}}]})",
         "monitors[0].vcp.1G: the key is not a hexadecimal VCP code"},
        {R"({"monitors": [{"vendor": 1, "product": 1, "vcp": {"10": {"current": 1}}}]})",
         "monitors[0].vcp.10: needs \"current\" and \"maximum\""},
        {R"({"monitors": [{"vendor": 1, "product": 1, "vcp": {"10": {"current": 1, "maximum": 2, "type": 256}}}]})",
         "monitors[0].vcp.10.type: expected a number from 0 to 255"},
        {R"({"monitors": [{"vendor": 1, "product": 1, "faults": {"lost": 2}}]})",
         "monitors[0].faults.lost: expected a number from 0 to 1"},
        {R"({"monitors": [{"vendor": 1, "product": 1, "colour": 1}]})",
         "monitors[0]: unknown key \"colour\""},
        {R"({"monitors": [{"vendor": 1, "product": 1, "input": {"switch": "later"}}]})",
         "monitors[0].input.switch: expected \"obey\", \"ignore\" or \"refuse\""},
        {R"({"monitors": [{"vendor": 1, "product": 1, "input": {"fallbackMs": 10}}]})",
         "monitors[0].input.fallbackMs: applies only to \"switch\": \"refuse\""},
        {R"({"monitors": [{"vendor": 1, "product": 1, "input": {"inputs": ["0x11"]}}]})",
         "monitors[0].input.inputs[0]: expected a hexadecimal input value"},
        {R"({"monitors": [{"vendor": 1, "product": 1, "input": {"hotPlugPulseMs": -1}}]})",
         "monitors[0].input.hotPlugPulseMs: expected a number from 0 to 60000"},
        {R"({"monitors": [{"vendor": 1, "product": 1, "connected": "yes"}]})",
         "monitors[0].connected: expected true or false"},
        {R"({"monitors": [], "builtIn": {"brightness": "half"}})",
         "builtIn.brightness: expected a number from 0 to 1"},
        {R"({"monitors": [{"vendor": 1, "product": 1, "displayID": 5}, {"vendor": 1, "product": 2, "displayID": 5}]})",
         "monitors[1].displayID: 5 is already taken"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        const auto result = sim::LabFile::parse(text);
        // Fatal, because std::get on the next line would throw if the text had been accepted.
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_EQ(std::get<std::string>(result), problem);
    }
}

TEST(LabFile, LoadNamesTheFile) {
    const auto missing = sim::LabFile::load("/nonexistent/lab.json");
    EXPECT_EQ(std::get<std::string>(missing), "lab file /nonexistent/lab.json: cannot be read");

    // The process id in the name keeps test processes that run side by side from overwriting each
    // other's file.
    const std::string path =
        ::testing::TempDir() + "/broken-lab-" + std::to_string(::getpid()) + ".json";
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before load() opens the file.
    std::ofstream(path) << R"({"monitors": 3})";
    EXPECT_EQ(std::get<std::string>(sim::LabFile::load(path)),
              "lab file " + path + ": monitors: expected an array");
    std::remove(path.c_str());
}

TEST(LabFile, TheDefaultLabHasItsThreeKindsOfMonitorAndAPanel) {
    const LabSpec lab = sim::LabFile::defaultLab();
    // Fatal, because the checks below index monitors 0 to 2.
    ASSERT_GE(lab.monitors.size(), 3U);
    EXPECT_TRUE(lab.builtIn);
    const auto& full = lab.monitors[0];
    EXPECT_TRUE(full.ddc);
    for (const std::uint8_t code : {0x10, 0x12, 0x60, 0x62, 0x8D}) {
        // Cast to int because a uint8_t would be streamed as a character.
        EXPECT_TRUE(full.vcp.contains(code)) << int(code);
    }
    EXPECT_FALSE(lab.monitors[1].ddc);
    EXPECT_GT(lab.monitors[2].faults.lost, 0);
}

} // namespace
} // namespace glowmere
