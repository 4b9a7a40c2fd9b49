/*
 * Finds the built-in input correction for a monitor model. The display overload reads the vendor
 * and model numbers and passes them to the numeric one, which searches a constant hash table and
 * returns a copy of the match.
 */
#include "ddc/MonitorProfiles.h"

#include <functional>
#include <unordered_map>

namespace glowmere::MonitorProfiles {

namespace {

struct Model {
    std::uint32_t vendor = 0;
    std::uint32_t product = 0;

    bool operator==(const Model&) const = default;
};

struct ModelHash {
    std::size_t operator()(const Model& model) const {
        // Vendor fills the high 32 bits and product the low, so 0x0472 and 0x0782 give
        // 0x0000047200000782. Widening must come before the shift, since shifting a 32-bit value
        // by 32 is undefined.
        return std::hash<std::uint64_t>{}(std::uint64_t{model.vendor} << 32 | model.product);
    }
};

const std::unordered_map<Model, InputProfile, ModelHash>& inputProfiles() {
    static const std::unordered_map<Model, InputProfile, ModelHash> table{
        // Acer (ACR) 0x0782: has DisplayPort 1, HDMI 1 and HDMI 2 and reads
        // them back as 3, 1 and 4.
        {Model{0x0472, 0x0782},
         InputProfile{{0x0F, 0x11, 0x12}, {{1, 0x11}, {3, 0x0F}, {4, 0x12}}}},
    };
    return table;
}

} // namespace

std::optional<InputProfile> inputProfile(std::uint32_t vendor, std::uint32_t product) {
    const auto& table = inputProfiles();
    if (const auto found = table.find(Model{vendor, product}); found != table.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::optional<InputProfile> inputProfile(const DisplayServices& displays, DisplayID id) {
    return inputProfile(displays.vendorNumber(id), displays.modelNumber(id));
}

} // namespace glowmere::MonitorProfiles
