#pragma once

#include <QWidget>

class QVBoxLayout;

namespace glowmere::ui {

// The rounded container of one display: its content stacked top to bottom,
// 10 apart, 12 inside its edges, as wide as it is given.
class Card : public QWidget {
    Q_OBJECT

public:
    explicit Card(QWidget* parent = nullptr);

    // Where the content goes.
    QVBoxLayout& content() const { return *content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* content_;
};

} // namespace glowmere::ui
