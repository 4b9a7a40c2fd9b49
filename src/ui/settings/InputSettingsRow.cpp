/*
 * Lays out one input of a display as a row and passes each change straight to the display model.
 * The row does not subscribe to the model: whoever holds it calls sync() after a change, and the
 * constructor calls it once for the first values. The switch and the nickname field are told apart
 * from the user's own actions by a signal blocker and by textEdited.
 */
#include "ui/settings/InputSettingsRow.h"

#include "ui/Translation.h"
#include "ui/controls/SymbolButton.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/logic/settings/DisplaySettings.h"
#include "ui/style/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace glowmere::ui {

namespace Settings = logic::DisplaySettings;

// The parameter is moved into display_, so the body reads the display's name through the member.
InputSettingsRow::InputSettingsRow(std::shared_ptr<ExternalDisplay> display, std::uint16_t input,
                                   QWidget* parent)
    : QWidget(parent), display_(std::move(display)), input_(input), shown_(new ToggleSwitch),
      name_(new QLabel(QString::fromStdString(Settings::standardInputName(input)))),
      nickname_(new QLineEdit), remove_(new SymbolButton("minus.circle")) {
    setObjectName("inputRow");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    shown_->setObjectName("shown");
    shown_->setToolTip(translated("Show in the menu"));
    const QString inputName =
        QString::fromStdString(display_->name) + QStringLiteral(", ") + name_->text();
    shown_->setAccessibleName(translated("Show %1 in the menu").arg(inputName));
    row->addWidget(shown_, 0, Qt::AlignVCenter);

    name_->setObjectName("standardName");
    name_->setTextFormat(Qt::PlainText);
    name_->setFixedWidth(110);
    name_->setFont(Style::font(Style::TextStyle::body));
    row->addWidget(name_, 0, Qt::AlignVCenter);

    nickname_->setObjectName("nickname");
    nickname_->setPlaceholderText(translated("Nickname (e.g. Windows PC)"));
    nickname_->setFont(Style::font(Style::TextStyle::body));
    nickname_->setAccessibleName(translated("Nickname of %1").arg(inputName));
    name_->setBuddy(nickname_);
    row->addWidget(nickname_, 1);

    remove_->setObjectName("remove");
    remove_->setToolTip(translated("Remove this input"));
    remove_->setAccessibleName(translated("Remove %1").arg(inputName));
    row->addWidget(remove_, 0, Qt::AlignVCenter);

    // The switch says shown while the model stores hidden, so switching on erases the input. The
    // set is copied, changed and set as a whole, which lets the observable notify with the
    // complete new value.
    connect(shown_, &ToggleSwitch::toggled, this, [this](bool shown) {
        std::set<std::uint16_t> hidden = display_->hiddenInputs.get();
        if (shown) {
            hidden.erase(input_);
        } else {
            hidden.insert(input_);
        }
        display_->hiddenInputs.set(std::move(hidden));
    });
    // QLineEdit sends textEdited only for the user's edits, not for setText(), so sync() does not
    // write the nickname back.
    connect(nickname_, &QLineEdit::textEdited, this, [this](const QString& text) {
        display_->inputAliases.set(
            Settings::aliasesAfterEdit(display_->inputAliases.get(), input_, text.toStdString()));
    });
    // The row goes away while this runs; it is deleted later.
    connect(remove_, &SymbolButton::clicked, this, [this] { display_->removeInput(input_); });
    sync();
}

void InputSettingsRow::sync() {
    {
        // Setting the switch from the model must not run the toggled handler, which would write to
        // the model in the middle of its own notification.
        const QSignalBlocker blocker(shown_);
        shown_->setChecked(!display_->hiddenInputs.get().contains(input_));
    }
    const auto& aliases = display_->inputAliases.get();
    const auto alias = aliases.find(input_);
    // An input without a nickname shows an empty field, and with it the placeholder.
    const QString text = alias == aliases.end() ? QString() : QString::fromStdString(alias->second);
    // Each keystroke comes back here through the model. setText() moves the cursor to the end, so
    // repeating the same text would disturb typing in the middle of a word.
    if (nickname_->text() != text) {
        nickname_->setText(text);
    }
}

} // namespace glowmere::ui
