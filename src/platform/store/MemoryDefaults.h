#pragma once

#include "platform/seam/UserDefaults.h"

#include <map>
#include <string>
#include <variant>

namespace glowmere {

// A text value, told apart from JSON data, which is kept as a string too.
struct DefaultsText {
    std::string value;
    bool operator==(const DefaultsText&) const = default;
};

// The value of one key of a store, with its kind: JSON data, integer,
// dictionary or text.
using DefaultsValue =
    std::variant<std::string, std::int64_t, UserDefaults::Dictionary, DefaultsText>;

// User defaults kept in memory: for tests, and for the lab unless it asks
// for a file.
class MemoryDefaults : public UserDefaults {
public:
    std::optional<std::string> data(std::string_view key) const override;
    std::optional<std::int64_t> integer(std::string_view key) const override;
    std::optional<std::string> text(std::string_view key) const override;
    std::optional<Dictionary> dictionary(std::string_view key) const override;

    void setData(std::string_view key, std::string bytes) override;
    void setInteger(std::string_view key, std::int64_t value) override;
    void setText(std::string_view key, std::string value) override;
    void setDictionary(std::string_view key, Dictionary value) override;
    void remove(std::string_view key) override;

    using Values = std::map<std::string, DefaultsValue, std::less<>>;
    const Values& values() const { return values_; }

protected:
    // Called after every change, for stores that keep a copy elsewhere.
    virtual void changed() {}
    void replaceAll(Values values) { values_ = std::move(values); }

private:
    template <typename T> std::optional<T> get(std::string_view key) const;
    void put(std::string_view key, DefaultsValue value);

    Values values_;
};

} // namespace glowmere
