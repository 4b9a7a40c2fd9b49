// The EDID base block parser and the identity derived from it. The first
// input byte chooses whether the rest is taken as it is or given the EDID
// header and a correct checksum, so that whole blocks are reached at once.
#include "platform/edid/Edid.h"

#include "FuzzSupport.h"
#include "platform/edid/EdidIdentity.h"

#include <cctype>
#include <numeric>
#include <vector>

using namespace glowmere;

namespace {

// The block under test is either raw input or input that makeWhole has given a fixed header and a
// matching last byte; blocks that are too short pass through it unchanged. Edid::problem and
// Edid::parse then judge the same bytes and must agree. For a block that parses, the test goes on
// to the values derived from it: descriptor texts, UUID, manufacturer letters and serial number.
void makeWhole(std::vector<std::uint8_t>& block) {
    constexpr std::uint8_t header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    if (block.size() < Edid::blockSize) {
        return;
    }
    std::copy(std::begin(header), std::end(header), block.begin());
    const unsigned sum = std::accumulate(block.begin(), block.begin() + Edid::blockSize - 1, 0U);
    // Brings the sum of the block to a multiple of 256: a sum of 1000 leaves 232, so the byte is
    // 24. A remainder of 0 gives 256, which the cast turns into 0.
    block[Edid::blockSize - 1] = static_cast<std::uint8_t>(256 - sum % 256);
}

bool isUuidLayout(const std::string& uuid) {
    if (uuid.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        // The dashes split the 36 characters into groups of 8, 4, 4, 4 and 12.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = uuid[i];
        // Lowercase hex digits fail. The cast is needed because isdigit is undefined for negative
        // char values.
        if (dash ? c != '-'
                 : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The choice below reads data[0], so an empty input has to leave first.
    if (size == 0) {
        return 0;
    }
    std::vector<std::uint8_t> block(data + 1, data + size);
    if (data[0] & 1) {
        makeWhole(block);
    }
    const auto problem = Edid::problem(block);
    const auto info = Edid::parse(block);
    // A problem may be reported without being a reason to refuse, and such a block must still
    // parse.
    fuzz::check(info.has_value() == (!problem || !Edid::refuses(*problem)),
                "a block parses exactly when no problem refuses it");
    if (problem) {
        fuzz::check(!Edid::describe(*problem).empty(), "every problem has a description");
    }
    if (!info) {
        return 0;
    }
    for (const auto& text : {info->productName, info->serialText}) {
        if (text) {
            fuzz::check(!text->empty() && text->size() <= 13 && text->back() != ' ',
                        "descriptor texts are short and trimmed");
            for (const char c : *text) {
                fuzz::check(c >= 0x20 && c < 0x7F, "descriptor texts are printable ASCII");
            }
        }
    }
    const std::string uuid = Edid::uuid(*info);
    fuzz::check(isUuidLayout(uuid), "the EDID UUID has its layout");
    fuzz::check(uuid.substr(0, 4) == fmt::format("{:04X}", info->manufacturerID),
                "the EDID UUID starts with the manufacturer ID");
    if (const auto letters = EdidIdentity::manufacturerLetters(info->manufacturerID)) {
        // The top bit is reserved and carries no letter.
        fuzz::check(EdidIdentity::manufacturerID(*letters) == (info->manufacturerID & 0x7FFF),
                    "manufacturer letters map back to the ID");
    }
    const std::uint32_t serial = Edid::effectiveSerial(*info);
    // With a serial number of 0 in the block, any effective serial passes.
    fuzz::check(info->serialNumber == 0 || serial == info->serialNumber,
                "a serial number in the block is the one used");
    return 0;
}
