#pragma once

#include <QString>
#include <QWidget>

namespace glowmere::ui {

// The small panel that shows a display's brightness after a step: its name,
// the brightness symbol, a level bar and the percent. A window of its own
// that never takes focus or input: on X11 an override-redirect window that
// clicks pass through. Drawn in the interface's palette (light or dark).
class LevelPanel : public QWidget {
    Q_OBJECT

public:
    LevelPanel();

    // The share from 0 to 1.
    void setLevel(const QString& name, double share);

    const QString& name() const { return name_; }
    // "40%".
    QString percentText() const;
    double share() const { return share_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    double share_ = 0;
};

} // namespace glowmere::ui
