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
    std::function<std::string(std::string_view)> translator;
    {
        const std::lock_guard lock(translatorMutex());
        translator = installedTranslator();
    }
    return translator ? translator(english) : std::string(english);
}

std::string localizedFormat(std::string_view englishKey, std::string_view argument) {
    std::string text = localized(englishKey);
    if (const auto at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, argument);
    }
    return text;
}

void setTranslator(std::function<std::string(std::string_view)> translator) {
    const std::lock_guard lock(translatorMutex());
    installedTranslator() = std::move(translator);
}

} // namespace glowmere::Localization
