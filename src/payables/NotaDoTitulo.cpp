/*
 * Holds the SQL of two lists about an incoming invoice, its titles and its attached files, and
 * opens a file picked from the second. A title can hang on an invoice directly, by its own
 * sequencial_nota_entrada, or through an instalment row in vencimentos_nota, and both queries
 * handle the two ways. The file list returns a type and an id that must go back together to
 * AbreAnexoDaNota.
 */
#include "src/payables/NotaDoTitulo.h"

#include "src/payables/AnexosTitulo.h"

namespace korva::titulo_pagar {

QString SQLVencimentosNotaEntrada()
{
    // Instalment rows are tested, not joined, so a title named by several of them comes once. A
    // title that carries this invoice's number but is named by an instalment of another invoice
    // fails the first condition and is listed under that other invoice. An origin outside the CASE
    // gives null, and the open and paid amounts are as of the database's current date.
    return QStringLiteral(R"SQL(SELECT /* PRG #7927 */
       CASE t.origem WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos'
                     WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'
                     WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END AS origem,
       t.sequencial_titulo_pagar, e.codigo_especie, e.descricao AS descricao_especie, t.numero_titulo,
       t.data_emissao, t.data_vencimento, t.valor,
       pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, CAST(korva.agora() AS date)) AS valor_aberto,
       pkg_titulo_pagar.valor_pago(t.sequencial_titulo_pagar, CAST(korva.agora() AS date)) AS valor_liquidado
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE (t.sequencial_nota_entrada = :pb_Sequencial_Nota_Entrada
        AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v
                         WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar))
    OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM korva_mat.vencimentos_nota v
                                      WHERE v.sequencial_nota_entrada = :pb_Sequencial_Nota_Entrada)
 ORDER BY t.data_emissao, t.data_vencimento)SQL");
}

QString SQLAnexosNotaEntrada()
{
    // UNION ALL removes no duplicates, so the second branch must leave out what the later ones
    // list: it gives nothing once the invoice has an instalment row, and it skips titles that came
    // from a settlement. The ordem column keeps the groups in sequence, with the files of each
    // sorted by id. Column names come from the first SELECT, so a new column must be added to
    // every branch at the same place.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ a.tipo, a.origem, a.descricao, a.nome_arquivo, a.id_anexo
  FROM (SELECT 1 AS ordem, 'N' AS tipo, 'Nota Entrada' AS origem, n.descricao, n.nome_arquivo,
               n.id_nota_entrada_anexos AS id_anexo
          FROM korva_mat.nota_entrada_anexos n
         WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
        UNION ALL
        SELECT 2, 'T', 'Título - ' || t.numero_titulo, a.descricao, a.nome_arquivo, a.id_titulo_pagar_anexos
          FROM korva_fin.titulo_pagar t
          JOIN korva_fin.titulo_pagar_anexos a ON a.sequencial_titulo_pagar = t.sequencial_titulo_pagar
         WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v
                            WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)
           AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento f
                            WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
        UNION ALL
        SELECT 3, 'T', 'Título - ' || t.numero_titulo, a.descricao, a.nome_arquivo, a.id_titulo_pagar_anexos
          FROM korva_mat.vencimentos_nota v
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
          JOIN korva_fin.titulo_pagar_anexos a ON a.sequencial_titulo_pagar = t.sequencial_titulo_pagar
         WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
        UNION ALL
        SELECT 4, 'T', 'Título - ' || t.numero_titulo, a.descricao, a.nome_arquivo, a.id_titulo_pagar_anexos
          FROM korva_pec.acerto_nota_fiscal n
          JOIN korva_pec.acerto_forma_pagamento f ON f.id_acerto = n.id_acerto
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
          JOIN korva_fin.titulo_pagar_anexos a ON a.sequencial_titulo_pagar = t.sequencial_titulo_pagar
         WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA) a
 ORDER BY a.ordem, a.id_anexo)SQL");
}

QString AbreAnexoDaNota(QChar tipo, const QVariant& idAnexo, const std::function<bool(const QString&)>& abre)
{
    // The ids come from two tables, so 15 may exist in both and only the type tells them apart.
    // Any type but 'N' is looked up among the title files.
    return tipo == u'N' ? AbreAnexoNotaEntrada(idAnexo, abre) : AbreAnexoTitulo(idAnexo, abre);
}

}  // namespace korva::titulo_pagar
