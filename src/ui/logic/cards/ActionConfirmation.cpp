/*
 * Holds a two-step prompt in one flag: a run press raises it, and a confirm press counts only
 * while it is raised, so the caller should run the action just when press returns true.
 */
#include "ui/logic/cards/ActionConfirmation.h"

#include "runtime/Localization.h"

namespace glowmere::ui::logic {

using Localization::localized;

std::vector<ActionConfirmation::Face> ActionConfirmation::buttons() const {
    if (!confirming_) {
        return {{Button::run, localized("Run"), false}};
    }
    return {{Button::cancel, localized("Cancel"), false},
            {Button::confirm, localized("Confirm"), true}};
}

bool ActionConfirmation::press(Button button) {
    switch (button) {
    case Button::run:
        confirming_ = true;
        return false;
    case Button::cancel:
        confirming_ = false;
        return false;
    case Button::confirm:
        // A second confirm in a row is dropped here, because the first one has already lowered the
        // flag.
        if (!confirming_) {
            return false;
        }
        confirming_ = false;
        return true;
    }
    return false;
}

} // namespace glowmere::ui::logic
