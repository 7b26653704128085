/*
 * Switches tax edits and check boxes between their enabled, disabled and released looks, and sets
 * the bound column to 0 when a rate or a box is disabled. CampoImposto carries a column and a
 * widget that may each be null; the helpers test the half they use, so one call serves a bare
 * column as well as an edit on a form. Marcada reads what HabilitaCaixa leaves behind, the column
 * first and the widget only without one.
 */
#include "src/invoice_items/EstadoCamposImposto.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/ClassesControles.h"

#include <QPalette>
#include <QWidget>

namespace korva::itens_entrada {

namespace {

void DefineCorFonte(QWidget* controle, const QColor& cor)
{
    QPalette palette = controle->palette();
    palette.setColor(QPalette::Text, cor);
    palette.setColor(QPalette::WindowText, cor);
    controle->setPalette(palette);
}

}  // namespace

CampoImposto::CampoImposto(platform::ui::DBEdit* edit) : Campo(edit ? edit->Field() : nullptr), Controle(edit) {}

bool CampoImposto::MaiorQueZero() const
{
    return Campo && Campo->AsFloat() > 0;
}

void CampoImposto::Zera() const
{
    if (Campo)
        Campo->SetAsFloat(0);
}

QColor clWindow() { return QColor(Qt::white); }
QColor clBtnFace() { return QColor(0xF0, 0xF0, 0xF0); }
QColor clInactiveBorder() { return QColor(0xF4, 0xF7, 0xFC); }
// 0xAEFFFF in the original's blue-green-red order.
QColor CorLiberado() { return QColor(0xFF, 0xFF, 0xAE); }

void DefineLiberado(const CampoImposto& valor, bool liberado)
{
    if (!valor.Controle)
        return;
    DefineSomenteLeitura(valor.Controle, !liberado);
    DefineCor(valor.Controle, liberado ? CorLiberado() : clBtnFace());
    DefineCorFonte(valor.Controle, liberado ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
}

void HabilitaAliquota(const CampoImposto& aliquota, const CampoImposto& valor, bool habilita)
{
    HabilitaControle(aliquota.Controle, habilita, clMenu());
    if (!habilita) {
        // Zeroed even when the rate has no widget, because HabilitaControle returns by itself on
        // null. Enabling again does not bring the old numbers back.
        aliquota.Zera();
        valor.Zera();
    }
}

void HabilitaControle(QWidget* controle, bool habilita, const QColor& corDesabilitado)
{
    if (!controle)
        return;
    controle->setEnabled(habilita);
    DefineCor(controle, habilita ? clWindow() : corDesabilitado);
}

bool EmEdicao(const platform::db::DataSet* item)
{
    using platform::db::DataSetState;
    return item && (item->State() == DataSetState::Edit || item->State() == DataSetState::Insert);
}

bool Marcada(const platform::ui::DBCheckBox* caixa)
{
    if (!caixa)
        return false;
    // A bound column decides alone: its text must equal the box's checked value, or its number
    // must be 1. The widget's own tick counts only without a column.
    if (const auto* campo = caixa->Field())
        return campo->AsString() == caixa->ValueChecked() || campo->AsFloat() == 1;
    return caixa->isChecked();
}

void HabilitaCaixa(platform::ui::DBCheckBox* caixa, bool habilita)
{
    if (!caixa)
        return;
    caixa->setEnabled(habilita);
    if (habilita)
        return;
    // Written only when the column is not already 0, so disabling a clear box leaves the row
    // untouched.
    if (auto* campo = caixa->Field(); campo && campo->AsFloat() != 0)
        campo->SetAsFloat(0);
    caixa->setChecked(false);
}

}  // namespace korva::itens_entrada
