#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glowmere {

// What a scene can hold for one display. Each value is kept only when the
// user included it when saving the scene.
enum class SceneFeature {
    brightness,
    contrast,
    volume,
    input,
    softwareBrightness,
    softwareContrast,
    panelBrightness,
};

// The values a scene holds for one display, found again by its display key.
// The name is the display's name when the scene was saved, for messages
// about a display that is not connected.
struct SceneDisplay {
    std::string key;
    std::string name;
    // VCP values of brightness (0x10), contrast (0x12), volume (0x62) and the
    // input source (0x60).
    std::optional<std::uint16_t> brightness{};
    std::optional<std::uint16_t> contrast{};
    std::optional<std::uint16_t> volume{};
    std::optional<std::uint16_t> input{};
    // Fractions from 0 to 1 of the software dimmer and of the built-in panel.
    std::optional<double> softwareBrightness{};
    std::optional<double> softwareContrast{};
    std::optional<double> panelBrightness{};

    bool operator==(const SceneDisplay&) const = default;
};

// A named set of values per display.
struct Scene {
    std::string name;
    std::vector<SceneDisplay> displays{};

    bool operator==(const Scene&) const = default;
};

} // namespace glowmere
