/*
 * Compares the platforms QT_QPA_PLATFORM names with the plugin files on disk. One installed name
 * is enough; only when none is found does the check turn to X11, and it then changes the process's
 * environment, so it has to run before the QApplication reads that variable.
 */
#include "ui/PlatformPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdlib>
#include <fmt/format.h>

namespace glowmere::ui::PlatformPlugin {

namespace {

QString environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? QString() : QString::fromLocal8Bit(value);
}

// The platform names of QT_QPA_PLATFORM, without their options
// ("wayland;xcb" gives wayland and xcb, "offscreen:fontengine=x" offscreen).
QStringList requestedPlatforms() {
    QStringList names;
    for (const QString& entry : environment("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts)) {
        names.append(entry.section(u':', 0, 0).trimmed());
    }
    // An entry such as ":x" leaves an empty name, whose pattern would be libq*.so and match nearly
    // any plugin.
    names.removeAll(QString());
    return names;
}

// The folders Qt looks in for platform plugins.
QStringList pluginFolders() {
    QStringList folders;
    const QString own = environment("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty()) {
        folders.append(own);
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders.append(path + QStringLiteral("/platforms"));
    }
    return folders;
}

// A plugin file for the platform: libqxcb.so for xcb, libqwayland-generic.so
// and libqwayland-egl.so for wayland.
bool isInstalled(const QString& platform, const QStringList& folders) {
    const QString pattern = QStringLiteral("libq") + platform + QStringLiteral("*.so");
    for (const QString& folder : folders) {
        // A folder that doesn't exist lists nothing, so the search simply goes on to the next.
        if (!QDir(folder).entryList({pattern}, QDir::Files).isEmpty()) {
            return true;
        }
    }
    return false;
}

std::string packageHint(const QString& platform) {
    return platform.startsWith(QStringLiteral("wayland")) ? " (on Debian: qt6-wayland)" : "";
}

} // namespace

Check ensureAvailable() {
    const QStringList requested = requestedPlatforms();
    // With no platform named the choice is Qt's own, and the default Check reports it as available
    // without looking at the disk.
    if (requested.isEmpty()) {
        return {};
    }
    const QStringList folders = pluginFolders();
    for (const QString& platform : requested) {
        if (isInstalled(platform, folders)) {
            return {};
        }
    }
    // The sentence names just the first platform asked for, even when several are missing.
    const std::string first = requested.first().toStdString();
    const std::string missing = fmt::format("Qt's platform plugin \"{}\" is not installed{}", first,
                                            packageHint(requested.first()));
    // A DISPLAY that is set counts as an X display; no connection is tried here.
    if (!environment("DISPLAY").isEmpty() && isInstalled(QStringLiteral("xcb"), folders)) {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        return {Check::Result::fellBack, missing + "; using X11 instead"};
    }
    return {Check::Result::missing,
            missing + "; install it, or start the program with another QT_QPA_PLATFORM"};
}

} // namespace glowmere::ui::PlatformPlugin
