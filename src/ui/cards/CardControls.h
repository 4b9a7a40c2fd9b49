#pragma once

#include "model/ExternalDisplay.h"
#include "runtime/Observable.h"
#include "ui/logic/cards/CardState.h"
#include "ui/popover/KeyedStack.h"

#include <memory>

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class FeatureSlider;
class InputPicker;
class MoreSettings;
class SymbolButton;

// The controls of a card whose monitor has been read: brightness, contrast,
// volume with mute, the inputs and the further settings, each while the
// layout asks for it. Each control stays while its feature does.
class CardControls : public KeyedStack {
    Q_OBJECT

public:
    // With showMore, the further settings start expanded.
    CardControls(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                 bool showMore = false, QWidget* parent = nullptr);

    // Whether the further settings are expanded (or will be, once shown).
    bool showsMore() const { return showMore_; }

    void update(const logic::ExternalCard::Layout& layout);

    // How tall the controls of that layout will be at the width, measured on
    // stand-ins of the same widgets (a card that is still read holds their
    // place).
    static int expectedHeight(const ExternalDisplay& display,
                              const logic::ExternalCard::ExpectedControls& expected, int width);

    // Null while absent.
    FeatureSlider* brightness() const;
    FeatureSlider* contrast() const;
    FeatureSlider* volume() const;
    SymbolButton* mute() const;
    InputPicker* inputs() const;
    MoreSettings* moreSettings() const;

private:
    enum Kind { brightnessKind, contrastKind, volumeKind, inputsKind, moreKind };

    QWidget* make(const Key& key);
    QWidget* volumeRow(const std::shared_ptr<VCPFeature>& volume,
                       const std::shared_ptr<VCPFeature>& mute);
    const Key* find(Kind kind) const;

    DisplayManager& manager_;
    const std::shared_ptr<ExternalDisplay> display_;
    std::vector<Key> keys_;
    bool showMore_ = false;
};

} // namespace glowmere::ui
