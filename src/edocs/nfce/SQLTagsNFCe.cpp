/*
 * Builds the text of the SQL statements that supply a coupon's data for its fiscal document;
 * running them and binding their parameters is left to the caller. Most column aliases end in a
 * layout identifier, as in vprod_w07, so an alias is part of the result and not a free name.
 * Markers between percent signs are replaced before the text is returned, while names that begin
 * with a colon remain as parameters. Apart from ParteYBNFCe, each statement is tied to one coupon
 * by :P_ID_CUPOM.
 */
#include "src/edocs/nfce/SQLTagsNFCe.h"

namespace korva::edoc::sql {

namespace {

// A technical note's version is in force once the server's date reached the
// start the database gives; 01/01/2021 is the database's "no start known".
QString NotaVigente(const char* versao)
{
    // One arg call fills both places of %1, and the version enters unquoted, as the number 1.10.
    // The start must be later than the placeholder date and not later than the server's clock: a
    // start of 2021-01-01 00:00 fails the first half, and a future one fails the second. The outer
    // parentheses keep the pair together when it is joined to another condition by AND. A
    // statement that embeds this text also needs :EMPRESA, :MODELO_DOC and :AMBIENTE bound.
    return QStringLiteral("(korva_pdv.datavigencianotatecnica('2020.006', :EMPRESA, coalesce(:MODELO_DOC, '65'), %1, "
                          ":AMBIENTE) > TIMESTAMP '2021-01-01 00:00:00' AND "
                          "korva_pdv.datavigencianotatecnica('2020.006', :EMPRESA, coalesce(:MODELO_DOC, '65'), %1, "
                          ":AMBIENTE) <= korva.agora())")
        .arg(QLatin1String(versao));
}

}  // namespace

// Reads the coupon's company, document model, order category and e-mail. The company and model are
// also what the technical-note conditions take as :EMPRESA and :MODELO_DOC.
QString DadosCupomNFCe()
{
    // The left join keeps a coupon that has no document model, and the model then reads '65', the
    // same fallback the other statements apply to a null :MODELO_DOC. An unknown coupon gives no
    // row at all.
    return QStringLiteral(R"SQL(
SELECT c.codigo_empresa, coalesce(m.codigo, '65') AS modelo, c.sequencial_categoria_pedido, c.email
  FROM korva_pdv.cupom c
  LEFT JOIN korva_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd
 WHERE c.id_cupom = :P_ID_CUPOM
)SQL");
}

// Returns one row with the header, issuer and recipient. The lateral x reads pr and ent, so it
// must follow their joins. A document of eleven zeros is anonymous and blanks the recipient's name
// and address; otherwise 14 digits go to cnpj_e02, fewer to cpf_e03, and a rural property's CNPJ
// replaces both. In the number, complement, district, city and postcode, a property is used
// instead of the customer's record, without mixing the two. The operation name is that of the
// items with the largest gross sum, the lowest code winning a tie.
QString TagsNFCe()
{
    // x: the coupon's document and the rules every recipient column shares.
    return QStringLiteral(R"SQL(
SELECT :PTIPO_ENVIO || c.chave_acesso AS id_a03,
       CASE WHEN :PTIPO_ENVIO = 'NFE' THEN :PVERSAO_XML_NFE ELSE :PVERSAO_XML END AS versao_a02,
       substr(ce.codigo_ibge, 1, 2) AS cuf_b02,
       coalesce(c.senha_chave_acesso, c.id_cupom::text) AS cnf_b03,
       (SELECT substr(n.codigo_natureza_operacao || ' ' || n.descricao, 1, 60)
          FROM korva_pdv.cupom_item i
          JOIN korva_pdv.natureza_operacao n ON n.codigo_natureza_operacao = i.codigo_natureza_operacao
         WHERE i.id_cupom = c.id_cupom
         GROUP BY n.codigo_natureza_operacao, n.descricao
         ORDER BY sum(coalesce(i.valor_bruto, 0)) DESC, n.codigo_natureza_operacao
         LIMIT 1) AS natop_b04,
       CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN korva_pdv.retorna_forma_pgto_nfce(c.id_cupom)::text END AS indpag_b05,
       coalesce(:MODELO_DOC, '65') AS mod_b06,
       NULL::text AS mod_b06,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN c.serie ELSE c.serie_nfe END AS serie_b07,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN c.numero_cupom ELSE c.numero_documento END AS nnf_b08,
       CASE WHEN x.novo THEN korva_pdv.format_date_nfce(c.data_emissao) END AS dhemi_b09,
       CASE WHEN NOT x.novo
            THEN to_char(c.data_emissao, 'YYYY-MM-DD') || 'T' || to_char(c.data_emissao, 'HH24:MI:SS') END AS demi_b09,
       1 AS tpnf_b11,
       CASE WHEN x.novo THEN 1 END AS iddest_b11a,
       ce.codigo_ibge AS cmunfg_b12,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN 4 ELSE 1 END AS tpimp_b21,
       c.tipo_emissao_nfce AS tpemis_b22,
       substr(c.chave_acesso, 44, 1) AS cdv_b23,
       e.identificacao_ambiente_nfce AS tpamb_b24,
       '1' AS finnfe_b25,
       CASE WHEN x.novo THEN '1' END AS indfinal_b25a,
       CASE WHEN x.novo THEN '1' END AS indpres_b25b,
       CASE WHEN x.novo AND %NT110% THEN coalesce(cat.utiliza_intermediador, 0) END AS indintermed_b25c,
       0 AS procemi_b26,
       0 AS verproc_b27,
       lpad(korva_pdv.so_numero(e.cgc), 14, '0') AS cnpj_c02,
       e.razao_social AS xnome_c03,
       e.nome_fantasia AS xfant_c04,
       e.endereco AS xlgr_c06,
       coalesce(nullif(trim(e.numero), ''), 'SN') AS nro_c07,
       e.complemento AS xcpl_c08,
       e.bairro AS xbairro_c09,
       ce.codigo_ibge AS cmun_c10,
       ce.nome AS xmun_c11,
       ce.uf AS uf_c12,
       replace(e.cep, '-', '') AS cep_c13,
       '1058' AS cpais_c14,
       'BRASIL' AS xpais_c15,
       CASE WHEN korva_pdv.so_numero(e.telefone) <> ''
            THEN substr(lpad(korva_pdv.so_numero(e.telefone), 12, '0'), 2) END AS fone_c16,
       korva_pdv.so_numero(e.inscricao_estadual) AS ie_c17,
       e.regime_tributario AS crt_c21,
       CASE WHEN x.documento IS NULL OR x.anonimo THEN NULL
            WHEN x.cnpj_propriedade IS NOT NULL THEN x.cnpj_propriedade
            WHEN length(x.documento) = 14 AND coalesce(cc.uf, '') <> 'EX' THEN x.documento END AS cnpj_e02,
       CASE WHEN x.documento IS NULL OR x.anonimo OR x.cnpj_propriedade IS NOT NULL THEN NULL
            WHEN length(x.documento) < 14 AND coalesce(cc.uf, '') <> 'EX' THEN x.documento END AS cpf_e03,
       CASE WHEN x.anonimo THEN NULL
            WHEN e.identificacao_ambiente_nfce = 2 AND x.documento IS NOT NULL
            THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE ent.nome END AS xnome_e04,
       CASE WHEN NOT x.anonimo THEN coalesce(pr.endereco, CASE WHEN pr.id_propriedade_rural IS NULL THEN ent.endereco END) END AS xlgr_e06,
       CASE WHEN NOT x.anonimo AND x.tem_endereco
            THEN coalesce(nullif(trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.numero ELSE ent.numero END), ''),
                          'S/N') END AS nro_e07,
       CASE WHEN NOT x.anonimo THEN CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.complemento ELSE ent.complemento END END AS xcpl_e08,
       CASE WHEN NOT x.anonimo THEN CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.bairro ELSE ent.bairro END END AS xbairro_e09,
       CASE WHEN NOT x.anonimo THEN cd.codigo_ibge END AS cmun_e10,
       CASE WHEN NOT x.anonimo THEN initcap(cd.nome) END AS xmun_e11,
       CASE WHEN NOT x.anonimo THEN cd.uf END AS uf_e12,
       CASE WHEN NOT x.anonimo
            THEN replace(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.cep ELSE ent.cep END, '-', '') END AS cep_e13,
       CASE WHEN NOT x.anonimo AND x.tem_endereco THEN '1058' END AS cpais_e14,
       CASE WHEN NOT x.anonimo AND x.tem_endereco THEN 'BRASIL' END AS xpais_e15,
       CASE WHEN NOT x.anonimo
            THEN nullif(korva_pdv.so_numero(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.telefone
                                                 ELSE ent.telefone END), '') END AS fone_e16,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN NULL
            WHEN :PVERSAO_XML_NFE IN ('3.10', '4.00') AND x.ie_isenta THEN NULL
            ELSE nullif(korva_pdv.so_numero(x.ie), '') END AS ie_e17,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN CASE WHEN coalesce(:PVERSAO_XML, '') <> '3.00' THEN '9' END
            WHEN :PVERSAO_XML_NFE IN ('3.10', '4.00')
            THEN CASE WHEN cli.tipo_cliente IN ('E', 'F') OR cli.contribuinte_icms = 0 THEN '9'
                      WHEN x.ie_isenta THEN '2'
                      ELSE '1' END END AS indiedest_e16a,
       nullif(trim(cli.suframa), '') AS isuf_e18,
       c.observacoes AS infcpl_z03,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' AND coalesce(:PVERSAO_XML, '') <> '3.10'
            THEN korva_pdv.format_valor_nfce(coalesce((SELECT sum(i.valor_desoneracao_beneficio)
                                                         FROM korva_pdv.cupom_item i
                                                        WHERE i.id_cupom = c.id_cupom), 0), 2) END AS vicmsdeson_w04a,
       CASE WHEN coalesce(:PVERSAO_XML, '') <> '3.10' THEN '0.00' END AS vfcp_w04h,
       p.resp_tecnico_cnpj AS cnpj_zd02,
       p.resp_tecnico_contato AS xcontato_zd04,
       p.resp_tecnico_email AS email_zd05,
       p.resp_tecnico_fone AS fone_zd06,
       c.id_cupom AS id_cupom
  FROM korva_pdv.cupom c
  LEFT JOIN korva_pdv.categoria_pedido cat ON cat.sequencial_categoria_pedido = c.sequencial_categoria_pedido
  LEFT JOIN korva_pdv.parametros p ON p.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.cidade ce ON ce.id_cidade = e.id_cidade
  LEFT JOIN korva_pdv.cliente cli ON cli.sequencial_cliente = c.sequencial_cliente
  LEFT JOIN korva_pdv.entidade ent ON ent.id_entidade = cli.id_entidade
  LEFT JOIN korva_pdv.cidade cc ON cc.id_cidade = ent.id_cidade
  LEFT JOIN korva_pdv.parametro_empresa pe ON pe.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural
  LEFT JOIN korva_pdv.cidade cd ON cd.id_cidade = CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.id_cidade
                                                       ELSE ent.id_cidade END
 CROSS JOIN LATERAL (
       SELECT nullif(trim(c.cpf), '') AS documento,
              coalesce(trim(c.cpf) = '00000000000', false) AS anonimo,
              CASE WHEN nullif(trim(c.cpf), '') IS NOT NULL
                   THEN nullif(korva_pdv.so_numero(pr.cnpj), '') END AS cnpj_propriedade,
              (pr.id_propriedade_rural IS NOT NULL OR ent.id_entidade IS NOT NULL) AS tem_endereco,
              coalesce(nullif(trim(c.inscricao_estadual), ''), ent.inscricao_estadual) AS ie,
              (upper(trim(coalesce(nullif(trim(c.inscricao_estadual), ''), ent.inscricao_estadual, ''))) IN ('ISENTO', 'ISENTA', '')
               OR korva_pdv.so_numero(coalesce(nullif(trim(c.inscricao_estadual), ''), ent.inscricao_estadual, '')) = '')
                  AS ie_isenta,
              (:PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00')) AS novo) x
 WHERE c.id_cupom = :P_ID_CUPOM
)SQL")
        .replace(QStringLiteral("%NT110%"), NotaVigente("1.10"));
}

// Adds up the coupon's items into the document totals. The grouping is by coupon and tax regime,
// so a coupon with items gives one row and a coupon without items gives none. Columns whose
// version test fails come back null instead of zero; the IS NULL beside each test is needed
// because comparing a null version with <> is not true.
QString TagsNFCeSomaTotais()
{
    // The coalesce around each amount is needed because a single null would make the item's whole
    // expression null, and sum would then skip that item. For vnf_w16, gross 100, discounts 10 and
    // 2, substitution tax 3, surcharge 5 and IPI 1 give 97. The base vbc_w03 is written as 0.00
    // for regime 1 when :PEXISTECST900 is 0. For the approximate taxes, an item uses its own
    // approximate value when that is above zero and its total otherwise.
    return QStringLiteral(R"SQL(
SELECT CASE WHEN coalesce(sum(CASE WHEN i.icms_cst IN (%ICMS%) THEN i.icms_base END), 0) = 0
              OR (e.regime_tributario = 1 AND :PEXISTECST900 = 0) THEN '0.00'
            ELSE korva_pdv.format_valor_nfce(sum(CASE WHEN i.icms_cst IN (%ICMS%) THEN i.icms_base END), 2) END AS vbc_w03,
       korva_pdv.format_valor_nfce(coalesce(sum(CASE WHEN i.icms_cst IN (%ICMS%) THEN i.icms_valor END), 0), 2) AS vicms_w04,
       korva_pdv.format_valor_nfce(coalesce(sum(CASE WHEN i.icms_cst IN (%ST%) THEN i.icms_st_base END), 0), 2) AS vbcst_w05,
       korva_pdv.format_valor_nfce(coalesce(sum(i.icms_st_valor), 0), 2) AS vst_w06,
       CASE WHEN :PVERSAO_XML_NFE <> '3.10' OR :PVERSAO_XML_NFE IS NULL THEN '0.00' END AS vfcpst_w06a,
       CASE WHEN :PVERSAO_XML_NFE <> '3.10' OR :PVERSAO_XML_NFE IS NULL THEN '0.00' END AS vfcpstret_w06b,
       korva_pdv.format_valor_nfce(coalesce(sum(i.valor_bruto), 0), 2) AS vprod_w07,
       '0.00' AS vii_w11,
       korva_pdv.format_valor_nfce(coalesce(sum(i.ipi_valor), 0), 2) AS vipi_w12,
       CASE WHEN :PVERSAO_XML_NFE <> '3.10' OR :PVERSAO_XML_NFE IS NULL
            THEN korva_pdv.format_valor_nfce(0, 2) END AS vipidevol_w12a,
       korva_pdv.format_valor_nfce(coalesce(sum(i.pis_valor), 0), 2) AS vpis_w13,
       korva_pdv.format_valor_nfce(coalesce(sum(i.cofins_valor), 0), 2) AS vcofins_w14,
       korva_pdv.format_valor_nfce(coalesce(sum(coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_rateado, 0)), 0), 2)
           AS voutro_w15,
       korva_pdv.format_valor_nfce(coalesce(sum(coalesce(i.valor_desconto, 0) + coalesce(i.valor_desconto_rateado, 0)), 0), 2)
           AS vdesc_w10,
       korva_pdv.format_valor_nfce(coalesce(sum(coalesce(i.valor_bruto, 0) - coalesce(i.valor_desconto, 0)
                                                - coalesce(i.valor_desconto_rateado, 0) + coalesce(i.icms_st_valor, 0)
                                                + coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_rateado, 0)
                                                + coalesce(i.ipi_valor, 0)), 0), 2) AS vnf_w16,
       korva_pdv.format_valor_nfce(coalesce(sum(CASE WHEN i.valor_tributos_aproximado > 0 THEN i.valor_tributos_aproximado
                                                     ELSE i.valor_total_tributos END), 0), 2) AS vtottrib_w16a,
       korva_pdv.format_valor_nfce(coalesce(sum(i.valor_desoneracao_beneficio), 0), 2) AS vicmsdeson_w04a,
       CASE WHEN :PVERSAO_XML_NFE <> '3.10' OR :PVERSAO_XML_NFE IS NULL THEN '0.00' END AS vfcp_w04h,
       '0.00' AS vfrete_w08,
       '0.00' AS vseg_w09,
       9 AS modfrete_x02,
       i.id_cupom AS id_cupom
  FROM korva_pdv.cupom_item i
  JOIN korva_pdv.cupom c ON c.id_cupom = i.id_cupom
  LEFT JOIN korva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa
 WHERE i.id_cupom = :P_ID_CUPOM
 GROUP BY i.id_cupom, e.regime_tributario
)SQL")
        .replace(QStringLiteral("%ICMS%"),
                 QStringLiteral("'000','010','020','051','070','090','100','110','120','151','170','190','200','210',"
                                "'220','251','270','290','900'"))
        .replace(QStringLiteral("%ST%"), QStringLiteral("'010','030','070','090','110','130','170','190','201','202',"
                                                        "'210','230','270','290','900'"));
}

// Returns one row per item, numbered from 1 in order of insertion with the item id as tie-breaker,
// so repeated runs over unchanged items give the same numbers. The product, its tax classification
// and the company are left joins, so an item stays in the result when one of them is missing.
// Which layout version applies is decided by the coupon's own tipo_nota, not by a send-type
// parameter as in TagsNFCe.
QString TagsNFCeItem()
{
    // The text is not const because the markers are replaced in it below. Its line breaks matter:
    // one of them ends the SQL comment inside it, and joining the lines would comment out the
    // rest. A three-digit tax code is split, so '020' gives '20' in cst_n12, while codes of the
    // %SN% list go whole to csosn_n12a. For PIS and COFINS, '01' and '02' carry base and rate,
    // '03' carries quantity, '04' to '09' in the list carry none of these, and a code outside the
    // list, such as '49', is treated like '01'.
    QString sql = QStringLiteral(R"SQL(
SELECT x.nitem AS nitem_h02,
       -- Layout 4 wants the GTIN or, for a product without one, "SEM GTIN".
       CASE WHEN x.layout3 THEN ' ' ELSE coalesce(nullif(trim(i.codigo_barra), ''), 'SEM GTIN') END AS cean_i03,
       p.codigo_produto AS cprod_i02,
       CASE WHEN e.identificacao_ambiente_nfce = 2 AND x.nitem = 1
            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE p.descricao END AS xprod_i04,
       CASE WHEN cf.ncm = '99' THEN '99' ELSE lpad(replace(cf.ncm, '.', ''), 8, '0') END AS ncm_i05,
       lpad(replace(cf.cest, '.', ''), 7, '0') AS cest_i05c,
       NULL::text AS indescala_i05d,
       NULL::text AS cnpjfab_i05e,
       CASE WHEN NOT x.layout3 THEN i.codigo_beneficio_icms END AS cbenef_i05f,
       NULL::text AS extipi_i06,
       i.codigo_natureza_operacao AS cfop_i08,
       p.unidade AS ucom_i09,
       korva_pdv.format_valor_nfce(i.quantidade, 4) AS qcom_i10,
       korva_pdv.format_valor_nfce(i.valor_unitario, 2) AS vuncom_i10a,
       korva_pdv.format_valor_nfce(i.valor_bruto, 2) AS vprod_i11,
       CASE WHEN NOT x.layout3 THEN coalesce(nullif(trim(i.codigo_barra), ''), 'SEM GTIN') END AS ceantrib_i12,
       p.unidade AS utrib_i13,
       korva_pdv.format_valor_nfce(i.quantidade, 4) AS qtrib_i14,
       korva_pdv.format_valor_nfce(i.valor_unitario, 2) AS vuntrib_i14a,
       CASE WHEN i.icms_cst IN (%ORIG%) THEN CASE WHEN i.origem = 9 THEN 0 ELSE i.origem END END AS orig_n11,
       CASE WHEN i.icms_cst IN (%CST%) THEN substr(i.icms_cst, 2, 2) END AS cst_n12,
       CASE WHEN i.icms_cst IN (%ICMS%) THEN i.origem END AS modbc_n13,
       CASE WHEN i.icms_cst IN (%ICMS%) THEN korva_pdv.format_valor_nfce(i.icms_base, 2) END AS vbc_n15,
       CASE WHEN i.icms_cst IN (%ICMS%) THEN korva_pdv.format_valor_nfce(i.icms_aliquota, 2) END AS picms_n16,
       CASE WHEN i.icms_cst IN (%ICMS%) THEN korva_pdv.format_valor_nfce(i.icms_valor, 2) END AS vicms_n17,
       NULL::text AS vbcfcp_n17a,
       NULL::text AS pfcp_n17b,
       NULL::text AS vfcp_n17c,
       NULL::text AS vbcfcpst_n23a,
       NULL::text AS pfcpst_n23b,
       NULL::text AS vfcpst_n23d,
       NULL::text AS pst_n26a,
       NULL::text AS vicmssubstituto_n26b,
       NULL::text AS vbcfcpstret_n27a,
       NULL::text AS pfcpstret_n27b,
       NULL::text AS vfcpstret_n27d,
       CASE WHEN NOT x.layout3 AND i.valor_desoneracao_beneficio > 0 AND i.icms_cst IN (%DESON%)
            THEN korva_pdv.format_valor_nfce(i.valor_desoneracao_beneficio, 2) END AS vicmsdeson_n28a,
       CASE WHEN NOT x.layout3
             AND ((substr(i.icms_cst, 2, 2) IN ('30', '40', '41', '51') AND coalesce(i.valor_desoneracao_beneficio, 0) > 0)
                  OR (nullif(trim(i.codigo_beneficio_icms), '') IS NOT NULL
                      AND coalesce(i.valor_desoneracao_beneficio, 0) > 0 AND i.icms_modalidade IS NOT NULL))
            THEN i.icms_modalidade END AS motdesicms_n28,
       CASE WHEN i.icms_cst IN (%STN%) THEN i.icms_modalidade END AS modbcst_n18,
       CASE WHEN i.icms_cst IN ('201', '202') THEN korva_pdv.format_valor_nfce(i.icms_st_margem_lucro, 2) END AS pmvast_n19,
       CASE WHEN i.icms_cst IN (%STN%) THEN korva_pdv.format_valor_nfce(i.icms_st_base, 2) END AS vbcst_n21,
       CASE WHEN i.icms_cst IN (%STN%) THEN korva_pdv.format_valor_nfce(i.icms_aliquota, 2) END AS picmsst_n22,
       CASE WHEN i.icms_cst IN (%STN%) THEN korva_pdv.format_valor_nfce(i.icms_st_valor, 2) END AS vicmsst_n23,
       CASE WHEN i.icms_cst IN (%RED%) THEN korva_pdv.format_valor_nfce(nullif(i.icms_aliquota_reducao, 0), 2) END AS predbc_n14,
       CASE WHEN i.icms_cst IN (%SN%) THEN i.icms_cst END AS csosn_n12a,
       CASE WHEN i.icms_cst IN ('101', '201', '900')
            THEN korva_pdv.format_valor_nfce(nullif(i.icms_credito_sn_aliquota, 0), 2) END AS pcredsn_n29,
       CASE WHEN i.icms_cst IN ('101', '201', '900')
            THEN korva_pdv.format_valor_nfce(nullif(i.icms_credito_sn_valor, 0), 2) END AS vcredicmssn_n30,
       CASE WHEN x.nfe THEN '999' END AS cenq_o06,
       CASE WHEN x.nfe AND i.ipi_valor > 0 THEN right(i.ipi_cst, 2) END AS cst_o09,
       CASE WHEN x.nfe THEN korva_pdv.format_valor_nfce(i.ipi_base, 2) END AS vbc_o10,
       CASE WHEN x.nfe THEN korva_pdv.format_valor_nfce(i.ipi_aliquota, 2) END AS pipi_o13,
       CASE WHEN x.nfe THEN korva_pdv.format_valor_nfce(i.ipi_valor, 2) END AS vipi_o14,
       i.pis_cst AS cst_q06,
       CASE WHEN i.pis_cst IN ('01', '02') OR i.pis_cst NOT IN (%PISLISTA%)
            THEN korva_pdv.format_valor_nfce(i.pis_base, 2) END AS vbc_q07,
       CASE WHEN i.pis_cst IN ('01', '02') OR i.pis_cst NOT IN (%PISLISTA%)
            THEN korva_pdv.format_valor_nfce(i.pis_aliquota, 2) END AS ppis_q08,
       CASE WHEN i.pis_cst IN ('01', '02', '03') OR i.pis_cst NOT IN (%PISLISTA%)
            THEN korva_pdv.format_valor_nfce(i.pis_valor, 2) END AS vpis_q09,
       CASE WHEN i.pis_cst = '03' THEN korva_pdv.format_valor_nfce(i.pis_quantidade, 4) END AS qbcprod_q10,
       CASE WHEN i.pis_cst = '03' THEN korva_pdv.format_valor_nfce(i.pis_valor, 2) END AS valiqprod_q11,
       i.cofins_cst AS cst_s06,
       CASE WHEN i.cofins_cst IN ('01', '02') OR i.cofins_cst NOT IN (%PISLISTA%)
            THEN korva_pdv.format_valor_nfce(i.cofins_base, 2) END AS vbc_s07,
       CASE WHEN i.cofins_cst IN ('01', '02') OR i.cofins_cst NOT IN (%PISLISTA%)
            THEN korva_pdv.format_valor_nfce(i.cofins_aliquota, 2) END AS pcofins_s08,
       CASE WHEN i.cofins_cst IN ('01', '02', '03') OR i.cofins_cst NOT IN (%PISLISTA%)
            THEN korva_pdv.format_valor_nfce(i.cofins_valor, 2) END AS vcofins_s11,
       CASE WHEN i.cofins_cst = '03' THEN korva_pdv.format_valor_nfce(i.cofins_quantidade, 2) END AS qbcprod_s09,
       CASE WHEN i.cofins_cst = '03' THEN korva_pdv.format_valor_nfce(i.cofins_valor, 2) END AS valiqprod_s10,
       CASE WHEN coalesce(i.valor_desconto, 0) + coalesce(i.valor_desconto_rateado, 0) <> 0
            THEN korva_pdv.format_valor_nfce(coalesce(i.valor_desconto, 0) + coalesce(i.valor_desconto_rateado, 0), 2)
       END AS vdesc_i17,
       CASE WHEN coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_rateado, 0) <> 0
            THEN korva_pdv.format_valor_nfce(coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_rateado, 0), 2)
       END AS voutro_i17a,
       1 AS indtot_i17b,
       korva_pdv.format_valor_nfce(CASE WHEN i.valor_tributos_aproximado > 0 THEN i.valor_tributos_aproximado
                                        ELSE i.valor_total_tributos END, 2) AS vtottrib_m02,
       i.id_cupom AS id_cupom
  FROM (SELECT s.*, row_number() OVER (ORDER BY s.sequencial_ins, s.id_cupom_item) AS nitem
          FROM korva_pdv.cupom_item s WHERE s.id_cupom = :P_ID_CUPOM) i
  JOIN korva_pdv.cupom c ON c.id_cupom = i.id_cupom
  CROSS JOIN LATERAL (
       SELECT i.nitem,
              substr(CASE WHEN c.tipo_nota = 'NFE' THEN :PVERSAO_XML_NFE ELSE :PVERSAO_XML END, 1, 1) = '3' AS layout3,
              coalesce(c.tipo_nota = 'NFE', false) AS nfe) x
  LEFT JOIN korva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.produto p ON p.sequencial_produto = i.sequencial_produto
  LEFT JOIN korva_pdv.classificacao_fiscal cf ON cf.id_classificacao_fiscal = p.id_classificacao_fiscal
 ORDER BY x.nitem
)SQL");
    // Turns codes separated by blanks into the inside of an SQL IN list: "01 02" becomes
    // '01','02'. The parentheses are already in the statement. The values are not escaped, which
    // suits the fixed literals passed below but not text from outside.
    const auto lista = [](const char* cods) {
        QStringList l;
        // The split happens at every single blank, so two in a row or one at the end would add an
        // empty code. For the same reason a literal continued on the next line must end in a
        // blank: without it, "160" and "170" would fuse into one code, 160170.
        for (const QString& c : QString::fromLatin1(cods).split(QLatin1Char(' ')))
            l << QLatin1Char('\'') + c + QLatin1Char('\'');
        // Commas go only between the codes, since SQL rejects a trailing one.
        return l.join(QLatin1Char(','));
    };
    // Each call replaces every occurrence of its marker, and no list contains a percent sign, so
    // the order of the calls is free. The lists decide which columns a code fills: '020' is in
    // %ORIG%, %CST%, %ICMS%, %RED% and %DESON%, '060' only in the first two, and '102' only in
    // %ORIG% and %SN%. A new code therefore has to be considered for each list. %ICMS% holds the
    // same codes as in TagsNFCeSomaTotais; changing one alone would make the total base differ
    // from the items shown.
    return sql.replace(QStringLiteral("%ORIG%"),
                       lista("000 010 020 030 040 041 050 051 060 070 090 100 101 102 110 120 130 140 141 150 151 160 "
                             "170 190 200 201 202 210 220 230 240 241 250 251 260 270 290 500 900"))
        .replace(QStringLiteral("%CST%"),
                 lista("000 010 020 030 040 041 050 051 060 070 090 100 110 120 130 140 141 150 151 160 170 190 200 "
                       "210 220 230 240 241 250 251 260 270 290"))
        .replace(QStringLiteral("%ICMS%"),
                 lista("000 010 020 051 070 090 100 110 120 151 170 190 200 210 220 251 270 290 900"))
        .replace(QStringLiteral("%STN%"), lista("010 030 070 110 130 170 190 201 202 210 230 270 290 900"))
        .replace(QStringLiteral("%RED%"), lista("020 051 070 090 120 151 170 190 220 251 270 290 900"))
        .replace(QStringLiteral("%SN%"), lista("101 102 201 202 500 900"))
        .replace(QStringLiteral("%DESON%"),
                 lista("020 030 040 041 050 070 090 120 130 140 141 150 170 190 220 230 240 241 250 270 290"))
        .replace(QStringLiteral("%PISLISTA%"), lista("01 02 03 04 06 07 08 09"));
}

// Returns one row per receipt of the coupon, cards first and then the others, each group by
// receipt id. A receipt of origin 'T' counts only when it has a 'CRT' operation and no 'CNC' one;
// an origin of 'M' or null counts without that check. With a null origin the cartao flag is null
// as well, which the CASE expressions treat as not a card.
QString ParteNFCe()
{
    // In version 3 the cash amount goes out as stored and vtroco_ya09 is null; otherwise change is
    // added back, so a cash receipt of 50 with change of 8 gives 58 and 8. The card brand takes
    // the first pattern that fits, and order counts: the pattern of '07' contains that of '17' and
    // must come before it. The patterns are upper case because bandeira is upper-cased in the
    // subquery. When looking up an operator by name, a blank name is excluded, as it would
    // otherwise match every description.
    return QStringLiteral(R"SQL(
SELECT r.codigo AS tpag_ya02,
       CASE WHEN %NT120% AND r.codigo = '99' THEN coalesce(r.desc_cupom, r.desc_forma) END AS xpag_ya02a,
       korva_pdv.format_valor_nfce(CASE WHEN substr(:PVERSAO_XML, 1, 1) = '3' THEN r.valor
                                        WHEN r.codigo = '01' THEN r.valor + coalesce(r.valor_troco, 0)
                                        ELSE r.valor END, 2) AS vpag_ya03,
       CASE WHEN r.cartao THEN 1 WHEN r.codigo IN ('03', '04') THEN 2 END AS tpintegra_ya04a,
       CASE WHEN %NT110%
            THEN CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED
                      WHEN r.cartao THEN coalesce(
                          (SELECT en.cpf_cnpj FROM korva_pdv.operadora_cartao o
                             JOIN korva_pdv.entidade en ON en.id_entidade = o.id_entidade
                            WHERE o.id_operadora_cartao = r.id_operadora_cartao),
                          (SELECT en.cpf_cnpj FROM korva_pdv.operadora_cartao o
                             JOIN korva_pdv.entidade en ON en.id_entidade = o.id_entidade
                            WHERE o.rede = r.rede AND nullif(trim(r.nome_adquirente), '') IS NOT NULL
                              AND upper(o.descricao) LIKE '%' || upper(trim(r.nome_adquirente)) || '%'
                            ORDER BY o.id_operadora_cartao LIMIT 1)) END END AS cnpj_ya05,
       CASE WHEN r.cartao THEN
            CASE WHEN r.bandeira LIKE '%VISA%' THEN '01' WHEN r.bandeira LIKE '%MASTERCARD%' THEN '02'
                 WHEN r.bandeira LIKE '%AMERICAN%EXPRESS%' THEN '03' WHEN r.bandeira LIKE '%SOROCRED%' THEN '04'
                 WHEN r.bandeira LIKE '%DINERS%CLUB%' THEN '05' WHEN r.bandeira LIKE '%ELO%' THEN '06'
                 WHEN r.bandeira LIKE '%HIPERCARD%' THEN '07' WHEN r.bandeira LIKE '%AURA%' THEN '08'
                 WHEN r.bandeira LIKE '%CABAL%' THEN '09' WHEN r.bandeira LIKE '%ALELO%' THEN '10'
                 WHEN r.bandeira LIKE '%BANES CARD%' THEN '11' WHEN r.bandeira LIKE '%CALCARD%' THEN '12'
                 WHEN r.bandeira LIKE '%CREDZ%' THEN '13' WHEN r.bandeira LIKE '%DISCOVER%' THEN '14'
                 WHEN r.bandeira LIKE '%GOODCARD%' THEN '15' WHEN r.bandeira LIKE '%GREENCARD%' THEN '16'
                 WHEN r.bandeira LIKE '%HIPER%' THEN '17' WHEN r.bandeira LIKE '%JCB%' THEN '18'
                 WHEN r.bandeira LIKE '%MAIS%' THEN '19' WHEN r.bandeira LIKE '%MAXVAN%' THEN '20'
                 WHEN r.bandeira LIKE '%POLICARD%' THEN '21' WHEN r.bandeira LIKE '%REDECOMPRAS%' THEN '22'
                 WHEN r.bandeira LIKE '%SODEXO%' THEN '23' WHEN r.bandeira LIKE '%VALECARD%' THEN '24'
                 WHEN r.bandeira LIKE '%VEROCHEQUE%' THEN '25' WHEN r.bandeira LIKE '%VR%' THEN '26'
                 WHEN r.bandeira LIKE '%TICKET%' THEN '27' ELSE '99' END END AS tband_ya06,
       CASE WHEN r.cartao THEN r.protocolo_autorizacao END AS caut_ya07,
       CASE WHEN substr(:PVERSAO_XML, 1, 1) = '3' THEN NULL
            WHEN r.codigo = '01' THEN korva_pdv.format_valor_nfce(coalesce(r.valor_troco, 0), 2) END AS vtroco_ya09,
       r.id_cupom AS id_cupom
  FROM (SELECT rc.id_cupom, rc.id_cupom_recebimento, rc.valor, rc.id_operadora_cartao, rc.rede, rc.nome_adquirente,
               rc.protocolo_autorizacao, fp.codigo_forma_pgto_sefaz AS codigo,
               fp.desc_meio_pagamento_sefaz AS desc_forma, c.desc_meio_pagamento_sefaz AS desc_cupom, c.valor_troco,
               rc.origem = 'T' AS cartao,
               upper(coalesce(oc.descricao, rc.nome_adquirente, '')) AS bandeira
          FROM korva_pdv.cupom_recebimento rc
          JOIN korva_pdv.cupom c ON c.id_cupom = rc.id_cupom
          LEFT JOIN korva_pdv.forma_pagamento fp ON fp.id_forma_pagamento = rc.id_forma_pagamento
          LEFT JOIN korva_pdv.operadora_cartao oc ON oc.id_operadora_cartao = rc.id_operadora_cartao
         WHERE rc.id_cupom = :P_ID_CUPOM
           AND ((rc.origem = 'T'
                 AND EXISTS (SELECT 1 FROM korva_pdv.tef_operacao t
                              WHERE t.id_cupom_recebimento = rc.id_cupom_recebimento AND t.tipo = 'CRT')
                 AND NOT EXISTS (SELECT 1 FROM korva_pdv.tef_operacao t
                                  WHERE t.id_cupom_recebimento = rc.id_cupom_recebimento AND t.tipo = 'CNC'))
                OR rc.origem IS NULL OR rc.origem = 'M')) r
 ORDER BY CASE WHEN r.cartao THEN 0 ELSE 1 END, r.id_cupom_recebimento
)SQL")
        .replace(QStringLiteral("%NT110%"), NotaVigente("1.10"))
        .replace(QStringLiteral("%NT120%"), NotaVigente("1.20"));
}

// Supplies the intermediary's block from parameters alone, without reading a table or needing the
// coupon's id. It gives exactly one row, and both data columns are null unless :ENVIOU_B25C is
// '1'. ParteNFCe reads the same flag and :CNPJ_INTERMED for cnpj_ya05, so both statements must be
// bound with the same values or the payment and the intermediary's block would disagree.
QString ParteYBNFCe()
{
    // The casts give the two parameters a type, since no table column is there to suggest one. The
    // constant in chave keeps the row identifiable even when the other columns are null.
    return QStringLiteral(R"SQL(
SELECT CASE WHEN :ENVIOU_B25C = '1' THEN CAST(:CNPJ_INTERMED AS text) END AS cnpj_yb02,
       CASE WHEN :ENVIOU_B25C = '1' THEN CAST(:ID_PERFIL AS text) END AS idcadinttran_yb03,
       'FIXO' AS chave
)SQL");
}

// The alias is in double quotes because PostgreSQL folds an unquoted name to lower case, and the
// mixed spelling would be lost. The change is passed to the formatter without a coalesce, unlike
// in ParteNFCe, so a coupon without a change value hands it a null.
QString TagsNFCeExtra()
{
    // A command of the manager, not a layout tag: spelled as the manager reads it.
    return QStringLiteral(R"SQL(
SELECT korva_pdv.format_valor_nfce(c.valor_troco, 2) AS "ValorTroco",
       c.id_cupom AS id_cupom
  FROM korva_pdv.cupom c
 WHERE c.id_cupom = :P_ID_CUPOM
)SQL");
}

// Tells whether the coupon has an item with tax code 900, the fact that TagsNFCeSomaTotais
// receives as :PEXISTECST900 when it decides on the tax base for regime 1.
QString ExisteCST900NFCe()
{
    // An aggregate without GROUP BY returns one row even when nothing matches. The answer is
    // therefore in the value, not in the row count: existe holds the coupon's id when such an item
    // exists and null when none does. The caller has to turn that null into 0 for the comparison
    // in the totals.
    return QStringLiteral("SELECT max(i.id_cupom) AS existe FROM korva_pdv.cupom_item i "
                          "WHERE i.id_cupom = :P_ID_CUPOM AND i.icms_cst = '900'");
}

// Reads the coupon's cancellation date and reason together with its situation, number, issue date
// and access key. It does not filter by situation, so a coupon that was not cancelled is returned
// too, with whatever its cancellation columns hold.
QString CancelamentoCupom()
{
    // The names are unquoted, so PostgreSQL folds them to lower case: the schema is the same
    // korva_pdv as in the other statements, and the result columns come back as cancelamento_data,
    // situacao and so on.
    return QStringLiteral(R"SQL(SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM,
       DATA_EMISSAO, CHAVE_ACESSO, ID_CUPOM
  FROM KORVA_PDV.CUPOM
 WHERE ID_CUPOM = :P_ID_CUPOM)SQL");
}

}  // namespace korva::edoc::sql
