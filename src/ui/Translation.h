#pragma once

#include "translation/Translations.h"

#include <QString>
#include <cstddef>

namespace glowmere::ui {

// Loads the catalogue of the user's language (Translations::install) and
// lays the interface out in that language's direction: a right-to-left
// language mirrors it, as Qt does for its own catalogues' languages. Returns
// the catalogue's language, empty when the interface stays English.
QString installTranslations(const QLocale& locale = QLocale::system(),
                            const QStringList& folders = Translations::folders());

// A text the widgets own, looked up like the core's (translation/Translations.h).
QString translated(const char* english);

// A text that counts, such as "%n percent": the language's plural form for
// `count`, with %n replaced by it. The middle argument is where the
// translation tools read a disambiguation; the lookup has none, so it is
// always nullptr.
QString translated(const char* english, std::nullptr_t, int count);

} // namespace glowmere::ui
