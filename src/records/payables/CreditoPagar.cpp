/*
 * Settles payable titles with a supplier credit and keeps the title's balance, the payment row and
 * the credit link in step. A save takes a key from ProximoPagamentoFatura, inserts the payment
 * with the prepared statement and ties it to the credit with InsereVinculoCredito.
 * TotalLiquidoCredito then adds up what the credit has paid, and GravaIdentificacaoCredito sets or
 * clears its stamp in a transaction of its own.
 */
#include "src/records/payables/CreditoPagar.h"

#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros::pagar {

// The key is drawn before the insert because the payment row and its credit link both need it.
// Numbers drawn for a save that is dropped are not reused.
qint64 ProximoPagamentoFatura()
{
    return sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_pagamento_titulo')"), {}).toLongLong();
}

// The insert selects FROM baixa because PostgreSQL skips a SELECT in a WITH that nothing reads:
// without it the title would not be paid. In the delete, all parts see the same snapshot, so
// `reabre` can still read the payment being removed. A title with 500 paid that loses a payment of
// 300 at rate 1 goes back to 200; if 300 was all it had, the result 0 is stored as NULL. A null or
// zero rate counts as 1.
void PreparaAtualizacaoPagamentoCredito(platform::db::UpdateSQL& u)
{
    // The title is paid by the payment, under its lock and only up to what is
    // open now (the credit and the title share their currency).
    u.InsertSQL.SetText(QStringLiteral(R"SQL(WITH baixa AS (
    SELECT pkg_titulo_pagar.baixa_pagamento_fatura(CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(:VALOR_BRUTO AS numeric),
                                                   1, CAST(:DATA AS date), CAST(:CODIGO_TIPO_BAIXA AS numeric)))
INSERT INTO /*PRG # 7155*/ korva_fin.pagamento_fatura (
       id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto, valor_liquido,
       acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, conta_desconto1,
       conta_desconto2, valor_acrescimo, valor_desconto, valor_pago, cotacao, usuario, data_criacao)
SELECT :ID_PAGAMENTO_FATURA, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_TIPO_BAIXA, :DATA, :VALOR_BRUTO, :VALOR_LIQUIDO,
       :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :CONTA_ACRESCIMO1, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1,
       :CONTA_DESCONTO2, coalesce(CAST(:ACRESCIMO1 AS numeric), 0) + coalesce(CAST(:ACRESCIMO2 AS numeric), 0),
       coalesce(CAST(:DESCONTO1 AS numeric), 0) + coalesce(CAST(:DESCONTO2 AS numeric), 0), :VALOR_LIQUIDO, 1,
       korva.usuario(), korva.agora()
  FROM baixa)SQL"));
    // Amounts, date and title are left out on purpose of this statement's reach: the insert has
    // already lowered the title by the gross value, and changing them here would leave the title's
    // balance behind. A different amount takes a delete and a new insert.
    u.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE /*PRG # 7155*/ korva_fin.pagamento_fatura
   SET conta_acrescimo1 = :CONTA_ACRESCIMO1, conta_acrescimo2 = :CONTA_ACRESCIMO2,
       conta_desconto1 = :CONTA_DESCONTO1, conta_desconto2 = :CONTA_DESCONTO2
 WHERE id_pagamento_fatura = :OLD_ID_PAGAMENTO_FATURA)SQL"));
    // The link goes first, in the same statement: the payment never outlives
    // it; the title gets back what the payment paid and is open again.
    u.DeleteSQL.SetText(QStringLiteral(R"SQL(WITH vinculo AS (
    DELETE /*PRG # 7155*/ FROM korva_fin.credito_pagar_identificado WHERE id_pagamento_fatura = :OLD_ID_PAGAMENTO_FATURA),
reabre AS (
    UPDATE korva_fin.titulo_pagar t
       SET valor_pago = nullif(greatest(coalesce(t.valor_pago, 0)
                                        - round(coalesce(p.valor_bruto, 0) / coalesce(nullif(p.cotacao, 0), 1), 2), 0), 0),
           data_baixa = NULL, usuario_baixa = NULL
      FROM korva_fin.pagamento_fatura p
     WHERE p.id_pagamento_fatura = :OLD_ID_PAGAMENTO_FATURA AND t.sequencial_titulo_pagar = p.sequencial_titulo_pagar)
DELETE FROM korva_fin.pagamento_fatura WHERE id_pagamento_fatura = :OLD_ID_PAGAMENTO_FATURA)SQL"));
}

// The link row has its own key from its own sequence. It is removed by the prepared DeleteSQL,
// together with the payment.
void InsereVinculoCredito(platform::db::Transaction& transacao, qint64 credito, qint64 pagamento)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("INSERT INTO /*PRG # 7156*/ korva_fin.credito_pagar_identificado "
                                    "(id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura) "
                                    "VALUES (nextval('korva_fin.sq_credito_pagar_identificado'), :credito, :pagamento)"),
                     {{"credito", credito}, {"pagamento", pagamento}});
}

platform::Decimal TotalLiquidoCredito(qint64 credito)
{
    // Adds the net value, while the title is lowered by the gross one: a payment of gross 100 and
    // net 95 takes 100 off the title and counts 95 here. A sum over no rows is NULL, hence the
    // coalesce to 0.
    const QVariant total = sql::Valor(QStringLiteral("SELECT /*PRG # 7155*/ coalesce(sum(r.valor_liquido), 0) valor_total "
                                                     "  FROM korva_fin.credito_pagar_identificado i "
                                                     "  JOIN korva_fin.pagamento_fatura r ON r.id_pagamento_fatura = i.id_pagamento_fatura "
                                                     " WHERE i.id_credito_pagar = :credito"),
                                      {{"credito", credito}});
    return platform::Decimal::Parse(total.toString());
}

// Does not compare the credit with its payments: the caller decides, for instance from
// TotalLiquidoCredito. Stamping an already stamped credit replaces its day and user.
void GravaIdentificacaoCredito(qint64 credito, bool identificado)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     identificado ? QStringLiteral("UPDATE /*PRG # 7155*/ korva_fin.credito_pagar "
                                                   "   SET data_identificacao = korva.agora()::date, "
                                                   "       usuario_identificacao = korva.usuario() "
                                                   " WHERE id_credito_pagar = :credito")
                                  : QStringLiteral("UPDATE /*PRG # 7155*/ korva_fin.credito_pagar "
                                                   "   SET data_identificacao = NULL, usuario_identificacao = NULL "
                                                   " WHERE id_credito_pagar = :credito"),
                     {{"credito", credito}});
    transacao.Commit();
}

}  // namespace korva::registros::pagar
