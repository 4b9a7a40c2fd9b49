#pragma once

#include <QString>
#include <cstdint>

namespace glowmere::bus {

// The names under which the running program answers on the session bus.
namespace Names {

inline const QString service = QStringLiteral("io.github.glowmere.Glowmere");
inline const QString rootPath = QStringLiteral("/io/github/glowmere/Glowmere");
inline const QString rootInterface = QStringLiteral("io.github.glowmere.Glowmere1");
inline const QString displayInterface = QStringLiteral("io.github.glowmere.Glowmere1.Display");
inline const QString errorPrefix = QStringLiteral("io.github.glowmere.Error.");
inline const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");

// The object of the display with the id.
inline QString displayPath(std::uint32_t id) {
    return rootPath + QStringLiteral("/display/") + QString::number(id);
}

} // namespace Names
} // namespace glowmere::bus
