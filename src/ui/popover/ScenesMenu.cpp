/*
 * Turns the scene list into menu items that apply their scene when triggered, and keeps a tool
 * button's menu and visibility in step with that list. Filling starts from an empty menu, while
 * adding alone leaves earlier items in place, so a caller can mix scenes with other entries.
 */
#include "ui/popover/ScenesMenu.h"

#include "manager/SceneBook.h"
#include "ui/Translation.h"
#include "ui/style/Style.h"

#include <QMenu>

namespace glowmere::ui {

void fillScenesMenu(QMenu& menu, SceneBook& scenes) {
    menu.clear();
    addSceneItems(menu, scenes);
}

void addSceneItems(QMenu& menu, SceneBook& scenes) {
    for (const std::string& name : scenes.list()) {
        // A menu item's "&" marks its shortcut letter; a scene's name is shown
        // as it is.
        QAction* item = menu.addAction(
            QString::fromStdString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The name is copied because the item outlives the loop; the scene book is held by
        // reference and must outlive the menu.
        QObject::connect(item, &QAction::triggered, &menu, [&scenes, name] { scenes.apply(name); });
    }
}

ScenesButton::ScenesButton(SceneBook& scenes, QWidget* parent)
    : QToolButton(parent), scenes_(scenes), menu_(new QMenu(this)) {
    setObjectName("scenes");
    setText(translated("Scenes"));
    setFont(Style::font(Style::TextStyle::callout));
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setCursor(Qt::PointingHandCursor);
    setMenu(menu_);
    // Rebuilding just before the menu opens shows the list as it is at that moment.
    connect(menu_, &QMenu::aboutToShow, this, [this] { fillScenesMenu(*menu_, scenes_); });
    fillScenesMenu(*menu_, scenes_);
    // Sets the starting state by hand; the subscription below handles later changes.
    setVisible(!scenes_.scenes.get().empty());
    changed_ = scenes_.scenes.subscribe([this](const auto& list) {
        fillScenesMenu(*menu_, scenes_);
        setVisible(!list.empty());
    });
}

} // namespace glowmere::ui
