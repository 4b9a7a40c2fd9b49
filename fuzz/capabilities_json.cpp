// The decoder of the stored capabilities record on any text. Whatever it
// accepts must encode again and decode to the same record.
#include "FuzzSupport.h"
#include "ddc/MonitorCapabilities.h"

using namespace glowmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = MonitorCapabilities::decode(fuzz::text(data, size));
    if (!decoded) {
        return 0;
    }
    // Texts that come out of JSON are UTF-8.
    const auto encoded = decoded->encode();
    fuzz::check(encoded.has_value(), "a decoded record has a stored form");
    fuzz::check(MonitorCapabilities::decode(*encoded) == decoded, "the record round-trips");
    return 0;
}
