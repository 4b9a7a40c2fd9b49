#pragma once

#include "platform/store/MemoryDefaults.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere::DefaultsFile {

// The settings file is one JSON object. Each member is a key of the store;
// its value is an object with exactly one member that names the value's kind
// and holds the value:
//
//   {
//     "capabilities.16-2-0": {"data": "{\"raw\":\"vcp(10)\",\"codes\":[16],\"values\":[]}"},
//     "controlMode.16-2-0": {"text": "ddc"},
//     "focusInput.16-2-0": {"integer": 17},
//     "software.16-2-0": {"dictionary": {"brightness": 0.8, "contrast": 0.5}}
//   }
//
// "data" holds JSON data as a string of its exact bytes, "integer" a whole
// number in the signed 64-bit range, "text" a string, "dictionary" an object
// of numbers (a member of another type is left out of the dictionary read,
// and so of the file once it is written again). Keys are written in sorted
// order.

// Members that are not one of these kinds, kept as their exact text in the
// file so that rewriting the file does not lose or change them.
using Unreadable = std::map<std::string, std::string, std::less<>>;

// A member as the file held it: the value read and the member's exact text,
// written back as it was while the value stays the same (a number the
// program keeps but never reads is not rendered anew).
struct Original {
    DefaultsValue value;
    std::string text;
};
using Originals = std::map<std::string, Original, std::less<>>;

struct Contents {
    MemoryDefaults::Values values;
    Unreadable unreadable;
    Originals originals;
};

// The contents of a settings file; absent when the text is not a JSON object
// or nests deeper than 512 levels, the object itself being the first.
std::optional<Contents> decode(std::string_view text);

struct Encoded {
    std::string text;
    // Keys left out of the text because a key or value is not valid UTF-8,
    // which JSON cannot carry.
    std::vector<std::string> leftOut;
};

// The file's text for these values and the unreadable members found earlier;
// a value replaces an unreadable member of the same key. A value equal to
// its original is written as the original text. Non-finite numbers of a
// dictionary have no JSON form and are left out of it.
Encoded encode(const MemoryDefaults::Values& values, const Unreadable& unreadable,
               const Originals& originals = {});

} // namespace glowmere::DefaultsFile
