#include "src/foundation/forms/ToolBar.h"

#include <QAbstractButton>

TToolBar::TToolBar(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("ToolBar1")); }

void TToolBar::SetButtonSize(int width, int height)
{
    buttonWidth_ = width;
    buttonHeight_ = height;
    for (QAbstractButton* button : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        button->resize(width, height);
    updateGeometry();
}

void TToolBar::AddControl(QWidget* control)
{
    int right = 0;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != control && !child->isHidden())
            right = qMax(right, child->geometry().right() + 1);
    const bool hiddenByCaller = control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->isHidden();
    if (control->parentWidget() != this)
        control->setParent(this);
    if (qobject_cast<QAbstractButton*>(control))
        control->resize(buttonWidth_, buttonHeight_);
    control->move(right, 0);
    if (!hiddenByCaller)
        control->show();
    updateGeometry();
}

QSize TToolBar::sizeHint() const
{
    int right = 0;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            right = qMax(right, child->geometry().right() + 1);
    return {right, buttonHeight_};
}

QSize TToolBar::minimumSizeHint() const { return {0, buttonHeight_}; }
