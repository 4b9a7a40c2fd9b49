#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glowmere::bus {

// Why the bus interface turned a call down. Each reason is the last part of
// a D-Bus error name, io.github.glowmere.Error.<Reason>.
enum class Reason {
    UnknownDisplay,
    UnknownScene,
    UnknownFeature,
    OutOfRange,
    UnknownInput,
    ReadOnly,
    NotAdjustable,
    InvalidArgument,
    NotAvailable,
    Busy,
    Refused,
    DidNotReturn,
    Superseded,
    AccessDenied,
};

std::string_view reasonName(Reason reason);

// A call turned down: the reason and a plain sentence for the user.
struct Refusal {
    Reason reason;
    std::string sentence;

    bool operator==(const Refusal&) const = default;
};

// What a call came to: nothing for success, else why not.
using Outcome = std::optional<Refusal>;

} // namespace glowmere::bus
