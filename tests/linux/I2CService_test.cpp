/*
 * Checks the Linux I2C services against a simulated bus, comparing the returned values and the
 * exact list of device calls. The monitor tests put a SimMonitor on bus 7, add a connector to
 * sysfs, call install() and reach the service through AVServiceLocator and DDCChannel; the table
 * tests open services on bus 3, where no monitor answers. Two ways to the device are covered: one
 * combined message set that names the chip and, for adapters without plain I2C, an address set on
 * the descriptor followed by plain writes and reads. The calls share one list, so its clearing
 * decides what a check sees.
 */
#include "DrmBackendFixture.h"
#include "EdidSamples.h"
#include "ddc/DDCChannel.h"
#include "platform/linux/i2c/I2COpener.h"
#include "platform/locator/AVServiceLocator.h"
#include "platform/sim/SimMonitor.h"

#include <cerrno>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace glowmere {
namespace {

using linux_backend::I2CDevicePath;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace testing::edid;

// The text is 83 characters long, and the requests expected below rest on that: fragments of 32,
// 32 and 19 characters, then an empty one at offset 83. Another length moves the last offset.
constexpr const char* capabilities =
    "(prot(monitor)type(LCD)model(U2720Q)cmds(01 02 03 07 0C E3 F3)vcp(10 12 60(0F 11)))";

sim::MonitorSpec dellMonitor() {
    sim::MonitorSpec monitor;
    monitor.capabilities = capabilities;
    // Current value 50 (0x32) and maximum 100 (0x64): the reply carries them as 00 64 00 32, the
    // channel returns them as {50, 100}.
    monitor.vcp[0x10] = {true, 50, 100, 0};
    return monitor;
}

// A capabilities request for the offset, as it goes over the wire.
std::string capabilitiesRequest(unsigned offset) {
    // The offset travels as two bytes, the high one first, and both enter the checksum. The
    // checksum starts from 0x6E, the chip address 0x37 shifted left by one, though that byte is
    // not in the recorded message. Offset 32 gives 00 20 with checksum 6F, offset 83 gives 00 53
    // with 1C.
    const unsigned high = offset >> 8;
    const unsigned low = offset & 0xFF;
    return fmt::format("rdwr [w37 51 83 F3 {:02X} {:02X} {:02X}]", high, low,
                       0x6E ^ 0x51 ^ 0x83 ^ 0xF3 ^ high ^ low);
}

// Adds nothing of its own: the bus, the sysfs tree, the clock, the log and install() come from the
// base fixture.
class I2CServiceTest : public testing::DrmBackendTest {};

// Follows one service from its opening to its close, with a value read and a capabilities read in
// between on the same descriptor.
TEST_F(I2CServiceTest, AChannelReadsAValueAndTheCapabilitiesOverTheDevice) {
    sim::SimMonitor monitor(dellMonitor(), clock);
    bus->attach(7, monitor);
    // The connector lists an AUX node beside its I2C bus; only the bus may lead to an open, as the
    // call list below shows.
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7", "drm_dp_aux0"}});
    install();
    {
        // The inner block destroys the channel and the entries before the last two checks. A
        // holder of the service that lived on would keep the descriptor open.
        const auto entries = AVServiceLocator::externalServices(services.registry);
        ASSERT_EQ(entries.size(), 1U);
        DDCChannel channel(entries[0], services.registry, "DELL U2720Q", clock);

        EXPECT_EQ(channel.read(0x10, 4), DDCChannel::ReadResult::value({50, 100}));
        // The request goes out twice and the reply is fetched once. Its checksum AC is 6E ^ 51 ^
        // 82 ^ 01 ^ 10. In the 11-byte reply the maximum (00 64) comes before the current value
        // (00 32), the reverse of the order in the result.
        EXPECT_THAT(bus->calls(),
                    ElementsAre("open /dev/i2c-7", "funcs", "chip 0x37",
                                "rdwr [w37 51 82 01 10 AC]", "rdwr [w37 51 82 01 10 AC]",
                                "rdwr [r37 11: 6E 88 02 00 10 00 00 64 00 32 F2]"));

        bus->clearCalls();
        EXPECT_EQ(channel.capabilities(), capabilities);
        std::vector<std::string> writes;
        std::size_t reads = 0;
        // Splits the calls into requests and replies. A reply is asked for with 38 bytes, 6 of
        // framing around 32 of text, whatever the fragment holds. A call of another shape fails
        // the test, so a second "funcs" or "chip" on this service would show here.
        for (const std::string& call : bus->calls()) {
            if (call.starts_with("rdwr [w37 ")) {
                writes.push_back(call);
            } else if (call.starts_with("rdwr [r37 38: 6E ")) {
                ++reads;
            } else {
                ADD_FAILURE() << call;
            }
        }
        // Fragments of 32 bytes, then the empty one at the end of the text.
        EXPECT_THAT(writes, ElementsAre(capabilitiesRequest(0), capabilitiesRequest(32),
                                        capabilitiesRequest(64), capabilitiesRequest(83)));
        // One reply for each of the four offsets. Unlike the value read above, a capabilities
        // request is sent once.
        EXPECT_EQ(reads, 4U);
    }
    // The last owner of the service closes its descriptor.
    EXPECT_EQ(bus->calls().back(), "close");
    EXPECT_EQ(bus->openDescriptors(), 0);
}

// Without the "funcs" query that opens a service's first transfer.
std::vector<std::string> transfers(const std::vector<std::string>& calls) {
    // Drops each "funcs" wherever it stands and keeps the other calls in their order, "open" and
    // "close" included.
    std::vector<std::string> kept;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(kept),
                 [](const std::string& call) { return call != "funcs"; });
    return kept;
}

// Runs on an adapter with plain I2C, where write and read both end in a single "rdwr". The address
// set beforehand is only a question to the kernel: when it answers EBUSY the transfer still goes
// out and succeeds, with no "force".
TEST_F(I2CServiceTest, TransfersAreOneCombinedMessageSetCarryingTheChip) {
    enum class Kind { write, read };
    const struct {
        const char* label;
        Kind kind;
        // Addresses have 7 bits, so they end at 0x7F; 0x80 is turned down with EINVAL before a
        // chip or transfer call is made.
        std::uint32_t chip;
        // Zero means that no data address is sent. In the second case the byte 00 is the payload,
        // so the message is [w50 00] and not [w50 00 00].
        std::uint32_t offset;
        std::vector<std::uint8_t> bytes; // written, or as many read
        // The kind of call and the result it gets in place of the simulated one. The case has to
        // make that call, or the result stays queued for a later case.
        std::optional<std::pair<std::string, ssize_t>> script;
        // Zero or a positive errno value: -ENXIO from the bus comes back as ENXIO. A count that is
        // too small is an error too, so 1 message moved out of 2 gives EIO.
        std::uint32_t status;
        // A read with a scripted result shows its length but no bytes, as the bus adds those only
        // after a transfer that ran.
        std::vector<std::string> calls;
    } cases[] = {
        {"DDC/CI request",
         Kind::write,
         0x37,
         0x51,
         {0x82, 0x01, 0x10, 0xAC},
         std::nullopt,
         0,
         {"chip 0x37", "rdwr [w37 51 82 01 10 AC]"}},
        {"write without data address",
         Kind::write,
         0x50,
         0,
         {0x00},
         std::nullopt,
         0,
         {"chip 0x50", "rdwr [w50 00]"}},
        {"DDC/CI reply",
         Kind::read,
         0x37,
         0,
         std::vector<std::uint8_t>(3),
         std::nullopt,
         0,
         {"chip 0x37", "rdwr [r37 3: 00 00 00]"}},
        {"read from a data address, joined by a repeated start",
         Kind::read,
         0x50,
         0x10,
         {0, 0},
         std::nullopt,
         0,
         {"chip 0x50", "rdwr [w50 10] [r50 2: 00 00]"}},
        {"address bound by a driver",
         Kind::write,
         0x37,
         0x51,
         {0x01},
         std::pair{"chip", -EBUSY},
         0,
         {"chip 0x37", "rdwr [w37 51 01]"}},
        {"no acknowledgement",
         Kind::write,
         0x37,
         0x51,
         {0x01},
         std::pair{"rdwr", -ENXIO},
         ENXIO,
         {"chip 0x37", "rdwr [w37 51 01]"}},
        {"only the first message moved",
         Kind::read,
         0x50,
         0x10,
         {0},
         std::pair{"rdwr", 1},
         EIO,
         {"chip 0x50", "rdwr [w50 10] [r50 1]"}},
        {"nothing to write", Kind::write, 0x37, 0, {}, std::nullopt, 0, {}},
        {"10-bit chip", Kind::write, 0x80, 0x51, {0x01}, std::nullopt, EINVAL, {}},
    };
    linux_backend::I2COpener opener(bus);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        // A new service for each case, so that no address remembered from the case before changes
        // the calls. Clearing after the opening removes both this "open" and the "close" of the
        // previous service.
        const auto service = opener.open(I2CDevicePath::parse("/dev/i2c-3"));
        bus->clearCalls();
        if (each.script) {
            bus->scriptNext(each.script->first, each.script->second);
        }
        // The table is const and a read needs a buffer to fill; the size of the copy is the length
        // asked for.
        std::vector<std::uint8_t> buffer = each.bytes;
        const std::uint32_t status = each.kind == Kind::write
                                         ? service->writeI2C(each.chip, each.offset, each.bytes)
                                         : service->readI2C(each.chip, each.offset, buffer);
        EXPECT_EQ(status, each.status);
        EXPECT_THAT(transfers(bus->calls()), ElementsAreArray(each.calls));
    }
}

// The notice belongs to the bus and the question to the service: three walks make three services,
// which ask three times but log one line.
TEST_F(I2CServiceTest, AMonitorWhoseAddressADriverHoldsIsReachedAndReportedOncePerBus) {
    sim::SimMonitor monitor(dellMonitor(), clock);
    bus->attach(7, monitor);
    bus->bindAddress(7, 0x37);
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    install();
    const std::string notice =
        "/dev/i2c-7: address 0x37 is bound by another driver; transfers go around it";

    // Entries and channel end with each round, so the next walk starts with a fresh service. The
    // second read of a round shows that the answer is kept.
    for (int walk = 0; walk < 3; ++walk) {
        const auto entries = AVServiceLocator::externalServices(services.registry);
        ASSERT_EQ(entries.size(), 1U);
        DDCChannel channel(entries[0], services.registry, "DELL U2720Q", clock);
        EXPECT_EQ(channel.read(0x10, 4), DDCChannel::ReadResult::value({50, 100}));
        EXPECT_EQ(channel.read(0x10, 4), DDCChannel::ReadResult::value({50, 100}));
    }
    EXPECT_EQ(logged(Log::Level::notice, Log::Category::ddc, notice), 1U);
    // Asked once per service, never again on it.
    const auto calls = bus->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "chip 0x37"), 3);
}

// A plain write has no field for the chip, so the address must be set on the descriptor first, and
// the data address 0x51 becomes the first byte written.
TEST_F(I2CServiceTest, AnAdapterWithoutPlainI2CTakesTheChipAndPlainWritesAndReads) {
    sim::SimMonitor monitor(dellMonitor(), clock);
    bus->attach(7, monitor);
    bus->withoutPlainI2C(7);
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    install();
    const auto entries = AVServiceLocator::externalServices(services.registry);
    ASSERT_EQ(entries.size(), 1U);
    DDCChannel channel(entries[0], services.registry, "DELL U2720Q", clock);

    EXPECT_EQ(channel.read(0x10, 4), DDCChannel::ReadResult::value({50, 100}));
    EXPECT_THAT(bus->calls(),
                ElementsAre("open /dev/i2c-7", "funcs", "chip 0x37", "write 51 82 01 10 AC",
                            "write 51 82 01 10 AC", "read 11: 6E 88 02 00 10 00 00 64 00 32 F2"));
}

// Here a busy address cannot be passed over as with a combined transfer, since plain writes go to
// the descriptor's address. It has to be forced before the first write.
TEST_F(I2CServiceTest, AnSMBusOnlyAdapterWhoseAddressADriverHoldsIsForcedAndReportedOnce) {
    sim::SimMonitor monitor(dellMonitor(), clock);
    bus->attach(7, monitor);
    bus->withoutPlainI2C(7);
    bus->bindAddress(7, 0x37);
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    // The kernel tells which driver holds the address.
    const auto device = hostRoot.path() / "sys/bus/i2c/devices/7-0037";
    std::filesystem::create_directories(device);
    // The name in brackets in the notice is the last part of this link's target. The directory
    // 7-0037 stands for bus 7 and address 0x37 in four hex digits.
    std::filesystem::create_directory_symlink("../../../../bus/i2c/drivers/ddcci",
                                              device / "driver");
    install();
    const std::string notice = "/dev/i2c-7: address 0x37 is bound by another driver (ddcci); "
                               "transfers go around it";

    for (int walk = 0; walk < 2; ++walk) {
        const auto entries = AVServiceLocator::externalServices(services.registry);
        ASSERT_EQ(entries.size(), 1U);
        DDCChannel channel(entries[0], services.registry, "DELL U2720Q", clock);
        // Cleared in each round, so the counts below are those of one service and not the sum of
        // both walks.
        bus->clearCalls();
        EXPECT_EQ(channel.read(0x10, 4), DDCChannel::ReadResult::value({50, 100}));
        EXPECT_EQ(channel.read(0x10, 4), DDCChannel::ReadResult::value({50, 100}));
        // The address is forced once per service, then kept.
        const auto calls = bus->calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "chip 0x37"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "force 0x37"), 1);
        EXPECT_EQ(calls.back(), "read 11: 6E 88 02 00 10 00 00 64 00 32 F2");
    }
    EXPECT_EQ(logged(Log::Level::notice, Log::Category::ddc, notice), 1U);
}

// The plain counterpart of the table above. A read from a data address becomes two calls, a write
// of the address and then the read; if the write fails, the read is not tried and the write's
// errno is returned.
TEST_F(I2CServiceTest, PlainTransfersPutTheDataAddressFirstAndReportErrnoValues) {
    enum class Kind { write, read };
    const struct {
        const char* label;
        Kind kind;
        std::uint32_t chip;
        // The data address is sent as one byte, so 0x100 is refused with EINVAL before any address
        // is set or byte written.
        std::uint32_t offset;
        std::vector<std::uint8_t> bytes; // written, or as many read
        // Short counts are scripted here as well. The short write sends 3 bytes, the data address
        // and two of payload, so a result of 2 is incomplete and gives EIO, as do 5 bytes read out
        // of 11.
        std::optional<std::pair<std::string, ssize_t>> script;
        std::uint32_t status;
        std::vector<std::string> calls;
    } cases[] = {
        {"DDC/CI request",
         Kind::write,
         0x37,
         0x51,
         {0x82, 0x01, 0x10, 0xAC},
         std::nullopt,
         0,
         {"chip 0x37", "write 51 82 01 10 AC"}},
        {"write without data address",
         Kind::write,
         0x50,
         0,
         {0x00},
         std::nullopt,
         0,
         {"chip 0x50", "write 00"}},
        {"plain read",
         Kind::read,
         0x37,
         0,
         {0, 0},
         std::nullopt,
         0,
         {"chip 0x37", "read 2: 00 00"}},
        {"read from a data address",
         Kind::read,
         0x50,
         0x10,
         {0, 0},
         std::nullopt,
         0,
         {"chip 0x50", "write 10", "read 2: 00 00"}},
        {"nothing to write", Kind::write, 0x37, 0, {}, std::nullopt, 0, {}},
        {"10-bit chip", Kind::write, 0x80, 0x51, {0x01}, std::nullopt, EINVAL, {}},
        {"two-byte data address", Kind::read, 0x37, 0x100, {0}, std::nullopt, EINVAL, {}},
        {"chip taken by a driver",
         Kind::write,
         0x37,
         0x51,
         {0x01},
         std::pair{"chip", -EBUSY},
         0,
         {"chip 0x37", "force 0x37", "write 51 01"}},
        {"no acknowledgement",
         Kind::write,
         0x37,
         0x51,
         {0x01},
         std::pair{"write", -ENXIO},
         ENXIO,
         {"chip 0x37", "write 51 01"}},
        {"short write",
         Kind::write,
         0x37,
         0x51,
         {0x01, 0x02},
         std::pair{"write", 2},
         EIO,
         {"chip 0x37", "write 51 01 02"}},
        {"short read",
         Kind::read,
         0x37,
         0,
         std::vector<std::uint8_t>(11),
         std::pair{"read", 5},
         EIO,
         {"chip 0x37", "read 11"}},
        {"data address refused",
         Kind::read,
         0x50,
         0x10,
         {0},
         std::pair{"write", -EREMOTEIO},
         EREMOTEIO,
         {"chip 0x50", "write 10"}},
    };
    // Has to name the bus opened below and come before the first transfer, which is when a service
    // asks what its adapter can do.
    bus->withoutPlainI2C(3);
    linux_backend::I2COpener opener(bus);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        const auto service = opener.open(I2CDevicePath::parse("/dev/i2c-3"));
        bus->clearCalls();
        if (each.script) {
            bus->scriptNext(each.script->first, each.script->second);
        }
        std::vector<std::uint8_t> buffer = each.bytes;
        const std::uint32_t status = each.kind == Kind::write
                                         ? service->writeI2C(each.chip, each.offset, each.bytes)
                                         : service->readI2C(each.chip, each.offset, buffer);
        EXPECT_EQ(status, each.status);
        EXPECT_THAT(transfers(bus->calls()), ElementsAreArray(each.calls));
    }
}

// Four writes through one service. The first fails at the address and writes nothing, the second
// sets the address again, the third relies on it, and the fourth needs a new one for chip 0x50.
TEST_F(I2CServiceTest, WithoutPlainI2CTheChipIsSetOnceAndAgainAfterAFailureOrAChange) {
    bus->withoutPlainI2C(3);
    linux_backend::I2COpener opener(bus);
    const auto service = opener.open(I2CDevicePath::parse("/dev/i2c-3"));
    const std::vector<std::uint8_t> byte{0x01};
    // EINVAL is not EBUSY: it is handed back to the caller, and the address is not forced.
    bus->scriptNext("chip", -EINVAL);
    EXPECT_EQ(service->writeI2C(0x37, 0, byte), static_cast<std::uint32_t>(EINVAL));
    EXPECT_EQ(service->writeI2C(0x37, 0, byte), 0U);
    EXPECT_EQ(service->writeI2C(0x37, 0, byte), 0U);
    EXPECT_EQ(service->writeI2C(0x50, 0, byte), 0U);
    EXPECT_THAT(transfers(bus->calls()),
                ElementsAre("open /dev/i2c-3", "chip 0x37", "chip 0x37", "write 01", "write 01",
                            "chip 0x50", "write 01"));
}

// An opening that fails still yields an entry with a service. The errno is kept in it and returned
// by the transfers, while the log gets one line however often the walk is repeated.
TEST_F(I2CServiceTest, ADeviceThatCannotBeOpenedIsReportedOnceAndFailsEveryTransfer) {
    const struct {
        int error;
        const char* line;
    } cases[] = {
        // The host's files say nothing of the device: no cause to name.
        {EACCES, "No access to /dev/i2c-7: \"glowmere --diagnose\" tells why"},
        {EPERM, "No access to /dev/i2c-7: \"glowmere --diagnose\" tells why"},
        {ENOENT, "No /dev/i2c-7: the i2c-dev module is not loaded; run \"sudo modprobe "
                 "i2c-dev\", and \"echo i2c-dev | sudo tee /etc/modules-load.d/i2c-dev.conf\" "
                 "to load it at every boot"},
        {EBUSY, "Cannot open /dev/i2c-7: Device or resource busy"},
    };
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        log->clear();
        // A new bus for each case leaves the previous refusal behind. EACCES and EPERM share their
        // line, so the second case also needs install() to start with nothing reported yet.
        bus = std::make_shared<testing::I2CSimBus>();
        bus->refuseOpen(7, each.error);
        install();

        for (int walk = 0; walk < 3; ++walk) {
            const auto entries = AVServiceLocator::externalServices(services.registry);
            ASSERT_EQ(entries.size(), 1U);
            std::vector<std::uint8_t> reply(11);
            // The service gives the errno itself, here 13 for EACCES; the channel above it only
            // tells that the read failed.
            EXPECT_EQ(entries[0].service->readI2C(0x37, 0, reply),
                      static_cast<std::uint32_t>(each.error));
            DDCChannel channel(entries[0], services.registry, "DELL U2720Q", clock);
            EXPECT_EQ(channel.read(0x10, 1).kind, DDCChannel::ReadResult::Kind::failed);
        }
        EXPECT_EQ(logged(Log::Level::error, Log::Category::ddc, each.line), 1U);
    }
}

TEST_F(I2CServiceTest, AReconnectToAHandleThatDidNotOpenSaysWhyInsteadOfClaimingSuccess) {
    sim::SimMonitor monitor(dellMonitor(), clock);
    bus->attach(7, monitor);
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    install();
    const auto entries = AVServiceLocator::externalServices(services.registry);
    ASSERT_EQ(entries.size(), 1U);
    DDCChannel channel(entries[0], services.registry, "DELL U2720Q", clock);
    ASSERT_TRUE(channel.read(0x10, 1).isValue());

    // The device goes away under the open handle, and its next opening is refused.
    bus->scriptNext("rdwr", -ENXIO);
    // A scripted result serves one transfer, so two are queued to make the old handle fail twice.
    bus->scriptNext("rdwr", -ENXIO);
    // Affects later openings only: the descriptor already open stays valid, and its failures come
    // from the queued results.
    bus->refuseOpen(7, EACCES);
    EXPECT_FALSE(channel.write(0x10, 60));

    EXPECT_EQ(logged(Log::Level::error, Log::Category::ddc,
                     "DELL U2720Q: the fresh AV service handle did not open: No access to "
                     "/dev/i2c-7: \"glowmere --diagnose\" tells why"),
              1U);
    EXPECT_FALSE(log->contains("DELL U2720Q: reconnected to a fresh AV service handle"));

    // Once the device opens again, the next reconnect says so.
    clock.advance(3s);
    // Error 0 lifts the refusal, which would otherwise hold for each further opening of bus 7.
    bus->refuseOpen(7, 0);
    EXPECT_TRUE(channel.write(0x10, 60));
    EXPECT_EQ(logged(Log::Level::notice, Log::Category::ddc,
                     "DELL U2720Q: reconnected to a fresh AV service handle"),
              1U);
}

// A registry node that only claims to be a proxy of the DRM registry.
class ForgedProxy final : public RegistryEntry {
public:
    // An empty path makes a node without the property; a number makes one whose property has the
    // wrong type.
    explicit ForgedProxy(std::optional<PropertyValue> path) : path_(std::move(path)) {}
    RegistryNodeKind kind() const override { return RegistryNodeKind::avService; }
    std::optional<PropertyValue> property(std::string_view key) const override {
        return key == linux_backend::DrmRegistry::devicePathKey ? path_ : std::nullopt;
    }

private:
    std::optional<PropertyValue> path_;
};

// The path must be of the device form as a whole: a valid beginning followed by "/../" is refused,
// as is a bare "i2c-7".
TEST_F(I2CServiceTest, ServicesOpenOnlyDevicePathsOfTheI2CDevForm) {
    const struct {
        std::optional<PropertyValue> path;
        bool opened;
    } cases[] = {
        {PropertyValue{std::string("/dev/i2c-7")}, true},
        {PropertyValue{std::string("/dev/sda")}, false},
        {PropertyValue{std::string("/dev/i2c-7/../../sda")}, false},
        {PropertyValue{std::string("/sys/class/drm/card0-DP-1/i2c-7")}, false},
        {PropertyValue{std::string("i2c-7")}, false},
        {PropertyValue{std::int64_t{7}}, false},
        {std::nullopt, false},
    };
    const auto slots = linux_backend::ddcSlots(bus);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path && each.path->text() ? *each.path->text() : "(not text)");
        bus->clearCalls();
        const auto service = slots.avCreate(ForgedProxy(each.path));
        // A refused path does not give a null service. The refusal shows in two other ways: no
        // "open" reaches the bus, and a write returns ENODEV.
        ASSERT_NE(service, nullptr);
        if (each.opened) {
            EXPECT_THAT(bus->calls(), ElementsAre("open /dev/i2c-7"));
        } else {
            EXPECT_TRUE(bus->calls().empty());
            const std::vector<std::uint8_t> byte{0x01};
            EXPECT_EQ(slots.avWrite(*service, 0x37, 0x51, byte),
                      static_cast<std::uint32_t>(ENODEV));
        }
    }
}

} // namespace
} // namespace glowmere
