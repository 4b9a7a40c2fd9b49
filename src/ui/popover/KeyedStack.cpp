/*
 * Keeps a column of widgets in step with a list of keys. entries_ holds the keys and views in
 * shown order, and the layout is brought to the same order. update compares the new keys with
 * entries_, makes the missing views, retires the dropped ones and moves the rest, while replace
 * swaps a single view under an unchanged key.
 */
#include "ui/popover/KeyedStack.h"

#include "ui/Views.h"

#include <QVBoxLayout>
#include <algorithm>

namespace glowmere::ui {

KeyedStack::KeyedStack(int spacing, QWidget* parent)
    : QWidget(parent), stack_(new QVBoxLayout(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(spacing);
}

void KeyedStack::replace(const Key& key, QWidget* view) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&key](const Entry& entry) { return entry.key == key; });
    // An unlisted key or the view already in place changes nothing.
    if (found == entries_.end() || found->view == view) {
        return;
    }
    // The position is read before the old view is retired, while the layout is still sure to hold
    // it.
    const int index = stack_->indexOf(found->view);
    retire(found->view);
    stack_->insertWidget(index, view);
    found->view = view;
    showInVisibleParent(view);
}

QWidget* KeyedStack::view(const Key& key) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&key](const Entry& entry) { return entry.key == key; });
    return found == entries_.end() ? nullptr : found->view;
}

void KeyedStack::update(const std::vector<Key>& keys, const Make& make) {
    const bool unchanged =
        std::equal(keys.begin(), keys.end(), entries_.begin(), entries_.end(),
                   [](const Key& key, const Entry& entry) { return key == entry.key; });
    if (unchanged) {
        return;
    }
    std::vector<Entry> next;
    std::vector<QWidget*> made;
    next.reserve(keys.size());
    for (const Key& key : keys) {
        // Looks among the old entries, which stay in place until the end of the update.
        QWidget* existing = view(key);
        if (existing == nullptr) {
            existing = make(key);
            made.push_back(existing);
        }
        next.push_back({key, existing});
    }
    for (const Entry& entry : entries_) {
        const bool stays = std::any_of(next.begin(), next.end(), [&entry](const Entry& kept) {
            return kept.view == entry.view;
        });
        if (!stays) {
            retire(entry.view);
        }
    }
    // Moves only what is out of place. Going from A, B, C to C, A, the view of C is taken out and
    // inserted at 0; A is then already at 1 and is not touched.
    for (std::size_t i = 0; i < next.size(); ++i) {
        QWidget* wanted = next[i].view;
        const int index = static_cast<int>(i);
        QLayoutItem* item = stack_->itemAt(index);
        if (item == nullptr || item->widget() != wanted) {
            stack_->removeWidget(wanted);
            stack_->insertWidget(index, wanted);
        }
    }
    entries_ = std::move(next);
    // Shown last, when every new view has its place in the column.
    for (QWidget* view : made) {
        showInVisibleParent(view);
    }
}

} // namespace glowmere::ui
