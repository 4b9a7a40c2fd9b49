#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QVBoxLayout;

namespace glowmere::ui {

// A vertical stack of views identified by keys, for lists that follow a
// model. Bringing it to a new list of keys keeps the view of every key that
// stays (moved, never rebuilt, so a slider in use stays under the pointer),
// makes views for the new keys and retires the others.
class KeyedStack : public QWidget {
    Q_OBJECT

public:
    // What a view shows: its kind, the model objects it is bound to, and a
    // number it stands for (such as a display id or an input code).
    struct Key {
        int kind = 0;
        const void* first = nullptr;
        const void* second = nullptr;
        std::uint64_t number = 0;

        bool operator==(const Key&) const = default;
    };
    using Make = std::function<QWidget*(const Key&)>;

    explicit KeyedStack(int spacing, QWidget* parent = nullptr);

    void update(const std::vector<Key>& keys, const Make& make);
    // Puts the view in the place of the key's view, which is retired.
    void replace(const Key& key, QWidget* view);
    // The view of the key, or null.
    QWidget* view(const Key& key) const;
    template <typename View> View* view(const Key& key) const {
        return static_cast<View*>(view(key));
    }
    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        Key key;
        QWidget* view;
    };

    QVBoxLayout* stack_;
    std::vector<Entry> entries_;
};

} // namespace glowmere::ui
