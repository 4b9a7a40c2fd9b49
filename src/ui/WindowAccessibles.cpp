/*
 * Supplies Qt's accessibility with interfaces for two kinds of object: the application, whose
 * children are extended by the shown popovers, and the plain top-level QWidget, which gets the
 * window role. One factory chooses between them and answers null for anything else, which leaves
 * that object to other factories and to Qt. The popovers are looked up anew for each query, so
 * there is no list to keep in step with them.
 */
#include "ui/WindowAccessibles.h"

#include "ui/popover/Popover.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWindow>

namespace glowmere::ui::WindowAccessibles {

namespace {

// The application's children as Qt lists them (its top-level windows but
// popups), followed by the popover while it is shown as a popup.
class ApplicationAccessible final : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(shownPopups().size());
    }

    // Indices below Qt's own count go to Qt, the rest to the popovers. With two listed windows and
    // one popover, childCount is 3, child(2) is the popover and child(3) is null.
    QAccessibleInterface* child(int index) const override {
        const int listed = QAccessibleApplication::childCount();
        if (index < listed) {
            return QAccessibleApplication::child(index);
        }
        const QList<QWidget*> popups = shownPopups();
        const qsizetype popup = index - listed;
        return popup < popups.size() ? QAccessible::queryAccessibleInterface(popups[popup])
                                     : nullptr;
    }

    // The inverse of child, with the same offset: the first popover after two listed windows has
    // index 2. An object that is no widget casts to null, which is not in the list, and gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const int listed = QAccessibleApplication::indexOfChild(child);
        if (listed >= 0) {
            return listed;
        }
        const qsizetype popup = shownPopups().indexOf(qobject_cast<QWidget*>(child->object()));
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(popup);
    }

private:
    static QList<QWidget*> shownPopups() {
        QList<QWidget*> popups;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A popover shown as another window type is among Qt's own children already and would
            // be listed twice.
            if (qobject_cast<Popover*>(window) != nullptr && window->isVisible() &&
                window->windowType() == Qt::Popup) {
                popups.push_back(window);
            }
        }
        return popups;
    }
};

// Qt asks the factories again for each base class name, so the name alone would also match
// subclasses. Comparing the meta-object leaves classes that have their own to their own
// interfaces.
bool isPlainWindow(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && className == QLatin1String("QWidget") &&
           widget->metaObject() == &QWidget::staticMetaObject && widget->windowType() == Qt::Window;
}

QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    // Matched by identity, whatever class name is asked for. Qt takes ownership of the interface
    // returned.
    if (object != nullptr && object == QCoreApplication::instance()) {
        return new ApplicationAccessible;
    }
    if (isPlainWindow(className, object)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace glowmere::ui::WindowAccessibles
