/*
 * Gives displays a stable order and distinct keys. listedBefore compares connectors through
 * naturallyBefore, which walks two texts in step and takes each pair of digit runs as numbers,
 * then falls back to plain text, key and id. busKey searches the manager's shown and offline
 * displays for a twin before it adds the connector.
 */
#include "bus/DisplayOrder.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace glowmere::bus {

namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The run of digits at the start of the text, without its leading zeros.
std::string_view digitsAt(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    std::string_view digits = text.substr(0, end);
    // The last digit stays, so "000" becomes "0" and still compares as a number.
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

// Counts leading zeros too, unlike digitsAt: the walk must step over the whole run, "007" as three
// characters.
std::size_t runLength(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end;
}

} // namespace

bool naturallyBefore(std::string_view first, std::string_view second) {
    while (!first.empty() && !second.empty()) {
        if (isDigit(first.front()) && isDigit(second.front())) {
            const std::string_view a = digitsAt(first);
            const std::string_view b = digitsAt(second);
            // Without leading zeros the longer run is the larger number, so "2" comes before "10"
            // and no conversion can overflow.
            if (a.size() != b.size()) {
                return a.size() < b.size();
            }
            if (a != b) {
                return a < b;
            }
            first.remove_prefix(runLength(first));
            second.remove_prefix(runLength(second));
            continue;
        }
        if (first.front() != second.front()) {
            return first.front() < second.front();
        }
        first.remove_prefix(1);
        second.remove_prefix(1);
    }
    // A text that is the start of the other comes first; equal texts give false, as a sort's
    // strict order needs.
    return first.empty() && !second.empty();
}

std::string busKey(const ExternalDisplay& display, const DisplayManager& manager) {
    const auto isTwin = [&display](const ExternalDisplay& other) {
        return &other != &display && other.id != display.id && other.key == display.key;
    };
    bool twinned = std::any_of(manager.externals.get().begin(), manager.externals.get().end(),
                               [&](const auto& other) { return isTwin(*other); });
    for (const auto& [id, other] : manager.offline.get()) {
        twinned = twinned || isTwin(*other);
    }
    // Without a connector there is nothing to tell twins apart by, so the bare key is returned.
    if (!twinned || display.connector.empty()) {
        return display.key;
    }
    return display.key + "-" + display.connector;
}

bool listedBefore(const ExternalDisplay& first, const ExternalDisplay& second) {
    if (first.connector != second.connector) {
        // A display whose connector is unknown comes after those with one.
        if (first.connector.empty() || second.connector.empty()) {
            return second.connector.empty();
        }
        // "DP-01" and "DP-1" differ as text but tie here, in both directions; the plain comparison
        // below then decides.
        if (naturallyBefore(first.connector, second.connector) ||
            naturallyBefore(second.connector, first.connector)) {
            return naturallyBefore(first.connector, second.connector);
        }
        return first.connector < second.connector;
    }
    return std::tie(first.key, first.id) < std::tie(second.key, second.id);
}

} // namespace glowmere::bus
