#include "ui/Views.h"

#include <QLayout>
#include <QWidget>

namespace glowmere::ui {

void retire(QWidget* view) {
    if (view == nullptr) {
        return;
    }
    view->hide();
    if (QWidget* parent = view->parentWidget(); parent != nullptr && parent->layout() != nullptr) {
        parent->layout()->removeWidget(view);
    }
    view->deleteLater();
}

void showInVisibleParent(QWidget* view) {
    const QWidget* parent = view->parentWidget();
    const bool hiddenOnPurpose =
        view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (parent != nullptr && parent->isVisible() && !hiddenOnPurpose) {
        view->show();
    }
}

} // namespace glowmere::ui
