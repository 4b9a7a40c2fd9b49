#pragma once

#include "manager/SceneBook.h"

#include <QDialog>
#include <map>
#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace glowmere::ui {

// "Save Current as Scene…": a name and a checkbox per feature per display,
// all checked at first, for the values of the displays as they are now.
class SaveSceneDialog : public QDialog {
    Q_OBJECT

public:
    explicit SaveSceneDialog(SceneBook& scenes, QWidget* parent = nullptr);

    QLineEdit& nameField() const { return *name_; }
    // Null when the display offers no such feature.
    QCheckBox* checkBox(const std::string& key, SceneFeature feature) const;
    QPushButton& saveButton() const { return *save_; }
    QLabel& errorText() const { return *error_; }

    // Saves with the name and the checked features; closes on success.
    void save();

private:
    SceneBook& scenes_;
    QLineEdit* name_;
    std::map<std::pair<std::string, SceneFeature>, QCheckBox*> boxes_;
    QPushButton* save_;
    QLabel* error_;
};

} // namespace glowmere::ui
