/*
 * Lists the external AV services found in a registry walk and assigns them to display ids. The
 * walk carries the attributes of the last framebuffer node forward to the next service it can
 * create, so it relies on a framebuffer coming before its service. match() then scores each
 * remaining entry against a display by vendor, model and serial number, and takes the best one out
 * of the pool. Displays earlier in the list therefore choose first.
 */
#include "platform/locator/AVServiceLocator.h"

#include "platform/locator/PrivateAPI.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <limits>

namespace glowmere::AVServiceLocator {

namespace {

struct PendingAttributes {
    std::optional<std::string> edidUUID;
    std::optional<std::uint32_t> serial;
    std::optional<std::string> productName;
};

const PropertyValue* find(const PropertyDictionary& dictionary, std::string_view key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &found->second;
}

// Each attribute is optional on its own: a missing or wrongly typed property leaves its field
// empty and keeps what was found before it.
PendingAttributes framebufferAttributes(const RegistryEntry& entry) {
    PendingAttributes attributes;
    if (const auto uuid = entry.property("EDID UUID"); uuid && uuid->text()) {
        attributes.edidUUID = *uuid->text();
    }
    const auto displayAttributes = entry.property("DisplayAttributes");
    if (!displayAttributes || !displayAttributes->dictionary()) {
        return attributes;
    }
    const PropertyValue* product = find(*displayAttributes->dictionary(), "ProductAttributes");
    if (product == nullptr || !product->dictionary()) {
        return attributes;
    }
    // The range check comes before the cast, which would otherwise wrap a negative or too large
    // number into a plausible serial.
    if (const PropertyValue* serial = find(*product->dictionary(), "SerialNumber");
        serial != nullptr && serial->number() && *serial->number() >= 0 &&
        *serial->number() <= std::numeric_limits<std::uint32_t>::max()) {
        attributes.serial = static_cast<std::uint32_t>(*serial->number());
    }
    if (const PropertyValue* name = find(*product->dictionary(), "ProductName");
        name != nullptr && name->text()) {
        attributes.productName = *name->text();
    }
    return attributes;
}

bool isExternalProxy(const RegistryEntry& entry) {
    const auto location = entry.property("Location");
    return location && location->text() && *location->text() == "External";
}

// Parses the whole text as an unsigned hexadecimal number.
std::optional<std::uint32_t> parseHex(const std::vector<char32_t>& digits) {
    // Eight hexadecimal digits are the most that fit 32 bits, so the loop below cannot overflow.
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char32_t digit : digits) {
        std::uint32_t nibble = 0;
        if (digit >= U'0' && digit <= U'9') {
            nibble = digit - U'0';
        } else if (digit >= U'a' && digit <= U'f') {
            nibble = digit - U'a' + 10;
        } else if (digit >= U'A' && digit <= U'F') {
            nibble = digit - U'A' + 10;
        } else {
            return std::nullopt;
        }
        // For "10AC" the value goes 1, 16, 266, 4268, which is 0x10AC.
        value = value * 16 + nibble;
    }
    return value;
}

// Adds 1 for the vendor, 2 for the model and 4 for the serial number, so totals run from 0 to 7
// and a matching serial outweighs vendor and model together (3).
int score(const Entry& entry, DisplayID id, const DisplayServices& displays) {
    int total = 0;
    if (entry.edidUUID) {
        const std::vector<char32_t> uuid = codePoints(*entry.edidUUID);
        // Bounded by the size, so a text shorter than four characters is not read past its end.
        const std::vector<char32_t> vendorText(
            uuid.begin(), uuid.begin() + std::min<std::size_t>(4, uuid.size()));
        if (const auto vendor = parseHex(vendorText);
            vendor && *vendor == displays.vendorNumber(id)) {
            total += 1;
        }
        if (uuid.size() >= 8) {
            const std::vector<char32_t> modelText(uuid.begin() + 4, uuid.begin() + 8);
            if (const auto model = parseHex(modelText)) {
                // The text holds the model's low byte first: "3412" parses to 0x3412 and is
                // swapped to 0x1234 before the comparison.
                const std::uint32_t swapped = (*model & 0xFF) * 256 + (*model >> 8);
                if (swapped == displays.modelNumber(id)) {
                    total += 2;
                }
            }
        }
    }
    // A serial of 0 earns nothing, so two monitors that both report 0 are not taken for a match.
    if (entry.serial && *entry.serial != 0 && *entry.serial == displays.serialNumber(id)) {
        total += 4;
    }
    return total;
}

} // namespace

std::vector<Entry> externalServices(const std::shared_ptr<const Registry>& registry) {
    std::vector<Entry> entries;
    if (!registry) {
        return entries;
    }
    const auto iterator = registry->createIterator();
    if (!iterator) {
        return entries;
    }
    const auto slots = PrivateAPI::slots();
    PendingAttributes pending;
    while (const auto node = iterator->next()) {
        const RegistryNodeKind kind = node->kind();
        if (kind == RegistryNodeKind::framebuffer) {
            // Replaces everything gathered before, so attributes of a framebuffer without a
            // service do not leak into the next one.
            pending = framebufferAttributes(*node);
        } else if (kind == RegistryNodeKind::avService) {
            if (!isExternalProxy(*node) || !slots->avCreate) {
                continue;
            }
            auto service = slots->avCreate(*node);
            if (!service) {
                continue;
            }
            entries.push_back(Entry{std::move(service), std::move(pending.edidUUID), pending.serial,
                                    std::move(pending.productName)});
            // A further service without a framebuffer of its own in between gets empty attributes,
            // not those already given away.
            pending = PendingAttributes{};
        }
    }
    return entries;
}

std::map<DisplayID, Entry> match(const std::vector<DisplayID>& displays,
                                 const std::vector<Entry>& entries,
                                 const DisplayServices& services) {
    std::map<DisplayID, Entry> result;
    std::vector<Entry> remaining = entries;
    for (const DisplayID id : displays) {
        if (remaining.empty()) {
            continue;
        }
        std::size_t best = 0;
        // Below the lowest score, so the first entry becomes the best even with 0. The strict
        // comparison then leaves ties with the earlier entry.
        int bestScore = -1;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            const int candidate = score(remaining[i], id, services);
            if (candidate > bestScore) {
                best = i;
                bestScore = candidate;
            }
        }
        // A score of 0 is accepted only when a single entry is left. With two entries that both
        // score 0 the display stays out of the result and both remain for the next ids.
        if (bestScore > 0 || remaining.size() == 1) {
            result.insert_or_assign(id, remaining[best]);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(best));
        }
    }
    return result;
}

} // namespace glowmere::AVServiceLocator
