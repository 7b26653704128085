/*
 * Keeps a strip's controls side by side by plain geometry, without a Qt layout. A new control goes
 * to the right edge of the visible ones, and that same edge is the width the strip asks for. An
 * event filter on the strip widens buttons whose caption outgrew them and pushes the later
 * controls to the right.
 */
#include "src/foundation/forms/ToolBar.h"

#include <QAbstractButton>
#include <QEvent>

#include <algorithm>

namespace {

// A caption set after the button was placed ("&Reabrir Nota", "&Imprimir
// Divergencias") widens its button to show it whole; the controls after it
// move right instead of being overlapped.
void AjustaLegendas(TToolBar& barra)
{
    QList<QWidget*> controles;
    for (QWidget* c : barra.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden())
            controles << c;
    // Left-to-right order on screen can differ from child order once controls have been
    // rearranged; the stable sort keeps child order for equal positions.
    std::stable_sort(controles.begin(), controles.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    int direita = 0;
    bool mudou = false;
    for (QWidget* c : controles) {
        if (auto* botao = qobject_cast<QAbstractButton*>(c); botao && !botao->text().isEmpty()) {
            const int precisa = botao->sizeHint().width();
            if (botao->width() < precisa) {
                botao->resize(precisa, botao->height());
                mudou = true;
            }
        }
        // Nothing moves until a button has grown, so gaps left on purpose survive. Buttons at 0
        // and 70, each 70 wide, with the first needing 95: direita becomes 95 and the second moves
        // from 70 to 95.
        if (mudou && c->x() < direita)
            c->move(direita, c->y());
        direita = std::max(direita, c->geometry().right() + 1);
    }
    // The width hint follows the children, so the parent must ask for it again; a pass that
    // changed nothing stays silent.
    if (mudou)
        barra.updateGeometry();
}

// Watches the strip: a caption change asks its parent for a new layout.
class AjusteLegendasBarra : public QObject {
public:
    explicit AjusteLegendasBarra(TToolBar& barra) : QObject(&barra), barra_(barra) { barra.installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Qt posts LayoutRequest to the strip when a visible child's size hint changes; Show
        // covers captions set while the strip was hidden.
        if (objeto == &barra_ && (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::Show))
            AjustaLegendas(barra_);
        return false;
    }

private:
    TToolBar& barra_;
};

}  // namespace

TToolBar::TToolBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBar1"));
    // Owned by the strip as its QObject child, so it needs no delete and cannot outlive barra_.
    new AjusteLegendasBarra(*this);
}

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
    // The control itself is left out of the measure, so adding it a second time places it after
    // the others.
    int right = 0;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != control && !child->isHidden())
            right = qMax(right, child->geometry().right() + 1);
    // A widget that was never shown also reports isHidden; only the explicit flag tells that the
    // caller hid it, and such a control stays hidden.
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
