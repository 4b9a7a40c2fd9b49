/*
 * Describes the lab the soak runs in: a built-in panel and eight monitors that differ in their
 * DDC/CI support, faults and input switching. Each monitor function starts from base, which fills
 * in identity, gamma size and fault seed, and then overrides what makes that monitor special.
 * soakLab gathers them into one specification. Nothing is kept between calls, so the same seed
 * gives the same specification.
 */
#include "SoakLab.h"

namespace glowmere::soak {

namespace {

using Response = sim::InputBehaviour::Response;

constexpr std::uint32_t gammaSamples = 256;

sim::FeatureSpec value(std::uint16_t current, std::uint16_t maximum) {
    return {true, current, maximum, 0};
}

sim::FeatureSpec momentary() {
    return {true, 0, 1, 1};
}

// Listing a code as unsupported puts it in the monitor's table without a usable value; checkValues
// treats such a feature as holding nothing.
sim::FeatureSpec unsupported() {
    return {false, 0, 0, 0};
}

// What is not set here, such as ddc and connected, keeps the default of MonitorSpec unless the
// caller changes it.
sim::MonitorSpec base(const char* name, std::uint16_t vendor, std::uint16_t product,
                      std::uint32_t serial, std::uint64_t seed) {
    sim::MonitorSpec monitor;
    monitor.name = name;
    monitor.vendor = vendor;
    monitor.product = product;
    monitor.serial = serial;
    monitor.gammaCapacity = gammaSamples;
    monitor.faults.seed = seed;
    return monitor;
}

sim::MonitorSpec fullFeatured(std::uint64_t seed) {
    sim::MonitorSpec monitor = base("DELL U2720Q", 0x10AC, 41205, 810889292, seed);
    monitor.capabilities =
        "(prot(monitor)type(LCD)model(U2720Q)cmds(01 02 03 07 0C E3 F3)vcp(02 04 05 08 10 12 "
        "14(01 04 05 06 08 0B) 16 18 1A 52 60(0F 11 1B) 62 8D(01 02) AA(01 02) AC AE B6 C6 C8 "
        "CA(01 02) CC(02 03 04 05 06 07 08 09 0A) D6(01 04 05) DC(00 03 05) DF E2(00 1D) F0(00 "
        "01) F2)mccs_ver(2.1))";
    // Holds the same codes as the vcp group of the capabilities string. 0xF2 is the odd one: the
    // string advertises it but the table marks it unsupported, so the string alone does not tell
    // what works. Keep the two in step when adding a code.
    monitor.vcp = {
        {0x02, value(1, 2)},       {0x04, momentary()},        {0x05, momentary()},
        {0x08, momentary()},       {0x10, value(50, 100)},     {0x12, value(75, 100)},
        {0x14, value(5, 11)},      {0x16, value(100, 100)},    {0x18, value(100, 100)},
        {0x1A, value(100, 100)},   {0x52, value(0, 255)},      {0x60, value(0x0F, 27)},
        {0x62, value(30, 100)},    {0x8D, value(2, 2)},        {0xAA, value(1, 2)},
        {0xAC, value(23, 65535)},  {0xAE, value(6000, 65535)}, {0xB6, value(3, 8)},
        {0xC6, value(8, 255)},     {0xC8, value(4113, 65535)}, {0xCA, value(1, 2)},
        {0xCC, value(2, 30)},      {0xD6, value(1, 5)},        {0xDC, value(0, 5)},
        {0xDF, value(513, 65535)}, {0xE2, value(0, 29)},       {0xF0, value(0, 1)},
        {0xF2, unsupported()},
    };
    monitor.faults.lost = 0.04;
    monitor.faults.garbage = 0.03;
    monitor.faults.badChecksum = 0.03;
    monitor.faults.wrongCode = 0.03;
    return monitor;
}

// Has neither capabilities nor features, and BusTally leaves its transfers out of the counts. The
// serial number is 0 and soakLab uses the function twice, so two monitors share name, vendor,
// product and serial and differ only in their fault seed.
sim::MonitorSpec withoutDDC(std::uint64_t seed) {
    sim::MonitorSpec monitor = base("HP 24mh", 0x22F0, 13110, 0, seed);
    monitor.ddc = false;
    return monitor;
}

sim::MonitorSpec lossyAndRefusing(std::uint64_t seed) {
    sim::MonitorSpec monitor = base("LG HDR 4K", 0x1E6D, 30471, 397123, seed);
    monitor.capabilities = "(prot(monitor)type(LCD)model(27UL850)cmds(01 02 03 0C E3 F3)vcp(02 "
                           "10 12 14(05 08 0B) 16 18 1A 60(11 12 0F) 62 87 8D(01 02) D6(01 04) "
                           "DF)mccs_ver(2.1))";
    // The input source starts at 0x11, which is 17, with a maximum of 3, so the maximum cannot be
    // used as a limit for input values.
    monitor.vcp = {
        {0x02, value(1, 2)},       {0x10, value(70, 100)}, {0x12, value(70, 100)},
        {0x14, value(5, 11)},      {0x16, value(90, 100)}, {0x18, value(90, 100)},
        {0x1A, value(90, 100)},    {0x60, value(0x11, 3)}, {0x62, value(20, 100)},
        {0x87, value(4, 10)},      {0x8D, value(2, 2)},    {0xD6, value(1, 4)},
        {0xDF, value(513, 65535)},
    };
    // By far the highest loss rate in the lab, against 0.04 for the first monitor.
    monitor.faults.lost = 0.25;
    monitor.input.response = Response::refuse;
    // Of the three inputs the capabilities advertise, only 0x12 is listed here; the current one,
    // 0x11, is not.
    monitor.input.inputs = {0x12};
    // The three times are well apart: the pulse takes 800 ms, the report delay is 1500 ms and the
    // fallback comes after 4000 ms. Changing one can change the order in which their effects are
    // seen.
    monitor.input.fallbackAfter = std::chrono::seconds(4);
    monitor.input.reportDelay = std::chrono::milliseconds(1500);
    monitor.input.hotPlugPulse = std::chrono::milliseconds(800);
    return monitor;
}

sim::MonitorSpec profiled(std::uint64_t seed) {
    sim::MonitorSpec monitor = base("Acer XV272U", 0x0472, 0x0782, 55501, seed);
    monitor.capabilities =
        "(prot(monitor)type(LCD)model(XV272U)cmds(01 02 03 07 0C E3 F3)vcp(02 04 05 08 0B 0C 10 "
        "12 14(05 06 08 0B) 16 18 1A 52 60(01 03 04 0F 11 12) 62 6C 6E 70 8D(01 02) AC AE B6 "
        "C6 C8 C9 CC(01 02 03 04 05 06 08 09 0A 0D 0E) D6(01 04 05) DF)mccs_ver(2.2)asset_eep("
        "40))";
    monitor.vcp = {
        {0x02, value(1, 2)},       {0x04, momentary()},       {0x05, momentary()},
        {0x08, momentary()},       {0x0B, value(100, 65535)}, {0x0C, value(65, 255)},
        {0x10, value(80, 100)},    {0x12, value(50, 100)},    {0x14, value(6, 11)},
        {0x16, value(50, 100)},    {0x18, value(50, 100)},    {0x1A, value(50, 100)},
        {0x52, value(0, 255)},     {0x60, value(0x11, 3)},    {0x62, value(50, 100)},
        {0x6C, value(128, 255)},   {0x6E, value(128, 255)},   {0x70, value(128, 255)},
        {0x8D, value(2, 2)},       {0xAC, value(23, 65535)},  {0xAE, value(14400, 65535)},
        {0xB6, value(3, 8)},       {0xC6, value(8, 255)},     {0xC8, value(4113, 65535)},
        {0xC9, value(258, 65535)}, {0xCC, value(2, 30)},      {0xD6, value(1, 5)},
        {0xDF, value(514, 65535)},
    };
    // Pairs each of the larger input values with a small one: 0x11 with 1, 0x0F with 3 and 0x12
    // with 4. The capabilities string advertises all six, so the input source can appear under two
    // numbers.
    monitor.inputReadback = {{0x11, 1}, {0x0F, 3}, {0x12, 4}};
    monitor.faults.wrongCode = 0.05;
    monitor.faults.nullReply = 0.05;
    return monitor;
}

sim::MonitorSpec ignoringInputs(std::uint64_t seed) {
    sim::MonitorSpec monitor = base("BenQ PD2700U", 0x09D1, 0x7F50, 77001, seed);
    // A sparse string without the type, model and cmds groups, so a parser has to manage with the
    // vcp group and the version.
    monitor.capabilities =
        "(prot(monitor)vcp(10 12 14(05 06 08) 60(0F 11 12) 62 8D(01 02) D6(01 04))mccs_ver(2.2))";
    monitor.vcp = {
        {0x10, value(40, 100)}, {0x12, value(60, 100)}, {0x14, value(5, 8)}, {0x60, value(0x0F, 3)},
        {0x62, value(10, 100)}, {0x8D, value(1, 2)},    {0xD6, value(1, 4)},
    };
    monitor.input.response = Response::ignore;
    monitor.faults.staleHandles = 1;
    monitor.faults.badChecksum = 0.05;
    return monitor;
}

sim::MonitorSpec withoutCapabilities(std::uint64_t seed) {
    sim::MonitorSpec monitor = base("Samsung S24", 0x4C2D, 0x0F21, 918273, seed);
    // No capabilities string is set, so the table is the only description of what this monitor
    // supports.
    monitor.vcp = {
        {0x10, value(65, 100)}, {0x12, value(55, 100)}, {0x14, value(5, 11)},
        {0x60, value(0x10, 3)}, {0x62, value(35, 100)}, {0x8D, unsupported()},
        {0xD6, value(1, 5)},    {0x87, value(3, 10)},
    };
    monitor.faults.garbage = 0.05;
    monitor.faults.staleHandles = 1;
    return monitor;
}

sim::MonitorSpec lateProjector(std::uint64_t seed) {
    sim::MonitorSpec monitor = base("Epson Projector", 5651, 0x1234, 3141, seed);
    monitor.ddc = false;
    // Replaces the 256 samples from base, so this is the one monitor without room for a gamma
    // table.
    monitor.gammaCapacity = 0;
    // Starts unplugged, so monitorWithID passes it over until it is plugged in.
    monitor.connected = false;
    return monitor;
}

} // namespace

sim::LabSpec soakLab(std::uint64_t seed) {
    sim::LabSpec spec;
    spec.builtIn = sim::BuiltInSpec{0.7F, std::nullopt, std::string("Built-in Retina Display")};
    // Multiplying by 16 keeps the fault seeds of different runs apart: seed 1 gives 17 to 24 and
    // seed 2 gives 33 to 40. A further monitor needs an unused offset below 16; changing an
    // existing offset changes that monitor's faults for every seed.
    spec.monitors = {
        fullFeatured(seed * 16 + 1),     withoutDDC(seed * 16 + 2),
        lossyAndRefusing(seed * 16 + 3), profiled(seed * 16 + 4),
        ignoringInputs(seed * 16 + 5),   withoutCapabilities(seed * 16 + 6),
        lateProjector(seed * 16 + 7),    withoutDDC(seed * 16 + 8),
    };
    return spec;
}

} // namespace glowmere::soak
