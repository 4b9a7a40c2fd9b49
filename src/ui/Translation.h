#pragma once

#include <QString>
#include <cstddef>

namespace glowmere::ui {

// A text the widgets own, looked up like the core's (translation/Translations.h).
QString translated(const char* english);

// A text that counts, such as "%n percent": the language's plural form for
// `count`, with %n replaced by it. The middle argument is where the
// translation tools read a disambiguation; the lookup has none, so it is
// always nullptr.
QString translated(const char* english, std::nullptr_t, int count);

} // namespace glowmere::ui
