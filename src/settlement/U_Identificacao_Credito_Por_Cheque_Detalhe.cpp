#include "src/settlement/U_Identificacao_Credito_Por_Cheque_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBEdit.h"
#include "src/settlement/RegrasDialogosIdentificacaoCredito.h"
#include "src/settlement/ValoresPorTituloDoDialogo.h"

#include <QLabel>
#include <QToolButton>

namespace credito = korva::liquidacao::credito;
namespace portitulo = korva::liquidacao::credito::portitulo;

TF_Identificacao_Credito_Por_Cheque_Detalhe::TF_Identificacao_Credito_Por_Cheque_Detalhe(QObject* owner)
    : TF_Identificacao_Credito_Valores(owner, true)
{
    SetName(QStringLiteral("F_Identificacao_Credito_Por_Cheque_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Identificação Crédito Cheques"));
    Lbl_Documento->setText(QStringLiteral("Cheque"));
    Lbl_Cotacao->setVisible(false);
    DBEdit_Cotacao->setVisible(false);
    DBEdit_Cotacao->SetDataField(QString());
    B_Novo->setEnabled(false);
    Lbl_Valor_Sugerido->setText(QStringLiteral("0,00"));
}

void TF_Identificacao_Credito_Por_Cheque_Detalhe::FormShow() { TF_Identificacao_Credito_Valores::FormShow(); }

void TF_Identificacao_Credito_Por_Cheque_Detalhe::B_GravaClick()
{
    static const char* const kValores[4] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
    static const char* const kContas[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    ExecutaOnExit();
    Atualiza_Valor();
    auto& linha = Linha();
    if (!Editando())
        linha.Edit();
    linha.FieldByName(QStringLiteral("ACRESCIMOS"))->SetAsDecimal(ValorDe(linha, "ACRESCIMO1") + ValorDe(linha, "ACRESCIMO2"));
    linha.FieldByName(QStringLiteral("DESCONTOS"))->SetAsDecimal(ValorDe(linha, "DESCONTO1") + ValorDe(linha, "DESCONTO2"));
    std::array<credito::ValorEConta, 4> pares;
    for (std::size_t i = 0; i < 4; ++i)
        pares[i] = {ValorDe(linha, kValores[i]), linha.FieldByName(QLatin1String(kContas[i]))->AsString()};
    if (const auto falta = credito::ContaFaltando(pares)) {
        platform::ui::MessageDlg(*falta, platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
    linha.Post();
    if (AoConfirmar)
        AoConfirmar(portitulo::ValoresDaLinha(linha));
    Close();
}
