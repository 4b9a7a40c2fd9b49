/*
 * Arranges items in a grid whose column count depends on the width it is given. heightForWidth()
 * and setGeometry() both get that count from the same function and the same columns_, so the
 * height promised to the parent layout matches the rows actually placed. All rows share one
 * height, which is computed when first needed and kept until invalidate() drops it.
 */
#include "ui/controls/AdaptiveGridLayout.h"

#include <algorithm>

namespace glowmere::ui {

AdaptiveGridLayout::AdaptiveGridLayout(logic::InputPicker::Columns columns, int rowSpacing,
                                       QWidget* parent)
    : QLayout(parent), base_(columns), columns_(columns), rowSpacing_(rowSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

// Compares with base_ and not with the current minimum, so the columns can also shrink back: with
// a base of 80, asking for 120 gives 120, then 90 gives 90, and 50 gives 80.
void AdaptiveGridLayout::setMinimumColumnWidth(int width) {
    const int minimum = std::max(base_.minimumWidth, width);
    if (minimum != columns_.minimumWidth) {
        columns_.minimumWidth = minimum;
        invalidate();
    }
}

// A layout owns its items; takeAt() returns null once the list is empty, which ends the loop.
AdaptiveGridLayout::~AdaptiveGridLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void AdaptiveGridLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    // The grid's height for a width changes with its cells: the layouts
    // above it must ask again (which also forgets the row height).
    invalidate();
}

void AdaptiveGridLayout::clear() {
    for (QLayoutItem* item : items_) {
        delete item;
    }
    items_.clear();
    invalidate();
}

void AdaptiveGridLayout::invalidate() {
    rowHeight_.reset();
    QLayout::invalidate();
}

QLayoutItem* AdaptiveGridLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

// The caller owns the returned item from here on.
QLayoutItem* AdaptiveGridLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) {
        return nullptr;
    }
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

int AdaptiveGridLayout::rowHeight() const {
    if (!rowHeight_) {
        int height = 0;
        for (const QLayoutItem* item : items_) {
            height = std::max(height, item->sizeHint().height());
        }
        rowHeight_ = height;
    }
    return *rowHeight_;
}

// Rounds the row count up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows, and with a row
// height of 20 and a spacing of 6 the result is 3 * 20 + 2 * 6 = 72. The column count is a
// divisor, so it must be at least 1.
int AdaptiveGridLayout::heightForWidth(int width) const {
    if (items_.isEmpty()) {
        return 0;
    }
    const int columns = logic::InputPicker::columnCount(width, columns_);
    const int rows = (static_cast<int>(items_.size()) + columns - 1) / columns;
    return rows * rowHeight() + (rows - 1) * rowSpacing_;
}

// Asks for room to put all items in a single row at the minimum column width.
QSize AdaptiveGridLayout::sizeHint() const {
    const int columns = std::max(1, static_cast<int>(items_.size()));
    const int width = columns * columns_.minimumWidth + (columns - 1) * columns_.spacing;
    return {width, heightForWidth(width)};
}

QSize AdaptiveGridLayout::minimumSize() const {
    // The height comes from heightForWidth once the width is known.
    return {columns_.minimumWidth, items_.isEmpty() ? 0 : rowHeight()};
}

void AdaptiveGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const int columns = logic::InputPicker::columnCount(rect.width(), columns_);
    columnCount_ = columns;
    const int height = rowHeight();
    const double cellWidth =
        static_cast<double>(rect.width() - (columns - 1) * columns_.spacing) / columns;
    for (int index = 0; index < items_.size(); ++index) {
        const int row = index / columns;
        const int column = index % columns;
        // Both edges are cut from the same fractional step, so the gaps stay exact and the cells
        // absorb the rounding. With a width of 101, 2 columns and a spacing of 8, a cell is 46.5
        // wide: the first spans 0 to 46 and the second 54 to 101.
        const int left = rect.x() + static_cast<int>(column * (cellWidth + columns_.spacing));
        const int right = rect.x() +
                          static_cast<int>((column + 1) * (cellWidth + columns_.spacing)) -
                          columns_.spacing;
        items_.at(index)->setGeometry(
            QRect(left, rect.y() + row * (height + rowSpacing_), right - left, height));
    }
}

} // namespace glowmere::ui
