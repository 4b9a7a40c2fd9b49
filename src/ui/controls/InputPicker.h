#pragma once

#include "model/ExternalDisplay.h"
#include "runtime/Observable.h"
#include "ui/logic/controls/InputGrid.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class AdaptiveGridLayout;
class InputButton;

// The monitor's visible inputs as a grid of buttons that adapts its number of
// columns to its width. The input the monitor shows is highlighted; pressing
// another asks the manager to select it.
class InputPicker : public QWidget {
    Q_OBJECT

public:
    InputPicker(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                logic::InputPicker::Columns columns, QWidget* parent = nullptr);

    std::vector<InputButton*> buttons() const { return buttons_; }
    int columnCount() const;

private:
    // Fits the columns to the widest name.
    void widenColumns();
    // Follows the input feature when the display replaces it.
    void watchInputFeature();
    // Rebuilds the buttons when the inputs change, else updates them.
    void sync();
    void press(std::uint16_t input);

    DisplayManager& manager_;
    const std::shared_ptr<ExternalDisplay> display_;
    const logic::InputPicker::Columns columns_;
    AdaptiveGridLayout* grid_;
    std::vector<InputButton*> buttons_;
    std::shared_ptr<VCPFeature> inputFeature_;
    std::vector<Subscription> subscriptions_;
    Subscription inputCurrent_;
    Subscription inputOptions_;
};

} // namespace glowmere::ui
