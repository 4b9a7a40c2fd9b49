#pragma once

#include "runtime/Observable.h"

#include <QSizeF>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class KeyedStack;

// The popover's content: the header, the manager's last error, the list of
// one card per display (turned-off monitors, external monitors, the built-in
// panel) in a scroll area capped to the screen, and "Settings…" and "Quit".
//
// The cards follow the manager's lists in place: a card stays while its
// display stays in its list; each card shows its controls once its own
// monitor has been read, holding their place while it is. The content
// reports its ideal size, 340 points wide, each time that changes; whoever
// shows it sizes it.
class MenuContent : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 340;

    struct Callbacks {
        std::function<void()> openSettings;
        // The visible height of the screen the popover opens on.
        std::function<double()> screenHeight;
        std::function<void(QSizeF)> sizeChanged;
        std::function<void()> quit;
    };

    MenuContent(DisplayManager& manager, Callbacks callbacks, QWidget* parent = nullptr);
    ~MenuContent() override;

    // The size the content wants: its width, and the height of everything
    // laid out at that width.
    QSize idealSize() const;
    QSize sizeHint() const override { return idealSize(); }

    KeyedStack& list() const { return *list_; }
    // The cards and the no-monitor text, top to bottom.
    std::vector<QWidget*> listedViews() const;
    QScrollArea& listArea() const;
    // Null while there is no error.
    QLabel* errorText() const;
    QPushButton& settingsButton() const { return *settings_; }
    // Gives the keyboard focus to the first slider of the first card that
    // has one, else to the first control; false when there is none.
    bool focusFirstControl();
    QPushButton& quitButton() const { return *quit_; }
    // A line above "Settings…" and "Quit" that says what closing the
    // window does (shown in the window a desktop without a tray gets).
    void showClosingNote(bool shown);
    QLabel& closingNote() const { return *closingNote_; }

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void sync();
    void reportSize();

    DisplayManager& manager_;
    const Callbacks callbacks_;
    QWidget* errorLine_;
    QLabel* errorText_;
    class ListArea;
    ListArea* listArea_ = nullptr;
    KeyedStack* list_;
    QPushButton* settings_;
    QPushButton* quit_;
    QLabel* closingNote_;
    QSize reported_;
    bool tabOrderStale_ = true;
    std::vector<Subscription> subscriptions_;
};

} // namespace glowmere::ui
