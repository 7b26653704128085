/*
 * Supplies the text of one SELECT over a client's open titles on the supplier side. Nothing is
 * opened here, so whoever runs it binds :DATA_BASE, :CODIGO_CLIENTE, :CODIGO_EMPRESA and :MOEDA.
 */
#include "src/settlement/SQLAdicionarTituloPagar.h"

namespace korva::liquidacao::sql {

QString TextoTitulosPagarAbertos()
{
    // The window sum stands outside the subquery, after its filters, so each row repeats the same
    // total: titles open at 100 and 50 both show 150. A null :CODIGO_EMPRESA or :MOEDA counts as
    // 0. The last argument of valor_aberto is 1 when config_korva has no row, as it is when
    // moeda_estrangeira1 is null.
    return QStringLiteral(R"SQL(SELECT x.*, sum(x.valor) OVER () total_tit_pagar
  FROM (SELECT 0 seleciona, t.codigo_empresa, t.codigo_empresa_local, t.sequencial_especie_titulo,
               t.sequencial_titulo_pagar, t.numero_titulo, t.data_emissao, t.data_vencimento,
               f.razao_social favorecido, i.cifra,
               pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, CAST(:DATA_BASE AS date),
                   coalesce((SELECT CASE WHEN c.moeda_estrangeira1 IS NULL THEN 1 ELSE 0 END
                               FROM korva.config_korva c LIMIT 1), 1)) valor
          FROM korva_fin.titulo_pagar t
          LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
         WHERE t.data_baixa IS NULL
           AND t.codigo_fornecedor IN (SELECT f2.codigo_fornecedor FROM korva_mat.fornecedor f2
                                         JOIN korva_fin.cliente c2 ON c2.id_entidade = f2.id_entidade
                                        WHERE c2.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric))
           AND (coalesce(CAST(:CODIGO_EMPRESA AS numeric), 0) = 0 OR t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))
           AND (coalesce(CAST(:MOEDA AS numeric), 0) = 0 OR t.codigo_indice = CAST(:MOEDA AS numeric))
           AND t.sequencial_titulo_pagar NOT IN (SELECT l.numero FROM korva.clausula_in l WHERE l.chave = 99)) x
 ORDER BY x.data_emissao, x.sequencial_titulo_pagar)SQL");
}

}  // namespace korva::liquidacao::sql
