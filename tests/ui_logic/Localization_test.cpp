/*
 * Checks that interface texts pass through the translation lookup and that arguments are placed
 * correctly afterwards. The translator is one setting shared by the whole process, so each test
 * installs its own and removes it again; otherwise later tests would see altered texts. The first
 * test marks looked-up texts with angle brackets, so a text that bypasses the lookup is easy to
 * tell apart. The second uses a translation that reorders its arguments.
 */
#include "ddc/MCCS.h"
#include "runtime/Localization.h"
#include "ui/logic/cards/ActionConfirmation.h"
#include "ui/logic/cards/CardState.h"
#include "ui/logic/cards/CardText.h"
#include "ui/logic/controls/FeatureControls.h"
#include "ui/logic/controls/InputGrid.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace glowmere::ui::logic {
namespace {

// Marks every looked-up text and keeps the keys, so a test sees which texts
// went through the lookup and with which key.
class MarkingTranslator {
public:
    MarkingTranslator() {
        // The stored function points back at this object, so it has to be removed before the
        // object goes away.
        Localization::setTranslator([this](std::string_view key) {
            keys.emplace(key);
            return "<" + std::string(key) + ">";
        });
    }
    // An empty function uninstalls the translator, also when a test leaves early.
    ~MarkingTranslator() { Localization::setTranslator({}); }
    // A copy would not be the object the translator writes to, and its destructor would uninstall
    // the translator while the first object still needs it.
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    std::set<std::string> keys;
};

TEST(InterfaceTexts, GoThroughTheLookupWithTheEnglishTextAsKey) {
    const MarkingTranslator translator;
    ExternalCard::Facts facts;
    facts.loadState = ExternalDisplay::LoadState::ready;
    facts.currentInputName = "HDMI 1";
    ExternalCard::Facts returning = facts;
    // The input name is still set here, so this case also shows that the return takes precedence
    // over it.
    returning.isReturningToMac = true;
    ExternalCard::Facts plain;
    ExternalCard::Facts unavailable;
    unavailable.loadState = ExternalDisplay::LoadState::unavailable;
    VCPFeature readOnly(0xAE, MCCS::info(0xAE));

    // "DDC/CI" carries no brackets because it is not looked up. The confirmation has three
    // bracketed parts: each sentence is translated by itself and then joined with spaces.
    const std::pair<std::string, std::string> cases[] = {
        {ExternalCard::subtitle(facts), "<Current input: HDMI 1>"},
        {ExternalCard::subtitle(returning), "<Returning to this computer…>"},
        {ExternalCard::subtitle(plain), "DDC/CI"},
        {ExternalCard::subtitle(unavailable), "<No DDC response>"},
        {ExternalCard::confirmationText("Left", "HDMI 1"),
         "<This computer stops sending a picture to Left and its windows move to the other "
         "displays.> "
         "<First, the monitor switches to HDMI 1.> <To bring it back, use Turn On here in the "
         "menu.>"},
        {ExternalCard::Mute::help(true), "<Unmute>"},
        {ControlModeMenu::pickerTitle(), "<Control mode>"},
        {InputPicker::macHelp(), "<This computer is connected to this input>"},
        {FeatureRow::readOnlyText(readOnly), "<—>"},
        {ActionConfirmation{}.buttons().front().title, "<Run>"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // Names go in after the lookup: one key per sentence, whatever the name.
    for (const char* key :
         {"Current input: %1",
          "This computer stops sending a picture to %1 and its windows move to the other displays.",
          "First, the monitor switches to %1."}) {
        EXPECT_TRUE(translator.keys.contains(key)) << key;
    }
}

} // namespace
} // namespace glowmere::ui::logic

namespace glowmere::ui::logic {
namespace {

TEST(LocalizedFormat, PutsEachArgumentWhereTheTranslationSaysAndReadsNoArgumentAsAPattern) {
    // Only this one key has a translation, with %2 ahead of %1; other keys come back unchanged.
    Localization::setTranslator([](std::string_view key) {
        return key == "%1 of %2 can only be read." ? std::string("%2: %1 ist nur lesbar.")
                                                   : std::string(key);
    });
    // Inserted arguments are not scanned again: the "%2" given as first argument lands in the
    // result as text and is not replaced by the second.
    const std::pair<std::string, std::string> cases[] = {
        {Localization::localizedFormat("%1 of %2 can only be read.", {"Usage hours", "DELL"}),
         "DELL: Usage hours ist nur lesbar."},
        // An argument that looks like a placeholder stays as it is.
        {Localization::localizedFormat("%1 of %2 can only be read.", {"%2", "100%1"}),
         "100%1: %2 ist nur lesbar."},
        // A placeholder without an argument, and a lone percent, are kept.
        {Localization::localizedFormat("%1 is 50% of %3", {"A"}), "A is 50% of %3"},
        {Localization::localizedFormat("Paused until %1", "14:30"), "Paused until 14:30"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    Localization::setTranslator({});
}

} // namespace
} // namespace glowmere::ui::logic
