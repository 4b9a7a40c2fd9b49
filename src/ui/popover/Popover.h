#pragma once

#include <QWidget>
#include <functional>

namespace glowmere::ui {

// The window that holds the popover's content. As a popup it has no frame
// of the window manager's but a one-point edge of its own (in the palette's
// mid colour, so that it reads over a white window; a compositing window
// manager adds its shadow to popups) and closes at a click anywhere else; as an ordinary window
// (for desktops without a tray) it has a title bar. Either way its size is whatever its owner gives
// it, and the content fills it: the content's own size changes do not reach the window by
// themselves.
class Popover : public QWidget {
    Q_OBJECT

public:
    enum class Kind { popup, window };

    explicit Popover(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // Takes the content; it fills the window.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    // Called each time the window goes out of sight.
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const Kind kind_;
    // Where windows cannot take a pointer grab (Wayland), the popup is a
    // frameless tool window that closes when it loses the focus instead.
    const bool closesOnDeactivation_;
    QWidget* content_ = nullptr;
    std::function<void()> onClosed_;
};

} // namespace glowmere::ui
