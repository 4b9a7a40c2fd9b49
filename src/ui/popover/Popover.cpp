/*
 * Builds the window around the popover's content, with flags and a way of closing picked from its
 * kind and the platform. The constructor settles both once, before anything is shown. After that
 * the window hands its own rectangle to the content whenever it is resized. A hide that comes from
 * within the program, including the one changeEvent makes on losing the focus, ends in hideEvent,
 * which runs the owner's callback.
 */
#include "ui/popover/Popover.h"

#include "ui/Translation.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPainter>

namespace glowmere::ui {

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Qt::WindowFlags flagsFor(Popover::Kind kind, bool closesOnDeactivation) {
    if (kind == Popover::Kind::window) {
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
               Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint;
    }
    if (closesOnDeactivation) {
        // A tool window does not close by itself at a click elsewhere as Qt::Popup does, so
        // changeEvent hides it.
        return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    }
    return Qt::Popup | Qt::FramelessWindowHint;
}

// A reader announces the popover as a window of its own, not as a part of
// whatever window had focus.
QAccessibleInterface* popoverAccessible(const QString& className, QObject* object) {
    auto* popover = qobject_cast<Popover*>(object);
    // Qt asks the factories again for each base class name, and qobject_cast accepts subclasses
    // too; comparing the name answers for Popover's own name and leaves the rest to other
    // factories.
    if (popover == nullptr || className != QLatin1String(Popover::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(popover, QAccessible::Window);
}

void installPopoverAccessible() {
    // The static's initializer runs once per process, so several popovers still install one
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(popoverAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace

Popover::Popover(Kind kind, QWidget* parent)
    : QWidget(parent), kind_(kind), closesOnDeactivation_(kind == Kind::popup && onWayland()) {
    setObjectName("popover");
    setWindowFlags(flagsFor(kind, closesOnDeactivation_));
    setWindowTitle(translated("Glowmere"));
    installPopoverAccessible();
    setAccessibleName(translated("Glowmere — displays"));
    // Closing then merely hides the widget, and its owner can show it again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Popover::setContent(QWidget* content) {
    content_ = content;
    content_->setParent(this);
    content_->setGeometry(rect());
}

void Popover::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize can arrive before setContent has been called.
    if (content_ != nullptr) {
        content_->setGeometry(rect());
    }
}

void Popover::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimizing the window hides it too, but does not close it.
    if (!event->spontaneous() && onClosed_) {
        onClosed_();
    }
}

void Popover::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (kind_ != Kind::popup) {
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide covers one pixel more than its rectangle: at a width of 340 the
    // unadjusted right edge would fall on column 340, just outside, and the adjusted one falls on
    // 339.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Popover::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The same event reports gaining the focus, so the window's present state tells the two apart.
    if (closesOnDeactivation_ && event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        hide();
    }
}

} // namespace glowmere::ui
