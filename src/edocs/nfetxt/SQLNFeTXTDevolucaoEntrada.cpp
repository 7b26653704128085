/*
 * Builds the three queries for returning goods to a supplier: header, items and the incoming
 * invoices referred to. The header picks its invoices from korva.clausula_in, which has to be
 * filled under key 1 before it runs; the other two take one invoice key as a parameter. Header and
 * items are templates whose @ markers are replaced by pieces from SQLNFeTXTComum, so the aliases
 * in their FROM clauses must be the ones those pieces read.
 */
#include "src/edocs/nfetxt/SQLNFeTXTDevolucaoEntrada.h"

#include "src/edocs/nfetxt/SQLNFeTXTComum.h"

namespace korva::edoc::nfetxt {

// Invoice data comes from nota_saida, while freight, plate, volumes and supplier come from
// nota_devolucao. Both are inner joins, so an outgoing invoice without a return record gives no
// row.
QString SQLCabecalhoDevolucaoEntrada()
{
    // The join to pais ON false yields no country, but it has to stay: SQLColunasDestinatario
    // names pa, and exterior is fixed at false, so its values are never used. The lateral x reads
    // pr and therefore stands after it. The plate of the return goes before the carrier's, and
    // spaces, hyphens and dots are taken out: 'ABC-1234' becomes 'ABC1234'. The text for
    // infAdFisco is cut to 255 characters before its line breaks are removed, so they count
    // towards the limit.
    QString s = QStringLiteral(R"SQL(
SELECT ns.sequencial_nota_saida AS "SEQUENCIAL_NOTA", coalesce(ns.id_nota_fiscal, 0) AS "ID_NOTA_FISCAL",
       ns.codigo_empresa AS "CODIGO_EMPRESA", coalesce(ns.data_emissao, ns.data_saida) AS "dtEmi",
       ns.data_saida AS "dtSaiEnt", NULL::numeric AS "CATEGORIA",
       substr(ns.especie, 1, 3) AS "ESPECIE", 1 AS "EMITENTE",
@EMITENTE
       substr(coalesce(korva_ven.concatena_cfop_saida(ns.sequencial_nota_saida), ' '), 1, 60) AS "natOp",
       '0' AS "indPag", '55' AS "mod",
       coalesce(nullif(korva.so_numero(ns.serie), ''), '1') AS "serie",
       ns.nota_saida::bigint AS "nNF",
       to_char(coalesce(ns.data_emissao, ns.data_saida), 'YYYY-MM-DD') AS "dEmi",
       coalesce(to_char(ns.data_saida, 'YYYY-MM-DD'), ' ') AS "dSaiEnt",
       '1' AS "tpNF", '1' AS "finNFe",
@INSCRICAOMUNICIPAL
@DESTINATARIO
@TOTAIS
       CASE WHEN nd.tipo_frete = 'C' THEN '0' ELSE '1' END AS "modFrete",
@TRANSPORTADOR
       coalesce(nullif(translate(coalesce(nullif(trim(nd.placa_veiculo), ''), t.placa_veiculo), ' -.', ''), ''), ' ')
         AS "placa",
       coalesce(nullif(trim(coalesce(nullif(trim(nd.uf_placa), ''), t.uf_placa)), ''), ' ') AS "UF_placa",
       ' ' AS "RNTC",
       coalesce(to_char(nd.quantidade_volumes, 'FM999999999999999'), ' ') AS "qVol",
       coalesce(nullif(trim(nd.especie_volumes), ''), ' ') AS "esp",
       ' ' AS "marca", ' ' AS "nVol",
@PESOS
       coalesce(nullif(trim(translate(substr(coalesce(ns.observacoes, ''), 1, 255), E'\r\n', '')), ''), ' ')
         AS "infAdFisco",
       translate(coalesce(trim(ns.observacoes_corpo), '') || '. ' || coalesce(trim(ns.observacoes_adicionais), '') || '.',
                 E'\r\n', '') AS "infCpl"
  FROM korva_mat.nota_saida ns
  JOIN korva.clausula_in k ON k.chave = 1 AND k.numero = ns.sequencial_nota_saida
  JOIN korva_mat.nota_devolucao nd ON nd.sequencial_nota_saida = ns.sequencial_nota_saida
  JOIN korva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
  JOIN korva_fin.cep cep_e ON cep_e.cep = e.cep
  JOIN korva_fin.cidade cid_e ON cid_e.id_cidade = cep_e.codigo_cidade
  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = nd.codigo_fornecedor
  JOIN korva_ven.entidade d ON d.id_entidade = f.id_entidade
  JOIN korva_fin.cep cep_d ON cep_d.cep = d.cep
  JOIN korva_fin.cidade cid_d ON cid_d.id_cidade = cep_d.codigo_cidade
  LEFT JOIN korva_fis.pais pa ON false
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = ns.id_propriedade_rural
  LEFT JOIN korva_ven.parametros p ON p.codigo_empresa = ns.codigo_empresa
  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = nd.sequencial_transportadora
  LEFT JOIN korva_ven.entidade te ON te.id_entidade = t.id_entidade
  -- The supplier's rural property, when the return names one, stands for it.
  CROSS JOIN LATERAL (SELECT false AS exterior, pr.id_propriedade_rural IS NOT NULL AS agri) x
 ORDER BY ns.nota_saida, ns.sequencial_nota_saida)SQL");
    // The marker lines carry no comma, since the inserted lists end in their own. The letter 'S'
    // asks for the access key of an outgoing invoice and goes with the key of nota_saida.
    s.replace(QLatin1String("@EMITENTE"), SQLColunasEmitente(QStringLiteral("ns.sequencial_nota_saida"),
                                                            QStringLiteral("S")));
    s.replace(QLatin1String("@DESTINATARIO"), SQLColunasDestinatario());
    s.replace(QLatin1String("@TOTAIS"), SQLColunasTotaisSaida(QStringLiteral("ns.descontos")));
    s.replace(QLatin1String("@TRANSPORTADOR"), SQLColunasTransportador());
    // Alias and parameter go together: the weights of ns are governed by the setting for outgoing
    // invoices.
    s.replace(QLatin1String("@PESOS"), SQLColunasPesos(QStringLiteral("ns"), QStringLiteral("p.exibe_peso_nfe_saida")));
    s.replace(QLatin1String("@INSCRICAOMUNICIPAL"), SQLColunasInscricaoMunicipal());
    return s;
}

// One row per item of the return, numbered in the order of its key. Tax figures come from the
// lines recorded for the outgoing invoice, not from those of the purchase.
QString SQLItensDevolucaoEntrada()
{
    // A null unit price counts as zero in both price columns and in vProd, so the three agree. The
    // product is rounded to two places before formatting: 3 at 0.335 is 1.005 and prints as
    // '1.01'. The @TRIBUTOS line ends the select list, as its text has no closing comma, and
    // @LATERAIS follows the joins because it refers to nd and i.
    QString s = QStringLiteral(R"SQL(
SELECT row_number() OVER (ORDER BY i.sequencial_item_nota_devolucao)::text AS "nItem",
       ' ' AS "infAdProd", mt.codigo_material::bigint::text AS "cProd", ' ' AS "cEAN",
       trim(substr(mt.nome, 1, 120)) AS "xProd",
       coalesce(lpad(replace(cf.codigo_ncm, '.', ''), 8, '0'), ' ') AS "NCM",
       ' ' AS "EX_TIPI", ' ' AS "genero",
       coalesce(nullif(trim(i.unidade), ''), ' ') AS "uCom",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qCom",
       to_char(coalesce(i.valor_unitario, 0), 'FM99999999990.0000') AS "vUnCom",
       to_char(round(i.quantidade * coalesce(i.valor_unitario, 0), 2), 'FM999999999999990.00') AS "vProd",
       ' ' AS "cEANtrib", coalesce(nullif(trim(i.unidade), ''), ' ') AS "uTrib",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qTrib",
       to_char(coalesce(i.valor_unitario, 0), 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg", ' ' AS "vDesc",
@TRIBUTOS
  FROM korva_mat.nota_devolucao nd
  JOIN korva_mat.item_nota_devolucao i ON i.sequencial_nota_devolucao = nd.sequencial_nota_devolucao
  JOIN korva_mat.material mt ON mt.codigo_material = i.codigo_material
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = mt.id_classificacao_fiscal
  LEFT JOIN korva.config_korva cfg ON true
@LATERAIS
 WHERE nd.sequencial_nota_saida = :SEQUENCIAL_NOTA
 ORDER BY i.sequencial_item_nota_devolucao)SQL");
    s.replace(QLatin1String("@TRIBUTOS"), SQLColunasTributacaoItem(QStringLiteral("i.quantidade")));
    // The tax lines are matched by the key of the return item, which id_item of tributacao_saida
    // has to hold for this kind of invoice.
    s.replace(QLatin1String("@LATERAIS"), SQLLateraisTributacaoItem(QStringLiteral("nd.sequencial_nota_saida"),
                                                                    QStringLiteral("i.sequencial_item_nota_devolucao")));
    return s;
}

// The link runs from the outgoing invoice through the return's items to the incoming invoices, so
// one return may refer to several purchases.
QString SQLReferenciadasDevolucaoEntrada()
{
    // The IN list gives each incoming invoice once: three items returned from the same purchase
    // make one reference, where a plain join would make three. Items without an incoming invoice
    // add nothing. AAMM is year and month, so an issue date in March 2015 gives '1503'. An invoice
    // without an access key has a blank refNFe and is described by the other columns.
    return QStringLiteral(R"SQL(
SELECT coalesce(nullif(trim(n.chave_acesso_nfe), ''), ' ') AS "refNFe",
       korva.codigo_uf_ibge(e.uf) AS "cUF",
       to_char(n.data_emissao, 'YYMM') AS "AAMM",
       lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0') AS "CNPJ",
       '01' AS "mod",
       coalesce(nullif(korva.so_numero(n.serie), ''), '1') AS "serie",
       n.nota_entrada::bigint::text AS "nNF",
       '' AS "observacao", 'D' AS "TIPO"
  FROM korva_mat.nota_saida ns
  JOIN korva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada IN (
         SELECT i.sequencial_nota_entrada
           FROM korva_mat.nota_devolucao nd
           JOIN korva_mat.item_nota_devolucao i ON i.sequencial_nota_devolucao = nd.sequencial_nota_devolucao
          WHERE nd.sequencial_nota_saida = ns.sequencial_nota_saida)
 WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA
 ORDER BY n.nota_entrada, n.sequencial_nota_entrada)SQL");
}

}  // namespace korva::edoc::nfetxt
