/*
 * Rewrites or deletes one title row of a settlement transaction by its key. Both writes pass the
 * row count from Comando::Executa to the same check, so a row that is gone stops the caller with
 * an error that names the title. Committing and rolling back stay with the caller.
 */
#include "src/records/settlement/TituloTransacaoLiquidacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros::liquidacao {

namespace {

// The filter is the row's key, so a count of 0 means the title left the transaction in the
// meantime. The check runs after the statement, and the exception leaves the transaction open for
// the caller to end.
void ExigeUmaLinha(int linhas, qint64 id)
{
    if (linhas != 1)
        throw platform::Exception(
            QStringLiteral("Título %1 da transação de liquidação não está mais gravado.").arg(id));
}

}  // namespace

void GravaTituloTransacao(platform::db::Transaction& transacao, const TituloTransacao& t)
{
    Comando comando(BancoCompartilhado(), QStringLiteral(R"SQL(UPDATE korva_fin.transacao_titulo_receber
   SET valor_bruto = CAST(:bruto AS numeric), valor_liquido = CAST(:liquido AS numeric),
       acrescimo1 = CAST(:acrescimo1 AS numeric), acrescimo2 = CAST(:acrescimo2 AS numeric),
       desconto1 = CAST(:desconto1 AS numeric), desconto2 = CAST(:desconto2 AS numeric),
       conta_acrescimo1 = CAST(:ca1 AS numeric), conta_acrescimo2 = CAST(:ca2 AS numeric),
       conta_desconto1 = CAST(:cd1 AS numeric), conta_desconto2 = CAST(:cd2 AS numeric)
 WHERE id_transacao_titulo_receber = CAST(:id AS numeric))SQL"));
    // Each value column is overwritten, so t must carry the values to keep as well as the changed
    // ones. An empty account optional is bound as null and clears the stored account.
    comando.Numero(QStringLiteral("bruto"), t.valorBruto)
        .Numero(QStringLiteral("liquido"), t.valorLiquido)
        .Numero(QStringLiteral("acrescimo1"), t.acrescimo1)
        .Numero(QStringLiteral("acrescimo2"), t.acrescimo2)
        .Numero(QStringLiteral("desconto1"), t.desconto1)
        .Numero(QStringLiteral("desconto2"), t.desconto2)
        .Inteiro(QStringLiteral("ca1"), t.contaAcrescimo1)
        .Inteiro(QStringLiteral("ca2"), t.contaAcrescimo2)
        .Inteiro(QStringLiteral("cd1"), t.contaDesconto1)
        .Inteiro(QStringLiteral("cd2"), t.contaDesconto2)
        .Inteiro(QStringLiteral("id"), t.id);
    // Executa raises by itself when the transacao guard is no longer active, so this count comes
    // from a statement that really ran.
    ExigeUmaLinha(comando.Executa(transacao), t.id);
}

void ExcluiTituloTransacao(platform::db::Transaction& transacao, qint64 id)
{
    Comando comando(BancoCompartilhado(), QStringLiteral("DELETE FROM korva_fin.transacao_titulo_receber "
                                                         "WHERE id_transacao_titulo_receber = CAST(:id AS numeric)"));
    comando.Inteiro(QStringLiteral("id"), id);
    ExigeUmaLinha(comando.Executa(transacao), id);
}

}  // namespace korva::registros::liquidacao
