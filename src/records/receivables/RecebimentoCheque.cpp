/*
 * Stores a receipt by post-dated cheques and carries it over to its title. The insertion locks and
 * checks the title, writes the receipt, links the cheques and last updates the title's settlement.
 * That order matters, because the title's update counts the gross of the receipts already stored.
 * A separate method changes only the ledger accounts of a stored receipt and leaves the title
 * alone.
 */
#include "src/records/receivables/RecebimentoCheque.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/records/receivables/SaldoTituloReceber.h"

namespace korva::registros {

namespace {

// An empty optional becomes an invalid QVariant, stored as NULL; a key of 0 stays 0.
QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
// Amounts travel as text and are cast to numeric in the SQL, so no decimal passes through a binary
// floating-point value.
QVariant Texto(const platform::Decimal& d) { return d.ToString(); }

}  // namespace

qint64 InsereRecebimentoCheque(platform::db::Transaction& transacao, const RecebimentoCheque& r,
                              const std::vector<qint64>& cheques)
{
    // No currency is passed, so the gross is always compared with the open value. This comes
    // before any insert: a refused receipt leaves no row behind.
    TravaTituloParaReceber(transacao, r.sequencialTituloReceber, r.valorBruto);
    const qint64 chave =
        sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_recebimento_titulo_cheque')")).toLongLong();
    sql::Executa(QStringLiteral(R"SQL(INSERT INTO korva_fin.recebimento_titulo_cheque
    (sequencial_recebimento_cheque, sequencial_titulo_receber, data, codigo_tipo_baixa, valor_bruto, acrescimo1,
     acrescimo2, desconto1, desconto2, valor_liquido, conta_acrescimo1, conta_acrescimo2, conta_desconto1,
     conta_desconto2, usuario, data_criacao)
VALUES (:chave, :titulo, :data, :tipo_baixa, CAST(:bruto AS numeric), CAST(:a1 AS numeric), CAST(:a2 AS numeric),
        CAST(:d1 AS numeric), CAST(:d2 AS numeric), CAST(:liquido AS numeric), :ca1, :ca2, :cd1, :cd2,
        korva.usuario(), localtimestamp(0)))SQL"),
                 {{"chave", chave},
                  {"titulo", r.sequencialTituloReceber},
                  {"data", r.data},
                  {"tipo_baixa", Nulo(r.codigoTipoBaixa)},
                  {"bruto", Texto(r.valorBruto)},
                  {"a1", Texto(r.acrescimo1)},
                  {"a2", Texto(r.acrescimo2)},
                  {"d1", Texto(r.desconto1)},
                  {"d2", Texto(r.desconto2)},
                  {"liquido", Texto(r.valorLiquido)},
                  {"ca1", Nulo(r.contaAcrescimo1)},
                  {"ca2", Nulo(r.contaAcrescimo2)},
                  {"cd1", Nulo(r.contaDesconto1)},
                  {"cd2", Nulo(r.contaDesconto2)}});
    // The links need the receipt's key, hence their place after its insert. An empty list stores
    // the receipt with no link.
    for (qint64 cheque : cheques)
        sql::Executa(QStringLiteral("INSERT INTO korva_fin.link_recebimento_cheque"
                                    " (sequencial_recebimento_cheque, sequencial_cheque_pre) VALUES (:r, :c)"),
                     {{"r", chave}, {"c", cheque}});
    // The net feeds valor_recebido, while the check above used the gross. With gross 100, discount
    // 5 and net 95, 100 is held against the open value and 95 is added.
    AtualizaTituloRecebido(transacao, r.sequencialTituloReceber, r.valorLiquido, Nulo(r.codigoTipoBaixa));
    return chave;
}

// All four accounts are overwritten, in the order surcharge 1, surcharge 2, discount 1, discount
// 2. An empty entry stores NULL, so the caller passes again the ones it wants kept. RETURNING 1
// yields a value only when a row matched.
bool AlteraContasRecebimentoCheque(platform::db::Transaction&, qint64 sequencialRecebimentoCheque,
                                   const std::optional<qint64> (&contas)[4])
{
    return !sql::Valor(QStringLiteral("UPDATE korva_fin.recebimento_titulo_cheque SET conta_acrescimo1 = :ca1,"
                                      " conta_acrescimo2 = :ca2, conta_desconto1 = :cd1, conta_desconto2 = :cd2"
                                      " WHERE sequencial_recebimento_cheque = :chave RETURNING 1"),
                       {{"ca1", Nulo(contas[0])}, {"ca2", Nulo(contas[1])}, {"cd1", Nulo(contas[2])},
                        {"cd2", Nulo(contas[3])}, {"chave", sequencialRecebimentoCheque}})
                .isNull();
}

}  // namespace korva::registros
