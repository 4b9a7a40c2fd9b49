#pragma once

#include "platform/seam/LoginItem.h"
#include "runtime/Observable.h"
#include "ui/logic/settings/LoginToggle.h"

#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;

namespace glowmere {
class DisplayManager;
class ExternalDisplay;
} // namespace glowmere

namespace glowmere::ui {

class DisplaySettings;
class KeyedStack;
class ToggleSwitch;

// The settings form: "Open at Login", with the reason when the login item
// could not be changed, and "Tray icon" (automatic, light or dark), and one section per external
// monitor, in the manager's order. 460 points wide (more where a large font
// needs it); as tall as its content, from 360 to 720 points, scrolling
// beyond. Its window is resizable and no larger than its screen's available
// area.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 460;
    static constexpr int minimumHeight = 360;
    static constexpr int maximumHeight = 720;

    explicit SettingsView(DisplayManager& manager, QWidget* parent = nullptr);
    ~SettingsView() override;

    QSize sizeHint() const override;

    ToggleSwitch& openAtLogin() const { return *openAtLogin_; }
    QComboBox& trayIconStyle() const { return *trayIcon_; }
    // Null while there is no error.
    QLabel* loginError() const;
    std::vector<DisplaySettings*> sections() const;
    // Null when the display has no section.
    DisplaySettings* section(const ExternalDisplay& display) const;
    QLabel& noMonitorText() const { return *noMonitor_; }

Q_SIGNALS:
    // "Tray icon" was set to another style (stored in the settings).
    void trayIconStyleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();
    DisplaySettings* makeSection(const std::shared_ptr<ExternalDisplay>& display);
    void showLoginState();

    DisplayManager& manager_;
    const std::shared_ptr<LoginItem> loginItem_;
    logic::LoginToggle login_;
    QScrollArea* scroll_;
    QWidget* form_;
    ToggleSwitch* openAtLogin_;
    QComboBox* trayIcon_;
    QLabel* loginError_;
    KeyedStack* sections_;
    QWidget* noMonitorSection_;
    QLabel* noMonitor_;
    std::vector<Subscription> subscriptions_;
};

} // namespace glowmere::ui
