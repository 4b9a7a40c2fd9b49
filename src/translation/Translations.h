// The catalogues of the user's language: found beside the program (installed
// or in the build tree), chosen from the locale the session gives
// (LANGUAGE's list first, then LC_ALL, LC_MESSAGES and LANG, as Qt reads
// them), and routed to the core's Localization. Both executables load them:
// the interface and the command line speak the user's language. The probe,
// the diagnosis and the log never load them; they stay English for the bug
// reports they go into.

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace glowmere::Translations {

// The one translation context of every text, the core's and the widgets':
// the English text is the key.
inline constexpr const char* context = "Glowmere";

// The folders looked in, in order: the installed one beside the executable
// (<prefix>/bin/../share/glowmere/translations), then the build tree's.
QStringList folders();

// Routes the core's texts through Qt's lookup, and loads the catalogue of
// the first language of `locale` that has one (none for English) from the
// first folder that holds it. Call once the application object exists.
// Returns the catalogue's language ("de", "pt_BR"), or an empty text when
// the interface stays English.
QString install(const QLocale& locale = QLocale::system(), const QStringList& folders = folders());

} // namespace glowmere::Translations
