#pragma once

#include "model/ExternalDisplay.h"
#include "runtime/Observable.h"
#include "ui/logic/cards/ActionConfirmation.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace glowmere::ui {

// One row of "More Monitor Settings", shaped by the feature's kind: a named
// slider, a picker of values, an action with its confirmation, or a value
// to read.
class FeatureRow : public QWidget {
    Q_OBJECT

public:
    FeatureRow(std::shared_ptr<ExternalDisplay> display, std::shared_ptr<VCPFeature> feature,
               QWidget* parent = nullptr);

    const std::shared_ptr<VCPFeature>& feature() const { return feature_; }

private:
    QLabel* nameLabel();
    void buildSlider();
    void buildChoice();
    void buildAction();
    void buildReadOnly();
    void syncChoice();
    void syncAction();
    void pressAction(logic::ActionConfirmation::Button button);

    const std::shared_ptr<ExternalDisplay> display_;
    const std::shared_ptr<VCPFeature> feature_;
    logic::ActionConfirmation confirmation_;
    QComboBox* choice_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;
    Subscription current_;
    Subscription options_;
};

} // namespace glowmere::ui
