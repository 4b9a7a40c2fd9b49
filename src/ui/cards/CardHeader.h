#pragma once

#include <QWidget>
#include <string_view>

namespace glowmere::ui {

class ElidedLabel;
class SymbolView;

// The title row of a card: symbol, title over subtitle, and an accessory at
// the trailing edge. Title and subtitle are shown as given, cut with "…"
// (and whole in their tooltips) where the row is too narrow for them.
class CardHeader : public QWidget {
    Q_OBJECT

public:
    CardHeader(const QString& title, const QString& subtitle, std::string_view symbol,
               QWidget* accessory = nullptr, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    QString title() const;
    QString subtitle() const;

private:
    SymbolView* symbol_;
    ElidedLabel* title_;
    ElidedLabel* subtitle_;
};

} // namespace glowmere::ui
