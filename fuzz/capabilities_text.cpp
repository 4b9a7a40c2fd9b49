// The capabilities string parser on any text, and the stored form of what it
// finds: a parsed record must encode (when its text is UTF-8) and decode back
// to itself.
#include "FuzzSupport.h"
#include "ddc/MonitorCapabilities.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <set>

using namespace glowmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const auto parsed = MonitorCapabilities::parsing(text);
    if (!parsed) {
        return 0;
    }
    fuzz::check(parsed->raw == text, "the record keeps the whole text");
    fuzz::check(!parsed->codes.empty(), "a record names at least one code");
    const std::set<std::uint8_t> unique(parsed->codes.begin(), parsed->codes.end());
    fuzz::check(unique.size() == parsed->codes.size(), "codes are listed once");
    for (const auto& [code, values] : parsed->values) {
        fuzz::check(!values.empty(), "only non-empty value lists are kept");
        fuzz::check(unique.contains(code), "a value list belongs to a listed code");
    }

    const auto encoded = parsed->encode();
    // Sections end at ASCII parentheses, so the model is UTF-8 when the text is.
    fuzz::check(encoded.has_value() == (decodeUtf8Lossy(text) == text),
                "exactly the UTF-8 texts have a stored form");
    if (encoded) {
        fuzz::check(MonitorCapabilities::decode(*encoded) == parsed,
                    "the stored form decodes to the record");
    }
    return 0;
}
