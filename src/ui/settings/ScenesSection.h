#pragma once

#include "runtime/Observable.h"
#include "ui/settings/SettingsSection.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace glowmere {
class SceneBook;
}

namespace glowmere::ui {

// The "Scenes" section: each scene with its name, which the user edits to
// rename it, and a button that deletes it; "Save Current as Scene…".
class ScenesSection : public SettingsSection {
    Q_OBJECT

public:
    explicit ScenesSection(SceneBook& scenes, QWidget* parent = nullptr);

    std::vector<QLineEdit*> nameFields() const;
    QPushButton& saveButton() const { return *save_; }
    QLabel& errorText() const { return *error_; }
    // Opens the dialog; the widget tests call it.
    void openSaveDialog();

private:
    void sync();
    void rename(const std::string& name, QLineEdit* field);

    SceneBook& scenes_;
    QWidget* list_;
    QLabel* empty_;
    QLabel* error_;
    QPushButton* save_;
    Subscription changed_;
};

} // namespace glowmere::ui
