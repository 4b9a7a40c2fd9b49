#pragma once

#include <QAbstractButton>

namespace glowmere::ui {

class SymbolView;

// The label of a disclosure: a chevron and the title, the whole row one
// checkable button that expands and collapses what it discloses.
class DisclosureLabel final : public QAbstractButton {
    Q_OBJECT

public:
    explicit DisclosureLabel(const QString& title, QWidget* parent = nullptr);

protected:
    // The chevron and the title draw themselves; the row draws the focus
    // ring around them while it has the keyboard focus.
    void paintEvent(QPaintEvent*) override;

private:
    SymbolView* chevron_;
};

} // namespace glowmere::ui
