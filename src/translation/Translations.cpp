#include "translation/Translations.h"

#include "runtime/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <string>

namespace glowmere::Translations {

namespace {

// The catalogue's file name is "glowmere_<language>.qm".
constexpr const char* catalogueName = "glowmere";
// The name of the translator install() leaves with the application object,
// so that a later install replaces it rather than stacking a second one.
constexpr const char* translatorName = "glowmere-catalogue";

QString languageOf(const QTranslator& translator) {
    return QFileInfo(translator.filePath())
        .completeBaseName()
        .mid(static_cast<int>(qstrlen(catalogueName)) + 1);
}

} // namespace

QStringList folders() {
    const QString executableFolder = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(executableFolder + QStringLiteral("/../share/glowmere/translations")),
            QDir::cleanPath(executableFolder + QStringLiteral("/../translations"))};
}

QString install(const QLocale& locale, const QStringList& folders) {
    // Owned by the application object, which outlives every lookup; deleting
    // the one installed before takes it out of the lookup.
    delete QCoreApplication::instance()->findChild<QTranslator*>(
        QString::fromLatin1(translatorName), Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(QString::fromLatin1(translatorName));
    bool loaded = false;
    for (const QString& folder : folders) {
        if (translator->load(locale, QString::fromLatin1(catalogueName), QStringLiteral("_"),
                             folder)) {
            loaded = true;
            break;
        }
    }
    // The core's texts go through Qt's lookup whether or not a catalogue was
    // found, so that a catalogue installed later is heard too.
    Localization::setTranslator([](std::string_view english) {
        const std::string key(english);
        return QCoreApplication::translate(context, key.c_str()).toStdString();
    });
    if (!loaded || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return {};
    }
    return languageOf(*translator);
}

} // namespace glowmere::Translations
