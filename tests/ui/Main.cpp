// The widget tests' entry: one QApplication on Qt's offscreen platform for
// every test, with a fixed style and palette and no icon theme, so the
// screenshots show the interface's own drawings the same on every machine.
#include "ui/Translation.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <gtest/gtest.h>

#if defined(__SANITIZE_THREAD__)
// Qt is not built for the thread sanitizer: its threads (the image
// conversions and scaling of screenshots run on Qt's own pool) hand memory
// over through locks the sanitizer cannot see. Only the allocations Qt
// makes itself are left out; every access of our code is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Widgets.so.6\n";
}
#endif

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
    glowmere::ui::installTranslator();
    return RUN_ALL_TESTS();
}
