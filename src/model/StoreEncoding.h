#pragma once

#include "model/DisabledDisplay.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The JSON data kept in the user defaults for the settings that are not plain
// integers, texts or dictionaries. Encoding gives compact JSON; decoding is
// all or nothing: any element of the wrong type or range makes the whole
// value absent. Numbers must be whole (17, also 17.0) and in range.
namespace glowmere::Store {

// [{"id":3,"key":"16-2-0","name":"Dell"}]: members in this order. A name or
// key that is not valid UTF-8 is written with U+FFFD for the invalid bytes,
// so the list itself is never lost.
std::string encodeDisabledDisplays(const std::vector<DisabledDisplay>& displays);
// Absent unless an array of objects each with an "id" (0 to 2^32-1), a text
// "key" and a text "name"; other members are ignored.
std::optional<std::vector<DisabledDisplay>> decodeDisabledDisplays(std::string_view json);

// An input list in its order: [17,15].
std::string encodeInputList(const std::vector<std::uint16_t>& inputs);
std::optional<std::vector<std::uint16_t>> decodeInputList(std::string_view json);

// An input set in ascending order: [15,17]. Decoding accepts any order and
// repeated values.
std::string encodeInputSet(const std::set<std::uint16_t>& inputs);
std::optional<std::set<std::uint16_t>> decodeInputSet(std::string_view json);

// Input nicknames as an array alternating the input value and its nickname:
// [17,"TV"]. A nickname that is not valid UTF-8 is written with U+FFFD for
// the invalid bytes. Decoding fails on an odd number of elements, a key that
// is not an input value or a nickname that is not a text; a key given twice
// takes its later nickname.
std::string encodeInputAliases(const std::map<std::uint16_t, std::string>& aliases);
std::optional<std::map<std::uint16_t, std::string>> decodeInputAliases(std::string_view json);

} // namespace glowmere::Store
