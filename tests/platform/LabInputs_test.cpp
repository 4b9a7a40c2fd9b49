/*
 * Checks how a simulated monitor reacts when a host switches its input over DDC: whether it obeys,
 * ignores or refuses, how late it reports the change, and whether the display briefly drops off
 * the online list. The helpers build raw packets and send them through the service handle, so the
 * lab sees what a real host would send. Time is virtual: runTo() drives the loop to a moment
 * counted from the switch, and the state is compared there. useInputBehaviour() has to come first
 * in a test, as it creates the lab, the id and the service.
 */
#include "LabEventsFixture.h"
#include "platform/locator/AVServiceLocator.h"
#include "runtime/SerialQueue.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace glowmere {
namespace {

using sim::DisplayChange;
using sim::InputBehaviour;
using testing::basicMonitor;
using testing::configuration;
using ::testing::IsEmpty;
using Response = InputBehaviour::Response;
namespace Flags = ReconfigurationFlags;

// Host packets to (0x37, 0x51) written by hand, so the lab is driven by the
// bytes a host sends.
std::vector<std::uint8_t> hostPacket(std::vector<std::uint8_t> payload) {
    // The length byte has its top bit set, as DDC/CI asks. The checksum also covers the two
    // address bytes that are not in the packet, so it starts from 0x6E ^ 0x51, where 0x6E is 0x37
    // shifted left by one. For the payload 01 60 the packet is 82 01 60 DC.
    std::vector<std::uint8_t> packet{static_cast<std::uint8_t>(0x80 | payload.size())};
    packet.insert(packet.end(), payload.begin(), payload.end());
    std::uint8_t checksum = 0x6E ^ 0x51;
    for (const std::uint8_t byte : packet) {
        checksum ^= byte;
    }
    packet.push_back(checksum);
    return packet;
}

void switchInput(AVService& service, std::uint16_t input) {
    // A set request for code 0x60 with the high byte of the value first: input 0x11 is sent as 00
    // 11.
    const auto packet = hostPacket(
        {0x03, 0x60, static_cast<std::uint8_t>(input >> 8), static_cast<std::uint8_t>(input)});
    ASSERT_EQ(service.writeI2C(0x37, 0x51, packet), 0U);
}

// The input the monitor reports, or absent when it does not answer.
std::optional<std::uint16_t> reportedInput(AVService& service) {
    std::vector<std::uint8_t> reply(11);
    // A get request followed by its reply. Byte 2 must mark a feature reply and byte 4 must repeat
    // the code; the current value is in bytes 8 and 9, high byte first, so 00 0F gives 0x0F.
    if (service.writeI2C(0x37, 0x51, hostPacket({0x01, 0x60})) != 0 ||
        service.readI2C(0x37, 0x51, reply) != 0 || reply[2] != 0x02 || reply[4] != 0x60) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(reply[8] << 8 | reply[9]);
}

// An empty set of inputs applies the response to whatever input is requested. With {0x12} and
// ignore, a switch to 0x11 is still obeyed.
InputBehaviour behaviour(Response response, Duration reportDelay = {},
                         std::set<std::uint16_t> inputs = {}) {
    InputBehaviour input;
    input.response = response;
    input.reportDelay = reportDelay;
    input.inputs = std::move(inputs);
    return input;
}

class LabInputsTest : public testing::LabEventsTest {
protected:
    // Two monitors showing input 0x0F; the first with the behaviour.
    void useInputBehaviour(InputBehaviour input,
                           std::map<std::uint16_t, std::uint16_t> readback = {}) {
        sim::MonitorSpec monitor = basicMonitor();
        monitor.input = std::move(input);
        monitor.inputReadback = std::move(readback);
        useMonitors({monitor, basicMonitor()});
        // Both belong to the lab just created, so they are fetched anew each time; a test may call
        // this once per case.
        id = lab->displayID(0);
        service = AVServiceLocator::externalServices(lab->registry()).at(0).service;
    }

    bool isOnline() const {
        const auto ids = lab->displayServices()->onlineDisplays();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Runs the lab's timed changes up to the time after the start.
    void runTo(MonotonicTime start, Duration elapsed) {
        // The target is absolute, so successive moments do not add up: after 1999 ms, a call for
        // 2000 ms runs one more. If the clock is already past the target, it runs for zero time
        // rather than a negative one.
        loop.runFor(std::max(Duration::zero(), start + elapsed - clock.monotonicNow()));
    }

    DisplayID id = 0;
    std::shared_ptr<AVService> service;
};

TEST_F(LabInputsTest, ReadsOfTheInputFollowTheMonitorsBehaviour) {
    struct Moment {
        int afterMs; // after the switch
        std::uint16_t reported;
        std::uint16_t shown;
    };
    // Reported is what a DDC read returns, shown is the input the monitor is really on; the two
    // differ while a report is late or where readback translates the value.
    struct Case {
        const char* name;
        InputBehaviour input;
        std::map<std::uint16_t, std::uint16_t> readback;
        std::uint16_t to;
        std::vector<Moment> moments;
    };
    InputBehaviour refuse = behaviour(Response::refuse);
    refuse.fallbackAfter = 5s;
    // Both delays apply to both changes. The switch shows at 0 and is reported from 2000 ms on;
    // the fallback shows at 5000 ms and is reported from 7000 ms on, so a read at 6999 ms still
    // gives 0x11.
    InputBehaviour refuseLate = refuse;
    refuseLate.reportDelay = 2s;
    const Case cases[] = {
        {"obeys", {}, {}, 0x11, {{0, 0x11, 0x11}, {10000, 0x11, 0x11}}},
        {"reports late",
         behaviour(Response::obey, 2s),
         {},
         0x11,
         {{0, 0x0F, 0x11}, {1999, 0x0F, 0x11}, {2000, 0x11, 0x11}}},
        {"ignores", behaviour(Response::ignore), {}, 0x11, {{0, 0x0F, 0x0F}, {10000, 0x0F, 0x0F}}},
        {"ignores other inputs only",
         behaviour(Response::ignore, {}, {0x12}),
         {},
         0x11,
         {{0, 0x11, 0x11}}},
        {"refuses", refuse, {}, 0x11, {{0, 0x11, 0x11}, {4999, 0x11, 0x11}, {5000, 0x0F, 0x0F}}},
        {"refuses, reporting late",
         refuseLate,
         {},
         0x11,
         {{0, 0x0F, 0x11}, {2500, 0x11, 0x11}, {6999, 0x11, 0x0F}, {7000, 0x0F, 0x0F}}},
        {"misreports",
         behaviour(Response::obey, 1s),
         {{0x11, 1}, {0x0F, 3}},
         0x11,
         {{0, 3, 0x11}, {1000, 1, 0x11}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        useInputBehaviour(test.input, test.readback);
        // Taken before the switch, so the moments of a case are counted from here.
        const MonotonicTime start = clock.monotonicNow();
        switchInput(*service, test.to);
        for (const auto& [after, reported, shown] : test.moments) {
            SCOPED_TRACE(after);
            runTo(start, std::chrono::milliseconds(after));
            EXPECT_EQ(reportedInput(*service), reported);
            EXPECT_EQ(lab->monitor(0).feature(0x60)->current, shown);
        }
        // Input switches alone do not touch the online list.
        EXPECT_THAT(delivered(), IsEmpty());
    }
}

// A pulse accompanies a change of the shown input, not a request. A refused switch therefore
// pulses twice, at 0 and at the fallback after 5000 ms, while an ignored one or a switch to the
// current input causes none.
TEST_F(LabInputsTest, AHotPlugPulseTakesTheDisplayOffTheListWhileItKeepsAnsweringDDC) {
    struct Case {
        const char* name;
        Response response;
        std::uint16_t to;
        // Milliseconds after the switch, and whether the display is online then.
        std::vector<std::pair<int, bool>> timeline;
        int pulses;
    };
    const Case cases[] = {
        {"obeys", Response::obey, 0x11, {{0, false}, {999, false}, {1000, true}}, 1},
        {"refuses",
         Response::refuse,
         0x11,
         {{0, false}, {1000, true}, {4999, true}, {5000, false}, {6000, true}},
         2},
        {"ignores", Response::ignore, 0x11, {{0, true}, {6000, true}}, 0},
        {"already there", Response::obey, 0x0F, {{0, true}, {6000, true}}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        InputBehaviour input = behaviour(test.response);
        input.fallbackAfter = 5s;
        input.hotPlugPulse = 1s;
        useInputBehaviour(input);
        // The halved red table is a marker: it survives unless the display leaves the list and
        // returns.
        GammaTables dimmed = *lab->gamma(id);
        dimmed.red.assign(dimmed.red.size(), 0.5F);
        ASSERT_EQ(lab->displayServices()->writeGamma(id, dimmed), 0);

        const MonotonicTime start = clock.monotonicNow();
        switchInput(*service, test.to);
        for (const auto& [after, online] : test.timeline) {
            SCOPED_TRACE(after);
            runTo(start, std::chrono::milliseconds(after));
            EXPECT_EQ(isOnline(), online);
            EXPECT_TRUE(reportedInput(*service));
        }

        std::vector<DisplayChange> expected;
        // Each pulse is two reconfigurations with a begin call of their own, so it adds four
        // calls, and the refused switch expects eight.
        for (int pulse = 0; pulse < test.pulses; ++pulse) {
            for (const std::uint32_t flags : {Flags::removed, Flags::added}) {
                const auto calls = configuration({{id, flags}});
                expected.insert(expected.end(), calls.begin(), calls.end());
            }
        }
        EXPECT_EQ(delivered(), expected);
        // The display came back with its colour settings.
        EXPECT_EQ(lab->gamma(id)->red.back() == 1.0F, test.pulses > 0);
    }
}

TEST_F(LabInputsTest, WithoutASchedulerAPulseEndsOnTheClockAndIsAnnouncedWithTheNextChange) {
    InputBehaviour input;
    input.hotPlugPulse = 1s;
    useInputBehaviour(input);
    // Without a scheduler nothing runs when the pulse is over. The online list follows the clock
    // by itself, but the callback has to wait for another change.
    lab->setScheduler({});

    switchInput(*service, 0x11);
    EXPECT_FALSE(isOnline());
    EXPECT_THAT(delivered(), configuration({{id, Flags::removed}}));

    clock.advance(1s);
    EXPECT_TRUE(isOnline());
    EXPECT_THAT(delivered(), IsEmpty());

    lab->unplug(1);
    // One begin call covers both: the overdue return comes first, then the unplugging that brought
    // it out.
    EXPECT_THAT(delivered(),
                configuration({{id, Flags::added}, {lab->displayID(1), Flags::removed}}));
}

// The worker switches the first monitor's input while this thread runs the timed changes and keeps
// unplugging the second. How the threads interleave varies, so the end checks the order of the
// calls and not their number.
TEST_F(LabInputsTest, SwitchesOnAWorkerThreadRaceNothingOnTheMainThread) {
    InputBehaviour input;
    input.hotPlugPulse = 100ms;
    useInputBehaviour(input);
    const DisplayID other = lab->displayID(1);

    SerialQueue worker("lab.test.worker");
    for (int i = 0; i < 40; ++i) {
        worker.async([this, i] {
            switchInput(*service, i % 2 == 0 ? 0x11 : 0x0F);
            reportedInput(*service);
        });
    }
    for (int i = 0; i < 40; ++i) {
        loop.runFor(50ms);
        isOnline();
        lab->setOutputRefusals(other, {i % 3 == 0, false});
        if (i % 2 == 0) {
            lab->unplug(1);
        } else {
            lab->plugIn(1);
        }
    }
    // The worker must be done before the loop is emptied, or a late switch could start a pulse
    // whose end never runs.
    worker.waitIdle();
    lab->plugIn(1);
    loop.runAll();

    EXPECT_TRUE(isOnline());
    // Every departure of the display was followed by its return.
    int away = 0;
    // The counter may only go from 0 to 1 and back. Two removals in a row, or a return without a
    // removal, fail at the call where they happen.
    for (const DisplayChange& call : delivered()) {
        if (call.id == id && (call.flags & Flags::removed) != 0) {
            EXPECT_EQ(away++, 0);
        }
        if (call.id == id && (call.flags & Flags::added) != 0) {
            EXPECT_EQ(away--, 1);
        }
    }
    EXPECT_EQ(away, 0);
}

} // namespace
} // namespace glowmere
