/*
 * Checks the EDID parser on sample blocks, on blocks damaged in one chosen place and on random
 * bytes. Edid::problem() names what is wrong with a block, and Edid::parse() yields the identity
 * unless that problem is one to refuse; the UUID, the manufacturer letters and the effective
 * serial are then derived from the parsed fields. A checksum fault is the one problem that still
 * lets a block through. Descriptor text needs the most care, since its bytes come from the monitor
 * and end up as a name.
 */
#include "EdidSamples.h"
#include "platform/edid/Edid.h"
#include "platform/edid/EdidIdentity.h"

#include <gmock/gmock.h>
#include <random>

namespace glowmere {
namespace {

using namespace testing::edid;

struct Sample {
    const char* label;
    // A reference to the shared sample, not a copy, so the vector has to outlive the table.
    const std::vector<std::uint8_t>& bytes;
    const char* letters;
    EdidInfo expected;
    const char* uuid;
};

TEST(Edid, ReadsTheIdentityOfRealWorldBlocks) {
    const Sample samples[] = {
        {"Dell", dell, "DEL",
         EdidInfo{0x10AC,
                  0x41A6,
                  0x31353042,
                  12,
                  31,
                  "DELL U2720Q",
                  "F8KNF83C1ABL",
                  {0x01, 0x04, 0xB5, 0x3C, 0x22, 0x78}},
         "10ACA641-4230-3531-0C1F-0104B53C2278"},
        {"LG", lg, "GSM",
         EdidInfo{0x1E6D,
                  0x5B77,
                  0,
                  5,
                  29,
                  "LG HDR 4K",
                  "907NTPC4N123",
                  {0x01, 0x03, 0x80, 0x3C, 0x22, 0x78}},
         "1E6D775B-0000-0000-051D-0103803C2278"},
        {"laptop panel", panel, "BOE",
         EdidInfo{0x09E5,
                  0x0747,
                  0,
                  0,
                  28,
                  std::nullopt,
                  std::nullopt,
                  {0x01, 0x04, 0x95, 0x22, 0x13, 0x78}},
         "09E54707-0000-0000-001C-010495221378"},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.label);
        EXPECT_EQ(Edid::problem(sample.bytes), std::nullopt);
        const auto info = Edid::parse(sample.bytes);
        ASSERT_TRUE(info);
        EXPECT_EQ(*info, sample.expected);
        // Each letter takes five bits, with A as 1: 0x10AC splits into 4, 5 and 12, which spells
        // DEL.
        EXPECT_EQ(EdidIdentity::manufacturerLetters(info->manufacturerID), sample.letters);
        // The UUID spells the bytes in the order the block stores them. For the Dell, 10AC is the
        // maker, A641 the model 0x41A6 with its low byte first, 4230-3531 the serial 0x31353042
        // likewise, 0C1F week 12 and year 31, and the rest the six bytes from 0x01, 0x04 on.
        EXPECT_EQ(Edid::uuid(*info), sample.uuid);
    }
}

TEST(Edid, RefusesBrokenBlocksButUsesOneWhoseOnlyFaultIsItsChecksum) {
    std::vector<std::uint8_t> flipped = dell;
    flipped[0x20] ^= 0x01;
    // Byte 200 lies in the second block of 128 bytes. Only the first block is checked, so this
    // damage counts as no problem.
    std::vector<std::uint8_t> brokenExtension = dell;
    brokenExtension[200] ^= 0xFF;
    // Length is judged along with content: 127 bytes are one short of a block, and eight bytes are
    // truncated even though they hold the complete header.
    const struct {
        const char* label;
        std::vector<std::uint8_t> bytes;
        std::optional<EdidProblem> problem;
    } cases[] = {
        {"no bytes", {}, EdidProblem::missing},
        {"cut in the last descriptor", {dell.begin(), dell.begin() + 127}, EdidProblem::truncated},
        {"eight bytes", {dell.begin(), dell.begin() + 8}, EdidProblem::truncated},
        {"header's last byte", patched(dell, 7, {0xFF}), EdidProblem::header},
        {"header's first byte", patched(dell, 0, {0x01}), EdidProblem::header},
        {"one bit flipped", flipped, EdidProblem::checksum},
        {"a broken extension block", brokenExtension, std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        EXPECT_EQ(Edid::problem(each.bytes), each.problem);
        EXPECT_EQ(Edid::parse(each.bytes).has_value(),
                  !each.problem || *each.problem == EdidProblem::checksum);
    }
    // The damaged block still names its monitor.
    EXPECT_EQ(Edid::parse(flipped)->productName, "DELL U2720Q");
    // The flipped bit at 0x20 is in none of the fields that make up the UUID, so it equals that of
    // the intact block.
    EXPECT_EQ(Edid::uuid(*Edid::parse(flipped)), "10ACA641-4230-3531-0C1F-0104B53C2278");
}

TEST(Edid, DescriptorTextIsCutTrimmedAndMadeSafe) {
    // Takes a string_view so that NUL bytes inside a case survive when the length is given.
    const auto text = [](std::string_view value) {
        return std::vector<std::uint8_t>(value.begin(), value.end());
    };
    // Text ends at a line feed or NUL, loses trailing spaces, and gets a question mark for each
    // byte outside printable ASCII, so the two bytes 0xC3 0xA9 become two marks. Text with nothing
    // left is nullopt, not an empty string. The literal with \x01 is split in two because \x01B
    // would be read as the single byte 0x1B.
    const struct {
        const char* label;
        std::vector<std::uint8_t> textBytes;
        std::optional<std::string> name;
    } cases[] = {
        {"line feed and spaces", descriptorText("U2720Q"), "U2720Q"},
        {"all 13 bytes, no line feed", text("ABCDEFGHIJKLM"), "ABCDEFGHIJKLM"},
        {"spaces without line feed", text("U2720Q       "), "U2720Q"},
        {"spaces inside are kept", text("DELL  U2720Q\n"), "DELL  U2720Q"},
        {"bytes after the line feed", text("AB\nCDEFGHIJKL"), "AB"},
        {"NUL padding", text(std::string_view("DELL\0\0\0\0\0\0\0\0\0", 13)), "DELL"},
        {"control and high bytes",
         text("A\x01"
              "B\xC3\xA9\x7F\n      "),
         "A?B???"},
        {"only spaces", text("             "), std::nullopt},
        {"empty", descriptorText(""), std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        // A descriptor has 18 bytes, 5 of them before the text. Exactly 13 fill it; more would run
        // into what follows.
        ASSERT_EQ(each.textBytes.size(), 13U);
        const auto info = Edid::parse(patched(dell, dellNameDescriptor + 5, each.textBytes));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->productName, each.name);
    }
}

TEST(Edid, OnlyDisplayDescriptorsCarryText) {
    // A detailed timing (non-zero pixel clock) whose fourth byte happens to
    // be the name tag is no name; neither is a descriptor with a non-zero
    // reserved byte.
    EXPECT_EQ(Edid::parse(patched(dell, dellNameDescriptor, {0x01}))->productName, std::nullopt);
    // Offset 2 is the reserved byte; the tag at offset 3 still says name, so the tag alone must
    // not decide.
    EXPECT_EQ(Edid::parse(patched(dell, dellNameDescriptor + 2, {0x01}))->productName,
              std::nullopt);
    // The serial text is found wherever it sits.
    EXPECT_EQ(Edid::parse(lg)->serialText, "907NTPC4N123");
}

TEST(Edid, SerialTextStandsInForAMissingSerialNumberWhenItIsANumber) {
    // A nonzero serial number wins over text, even over the numeric "999". Otherwise the text must
    // be all digits and fit 32 bits: 4294967295 is the largest value taken, and 4294967296 gives 0
    // instead of wrapping. Leading zeros do not count against the limit, so the 13 characters of
    // "0000000000042" give 42.
    const struct {
        std::uint32_t number;
        std::optional<std::string> text;
        std::uint32_t serial;
    } cases[] = {
        {0x31353042, "F8KNF83C1ABL", 0x31353042},
        {0x1234, "999", 0x1234},
        {0, "107123456", 107123456},
        {0, "907NTPC4N123", 0},
        {0, "4294967295", 4294967295U},
        {0, "4294967296", 0},
        {0, "0000000000042", 42},
        {0, std::nullopt, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text.value_or("(none)"));
        EdidInfo info;
        info.serialNumber = each.number;
        info.serialText = each.text;
        EXPECT_EQ(Edid::effectiveSerial(info), each.serial);
    }
}

// Whatever the bytes, parsing stays inside them and yields printable text
// of at most 13 characters and a UUID of the standard shape.
TEST(Edid, AnyBytesParseSafely) {
    // The fixed seed draws the same numbers on every run, so a failure can be looked at again.
    std::mt19937 random(20240611);
    const std::vector<std::uint8_t>* bases[] = {&dell, &lg, &panel};
    for (int round = 0; round < 20000; ++round) {
        std::vector<std::uint8_t> bytes = *bases[round % 3];
        const int mutations = static_cast<int>(random() % 40);
        for (int i = 0; i < mutations; ++i) {
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        // The new length runs from 0 to 15 bytes past the old one, so blocks are cut short,
        // emptied or extended with one repeated fill byte.
        bytes.resize(random() % (bytes.size() + 16), static_cast<std::uint8_t>(random()));
        // The sample is chosen by round % 3 and this branch by round % 2, so six rounds in a row
        // pair each sample with both parities.
        if (bytes.size() >= 128 && round % 2 == 0) {
            bytes = rechecked(std::move(bytes));
        }
        const auto info = Edid::parse(bytes);
        const auto problem = Edid::problem(bytes);
        // parse() and problem() must agree on every input: a result exists exactly when there is
        // no problem or one that is not refused.
        ASSERT_EQ(info.has_value(), !problem || !Edid::refuses(*problem));
        if (!info) {
            continue;
        }
        for (const auto& text : {info->productName, info->serialText}) {
            if (text) {
                ASSERT_LE(text->size(), 13U);
                ASSERT_FALSE(text->empty());
                for (const char c : *text) {
                    // Where char is signed, bytes from 0x80 up are negative and fail the lower
                    // bound; where it is unsigned, they fail the upper one. The value is printed
                    // as a number because the character may be unprintable.
                    ASSERT_TRUE(c >= 0x20 && c < 0x7F) << static_cast<int>(c);
                }
            }
        }
        // MatchesRegex has to match the whole string, so extra characters at either end fail too.
        ASSERT_THAT(Edid::uuid(*info),
                    ::testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-"
                                            "[0-9A-F]{12}"));
    }
}

} // namespace
} // namespace glowmere
