/*
 * Stores a title's receipt on a bank movement and settles the title with it. The title is locked
 * and checked first, then the key is chosen, the row inserted and the title's received value and
 * settlement updated. Unlike cheque and direct receipts, this one may carry its own currency and
 * exchange rate. The ledger accounts of a stored receipt can be changed later without touching the
 * title.
 */
#include "src/records/receivables/RecebimentoTitulo.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/receivables/SaldoTituloReceber.h"

namespace korva::registros {

namespace {

// Absent movement, type, currency and account keys go to the database as NULL through this, not as
// 0.
QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
// Text plus the CAST in the statement keeps the decimal digits exact on the way to numeric.
QVariant Texto(const platform::Decimal& d) { return d.ToString(); }

}  // namespace

qint64 InsereRecebimentoTitulo(platform::db::Transaction& transacao, const RecebimentoTitulo& r)
{
    // The receipt's currency decides whether the gross is compared with the open value: empty or
    // equal to the title's, it is; any other skips that comparison, but a settled title is still
    // refused.
    TravaTituloParaReceber(transacao, r.sequencialTituloReceber, r.valorBruto, r.moedaRecebimento);
    // An unreadable sequence is named: "Sequence KORVA_FIN.SQ_RECEB_TITULO não existe!".
    const qint64 chave = r.sequencialRecebimentoTitulo != 0
                             ? r.sequencialRecebimentoTitulo
                             : RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_RECEB_TITULO"));
    // A key given by the caller is used as it stands, so it must be one no other receipt holds. An
    // empty valorCotacao is stored as NULL, which keeps no rate apart from a rate of zero.
    sql::Executa(QStringLiteral(R"SQL(INSERT INTO korva_fin.recebimento_titulo
    (sequencial_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario, data, codigo_tipo_baixa,
     moeda_recebimento, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido, valor_cotacao,
     conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, usuario, data_criacao)
VALUES (:chave, :titulo, :movimento, :data, :tipo_baixa, :moeda, CAST(:bruto AS numeric), CAST(:a1 AS numeric),
        CAST(:a2 AS numeric), CAST(:d1 AS numeric), CAST(:d2 AS numeric), CAST(:liquido AS numeric),
        CAST(:cotacao AS numeric), :ca1, :ca2, :cd1, :cd2, korva.usuario(), localtimestamp(0)))SQL"),
                 {{"chave", chave},
                  {"titulo", r.sequencialTituloReceber},
                  {"movimento", Nulo(r.sequencialMovimentoBancario)},
                  {"data", r.data},
                  {"tipo_baixa", Nulo(r.codigoTipoBaixa)},
                  {"moeda", Nulo(r.moedaRecebimento)},
                  {"bruto", Texto(r.valorBruto)},
                  {"a1", Texto(r.acrescimo1)},
                  {"a2", Texto(r.acrescimo2)},
                  {"d1", Texto(r.desconto1)},
                  {"d2", Texto(r.desconto2)},
                  {"liquido", Texto(r.valorLiquido)},
                  {"cotacao", r.valorCotacao ? QVariant(r.valorCotacao->ToString()) : QVariant()},
                  {"ca1", Nulo(r.contaAcrescimo1)},
                  {"ca2", Nulo(r.contaAcrescimo2)},
                  {"cd1", Nulo(r.contaDesconto1)},
                  {"cd2", Nulo(r.contaDesconto2)}});
    // The net goes in whatever the receipt's currency; no conversion by valorCotacao takes place
    // here. The receipt must already be stored, because its gross counts towards closing the
    // title.
    AtualizaTituloRecebido(transacao, r.sequencialTituloReceber, r.valorLiquido, Nulo(r.codigoTipoBaixa));
    return chave;
}

// The array reference fixes the length at four when compiled; the order is surcharges 1 and 2,
// then discounts 1 and 2. An empty entry clears the stored account.
bool AlteraContasRecebimentoTitulo(platform::db::Transaction&, qint64 sequencialRecebimentoTitulo,
                                   const std::optional<qint64> (&contas)[4])
{
    return !sql::Valor(QStringLiteral("UPDATE korva_fin.recebimento_titulo SET conta_acrescimo1 = :ca1,"
                                      " conta_acrescimo2 = :ca2, conta_desconto1 = :cd1, conta_desconto2 = :cd2"
                                      " WHERE sequencial_recebimento_titulo = :chave RETURNING 1"),
                       {{"ca1", Nulo(contas[0])}, {"ca2", Nulo(contas[1])}, {"cd1", Nulo(contas[2])},
                        {"cd2", Nulo(contas[3])}, {"chave", sequencialRecebimentoTitulo}})
                .isNull();
}

}  // namespace korva::registros
