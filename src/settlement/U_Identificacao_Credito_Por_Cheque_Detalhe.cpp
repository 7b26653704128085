/*
 * Adapts the shared values form to a cheque by hiding the quotation and disabling the new-row
 * button, then posts the edited row and passes its values to AoConfirmar.
 */
#include "src/settlement/U_Identificacao_Credito_Por_Cheque_Detalhe.h"

#include "platform/ui/data/DBEdit.h"
#include "src/settlement/RegrasDialogosIdentificacaoCredito.h"
#include "src/settlement/ValoresPorTituloDoDialogo.h"

#include <QLabel>
#include <QToolButton>

namespace portitulo = korva::liquidacao::credito::portitulo;

TF_Identificacao_Credito_Por_Cheque_Detalhe::TF_Identificacao_Credito_Por_Cheque_Detalhe(QObject* owner)
    : TF_Identificacao_Credito_Valores(owner, true)
{
    SetName(QStringLiteral("F_Identificacao_Credito_Por_Cheque_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Identificação Crédito Cheques"));
    Lbl_Documento->setText(QStringLiteral("Cheque"));
    Lbl_Cotacao->setVisible(false);
    DBEdit_Cotacao->setVisible(false);
    // Unbound as well as hidden, so the edit no longer stands for a field of the row.
    DBEdit_Cotacao->SetDataField(QString());
    B_Novo->setEnabled(false);
    Lbl_Valor_Sugerido->setText(QStringLiteral("0,00"));
}

void TF_Identificacao_Credito_Por_Cheque_Detalhe::FormShow() { TF_Identificacao_Credito_Valores::FormShow(); }

void TF_Identificacao_Credito_Por_Cheque_Detalhe::B_GravaClick()
{
    FechaValoresDaLinha();
    auto& linha = Linha();
    // Posted before ValoresDaLinha reads the row, so the callback receives the finished values.
    linha.Post();
    if (AoConfirmar)
        AoConfirmar(portitulo::ValoresDaLinha(linha));
    Close();
}
