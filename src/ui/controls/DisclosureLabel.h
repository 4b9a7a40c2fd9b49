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
    // The chevron and the title draw themselves.
    // The row draws nothing of its own but the focus ring.
    void paintEvent(QPaintEvent*) override;

private:
    SymbolView* chevron_;
};

} // namespace glowmere::ui
