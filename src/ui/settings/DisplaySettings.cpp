/*
 * Builds the settings rows of one external display and keeps them in step with its model. The
 * constructor creates the widgets, connects what the user does to the model's observables and
 * subscribes to those same observables. A handler therefore only writes to the model; the rows
 * change when the model's notification runs sync(), which reads everything again. Changes from
 * elsewhere take the same path, so no widget holds state of its own except whether the
 * capabilities string is unfolded. The inputs can also change inside the input source feature,
 * whose options are followed by a separate subscription that moves whenever the feature object is
 * replaced.
 */
#include "ui/settings/DisplaySettings.h"

#include "ui/Translation.h"
#include "ui/controls/BusyIndicator.h"
#include "ui/controls/DisclosureLabel.h"
#include "ui/logic/settings/DisplaySettings.h"
#include "ui/popover/KeyedStack.h"
#include "ui/settings/InputSettingsRow.h"
#include "ui/style/Style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace glowmere::ui {

namespace Settings = logic::DisplaySettings;
using LoadState = ExternalDisplay::LoadState;

namespace {

// The label has no parent yet; the layout it is added to gives it one. Plain text keeps Qt from
// reading a text with angle brackets as markup.
QLabel* caption(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Style::setText(*label, Style::TextStyle::caption, Style::Tone::secondary);
    return label;
}

// The items change after the picker is first shown, so its width has to follow its contents.
QComboBox* picker(const char* name) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// Gives the picker these items, unless it has them, and selects the value.
void fill(QComboBox& combo, const std::vector<Settings::Choice>& choices, std::uint16_t value) {
    // Filling is not a choice by the user, so nobody listening to the picker hears of it.
    const QSignalBlocker blocker(&combo);
    // An unchanged list keeps its items, so a sync for an unrelated change does not rebuild it.
    // When the counts differ, say three items against two choices, the loop is skipped, and at()
    // cannot run past the end.
    bool same = combo.count() == static_cast<int>(choices.size());
    for (int i = 0; same && i < combo.count(); ++i) {
        const auto& choice = choices.at(static_cast<std::size_t>(i));
        same = combo.itemText(i) == QString::fromStdString(choice.title) &&
               combo.itemData(i).toUInt() == choice.value;
    }
    if (!same) {
        combo.clear();
        for (const auto& choice : choices) {
            combo.addItem(QString::fromStdString(choice.title),
                          QVariant::fromValue<uint>(choice.value));
        }
    }
    // The values are stored and looked up as uint, so the variants compare alike. A value that is
    // not among the choices gives -1, which leaves the picker with nothing selected.
    combo.setCurrentIndex(combo.findData(QVariant::fromValue<uint>(value)));
}

// Narrowing loses nothing here: fill() stored the item's data from a 16-bit value.
std::uint16_t chosenValue(const QComboBox& combo, int index) {
    return static_cast<std::uint16_t>(combo.itemData(index).toUInt());
}

} // namespace

// The base class is initialised before display_, so the title is read from the parameter before it
// is moved from. After that the parameter is empty, and the body has to use display_.
DisplaySettings::DisplaySettings(std::shared_ptr<ExternalDisplay> display, QWidget* parent)
    : SettingsSection(QString::fromStdString(display->name), parent), display_(std::move(display)),
      controlMode_(picker("controlMode")), detail_(caption(QString(), "controlModeDetail")),
      noInputs_(new QLabel(translated("The monitor has not reported its inputs yet."))),
      inputRows_(new KeyedStack(6)), macInput_(picker("macInput")),
      focusInput_(picker("focusInput")), addInput_(new QPushButton), addMenu_(new QMenu(this)),
      restore_(new QPushButton(translated("Restore Detected Inputs"))),
      reread_(new QPushButton(translated("Reread Monitor Capabilities"))),
      busy_(new BusyIndicator(14)), capabilities_(new QWidget),
      rawToggle_(new DisclosureLabel(translated("Capabilities string (MCCS)"))), raw_(new QLabel),
      missing_(caption(translated("The monitor did not send its capabilities string, so a "
                                  "default set of controls is used."),
                       "missingCapabilities")) {
    setObjectName("displaySettings");
    // Every section has these rows: a reader hears which display's each is.
    const QString name = QString::fromStdString(display_->name);
    controlMode_->setAccessibleName(translated("Control mode of %1").arg(name));
    macInput_->setAccessibleName(translated("Input of %1 this computer is connected to").arg(name));
    focusInput_->setAccessibleName(
        translated("When turning the computer output to %1 off, switch to").arg(name));
    restore_->setAccessibleName(translated("Restore Detected Inputs of %1").arg(name));
    reread_->setAccessibleName(translated("Reread Capabilities of %1").arg(name));
    rawToggle_->setAccessibleName(translated("Capabilities string (MCCS) of %1").arg(name));

    // The items are added in the order of ControlModes::all and carry no data, so an item's index
    // is its mode's position there. The handler below and sync() both depend on that.
    for (const ControlMode mode : ControlModes::all) {
        controlMode_->addItem(QString::fromStdString(ControlModes::title(mode)));
    }
    addLabelledRow(translated("Control mode"), controlMode_);
    // QComboBox sends activated only when the user picks an item, not on setCurrentIndex(), so
    // what sync() selects is not written back to the model.
    connect(controlMode_, &QComboBox::activated, this, [this](int index) {
        display_->controlMode.set(ControlModes::all.at(static_cast<std::size_t>(index)));
    });
    rows().addWidget(detail_);

    noInputs_->setObjectName("noInputs");
    noInputs_->setWordWrap(true);
    Style::setText(*noInputs_, Style::TextStyle::body, Style::Tone::secondary);
    rows().addWidget(noInputs_);
    inputRows_->setObjectName("inputRows");
    rows().addWidget(inputRows_);

    macInputRow_ = addLabelledRow(translated("Input this computer is connected to"), macInput_);
    // chosenInput() turns the picker's number into what the model stores, and pickerValue() in
    // sync() goes the other way. The two have to agree on the number that stands for no input.
    connect(macInput_, &QComboBox::activated, this, [this](int index) {
        display_->macInput.set(Settings::chosenInput(chosenValue(*macInput_, index)));
    });
    focusInputRow_ =
        addLabelledRow(translated("When turning the computer output off, switch to"), focusInput_);
    connect(focusInput_, &QComboBox::activated, this, [this](int index) {
        display_->focusInput.set(Settings::chosenInput(chosenValue(*focusInput_, index)));
    });

    auto* editing = new QHBoxLayout;
    editing->setSpacing(8);
    addInput_->setObjectName("addInput");
    addInput_->setText(translated("Add Input"));
    addInput_->setAccessibleName(translated("Add Input to %1").arg(name));
    // A push button with a menu leaves room for its arrow after the text,
    // which a tool button's drew over it.
    addInput_->setMenu(addMenu_);
    addInput_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    editing->addWidget(addInput_);
    restore_->setObjectName("restoreInputs");
    editing->addWidget(restore_);
    editing->addStretch(1);
    rows().addLayout(editing);
    // Without a custom list the model's notification leads to sync(), which then hides this
    // button, as it shows only while customInputs has a value.
    connect(restore_, &QPushButton::clicked, this,
            [this] { display_->customInputs.set(std::nullopt); });
    rows().addWidget(caption(translated("Some monitors report the wrong inputs. Adjust the list to "
                                        "match your monitor's physical inputs."),
                             "inputsHint"));

    auto* reread = new QHBoxLayout;
    reread->setSpacing(8);
    reread_->setObjectName("reread");
    reread->addWidget(reread_);
    busy_->setObjectName("rereadProgress");
    reread->addWidget(busy_, 0, Qt::AlignVCenter);
    reread->addStretch(1);
    rows().addLayout(reread);
    // The click only starts the load. The button's enabled state and the busy indicator follow
    // loadState through sync().
    connect(reread_, &QPushButton::clicked, this, [this] { spawn(display_->load(true)); });

    // One container holds the toggle, the string and the note, so sync() can take all three out of
    // the layout together.
    auto* area = new QVBoxLayout(capabilities_);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(6);
    rawToggle_->setObjectName("capabilitiesDisclosure");
    area->addWidget(rawToggle_);
    raw_->setObjectName("capabilitiesText");
    // The string comes from the monitor and has to appear as sent, not be taken for rich text.
    raw_->setTextFormat(Qt::PlainText);
    raw_->setWordWrap(true);
    raw_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont mono = Style::font(Style::TextStyle::caption);
    mono.setFamily(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    raw_->setFont(mono);
    raw_->hide();
    area->addWidget(raw_);
    area->addWidget(missing_);
    rows().addWidget(capabilities_);
    // The toggle shows and hides the string directly, without the model. sync() reads isChecked()
    // for the same reason: a later sync must neither open nor close what the user set.
    connect(rawToggle_, &DisclosureLabel::toggled, raw_, &QWidget::setVisible);

    // The argument is generic because the observables hold different types, and ignored because
    // sync() reads the model itself.
    const auto resync = [this](const auto&) { sync(); };
    // A new feature list can bring a new input source feature, so the options subscription is
    // moved to it before the rows are drawn.
    subscriptions_.push_back(display_->features.subscribe([this](const auto&) {
        watchInputFeature();
        sync();
    }));
    subscriptions_.push_back(display_->customInputs.subscribe(resync));
    // The hidden inputs and the nicknames are shown by the input rows, which syncInputs() brings
    // up to date.
    subscriptions_.push_back(display_->hiddenInputs.subscribe(resync));
    subscriptions_.push_back(display_->inputAliases.subscribe(resync));
    subscriptions_.push_back(display_->macInput.subscribe(resync));
    subscriptions_.push_back(display_->focusInput.subscribe(resync));
    subscriptions_.push_back(display_->loadState.subscribe(resync));
    subscriptions_.push_back(display_->capabilities.subscribe(resync));
    subscriptions_.push_back(display_->controlMode.subscribe(resync));
    // The display may have loaded before this section was built, so its present feature and values
    // are taken up here rather than at the next change.
    watchInputFeature();
    sync();
}

DisplaySettings::~DisplaySettings() = default;

// Ties inputOptions_ to the input source feature the display has now. The same pointer means the
// subscription still fits, also when both are null. Otherwise the assignment replaces the old
// subscription, with an empty one if the feature is gone. inputFeature_ shares ownership, so the
// feature lives at least as long as it is being watched.
void DisplaySettings::watchInputFeature() {
    const auto feature = display_->feature(Settings::inputSourceCode);
    if (feature == inputFeature_) {
        return;
    }
    inputFeature_ = feature;
    inputOptions_ =
        feature ? feature->options.subscribe([this](const auto&) { sync(); }) : Subscription();
}

// The rows come in the order of the display's inputs, and an input that has no row yet is left
// out, so the result can be shorter than the list.
std::vector<InputSettingsRow*> DisplaySettings::inputRows() const {
    std::vector<InputSettingsRow*> rows;
    for (const std::uint16_t input : display_->inputs()) {
        if (auto* row = inputRow(input)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The key has to be made up exactly as in syncInputs(), with the input as its number and the other
// parts empty, or the row is not found.
InputSettingsRow* DisplaySettings::inputRow(std::uint16_t input) const {
    return inputRows_->view<InputSettingsRow>({0, nullptr, nullptr, input});
}

// Draws the whole section from the model, whichever value changed, and may run any number of
// times. It must not write to the model, since its observables call it.
void DisplaySettings::sync() {
    const ControlMode mode = display_->controlMode.get();
    {
        const QSignalBlocker blocker(controlMode_);
        for (std::size_t i = 0; i < ControlModes::all.size(); ++i) {
            if (ControlModes::all.at(i) == mode) {
                controlMode_->setCurrentIndex(static_cast<int>(i));
            }
        }
    }
    detail_->setText(QString::fromStdString(ControlModes::detail(mode)));

    syncInputs();
    // Both pickers offer the display's inputs and differ in the title passed along. fill() runs on
    // each sync because the inputs or their names may have changed.
    fill(*macInput_, Settings::inputChoices(*display_, translated("Not sure").toStdString()),
         Settings::pickerValue(display_->macInput.get()));
    fill(*focusInput_, Settings::inputChoices(*display_, translated("Don't switch").toStdString()),
         Settings::pickerValue(display_->focusInput.get()));
    syncAddMenu();
    restore_->setVisible(display_->customInputs.get().has_value());

    const LoadState state = display_->loadState.get();
    const bool hasWorker = display_->worker != nullptr;
    reread_->setEnabled(Settings::canReread(state, hasWorker));
    busy_->setVisible(state == LoadState::loading);

    const auto& caps = display_->capabilities.get();
    const auto area = Settings::capabilitiesArea(caps.has_value(), hasWorker, state);
    rawToggle_->setVisible(area == Settings::CapabilitiesArea::rawString);
    // Without capabilities the label is emptied, so a string from an earlier load does not stay
    // behind.
    raw_->setText(caps ? QString::fromStdString(caps->raw) : QString());
    // Two conditions have to hold: there is a string to show, and the user has unfolded it.
    raw_->setVisible(area == Settings::CapabilitiesArea::rawString && rawToggle_->isChecked());
    missing_->setVisible(area == Settings::CapabilitiesArea::missingNote);
    capabilities_->setVisible(area != Settings::CapabilitiesArea::nothing);
}

// Shows either the note or the rows with their two pickers, then matches the rows to the display's
// inputs. With inputs 15 and 17 the note is hidden and the stack gets two keys, numbered 15 and
// 17; with none, the note stands alone and the stack gets an empty list.
void DisplaySettings::syncInputs() {
    const std::vector<std::uint16_t> inputs = display_->inputs();
    // The pickers go with the rows: without inputs there is nothing to pick.
    noInputs_->setVisible(inputs.empty());
    // A monitor that does not answer DDC/CI never reports its inputs.
    noInputs_->setText(
        display_->loadState.get() == ExternalDisplay::LoadState::unavailable
            ? translated("The monitor does not answer DDC/CI, so it cannot report its inputs. "
                         "Add the ones it has with Add Input.")
            : translated("The monitor has not reported its inputs yet."));
    // The cast gives the list's elements one common type; KeyedStack* and QWidget* side by side
    // would not compile.
    for (QWidget* part : {static_cast<QWidget*>(inputRows_), macInputRow_, focusInputRow_}) {
        part->setVisible(!inputs.empty());
    }
    std::vector<KeyedStack::Key> keys;
    for (const std::uint16_t input : inputs) {
        keys.push_back({0, nullptr, nullptr, input});
    }
    // The key's number was made from a 16-bit input just above, so casting it back is exact.
    inputRows_->update(keys, [this](const KeyedStack::Key& key) -> QWidget* {
        return new InputSettingsRow(display_, static_cast<std::uint16_t>(key.number));
    });
    // A row from an earlier update does not watch the model itself, so each one is told to read
    // its switch and nickname again.
    for (InputSettingsRow* row : inputRows()) {
        row->sync();
    }
}

// Rebuilds the menu only when the values it offers differ, in number or in order. With 15 and 17
// in the menu and only 17 left to add, the sizes differ and the items are made anew; the same two
// values leave it untouched.
void DisplaySettings::syncAddMenu() {
    const auto choices = Settings::addableInputs(*display_);
    const QList<QAction*> actions = addMenu_->actions();
    bool same = actions.size() == static_cast<qsizetype>(choices.size());
    for (qsizetype i = 0; same && i < actions.size(); ++i) {
        same = actions.at(i)->data().toUInt() == choices.at(static_cast<std::size_t>(i)).value;
    }
    if (same) {
        return;
    }
    // An item may be what changed the list: it goes once its handler is done.
    for (QAction* action : actions) {
        addMenu_->removeAction(action);
        action->deleteLater();
    }
    for (const auto& choice : choices) {
        QAction* action = addMenu_->addAction(QString::fromStdString(choice.title));
        action->setData(QVariant::fromValue<uint>(choice.value));
        // The handler runs long after the local list of choices is gone, so it captures a copy of
        // the number and not the loop's reference.
        const std::uint16_t input = choice.value;
        connect(action, &QAction::triggered, this, [this, input] { display_->addInput(input); });
    }
}

} // namespace glowmere::ui
