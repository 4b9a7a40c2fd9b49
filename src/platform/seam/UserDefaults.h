#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace glowmere {

// The per-user key-value store of the program's settings. Each value keeps
// its kind; reading a key as another kind than it was stored gives absent.
// Used from the main thread.
class UserDefaults {
public:
    // The store's own small dictionary type: names to numbers.
    using Dictionary = std::map<std::string, double, std::less<>>;

    virtual ~UserDefaults() = default;

    // JSON data, stored as its bytes.
    virtual std::optional<std::string> data(std::string_view key) const = 0;
    virtual std::optional<std::int64_t> integer(std::string_view key) const = 0;
    virtual std::optional<std::string> text(std::string_view key) const = 0;
    virtual std::optional<Dictionary> dictionary(std::string_view key) const = 0;

    virtual void setData(std::string_view key, std::string bytes) = 0;
    virtual void setInteger(std::string_view key, std::int64_t value) = 0;
    virtual void setText(std::string_view key, std::string value) = 0;
    virtual void setDictionary(std::string_view key, Dictionary value) = 0;
    virtual void remove(std::string_view key) = 0;

    // Writes out whatever is still pending; a store kept in memory has nothing to do.
    virtual void flush() {}
};

} // namespace glowmere
