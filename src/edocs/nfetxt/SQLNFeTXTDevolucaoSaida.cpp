/*
 * Builds the queries for goods that customers send back, which enter the books as an incoming
 * invoice: header, items, the outgoing invoices referred to, and a short lookup of one invoice.
 * The header takes its invoices from korva.clausula_in, filled beforehand under key 1, and the
 * others take the key of the incoming invoice as a parameter. The return record devolucao_cliente
 * links that invoice to the notes and items sent back. The header is completed with pieces from
 * SQLNFeTXTComum, while the items spell out their tax columns.
 */
#include "src/edocs/nfetxt/SQLNFeTXTDevolucaoSaida.h"

#include "src/edocs/nfetxt/SQLNFeTXTComum.h"

namespace korva::edoc::nfetxt {

// The join to devolucao_cliente limits the result to incoming invoices that belong to a customer
// return; others listed in clausula_in give no row.
QString SQLCabecalhoDevolucaoSaida()
{
    // Postal code and city of the customer are left joins, and the WHERE clause settles who may
    // lack them: a foreign customer (tipo_entidade 'E') stays without a city, while any other
    // customer without one is dropped, as SQLColunasDestinatario would have no city code for it.
    // EMITENTE is 0 only when the category has imprime_nota_devolucao = 1, and a missing category
    // gives 1. The property stands for the customer only if the company's branch is 'AGRI' as
    // well. qVol is summed in a subselect, so a return of many items still gives one header row.
    QString s = QStringLiteral(R"SQL(
SELECT n.sequencial_nota_entrada AS "SEQUENCIAL_NOTA", coalesce(n.id_nota_fiscal, 0) AS "ID_NOTA_FISCAL",
       n.codigo_empresa AS "CODIGO_EMPRESA", n.data_emissao AS "dtEmi", n.data_entrada AS "dtSaiEnt",
       n.sequencial_categoria_entrada AS "CATEGORIA", substr(n.especie, 1, 3) AS "ESPECIE",
       CASE WHEN cat.imprime_nota_devolucao = 1 THEN 0 ELSE 1 END AS "EMITENTE",
@EMITENTE
       substr(coalesce(korva_mat.concatena_cfop_entrada(n.sequencial_nota_entrada), ' '), 1, 60) AS "natOp",
       '0' AS "indPag",
       coalesce(nullif(trim(m.codigo), ''), '55') AS "mod",
       coalesce(nullif(korva.so_numero(n.serie), ''), '1') AS "serie",
       n.nota_entrada::bigint AS "nNF",
       to_char(n.data_emissao, 'YYYY-MM-DD') AS "dEmi",
       coalesce(to_char(n.data_entrada, 'YYYY-MM-DD'), ' ') AS "dSaiEnt",
       '0' AS "tpNF", '1' AS "finNFe",
@INSCRICAOMUNICIPAL
@DESTINATARIO
@TOTAISENTRADA
       CASE WHEN dc.tipo_frete = 'C' THEN '0' ELSE '1' END AS "modFrete",
@TRANSPORTADOR
       coalesce(nullif(translate(coalesce(nullif(trim(t.placa_veiculo), ''), n.placa_veiculo), ' -.', ''), ''), ' ')
         AS "placa",
       coalesce(nullif(trim(coalesce(nullif(trim(t.uf_placa), ''), n.uf_placa)), ''), ' ') AS "UF_placa",
       ' ' AS "RNTC",
       coalesce((SELECT to_char(sum(di.quantidade), 'FM999999999999999')
                   FROM korva_ven.devolucao_cliente_nota dn
                   JOIN korva_ven.devolucao_cliente_item di ON di.id_devolucao_cliente_nota = dn.id_devolucao_cliente_nota
                  WHERE dn.id_devolucao_cliente = dc.id_devolucao_cliente), ' ') AS "qVol",
       coalesce(nullif(trim(n.especie_volumes), ''), ' ') AS "esp",
       ' ' AS "marca", ' ' AS "nVol",
@PESOS
       coalesce(nullif(trim(translate(substr(coalesce(n.observacoes, ''), 1, 255), E'\r\n', '')), ''), ' ')
         AS "infAdFisco",
       trim(translate(coalesce(n.observacoes_adicionais, ''), E'\r\n', '')) AS "infCpl"
  FROM korva_mat.nota_entrada n
  JOIN korva.clausula_in k ON k.chave = 1 AND k.numero = n.sequencial_nota_entrada
  JOIN korva_ven.devolucao_cliente dc ON dc.sequencial_nota_entrada = n.sequencial_nota_entrada
  JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  JOIN korva_fin.cep cep_e ON cep_e.cep = e.cep
  JOIN korva_fin.cidade cid_e ON cid_e.id_cidade = cep_e.codigo_cidade
  JOIN korva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  JOIN korva_ven.entidade d ON d.id_entidade = c.id_entidade
  LEFT JOIN korva_fin.cep cep_d ON cep_d.cep = d.cep
  LEFT JOIN korva_fin.cidade cid_d ON cid_d.id_cidade = cep_d.codigo_cidade
  LEFT JOIN korva_fis.pais pa ON pa.id_pais = d.id_pais
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
  LEFT JOIN korva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = dc.sequencial_transportadora
  LEFT JOIN korva_ven.entidade te ON te.id_entidade = t.id_entidade
  LEFT JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = n.sequencial_categoria_entrada
  LEFT JOIN korva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = cat.id_modelo_documento_efd
  CROSS JOIN LATERAL (SELECT d.tipo_entidade = 'E' AS exterior,
                             coalesce(e.ramo_atividade = 'AGRI' AND pr.id_propriedade_rural IS NOT NULL, false) AS agri) x
 WHERE (x.exterior OR cid_d.id_cidade IS NOT NULL)
 ORDER BY n.nota_entrada, n.sequencial_nota_entrada)SQL");
    // The letter 'E' goes with the key of nota_entrada, in the way 'S' goes with that of
    // nota_saida.
    s.replace(QLatin1String("@EMITENTE"), SQLColunasEmitente(QStringLiteral("n.sequencial_nota_entrada"),
                                                            QStringLiteral("E")));
    // Here pa is a real join, so a foreign customer's country code and name come through to
    // cPaisdest and xPaisdest.
    s.replace(QLatin1String("@DESTINATARIO"), SQLColunasDestinatario());
    s.replace(QLatin1String("@TRANSPORTADOR"), SQLColunasTransportador());
    // The totals of the incoming invoice are needed here, because SQLColunasTotaisSaida reads the
    // alias ns, which this header does not have.
    s.replace(QLatin1String("@TOTAISENTRADA"), SQLColunasTotaisEntrada());
    // The weights of n follow the setting for incoming invoices, separate from the one for
    // outgoing ones.
    s.replace(QLatin1String("@PESOS"), SQLColunasPesos(QStringLiteral("n"), QStringLiteral("p.exibe_peso_nfe_entrada")));
    s.replace(QLatin1String("@INSCRICAOMUNICIPAL"), SQLColunasInscricaoMunicipal());
    return s;
}

// Quantity, unit and price come from the return item, while CFOP, ICMS figures and situation codes
// come from the invoice item it points to through id_item_nota. In this query pr is the product,
// unlike in the header, where it is the rural property.
QString SQLItensDevolucaoSaida()
{
    // A return item without an invoice item stays in the result: its codes are null and fall back
    // to CST '40' with tag '06', and its ICMS amounts print as '0.00'. The three laterals have no
    // FROM, so each gives exactly one row and neither drops nor repeats an item. They hold cst
    // alone, so SQLColunasTributacaoItem cannot be used over them, as it also reads bases and
    // rates. As an example, a cst_pis of 1 is padded to '001', gives '01' and so tag '02'. The NCM
    // of the product's classification goes before that of the invoice item.
    return QStringLiteral(R"SQL(
SELECT row_number() OVER (ORDER BY di.id_devolucao_cliente_item)::text AS "nItem",
       ' ' AS "infAdProd",
       coalesce(nullif(trim(pr.codigo_produto), ''), pr.sequencial_produto::bigint::text) AS "cProd", ' ' AS "cEAN",
       trim(substr(coalesce(nullif(trim(pr.descricao_faturamento), ''), trim(pr.descricao), ''), 1, 120)) AS "xProd",
       coalesce(lpad(replace(coalesce(cf.codigo_ncm, it.ncm), '.', ''), 8, '0'), ' ') AS "NCM",
       ' ' AS "EX_TIPI", ' ' AS "genero",
       coalesce(lpad(nullif(trim(it.cfop), ''), 4, '0'), ' ') AS "CFOP",
       coalesce(nullif(trim(di.codigo_unidade_medida), ''), ' ') AS "uCom",
       to_char(di.quantidade, 'FM999999999990.0000') AS "qCom",
       to_char(coalesce(di.valor_unitario, 0), 'FM99999999990.0000') AS "vUnCom",
       to_char(round(di.quantidade * coalesce(di.valor_unitario, 0), 2), 'FM999999999999990.00') AS "vProd",
       ' ' AS "cEANtrib", coalesce(nullif(trim(di.codigo_unidade_medida), ''), ' ') AS "uTrib",
       to_char(di.quantidade, 'FM999999999990.0000') AS "qTrib",
       to_char(coalesce(di.valor_unitario, 0), 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg", ' ' AS "vDesc",
       CASE icms.cst WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05'
                     WHEN '40' THEN '06' WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09'
                     WHEN '90' THEN '10' ELSE '06' END AS "TAG_N",
       '0' AS "orig",
       coalesce(icms.cst, '40') AS "CST",
       '3' AS "modBC",
       to_char(coalesce(it.base_icms, 0), 'FM999999999999990.00') AS "vBC",
       to_char(coalesce(it.aliquota_icms, 0), 'FM99990.00') AS "pICMS",
       to_char(coalesce(it.valor_icms, 0), 'FM999999999999990.00') AS "vICMS",
       '3' AS "modBCST", ' ' AS "pMVast", ' ' AS "pRedBCST", ' ' AS "pRedBC",
       '0.00' AS "vBCST", '0.00' AS "pICMSST", '0.00' AS "vICMSST",
       CASE WHEN cfg.recupera_ipi = 1 THEN 'SIM' ELSE 'NAO' END AS "CRIA_TAG_O",
       ' ' AS "clEnq", ' ' AS "CNPJProd", ' ' AS "cSelo", ' ' AS "qSelo", '999' AS "cEnq",
       '08' AS "TAG_O07_O08", '52' AS "CST_IPI", '0.00' AS "vIPI", '0.00' AS "vBCIPI", '0.00' AS "pIPI",
       CASE WHEN pis.cst IN ('01', '02') THEN '02' WHEN pis.cst = '03' THEN '03' WHEN pis.cst = '99' THEN '05'
            ELSE '04' END AS "TAG_Q",
       coalesce(pis.cst, '07') AS "CST_PIS",
       '0.00' AS "vBC_PIS", '0.00' AS "pPIS", '0.00' AS "vPIS",
       to_char(di.quantidade, 'FM999999999990.0000') AS "qBCProd", '0.0000' AS "vAliqProd",
       CASE WHEN cofins.cst IN ('01', '02') THEN '02' WHEN cofins.cst = '03' THEN '03'
            WHEN cofins.cst = '99' THEN '05' ELSE '04' END AS "TAG_S",
       coalesce(cofins.cst, '07') AS "CST_CONFINS",
       '0.00' AS "vBC_COFINS", '0.00' AS "pCOFINS", '0.00' AS "vCOFINS",
       to_char(di.quantidade, 'FM999999999990.0000') AS "qBCProd_COFINS", '0.0000' AS "vAliqProd_COFINS"
  FROM korva_ven.devolucao_cliente dc
  JOIN korva_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente = dc.id_devolucao_cliente
  JOIN korva_ven.devolucao_cliente_item di ON di.id_devolucao_cliente_nota = dn.id_devolucao_cliente_nota
  LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = di.sequencial_produto
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = pr.id_classificacao_fiscal
  LEFT JOIN korva_nfe.item_nota it ON it.id_item_nota = di.id_item_nota
  LEFT JOIN korva.config_korva cfg ON true
  -- Situation codes: characters 2 and 3 of the code left-padded to three.
  CROSS JOIN LATERAL (SELECT substr(lpad(nullif(trim(it.cst_icms::text), ''), 3, '0'), 2, 2) AS cst) icms
  CROSS JOIN LATERAL (SELECT substr(lpad(nullif(trim(it.cst_pis::text), ''), 3, '0'), 2, 2) AS cst) pis
  CROSS JOIN LATERAL (SELECT substr(lpad(nullif(trim(it.cst_cofins::text), ''), 3, '0'), 2, 2) AS cst) cofins
 WHERE dc.sequencial_nota_entrada = :SEQUENCIAL_NOTA
 ORDER BY di.id_devolucao_cliente_item)SQL");
}

// Gives the same columns as SQLReferenciadasDevolucaoEntrada, but the link is held by the return's
// notes and not by its items, so no IN list is needed: there is one row per devolucao_cliente_nota
// with an outgoing invoice.
QString SQLReferenciadasDevolucaoSaida()
{
    // The stored access key is preferred, and a null one is computed with the letter 'S', since
    // the invoice referred to is an outgoing one. The date falls back to data_saida in both AAMM
    // and observacao, so the two name the same day. The text of observacao starts with a space, as
    // in ' Nota fiscal Nro. 123 emitida em: 05/03/2015'. Customer and entity are left joins, so an
    // invoice without them is still listed.
    return QStringLiteral(R"SQL(
SELECT coalesce(nullif(trim(coalesce(ns.chave_acesso, korva_mat.chave_acesso_nfe(ns.sequencial_nota_saida, 'S'))), ''),
                ' ') AS "refNFe",
       korva.codigo_uf_ibge(e.uf) AS "cUF",
       to_char(coalesce(ns.data_emissao, ns.data_saida), 'YYMM') AS "AAMM",
       CASE WHEN d.tipo_entidade = 'J' THEN lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), 14, '0')
            ELSE lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0') END AS "CNPJ",
       '55' AS "mod",
       coalesce(nullif(korva.so_numero(ns.serie), ''), '1') AS "serie",
       ns.nota_saida::bigint::text AS "nNF",
       ' Nota fiscal Nro. ' || ns.nota_saida::bigint || ' emitida em: '
         || to_char(coalesce(ns.data_emissao, ns.data_saida), 'DD/MM/YYYY') AS "observacao",
       'D' AS "TIPO"
  FROM korva_ven.devolucao_cliente dc
  JOIN korva_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente = dc.id_devolucao_cliente
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
  JOIN korva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = c.id_entidade
 WHERE dc.sequencial_nota_entrada = :SEQUENCIAL_NOTA
 ORDER BY ns.nota_saida, ns.sequencial_nota_saida)SQL");
}

// Identifies one incoming invoice and its customer. It needs neither clausula_in nor a return
// record, so it also finds an invoice that SQLCabecalhoDevolucaoSaida leaves out, for instance
// because the customer has no registered city.
QString SQLNotaSolicitadaDevolucaoSaida()
{
    // The left joins keep the invoice when it has no customer, with id_entidade and nome null.
    // Number and series are returned as stored and not in the text form of the other queries. An
    // unknown key gives no row.
    return QStringLiteral(R"SQL(
SELECT n.sequencial_nota_entrada, n.nota_entrada AS nota, n.serie, d.id_entidade, d.nome
  FROM korva_mat.nota_entrada n
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = c.id_entidade
 WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA)SQL");
}

}  // namespace korva::edoc::nfetxt
