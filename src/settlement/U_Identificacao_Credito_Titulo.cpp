/*
 * Edits the receipt of one title against a credit and writes it when the base commits. FormShow
 * hooks GravaIdentificacaoTitulo to OnCommit before the base's show and notes the opening gross;
 * later recalculations renew New_ValorBruto while Old_ValorBruto keeps the opening figure. The
 * row's update status decides what is saved: an inserted row becomes a full receipt, any other row
 * only has its four accounts changed. Recebimento and IndiceCredito are read here but not set, so
 * they must be filled from outside.
 */
#include "src/settlement/U_Identificacao_Credito_Titulo.h"

#include "platform/db/Transaction.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/receivables/RecebimentoTitulo.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

using platform::Decimal;
namespace credito = korva::liquidacao::credito;

TF_Identificacao_Credito_Titulo* F_Identificacao_Credito_Titulo = nullptr;

TF_Identificacao_Credito_Titulo::TF_Identificacao_Credito_Titulo(QObject* owner)
    : TF_Identificacao_Credito_Valores(owner, false)
{
    SetName(QStringLiteral("F_Identificacao_Credito_Titulo"));
    SetCaption(QStringLiteral("Detalhes Identificação Crédito"));
    Lbl_Documento->setText(QStringLiteral("Título"));
    DBEdit_Numero->SetDataField(QStringLiteral("NUMERO_TITULO"));
    DBEdit_Vencimento->SetDataField(QStringLiteral("DATA_VENCIMENTO"));
    DBEdit_DataAberto->SetDataField(QStringLiteral("DATA_BASE"));
    // Hidden and disabled: a title is added from the detail window only.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    F_Identificacao_Credito_Titulo = this;
}

TF_Identificacao_Credito_Titulo::~TF_Identificacao_Credito_Titulo()
{
    // With two instances alive the global names the newer one, so destroying the older must not
    // clear it.
    if (F_Identificacao_Credito_Titulo == this)
        F_Identificacao_Credito_Titulo = nullptr;
}

void TF_Identificacao_Credito_Titulo::FormShow()
{
    OnCommit = [this](bool exclusao) { GravaIdentificacaoTitulo(exclusao); };
    TF_Identificacao_Credito_Valores::FormShow();
    const auto indice = CodigoDe(Linha(), "CODIGO_INDICE");
    // The rate shows only when both currencies are known and differ: title 2 with credit 1 shows
    // it, while 1 with 1, or either one missing, hides it.
    const bool outra = indice && IndiceCredito && *indice != *IndiceCredito;
    Lbl_Cotacao->setVisible(outra);
    DBEdit_Cotacao->setVisible(outra);
    Old_ValorBruto = New_ValorBruto = ValorDe(Linha(), "VALOR_BRUTO");
}

void TF_Identificacao_Credito_Titulo::Atualiza_Valor()
{
    TF_Identificacao_Credito_Valores::Atualiza_Valor();
    // Being an override, this also follows recalculations started by the base's edit handlers. The
    // guard repeats the base's because ValorDe needs a current row.
    if (MainTable && MainTable->Active() && !MainTable->IsEmpty())
        New_ValorBruto = ValorDe(Linha(), "VALOR_BRUTO");
}

void TF_Identificacao_Credito_Titulo::GravaIdentificacaoTitulo(bool exclusao)
{
    if (exclusao)
        return;
    const auto& linha = Linha();
    const std::optional<qint64> contas[4] = {CodigoDe(linha, "CONTA_ACRESCIMO1"), CodigoDe(linha, "CONTA_ACRESCIMO2"),
                                             CodigoDe(linha, "CONTA_DESCONTO1"), CodigoDe(linha, "CONTA_DESCONTO2")};
    if (linha.GetUpdateStatus() != platform::db::UpdateStatus::Inserted) {
        // An identified title: its accounts only.
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        korva::registros::AlteraContasRecebimentoTitulo(
            transacao, linha.FieldByName(QStringLiteral("ID_RECEBIMENTO_TITULO"))->AsLargeInt(), contas);
        transacao.Commit();
        return;
    }
    // A copy is filled, so the presets in Recebimento stay as they were for a later save.
    credito::sql::RecebimentoIdentificado r = Recebimento;
    r.credito = Credito;
    r.titulo = linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt();
    r.data = linha.FieldByName(QStringLiteral("DATA"))->AsDateTime().date();
    r.valores.bruto = ValorDe(linha, "VALOR_BRUTO");
    r.valores.liquido = ValorDe(linha, "VALOR_LIQUIDO");
    r.valores.acrescimo1 = ValorDe(linha, "ACRESCIMO1");
    r.valores.acrescimo2 = ValorDe(linha, "ACRESCIMO2");
    r.valores.desconto1 = ValorDe(linha, "DESCONTO1");
    r.valores.desconto2 = ValorDe(linha, "DESCONTO2");
    for (int i = 0; i < 4; ++i)
        r.contas[static_cast<std::size_t>(i)] = contas[i];
    // Tag 0 links the receipt here; Tag 1 leaves the link to its caller.
    r.vinculo = Tag() == 0;
    credito::sql::GravaRecebimentoIdentificado(r);
    // Reached only when the write did not throw. The accounts-only path returns earlier and leaves
    // Gravou alone.
    Gravou = true;
}
