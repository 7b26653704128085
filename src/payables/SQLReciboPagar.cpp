/*
 * Builds the PostgreSQL statements behind a payment receipt: its main rows, the payments of a day,
 * the total paid, the list of payment events, a per-title variant and the company header. The
 * functions only return text; the caller binds the parameters and runs it. Apart from the company
 * lookup, the statements take their titles from list 0 of korva.clausula_in, so that list must be
 * filled before they run, and an empty one selects no titles. Lists 12 and 99 matter only when the
 * settled-value mode is 'S'. Text pieces for dates, payee, events and money are shared so that the
 * statements using them agree.
 */
#include "src/payables/SQLReciboPagar.h"

namespace korva::titulo_pagar {

namespace {

// "10 de MAIO de 2024" of a date expression; untrimmed pads the month's name
// to nine characters, as the database's month format does.
QString DataPorExtenso(const QString& data, bool aparado)
{
    // The argument is an SQL expression, not a date value, so the database works out the month for
    // each row. PostgreSQL arrays count from 1, which lets month 5 pick 'MAIO' with no offset; the
    // cast is there because extract does not return an integer.
    const QString mes = QStringLiteral(
                            "(ARRAY['JANEIRO','FEVEREIRO','MARÇO','ABRIL','MAIO','JUNHO','JULHO','AGOSTO','SETEMBRO',"
                            "'OUTUBRO','NOVEMBRO','DEZEMBRO'])[extract(month FROM %1)::int]")
                            .arg(data);
    // Both texts go in through one arg call, which does not scan inserted text again for place
    // markers. The width 9 is the length of the longest name, FEVEREIRO, so rpad never cuts one;
    // MAIO gets five spaces. The || operator makes the whole text null when the date is null.
    return QStringLiteral("to_char(%1, 'DD') || ' de ' || %2 || ' de ' || to_char(%1, 'YYYY')")
        .arg(data, aparado ? mes : QStringLiteral("rpad(%1, 9)").arg(mes));
}

// The payee of a title `t` (the customer, else the supplier) through the
// joins `cl` (korva_fin.cliente) and `f` (korva_mat.fornecedor).
const char* const kBeneficiario = R"SQL(
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor AND t.codigo_cliente IS NULL
  LEFT JOIN LATERAL (SELECT c.codigo_banco, c.agencia, c.digito_agencia, c.conta, c.digito_conta
                       FROM korva_fin.conta_corrente_entidade c
                      WHERE c.id_entidade = f.id_entidade AND c.id_entidade_favorecido = f.id_entidade
                      ORDER BY c.id_conta_corrente_entidade
                      LIMIT 1) cb ON true)SQL";

// Goes with kBeneficiario and needs its aliases cl, f and cb. The supplier is joined only when the
// title has no customer code, so for a customer payee the city, phone and bank code are null,
// while the agency and account, built with concat_ws, are empty strings. concat_ws also drops the
// comma when the number is missing. A person type other than 'J', null included, is formatted as a
// CPF. SQLRecibo groups its rows, so a column added here must also enter its GROUP BY.
const char* const kColunasBeneficiario = R"SQL(
       coalesce(cl.tipo_pessoa, f.tipo_pessoa) AS tipo_pessoa,
       coalesce(cl.razao_social, f.razao_social) AS razao_social_fornecedor,
       concat_ws(', ', coalesce(cl.endereco, f.endereco), coalesce(cl.numero, f.numero)) AS endereco_fornecedor,
       coalesce(cl.uf, f.uf) AS uf, f.cidade AS cidade_fornecedor, coalesce(cl.cgc, f.cgc) AS cnpj, f.fone,
       cb.codigo_banco, concat_ws('-', cb.agencia, cb.digito_agencia) AS codigo_agencia,
       concat_ws('-', cb.conta, cb.digito_conta) AS conta_corrente_fornecedor,
       CASE WHEN coalesce(cl.tipo_pessoa, f.tipo_pessoa) = 'J' THEN korva.formata_cnpj(coalesce(cl.cgc, f.cgc))
            ELSE korva.formata_cpf(coalesce(cl.cgc, f.cgc)) END AS cgc)SQL";

// Every payment event of the titles of list 0 whose payee is
// :codigo_fornecedor: payments, invoice offsets, reversals (the reversed
// movement adding, the one the reversal generated taking it back) and, in
// mode 'N', the rebates of title-changing occurrences; in mode 'S' only
// what a payment transaction of list 12 did.
const char* const kEventosPagos = R"SQL(
WITH tit AS (
    SELECT t.sequencial_titulo_pagar, t.numero_titulo, es.codigo_especie
      FROM korva_fin.titulo_pagar t
      LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
     WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 0)
       AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = :codigo_fornecedor),
transacao AS (
    SELECT e.* FROM korva_fin.transacao_pagar_efetuada e
     WHERE e.id_transacao_pagamento IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 12)),
eventos AS (
    SELECT p.data_pagamento AS data, tb.descricao AS tipo,
           concat('(', m.especie, ') ', m.documento) AS documento, p.valor_pago AS valor
      FROM tit JOIN korva_fin.pagamento_titulo p ON p.sequencial_titulo_pagar = tit.sequencial_titulo_pagar
      LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = p.codigo_tipo_baixa
      LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = p.sequencial_movimento_bancario
     WHERE :lista_valor_liquidado <> 'S'
        OR EXISTS (SELECT 1 FROM transacao x WHERE x.sequencial_titulo_pagar = p.sequencial_titulo_pagar
                                               AND x.sequencial_movimento_bancario = p.sequencial_movimento_bancario)
    UNION ALL
    SELECT pf.data, tb.descricao, concat('(', tit.codigo_especie, ') ', tit.numero_titulo), pf.valor_pago
      FROM tit JOIN korva_fin.pagamento_fatura pf ON pf.sequencial_titulo_pagar = tit.sequencial_titulo_pagar
      LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = pf.codigo_tipo_baixa
     WHERE :lista_valor_liquidado <> 'S'
        OR EXISTS (SELECT 1 FROM transacao x WHERE x.sequencial_titulo_pagar = pf.sequencial_titulo_pagar
                                               AND x.id_pagamento_fatura = pf.id_pagamento_fatura)
    UNION ALL
    SELECT m.data, tb.descricao, concat('(', m.especie, ') ', m.documento),
           CASE WHEN m.sequencial_movimento_bancario = ep.sequencial_movimento_gerado THEN -ept.valor_pago
                ELSE ept.valor_pago END
      FROM tit JOIN korva_fin.estorno_pagamento_titulo ept ON ept.sequencial_titulo_pagar = tit.sequencial_titulo_pagar
      JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = ept.id_estorno_pagamento
      JOIN korva_fin.movimento_bancario m
        ON m.sequencial_movimento_bancario IN (ep.sequencial_movimento_estornado, ep.sequencial_movimento_gerado)
      LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = ept.codigo_tipo_baixa
     WHERE :lista_valor_liquidado <> 'S'
        OR EXISTS (SELECT 1 FROM transacao x WHERE x.sequencial_titulo_pagar = ept.sequencial_titulo_pagar
                                               AND x.sequencial_movimento_bancario = m.sequencial_movimento_bancario)
    UNION ALL
    SELECT CAST(h.data AS date), o.descricao, '(OCOR.)',
           CAST(nullif(replace(trim(h.complemento), ',', '.'), '') AS numeric)
      FROM tit JOIN korva_fin.historico_ocorrencia h ON h.sequencial_titulo_pagar = tit.sequencial_titulo_pagar
      JOIN korva_fin.ocorrencia_pagar o ON o.codigo_ocorrencia = h.codigo_ocorrencia
     WHERE :lista_valor_liquidado <> 'S'
       AND o.complemento = 1 AND o.tipo_complemento = 'N' AND o.atualiza_titulo = 1 AND o.campo_modificacao = 'A'
       AND trim(h.complemento) ~ '^-?[0-9]+([.,][0-9]+)?$'))SQL";

// Brazilian separators whatever the server's locale.
QString Dinheiro(const QString& valor)
{
    // The format writes a literal comma and point, then translate swaps them in one pass: 1234.5
    // becomes '1,234.50' and then '1.234,50'. Two replace calls in a row would turn both marks
    // into the same one. There is room for eight integer digits, up to 99.999.999,99, and a null
    // amount stays null.
    return QStringLiteral("translate(to_char(%1, 'FM99,999,990.00'), ',.', '.,')").arg(valor);
}

}  // namespace

// One row per company, payee and settled or open state; in mode 'S' also one per title, because
// the title key joins the grouping, while in other modes that key is returned as 0. Titles must be
// in list 0 and belong to a company in korva.empresas_permitidas. Under LAYOUT_C and LAYOUT_D a
// title also needs a payment dated exactly :data, so a null date then yields no rows.
QString SQLRecibo()
{
    // The one-row source p fixes date, mode, today and layout for the whole statement. In mode 'S'
    // the net value is summed from the temporary transactions of list 99, otherwise it comes from
    // valor_liquido_pagar. Additions for a title five days past its original due date, with multa
    // 10, mora_diaria 2 and no interest, are 10 + 5 * 2 = 20. Outside mode 'S' valor_titulo spans
    // all rows of the payee: 300 open and 200 settled give two rows, each showing 500. The
    // coalesce on the layout keeps NOT IN from turning null, which would drop titles when none is
    // configured.
    return QStringLiteral(R"SQL(SELECT /*PRG #4043*/ %1 AS atual_emissao,
       r.codigo_empresa, r.razao_social_empresa, r.cidade_empresa, r.codigo_fornecedor,
       r.tipo_pessoa, r.razao_social_fornecedor, r.endereco_fornecedor, r.uf, r.cidade_fornecedor, r.cnpj, r.fone,
       r.codigo_banco, r.codigo_agencia, r.conta_corrente_fornecedor, r.cgc,
       r.valor_liquido, r.acrescimos, r.descontos,
       pkg_titulo_pagar.concatena_numero_titulo(r.codigo_fornecedor, p.data) AS numero_titulo,
       trim(pkg_titulo_pagar.concatena_data_emissao(r.codigo_fornecedor, p.data)) AS emissao,
       pkg_titulo_pagar.concatena_data_vencimento(r.codigo_fornecedor, p.data) AS vencimento,
       trim(pkg_titulo_pagar.concatena_obs_titulo_recibo(r.codigo_fornecedor, p.data)) AS observacao,
       r.valor_total,
       CASE WHEN p.modo = 'S' THEN r.valor_liquido
            ELSE sum(r.valor_total) OVER (PARTITION BY r.codigo_fornecedor) END AS valor_titulo,
       r.baixa_liquidada, r.sequencial_titulo_pagar
  FROM (SELECT CAST(:data AS date) AS data, CAST(:LISTA_VALOR_LIQUIDADO AS varchar) AS modo,
               korva.agora()::date AS hoje,
               (SELECT upper(trim(k.imprime_recibo_pagar)) FROM korva.config_korva k) AS leiaute) p
  CROSS JOIN LATERAL (
    SELECT t.codigo_empresa, e.razao_social AS razao_social_empresa, e.cidade AS cidade_empresa,
           coalesce(t.codigo_cliente, t.codigo_fornecedor) AS codigo_fornecedor,%2,
           sum(CASE WHEN p.modo = 'S'
                    THEN (SELECT sum(x.valor_liquido) FROM korva_fin.temp_transacao_titulo_pagar x
                           WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                             AND x.id_transacao_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 99))
                    ELSE korva_fin.valor_liquido_pagar(t.sequencial_titulo_pagar) END) AS valor_liquido,
           sum(CASE WHEN p.hoje > t.data_vencimento_original THEN coalesce(t.multa, 0) ELSE 0 END
               + greatest((p.hoje - t.data_vencimento_original) * coalesce(t.mora_diaria, 0), 0)
               + coalesce(t.valor_juros, 0)) AS acrescimos,
           sum(CASE WHEN t.valor = korva_fin.valor_liquido_pagar(t.sequencial_titulo_pagar) THEN 0
                    ELSE coalesce((coalesce(t.data_baixa, p.hoje) - t.data_vencimento) * t.desconto, 0) END
               + coalesce(t.abatimento, 0)
               + CASE WHEN t.data_vencimento_original > p.hoje
                      THEN (t.data_vencimento_original - p.hoje) * coalesce(t.desconto_diario, 0) ELSE 0 END)
               AS descontos,
           sum(t.valor) AS valor_total,
           CASE WHEN t.data_baixa IS NOT NULL THEN 1 ELSE 0 END AS baixa_liquidada,
           CASE WHEN p.modo = 'S' THEN t.sequencial_titulo_pagar ELSE 0 END AS sequencial_titulo_pagar
      FROM korva_fin.titulo_pagar t
      JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa%3
     WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 0)
       AND t.codigo_empresa IN (SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep)
       AND (coalesce(p.leiaute, '-') NOT IN ('LAYOUT_C', 'LAYOUT_D')
            OR EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo pt
                        WHERE pt.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND pt.data_pagamento = p.data))
     GROUP BY t.codigo_empresa, e.razao_social, e.cidade, coalesce(t.codigo_cliente, t.codigo_fornecedor),
              cl.tipo_pessoa, f.tipo_pessoa, cl.razao_social, f.razao_social, cl.endereco, f.endereco, cl.numero,
              f.numero, cl.uf, f.uf, f.cidade, cl.cgc, f.cgc, f.fone, cb.codigo_banco, cb.agencia,
              cb.digito_agencia, cb.conta, cb.digito_conta,
              CASE WHEN t.data_baixa IS NOT NULL THEN 1 ELSE 0 END,
              CASE WHEN p.modo = 'S' THEN t.sequencial_titulo_pagar ELSE 0 END) r
 ORDER BY r.razao_social_fornecedor, r.codigo_fornecedor, r.codigo_empresa, r.baixa_liquidada,
          r.sequencial_titulo_pagar)SQL")
        .arg(DataPorExtenso(QStringLiteral("coalesce(p.data, p.hoje)"), true),
             QString::fromUtf8(kColunasBeneficiario), QString::fromUtf8(kBeneficiario));
}

// Describes in words each settlement made on :Data for the listed titles of one payee, in order of
// creation. Ordinary payments and invoice offsets are merged first; the offsets have no bank
// movement, so the title's own number stands as their document. Only settlement types with pagar =
// 1 and tipo 'B', 'C' or 'D' take part.
QString SQLPagamentosDoDia()
{
    // The count in contagem covers a title's settlements on every date, while the date filter
    // applies only to the final rows. A title paid half last week and half today therefore has
    // qtd_baixas 2, and today's line states its amount, since it no longer equals the whole
    // payment. An invoice offset states its amount even when it is the only one.
    // total_valor_liquido is a window sum taken after the filter, so each row repeats the day's
    // total over all titles. The union matches columns by position, so both halves must keep the
    // same order.
    return QStringLiteral(R"SQL(WITH tit AS (
    SELECT t.sequencial_titulo_pagar, t.numero_titulo, t.data_baixa
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 0)
       AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = :CODIGO_FORNECEDOR),
tipos AS (SELECT tb.* FROM korva_fin.tipo_baixa tb WHERE tb.pagar = 1 AND tb.tipo IN ('B', 'C', 'D')),
baixas AS (
    SELECT p.sequencial_titulo_pagar, p.data_pagamento, p.codigo_tipo_baixa, p.valor_pago, p.observacao,
           p.moeda_pagamento, m.documento, b.codigo_banco, b.nome AS nome_banco, false AS fatura,
           p.data_criacao
      FROM korva_fin.pagamento_titulo p
      LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = p.sequencial_movimento_bancario
      LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
      LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
      LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
    UNION ALL
    SELECT pf.sequencial_titulo_pagar, pf.data, pf.codigo_tipo_baixa, pf.valor_pago, pf.observacao,
           NULL, t.numero_titulo, NULL, NULL, true, pf.data_criacao
      FROM korva_fin.pagamento_fatura pf
      JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pf.sequencial_titulo_pagar),
contagem AS (
    SELECT b.sequencial_titulo_pagar, count(*) AS qtd_baixas
      FROM baixas b JOIN tipos tp ON tp.codigo_tipo_baixa = b.codigo_tipo_baixa
     GROUP BY b.sequencial_titulo_pagar)
SELECT /*PRG #4044*/ b.data_pagamento AS "Data_Pagamento", tit.data_baixa AS "Data_Baixa",
       sum(b.valor_pago) OVER () AS total_valor_liquido,
       coalesce(ct.qtd_baixas, 0) AS qtd_baixas,
       concat(tp.descricao,
              CASE WHEN tp.codigo_tipo_baixa = 29 THEN '' ELSE concat(' Nº ', b.documento) END,
              ' do Banco ', b.codigo_banco, ' - ', b.nome_banco,
              CASE WHEN b.fatura OR coalesce(ct.qtd_baixas, 0) > 1
                   THEN concat(' no valor de ', i.cifra, %1) END) AS descricao,
       tit.sequencial_titulo_pagar, 'Título No. ' || tit.numero_titulo || ': ' AS numero_titulo,
       b.observacao
  FROM tit
  JOIN baixas b ON b.sequencial_titulo_pagar = tit.sequencial_titulo_pagar
  JOIN tipos tp ON tp.codigo_tipo_baixa = b.codigo_tipo_baixa
  LEFT JOIN contagem ct ON ct.sequencial_titulo_pagar = tit.sequencial_titulo_pagar
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = b.moeda_pagamento
 WHERE b.data_pagamento = CAST(:Data AS date)
 ORDER BY b.data_criacao, tit.sequencial_titulo_pagar)SQL")
        .arg(Dinheiro(QStringLiteral("b.valor_pago")));
}

// Gives the single total of the events that SQLFormasPagamento lists, so the same parameters and
// lists must be used for both if the total is to match the lines.
QString SQLValorPago()
{
    // kEventosPagos ends after its last WITH query and is not a statement until a SELECT on
    // eventos follows. The sum nets out reversals: one of 100 brings +100 for the reversed
    // movement and -100 for the generated one. In mode 'S' each of the two counts only if a list
    // 12 transaction points to that movement. Rebates enter only when the complement is a plain
    // number, '12,50' being read as 12.50. With no events the coalesce returns 0 instead of null.
    return QString::fromUtf8(kEventosPagos)
           + QStringLiteral("\nSELECT /*PRG #4043*/ coalesce(sum(valor), 0) AS valor_pago FROM eventos");
}

// One row per payment event, each column already holding its label and formatted text, oldest
// event first.
QString SQLFormasPagamento()
{
    // The order must name eventos.data: a bare data would mean the output column of that name, and
    // texts such as 'Data: 10/05/2024' would sort by day before month and year. rpad both fills
    // and cuts, so types take exactly 30 characters and documents 35. The type may be missing from
    // its outer join, and without the coalesce its whole text would be null. The arg call touches
    // only this tail, not the events text before it.
    return QString::fromUtf8(kEventosPagos) + QStringLiteral(R"SQL(
SELECT /*PRG #4043*/ 'Tipo: ' || rpad(coalesce(tipo, ''), 30) AS tipo,
       'Documento: ' || rpad(documento, 35) AS documento,
       'Data: ' || to_char(data, 'DD/MM/YYYY') AS data,
       'Valor : ' || %1 AS valor
  FROM eventos
 ORDER BY eventos.data)SQL")
                                                     .arg(Dinheiro(QStringLiteral("eventos.valor")));
}

// Gives one row per title of list 0, without grouping and without bound parameters; amounts are
// reckoned against the database's current date. The date text is that of the title's due date,
// with the month padded to nine characters, unlike the trimmed one in SQLRecibo.
QString SQLReciboLayoutA()
{
    // The inner query names the partial amounts so that the outer one can add them up. dias is
    // floored at 0, so a title not yet due gets no late charges, and desconto_diario counts only
    // the days left before the original due date. Three days late with mora_diaria 2 and multa 5
    // gives 6 and 15, as multa is multiplied by the days here, while SQLRecibo adds it once. Both
    // multa and desconto drop to 0 when the net value equals the title's value. The lateral v lets
    // the two tests and the output share one net value.
    return QStringLiteral(R"SQL(SELECT /*PRG #4043*/ r.*,
       upper(r.cidade_empresa) || ', ' || %1 AS data_vencimento_desc,
       'Recebemos de ' || upper(r.razao_social_empresa) AS recebemos_de,
       r.multa + r.mora + coalesce(r.valor_juros, 0) AS acrescimos,
       r.desconto + coalesce(r.abatimento, 0) + r.desconto_diario AS descontos
  FROM (SELECT t.sequencial_titulo_pagar, t.valor, t.numero_titulo, t.data_vencimento, t.valor_juros,
               t.abatimento, v.valor_liquido, e.razao_social AS razao_social_empresa,
               e.cidade AS cidade_empresa, d.dias,
               greatest(d.dias * coalesce(t.mora_diaria, 0), 0) AS mora,
               CASE WHEN t.data_vencimento_original > d.hoje
                    THEN (t.data_vencimento_original - d.hoje) * coalesce(t.desconto_diario, 0) ELSE 0 END
                   AS desconto_diario,
               CASE WHEN t.valor = v.valor_liquido THEN 0 ELSE d.dias * coalesce(t.multa, 0) END AS multa,
               CASE WHEN t.valor = v.valor_liquido THEN 0 ELSE d.dias * coalesce(t.desconto, 0) END AS desconto,
               coalesce(cl.razao_social, f.razao_social) AS razao_social,
               concat_ws(', ', coalesce(cl.endereco, f.endereco), coalesce(cl.numero, f.numero)) AS endereco,
               coalesce(cl.uf, f.uf) AS uf, f.cidade, f.fone, cb.codigo_banco,
               concat_ws('-', cb.agencia, cb.digito_agencia) AS codigo_agencia,
               concat_ws('-', cb.conta, cb.digito_conta) AS conta_corrente_fornecedor,
               CASE WHEN coalesce(cl.tipo_pessoa, f.tipo_pessoa) = 'J'
                    THEN korva.formata_cnpj(coalesce(cl.cgc, f.cgc))
                    ELSE korva.formata_cpf(coalesce(cl.cgc, f.cgc)) END AS cnpj
          FROM korva_fin.titulo_pagar t
          JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
          CROSS JOIN LATERAL (SELECT korva.agora()::date AS hoje,
                                     greatest(korva.agora()::date - t.data_vencimento_original, 0) AS dias) d
          CROSS JOIN LATERAL (SELECT korva_fin.valor_liquido_pagar(t.sequencial_titulo_pagar) AS valor_liquido) v%2
         WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 0)) r
 ORDER BY r.numero_titulo, r.sequencial_titulo_pagar)SQL")
        .arg(DataPorExtenso(QStringLiteral("r.data_vencimento"), false), QString::fromUtf8(kBeneficiario));
}

// Header data of one company, chosen by the key that SQLRecibo returns as codigo_empresa; an
// unknown or null key gives no row.
QString SQLEmpresaRecibo()
{
    // Here filial holds the street and number, while endereco holds the city and postal code.
    // concat_ws leaves out a null part together with its separator, where || would make the whole
    // text null. The raw cgc is returned beside the formatted one, whose pattern depends on
    // tipo_pessoa: 'J' takes the CNPJ form and anything else the CPF form.
    return QStringLiteral(R"SQL(SELECT /*PRG #4043*/ e.razao_social, e.uf,
       concat_ws(', ', e.endereco, e.numero) AS filial,
       concat_ws(' - ', e.cidade, e.cep) AS endereco, e.cidade, concat_ws(' - ', e.cidade, e.uf) AS cidade_uf,
       e.fone AS fax, e.cgc,
       CASE WHEN e.tipo_pessoa = 'J' THEN korva.formata_cnpj(e.cgc) ELSE korva.formata_cpf(e.cgc) END
           AS cgc_formatado,
       e.inscricao_estadual, e.inscricao_estadual AS inscricao_estadual_formatado
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa = :CODIGO_EMPRESA)SQL");
}

}  // namespace korva::titulo_pagar
