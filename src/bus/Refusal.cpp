/*
 * Turns a reason into the fixed text that ends its D-Bus error name; callers match on these words,
 * so changing one changes the interface.
 */
#include "bus/Refusal.h"

namespace glowmere::bus {

std::string_view reasonName(Reason reason) {
    switch (reason) {
    case Reason::UnknownDisplay:
        return "UnknownDisplay";
    case Reason::UnknownScene:
        return "UnknownScene";
    case Reason::UnknownFeature:
        return "UnknownFeature";
    case Reason::OutOfRange:
        return "OutOfRange";
    case Reason::UnknownInput:
        return "UnknownInput";
    case Reason::ReadOnly:
        return "ReadOnly";
    case Reason::NotAdjustable:
        return "NotAdjustable";
    case Reason::InvalidArgument:
        return "InvalidArgument";
    case Reason::NotAvailable:
        return "NotAvailable";
    case Reason::Busy:
        return "Busy";
    case Reason::Refused:
        return "Refused";
    case Reason::DidNotReturn:
        return "DidNotReturn";
    case Reason::Superseded:
        return "Superseded";
    case Reason::AccessDenied:
        return "AccessDenied";
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets
    // compilers warn when a new reason lacks its case.
    return "Failed";
}

} // namespace glowmere::bus
