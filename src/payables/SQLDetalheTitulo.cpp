/*
 * Supplies the queries behind the detail view of one payable title: its quotation and updated
 * value, cost rows, payment modalities, occurrences, attachments, invoices, advances,
 * cancellations and conversions. The functions only return text, change no data and keep no state;
 * the caller binds the placeholders. Most queries are keyed by the title's sequential number, but
 * the placeholder's name varies from one to another and must be bound as written. Conversions take
 * two steps: SQLConversao yields the conversion's number, which the origin and destination queries
 * then take as their key.
 */
#include "src/payables/SQLDetalheTitulo.h"

namespace korva::titulo_pagar {

// When ORIGEM is 'T', valor_cambio is the bound VALOR; for any other origin, null included, it is
// the index's value on HOJE. With VALOR 5.10 and a quotation of 5.40, origin 'T' gives 5.10 beside
// cotacao_hoje 5.40, and another origin gives 5.40 in both columns.
QString SQLCotacao()
{
    // There is no FROM, so exactly one row comes back. The casts give bare placeholders a definite
    // type, which the server could not otherwise take from a column.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/
       CASE WHEN CAST(:ORIGEM AS varchar) = 'T' THEN CAST(:VALOR AS numeric)
            ELSE korva_fin.valor_indice(:CODIGO_INDICE, :HOJE) END AS valor_cambio,
       korva_fin.valor_indice(:CODIGO_INDICE, :HOJE) AS cotacao_hoje)SQL");
}

// The reference day comes from the database's korva.agora(), cut to a date so that the time of day
// plays no part. SQLCotacao differs here: its day is the caller's :HOJE, so the two may work with
// different days if the caller binds another date.
QString SQLValorAtualizado()
{
    return QStringLiteral(
        "SELECT /*PRG #4044*/ pkg_titulo_pagar.valor_atualizado(:chave, CAST(korva.agora() AS date)) AS valor_atualizado");
}

// The left joins keep a cost row that lacks a commitment, a cost object or a history; only its
// descriptions are missing. An object 12 described as Frota is shown as '(12) Frota', and a row
// without an object gets null, since the CASE has no ELSE.
QString SQLCustoTituloPagar()
{
    // Codes are cast to text where the joined key or the concatenation needs text. The cost row's
    // own id closes the sort, so rows of the same cost object keep a stable order.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ c.id_custo_titulo_pagar, c.sequencial_titulo_pagar,
       c.codigo_empenho, c.codigo_objeto_custo, c.codigo_conta_contabil, c.valor, c.origem, c.observacao,
       c.id_historico, c.versao_registro, h.codigo_historico, h.descricao AS descricao_historico,
       '(' || trim(e.codigo_empenho) || ') ' || trim(e.descricao) AS descricao_empenho,
       CASE WHEN o.codigo_objeto_custo IS NOT NULL
            THEN '(' || trim(o.codigo_objeto_custo::text) || ') ' || trim(o.descricao) END AS descricao_objeto_custo
  FROM korva_fin.custo_titulo_pagar c
  LEFT JOIN korva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho::text
  LEFT JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo
  LEFT JOIN korva_fis.historico h ON h.id_historico = c.id_historico
 WHERE c.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY c.codigo_objeto_custo, c.id_custo_titulo_pagar)SQL");
}

// Each column falls back by itself, so bank and agency can come from different sources. The join
// to bc repeats the bank's coalesce and must change with it, or banco_credito would name another
// bank. LIMIT 1 in the lateral join keeps several active accounts from multiplying rows. The three
// totals cover the whole title and repeat on every row, so they must not be summed. EXISTS counts
// a modality once however many items match; one with both 'O' and 'R' items enters both totals.
// The digit line is cut at 1, 13, 25 and 37, twelve characters each.
QString SQLTituloModalidade()
{
    // The payee's bank data and PIX key fall back on the supplier's, then on
    // the first active account of the supplier's entity.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ m.id_titulo_pagar_modalidade, m.codigo_rastreamento, m.sequencial_titulo_pagar, m.valor,
       m.modalidade_pagamento, m.finalidade_doc, m.codigo_banco, m.razao_social_favorecido,
       m.cnpj_cpf_favorecido, m.tipo_documento, m.tipo_conta, m.codigo_compensacao, m.comp_tipo_servico,
       m.indicativo_forma_pagamento, m.carteira, m.nosso_numero, m.valor_documento, m.fator_vencimento,
       m.campo_livre, m.digito_codigo_barra, m.codigo_indice, m.linha_digitavel_boleto, m.codigo_barra_boleto,
       m.data_vencimento_boleto, m.data_pagamento_boleto, m.razao_social_pagador, m.tipo_pessoa_pagador,
       m.cnpj_cpf_pagador, m.razao_social_sacador, m.tipo_pessoa_sacador, m.cnpj_cpf_sacador,
       m.tipo_contribuinte, m.id_contribuinte, m.nome_contribuinte, m.codigo_receita_tributo,
       m.numero_referencia_tributo, m.codigo_divida_ativa, m.exercicio, m.renavam, m.unidade_federativa,
       m.codigo_municipio, m.placa, m.numero_parcela_notificacao, m.valor_receita_bruta_acumulada,
       m.valor_outras_entidades, m.pagamento_fgts, m.id_fgts, m.numero_lacre_conect_social,
       m.digito_lacre_conect_social, m.pix_qrcode, m.codigo_parametro_pag_inss, m.inscricao_estadual_tributo,
       m.valor_honorario, m.instrucao, m.hora_consulta_saldo, m.moeda, m.reconhecimento_divida,
       m.codigo_motivo_alegacao, m.observacao_pagfor, m.novo_renavam, m.codigo_filial,
       m.codigo_banco_modalidade, m.descricao_modalidade, m.codigo_empresa_local,
       m.id_parametro_pagamento_inss, m.inscricao_estadual, m.id_tipo_codbar, m.finalidade_ted, m.versao_registro,
       coalesce(m.codigo_banco_fornecedor, CAST(f.codigo_banco AS varchar), CAST(ce.codigo_banco AS varchar)) AS codigo_banco_fornecedor,
       coalesce(m.codigo_agencia_fornecedor, f.codigo_agencia, ce.agencia) AS codigo_agencia_fornecedor,
       coalesce(m.digito_agencia_fornecedor, f.digito_agencia, ce.digito_agencia) AS digito_agencia_fornecedor,
       coalesce(m.conta_corrente_fornecedor, f.conta_corrente_fornecedor, ce.conta) AS conta_corrente_fornecedor,
       coalesce(m.digito_conta_fornecedor, f.digito_conta_corrente, ce.digito_conta) AS digito_conta_fornecedor,
       coalesce(m.tipo_pessoa_favorecido, f.tipo_pessoa) AS tipo_pessoa_favorecido,
       coalesce(m.tipo_chave, f.tipo_chave) AS tipo_chave,
       coalesce(m.chave_pix, f.chave_pix) AS chave_pix,
       bc.nome AS banco_credito, bm.nome AS banco_modalidade, bm.leiaute_pagfor,
       substr(pi.descricao, 1, 250) AS descricao_parametro_pag_inss,
       coalesce((SELECT sum(x.valor) FROM korva_fin.titulo_pagar_modalidade x
                  WHERE x.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
                    AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico i
                                 WHERE i.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade
                                   AND i.retorno = 'O')), 0) AS valor_total_liquidado,
       coalesce((SELECT sum(x.valor) FROM korva_fin.titulo_pagar_modalidade x
                  WHERE x.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
                    AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico i
                                 WHERE i.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade
                                   AND i.retorno = 'R')), 0) AS valor_total_rejeitado,
       coalesce((SELECT sum(x.valor) FROM korva_fin.titulo_pagar_modalidade x
                  WHERE x.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR), 0) AS valor_total_lancado,
       substr(m.linha_digitavel_boleto, 1, 12) AS linha_digitavel_bloco1,
       substr(m.linha_digitavel_boleto, 13, 12) AS linha_digitavel_bloco2,
       substr(m.linha_digitavel_boleto, 25, 12) AS linha_digitavel_bloco3,
       substr(m.linha_digitavel_boleto, 37, 12) AS linha_digitavel_bloco4
  FROM korva_fin.titulo_pagar_modalidade m
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = m.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN LATERAL (SELECT c.codigo_banco, c.agencia, c.digito_agencia, c.conta, c.digito_conta
                       FROM korva_fin.conta_corrente_entidade c
                      WHERE c.id_entidade = f.id_entidade AND c.ativa = 1
                      ORDER BY c.id_conta_corrente_entidade LIMIT 1) ce ON true
  LEFT JOIN korva_fin.banco bc ON CAST(bc.codigo_banco AS varchar)
                                  = coalesce(m.codigo_banco_fornecedor, CAST(f.codigo_banco AS varchar), CAST(ce.codigo_banco AS varchar))
  LEFT JOIN korva_fin.banco bm ON bm.codigo_banco = m.codigo_banco_modalidade
  LEFT JOIN korva_rh.parametro_pagamento_inss pi ON pi.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss
 WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY m.id_titulo_pagar_modalidade)SQL");
}

// Gives the same sum as valor_total_lancado in SQLTituloModalidade, but also works for a title
// without modalities: that query then returns no row at all, while this one still returns one.
QString SQLTotalModalidade()
{
    // An aggregate without GROUP BY yields one row even when nothing matches, and its sum is then
    // null; coalesce turns that into 0.
    return QStringLiteral(
        "SELECT /*PRG #4044*/ coalesce(sum(m.valor), 0) AS valor_total FROM korva_fin.titulo_pagar_modalidade m "
        "WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR");
}

// The inner join drops an entry whose occurrence code is not registered, while the left join keeps
// entries that have no logistics occurrence. Rows run from the oldest creation date to the newest.
QString SQLHistoricoOcorrencia()
{
    // observacao_mostrar is a cut of the first 250 characters, and the full observacao comes
    // beside it. Code that writes the text back should use the full column, or anything past
    // character 250 would be lost.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ h.id_historico_ocorrencia, h.sequencial_titulo_pagar, h.data,
       h.codigo_ocorrencia, o.descricao, o.campo_modificacao, h.complemento, h.observacao,
       substr(h.observacao, 1, 250) AS observacao_mostrar, h.usuario, h.data_criacao, h.sequencial_nota_entrada,
       h.origem, h.versao_registro, l.id_ocorrencia_logistica
  FROM korva_fin.historico_ocorrencia h
  JOIN korva_fin.ocorrencia_pagar o ON o.codigo_ocorrencia = h.codigo_ocorrencia
  LEFT JOIN korva_fin.ocorrencia_logistica l ON l.id_historico_ocorrencia = h.id_historico_ocorrencia
 WHERE h.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY h.data_criacao, h.sequencial_titulo_pagar)SQL");
}

// Lists what identifies an attachment, its description and file name, without any file content.
// There is no ORDER BY, so the order of the rows is not guaranteed.
QString SQLTituloPagarAnexos()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ a.id_titulo_pagar_anexos, a.sequencial_titulo_pagar,
       a.descricao, a.nome_arquivo
  FROM korva_fin.titulo_pagar_anexos a
 WHERE a.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)SQL");
}

// UNION ALL removes no duplicates, so the conditions must keep the branches apart: the first needs
// an invoice without due dates, the second one with them, and both exclude titles found in a
// settlement, which the third requires. For an invoice of 1000 with a due date of 300 on this
// title, the second branch shows valor_total 1000 and valor_pago 300; the first shows 1000 in
// both. DISTINCT in the third stops several payment rows of one settlement from multiplying the
// advance. Columns match by position and take the first branch's names.
QString SQLNotaEntrada()
{
    // The creating invoice when it has no planned due dates, every invoice whose
    // due dates name the title, and for a cattle settlement's title the
    // settlement's invoices instead (their orders are the settlement's cattle
    // order and date; the advance the settlement deducted counts once per invoice).
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ n.sequencial_nota_entrada, n.nota_entrada, n.especie,
       n.serie, n.data_entrada, n.data_emissao,
       CASE WHEN n.sequencial_categoria_entrada IS NOT NULL
            THEN n.sequencial_categoria_entrada || ' - ' || coalesce(cat.descricao, '') END AS categoria,
       n.valor_total, n.valor_total AS valor_pago,
       CASE WHEN t.origem = 'A' THEN t.valor ELSE 0 END AS valor_adiantamento,
       substr(pkg_ordem_compra_entregue.concatena_ordem_compra(n.sequencial_nota_entrada), 1, 250) AS ordem_compra
  FROM korva_fin.titulo_pagar t
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
  LEFT JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE t.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v
                    WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada)
   AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento a
                    WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
UNION ALL
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
       CASE WHEN n.sequencial_categoria_entrada IS NOT NULL
            THEN n.sequencial_categoria_entrada || ' - ' || coalesce(cat.descricao, '') END,
       n.valor_total, v.valor_pago,
       coalesce((SELECT sum(va.valor_pago) FROM korva_mat.vencimentos_nota va
                   JOIN korva_fin.titulo_pagar ta ON ta.sequencial_titulo_pagar = va.sequencial_titulo_pagar
                  WHERE va.sequencial_nota_entrada = n.sequencial_nota_entrada AND ta.origem = 'A'), 0),
       substr(pkg_ordem_compra_entregue.concatena_ordem_compra(n.sequencial_nota_entrada), 1, 250)
  FROM korva_mat.vencimentos_nota v
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = v.sequencial_nota_entrada
  LEFT JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE v.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
   AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento a
                    WHERE a.sequencial_titulo_pagar = v.sequencial_titulo_pagar)
UNION ALL
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
       CASE WHEN n.sequencial_categoria_entrada IS NOT NULL
            THEN n.sequencial_categoria_entrada || ' - ' || coalesce(cat.descricao, '') END,
       n.valor_total, n.valor_total, sum(coalesce(ac.valor_adiantamento, 0)),
       min(ac.id_ordem_compra_gado || ' - ' || to_char(ac.data_acerto, 'DD/MM/YYYY'))
  FROM (SELECT DISTINCT a.id_acerto FROM korva_pec.acerto_forma_pagamento a
         WHERE a.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR) pago
  JOIN korva_pec.acerto_nota_fiscal anf ON anf.id_acerto = pago.id_acerto
  LEFT JOIN korva_pec.acerto ac ON ac.id_acerto = pago.id_acerto
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = anf.sequencial_nota_entrada
  LEFT JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 GROUP BY n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
          n.sequencial_categoria_entrada, cat.descricao, n.valor_total)SQL");
}

// Starts from an advance (:CHAVE) and lists the titles paid with it. SQLTitulosAdiantamento reads
// the same table the other way, from a paid title to its advances.
QString SQLTipoBaixa()
{
    // Grouping merges several payments of one title: 100 and 50 drawn from the same advance give
    // one row with 150. The supplier is left-joined, so a title without one still appears, with a
    // null name.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ t.sequencial_titulo_pagar, t.numero_titulo,
       f.razao_social, t.data_baixa, sum(a.valor_pago) AS valor_pago
  FROM korva_fin.pagamento_tit_com_adiantamento a
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE a.sequencial_titulo_adiantamento = :CHAVE
 GROUP BY t.sequencial_titulo_pagar, t.numero_titulo, f.razao_social, t.data_baixa)SQL");
}

// For an advance of 1000 with 300 in due dates, 250 in payments and a reimbursement title of 200
// still open by 50, compensated is 550, reimbursed 150 and saldo 300. An occurrence of the advance
// kind adds what the due dates leave, here 700. The invoice branch runs only without due dates and
// is capped at the advance's value. UNION ALL is needed because equal amounts must each count. The
// payments branch reads :Chave directly, so it counts even when the adiantamento block is empty.
// LEFT JOIN ON true keeps the title's row when there are no parts, with saldo equal to valor.
QString SQLTotal()
{
    // What compensated an advance: reimbursements, invoices through due dates,
    // an occurrence of the company's advance kind or the invoice that created
    // it; and the titles paid with it. Every branch but the payments
    // is only for an advance that is not refused, has commitments in its cost
    // rows and is no trip advance.
    return QStringLiteral(R"SQL(WITH adiantamento AS (
    SELECT t.sequencial_titulo_pagar, t.valor, t.sequencial_nota_entrada, t.codigo_empresa
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = :Chave AND t.origem = 'A'
       AND coalesce(t.situacao_aprovacao, 'N') <> 'R'
       AND EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar c
                    WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND c.codigo_empenho IS NOT NULL)
       AND NOT EXISTS (SELECT 1 FROM korva_ven.adiantamento_viagem v
                        WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)),
ressarcimentos AS (
    SELECT r.valor - coalesce(pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber), 0) AS valor
      FROM adiantamento a
      JOIN korva_fin.adiantamento_fornecedor af ON af.sequencial_titulo_pagar = a.sequencial_titulo_pagar
      JOIN korva_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
      JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = ar.sequencial_titulo_receber),
vencimentos AS (
    SELECT vn.valor_pago
      FROM adiantamento a
      JOIN korva_mat.vencimentos_nota vn ON vn.sequencial_titulo_pagar = a.sequencial_titulo_pagar),
partes AS (
    SELECT 0 AS compensado, r.valor AS ressarcido FROM ressarcimentos r
    UNION ALL
    SELECT v.valor_pago, 0 FROM vencimentos v
    UNION ALL
    SELECT a.valor - coalesce((SELECT sum(v.valor_pago) FROM vencimentos v), 0), 0
      FROM adiantamento a
     WHERE EXISTS (SELECT 1
                     FROM korva_fin.historico_ocorrencia h
                     JOIN korva_fin.parametros p ON p.ocorrencia_adiantamento = h.codigo_ocorrencia
                    WHERE h.sequencial_titulo_pagar = a.sequencial_titulo_pagar
                      AND p.codigo_empresa = a.codigo_empresa)
    UNION ALL
    SELECT least(n.valor_total, a.valor), 0
      FROM adiantamento a
      JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = a.sequencial_nota_entrada
     WHERE NOT EXISTS (SELECT 1 FROM vencimentos)
    UNION ALL
    SELECT p.valor_pago, 0
      FROM korva_fin.pagamento_tit_com_adiantamento p
     WHERE p.sequencial_titulo_adiantamento = :Chave)
SELECT /*PRG #4044*/ t.valor AS valor_adiantamento,
       coalesce(sum(x.compensado), 0) AS t_compensado,
       coalesce(sum(x.ressarcido), 0) AS t_resarcido,
       t.valor - (coalesce(sum(x.compensado), 0) + coalesce(sum(x.ressarcido), 0)) AS saldo
  FROM korva_fin.titulo_pagar t
  LEFT JOIN partes x ON true
 WHERE t.sequencial_titulo_pagar = :Chave
 GROUP BY t.valor)SQL");
}

// Here the bound title is the one that was paid, and the number, value, settlement date and
// supplier shown belong to the advance that paid it.
QString SQLTitulosAdiantamento()
{
    // The window sum repeats the overall total on each row without merging rows: payments of 100
    // and 50 give two rows, both with total_pago 150. Read it from a single row; adding it up
    // would give 300.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ t.sequencial_titulo_pagar, t.numero_titulo, t.valor,
       t.data_baixa, f.razao_social, a.valor_pago, sum(a.valor_pago) OVER () AS total_pago
  FROM korva_fin.pagamento_tit_com_adiantamento a
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_adiantamento
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE a.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)SQL");
}

// The left joins keep a cancellation visible when its payment or modality can no longer be found;
// the payment number or modality columns are then null. The latest cancellation comes first.
QString SQLHistoricoCancelamentoPagFor()
{
    // The CASE has no ELSE, so a return code outside E, O, R and F comes out as null rather than
    // as the raw letter. A new code needs its own WHEN to be shown.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ h.sequencial_pagamento, p.numero_pagamento,
       m.modalidade_pagamento, m.descricao_modalidade, h.data_pagamento,
       CASE h.retorno WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' WHEN 'F' THEN 'Finalizado'
       END AS retorno, h.usuario_cancelamento, h.data_cancelamento, h.data_baixa
  FROM korva_fin.historico_cancelamento_pagfor h
  LEFT JOIN korva_fin.pagamento_eletronico p ON p.sequencial_pagamento = h.sequencial_pagamento
  LEFT JOIN korva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = h.id_titulo_pagar_modalidade
 WHERE h.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY h.data_cancelamento DESC)SQL");
}

// The condition on tipo belongs with id_documento: by number alone, an entry of another type with
// the same document number would match too. The placeholder here is :sequencial_titulo, not the
// :SEQUENCIAL_TITULO_PAGAR used by its neighbours.
QString SQLHistoricoCancelamento()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ h.data_criacao, h.data, h.usuario, h.valor
  FROM korva_fin.historico_cancelamento_liquida h
 WHERE h.tipo = 'P' AND h.id_documento = :sequencial_titulo
 ORDER BY h.data_criacao DESC)SQL");
}

// Finds the conversion that produced this title, searching by the destination side only; a title
// that was merely an origin returns no row.
QString SQLConversao()
{
    // One row comes back per matching item, so a title converted from three origins repeats the
    // same conversion number three times. One of them is enough to bind SEQUENCIAL_CONVERSAO in
    // the next two queries.
    return QStringLiteral(
        "SELECT /*PRG #4044*/ i.sequencial_conversao FROM korva_fin.item_conversao_pagar i "
        "WHERE i.sequencial_titulo_destino = :SEQUENCIAL_TITULO_PAGAR");
}

namespace {

// One conversion's titles: its origin or its destination side.
QString SQLTitulosDaConversao()
{
    // This is a template and not yet valid SQL: %1 is the expression for the value, %2 the item
    // column that joins the title, and %3 an optional tail. The tail follows the placeholder name
    // directly, so it must begin with white space or a line break, or its first word would merge
    // into the name.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ t.codigo_empresa_local, t.codigo_empresa,
       t.sequencial_titulo_pagar, e.codigo_especie, t.numero_titulo, t.data_emissao, t.data_vencimento, %1 AS valor,
       c.sequencial_conversao, c.data
  FROM korva_fin.item_conversao_pagar i
  JOIN korva_fin.conversao_titulo_pagar c ON c.sequencial_conversao = i.sequencial_conversao
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.%2
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE i.sequencial_conversao = :SEQUENCIAL_CONVERSAO%3)SQL");
}

}  // namespace

// Shows the amount recorded on the conversion item rather than the title's own value, so a title
// converted in part appears with the converted part. Without grouping, there is one row per item.
QString SQLConversaoOrigem()
{
    return SQLTitulosDaConversao().arg(QStringLiteral("i.valor"), QStringLiteral("sequencial_titulo_origem"), QString());
}

// Shows the title's own value, once per title. If origins of 100, 200 and 300 became one title of
// 600, the three items would give three rows of 600; the grouping reduces them to one.
QString SQLConversaoDestino()
{
    // The GROUP BY repeats the template's selected columns, with t.valor standing for %1. A column
    // added to the template must be added here too, or the destination query can fail while the
    // origin query still works.
    return SQLTitulosDaConversao().arg(
        QStringLiteral("t.valor"), QStringLiteral("sequencial_titulo_destino"),
        QStringLiteral("\n GROUP BY t.codigo_empresa_local, t.codigo_empresa, t.sequencial_titulo_pagar, e.codigo_especie,"
                       " t.numero_titulo, t.data_emissao, t.data_vencimento, t.valor, c.sequencial_conversao, c.data"));
}

}  // namespace korva::titulo_pagar
