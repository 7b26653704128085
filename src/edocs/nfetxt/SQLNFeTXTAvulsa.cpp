/*
 * Supplies the three query texts behind one kind's invoice: header, items and referenced
 * documents. The column aliases are the field names that EscreveNotaTXT looks up, so renaming one
 * empties its field in the text. Markers starting with "@" are filled with SQL fragments shared
 * through SQLNFeTXTComum.h, and those fragments rely on the table aliases used here. The header
 * query takes its invoices from korva.clausula_in, while the other two bind :SEQUENCIAL_NOTA and
 * run for one invoice at a time.
 */
#include "src/edocs/nfetxt/SQLNFeTXTAvulsa.h"

#include "src/edocs/nfetxt/SQLNFeTXTComum.h"

namespace korva::edoc::nfetxt {

// The requested keys must be in korva.clausula_in under chave 1 before this runs. Company,
// customer, entity, postal codes and cities are inner joins, so an invoice lacking one of them
// returns no row at all. Parameters, category, carrier and rural property are left joins and may
// be missing.
QString SQLCabecalhoAvulsa()
{
    // Line breaks are stripped from infAdFisco and infCpl because CR ends a record in the text
    // file. The plate loses spaces, hyphens and dots: "ABC-1234" becomes "ABC1234". A series
    // without digits becomes '1'. With no parameters row the freight note is still shown, since
    // the flag then defaults to 1. The join to pais on false adds no data; it makes the alias pa
    // exist with null columns, and x likewise gives exterior a constant false.
    QString s = QStringLiteral(R"SQL(
SELECT ns.sequencial_nota_saida AS "SEQUENCIAL_NOTA", coalesce(ns.id_nota_fiscal, 0) AS "ID_NOTA_FISCAL",
       ns.codigo_empresa AS "CODIGO_EMPRESA", coalesce(ns.data_emissao, ns.data_saida) AS "dtEmi",
       ns.data_saida AS "dtSaiEnt", ns.sequencial_categoria_saida AS "CATEGORIA",
       substr(ns.especie, 1, 3) AS "ESPECIE", 1 AS "EMITENTE",
@EMITENTE
       substr(coalesce(korva_ven.concatena_cfop_saida(ns.sequencial_nota_saida), ' '), 1, 60) AS "natOp",
       '0' AS "indPag", '55' AS "mod",
       coalesce(nullif(korva.so_numero(ns.serie), ''), '1') AS "serie",
       ns.nota_saida::bigint AS "nNF",
       to_char(coalesce(ns.data_emissao, ns.data_saida), 'YYYY-MM-DD') AS "dEmi",
       coalesce(to_char(ns.data_saida, 'YYYY-MM-DD'), ' ') AS "dSaiEnt",
       '1' AS "tpNF",
       CASE WHEN cat.nota_complemento = 1 THEN '2' ELSE '1' END AS "finNFe",
@INSCRICAOMUNICIPAL
@DESTINATARIO
@TOTAIS
       CASE WHEN ns.tipo_frete = 'C' THEN '0' ELSE '1' END AS "modFrete",
@TRANSPORTADOR
       coalesce(nullif(translate(trim(t.placa_veiculo), ' -.', ''), ''), ' ') AS "placa",
       coalesce(nullif(trim(t.uf_placa), ''), ' ') AS "UF_placa",
       ' ' AS "RNTC",
       coalesce(to_char(ns.quantidade_volumes, 'FM999999999999999'), ' ') AS "qVol",
       coalesce(nullif(trim(ns.especie_volumes), ''), ' ') AS "esp",
       ' ' AS "marca", ' ' AS "nVol",
@PESOS
       coalesce(nullif(trim(translate(substr(coalesce(ns.observacoes, ''), 1, 255), E'\r\n', '')), ''), ' ')
         AS "infAdFisco",
       translate(
         CASE WHEN coalesce(ns.frete, 0) > 0 AND coalesce(p.exibe_valor_frete_nfe, 1) = 1
              THEN 'Vlr frete: ' || @FRETE || '. ' ELSE '' END
         || CASE WHEN coalesce(trim(ns.observacoes_corpo), '') <> '' THEN trim(ns.observacoes_corpo) || '. '
                 ELSE '' END
         || CASE WHEN coalesce(trim(ns.observacoes_adicionais), '') <> '' THEN trim(ns.observacoes_adicionais) || '. '
                 ELSE '' END,
         E'\r\n\t', '') AS "infCpl"
  FROM korva_mat.nota_saida ns
  JOIN korva.clausula_in k ON k.chave = 1 AND k.numero = ns.sequencial_nota_saida
  JOIN korva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
  JOIN korva_fin.cep cep_e ON cep_e.cep = e.cep
  JOIN korva_fin.cidade cid_e ON cid_e.id_cidade = cep_e.codigo_cidade
  JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  JOIN korva_ven.entidade d ON d.id_entidade = c.id_entidade
  JOIN korva_fin.cep cep_d ON cep_d.cep = d.cep
  JOIN korva_fin.cidade cid_d ON cid_d.id_cidade = cep_d.codigo_cidade
  LEFT JOIN korva_fis.pais pa ON false
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = ns.id_propriedade_rural
  LEFT JOIN korva_ven.parametros p ON p.codigo_empresa = ns.codigo_empresa
  LEFT JOIN korva_mat.categoria_nota_saida cat ON cat.sequencial_categoria_saida = ns.sequencial_categoria_saida
  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = ns.sequencial_transportadora
  LEFT JOIN korva_ven.entidade te ON te.id_entidade = t.id_entidade
  -- The invoice's rural property, when it has one, stands for the customer.
  CROSS JOIN LATERAL (SELECT false AS exterior, pr.id_propriedade_rural IS NOT NULL AS agri) x
 ORDER BY ns.nota_saida, ns.sequencial_nota_saida)SQL");
    // The "@" is what keeps the plain alias "EMITENTE" in the same text from being replaced as
    // well.
    s.replace(QLatin1String("@EMITENTE"), SQLColunasEmitente(QStringLiteral("ns.sequencial_nota_saida"),
                                                            QStringLiteral("S")));
    s.replace(QLatin1String("@DESTINATARIO"), SQLColunasDestinatario());
    // The discount is a subquery on the current invoice, in parentheses so that it can stand
    // inside an expression. It gives null, not 0, for an invoice without discount rows.
    s.replace(QLatin1String("@TOTAIS"),
              SQLColunasTotaisSaida(QStringLiteral("(SELECT sum(nd.valor) FROM korva_mat.nota_saida_desconto nd"
                                                   " WHERE nd.sequencial_nota_saida = ns.sequencial_nota_saida)")));
    // This lands inside a || chain, where a null would wipe out the whole infCpl. The CASE around
    // it uses the fragment only when the freight is above 0.
    s.replace(QLatin1String("@FRETE"), SQLNumeroBR(QStringLiteral("ns.frete")));
    s.replace(QLatin1String("@TRANSPORTADOR"), SQLColunasTransportador());
    // The flag comes from the left-joined parameters, so it is null for a company without a
    // parameters row.
    s.replace(QLatin1String("@PESOS"), SQLColunasPesos(QStringLiteral("ns"), QStringLiteral("p.exibe_peso_nfe_saida")));
    s.replace(QLatin1String("@INSCRICAOMUNICIPAL"), SQLColunasInscricaoMunicipal());
    return s;
}

// Returns one row per item in key order, and nItem counts from 1 in that same order. The values
// leave as finished text, since the writer does no number formatting.
QString SQLItensAvulsa()
{
    // A quantity of 2.5 at 3.333 gives qCom "2.5000" and vProd "8.33", rounded from 8.3325. An NCM
    // loses its dots and is filled to 8 digits, so "101.21.00" becomes "01012100". The item's own
    // description wins over the product's billing description. The join to config_korva has no
    // condition, so a second row in that table would double the items.
    QString s = QStringLiteral(R"SQL(
SELECT row_number() OVER (ORDER BY i.sequencial_item_nota_servico)::text AS "nItem",
       ' ' AS "infAdProd",
       coalesce(i.codigo_produto::bigint::text, ' ') AS "cProd", ' ' AS "cEAN",
       coalesce(nullif(trim(substr(coalesce(nullif(trim(i.descricao), ''), pr.descricao_faturamento, ''), 1, 120)), ''),
                ' ') AS "xProd",
       coalesce(lpad(replace(cf.codigo_ncm, '.', ''), 8, '0'), ' ') AS "NCM",
       ' ' AS "EX_TIPI", ' ' AS "genero",
       coalesce(nullif(trim(i.unidade), ''), ' ') AS "uCom",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qCom",
       to_char(i.valor_unitario, 'FM99999999990.0000') AS "vUnCom",
       to_char(round(i.quantidade * i.valor_unitario, 2), 'FM999999999999990.00') AS "vProd",
       ' ' AS "cEANtrib", coalesce(nullif(trim(i.unidade), ''), ' ') AS "uTrib",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qTrib",
       to_char(i.valor_unitario, 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg", ' ' AS "vDesc",
@TRIBUTOS
  FROM korva_mat.item_nota_servico i
  LEFT JOIN korva_ven.produto pr ON pr.codigo_produto = i.codigo_produto::bigint::text
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = pr.id_classificacao_fiscal
  LEFT JOIN korva.config_korva cfg ON true
@LATERAIS
 WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA
 ORDER BY i.sequencial_item_nota_servico)SQL");
    s.replace(QLatin1String("@TRIBUTOS"), SQLColunasTributacaoItem(QStringLiteral("i.quantidade")));
    // The fragment goes between the joins and WHERE, where lateral subqueries can refer to the
    // item row i. It gets the invoice and item keys as SQL expressions, not as values.
    s.replace(QLatin1String("@LATERAIS"), SQLLateraisTributacaoItem(QStringLiteral("i.sequencial_nota_saida"),
                                                                    QStringLiteral("i.sequencial_item_nota_servico")));
    return s;
}

// Joins two sources: the invoice that this one complements, marked 'C', and the incoming invoices
// of the cattle settlements it returns, marked 'D'. InformacaoComReferencias picks its heading by
// these marks. An invoice with neither gives no rows, and so no B13 or B14 records.
QString SQLReferenciadasAvulsa()
{
    // UNION ALL matches columns by position and takes the names from the first SELECT, so both
    // lists must keep the same order and length. A missing access key becomes ' ', which sends the
    // reference to B14; the other columns supply that record. The observacao column is empty in
    // both parts, so these rows add no text after the heading.
    return QStringLiteral(R"SQL(
SELECT coalesce(nullif(trim(coalesce(r.chave_acesso, korva_mat.chave_acesso_nfe(r.sequencial_nota_saida, 'S'))), ''), ' ')
         AS "refNFe",
       korva.codigo_uf_ibge(e.uf) AS "cUF",
       to_char(coalesce(r.data_emissao, r.data_saida), 'YYMM') AS "AAMM",
       lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0') AS "CNPJ",
       '55' AS "mod",
       coalesce(nullif(korva.so_numero(r.serie), ''), '1') AS "serie",
       r.nota_saida::bigint::text AS "nNF",
       '' AS "observacao", 'C' AS "TIPO"
  FROM korva_mat.nota_saida ns
  JOIN korva_mat.nota_saida r ON r.sequencial_nota_saida = ns.sequencial_nota_complementada
  JOIN korva_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
 WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA
UNION ALL
-- the incoming invoices of the cattle settlements this invoice returns
SELECT coalesce(nullif(trim(coalesce(n.chave_acesso_nfe, korva_mat.chave_acesso_nfe(n.sequencial_nota_entrada, 'EG'))), ''),
                ' '),
       korva.codigo_uf_ibge(e.uf), to_char(n.data_emissao, 'YYMM'),
       lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0'), '55',
       coalesce(nullif(korva.so_numero(n.serie), ''), '1'), n.nota_entrada::bigint::text, '', 'D'
  FROM korva_pec.acerto a
  JOIN korva_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = an.sequencial_nota_entrada
  JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
 WHERE a.sequencial_nota_saida_devolucao = :SEQUENCIAL_NOTA)SQL");
}

}  // namespace korva::edoc::nfetxt
