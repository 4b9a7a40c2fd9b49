/*
 * Installs the catalogue and gives the widgets their text lookups, all under the one context that
 * Translations names.
 */
#include "ui/Translation.h"

#include "translation/Translations.h"

#include <QGuiApplication>

namespace glowmere::ui {

QString installTranslations(const QLocale& locale, const QStringList& folders) {
    const QString language = Translations::install(locale, folders);
    // Without a catalogue the texts stay English, so the direction is left to right even for a
    // right-to-left locale.
    QGuiApplication::setLayoutDirection(language.isEmpty() ? Qt::LeftToRight
                                                           : QLocale(language).textDirection());
    return language;
}

QString translated(const char* english) {
    return QCoreApplication::translate(Translations::context, english);
}

QString translated(const char* english, std::nullptr_t, int count) {
    return QCoreApplication::translate(Translations::context, english, nullptr, count);
}

} // namespace glowmere::ui
