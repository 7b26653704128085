/*
 * Returns the fixed SQL texts for reversing a payment and for showing past reversals and offsets.
 * The functions only hand back text: they take no arguments, keep no state and leave the named
 * parameters to whoever runs the statement. SQLEstornos lists the reversals of a period, and the
 * id_estorno_pagamento of one of its rows is the key SQLTitulosEstornos expects. The two offset
 * statements share one id_transacao_pagamento, one for the payable side and one for the receivable
 * side.
 */
#include "src/payments/SQLEstornoPagamento.h"

namespace korva::pagamento {

// Filters on the code alone, so a history the look-up leaves out still comes back with its flags,
// while an unknown code gives no row. Null flags read as 0, except permite_alterar_especie, which
// keeps its null.
QString SQLHistoricoEstorno()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 8076*/ h.descricao, h.codigo_historico_bancario, h.codigo_especie_movimento, e.tipo,
       h.permite_alterar_especie, coalesce(h.gerar_movimento_bancario, 0) AS gerar_movimento_bancario,
       coalesce(h.transferencia, 0) AS transferencia, coalesce(h.transferencia_automatica, 0) AS transferencia_automatica,
       coalesce(h.gera_movimento_contrapartida, 0) AS gera_movimento_contrapartida,
       coalesce(h.gera_credito_indefinido, 0) AS gera_credito_indefinido
  FROM korva_fin.historico_bancario h
  JOIN korva_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE h.codigo_historico_bancario = CAST(:codigo AS numeric))SQL");
}

// Offers only histories whose species has type C or M and whose five flags are 0 or null. One of
// type C with transferencia = 1 is left out, though SQLHistoricoEstorno still finds it by code.
QString SQLPesquisaHistoricoEstorno()
{
    // The outer SELECT turns the quoted captions into real columns, so a condition or order added
    // after x can name them.
    return QStringLiteral(R"SQL(SELECT * FROM (SELECT /*PRG# 8076*/ h.descricao "Descrição", h.codigo_historico_bancario "Código",
       h.codigo_especie_movimento "Espécie"
  FROM korva_fin.historico_bancario h
  JOIN korva_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE e.tipo IN ('C', 'M')
   AND coalesce(h.gerar_movimento_bancario, 0) = 0 AND coalesce(h.transferencia, 0) = 0
   AND coalesce(h.transferencia_automatica, 0) = 0 AND coalesce(h.gera_movimento_contrapartida, 0) = 0
   AND coalesce(h.gera_credito_indefinido, 0) = 0) x)SQL");
}

QString SQLPesquisaEspecieEstorno()
{
    return QStringLiteral(R"SQL(SELECT * FROM (SELECT codigo_especie_movimento "Espécie", tipo "Tipo"
  FROM korva_fin.especie_movimento
 WHERE tipo IN ('C', 'M')) x)SQL");
}

// Has no type filter, so a species outside C and M still returns its type and differs from an
// unknown code, which returns no row.
QString SQLTipoEspecieMovimento()
{
    return QStringLiteral("SELECT tipo FROM korva_fin.especie_movimento WHERE codigo_especie_movimento = :especie");
}

// Both keys must match: a payment that hangs on another bank movement gives no row.
QString SQLPagamentoEstorno()
{
    return QStringLiteral(R"SQL(SELECT p.sequencial_pagamento_titulo AS id_pagamento_titulo, t.numero_titulo, p.sequencial_titulo_pagar,
       p.valor_pago AS valor_liquido, p.sequencial_movimento_bancario
  FROM korva_fin.pagamento_titulo p
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
 WHERE p.sequencial_pagamento_titulo = CAST(:id_pagamento_titulo AS numeric)
   AND p.sequencial_movimento_bancario = CAST(:movimento AS numeric))SQL");
}

// The answer is whether a row exists, not its value. No row means another species or an unknown
// movement, and the two look the same.
QString SQLPagamentoPorCheque()
{
    return QStringLiteral("SELECT 1 FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = "
                          "CAST(:movimento AS numeric) AND codigo_especie_movimento = 'CHE'");
}

// Does not test the species, which is the part of SQLPagamentoPorCheque; situacao and
// data_conciliacao come back unfiltered, so a rule on them is left to the caller.
QString SQLMovimentoCheque()
{
    return QStringLiteral(R"SQL(SELECT /*PRG#4083*/ m.sequencial_movimento_bancario, m.sequencial_conta_corrente, m.documento, m.valor,
       m.codigo_especie_movimento, m.situacao, m.data_conciliacao
  FROM korva_fin.movimento_bancario m
 WHERE m.sequencial_movimento_bancario = CAST(:movimento AS numeric))SQL");
}

// DISTINCT folds the rows the join to the titles multiplies: three titles of one reversal with the
// same currency and write-off type give one line. If a title has reversals 10 and 14 in the period
// only 14 counts, but a period that ends before 14 shows 10. Company 0 or null compares the
// title's company with the movement's own. PostgreSQL wants the sort columns of a DISTINCT query
// in its select list, so keep them there.
QString SQLEstornos()
{
    // Each reversed title counts under its latest reversal of the period, and
    // only while it has no payment again.
    return QStringLiteral(R"SQL(SELECT /*PRG# 8077*/ DISTINCT m.sequencial_conta_corrente, m.data, m.codigo_especie_movimento AS codigo_especie,
       m.documento, tb.tipo, tb.descricao AS descricao_baixa, h.descricao AS historico_bancario,
       cc.numero_conta || '-' || coalesce(cc.digito_conta, '') AS conta_corrente, cc.numero_conta, i.cifra, m.valor,
       m.sequencial_movimento_bancario, m.situacao, m.nominal, ep.id_estorno_pagamento
  FROM korva_fin.estorno_pagamento ep
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = ep.sequencial_movimento_gerado
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico
  JOIN korva_fin.estorno_pagamento_titulo et ON et.id_estorno_pagamento = ep.id_estorno_pagamento
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = et.sequencial_titulo_pagar
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = et.moeda_pagamento
  LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = et.codigo_tipo_baixa
 WHERE ep.data BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
   AND t.codigo_empresa = CASE WHEN coalesce(CAST(:CODIGO_EMPRESA AS numeric), 0) = 0 THEN m.codigo_empresa
                               ELSE CAST(:CODIGO_EMPRESA AS numeric) END
   AND NOT EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = et.sequencial_titulo_pagar)
   AND ep.id_estorno_pagamento = (SELECT max(e2.id_estorno_pagamento)
                                    FROM korva_fin.estorno_pagamento e2
                                    JOIN korva_fin.estorno_pagamento_titulo t2 ON t2.id_estorno_pagamento = e2.id_estorno_pagamento
                                   WHERE t2.sequencial_titulo_pagar = et.sequencial_titulo_pagar
                                     AND e2.data BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date))
 ORDER BY m.data, m.sequencial_movimento_bancario, ep.id_estorno_pagamento)SQL");
}

// Returns the titles of the reversal without the list's tests for a later reversal or a new
// payment, so it can show titles that did not bring the reversal into the list.
QString SQLTitulosEstornos()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 8078*/ et.id_estorno_pagamento_titulo, t.sequencial_especie_titulo, es.codigo_especie,
       t.numero_titulo, substr(korva_fin.descricao_titulo(t.sequencial_titulo_pagar), 1, 40) AS razao_social,
       et.valor_bruto, coalesce(et.valor_acrescimo, 0) AS acrescimo, coalesce(et.valor_desconto, 0) AS desconto,
       et.valor_pago AS valor_liquido, et.sequencial_titulo_pagar, et.id_estorno_pagamento, et.codigo_tipo_baixa,
       et.moeda_pagamento, ep.data, et.id_titulo_pagar_modalidade, t.id_integracao_contabil, t.codigo_empresa,
       t.codigo_fornecedor
  FROM korva_fin.estorno_pagamento_titulo et
  JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = et.id_estorno_pagamento
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = et.sequencial_titulo_pagar
  LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE et.id_estorno_pagamento = CAST(:id_estorno_pagamento AS numeric)
 ORDER BY et.id_estorno_pagamento_titulo, et.sequencial_titulo_pagar)SQL");
}

// The inner joins from the link row down to the title mean that an offset without an effected
// payment gives no row. Several link rows of one transaction would repeat a title, which DISTINCT
// folds.
QString SQLDetalheLiquidacao()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 8079*/ DISTINCT es.codigo_especie, t.sequencial_titulo_pagar, t.numero_titulo, t.data_emissao,
       t.data_vencimento, t.valor, pf.valor_liquido, i.cifra, coalesce(en.nome, f.razao_social) AS favorecido
  FROM korva_fin.transacao_receber_pagar trp
  JOIN korva_fin.transacao_pagar_efetuada e ON e.id_transacao_pagamento = trp.id_transacao_pagamento
  JOIN korva_fin.pagamento_fatura pf ON pf.id_pagamento_fatura = e.id_pagamento_fatura
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pf.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_ven.entidade en ON en.id_entidade = f.id_entidade
  LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
 WHERE trp.id_transacao_pagamento = CAST(:id_transacao_pagamento AS numeric)
 ORDER BY t.sequencial_titulo_pagar)SQL");
}

// A receivable with receipts of 60 and 40 gives two rows with those net values; one without
// receipts gives a single row with valor_liquidado.
QString SQLTitulosCompensacao()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 8080*/ DISTINCT es.codigo_especie, r.sequencial_titulo_receber, r.numero_titulo, r.data_emissao,
       r.data_vencimento, ttr.valor_bruto AS valor, coalesce(rf.valor_liquido, ttr.valor_liquidado) AS valor_liquido,
       i.cifra, c.razao_social AS favorecido
  FROM korva_fin.transacao_receber_pagar trp
  JOIN korva_fin.transacao_liquidacao tl ON tl.id_transacao_liquidacao = trp.id_transacao_liquidacao
  JOIN korva_fin.transacao_titulo_receber ttr ON ttr.id_transacao_liquidacao = tl.id_transacao_liquidacao
  -- An offset without receipts of its own still shows what it settled of each receivable.
  LEFT JOIN korva_fin.transacao_baixas_efetuadas tbe ON tbe.id_transacao_titulo_receber = ttr.id_transacao_titulo_receber
  LEFT JOIN korva_fin.recebimento_fatura rf ON rf.id_recebimento_fatura = tbe.id_recebimento_fatura
  JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = ttr.sequencial_titulo_receber
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = r.codigo_cliente
  LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = r.sequencial_especie_titulo
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = r.codigo_indice
 WHERE trp.id_transacao_pagamento = CAST(:id_transacao_pagamento AS numeric)
 ORDER BY r.sequencial_titulo_receber)SQL");
}

}  // namespace korva::pagamento
