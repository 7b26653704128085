/*
 * Builds, as text, the column lists and joins that the invoice queries paste in place of their @
 * markers. The aliases read here, such as e, cid_e, p, d, x and t, come from the calling query,
 * and the server rejects the statement when one is missing. The column lists end in a comma and
 * need another column after them, except SQLColunasTributacaoItem, which ends bare and so goes
 * last. A single blank stands for an absent value in most columns. Nothing here runs SQL or keeps
 * state between calls.
 */
#include "src/edocs/nfetxt/SQLNFeTXTComum.h"

namespace korva::edoc::nfetxt {

// Letra is passed without quotes, because the template already puts them around the marker. The
// same letter goes into both calls of chave_acesso_nfe, so that id and cDV come from one and the
// same key.
QString SQLColunasEmitente(const QString& Sequencial, const QString& Letra)
{
    // The defaults for tpImp, tpAmb and verProc also cover a company with no row in p, when the
    // caller left-joins it. The cast wraps the whole key expression, so 1234 becomes '000001234'
    // in cNF. The phone is padded with spaces to eleven characters, its last ten are kept and the
    // spaces go: '06733211234' gives '6733211234', and an eight-digit number comes out unchanged.
    QString s = QStringLiteral(R"SQL(
       trim(p.versao_xml_nfe) AS "versao",
       'NFe' || korva_mat.chave_acesso_nfe(@SEQ, '@LETRA') AS "id",
       korva.codigo_uf_ibge(e.uf) AS "cUF",
       lpad((@SEQ)::bigint::text, 9, '0') AS "cNF",
       cid_e.codigo_municipio_ibge AS "cMunFG",
       coalesce(p.formato_impressao_danfe, 1)::text AS "tpImp",
       '1' AS "tpEmis",
       substr(korva_mat.chave_acesso_nfe(@SEQ, '@LETRA'), 44, 1) AS "cDV",
       coalesce(p.identificacao_ambiente_nfe, 2)::text AS "tpAmb",
       '3' AS "procEmi",
       coalesce(nullif(trim(p.versao_processo_emissao_nfe), ''), ' ') AS "verProc",
       e.razao_social AS "xNome", coalesce(nullif(trim(e.nome_fantasia), ''), ' ') AS "xFant",
       korva.completar_ie(e.inscricao_estadual, e.uf, e.tipo_pessoa) AS "IE",
       ' ' AS "IEST",
       lpad(coalesce(korva.so_numero(e.cgc), ''), 14, '0') AS "CNPJ",
       coalesce(nullif(trim(e.endereco), ''), ' ') AS "xLgr",
       coalesce(nullif(trim(e.numero), ''), 'SN') AS "nro", ' ' AS "xCpl",
       coalesce(nullif(trim(e.bairro), ''), ' ') AS "xBairro",
       cid_e.codigo_municipio_ibge AS "cMun", initcap(trim(cid_e.descricao)) AS "xMun",
       e.uf AS "UF", replace(e.cep, '-', '') AS "CEP", '1058' AS "cPais", 'BRASIL' AS "xPais",
       coalesce(nullif(replace(substr(lpad(coalesce(korva.so_numero(e.fone), ''), 11, ' '), 2, 10), ' ', ''), ''), ' ')
         AS "fone",)SQL");
    // replace changes all occurrences, and the key expression is needed three times: in id, cNF
    // and cDV.
    s.replace(QLatin1String("@SEQ"), Sequencial);
    s.replace(QLatin1String("@LETRA"), Letra);
    return s;
}

// The two flags of x steer the choices: x.agri swaps the entity's address and state registration
// for those of the property, and x.exterior overrides city, state and country. The caller decides
// both, so kinds with different rules can share these columns.
QString SQLColunasDestinatario()
{
    // The foreign case is tested first, so a foreign customer needs no cid_d row. For the others
    // the city code comes from cid_d alone, without a fallback, and the caller has to make sure
    // that row exists. TAG_E02_03 and the width of CNPJdest hang on the same test of
    // tipo_entidade: '02' goes with 14 digits, '03' with 11. Change both together.
    return QStringLiteral(R"SQL(
       substr(d.nome, 1, 60) AS "xNomedest",
       CASE WHEN x.agri THEN korva.completar_ie(pr.inscricao_produtor, cid_d.uf, 'P')
            ELSE korva.completar_ie(d.inscricao_estadual, d.uf, d.tipo_entidade) END AS "IEdest",
       ' ' AS "ISUF",
       CASE WHEN d.tipo_entidade = 'J' THEN '02' ELSE '03' END AS "TAG_E02_03",
       lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), CASE WHEN d.tipo_entidade = 'J' THEN 14 ELSE 11 END, '0')
         AS "CNPJdest",
       CASE WHEN x.agri THEN coalesce(nullif(trim(pr.endereco), ''), ' ')
            ELSE coalesce(nullif(trim(d.logradouro), ''), ' ') END AS "xLgrdest",
       coalesce(nullif(trim(CASE WHEN x.agri THEN pr.numero ELSE d.numero_endereco END), ''), 'SN') AS "nrodest",
       ' ' AS "xCpldest",
       CASE WHEN x.agri THEN 'Sem bairro' ELSE coalesce(nullif(trim(d.bairro), ''), ' ') END AS "xBairrodest",
       CASE WHEN x.exterior THEN '9999999' ELSE cid_d.codigo_municipio_ibge END AS "cMundest",
       CASE WHEN x.exterior THEN 'Exterior' ELSE initcap(trim(coalesce(cid_d.descricao, d.municipio))) END
         AS "xMundest",
       CASE WHEN x.exterior THEN 'EX' ELSE coalesce(cid_d.uf, d.uf) END AS "UFdest",
       coalesce(nullif(replace(CASE WHEN x.agri THEN coalesce(nullif(trim(pr.cep), ''), d.cep) ELSE d.cep END,
                               '-', ''), ''), ' ') AS "CEPdest",
       CASE WHEN x.exterior THEN coalesce(pa.codigo_pais::bigint::text, ' ') ELSE '1058' END AS "cPaisdest",
       CASE WHEN x.exterior THEN coalesce(nullif(trim(pa.nome), ''), ' ') ELSE 'BRASIL' END AS "xPaisdest",
       coalesce(nullif(replace(substr(lpad(coalesce(korva.so_numero(coalesce(nullif(d.fone, ''), pr.telefone)), ''),
                                           11, ' '), 2, 10), ' ', ''), ''), ' ') AS "fonedest",)SQL");
}

// The ICMS totals come from database functions keyed by the invoice, IPI, PIS and COFINS from sums
// over its tax lines, and the rest from columns of ns.
QString SQLColunasTotaisSaida(const QString& Descontos)
{
    // The @IMPOSTOS line has no comma of its own, as the generated columns bring theirs. Freight
    // turns blank only when the parameter is 0; a null parameter counts as 1 and a null freight
    // prints as '0.00'.
    QString s = QStringLiteral(R"SQL(
       to_char(korva_fis.base_icms(ns.sequencial_nota_saida), 'FM999999999999990.00') AS "vBC_ICMS",
       to_char(korva_fis.valor_icms(ns.sequencial_nota_saida), 'FM999999999999990.00') AS "vICMS",
       to_char(korva_fis.base_icms_substituicao(ns.sequencial_nota_saida), 'FM999999999999990.00') AS "vBCST_ICMS",
       to_char(korva_fis.valor_icms_substituicao(ns.sequencial_nota_saida), 'FM999999999999990.00') AS "vST",
       to_char(coalesce(ns.total_produtos, 0), 'FM999999999999990.00') AS "vProd",
       CASE WHEN coalesce(p.exibe_valor_frete_nfe, 1) = 0 THEN ' '
            ELSE to_char(coalesce(ns.frete, 0), 'FM999999999999990.00') END AS "vFrete",
       ' ' AS "vSeg",
       to_char(coalesce(@DESCONTOS, 0), 'FM999999999999990.00') AS "vDesc",
       ' ' AS "vII",
@IMPOSTOS
       to_char(coalesce(ns.despesas_acessorias, 0), 'FM999999999999990.00') AS "vOutro",
       to_char(coalesce(ns.valor_total, 0), 'FM999999999999990.00') AS "vNF",)SQL");
    // Each sum is a subselect and not a join, so an invoice with many tax lines still gives one
    // header row. Without lines the sum is null and prints as '0.00'.
    QString impostos;
    const char* nomes[] = {"vIPI", "vPIS", "vCOFINS"};
    // The loop value is the codigo_tipo_imposto itself and, less 2, the index of the name: 2 gives
    // vIPI, 3 vPIS, 4 vCOFINS. The order of nomes must follow those codes.
    for (int tipo = 2; tipo <= 4; ++tipo)
        impostos += QStringLiteral(
                        "       to_char(coalesce((SELECT sum(t.valor) FROM korva_fis.tributacao_saida t\n"
                        "                          WHERE t.sequencial_nota_saida = ns.sequencial_nota_saida\n"
                        "                            AND t.codigo_tipo_imposto = %1), 0), 'FM999999999999990.00')"
                        " AS \"%2\",\n")
                        .arg(tipo)
                        .arg(QLatin1String(nomes[tipo - 2]));
    s.replace(QLatin1String("@IMPOSTOS"), impostos);
    s.replace(QLatin1String("@DESCONTOS"), Descontos);
    return s;
}

// The swap takes a single translate, since two replace calls in a row would turn both marks into
// the same one. As an example, 1234567.5 is first '1,234,567.50' and then '1.234.567,50'; null
// gives '0,00'.
QString SQLNumeroBR(const QString& Expr)
{
    // to_char's G and D follow the server's locale; the marks are swapped by hand.
    return QStringLiteral("translate(to_char(coalesce(%1, 0), 'FM999,999,999,999,990.00'), ',.', '.,')").arg(Expr);
}

// Besides the four tax laterals this reads cfg.recupera_ipi, so the calling query must also join
// korva.config_korva as cfg.
QString SQLColunasTributacaoItem(const QString& Quantidade)
{
    // The tag columns and their CST columns have to fall back in step. An item with no ICMS line
    // has a null cst: the CASE ends in '06' and the CST column gives '40', the code that maps to
    // '06' as well. IPI pairs '08' with '52' in the same way, and PIS and COFINS pair '04' with
    // '07'. Reductions of zero print as a blank, while amounts and rates of zero print as '0.00'.
    QString s = QStringLiteral(R"SQL(
       coalesce(to_char(icms.codigo_natureza_operacao, 'FM0000'), ' ') AS "CFOP",
       CASE icms.cst WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05'
                     WHEN '40' THEN '06' WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09'
                     WHEN '90' THEN '10' ELSE '06' END AS "TAG_N",
       '0' AS "orig",
       coalesce(icms.cst, '40') AS "CST",
       coalesce(to_char(icms.modalidade, 'FM0'), '3') AS "modBC",
       to_char(coalesce(icms.base_calculo, 0), 'FM999999999999990.00') AS "vBC",
       to_char(coalesce(icms.aliquota, 0), 'FM99990.00') AS "pICMS",
       to_char(coalesce(icms.valor, 0), 'FM999999999999990.00') AS "vICMS",
       '3' AS "modBCST", ' ' AS "pMVast",
       CASE WHEN coalesce(icms.reducao_st, 0) = 0 THEN ' ' ELSE to_char(icms.reducao_st, 'FM99990.00') END
         AS "pRedBCST",
       CASE WHEN coalesce(icms.reducao, 0) = 0 THEN ' ' ELSE to_char(icms.reducao, 'FM99990.00') END AS "pRedBC",
       to_char(coalesce(icms.base_calculo_st, 0), 'FM999999999999990.00') AS "vBCST",
       to_char(coalesce(icms.aliquota_st, 0), 'FM99990.00') AS "pICMSST",
       to_char(coalesce(icms.valor_st, 0), 'FM999999999999990.00') AS "vICMSST",
       CASE WHEN cfg.recupera_ipi = 1 THEN 'SIM' ELSE 'NAO' END AS "CRIA_TAG_O",
       ' ' AS "clEnq", ' ' AS "CNPJProd", ' ' AS "cSelo", ' ' AS "qSelo", '999' AS "cEnq",
       CASE WHEN ipi.cst IN ('00', '49', '50', '99') THEN '07' ELSE '08' END AS "TAG_O07_O08",
       coalesce(ipi.cst, '52') AS "CST_IPI",
       to_char(coalesce(ipi.valor, 0), 'FM999999999999990.00') AS "vIPI",
       to_char(coalesce(ipi.base_calculo, 0), 'FM999999999999990.00') AS "vBCIPI",
       to_char(coalesce(ipi.aliquota, 0), 'FM99990.00') AS "pIPI",
       CASE WHEN pis.cst IN ('01', '02') THEN '02' WHEN pis.cst = '03' THEN '03' WHEN pis.cst = '99' THEN '05'
            ELSE '04' END AS "TAG_Q",
       coalesce(pis.cst, '07') AS "CST_PIS",
       to_char(coalesce(pis.base_calculo, 0), 'FM999999999999990.00') AS "vBC_PIS",
       to_char(coalesce(pis.aliquota, 0), 'FM99990.00') AS "pPIS",
       to_char(coalesce(pis.valor, 0), 'FM999999999999990.00') AS "vPIS",
       to_char(@QTD, 'FM999999999990.0000') AS "qBCProd",
       to_char(coalesce(pis.valor, 0), 'FM999999999990.0000') AS "vAliqProd",
       CASE WHEN cofins.cst IN ('01', '02') THEN '02' WHEN cofins.cst = '03' THEN '03'
            WHEN cofins.cst = '99' THEN '05' ELSE '04' END AS "TAG_S",
       coalesce(cofins.cst, '07') AS "CST_CONFINS",
       to_char(coalesce(cofins.base_calculo, 0), 'FM999999999999990.00') AS "vBC_COFINS",
       to_char(coalesce(cofins.aliquota, 0), 'FM99990.00') AS "pCOFINS",
       to_char(coalesce(cofins.valor, 0), 'FM999999999999990.00') AS "vCOFINS",
       to_char(@QTD, 'FM999999999990.0000') AS "qBCProd_COFINS",
       to_char(coalesce(cofins.valor, 0), 'FM999999999990.0000') AS "vAliqProd_COFINS")SQL");
    // The quantity stands in the text twice, for PIS and for COFINS. It has no coalesce, so a null
    // quantity leaves both columns null.
    s.replace(QLatin1String("@QTD"), Quantidade);
    return s;
}

// The text belongs in the FROM clause after the tables that Nota and Item name, because a lateral
// can only see what stands before it.
QString SQLLateraisTributacaoItem(const QString& Nota, const QString& Item)
{
    QString s;
    const char* nomes[] = {"icms", "ipi", "pis", "cofins"};
    // LEFT JOIN with ON true keeps an item that lacks a tax line, and LIMIT 1 keeps duplicate
    // lines from repeating the item: the lowest id_tributacao_saida wins. For the situation code,
    // '0' is padded to '000' and gives '00', while '140' gives '40'; a blank code gives null,
    // which sets off the fallbacks in SQLColunasTributacaoItem. The single arg call fills the four
    // markers in one pass, so text inside an inserted expression is not taken for a marker.
    for (int tipo = 1; tipo <= 4; ++tipo)
        // Situation codes: characters 2 and 3 of the code left-padded to three.
        s += QStringLiteral(R"SQL(
  LEFT JOIN LATERAL (SELECT t.*, substr(lpad(nullif(trim(t.situacao_tributaria), ''), 3, '0'), 2, 2) AS cst
                       FROM korva_fis.tributacao_saida t
                      WHERE t.sequencial_nota_saida = %1 AND t.id_item = %2
                        AND t.codigo_tipo_imposto = %3
                      ORDER BY t.id_tributacao_saida LIMIT 1) %4 ON true)SQL")
                 .arg(Nota, Item, QString::number(tipo), QLatin1String(nomes[tipo - 1]));
    return s;
}

// An invoice without a carrier still gets all these columns, provided the caller left-joins t and
// te.
QString SQLColunasTransportador()
{
    // CPF_CNPJ_TRANS carries its line tag in front: 'X04|' and 14 digits for a company, 'X05|' and
    // 11 for others, and a bare 'X05|' without a carrier. That last case is tested first, or a
    // missing carrier would come out as a row of zeros. The address needs a street: with a null
    // logradouro the concatenation is null and the column blank, even if there is a number.
    return QStringLiteral(R"SQL(
       coalesce(nullif(trim(t.razao_social), ''), ' ') AS "xNome_TRANS",
       CASE WHEN te.tipo_entidade = 'J' THEN korva.completar_ie(te.inscricao_estadual, te.uf, 'J') ELSE ' ' END
         AS "IE_TRANS",
       coalesce(nullif(trim(trim(te.logradouro) || ' ' || coalesce(trim(te.numero_endereco), '')), ''), ' ')
         AS "xEnder_TRANS",
       coalesce(nullif(trim(te.municipio), ''), ' ') AS "xMun_TRANS",
       coalesce(nullif(trim(te.uf), ''), ' ') AS "UF_TRANS",
       CASE WHEN t.sequencial_transportadora IS NULL THEN 'X05|'
            WHEN te.tipo_entidade = 'J' THEN 'X04|' || lpad(coalesce(korva.so_numero(t.cgc), ''), 14, '0')
            ELSE 'X05|' || lpad(coalesce(korva.so_numero(te.cpf_cnpj), ''), 11, '0') END AS "CPF_CNPJ_TRANS",)SQL");
}

// Gives the same column names in the same order as SQLColunasTotaisSaida, so the header rows of
// both directions have one shape.
QString SQLColunasTotaisEntrada()
{
    // The tax sums add imposto_creditado from korva_mat.tributacao_entrada, where the outgoing
    // totals add valor; the type codes 2, 3 and 4 mean the same taxes in both.
    return QStringLiteral(R"SQL(
       to_char(korva_mat.f_base_icms(n.sequencial_nota_entrada), 'FM999999999999990.00') AS "vBC_ICMS",
       to_char(korva_mat.f_valor_icms(n.sequencial_nota_entrada), 'FM999999999999990.00') AS "vICMS",
       to_char(korva_fis.base_icms_substituicao_entr(n.sequencial_nota_entrada), 'FM999999999999990.00')
         AS "vBCST_ICMS",
       to_char(korva_fis.valor_icms_substituicao_entr(n.sequencial_nota_entrada), 'FM999999999999990.00') AS "vST",
       to_char(coalesce(n.total_produtos, 0), 'FM999999999999990.00') AS "vProd",
       CASE WHEN coalesce(p.exibe_valor_frete_nfe, 1) = 0 THEN ' '
            ELSE to_char(coalesce(n.frete, 0), 'FM999999999999990.00') END AS "vFrete",
       ' ' AS "vSeg",
       to_char(coalesce(n.descontos, 0), 'FM999999999999990.00') AS "vDesc",
       ' ' AS "vII",
       to_char(coalesce((SELECT sum(t.imposto_creditado) FROM korva_mat.tributacao_entrada t
                          WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada
                            AND t.codigo_tipo_imposto = 2), 0), 'FM999999999999990.00') AS "vIPI",
       to_char(coalesce((SELECT sum(t.imposto_creditado) FROM korva_mat.tributacao_entrada t
                          WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada
                            AND t.codigo_tipo_imposto = 3), 0), 'FM999999999999990.00') AS "vPIS",
       to_char(coalesce((SELECT sum(t.imposto_creditado) FROM korva_mat.tributacao_entrada t
                          WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada
                            AND t.codigo_tipo_imposto = 4), 0), 'FM999999999999990.00') AS "vCOFINS",
       to_char(coalesce(n.despesas_acessorias, 0), 'FM999999999999990.00') AS "vOutro",
       to_char(coalesce(n.valor_total, 0), 'FM999999999999990.00') AS "vNF",)SQL");
}

// Nota is a bare alias, to which the template adds the column name, while Exibe is a full column
// expression.
QString SQLColunasPesos(const QString& Nota, const QString& Exibe)
{
    // The rounding and the format are separate steps: with one place set, 12.3456 is rounded to
    // 12.3 and printed as '12.300'. Places above 3 have no effect, as the format cuts at three. A
    // null Exibe counts as 1, and a null weight prints as a blank.
    QString s = QStringLiteral(R"SQL(
       CASE WHEN coalesce(@EXIBE, 1) = 0 THEN ' '
            ELSE coalesce(to_char(round(@NOTA.peso_liquido, coalesce(e.casa_decimal_peso_nfe, 3)::int),
                                  'FM999999999999990.000'), ' ') END AS "pesoL",
       CASE WHEN coalesce(@EXIBE, 1) = 0 THEN ' '
            ELSE coalesce(to_char(round(@NOTA.peso_bruto, coalesce(e.casa_decimal_peso_nfe, 3)::int),
                                  'FM999999999999990.000'), ' ') END AS "pesoB",)SQL");
    s.replace(QLatin1String("@NOTA"), Nota);
    s.replace(QLatin1String("@EXIBE"), Exibe);
    return s;
}

// The CNAE depends on the registration: with a blank inscricao_municipal both columns are blank,
// even when the company has a CNAE.
QString SQLColunasInscricaoMunicipal()
{
    return QStringLiteral(R"SQL(
       coalesce(nullif(trim(e.inscricao_municipal), ''), ' ') AS "IM",
       CASE WHEN coalesce(trim(e.inscricao_municipal), '') <> '' THEN coalesce(nullif(trim(e.cnae), ''), ' ')
            ELSE ' ' END AS "CNAE",)SQL");
}

}  // namespace korva::edoc::nfetxt
