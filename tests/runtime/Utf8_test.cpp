/*
 * Checks the lossy UTF-8 decoder, the encoder and the code point splitter against fixed byte
 * sequences. One table gives the expected text for valid and broken input and is run through both
 * decoder overloads; the second test sends code points through encoder, splitter and decoder in
 * turn, so that the three must agree.
 */
#include "runtime/Utf8.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace glowmere {
namespace {

using ::testing::ElementsAre;

// U+FFFD has the bits 1111 111111 111101, which UTF-8 spreads over three bytes as EF BF BD.
const std::string fffd = "\xEF\xBF\xBD";

struct LossyCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string decoded;
};

// How many replacements appear depends on how far a prefix could still be valid. E2 82 is a good
// start, so both bytes give one; after E0 the next byte must be at least A0, so E0 80 AF gives
// three.
TEST(Utf8Test, DecodesValidTextUnchangedAndReplacesEachInvalidSequence) {
    const std::vector<LossyCase> cases = {
        {"ascii with NUL", {'a', 0x00, 'b'}, std::string("a\0b", 3)},
        {"two-byte", {0xC3, 0xA9}, "\xC3\xA9"},
        {"three-byte", {0xE2, 0x82, 0xAC}, "\xE2\x82\xAC"},
        {"four-byte", {0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80"},
        {"lowest two-byte", {0xC2, 0x80}, "\xC2\x80"},
        {"lowest three-byte", {0xE0, 0xA0, 0x80}, "\xE0\xA0\x80"},
        {"last before surrogates", {0xED, 0x9F, 0xBF}, "\xED\x9F\xBF"},
        {"first after surrogates", {0xEE, 0x80, 0x80}, "\xEE\x80\x80"},
        {"highest code point", {0xF4, 0x8F, 0xBF, 0xBF}, "\xF4\x8F\xBF\xBF"},
        // A truncated sequence is one replacement, whatever follows it.
        {"truncated at the end", {'a', 0xE2, 0x82}, "a" + fffd},
        {"truncated before ascii", {0xE2, 0x82, 'A'}, fffd + "A"},
        {"truncated four-byte", {0xF0, 0x9F, 0x98}, fffd},
        {"lead after lead", {0xC3, 0xC3, 0xA9}, fffd + "\xC3\xA9"},
        // Bytes that cannot start or continue a valid sequence are replaced one by one.
        {"overlong two-byte", {0xC0, 0xAF}, fffd + fffd},
        {"overlong three-byte", {0xE0, 0x80, 0xAF}, fffd + fffd + fffd},
        {"overlong four-byte", {0xF0, 0x80, 0x80, 0xAF}, fffd + fffd + fffd + fffd},
        {"surrogate", {0xED, 0xA0, 0x80}, fffd + fffd + fffd},
        {"above U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, fffd + fffd + fffd + fffd},
        {"lead byte F5", {0xF5, 0x80}, fffd + fffd},
        {"lone continuations", {'a', 0x80, 0xBF, 'b'}, "a" + fffd + fffd + "b"},
        {"FE FF", {0xFE, 0xFF}, fffd + fffd},
    };
    for (const LossyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeUtf8Lossy(std::span<const std::uint8_t>(c.bytes)), c.decoded);
        // The same bytes as chars, so the text overload must give the same result as the span
        // overload.
        const std::string asText(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(decodeUtf8Lossy(asText), c.decoded);
    }
}

TEST(Utf8Test, EncodesAndSplitsCodePointsAtEveryLengthBoundary) {
    // Values sit on both sides of each length change: 7F takes one byte and 80 two, 7FF two and
    // 800 three, FFFF three and 10000 four. FFFD is a real character here and must survive as
    // itself.
    for (const char32_t codePoint : {U'\0', U'\x7F', U'\x80', U'\x7FF', U'\x800', U'\xFFFD',
                                     U'\xFFFF', U'\x10000', U'\x10FFFF'}) {
        SCOPED_TRACE(static_cast<std::uint32_t>(codePoint));
        const std::string encoded = encodeUtf8(codePoint);
        EXPECT_THAT(codePoints(encoded), ElementsAre(codePoint));
        EXPECT_EQ(decodeUtf8Lossy(encoded), encoded);
    }
    // A round trip alone would miss an encoder and a splitter that err alike, so fixed bytes are
    // compared too.
    EXPECT_EQ(encodeUtf8(U'\x20AC'), "\xE2\x82\xAC");
    EXPECT_THAT(codePoints("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
                ElementsAre(U'a', U'\xE9', U'\x20AC', U'\x1F600'));
    // The literal is split because a hex escape takes every hex digit that follows: joined, it
    // would read as \x82A.
    EXPECT_THAT(codePoints("\xE2\x82"
                           "A"),
                ElementsAre(U'\xFFFD', U'A'));
}

} // namespace
} // namespace glowmere
