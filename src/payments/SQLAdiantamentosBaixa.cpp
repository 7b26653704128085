/*
 * Keeps the working rows of advances applied in a write-off and supplies the queries around them:
 * advances that can be applied, supplier credits still pending, and receivables that can be
 * offset. The three writing functions change temp_pag_adiantamentos and commit at once, so a query
 * opened afterwards reflects the change. That table also feeds back into SQLTitulosAdiantamento,
 * which leaves out advances already placed there. Offsets work in the same way through key list 7:
 * one query leaves out the chosen receivables and another lists exactly those.
 */
#include "src/payments/SQLAdiantamentosBaixa.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::pagamento::adiantamentos {

// The window sum repeats the same total on each row, so it can be read from whichever row is
// current; with no rows there is no total to read. The inner join drops a working row whose
// advance title does not exist, and its value then leaves the total too, while a missing supplier
// just leaves the name null.
QString SQLAdiantamentosDaBaixa()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3740*/ tpa.id_temp_pag_adiantamentos, tpa.sequencial_titulo_adiantamento, tp.numero_titulo,
       f.razao_social, tpa.valor, tpa.valor_aberto_adiantamento, tpa.sequencial_titulo_pagar,
       SUM(tpa.valor) OVER () total_adiantamento
  FROM korva_fin.temp_pag_adiantamentos tpa
  JOIN korva_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = tpa.sequencial_titulo_adiantamento
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = tp.codigo_fornecedor
 ORDER BY tpa.id_temp_pag_adiantamentos)SQL");
}

// The two title keys are easy to swap: tituloPago is the title being paid and goes to
// sequencial_titulo_pagar, while tituloAdiantamento is the advance that pays it.
// SQLTitulosAdiantamento looks at the second one to hide advances already applied. Amounts are
// bound as text and cast to NUMERIC in the statement, which keeps their decimal digits exact.
void InsereAdiantamento(int id, const platform::Decimal& valor, const QVariant& tituloPago,
                        const QVariant& tituloAdiantamento, const platform::Decimal& abertoAdiantamento)
{
    // Commit comes last, so an exception thrown by the insert skips it and the row is not
    // committed.
    platform::db::Transaction transacao(BancoCompartilhado());
    sql::Executa(QStringLiteral(R"SQL(INSERT INTO korva_fin.temp_pag_adiantamentos
  (id_temp_pag_adiantamentos, valor, sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor_aberto_adiantamento)
VALUES (:id, CAST(:valor AS NUMERIC), :titulo, :adiantamento, CAST(:aberto AS NUMERIC)))SQL"),
                 {{"id", id},
                  {"valor", valor.ToString()},
                  {"titulo", tituloPago},
                  {"adiantamento", tituloAdiantamento},
                  {"aberto", abertoAdiantamento.ToString()}});
    transacao.Commit();
}

// Changes just the applied value; the open amount stored with the row stays as it was when
// inserted. The value is not compared with that open amount here, and an id that matches no row
// updates nothing and raises no SQL error.
void AlteraValorAdiantamento(int id, const platform::Decimal& valor)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    sql::Executa(QStringLiteral("UPDATE korva_fin.temp_pag_adiantamentos SET valor = CAST(:valor AS NUMERIC) "
                                "WHERE id_temp_pag_adiantamentos = :id"),
                 {{"id", id}, {"valor", valor.ToString()}});
    transacao.Commit();
}

// With id 0 the first half of the condition is true for all rows and the table is emptied. Working
// rows must therefore be numbered from a value other than 0: deleting a row numbered 0 would clear
// the others with it.
void ExcluiAdiantamento(int id)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    sql::Executa(QStringLiteral("DELETE FROM korva_fin.temp_pag_adiantamentos WHERE :id = 0 OR id_temp_pag_adiantamentos = :id"),
                 {{"id", id}});
    transacao.Commit();
}

// The supplier's group is the CGC itself, its head office, those that share its head office and
// those that have it as head office; the company's group likewise takes in parents, branches and
// sister branches. The outer query exists so that the computed columns can be filtered by name. An
// advance of 1000 with 300 consumed, 100 compensated and 50 refunded has VALOR_ABERTO 550; one
// that reaches 0 is left out. The COALESCE calls matter, since a single null part would make the
// whole difference null and drop the row. RESSARCIMENTO_ABERTO is informative and does not reduce
// the open value.
QString SQLTitulosAdiantamento()
{
    // The parts taken by invoices are summed once per title (a join, not a
    // subquery per row).
    return QStringLiteral(R"SQL(SELECT /*PRG 1766*/ A.*, A.VALOR - (A.CONSUMIDO + A.COMPENSADO + A.RESSARCIDO) VALOR_ABERTO
  FROM (SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.NUMERO_TITULO, T.DATA_VENCIMENTO,
               T.VALOR, T.DATA_BAIXA, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
               CASE T.ORIGEM WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento'
                             WHEN 'D' THEN 'Diversos' WHEN 'P' THEN 'Previsões' ELSE '' END DESCRICAO_ORIGEM,
               COALESCE(V.CONSUMIDO, 0) CONSUMIDO, V.SEQUENCIAL_TITULO_PAGAR TITULO_CONSUMIDO,
               COALESCE(PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0) COMPENSADO,
               COALESCE(AF.RESSARCIDO, 0) RESSARCIDO, COALESCE(AF.RESSARCIMENTO_ABERTO, 0) RESSARCIMENTO_ABERTO,
               T.SEQUENCIAL_NOTA_ENTRADA
          FROM KORVA_FIN.TITULO_PAGAR T
          JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
          LEFT JOIN (SELECT VN.SEQUENCIAL_TITULO_PAGAR, SUM(VN.VALOR_PAGO) CONSUMIDO
                       FROM KORVA_MAT.VENCIMENTOS_NOTA VN
                      GROUP BY VN.SEQUENCIAL_TITULO_PAGAR) V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
          LEFT JOIN (SELECT AD.SEQUENCIAL_TITULO_PAGAR,
                            SUM(PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AD.ID_ADIANTAMENTO_FORNECEDOR)) RESSARCIDO,
                            SUM((SELECT SUM(PKG_TITULO_RECEBER.VALOR_ABERTO(AR.SEQUENCIAL_TITULO_RECEBER))
                                   FROM KORVA_FIN.ADIANTAMENTO_RESARCIMENTO AR
                                  WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = AD.ID_ADIANTAMENTO_FORNECEDOR)) RESSARCIMENTO_ABERTO
                       FROM KORVA_FIN.ADIANTAMENTO_FORNECEDOR AD
                      GROUP BY AD.SEQUENCIAL_TITULO_PAGAR) AF ON AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
         WHERE T.ORIGEM = 'A'
           AND (F.CGC = :CGC_FORNECEDOR
                OR F.CGC_MATRIZ IN (SELECT F2.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR)
                OR F.CGC IN (SELECT F2.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR)
                OR F.CGC_MATRIZ = :CGC_FORNECEDOR)
           AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
                OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL FI
                                         WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
                OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM KORVA_FIS.FILIAL FI
                                         WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                            OR FI.CODIGO_EMPRESA IN (SELECT FI2.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL FI2
                                                                      WHERE FI2.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))
           AND NOT EXISTS (SELECT 1 FROM KORVA_FIN.TEMP_PAG_ADIANTAMENTOS TPA
                            WHERE TPA.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR)) A
 WHERE ((A.TITULO_CONSUMIDO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL) OR A.VALOR > A.CONSUMIDO + A.RESSARCIDO)
   AND A.VALOR - (A.CONSUMIDO + A.COMPENSADO + A.RESSARCIDO) > 0
 ORDER BY A.DATA_VENCIMENTO, A.SEQUENCIAL_TITULO_PAGAR)SQL");
}

// Unlike SQLTitulosAdiantamento, this does not work out an open amount: an advance counts as
// settled once its history holds the occurrence set in its company's parameters. If that parameter
// is null or the company has no parameter row, the comparison cannot match and the advance stays
// in the list. Advances tied to an incoming invoice are left out.
QString SQLAdiantamentosDosFornecedores()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3740*/ T.codigo_empresa, T.sequencial_titulo_pagar, T.numero_titulo, T.data_emissao,
       T.data_vencimento, T.valor, T.data_baixa, T.codigo_fornecedor
  FROM korva_fin.titulo_pagar T
 WHERE T.origem = 'A'
   AND T.sequencial_nota_entrada IS NULL
   AND T.data_baixa IS NOT NULL
   AND T.codigo_fornecedor IN (SELECT P.codigo_fornecedor
                                 FROM korva_fin.temp_transacao_titulo_pagar W
                                 JOIN korva_fin.titulo_pagar P ON P.sequencial_titulo_pagar = W.sequencial_titulo_pagar
                                WHERE W.id_transacao_pagamento = :ID_TRANSACAO_PAGAMENTO)
   AND NOT EXISTS (SELECT 1
                     FROM korva_fin.historico_ocorrencia H
                     JOIN korva_fin.parametros PR ON PR.codigo_empresa = T.codigo_empresa
                    WHERE H.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                      AND H.codigo_ocorrencia = PR.ocorrencia_adiantamento)
 ORDER BY T.codigo_fornecedor, T.data_baixa, T.sequencial_titulo_pagar)SQL");
}

// A credit of 500 with linked payments of 200 and 120 shows 180 pending; without payments the
// COALESCE keeps it at 500 instead of null. The payments are summed in a subquery so that a credit
// paid in several parts still gives one row. The left joins keep credits that have no return note,
// with document, company and currency null. The filter is the missing identification date, not the
// pending amount, so a credit with 0 pending can still appear.
QString SQLCreditosDosFornecedores()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3740*/ CP.id_credito_pagar, CP.data, CP.codigo_fornecedor,
       F.razao_social razao_social_fornecedor, NS.nota_saida documento, NS.codigo_empresa, I.codigo_indice,
       I.cifra cifra_indice, CP.valor,
       CP.valor - COALESCE((SELECT SUM(PF.valor_liquido)
                              FROM korva_fin.credito_pagar_identificado CI
                              JOIN korva_fin.pagamento_fatura PF ON PF.id_pagamento_fatura = CI.id_pagamento_fatura
                             WHERE CI.id_credito_pagar = CP.id_credito_pagar), 0) valor_pendente
  FROM korva_fin.credito_pagar CP
  JOIN korva_mat.fornecedor F ON F.codigo_fornecedor = CP.codigo_fornecedor
  LEFT JOIN korva_mat.nota_devolucao ND ON ND.sequencial_nota_devolucao = CP.id_nota_devolucao
  LEFT JOIN korva_mat.nota_saida NS ON NS.sequencial_nota_saida = ND.sequencial_nota_saida
  LEFT JOIN korva_fin.indice I ON I.codigo_indice = NS.codigo_indice
 WHERE CP.data_identificacao IS NULL
   AND CP.codigo_fornecedor IN (SELECT P.codigo_fornecedor
                                  FROM korva_fin.temp_transacao_titulo_pagar W
                                  JOIN korva_fin.titulo_pagar P ON P.sequencial_titulo_pagar = W.sequencial_titulo_pagar
                                 WHERE W.id_transacao_pagamento = :ID_TRANSACAO_PAGAMENTO)
 ORDER BY CP.codigo_fornecedor, CP.data, NS.nota_saida)SQL");
}

// The supplier is matched to customers through the shared id_entidade, so the rows are what that
// same party owes as a customer. The supplier code is compared as text, which lets it be bound as
// a number or as a string; an empty one finds nothing. The casts on company and currency give a
// null parameter a type, and COALESCE then turns it into 0, meaning no filter. The open value is
// calculated inside and filtered outside, because a WHERE clause cannot use an alias of its own
// SELECT.
QString SQLTitulosReceberDoFornecedor()
{
    return QStringLiteral(R"SQL(SELECT 0 SELECIONADO, R.* FROM (
SELECT /*PRG# 3740*/ R.data_vencimento, R.numero_titulo, ET.codigo_especie, R.sequencial_titulo_receber, R.data_emissao,
       SUBSTR(COALESCE(C.razao_social, E.descricao), 1, 40) favorecido, R.codigo_empresa, R.codigo_empresa_local,
       I.cifra, PKG_TITULO_RECEBER.VALOR_ABERTO(R.sequencial_titulo_receber) valor_aberto, C.id_entidade
  FROM korva_fin.titulo_receber R
  JOIN korva_fin.cliente C ON C.codigo_cliente = R.codigo_cliente
  JOIN korva_mat.fornecedor FO ON FO.id_entidade = C.id_entidade
  LEFT JOIN korva_ger.empenho E ON E.codigo_empenho = R.codigo_empenho
  LEFT JOIN korva_fin.especie_titulo ET ON ET.sequencial_especie_titulo = R.sequencial_especie_titulo
  LEFT JOIN korva_fin.indice I ON I.codigo_indice = R.codigo_indice
 WHERE FO.codigo_fornecedor::text = CAST(:CODIGO_FORNECEDOR AS TEXT)
   AND R.data_baixa IS NULL
   AND (COALESCE(CAST(:CODIGO_EMPRESA AS NUMERIC), 0) = 0 OR R.codigo_empresa = CAST(:CODIGO_EMPRESA AS NUMERIC))
   AND (COALESCE(CAST(:MOEDA AS NUMERIC), 0) = 0 OR R.codigo_indice = CAST(:MOEDA AS NUMERIC))
   AND NOT EXISTS (SELECT 1 FROM korva.clausula_in K
                    WHERE K.chave = 7 AND K.numero = R.sequencial_titulo_receber)) R
 WHERE R.valor_aberto > 0
 ORDER BY R.data_vencimento, R.sequencial_titulo_receber)SQL");
}

// Receivables are taken by key with IN, so a key listed twice in the key list is still counted
// once in the total. Neither the open value nor the write-off date is filtered, so a chosen
// receivable stays visible even after it is settled. The customer is a left join here: without
// one, favorecido falls back to the description of the empenho.
QString SQLTitulosCompensados()
{
    return QStringLiteral(R"SQL(SELECT T.*, SUM(T.valor_aberto) OVER () total_compensar FROM (
SELECT /*PRG# 3740*/ ET.codigo_especie, R.sequencial_titulo_receber, R.numero_titulo, R.data_emissao, R.data_vencimento,
       SUBSTR(COALESCE(C.razao_social, E.descricao), 1, 40) favorecido,
       PKG_TITULO_RECEBER.VALOR_ABERTO(R.sequencial_titulo_receber) valor_aberto
  FROM korva_fin.titulo_receber R
  LEFT JOIN korva_fin.cliente C ON C.codigo_cliente = R.codigo_cliente
  LEFT JOIN korva_ger.empenho E ON E.codigo_empenho = R.codigo_empenho
  LEFT JOIN korva_fin.especie_titulo ET ON ET.sequencial_especie_titulo = R.sequencial_especie_titulo
 WHERE R.sequencial_titulo_receber IN (SELECT K.numero FROM korva.clausula_in K WHERE K.chave = 7)) T
 ORDER BY T.data_vencimento, T.sequencial_titulo_receber)SQL");
}

}  // namespace korva::pagamento::adiantamentos
