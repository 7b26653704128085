/*
 * Builds the SQL text for an incoming invoice that goes out as an NF-e: a header query, an item
 * query and a query that identifies one invoice. The functions only return text and keep no state,
 * so they can be called in any order. The header query takes its invoices from korva.clausula_in,
 * which must be filled under key 1 before it runs, and its SEQUENCIAL_NOTA is the value the item
 * query expects as parameter. Formatting is done in the database, where a blank optional field,
 * such as the district, becomes one space instead of null.
 */
#include "src/edocs/nfetxt/SQLNFeTXTEntradaSuprimento.h"

#include "src/edocs/nfetxt/SQLNFeTXTComum.h"

namespace korva::edoc::nfetxt {

// The SQL is a template whose @ markers are filled below with column lists. A marker stands on its
// own line with no comma after it, so the fragment must bring its own trailing comma or the next
// column breaks the query. A fragment can only use aliases found in this FROM clause, so check the
// fragments before renaming one here.
QString SQLCabecalhoEntradaSuprimento()
{
    // The party is the supplier's entity or, without one, the customer's; an invoice with neither
    // is dropped by the inner join. A linked rural property supplies the state registration, and
    // its street, if filled, replaces the entity's and sets the number to SN, so the entity's
    // number is not put on the property's street. Phones are left-padded to 11, cut to characters
    // 2 to 11 and stripped of spaces: 01122223333 gives 1122223333, while 22223333 stays the same.
    // Document numbers are zero-padded to 14 digits for type J, otherwise to 11. A number listed
    // twice in clausula_in would return its invoice twice.
    QString s = QStringLiteral(R"SQL(
SELECT n.sequencial_nota_entrada AS "SEQUENCIAL_NOTA", coalesce(n.id_nota_fiscal, 0) AS "ID_NOTA_FISCAL",
       n.codigo_empresa AS "CODIGO_EMPRESA", n.data_emissao AS "dtEmi", n.data_entrada AS "dtSaiEnt",
       n.sequencial_categoria_entrada AS "CATEGORIA", substr(n.especie, 1, 3) AS "ESPECIE",
       CASE WHEN cat.imprime_nota_devolucao = 1 THEN 0 ELSE 1 END AS "EMITENTE",
       trim(p.versao_xml_nfe) AS "versao",
       'NFe' || korva_mat.chave_acesso_nfe(n.sequencial_nota_entrada, 'E') AS "id",
       korva.codigo_uf_ibge(e.uf) AS "cUF",
       lpad(n.sequencial_nota_entrada::bigint::text, 9, '0') AS "cNF",
       substr(coalesce(korva_mat.concatena_cfop_entrada(n.sequencial_nota_entrada), ' '), 1, 60) AS "natOp",
       '0' AS "indPag",
       coalesce(nullif(trim(m.codigo), ''), '55') AS "mod",
       coalesce(nullif(korva.so_numero(n.serie), ''), '1') AS "serie",
       n.nota_entrada::bigint AS "nNF",
       to_char(n.data_emissao, 'YYYY-MM-DD') AS "dEmi",
       coalesce(to_char(n.data_entrada, 'YYYY-MM-DD'), ' ') AS "dSaiEnt",
       '0' AS "tpNF",
       cid_e.codigo_municipio_ibge AS "cMunFG",
       coalesce(p.formato_impressao_danfe, 1)::text AS "tpImp",
       '1' AS "tpEmis",
       substr(korva_mat.chave_acesso_nfe(n.sequencial_nota_entrada, 'E'), 44, 1) AS "cDV",
       coalesce(p.identificacao_ambiente_nfe, 2)::text AS "tpAmb",
       '1' AS "finNFe", '3' AS "procEmi",
       coalesce(nullif(trim(p.versao_processo_emissao_nfe), ''), ' ') AS "verProc",
       e.razao_social AS "xNome", coalesce(nullif(trim(e.nome_fantasia), ''), ' ') AS "xFant",
       korva.completar_ie(e.inscricao_estadual, e.uf, e.tipo_pessoa) AS "IE",
       ' ' AS "IEST", coalesce(nullif(trim(e.inscricao_municipal), ''), ' ') AS "IM",
       CASE WHEN coalesce(trim(e.inscricao_municipal), '') <> '' THEN coalesce(nullif(trim(e.cnae), ''), ' ')
            ELSE ' ' END AS "CNAE",
       lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0') AS "CNPJ",
       coalesce(nullif(trim(e.endereco), ''), ' ') AS "xLgr",
       coalesce(nullif(trim(e.numero), ''), 'SN') AS "nro", ' ' AS "xCpl",
       coalesce(nullif(trim(e.bairro), ''), ' ') AS "xBairro",
       cid_e.codigo_municipio_ibge AS "cMun", initcap(trim(cid_e.descricao)) AS "xMun",
       e.uf AS "UF", replace(e.cep, '-', '') AS "CEP", '1058' AS "cPais", 'BRASIL' AS "xPais",
       coalesce(nullif(replace(substr(lpad(coalesce(korva.so_numero(e.fone), ''), 11, ' '), 2, 10), ' ', ''), ''), ' ')
         AS "fone",
       substr(d.nome, 1, 60) AS "xNomedest",
       CASE WHEN pr.id_propriedade_rural IS NULL
            THEN korva.completar_ie(d.inscricao_estadual, d.uf, d.tipo_entidade)
            ELSE korva.completar_ie(pr.inscricao_produtor, cid_d.uf, 'P') END AS "IEdest",
       ' ' AS "ISUF",
       CASE WHEN d.tipo_entidade = 'J' THEN '02' ELSE '03' END AS "TAG_E02_03",
       lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), CASE WHEN d.tipo_entidade = 'J' THEN 14 ELSE 11 END, '0')
         AS "CNPJdest",
       coalesce(nullif(trim(pr.endereco), ''), nullif(trim(d.logradouro), ''), ' ') AS "xLgrdest",
       CASE WHEN coalesce(trim(pr.endereco), '') = '' THEN coalesce(nullif(trim(d.numero_endereco), ''), 'SN')
            ELSE 'SN' END AS "nrodest",
       ' ' AS "xCpldest",
       coalesce(nullif(trim(d.bairro), ''), ' ') AS "xBairrodest",
       cid_d.codigo_municipio_ibge AS "cMundest",
       initcap(trim(coalesce(cid_d.descricao, d.municipio))) AS "xMundest",
       coalesce(cid_d.uf, d.uf) AS "UFdest",
       replace(coalesce(nullif(trim(pr.cep), ''), d.cep), '-', '') AS "CEPdest",
       '1058' AS "cPaisdest", 'BRASIL' AS "xPaisdest",
       coalesce(nullif(replace(substr(lpad(coalesce(korva.so_numero(coalesce(nullif(d.fone, ''), pr.telefone)), ''),
                                           11, ' '), 2, 10), ' ', ''), ''), ' ') AS "fonedest",
@TOTAISENTRADA
       CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS "modFrete",
@TRANSPORTADOR
       coalesce(nullif(translate(coalesce(nullif(trim(t.placa_veiculo), ''), n.placa_veiculo), ' -.', ''), ''), ' ')
         AS "placa",
       coalesce(nullif(trim(coalesce(nullif(trim(t.uf_placa), ''), n.uf_placa)), ''), ' ') AS "UF_placa",
       ' ' AS "RNTC",
       coalesce((SELECT to_char(sum(i.quantidade_und), 'FM999999999999999') FROM korva_mat.item_entrada i
                  WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada), ' ') AS "qVol",
       coalesce(nullif(trim(n.especie_volumes), ''), ' ') AS "esp",
       ' ' AS "marca", ' ' AS "nVol",
@PESOS
       ' ' AS "infAdFisco",
       trim(translate(CASE WHEN coalesce(trim(n.observacoes_adicionais), '') <> ''
                           THEN n.observacoes_adicionais || '. ' ELSE '' END
                      || substr(coalesce(n.observacoes, ''), 1, 255), E'\r\n', '')) AS "infCpl"
  FROM korva_mat.nota_entrada n
  JOIN korva.clausula_in k ON k.chave = 1 AND k.numero = n.sequencial_nota_entrada
  JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  JOIN korva_fin.cep cep_e ON cep_e.cep = e.cep
  JOIN korva_fin.cidade cid_e ON cid_e.id_cidade = cep_e.codigo_cidade
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  JOIN korva_ven.entidade d ON d.id_entidade = coalesce(f.id_entidade, c.id_entidade)
  JOIN korva_fin.cep cep_d ON cep_d.cep = d.cep
  JOIN korva_fin.cidade cid_d ON cid_d.id_cidade = cep_d.codigo_cidade
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
  LEFT JOIN korva_ven.entidade te ON te.id_entidade = t.id_entidade
  LEFT JOIN korva_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = n.sequencial_categoria_entrada
  LEFT JOIN korva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = cat.id_modelo_documento_efd
 ORDER BY n.nota_entrada, n.sequencial_nota_entrada)SQL");
    // The match is case-sensitive and includes the @, so the table name korva_ven.transportadora
    // in the FROM clause is left alone.
    s.replace(QLatin1String("@TRANSPORTADOR"), SQLColunasTransportador());
    // No marker here is the beginning of another, so the order of these calls is free as long as
    // no fragment contains a marker. Adding one named @TOTAIS would change that: it would also
    // match the start of @TOTAISENTRADA and would have to be replaced after it.
    s.replace(QLatin1String("@TOTAISENTRADA"), SQLColunasTotaisEntrada());
    // Both arguments are SQL text, not values: the alias of the invoice and a setting column. The
    // parameters table is left-joined, so the setting is null for a company without a row there.
    s.replace(QLatin1String("@PESOS"), SQLColunasPesos(QStringLiteral("n"), QStringLiteral("p.exibe_peso_nfe_entrada")));
    // The template itself has no bound parameter. What it returns depends on the rows under key 1
    // at the moment it runs, sorted by nota_entrada and then by sequencial_nota_entrada.
    return s;
}

// Returns the items of one invoice that have a material; the inner join drops an item whose
// material is not found. nItem is counted after the joins and in the order of the final sort, so
// it runs 1, 2, 3 without gaps and matches the row order; change both ORDER BY clauses together.
// config_korva is joined on true and must hold at most one row, or the items would repeat. With no
// row, CRIA_TAG_O is NAO.
QString SQLItensEntradaSuprimento()
{
    // A situation code selects the tag and is also printed, so the fallbacks of the two columns
    // must agree. ICMS 60 and 060 both give CST 60 and TAG_N 08; a blank code gives CST 40 with
    // TAG_N 06, a blank IPI code 52 with 08, a blank PIS code 07 with 04. The nullif must come
    // before lpad, because padding an empty string would give 000 and so a real code 00. vBC is
    // 0.00 on all items when f_base_icms gives zero or null for the invoice. FM drops the padding
    // blanks and the zeros fix the decimals: 12.5 becomes 12.5000.
    return QStringLiteral(R"SQL(
SELECT row_number() OVER (ORDER BY i.sequencial_item_entrada)::text AS "nItem",
       ' ' AS "infAdProd", mt.codigo_material::bigint::text AS "cProd", ' ' AS "cEAN",
       trim(substr(coalesce(nullif(trim(i.detalhes), ''), mt.nome), 1, 120)) AS "xProd",
       coalesce(lpad(replace(cf.codigo_ncm, '.', ''), 8, '0'), ' ') AS "NCM",
       ' ' AS "EX_TIPI", ' ' AS "genero",
       to_char(i.codigo_natureza_operacao, 'FM0000') AS "CFOP",
       i.unidade_entrada AS "uCom",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qCom",
       to_char(i.valor_unitario, 'FM99999999990.0000') AS "vUnCom",
       to_char(i.valor_total, 'FM999999999999990.00') AS "vProd",
       ' ' AS "cEANtrib", i.unidade_entrada AS "uTrib",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qTrib",
       to_char(i.valor_unitario, 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg", ' ' AS "vDesc",
       CASE icms.cst WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05'
                     WHEN '40' THEN '06' WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09'
                     WHEN '90' THEN '10' ELSE '06' END AS "TAG_N",
       '0' AS "orig",
       coalesce(icms.cst, '40') AS "CST",
       coalesce(to_char(i.modalidade_icms, 'FM0'), '3') AS "modBC",
       CASE WHEN coalesce(korva_mat.f_base_icms(i.sequencial_nota_entrada), 0) = 0 THEN '0.00'
            ELSE to_char(coalesce(i.base_calculo_icms, 0), 'FM999999999999990.00') END AS "vBC",
       to_char(coalesce(i.aliquota_icms_nfe, 0), 'FM99990.00') AS "pICMS",
       to_char(coalesce(i.valor_icms_nfe, 0), 'FM999999999999990.00') AS "vICMS",
       '3' AS "modBCST", ' ' AS "pMVast",
       CASE WHEN coalesce(i.aliquota_reducao_icms_st, 0) = 0 THEN ' '
            ELSE to_char(i.aliquota_reducao_icms_st, 'FM99990.00') END AS "pRedBCST",
       CASE WHEN coalesce(i.reducao_icms, 0) = 0 THEN ' ' ELSE to_char(i.reducao_icms, 'FM99990.00') END AS "pRedBC",
       to_char(coalesce(i.base_calculo_icms_st, 0), 'FM999999999999990.00') AS "vBCST",
       to_char(coalesce(i.aliquota_icms_st, 0), 'FM99990.00') AS "pICMSST",
       to_char(coalesce(i.valor_icms_st, 0), 'FM999999999999990.00') AS "vICMSST",
       CASE WHEN cfg.recupera_ipi = 1 THEN 'SIM' ELSE 'NAO' END AS "CRIA_TAG_O",
       ' ' AS "clEnq", ' ' AS "CNPJProd", ' ' AS "cSelo", ' ' AS "qSelo", '999' AS "cEnq",
       CASE WHEN ipi.cst IN ('00', '49', '50', '99') THEN '07' ELSE '08' END AS "TAG_O07_O08",
       coalesce(ipi.cst, '52') AS "CST_IPI",
       to_char(coalesce(i.valor_ipi_nfe, 0), 'FM999999999999990.00') AS "vIPI",
       to_char(coalesce(i.base_calculo_ipi, 0), 'FM999999999999990.00') AS "vBCIPI",
       to_char(coalesce(i.aliquota_ipi_nfe, 0), 'FM99990.00') AS "pIPI",
       CASE WHEN pis.cst IN ('01', '02') THEN '02' WHEN pis.cst = '03' THEN '03' WHEN pis.cst = '99' THEN '05'
            ELSE '04' END AS "TAG_Q",
       coalesce(pis.cst, '07') AS "CST_PIS",
       to_char(coalesce(i.base_calculo_pis, 0), 'FM999999999999990.00') AS "vBC_PIS",
       to_char(coalesce(i.aliquota_percentual_pis, 0), 'FM99990.00') AS "pPIS",
       to_char(coalesce(i.valor_pis_nfe, 0), 'FM999999999999990.00') AS "vPIS",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qBCProd",
       to_char(coalesce(i.valor_pis_nfe, 0), 'FM999999999990.0000') AS "vAliqProd",
       CASE WHEN cofins.cst IN ('01', '02') THEN '02' WHEN cofins.cst = '03' THEN '03'
            WHEN cofins.cst = '99' THEN '05' ELSE '04' END AS "TAG_S",
       coalesce(cofins.cst, '07') AS "CST_CONFINS",
       to_char(coalesce(i.base_calculo_cofins, 0), 'FM999999999999990.00') AS "vBC_COFINS",
       to_char(coalesce(i.aliquota_percentual_cofins, 0), 'FM99990.00') AS "pCOFINS",
       to_char(coalesce(i.valor_cofins_nfe, 0), 'FM999999999999990.00') AS "vCOFINS",
       to_char(i.quantidade, 'FM999999999990.0000') AS "qBCProd_COFINS",
       to_char(coalesce(i.valor_cofins_nfe, 0), 'FM999999999990.0000') AS "vAliqProd_COFINS"
  FROM korva_mat.item_entrada i
  JOIN korva_mat.material mt ON mt.codigo_material = i.codigo_material
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = mt.id_classificacao_fiscal
  LEFT JOIN korva.config_korva cfg ON true
  -- Situation codes: characters 2 and 3 of the code left-padded to three.
  CROSS JOIN LATERAL (SELECT substr(lpad(nullif(trim(i.codigo_situacao_tributaria), ''), 3, '0'), 2, 2) AS cst) icms
  CROSS JOIN LATERAL (SELECT substr(lpad(nullif(trim(i.situacao_tributaria_ipi), ''), 3, '0'), 2, 2) AS cst) ipi
  CROSS JOIN LATERAL (SELECT substr(lpad(nullif(trim(i.situacao_tributaria_pis), ''), 3, '0'), 2, 2) AS cst) pis
  CROSS JOIN LATERAL (SELECT substr(lpad(nullif(trim(i.situacao_tributaria_cofins), ''), 3, '0'), 2, 2) AS cst) cofins
 WHERE i.sequencial_nota_entrada = :SEQUENCIAL_NOTA
 ORDER BY i.sequencial_item_entrada)SQL");
}

// Finds the invoice by its number alone, without korva.clausula_in or the postal code joins, so it
// can also identify an invoice that the header query leaves out.
QString SQLNotaSolicitadaEntrada()
{
    // The left joins keep the row when the supplier is not found; the last two columns are then
    // null. The fourth column is the entity's id_entidade, not the supplier's code. The columns
    // are documented by position, so keep their order. An unknown number returns no row.
    return QStringLiteral(R"SQL(
SELECT n.sequencial_nota_entrada, n.nota_entrada AS nota, n.serie, d.id_entidade, d.nome
  FROM korva_mat.nota_entrada n
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = f.id_entidade
 WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA)SQL");
}

}  // namespace korva::edoc::nfetxt
