#pragma once

#include "ui/logic/controls/InputGrid.h"

#include <QLayout>
#include <QList>
#include <optional>

namespace glowmere::ui {

// Lays its items out in as many equal columns of at least the minimum width
// as the width allows, row by row, each row as tall as its tallest item.
// Its height follows its width, so it is right at the first layout pass.
class AdaptiveGridLayout : public QLayout {
public:
    AdaptiveGridLayout(logic::InputPicker::Columns columns, int rowSpacing,
                       QWidget* parent = nullptr);
    ~AdaptiveGridLayout() override;
    AdaptiveGridLayout(const AdaptiveGridLayout&) = delete;
    AdaptiveGridLayout& operator=(const AdaptiveGridLayout&) = delete;

    // The number of columns of the last layout pass.
    int columnCount() const { return columnCount_; }
    // Takes every item out at once (their widgets stay), for a rebuild.
    void clear();
    // Widens the columns' minimum (never below the one it was made with),
    // for cells whose content needs more.
    void setMinimumColumnWidth(int width);

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    int rowHeight() const;

    const logic::InputPicker::Columns base_;
    logic::InputPicker::Columns columns_;
    int rowSpacing_;
    int columnCount_ = 1;
    QList<QLayoutItem*> items_;
    // The tallest item's height, until the items or their hints change.
    mutable std::optional<int> rowHeight_;
};

} // namespace glowmere::ui
