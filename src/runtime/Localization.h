#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace glowmere::Localization {

// A user-visible text in the user's language. The English text is the key;
// until the interface installs a translator the text is returned as it is.
std::string localized(std::string_view english);

// A localized text whose key holds "%1" where the argument goes, such as
// "Couldn't turn %1 back on." The argument is shown as it is.
std::string localizedFormat(std::string_view englishKey, std::string_view argument);

// Installs the lookup the interface provides (Qt's translation in the program).
void setTranslator(std::function<std::string(std::string_view)> translator);

} // namespace glowmere::Localization
