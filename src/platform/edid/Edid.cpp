#include "platform/edid/Edid.h"

#include "platform/edid/EdidIdentity.h"

#include <algorithm>
#include <limits>

namespace glowmere::Edid {

namespace {

constexpr std::array<std::uint8_t, 8> header{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

// The four 18-byte descriptors of the base block.
constexpr std::array<std::size_t, 4> descriptorOffsets{0x36, 0x48, 0x5A, 0x6C};
constexpr std::size_t descriptorSize = 18;
constexpr std::size_t descriptorTextOffset = 5;
constexpr std::size_t descriptorTextLength = 13;

constexpr std::uint8_t productNameTag = 0xFC;
constexpr std::uint8_t serialTextTag = 0xFF;

std::uint16_t littleEndian16(std::span<const std::uint8_t, blockSize> block, std::size_t at) {
    return static_cast<std::uint16_t>(block[at] | block[at + 1] << 8);
}

std::uint32_t littleEndian32(std::span<const std::uint8_t, blockSize> block, std::size_t at) {
    return static_cast<std::uint32_t>(block[at]) | static_cast<std::uint32_t>(block[at + 1]) << 8 |
           static_cast<std::uint32_t>(block[at + 2]) << 16 |
           static_cast<std::uint32_t>(block[at + 3]) << 24;
}

// The text of a display descriptor: at most 13 bytes, ending at the first
// line feed (or NUL, which some panels pad with), trailing spaces trimmed.
// Bytes outside printable ASCII become '?', so the text is always safe to
// show and log. Absent when nothing is left.
std::optional<std::string> descriptorText(std::span<const std::uint8_t> text) {
    std::string result;
    for (const std::uint8_t byte : text) {
        if (byte == 0x0A || byte == 0x00) {
            break;
        }
        result += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?';
    }
    while (!result.empty() && result.back() == ' ') {
        result.pop_back();
    }
    if (result.empty()) {
        return std::nullopt;
    }
    return result;
}

// The text of the first display descriptor with the tag.
std::optional<std::string> findDescriptor(std::span<const std::uint8_t, blockSize> block,
                                          std::uint8_t tag) {
    for (const std::size_t offset : descriptorOffsets) {
        const auto descriptor = block.subspan(offset, descriptorSize);
        // A display descriptor has a zero pixel clock and reserved byte; a
        // detailed timing has a non-zero pixel clock there.
        if (descriptor[0] != 0 || descriptor[1] != 0 || descriptor[2] != 0 ||
            descriptor[3] != tag) {
            continue;
        }
        return descriptorText(descriptor.subspan(descriptorTextOffset, descriptorTextLength));
    }
    return std::nullopt;
}

} // namespace

std::optional<EdidProblem> problem(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return EdidProblem::missing;
    }
    if (bytes.size() < blockSize) {
        return EdidProblem::truncated;
    }
    if (!std::equal(header.begin(), header.end(), bytes.begin())) {
        return EdidProblem::header;
    }
    unsigned sum = 0;
    for (const std::uint8_t byte : bytes.first(blockSize)) {
        sum += byte;
    }
    if (sum % 256 != 0) {
        return EdidProblem::checksum;
    }
    return std::nullopt;
}

bool refuses(EdidProblem problem) {
    return problem != EdidProblem::checksum;
}

std::string_view describe(EdidProblem problem) {
    switch (problem) {
    case EdidProblem::missing:
        return "no EDID";
    case EdidProblem::truncated:
        return "EDID shorter than 128 bytes";
    case EdidProblem::header:
        return "EDID header missing";
    case EdidProblem::checksum:
        return "EDID checksum mismatch";
    }
    return "EDID refused";
}

std::optional<EdidInfo> parse(std::span<const std::uint8_t> bytes) {
    if (const auto found = problem(bytes); found && refuses(*found)) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t, blockSize> block = bytes.first<blockSize>();
    EdidInfo info;
    info.manufacturerID = static_cast<std::uint16_t>(block[0x08] << 8 | block[0x09]);
    info.productCode = littleEndian16(block, 0x0A);
    info.serialNumber = littleEndian32(block, 0x0C);
    info.week = block[0x10];
    info.year = block[0x11];
    std::copy_n(block.begin() + 0x12, info.basics.size(), info.basics.begin());
    info.productName = findDescriptor(block, productNameTag);
    info.serialText = findDescriptor(block, serialTextTag);
    return info;
}

std::string uuid(const EdidInfo& info) {
    // The serial field printed in block order is its little-endian value
    // with the bytes reversed.
    const std::uint32_t s = info.serialNumber;
    const std::uint32_t serialInBlockOrder =
        (s & 0xFF) << 24 | (s >> 8 & 0xFF) << 16 | (s >> 16 & 0xFF) << 8 | s >> 24;
    std::uint64_t tail = 0;
    for (const std::uint8_t byte : info.basics) {
        tail = tail << 8 | byte;
    }
    return EdidIdentity::standardEdidUUID(info.manufacturerID, info.productCode, serialInBlockOrder,
                                          static_cast<std::uint16_t>(info.week << 8 | info.year),
                                          tail);
}

std::uint32_t effectiveSerial(const EdidInfo& info) {
    if (info.serialNumber != 0 || !info.serialText) {
        return info.serialNumber;
    }
    std::uint64_t value = 0;
    for (const char digit : *info.serialText) {
        if (digit < '0' || digit > '9') {
            return 0;
        }
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return 0;
        }
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace glowmere::Edid
