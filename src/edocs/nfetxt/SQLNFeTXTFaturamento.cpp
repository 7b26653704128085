/*
 * Builds the SQL text for the NF-e of an outgoing sale invoice: header, items, receivable titles
 * and a query that identifies one invoice. The header query reads the invoice numbers stored under
 * key 1 in korva.clausula_in, so that table must be filled first; the others take one invoice as
 * :SEQUENCIAL_NOTA, which the header returns as SEQUENCIAL_NOTA. Header and items are templates
 * whose @ markers are replaced by SQL fragments before the text is returned. The functions share
 * no state, and the formatting of numbers, dates and blanks is left to the database.
 */
#include "src/edocs/nfetxt/SQLNFeTXTFaturamento.h"

#include "src/edocs/nfetxt/SQLNFeTXTComum.h"

namespace korva::edoc::nfetxt {

// Returns one row for an invoice that passes the final filter. A foreign customer (type E) needs
// no registered city, any other does. An invoice is held back only if the environment is 1 and its
// order category is flagged as without fiscal validity; a missing environment counts as 2 and so
// lets it through. The order is the invoice's own or, without one, sequencial_pedido_faturado, and
// it decides the category, payment condition and delivery place.
QString SQLCabecalhoFaturamento()
{
    // The carrier subquery ranks its candidates: a carrier with a CNPJ is 1, the customer or the
    // company is 2. Freight type admits only one of the latter two, so LIMIT 1 has no tie between
    // them. With no candidate the invoice stays, with blank carrier fields and a bare X05| as
    // document. In infCpl a null operand of || would erase the whole text, so each optional piece
    // sits in a CASE ending in ELSE ''. The freight value is shown unless its setting says
    // otherwise, the freight ICMS only if its setting is 1. A SUFRAMA registration still counts on
    // its last valid day.
    QString s = QStringLiteral(R"SQL(
SELECT ns.sequencial_nota_saida AS "SEQUENCIAL_NOTA", coalesce(ns.id_nota_fiscal, 0) AS "ID_NOTA_FISCAL",
       ns.codigo_empresa AS "CODIGO_EMPRESA", coalesce(ns.data_emissao, ns.data_saida) AS "dtEmi",
       ns.data_saida AS "dtSaiEnt", pe.sequencial_categoria_pedido AS "CATEGORIA",
       substr(ns.especie, 1, 3) AS "ESPECIE", 1 AS "EMITENTE",
       ns.sequencial_romaneio AS "SEQUENCIAL_ROMANEIO", pe.id_local_entrega AS "sequencial_local_entrega",
@EMITENTE
       substr(coalesce(korva_ven.concatena_cfop_saida(ns.sequencial_nota_saida), ' '), 1, 60) AS "natOp",
       coalesce(cp.tipo_condicao, 0)::text AS "indPag",
       '55' AS "mod",
       coalesce(nullif(korva.so_numero(ns.serie), ''), '1') AS "serie",
       ns.nota_saida::bigint AS "nNF",
       to_char(coalesce(ns.data_emissao, ns.data_saida), 'YYYY-MM-DD') AS "dEmi",
       coalesce(to_char(ns.data_saida, 'YYYY-MM-DD'), ' ') AS "dSaiEnt",
       '1' AS "tpNF", '1' AS "finNFe",
@INSCRICAOMUNICIPAL
@DESTINATARIO
       lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), CASE WHEN d.tipo_entidade = 'J' THEN 14 ELSE 11 END, '0')
         AS "CNPJentr",
       coalesce(nullif(trim(le.endereco), ''), ' ') AS "xLgrentr",
       coalesce(nullif(trim(le.numero), ''), 'SN') AS "nroentr", ' ' AS "xCplentr",
       coalesce(nullif(trim(le.bairro), ''), ' ') AS "xBairroentr",
       coalesce(cid_le.codigo_municipio_ibge, ' ') AS "cMunentr",
       coalesce(initcap(trim(cid_le.descricao)), ' ') AS "xMunentr",
       coalesce(nullif(trim(coalesce(le.uf, cid_le.uf)), ''), ' ') AS "UFentr",
@TOTAIS
       CASE WHEN ns.tipo_frete = 'C' THEN '0' ELSE '1' END AS "modFrete",
       coalesce(nullif(trim(tr.nome), ''), ' ') AS "xNome_TRANS",
       coalesce(nullif(trim(tr.ie), ''), ' ') AS "IE_TRANS",
       coalesce(nullif(trim(tr.ender), ''), ' ') AS "xEnder_TRANS",
       coalesce(nullif(trim(tr.mun), ''), ' ') AS "xMun_TRANS",
       coalesce(nullif(trim(tr.uf), ''), ' ') AS "UF_TRANS",
       coalesce(tr.doc, 'X05|') AS "CPF_CNPJ_TRANS",
       coalesce(nullif(translate(coalesce(nullif(trim(r.placa_veiculo), ''), r.placa), ' -.', ''), ''), ' ') AS "placa",
       coalesce(nullif(trim(r.uf), ''), ' ') AS "UF_placa",
       ' ' AS "RNTC",
       coalesce(to_char(ns.quantidade_volumes, 'FM999999999999999'), ' ') AS "qVol",
       coalesce(nullif(trim(ns.especie_volumes), ''), ' ') AS "esp",
       ' ' AS "marca", ' ' AS "nVol",
       coalesce(nullif(trim(r.numero_lacre), ''), ' ') AS "nLacre",
@PESOS
       coalesce(nullif(trim(translate(substr(coalesce(ns.observacoes, ''), 1, 255), E'\r\n', '')), ''), ' ')
         AS "infAdFisco",
       translate(
         CASE WHEN ep.cnpj IS NOT NULL AND coalesce(trim(e.sif), '') <> ''
              THEN 'MERCADORIA PRODUZIDA POR ' || coalesce(nullif(trim(ep.nome_produtor), ''), trim(e.razao_social))
                   || ' SIF ' || trim(e.sif) || '. ' ELSE '' END
         || CASE WHEN x.exterior AND coalesce(trim(pa.nome), '') <> '' THEN 'País destino: ' || trim(pa.nome) || '. '
                 ELSE '' END
         || CASE WHEN r.sequencial_romaneio IS NOT NULL
                 THEN 'Romaneio: ' || r.sequencial_romaneio::bigint || '. ' ELSE '' END
         || CASE WHEN coalesce(trim(pe.numero_pedido), '') <> '' THEN 'Nro pedido: ' || trim(pe.numero_pedido) || '. '
                 ELSE '' END
         || CASE WHEN pe.ordem_carregamento IS NOT NULL THEN 'Seq.: ' || pe.ordem_carregamento::bigint || '. '
                 ELSE '' END
         || CASE WHEN coalesce(trim(fu.nome), '') <> '' THEN 'Motorista: ' || trim(fu.nome) || '. ' ELSE '' END
         || CASE WHEN coalesce(ns.frete, 0) > 0 AND coalesce(p.exibe_valor_frete_nfe, 1) = 1
                 THEN 'Valor frete: ' || @FRETE || '. ' ELSE '' END
         || CASE WHEN coalesce(ns.frete, 0) > 0 AND coalesce(p.imprime_icms_frete_nota, 0) = 1
                 THEN ' Base Cálculo Frete: ' || @FRETE || ' Valor ICMS frete: ' || @ICMSFRETE
                      || ' Aliq.: ' || @ALIQFRETE || '. ' ELSE '' END
         || CASE WHEN coalesce(trim(r.numero_lacre), '') <> '' THEN 'Nro lacre: ' || trim(r.numero_lacre) || '. '
                 ELSE '' END
         || CASE WHEN coalesce(trim(ns.observacoes_corpo), '') <> '' THEN trim(ns.observacoes_corpo) || '. '
                 ELSE '' END
         || CASE WHEN cat.valida_suframa = 1 AND coalesce(trim(c.suframa), '') <> ''
                      AND c.data_validade_suframa >= coalesce(ns.data_emissao, ns.data_saida)::date
                 THEN 'Cadastro SUFRAMA nro: ' || trim(c.suframa) || ' Validade: '
                      || to_char(c.data_validade_suframa, 'DD/MM/YYYY') || '. ' ELSE '' END
         || CASE WHEN p.utiliza_selo_fiscal = 1 AND coalesce(trim(ns.numero_selo_fiscal), '') <> ''
                 THEN 'Esta NF-e acompanha selo fiscal nro. ' || trim(ns.numero_selo_fiscal) || '. ' ELSE '' END
         || CASE WHEN coalesce(trim(ns.observacoes_adicionais), '') <> '' THEN trim(ns.observacoes_adicionais) || '. '
                 ELSE '' END,
         E'\r\n', '') AS "infCpl"
  FROM korva_mat.nota_saida ns
  JOIN korva.clausula_in k ON k.chave = 1 AND k.numero = ns.sequencial_nota_saida
  JOIN korva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
  JOIN korva_fin.cep cep_e ON cep_e.cep = e.cep
  JOIN korva_fin.cidade cid_e ON cid_e.id_cidade = cep_e.codigo_cidade
  JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  JOIN korva_ven.entidade d ON d.id_entidade = c.id_entidade
  LEFT JOIN korva_fin.cep cep_d ON cep_d.cep = d.cep
  LEFT JOIN korva_fin.cidade cid_d ON cid_d.id_cidade = cep_d.codigo_cidade
  LEFT JOIN korva_fis.pais pa ON pa.id_pais = d.id_pais
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = ns.id_propriedade_rural
  LEFT JOIN korva_ven.parametros p ON p.codigo_empresa = ns.codigo_empresa
  LEFT JOIN korva_ven.pedido pe ON pe.sequencial_pedido = coalesce(ns.sequencial_pedido, ns.sequencial_pedido_faturado)
  LEFT JOIN korva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
  LEFT JOIN korva_ven.condicao_pagamento cp ON cp.codigo_condicao_pagamento = pe.codigo_condicao_pagamento
  LEFT JOIN korva_fin.local_entrega le ON le.id_local_entrega = pe.id_local_entrega
  LEFT JOIN korva_fin.cidade cid_le ON cid_le.id_cidade = le.id_cidade
  LEFT JOIN korva_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio
  LEFT JOIN korva_rh.funcionario fu ON fu.codigo_funcionario = r.codigo_motorista
  LEFT JOIN korva_ven.empresa_produtora_nfe ep ON ep.cnpj = lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0')
  CROSS JOIN LATERAL (SELECT d.tipo_entidade = 'E' AS exterior,
                             coalesce(e.ramo_atividade = 'AGRI' AND pr.id_propriedade_rural IS NOT NULL, false) AS agri) x
  -- The carrier; one without a CNPJ gives way to the customer (freight "F") or the company (freight "C").
  LEFT JOIN LATERAL (
        SELECT * FROM (
          SELECT 1 AS ordem, t.razao_social AS nome,
                 CASE WHEN te.tipo_entidade = 'J' THEN korva.completar_ie(te.inscricao_estadual, te.uf, 'J') END AS ie,
                 trim(coalesce(trim(te.logradouro), '') || ' ' || coalesce(trim(te.numero_endereco), '')) AS ender,
                 te.municipio AS mun, te.uf AS uf,
                 CASE WHEN te.tipo_entidade = 'J' OR te.tipo_entidade IS NULL
                      THEN 'X04|' || lpad(korva.so_numero(t.cgc), 14, '0')
                      ELSE 'X05|' || lpad(coalesce(korva.so_numero(te.cpf_cnpj), ''), 11, '0') END AS doc
            FROM korva_ven.transportadora t
            LEFT JOIN korva_ven.entidade te ON te.id_entidade = t.id_entidade
           WHERE t.sequencial_transportadora = coalesce(ns.sequencial_transportadora, r.sequencial_transportadora)
             AND coalesce(korva.so_numero(t.cgc), '') <> ''
          UNION ALL
          SELECT 2, d.nome, CASE WHEN d.tipo_entidade = 'J' THEN korva.completar_ie(d.inscricao_estadual, d.uf, 'J') END,
                 trim(coalesce(trim(d.logradouro), '') || ' ' || coalesce(trim(d.numero_endereco), '')),
                 d.municipio, d.uf,
                 CASE WHEN d.tipo_entidade = 'J' THEN 'X04|' || lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), 14, '0')
                      ELSE 'X05|' || lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), 11, '0') END
           WHERE ns.tipo_frete = 'F'
          UNION ALL
          SELECT 2, e.razao_social, korva.completar_ie(e.inscricao_estadual, e.uf, e.tipo_pessoa),
                 trim(coalesce(trim(e.endereco), '') || ' ' || coalesce(trim(e.numero), '')),
                 initcap(trim(cid_e.descricao)), e.uf, 'X04|' || lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0')
           WHERE ns.tipo_frete = 'C') todas
         ORDER BY ordem LIMIT 1) tr ON true
 WHERE (x.exterior OR cid_d.id_cidade IS NOT NULL)
   -- In production a document without fiscal validity is not sent.
   AND (coalesce(p.identificacao_ambiente_nfe, 2) <> 1 OR coalesce(cat.gera_doc_sem_validade_fiscal, 0) <> 1)
 ORDER BY ns.nota_saida, ns.sequencial_nota_saida)SQL");
    // The first argument is pasted in as an SQL expression, so it has to follow if the alias ns is
    // ever renamed in the template.
    s.replace(QLatin1String("@EMITENTE"), SQLColunasEmitente(QStringLiteral("ns.sequencial_nota_saida"),
                                                            QStringLiteral("S")));
    // This fragment gets no alias as argument, so a table it reads from this query must keep the
    // alias the template gives it.
    s.replace(QLatin1String("@DESTINATARIO"), SQLColunasDestinatario());
    // The discount is passed as a column expression and is read row by row when the query runs.
    // The marker stands before the modFrete column without a comma, so the fragment has to end
    // with one.
    s.replace(QLatin1String("@TOTAIS"), SQLColunasTotaisSaida(QStringLiteral("ns.descontos")));
    // The tax is worked out from the freight and the company's rate, with a missing rate counted
    // as 0: freight 1500.00 at 12 gives 180.00. Rounding to two decimals comes before the
    // conversion to text.
    s.replace(QLatin1String("@ICMSFRETE"),
              SQLNumeroBR(QStringLiteral("round(ns.frete * coalesce(p.aliquota_icms_frete, 0) / 100, 2)")));
    // The rate is printed next to the amount computed from it, so both must read the same column,
    // p.aliquota_icms_frete.
    s.replace(QLatin1String("@ALIQFRETE"), SQLNumeroBR(QStringLiteral("p.aliquota_icms_frete")));
    // This fills both places where the freight appears, the plain value and the ICMS base. It
    // cannot damage @ICMSFRETE or @ALIQFRETE, whatever the order of the calls, because in those
    // the @ is not directly before FRETE.
    s.replace(QLatin1String("@FRETE"), SQLNumeroBR(QStringLiteral("ns.frete")));
    // The setting is the one for outgoing invoices, exibe_peso_nfe_saida; the incoming query
    // passes exibe_peso_nfe_entrada to the same function.
    s.replace(QLatin1String("@PESOS"), SQLColunasPesos(QStringLiteral("ns"), QStringLiteral("p.exibe_peso_nfe_saida")));
    // This marker is directly followed by @DESTINATARIO, so the two column lists end up side by
    // side and the comma between them must come from this fragment.
    s.replace(QLatin1String("@INSCRICAOMUNICIPAL"), SQLColunasInscricaoMunicipal());
    // All markers of the template have been replaced at this point. A marker added to the SQL
    // needs its own replace above, or its name reaches the database as part of the query.
    return s;
}

// Takes :SEQUENCIAL_NOTA and returns the items in order of id_item_saida_produto. The window that
// numbers nItem uses the same order, so numbers and rows agree. An item whose product is not found
// is dropped by the inner join before the numbering, which therefore has no gap.
QString SQLItensFaturamento()
{
    // The pauta subquery turns three price columns into rows and takes the highest one above zero.
    // An aggregate without GROUP BY returns exactly one row, so several price entries cannot
    // repeat an item. Prices 8.50, 9.20 and 0 give 9.20; with a unit price of 9.00 the note is
    // printed with 9.2000, with 9.20 or more it is not. Without a price the result is null, the
    // comparison fails and the field is one space. vProd is computed from quantity and unit price:
    // 12.5 times 3.333 is 41.6625, printed as 41.66. config_korva must hold at most one row, or
    // the items would repeat.
    QString s = QStringLiteral(R"SQL(
SELECT row_number() OVER (ORDER BY i.id_item_saida_produto)::text AS "nItem",
       CASE WHEN pauta.preco > i.valor_unitario
            THEN 'Pauta Fiscal: Prod.: ' || coalesce(trim(pr.codigo_produto), '') || ' Valor Pauta: '
                 || to_char(pauta.preco, 'FM99999999990.0000') || '.'
            ELSE ' ' END AS "infAdProd",
       coalesce(nullif(trim(pr.codigo_produto), ''), pr.sequencial_produto::bigint::text) AS "cProd", ' ' AS "cEAN",
       trim(substr(coalesce(CASE WHEN d.tipo_entidade = 'E' THEN nullif(trim(pr.descricao_exportacao), '') END,
                            trim(pr.descricao_faturamento), trim(pr.descricao), ''), 1, 120))
         || ' (' || to_char(i.quantidade, 'FM999999999990.0000') || ')' AS "xProd",
       coalesce(lpad(replace(cf.codigo_ncm, '.', ''), 8, '0'), ' ') AS "NCM",
       ' ' AS "EX_TIPI", ' ' AS "genero",
       coalesce(nullif(trim(i.codigo_unidade_medida), ''), ' ') AS "uCom",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qCom",
       to_char(i.valor_unitario, 'FM99999999990.0000') AS "vUnCom",
       to_char(round(i.quantidade * i.valor_unitario, 2), 'FM999999999999990.00') AS "vProd",
       ' ' AS "cEANtrib", coalesce(nullif(trim(i.codigo_unidade_medida), ''), ' ') AS "uTrib",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qTrib",
       to_char(i.valor_unitario, 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg", ' ' AS "vDesc",
@TRIBUTOS
  FROM korva_ven.item_saida_produto i
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida
  JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = c.id_entidade
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = pr.id_classificacao_fiscal
  LEFT JOIN korva.config_korva cfg ON true
  -- The highest positive price of the product in the customer's fiscal-guide table.
  LEFT JOIN LATERAL (SELECT max(v.preco) AS preco
                       FROM korva_ven.item_preco ip
                      CROSS JOIN LATERAL (VALUES (ip.preco_minimo), (ip.preco_liberado), (ip.preco_promocao)) v(preco)
                      WHERE ip.sequencial_tabela_preco = c.sequencial_tabela_pauta
                        AND ip.sequencial_produto = i.sequencial_produto AND v.preco > 0) pauta ON true
@LATERAIS
 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA
 ORDER BY i.id_item_saida_produto)SQL");
    // This list closes the SELECT and is followed by FROM, so unlike the header fragments it must
    // not end with a comma.
    s.replace(QLatin1String("@TRIBUTOS"), SQLColunasTributacaoItem(QStringLiteral("i.quantidade")));
    // The marker stands between the last join and WHERE, so the fragment must consist of complete
    // join clauses. The expressions passed in identify the current invoice and item through the
    // alias i, which is already in scope there.
    s.replace(QLatin1String("@LATERAIS"),
              SQLLateraisTributacaoItem(QStringLiteral("i.sequencial_nota_saida"), QStringLiteral("i.id_item_saida_produto")));
    // Only :SEQUENCIAL_NOTA is a parameter of the template; the strings passed to the fragments
    // above are already part of the SQL.
    return s;
}

// Takes :SEQUENCIAL_NOTA and :NFAT, the number printed as NFAT. Returns one row per listed title,
// with the invoice totals repeated on each row. If there are no titles, or all are left out of the
// list, there is no row and so no totals either.
QString SQLTitulosFaturamento()
{
    // Titles are linked to the invoice or to its order; the IN test returns a title linked both
    // ways only once, where a join would count it twice. The value is multiplied by the index of
    // the issue date, or by 1 if there is none; two index values for that date would make the
    // query fail. The flag fora is never null, so NOT t.fora is a clear choice. Example: titles of
    // 600.00 and 400.00, the second left out, with a 2 percent discount, give VOrig 1000.00, VDesc
    // 20.00, VLiq 980.00 and one row with VDup 600.00.
    return QStringLiteral(R"SQL(
WITH titulos AS (
    SELECT tr.sequencial_titulo_receber, tr.numero_titulo, tr.codigo_representante,
           CASE WHEN ec.impressao_vencimento_fat = 'O' THEN coalesce(tr.data_vencimento_original, tr.data_vencimento)
                ELSE tr.data_vencimento END AS vencimento,
           round(tr.valor * coalesce((SELECT iv.valor FROM korva_fin.indice_valor iv
                                       WHERE iv.codigo_indice = tr.codigo_indice
                                         AND iv.data = coalesce(ns.data_emissao, ns.data_saida)::date), 1), 2) AS valor,
           -- left out of the list (still counted in the totals)
           (tr.codigo_representante IS NULL OR coalesce(tc.composicao, '') = 'R') AS fora
      FROM korva_mat.nota_saida ns
      JOIN korva_fin.titulo_receber tr
        ON tr.sequencial_titulo_receber IN (
             SELECT rt.sequencial_titulo_receber FROM korva_fin.relacionamento_titulo_receber rt
              WHERE rt.sequencial_nota_saida = ns.sequencial_nota_saida
                 OR rt.sequencial_pedido = coalesce(ns.sequencial_pedido, ns.sequencial_pedido_faturado))
      LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = tr.id_especie_cobranca
      LEFT JOIN korva_fin.representante rp ON rp.codigo_representante = tr.codigo_representante
      LEFT JOIN korva_fin.tipo_comissao tc ON tc.id_tipo_comissao = rp.id_tipo_comissao
     WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA),
totais AS (
    SELECT sum(t.valor) AS vorig,
           round(sum(t.valor) * coalesce((SELECT pe.desconto_duplicata FROM korva_mat.nota_saida ns
                                            JOIN korva_ven.pedido pe
                                              ON pe.sequencial_pedido = coalesce(ns.sequencial_pedido,
                                                                                 ns.sequencial_pedido_faturado)
                                           WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA), 0) / 100, 2) AS vdesc
      FROM titulos t)
SELECT (:NFAT)::bigint::text AS "NFAT",
       to_char(s.vorig, 'FM999999999999990.00') AS "VOrig",
       CASE WHEN s.vdesc = 0 THEN ' ' ELSE to_char(s.vdesc, 'FM999999999999990.00') END AS "VDesc",
       to_char(s.vorig - s.vdesc, 'FM999999999999990.00') AS "VLiq",
       coalesce(nullif(trim(t.numero_titulo::text), ''), ' ') AS "NDup",
       coalesce(to_char(t.vencimento, 'YYYY-MM-DD'), ' ') AS "DVenc",
       to_char(t.valor, 'FM999999999999990.00') AS "VDup"
  FROM titulos t CROSS JOIN totais s
 WHERE NOT t.fora
 ORDER BY t.vencimento, t.sequencial_titulo_receber)SQL");
}

// Identifies one outgoing invoice whether it went to a customer or is a return to a supplier. It
// applies none of the header query's filters, so it also finds invoices that query leaves out.
QString SQLNotaSolicitadaSaida()
{
    // The customer's entity comes first and the supplier's is used only when that is null. An
    // invoice can match several rows of nota_devolucao, and LIMIT 1 reduces them to one. With
    // neither party found the row still comes back, with null in the last two columns. Columns are
    // in the same order as in SQLNotaSolicitadaEntrada.
    return QStringLiteral(R"SQL(
SELECT ns.sequencial_nota_saida, ns.nota_saida AS nota, ns.serie, d.id_entidade, d.nome
  FROM korva_mat.nota_saida ns
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  -- a return of purchases goes to its supplier
  LEFT JOIN korva_mat.nota_devolucao nd ON nd.sequencial_nota_saida = ns.sequencial_nota_saida
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = nd.codigo_fornecedor
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = coalesce(c.id_entidade, f.id_entidade)
 WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA
 LIMIT 1)SQL");
}

}  // namespace korva::edoc::nfetxt
