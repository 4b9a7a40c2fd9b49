/*
 * Builds a collapsible list of a display's extra features, grouped under titles. The display's
 * feature list drives it: sync() turns the groups into an ordered list of keys, and
 * KeyedStack::update() calls back for widgets to show for them. The label's checked state is the
 * only record here of whether the list is open, and setExpanded() keeps the list's visibility in
 * step with it.
 */
#include "ui/cards/MoreSettings.h"

#include "ui/Translation.h"
#include "ui/controls/DisclosureLabel.h"
#include "ui/controls/FeatureRow.h"
#include "ui/popover/KeyedStack.h"
#include "ui/style/Style.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

namespace glowmere::ui {

namespace {

constexpr int rowKind = 0;
// A group's title: titleKind plus the group's raw value.
constexpr int titleKind = 100;
constexpr int rowSpacing = 6;
// The stack already puts 6 between neighbours, so a title adds the remaining 6 above itself to
// reach 12.
constexpr int extraSectionSpacing = 12 - rowSpacing;

QLabel* groupTitle(VCPInfo::Group group) {
    auto* title = new QLabel(QString::fromStdString(VCPInfo::title(group)).toUpper());
    title->setObjectName("groupTitle");
    Style::setText(*title, Style::TextStyle::caption2, Style::Tone::tertiary, QFont::DemiBold);
    return title;
}

} // namespace

MoreSettings::MoreSettings(std::shared_ptr<ExternalDisplay> display, bool expanded,
                           OnToggle onToggle, QWidget* parent)
    : QWidget(parent), display_(std::move(display)),
      label_(new DisclosureLabel(translated("More Monitor Settings"))),
      groups_(new KeyedStack(rowSpacing)), onToggle_(std::move(onToggle)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    label_->setObjectName("moreSettingsLabel");
    stack->addWidget(label_);
    groups_->setObjectName("moreSettingsGroups");
    groups_->setContentsMargins(0, 6, 0, 0);
    stack->addWidget(groups_);

    sync();
    features_ = display_->features.subscribe([this](const auto&) { sync(); });
    // Done before the signal is connected, so the initial state does not call onToggle_.
    setExpanded(expanded);
    connect(label_, &QAbstractButton::toggled, this, [this](bool on) {
        // The label already has this state, so the setChecked() inside does not emit toggled
        // again.
        setExpanded(on);
        if (onToggle_) {
            onToggle_(on);
        }
    });
}

QWidget& MoreSettings::groups() const {
    return *groups_;
}

bool MoreSettings::isExpanded() const {
    return label_->isChecked();
}

void MoreSettings::setExpanded(bool expanded) {
    label_->setChecked(expanded);
    groups_->setVisible(expanded);
}

void MoreSettings::sync() {
    std::vector<KeyedStack::Key> keys;
    const auto groups = display_->extraGroups();
    for (const auto& [group, features] : groups) {
        // A group with raw value 2 gets kind 102, and the factory below subtracts 100 to get 2
        // back. Raw values must not be negative, or a title would be taken for a row.
        keys.push_back({titleKind + VCPInfo::rawValue(group)});
        for (const auto& feature : features) {
            keys.push_back({rowKind, feature.get()});
        }
    }
    // The lambda holds groups by reference, so it may run only during this call.
    groups_->update(keys, [this, &groups](const KeyedStack::Key& key) -> QWidget* {
        if (key.kind >= titleKind) {
            return groupTitle(*VCPInfo::groupFromRaw(key.kind - titleKind));
        }
        for (const auto& [group, features] : groups) {
            for (const auto& feature : features) {
                if (feature.get() == key.first) {
                    return new FeatureRow(display_, feature);
                }
            }
        }
        return new QWidget;
    });
    // Sections sit further apart than the rows within them.
    bool first = true;
    for (const KeyedStack::Key& key : keys) {
        if (key.kind >= titleKind) {
            // Set again on every sync, because a title that stays may become the first one or stop
            // being it.
            groups_->view(key)->setContentsMargins(0, first ? 0 : extraSectionSpacing, 0, 0);
            first = false;
        }
    }
}

} // namespace glowmere::ui
