/*
 * Builds the card's sections once and lets sync() decide which of them show. The display model's
 * observables, the current value of its input feature and the card's own confirmation flag all
 * lead to sync(), which derives facts from the model, a layout from the facts, and the widgets'
 * state from the layout. Showing the card starts a load, whose progress comes back through the
 * same subscriptions. setDisplay() swaps the model: it rebuilds the parts bound to the old one,
 * then subscribes and syncs again.
 */
#include "ui/cards/ExternalCard.h"

#include "manager/DisplayManager.h"
#include "platform/locator/PrivateAPI.h"
#include "ui/Translation.h"
#include "ui/cards/CardControls.h"
#include "ui/cards/CardHeader.h"
#include "ui/cards/ControlModeMenu.h"
#include "ui/cards/SoftwareControls.h"
#include "ui/controls/BusyIndicator.h"
#include "ui/controls/SmallButton.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/logic/cards/CardState.h"
#include "ui/logic/cards/CardText.h"
#include "ui/style/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace glowmere::ui {

namespace CardLogic = logic::ExternalCard;

namespace {

// The orange box that asks before the output goes off.
class ConfirmationBox final : public QWidget {
public:
    ConfirmationBox() { setObjectName("confirmation"); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, Style::withAlpha(Style::warningOrange(), 0.12));
    }
};

QPushButton* smallButton(const QString& title, const char* name) {
    auto* button = new SmallButton(title);
    button->setObjectName(name);
    return button;
}

QLabel* captionLabel(bool wrapping) {
    auto* label = new QLabel;
    // Plain text keeps Qt from reading markup into a string that happens to look like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrapping);
    Style::setText(*label, Style::TextStyle::caption, Style::Tone::secondary);
    return label;
}

// Loads the display and clears the flag when done; holds no card.
Task<> loadShown(std::shared_ptr<ExternalDisplay> display, std::shared_ptr<bool> loading) {
    *loading = true;
    co_await display->load(false);
    *loading = false;
}

} // namespace

// makeAccessory() runs inside the initializer list and reads display_ and disabledEntry_, which
// are declared, and so initialized, before header_. sync() touches every section, so it comes
// last, when all of them are made and in the layout.
ExternalCard::ExternalCard(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                           std::optional<DisabledDisplay> disabledEntry, QWidget* parent)
    : Card(parent), manager_(manager), display_(std::move(display)),
      disabledEntry_(std::move(disabledEntry)),
      header_(new CardHeader(QString::fromStdString(display_->name), QString(),
                             CardLogic::Symbols::card, makeAccessory())),
      confirmation_(makeConfirmation()), software_(new SoftwareControls(display_->dimmer)),
      loadingRow_(makeLoadingRow()), controls_(new CardControls(manager, display_)),
      note_(makeNote()) {
    setObjectName("externalCard");
    header_->setObjectName("header");
    software_->setObjectName("softwareControls");
    software_->nameAfter(QString::fromStdString(display_->name));
    for (QWidget* part :
         {static_cast<QWidget*>(header_), confirmation_, static_cast<QWidget*>(software_),
          loadingRow_, static_cast<QWidget*>(controls_), note_}) {
        content().addWidget(part);
    }
    confirmation_->hide();
    subscribe();
    sync();
}

ExternalCard::~ExternalCard() = default;

void ExternalCard::subscribe() {
    // Drops the handles from an earlier model first, since setDisplay() calls this again for the
    // new one.
    subscriptions_.clear();
    const auto resync = [this](const auto&) { sync(); };
    subscriptions_.push_back(display_->features.subscribe([this](const auto&) {
        // The list of features may now hold another input feature object, or none, so the watch is
        // moved before the card is synced.
        watchInputFeature();
        sync();
    }));
    subscriptions_.push_back(display_->loadState.subscribe(resync));
    subscriptions_.push_back(display_->capabilities.subscribe(resync));
    subscriptions_.push_back(display_->controlMode.subscribe(resync));
    subscriptions_.push_back(display_->isOutputEnabled.subscribe(resync));
    subscriptions_.push_back(display_->isReturningToMac.subscribe(resync));
    subscriptions_.push_back(display_->focusInput.subscribe(resync));
    subscriptions_.push_back(display_->inputAliases.subscribe(resync));
    // Covers an input feature that the model already has at this point.
    watchInputFeature();
}

void ExternalCard::setDisplay(std::shared_ptr<ExternalDisplay> display) {
    if (display == display_ || display == nullptr) {
        return;
    }
    display_ = std::move(display);
    // The parts bound to the model itself are made again; the card's own
    // state (the confirmation, the further settings' disclosure) carries
    // over.
    const auto replace = [this](QWidget* old, QWidget* made) {
        // replaceWidget() hands back the old layout item, which the caller must delete; the old
        // widget itself is not deleted with it. deleteLater() keeps that widget alive until
        // control returns to the event loop, so a handler of its own that is still running can
        // finish.
        delete content().replaceWidget(old, made);
        old->hide();
        old->deleteLater();
    };
    // makeAccessory() sets only the pointers of the accessories it creates. Clearing all three
    // first keeps the getters from returning widgets of the header that is about to go.
    controlModeMenu_ = nullptr;
    outputSwitch_ = nullptr;
    turnOn_ = nullptr;
    auto* header = new CardHeader(QString::fromStdString(display_->name), QString(),
                                  CardLogic::Symbols::card, makeAccessory());
    header->setObjectName("header");
    replace(header_, header);
    header_ = header;
    auto* software = new SoftwareControls(display_->dimmer);
    software->setObjectName("softwareControls");
    software->nameAfter(QString::fromStdString(display_->name));
    replace(software_, software);
    software_ = software;
    // The disclosure state is read from the old controls while controls_ still points to them. The
    // confirmation and the note are not rebuilt: their handlers reach the model through display_
    // at the click and so act on the new one.
    auto* controls = new CardControls(manager_, display_, controls_->showsMore());
    replace(controls_, controls);
    controls_ = controls;
    // Both are cleared by hand because watchInputFeature() returns early when nothing differs. If
    // the new model has no input feature, null equals null there, and the subscription to the old
    // model's feature would otherwise stay.
    inputFeature_.reset();
    inputCurrent_ = Subscription();
    subscribe();
    sync();
    // A load of the old model may still run: the new one gets its own flag.
    loading_ = std::make_shared<bool>(false);
    // A card that is already on screen gets no show event for the new model, so the load starts
    // here. A hidden one loads in showEvent().
    if (isVisible()) {
        spawn(loadShown(display_, loading_));
    }
}

// Returns either "Turn On" alone, when the card has a disabled entry, or the mode menu with the
// output switch, and stores the pointers to what it made. The container has no parent until the
// header's layout adopts it.
QWidget* ExternalCard::makeAccessory() {
    auto* accessory = new QWidget;
    auto* row = new QHBoxLayout(accessory);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    if (disabledEntry_) {
        turnOn_ = smallButton(translated("Turn On"), "turnOn");
        Style::makeProminent(*turnOn_);
        connect(turnOn_, &QPushButton::clicked, this,
                [this] { manager_.enableOutput(*disabledEntry_); });
        row->addWidget(turnOn_);
        return accessory;
    }
    controlModeMenu_ = new ControlModeMenu(display_);
    controlModeMenu_->setObjectName("controlMode");
    row->addWidget(controlModeMenu_);
    // The switch is made only where the platform function behind this slot was found; otherwise
    // outputSwitch_ stays null.
    if (PrivateAPI::slots()->configureEnabled) {
        outputSwitch_ = new ToggleSwitch;
        outputSwitch_->setObjectName("outputSwitch");
        outputSwitch_->setChecked(true);
        outputSwitch_->setAccessibleName(
            translated("Computer output of %1").arg(QString::fromStdString(display_->name)));
        outputSwitch_->setToolTip(translated("This computer's video output to this monitor"));
        // It always shows on: turning it off only asks for confirmation.
        connect(outputSwitch_, &ToggleSwitch::toggled, this, [this](bool on) {
            if (!on) {
                // The blocker lets the switch go back to on without emitting toggled a second
                // time.
                const QSignalBlocker blocker(outputSwitch_);
                outputSwitch_->setChecked(true);
                setConfirmingDisable(true);
            }
        });
        row->addWidget(outputSwitch_);
    }
    return accessory;
}

QWidget* ExternalCard::makeConfirmation() {
    auto* box = new ConfirmationBox;
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(10, 10, 10, 10);
    stack->setSpacing(8);
    confirmationText_ = new QLabel;
    confirmationText_->setObjectName("confirmationText");
    confirmationText_->setTextFormat(Qt::PlainText);
    confirmationText_->setWordWrap(true);
    confirmationText_->setFont(Style::font(Style::TextStyle::caption));
    stack->addWidget(confirmationText_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch(1);
    auto* cancel = smallButton(translated("Cancel"), "cancelDisable");
    auto* turnOff = smallButton(translated("Turn Output Off"), "turnOutputOff");
    Style::makeProminent(*turnOff);
    buttons->addWidget(cancel);
    buttons->addWidget(turnOff);
    stack->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, [this] { setConfirmingDisable(false); });
    connect(turnOff, &QPushButton::clicked, this, [this] {
        // Closes the question before the task starts, so the box is gone while the output is being
        // turned off.
        setConfirmingDisable(false);
        spawn(manager_.disableOutput(display_, std::nullopt));
    });
    return box;
}

QWidget* ExternalCard::makeLoadingRow() {
    auto* row = new QWidget;
    row->setObjectName("loadingRow");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new BusyIndicator(12));
    auto* text = captionLabel(false);
    text->setText(translated("Reading the monitor over DDC…"));
    layout->addWidget(text, 1);
    return row;
}

QWidget* ExternalCard::makeNote() {
    auto* note = new QWidget;
    note->setObjectName("noDDCNote");
    auto* stack = new QVBoxLayout(note);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    noteText_ = captionLabel(true);
    noteText_->setObjectName("noteText");
    stack->addWidget(noteText_);
    tryAgain_ = smallButton(translated("Try Again"), "tryAgain");
    stack->addWidget(tryAgain_, 0, Qt::AlignLeft);
    // Passes true where the load started by showing the card passes false.
    connect(tryAgain_, &QPushButton::clicked, this, [this] { spawn(display_->load(true)); });
    return note;
}

void ExternalCard::reserveExpectedRows() {
    // A monitor read before holds the place of the controls its capabilities
    // promise, so that the list does not move when they come; one never seen
    // holds none until its capabilities are read.
    const auto expected = CardLogic::expectedControls(*display_);
    // The width left for the row is the card's contents less the layout's side margins: with
    // contents of 320 and margins of 12 on each side, 296. The controls are measured at this
    // width.
    int width = contentsRect().width() - content().contentsMargins().left() -
                content().contentsMargins().right();
    // When the margins leave no width, the card's preferred width stands in for it.
    if (width <= 0) {
        width = sizeHint().width();
    }
    const int reserved = expected ? CardControls::expectedHeight(*display_, *expected, width) : 0;
    // Each resize comes through here while the row shows, so an unchanged height is not set again.
    // A height of 0 gives up the reserved place.
    if (reserved != loadingRow_->minimumHeight()) {
        loadingRow_->setMinimumHeight(reserved);
    }
}

void ExternalCard::resizeEvent(QResizeEvent* event) {
    Card::resizeEvent(event);
    // isHidden() tells the row's own state, even while the card as a whole is not on screen;
    // isVisible() would be false then.
    if (!loadingRow_->isHidden()) {
        reserveExpectedRows();
    }
}

void ExternalCard::setConfirmingDisable(bool confirming) {
    confirmingDisable_ = confirming;
    sync();
}

void ExternalCard::watchInputFeature() {
    const auto feature = display_->feature(CardLogic::Codes::inputSource);
    // Compares the objects, not their values: as long as the model keeps the same feature object,
    // the existing subscription stays.
    if (feature == inputFeature_) {
        return;
    }
    inputFeature_ = feature;
    // Without a feature, the empty subscription replaces the one to the previous feature.
    inputCurrent_ =
        feature ? feature->current.subscribe([this](const auto&) { sync(); }) : Subscription();
}

void ExternalCard::showEvent(QShowEvent* event) {
    Card::showEvent(event);
    // A card hidden and shown again during its own load does not start a second one. The task
    // holds the flag through a shared pointer, so it can clear it even after the card is gone.
    if (!*loading_) {
        spawn(loadShown(display_, loading_));
    }
}

// Safe to repeat at any time from the outside events, as it works everything out from the current
// state. The one thing it carries over from the previous run is whether the loading row was
// showing.
void ExternalCard::sync() {
    const auto facts = CardLogic::facts(*display_, disabledEntry_.has_value());
    auto layout = CardLogic::layout(facts);
    // A card that is read for the first time shows its controls once the
    // read has ended, not row by row as the features come in.
    if (facts.loadState == ExternalDisplay::LoadState::loading && !loadingRow_->isHidden()) {
        layout.section = CardLogic::Section::loading;
    }
    // If the loading row was hidden when a load began, the section chosen by the layout stands, so
    // controls already on screen are not replaced on that account.
    header_->setSubtitle(QString::fromStdString(CardLogic::subtitle(facts)));

    confirmation_->setVisible(confirmingDisable_);
    if (confirmingDisable_) {
        // The text is made anew on each sync while the box is open, so it follows a change of the
        // focus input. Without one, the text is made without an input name.
        const auto& focus = display_->focusInput.get();
        confirmationText_->setText(QString::fromStdString(CardLogic::confirmationText(
            display_->name,
            focus ? std::optional<std::string>(display_->inputName(*focus)) : std::nullopt)));
    }

    software_->setVisible(layout.softwareSliders);
    loadingRow_->setVisible(layout.section == CardLogic::Section::loading);
    if (layout.section == CardLogic::Section::loading) {
        reserveExpectedRows();
    }

    const bool showsControls = layout.section == CardLogic::Section::controls;
    if (showsControls) {
        // The update comes before the count below, which must reflect the controls of this layout.
        // With none left, the whole stack is hidden.
        controls_->update(layout);
    }
    controls_->setVisible(showsControls && controls_->count() > 0);

    note_->setVisible(layout.section == CardLogic::Section::note);
    if (layout.section == CardLogic::Section::note) {
        const auto note =
            CardLogic::noDDCNote(display_->controlMode.get(), facts.brightnessAbsence);
        noteText_->setText(QString::fromStdString(note.text));
        tryAgain_->setVisible(note.offersRetry);
        // Without a worker the button can still show, but it cannot be pressed.
        tryAgain_->setEnabled(display_->worker != nullptr);
    }
}

} // namespace glowmere::ui
