#include "src/payables/SQLDetalheTitulo.h"

namespace korva::titulo_pagar {

QString SQLCotacao()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/
       CASE WHEN CAST(:ORIGEM AS varchar) = 'T' THEN CAST(:VALOR AS numeric)
            ELSE korva_fin.valor_indice(:CODIGO_INDICE, :HOJE) END AS valor_cambio,
       korva_fin.valor_indice(:CODIGO_INDICE, :HOJE) AS cotacao_hoje)SQL");
}

QString SQLValorAtualizado()
{
    return QStringLiteral(
        "SELECT /*PRG #4044*/ pkg_titulo_pagar.valor_atualizado(:chave, CAST(korva.agora() AS date)) AS valor_atualizado");
}

QString SQLCustoTituloPagar()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ c.id_custo_titulo_pagar, c.sequencial_titulo_pagar,
       c.codigo_empenho, c.codigo_objeto_custo, c.codigo_conta_contabil, c.valor, c.origem, c.observacao,
       c.id_historico, h.codigo_historico, h.descricao AS descricao_historico,
       '(' || trim(e.codigo_empenho) || ') ' || trim(e.descricao) AS descricao_empenho,
       CASE WHEN o.codigo_objeto_custo IS NOT NULL
            THEN '(' || trim(o.codigo_objeto_custo::text) || ') ' || trim(o.descricao) END AS descricao_objeto_custo
  FROM korva_fin.custo_titulo_pagar c
  LEFT JOIN korva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho::text
  LEFT JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo
  LEFT JOIN korva_fis.historico h ON h.id_historico = c.id_historico
 WHERE c.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY c.id_custo_titulo_pagar)SQL");
}

QString SQLTituloModalidade()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ m.id_titulo_pagar_modalidade, m.codigo_banco,
       m.modalidade_pagamento, m.valor, m.codigo_banco_fornecedor, m.codigo_agencia_fornecedor,
       m.digito_agencia_fornecedor
  FROM korva_fin.titulo_pagar_modalidade m
 WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY m.id_titulo_pagar_modalidade)SQL");
}

QString SQLTotalModalidade()
{
    return QStringLiteral(
        "SELECT /*PRG #4044*/ coalesce(sum(m.valor), 0) AS valor_total FROM korva_fin.titulo_pagar_modalidade m "
        "WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR");
}

QString SQLHistoricoOcorrencia()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ h.id_historico_ocorrencia, h.sequencial_titulo_pagar, h.data,
       h.codigo_ocorrencia, o.descricao, o.campo_modificacao, h.complemento, h.observacao,
       substr(h.observacao, 1, 250) AS observacao_mostrar, h.usuario, h.data_criacao, h.sequencial_nota_entrada,
       h.origem, l.id_ocorrencia_logistica
  FROM korva_fin.historico_ocorrencia h
  JOIN korva_fin.ocorrencia_pagar o ON o.codigo_ocorrencia = h.codigo_ocorrencia
  LEFT JOIN korva_fin.ocorrencia_logistica l ON l.id_historico_ocorrencia = h.id_historico_ocorrencia
 WHERE h.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY h.data_criacao, h.sequencial_titulo_pagar)SQL");
}

QString SQLTituloPagarAnexos()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ a.id_titulo_pagar_anexos, a.sequencial_titulo_pagar,
       a.descricao, a.nome_arquivo
  FROM korva_fin.titulo_pagar_anexos a
 WHERE a.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)SQL");
}

QString SQLNotaEntrada()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ n.sequencial_nota_entrada, n.nota_entrada, n.especie,
       n.serie, n.data_entrada, n.data_emissao, n.valor_total, n.valor_total AS valor_pago,
       CASE WHEN t.origem = 'A' THEN t.valor ELSE 0 END AS valor_adiantamento
  FROM korva_fin.titulo_pagar t
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
 WHERE t.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)SQL");
}

QString SQLTipoBaixa()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ t.sequencial_titulo_pagar, t.numero_titulo,
       f.razao_social, t.data_baixa, sum(a.valor_pago) AS valor_pago
  FROM korva_fin.pagamento_tit_com_adiantamento a
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE a.sequencial_titulo_adiantamento = :CHAVE
 GROUP BY t.sequencial_titulo_pagar, t.numero_titulo, f.razao_social, t.data_baixa)SQL");
}

QString SQLTotal()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ t.valor AS valor_adiantamento,
       coalesce(sum(a.valor_pago), 0) AS t_compensado, 0 AS t_resarcido,
       t.valor - coalesce(sum(a.valor_pago), 0) AS saldo
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_fin.pagamento_tit_com_adiantamento a ON a.sequencial_titulo_adiantamento = t.sequencial_titulo_pagar
 WHERE t.sequencial_titulo_pagar = :Chave
 GROUP BY t.valor)SQL");
}

QString SQLTitulosAdiantamento()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ t.sequencial_titulo_pagar, t.numero_titulo, t.valor,
       t.data_baixa, f.razao_social, a.valor_pago, sum(a.valor_pago) OVER () AS total_pago
  FROM korva_fin.pagamento_tit_com_adiantamento a
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_adiantamento
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE a.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)SQL");
}

QString SQLHistoricoCancelamentoPagFor()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ h.sequencial_pagamento, h.data_pagamento,
       CASE h.retorno WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' WHEN 'F' THEN 'Finalizado'
       END AS retorno, h.usuario_cancelamento, h.data_cancelamento, h.data_baixa
  FROM korva_fin.historico_cancelamento_pagfor h
 WHERE h.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY h.data_cancelamento DESC)SQL");
}

QString SQLHistoricoCancelamento()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ h.data_criacao, h.data, h.usuario, h.valor
  FROM korva_fin.historico_cancelamento_liquida h
 WHERE h.tipo = 'P' AND h.id_documento = :sequencial_titulo
 ORDER BY h.data_criacao DESC)SQL");
}

QString SQLConversao()
{
    return QStringLiteral(
        "SELECT /*PRG #4044*/ i.sequencial_conversao FROM korva_fin.item_conversao_pagar i "
        "WHERE i.sequencial_titulo_destino = :SEQUENCIAL_TITULO_PAGAR");
}

namespace {

// One conversion's titles: its origin or its destination side.
QString SQLTitulosDaConversao()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ t.codigo_empresa_local, t.codigo_empresa,
       t.sequencial_titulo_pagar, e.codigo_especie, t.numero_titulo, t.data_emissao, t.data_vencimento, %1 AS valor,
       c.sequencial_conversao, c.data
  FROM korva_fin.item_conversao_pagar i
  JOIN korva_fin.conversao_titulo_pagar c ON c.sequencial_conversao = i.sequencial_conversao
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.%2
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE i.sequencial_conversao = :SEQUENCIAL_CONVERSAO%3)SQL");
}

}  // namespace

QString SQLConversaoOrigem()
{
    return SQLTitulosDaConversao().arg(QStringLiteral("i.valor"), QStringLiteral("sequencial_titulo_origem"), QString());
}

QString SQLConversaoDestino()
{
    return SQLTitulosDaConversao().arg(
        QStringLiteral("t.valor"), QStringLiteral("sequencial_titulo_destino"),
        QStringLiteral("\n GROUP BY t.codigo_empresa_local, t.codigo_empresa, t.sequencial_titulo_pagar, e.codigo_especie,"
                       " t.numero_titulo, t.data_emissao, t.data_vencimento, t.valor, c.sequencial_conversao, c.data"));
}

}  // namespace korva::titulo_pagar
