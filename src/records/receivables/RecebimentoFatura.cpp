/*
 * Writes and removes direct receipts of a title, and also takes bank movement lines away from the
 * titles they had settled. Direct receipts change the title through TravaTituloParaReceber and
 * AtualizaTituloRecebido, whereas the two bank movement methods update korva_fin.titulo_receber
 * with SQL of their own. Each method changes the receipt row and its title as a pair, so both
 * belong in one transaction of the caller.
 */
#include "src/records/receivables/RecebimentoFatura.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/records/receivables/SaldoTituloReceber.h"

namespace korva::registros {

namespace {

// An invalid QVariant stands for NULL, which keeps a missing account or type apart from a key of
// 0.
QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant Texto(const platform::Decimal& d) { return d.ToString(); }

}  // namespace

// The net is stored as the caller computed it; nothing here works it out from the gross,
// surcharges and discounts.
qint64 InsereRecebimentoFatura(platform::db::Transaction& transacao, const RecebimentoFatura& r)
{
    // The lock is taken before the key and the insert, so two sessions receiving the same title
    // take turns and the second is checked against what the first committed.
    TravaTituloParaReceber(transacao, r.sequencialTituloReceber, r.valorBruto);
    const qint64 chave = sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_recebimento_fatura')")).toLongLong();
    sql::Executa(QStringLiteral(R"SQL(INSERT INTO korva_fin.recebimento_fatura
    (id_recebimento_fatura, sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido,
     acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo2, conta_desconto1, conta_desconto2,
     observacao, usuario, data_criacao)
VALUES (:chave, :titulo, :ca1, :tipo, CAST(:bruto AS numeric), CAST(:liquido AS numeric), CAST(:a1 AS numeric),
        CAST(:a2 AS numeric), CAST(:d1 AS numeric), CAST(:d2 AS numeric), :data, :ca2, :cd1, :cd2, :observacao,
        korva.usuario(), localtimestamp(0)))SQL"),
                 {{"chave", chave},
                  {"titulo", r.sequencialTituloReceber},
                  {"ca1", Nulo(r.contaAcrescimo1)},
                  {"tipo", Nulo(r.codigoTipoBaixa)},
                  {"bruto", Texto(r.valorBruto)},
                  {"liquido", Texto(r.valorLiquido)},
                  {"a1", Texto(r.acrescimo1)},
                  {"a2", Texto(r.acrescimo2)},
                  {"d1", Texto(r.desconto1)},
                  {"d2", Texto(r.desconto2)},
                  {"data", r.data},
                  {"ca2", Nulo(r.contaAcrescimo2)},
                  {"cd1", Nulo(r.contaDesconto1)},
                  {"cd2", Nulo(r.contaDesconto2)},
                  {"observacao", r.observacao.isEmpty() ? QVariant() : QVariant(r.observacao)}});
    // This has to follow the insert: the settlement date depends on the gross of the stored
    // receipts, this one included.
    AtualizaTituloRecebido(transacao, r.sequencialTituloReceber, r.valorLiquido, Nulo(r.codigoTipoBaixa));
    return chave;
}

bool ExcluiRecebimentoFatura(platform::db::Transaction& transacao, qint64 idRecebimentoFatura)
{
    // RETURNING hands back the title and the net of the deleted row in the same statement, since
    // neither can be read once the row is gone.
    const auto q = sql::Abre(QStringLiteral("DELETE FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = :id"
                                            " RETURNING sequencial_titulo_receber, valor_liquido"),
                             {{"id", idRecebimentoFatura}});
    if (q->IsEmpty())
        return false;
    // The negated net takes the receipt back: with 100 received and a net of 40 deleted, 60
    // remains. A negative amount also clears data_baixa, and it leaves the title's type and user
    // as they were, so the empty type passed here has no effect.
    AtualizaTituloRecebido(transacao, q->Fields(0)->AsLargeInt(), -q->Fields(1)->AsDecimal(), QVariant());
    return true;
}

// Only the accounts change, so amounts and the title's balance need no new calculation. The four
// entries are written together and an empty one becomes NULL.
bool AlteraContasRecebimentoFatura(platform::db::Transaction&, qint64 idRecebimentoFatura,
                                   const std::optional<qint64> (&contas)[4])
{
    return !sql::Valor(QStringLiteral("UPDATE korva_fin.recebimento_fatura SET conta_acrescimo1 = :ca1,"
                                      " conta_acrescimo2 = :ca2, conta_desconto1 = :cd1, conta_desconto2 = :cd2"
                                      " WHERE id_recebimento_fatura = :chave RETURNING 1"),
                       {{"ca1", Nulo(contas[0])}, {"ca2", Nulo(contas[1])}, {"cd1", Nulo(contas[2])},
                        {"cd2", Nulo(contas[3])}, {"chave", idRecebimentoFatura}})
                .isNull();
}

// Only this title's lines of the movement are deleted; the sum returned covers the other titles
// still in it, which lets the caller bring the movement's total into line.
SomaRecebimentosMovimento RetiraTituloDoMovimento(platform::db::Transaction&, qint64 sequencialMovimentoBancario,
                                                   qint64 sequencialTituloReceber)
{
    sql::Executa(QStringLiteral("DELETE FROM korva_fin.recebimento_titulo rt"
                                " WHERE rt.sequencial_movimento_bancario = :movimento"
                                "   AND rt.sequencial_titulo_receber = :titulo"),
                 {{"movimento", sequencialMovimentoBancario}, {"titulo", sequencialTituloReceber}});
    sql::Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET valor_recebido = 0, codigo_tipo_baixa = NULL,"
                                " data_baixa = NULL, usuario_baixa = NULL WHERE sequencial_titulo_receber = :titulo"),
                 {{"titulo", sequencialTituloReceber}});
    // An aggregate without GROUP BY gives one row even when no line is left, so the fields can be
    // read without a test for empty: the result is then 0 lines and a net of 0.
    const auto soma = sql::Abre(QStringLiteral("SELECT count(*), coalesce(sum(valor_liquido), 0)"
                                               "  FROM korva_fin.recebimento_titulo"
                                               " WHERE sequencial_movimento_bancario = :movimento"),
                                {{"movimento", sequencialMovimentoBancario}});
    return {soma->Fields(0)->AsInteger(), soma->Fields(1)->AsDecimal()};
}

void ExcluiRecebimentosDoMovimento(platform::db::Transaction&, qint64 sequencialMovimentoBancario)
{
    // Delete and update form one statement because the titles and amounts come from the deleted
    // rows. They are summed per title first, as UPDATE ... FROM applies just one joined row to
    // each target. A title with 150 received and lines of 100 and 50 is reduced by 150, and the
    // resulting 0 is stored as NULL. A movement without lines changes nothing.
    sql::Executa(QStringLiteral(R"SQL(WITH apagados AS (
    DELETE FROM korva_fin.recebimento_titulo WHERE sequencial_movimento_bancario = :movimento
    RETURNING sequencial_titulo_receber, valor_liquido)
UPDATE korva_fin.titulo_receber r
   SET valor_recebido = nullif(greatest(coalesce(r.valor_recebido, 0) - a.liquido, 0), 0), data_baixa = NULL
  FROM (SELECT sequencial_titulo_receber, sum(valor_liquido) liquido FROM apagados GROUP BY 1) a
 WHERE r.sequencial_titulo_receber = a.sequencial_titulo_receber)SQL"),
                 {{"movimento", sequencialMovimentoBancario}});
}

}  // namespace korva::registros
