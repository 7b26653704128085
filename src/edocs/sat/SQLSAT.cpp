/*
 * Returns the PostgreSQL statements that read a coupon's SAT settings, build the tag values of its
 * CF-e text and write the outcome back to korva_pdv.cupom. The functions keep no state and run
 * nothing: the caller binds the named parameters and executes the text. The tag queries shape the
 * values themselves, with tag names as column aliases and money already formatted as text, so
 * changing an alias or a format changes what goes into the CF-e. Their last column is the fixed
 * mark #FIM TAGS#, so new tags belong before it.
 */
#include "src/edocs/sat/SQLSAT.h"

namespace korva::edoc::sat::sql {

// Left joins keep the coupon's row when its PDV, company parameters, customer or city is missing;
// those columns then come as null and the reader has to check them. The rural property is chosen
// by the presence of its row, not field by field: a property with a null bairro gives null, not
// the customer's bairro. The city join makes the same choice, so street and city come from one
// source. INFORMADO_CLIENTE is 0 only for a cpf of eleven zeros; a null cpf takes the ELSE and
// gives 1.
QString ParametrosCupom()
{
    return QStringLiteral(R"SQL(
SELECT c.sequencial_pdv, c.numero_cupom, c.chave_acesso, c.situacao, c.criacao_user, c.tipo_emissao_nfce,
       pdv.nfce_impressora, pdv.sat_serie, pdv.sat_porta, pdv.sat_ip, pdv.sat_versao, pdv.sat_sign_ac,
       pdv.forma_impressao, p.sat_delimitador, p.cnpj_software_house, pe.sat_id_modelo_documento,
       CASE WHEN c.cpf = '00000000000' THEN 0 ELSE 1 END AS informado_cliente,
       CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.endereco ELSE ent.endereco END AS cli_end,
       CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.bairro ELSE ent.bairro END AS cli_bairro,
       initcap(trim(cd.nome)) AS cli_muni,
       cd.uf AS cli_uf
  FROM korva_pdv.cupom c
  LEFT JOIN korva_pdv.pdv pdv ON pdv.sequencial_pdv = c.sequencial_pdv
  LEFT JOIN korva_pdv.parametros p ON p.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.parametro_empresa pe ON pe.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.cliente cli ON cli.sequencial_cliente = c.sequencial_cliente
  LEFT JOIN korva_pdv.entidade ent ON ent.id_entidade = cli.id_entidade
  LEFT JOIN korva_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural
  LEFT JOIN korva_pdv.cidade cd ON cd.id_cidade = CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.id_cidade
                                                       ELSE ent.id_cidade END
 WHERE c.id_cupom = :ID_CUPOM
)SQL");
}

// Needs no coupon, so the communication settings can be read without a sale. An unknown number
// gives no row at all, not a row of nulls.
QString ParametroPDV()
{
    return QStringLiteral(R"SQL(
SELECT sat_porta, sat_ip, sequencial_pdv, nfce_impressora, sat_serie, forma_impressao
  FROM korva_pdv.pdv
 WHERE sequencial_pdv = :SEQUENCIAL_PDV
)SQL");
}

// Test mode (identificacao_ambiente_nfce = 2, null counting as false) swaps both CNPJs and the IE
// for fixed values. A 14-character cpf goes to E02 with E03 null, an 11-character one to E03 with
// a space in E02, and eleven zeros to neither. A rural property's own CNPJ takes E02 and empties
// E03, provided cpf is not null. Without it, a customer of uf EX gets no document. Coupons with
// the eleven zeros carry null address tags. The lateral select returns exactly one row, so it
// names these conditions without multiplying the coupon.
QString TagsSAT()
{
    // x: the test environment and the buyer's document rules.
    return QStringLiteral(R"SQL(
SELECT trim(pdv.sat_versao) AS "versaoDadosEnt_A03",
       CASE WHEN x.teste THEN '22222222222222' ELSE p.cnpj_software_house END AS "CNPJ_B11",
       trim(pdv.sat_sign_ac) AS "signAC_B12",
       lpad(c.sequencial_pdv::text, 3, '0') AS "numeroCaixa_B14",
       CASE WHEN x.teste THEN '11111111111111' ELSE lpad(korva_pdv.so_numero(e.cgc), 14, '0') END AS "CNPJ_C02",
       CASE WHEN x.teste THEN '111111111111'
            ELSE coalesce(nullif(korva_pdv.so_numero(e.inscricao_estadual), ''), ' ') END AS "IE_C12",
       ' '::text AS "IM_C13",
       ' '::text AS "cRegTribISSQN_C15",
       'N'::text AS "indRatISSQN_C16",
       CASE WHEN x.cnpj_propriedade IS NULL
            THEN CASE WHEN length(c.cpf) = 14 AND c.cpf <> '00000000000' AND coalesce(cc.uf, '') <> 'EX'
                      THEN c.cpf ELSE ' ' END
            WHEN c.cpf IS NOT NULL THEN x.cnpj_propriedade END AS "CNPJ_E02",
       CASE WHEN x.cnpj_propriedade IS NULL
             AND length(c.cpf) < 14 AND c.cpf <> '00000000000' AND coalesce(cc.uf, '') <> 'EX' THEN c.cpf END AS "CPF_E03",
       ent.nome AS "XNOME_E04",
       CASE WHEN NOT x.anonimo THEN trim(CASE WHEN x.tem_propriedade THEN pr.endereco ELSE ent.endereco END) END AS "xLgr_G02",
       CASE WHEN NOT x.anonimo
            THEN coalesce(trim(CASE WHEN x.tem_propriedade THEN pr.numero ELSE ent.numero END), 'S/N') END AS "nro_G03",
       NULL::text AS "xCpl_G04",
       CASE WHEN NOT x.anonimo THEN CASE WHEN x.tem_propriedade THEN pr.bairro ELSE ent.bairro END END AS "xBairro_G05",
       CASE WHEN NOT x.anonimo THEN initcap(trim(cd.nome)) END AS "xMun_G06",
       CASE WHEN NOT x.anonimo THEN cd.uf END AS "UF_G07",
       korva_pdv.format_valor_nfce(CASE WHEN c.valor_aproximado_tributos > 0 THEN c.valor_aproximado_tributos
                                        ELSE c.valor_total_tributos END, 2) AS "vCFeLei12741_W22",
       '#FIM TAGS#'::text AS "FIM"
  FROM korva_pdv.cupom c
  LEFT JOIN korva_pdv.parametros p ON p.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa
  LEFT JOIN korva_pdv.pdv pdv ON pdv.sequencial_pdv = c.sequencial_pdv
  LEFT JOIN korva_pdv.cliente cli ON cli.sequencial_cliente = c.sequencial_cliente
  LEFT JOIN korva_pdv.entidade ent ON ent.id_entidade = cli.id_entidade
  LEFT JOIN korva_pdv.cidade cc ON cc.id_cidade = ent.id_cidade
  LEFT JOIN korva_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural
  LEFT JOIN korva_pdv.cidade cd ON cd.id_cidade = CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.id_cidade
                                                       ELSE ent.id_cidade END
 CROSS JOIN LATERAL (
       SELECT coalesce(e.identificacao_ambiente_nfce = 2, false) AS teste,
              coalesce(c.cpf = '00000000000', false) AS anonimo,
              pr.id_propriedade_rural IS NOT NULL AS tem_propriedade,
              nullif(korva_pdv.so_numero(pr.cnpj), '') AS cnpj_propriedade) x
 WHERE c.id_cupom = :P_ID_CUPOM
)SQL");
}

// Items are numbered from 1 in the order the rows are returned: the window and the final ORDER BY
// use the same keys and must change together. NCM loses its dots and is padded to eight digits, so
// 101.21.00 becomes 01012100, while 99 stays as it is; CEST is padded to seven. Discount and
// surcharge each add the item's own value to its apportioned share, 1.50 and 0.25 giving 1.75, and
// are null when both parts are zero or null.
QString TagsSatItem()
{
    // The text holds four percent-delimited marks for code lists and is not valid SQL until the
    // replacements below are done. PIS and COFINS base and rate appear for codes 01 and 02 and for
    // codes outside the list, such as 49 or 99; 03 fills the quantity tags instead, and 04 or 06
    // to 09 give only the code. A rate of 1.65 is divided by 100 and becomes 0.0165, hence the
    // four places. The PIS quantity drops trailing zeros, 1.2500 becoming 1.25; whole numbers go
    // through trunc because rtrim alone would turn 10 into 1.
    QString sql = QStringLiteral(R"SQL(
SELECT row_number() OVER (ORDER BY i.id_cupom, i.sequencial_ins) AS "nItem_H02",
       pr.codigo_produto AS "cProd_I02",
       NULL::text AS "cEAN_I03",
       pr.descricao AS "xProd_I04",
       CASE WHEN trim(cf.ncm) = '99' THEN cf.ncm ELSE lpad(trim(replace(cf.ncm, '.', '')), 8, '0') END AS "NCM_I05",
       lpad(trim(replace(cf.cest, '.', '')), 7, '0') AS "CEST_I05C",
       i.codigo_natureza_operacao AS "CFOP_I06",
       pr.unidade AS "uCom_I07",
       korva_pdv.format_valor_nfce(i.quantidade, 4) AS "qCom_I08",
       korva_pdv.format_valor_nfce(i.valor_unitario, 2) AS "vUnCom_I09",
       'A'::text AS "indRegra_I11",
       CASE WHEN coalesce(i.valor_desconto, 0) = 0 AND coalesce(i.valor_desconto_rateado, 0) = 0 THEN NULL
            ELSE korva_pdv.format_valor_nfce(coalesce(i.valor_desconto, 0) + coalesce(i.valor_desconto_rateado, 0), 2)
       END AS "vDesc_I12",
       CASE WHEN coalesce(i.valor_acrescimo, 0) = 0 AND coalesce(i.valor_acrescimo_rateado, 0) = 0 THEN NULL
            ELSE korva_pdv.format_valor_nfce(coalesce(i.valor_acrescimo, 0) + coalesce(i.valor_acrescimo_rateado, 0), 2)
       END AS "vOutro_I13",
       CASE WHEN i.valor_tributos_aproximado > 0 THEN korva_pdv.format_valor_nfce(i.valor_tributos_aproximado, 2)
            ELSE korva_pdv.format_valor_nfce(i.valor_total_tributos, 2) END AS "VITEM12741_M02",
       CASE WHEN i.icms_cst IN (%ORIG%) THEN CASE WHEN i.origem = 9 THEN 0 ELSE i.origem END END AS "Orig_N06",
       CASE WHEN i.icms_cst IN (%CST%) THEN substr(i.icms_cst, 2, 2) END AS "CST_N07",
       CASE WHEN i.icms_cst IN (%ALIQ%) THEN korva_pdv.format_valor_nfce(i.icms_aliquota, 2) END AS "pICMS_N08",
       CASE WHEN i.icms_cst IN (%CSOSN%) THEN substr(i.icms_cst, 2, 2) END AS "CSOSN_N10",
       i.pis_cst AS "CST_Q07",
       CASE WHEN x.pis_base THEN korva_pdv.format_valor_nfce(i.pis_base, 2) END AS "vBC_Q08",
       CASE WHEN x.pis_base THEN korva_pdv.format_valor_nfce(i.pis_aliquota / 100, 4) END AS "pPIS_Q09",
       CASE WHEN i.pis_cst = '03'
            THEN CASE WHEN i.quantidade = trunc(i.quantidade) THEN trunc(i.quantidade)::text
                      ELSE rtrim(i.quantidade::text, '0') END END AS "qBCProd_Q11",
       CASE WHEN i.pis_cst = '03' THEN korva_pdv.format_valor_nfce(i.pis_valor, 2) END AS "vAliqProd_Q12",
       i.cofins_cst AS "CST_S07",
       CASE WHEN x.cofins_base THEN korva_pdv.format_valor_nfce(i.cofins_base, 2) END AS "vBC_S08",
       CASE WHEN x.cofins_base THEN korva_pdv.format_valor_nfce(i.cofins_aliquota / 100, 4) END AS "pCOFINS_S09",
       CASE WHEN i.cofins_cst = '03' THEN korva_pdv.format_valor_nfce(i.quantidade, 2) END AS "qBCProd_S11",
       CASE WHEN i.cofins_cst = '03' THEN korva_pdv.format_valor_nfce(i.cofins_valor, 2) END AS "vAliqProd_S12",
       NULL::text AS "vDeducISSQN_U02",
       NULL::text AS "vAliq_U04",
       NULL::text AS "cMunFG_U06",
       NULL::text AS "cListServ_U07",
       NULL::text AS "cServTribMun_U08",
       NULL::text AS "cNatOp_U09",
       NULL::text AS "indIncFisc_U10",
       NULL::text AS "infAdProd_V01",
       '#FIM TAGS#'::text AS "FIM"
  FROM korva_pdv.cupom_item i
  LEFT JOIN korva_pdv.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN korva_pdv.classificacao_fiscal cf ON cf.id_classificacao_fiscal = pr.id_classificacao_fiscal
 CROSS JOIN LATERAL (
       SELECT (i.pis_cst IN ('01', '02') OR i.pis_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))
                  AS pis_base,
              (i.cofins_cst IN ('01', '02') OR i.cofins_cst NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))
                  AS cofins_base) x
 WHERE i.id_cupom = :P_ID_CUPOM
 ORDER BY i.id_cupom, i.sequencial_ins
)SQL");
    // Codes that carry an origin: exactly the CST list plus the CSOSN list. A code added to either
    // must be added here too, or its item goes out with a null Orig_N06. The origin itself comes
    // from i.origem, with 9 sent as 0, not from the first digit of icms_cst.
    const QString orig = QStringLiteral(
        "'000','010','020','030','040','041','050','051','060','070','090','100','101','102','110','120','130','140',"
        "'141','150','151','160','170','190','200','201','202','210','220','230','240','241','250','251','260','270',"
        "'290','500','900'");
    // No code here is also in the CSOSN list, so an item never fills both CST_N07 and CSOSN_N10.
    // The first digit is dropped: 060 and 260 both give 60. A code in neither list, such as 300,
    // leaves both tags null.
    const QString cst = QStringLiteral(
        "'000','010','020','030','040','041','050','051','060','070','090','100','110','120','130','140','141','150',"
        "'151','160','170','190','200','210','220','230','240','241','250','251','260','270','290'");
    // The lists are constants of the program, so they can be spliced into the text while the
    // coupon stays a bound parameter. Codes left out of the rate list, such as 040 or 060, get a
    // null pICMS_N08; of the CSOSN codes only 900 is in it.
    return sql.replace(QStringLiteral("%ORIG%"), orig)
        .replace(QStringLiteral("%CST%"), cst)
        .replace(QStringLiteral("%ALIQ%"), QStringLiteral("'000','010','020','051','070','090','100','110','120','151',"
                                                          "'170','190','200','210','220','251','270','290','900'"))
        .replace(QStringLiteral("%CSOSN%"), QStringLiteral("'101','102','201','202','500','900'"));
}

// The three sets are disjoint by origin and payment code, so UNION ALL counts no payment twice.
// EXISTS, unlike a join, keeps one row per payment however many TEF operations it has. The
// coalesce on the code keeps payments whose code is null, which a bare comparison with '01' would
// drop. Cash goes out as the amount handed over: 47.50 received with 2.50 change gives 50.00. The
// columns conjunto and id_cupom_recebimento serve only the sort and stay out of the result.
QString TagsRecebCupom()
{
    // Card payments with a sale not cancelled, the other manual ones, then
    // cash with the change.
    return QStringLiteral(R"SQL(
SELECT "cMP_WA03", "vMP_WA04", "cAdmC_WA05", "FIM"
  FROM (SELECT fp.codigo_forma_pgto_sefaz AS "cMP_WA03",
               korva_pdv.format_valor_nfce(r.valor, 2) AS "vMP_WA04",
               NULL::text AS "cAdmC_WA05",
               '#FIM TAGS#'::text AS "FIM",
               1 AS conjunto, r.id_cupom_recebimento
          FROM korva_pdv.cupom_recebimento r
          JOIN korva_pdv.forma_pagamento fp ON fp.id_forma_pagamento = r.id_forma_pagamento
         WHERE r.id_cupom = :P_ID_CUPOM
           AND r.origem = 'T'
           AND coalesce(fp.codigo_forma_pgto_sefaz, '') <> '01'
           AND EXISTS (SELECT 1 FROM korva_pdv.tef_operacao t
                        WHERE t.id_cupom_recebimento = r.id_cupom_recebimento AND t.tipo = 'CRT')
           AND NOT EXISTS (SELECT 1 FROM korva_pdv.tef_operacao t
                            WHERE t.id_cupom_recebimento = r.id_cupom_recebimento AND t.tipo = 'CNC')
        UNION ALL
        SELECT fp.codigo_forma_pgto_sefaz, korva_pdv.format_valor_nfce(r.valor, 2), NULL::text, '#FIM TAGS#'::text,
               2, r.id_cupom_recebimento
          FROM korva_pdv.cupom_recebimento r
          JOIN korva_pdv.forma_pagamento fp ON fp.id_forma_pagamento = r.id_forma_pagamento
         WHERE r.id_cupom = :P_ID_CUPOM
           AND coalesce(r.origem, 'M') = 'M'
           AND coalesce(fp.codigo_forma_pgto_sefaz, '') <> '01'
        UNION ALL
        SELECT fp.codigo_forma_pgto_sefaz, korva_pdv.format_valor_nfce(r.valor + coalesce(c.valor_troco, 0), 2),
               NULL::text, '#FIM TAGS#'::text, 3, r.id_cupom_recebimento
          FROM korva_pdv.cupom_recebimento r
          JOIN korva_pdv.cupom c ON c.id_cupom = r.id_cupom
          JOIN korva_pdv.forma_pagamento fp ON fp.id_forma_pagamento = r.id_forma_pagamento
         WHERE r.id_cupom = :P_ID_CUPOM
           AND coalesce(r.origem, 'M') = 'M'
           AND fp.codigo_forma_pgto_sefaz = '01') pagamentos
 ORDER BY conjunto, id_cupom_recebimento
)SQL");
}

// Repeating the call with the stored situation changes no row, so key, number and series stay as
// they were even if other values are passed. IS DISTINCT FROM lets a coupon whose situation is
// still null be updated, where a plain inequality would skip it; a null :SITUACAO writes nothing.
QString AtualizaCupom()
{
    // The casts give the parameters a type even when they are bound as null. Number and series
    // arrive as text and are then converted, so null is stored as null but non-numeric text raises
    // an error. The coalesce keeps the first authorisation date when a coupon comes to 'A' again.
    return QStringLiteral(R"SQL(
UPDATE korva_pdv.cupom
   SET situacao = CAST(:SITUACAO AS varchar),
       chave_acesso = CAST(:CHAVE_ACESSO AS varchar),
       numero_documento = CAST(CAST(:NUMERO_DOCUMENTO AS varchar) AS numeric),
       serie_nfe = CAST(CAST(:SERIE AS varchar) AS numeric),
       data_autorizacao = CASE WHEN CAST(:SITUACAO AS varchar) = 'A'
                               THEN coalesce(data_autorizacao, CAST(CAST(:DATA_EMISSAO AS varchar) AS timestamp(0)))
                               ELSE data_autorizacao END
 WHERE id_cupom = :ID_CUPOM
   AND situacao IS DISTINCT FROM CAST(:SITUACAO AS varchar)
   AND CAST(:SITUACAO AS varchar) IS NOT NULL
)SQL");
}

// Has no condition on the situation, unlike AtualizaCupom: each call overwrites the stored text,
// also for a coupon already authorised.
QString AtualizaTX2()
{
    return QStringLiteral("UPDATE korva_pdv.cupom SET txt2 = :TXT2 WHERE id_cupom = :ID_CUPOM");
}

}  // namespace korva::edoc::sat::sql
