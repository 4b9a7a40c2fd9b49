/*
 * Builds the popover's content: header, error line, linked slider, scrolling list of cards and
 * footer. Each watched observable of the manager leads to sync, which turns the manager's rows
 * into keys and lets the KeyedStack make, keep or retire cards. A changed list asks ListArea to
 * fit its height within the screen; the layout request that follows reaches event, and reportSize
 * passes a new ideal size to the owner. Tab order is only marked stale by changes and is rebuilt
 * when focus next moves.
 */
#include "ui/popover/MenuContent.h"

#include "manager/DisplayManager.h"
#include "platform/seam/AppIdentity.h"
#include "ui/Translation.h"
#include "ui/Views.h"
#include "ui/cards/BuiltInCard.h"
#include "ui/cards/DisabledCard.h"
#include "ui/cards/ExternalCard.h"
#include "ui/controls/ScrollGesture.h"
#include "ui/logic/popover/MenuList.h"
#include "ui/popover/AllDisplaysSlider.h"
#include "ui/popover/KeyedStack.h"
#include "ui/popover/ScenesMenu.h"
#include "ui/style/Style.h"
#include "ui/style/SymbolView.h"
#include "ui/tray/MenuBarIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace glowmere::ui {

namespace List = logic::MenuList;

namespace {

constexpr int margin = 12;
constexpr int spacing = 10;
// What is left for the cards between the two side margins; ListArea measures their height at this
// width.
constexpr int listWidth = MenuContent::width - 2 * margin;

// The application's icon: the theme's, else the drawing of the tray icon.
class AppIcon final : public QWidget {
public:
    AppIcon() { setFixedSize(22, 22); }

protected:
    void paintEvent(QPaintEvent*) override {
        const QString name = QString::fromLatin1(applicationIdentifier);
        const QIcon icon =
            QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : MenuBarIcon::icon(palette());
        QPainter painter(this);
        icon.paint(&painter, rect());
    }
};

class Divider final : public QWidget {
public:
    Divider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Style::withAlpha(Style::primary(palette()), 0.15));
    }
};

// A flat button, which the style gives no focus frame: it draws the ring of
// the other controls.
class FooterButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The ring goes on after the button has painted itself, so the button's own drawing cannot
    // cover it.
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            Style::paintFocusRing(painter, rect(), palette(), 5);
        }
    }
};

QPushButton* footerButton(const QString& title, const char* name) {
    auto* button = new FooterButton(title);
    button->setObjectName(name);
    button->setFlat(true);
    button->setFont(Style::font(Style::TextStyle::callout));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A card stands for a display id, so that a refresh that builds a new model
// of the same display keeps its card and what the user opened in it. The
// built-in card holds no state of its own and follows its model.
KeyedStack::Key rowKey(const List::Row& row) {
    // The kind is part of the key, so a display that goes from on to turned off gets a new card,
    // even though its id stays the same.
    const int kind = static_cast<int>(row.kind);
    // The entry comes first, so a turned-off row is keyed by the id remembered there, whether or
    // not it also has a display.
    if (row.entry) {
        return {kind, nullptr, nullptr, row.entry->id};
    }
    if (row.display) {
        return {kind, nullptr, nullptr, row.display->id};
    }
    // The model's address is the key here: a new built-in model gives a new key and with it a new
    // card.
    return {kind, row.builtIn.get(), nullptr, 0};
}

} // namespace

// The scroll area of the cards: as tall as they are, up to the cap the
// screen allows.
class MenuContent::ListArea final : public QScrollArea {
public:
    // chrome: the height of the content around the list.
    ListArea(KeyedStack* list, std::function<double()> screenHeight, std::function<int()> chrome)
        : list_(list), screenHeight_(std::move(screenHeight)), chrome_(std::move(chrome)),
          gesture_(new ScrollGesture(this)) {
        setObjectName("listArea");
        setFrameShape(QFrame::NoFrame);
        // Tab goes through the cards' controls, not to the list itself.
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setWidget(list);
        viewport()->setAutoFillBackground(false);
        list->setAutoFillBackground(false);
        // Lets the area see the list's layout requests, which come when a card grows, shrinks,
        // appears or goes.
        list->installEventFilter(this);
        // Needs the list and both callbacks in place, since it measures at once.
        fitHeight();
    }

    double cap() const {
        const double screen = screenHeight_ ? screenHeight_() : List::screenHeight({}, {});
        // Never taller than what the screen leaves beside the header, the
        // error and the footer: the whole popover stays on the screen.
        const double room = chrome_ ? screen - chrome_() : screen;
        // With a screen height of 800 and 200 of chrome, the list may take 600, or less if
        // heightCap says so. With a height of 250 the 50 left are raised to the minimum of 120,
        // still within heightCap.
        return std::min(List::heightCap(screen), std::max(room, minimumListHeight));
    }

    // Sets the list's height to that of its cards, or to the cap with a scroll bar when they are
    // taller. Cards of 500 under a cap of 600 give 500 and no bar; cards of 900 give 600 and a
    // bar.
    void fitHeight() {
        // Cards with wrapped text grow as they get narrower, so the height is asked for at the
        // list's full width, not at the width beside a scroll bar.
        const int content = list_->hasHeightForWidth() ? list_->heightForWidth(listWidth)
                                                       : list_->sizeHint().height();
        const int limit = static_cast<int>(std::floor(cap()));
        // Decided here rather than by the scroll area: once its bar is up,
        // the narrower cards are taller and it would keep the bar for good.
        const bool scrolls = content > limit;
        const Qt::ScrollBarPolicy bar = scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (verticalScrollBarPolicy() != bar) {
            setVerticalScrollBarPolicy(bar);
            // The cards keep clear of the bar.
            list_->layout()->setContentsMargins(0, 0, scrolls ? barMargin : 0, 0);
        }
        const int height = std::min(content, limit);
        // Minimum and maximum differ until the height has been fixed once, so the first call fixes
        // it even if the current height happens to match. Later calls with the same height skip
        // the setter.
        if (height != this->height() || minimumHeight() != maximumHeight()) {
            setFixedHeight(height);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_ && event->type() == QEvent::LayoutRequest) {
            fitHeight();
        }
        // The event goes on to the base class, which watches its widget as well in order to resize
        // it.
        return QScrollArea::eventFilter(watched, event);
    }

    // A scroll that reaches the list (over a card, or passed on by a
    // slider) is the list's until it pauses.
    void wheelEvent(QWheelEvent* event) override {
        gesture_->wheel().listScrolled(event->timestamp());
        QScrollArea::wheelEvent(event);
    }

    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        // The popover may open on another screen.
        fitHeight();
    }

private:
    // The least the list shows, on the smallest screens.
    static constexpr double minimumListHeight = 120;
    static constexpr int barMargin = 6;

    KeyedStack* list_;
    std::function<double()> screenHeight_;
    std::function<int()> chrome_;
    ScrollGesture* gesture_;
};

// The member widgets are made without a parent; the layouts they are added to hand them over to
// this widget or to the error line.
MenuContent::MenuContent(DisplayManager& manager, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), manager_(manager), callbacks_(std::move(callbacks)), errorLine_(new QWidget),
      errorText_(new QLabel), list_(new KeyedStack(spacing)),
      settings_(footerButton(translated("Settings…"), "settings")),
      quit_(footerButton(translated("Quit"), "quit")), closingNote_(new QLabel) {
    setObjectName("menuContent");
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new AppIcon, 0, Qt::AlignVCenter);
    auto* title = new QLabel(translated("Glowmere"));
    title->setObjectName("title");
    title->setFont(Style::font(Style::TextStyle::headline));
    header->addWidget(title, 0, Qt::AlignVCenter);
    header->addStretch(1);
    header->addWidget(new ScenesButton(manager_.scenes()), 0, Qt::AlignVCenter);
    column->addLayout(header);

    errorLine_->setObjectName("errorLine");
    // Set on the line as a whole, since child widgets inherit the palette: the colour reaches the
    // text without being set on it.
    QPalette orange = errorLine_->palette();
    orange.setColor(QPalette::WindowText, Style::warningOrange());
    errorLine_->setPalette(orange);
    auto* error = new QHBoxLayout(errorLine_);
    error->setContentsMargins(0, 0, 0, 0);
    error->setSpacing(4);
    error->addWidget(
        new SymbolView("exclamationmark.triangle.fill", 14, 12, SymbolView::Tone::primary), 0,
        Qt::AlignTop);
    errorText_->setObjectName("errorText");
    // Plain text keeps an error message with angle brackets from being read as markup.
    errorText_->setTextFormat(Qt::PlainText);
    errorText_->setWordWrap(true);
    errorText_->setFont(Style::font(Style::TextStyle::caption));
    error->addWidget(errorText_, 1);
    column->addWidget(errorLine_);

    column->addWidget(new AllDisplaysSlider(manager_.linkedBrightness()));

    list_->setObjectName("list");
    // The chrome is the ideal height less the list's: 700 in all with a list of 450 leaves 250.
    // ListArea already asks for it from its own constructor, before listArea_ is assigned, and
    // gets 0 then.
    listArea_ = new ListArea(list_, callbacks_.screenHeight, [this] {
        return listArea_ == nullptr ? 0 : idealSize().height() - listArea_->height();
    });
    column->addWidget(listArea_);
    column->addWidget(new Divider);

    closingNote_->setObjectName("closingNote");
    closingNote_->setText(translated("Closing this window keeps Glowmere running for its "
                                     "keys, glowmere ctl and the session bus; Quit ends it."));
    closingNote_->setWordWrap(true);
    Style::setText(*closingNote_, Style::TextStyle::caption, Style::Tone::secondary);
    closingNote_->hide();
    column->addWidget(closingNote_);

    auto* footer = new QHBoxLayout;
    footer->addWidget(settings_);
    footer->addStretch(1);
    footer->addWidget(quit_);
    column->addLayout(footer);
    connect(settings_, &QPushButton::clicked, this, [this] {
        // Callbacks are optional, and calling an empty std::function would throw.
        if (callbacks_.openSettings) {
            callbacks_.openSettings();
        }
    });
    connect(quit_, &QPushButton::clicked, this, [this] {
        if (callbacks_.quit) {
            callbacks_.quit();
        }
    });

    // One handler serves observables of different types: it ignores the value it is given, and
    // sync reads the whole state from the manager.
    const auto resync = [this](const auto&) { sync(); };
    subscriptions_.push_back(manager_.disabled.subscribe(resync));
    subscriptions_.push_back(manager_.externals.subscribe(resync));
    subscriptions_.push_back(manager_.offline.subscribe(resync));
    subscriptions_.push_back(manager_.builtIn.subscribe(resync));
    subscriptions_.push_back(manager_.lastError.subscribe(resync));
    // Fills the list and the error line for the first time; until now both are empty.
    sync();
}

MenuContent::~MenuContent() = default;

void MenuContent::showClosingNote(bool shown) {
    // isVisibleTo tells whether the note would show with its parent, so the comparison also holds
    // while the popover itself is closed.
    if (shown != closingNote_->isVisibleTo(this)) {
        closingNote_->setVisible(shown);
        // Reports at once instead of waiting for the layout request, so the owner can size the
        // window before it is next shown.
        reportSize();
    }
}

// Computed from the layout and not from the widget's present size, so it tells the height the
// content wants even before the owner has resized the window. The height depends on the width
// because labels wrap.
QSize MenuContent::idealSize() const {
    QLayout* column = layout();
    const int height = column->hasHeightForWidth() ? column->totalHeightForWidth(width)
                                                   : column->totalSizeHint().height();
    return {width, height};
}

QScrollArea& MenuContent::listArea() const {
    return *listArea_;
}

QLabel* MenuContent::errorText() const {
    // isHidden tells whether the line itself was hidden, not whether the popover is on screen, so
    // the answer holds while it is closed.
    return errorLine_->isHidden() ? nullptr : errorText_;
}

// Gives the views in layout order, which is the order from top to bottom; focusFirstControl relies
// on that.
std::vector<QWidget*> MenuContent::listedViews() const {
    std::vector<QWidget*> views;
    QLayout* stack = list_->layout();
    for (int i = 0; i < stack->count(); ++i) {
        if (QWidget* view = stack->itemAt(i)->widget()) {
            views.push_back(view);
        }
    }
    return views;
}

// Brings the error line and the cards to the manager's present state. It can be called at any time
// and any number of times: unchanged keys keep their cards, which then only receive their new
// models.
void MenuContent::sync() {
    const auto& error = manager_.lastError.get();
    errorText_->setText(error ? QString::fromStdString(*error) : QString());
    errorLine_->setVisible(error.has_value());

    const std::vector<List::Row> rows = List::rows(manager_);
    std::vector<KeyedStack::Key> keys;
    keys.reserve(rows.size());
    // keys[i] belongs to rows[i]; the code below goes from one to the other by position.
    for (const List::Row& row : rows) {
        keys.push_back(rowKey(row));
    }
    list_->update(keys, [this, &rows, &keys](const KeyedStack::Key& key) -> QWidget* {
        // update passes only the key, so the row is found by its position: the third key leads to
        // the third row. The search cannot fail, as the keys handed back come from this very list.
        const auto at = std::find(keys.begin(), keys.end(), key) - keys.begin();
        const List::Row& row = rows.at(static_cast<std::size_t>(at));
        switch (row.kind) {
        case List::Kind::turnedOffExternal:
            return new ExternalCard(manager_, row.display, row.entry);
        case List::Kind::turnedOff:
            return new DisabledCard(manager_, *row.entry);
        case List::Kind::external:
            return new ExternalCard(manager_, row.display);
        case List::Kind::builtIn:
            return new BuiltInCard(row.builtIn, manager_.context().platform.machineName);
        case List::Kind::noMonitor:
            break;
        }
        auto* text = new QLabel(translated("No external monitor connected."));
        text->setObjectName("noMonitor");
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        text->setContentsMargins(0, 12, 0, 12);
        Style::setText(*text, Style::TextStyle::callout, Style::Tone::secondary);
        return text;
    });
    // New cards join Qt's focus chain in the order they were made, not where they stand in the
    // list.
    tabOrderStale_ = true;
    // A kept card may still hold a model from before a refresh, as its key is only the kind and
    // display id. view casts without a check, so these conditions must agree with the card types
    // made in the switch above. The built-in card needs nothing here, because a new model has
    // already given it a new key.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == List::Kind::turnedOff) {
            list_->view<DisabledCard>(keys[i])->setEntry(*rows[i].entry);
        } else if (rows[i].display) {
            list_->view<ExternalCard>(keys[i])->setDisplay(rows[i].display);
        }
    }
}

bool MenuContent::focusNextPrevChild(bool next) {
    // Views come and go with their displays: Tab is put in reading order
    // when it is pressed, not on every change.
    if (std::exchange(tabOrderStale_, false)) {
        orderTabsAsShown(*this);
    }
    return QWidget::focusNextPrevChild(next);
}

// Focuses the topmost usable slider of the first card that has one. Without such a slider, focus
// goes to the next control in tab order, and the stale mark makes sure that order is rebuilt
// first.
bool MenuContent::focusFirstControl() {
    tabOrderStale_ = true;
    for (QWidget* view : listedViews()) {
        QSlider* first = nullptr;
        for (QSlider* slider : view->findChildren<QSlider*>()) {
            // findChildren follows the object tree, not the screen, so positions are compared in
            // this widget's coordinates: of sliders at 90 and 40, the one at 40 wins. Hidden and
            // disabled sliders do not count.
            if (slider->isVisibleTo(this) && slider->isEnabled() &&
                (first == nullptr ||
                 slider->mapTo(this, QPoint()).y() < first->mapTo(this, QPoint()).y())) {
                first = slider;
            }
        }
        if (first != nullptr) {
            first->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // Goes through focusNextPrevChild above, and returns false when nothing can take the focus.
    return focusNextChild();
}

bool MenuContent::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // A layout request arrives when something inside changes its size hint, such as the list
    // getting a new fixed height or the error line appearing.
    if (event->type() == QEvent::LayoutRequest) {
        reportSize();
    }
    return handled;
}

void MenuContent::reportSize() {
    const QSize size = idealSize();
    // Many layout requests leave the size as it was, and the owner hears only of real changes.
    if (size == reported_) {
        return;
    }
    // Stored before the callback, so a layout request caused by the owner's resizing finds the
    // size already reported and stops there.
    reported_ = size;
    if (callbacks_.sizeChanged) {
        callbacks_.sizeChanged(QSizeF(size));
    }
}

} // namespace glowmere::ui
