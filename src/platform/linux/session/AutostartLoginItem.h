#pragma once

#include "platform/seam/LoginItem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace glowmere::linux_backend {

// Opening at login through an XDG autostart entry,
// <config home>/autostart/<application identifier>.desktop, that starts the
// running executable. Used from the main thread.
class AutostartLoginItem final : public LoginItem {
public:
    using Environment = std::function<const char*(const char*)>;

    // $XDG_CONFIG_HOME, or $HOME/.config when that is unset, empty or not
    // absolute; absent without an absolute HOME.
    static std::optional<std::filesystem::path> configHome(const Environment& environment);
    // Null when there is no config home.
    static std::unique_ptr<AutostartLoginItem> fromEnvironment(const Environment& environment);

    explicit AutostartLoginItem(const std::filesystem::path& configHome);

    const std::filesystem::path& entryPath() const { return entry_; }

    // The entry exists and neither hides nor disables itself.
    bool isEnabled() const override;
    // Writes the entry (creating the folder), replacing any that is there.
    std::optional<std::string> registerItem() override;
    // Removes the entry; nothing to do when there is none.
    std::optional<std::string> unregisterItem() override;

private:
    const std::filesystem::path entry_;
};

} // namespace glowmere::linux_backend
