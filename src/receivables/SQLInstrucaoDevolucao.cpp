/*
 * Lists the open titles of a returned order, writes the instructions chosen for them and takes
 * those instructions back. Rows of KORVA.CLAUSULA_IN under key 5 carry the state between these
 * steps: confirming adds the title there, the condition text filters it out of the open-title
 * query, and removal deletes the row so the title can be offered again. Both writers end in one
 * Commit after their loops, so an exception on the way leaves before it.
 */
#include "src/receivables/SQLInstrucaoDevolucao.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/records/receivables/InstrucaoTitulo.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::titulo_receber {

namespace {
// The same 5 is written out in the condition text and in the DELETE on clausula_in below; all
// three have to change together, or confirmed titles would stay on offer.
constexpr int kListaInstruidos = 5;
}

QString SqlTitulosAbertosDoPedido()
{
    // The IN subquery, unlike a join, yields a title once even when several relationship rows tie
    // it to the order. The text ends inside its WHERE clause, so a further condition beginning
    // with AND can be appended.
    return QStringLiteral(R"SQL(SELECT /*PRG #5123*/ T.SEQUENCIAL_TITULO_RECEBER "Chave", T.NUMERO_TITULO "Numero",
       C.RAZAO_SOCIAL "Favorecido", T.DATA_VENCIMENTO "Vencimento", T.VALOR "Valor", T.NUMERO_TITULO_BANCO,
       coalesce(T.ABATIMENTO, 0) AS ABATIMENTO,
       pkg_titulo_receber.valor_aberto(T.SEQUENCIAL_TITULO_RECEBER) AS VALOR_ABERTO
  FROM KORVA_FIN.TITULO_RECEBER T
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
 WHERE T.DATA_BAIXA IS NULL
   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER
                                         FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R
                                        WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO))SQL");
}

QString CondicaoSemTitulosInstruidos()
{
    // Fits only behind a WHERE clause of a query that aliases the titles table as T.
    return QStringLiteral("AND T.SEQUENCIAL_TITULO_RECEBER NOT IN(SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 5)");
}

std::vector<qint64> ConfirmaInstrucoes(const std::vector<InstrucaoPendente>& linhas, qint64 idDevolucaoPedido)
{
    auto& banco = Data_Base();
    registros::InstrucoesTitulo instrucoes(banco);
    const qint64 usuario = RetornaCodigoUsuario();
    std::vector<qint64> chaves;
    platform::db::Transaction transacao(banco);
    for (const InstrucaoPendente& linha : linhas) {
        registros::InstrucaoTitulo nova;
        // The key is drawn before the insert because the link to the return and the returned list
        // both need it.
        nova.sequencialInstrucaoReceber = RetornaSequencial(QStringLiteral("korva_fin.sq_instrucao_titulo"));
        nova.codigoInstrucaoCobranca = linha.codigoInstrucao;
        nova.sequencialTituloReceber = linha.sequencialTitulo;
        nova.data = linha.data;
        nova.usuario = usuario;
        nova.complemento = linha.complemento;
        nova.observacao = linha.observacao;
        // Account 0 means no account, as an absent one does, and leaves the field unset; 12 is
        // stored as 12.
        if (linha.contaCorrente && *linha.contaCorrente != 0)
            nova.seqContaCorrente = linha.contaCorrente;
        instrucoes.Insere(transacao, nova);
        // The link names the instruction by key, so it follows the insert.
        registros::ExecutaPorChaves(
            banco, transacao,
            QStringLiteral("CALL pkg_devolucao_pedido.relaciona_instrucao(:id_devolucao_pedido, "
                           ":sequencial_instrucao_receber)"),
            {{"id_devolucao_pedido", idDevolucaoPedido},
             {"sequencial_instrucao_receber", nova.sequencialInstrucaoReceber}});
        InsereClausulaIn(kListaInstruidos, linha.sequencialTitulo);
        chaves.push_back(nova.sequencialInstrucaoReceber);
    }
    transacao.Commit();
    return chaves;
}

// The plain pattern is tried first: "1.234" counts as 1.234, while "1.234,56" fails it, loses its
// dots, gets a point for the comma and counts as 1234.56. An empty or null complement matches
// neither pattern and is skipped by the sum.
platform::Decimal SomaComplementosDoPedido(qint64 codigoInstrucao, qint64 sequencialPedido)
{
    // Complements are stored as plain numbers; one typed the Brazilian way
    // ("1.234,56") counts as well, and one that is no number (".") counts
    // nothing instead of failing the check.
    const QVariant soma = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG #5123*/ coalesce(sum(
         CASE WHEN trim(i.complemento) ~ '^-?[0-9]+(\.[0-9]+)?$'
              THEN trim(i.complemento)::numeric
              WHEN trim(i.complemento) ~ '^-?[0-9]{1,3}(\.[0-9]{3})*(,[0-9]+)?$|^-?[0-9]+(,[0-9]+)?$'
              THEN replace(replace(trim(i.complemento), '.', ''), ',', '.')::numeric END), 0)::text
  FROM korva_fin.instrucao_titulo i
 WHERE i.codigo_instrucao_cobranca = :codigo
   AND i.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                         FROM korva_fin.relacionamento_titulo_receber r
                                        WHERE r.sequencial_pedido = :pedido))SQL"),
                                     {{"codigo", codigoInstrucao}, {"pedido", sequencialPedido}});
    // The sum travels as text so that its digits reach Decimal without a floating-point step; with
    // no matching instruction the text is "0".
    return platform::Decimal::Parse(soma.toString());
}

QList<qint64> RemoveInstrucoesDaDevolucao(qint64 idDevolucaoPedido, qint64 sequencialPedido)
{
    auto& banco = Data_Base();
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #5123*/ i.sequencial_instrucao_receber,
       i.sequencial_titulo_receber
  FROM korva_ven.devolucao_pedido_instrucao d
  JOIN korva_fin.instrucao_titulo i ON i.sequencial_instrucao_receber = d.sequencial_instrucao_receber
 WHERE d.id_devolucao_pedido = :devolucao
   AND i.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                         FROM korva_fin.relacionamento_titulo_receber r
                                        WHERE r.sequencial_pedido = :pedido)
 ORDER BY i.sequencial_instrucao_receber DESC)SQL"),
                             {{"devolucao", idDevolucaoPedido}, {"pedido", sequencialPedido}});
    // The cursor is read to its end before anything is deleted, since the deletes remove the rows
    // it selects. A title with two instructions enters titulos once.
    QList<qint64> chaves, titulos;
    for (; !q->Eof(); q->Next()) {
        chaves << q->FieldByName("SEQUENCIAL_INSTRUCAO_RECEBER")->AsLargeInt();
        const qint64 titulo = q->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
        if (!titulos.contains(titulo))
            titulos << titulo;
    }
    registros::InstrucoesTitulo instrucoes(banco);
    platform::db::Transaction transacao(banco);
    for (qint64 chave : chaves) {
        // The link goes first because it refers to the instruction deleted next.
        registros::ExecutaPorChaves(banco, transacao,
                                    QStringLiteral("DELETE FROM korva_ven.devolucao_pedido_instrucao"
                                                   " WHERE id_devolucao_pedido = :devolucao"
                                                   " AND sequencial_instrucao_receber = :instrucao"),
                                    {{"devolucao", idDevolucaoPedido}, {"instrucao", chave}});
        // An instruction that can no longer be read is passed over, and the loop goes on with the
        // next key.
        if (const auto lida = instrucoes.Le(chave))
            instrucoes.Exclui(transacao, *lida);
    }
    for (qint64 titulo : titulos)
        sql::Executa(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 5 AND numero = :titulo"),
                     {{"titulo", titulo}});
    transacao.Commit();
    return titulos;
}

}  // namespace korva::titulo_receber
