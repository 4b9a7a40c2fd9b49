#pragma once

#include <QWidget>
#include <string_view>

class QLabel;

namespace glowmere::ui {

class SymbolView;

// The title row of a card: symbol, title over subtitle, and an accessory at
// the trailing edge. Title and subtitle are shown as given.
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
    QLabel* title_;
    QLabel* subtitle_;
};

} // namespace glowmere::ui
