#pragma once

#include <string>
#include <vector>

namespace glowmere::ui::logic {

// The two steps of an action row: "Run" asks, "Confirm" runs, "Cancel" steps
// back. Nothing runs without both presses.
class ActionConfirmation {
public:
    enum class Button { run, cancel, confirm };

    struct Face {
        Button button;
        std::string title;
        // Shown in the warning colour.
        bool destructive;

        bool operator==(const Face&) const = default;
    };

    bool confirming() const { return confirming_; }
    // "Run" while idle; "Cancel" and "Confirm" while confirming.
    std::vector<Face> buttons() const;
    // True when the press asks for the action to run now. A button that is
    // not offered in the current step does nothing.
    bool press(Button button);

private:
    bool confirming_ = false;
};

} // namespace glowmere::ui::logic
