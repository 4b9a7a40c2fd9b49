#pragma once

#include "runtime/Observable.h"

#include <QObject>
#include <vector>

class QComboBox;

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class SettingsSection;

// The General section's rows "Dim when idle" (never, or after some minutes
// without input) and "While idle" (dim to the share, or apply one of the
// stored scenes), where the session tells its idle time. Lives as a child
// of the section it adds its rows to.
class IdleOptions : public QObject {
    Q_OBJECT

public:
    IdleOptions(SettingsSection& general, DisplayManager& manager);

    // Null where the session does not tell its idle time.
    QComboBox* dimWhenIdle() const { return picker_; }

private:
    void listTargets();

    DisplayManager& manager_;
    QComboBox* picker_ = nullptr;
    QComboBox* target_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace glowmere::ui
