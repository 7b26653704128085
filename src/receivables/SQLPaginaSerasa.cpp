/*
 * Builds the two query texts of the credit-bureau page around one shared subquery, which finds the
 * boleto items that name the title. Both texts therefore speak of the same items, and :TITULO
 * reaches them through that subquery alone.
 */
#include "src/receivables/SQLPaginaSerasa.h"

namespace korva::titulo_receber::sql_serasa {

namespace {

// The boleto items of the title; the other communication kinds carry no boleto.
const char* const kItensDoTitulo = R"SQL(SELECT i.id_serasa_pefin_item
  FROM korva_fin.serasa_pefin_item i
 WHERE i.indicador_tipo_comunicado = 'B'
   AND EXISTS (SELECT 1 FROM korva_fin.serasa_pefin_item_documento d
                WHERE d.id_serasa_pefin_item = i.id_serasa_pefin_item
                  AND d.sequencial_titulo_receber = :TITULO))SQL";

}  // namespace

QString BoletoSerasa()
{
    // The LEFT JOIN keeps an item without a batch row, its closing columns null.
    return QStringLiteral(R"SQL(SELECT i.codigo_empresa AS "Empresa", i.numero_titulo AS "Número Título",
       i.numero_titulo_banco AS "Número Título Banco", i.data_emissao AS "Emissão",
       i.data_vencimento AS "Vencimento", i.valor_boleto AS "Valor", i.id_especie_cobranca,
       i.id_serasa_pefin_item, i.sequencial_titulo_gerado, i.data_base,
       p.data_fechamento, p.usuario_fechamento, p.numero_remessa
  FROM korva_fin.serasa_pefin_item i
  LEFT JOIN korva_fin.serasa_pefin p ON p.id_serasa_pefin = i.id_serasa_pefin
 WHERE i.id_serasa_pefin_item IN (%1)
 ORDER BY i.id_serasa_pefin_item)SQL")
        .arg(QLatin1String(kItensDoTitulo));
}

QString OrigemSerasa()
{
    // Goes from the items back out to all their documents: if item 7 covers titles 10 and 11,
    // asking for 10 lists both. DISTINCT folds a title covered by two items into one row, and
    // PostgreSQL then requires the ORDER BY terms to be among the selected columns, as these
    // aliases are.
    return QStringLiteral(R"SQL(SELECT DISTINCT t.codigo_empresa AS "Empresa", t.sequencial_titulo_receber AS "Chave",
       x.descricao AS "Índice", t.sequencial_especie_titulo AS "Espécie", t.numero_titulo AS "Número Título",
       t.data_vencimento AS "Vencimento", t.valor AS "Valor"
  FROM korva_fin.serasa_pefin_item_documento d
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
  LEFT JOIN korva_fin.indice x ON x.codigo_indice = t.codigo_indice
 WHERE d.id_serasa_pefin_item IN (%1)
 ORDER BY "Empresa", "Chave")SQL")
        .arg(QLatin1String(kItensDoTitulo));
}

}  // namespace korva::titulo_receber::sql_serasa
