// The lab file loader on any text; a lab it accepts is built, installed, and
// probed the way the program starts on it: the registry walk, the pairing of
// services with displays, and a read and a capabilities fetch over DDC/CI
// from each simulated monitor (on a virtual clock, so replies cost nothing).
#include "FuzzSupport.h"
#include "ddc/DDCChannel.h"
#include "platform/edid/Edid.h"
#include "platform/locator/AVServiceLocator.h"
#include "platform/seam/Platform.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabFile.h"

#include <algorithm>

using namespace glowmere;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::discardLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = sim::LabFile::parse(fuzz::text(data, size));
    auto* spec = std::get_if<sim::LabSpec>(&result);
    if (spec == nullptr) {
        fuzz::check(!std::get<std::string>(result).empty(), "a refused lab names its problem");
        return 0;
    }
    const std::size_t monitors = spec->monitors.size();
    const std::size_t withoutEdid = spec->withoutEdid.size();
    VirtualClock clock;
    const auto lab = sim::Lab::create(std::move(*spec), clock);
    fuzz::check(lab->monitorCount() == monitors, "the lab has every monitor of its file");
    lab->install();

    const std::vector<DisplayID> online = lab->displayServices()->onlineDisplays();
    const auto entries = AVServiceLocator::externalServices(lab->registry());
    const auto matched = AVServiceLocator::match(online, entries, *lab->displayServices());
    fuzz::check(matched.size() <= std::min(online.size(), entries.size()),
                "each display and service is paired at most once");
    int probed = 0;
    for (const auto& [id, entry] : matched) {
        if (++probed > 4) {
            break;
        }
        DDCChannel channel(entry, lab->registry(), "fuzz", clock);
        channel.read(0x10, 2);
        channel.capabilities();
    }
    // The lab's host facts, recorded connections and EDIDs among them.
    const HostFacts facts = lab->services().inspector->inspect();
    fuzz::check(facts.connectors.size() <= monitors + withoutEdid,
                "the lab's host has a connector per monitor or recorded connection");
    for (const ConnectorFacts& connector : facts.connectors) {
        static_cast<void>(Edid::problem(connector.edid));
        static_cast<void>(Edid::parse(connector.edid));
    }
    lab->waitForEvents();
    PrivateAPI::install({});
    return 0;
}
