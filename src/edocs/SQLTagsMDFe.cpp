/*
 * Supplies the PostgreSQL texts that read one stored manifest and shape its fields for the MDF-e
 * document; nothing here runs a query or binds a value. The shaping is done in SQL: amounts leave
 * as text with a decimal point, codes are zero-padded, and a field that does not apply comes out
 * null. The unloading municipalities hand their IBGE code to the document queries and the
 * insurances hand their id to the endorsement query, so those parents are read before their
 * children. The contractor query looks at the CIOT and toll voucher tables, so a change to what
 * counts as a CIOT touches two queries.
 */
#include "src/edocs/SQLTagsMDFe.h"

namespace korva::edoc::sql {

// Gives the access key and the hash flag ahead of TagsMDFe, which expects the finished hash in
// :hashCSRT. A company without a parameters row still gets its row here, with the flag at 0.
QString ChaveHashMDFe()
{
    // The 'MDFe' prefix has to stay equal to the one in TagsMDFe, where id_3 is built the same
    // way. A manifest without an access key gives a null id_3, because concatenating with null is
    // null.
    return QStringLiteral(R"SQL(
SELECT 'MDFe' || m.chave_acesso AS id_3,
       coalesce(p.envia_hash_resp_tecnico, 0) AS envia_hash_resp_tecnico
  FROM korva_fis.mdfe m
  LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = m.codigo_empresa
 WHERE m.id_mdfe = :ID_MDFE
)SQL");
}

// The classification and parameters are left joins, so a manifest lacking either still gives its
// row with those fields null. A blank document model falls back to '58', and a document count of 0
// becomes null instead of '0'. The id is padded for cMDF_11: 1234 gives '00001234', and the
// picture holds eight digits at most. idCSRT_183 and hashCSRT_184 share one condition, so they
// appear together or not at all: the flag must be 1 and :hashCSRT not empty. A carrier type other
// than ETC, TAC or CTC gives a null tpTransp_20.
QString TagsMDFe()
{
    // qCarga_75 is the stored gross weight as it is; dhEmi_14 takes the
    // offset of the connection's time zone at that moment ("+hh:mm").
    return QStringLiteral(R"SQL(
SELECT '3.00' AS "versao_2",
       'MDFe' || m.chave_acesso AS "id_3",
       lpad(m.emitente_uf_codigo_ibge, 2, '0') AS "cUF_5",
       to_char(m.tipo_ambiente, 'FM9') AS "tpAmb_6",
       to_char(m.tipo_emitente, 'FM9') AS "tpEmit_7",
       CASE m.tipo_transportador WHEN 'ETC' THEN '1' WHEN 'TAC' THEN '2' WHEN 'CTC' THEN '3' END AS "tpTransp_20",
       lpad(coalesce(nullif(trim(m.modelo_codigo_documento), ''), '58'), 2, '0') AS "mod_8",
       to_char(m.serie, 'FM999') AS "serie_9",
       to_char(m.numero_mdfe, 'FM999999999') AS "nMDF_10",
       lpad(to_char(m.id_mdfe, 'FM99999999'), 8, '0') AS "cMDF_11",
       to_char(m.chave_acesso_digito, 'FM9') AS "cDV_12",
       to_char(m.modalidade_transporte, 'FM9') AS "modal_13",
       replace(to_char(m.data_emissao, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T')
           || to_char(m.data_emissao::timestamptz, 'TZH:TZM') AS "dhEmi_14",
       to_char(m.forma_emissao, 'FM9') AS "tpEmis_15",
       to_char(m.processo_emissao, 'FM9') AS "procEmi_16",
       m.processo_emissao_versao AS "verProc_17",
       m.uf_carregamento_inicial AS "UFIni_18",
       m.uf_descarregamento_final AS "UFFim_19",
       m.emitente_cnpj AS "CNPJ_26",
       m.emitente_ie AS "IE_27",
       m.emitente_razao_social AS "xNome_28",
       m.emitente_nome_fantasia AS "xFant_29",
       m.emitente_endereco AS "xLgr_31",
       m.emitente_numero AS "nro_32",
       m.emitente_complemento AS "xCpl_33",
       m.emitente_bairro AS "xBairro_34",
       lpad(m.emitente_municipio_codigo, 7, '0') AS "cMun_35",
       m.emitente_municipio AS "xMun_36",
       korva.so_numero(m.emitente_cep) AS "CEP_37",
       m.emitente_uf AS "UF_38",
       m.emitente_fone AS "fone_39",
       m.emitente_email AS "email_40",
       m.processo_emissao_versao AS "versaoModal_42",
       replace(to_char(nullif(m.total_quantidade_cte, 0), 'FM999999'), ',', '.') AS "qCTe_69",
       replace(to_char(nullif(m.total_quantidade_ct, 0), 'FM999999'), ',', '.') AS "qCT_70",
       replace(to_char(nullif(m.total_quantidade_nfe, 0), 'FM999999'), ',', '.') AS "qNFe_71",
       replace(to_char(nullif(m.total_quantidade_nf, 0), 'FM999999'), ',', '.') AS "qNF_72",
       trim(replace(to_char(m.total_valor_mercadoria_transp, 'fm999999990.00'), ',', '.')) AS "vCarga_73",
       m.total_unidade_medida_carga AS "cUnid_74",
       trim(replace(to_char(m.total_peso_bruto_carga, '999999990.0000'), ',', '.')) AS "qCarga_75",
       m.informacao_fisco AS "infAdFisco_79",
       m.informacao_complementar AS "infCpl_80",
       lpad(to_char(m.tipo_carga, 'FM99'), 2, '0') AS "tpCarga_200",
       m.produto_predominante AS "xProd_201",
       m.cean AS "cEAN_202",
       korva.so_numero(cf.codigo_ncm) AS "NCM_203",
       korva.so_numero(m.cep_inicial) AS "CEP_204",
       korva.so_numero(m.cep_final) AS "CEP_207",
       korva.so_numero(p.cnpj_resp_tecnico) AS "CNPJ_179",
       p.contato_resp_tecnico AS "XCONTATO_180",
       p.email_resp_tecnico AS "EMAIL_181",
       korva.so_numero(p.fone_resp_tecnico) AS "FONE_182",
       CASE WHEN p.envia_hash_resp_tecnico = 1 AND :hashCSRT <> ''
            THEN to_char(p.id_csrt_resp_tecnico, 'FM00') END AS "idCSRT_183",
       CASE WHEN p.envia_hash_resp_tecnico = 1 AND :hashCSRT <> '' THEN :hashCSRT END AS "hashCSRT_184",
       m.id_mdfe AS "ID_MDFE" -- Chave - Não gera tag
  FROM korva_fis.v_mdfe m
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = m.id_classificacao_fiscal
  LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = m.codigo_empresa
 WHERE m.id_mdfe = :ID_MDFE
)SQL");
}

// Grouping by city makes one row of a city entered twice. With rows 10 (city A), 11 (city B) and
// 12 (city A) the result is A with key 10, then B with key 11, so cities keep the order of their
// first entry.
QString TagsMDFeMunicipioCarregamento()
{
    // The name is cut to 60 characters and the code padded to seven digits. A loading place whose
    // city is not registered drops out through the inner join.
    return QStringLiteral(R"SQL(
SELECT lpad(c.codigo_municipio_ibge, 7, '0') AS "cMunCarrega_21",
       substr(c.descricao, 1, 60) AS "xMunCarrega_22",
       min(l.id_mdfe_local_carregamento) AS "CHAVE"
  FROM korva_fis.mdfe_local_carregamento l
  JOIN korva_fin.cidade c ON c.id_cidade = l.id_cidade
 WHERE l.id_mdfe = :ID_MDFE
 GROUP BY c.codigo_municipio_ibge, c.descricao
 ORDER BY min(l.id_mdfe_local_carregamento)
)SQL");
}

// Lists the states crossed on the way. Their order is the order of the row ids and nothing else,
// so a route saved in another sequence comes out in that sequence.
QString TagsMDFePercurso()
{
    return QStringLiteral(R"SQL(
SELECT u.uf AS "UFPer_24",
       u.id_mdfe_uf_percurso AS "CHAVE"
  FROM korva_fis.mdfe_uf_percurso u
 WHERE u.id_mdfe = :ID_MDFE
 ORDER BY u.id_mdfe_uf_percurso
)SQL");
}

// The key is the IBGE code itself, not a row id, because the document queries select by
// :CODIGO_MUNICIPIO_IBGE. Ten documents for one city give one row here and ten rows below it.
QString TagsMunicipioDescarga()
{
    // Grouping is by code alone and the name goes through min(), so two city records sharing a
    // code stay one municipality. Were the name grouped too, such a code would come twice and its
    // documents would be read twice.
    return QStringLiteral(R"SQL(
SELECT c.codigo_municipio_ibge AS "cMunDescarga_46",
       min(c.descricao) AS "xMunDescarga_47",
       c.codigo_municipio_ibge AS "CHAVE"
  FROM korva_fis.mdfe_documento d
  JOIN korva_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id
 WHERE d.id_mdfe = :ID_MDFE
 GROUP BY c.codigo_municipio_ibge
 ORDER BY c.codigo_municipio_ibge
)SQL");
}

// The documents of one model unloaded in the municipality of the code.
static QString DocumentosDoMunicipio(const QString& campos, const QString& juncao, int modelo)
{
    // The two strings go in through one arg() call, so the text of the first is not searched for
    // the place of the second; the model then fills %3. Neither string may contain a percent sign
    // followed by a digit, or the model number would land inside it. The codes are compared as
    // numbers, so leading zeros make no difference. The columns may use the aliases d (document)
    // and c (city) besides those of the extra join.
    return QStringLiteral("SELECT %1,\n       d.id_mdfe_documento AS \"CHAVE\"\n"
                          "  FROM korva_fis.mdfe_documento d\n"
                          "  JOIN korva_fin.cidade c ON c.id_cidade = d.municipio_descarregamento_id\n%2"
                          " WHERE d.id_mdfe = :ID_MDFE AND d.modelo_tipo = %3\n"
                          "   AND korva.so_numero(c.codigo_municipio_ibge)::bigint = :CODIGO_MUNICIPIO_IBGE\n"
                          " ORDER BY d.id_mdfe_documento")
        .arg(campos, juncao)
        .arg(modelo);
}

// Documents of model 1. The key of the CT-e registered here wins over the one typed on the
// document row.
QString TagsMDFeCTe()
{
    // It has to be a left join: a CT-e known only by its typed key has no row in cte and would
    // otherwise disappear from the manifest.
    return DocumentosDoMunicipio(QStringLiteral("coalesce(t.chave_acesso, d.chave_acesso) AS \"chCTe_49\""),
                                 QStringLiteral("  LEFT JOIN korva_fis.cte t ON t.id_cte = d.id_cte\n"), 1);
}

// Documents of model 2, identified by number, series, issue date and value, since these rows carry
// no access key in the result.
QString TagsMDFeCT()
{
    // The fields come from the document row itself, so the extra join is an empty string and the
    // WHERE follows the city join directly.
    return DocumentosDoMunicipio(
        QStringLiteral("to_char(d.numero_documento, 'FM999999999999999999') AS \"nCT_52\",\n"
                       "       d.serie AS \"serie_53\",\n"
                       "       to_char(d.data_emissao, 'YYYY-MM-DD') AS \"dEmi_55\",\n"
                       "       trim(replace(to_char(d.valor, 'fm999999999990.00'), ',', '.')) AS \"vCarga_56\""),
        QString(), 2);
}

// Documents of model 3, with the registered invoice's key preferred to the typed one, as
// TagsMDFeCTe does.
QString TagsMDFeNFe()
{
    // SegCodBarra_59 is worked out only for an invoice whose forma_emissao is 5. For an invoice
    // known only by its typed key the joined row is null, the test fails and the field stays null.
    return DocumentosDoMunicipio(
        QStringLiteral("coalesce(n.chave_acesso, d.chave_acesso) AS \"chNFe_58\",\n"
                       "       CASE WHEN n.forma_emissao = 5\n"
                       "            THEN korva_nfe.chave_acesso_contingencia(n.id_nota_fiscal) END AS \"SegCodBarra_59\""),
        QStringLiteral("  LEFT JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = d.id_nota_fiscal\n"), 3);
}

// Documents of model 4, described by issuer, number, series, date and value in place of a key.
QString TagsMDFeNF()
{
    // Columns without a table of their own may lean on the city alias c that DocumentosDoMunicipio
    // joins; removing that join there would break UF_62.
    return DocumentosDoMunicipio(
        QStringLiteral("korva.so_numero(d.cnpj) AS \"CNPJ_61\",\n"
                       "       c.uf AS \"UF_62\",\n"
                       "       to_char(d.numero_documento, 'FM999999999999999999') AS \"nNF_63\",\n"
                       "       d.serie AS \"serie_64\",\n"
                       "       to_char(d.data_emissao, 'YYYY-MM-DD') AS \"dEmi_65\",\n"
                       "       trim(replace(to_char(d.valor, 'fm999999999990.00'), ',', '.')) AS \"vNF_66\",\n"
                       "       d.pin_suframa AS \"PIN_67\""),
        QString(), 4);
}

// One row per seal of the manifest, in the order of their ids.
QString TagsMDFeLacre()
{
    return QStringLiteral(R"SQL(
SELECT l.numero_lacre AS "nLacre_77",
       l.id_mdfe_lacre AS "CHAVE"
  FROM korva_fis.mdfe_lacre l
 WHERE l.id_mdfe = :ID_MDFE
 ORDER BY l.id_mdfe_lacre
)SQL");
}

// Gives one row for vehicle 1, whose columns sit on the manifest view; the trailers come from
// TagsMDFeReboque. The owner's document goes to CPF_rodo_28 for kind 'F' and to CNPJ_rodo_29 for
// kind 'J'; any other kind leaves both null. The vehicle combination is stored on the toll
// vouchers, so a subquery takes the highest one. Joining the vouchers instead would repeat the
// vehicle for each of them. Without :NT_2021_001 = 1, or without vouchers, that field is null.
QString TagsMDFeModalRodoviario()
{
    // The owner fields only when the vehicle belongs to someone else.
    return QStringLiteral(R"SQL(
SELECT lpad(m.veiculo1_rntrc, 8, '0') AS "RNTRC_rodo_2",
       m.veiculo1_codigo AS "cInt_rodo_5",
       m.veiculo1_placa AS "placa_rodo_6",
       to_char(m.veiculo1_tara, 'FM999999') AS "tara_rodo_7",
       to_char(m.veiculo1_capacidade_kg, 'FM999999') AS "capKG_rodo_8",
       to_char(m.veiculo1_capacidade_m3, 'FM999') AS "capM3_rodo_9",
       CASE WHEN coalesce(m.veiculo1_outro_proprietario, 0) <> 0 AND m.veiculo1_proprietario_tipo = 'F'
            THEN korva.so_numero(m.veiculo1_proprietario_cpf_cnpj) END AS "CPF_rodo_28",
       CASE WHEN coalesce(m.veiculo1_outro_proprietario, 0) <> 0 AND m.veiculo1_proprietario_tipo = 'J'
            THEN korva.so_numero(m.veiculo1_proprietario_cpf_cnpj) END AS "CNPJ_rodo_29",
       CASE WHEN coalesce(m.veiculo1_outro_proprietario, 0) <> 0
            THEN lpad(m.veiculo1_proprietario_rntrc, 8, '0') END AS "RNTRC_rodo_11",
       CASE WHEN coalesce(m.veiculo1_outro_proprietario, 0) <> 0 THEN m.veiculo1_proprietario_nome END AS "xNome_rodo_30",
       CASE WHEN coalesce(m.veiculo1_outro_proprietario, 0) <> 0 THEN m.veiculo1_proprietario_ie END AS "IE_rodo_31",
       CASE WHEN coalesce(m.veiculo1_outro_proprietario, 0) <> 0 THEN m.veiculo1_proprietario_uf END AS "UF_rodo_32",
       CASE WHEN coalesce(m.veiculo1_outro_proprietario, 0) <> 0 THEN '2' END AS "tpProp_33",
       m.veiculo1_tipo_rodado AS "tpRod_rodo_34",
       m.veiculo1_tipo_carroceria AS "tpCar_rodo_35",
       m.veiculo1_uf AS "UF_rodo_36",
       CASE WHEN :NT_2021_001 = 1
            THEN (SELECT lpad(to_char(max(v.combinacao_veicular), 'FM99'), 2, '0')
                    FROM korva_fis.mdfe_vale_pedagio v WHERE v.id_mdfe = m.id_mdfe) END AS "CATEGCOMBVEIC_RODO_213",
       m.id_mdfe AS "CHAVE"
  FROM korva_fis.v_mdfe m
 WHERE m.id_mdfe = :ID_MDFE
)SQL");
}

// A CIOT counts only with both its registration and its responsible CNPJ filled in.
// TagsMDFeContratante repeats this test to decide whether to list contractors, so the two
// conditions must change together.
QString TagsMDFeCiotRodoviario()
{
    // The registration is trimmed before padding, otherwise trailing blanks would take up places:
    // '123 ' gives '000000000123'. lpad also shortens, so text longer than 12 characters keeps its
    // first 12.
    return QStringLiteral(R"SQL(
SELECT lpad(trim(c.registro_ciot), 12, '0') AS "CIOT_rodo_3",
       korva.so_numero(c.cnpj_responsavel_ciot) AS "CNPJ_rodo_161",
       c.id_mdfe_ciot AS "CHAVE"
  FROM korva_fis.mdfe_ciot c
 WHERE c.id_mdfe = :ID_MDFE
   AND nullif(trim(c.registro_ciot), '') IS NOT NULL
   AND nullif(trim(c.cnpj_responsavel_ciot), '') IS NOT NULL
 ORDER BY c.id_mdfe_ciot
)SQL");
}

// One row per driver of the manifest, in the order of their ids.
QString TagsMDFeCondutor()
{
    return QStringLiteral(R"SQL(
SELECT c.nome AS "xNome_rodo_13",
       korva.so_numero(c.cpf) AS "CPF_rodo_14",
       c.id_mdfe_motorista AS "CHAVE"
  FROM korva_fis.mdfe_motorista c
 WHERE c.id_mdfe = :ID_MDFE
 ORDER BY c.id_mdfe_motorista
)SQL");
}

// The key is the vehicle's position, so it is unique within one manifest only. A gap does no harm:
// if vehicle 2 has no code and vehicle 3 has one, vehicle 3 simply comes first. The owner fields
// follow the same conditions as in TagsMDFeModalRodoviario and should be kept in step with them.
QString TagsMDFeReboque()
{
    // Vehicles 2 to 4 of the manifest (the trailers), those with a code.
    return QStringLiteral(R"SQL(
SELECT v.codigo AS "cInt_rodo_16",
       v.placa AS "placa_rodo_17",
       to_char(v.tara, 'FM999999') AS "tara_rodo_18",
       to_char(v.capacidade_kg, 'FM999999') AS "capKG_rodo_19",
       to_char(v.capacidade_m3, 'FM999') AS "capM3_rodo_20",
       CASE WHEN coalesce(v.outro_proprietario, 0) <> 0 AND v.proprietario_tipo = 'F'
            THEN korva.so_numero(v.proprietario_cpf_cnpj) END AS "CPF_rodo_37",
       CASE WHEN coalesce(v.outro_proprietario, 0) <> 0 AND v.proprietario_tipo = 'J'
            THEN korva.so_numero(v.proprietario_cpf_cnpj) END AS "CNPJ_rodo_38",
       CASE WHEN coalesce(v.outro_proprietario, 0) <> 0 THEN lpad(v.proprietario_rntrc, 8, '0') END AS "RNTRC_rodo_22",
       CASE WHEN coalesce(v.outro_proprietario, 0) <> 0 THEN v.proprietario_nome END AS "xNome_rodo_39",
       CASE WHEN coalesce(v.outro_proprietario, 0) <> 0 THEN v.proprietario_ie END AS "IE_rodo_40",
       CASE WHEN coalesce(v.outro_proprietario, 0) <> 0 THEN v.proprietario_uf END AS "UF_rodo_41",
       CASE WHEN coalesce(v.outro_proprietario, 0) <> 0 THEN '2' END AS "tpProp_42",
       v.tipo_carroceria AS "tpCar_rodo_43",
       v.uf AS "UF_rodo_44",
       v.sequencia AS "CHAVE"
  FROM korva_fis.mdfe_veiculo v
 WHERE v.id_mdfe = :ID_MDFE AND v.sequencia BETWEEN 2 AND 4 AND v.codigo IS NOT NULL
 ORDER BY v.sequencia
)SQL");
}

// A single row here, whatever it holds, is enough for TagsMDFeContratante to return nothing.
QString TagsMDFeValePedagio()
{
    // The voucher type is sent only under :NT_2021_001 = 1 and is null before it; the other fields
    // do not depend on the note.
    return QStringLiteral(R"SQL(
SELECT korva.so_numero(v.cnpj_fornecedor) AS "CNPJForn_rodo_25",
       korva.so_numero(v.cnpj_pagador) AS "CNPJPg_rodo_26",
       v.numero_compra AS "nCompra_rodo_27",
       trim(replace(to_char(v.valor, 'fm999999990.00'), ',', '.')) AS "vValePed_rodo_71",
       CASE WHEN :NT_2021_001 = 1 THEN v.tipo END AS "tpValePed_rodo_212",
       v.id_mdfe_vale_pedagio AS "CHAVE"
  FROM korva_fis.mdfe_vale_pedagio v
 WHERE v.id_mdfe = :ID_MDFE
 ORDER BY v.id_mdfe_vale_pedagio
)SQL");
}

// The two exclusions differ in strictness. A CIOT with a blank CNPJ is not complete, so the
// contractors are still listed; a toll voucher excludes them by merely existing. The contract
// number and its global value need :NT_2022_001 = 1. The CPF and CNPJ are separate columns in the
// table, so no length test decides between them here.
QString TagsMDFeContratante()
{
    // A complete CIOT or a toll voucher names the contracting party already.
    return QStringLiteral(R"SQL(
SELECT korva.so_numero(c.cpf) AS "CPF_rodo_172",
       korva.so_numero(c.cnpj) AS "CNPJ_rodo_173",
       c.nome AS "xNome_210",
       c.id_estrangeiro AS "idEstrangeiro_211",
       CASE WHEN :NT_2022_001 = 1 THEN c.numero_contrato END AS "NroContrato_219",
       CASE WHEN :NT_2022_001 = 1
            THEN trim(replace(to_char(c.valor_global_contrato, 'fm999999999990.00'), ',', '.')) END AS "vContratoGlobal_220",
       c.id_mdfe_contratante AS "CHAVE"
  FROM korva_fis.mdfe_contratante c
 WHERE c.id_mdfe = :ID_MDFE
   AND NOT EXISTS (SELECT 1 FROM korva_fis.mdfe_ciot t
                    WHERE t.id_mdfe = c.id_mdfe
                      AND nullif(trim(t.registro_ciot), '') IS NOT NULL
                      AND nullif(trim(t.cnpj_responsavel_ciot), '') IS NOT NULL)
   AND NOT EXISTS (SELECT 1 FROM korva_fis.mdfe_vale_pedagio v WHERE v.id_mdfe = c.id_mdfe)
 ORDER BY c.id_mdfe_contratante
)SQL");
}

// The last column keeps its full name because it supplies :ID_MDFE_SEGURO, the only parameter of
// TagsMDFeAverbacao.
QString TagsMDFeSeguro()
{
    // Responsible codes 4 and 5 are sent as 1 and 2 and the others as stored, so a stored 1 and a
    // stored 4 both give '1'.
    return QStringLiteral(R"SQL(
SELECT to_char(CASE s.responsavel_seguro WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE s.responsavel_seguro END, 'FM9')
           AS "respSeg_153",
       korva.so_numero(s.cnpj_responsavel) AS "CNPJ_154",
       s.nome_seguradora AS "xSeg_156",
       korva.so_numero(s.cnpj_seguradora) AS "CNPJ_157",
       s.numero_apolice AS "nApol_158",
       s.id_mdfe_seguro AS "ID_MDFE_SEGURO"
  FROM korva_fis.mdfe_seguro s
 WHERE s.id_mdfe = :ID_MDFE
 ORDER BY s.id_mdfe_seguro
)SQL");
}

// Runs once per insurance returned by TagsMDFeSeguro and does not look at the manifest. Blank
// endorsement numbers are skipped, so an insurance can have none.
QString TagsMDFeAverbacao()
{
    return QStringLiteral(R"SQL(
SELECT trim(a.numero_averbacao) AS "nAver_159",
       a.id_mdfe_seguro_averbacao AS "CHAVE"
  FROM korva_fis.mdfe_seguro_averbacao a
 WHERE a.id_mdfe_seguro = :ID_MDFE_SEGURO
   AND nullif(trim(a.numero_averbacao), '') IS NOT NULL
 ORDER BY a.id_mdfe_seguro_averbacao
)SQL");
}

// The PIX test appears in reverse on each bank field, so a change to one must reach the others.
// With :NT_2021_001 = 0 a stored PIX key is ignored and the bank goes out. Branch '1234' with
// digit '5' gives '12345', and both missing give null, not an empty text. A payer with no kind and
// 14 digits goes to CNPJ_187. A payment without an entity takes its name from the payment row and
// has no document. vAdiant_216 needs payment type 1 and turns a missing advance into '0.00'.
QString TagsMDFeInfPag()
{
    // With the 2021.001 note and a PIX key the payment goes by PIX: no bank.
    return QStringLiteral(R"SQL(
SELECT coalesce(e.nome, p.nome) AS "xnome_185",
       -- An entity without its kind goes by its document's length.
       CASE WHEN e.tipo_entidade = 'F' OR (coalesce(e.tipo_entidade, '') = '' AND length(korva.so_numero(e.cpf_cnpj)) = 11)
            THEN korva.so_numero(e.cpf_cnpj) END AS "CPF_186",
       CASE WHEN e.tipo_entidade = 'J' OR (coalesce(e.tipo_entidade, '') = '' AND length(korva.so_numero(e.cpf_cnpj)) = 14)
            THEN korva.so_numero(e.cpf_cnpj) END AS "CNPJ_187",
       CASE WHEN e.tipo_entidade = 'E' THEN e.cpf_cnpj END AS "idEstrangeiro_188",
       trim(replace(to_char(coalesce(p.valor_contrato, 0), 'FM99999999990.00'), ',', '.')) AS "vContrato_189",
       CASE WHEN :NT_2021_001 = 1 AND p.transporte_alto_desempenho = 1 THEN '1' END AS "indAltoDesemp_214",
       to_char(p.tipo_pagamento, 'FM9') AS "indPag_190",
       CASE WHEN :NT_2021_001 = 1 THEN nullif(trim(p.chave_pix), '') END AS "PIX_215",
       CASE WHEN NOT (:NT_2021_001 = 1 AND nullif(trim(p.chave_pix), '') IS NOT NULL)
            THEN lpad(to_char(p.codigo_banco, 'FM999'), 3, '0') END AS "codBanco_191",
       CASE WHEN NOT (:NT_2021_001 = 1 AND nullif(trim(p.chave_pix), '') IS NOT NULL)
            THEN nullif(coalesce(p.agencia, '') || coalesce(p.agencia_digito, ''), '') END AS "codAgencia_192",
       CASE WHEN NOT (:NT_2021_001 = 1 AND nullif(trim(p.chave_pix), '') IS NOT NULL)
            THEN korva.so_numero(p.cnpj_ipef) END AS "CNPJIPEF_193",
       CASE WHEN :NT_2021_002 = 1 AND p.tipo_pagamento = 1
            THEN trim(replace(to_char(coalesce(p.valor_adiantamento, 0), 'FM99999999990.00'), ',', '.')) END AS "vAdiant_216",
       CASE WHEN :NT_2022_001 = 1 AND p.permite_antecipar_adiantamento > 0
            THEN to_char(p.permite_antecipar_adiantamento, 'FM9') END AS "indAntecipaAdiant_217",
       CASE WHEN :NT_2022_001 = 1 THEN to_char(coalesce(p.antecipacao_parcela, 0), 'FM9') END AS "tpAntecip_218",
       p.id_mdfe_pagamento_frete AS "CHAVE"
  FROM korva_fis.mdfe_pagamento_frete p
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = p.id_entidade
 WHERE p.id_mdfe = :ID_MDFE
 ORDER BY p.id_mdfe_pagamento_frete
)SQL");
}

// Bound to the manifest and not to one payment, so the components of several payments come in one
// result, grouped by payment id.
QString TagsMDFeComp()
{
    // A component type absent from v_tipo_componente_frete is left out. Those kept are padded to
    // two digits, so type 1 gives '01'.
    return QStringLiteral(R"SQL(
SELECT lpad(to_char(c.tipo_componente, 'FM99'), 2, '0') AS "tpComp_194",
       trim(replace(to_char(c.valor, 'fm999999999990.00'), ',', '.')) AS "vComp_195",
       substr(c.descricao, 1, 60) AS "xComp_196",
       c.id_mdfe_componentes_pag_frete AS "CHAVE"
  FROM korva_fis.mdfe_componentes_pag_frete c
  JOIN korva_fis.mdfe_pagamento_frete p ON p.id_mdfe_pagamento_frete = c.id_mdfe_pagamento_frete
 WHERE p.id_mdfe = :ID_MDFE
   AND c.tipo_componente IN (SELECT t.codigo FROM korva_fis.v_tipo_componente_frete t)
 ORDER BY p.id_mdfe_pagamento_frete, c.id_mdfe_componentes_pag_frete
)SQL");
}

// Instalments exist only for payment type 1, the same type that lets TagsMDFeInfPag send an
// advance. They are numbered here, not read from a stored number.
QString TagsMDFeInfPrazo()
{
    // The window and the final ORDER BY use the same columns, which keeps the rows in the order of
    // their numbers: three instalments give 001, 002 and 003, with equal due dates settled by id.
    // The cast to text is needed because lpad does not take a bigint.
    return QStringLiteral(R"SQL(
SELECT lpad((row_number() OVER (ORDER BY z.data_vencimento, z.id_mdfe_pagamento_prazo))::text, 3, '0') AS "nParcela_197",
       to_char(z.data_vencimento, 'YYYY-MM-DD') AS "dVenc_198",
       trim(replace(to_char(z.valor, 'fm999999999990.00'), ',', '.')) AS "vParcela_199",
       z.id_mdfe_pagamento_prazo AS "CHAVE"
  FROM korva_fis.mdfe_pagamento_prazo z
  JOIN korva_fis.mdfe_pagamento_frete p ON p.id_mdfe_pagamento_frete = z.id_mdfe_pagamento_frete
 WHERE p.id_mdfe = :ID_MDFE AND p.tipo_pagamento = 1
 ORDER BY z.data_vencimento, z.id_mdfe_pagamento_prazo
)SQL");
}

// Gives what is needed to choose a company's settings before the manifest is built.
QString EmpresaModeloMDFe()
{
    // A null or blank model reads as '58', the same default TagsMDFe uses, so both see the same
    // kind of document.
    return QStringLiteral("SELECT codigo_empresa, coalesce(nullif(trim(modelo_codigo_documento), ''), '58') AS modelo "
                          "FROM korva_fis.mdfe WHERE id_mdfe = :ID_MDFE");
}

}  // namespace korva::edoc::sql
