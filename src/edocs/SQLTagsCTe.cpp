/*
 * Builds the PostgreSQL SELECT texts that turn one CT-e into tag values: TagsCTe for the single
 * main row, the other tag functions for the groups. A tag column is aliased as a tag name and a
 * number, and the last column of a tag query is a row id that gives no tag. Nothing is run or kept
 * here: the caller binds :id_cte, plus :hashCSRT for the main query. TagsCTeComplemento has to run
 * before TagsCTeComplementoCompPrest, which takes :id_cte_complemento from its rows. A group that
 * doesn't apply to the CT-e's type, service or layout returns no rows.
 */
#include "src/edocs/SQLTagsCTe.h"

#include <QStringList>

namespace korva::edoc::sql {

namespace {

// The layout condition of each branch of the main query and the group
// queries: 4.00, 3.00 and the oldest (anything else, also empty).
const char* const kCondicao40 = "trim(c.versao_modal) = '4.00'";
// A null versao_modal makes this test and the 4.00 one null, which WHERE treats as no match, so
// such a CT-e is left to kCondicaoAntiga.
const char* const kCondicao30 = "trim(c.versao_modal) = '3.00'";
// The coalesce keeps this test true or false, never null. Without it a null version would meet
// none of the three conditions, and NOT x.antigo in the vehicle and driver queries would be null
// too. Exactly one condition holds for a row: '4.00' and '3.00' fail here, while null and '2.00'
// pass.
const char* const kCondicaoAntiga = "coalesce(trim(c.versao_modal), '') NOT IN ('4.00', '3.00')";

// The main block's 220 tags, the same list in every branch; %1 is the
// branch's versao_2.
const char* const kColunasCTe = R"SQL(
SELECT %1 AS versao_2,
       'CTe' || c.chave_acesso AS id_3,
       substr(c.chave_acesso, 1, 2) AS "cUF_5",
       substr(c.chave_acesso, 36, 8) AS "cCT_6",
       to_char(c.cfop, 'FM9999') AS "CFOP_7",
       c.natureza_operacao AS "natOp_8",
       to_char(c.forma_pagamento, 'FM9') AS forpag_9,
       substr(c.chave_acesso, 21, 2) AS mod_10,
       to_char(c.serie, 'FM999') AS serie_11,
       to_char(c.numero_documento, 'FM999999999') AS "nCT_12",
       to_char(coalesce(c.data_hora_emissao, c.data_emissao), 'YYYY-MM-DD"T"HH24:MI:SS')
           || coalesce(nullif(trim(p.fuso_horario), ''), '-03:00') AS "dhEmi_13",
       to_char(coalesce(c.tipo_impressao, 1), 'FM9') AS "tpImp_14",
       to_char(coalesce(c.forma_emissao, 1), 'FM9') AS "tpEmis_15",
       substr(c.chave_acesso, 44, 1) AS "cDV_16",
       to_char(coalesce(c.tipo_ambiente, 2), 'FM9') AS "tpAmb_17",
       to_char(c.tipo_cte, 'FM9') AS "tpCTE_18",
       CASE WHEN c.tipo_cte = 1 AND trim(c.versao_modal) <> '4.00' THEN cc.chave_acesso END AS "chCTE_1414",
       '0' AS "procEmi_19",
       'Tarquel' AS "verProc_20",
       c.chave_cte_referenciado AS "RefCTE_21",
       to_char(c.codigo_municipio_envio, 'FM9999999') AS "cMunEnv_672",
       c.municipio_envio AS "xMunEnv_673",
       c.uf_envio AS "UFEnv_674",
       coalesce(c.modal, '01') AS modal_25,
       to_char(coalesce(c.tipo_servico, 0), 'FM9') AS "tpServ_26",
       to_char(c.codigo_municipio_inicio, 'FM9999999') AS "cMunIni_27",
       c.municipio_inicio AS "xMunIni_28",
       c.uf_inicio AS "UFini_29",
       to_char(c.codigo_municipio_fim, 'FM9999999') AS "cMunFim_30",
       c.municipio_fim AS "xMunFim_31",
       c.uf_fim AS "UFFim_32",
       to_char(coalesce(c.retira, 1), 'FM9') AS retira_33,
       -- As stored; else by the taker's state registration: 1 a taxpayer,
       -- 2 exempt, 9 none.
       to_char(coalesce(c.ind_ie_tomador,
                        CASE WHEN upper(trim(ti.ie)) IN ('ISENTO', 'ISENTA') THEN 2
                             WHEN coalesce(regexp_replace(ti.ie, '[^0-9]', '', 'g'), '') <> '' THEN 1 ELSE 9 END),
               'FM9') AS "indIEToma_1406",
       CASE WHEN c.tomador_papel <> 4 THEN to_char(c.tomador_papel, 'FM9') END AS toma_36,
       CASE WHEN c.tomador_papel = 4 THEN '4' END AS toma_38,
       CASE WHEN length(tm.cpf_cnpj) = 14 THEN tm.cpf_cnpj END AS cnpj_39,
       CASE WHEN length(tm.cpf_cnpj) < 14 THEN tm.cpf_cnpj END AS cpf_40,
       tm.inscricao_estadual AS "IE_41",
       tm.nome AS "xNome_42",
       tm.nome_fantasia AS "xFant_43",
       tm.fone AS fone_44,
       tm.logradouro AS xlgr_46,
       tm.numero_endereco AS nro_47,
       tm.complemento AS xcpl_48,
       tm.bairro AS "xBairro_49",
       to_char(tm.codigo_municipio, 'FM9999999') AS "cMun_50",
       tm.municipio AS "xMun_51",
       tm.cep AS cep_52,
       tm.uf AS uf_53,
       to_char(tm.codigo_pais, 'FM9999') AS "cPais_54",
       tm.nome_pais AS "xPais_55",
       tm.email_faturamento AS "Email_601",
       CASE WHEN coalesce(c.forma_emissao, 1) <> 1
            THEN to_char(c.data_hora_contingencia, 'YYYY-MM-DD"T"HH24:MI:SS')
                 || coalesce(nullif(trim(p.fuso_horario), ''), '-03:00') END AS "dhCont_602",
       CASE WHEN coalesce(c.forma_emissao, 1) <> 1 THEN c.justificativa_contingencia END AS "xJust_603",
       c.observacao AS "xObs_87",
       em.cpf_cnpj AS cnpj_95,
       em.inscricao_estadual AS ie_96,
       CASE WHEN coalesce(c.tipo_ambiente, 2) <> 1
            THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE em.nome END AS "xNome_97",
       em.nome_fantasia AS "xFant_98",
       em.logradouro AS "xLgr_100",
       em.numero_endereco AS nro_101,
       em.complemento AS "xCpl_102",
       em.bairro AS "xBairro_103",
       to_char(em.codigo_municipio, 'FM9999999') AS "cMun_104",
       em.municipio AS "xMun_105",
       em.cep AS cep_106,
       em.uf AS uf_107,
       em.fone AS fone_110,
       CASE WHEN em.simples_nacional = 1 THEN '1' ELSE '3' END AS "CRT_1573",
       CASE WHEN length(rm.cpf_cnpj) = 14 THEN rm.cpf_cnpj END AS cnpj_112,
       CASE WHEN length(rm.cpf_cnpj) < 14 THEN rm.cpf_cnpj END AS cpf_113,
       rm.inscricao_estadual AS ie_114,
       CASE WHEN coalesce(c.tipo_ambiente, 2) <> 1 AND rm.id_entidade IS NOT NULL
            THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE rm.nome END AS "xNome_115",
       rm.nome_fantasia AS "xFant_116",
       rm.fone AS fone_117,
       rm.logradouro AS "xLgr_119",
       rm.numero_endereco AS nro_120,
       rm.complemento AS "xCpl_121",
       rm.bairro AS "xBairro_122",
       to_char(rm.codigo_municipio, 'FM9999999') AS "cMun_123",
       rm.municipio AS "xMun_124",
       rm.cep AS cep_125,
       rm.uf AS uf_126,
       to_char(rm.codigo_pais, 'FM9999') AS "cPais_127",
       rm.nome_pais AS "xPais_128",
       rm.email_faturamento AS email_604,
       CASE WHEN length(ex.cpf_cnpj) = 14 THEN ex.cpf_cnpj END AS cnpj_165,
       CASE WHEN length(ex.cpf_cnpj) < 14 THEN ex.cpf_cnpj END AS cpf_166,
       ex.inscricao_estadual AS ie_167,
       ex.nome AS "xNome_168",
       ex.fone AS fone_169,
       ex.logradouro AS "xLgr_171",
       ex.numero_endereco AS nro_172,
       ex.complemento AS "xCpl_173",
       ex.bairro AS "xBairro_174",
       to_char(ex.codigo_municipio, 'FM9999999') AS "cMun_175",
       ex.municipio AS "xMun_176",
       ex.cep AS "CEP_177",
       ex.uf AS "UF_178",
       to_char(ex.codigo_pais, 'FM9999') AS cpais_179,
       ex.nome_pais AS "xPais_180",
       CASE WHEN length(rc.cpf_cnpj) = 14 THEN rc.cpf_cnpj END AS cnpj_182,
       CASE WHEN length(rc.cpf_cnpj) < 14 THEN rc.cpf_cnpj END AS cpf_183,
       rc.inscricao_estadual AS ie_184,
       rc.nome AS "xNome_185",
       rc.fone AS fone_186,
       rc.logradouro AS "xLgr_188",
       rc.numero_endereco AS nro_189,
       rc.complemento AS "xCpl_190",
       rc.bairro AS "xBairro_191",
       to_char(rc.codigo_municipio, 'FM9999999') AS "cMun_192",
       rc.municipio AS "xMun_193",
       rc.cep AS "CEP_194",
       rc.uf AS "UF_195",
       to_char(rc.codigo_pais, 'FM9999') AS cpais_196,
       rc.nome_pais AS "xPais_197",
       CASE WHEN length(ds.cpf_cnpj) = 14 THEN ds.cpf_cnpj END AS cnpj_199,
       CASE WHEN length(ds.cpf_cnpj) < 14 THEN ds.cpf_cnpj END AS cpf_200,
       ds.inscricao_estadual AS ie_201,
       ds.nome AS "xNome_202",
       ds.fone AS fone_203,
       ds.inscricao_suframa AS isuf_204,
       ds.logradouro AS "xLgr_206",
       ds.numero_endereco AS nro_207,
       ds.complemento AS "xCpl_208",
       ds.bairro AS "xBairro_209",
       to_char(ds.codigo_municipio, 'FM9999999') AS "cMun_210",
       ds.municipio AS "xMun_211",
       ds.cep AS cep_212,
       ds.uf AS uf_213,
       to_char(ds.codigo_pais, 'FM9999') AS "cPais_214",
       ds.nome_pais AS "xPais_215",
       ds.email_faturamento AS email_608,
       le.cpf_cnpj AS cnpj_217,
       le.nome AS "xNome_219",
       le.logradouro AS "xLgr_220",
       le.numero_endereco AS nro_221,
       le.bairro AS "xBairro_223",
       to_char(le.codigo_municipio, 'FM9999999') AS "cMun_224",
       le.municipio AS "xMun_225",
       le.uf AS uf_226,
       to_char(c.valor_prestacao_servico_total, 'FM99999999999990.00') AS "vTPrest_228",
       to_char(coalesce(c.valor_receber, c.valor_prestacao_servico_total), 'FM99999999999990.00') AS "vRec_229",
       CASE WHEN c.cst_icms = '00' THEN '00' END AS cst_609,
       CASE WHEN c.cst_icms = '00' THEN to_char(c.base_icms, 'FM99999999999990.00') END AS "vBC_610",
       CASE WHEN c.cst_icms = '00' THEN to_char(c.aliquota_icms, 'FM990.00') END AS "pICMS_611",
       CASE WHEN c.cst_icms = '00' THEN to_char(c.valor_icms, 'FM99999999999990.00') END AS "vICMS_612",
       CASE WHEN c.cst_icms = '20' THEN '20' END AS cst_613,
       CASE WHEN c.cst_icms = '20' THEN to_char(c.reducao_base_icms, 'FM990.00') END AS "pRedBC_614",
       CASE WHEN c.cst_icms = '20' THEN to_char(c.base_icms, 'FM99999999999990.00') END AS "vBC_615",
       CASE WHEN c.cst_icms = '20' THEN to_char(c.aliquota_icms, 'FM990.00') END AS "pICMS_616",
       CASE WHEN c.cst_icms = '20' THEN to_char(c.valor_icms, 'FM99999999999990.00') END AS "vICMS_617",
       CASE WHEN c.cst_icms = '20' THEN to_char(c.valor_icms_desonerado, 'FM99999999999990.00') END AS "vICMSDeson_522",
       CASE WHEN c.cst_icms = '20' THEN c.codigo_beneficio END AS "cBenef_523",
       CASE WHEN c.cst_icms IN ('40', '41', '51') THEN c.cst_icms END AS cst_618,
       CASE WHEN c.cst_icms IN ('40', '41', '51')
            THEN to_char(c.valor_icms_desonerado, 'FM99999999999990.00') END AS "vICMSDeson_524",
       CASE WHEN c.cst_icms IN ('40', '41', '51') THEN c.codigo_beneficio END AS "cBenef_525",
       CASE WHEN c.cst_icms = '60' THEN '60' END AS cst_619,
       CASE WHEN c.cst_icms = '60' THEN to_char(c.base_icms_st_retido, 'FM99999999999990.00') END AS "vBCSTRet_620",
       CASE WHEN c.cst_icms = '60' THEN to_char(c.valor_icms_st_retido, 'FM99999999999990.00') END AS "vICMSSTRet_621",
       CASE WHEN c.cst_icms = '60' THEN to_char(c.aliquota_icms_st_retido, 'FM990.00') END AS "pICMSSTRet_622",
       CASE WHEN c.cst_icms = '60' THEN to_char(c.valor_icms_desonerado, 'FM99999999999990.00') END AS "vICMSDeson_526",
       CASE WHEN c.cst_icms = '60' THEN c.codigo_beneficio END AS "cBenef_527",
       CASE WHEN c.cst_icms = '90' AND coalesce(c.icms_outra_uf, 0) <> 1 THEN '90' END AS cst_624,
       CASE WHEN c.cst_icms = '90' AND coalesce(c.icms_outra_uf, 0) <> 1
            THEN to_char(c.reducao_base_icms, 'FM990.00') END AS "pRedBC_625",
       CASE WHEN c.cst_icms = '90' AND coalesce(c.icms_outra_uf, 0) <> 1
            THEN to_char(c.base_icms, 'FM99999999999990.00') END AS "vBC_626",
       CASE WHEN c.cst_icms = '90' AND coalesce(c.icms_outra_uf, 0) <> 1
            THEN to_char(c.aliquota_icms, 'FM990.00') END AS "pICMS_627",
       CASE WHEN c.cst_icms = '90' AND coalesce(c.icms_outra_uf, 0) <> 1
            THEN to_char(c.valor_icms, 'FM99999999999990.00') END AS "vICMS_628",
       CASE WHEN c.cst_icms = '90' AND coalesce(c.icms_outra_uf, 0) <> 1
            THEN to_char(c.valor_icms_desonerado, 'FM99999999999990.00') END AS "vICMSDeson_528",
       CASE WHEN c.cst_icms = '90' AND coalesce(c.icms_outra_uf, 0) <> 1 THEN c.codigo_beneficio END AS "cBenef_529",
       CASE WHEN c.cst_icms = '90' AND c.icms_outra_uf = 1 THEN '90' END AS cst_630,
       CASE WHEN c.cst_icms = '90' AND c.icms_outra_uf = 1
            THEN to_char(c.reducao_base_icms, 'FM990.00') END AS "pRedBCOutraUF_631",
       CASE WHEN c.cst_icms = '90' AND c.icms_outra_uf = 1
            THEN to_char(c.base_icms, 'FM99999999999990.00') END AS "vBCOutraUF_632",
       CASE WHEN c.cst_icms = '90' AND c.icms_outra_uf = 1
            THEN to_char(c.aliquota_icms, 'FM990.00') END AS "pICMSOutraUF_633",
       CASE WHEN c.cst_icms = '90' AND c.icms_outra_uf = 1
            THEN to_char(c.valor_icms, 'FM99999999999990.00') END AS "vICMSOutraUF_634",
       CASE WHEN c.cst_icms = '90' AND c.icms_outra_uf = 1
            THEN to_char(c.valor_icms_desonerado, 'FM99999999999990.00') END AS "vICMSDeson_530",
       CASE WHEN c.cst_icms = '90' AND c.icms_outra_uf = 1 THEN c.codigo_beneficio END AS "cBenef_531",
       CASE WHEN c.cst_icms = 'SN' THEN '1' END AS "indSN_635",
       c.informacoes_fisco AS "infAdFisco_267",
       to_char(c.valor_total_carga, 'FM99999999999990.00') AS "vCarga_671",
       c.produto_predominante AS "proPred_271",
       c.versao_modal AS "versaoModal_636",
       c.numero_fatura AS nfat_637,
       to_char(c.valor_original_fatura, 'FM99999999999990.00') AS "vOrig_638",
       to_char(c.valor_desconto_fatura, 'FM99999999999990.00') AS "vDesc_639",
       to_char(c.valor_liquido_fatura, 'FM99999999999990.00') AS "vLiq_640",
       CASE WHEN c.tipo_cte = 3 THEN cs.chave_acesso END AS chcte_452,
       CASE WHEN c.tipo_cte = 3 THEN to_char(c.ind_altera_tomador, 'FM9') END AS "indAlteraToma_1412",
       CASE WHEN c.tipo_cte = 3 THEN c.subst_chave_nfe END AS "refNFe_454",
       CASE WHEN c.tipo_cte = 3 THEN c.subst_chave_cte END AS "refCTe_463",
       CASE WHEN c.tipo_cte = 3 THEN c.subst_cnpj END AS cnpj_456,
       CASE WHEN c.tipo_cte = 3 THEN c.subst_modelo END AS mod_457,
       CASE WHEN c.tipo_cte = 3 THEN c.subst_serie END AS serie_458,
       CASE WHEN c.tipo_cte = 3 THEN to_char(c.subst_numero, 'FM999999999') END AS nro_460,
       CASE WHEN c.tipo_cte = 3 THEN to_char(c.subst_valor, 'FM99999999999990.00') END AS valor_461,
       CASE WHEN c.tipo_cte = 3 THEN to_char(c.subst_data_emissao, 'YYYY-MM-DD') END AS "dEmi_462",
       CASE WHEN c.tipo_cte = 3 THEN c.subst_chave_cte_anulacao END AS "refCTeAnu_465",
       CASE WHEN c.tipo_cte = 2 THEN c.chave_cte_anulado END AS "chCTe_509",
       CASE WHEN c.tipo_cte = 2 THEN to_char(c.data_emissao_anulacao, 'YYYY-MM-DD') END AS "dEmi_510",
       c.rntrc AS rntrc_305,
       to_char(c.data_prevista_entrega, 'YYYY-MM-DD') AS "dPrev_306",
       to_char(c.lotacao, 'FM9') AS lota_307,
       c.ciot AS "CIOT_1001",
       mo.nome AS "xNome_354",
       mo.cpf AS cpf_355,
       CASE WHEN c.tipo_cte = 1 THEN cc.chave_acesso END AS chave_467,
       to_char(c.base_icms_uf_fim, 'FM99999999999990.00') AS "vBCUFFim_676",
       to_char(c.aliquota_icms_uf_fim, 'FM990.00') AS "pICMSUFFim_677",
       to_char(c.aliquota_icms_inter, 'FM990.00') AS "pICMSInter_678",
       to_char(c.aliquota_icms_inter_part, 'FM990.00') AS "pICMSInterPart_679",
       to_char(c.valor_icms_uf_fim, 'FM99999999999990.00') AS "vICMSUFFim_680",
       to_char(c.valor_icms_uf_ini, 'FM99999999999990.00') AS "vICMSUFIni_681",
       to_char(c.aliquota_fcp_uf_fim, 'FM990.00') AS "pFCPUFFim_682",
       to_char(c.valor_fcp_uf_fim, 'FM99999999999990.00') AS "vFCPUFFim_683",
       p.cnpj_resp_tecnico AS "CNPJ_471",
       p.contato_resp_tecnico AS "xContato_472",
       p.email_resp_tecnico AS email_473,
       p.fone_resp_tecnico AS fone_474,
       CASE WHEN p.envia_hash_resp_tecnico = 1 AND nullif(:hashCSRT, '') IS NOT NULL
            THEN to_char(p.id_csrt_resp_tecnico, 'FM00') END AS "idCSRT_475",
       CASE WHEN p.envia_hash_resp_tecnico = 1 THEN nullif(:hashCSRT, '') END AS "hashCSRT_476",
       c.id_cte AS id_cte -- Chave - Não gera tag - Sempre deixar na ultima coluna
  FROM korva_fis.cte c
  LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = c.codigo_empresa
  LEFT JOIN LATERAL (%3) em ON true
  LEFT JOIN LATERAL (%4) tm ON true
  LEFT JOIN LATERAL (%5) rm ON true
  LEFT JOIN LATERAL (%6) ex ON true
  LEFT JOIN LATERAL (%7) rc ON true
  LEFT JOIN LATERAL (%8) ds ON true
  LEFT JOIN LATERAL (%9) le ON true
  CROSS JOIN LATERAL (SELECT CASE c.tomador_papel WHEN 0 THEN rm.inscricao_estadual WHEN 1 THEN ex.inscricao_estadual
                                                  WHEN 2 THEN rc.inscricao_estadual WHEN 3 THEN ds.inscricao_estadual
                                                  ELSE tm.inscricao_estadual END AS ie) ti
  LEFT JOIN korva_fis.cte cs ON cs.id_cte = c.id_cte_substituido
  LEFT JOIN korva_fis.cte cc ON cc.id_cte = c.id_cte_complementado
  LEFT JOIN LATERAL (SELECT m.nome, m.cpf FROM korva_fis.cte_motorista m WHERE m.id_cte = c.id_cte
                      ORDER BY m.ordem, m.id_cte_motorista LIMIT 1) mo ON true
 WHERE c.id_cte = :id_cte AND %2)SQL";

// A party of the CT-e with its country and first billing e-mail, planned
// apart (OFFSET 0) so that the main query's join search stays small.
QString Parte(const char* idEntidade)
{
    // The argument is an SQL expression over c, pasted in and not bound, so the text works only
    // inside a LATERAL join of the main query. A null id matches no entity, and the LEFT JOIN
    // outside then leaves that party's columns null instead of losing the CT-e. min() yields one
    // address, or null when there is none; a plain subquery would fail on a party with two 'FA'
    // rows. The alias p is the country in here, but the parameters row in the main query.
    return QStringLiteral("SELECT e.*, p.codigo_pais, p.nome AS nome_pais, "
                          "(SELECT min(m.email) FROM korva_ven.entidade_email m "
                          "WHERE m.id_entidade = e.id_entidade AND m.tipo_mail = 'FA') AS email_faturamento "
                          "FROM korva_ven.entidade e LEFT JOIN korva_fis.pais p ON p.id_pais = e.id_pais "
                          "WHERE e.id_entidade = %1 OFFSET 0")
        .arg(QString::fromLatin1(idEntidade));
}

// The branch decides only versao_2 and the version filter; the other tags follow the data, with a
// CASE giving null outside its group. With cst_icms '20', for instance, cst_613 to cBenef_523 are
// computed and the columns of the other codes stay null. Code '90' is split again by icms_outra_uf
// = 1, so its two sets never fill together. :hashCSRT needs a binding even when there is no hash:
// an empty value becomes null and leaves both CSRT tags null.
QString Ramo(const char* versao, const char* condicao)
{
    // One arg call replaces %1 to %9 in a single pass, so text brought in by one value is not
    // searched for markers again. The order is fixed by the query: version, condition, then em,
    // tm, rm, ex, rc, ds and le. The taker tm gets an id only when tomador_papel is 4; with role 0
    // it stays empty, toma_36 is '0' and the taker's state registration is read from rm. fromUtf8
    // is needed for the accented letter in the SQL's closing comment.
    return QString::fromUtf8(kColunasCTe)
        .arg(QString::fromLatin1(versao), QString::fromLatin1(condicao), Parte("c.emitente_id_entidade"),
             Parte("CASE WHEN c.tomador_papel = 4 THEN c.tomador_id_entidade END"), Parte("c.remetente_id_entidade"),
             Parte("c.expedidor_id_entidade"), Parte("c.recebedor_id_entidade"), Parte("c.destinatario_id_entidade"),
             Parte("c.local_entrega_id_entidade"));
}

}  // namespace

// VersaoModal has to agree with the versao_modal stored in the CT-e. The chosen branch repeats the
// version test in its WHERE, so '3.00' passed for a row stored as '4.00' finds no row.
QString TagsCTe(const QString& VersaoModal)
{
    // One branch per layout, chosen before the query is planned: the three
    // together cost three times the planning of one.
    const QString versao = VersaoModal.trimmed();
    // The version goes in as a column expression, not as quoted text, so versao_2 repeats what the
    // row has stored.
    if (versao == u"4.00")
        return Ramo("c.versao_modal", kCondicao40);
    // Differs from the 4.00 branch in the filter alone; a column that depends on the layout, such
    // as chCTE_1414, tests versao_modal in the row itself.
    if (versao == u"3.00")
        return Ramo("c.versao_modal", kCondicao30);
    // The inner quotes make '2.00' an SQL literal. The stored version can be null here: versao_2
    // is then still '2.00', while versaoModal_636 is null.
    return Ramo("'2.00'", kCondicaoAntiga);
}

// Invoices of the documents' group: InfNFe for model 55 (mod_605 null),
// InfNF for the paper models 1 and 4.
QString TagsCTeInfNFe()
{
    // A paper invoice of model '01' fills the columns from mod_605 to uf_154 and leaves chave_156
    // null. Model '55' does the reverse; pin_157 and the row id have no CASE and come out for
    // both. The coalesce counts a null CT-e or service type as 0, since a null in NOT IN would
    // drop the documents. The LEFT JOIN keeps invoices that have no pickup entity.
    return QStringLiteral(R"SQL(
SELECT CASE WHEN d.modelo <> '55' THEN d.modelo END AS mod_605,
       CASE WHEN d.modelo <> '55' THEN d.serie END AS serie_132,
       CASE WHEN d.modelo <> '55' THEN d.numero END AS "nDoc_133",
       CASE WHEN d.modelo <> '55' THEN to_char(d.data_emissao, 'YYYY-MM-DD') END AS "dEmi_134",
       CASE WHEN d.modelo <> '55' THEN to_char(d.base_icms, 'FM99999999999990.00') END AS "vBC_135",
       CASE WHEN d.modelo <> '55' THEN to_char(d.valor_icms, 'FM99999999999990.00') END AS "vICMS_136",
       CASE WHEN d.modelo <> '55' THEN to_char(d.base_icms_st, 'FM99999999999990.00') END AS "vBCST_137",
       CASE WHEN d.modelo <> '55' THEN to_char(d.valor_icms_st, 'FM99999999999990.00') END AS "vST_138",
       CASE WHEN d.modelo <> '55' THEN to_char(d.valor_produtos, 'FM99999999999990.00') END AS "vProd_139",
       CASE WHEN d.modelo <> '55' THEN to_char(d.valor_nota, 'FM99999999999990.00') END AS "vNF_140",
       CASE WHEN d.modelo <> '55' THEN to_char(d.cfop, 'FM9999') END AS "nCFOP_141",
       CASE WHEN d.modelo <> '55' THEN r.cpf_cnpj END AS cnpj_145,
       CASE WHEN d.modelo <> '55' THEN r.nome END AS "xNome_147",
       CASE WHEN d.modelo <> '55' THEN r.logradouro END AS "xLgr_148",
       CASE WHEN d.modelo <> '55' THEN r.numero_endereco END AS nro_149,
       CASE WHEN d.modelo <> '55' THEN r.bairro END AS "xBairro_151",
       CASE WHEN d.modelo <> '55' THEN to_char(r.codigo_municipio, 'FM9999999') END AS "cMun_152",
       CASE WHEN d.modelo <> '55' THEN r.municipio END AS "xMun_153",
       CASE WHEN d.modelo <> '55' THEN r.uf END AS uf_154,
       CASE WHEN d.modelo = '55' THEN d.chave_acesso END AS chave_156,
       d.pin_suframa AS pin_157,
       d.id_cte_documento AS id_cte_documento -- Chave
  FROM korva_fis.cte c
  JOIN korva_fis.cte_documento d ON d.id_cte = c.id_cte
  LEFT JOIN korva_ven.entidade r ON r.id_entidade = d.retirada_id_entidade
 WHERE c.id_cte = :id_cte AND d.modelo IN ('01', '04', '55')
   AND coalesce(c.tipo_cte, 0) NOT IN (1, 2) AND coalesce(c.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY d.id_cte_documento
)SQL");
}

// Covers the linked documents that are not invoices. Its model list shares no value with the one
// in TagsCTeInfNFe, so a cte_documento row appears in one of the two queries at most, and a model
// in neither list appears in none.
QString TagsCTeInfOutros()
{
    // Only CT-e type 1 is shut out here, while the invoice query also refuses type 2, so a type 2
    // CT-e can still list documents of models 00, 10 and 99. A missing date or value stays null,
    // since to_char of null is null.
    return QStringLiteral(R"SQL(
SELECT d.modelo AS "tpDoc_159",
       d.descricao_outros AS "descOutros_160",
       d.numero AS "nDoc_161",
       to_char(d.data_emissao, 'YYYY-MM-DD') AS "dEmi_162",
       to_char(d.valor_nota, 'FM99999999999990.00') AS "vDocFisc_163",
       to_char(d.data_prevista_entrega, 'YYYY-MM-DD') AS "dPrev_801",
       d.id_cte_documento AS id_cte_documento -- Chave
  FROM korva_fis.cte c
  JOIN korva_fis.cte_documento d ON d.id_cte = c.id_cte
 WHERE c.id_cte = :id_cte AND d.modelo IN ('00', '10', '99')
   AND coalesce(c.tipo_cte, 0) <> 1 AND coalesce(c.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY d.id_cte_documento
)SQL");
}

// Gives the price components attached directly to the CT-e. Type 1, the complement, gets no rows;
// its components are read per complemented document by TagsCTeComplementoCompPrest.
QString TagsCTeCompPrest()
{
    // The name is cut to 15 characters: 'FRETE PESO EXTRA', which has 16, becomes 'FRETE PESO
    // EXTR'. In the mask, FM removes the padding, the 0 before the point keeps a leading zero, and
    // the point does not depend on the locale, so 0.5 gives 0.50 and 1234.5 gives 1234.50.
    return QStringLiteral(R"SQL(
SELECT substr(k.nome, 1, 15) AS "xNome_231",
       to_char(k.valor, 'FM99999999999990.00') AS "vComp_232",
       k.id_cte_componente AS id_cte_componente -- Chave
  FROM korva_fis.cte c
  JOIN korva_fis.cte_componente k ON k.id_cte = c.id_cte
 WHERE c.id_cte = :id_cte AND coalesce(c.tipo_cte, 0) <> 1
 ORDER BY k.id_cte_componente
)SQL");
}

QString TagsCTeCarga()
{
    // Unlike the filters with coalesce, IN (0, 3) does not match a null tipo_cte, so such a CT-e
    // lists no quantities; the insurance, toll, vehicle and driver queries filter the same way.
    // Quantities carry four decimals: 12.5 gives 12.5000.
    return QStringLiteral(R"SQL(
SELECT q.codigo_unidade AS "cUnid_274",
       q.tipo_medida AS "tpMed_275",
       to_char(q.quantidade, 'FM999999999990.0000') AS "qCarga_276",
       q.id_cte_carga AS id_cte_carga -- Chave
  FROM korva_fis.cte c
  JOIN korva_fis.cte_carga q ON q.id_cte = c.id_cte
 WHERE c.id_cte = :id_cte AND c.tipo_cte IN (0, 3)
 ORDER BY q.id_cte_carga
)SQL");
}

// Insurance is a group of the oldest layout only.
QString TagsCTeSeguro()
{
    // The layout test sits in WHERE, so for a 3.00 or 4.00 CT-e the statement still runs and finds
    // nothing. A type 3 CT-e lists its policies with nAver_302 null. The LEFT JOIN keeps a policy
    // that has no matching insurer, with xSeg_300 null.
    return QStringLiteral(R"SQL(
SELECT to_char(s.responsavel_seguro, 'FM9') AS "respSeg_299",
       g.nome AS "xSeg_300",
       s.numero_apolice AS "nApol_301",
       CASE WHEN c.tipo_cte = 0 THEN s.numero_averbacao END AS "nAver_302",
       to_char(s.valor_carga, 'FM99999999999990.00') AS "vCarga_675",
       s.id_cte_seguro AS id_cte_seguro -- Chave
  FROM korva_fis.cte c
  JOIN korva_fis.cte_seguro s ON s.id_cte = c.id_cte
  LEFT JOIN korva_fis.seguradora g ON g.id_seguradora = s.id_seguradora
 WHERE c.id_cte = :id_cte AND c.tipo_cte IN (0, 3) AND %1
 ORDER BY s.id_cte_seguro
)SQL").arg(QString::fromLatin1(kCondicaoAntiga));
}

namespace {

// The CT-e with its trip order (the first cte_viagem_pedido issued for it),
// for the service types the condition (%1) lets through, and the keys of the previous
// documents: the trip order's when it has one, else the CT-e's own.
const char* const kDocumentosAnteriores = R"SQL(
WITH ct AS (
    SELECT c.*, vp.id_cte_viagem_pedido,
           CASE WHEN vp.id_cte_viagem_pedido IS NOT NULL THEN vp.emissor_doc_anterior_papel
                ELSE c.emissor_doc_anterior_papel END AS papel
      FROM korva_fis.cte c
      LEFT JOIN LATERAL (SELECT v.id_cte_viagem_pedido, v.emissor_doc_anterior_papel
                           FROM korva_fis.cte_viagem_pedido v WHERE v.id_cte = c.id_cte
                          ORDER BY v.id_cte_viagem_pedido LIMIT 1) vp ON true
     WHERE c.id_cte = :id_cte AND %1),
chaves AS (
    SELECT a.id_cte_documento_anterior, trim(a.chave_acesso) AS chave_acesso
      FROM ct JOIN korva_fis.cte_documento_anterior a ON a.id_cte_viagem_pedido = ct.id_cte_viagem_pedido
     WHERE nullif(trim(a.chave_acesso), '') IS NOT NULL
    UNION ALL
    SELECT a.id_cte_documento_anterior, trim(a.chave_acesso)
      FROM ct JOIN korva_fis.cte_documento_anterior a ON a.id_cte = ct.id_cte
     WHERE ct.id_cte_viagem_pedido IS NULL AND nullif(trim(a.chave_acesso), '') IS NOT NULL))SQL";

// Redispatch and intermediate services (3, 4) have no carrier chain; an
// empty service type counts as 0.
const char* const kServicoDaCadeia = "coalesce(c.tipo_servico, 0) NOT IN (3, 4)";

}  // namespace

// Finds the issuers of the previous documents in two ways. By role: papel, from the trip order
// when there is one and otherwise from the CT-e, picks one of the CT-e's five parties, so 2 gives
// the receiver and null gives none. By key: when the CT-e's own emissor_doc_anterior_papel is
// null, the issuer is the entity whose cpf_cnpj equals characters 7 to 20 of an access key, the
// place of the issuer's CNPJ.
QString CTeDocAnteriorEmissor()
{
    // The shared prefix ends after its last WITH query, so the text added to it must start with a
    // SELECT, which can then read ct and chaves. UNION, not UNION ALL, removes repeats: two keys
    // of the same issuer lead to the same entity, which comes out once.
    return QString::fromLatin1(kDocumentosAnteriores).arg(QString::fromLatin1(kServicoDaCadeia)) + QStringLiteral(R"SQL(
SELECT e.cpf_cnpj AS "CNPJ_284",
       e.inscricao_estadual AS "IE_286",
       e.uf AS "UF_287",
       e.nome AS "xNome_288",
       e.id_entidade AS id_entidade -- Chave
  FROM (SELECT x.id_entidade, x.cpf_cnpj, x.inscricao_estadual, x.uf, x.nome
          FROM ct
          JOIN korva_ven.entidade x
            ON x.id_entidade = CASE ct.papel WHEN 0 THEN ct.remetente_id_entidade
                                             WHEN 1 THEN ct.expedidor_id_entidade
                                             WHEN 2 THEN ct.recebedor_id_entidade
                                             WHEN 3 THEN ct.destinatario_id_entidade
                                             WHEN 4 THEN ct.tomador_id_entidade END
        UNION
        SELECT x.id_entidade, x.cpf_cnpj, x.inscricao_estadual, x.uf, x.nome
          FROM ct
          JOIN chaves k ON ct.emissor_doc_anterior_papel IS NULL
          JOIN korva_ven.entidade x ON x.cpf_cnpj = substr(k.chave_acesso, 7, 14)) e
 ORDER BY e.id_entidade
)SQL");
}

// Lists the keys of the previous documents. A trip order takes over completely: once the CT-e has
// one, only the order's keys count, so an order without keys gives an empty list even if the CT-e
// has keys of its own.
QString CTeDocAnterior()
{
    // chaves has already trimmed the keys and dropped null and blank ones, so each row here
    // carries a key. The service condition has to stay the same as in CTeDocAnteriorEmissor, or
    // issuers and keys would be given for different CT-e.
    return QString::fromLatin1(kDocumentosAnteriores).arg(QString::fromLatin1(kServicoDaCadeia)) + QStringLiteral(R"SQL(
SELECT k.chave_acesso AS "chCTe_1410",
       k.id_cte_documento_anterior AS id_cte_documento_anterior -- Chave
  FROM chaves k
 ORDER BY k.id_cte_documento_anterior
)SQL");
}

// For the multimodal service (4) only: the same keys.
QString TagsCTeDocMultimodal()
{
    // kServicoDaCadeia shuts out service 4, so a CT-e has its keys listed here or by
    // CTeDocAnterior, never by both, and service 3 gets neither. A null tipo_servico does not
    // equal 4 and gives nothing here, while the other two queries count it as 0.
    return QString::fromLatin1(kDocumentosAnteriores).arg(QStringLiteral("c.tipo_servico = 4")) + QStringLiteral(R"SQL(
SELECT k.chave_acesso AS "ChCTeMultimodal_1415",
       k.id_cte_documento_anterior AS id_cte_documento_anterior -- Chave
  FROM chaves k
 ORDER BY k.id_cte_documento_anterior
)SQL");
}

// One row per complemented document and, from layout 4 on, a last row with
// only the complemented CT-e's key and no complement id.
QString TagsCTeComplemento()
{
    // ordem puts the extra row after the complements whatever their ids. Two complements in layout
    // 4.00 give three rows: two with chave_467 and an id, then one with chCTE_1414 alone, which
    // the main query leaves null for 4.00. In layout 3.00 the first character, '3', is below '4'
    // and only the two remain. The last row is also absent when id_cte_complementado points to no
    // CT-e. UNION ALL pairs the columns by position, so both halves must keep the same order.
    return QStringLiteral(R"SQL(
SELECT x."chave_467", x."chCTE_1414", x.id_cte_complemento
  FROM (SELECT k.chave_acesso AS chave_467, NULL::varchar AS "chCTE_1414",
               k.id_cte_complemento, 0 AS ordem
          FROM korva_fis.cte c
          JOIN korva_fis.cte_complemento k ON k.id_cte = c.id_cte
         WHERE c.id_cte = :id_cte AND c.tipo_cte = 1
        UNION ALL
        SELECT NULL, cc.chave_acesso, NULL, 1
          FROM korva_fis.cte c
          JOIN korva_fis.cte cc ON cc.id_cte = c.id_cte_complementado
         WHERE c.id_cte = :id_cte AND c.tipo_cte = 1 AND substr(trim(c.versao_modal), 1, 1) BETWEEN '4' AND '9') x
 ORDER BY x.ordem, x.id_cte_complemento
)SQL");
}

// Gives the components of one complemented document, for an id taken from a TagsCTeComplemento
// row. The extra row of that query has a null id; equality with null matches nothing, so it gets
// no components.
QString TagsCTeComplementoCompPrest()
{
    // The CT-e is not joined, so its type is not checked here; the limit to type 1 comes from the
    // query that supplied the id. The numbers 471 and 472 also end CNPJ_471 and xContato_472 in
    // the main query, so a column is identified by its whole alias, not by its number.
    return QStringLiteral(R"SQL(
SELECT substr(k.nome, 1, 15) AS "xNome_471",
       to_char(k.valor, 'FM99999999999990.00') AS "vComp_472",
       k.id_cte_componente AS id_cte_componente -- Chave
  FROM korva_fis.cte_componente k
 WHERE k.id_cte_complemento = :id_cte_complemento
 ORDER BY k.id_cte_componente
)SQL");
}

// Toll vouchers are a group of the oldest layout only.
QString TagsCTeValePedagio()
{
    // Has the same gate as TagsCTeSeguro: CT-e types 0 and 3, and a version that is neither 3.00
    // nor 4.00.
    return QStringLiteral(R"SQL(
SELECT v.cnpj_fornecedor AS "CNPJForn_1002",
       v.numero_compra AS "nCompra_1003",
       v.cnpj_pagador AS "CNPJPg_1004",
       v.id_cte_vale_pedagio AS id_cte_vale_pedagio -- Chave
  FROM korva_fis.cte c
  JOIN korva_fis.cte_vale_pedagio v ON v.id_cte = c.id_cte
 WHERE c.id_cte = :id_cte AND c.tipo_cte IN (0, 3) AND %1
 ORDER BY v.id_cte_vale_pedagio
)SQL").arg(QString::fromLatin1(kCondicaoAntiga));
}

// At most four vehicles, trailers first: whole veic rows in the oldest
// layout, a PLACA observation from 3.00 on.
QString TagsCTeVeiculos()
{
    // antigo is worked out once per CT-e and switches the columns: the oldest layout fills
    // cInt_332 to tpProp_350, the others only xCampo_89 and xTexto_90. The owner's columns need
    // tipo_proprietario 'T' as well. The sort runs before LIMIT 4 and so decides which vehicles
    // are kept: types 0, 1, 1 come out as 1, 1, 0, and with four of type 1 the type 0 vehicle is
    // cut. PostgreSQL puts nulls first in a descending sort, so without NULLS LAST vehicles of
    // unknown type would take the places of the others.
    return QStringLiteral(R"SQL(
SELECT CASE WHEN x.antigo THEN v.codigo_interno END AS "cInt_332",
       CASE WHEN x.antigo THEN v.renavam END AS renavam_333,
       CASE WHEN x.antigo THEN v.placa END AS placa_334,
       CASE WHEN x.antigo THEN to_char(v.tara, 'FM999999') END AS tara_335,
       CASE WHEN x.antigo THEN to_char(v.capacidade_kg, 'FM9999999999') END AS "capKG_336",
       CASE WHEN x.antigo THEN to_char(v.capacidade_m3, 'FM9999999999') END AS "capM3_337",
       CASE WHEN x.antigo THEN v.tipo_proprietario END AS "tpProp_338",
       CASE WHEN x.antigo THEN to_char(v.tipo_veiculo, 'FM9') END AS "tpVeic_339",
       CASE WHEN x.antigo THEN v.tipo_rodado END AS "tpRod_340",
       CASE WHEN x.antigo THEN v.tipo_carroceria END AS "tpCar_341",
       CASE WHEN x.antigo THEN v.uf END AS uf_342,
       CASE WHEN x.antigo AND v.tipo_proprietario = 'T' THEN v.proprietario_cpf END AS "CPF_344",
       CASE WHEN x.antigo AND v.tipo_proprietario = 'T' THEN v.proprietario_cnpj END AS "CNPJ_345",
       CASE WHEN x.antigo AND v.tipo_proprietario = 'T' THEN v.proprietario_rntrc END AS "RNTRC_346",
       CASE WHEN x.antigo AND v.tipo_proprietario = 'T' THEN v.proprietario_nome END AS "xNome_347",
       CASE WHEN x.antigo AND v.tipo_proprietario = 'T' THEN v.proprietario_ie END AS "IE_348",
       CASE WHEN x.antigo AND v.tipo_proprietario = 'T' THEN v.proprietario_uf END AS "UF_349",
       CASE WHEN x.antigo AND v.tipo_proprietario = 'T'
            THEN to_char(v.proprietario_tipo, 'FM9') END AS "tpProp_350",
       CASE WHEN NOT x.antigo THEN 'PLACA' END AS "xCampo_89",
       CASE WHEN NOT x.antigo THEN v.placa END AS "xTexto_90",
       v.id_cte_veiculo AS id_cte_veiculo -- Chave
  FROM korva_fis.cte c
  CROSS JOIN LATERAL (SELECT %1 AS antigo) x
  JOIN korva_fis.cte_veiculo v ON v.id_cte = c.id_cte
 WHERE c.id_cte = :id_cte AND c.tipo_cte IN (0, 3)
 ORDER BY v.tipo_veiculo DESC NULLS LAST, v.id_cte_veiculo
 LIMIT 4
)SQL").arg(QString::fromLatin1(kCondicaoAntiga));
}

// Lists the drivers with the same switch as TagsCTeVeiculos: name and CPF columns in the oldest
// layout, a MOTORISTA observation with the name alone in the others.
QString TagsCTeMotoristas()
{
    // There is no LIMIT, so the whole list of drivers comes out. The sort matches the one the main
    // query uses to pick its single driver, so the first row here is the driver shown there in
    // xNome_354 and cpf_355; change both together.
    return QStringLiteral(R"SQL(
SELECT CASE WHEN x.antigo THEN m.nome END AS "xNome_354",
       CASE WHEN x.antigo THEN m.cpf END AS "CPF_355",
       CASE WHEN NOT x.antigo THEN 'MOTORISTA' END AS "xCampo_89",
       CASE WHEN NOT x.antigo THEN m.nome END AS "xTexto_90",
       m.id_cte_motorista AS id_cte_motorista -- Chave
  FROM korva_fis.cte c
  CROSS JOIN LATERAL (SELECT %1 AS antigo) x
  JOIN korva_fis.cte_motorista m ON m.id_cte = c.id_cte
 WHERE c.id_cte = :id_cte AND c.tipo_cte IN (0, 3)
 ORDER BY m.ordem, m.id_cte_motorista
)SQL").arg(QString::fromLatin1(kCondicaoAntiga));
}

// The billing e-mails of the CT-e's taker party, by role.
QString EmailsDestinatarioCTe()
{
    // The two CASE expressions must map the roles alike, since one gives the label and the other
    // the party: role 3 gives 'Destinatario' with destinatario_id_entidade. A null or unlisted
    // role leaves the id null, and the inner joins then return no row, as they do for a party
    // without an 'FA' address. Where Parte keeps one address, this query returns a row for each
    // different one. With DISTINCT, PostgreSQL lets ORDER BY use only selected columns, which the
    // positions 1 to 4 are.
    return QStringLiteral(R"SQL(
SELECT DISTINCT x.entidade, x.id_entidade, e.nome, m.email
  FROM (SELECT CASE c.tomador_papel WHEN 4 THEN 'Tomador' WHEN 0 THEN 'Remetente' WHEN 3 THEN 'Destinatario'
                                    WHEN 2 THEN 'Recebedor' WHEN 1 THEN 'Expedidor' END AS entidade,
               CASE c.tomador_papel WHEN 4 THEN c.tomador_id_entidade WHEN 0 THEN c.remetente_id_entidade
                                    WHEN 3 THEN c.destinatario_id_entidade WHEN 2 THEN c.recebedor_id_entidade
                                    WHEN 1 THEN c.expedidor_id_entidade END AS id_entidade
          FROM korva_fis.cte c
         WHERE c.id_cte = :id_cte) x
  JOIN korva_ven.entidade e ON e.id_entidade = x.id_entidade
  JOIN korva_ven.entidade_email m ON m.id_entidade = x.id_entidade AND m.tipo_mail = 'FA'
 ORDER BY 1, 2, 3, 4)SQL");
}

}  // namespace korva::edoc::sql
