#pragma once

#include "model/ExternalDisplay.h"
#include "runtime/Observable.h"

#include <QWidget>
#include <functional>
#include <memory>

class QAbstractButton;

namespace glowmere::ui {

class KeyedStack;

// "More Monitor Settings": a disclosure whose label toggles it with a single
// click anywhere on it, over one section per group of further features, each
// titled with the group's name and holding a row per feature. Rows follow
// the display's features: a row stays while its feature does.
class MoreSettings : public QWidget {
    Q_OBJECT

public:
    using OnToggle = std::function<void(bool expanded)>;

    MoreSettings(std::shared_ptr<ExternalDisplay> display, bool expanded, OnToggle onToggle,
                 QWidget* parent = nullptr);

    bool isExpanded() const;
    QAbstractButton& label() const { return *label_; }
    QWidget& groups() const;

private:
    void setExpanded(bool expanded);
    void sync();

    const std::shared_ptr<ExternalDisplay> display_;
    QAbstractButton* label_;
    KeyedStack* groups_;
    OnToggle onToggle_;
    Subscription features_;
};

} // namespace glowmere::ui
