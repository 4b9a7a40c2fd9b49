#include "ui/Translation.h"

#include "runtime/Localization.h"

#include <QCoreApplication>
#include <string>

namespace glowmere::ui {

void installTranslator() {
    Localization::setTranslator([](std::string_view english) {
        const std::string key(english);
        return QCoreApplication::translate(translationContext, key.c_str()).toStdString();
    });
}

QString translated(const char* english) {
    return QCoreApplication::translate(translationContext, english);
}

} // namespace glowmere::ui
