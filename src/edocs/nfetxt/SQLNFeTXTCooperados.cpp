/*
 * Derives the header query from the "ES" one by swapping pieces of its text, and writes the item
 * query out in full. The header therefore follows changes made to SQLCabecalhoEntradaSuprimento,
 * but the swapped pieces must keep matching it to the character, or building the query throws. The
 * items come from the milk reception composition and not from the invoice's own item table.
 */
#include "src/edocs/nfetxt/SQLNFeTXTCooperados.h"

#include "src/edocs/nfetxt/SQLNFeTXTEntradaSuprimento.h"

#include <stdexcept>

namespace korva::edoc::nfetxt {

namespace {

// The "ES" text with one piece changed; a piece not found is a fault of this unit.
void troca(QString& Sql, const QString& De, const QString& Para)
{
    // Asking for exactly one match also rejects a piece that occurs twice, where replace would
    // change both places. The exception leaves SQLCabecalhoCooperados without a result, so a
    // half-changed query never reaches the caller.
    if (Sql.count(De) != 1)
        throw std::logic_error("SQLNFeTXTCooperados: trecho não encontrado: " + De.toStdString());
    Sql.replace(De, Para);
}

}  // namespace

QString SQLCabecalhoCooperados()
{
    QString s = SQLCabecalhoEntradaSuprimento();
    // The alias pr stays the same, so the columns that read the property now read the
    // cooperative's table without further change.
    troca(s, QStringLiteral("LEFT JOIN korva_pec.propriedade_rural pr"),
          QStringLiteral("LEFT JOIN korva_coop.propriedade_rural pr"));
    // With this swap the phone comes from the entity alone, and pr.telefone is no longer asked of
    // the new table.
    troca(s, QStringLiteral("coalesce(nullif(d.fone, ''), pr.telefone)"), QStringLiteral("nullif(d.fone, '')"));
    // Tag and number must change as a pair. A member who is not a 'J' entity but whose property
    // has a CNPJ gets '02' with the property's 14 digits; without one, the entity's own type and
    // number decide as before. Line breaks and leading spaces are part of the searched text.
    troca(s, QStringLiteral(R"SQL(       CASE WHEN d.tipo_entidade = 'J' THEN '02' ELSE '03' END AS "TAG_E02_03",
       lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), CASE WHEN d.tipo_entidade = 'J' THEN 14 ELSE 11 END, '0')
         AS "CNPJdest",)SQL"),
          QStringLiteral(R"SQL(       CASE WHEN coalesce(korva.so_numero(pr.cnpj), '') <> '' OR d.tipo_entidade = 'J' THEN '02' ELSE '03' END
         AS "TAG_E02_03",
       CASE WHEN coalesce(korva.so_numero(pr.cnpj), '') <> '' THEN lpad(korva.so_numero(pr.cnpj), 14, '0')
            ELSE lpad(coalesce(korva.so_numero(d.cpf_cnpj), ''), CASE WHEN d.tipo_entidade = 'J' THEN 14 ELSE 11 END, '0')
       END AS "CNPJdest",)SQL"));
    troca(s, QStringLiteral(R"SQL(       coalesce(nullif(translate(coalesce(nullif(trim(t.placa_veiculo), ''), n.placa_veiculo), ' -.', ''), ''), ' ')
         AS "placa",
       coalesce(nullif(trim(coalesce(nullif(trim(t.uf_placa), ''), n.uf_placa)), ''), ' ') AS "UF_placa",)SQL"),
          QStringLiteral(R"SQL(       ' ' AS "placa", ' ' AS "UF_placa",)SQL"));
    // The volume count now comes from the invoice's own quantidade_volumes, with a blank for null,
    // and item_entrada is not summed.
    troca(s, QStringLiteral(R"SQL(coalesce((SELECT to_char(sum(i.quantidade_und), 'FM999999999999999') FROM korva_mat.item_entrada i
                  WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada), ' ') AS "qVol",)SQL"),
          QStringLiteral(R"SQL(coalesce(to_char(n.quantidade_volumes, 'FM999999999999999'), ' ') AS "qVol",)SQL"));
    return s;
}

// The tax columns are constants equal to the fallbacks of SQLColunasTributacaoItem for an item
// without tax lines, under the same names, so both kinds of item row can be read alike.
QString SQLItensCooperados()
{
    // Rows are summed before they are priced: 100 and 50 units of one product at 2.10 become a
    // single item of 150 with vProd '315.00', while the same product at 2.20 is an item of its
    // own. A null imprime_nota counts as not marked. The window order repeats the final ORDER BY,
    // so nItem runs 1, 2, 3 down the result. The join to config_korva keeps the items when that
    // table is empty, but relies on it having no more than one row.
    return QStringLiteral(R"SQL(
SELECT row_number() OVER (ORDER BY c.codigo_material, c.valor_unitario)::text AS "nItem",
       ' ' AS "infAdProd", mt.codigo_material::bigint::text AS "cProd", ' ' AS "cEAN",
       trim(substr(mt.nome, 1, 120)) AS "xProd",
       coalesce(lpad(replace(cf.codigo_ncm, '.', ''), 8, '0'), ' ') AS "NCM",
       ' ' AS "EX_TIPI", ' ' AS "genero", ' ' AS "CFOP",
       coalesce(nullif(trim(c.unidade), ''), ' ') AS "uCom",
       to_char(c.quantidade, 'FM999999999990.0000') AS "qCom",
       to_char(c.valor_unitario, 'FM99999999990.0000') AS "vUnCom",
       to_char(round(c.quantidade * c.valor_unitario, 2), 'FM999999999999990.00') AS "vProd",
       ' ' AS "cEANtrib", coalesce(nullif(trim(c.unidade), ''), ' ') AS "uTrib",
       to_char(c.quantidade, 'FM999999999990.0000') AS "qTrib",
       to_char(c.valor_unitario, 'FM99999999990.0000') AS "vUnTrib",
       ' ' AS "vFrete", ' ' AS "vSeg", ' ' AS "vDesc",
       '06' AS "TAG_N", '0' AS "orig", '40' AS "CST", '3' AS "modBC", '0.00' AS "vBC", '0.00' AS "pICMS",
       '0.00' AS "vICMS", '3' AS "modBCST", ' ' AS "pMVast", ' ' AS "pRedBCST", ' ' AS "pRedBC",
       '0.00' AS "vBCST", '0.00' AS "pICMSST", '0.00' AS "vICMSST",
       CASE WHEN cfg.recupera_ipi = 1 THEN 'SIM' ELSE 'NAO' END AS "CRIA_TAG_O",
       ' ' AS "clEnq", ' ' AS "CNPJProd", ' ' AS "cSelo", ' ' AS "qSelo", '999' AS "cEnq",
       '08' AS "TAG_O07_O08", '52' AS "CST_IPI", '0.00' AS "vIPI", '0.00' AS "vBCIPI", '0.00' AS "pIPI",
       '04' AS "TAG_Q", '07' AS "CST_PIS", '0.00' AS "vBC_PIS", '0.00' AS "pPIS", '0.00' AS "vPIS",
       to_char(c.quantidade, 'FM999999999990.0000') AS "qBCProd", '0.0000' AS "vAliqProd",
       '04' AS "TAG_S", '07' AS "CST_CONFINS", '0.00' AS "vBC_COFINS", '0.00' AS "pCOFINS", '0.00' AS "vCOFINS",
       to_char(c.quantidade, 'FM999999999990.0000') AS "qBCProd_COFINS", '0.0000' AS "vAliqProd_COFINS"
  FROM (SELECT codigo_material, max(unidade) AS unidade, valor_unitario, sum(quantidade) AS quantidade
          FROM korva_coop.composicao_recepcao_leite
         WHERE sequencial_nota_entrada = :SEQUENCIAL_NOTA AND coalesce(imprime_nota, 0) = 1
         GROUP BY codigo_material, valor_unitario) c
  JOIN korva_mat.material mt ON mt.codigo_material = c.codigo_material
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = mt.id_classificacao_fiscal
  LEFT JOIN korva.config_korva cfg ON true
 ORDER BY c.codigo_material, c.valor_unitario)SQL");
}

}  // namespace korva::edoc::nfetxt
