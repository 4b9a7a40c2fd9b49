/*
 * Shows a remembered display whose output is off, and passes the user's two choices, turning it on
 * or forgetting it, to the manager together with the stored entry.
 */
#include "ui/cards/DisabledCard.h"

#include "manager/DisplayManager.h"
#include "ui/Translation.h"
#include "ui/cards/CardHeader.h"
#include "ui/controls/SmallButton.h"
#include "ui/style/Style.h"

#include <QMenu>
#include <QVBoxLayout>

namespace glowmere::ui {

// Members are initialized in the order of their declaration: entry_ is filled before its name is
// read for the header, and turnOn_ exists before the header takes it as its accessory.
DisabledCard::DisabledCard(DisplayManager& manager, DisabledDisplay entry, QWidget* parent)
    : Card(parent), manager_(manager), entry_(std::move(entry)),
      turnOn_(new SmallButton(translated("Turn On"))),
      header_(new CardHeader(QString::fromStdString(entry_.name), translated("Computer output off"),
                             "display.trianglebadge.exclamationmark", turnOn_)),
      menu_(new QMenu(this)) {
    setObjectName("disabledCard");
    header_->setObjectName("header");
    turnOn_->setObjectName("turnOn");
    Style::makeProminent(*turnOn_);
    content().addWidget(header_);
    // The manager takes the card away while this runs; it is deleted later.
    connect(turnOn_, &QPushButton::clicked, this, [this] { manager_.enableOutput(entry_); });

    QAction* forget = menu_->addAction(translated("Forget This Monitor"));
    forget->setObjectName("forget");
    connect(forget, &QAction::triggered, this, [this] { manager_.forget(entry_); });
    header_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the header's own coordinates, while popup() needs screen
    // coordinates.
    connect(header_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(header_->mapToGlobal(at)); });
}

// The click handlers read entry_ when they run, so they use the new entry without being connected
// again.
void DisabledCard::setEntry(DisabledDisplay entry) {
    entry_ = std::move(entry);
    header_->setTitle(QString::fromStdString(entry_.name));
}

} // namespace glowmere::ui
