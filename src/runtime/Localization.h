#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace glowmere::Localization {

// A user-visible text in the user's language. The English text is the key;
// until the interface installs a translator the text is returned as it is.
std::string localized(std::string_view english);

// A localized text whose key holds "%1" where the argument goes, such as
// "Couldn't turn %1 back on." The argument is shown as it is.
std::string localizedFormat(std::string_view englishKey, std::string_view argument);

// A localized text with several arguments, "%1" to "%9" in the key standing
// for them in order, such as "%1 of %2 can only be read." A translation may
// put them in another order; an argument's own text is never read for
// placeholders.
std::string localizedFormat(std::string_view englishKey,
                            std::initializer_list<std::string_view> arguments);

// Installs the lookup the interface provides (Qt's translation in the program).
void setTranslator(std::function<std::string(std::string_view)> translator);

} // namespace glowmere::Localization
