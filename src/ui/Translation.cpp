#include "ui/Translation.h"

#include "translation/Translations.h"

#include <QCoreApplication>

namespace glowmere::ui {

QString translated(const char* english) {
    return QCoreApplication::translate(Translations::context, english);
}

QString translated(const char* english, std::nullptr_t, int count) {
    return QCoreApplication::translate(Translations::context, english, nullptr, count);
}

} // namespace glowmere::ui
