#pragma once

#include <QPushButton>

namespace glowmere::ui {

// A push button in the small control size: caption text, as wide as its
// title needs.
class SmallButton : public QPushButton {
    Q_OBJECT

public:
    explicit SmallButton(const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace glowmere::ui
