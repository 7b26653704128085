/*
 * Supplies the PostgreSQL texts that read one invoice and shape it for the NF-e: main block,
 * referenced documents, items, billing, payment and e-mail addresses. Nothing is run or bound
 * here. ExisteCST has to be read before TagsNFe, whose ICMS totals depend on its answers.
 * TagsNFeItem then gives an id per item that feeds the item sub-queries, and GruposDosItens tells
 * in one read which of those are worth running. The order-based export queries share one WITH
 * prefix that leads from an invoice item back to its order item. A field that does not apply comes
 * out null.
 */
#include "src/edocs/SQLTagsNFe.h"

namespace korva::edoc::sql {

// State, model, numeric code and check digit are cut from the access key, so they cannot disagree
// with ID_A03. A recipient in 'EX' or a CFOP starting with 3 or 7 makes idDest 3; the same state
// or no recipient makes it 1, another state 2. Products 100, discount 10, freight 5 and IPI 2 give
// a vNF of 97.00. An operation ICMS of 18 with 6 deferred gives 12.00, but only with :existeCST51
// = 1. The lateral ct decides once whether the carrier is sent, so its fields appear or vanish
// together. Missing item sums count as 0.
QString TagsNFe()
{
    // The totals are the sums of the items' taxes as the layout states them
    // (korva_nfe.vw_tributos_item_nfe); the flags tell which adjustments the
    // items need: a Simples Nacional issuer states an ICMS base only with a
    // CSOSN 900 item, a deferral (CST 51) owes its operation's ICMS less the
    // deferred part, a monophasic fuel's ICMS is not in the ad valorem total.
    return QStringLiteral(R"SQL(
SELECT '4.00' AS "versao_A02",
       'NFe' || n.chave_acesso AS "ID_A03",
       substr(n.chave_acesso, 1, 2) AS "cUF_B02",
       substr(n.chave_acesso, 36, 8) AS "cNF_B03",
       n.natureza_operacao AS "natOp_B04",
       substr(n.chave_acesso, 21, 2) AS "mod_B06",
       n.serie AS "serie_B07",
       to_char(n.numero_documento, 'FM999999999') AS "nNF_B08",
       to_char(n.data_emissao, 'YYYY-MM-DD') || 'T00:00:00-03:00' AS "dhEmi_B09",
       n.tipo_documento AS "tpNF_B11",
       CASE WHEN d.uf = 'EX' OR EXISTS (SELECT 1 FROM korva_nfe.item_nota i
                                         WHERE i.id_nota_fiscal = n.id_nota_fiscal AND left(i.cfop, 1) IN ('3', '7'))
            THEN '3'
            WHEN d.uf IS NULL OR d.uf = e.uf THEN '1' ELSE '2' END AS "idDest_B11a",
       to_char(e.codigo_municipio, 'FM0000000') AS "cMunFG_B12",
       '1' AS "tpImp_B21",
       to_char(n.forma_emissao, 'FM9') AS "tpEmis_B22",
       substr(n.chave_acesso, 44, 1) AS "cDV_B23",
       CASE WHEN :AMBIENTE = 'H' THEN '2' ELSE '1' END AS "tpAmb_B24",
       to_char(coalesce(n.finalidade_emissao, 1), 'FM9') AS "finNFe_B25",
       CASE WHEN d.consumidor_final = 1 THEN '1' ELSE '0' END AS "indFinal_B25a",
       to_char(n.indicador_presenca, 'FM9') AS "indPres_B25b",
       to_char(n.ind_intermediador, 'FM9') AS "indIntermed_B25c",
       '0' AS "procEmi_B26",
       'Tarquel' AS "verProc_B27",
       CASE WHEN n.forma_emissao <> 1
            THEN to_char(n.data_hora_contingencia, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' END AS "dhCont_B28",
       CASE WHEN n.forma_emissao <> 1 THEN n.justificativa_contingencia END AS "xJust_B29",
       CASE WHEN coalesce(pv.tipo_pessoa, 'J') <> 'F'
            THEN regexp_replace(e.cgc, '[^0-9]', '', 'g') END AS "CNPJ_C02",
       CASE WHEN pv.tipo_pessoa = 'F' THEN regexp_replace(e.cgc, '[^0-9]', '', 'g') END AS "CPF_C02a",
       e.razao_social AS "xNome_C03",
       e.nome_fantasia AS "xFant_C04",
       e.endereco AS "xLgr_C06",
       coalesce(nullif(trim(e.numero), ''), 'SN') AS "nro_C07",
       e.complemento AS "xCpl_C08",
       e.bairro AS "xBairro_C09",
       to_char(e.codigo_municipio, 'FM0000000') AS "cMun_C10",
       e.cidade AS "xMun_C11",
       e.uf AS "UF_C12",
       nullif(regexp_replace(e.cep, '[^0-9]', '', 'g'), '') AS "CEP_C13",
       '1058' AS "cPais_C14",
       'BRASIL' AS "xPais_C15",
       nullif(regexp_replace(e.fone, '[^0-9]', '', 'g'), '') AS "fone_C16",
       nullif(regexp_replace(e.inscricao_estadual, '[^0-9]', '', 'g'), '') AS "IE_C17",
       nullif(trim(e.inscricao_municipal), '') AS "IM_C19",
       CASE WHEN nullif(trim(e.inscricao_municipal), '') IS NOT NULL
            THEN nullif(regexp_replace(e.cnae, '[^0-9]', '', 'g'), '') END AS "CNAE_C20",
       to_char(coalesce(e.regime_tributario, 3), 'FM9') AS "CRT_C21",
       CASE WHEN coalesce(d.uf, '') <> 'EX' AND length(d.cpf_cnpj) = 14 THEN d.cpf_cnpj END AS "CNPJ_E02",
       CASE WHEN coalesce(d.uf, '') <> 'EX' AND length(d.cpf_cnpj) < 14 THEN d.cpf_cnpj END AS "CPF_E03",
       CASE WHEN d.uf = 'EX' THEN coalesce(d.cpf_cnpj, '') END AS "idEstrangeiro_E03a",
       coalesce(d.nome, n.nome_destinatario) AS "xNome_E04",
       d.logradouro AS "xLgr_E06",
       CASE WHEN d.id_entidade IS NOT NULL THEN coalesce(nullif(trim(d.numero_endereco), ''), 'SN') END AS "nro_E07",
       d.complemento AS "xCpl_E08",
       d.bairro AS "xBairro_E09",
       CASE WHEN d.uf = 'EX' THEN '9999999' ELSE to_char(d.codigo_municipio, 'FM0000000') END AS "cMun_E10",
       CASE WHEN d.uf = 'EX' THEN 'EXTERIOR' ELSE d.municipio END AS "xMun_E11",
       d.uf AS "UF_E12",
       CASE WHEN coalesce(d.uf, '') <> 'EX' THEN nullif(regexp_replace(d.cep, '[^0-9]', '', 'g'), '') END AS "CEP_E13",
       CASE WHEN d.id_entidade IS NOT NULL THEN coalesce(to_char(pd.codigo_pais, 'FM0000'), '1058') END AS "cPais_E14",
       CASE WHEN d.id_entidade IS NOT NULL THEN coalesce(upper(pd.nome), 'BRASIL') END AS "xPais_E15",
       nullif(regexp_replace(d.fone, '[^0-9]', '', 'g'), '') AS "fone_E16",
       CASE WHEN d.id_entidade IS NULL THEN NULL
            WHEN d.uf = 'EX' THEN '9'
            WHEN upper(trim(d.inscricao_estadual)) IN ('ISENTO', 'ISENTA') THEN '2'
            WHEN coalesce(regexp_replace(d.inscricao_estadual, '[^0-9]', '', 'g'), '') <> '' THEN '1'
            ELSE '9' END AS "indIEDest_E16a",
       CASE WHEN coalesce(d.uf, '') <> 'EX' AND upper(trim(d.inscricao_estadual)) NOT IN ('ISENTO', 'ISENTA')
            THEN nullif(regexp_replace(d.inscricao_estadual, '[^0-9]', '', 'g'), '') END AS "IE_E17",
       nullif(trim(d.inscricao_suframa), '') AS "ISUF_E18",
       to_char(CASE WHEN coalesce(e.regime_tributario, 3) = 1 AND :existeCST900 = 0 THEN 0
                    ELSE coalesce(t.v_bc, 0) END, 'FM99999999999990.00') AS "vBC_W03",
       to_char(CASE WHEN coalesce(e.regime_tributario, 3) = 1 AND :existeCST900 = 0 THEN 0
                    ELSE coalesce(t.v_icms_operacao, 0)
                         - CASE WHEN :existeCST51 = 1 THEN coalesce(t.v_icms_diferido, 0) ELSE 0 END
                         - CASE WHEN :existeCSTMonofasica = 1 THEN coalesce(t.v_icms_monofasico, 0) ELSE 0 END
               END, 'FM99999999999990.00') AS "vICMS_W04",
       to_char(coalesce(t.v_icms_desonerado, 0), 'FM99999999999990.00') AS "vICMSDeson_W04a",
       '0.00' AS "vFCP_W04h",
       '0.00' AS "vBCST_W05",
       '0.00' AS "vST_W06",
       '0.00' AS "vFCPST_W06a",
       '0.00' AS "vFCPSTRet_W06b",
       to_char(coalesce(t.v_prod, 0), 'FM99999999999990.00') AS "vProd_W07",
       to_char(coalesce(t.v_frete, 0), 'FM99999999999990.00') AS "vFrete_W08",
       to_char(coalesce(t.v_seguro, 0), 'FM99999999999990.00') AS "vSeg_W09",
       to_char(coalesce(t.v_desconto, 0), 'FM99999999999990.00') AS "vDesc_W10",
       '0.00' AS "vII_W11",
       to_char(coalesce(t.v_ipi, 0), 'FM99999999999990.00') AS "vIPI_W12",
       '0.00' AS "vIPIDevol_W12a",
       to_char(coalesce(t.v_pis, 0), 'FM99999999999990.00') AS "vPIS_W13",
       to_char(coalesce(t.v_cofins, 0), 'FM99999999999990.00') AS "vCOFINS_W14",
       to_char(coalesce(t.v_outras, 0), 'FM99999999999990.00') AS "vOutro_W15",
       -- The layout's total: products − discount − relieved ICMS + ST + freight
       -- + insurance + other charges + import tax + IPI.
       to_char(coalesce(t.v_prod, 0) - coalesce(t.v_desconto, 0) - coalesce(t.v_icms_desonerado, 0)
               + coalesce(t.v_frete, 0) + coalesce(t.v_seguro, 0) + coalesce(t.v_outras, 0) + coalesce(t.v_ipi, 0),
               'FM99999999999990.00') AS "vNF_W16",
       to_char(coalesce(n.modalidade_frete, 9), 'FM9') AS "modFrete_X02",
       CASE WHEN ct.transporta = 1 AND length(te.cpf_cnpj) = 14 THEN te.cpf_cnpj END AS "CNPJ_X04",
       CASE WHEN ct.transporta = 1 AND length(te.cpf_cnpj) < 14 THEN te.cpf_cnpj END AS "CPF_X05",
       CASE WHEN ct.transporta = 1 THEN tr.razao_social END AS "xNome_X06",
       CASE WHEN ct.transporta = 1 THEN nullif(regexp_replace(te.inscricao_estadual, '[^0-9]', '', 'g'), '') END
           AS "IE_X07",
       CASE WHEN ct.transporta = 1 THEN nullif(concat_ws(', ', nullif(trim(te.logradouro), ''),
                                                               nullif(trim(te.numero_endereco), '')), '') END
           AS "xEnder_X08",
       CASE WHEN ct.transporta = 1 THEN te.municipio END AS "xMun_X09",
       CASE WHEN ct.transporta = 1 THEN te.uf END AS "UF_X10",
       n.informacoes_complementares AS "infCpl_Z03",
       CASE WHEN nullif(trim(p.cnpj_resp_tecnico), '') IS NOT NULL
            THEN regexp_replace(p.cnpj_resp_tecnico, '[^0-9]', '', 'g') END AS "CNPJ_ZD02",
       CASE WHEN nullif(trim(p.cnpj_resp_tecnico), '') IS NOT NULL THEN p.contato_resp_tecnico END AS "xContato_ZD04",
       CASE WHEN nullif(trim(p.cnpj_resp_tecnico), '') IS NOT NULL THEN p.email_resp_tecnico END AS "email_ZD05",
       CASE WHEN nullif(trim(p.cnpj_resp_tecnico), '') IS NOT NULL
            THEN regexp_replace(p.fone_resp_tecnico, '[^0-9]', '', 'g') END AS "fone_ZD06",
       CASE WHEN p.envia_hash_resp_tecnico = 1 AND :hashCSRT <> ''
            THEN to_char(p.id_csrt_resp_tecnico, 'FM00') END AS "idCSRT_ZD08",
       CASE WHEN p.envia_hash_resp_tecnico = 1 AND :hashCSRT <> '' THEN :hashCSRT END AS "hashCSRT_ZD09",
       -- The manager's printer for this document (the user's choice), none for its default.
       nullif(:impressora_edoc, '') AS "Impressora",
       n.id_nota_fiscal AS "CHAVE" -- Chave - Não gera tag - Sempre deixar na ultima coluna
  FROM korva_nfe.nota_fiscal n
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_ven.parametros pv ON pv.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = n.id_entidade_destino
  LEFT JOIN korva_fis.pais pd ON pd.id_pais = d.id_pais
  LEFT JOIN korva_ven.transportadora tr ON tr.sequencial_transportadora = n.sequencial_transportadora
  LEFT JOIN korva_ven.entidade te ON te.id_entidade = tr.id_entidade
  CROSS JOIN LATERAL (SELECT CASE WHEN n.sequencial_transportadora IS NOT NULL
                                   AND coalesce(pv.nao_enviar_transp_op_intermun, 0) = 0 THEN 1 ELSE 0 END
                                 AS transporta) ct
  LEFT JOIN LATERAL (SELECT sum(v.base_icms) AS v_bc, sum(v.valor_icms_operacao) AS v_icms_operacao,
                            sum(v.valor_icms_diferido) AS v_icms_diferido,
                            sum(v.valor_icms_monofasico) AS v_icms_monofasico,
                            sum(v.valor_icms_desonerado) AS v_icms_desonerado, sum(v.valor_total) AS v_prod,
                            sum(v.valor_desconto) AS v_desconto, sum(v.valor_frete) AS v_frete,
                            sum(v.valor_seguro) AS v_seguro, sum(v.valor_outras_despesas) AS v_outras,
                            sum(v.valor_ipi) AS v_ipi, sum(v.valor_pis) AS v_pis, sum(v.valor_cofins) AS v_cofins
                       FROM korva_nfe.vw_tributos_item_nfe v
                      WHERE v.id_nota_fiscal = n.id_nota_fiscal) t ON true
 WHERE n.id_nota_fiscal = :id_nota
)SQL");
}

// Whether the invoice has an item of CST 900 (a Simples Nacional CSOSN), of
// CST 51 (a deferral) or of a monophasic fuel code: each column is not null
// then (one read for the three).
QString ExisteCST()
{
    // The columns hold an item id or null, while TagsNFe compares :existeCST900, :existeCST51 and
    // :existeCSTMonofasica with 0 and 1. The caller has to turn "not null" into 1 and null into 0;
    // passing the id itself would match neither value. max() without GROUP BY always gives one
    // row, even for an invoice without items, where the three columns are null.
    return QStringLiteral(R"SQL(
SELECT max(CASE WHEN trim(i.cst_icms) = '900' THEN i.id_item_nota END) AS existe_cst900,
       max(CASE WHEN trim(i.cst_icms) = '51' THEN i.id_item_nota END) AS existe_cst51,
       max(CASE WHEN trim(i.cst_icms) IN ('02', '15', '53', '61') THEN i.id_item_nota END) AS existe_monofasica
  FROM korva_nfe.item_nota i
 WHERE i.id_nota_fiscal = :id_nota
)SQL");
}

// Referenced documents, one Nref part per row, in the order the builder
// opens them. Each is bound to :id_nota and ends in its key column.

// A complement of an incoming invoice issued here: the invoice it completes.
QString TagsNFeRefComplementoEntrada()
{
    // The filters make the query harmless for other invoices: finality 2 and document type '0' are
    // both required, so it can be run for any invoice and simply returns nothing. A completed
    // invoice without an access key is left out, since the key is the one field this part writes.
    return QStringLiteral(R"SQL(
SELECT r.chave_acesso AS "refNFe_BA02",
       r.id_nota_fiscal AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal n
  JOIN korva_nfe.nota_fiscal r ON r.id_nota_fiscal = n.id_nota_fiscal_referenciada
 WHERE n.id_nota_fiscal = :id_nota AND n.finalidade_emissao = 2 AND n.tipo_documento = '0'
   AND r.chave_acesso IS NOT NULL
)SQL");
}

// The export-finality NF-e the exported goods came through (CFOP 7501).
QString nfRefExportacaoIndireta()
{
    // Keys come from two places: the export rows of the item itself, and the containers of the
    // order item reached through the outgoing note. The order item is matched by its billing
    // product when it has one, because that is the product on the invoice. UNION drops repeats
    // between and within the two halves, so a key shared by three items is referenced once. Such a
    // key may stand for several rows, hence the constant 0 as CHAVE.
    return QStringLiteral(R"SQL(
SELECT k.chave AS "refNFe_BA02",
       0 AS "CHAVE" -- Chave - Não gera tag
  FROM (SELECT DISTINCT e.chave_nfe AS chave
          FROM korva_nfe.item_nota i
          JOIN korva_nfe.item_nota_exportacao e ON e.id_item_nota = i.id_item_nota
         WHERE i.id_nota_fiscal = :id_nota AND i.cfop = '7501' AND e.chave_nfe IS NOT NULL
        UNION
        SELECT c.chave_nfe
          FROM korva_nfe.item_nota i
          JOIN korva_mat.nota_saida s ON s.id_nota_fiscal = i.id_nota_fiscal
          JOIN korva_ven.item_saida_produto sp
            ON sp.sequencial_nota_saida = s.sequencial_nota_saida AND sp.id_item_nota = i.id_item_nota
          JOIN korva_ven.item_pedido ip
            ON ip.sequencial_pedido = s.sequencial_pedido
           AND coalesce(ip.sequencial_produto_faturamento, ip.sequencial_produto) = sp.sequencial_produto
          JOIN korva_ven.container_export_indireta c ON c.sequencial_item_pedido = ip.sequencial_item_pedido
         WHERE i.id_nota_fiscal = :id_nota AND i.cfop = '7501' AND c.chave_nfe IS NOT NULL) k
 ORDER BY k.chave
)SQL");
}

// A return: the invoice returned (ours, or the supplier's as registered).
QString TagsNFeRefDevolucao()
{
    // The entry register is consulted only when the returned invoice has emitente 1. That test
    // sits in the join and not in the WHERE, so a returned invoice of our own keeps its row and
    // uses its own key. If neither place holds a key, no row is given. Finality 4 restricts the
    // query to returns.
    return QStringLiteral(R"SQL(
SELECT coalesce(r.chave_acesso, ne.chave_acesso_nfe) AS "refNFe_BA02",
       r.id_nota_fiscal AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal n
  JOIN korva_nfe.nota_fiscal r ON r.id_nota_fiscal = n.id_nota_fiscal_referenciada
  LEFT JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = r.sequencial_nota AND r.emitente = 1
 WHERE n.id_nota_fiscal = :id_nota AND n.finalidade_emissao = 4
   AND coalesce(r.chave_acesso, ne.chave_acesso_nfe) IS NOT NULL
)SQL");
}

// The documents an incoming invoice issued here refers to in its register:
// entry and exit notes and documents read from an XML by their keys, CT-e.
QString TagsNFeRefEntradaDocumentos()
{
    return QStringLiteral(R"SQL(
SELECT CASE WHEN d.tipo = 'E' THEN ne.chave_acesso_nfe
            WHEN d.tipo = 'S' THEN ns.chave_acesso
            WHEN d.tipo = 'I' AND coalesce(d.modelo, '55') <> '57' THEN d.chave_acesso END AS "refNFe_BA02",
       CASE WHEN d.tipo = 'C' THEN ct.chave_acesso
            WHEN d.tipo = 'I' AND d.modelo = '57' THEN d.chave_acesso END AS "refCTe_BA19",
       d.id_nota_entrada_documentos AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal n
  JOIN korva_mat.nota_entrada_documentos d ON d.sequencial_nota_entrada = n.sequencial_nota
  LEFT JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.nota_entrada_relacionada
  LEFT JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = d.nota_saida_relacionada
  LEFT JOIN korva_fis.cte ct ON ct.id_cte = d.id_cte
 WHERE n.id_nota_fiscal = :id_nota AND n.tipo_documento = '0' AND d.tipo IN ('E', 'S', 'C', 'I')
   AND coalesce(CASE WHEN d.tipo = 'E' THEN ne.chave_acesso_nfe WHEN d.tipo = 'S' THEN ns.chave_acesso
                     WHEN d.tipo = 'C' THEN ct.chave_acesso ELSE d.chave_acesso END, '') <> ''
 ORDER BY d.id_nota_entrada_documentos
)SQL");
}

// The keys typed on an invoice as the documents it refers to.
QString TagsNFeRefSaidaDocumentos()
{
    // The keys are taken as typed, without looking up the invoices they name. Direction and
    // finality are not tested either, so the rows apply to whatever invoice they were entered on.
    return QStringLiteral(R"SQL(
SELECT r.chave_referenciada AS "refNFe_BA02",
       r.sequencia AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal_referencia r
 WHERE r.id_nota_fiscal = :id_nota
 ORDER BY r.sequencia
)SQL");
}

// Tax coupons of a fiscal printer the invoice covers.
QString TagsNFeRefECF()
{
    // A coupon is identified by model, printer number and counter, not by a key, so this query
    // fills the BA21 to BA23 fields and has no refNFe column. Printer 7 gives '007' and coupon 123
    // gives '000123'. The casts are needed because lpad works on text; it also cuts a number
    // longer than the width down to its first digits.
    return QStringLiteral(R"SQL(
SELECT e.modelo AS "mod_BA21",
       lpad(e.numero_ecf::text, 3, '0') AS "nECF_BA22",
       lpad(e.numero_coo::text, 6, '0') AS "nCOO_BA23",
       e.sequencia AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal_ref_ecf e
 WHERE e.id_nota_fiscal = :id_nota
 ORDER BY e.sequencia
)SQL");
}

// Point-of-sale coupons (NFC-e) the invoice covers.
QString TagsNFeRefCupom()
{
    // The link table allows many coupons per invoice, and each one gives its own row. A coupon
    // without an access key is skipped.
    return QStringLiteral(R"SQL(
SELECT c.chave_acesso AS "refNFe_BA02",
       c.id_cupom AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal_cupom nc
  JOIN korva_pdv.cupom c ON c.id_cupom = nc.id_cupom
 WHERE nc.id_nota_fiscal = :id_nota AND c.chave_acesso IS NOT NULL
 ORDER BY c.id_cupom
)SQL");
}

// Producers' invoices of an incoming invoice issued here: by key when the
// producer issued an NF-e, else the paper note's data.
QString TagsNFeRefNotasProdutor()
{
    // The inner query brings two sources to one shape: type P rows typed in the entry register and
    // type R rows pointing to a registered producer invoice. They cannot overlap, so UNION ALL is
    // enough. With a key, only refNFe_BA02 is filled. Without one, the paper fields are, each
    // under the same "chave IS NULL" test, so the two forms do not mix. Type R has no rural
    // property, so its IE is 'ISENTO', and its model is fixed at '04', which is also the default
    // for type P. A blank series becomes '0'.
    return QStringLiteral(R"SQL(
SELECT x.chave AS "refNFe_BA02",
       CASE WHEN x.chave IS NULL THEN to_char(uf.codigo_orgao_sefaz, 'FM00') END AS "cUF_BA11",
       CASE WHEN x.chave IS NULL THEN to_char(x.emissao, 'YYMM') END AS "AAMM_BA12",
       CASE WHEN x.chave IS NULL AND length(en.cpf_cnpj) = 14 THEN en.cpf_cnpj END AS "CNPJ_BA13",
       CASE WHEN x.chave IS NULL AND length(en.cpf_cnpj) < 14 THEN en.cpf_cnpj END AS "CPF_BA14",
       CASE WHEN x.chave IS NULL THEN coalesce(nullif(trim(pr.inscricao_produtor), ''), 'ISENTO') END AS "IE_BA15",
       CASE WHEN x.chave IS NULL THEN x.modelo END AS "mod_BA16",
       CASE WHEN x.chave IS NULL THEN coalesce(nullif(trim(x.serie), ''), '0') END AS "serie_BA17",
       CASE WHEN x.chave IS NULL THEN x.numero END AS "nNF_BA18",
       x.id AS "CHAVE" -- Chave - Não gera tag
  FROM (SELECT d.id_nota_entrada_documentos AS id, nullif(trim(d.np_chave_acesso), '') AS chave,
               d.np_data_emissao AS emissao, d.np_id_entidade AS id_entidade,
               d.np_id_propriedade_rural AS id_propriedade,
               lpad(coalesce(d.np_modelo_documento_fiscal, 4)::text, 2, '0') AS modelo,
               d.np_serie AS serie, d.np_numero_nota_fiscal_produtor AS numero
          FROM korva_nfe.nota_fiscal n
          JOIN korva_mat.nota_entrada_documentos d ON d.sequencial_nota_entrada = n.sequencial_nota
         WHERE n.id_nota_fiscal = :id_nota AND n.tipo_documento = '0' AND d.tipo = 'P'
        UNION ALL
        SELECT d.id_nota_entrada_documentos, nullif(trim(p.chave_acesso), ''), p.data_emissao, p.id_entidade, NULL,
               '04', p.serie, p.numero::text
          FROM korva_nfe.nota_fiscal n
          JOIN korva_mat.nota_entrada_documentos d ON d.sequencial_nota_entrada = n.sequencial_nota
          JOIN korva_pec.nota_fiscal_produtor p ON p.id_nota_fiscal_produtor = d.id_nota_fiscal_produtor
         WHERE n.id_nota_fiscal = :id_nota AND n.tipo_documento = '0' AND d.tipo = 'R') x
  LEFT JOIN korva_ven.entidade en ON en.id_entidade = x.id_entidade
  LEFT JOIN korva_mat.estado uf ON uf.uf = en.uf
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = x.id_propriedade
 ORDER BY x.id
)SQL");
}

// The return of goods received for export (CFOP 5503/6503): the NF-e they came through.
QString TagsNFeRefDevolucaoExportIndireta()
{
    // Reads the export rows of the items alone and does not follow the order's containers as
    // nfRefExportacaoIndireta does. Two items that came through the same NF-e give one reference,
    // because of the DISTINCT.
    return QStringLiteral(R"SQL(
SELECT k.chave AS "refNFe_BA02",
       0 AS "CHAVE" -- Chave - Não gera tag
  FROM (SELECT DISTINCT e.chave_nfe AS chave
          FROM korva_nfe.item_nota i
          JOIN korva_nfe.item_nota_exportacao e ON e.id_item_nota = i.id_item_nota
         WHERE i.id_nota_fiscal = :id_nota AND i.cfop IN ('5503', '6503') AND e.chave_nfe IS NOT NULL) k
 ORDER BY k.chave
)SQL");
}

// The place in this list decides the order in which the referenced documents appear in the
// invoice.
QStringList TagsNFeReferencias()
{
    // Every query listed takes :id_nota and no other parameter and tests for itself whether it
    // applies, so the list can be run in a loop with one binding and without knowing the kind of
    // invoice. A query added here has to keep to that and end in a key column. The result columns
    // tell the parts apart: a key, a paper note or a printer's coupon.
    return {TagsNFeRefComplementoEntrada(), nfRefExportacaoIndireta(),     TagsNFeRefDevolucao(),
            TagsNFeRefEntradaDocumentos(),  TagsNFeRefSaidaDocumentos(),   TagsNFeRefECF(),
            TagsNFeRefCupom(),              TagsNFeRefNotasProdutor(),     TagsNFeRefDevolucaoExportIndireta()};
}

// The billing header, kept as at most a stored record per invoice and not recalculated from the
// instalments of TagsNFeDuplicatas.
QString TagsNFeFatura()
{
    // :ambiente is a number here, while TagsNFe and TagsNFeItem compare :AMBIENTE with the letter
    // 'H'. The two must not be bound from the same value. A number other than 1 or 2, or a null,
    // gives no row.
    return QStringLiteral(R"SQL(
SELECT f.numero_fatura AS "nFat_Y03",
       to_char(f.valor_original, 'FM99999999999990.00') AS "vOrig_Y04",
       to_char(f.valor_desconto, 'FM99999999999990.00') AS "vDesc_Y05",
       to_char(f.valor_liquido, 'FM99999999999990.00') AS "vLiq_Y06",
       f.id_nota_fiscal AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal_fatura f
 WHERE f.id_nota_fiscal = :id_nota
   -- Billed only in a known environment (1 production, 2 homologation).
   AND :ambiente IN (1, 2)
)SQL");
}

// The instalments of the invoice, with their stored numbers. They do not depend on :ambiente,
// unlike the header in TagsNFeFatura.
QString TagsNFeDuplicatas()
{
    // Rows go by due date and then by number, so instalments due on the same day keep a stable
    // order. Nothing hangs below an instalment, so the key is a constant 0.
    return QStringLiteral(R"SQL(
SELECT d.numero AS "nDup_Y08",
       to_char(d.data_vencimento, 'YYYY-MM-DD') AS "dVenc_Y09",
       to_char(d.valor, 'FM99999999999990.00') AS "vDup_Y10",
       0 AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal_duplicata d
 WHERE d.id_nota_fiscal = :id_nota
 ORDER BY d.data_vencimento, d.numero
)SQL");
}

// The shipping state is the switch for the whole part: an invoice without it gives no row, even if
// a shipping place is stored.
QString TagsNFeExportacao()
{
    // The place itself is not tested, so a row with a state and no place comes back with
    // xLocExporta_ZA03 null.
    return QStringLiteral(R"SQL(
SELECT n.uf_embarque AS "UFSaidaPais_ZA02",
       n.local_embarque AS "xLocExporta_ZA03",
       n.id_nota_fiscal AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal n
 WHERE n.id_nota_fiscal = :id_nota AND n.uf_embarque IS NOT NULL
)SQL");
}

// The field name decides whether there is a row; a text stored without a name is not sent.
QString ObsCont()
{
    // Name and text are columns of the invoice itself, which limits this query to one observation
    // per invoice.
    return QStringLiteral(R"SQL(
SELECT n.obs_cont_campo AS "xCampo_Z05",
       n.obs_cont_texto AS "xTexto_Z06",
       n.id_nota_fiscal AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal n
 WHERE n.id_nota_fiscal = :id_nota AND n.obs_cont_campo IS NOT NULL
)SQL");
}

// Lists the parties allowed to fetch the XML, each with either a CNPJ or a CPF.
QString TagsNFeAutorizaXML()
{
    // The choice is made on the length of the stored document: 14 characters go to CNPJ_GA02 and
    // fewer to CPF_GA03. This relies on cpf_cnpj holding digits only, because punctuation would
    // count towards the length. The parameters join is an inner one on purpose: with a null or
    // blank versao_xml it matches nothing and the list is empty.
    return QStringLiteral(R"SQL(
SELECT CASE WHEN length(e.cpf_cnpj) = 14 THEN e.cpf_cnpj END AS "CNPJ_GA02",
       CASE WHEN length(e.cpf_cnpj) < 14 THEN e.cpf_cnpj END AS "CPF_GA03",
       0 AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal_autoriza_xml a
  JOIN korva_ven.entidade e ON e.id_entidade = a.id_entidade
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = a.id_nota_fiscal
  -- A company without an XML version configured sends none.
  JOIN korva_nfe.parametros p ON p.codigo_empresa = n.codigo_empresa AND trim(p.versao_xml) <> ''
 WHERE a.id_nota_fiscal = :id_nota
 ORDER BY a.id_entidade
)SQL");
}

// Bound to :id_nota_fiscal, not :id_nota, and to :AMBIENTE, :MODELO_DOC and :EMPRESA. In
// homologation the fixed text replaces the description of the lowest-numbered item alone. An ICMS
// group starting with 'SN' sends its code as CSOSN, any other as CST, so one of the two stays
// null. Taxable unit, quantity and price each fall back to the commercial ones. Freight,
// insurance, discount and other charges of 0 come out null. The ANP test sits in the join, so an
// item that is not a fuel keeps its row. ID_ITEM_NOTA feeds the item sub-queries.
QString TagsNFeItem()
{
    // The taxes as korva_nfe.vw_tributos_item_nfe states them: each group
    // writes the fields the layout gives it. A model 65 document has no IPI;
    // a fuel (a product with an ANP code) is consumed in the recipient's
    // state, the issuer's when there is no recipient.
    return QStringLiteral(R"SQL(
SELECT to_char(i.numero_item, 'FM999') AS "nItem_H02",
       i.codigo_produto AS "cProd_I02",
       'SEM GTIN' AS "cEAN_I03",
       CASE WHEN :AMBIENTE = 'H' AND i.numero_item = (SELECT min(p.numero_item) FROM korva_nfe.item_nota p
                                                        WHERE p.id_nota_fiscal = i.id_nota_fiscal)
            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE i.descricao END AS "xProd_I04",
       i.ncm AS "NCM_I05",
       i.cfop AS "CFOP_I08",
       i.unidade AS "uCom_I09",
       to_char(i.quantidade, 'FM99999999990.0000') AS "qCom_I10",
       to_char(i.valor_unitario, 'FM99999999990.0000000000') AS "vUnCom_I10a",
       to_char(i.valor_total, 'FM99999999999990.00') AS "vProd_I11",
       'SEM GTIN' AS "cEANTrib_I12",
       coalesce(i.unidade_tributavel, i.unidade) AS "uTrib_I13",
       to_char(coalesce(i.quantidade_tributavel, i.quantidade), 'FM99999999990.0000') AS "qTrib_I14",
       to_char(coalesce(i.valor_unitario_tributavel, i.valor_unitario), 'FM99999999990.0000000000') AS "vUnTrib_I14a",
       CASE WHEN v.valor_frete > 0 THEN to_char(v.valor_frete, 'FM99999999999990.00') END AS "vFrete_I15",
       CASE WHEN v.valor_seguro > 0 THEN to_char(v.valor_seguro, 'FM99999999999990.00') END AS "vSeg_I16",
       CASE WHEN v.valor_desconto > 0 THEN to_char(v.valor_desconto, 'FM99999999999990.00') END AS "vDesc_I17",
       CASE WHEN v.valor_outras_despesas > 0 THEN to_char(v.valor_outras_despesas, 'FM99999999999990.00') END
           AS "vOutro_I17a",
       '1' AS "indTot_I17b",
       pr.codigo_anp AS "cProdANP_LA02",
       CASE WHEN pr.codigo_anp IS NOT NULL THEN coalesce(pr.descricao_anp, i.descricao) END AS "descANP_LA03",
       CASE WHEN pr.codigo_anp IS NOT NULL
            THEN coalesce(d.uf, (SELECT e.uf FROM korva_fis.empresa e WHERE e.codigo_empresa = :EMPRESA)) END
           AS "UFCons_LA06",
       to_char(v.origem, 'FM9') AS "orig_N11",
       CASE WHEN v.grupo_icms NOT LIKE 'SN%' THEN v.cst_icms END AS "CST_N12",
       CASE WHEN v.grupo_icms LIKE 'SN%' THEN v.cst_icms END AS "CSOSN_N12a",
       CASE WHEN v.base_icms IS NOT NULL THEN '3' END AS "modBC_N13",
       to_char(v.percentual_reducao_base, 'FM990.0000') AS "pRedBC_N14",
       to_char(v.base_icms, 'FM99999999999990.00') AS "vBC_N15",
       to_char(v.aliquota_icms, 'FM990.0000') AS "pICMS_N16",
       CASE WHEN v.grupo_icms = '51' THEN to_char(v.valor_icms_operacao, 'FM99999999999990.00') END AS "vICMSOp_N16a",
       to_char(v.percentual_diferimento, 'FM990.0000') AS "pDif_N16b",
       to_char(v.valor_icms_diferido, 'FM99999999999990.00') AS "vICMSDif_N16c",
       to_char(v.valor_icms, 'FM99999999999990.00') AS "vICMS_N17",
       to_char(v.valor_icms_desonerado, 'FM99999999999990.00') AS "vICMSDeson_N28a",
       to_char(v.motivo_desoneracao_icms, 'FM99') AS "motDesICMS_N28",
       CASE WHEN :MODELO_DOC <> '65' THEN v.codigo_enquadramento_ipi END AS "cEnq_O06",
       CASE WHEN :MODELO_DOC <> '65' THEN v.cst_ipi END AS "CST_O09",
       CASE WHEN :MODELO_DOC <> '65' THEN to_char(v.base_ipi, 'FM99999999999990.00') END AS "vBC_O10",
       CASE WHEN :MODELO_DOC <> '65' THEN to_char(v.aliquota_ipi, 'FM990.0000') END AS "pIPI_O13",
       CASE WHEN :MODELO_DOC <> '65' THEN to_char(v.valor_ipi, 'FM99999999999990.00') END AS "vIPI_O14",
       v.cst_pis AS "CST_Q06",
       to_char(v.base_pis, 'FM99999999999990.00') AS "vBC_Q07",
       to_char(v.aliquota_pis, 'FM990.0000') AS "pPIS_Q08",
       to_char(v.valor_pis, 'FM99999999999990.00') AS "vPIS_Q09",
       v.cst_cofins AS "CST_S06",
       to_char(v.base_cofins, 'FM99999999999990.00') AS "vBC_S07",
       to_char(v.aliquota_cofins, 'FM990.0000') AS "pCOFINS_S08",
       to_char(v.valor_cofins, 'FM99999999999990.00') AS "vCOFINS_S11",
       i.id_item_nota AS "ID_ITEM_NOTA" -- Chave - Não gera tag - Sempre deixar na ultima coluna
  FROM korva_nfe.item_nota i
  JOIN korva_nfe.vw_tributos_item_nfe v ON v.id_item_nota = i.id_item_nota
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = n.id_entidade_destino
  LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto AND trim(pr.codigo_anp) <> ''
 WHERE i.id_nota_fiscal = :id_nota_fiscal
 ORDER BY i.numero_item
)SQL");
}

// Saves running the sub-queries item by item: one read of the invoice shows which items have an
// import declaration, export data or fuel origins. On a 50-item invoice with one imported item,
// the declaration query runs once instead of 50 times.
QString GruposDosItens()
{
    // The flags have no aliases and are read by position: item id, import, export, fuel origin. A
    // 0 means the matching queries would find nothing. A 1 for export means they may: it does not
    // test the company's XML version or whether a key is present, which TagsNFeItemExportacao and
    // DetExportIndireta do in part. A new source of export data in those queries has to be added
    // here too, or its items would be skipped. Rows come in no fixed order, so look them up by id.
    return QStringLiteral(R"SQL(
SELECT i.id_item_nota,
       CASE WHEN EXISTS (SELECT 1 FROM korva_nfe.item_nota_di d WHERE d.id_item_nota = i.id_item_nota) THEN 1 ELSE 0 END,
       CASE WHEN EXISTS (SELECT 1 FROM korva_nfe.item_nota_exportacao x WHERE x.id_item_nota = i.id_item_nota)
              OR EXISTS (SELECT 1
                           FROM korva_mat.nota_saida s
                           JOIN korva_ven.item_saida_produto sp
                             ON sp.sequencial_nota_saida = s.sequencial_nota_saida AND sp.id_item_nota = i.id_item_nota
                           JOIN korva_ven.item_pedido ip
                             ON ip.sequencial_pedido = s.sequencial_pedido
                            AND coalesce(ip.sequencial_produto_faturamento, ip.sequencial_produto) = sp.sequencial_produto
                          WHERE s.id_nota_fiscal = i.id_nota_fiscal
                            AND (EXISTS (SELECT 1 FROM korva_ven.container_produto c
                                          WHERE c.sequencial_pedido = ip.sequencial_pedido
                                            AND c.sequencial_produto = ip.sequencial_produto)
                                 OR EXISTS (SELECT 1 FROM korva_ven.item_pedido_exportacao e
                                             WHERE e.sequencial_item_pedido = ip.sequencial_item_pedido)
                                 OR EXISTS (SELECT 1 FROM korva_ven.container_export_indireta c
                                             WHERE c.sequencial_item_pedido = ip.sequencial_item_pedido)))
            THEN 1 ELSE 0 END,
       CASE WHEN EXISTS (SELECT 1 FROM korva_ven.produto_origem_combustivel o
                          WHERE o.sequencial_produto = i.sequencial_produto) THEN 1 ELSE 0 END
  FROM korva_nfe.item_nota i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
)SQL");
}

// The key is the declaration's id, which TagsNFeItemDIAdicoes takes as :id_item_nota_di.
QString TagsNFeItemDI()
{
    // LIMIT 1 keeps the declaration with the lowest id when an item has several. The ORDER BY is
    // what makes that choice repeatable; without it the database could return a different one on
    // each run.
    return QStringLiteral(R"SQL(
SELECT d.numero_di AS "nDI_I19",
       to_char(d.data_di, 'YYYY-MM-DD') AS "dDI_I20",
       d.local_desembaraco AS "xLocDesemb_I21",
       d.uf_desembaraco AS "UFDesemb_I22",
       to_char(d.data_desembaraco, 'YYYY-MM-DD') AS "dDesemb_I23",
       to_char(d.via_transporte, 'FM99') AS "tpViaTransp_I23a",
       to_char(d.intermediacao, 'FM9') AS "tpIntermedio_I23c",
       d.codigo_exportador AS "cExportador_I24",
       d.id_item_nota_di AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.item_nota_di d
 WHERE d.id_item_nota = :id_item_nota
 ORDER BY d.id_item_nota_di
 LIMIT 1
)SQL");
}

// Runs below the declaration that TagsNFeItemDI returned, so it depends on that id and not on the
// item's.
QString TagsNFeItemDIAdicoes()
{
    // Additions go by number and then by sequence within the number, so addition 1 with sequences
    // 1 and 2 precedes addition 2. They have no sub-queries, hence the key 0.
    return QStringLiteral(R"SQL(
SELECT to_char(a.numero_adicao, 'FM999') AS "nAdicao_I26",
       to_char(a.sequencial, 'FM999') AS "nSeqAdic_I27",
       a.codigo_fabricante AS "cFabricante_I28",
       0 AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.item_nota_adicao a
 WHERE a.id_item_nota_di = :id_item_nota_di
 ORDER BY a.numero_adicao, a.sequencial
)SQL");
}

// The order item an NF-e item was billed from: its outgoing invoice's order
// item whose billing product is the sold product. Companies without an XML
// version configured send no export data.
static const char* kItemDoPedido = R"SQL(
WITH item_do_pedido AS (
    SELECT i.id_item_nota, i.quantidade, ip.sequencial_item_pedido, ip.sequencial_pedido,
           ip.sequencial_produto, p.versao_xml
      FROM korva_nfe.item_nota i
      JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
      JOIN korva_nfe.parametros p ON p.codigo_empresa = n.codigo_empresa AND trim(p.versao_xml) <> ''
      JOIN korva_mat.nota_saida s ON s.id_nota_fiscal = n.id_nota_fiscal
      JOIN korva_ven.item_saida_produto sp
        ON sp.sequencial_nota_saida = s.sequencial_nota_saida AND sp.id_item_nota = i.id_item_nota
      JOIN korva_ven.item_pedido ip
        ON ip.sequencial_pedido = s.sequencial_pedido
       AND coalesce(ip.sequencial_produto_faturamento, ip.sequencial_produto) = sp.sequencial_produto
     WHERE i.id_item_nota = :id_item_nota)
)SQL";

// Gives the drawback and export registration of the containers loaded with the item's order
// product. The NF-e key and exported quantity stay null here; DetExportIndireta is the query that
// fills those two fields.
QString TagsNFeItemExportacao()
{
    // The prefix ends right after its WITH clause, so the text added here must begin with the
    // SELECT that uses item_do_pedido. Containers are matched by the ordered product, not by the
    // billing product used to find the order item. An item loaded in two containers gives two rows
    // with the same key, ordered by container. An item that was not billed from an order gives
    // none.
    return QString::fromUtf8(kItemDoPedido) + QStringLiteral(R"SQL(
SELECT c.drawback AS nDraw_I51,
       c.numero_re AS nRE_I53,
       NULL::varchar AS chNFe_I54,
       NULL::varchar AS qExport_I55,
       x.id_item_nota -- Chave - Não gera tag - Sempre deixar na ultima coluna
  FROM item_do_pedido x
  JOIN korva_ven.container_produto c
    ON c.sequencial_pedido = x.sequencial_pedido AND c.sequencial_produto = x.sequencial_produto
 ORDER BY c.id_container_produto
)SQL");
}

QString DetExportIndireta()
{
    // The item's own export rows, its order item's, then the order item's
    // containers, which share the item's quantity (4 places, truncated; the
    // difference goes to the first container).
    return QString::fromUtf8(kItemDoPedido) + QStringLiteral(R"SQL(
, containers AS (
    SELECT c.*, x.quantidade AS quantidade_item,
           row_number() OVER (ORDER BY c.id_container_export_indireta) AS ordem,
           count(*) OVER () AS total
      FROM item_do_pedido x
      JOIN korva_ven.container_export_indireta c ON c.sequencial_item_pedido = x.sequencial_item_pedido
     WHERE x.versao_xml NOT LIKE '2%')
SELECT r."nRE_I53", r."chNFe_I54", r."qExport_I55", r."CHAVE" -- Chave - Não gera tag
  FROM (SELECT 1 AS origem, e.sequencia AS ordem, e.numero_re AS "nRE_I53", e.chave_nfe AS "chNFe_I54",
               to_char(e.quantidade, 'FM99999999990.0000') AS "qExport_I55", e.sequencia AS "CHAVE"
          FROM korva_nfe.item_nota_exportacao e
          JOIN korva_nfe.item_nota i ON i.id_item_nota = e.id_item_nota
          JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
          LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = n.codigo_empresa
         WHERE e.id_item_nota = :id_item_nota AND e.chave_nfe IS NOT NULL
           AND coalesce(p.versao_xml, '4') NOT LIKE '2%'
        UNION ALL
        SELECT 2, e.sequencia, e.numero_re, e.chave_nfe, to_char(e.quantidade, 'FM99999999990.0000'), e.sequencia
          FROM item_do_pedido x
          JOIN korva_ven.item_pedido_exportacao e ON e.sequencial_item_pedido = x.sequencial_item_pedido
         WHERE e.chave_nfe IS NOT NULL AND x.versao_xml NOT LIKE '2%'
        UNION ALL
        SELECT 3, c.ordem, c.numero_re, c.chave_nfe,
               to_char(trunc(c.quantidade_item / c.total, 4)
                       + CASE WHEN c.ordem = 1 THEN c.quantidade_item - trunc(c.quantidade_item / c.total, 4) * c.total
                              ELSE 0 END, 'FM99999999990.0000'),
               c.id_container_export_indireta
          FROM containers c) r
 ORDER BY r.origem, r.ordem
)SQL");
}

// Finds a single drawback number for an item: the one on the item's own export rows first, then
// the one on its order item's.
QString BuscaDrawBack()
{
    // The outer SELECT has no FROM, so there is one row in any case and a null means no drawback
    // was found. min() reduces several numbers to one; without it a subquery returning two rows
    // would make the statement fail. The prefix supplies item_do_pedido, so the second source
    // needs a configured XML version and the first does not.
    return QString::fromUtf8(kItemDoPedido) + QStringLiteral(R"SQL(
SELECT coalesce((SELECT min(e.numero_drawback) FROM korva_nfe.item_nota_exportacao e
                  WHERE e.id_item_nota = :id_item_nota),
                (SELECT min(e.numero_drawback) FROM item_do_pedido x
                   JOIN korva_ven.item_pedido_exportacao e ON e.sequencial_item_pedido = x.sequencial_item_pedido))
       AS numero_drawnback
)SQL");
}

// The origins belong to the product, not to the invoice item, so two items of the same fuel give
// the same rows.
QString OrigemCombustivel()
{
    // A product can have several origins, one row each, in their stored sequence: 60 and 40 per
    // cent come out as '60.0000' and '40.0000'. The shares are sent as stored, without checking
    // what they add up to. A missing indicator counts as 0.
    return QStringLiteral(R"SQL(
SELECT to_char(coalesce(o.indicador_exportacao, 0), 'FM9') AS "indImport_LA19",
       o.codigo_uf_origem AS "cUFOrig_LA20",
       to_char(o.percentual_origem_uf, 'FM990.0000') AS "pOrig_LA21",
       o.sequencia AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.item_nota i
  JOIN korva_ven.produto_origem_combustivel o ON o.sequencial_produto = i.sequencial_produto
 WHERE i.id_item_nota = :id_item_nota
 ORDER BY o.sequencia
)SQL");
}

// Gives the payment part of an invoice paid by card through an integrated acquirer. ParteNFe
// builds the same fields from the invoice without needing the order or the transaction.
QString TagsNFePagamentoCartao()
{
    // Each inner join is a condition: an outgoing note, its order, a charge kind of type 'CT', an
    // acquirer with the same API integration and at least one card transaction. If one is missing
    // there is no row. The lateral picks the latest transaction, with the higher id winning on
    // equal dates, so a retried payment reports its last attempt. Several acquirers can share an
    // integration type, hence the final LIMIT 1. With :nt_110 = 1 the CNPJ is null for an incoming
    // invoice, the intermediary's when :indicador is '1', and otherwise the acquirer's.
    return QStringLiteral(R"SQL(
SELECT coalesce(n.forma_pgto_sefaz, '03') AS "TPAG_YA02",
       CASE WHEN :nt_120 = 1 AND n.forma_pgto_sefaz = '99' THEN n.desc_meio_pagamento_sefaz END AS "xPag_YA02a",
       to_char(n.valor_total, 'FM99999999999990.00') AS "VPAG_YA03",
       CASE WHEN n.tipo_documento = '0' THEN NULL ELSE '1' END AS "TPINTEGRA_YA04A",
       CASE WHEN :nt_110 = 1
            THEN CASE WHEN n.tipo_documento = '0' THEN NULL
                      WHEN :indicador = '1' THEN :cnpj_intermediador
                      ELSE a.cnpj END
            ELSE a.cnpj END AS "CNPJ_YA05",
       upper(h.bandeira) AS "TBAND_YA06",
       h.codigo_autorizacao AS "CAUT_YA07",
       '0.00' AS "VTROCO_YA09",
       n.id_nota_fiscal AS "CHAVE" -- Chave - Não gera tag
  FROM korva_nfe.nota_fiscal n
  JOIN korva_mat.nota_saida s ON s.id_nota_fiscal = n.id_nota_fiscal
  JOIN korva_ven.pedido p ON p.sequencial_pedido = s.sequencial_pedido
  JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca AND e.tipo = 'CT'
  JOIN korva_fin.credenciadora_cartao a ON a.tipo_integracao_api = e.tipo_integracao_api
  JOIN LATERAL (SELECT * FROM korva_ven.historico_transacao_cartao h
                 WHERE h.sequencial_pedido = s.sequencial_pedido
                 ORDER BY h.data DESC, h.id_historico_transacao_cartao DESC LIMIT 1) h ON true
 WHERE n.id_nota_fiscal = :id_nota
 LIMIT 1
)SQL");
}

// The payment part read from the invoice alone. A company whose XML version starts with 3 gets no
// row, and one without a version is treated as version 4.
QString ParteNFe()
{
    // The inner query settles the payment code first, because the amount depends on it. Without a
    // stored code, a finality other than 1 gets '90' and a normal invoice '99'. A return without a
    // code therefore gives '90' and '0.00', while a normal invoice of 150 gives '99' and '150.00'.
    // Any finality other than 1 sends '0.00', even with a stored code. A missing finality counts
    // as 1. Integration is '1' for codes 03 and 04 or with an intermediary, and null for an
    // incoming invoice.
    return QStringLiteral(R"SQL(
SELECT x.tpag AS "TPAG_YA02",
       CASE WHEN :nt_120 = 1 THEN x.desc_meio_pagamento_sefaz END AS "XPAG_YA02A",
       CASE WHEN x.tpag = '90' THEN '0.00'
            WHEN coalesce(x.finalidade_emissao, 1) = 1 THEN to_char(x.valor_total, 'FM99999999999990.00')
            ELSE '0.00' END AS "VPAG_YA03",
       CASE WHEN x.tipo_documento = '0' THEN NULL
            WHEN x.forma_pgto_sefaz IN ('03', '04') OR :indicador = '1' THEN '1' END AS "TPINTEGRA_YA04a",
       CASE WHEN :nt_110 = 1 AND x.tipo_documento <> '0' AND :indicador = '1' THEN :cnpj_intermediador END AS "CNPJ_YA05",
       x.id_nota_fiscal AS "ID_NOTA_FISCAL" -- Chave - Não gera tag
  FROM (SELECT n.*,
               CASE WHEN coalesce(n.finalidade_emissao, 1) <> 1 THEN coalesce(n.forma_pgto_sefaz, '90')
                    WHEN n.tipo_documento = '0' THEN coalesce(n.forma_pgto_sefaz, '99')
                    ELSE coalesce(n.forma_pgto_sefaz, '99') END AS tpag
          FROM korva_nfe.nota_fiscal n
         WHERE n.id_nota_fiscal = :id_nota) x
  LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = x.codigo_empresa
 WHERE coalesce(p.versao_xml, '4') NOT LIKE '3%'
)SQL");
}

// The intermediary part is made from parameters alone and reads no table, so it does not need the
// invoice's id.
QString ParteYB()
{
    // A SELECT without FROM gives exactly one row whatever the parameters are. When :indicador is
    // not '1' that row has both fields null, so the presence of a row does not mean there is an
    // intermediary.
    return QStringLiteral(R"SQL(
SELECT CASE WHEN :indicador = '1' THEN :cnpj_intermediador END AS "CNPJ_YB02",
       CASE WHEN :indicador = '1' THEN :perfil END AS "idCadIntTran_YB03",
       0 AS "CHAVE" -- Chave - Não gera tag
)SQL");
}

// Not a tag query: its last column is an address and not a key. The first column tells who the
// address belongs to, 'D' for the recipient and 'T' for the carrier.
QString EmailsNFe()
{
    // Only addresses of tipo_mail 'FA' are used, and a party can have several. An address
    // registered for both parties comes twice, once per kind, so a caller sending one message per
    // address has to remove repeats. Sorting by position puts the recipient's addresses before the
    // carrier's, then sorts them by text. An invoice without a carrier simply lacks the 'T' rows.
    return QStringLiteral(R"SQL(
SELECT 'D' AS tipo, m.email
  FROM korva_nfe.nota_fiscal n
  JOIN korva_ven.entidade_email m ON m.id_entidade = n.id_entidade_destino AND m.tipo_mail = 'FA'
 WHERE n.id_nota_fiscal = :id_nota
UNION ALL
SELECT 'T' AS tipo, m.email
  FROM korva_nfe.nota_fiscal n
  JOIN korva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
  JOIN korva_ven.entidade_email m ON m.id_entidade = t.id_entidade AND m.tipo_mail = 'FA'
 WHERE n.id_nota_fiscal = :id_nota
 ORDER BY 1, 2
)SQL");
}

// Works as a check as much as a read: a row means the invoice's entry category meets the
// conditions below, and no row means it does not or that there is no such category.
QString CategoriaNotaEntrada()
{
    // The invoice must have origem 'ES', and its category must have atualiza_estoque_entrada at
    // 'N' and no cancellation movement type. A null in atualiza_estoque_entrada does not equal
    // 'N', so such a category is not returned.
    return QStringLiteral(R"SQL(
SELECT c.sequencial_categoria_entrada, c.descricao
  FROM korva_nfe.nota_fiscal n
  JOIN korva_mat.categoria_nota_entrada c ON n.categoria = c.sequencial_categoria_entrada
 WHERE n.id_nota_fiscal = :id_nota AND n.origem = 'ES'
   AND c.atualiza_estoque_entrada = 'N' AND c.tipo_movimentacao_cancelamento IS NULL
)SQL");
}

}  // namespace korva::edoc::sql
