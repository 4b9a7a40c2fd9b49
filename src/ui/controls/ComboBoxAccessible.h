#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace glowmere::ui {

// The accessible face of a combo box named by what stands beside it (its
// accessible name, or else the label whose buddy it is) rather than by the
// item it shows, which stays its value: the value is also its read-only text,
// as a reader reads the text of a combo box. Otherwise it is what Qt gives a
// combo box: its list and line edit as children, an action that opens the list.
class ComboBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox* combo);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The shown item as text, which cannot be selected or edited here (an
    // editable combo box's line edit is its own child).
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Installs the factory that gives every combo box this face. After the
    // QApplication is made: the factories installed last are asked first.
    static void install();

private:
    QComboBox& combo() const;
    QString labelText() const;
};

} // namespace glowmere::ui
