#pragma once

#include "ctl/CtlBus.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glowmere::ctl {

// The displays a selector names, out of those the program lists.
struct Selection {
    std::vector<Display> displays;
    // "all": the command goes on past a display that cannot take it.
    bool all = false;
};

// Why a selector names no display: a usage error (an empty selector) or a
// refusal (nothing matches, or a name matches more than one display).
struct SelectionProblem {
    int status;
    QString errorName;
    std::string sentence;
};

// A selector is "all", an index from "list", a display key, a display's
// object path, or a name: a whole name (any case) or a part of exactly one
// display's name. A selector that could mean two displays names none.
std::variant<Selection, SelectionProblem> select(const std::vector<Display>& displays,
                                                 std::string_view selector);

} // namespace glowmere::ctl
