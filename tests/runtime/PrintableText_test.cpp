#include "runtime/PrintableText.h"

#include <gtest/gtest.h>
#include <string>

namespace glowmere {
namespace {

TEST(PrintableTextTest, EscapesControlsBidirectionalOverridesBrokenBytesAndTheBackslash) {
    const struct {
        std::string text;
        std::string printed;
    } cases[] = {
        {"DELL U2720Q (prot(monitor))", "DELL U2720Q (prot(monitor))"},
        {"Überbreit · → 27\"", "Überbreit · → 27\""},
        {"\x1B]0;title\x07", "\\x1B]0;title\\x07"},
        {std::string("a\0b\nc\td\x7F", 8), "a\\x00b\\x0Ac\\x09d\\x7F"},
        // C1 controls, as characters and as the bare bytes of a broken sequence.
        {"\xC2\x9B"
         "2J\xC2\x85",
         "\\u009B2J\\u0085"},
        {"\x9B"
         "2J",
         "\\x9B2J"},
        {"abc\xE2\x80\xAE"
         "cba\xE2\x81\xA6\xE2\x80\x8F\xD8\x9C",
         "abc\\u202Ecba\\u2066\\u200F\\u061C"},
        // Not bidirectional controls: the zero-width joiner and the line separator.
        {"\xE2\x80\x8D\xE2\x80\xA8", "\xE2\x80\x8D\xE2\x80\xA8"},
        // Overlong, surrogate, beyond U+10FFFF, cut short.
        {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xE2\x80",
         "\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80\\xE2\\x80"},
        {"\\x1B", "\\\\x1B"},
        {"\xF0\x9F\x96\xA5", "\xF0\x9F\x96\xA5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(printable(c.text), c.printed);
    }
}

} // namespace
} // namespace glowmere
