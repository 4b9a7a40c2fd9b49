/*
 * Assembles the settings form in a scroll area: the general options, scenes and schedule, then one
 * section per external display or a hint when there is none. The subscription to the manager's
 * displays drives sync(), which matches sections to displays by id and rebuilds a section when its
 * display object has been replaced. The login switch works in a loop of its own: a toggle goes to
 * login_, and showLoginState() then reads back the state and the error. As the form sits inside
 * the scroll area, the view passes its size on through sizeHint() and the event filter.
 */
#include "ui/settings/SettingsView.h"

#include "manager/DisplayManager.h"
#include "ui/Translation.h"
#include "ui/controls/DisclosureLabel.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/logic/tray/TrayIconStyle.h"
#include "ui/popover/KeyedStack.h"
#include "ui/settings/BrightnessOptions.h"
#include "ui/settings/DisplayBrightnessRows.h"
#include "ui/settings/DisplaySettings.h"
#include "ui/settings/IdleOptions.h"
#include "ui/settings/KeyOptions.h"
#include "ui/settings/ScenesSection.h"
#include "ui/settings/ScheduleSection.h"
#include "ui/settings/SettingsSection.h"
#include "ui/style/Style.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace glowmere::ui {

namespace {
constexpr int margin = 20;
} // namespace

SettingsView::SettingsView(DisplayManager& manager, QWidget* parent)
    : QWidget(parent), manager_(manager), loginItem_(manager.context().platform.loginItem),
      login_(*loginItem_), scroll_(new QScrollArea), form_(new QWidget),
      openAtLogin_(new ToggleSwitch), trayIcon_(new QComboBox), loginError_(new QLabel),
      sections_(new KeyedStack(20)), noMonitorSection_(nullptr),
      noMonitor_(new QLabel(translated("Connect an external monitor to set it up."))) {
    setObjectName("settingsView");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The form follows the viewport's width, so its labels wrap to it; with the horizontal bar
    // off, it scrolls only up and down.
    scroll_->setWidgetResizable(true);
    // The form scrolls to the control Tab reaches; the scroll area itself is
    // no stop, which would be an unnamed one past the last section.
    scroll_->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll_);

    auto* column = new QVBoxLayout(form_);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(20);

    auto* general = new SettingsSection(translated("General"));
    general->setObjectName("general");
    openAtLogin_->setObjectName("openAtLogin");
    openAtLogin_->setAccessibleName(translated("Open at Login"));
    general->addLabelledRow(translated("Open at Login"), openAtLogin_);
    loginError_->setObjectName("loginError");
    loginError_->setTextFormat(Qt::PlainText);
    loginError_->setWordWrap(true);
    loginError_->setFont(Style::font(Style::TextStyle::caption));
    QPalette red = loginError_->palette();
    red.setColor(QPalette::WindowText, Style::destructiveRed());
    loginError_->setPalette(red);
    general->rows().addWidget(loginError_);
    trayIcon_->setObjectName("trayIcon");
    namespace Styles = logic::TrayIconStyles;
    for (const auto style : {logic::TrayIconStyle::automatic, logic::TrayIconStyle::light,
                             logic::TrayIconStyle::dark}) {
        trayIcon_->addItem(QString::fromStdString(Styles::title(style)), static_cast<int>(style));
    }
    // The saved style is looked up by item data, so the order of the items can change without
    // touching stored settings.
    trayIcon_->setCurrentIndex(
        trayIcon_->findData(static_cast<int>(Styles::load(*manager_.context().platform.defaults))));
    general->addLabelledRow(translated("Tray icon"), trayIcon_);
    connect(trayIcon_, &QComboBox::activated, this, [this](int index) {
        // Saved before the signal goes out, so a listener that loads the style gets the new one.
        // Setting the index above does not come through here, as activated is for the user's
        // choices only.
        Styles::save(*manager_.context().platform.defaults,
                     static_cast<logic::TrayIconStyle>(trayIcon_->itemData(index).toInt()));
        Q_EMIT trayIconStyleChanged();
    });
    new BrightnessOptions(*general, manager_);
    new KeyOptions(*general, manager_);
    new IdleOptions(*general, manager_);
    column->addWidget(general);
    column->addWidget(new ScenesSection(manager_.scenes()));
    column->addWidget(new ScheduleSection(manager_));
    connect(openAtLogin_, &ToggleSwitch::toggled, this, [this](bool on) {
        login_.set(on);
        // Reads the state back instead of trusting the click: if login_ does not report the wanted
        // state, the switch returns to what it does report, and its error appears below.
        showLoginState();
    });
    showLoginState();

    sections_->setObjectName("displaySections");
    column->addWidget(sections_);
    auto* empty = new SettingsSection(QString());
    empty->setObjectName("noMonitorSection");
    noMonitor_->setObjectName("noMonitor");
    noMonitor_->setWordWrap(true);
    Style::setText(*noMonitor_, Style::TextStyle::body, Style::Tone::secondary);
    empty->rows().addWidget(noMonitor_);
    noMonitorSection_ = empty;
    column->addWidget(empty);
    column->addStretch(1);

    scroll_->setWidget(form_);
    // Needed for eventFilter() to see the form's layout requests.
    form_->installEventFilter(this);

    subscriptions_.push_back(manager_.externals.subscribe([this](const auto&) { sync(); }));
    sync();
}

SettingsView::~SettingsView() = default;

// Works out the width first, because wrapped labels make the height depend on it. The width leaves
// room for the vertical scroll bar, so its appearance does not squeeze the rows. The height is
// then kept between the two limits, and a longer form scrolls.
QSize SettingsView::sizeHint() const {
    // Wider than 460 where a large font needs it, so that no row is cut.
    const int wide = std::max(width, form_->minimumSizeHint().width() +
                                         scroll_->verticalScrollBar()->sizeHint().width());
    const int content =
        form_->hasHeightForWidth() ? form_->heightForWidth(wide) : form_->sizeHint().height();
    return {wide, std::clamp(content, minimumHeight, maximumHeight)};
}

bool SettingsView::eventFilter(QObject* watched, QEvent* event) {
    // The form is not in this view's layout: pass its size changes on.
    if (watched == form_ && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    // The event is only observed here; the form still has to handle it to lay itself out.
    return QWidget::eventFilter(watched, event);
}

QLabel* SettingsView::loginError() const {
    // isHidden() tells whether the label itself was hidden, so the answer is right even before the
    // window is shown, when isVisible() would be false in both cases.
    return loginError_->isHidden() ? nullptr : loginError_;
}

void SettingsView::showLoginState() {
    {
        // Without the blocker, setChecked() would emit toggled when the state differs, and the
        // handler would write the state to login_ again.
        const QSignalBlocker blocker(openAtLogin_);
        openAtLogin_->setChecked(login_.isOn());
    }
    const auto& error = login_.error();
    loginError_->setText(error ? QString::fromStdString(*error) : QString());
    loginError_->setVisible(error.has_value());
}

// Follows the manager's order of displays and leaves out those that have no section yet.
std::vector<DisplaySettings*> SettingsView::sections() const {
    std::vector<DisplaySettings*> list;
    for (const auto& display : manager_.externals.get()) {
        if (auto* found = section(*display)) {
            list.push_back(found);
        }
    }
    return list;
}

DisplaySettings* SettingsView::section(const ExternalDisplay& display) const {
    // The key must be built just as in sync(), with only the id filled in, or the lookup finds
    // nothing.
    return sections_->view<DisplaySettings>({0, nullptr, nullptr, display.id});
}

// A display's section with every row, the brightness range and light curve
// among them.
DisplaySettings* SettingsView::makeSection(const std::shared_ptr<ExternalDisplay>& display) {
    auto* section = new DisplaySettings(display);
    new DisplayBrightnessRows(*section, manager_, display);
    return section;
}

// Runs in two passes. The first gives the stack the ids in display order, along with a builder for
// sections. The second looks for sections that were kept but still point at an old display object.
void SettingsView::sync() {
    const auto& externals = manager_.externals.get();
    // A section stands for a display id: a refresh that builds a new model
    // of the same display keeps its place, and what was open in it.
    std::vector<KeyedStack::Key> keys;
    for (const auto& display : externals) {
        keys.push_back({0, nullptr, nullptr, display->id});
    }
    // The builder gets only a key, so it searches the displays again for the matching id.
    sections_->update(keys, [this, &externals](const KeyedStack::Key& key) -> QWidget* {
        for (const auto& display : externals) {
            if (display->id == key.number) {
                return makeSection(display);
            }
        }
        // The keys come from this same list, so a match is expected; the plain widget only gives
        // the builder something to return on every path.
        return new QWidget;
    });
    for (std::size_t i = 0; i < externals.size(); ++i) {
        auto* section = sections_->view<DisplaySettings>(keys[i]);
        // Compares the objects, not the ids. If display 7 was refreshed into a new object, its key
        // is unchanged and the section stayed, but it still holds the old object, so a new section
        // is made.
        if (section->display() != externals[i]) {
            auto* made = makeSection(externals[i]);
            // The open or closed state lives in the old section's widget, so it is copied before
            // the new section takes its place.
            made->capabilitiesDisclosure().setChecked(
                section->capabilitiesDisclosure().isChecked());
            sections_->replace(keys[i], made);
        }
    }
    noMonitorSection_->setVisible(externals.empty());
}

} // namespace glowmere::ui
