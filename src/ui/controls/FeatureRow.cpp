/*
 * Shows one monitor feature with the control that suits its kind. The constructor picks a single
 * builder by kind, so only the members belonging to that builder are set, and the sync methods may
 * run only after their own builder has created the widgets. User input goes to the display through
 * set() or trigger(), while changes of the feature's observables come back through subscriptions
 * and refresh the row.
 */
#include "ui/controls/FeatureRow.h"

#include "ui/controls/FeatureSlider.h"
#include "ui/controls/SmallButton.h"
#include "ui/logic/controls/FeatureControls.h"
#include "ui/style/Style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace glowmere::ui {

namespace {

// Passing the owner installs the layout on it, so widgets added later become its children.
QHBoxLayout* row(QWidget* owner) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

} // namespace

using logic::ActionConfirmation;

FeatureRow::FeatureRow(std::shared_ptr<ExternalDisplay> display,
                       std::shared_ptr<VCPFeature> feature, QWidget* parent)
    : QWidget(parent), display_(std::move(display)), feature_(std::move(feature)) {
    switch (feature_->info.kind) {
    case VCPInfo::Kind::continuous:
        buildSlider();
        break;
    case VCPInfo::Kind::choice:
        buildChoice();
        break;
    case VCPInfo::Kind::action:
        buildAction();
        break;
    case VCPInfo::Kind::readOnly:
        buildReadOnly();
        break;
    }
}

QLabel* FeatureRow::nameLabel() {
    auto* label = new QLabel(text(feature_->info.name));
    label->setObjectName("name");
    label->setTextFormat(Qt::PlainText);
    label->setFont(Style::font(Style::TextStyle::caption));
    return label;
}

void FeatureRow::buildSlider() {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    stack->addWidget(nameLabel());
    // The slider gets both the display and the feature, so this row needs no subscription of its
    // own for it.
    auto* slider = new FeatureSlider(display_, feature_, logic::FeatureRow::sliderSymbol);
    slider->setObjectName("slider");
    slider->setSpokenName(text(feature_->info.name));
    stack->addWidget(slider);
}

void FeatureRow::buildChoice() {
    auto* layout = row(this);
    QLabel* name = nameLabel();
    layout->addWidget(name);
    layout->addStretch(1);
    choice_ = new QComboBox;
    choice_->setObjectName("choice");
    // Makes the label findable as the combo box's name for accessibility.
    name->setBuddy(choice_);
    choice_->setFont(Style::font(Style::TextStyle::caption));
    choice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choice_->setAttribute(Qt::WA_MacSmallSize);
    layout->addWidget(choice_);
    syncChoice();
    // activated is emitted only when the user picks an item, so the index changes made by
    // syncChoice() are not sent back to the display.
    connect(choice_, &QComboBox::activated, this, [this](int index) {
        const auto value = static_cast<std::uint16_t>(choice_->itemData(index).toUInt());
        display_->set(feature_, value);
    });
    // Either change can alter the items or the selection, so both lead to the same full
    // comparison.
    current_ = feature_->current.subscribe([this](const auto&) { syncChoice(); });
    options_ = feature_->options.subscribe([this](const auto&) { syncChoice(); });
}

// Brings the list and the selection in line with the feature. The items are rebuilt only when
// their count, a title or a value differs, so a change of the current value alone just moves the
// selection.
void FeatureRow::syncChoice() {
    const auto items = logic::FeatureRow::choiceItems(*feature_);
    const QSignalBlocker blocker(choice_);
    bool same = choice_->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < choice_->count(); ++i) {
        const auto& item = items.at(static_cast<std::size_t>(i));
        same =
            choice_->itemText(i) == text(item.title) && choice_->itemData(i).toUInt() == item.value;
    }
    if (!same) {
        choice_->clear();
        for (const auto& item : items) {
            choice_->addItem(text(item.title), QVariant::fromValue<uint>(item.value));
        }
    }
    // findData() returns -1 when no item has the value, which leaves the box with nothing
    // selected. The value is wrapped as uint, just as the items' data was.
    choice_->setCurrentIndex(choice_->findData(
        QVariant::fromValue<uint>(logic::FeatureRow::choiceSelection(*feature_))));
}

// Creates all the buttons up front, in the order they stand in the row; syncAction() then decides
// which of them are visible.
void FeatureRow::buildAction() {
    auto* layout = row(this);
    QLabel* name = nameLabel();
    layout->addWidget(name);
    layout->addStretch(1);
    const auto makeButton = [this, layout](ActionConfirmation::Button button, const char* name) {
        auto* pushButton = new SmallButton(QString());
        pushButton->setObjectName(name);
        layout->addWidget(pushButton);
        connect(pushButton, &QPushButton::clicked, this, [this, button] { pressAction(button); });
        return pushButton;
    };
    run_ = makeButton(ActionConfirmation::Button::run, "run");
    cancel_ = makeButton(ActionConfirmation::Button::cancel, "cancel");
    confirm_ = makeButton(ActionConfirmation::Button::confirm, "confirm");
    // A reader hears the action's name beside "Run".
    name->setBuddy(run_);
    QPalette red = confirm_->palette();
    red.setColor(QPalette::Button, Style::destructiveRed());
    red.setColor(QPalette::ButtonText, Qt::white);
    confirm_->setPalette(red);
    syncAction();
}

// Hides everything first and then shows only the buttons that confirmation_ lists for its present
// state, with the titles it gives them.
void FeatureRow::syncAction() {
    run_->hide();
    cancel_->hide();
    confirm_->hide();
    for (const auto& face : confirmation_.buttons()) {
        QPushButton* button = face.button == ActionConfirmation::Button::run      ? run_
                              : face.button == ActionConfirmation::Button::cancel ? cancel_
                                                                                  : confirm_;
        button->setText(text(face.title));
        button->show();
    }
}

// press() moves the confirmation to its next state and tells whether the action should run now.
// The buttons are refreshed before the trigger, so they already reflect the new state when the
// command goes out.
void FeatureRow::pressAction(ActionConfirmation::Button button) {
    const bool runNow = confirmation_.press(button);
    syncAction();
    if (runNow) {
        display_->trigger(feature_);
    }
}

void FeatureRow::buildReadOnly() {
    auto* layout = row(this);
    layout->addWidget(nameLabel());
    layout->addStretch(1);
    auto* value = new QLabel;
    value->setObjectName("value");
    value->setTextFormat(Qt::PlainText);
    Style::setText(*value, Style::TextStyle::caption, Style::Tone::secondary);
    layout->addWidget(value);
    // Used for the first fill and again for each change. It captures the label by pointer, which
    // works because the label is a child of this row.
    const auto sync = [this, value] {
        value->setText(text(logic::FeatureRow::readOnlyText(*feature_)));
    };
    sync();
    // current_ also serves the choice row; the two never clash because a row has only one kind.
    current_ = feature_->current.subscribe([sync](const auto&) { sync(); });
}

} // namespace glowmere::ui
