/*
 * Looks up user-visible text through one process-wide translator and fills numbered placeholders
 * in the result. The translator sits behind a mutex, so it can be replaced while other threads ask
 * for text. Formatting translates the key first and substitutes afterwards, so the placeholders
 * are read from the translated pattern.
 */
#include "runtime/Localization.h"

#include <mutex>

namespace glowmere::Localization {

namespace {

std::mutex& translatorMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<std::string(std::string_view)>& installedTranslator() {
    static std::function<std::string(std::string_view)> translator;
    return translator;
}

} // namespace

std::string localized(std::string_view english) {
    // The translator is copied under the lock and called outside it, so a slow one holds nobody up
    // and one that calls back into these functions doesn't deadlock.
    std::function<std::string(std::string_view)> translator;
    {
        const std::lock_guard lock(translatorMutex());
        translator = installedTranslator();
    }
    return translator ? translator(english) : std::string(english);
}

std::string localizedFormat(std::string_view englishKey, std::string_view argument) {
    // The braces pick the list overload; a plain argument would call this function again.
    return localizedFormat(englishKey, {argument});
}

std::string localizedFormat(std::string_view englishKey,
                            std::initializer_list<std::string_view> arguments) {
    const std::string pattern = localized(englishKey);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        // For a character below '1' this wraps to a huge number, which the range check on the next
        // line keeps from use.
        const auto index = static_cast<std::size_t>(next - '1');
        // With two arguments, "%2: %1 %3" takes the second, then the first, and keeps "%3" as
        // written. A "%" at the end also stays, as next is then '\0'.
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += *(arguments.begin() + index);
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

void setTranslator(std::function<std::string(std::string_view)> translator) {
    const std::lock_guard lock(translatorMutex());
    installedTranslator() = std::move(translator);
}

} // namespace glowmere::Localization
