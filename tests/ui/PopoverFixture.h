#pragma once

#include "UiFixture.h"
#include "ui/cards/BuiltInCard.h"
#include "ui/cards/DisabledCard.h"
#include "ui/popover/MenuContent.h"
#include "ui/popover/Popover.h"
#include "ui/tray/StatusItemController.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace glowmere::testing {

// The program's status item, popover and settings window on a real manager
// over a lab, as the program builds them.
class PopoverTest : public CardTest {
protected:
    using Presence = ui::StatusItemController::Presence;

    void TearDown() override {
        controller.reset();
        CardTest::TearDown();
    }

    // With a bus connection's name, the tray icon is a StatusNotifierItem
    // on that bus.
    ui::StatusItemController& build(Presence presence = Presence::tray,
                                    const QString& notifierBus = {}) {
        ui::StatusItemController::Options options;
        options.presence = presence;
        options.quit = [this] {
            if (quit) {
                quit();
            }
        };
        options.notifierBus = notifierBus;
        controller = std::make_unique<ui::StatusItemController>(*manager, std::move(options));
        settle();
        return *controller;
    }

    // Opens the popover, building the status item first if need be, and
    // lets the loads it starts run.
    ui::MenuContent& open() {
        if (!controller) {
            build();
        }
        if (!controller->isPopoverShown()) {
            controller->togglePopover();
        }
        settle();
        return controller->content();
    }

    // What the popover lists, top to bottom: "external <name>",
    // "turned off <name>" (a full card with "Turn On"), "remembered <name>"
    // (a plain turned-off card), "built-in" and "no monitor".
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (QWidget* view : controller->content().listedViews()) {
            if (const auto* card = qobject_cast<ui::ExternalCard*>(view)) {
                names.push_back((card->turnOnButton() ? "turned off " : "external ") +
                                card->display()->name);
            } else if (const auto* disabled = qobject_cast<ui::DisabledCard*>(view)) {
                names.push_back("remembered " + disabled->entry().name);
            } else if (qobject_cast<ui::BuiltInCard*>(view) != nullptr) {
                names.emplace_back("built-in");
            } else if (const auto* text = qobject_cast<QLabel*>(view)) {
                EXPECT_EQ(text->text(), "No external monitor connected.");
                names.emplace_back("no monitor");
            }
        }
        return names;
    }

    template <typename View> View& listedView(std::size_t index) const {
        auto* view = qobject_cast<View*>(controller->content().listedViews().at(index));
        if (view == nullptr) {
            throw std::logic_error("listed view " + std::to_string(index) + " is of another kind");
        }
        return *view;
    }

    std::function<void()> quit;
    std::unique_ptr<ui::StatusItemController> controller;
};

} // namespace glowmere::testing
