/*
 * Picks the DRM connector behind a compositor's head. pairedConnector filters by connector name
 * and by what is already taken, then lets agreement score the EDID of each candidate left. The
 * score only ranks candidates; it never rules one out.
 */
#include "platform/linux/wayland/OutputPairing.h"

#include "platform/edid/Edid.h"
#include "platform/edid/EdidIdentity.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace glowmere::linux_backend {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               // The casts matter because std::tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// How well a DRM connector's EDID agrees with what the compositor says of
// the monitor: the serial counts most, then the model, then the maker (its
// three-letter code, or a name that starts with it).
int agreement(const OutputHead& head, const std::vector<std::uint8_t>& edid) {
    // An EDID that cannot be parsed scores 0, the same as one that matches nothing. The weights 4,
    // 2 and 1 let a serial match outrank model and maker together, 4 against 3.
    const auto info = Edid::parse(edid);
    if (!info) {
        return 0;
    }
    int score = 0;
    if (!head.serialNumber.empty() && (head.serialNumber == info->serialText.value_or("") ||
                                       head.serialNumber == std::to_string(info->serialNumber))) {
        score += 4;
    }
    if (!head.model.empty() && head.model == info->productName.value_or("")) {
        score += 2;
    }
    const auto maker = EdidIdentity::manufacturerLetters(info->manufacturerID);
    if (maker && startsWithIgnoringCase(head.make, *maker)) {
        score += 1;
    }
    return score;
}

} // namespace

const DrmConnector* pairedConnector(const OutputHead& head,
                                    const std::vector<DrmConnector>& connectors,
                                    const std::vector<const DrmConnector*>& taken) {
    const DrmConnector* best = nullptr;
    // Starting below the lowest score lets a candidate with score 0 still win. Ties keep the
    // connector listed first.
    int bestScore = -1;
    for (const DrmConnector& connector : connectors) {
        // Taken connectors are recognised by address, so the pointers must point into this same
        // vector.
        if (connector.name.connector() != head.connector ||
            std::find(taken.begin(), taken.end(), &connector) != taken.end()) {
            continue;
        }
        const int score = agreement(head, connector.edid);
        if (score > bestScore) {
            best = &connector;
            bestScore = score;
        }
    }
    return best;
}

} // namespace glowmere::linux_backend
