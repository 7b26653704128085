/*
 * Builds the three query texts of a cattle purchase invoice; nothing is executed here. The header
 * starts from the text of SQLCabecalhoEntradaSuprimento and has pieces exchanged through troca, so
 * it depends on the exact wording of that base text, while the items and the extra information are
 * whole queries of their own. All three go from the incoming invoice to its settlement through
 * acerto_nota_fiscal. They also pick producer invoices by the same condition (same purchase order,
 * and same entity when the order names one), which must be changed in all of them together.
 */
#include "src/edocs/nfetxt/SQLNFeTXTFaturamentoEntrada.h"

#include "src/edocs/nfetxt/SQLNFeTXTComum.h"
#include "src/edocs/nfetxt/SQLNFeTXTEntradaSuprimento.h"

#include <stdexcept>

namespace korva::edoc::nfetxt {

namespace {

// The "ES" text with one piece changed; a piece not found is a fault of this unit.
void troca(QString& Sql, const QString& De, const QString& Para)
{
    // Exactly one match is required: with none the base text would silently stay as it was, and
    // with several QString::replace would change every one. The match covers case, blanks and line
    // breaks, so even reindenting the base query makes this throw before any SQL is returned.
    if (Sql.count(De) != 1)
        throw std::logic_error("SQLNFeTXTFaturamentoEntrada: trecho não encontrado: " + De.toStdString());
    Sql.replace(De, Para);
}

}  // namespace

// The exchanged pieces depend on each other: the new columns use the aliases a, pc, pg, fp, ret,
// nfp, lt and rc, which exist only because later replacements add their joins. Taking out a join
// therefore means taking out the columns that read it. The "@" markers are filled last, since the
// infCpl piece is what brings them in.
QString SQLCabecalhoFaturamentoEntrada()
{
    QString s = SQLCabecalhoEntradaSuprimento();
    troca(s, QStringLiteral(R"SQL(AS "EMITENTE",)SQL"),
          QStringLiteral(R"SQL(AS "EMITENTE",
       n.id_propriedade_rural AS "ID_PROPRIEDADE_RURAL", a.id_ordem_compra_gado AS "ID_ORDEM_COMPRA_GADO",
       a.id_acerto AS "ID_ACERTO",)SQL"));
    // A plain replace, not troca: every occurrence of the key expression changes, and their number
    // is not checked.
    s.replace(QStringLiteral("korva_mat.chave_acesso_nfe(n.sequencial_nota_entrada, 'E')"),
              QStringLiteral("korva_mat.chave_acesso_nfe(n.sequencial_nota_entrada, 'EG')"));
    // natOp becomes the highest operation nature among the items with its name, cut to 60
    // characters, or a blank when none is found. indPag compares due dates with the settlement
    // date: of three titles, one due later gives '2', all three due later '1', none '0'. A title
    // due on the settlement date itself counts as cash, and so does a settlement without titles.
    // The SQL comment inside the piece ends at its line break, so these lines must not be joined.
    troca(s, QStringLiteral(R"SQL(substr(coalesce(korva_mat.concatena_cfop_entrada(n.sequencial_nota_entrada), ' '), 1, 60) AS "natOp",
       '0' AS "indPag",)SQL"),
          QStringLiteral(R"SQL(coalesce((SELECT substr(no.codigo_natureza_operacao::bigint || ' ' || trim(no.nome), 1, 60)
                   FROM korva_mat.natureza_operacao no
                  WHERE no.codigo_natureza_operacao = (SELECT max(i.codigo_natureza_operacao) FROM korva_mat.item_entrada i
                                                        WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada)),
                ' ') AS "natOp",
       -- in cash (0), in instalments (1) or both (2), by the due dates of the settlement's payment forms
       CASE WHEN fp.quantas = 0 OR fp.a_prazo = 0 THEN '0' WHEN fp.a_prazo = fp.quantas THEN '1' ELSE '2' END
         AS "indPag",)SQL"));
    // IM and CNAE are blanked together: the base text fills CNAE only when there is a municipal
    // registration, so blanking IM alone would leave a CNAE without it.
    troca(s, QStringLiteral(R"SQL(coalesce(nullif(trim(e.inscricao_municipal), ''), ' ') AS "IM",)SQL"),
          QStringLiteral(R"SQL(' ' AS "IM",)SQL"));
    troca(s, QStringLiteral(R"SQL(CASE WHEN coalesce(trim(e.inscricao_municipal), '') <> '' THEN coalesce(nullif(trim(e.cnae), ''), ' ')
            ELSE ' ' END AS "CNAE",)SQL"),
          QStringLiteral(R"SQL(' ' AS "CNAE",)SQL"));
    // The tag and the number must choose by the same cases, or a CPF would go out under the CNPJ
    // tag. A farmer with possui_cnpj = 1 gives '02' and 14 digits, another farmer '03' and 11, and
    // without a farmer the entity of the base text decides. Short numbers are filled with zeros on
    // the left: 123456789 becomes 00123456789 for a CPF.
    troca(s, QStringLiteral(R"SQL(       CASE WHEN d.tipo_entidade = 'J' THEN '02' ELSE '03' END AS "TAG_E02_03",
       lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), CASE WHEN d.tipo_entidade = 'J' THEN 14 ELSE 11 END, '0')
         AS "CNPJdest",)SQL"),
          QStringLiteral(R"SQL(       CASE WHEN pc.possui_cnpj = 1 THEN '02' WHEN pc.id_pecuarista IS NOT NULL THEN '03'
            WHEN d.tipo_entidade = 'J' THEN '02' ELSE '03' END AS "TAG_E02_03",
       CASE WHEN pc.possui_cnpj = 1 THEN lpad(coalesce(korva.so_numero(pc.cnpj), ''), 14, '0')
            WHEN pc.id_pecuarista IS NOT NULL THEN lpad(coalesce(korva.so_numero(pc.cpf_cnpj), ''), 11, '0')
            ELSE lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), CASE WHEN d.tipo_entidade = 'J' THEN 14 ELSE 11 END, '0')
       END AS "CNPJdest",)SQL"));
    // The invoice's observations move from infCpl to infAdFisco, and infCpl is put together from
    // the settlement. Each amount has its own CASE giving '' when it is zero or null, so no label
    // appears without a value. Two producer invoices 10 and 15 read "NFP n. 10 e 15", three or
    // more from 10 to 15 read "NFP n. 10 a 15", with the latest issue date. ENTRADA PARCIAL needs
    // the settlement to have exactly one lot, and that one not whole.
    troca(s, QStringLiteral(R"SQL(       ' ' AS "infAdFisco",
       trim(translate(CASE WHEN coalesce(trim(n.observacoes_adicionais), '') <> ''
                           THEN n.observacoes_adicionais || '. ' ELSE '' END
                      || substr(coalesce(n.observacoes, ''), 1, 255), E'\r\n', '')) AS "infCpl")SQL"),
          QStringLiteral(R"SQL(       coalesce(nullif(trim(translate(substr(coalesce(n.observacoes, ''), 1, 255), E'\r\n', '')), ''), ' ')
         AS "infAdFisco",
       translate(
         CASE WHEN coalesce(n.descontos, 0) > 0 THEN 'Desconto: ' || @DESCONTO || '. ' ELSE '' END
         || CASE WHEN pc.destaca_funrural = 1 AND coalesce(a.valor_funrural, 0) > 0
                 THEN coalesce(trim(pg.descricao_funrural), '') || ' ' || @PERC_FUNRURAL || '% : ' || @FUNRURAL || '. '
                 ELSE '' END
         || CASE WHEN coalesce(a.valor_icms_origem, 0) > 0 THEN 'ICMS rec. na origem: ' || @ICMS_ORIGEM || '. ' ELSE '' END
         || CASE WHEN coalesce(a.valor_adiantamento, 0) > 0 THEN 'Adiantamento: ' || @ADIANTAMENTO || '. ' ELSE '' END
         || CASE WHEN ret.irrf > 0 THEN 'IRRF: ' || @IRRF || '. ' ELSE '' END
         || CASE WHEN ret.inss > 0 THEN 'INSS: ' || @INSS || '. ' ELSE '' END
         || CASE WHEN ret.csll > 0 THEN 'CSLL: ' || @CSLL || '. ' ELSE '' END
         || CASE WHEN nfp.quantas > 0
                 THEN 'NFP n. ' || nfp.menor::bigint
                      || CASE WHEN nfp.quantas = 2 THEN ' e ' || nfp.maior::bigint
                              WHEN nfp.quantas > 2 THEN ' a ' || nfp.maior::bigint ELSE '' END
                      || ' de ' || to_char(nfp.ultima, 'DD/MM/YYYY')
                      || CASE WHEN lt.lotes = 1 AND lt.parciais > 0 THEN ' ENTRADA PARCIAL' ELSE '' END || '; '
                 ELSE '' END
         || CASE WHEN coalesce(trim(n.observacoes_adicionais), '') <> '' THEN trim(n.observacoes_adicionais) || '. '
                 ELSE '' END,
         E'\r\n', '') AS "infCpl")SQL"));
    // The joins to acerto_nota_fiscal and acerto are inner, so an invoice without a settlement is
    // not read and one with several would give several rows. The lateral subqueries aggregate
    // without GROUP BY and so give exactly one row each, even when nothing matches; they neither
    // drop nor multiply the invoice. The order matters: pc needs pr, and the subqueries need a and
    // oc before them. The sums in ret are brought to 0 so that the "> 0" tests in infCpl work.
    troca(s, QStringLiteral("  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural"),
          QStringLiteral(R"SQL(  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
  JOIN korva_pec.acerto_nota_fiscal an ON an.sequencial_nota_entrada = n.sequencial_nota_entrada
  JOIN korva_pec.acerto a ON a.id_acerto = an.id_acerto
  LEFT JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = a.id_ordem_compra_gado
  LEFT JOIN korva_pec.pecuarista pc ON pc.id_pecuarista = pr.id_pecuarista
  LEFT JOIN korva_pec.parametro_ordem_compra_gado pg ON pg.codigo_empresa = n.codigo_empresa
  CROSS JOIN LATERAL (SELECT count(*) AS quantas, count(*) FILTER (WHERE tp.data_vencimento > a.data_acerto) AS a_prazo
                        FROM korva_pec.acerto_forma_pagamento af
                        JOIN korva_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = af.sequencial_titulo_pagar
                       WHERE af.id_acerto = a.id_acerto) fp
  CROSS JOIN LATERAL (SELECT coalesce(sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 5), 0) AS irrf,
                             coalesce(sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 6), 0) AS inss,
                             coalesce(sum(t.imposto_creditado) FILTER (WHERE t.codigo_tipo_imposto = 11), 0) AS csll
                        FROM korva_mat.tributacao_entrada t
                       WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada) ret
  -- The producer invoices of the purchase order and farmer.
  CROSS JOIN LATERAL (SELECT count(*) AS quantas, min(p.numero) AS menor, max(p.numero) AS maior,
                             max(p.data_emissao) AS ultima
                        FROM korva_pec.nota_fiscal_produtor p
                       WHERE p.id_ordem_compra_gado = a.id_ordem_compra_gado
                         AND (oc.id_entidade IS NULL OR p.id_entidade = oc.id_entidade)) nfp
  CROSS JOIN LATERAL (SELECT count(*) AS lotes, count(*) FILTER (WHERE coalesce(l.lote_inteiro, 1) = 0) AS parciais
                        FROM korva_pec.acerto_lote al
                        JOIN korva_pec.lote_abate l ON l.id_lote_abate = al.id_lote_abate
                       WHERE al.id_acerto = a.id_acerto) lt)SQL"));
    // Carrier, plate and its state from the cattle receptions when they all agree; weights from their weighings.
    troca(s, QStringLiteral("  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora"),
          QStringLiteral(R"SQL(  CROSS JOIN LATERAL (
        SELECT CASE WHEN count(*) > 0 AND count(r.sequencial_transportadora) = count(*)
                         AND count(DISTINCT r.sequencial_transportadora) = 1 THEN min(r.sequencial_transportadora) END
                 AS transportadora,
               CASE WHEN count(*) > 0 AND count(r.placa_veiculo) = count(*) AND count(DISTINCT r.placa_veiculo) = 1
                    THEN min(r.placa_veiculo) END AS placa,
               CASE WHEN count(*) > 0 AND count(r.uf_placa) = count(*) AND count(DISTINCT r.uf_placa) = 1
                    THEN min(r.uf_placa) END AS uf,
               sum(pg.peso_liquido) AS peso_liquido, sum(pg.peso_bruto) AS peso_bruto
          FROM korva_pec.recebimento_gado r
          LEFT JOIN korva_pec.pesagem pg ON pg.id_pesagem = r.id_pesagem
         WHERE r.id_ordem_compra_gado = a.id_ordem_compra_gado) rc
  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = rc.transportadora)SQL"));
    // Plate and state now come from the receptions alone, no longer from the carrier or the
    // invoice. They are filled only when every reception has the same value: with three
    // receptions, two with one plate and one without, count(*) is 3 and count(r.placa_veiculo) is
    // 2, so the plate is blank. Each is judged by itself, so the state may be filled without the
    // plate.
    troca(s, QStringLiteral(R"SQL(       coalesce(nullif(translate(coalesce(nullif(trim(t.placa_veiculo), ''), n.placa_veiculo), ' -.', ''), ''), ' ')
         AS "placa",
       coalesce(nullif(trim(coalesce(nullif(trim(t.uf_placa), ''), n.uf_placa)), ''), ' ') AS "UF_placa",)SQL"),
          QStringLiteral(R"SQL(       coalesce(nullif(translate(rc.placa, ' -.', ''), ''), ' ') AS "placa",
       coalesce(nullif(trim(rc.uf), ''), ' ') AS "UF_placa",)SQL"));
    // The species of the invoice's cattle items.
    troca(s, QStringLiteral(R"SQL(coalesce(nullif(trim(n.especie_volumes), ''), ' ') AS "esp",)SQL"),
          QStringLiteral(R"SQL(coalesce((SELECT string_agg(DISTINCT trim(eg.descricao), ', ')
                   FROM korva_pec.item_especie_nota ie
                   JOIN korva_pec.especie_gado eg ON eg.id_especie_gado = ie.id_especie_gado
                  WHERE ie.sequencial_nota_entrada = n.sequencial_nota_entrada), ' ') AS "esp",)SQL"));
    // Only the source of the weight changes; the rounding to the company's decimals, 3 by default,
    // stays. Unlike carrier and plate, the weights are added over all receptions of the order,
    // even when the carriers differ.
    troca(s, QStringLiteral("round(n.peso_liquido, coalesce(e.casa_decimal_peso_nfe, 3)::int)"),
          QStringLiteral("round(rc.peso_liquido, coalesce(e.casa_decimal_peso_nfe, 3)::int)"));
    troca(s, QStringLiteral("round(n.peso_bruto, coalesce(e.casa_decimal_peso_nfe, 3)::int)"),
          QStringLiteral("round(rc.peso_bruto, coalesce(e.casa_decimal_peso_nfe, 3)::int)"));
    // No marker is the beginning of another, and "@FUNRURAL" does not occur within
    // "@PERC_FUNRURAL", so the order of these lines is free. A new marker must keep to that, or a
    // shorter name would eat into a longer one.
    s.replace(QLatin1String("@DESCONTO"), SQLNumeroBR(QStringLiteral("n.descontos")));
    // This pg is the cattle parameters joined by company. Inside the rc subquery the same alias
    // means the weighings, which hides the outer one only there.
    s.replace(QLatin1String("@PERC_FUNRURAL"), SQLNumeroBR(QStringLiteral("pg.funrural_pessoa_fisica")));
    s.replace(QLatin1String("@FUNRURAL"), SQLNumeroBR(QStringLiteral("a.valor_funrural")));
    s.replace(QLatin1String("@ICMS_ORIGEM"), SQLNumeroBR(QStringLiteral("a.valor_icms_origem")));
    s.replace(QLatin1String("@ADIANTAMENTO"), SQLNumeroBR(QStringLiteral("a.valor_adiantamento")));
    s.replace(QLatin1String("@IRRF"), SQLNumeroBR(QStringLiteral("ret.irrf")));
    s.replace(QLatin1String("@INSS"), SQLNumeroBR(QStringLiteral("ret.inss")));
    s.replace(QLatin1String("@CSLL"), SQLNumeroBR(QStringLiteral("ret.csll")));
    return s;
}

QString SQLItensFaturamentoEntrada()
{
    // nItem is numbered by the same order as the final ORDER BY, with the id deciding between
    // equal numbers; change both together. The CFOP is the highest of the entry's own items and so
    // is the same on all rows. The configuration is joined ON true: without a row the items remain
    // with 'NAO', but a second row would double them.
    return QStringLiteral(R"SQL(
SELECT row_number() OVER (ORDER BY p.numero, p.id_nota_fiscal_produtor)::text AS "nItem",
       ' ' AS "infAdProd", coalesce(p.numero::bigint::text, ' ') AS "cProd", ' ' AS "cEAN",
       'NOTA FISCAL DE PRODUTOR ' || coalesce(p.numero::bigint::text, '') AS "xProd",
       ' ' AS "NCM", ' ' AS "EX_TIPI", ' ' AS "genero",
       coalesce((SELECT to_char(max(i.codigo_natureza_operacao), 'FM0000') FROM korva_mat.item_entrada i
                  WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada), ' ') AS "CFOP",
       'UN' AS "uCom", '1.0000' AS "qCom",
       to_char(coalesce(p.valor_total, 0), 'FM99999999990.0000') AS "vUnCom",
       to_char(coalesce(p.valor_total, 0), 'FM999999999999990.00') AS "vProd",
       ' ' AS "cEANtrib", 'UN' AS "uTrib", '1.0000' AS "qTrib",
       to_char(coalesce(p.valor_total, 0), 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg", ' ' AS "vDesc",
       '06' AS "TAG_N", '0' AS "orig", '40' AS "CST", '3' AS "modBC", '0.00' AS "vBC", '0.00' AS "pICMS",
       '0.00' AS "vICMS", '3' AS "modBCST", ' ' AS "pMVast", ' ' AS "pRedBCST", ' ' AS "pRedBC",
       '0.00' AS "vBCST", '0.00' AS "pICMSST", '0.00' AS "vICMSST",
       CASE WHEN cfg.recupera_ipi = 1 THEN 'SIM' ELSE 'NAO' END AS "CRIA_TAG_O",
       ' ' AS "clEnq", ' ' AS "CNPJProd", ' ' AS "cSelo", ' ' AS "qSelo", '999' AS "cEnq",
       '08' AS "TAG_O07_O08", '52' AS "CST_IPI", '0.00' AS "vIPI", '0.00' AS "vBCIPI", '0.00' AS "pIPI",
       '04' AS "TAG_Q", '07' AS "CST_PIS", '0.00' AS "vBC_PIS", '0.00' AS "pPIS", '0.00' AS "vPIS",
       '1.0000' AS "qBCProd", '0.0000' AS "vAliqProd",
       '04' AS "TAG_S", '07' AS "CST_CONFINS", '0.00' AS "vBC_COFINS", '0.00' AS "pCOFINS", '0.00' AS "vCOFINS",
       '1.0000' AS "qBCProd_COFINS", '0.0000' AS "vAliqProd_COFINS"
  FROM korva_mat.nota_entrada n
  JOIN korva_pec.acerto_nota_fiscal an ON an.sequencial_nota_entrada = n.sequencial_nota_entrada
  JOIN korva_pec.acerto a ON a.id_acerto = an.id_acerto
  LEFT JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = a.id_ordem_compra_gado
  JOIN korva_pec.nota_fiscal_produtor p ON p.id_ordem_compra_gado = a.id_ordem_compra_gado
                                       AND (oc.id_entidade IS NULL OR p.id_entidade = oc.id_entidade)
  LEFT JOIN korva.config_korva cfg ON true
 WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA
 ORDER BY p.numero, p.id_nota_fiscal_produtor)SQL");
}

// Everything hangs on the nota row: with another company or :TPNF other than '0' it is empty and
// no part comes out. ordem puts the parts in sequence from -1 to 2, and due date and title number
// only sort the instalments among themselves. The texts carry their own blanks and semicolons.
QString SQLInformacaoExtraFaturamentoEntrada()
{
    // LIMIT 1 keeps the parts from being repeated when the invoice has several settlements. The
    // first SELECT fixes names and types for the whole UNION, hence its NULL::date and 0::numeric.
    // The GROUP BY in the total part leaves it out when there are no producer invoices; a bare sum
    // would still give a row.
    QString s = QStringLiteral(R"SQL(
WITH nota AS (
    SELECT n.sequencial_nota_entrada, n.codigo_empresa, a.id_acerto, a.id_ordem_compra_gado, oc.id_entidade,
           -- the invoice's operation nature, the highest of its items' as in natOp
           (SELECT max(i.codigo_natureza_operacao) FROM korva_mat.item_entrada i
             WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) AS natureza
      FROM korva_mat.nota_entrada n
      JOIN korva_pec.acerto_nota_fiscal an ON an.sequencial_nota_entrada = n.sequencial_nota_entrada
      JOIN korva_pec.acerto a ON a.id_acerto = an.id_acerto
      LEFT JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = a.id_ordem_compra_gado
     WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA AND n.codigo_empresa = :CODIGO_EMPRESA AND :TPNF = '0'
     LIMIT 1)
SELECT texto FROM (
    -- The observation of the cattle parameters' ICMS group for their return
    -- operation nature, when that is the invoice's.
    SELECT -1 AS ordem, NULL::date AS vencimento, 0::numeric AS chave, trim(g.observacao) || '; ' AS texto
      FROM nota x
      JOIN korva_pec.parametro_ordem_compra_gado pg ON pg.codigo_empresa = x.codigo_empresa
                                                  AND pg.codigo_natureza_devolucao = x.natureza
      JOIN korva_fis.grupo_icms g ON g.id_grupo_icms = pg.id_grupo_icms_devolucao
     WHERE coalesce(trim(g.observacao), '') <> ''
    UNION ALL
    SELECT 0, NULL, 0, 'Total NFP.: ' || @TOTAL || ';'
      FROM nota x
      JOIN korva_pec.nota_fiscal_produtor p ON p.id_ordem_compra_gado = x.id_ordem_compra_gado
                                           AND (x.id_entidade IS NULL OR p.id_entidade = x.id_entidade)
     GROUP BY x.sequencial_nota_entrada
    UNION ALL
    SELECT 1, NULL, 0, ' Desdobramento da(s) NPR(s).:'
      FROM nota x
     WHERE EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento af WHERE af.id_acerto = x.id_acerto)
    UNION ALL
    SELECT 2, tp.data_vencimento::date, tp.sequencial_titulo_pagar,
           ' Vlr.: ' || @VALOR || ' Venc.: ' || to_char(tp.data_vencimento, 'DD/MM/YYYY') || ';'
      FROM nota x
      JOIN korva_pec.acerto_forma_pagamento af ON af.id_acerto = x.id_acerto
      JOIN korva_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = af.sequencial_titulo_pagar
) partes
 ORDER BY ordem, vencimento, chave)SQL");
    // The sum is valid only in the total part, which is grouped; the instalment part reads one
    // title per row.
    s.replace(QLatin1String("@TOTAL"), SQLNumeroBR(QStringLiteral("sum(p.valor_total)")));
    s.replace(QLatin1String("@VALOR"), SQLNumeroBR(QStringLiteral("tp.valor")));
    return s;
}

}  // namespace korva::edoc::nfetxt
