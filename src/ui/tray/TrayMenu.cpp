/*
 * Builds the tray menu from a list of section callbacks and keeps its display lines in step with
 * the displays. A change in the set of displays rebuilds everything at once, while a change within
 * a display queues one refresh that rewrites only the texts where it can. The lines shown and
 * their menu items are kept in two lists with matching indexes, filled while the display section
 * runs and compared with fresh lines at each refresh.
 */
#include "ui/tray/TrayMenu.h"

#include "manager/DisplayManager.h"
#include "ui/Translation.h"
#include "ui/logic/cards/CardState.h"
#include "ui/logic/tray/TrayBrightness.h"

#include <QAction>
#include <algorithm>

namespace glowmere::ui {

namespace Brightness = logic::TrayBrightness;

namespace {

// Used both to build a line and to refresh it, so the two texts have the same form.
QString lineTitle(const Brightness::Line& line) {
    return QString::fromStdString(line.name + "   " + Brightness::shareText(line.share));
}

} // namespace

TrayMenu::TrayMenu(DisplayManager& manager, Actions actions, QWidget* parent)
    : QMenu(parent), manager_(manager), actions_(std::move(actions)) {
    setObjectName("trayMenu");
    sections_.push_back([this](QMenu& menu) { addDisplays(menu); });
    sections_.push_back([this](QMenu& menu) { addProgramItems(menu); });
    // The brightness shown is the one at the moment the menu opens.
    connect(this, &QMenu::aboutToShow, this, [this] { rebuild(); });
    const auto resync = [this](const auto&) { rebuild(); };
    subscriptions_.push_back(manager_.externals.subscribe(resync));
    subscriptions_.push_back(manager_.builtIn.subscribe(resync));
    // Built now as well as on opening, so that the menu has its items before it is first shown.
    rebuild();
}

TrayMenu::~TrayMenu() = default;

// The default index is the largest size_t, which min cuts down to the number of sections, so the
// section goes last. With the two default sections, 1 puts it between displays and program items.
void TrayMenu::addSection(Section section, std::size_t before) {
    sections_.insert(sections_.begin() +
                         static_cast<std::ptrdiff_t>(std::min(before, sections_.size())),
                     std::move(section));
    rebuild();
}

void TrayMenu::rebuild() {
    // Both lists are emptied before the sections run, because addDisplays appends to them and
    // refreshLines relies on equal indexes.
    shown_.clear();
    lineItems_.clear();
    clear();
    if (actions_.openPopover) {
        addAction(translated("Open Glowmere"), this, [this] {
            actions_.openPopover();
        })->setObjectName("open");
        addSeparator();
    }
    for (const Section& section : sections_) {
        // actions() is the widget's list of items, not the callbacks in actions_. With the open
        // item and no displays, the count is 2 before and after the first section, so no second
        // separator follows.
        const int before = static_cast<int>(actions().size());
        section(*this);
        // A separator after every section that added something.
        if (static_cast<int>(actions().size()) > before) {
            addSeparator();
        }
    }
    if (!actions().isEmpty() && actions().back()->isSeparator()) {
        removeAction(actions().back());
    }
    watchLines();
}

// Replaces the subscriptions whose own callbacks lead to linesChanged, which is why it is reached
// from there only through a queued call and not while one of them is running.
void TrayMenu::watchLines() {
    featuresChanged_ = false;
    lineSubscriptions_.clear();
    const auto changed = [this](const auto&) { linesChanged(); };
    for (const auto& display : manager_.externals.get()) {
        lineSubscriptions_.push_back(display->loadState.subscribe(changed));
        lineSubscriptions_.push_back(display->controlMode.subscribe(changed));
        // New features may bring a new brightness control to follow.
        lineSubscriptions_.push_back(display->features.subscribe([this](const auto&) {
            featuresChanged_ = true;
            linesChanged();
        }));
        lineSubscriptions_.push_back(display->dimmer.brightness.subscribe(changed));
        // A display without this feature is still followed through its load state, control mode,
        // features and dimmer.
        if (const auto brightness = display->feature(logic::ExternalCard::Codes::brightness)) {
            lineSubscriptions_.push_back(brightness->current.subscribe(changed));
            lineSubscriptions_.push_back(brightness->maximum.subscribe(changed));
        }
    }
    if (const auto& panel = manager_.builtIn.get()) {
        lineSubscriptions_.push_back(panel->brightness.subscribe(changed));
    }
}

// Merges a burst of changes into one refresh: if a step changes two followed values, the first
// queues the call and the second finds refreshPending_ set and returns.
void TrayMenu::linesChanged() {
    if (refreshPending_) {
        return;
    }
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that a change made during the refresh queues another one.
            refreshPending_ = false;
            refreshLines();
        },
        Qt::QueuedConnection);
}

void TrayMenu::refreshLines() {
    const std::vector<Brightness::Line> now = Brightness::lines(manager_);
    // The sizes are compared first because std::equal reads shown_ for as many entries as now has.
    // A changed share keeps the items; a changed id, name, order or count rebuilds.
    const bool sameDisplays =
        now.size() == shown_.size() &&
        std::equal(now.begin(), now.end(), shown_.begin(), [](const auto& one, const auto& other) {
            return one.id == other.id && one.name == other.name;
        });
    if (!sameDisplays) {
        rebuild();
        return;
    }
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (now[index] != shown_[index] && lineItems_[index]) {
            lineItems_[index]->setText(lineTitle(now[index]));
        }
    }
    shown_ = now;
    // The features may have brought another brightness object, so the lines are followed anew even
    // though the items stay. A rebuild has already done this.
    if (featuresChanged_) {
        watchLines();
    }
}

void TrayMenu::addDisplays(QMenu& menu) {
    for (const Brightness::Line& line : Brightness::lines(manager_)) {
        QMenu* display = menu.addMenu(lineTitle(line));
        shown_.push_back(line);
        lineItems_.emplace_back(display->menuAction());
        display->setObjectName("display");
        display->menuAction()->setObjectName(QStringLiteral("display.%1").arg(line.id));
        // The actions keep the id by value, since the line itself is gone when they are clicked.
        const std::uint32_t id = line.id;
        // Only the line's text changes: the menu stays as it is while open.
        const auto move = [this, id](double by) {
            Brightness::change(manager_, id, by);
            linesChanged();
        };
        display->addAction(translated("Brighter"), this, [move] { move(Brightness::menuStep); })
            ->setObjectName("brighter");
        display->addAction(translated("Dimmer"), this, [move] { move(-Brightness::menuStep); })
            ->setObjectName("dimmer");
    }
}

void TrayMenu::addProgramItems(QMenu& menu) {
    QAction* settings = menu.addAction(translated("Settings…"), this, [this] {
        // Without a callback the item is still shown and does nothing, unlike the open item, which
        // is left out.
        if (actions_.openSettings) {
            actions_.openSettings();
        }
    });
    settings->setObjectName("settings");
    QAction* quit = menu.addAction(translated("Quit"), this, [this] {
        if (actions_.quit) {
            actions_.quit();
        }
    });
    quit->setObjectName("quit");
}

} // namespace glowmere::ui
