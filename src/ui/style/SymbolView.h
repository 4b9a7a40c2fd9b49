#pragma once

#include <QWidget>
#include <string>
#include <string_view>

namespace glowmere::ui {

// A system symbol in a fixed frame, in the foreground colour at a prominence.
// It lets mouse presses through to its parent, so it can sit inside buttons.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    enum class Tone { primary, secondary };

    SymbolView(std::string_view name, int frameWidth, int symbolSize, Tone tone,
               QWidget* parent = nullptr);

    void setSymbol(std::string_view name);
    const std::string& symbolName() const { return name_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::string name_;
    int frameWidth_;
    int symbolSize_;
    Tone tone_;
};

} // namespace glowmere::ui
