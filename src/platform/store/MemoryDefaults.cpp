/*
 * Holds each setting in one map from key to a variant whose alternative is the value's kind. Typed
 * getters go through get, typed setters through put, and put and remove call changed() after
 * altering the map, which lets a derived store save it.
 */
#include "platform/store/MemoryDefaults.h"

namespace glowmere {

template <typename T> std::optional<T> MemoryDefaults::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    // A key holding another kind counts as absent: after setInteger, text for the same key returns
    // nothing.
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

void MemoryDefaults::put(std::string_view key, DefaultsValue value) {
    // Replaces a value of any kind. The map is updated before changed(), since an override may
    // save values() right there; setting an equal value reports a change too.
    values_.insert_or_assign(std::string(key), std::move(value));
    changed();
}

std::optional<std::string> MemoryDefaults::data(std::string_view key) const {
    return get<std::string>(key);
}

std::optional<std::int64_t> MemoryDefaults::integer(std::string_view key) const {
    return get<std::int64_t>(key);
}

std::optional<std::string> MemoryDefaults::text(std::string_view key) const {
    const auto text = get<DefaultsText>(key);
    return text ? std::optional<std::string>(text->value) : std::nullopt;
}

std::optional<UserDefaults::Dictionary> MemoryDefaults::dictionary(std::string_view key) const {
    return get<Dictionary>(key);
}

void MemoryDefaults::setData(std::string_view key, std::string bytes) {
    put(key, std::move(bytes));
}

void MemoryDefaults::setInteger(std::string_view key, std::int64_t value) {
    put(key, value);
}

void MemoryDefaults::setText(std::string_view key, std::string value) {
    put(key, DefaultsText{std::move(value)});
}

void MemoryDefaults::setDictionary(std::string_view key, Dictionary value) {
    put(key, std::move(value));
}

void MemoryDefaults::remove(std::string_view key) {
    const auto found = values_.find(key);
    // Removing an absent key is not a change, so changed() is not called.
    if (found != values_.end()) {
        values_.erase(found);
        changed();
    }
}

} // namespace glowmere
