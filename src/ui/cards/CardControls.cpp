/*
 * Shows an external display's controls as a keyed stack of rows. An update turns the layout into
 * keys, each a row kind with the addresses of the features behind it where they matter, and hands
 * them to the stack with a function that builds the row for a key. The accessors look a kind up in
 * the latest keys and ask the stack for its view, so they give null for a row the layout leaves
 * out. A separate static measurement builds throwaway widgets to find the height of an expected
 * layout without a real stack.
 */
#include "ui/cards/CardControls.h"

#include "ui/Translation.h"
#include "ui/cards/MoreSettings.h"
#include "ui/controls/AdaptiveGridLayout.h"
#include "ui/controls/DisclosureLabel.h"
#include "ui/controls/FeatureSlider.h"
#include "ui/controls/InputButton.h"
#include "ui/controls/InputPicker.h"
#include "ui/controls/SymbolButton.h"
#include "ui/logic/cards/CardText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace glowmere::ui {

namespace Card = logic::ExternalCard;
namespace Codes = logic::ExternalCard::Codes;

namespace {

constexpr int rowSpacing = 10;
// Shared by the real picker and the measured grid, so that both start from the same columns.
constexpr logic::InputPicker::Columns inputColumns{92, 6};

// Replaces the text's %1 with the display's name, so a translation can put the name where its
// grammar needs it.
QString spokenName(const ExternalDisplay& display, const QString& text) {
    return text.arg(QString::fromStdString(display.name));
}

// Keeps the mute button in step with the feature.
class MuteButton final : public SymbolButton {
public:
    MuteButton(std::shared_ptr<ExternalDisplay> display, std::shared_ptr<VCPFeature> feature,
               FeatureSlider* volume)
        : SymbolButton(Card::Mute::symbol(false)), display_(std::move(display)),
          feature_(std::move(feature)), volume_(volume) {
        setObjectName("mute");
        // Needs the display, the feature and the slider, which the initialiser list has already
        // set.
        sync();
        current_ = feature_->current.subscribe([this](const auto&) { sync(); });
        // The value to send is worked out at the press from the feature's current state. The
        // button does not change its own symbol here; that follows from the subscription.
        connect(this, &QToolButton::clicked, this,
                [this] { display_->set(feature_, Card::Mute::pressValue(muted())); });
    }

private:
    bool muted() const { return Card::Mute::isMuted(feature_->current.get()); }
    // Also rewrites the slider's spoken name, so the name volumeRow gives it lasts only where
    // there is no mute button.
    void sync() {
        setSymbol(Card::Mute::symbol(muted()));
        setToolTip(QString::fromStdString(Card::Mute::help(muted())));
        setAccessibleName(
            spokenName(*display_, muted() ? translated("Unmute %1") : translated("Mute %1")));
        // The slider says whether the sound is off.
        volume_->setSpokenName(spokenName(*display_, muted() ? translated("%1 volume, muted")
                                                             : translated("%1 volume")));
    }

    const std::shared_ptr<ExternalDisplay> display_;
    const std::shared_ptr<VCPFeature> feature_;
    FeatureSlider* const volume_;
    // Declared last and so destroyed first: its callback reads the members above.
    Subscription current_;
};

} // namespace

CardControls::CardControls(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                           bool showMore, QWidget* parent)
    : KeyedStack(rowSpacing, parent), manager_(manager), display_(std::move(display)),
      showMore_(showMore) {
    setObjectName("controls");
}

void CardControls::update(const logic::ExternalCard::Layout& layout) {
    // Only the address goes into the key, to tell one feature object from another. It does not
    // keep the feature alive.
    const auto feature = [this](std::uint8_t code) -> const void* {
        return display_->feature(code).get();
    };
    std::vector<Key> keys;
    if (layout.brightness) {
        keys.push_back({brightnessKind, feature(Codes::brightness)});
    }
    if (layout.contrast) {
        keys.push_back({contrastKind, feature(Codes::contrast)});
    }
    if (layout.volume) {
        // The mute address is the key's second part, so a row with a mute button has a different
        // key from one without. The same part tells make whether to build the button.
        keys.push_back(
            {volumeKind, feature(Codes::volume), layout.mute ? feature(Codes::mute) : nullptr});
    }
    if (layout.inputs) {
        // The grid follows the input feature itself.
        keys.push_back({inputsKind});
    }
    if (layout.moreSettings) {
        keys.push_back({moreKind});
    }
    // Kept for find, as the accessors must ask the stack with the same keys it was given.
    keys_ = keys;
    KeyedStack::update(keys, [this](const Key& key) { return make(key); });
}

int CardControls::expectedHeight(const ExternalDisplay& display,
                                 const logic::ExternalCard::ExpectedControls& expected, int width) {
    const auto& layout = expected.layout;
    // Never shown. It owns the rows added to its layout, which are destroyed with it on return.
    QWidget stand;
    auto* stack = new QVBoxLayout(&stand);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(rowSpacing);
    const auto slider = [](std::string_view symbol) {
        // Nothing is bound to a feature here and nobody moves the slider, so its callback is
        // empty; it is there for its height.
        return new ValueSlider(symbol, 0, 100, ValueSlider::Format::percent(), {});
    };
    if (layout.brightness) {
        stack->addWidget(slider(Card::Symbols::brightness));
    }
    if (layout.contrast) {
        stack->addWidget(slider(Card::Symbols::contrast));
    }
    if (layout.volume) {
        auto* volume = slider(Card::Symbols::volume);
        if (layout.mute) {
            volume->setAccessory(new SymbolButton(Card::Mute::symbol(false)));
        }
        stack->addWidget(volume);
    }
    // With no expected input codes the row is left out entirely, or an empty grid would still add
    // the stack's spacing.
    if (layout.inputs && !expected.inputs.empty()) {
        auto* grid = new QWidget;
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        grid->setSizePolicy(policy);
        auto* cells = new AdaptiveGridLayout(inputColumns, 6, grid);
        int widest = 0;
        for (const std::uint16_t code : expected.inputs) {
            auto* button = new InputButton(
                {code, display.inputName(code), logic::InputPicker::symbol(code), false, false});
            // The columns must fit the widest button, so the longest input name has a say in how
            // the grid wraps and thus in the height.
            widest = std::max(widest, button->widthShowingAll());
            cells->addWidget(button);
        }
        cells->setMinimumColumnWidth(widest);
        stack->addWidget(grid);
    }
    if (layout.moreSettings) {
        stack->addWidget(new DisclosureLabel(translated("More Monitor Settings")));
    }
    if (stack->isEmpty()) {
        return 0;
    }
    // The grid can need more rows at a smaller width, so the height is asked for at the given
    // width where a row depends on it. Spacing counts only between rows: three rows of 24 give 3 ×
    // 24 + 2 × 10 = 92.
    return stack->hasHeightForWidth() ? stack->totalHeightForWidth(width)
                                      : stack->totalSizeHint().height();
}

// Runs while the stack is updated. The features are looked up again by code, since the key holds
// bare addresses.
QWidget* CardControls::make(const Key& key) {
    const auto feature = [this](std::uint8_t code) { return display_->feature(code); };
    switch (key.kind) {
    case brightnessKind: {
        auto* slider =
            new FeatureSlider(display_, feature(Codes::brightness), Card::Symbols::brightness);
        slider->setObjectName("brightness");
        slider->setSpokenName(spokenName(*display_, translated("%1 brightness")));
        return slider;
    }
    case contrastKind: {
        auto* slider =
            new FeatureSlider(display_, feature(Codes::contrast), Card::Symbols::contrast);
        slider->setObjectName("contrast");
        slider->setSpokenName(spokenName(*display_, translated("%1 contrast")));
        return slider;
    }
    case volumeKind:
        return volumeRow(feature(Codes::volume),
                         key.second != nullptr ? feature(Codes::mute) : nullptr);
    case inputsKind: {
        auto* picker = new InputPicker(manager_, display_, inputColumns);
        picker->setObjectName("inputs");
        return picker;
    }
    default: {
        // The latest choice is kept in this object, so a MoreSettings built later starts from it
        // rather than from the constructor's value.
        auto* more = new MoreSettings(display_, showMore_, [this](bool on) { showMore_ = on; });
        more->setObjectName("moreSettings");
        return more;
    }
    }
}

QWidget* CardControls::volumeRow(const std::shared_ptr<VCPFeature>& volume,
                                 const std::shared_ptr<VCPFeature>& mute) {
    auto* row = new QWidget;
    row->setObjectName("volumeRow");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* slider = new FeatureSlider(display_, volume, Card::Symbols::volume);
    // volume() finds the slider by this name, just as mute() relies on the name the button gives
    // itself.
    slider->setObjectName("volume");
    slider->setSpokenName(spokenName(*display_, translated("%1 volume")));
    layout->addWidget(slider, 1);
    if (mute) {
        // Before the percentage, which stays in line with the others.
        slider->setAccessory(new MuteButton(display_, mute, slider));
    }
    return row;
}

// The pointer leads into the stored keys and is valid only until the next update replaces them.
const KeyedStack::Key* CardControls::find(Kind kind) const {
    for (const Key& key : keys_) {
        if (key.kind == kind) {
            return &key;
        }
    }
    return nullptr;
}

// Null before the first update, and as long as the layout has no brightness row.
FeatureSlider* CardControls::brightness() const {
    const Key* key = find(brightnessKind);
    return key ? view<FeatureSlider>(*key) : nullptr;
}

FeatureSlider* CardControls::contrast() const {
    const Key* key = find(contrastKind);
    return key ? view<FeatureSlider>(*key) : nullptr;
}

FeatureSlider* CardControls::volume() const {
    const Key* key = find(volumeKind);
    // The view for this kind is the row around the slider, not the slider itself, hence the search
    // by name.
    return key ? view(*key)->findChild<FeatureSlider*>("volume") : nullptr;
}

SymbolButton* CardControls::mute() const {
    const Key* key = find(volumeKind);
    // findChild searches all levels below the row, and gives null when the row was built without a
    // mute button.
    return key ? view(*key)->findChild<SymbolButton*>("mute") : nullptr;
}

InputPicker* CardControls::inputs() const {
    const Key* key = find(inputsKind);
    return key ? view<InputPicker>(*key) : nullptr;
}

MoreSettings* CardControls::moreSettings() const {
    const Key* key = find(moreKind);
    return key ? view<MoreSettings>(*key) : nullptr;
}

} // namespace glowmere::ui
