/*
 * Gives combo boxes an accessible interface that separates their name from their value. install()
 * registers a factory with Qt, which then creates one of these objects for a combo box when its
 * interface is requested. The text interface is built on text(QAccessible::Value), so the value
 * and the readable text cannot differ. Child 0 is the list view and child 1, present only when the
 * box is editable, is the line edit; the child methods must agree on these numbers.
 */
#include "ui/controls/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace glowmere::ui {

namespace {

// Qt asks the factories under an object's own class name first and then under those of its base
// classes. This one answers only to the own name, and the cast lets subclasses of QComboBox
// qualify under theirs.
QAccessibleInterface* makeComboBoxAccessible(const QString& className, QObject* object) {
    auto* combo = qobject_cast<QComboBox*>(object);
    if (combo == nullptr || className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    return new ComboBoxAccessible(combo);
}

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {}

void* ComboBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The result is a void pointer, so the cast must select the text base first: it is the
        // second base and lies at a different address from the object's start.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QComboBox& ComboBoxAccessible::combo() const {
    // The constructor accepts nothing but a QComboBox, which makes the unchecked cast valid.
    return *static_cast<QComboBox*>(widget());
}

// Searches only labels with the same parent as the combo box; a buddy label placed elsewhere is
// not found, and the result is then empty.
QString ComboBoxAccessible::labelText() const {
    QWidget* parent = combo().parentWidget();
    if (parent == nullptr) {
        return {};
    }
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &combo()) {
            return label->text();
        }
    }
    return {};
}

QString ComboBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        // In an editable box the typed text can differ from the selected item, so the line edit is
        // what counts.
        return combo().isEditable() ? combo().lineEdit()->text() : combo().currentText();
    }
    if (kind == QAccessible::Name) {
        if (!combo().accessibleName().isEmpty()) {
            return combo().accessibleName();
        }
        const QString label = labelText();
        // With neither an accessible name nor a label, the value serves as the name so that the
        // box is not left nameless.
        return label.isEmpty() ? text(QAccessible::Value) : label;
    }
    return QAccessibleWidget::text(kind);
}

int ComboBoxAccessible::childCount() const {
    return combo().isEditable() ? 2 : 1;
}

QAccessibleInterface* ComboBoxAccessible::child(int index) const {
    if (index == 0) {
        return QAccessible::queryAccessibleInterface(combo().view());
    }
    if (index == 1 && combo().isEditable()) {
        return QAccessible::queryAccessibleInterface(combo().lineEdit());
    }
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    if (child->object() == combo().view()) {
        return 0;
    }
    return combo().isEditable() && child->object() == combo().lineEdit() ? 1 : -1;
}

QAccessibleInterface* ComboBoxAccessible::childAt(int x, int y) const {
    if (combo().isEditable() &&
        combo().lineEdit()->geometry().contains(combo().mapFromGlobal(QPoint(x, y)))) {
        return child(1);
    }
    return nullptr;
}

QAccessibleInterface* ComboBoxAccessible::focusChild() const {
    // An editable combo box is its line edit's focus proxy: the edit is the
    // part that has the focus.
    return combo().isEditable() ? child(1) : nullptr;
}

QStringList ComboBoxAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

// Both actions do the same thing: they open the list, or close it if it is already open.
void ComboBoxAccessible::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction()) {
        return;
    }
    if (combo().view()->isVisible()) {
        combo().hidePopup();
    } else {
        combo().showPopup();
    }
}

QString ComboBoxAccessible::text(int startOffset, int endOffset) const {
    const QString shown = text(QAccessible::Value);
    // A negative or too large end means the end of the text. It is settled first because the start
    // is then clamped to it: for a text of 7 characters, (2, -1) gives the last 5, and (5, 3)
    // gives an empty string.
    if (endOffset < 0 || endOffset > shown.size()) {
        endOffset = static_cast<int>(shown.size());
    }
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

int ComboBoxAccessible::characterCount() const {
    return static_cast<int>(text(QAccessible::Value).size());
}

void ComboBoxAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString ComboBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes, reported as one run over the whole text.
    return {};
}

void ComboBoxAccessible::install() {
    // A static local is initialised once, so repeated calls install the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(makeComboBoxAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace glowmere::ui
