// The widget tests' entry: one QApplication on Qt's offscreen platform for
// every test, with a fixed style and palette and no icon theme, so the
// screenshots show the interface's own drawings the same on every machine.
#include "translation/Translations.h"
#include "ui/QtSanitizerSuppressions.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform's notes about what it cannot do (size hints, raising
// windows, the popup's keyboard grab, a tray) are not the tests' business.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    for (const char* note : {"propagateSizeHints", "XDG_RUNTIME_DIR", "does not support raise()",
                             "does not support grabbing", "systemTrayWindowChanged"}) {
        if (message.contains(QLatin1String(note))) {
            return;
        }
    }
    standardHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(quietMessages);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(QApplication::style()->standardPalette());
    QIcon::setThemeName("glowmere-tests-without-theme");
    // The tests read the English texts, whatever the machine's language.
    glowmere::Translations::install(QLocale::c(), {});
    return RUN_ALL_TESTS();
}
