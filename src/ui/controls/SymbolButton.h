#pragma once

#include <QToolButton>
#include <string>
#include <string_view>

namespace glowmere::ui {

class SymbolView;

// A borderless button that shows a system symbol.
class SymbolButton : public QToolButton {
    Q_OBJECT

public:
    explicit SymbolButton(std::string_view symbol, QWidget* parent = nullptr);

    void setSymbol(std::string_view symbol);
    const std::string& symbolName() const;

    QSize sizeHint() const override { return {22, 22}; }

private:
    SymbolView* symbol_;
};

} // namespace glowmere::ui
