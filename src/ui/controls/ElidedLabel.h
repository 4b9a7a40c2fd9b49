#pragma once

#include <QLabel>

namespace glowmere::ui {

// A one-line plain-text label that gives way to its neighbours: it asks for
// no more than a few characters of width, and when it gets less than its
// text needs it shows the text cut with "…" and the whole text in its
// tooltip.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    // The whole text, whatever is shown.
    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }
    bool isElided() const { return QLabel::text() != fullText_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();

    QString fullText_;
};

} // namespace glowmere::ui
