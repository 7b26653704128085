/*
 * Builds the statements behind a settlement receipt: two layouts, the cheque list and the choice
 * of layout. Both layouts start with kRecebimentos, which sums the receipts of the transaction's
 * titles on the settlement date, then select from it and splice kEmpresa into their column list.
 * Since kRecebimentos groups by title and settlement type, a title received under two types enters
 * the layouts as two rows. Nothing is run here.
 */
#include "src/settlement/SQLReciboLiquidacao.h"

namespace korva::liquidacao::recibo::sql {

namespace {

// The receipts of the transaction's titles dated on the settlement, summed
// per title and settlement type, over the three receipt sources (invoice
// receipts of conversion types 'V' left out).
const char* const kRecebimentos = R"SQL(WITH titulos AS (
    SELECT DISTINCT t.sequencial_titulo_receber
      FROM korva_fin.transacao_titulo_receber t
     WHERE t.id_transacao_liquidacao = :ID_TRANSACAO_LIQUIDACAO
), recebimentos AS (
    SELECT r.sequencial_titulo_receber, r.codigo_tipo_baixa,
           sum(coalesce(r.valor_bruto, 0)) AS valor_bruto_pago,
           sum(coalesce(r.acrescimo1, 0) + coalesce(r.acrescimo2, 0)) AS acrescimo,
           sum(coalesce(r.desconto1, 0) + coalesce(r.desconto2, 0)) AS desconto,
           sum(coalesce(r.valor_liquido, 0)) AS valor_liquido
      FROM korva_fin.recebimento_titulo r
     WHERE r.sequencial_titulo_receber IN (SELECT sequencial_titulo_receber FROM titulos)
       AND r.data = CAST(:DATA_LIQUIDACAO AS date)
     GROUP BY r.sequencial_titulo_receber, r.codigo_tipo_baixa
    UNION ALL
    SELECT c.sequencial_titulo_receber, c.codigo_tipo_baixa,
           sum(coalesce(c.valor_bruto, 0)),
           sum(coalesce(c.acrescimo1, 0) + coalesce(c.acrescimo2, 0)),
           sum(coalesce(c.desconto1, 0) + coalesce(c.desconto2, 0)),
           sum(coalesce(c.valor_liquido, 0))
      FROM korva_fin.recebimento_titulo_cheque c
     WHERE c.sequencial_titulo_receber IN (SELECT sequencial_titulo_receber FROM titulos)
       AND c.data = CAST(:DATA_LIQUIDACAO AS date)
     GROUP BY c.sequencial_titulo_receber, c.codigo_tipo_baixa
    UNION ALL
    SELECT f.sequencial_titulo_receber, f.codigo_tipo_baixa,
           sum(coalesce(f.valor_bruto, 0)),
           sum(coalesce(f.acrescimo1, 0) + coalesce(f.acrescimo2, 0)),
           sum(coalesce(f.desconto1, 0) + coalesce(f.desconto2, 0)),
           sum(coalesce(f.valor_liquido, 0))
      FROM korva_fin.recebimento_fatura f
      LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = f.codigo_tipo_baixa
     WHERE f.sequencial_titulo_receber IN (SELECT sequencial_titulo_receber FROM titulos)
       AND trunc(f.data) = CAST(:DATA_LIQUIDACAO AS date)
       AND coalesce(tb.tipo, '-') <> 'V'
     GROUP BY f.sequencial_titulo_receber, f.codigo_tipo_baixa
)
)SQL";

// The title's company, and today as Oracle writes it in Portuguese.
const char* const kEmpresa = R"SQL(e.razao_social, e.nome_fantasia, e.cgc, e.inscricao_estadual, e.fone, e.fax,
       concat(e.endereco, ' ', e.numero) AS endereco, e.cidade, e.uf,
       concat(e.cidade, '-', e.cep) AS endereco_filial,
       to_char(korva.agora(), 'FMDD') || ' de ' ||
           (ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO', 'SETEMBRO',
                  'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO'])[extract(month FROM korva.agora())::int] ||
           ' de ' || to_char(korva.agora(), 'YYYY') AS atual_emissao)SQL";

}  // namespace

// nf_ped depends on how many links the title has: none gives null, one gives invoice and order
// joined, more give 'DIVERSOS'. A single link to invoice 120 and order 77 gives '120 / 77', and
// without an order number just '120', as concat_ws skips nulls and nullif turns an empty text into
// null.
QString SQLReciboLayoutA()
{
    // The receipt value is gross plus surcharges, with discounts shown apart and not subtracted:
    // gross 100, surcharge 5 and discount 3 give 105. The window sum repeats the client's total on
    // its rows, so rows of 105 and 50 both carry 155. The open value is asked for as of yesterday,
    // whatever the settlement date. kEmpresa ends without a comma, so FROM can follow it directly.
    return QString::fromUtf8(kRecebimentos) + QStringLiteral(R"SQL(SELECT c.razao_social AS sacado,
       tr.codigo_cliente AS cliente,
       tr.sequencial_titulo_receber, tr.numero_titulo, tr.valor,
       CASE (SELECT count(*) FROM korva_fin.relacionamento_titulo_receber x
              WHERE x.sequencial_titulo_receber = tr.sequencial_titulo_receber)
           WHEN 0 THEN NULL
           WHEN 1 THEN (SELECT nullif(concat_ws(' / ', ns.nota_saida::text, nullif(p.numero_pedido, '')), '')
                          FROM korva_fin.relacionamento_titulo_receber x
                          LEFT JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = x.sequencial_nota_saida
                          LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = x.sequencial_pedido
                         WHERE x.sequencial_titulo_receber = tr.sequencial_titulo_receber)
           ELSE 'DIVERSOS' END AS nf_ped,
       pkg_titulo_receber.valor_aberto(tr.sequencial_titulo_receber, CAST(korva.agora() AS date) - 1) AS valor_aberto,
       rc.valor_bruto_pago, rc.acrescimo, rc.desconto, rc.valor_liquido,
       rc.valor_bruto_pago + rc.acrescimo AS valor_recibo,
       sum(rc.valor_bruto_pago + rc.acrescimo) OVER (PARTITION BY tr.codigo_cliente) AS valor_recibo_cliente,
       )SQL") + QString::fromUtf8(kEmpresa) + QStringLiteral(R"SQL(
  FROM recebimentos rc
  JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rc.sequencial_titulo_receber
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = tr.codigo_cliente
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = tr.codigo_empresa
 ORDER BY tr.codigo_cliente, tr.sequencial_titulo_receber DESC)SQL");
}

// Does not use kRecebimentos, so its own conditions on transaction and date must be kept in step
// with it by hand.
QString SQLChequesRecibo()
{
    // DISTINCT works on the finished text, so a cheque spread over several titles is listed once.
    // ORDER BY 1 sorts by that text, which begins with the cheque number, and not by due date. A
    // missing bank leaves a gap after 'Bco. ' instead of voiding the line, as concat skips nulls.
    return QStringLiteral(R"SQL(SELECT DISTINCT
       concat(cp.numero_cheque, ' -  Bco. ', b.nome, ' - Ag. ', cp.codigo_agencia,
       ' - Vencimento ', to_char(cp.data_vencimento, 'DD/MM/YYYY')) AS cheque
  FROM korva_fin.recebimento_titulo_cheque rc
  JOIN korva_fin.link_recebimento_cheque l ON l.sequencial_recebimento_cheque = rc.sequencial_recebimento_cheque
  JOIN korva_fin.cheque_pre cp ON cp.sequencial_cheque_pre = l.sequencial_cheque_pre
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = cp.codigo_banco
 WHERE rc.sequencial_titulo_receber IN (SELECT t.sequencial_titulo_receber
                                          FROM korva_fin.transacao_titulo_receber t
                                         WHERE t.id_transacao_liquidacao = :ID_TRANSACAO_LIQUIDACAO)
   AND rc.data = CAST(:DATA_LIQUIDACAO AS date)
 ORDER BY 1)SQL");
}

// The two concatenated lists are asked for by transaction and client only, so rows of one client
// that differ in observation show the same numbers and dates.
QString SQLReciboLayoutB()
{
    // The GROUP BY must cover the columns used outside a sum: a table column added to kEmpresa has
    // to be added here too, or the statement fails. ORDER BY 4 means numero_titulo, the fourth
    // column, so a column put in before it would change the order.
    return QString::fromUtf8(kRecebimentos) + QStringLiteral(R"SQL(SELECT c.razao_social AS sacado,
       tr.codigo_cliente AS cliente, tr.observacao,
       pkg_transacao_titulo_receber.concatena_numero_titulo(:ID_TRANSACAO_LIQUIDACAO, tr.codigo_cliente)
           AS numero_titulo,
       pkg_transacao_titulo_receber.concatena_data_titulo(:ID_TRANSACAO_LIQUIDACAO, tr.codigo_cliente)
           AS data_emissao,
       )SQL") + QString::fromUtf8(kEmpresa) + QStringLiteral(R"SQL(,
       sum(tr.valor) AS valor, sum(rc.acrescimo) AS acrescimo, sum(rc.desconto) AS desconto,
       sum(rc.valor_liquido) AS valor_liquido, sum(rc.valor_bruto_pago) AS valor_bruto_pago,
       sum(rc.valor_bruto_pago + rc.acrescimo) AS valor_recibo
  FROM recebimentos rc
  JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rc.sequencial_titulo_receber
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = tr.codigo_cliente
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = tr.codigo_empresa
 GROUP BY c.razao_social, tr.codigo_cliente, tr.observacao, e.razao_social, e.nome_fantasia, e.cgc,
          e.inscricao_estadual, e.fone, e.fax, e.endereco, e.numero, e.cidade, e.uf, e.cep
 ORDER BY 4 DESC)SQL");
}

QString SQLLayoutRecibo()
{
    // The default replaces a null layout only: without a configuration row the query returns no
    // row, not 'LAYOUT_A'.
    return QStringLiteral("SELECT coalesce(layout_recibo, 'LAYOUT_A') AS layout_recibo FROM korva.config_korva");
}

}  // namespace korva::liquidacao::recibo::sql
