/*
 * Composes the two report statements and the array text that carries their cheque keys. Both
 * statements join two halves with UNION ALL: the first follows payments to their titles, the
 * second takes cheques that pay no title, so the rows of a cheque come from one half. The halves
 * match by position and take their column names from the first, so a column added to one needs its
 * partner in the other.
 */
#include "src/payments/cheques/SQLRelatoriosCheques.h"

#include <QStringList>

namespace korva::cheques {

// Numbers need no quotes or escapes inside the braces. The order of the keys and repeated keys do
// not shape the result: = ANY tests membership, and the statements do their own sorting.
QString ChavesComoArray(const QList<qint64>& chaves)
{
    QStringList textos;
    textos.reserve(chaves.size());
    for (const qint64 chave : chaves)
        textos << QString::number(chave);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

// A cheque paying 100 and 50 on two titles gives two rows with the same documento and the values
// 100 and 50. A cheque without titles gives one row with the movement's value, its payee standing
// in for the name, and code 0, which sorts before positive codes of the same date. A payment whose
// title key is null or 0 counts as no title in the NOT EXISTS test.
QString SQLRelacaoChequesEmitidos()
{
    return QStringLiteral(R"SQL(SELECT movimento.documento,
       CASE WHEN titulo.codigo_cliente IS NULL THEN fornecedor.codigo_conta_contabil
            ELSE cliente.codigo_conta_contabil END AS codigo_conta_contabil,
       CASE WHEN titulo.codigo_fornecedor IS NULL THEN cliente.razao_social
            ELSE fornecedor.razao_social END AS razao_social_fornecedor,
       CASE WHEN titulo.codigo_fornecedor IS NULL THEN titulo.codigo_cliente
            ELSE titulo.codigo_fornecedor END AS codigo_fornecedor,
       movimento.nominal,
       pagamento.valor_pago AS valor,
       titulo.sequencial_titulo_pagar, titulo.numero_titulo, titulo.numero_titulo_banco, titulo.data_vencimento,
       movimento.data
  FROM korva_fin.movimento_bancario movimento
  JOIN korva_fin.pagamento_titulo pagamento
    ON pagamento.sequencial_movimento_bancario = movimento.sequencial_movimento_bancario
  JOIN korva_fin.titulo_pagar titulo ON titulo.sequencial_titulo_pagar = pagamento.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor fornecedor ON fornecedor.codigo_fornecedor = titulo.codigo_fornecedor
  LEFT JOIN korva_fin.cliente cliente ON cliente.codigo_cliente = titulo.codigo_cliente
 WHERE movimento.sequencial_movimento_bancario = ANY (CAST(:chaves AS numeric[]))
UNION ALL
SELECT movimento.documento, 0, movimento.nominal, 0, movimento.nominal, movimento.valor,
       0, NULL, NULL, NULL, movimento.data
  FROM korva_fin.movimento_bancario movimento
 WHERE movimento.sequencial_movimento_bancario = ANY (CAST(:chaves AS numeric[]))
   AND NOT EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p
                    WHERE p.sequencial_movimento_bancario = movimento.sequencial_movimento_bancario
                      AND p.sequencial_titulo_pagar > 0)
ORDER BY data, codigo_fornecedor, documento)SQL");
}

// The payee text is part of the group: a cheque of 180 that pays 100 and 50 to A and 30 to B gives
// two rows, with valor_liquido 150 and 30 and liquido 180 in both. A new plain column in the first
// SELECT must also go into GROUP BY, or the statement is refused.
QString SQLReciboCheques(bool bancoObrigatorio)
{
    // Grouped by every column but the sums: one receipt per cheque and payee text.
    QString sql = QStringLiteral(R"SQL(SELECT movimento_bancario.sequencial_movimento_bancario, movimento_bancario.codigo_especie_movimento,
       movimento_bancario.documento, movimento_bancario.data,
       sum(pagamento_titulo.valor_bruto) AS valor_bruto,
       sum(pagamento_titulo.valor_acrescimo) AS acrescimo1, CAST(0 AS numeric) AS acrescimo2,
       sum(pagamento_titulo.valor_desconto) AS desconto1, CAST(0 AS numeric) AS desconto2,
       sum(pagamento_titulo.valor_pago) AS valor_liquido,
       movimento_bancario.valor AS liquido,
       korva_fin.descricao_titulo(titulo_pagar.sequencial_titulo_pagar) AS razao_social,
       fornecedor.endereco || ' ' || fornecedor.numero AS endereco, fornecedor.uf, fornecedor.cidade, fornecedor.cgc,
       empresa.razao_social AS razao_social_empresa, empresa.cidade AS cidade_empresa,
       korva_fin.f_titulos_pagos_cheque(movimento_bancario.sequencial_movimento_bancario) AS relacao_titulos,
       banco.codigo_banco || ' - ' || banco.nome AS nome_banco
  FROM korva_fin.movimento_bancario
  JOIN korva_fin.pagamento_titulo
    ON pagamento_titulo.sequencial_movimento_bancario = movimento_bancario.sequencial_movimento_bancario
  JOIN korva_fin.conta_corrente ON conta_corrente.sequencial_conta_corrente = movimento_bancario.sequencial_conta_corrente
  JOIN korva_fin.agencia ON agencia.sequencial_agencia = conta_corrente.sequencial_agencia
  JOIN korva_fin.banco ON banco.codigo_banco = agencia.codigo_banco
  JOIN korva_fin.titulo_pagar ON titulo_pagar.sequencial_titulo_pagar = pagamento_titulo.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor ON fornecedor.codigo_fornecedor = titulo_pagar.codigo_fornecedor
  JOIN korva_fin.especie_titulo ON especie_titulo.sequencial_especie_titulo = titulo_pagar.sequencial_especie_titulo
  JOIN korva_fis.empresa ON empresa.codigo_empresa = titulo_pagar.codigo_empresa
 WHERE true
)SQL");
    // Both pieces added after WHERE true start with AND, so this one can be present or not. The
    // second half ignores it: a cheque whose titles are all dropped here still has payments, so it
    // gives no row at all.
    if (bancoObrigatorio)
        sql += QStringLiteral("   AND titulo_pagar.codigo_banco IS NOT NULL\n");
    // A title of kind 'REC' counts just with origem 'F'; other kinds count with any origem but
    // null, which satisfies neither comparison. In the first half :empresa filters the titles,
    // while in the second it picks the company whose name and city are shown, and the left join
    // keeps the cheque if there is none.
    sql += QStringLiteral(R"SQL(   AND ((especie_titulo.codigo_especie <> 'REC' AND titulo_pagar.origem <> 'F') OR (titulo_pagar.origem = 'F'))
   AND titulo_pagar.codigo_empresa = :empresa
   AND movimento_bancario.sequencial_conta_corrente = :sequencial_conta_corrente
   AND movimento_bancario.sequencial_movimento_bancario = ANY (CAST(:chaves AS numeric[]))
 GROUP BY movimento_bancario.sequencial_movimento_bancario, movimento_bancario.codigo_especie_movimento,
          movimento_bancario.documento, movimento_bancario.data, movimento_bancario.valor,
          korva_fin.descricao_titulo(titulo_pagar.sequencial_titulo_pagar),
          fornecedor.endereco, fornecedor.numero, fornecedor.uf, fornecedor.cidade, fornecedor.cgc,
          empresa.razao_social, empresa.cidade, banco.codigo_banco, banco.nome
UNION ALL
SELECT movimento_bancario.sequencial_movimento_bancario, movimento_bancario.codigo_especie_movimento,
       movimento_bancario.documento, movimento_bancario.data,
       movimento_bancario.valor, 0, 0, 0, 0, movimento_bancario.valor,
       movimento_bancario.valor,
       movimento_bancario.nominal,
       NULL, NULL, NULL, NULL,
       empresa.razao_social, empresa.cidade,
       korva_fin.f_titulos_pagos_cheque(movimento_bancario.sequencial_movimento_bancario),
       banco.codigo_banco || ' - ' || banco.nome
  FROM korva_fin.movimento_bancario
  JOIN korva_fin.conta_corrente ON conta_corrente.sequencial_conta_corrente = movimento_bancario.sequencial_conta_corrente
  JOIN korva_fin.agencia ON agencia.sequencial_agencia = conta_corrente.sequencial_agencia
  JOIN korva_fin.banco ON banco.codigo_banco = agencia.codigo_banco
  LEFT JOIN korva_fis.empresa ON empresa.codigo_empresa = :empresa
 WHERE movimento_bancario.sequencial_conta_corrente = :sequencial_conta_corrente
   AND movimento_bancario.sequencial_movimento_bancario = ANY (CAST(:chaves AS numeric[]))
   AND NOT EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p
                    WHERE p.sequencial_movimento_bancario = movimento_bancario.sequencial_movimento_bancario
                      AND p.sequencial_titulo_pagar > 0)
ORDER BY documento, data)SQL");
    return sql;
}

}  // namespace korva::cheques
