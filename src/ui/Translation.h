#pragma once

#include <QString>

namespace glowmere::ui {

// The one translation context of the interface: the core's texts and the
// widgets' own are looked up under it, with the English text as the key.
inline constexpr const char* translationContext = "Glowmere";

// Routes the core's Localization through Qt's translation lookup. Call once
// the application object exists.
void installTranslator();

// A text the widgets own, looked up like the core's.
QString translated(const char* english);

} // namespace glowmere::ui
