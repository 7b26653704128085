/*
 * Assembles the SQL texts for paying open titles: the list and its key queries, the searches, the
 * look-ups, and the statements that read a payment transaction, its bank movement and a supplier's
 * advances. The list and both auxiliary queries take their filter from CondicoesComuns, and shared
 * fragments are joined in as plain text, so their aliases and leading AND or comma must fit the
 * place where they land. Nothing is run or kept here; user values enter as named parameters. Two
 * statements also read korva.clausula_in, keys under chave 1 and tax numbers under chave 9, which
 * must be filled before they run.
 */
#include "src/payments/SQLPagamentoTitulo.h"

namespace korva::pagamento {

namespace {

// A title held by an electronic remittance without a return (unless the
// item of its latest remittance came back refused, or it still has a
// balance in the wallet) is not paid here.
const char* const kForaDeRemessa = R"SQL(
   AND (NOT EXISTS (SELECT 1
                      FROM korva_fin.item_pagamento_eletronico IE
                      JOIN korva_fin.pagamento_eletronico PE ON PE.sequencial_pagamento = IE.sequencial_pagamento
                     WHERE IE.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                       AND PE.tipo = 'E'
                       AND (IE.retorno IS NULL OR IE.retorno <> 'R'))
        OR EXISTS (SELECT 1
                     FROM korva_fin.item_pagamento_eletronico IE
                     JOIN korva_fin.pagamento_eletronico PE ON PE.sequencial_pagamento = IE.sequencial_pagamento
                    WHERE IE.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                      AND PE.tipo = 'E'
                      AND IE.retorno = 'R'
                      AND IE.sequencial_pagamento = (SELECT max(IM.sequencial_pagamento)
                                                       FROM korva_fin.item_pagamento_eletronico IM
                                                      WHERE IM.sequencial_titulo_pagar = T.sequencial_titulo_pagar))
        OR (T.valor_carteira > 0
            AND EXISTS (SELECT 1
                          FROM korva_fin.item_pagamento_eletronico IE
                          JOIN korva_fin.pagamento_eletronico PE ON PE.sequencial_pagamento = IE.sequencial_pagamento
                         WHERE IE.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                           AND PE.tipo = 'E'
                           AND (IE.retorno IS NULL OR IE.retorno <> 'R'))))
)SQL";

// Conditions the list and its auxiliary query share (T: the title, CFG: the
// configuration row, P: the local company's financial parameters).
QString CondicoesComuns()
{
    // Starts with AND, so the caller must supply a finished WHERE condition before it, with any OR
    // in parentheses, and the aliases T and P. The (I) and (F) markers are plain SQL comments:
    // each block between them applies unless its text is cut out before the statement runs.
    // Company 0 and batch 0 mean no restriction, and a nonzero UTILIZA_EMPRESA_LOCAL_CC lifts the
    // local company test. When releases are in use, the title needs an approved batch of type C
    // dated exactly DATA_BASE. The CHAVE block expects its keys in clausula_in under chave 1.
    return QStringLiteral(R"SQL(
   AND T.data_baixa IS NULL
   AND T.situacao_aprovacao = 'A'
   AND T.codigo_empresa IN (SELECT EP.codigo_empresa FROM korva.empresas_permitidas EP)
   AND (T.codigo_empresa = :EMPRESA OR :EMPRESA = 0)
   AND (T.codigo_empresa_local = :LOCAL OR coalesce(:UTILIZA_EMPRESA_LOCAL_CC, 0) <> 0)
   AND (coalesce(P.utiliza_liberacao_pagamento, 0) = 0
        OR (P.utiliza_liberacao_pagamento = 1
            AND EXISTS (SELECT 1
                          FROM korva_fin.item_pagamento_eletronico IL
                          JOIN korva_fin.pagamento_eletronico PL ON PL.sequencial_pagamento = IL.sequencial_pagamento
                         WHERE IL.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                           AND PL.tipo = 'C'
                           AND PL.situacao = 'A'
                           AND PL.data_pagamento = :DATA_BASE::date
                           AND (PL.sequencial_pagamento = :SEQUENCIAL_PAGAMENTO OR :SEQUENCIAL_PAGAMENTO = 0))))
   /*FORNECEDOR(I)*/ AND T.codigo_fornecedor = :FORNECEDOR /*FORNECEDOR(F)*/
   /*VENCIMENTO(I)*/ AND T.data_vencimento BETWEEN :INICIAL::date AND :FINAL::date /*VENCIMENTO(F)*/
   /*CHAVE(I)*/ AND T.sequencial_titulo_pagar IN (SELECT CI.numero FROM korva.clausula_in CI WHERE CI.chave = 1) /*CHAVE(F)*/
   /*NÃO EXCLUA ESSES HINTS*/
)SQL") + QLatin1String(kForaDeRemessa) +
           QStringLiteral(R"SQL(   /*RETENCAO(I)*/ AND EXISTS (SELECT 1
                                 FROM korva_mat.tributacao_entrada TE
                                 JOIN korva_fis.tipo_retencao_irrf TR ON TR.id_tipo_retencao_irrf = TE.id_tipo_retencao_irrf
                                WHERE TE.sequencial_tributacao_entrada = T.sequencial_tributacao_entrada
                                  AND (TE.sequencial_nota_entrada = T.sequencial_nota_entrada
                                       OR TE.sequencial_nota_entrada IN (SELECT VR.sequencial_nota_entrada
                                                                           FROM korva_mat.vencimentos_nota VR
                                                                          WHERE VR.sequencial_titulo_pagar = T.sequencial_titulo_pagar))
                                  AND TR.codigo_retencao::text = coalesce(:codigoRetencao::text, '0')) /*RETENCAO(F)*/
   /*GRUPOEMPENHO(I)*/ AND EXISTS (SELECT 1
                                     FROM korva_fin.custo_titulo_pagar CT
                                     JOIN korva_ger.empenho EM ON EM.codigo_empenho = CT.codigo_empenho::text
                                    WHERE CT.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                                      AND EM.codigo_grupo_empenho = coalesce(:CODIGO_GRUPO_EMPENHO::numeric, 0)) /*GRUPOEMPENHO(F)*/)SQL");
}


// The parameters as the list shows them back.
const char* const kEcoParametros = R"SQL(
       :FORNECEDOR::numeric P_FORNECEDOR,
       :VENCIMENTO::text P_VENCIMENTO,
       :CHAVE::text P_CHAVE,
       :INICIAL::date P_INICIAL,
       :FINAL::date P_FINAL,
       :codigoRetencao::text P_RETENCAO,
       :CODIGO_GRUPO_EMPENHO::numeric CODIGO_GRUPO_EMPENHO)SQL";

// The sales orders of the export invoices behind each title: directly for
// titles of an invoice without due-date rows, else through those rows.
const char* const kOrdensVenda = R"SQL(
SELECT T2.sequencial_titulo_pagar, OV2.id_ordem_venda numero_ordem_venda,
       OV2.numero_referencia_frigorifico, OV2.numero_referencia_cliente
  FROM korva_fin.titulo_pagar T2
  JOIN korva_mat.nota_entrada_invoice NI ON NI.sequencial_nota_entrada = T2.sequencial_nota_entrada
  JOIN korva_ven.invoice INV ON INV.id_invoice = NI.id_invoice
  JOIN korva_ven.ordem_venda OV2 ON OV2.id_ordem_venda = INV.id_ordem_venda
 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota VX WHERE VX.sequencial_titulo_pagar = T2.sequencial_titulo_pagar)
UNION ALL
SELECT VN.sequencial_titulo_pagar, OV2.id_ordem_venda, OV2.numero_referencia_frigorifico, OV2.numero_referencia_cliente
  FROM korva_mat.vencimentos_nota VN
  JOIN korva_mat.nota_entrada_invoice NI ON NI.sequencial_nota_entrada = VN.sequencial_nota_entrada
  JOIN korva_ven.invoice INV ON INV.id_invoice = NI.id_invoice
  JOIN korva_ven.ordem_venda OV2 ON OV2.id_ordem_venda = INV.id_ordem_venda)SQL";

}  // namespace

// Works in three layers. V reads each title with its rate, days late and open value; W derives the
// amounts from those columns and applies the acceptance rule; the outermost SELECT adds totals
// over the whole result. A title with a remittance item still without a return is
// TIPO_VALOR_ABERTO 2 and takes VALOR_ABERTO_2, which is the constant 0, so it is listed with
// nothing open. A null MOEDA_ESTRANGEIRA1 makes the currency test fail, which puts every value in
// the national total. The acceptance rule lets origins T, A, D, C and P through without an
// approval date.
QString SQLTitulosAbertos()
{
    // INDICES_SELECIONADOS counts the distinct currencies of the result, because PostgreSQL has no
    // count(DISTINCT) over a window: among three currencies the middle one ranks 2 both ways, and
    // 2 + 2 - 1 = 3. The sales orders are grouped per title before the join, so a title with
    // orders 12 and 15 stays one row showing both. The literals break inside parentheses and after
    // a comma: the one before kOrdensVenda ends with the opening bracket and the next begins with
    // the closing one. The echoed parameters stay in the select list, so they need values even
    // when their filter block is cut.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3701*/ W.*,
       sum(CASE WHEN W.CODIGO_INDICE = W.MOEDA_ESTRANGEIRA1 THEN 0 ELSE W.VALOR_ABERTO END) OVER () VALOR_TOTAL_ABERTO_NAC,
       sum(CASE WHEN W.CODIGO_INDICE = W.MOEDA_ESTRANGEIRA1 THEN W.VALOR_ABERTO ELSE 0 END) OVER () VALOR_TOTAL_ABERTO_EST1,
       (dense_rank() OVER (ORDER BY W.CODIGO_INDICE) + dense_rank() OVER (ORDER BY W.CODIGO_INDICE DESC) - 1) INDICES_SELECIONADOS,
       CASE W.ORIGEM WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento'
                     WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'
                     WHEN 'O' THEN 'Conversões' WHEN 'L' THEN 'Folha Pagamento' END DESCRICAO_ORIGEM,
       0 SELECIONADO
  FROM (SELECT V.TIPO_VALOR_ABERTO, V.SEQUENCIAL_TITULO_PAGAR, V.NUMERO_TITULO, V.DESCRICAO, V.CODIGO_FORNECEDOR,
               V.CODIGO_EMPENHO, V.DATA_VENCIMENTO, V.VALOR, V.CODIGO_EMPRESA, V.DATA_BAIXA, V.VALOR_PAGO,
               V.CODIGO_TIPO_BAIXA, V.CODIGO_BANCO, V.MULTA, coalesce(V.MORA_DIARIA, 0) * V.VALOR_INDICE MORA_DIARIA,
               V.DATA_FECHAMENTO_CAMBIO, V.VALOR_FECHAMENTO_CAMBIO, V.DESCONTO, V.TIPO_DESCONTO, V.ORIGEM,
               V.DATA_APROVACAO_PAGTO, V.CODIGO_EMPRESA_LOCAL, coalesce(V.ABATIMENTO, 0) ABATIMENTO, V.DATA_DESCONTO,
               coalesce(V.DESCONTO_DIARIO, 0) DESCONTO_DIARIO, V.DATA_VENCIMENTO_ORIGINAL, V.DESPESAS,
               coalesce(V.VALOR_JUROS, 0) VALOR_JUROS, V.CODIGO_INDICE, V.TAXA_BOLETO, V.PAGAMENTO_ANTECIPADO_LIBERADO,
               V.MASCARA, V.CIFRA, V.CODIGO_ESPECIE, V.DESCRICAO_BANCO, V.VALOR_INDICE, V.DIAS_ATRASO,
               V.VALOR_ABERTO_1, V.VALOR_ABERTO_2, V.CODIGO_MULTA_EMPRESA, V.CODIGO_MORA_DIARIA_EMPRESA,
               V.CODIGO_DESPESA_EMPRESA, V.CODIGO_DESCONTO_EMPRESA, V.CODIGO_ABATIMENTO_EMPRESA, V.MOEDA_NACIONAL,
               V.MOEDA_ESTRANGEIRA1, V.MOEDA_ESTRANGEIRA2, V.CONTA_MOEDA_INTERNACIONAL, V.OBRIGATORIO_ACEITE_PAGAMENTO,
               V.CIFRA_NACIONAL, V.CIFRA_ESTRANG1, V.INDICE_VLR_ABERTO, V.NUMERO_ORDEM_VENDA,
               V.NUMERO_REFERENCIA_FRIGORIFICO, V.NUMERO_REFERENCIA_CLIENTE,
               F.CGC CGC_FORNECEDOR,
               greatest(V.DIAS_ATRASO, 0) * coalesce(V.MORA_DIARIA, 0) * V.VALOR_INDICE VALOR_MORA,
               CASE WHEN V.CODIGO_INDICE = V.MOEDA_NACIONAL OR V.CODIGO_INDICE = coalesce(V.MOEDA_ESTRANGEIRA1, 0) THEN NULL
                    ELSE V.CIFRA_NACIONAL || ' ' || to_char(V.VALOR_INDICE, 'FM9990D000') END COTACAO_DIA,
               CASE V.TIPO_VALOR_ABERTO WHEN 1 THEN V.VALOR_ABERTO_1 ELSE V.VALOR_ABERTO_2 * V.VALOR_INDICE END VALOR_ABERTO,)SQL")
        + QLatin1String(kEcoParametros) + QStringLiteral(R"SQL(
          FROM (SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico IR
                                          WHERE IR.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                                            AND IR.retorno IS NULL) THEN 2 ELSE 1 END TIPO_VALOR_ABERTO,
                       T.sequencial_titulo_pagar, T.numero_titulo,
                       substr(korva_fin.descricao_titulo(T.sequencial_titulo_pagar), 1, 40) DESCRICAO,
                       T.codigo_fornecedor, T.codigo_empenho, T.data_vencimento, T.valor, T.codigo_empresa, T.data_baixa,
                       T.valor_pago, T.codigo_tipo_baixa, T.codigo_banco, T.multa, T.mora_diaria, T.data_fechamento_cambio,
                       T.valor_fechamento_cambio, T.desconto, T.tipo_desconto, T.origem, T.data_aprovacao_pagto,
                       T.codigo_empresa_local, T.abatimento, T.data_desconto, T.desconto_diario,
                       T.data_vencimento_original, T.despesas, T.valor_juros, T.codigo_indice, T.taxa_boleto,
                       coalesce(T.pagamento_antecipado_liberado, 0) PAGAMENTO_ANTECIPADO_LIBERADO,
                       I.mascara, I.cifra, E.codigo_especie, B.nome DESCRICAO_BANCO,
                       CASE WHEN T.codigo_indice = CFG.moeda_nacional OR T.codigo_indice = coalesce(CFG.moeda_estrangeira1, 0)
                            THEN 1 ELSE korva_fin.valor_indice(T.codigo_indice, :DATA_BASE::date) END VALOR_INDICE,
                       coalesce(AG.hoje
                                - (T.data_vencimento_original
                                   + CASE WHEN AG.dia_semana = '2'
                                          THEN CASE to_char(T.data_vencimento_original, 'D') WHEN '7' THEN 2 WHEN '1' THEN 1 ELSE 0 END
                                          ELSE 0 END), 0) DIAS_ATRASO,
                       pkg_titulo_pagar.valor_aberto(T.sequencial_titulo_pagar, :DATA_BASE::date,
                                                     CASE WHEN CFG.moeda_estrangeira1 IS NULL THEN 1 ELSE 0 END) VALOR_ABERTO_1,
                       0 VALOR_ABERTO_2,
                       EMP.codigo_multa CODIGO_MULTA_EMPRESA, EMP.codigo_mora_diaria CODIGO_MORA_DIARIA_EMPRESA,
                       EMP.codigo_despesa CODIGO_DESPESA_EMPRESA, EMP.codigo_desconto CODIGO_DESCONTO_EMPRESA,
                       EMP.codigo_abatimento CODIGO_ABATIMENTO_EMPRESA,
                       CFG.moeda_nacional, CFG.moeda_estrangeira1, CFG.moeda_estrangeira2, CFG.conta_moeda_internacional,
                       CFG.obrigatorio_aceite_pagamento,
                       IN1.cifra CIFRA_NACIONAL,
                       IN2.cifra CIFRA_ESTRANG1,
                       -- The open value stays in the title's own currency: each test gives it.
                       CASE WHEN T.codigo_indice = CFG.moeda_nacional THEN T.codigo_indice
                            WHEN T.codigo_indice = CFG.moeda_estrangeira1 THEN T.codigo_indice
                            WHEN CFG.conta_moeda_internacional = 1 THEN T.codigo_indice
                            WHEN T.codigo_indice <> CFG.moeda_nacional THEN T.codigo_indice
                            ELSE CFG.moeda_nacional END INDICE_VLR_ABERTO,
                       OV.numero_ordem_venda, OV.numero_referencia_frigorifico, OV.numero_referencia_cliente
                  FROM korva.config_korva CFG
                  CROSS JOIN (SELECT korva.agora()::date hoje, to_char(korva.agora(), 'D') dia_semana) AG
                  LEFT JOIN korva_fin.indice IN1 ON IN1.codigo_indice = CFG.moeda_nacional
                  LEFT JOIN korva_fin.indice IN2 ON IN2.codigo_indice = CFG.moeda_estrangeira1
                  JOIN korva_fin.titulo_pagar T ON true
                  JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
                  JOIN korva_fis.empresa EMP ON EMP.codigo_empresa = T.codigo_empresa
                  JOIN korva_fin.indice I ON I.codigo_indice = T.codigo_indice
                  LEFT JOIN korva_fin.banco B ON B.codigo_banco = T.codigo_banco
                  LEFT JOIN korva_fin.parametros P ON P.codigo_empresa = T.codigo_empresa_local
                  LEFT JOIN (SELECT O.sequencial_titulo_pagar,
                                    string_agg(DISTINCT O.numero_ordem_venda::text, ',') numero_ordem_venda,
                                    string_agg(DISTINCT O.numero_referencia_frigorifico, ',') numero_referencia_frigorifico,
                                    string_agg(DISTINCT O.numero_referencia_cliente, ',') numero_referencia_cliente
                               FROM ()SQL")
        + QLatin1String(kOrdensVenda) + QStringLiteral(R"SQL() O
                              GROUP BY O.sequencial_titulo_pagar) OV ON OV.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                 WHERE true)SQL")
        + CondicoesComuns() + QStringLiteral(R"SQL(
                   AND (T.codigo_indice = :CODIGO_INDICE OR :CODIGO_INDICE = 0)
                   AND EXISTS (SELECT 1 FROM korva_fin.especie_titulo_usuario ETU
                                WHERE ETU.id_especie_titulo = T.sequencial_especie_titulo
                                  AND ETU.usuario = :USUARIO)
                -- The routines of each row run once, whatever refers to their columns.
                OFFSET 0) V
          LEFT JOIN korva_mat.fornecedor F ON F.codigo_fornecedor = V.codigo_fornecedor
         WHERE (V.OBRIGATORIO_ACEITE_PAGAMENTO = 1 AND (V.ORIGEM IN ('T', 'A', 'D', 'C', 'P') OR V.DATA_APROVACAO_PAGTO IS NOT NULL))
            OR V.OBRIGATORIO_ACEITE_PAGAMENTO = 0) W
 ORDER BY W.DATA_VENCIMENTO, W.SEQUENCIAL_TITULO_PAGAR)SQL");
}

// Gives key and currency of the titles that pass the shared conditions, without the list's filters
// on currency and on the user's title species, so it can return titles the list does not show. The
// parameters row is an inner join here: a title whose local company has none is left out, while
// the list keeps it through its left join. No value routine runs, which makes it lighter than the
// list.
QString SQLAuxiliar()
{
    // The acceptance rule stands in its own parentheses because CondicoesComuns follows with AND,
    // which binds tighter than OR. Without them the shared conditions would apply to the second
    // alternative only. The comma after codigo_indice belongs to the echoed parameters, which
    // start without one.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3702*/ T.sequencial_titulo_pagar, T.codigo_indice,)SQL")
        + QLatin1String(kEcoParametros) + QStringLiteral(R"SQL(
  FROM korva.config_korva CFG
  JOIN korva_fin.titulo_pagar T ON true
  JOIN korva_fin.parametros P ON P.codigo_empresa = T.codigo_empresa_local
 WHERE (CFG.obrigatorio_aceite_pagamento = 0
        OR (CFG.obrigatorio_aceite_pagamento = 1 AND (T.origem IN ('T', 'A', 'D', 'C', 'P') OR T.data_aprovacao_pagto IS NOT NULL)))
)SQL") + CondicoesComuns()
        + QStringLiteral("\n ORDER BY T.sequencial_titulo_pagar");
}

// Returns the keys of the same titles as SQLTitulosAbertos, in the same order, but without
// computing amounts. This holds only while the two agree: a condition or inner join added to one
// must go into the other, and the marked blocks must be cut alike in both. SQLAuxiliar is the
// looser variant, with neither the currency nor the user filter.
QString SQLAuxiliarDaLista()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3701*/ T.sequencial_titulo_pagar, T.codigo_indice,)SQL")
        + QLatin1String(kEcoParametros) + QStringLiteral(R"SQL(
  FROM korva.config_korva CFG
  JOIN korva_fin.titulo_pagar T ON true
  JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
  JOIN korva_fis.empresa EMP ON EMP.codigo_empresa = T.codigo_empresa
  JOIN korva_fin.indice I ON I.codigo_indice = T.codigo_indice
  LEFT JOIN korva_fin.parametros P ON P.codigo_empresa = T.codigo_empresa_local
 WHERE ((CFG.obrigatorio_aceite_pagamento = 1 AND (T.origem IN ('T', 'A', 'D', 'C', 'P') OR T.data_aprovacao_pagto IS NOT NULL))
        OR CFG.obrigatorio_aceite_pagamento = 0))SQL")
        + CondicoesComuns() + QStringLiteral(R"SQL(
   AND (T.codigo_indice = :CODIGO_INDICE OR :CODIGO_INDICE = 0)
   AND EXISTS (SELECT 1 FROM korva_fin.especie_titulo_usuario ETU
                WHERE ETU.id_especie_titulo = T.sequencial_especie_titulo
                  AND ETU.usuario = :USUARIO)
 ORDER BY T.data_vencimento, T.sequencial_titulo_pagar)SQL");
}

// Offers only the companies in empresas_permitidas. The sort uses the second column, the built
// caption, so the two-digit mask matters: company 7 becomes (07) and comes before (12) as text,
// which holds for codes up to 99.
QString SQLLocal()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3705*/ E.codigo_empresa,
       '(' || to_char(E.codigo_empresa, 'FM09') || ') ' || E.razao_social razao_social,
       E.cidade
  FROM korva_fis.empresa E
 WHERE E.codigo_empresa IN (SELECT EP.codigo_empresa FROM korva.empresas_permitidas EP)
 ORDER BY 2)SQL");
}

// Same companies as SQLLocal plus a row with code 0 for all of them. That 0 is what the title
// statements read as no company filter, through tests such as :EMPRESA = 0, so the code must not
// change on one side alone.
QString SQLEmpresa()
{
    // The added row has no city, so cidade is null there. The sort sits outside the union so that
    // the caption of the extra row is ordered together with the others.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3706*/ X.codigo_empresa, X.razao_social, X.cidade
  FROM (SELECT E.codigo_empresa,
               '(' || to_char(E.codigo_empresa, 'FM09') || ') ' || E.razao_social razao_social,
               E.cidade
          FROM korva_fis.empresa E
         WHERE E.codigo_empresa IN (SELECT EP.codigo_empresa FROM korva.empresas_permitidas EP)
        UNION ALL
        SELECT 0, '(0) ' || '<Todas> ', NULL) X
 ORDER BY 2)SQL");
}

// A null flag reads as 0, but a company without a parameters row gives no row at all, so the
// caller has to handle an empty result besides the zeros. Other statements here treat that missing
// row as releases not in use.
QString SQLParametrosFinanceiro()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3707*/ coalesce(P.utiliza_liberacao_pagamento, 0) UTILIZA_LIBERACAO_PAGAMENTO,
       coalesce(P.permite_pagamento_antecipado, 0) PERMITE_PAGAMENTO_ANTECIPADO,
       coalesce(P.bloquea_pagamento_valor_maior, 0) BLOQUEA_PAGAMENTO_VALOR_MAIOR,
       coalesce(P.utiliza_compensacao_financeira, 0) UTILIZA_COMPENSACAO_FINANCEIRA
  FROM korva_fin.parametros P
 WHERE P.codigo_empresa = :CODIGO_EMPRESA)SQL");
}

// Finds a write-off type only if it may be used for this payment: one of the five listed kinds,
// marked for payables and allowed by the permission routine. An empty result can mean an unknown
// code, another kind, a type not meant for payables or a refused permission, and does not say
// which.
QString SQLTipoBaixa()
{
    // The permission routine receives the code alone; no user is bound in this statement, unlike
    // the species filter of the list, which takes :USUARIO. Its call in the WHERE means a refused
    // type never reaches the caller.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3708*/ TB.*
  FROM korva_fin.tipo_baixa TB
 WHERE TB.codigo_tipo_baixa = :TIPO_BAIXA
   AND TB.tipo IN ('B', 'N', 'A', 'T', 'CD')
   AND TB.pagar = 1
   AND pkg_tipo_baixa.permissao_usuario(TB.codigo_tipo_baixa) = 1)SQL");
}

namespace {

// Conditions for both searches, appended after the search test and therefore starting with AND.
// The company parameter is called CODIGO_EMPRESA here and EMPRESA in the list, so the bindings
// differ between them. Company 0 accepts all, and a nonzero UTILIZA_EMPRESA_LOCAL_CC lets titles
// of other local companies through, with null counting as 0.
const char* const kTituloDaEmpresa = R"SQL(
   AND T.data_baixa IS NULL
   AND (T.codigo_empresa = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND (T.codigo_empresa_local = :LOCAL OR coalesce(:UTILIZA_EMPRESA_LOCAL_CC, 0) <> 0))SQL";

// The release test of CondicoesComuns without its batch number: an approved type C batch dated
// exactly DATA_BASE is enough, whatever its sequence. A batch approved for the day before does not
// count. It does not look at the company's own flag, so the caller decides whether it applies.
const char* const kTituloLiberado = R"SQL(
   AND EXISTS (SELECT 1
                 FROM korva_fin.item_pagamento_eletronico IL
                 JOIN korva_fin.pagamento_eletronico PL ON PL.sequencial_pagamento = IL.sequencial_pagamento
                WHERE IL.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                  AND PL.tipo = 'C'
                  AND PL.situacao = 'A'
                  AND PL.data_pagamento = :DATA_BASE::date))SQL";

}  // namespace

// Looks up one open title by key. Origin and approval date are returned instead of tested, so the
// acceptance rule can be applied to the result and a title held back for that reason can be told
// from one not found. It tests less than the list does, for example neither situacao_aprovacao nor
// pending remittances, so a hit need not be in the list.
QString SQLProcuraChave(bool liberacaoPagamento)
{
    // The parameter DATA_BASE exists in the text only when liberacaoPagamento is true, so what has
    // to be bound depends on that argument. Otherwise an empty QLatin1String is appended, which
    // adds nothing and keeps both arms of the conditional the same type.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3709*/ T.sequencial_titulo_pagar, T.origem, T.data_aprovacao_pagto
  FROM korva_fin.titulo_pagar T
 WHERE T.sequencial_titulo_pagar = :CHAVE)SQL")
        + QLatin1String(kTituloDaEmpresa) + (liberacaoPagamento ? QLatin1String(kTituloLiberado) : QLatin1String());
}

// Text search with the same result columns and conditions as SQLProcuraChave, but on a column
// chosen by criterio. The match is an exact equality, so part of a number finds nothing. Unlike
// the key search it can return several titles, since nothing here makes the number unique; they
// come in key order.
QString SQLProcuraTexto(int criterio, bool liberacaoPagamento)
{
    // Only these fixed names can be spliced into the statement. The searched value itself stays a
    // bound parameter, so what the user types never becomes part of the SQL text, and a new
    // criterion should keep to that.
    QString coluna;
    switch (criterio) {
    case 1: coluna = QStringLiteral("T.numero_titulo"); break;
    case 4: coluna = QStringLiteral("T.numero_titulo_banco"); break;
    // The order number is cast to text because all criteria compare with the same parameter,
    // NUMERO_TITULO, which holds text.
    case 7: coluna = QStringLiteral("OV.numero_ordem_venda::text"); break;
    case 8: coluna = QStringLiteral("OV.numero_referencia_frigorifico"); break;
    // Also catches every number without a case of its own: a criterio of 3, for instance, searches
    // the customer's reference instead of failing.
    default: coluna = QStringLiteral("OV.numero_referencia_cliente"); break;
    }
    // The order rows are joined ungrouped here, so a title with orders 7 and 9 appears twice when
    // searched by its own number; DISTINCT makes that one row. The left join keeps titles without
    // any order for criteria 1 and 4, while for the order criteria the equality on OV drops them.
    // As this is a DISTINCT query, the sort column has to stay in the select list.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3710*/ DISTINCT T.sequencial_titulo_pagar, T.origem, T.data_aprovacao_pagto
  FROM korva_fin.titulo_pagar T
  LEFT JOIN ()SQL")
        + QLatin1String(kOrdensVenda) + QStringLiteral(") OV ON OV.sequencial_titulo_pagar = T.sequencial_titulo_pagar\n WHERE ")
        + coluna + QStringLiteral(" = :NUMERO_TITULO") + QLatin1String(kTituloDaEmpresa)
        + (liberacaoPagamento ? QLatin1String(kTituloLiberado) : QLatin1String())
        + QStringLiteral("\n ORDER BY T.sequencial_titulo_pagar");
}

// Prepares the fields of a cheque as ready text, so the caller need not format them. For a value
// of 1234.56, VALOR is 123456 and VALOR_SCHALTER is 00000000123456, padded to 14 digits. For 5
// March 2024, DATA is 050324 and the longer form is 05032024. DATA_SCHALTER takes the due date and
// falls back to the movement date when there is none.
QString SQLDadosCheque()
{
    // The trim removes the blank that to_char keeps for the sign, so bank 1 gives 001 with no
    // leading space. The bank is reached through account and agency by inner joins, so a movement
    // whose account lacks either gives no row at all. VALOR_DECIMAL carries the same amount
    // unformatted.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3711*/ trim(to_char(B.codigo_banco, '000')) CODIGO_BANCO,
       B.digito_impressora_cheque DIGITO_IMPRESSORA_CHEQUE,
       M.nominal NOMINAL,
       to_char(M.data, 'DDMMYY') DATA,
       to_char(coalesce(M.data_vencimento, M.data), 'DDMMYYYY') DATA_SCHALTER,
       ((M.valor * 100)::bigint)::text VALOR,
       lpad(((M.valor * 100)::bigint)::text, 14, '0') VALOR_SCHALTER,
       M.valor VALOR_DECIMAL
  FROM korva_fin.movimento_bancario M
  JOIN korva_fin.conta_corrente C ON C.sequencial_conta_corrente = M.sequencial_conta_corrente
  JOIN korva_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia
  JOIN korva_fin.banco B ON B.codigo_banco = A.codigo_banco
 WHERE M.sequencial_movimento_bancario = :SEQUENCIAL)SQL");
}

// Reads the header of a payment transaction; SQLPagamentoTitulo and SQLTransacao read its titles
// under the same id.
QString SQLTransacaoPag()
{
    // Account and history are left joins, so a transaction that has not been given either of them
    // still returns its row, with the names null. An inner join would make such a header look
    // missing.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3739*/ TP.*, CC.numero_conta, CC.nome NOME_CONTA_CORRENTE,
       HB.descricao DESCRICAO_HISTORICO
  FROM korva_fin.transacao_pagamento TP
  LEFT JOIN korva_fin.conta_corrente CC ON CC.sequencial_conta_corrente = TP.sequencial_conta_corrente
  LEFT JOIN korva_fin.historico_bancario HB ON HB.codigo_historico_bancario = TP.codigo_historico_bancario
 WHERE TP.id_transacao_pagamento = :ID_TRANSACAO_PAGAMENTO)SQL");
}

// Reads the transaction's titles from the temporary table with the descriptions of company,
// supplier, currency and accounts. VALOR_LIQUIDO is selected twice so that VALOR_LIQUIDO_OLD keeps
// the value as loaded when the other is edited. The open, settled and updated values are taken as
// of today by korva.agora(), not DATA_BASE, which only serves the withholding. The supplier is an
// inner join, so a title without one is not returned here, though SQLTransacao returns it. Rows
// with a key of 0 or less and species not granted to the user are skipped.
QString SQLPagamentoTitulo()
{
    // Ends with its conditions so that a key list can follow.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3739*/ TTP.id_transacao_titulo_pagar, TTP.id_transacao_pagamento,
       TTP.conta_acrescimo1, TTP.codigo_tipo_baixa, TTP.valor_bruto, TTP.valor_liquido,
       TTP.valor_liquido VALOR_LIQUIDO_OLD, TTP.acrescimo1, TTP.acrescimo2, TTP.desconto1, TTP.desconto2, TTP.data,
       TTP.conta_acrescimo2, TTP.conta_desconto1, TTP.conta_desconto2, TTP.moeda_pagamento, TTP.valor_cotacao,
       TTP.valor_aberto, TTP.valor_bruto2, TTP.numero_recibo, TTP.observacao,
       E.codigo_especie, T.sequencial_titulo_pagar, T.numero_titulo, T.numero_titulo_banco, T.codigo_empresa,
       T.data_vencimento, T.codigo_indice, T.data_emissao, coalesce(T.codigo_fornecedor::text, T.codigo_empenho::text) CODIGO,
       substr(korva_fin.descricao_titulo(T.sequencial_titulo_pagar), 1, 40) DESCRICAO_TITULO, F.cgc CGC_FORNECEDOR,
       T.valor, T.valor_fechamento_cambio, T.data_fechamento_cambio, T.codigo_empresa_local,
       CA1.conta CONTA_CA1, CA2.conta CONTA_CA2, CD1.conta CONTA_CD1, CD2.conta CONTA_CD2,
       CA1.descricao DESCRICAO_CONTA_CA1, CA2.descricao DESCRICAO_CONTA_CA2,
       CD1.descricao DESCRICAO_CONTA_CD1, CD2.descricao DESCRICAO_CONTA_CD2,
       pkg_titulo_pagar.valor_aberto(T.sequencial_titulo_pagar, korva.agora()::date,
                                     CASE WHEN C.moeda_estrangeira1 IS NULL THEN 1 ELSE 0 END) F_VALOR_ABERTO,
       pkg_titulo_pagar.valor_liquidado(T.sequencial_titulo_pagar, korva.agora()::date,
                                       CASE WHEN C.moeda_estrangeira1 IS NULL THEN 1 ELSE 0 END) F_VALOR_LIQUIDADO,
       pkg_titulo_pagar.valor_atualizado(T.sequencial_titulo_pagar, korva.agora()::date) F_VALOR_ATUALIZADO,
       CASE WHEN T.codigo_indice = C.moeda_nacional OR T.codigo_indice = C.moeda_estrangeira1
              OR C.conta_moeda_internacional = 1 OR T.codigo_indice <> C.moeda_nacional
            THEN T.codigo_indice ELSE C.moeda_nacional END INDICE_VLR_ABERTO,
       coalesce(TTP.acrescimo1 + TTP.acrescimo2, 0) ACRESCIMOS,
       -- Where the IVA is withheld, the withholding is what the title loses.
       CASE WHEN C.codigo_pais_empresa = 5860
            THEN round(pkg_comprovante_retencao_iva.valor_retencao_titulo(T.sequencial_titulo_pagar,
                           CAST(:DATA_BASE AS date), TTP.id_transacao_pagamento, 1), 2)
            ELSE coalesce(TTP.desconto1 + TTP.desconto2, 0) END DESCONTOS,
       I.mascara, C.moeda_nacional, C.moeda_estrangeira1, C.moeda_estrangeira2, C.conta_moeda_internacional,
       dense_rank() OVER (ORDER BY I.cifra) + dense_rank() OVER (ORDER BY I.cifra DESC) - 1 CIFRAS_SELECIONADAS,
       '(' || to_char(T.codigo_empresa, 'FM09') || ') ' || EMP.razao_social DESCRICAO_EMPRESA,
       '(' || to_char(T.codigo_empresa_local, 'FM09') || ') ' || LOC.razao_social DESCRICAO_EMPRESA_LOCAL,
       F.codigo_fornecedor || ' - ' || F.razao_social DESCRICAO_FORNECEDOR,
       I.codigo_indice || ' - ' || I.descricao DESCRICAO_INDICE,
       TB.codigo_tipo_baixa || ' - ' || TB.descricao DESCRICAO_TIPO_BAIXA,
       :USUARIO::text USUARIO, to_char(TTP.data, 'DD/MM/YYYY HH24:MI:SS') DATA_BAIXA,
       coalesce(PF.utiliza_compensacao_financeira, 0) UTILIZA_COMPENSACAO_FINANCEIRA
  FROM korva_fin.temp_transacao_titulo_pagar TTP
  JOIN korva_fin.titulo_pagar T ON T.sequencial_titulo_pagar = TTP.sequencial_titulo_pagar
  JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
  JOIN korva_mat.fornecedor F ON F.codigo_fornecedor = T.codigo_fornecedor
  JOIN korva_fis.empresa EMP ON EMP.codigo_empresa = T.codigo_empresa
  LEFT JOIN korva_fis.empresa LOC ON LOC.codigo_empresa = T.codigo_empresa_local
  JOIN korva_fin.indice I ON I.codigo_indice = T.codigo_indice
  LEFT JOIN korva_fin.parametros PF ON PF.codigo_empresa = T.codigo_empresa
  CROSS JOIN korva.config_korva C
  LEFT JOIN korva_fin.tipo_baixa TB ON TB.codigo_tipo_baixa = TTP.codigo_tipo_baixa
  LEFT JOIN korva_fis.conta_contabil CA1 ON CA1.codigo_conta_contabil = TTP.conta_acrescimo1
  LEFT JOIN korva_fis.conta_contabil CA2 ON CA2.codigo_conta_contabil = TTP.conta_acrescimo2
  LEFT JOIN korva_fis.conta_contabil CD1 ON CD1.codigo_conta_contabil = TTP.conta_desconto1
  LEFT JOIN korva_fis.conta_contabil CD2 ON CD2.codigo_conta_contabil = TTP.conta_desconto2
 WHERE TTP.id_transacao_pagamento = :ID_TRANSACAO_PAGAMENTO
   AND TTP.sequencial_titulo_pagar > 0
   AND E.sequencial_especie_titulo IN (SELECT U.id_especie_titulo FROM korva_fin.especie_titulo_usuario U
                                        WHERE U.usuario = :USUARIO))SQL");
}

// Reads the same temporary rows as SQLPagamentoTitulo, under the same key and user tests, but with
// less around them: no supplier or company names and no settled or updated value. DESCONTOS is
// always the sum of the two discounts here, without the withholding case, so DATA_BASE is not a
// parameter. The supplier is not joined, and CODIGO falls back to codigo_empenho when the title
// has no supplier.
QString SQLTransacao()
{
    // Ends with its ORDER BY, so no further condition can be appended as with SQLPagamentoTitulo.
    // Sorting by id_transacao_titulo_pagar gives a stable order. CIFRAS_SELECIONADAS counts
    // distinct currency signs by the two-rank sum used in the list: with two signs the first ranks
    // 1 and 2, and 1 + 2 - 1 = 2 on every row.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3739*/ TTP.id_transacao_titulo_pagar, TTP.id_transacao_pagamento,
       TTP.conta_acrescimo1, TTP.codigo_tipo_baixa, TTP.valor_bruto, TTP.valor_liquido, TTP.acrescimo1, TTP.acrescimo2,
       TTP.desconto1, TTP.desconto2, TTP.data, TTP.conta_acrescimo2, TTP.conta_desconto1, TTP.conta_desconto2,
       TTP.moeda_pagamento, TTP.valor_cotacao, TTP.valor_aberto, TTP.valor_bruto2, TTP.numero_recibo, TTP.observacao,
       E.codigo_especie, T.sequencial_titulo_pagar, T.numero_titulo, T.numero_titulo_banco, T.codigo_empresa,
       T.data_vencimento, T.codigo_indice, T.data_emissao, coalesce(T.codigo_fornecedor::text, T.codigo_empenho::text) CODIGO,
       substr(korva_fin.descricao_titulo(T.sequencial_titulo_pagar), 1, 40) DESCRICAO_TITULO,
       CA1.conta CONTA_CA1, CA2.conta CONTA_CA2, CD1.conta CONTA_CD1, CD2.conta CONTA_CD2,
       CA1.descricao DESCRICAO_CONTA_CA1, CA2.descricao DESCRICAO_CONTA_CA2,
       CD1.descricao DESCRICAO_CONTA_CD1, CD2.descricao DESCRICAO_CONTA_CD2,
       T.valor,
       pkg_titulo_pagar.valor_aberto(T.sequencial_titulo_pagar, korva.agora()::date,
                                     CASE WHEN C.moeda_estrangeira1 IS NULL THEN 1 ELSE 0 END) F_VALOR_ABERTO,
       CASE WHEN T.codigo_indice = C.moeda_nacional OR T.codigo_indice = C.moeda_estrangeira1
              OR C.conta_moeda_internacional = 1 OR T.codigo_indice <> C.moeda_nacional
            THEN T.codigo_indice ELSE C.moeda_nacional END INDICE_VLR_ABERTO,
       coalesce(TTP.acrescimo1 + TTP.acrescimo2, 0) ACRESCIMOS, coalesce(TTP.desconto1 + TTP.desconto2, 0) DESCONTOS,
       I.mascara, C.moeda_nacional, C.moeda_estrangeira1, C.moeda_estrangeira2, C.conta_moeda_internacional,
       dense_rank() OVER (ORDER BY I.cifra) + dense_rank() OVER (ORDER BY I.cifra DESC) - 1 CIFRAS_SELECIONADAS
  FROM korva_fin.temp_transacao_titulo_pagar TTP
  JOIN korva_fin.titulo_pagar T ON T.sequencial_titulo_pagar = TTP.sequencial_titulo_pagar
  JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
  JOIN korva_fin.indice I ON I.codigo_indice = T.codigo_indice
  CROSS JOIN korva.config_korva C
  LEFT JOIN korva_fis.conta_contabil CA1 ON CA1.codigo_conta_contabil = TTP.conta_acrescimo1
  LEFT JOIN korva_fis.conta_contabil CA2 ON CA2.codigo_conta_contabil = TTP.conta_acrescimo2
  LEFT JOIN korva_fis.conta_contabil CD1 ON CD1.codigo_conta_contabil = TTP.conta_desconto1
  LEFT JOIN korva_fis.conta_contabil CD2 ON CD2.codigo_conta_contabil = TTP.conta_desconto2
 WHERE TTP.id_transacao_pagamento = :ID_TRANSACAO_PAGAMENTO
   AND TTP.sequencial_titulo_pagar > 0
   AND E.sequencial_especie_titulo IN (SELECT U.id_especie_titulo FROM korva_fin.especie_titulo_usuario U
                                        WHERE U.usuario = :USUARIO)
 ORDER BY TTP.id_transacao_titulo_pagar)SQL");
}

// Reads one title for payment and repeats the list's conditions, so a title that was settled, sent
// in a remittance or lost its approval since it was listed gives no row. It is stricter on the
// local company, which must always equal LOCAL, since there is no UTILIZA_EMPRESA_LOCAL_CC here.
// It has no optional blocks, batch number or user filter. A title with a remittance item still
// without a return has VALOR_ABERTO 0, as in the list. Null charges and discounts read as 0, so
// they can be added without further tests.
QString SQLTituloBaixa()
{
    // The days late are computed once in the lateral join D, which must follow T because it refers
    // to it, and are used again for VALOR_MORA. On a Monday a title due on Saturday gains two days
    // and one due on Sunday one: due Saturday the 6th and read on Monday the 8th, 8 - (6 + 2)
    // gives 0 days late. The rate is 1 for the national and the first foreign currency and also
    // when no rate is found. kForaDeRemessa starts with AND, so the conditions before it keep
    // their ORs in parentheses.
    return QStringLiteral(R"SQL(SELECT /* PRG # 3739 */ T.sequencial_titulo_pagar, T.numero_titulo, E.codigo_especie,
       substr(korva_fin.descricao_titulo(T.sequencial_titulo_pagar), 1, 40) DESCRICAO, T.data_vencimento,
       T.codigo_fornecedor, F.cgc CGC_FORNECEDOR, T.codigo_empresa, T.origem, T.valor,
       CASE WHEN EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico IR
                          WHERE IR.sequencial_titulo_pagar = T.sequencial_titulo_pagar AND IR.retorno IS NULL)
            THEN 0
            ELSE pkg_titulo_pagar.valor_aberto(T.sequencial_titulo_pagar, CAST(:DATA_BASE AS date),
                                               CASE WHEN CFG.moeda_estrangeira1 IS NULL THEN 1 ELSE 0 END) END VALOR_ABERTO,
       T.codigo_indice,
       CASE WHEN T.codigo_indice = CFG.moeda_nacional THEN T.codigo_indice
            WHEN T.codigo_indice = CFG.moeda_estrangeira1 THEN T.codigo_indice
            WHEN CFG.conta_moeda_internacional = 1 THEN T.codigo_indice
            WHEN T.codigo_indice <> CFG.moeda_nacional THEN T.codigo_indice
            ELSE CFG.moeda_nacional END INDICE_VLR_ABERTO,
       I.mascara, T.valor_fechamento_cambio, T.data_fechamento_cambio,
       coalesce(T.despesas, 0) DESPESAS, coalesce(T.valor_juros, 0) VALOR_JUROS, coalesce(T.multa, 0) MULTA,
       coalesce(T.abatimento, 0) ABATIMENTO, coalesce(T.desconto_diario, 0) DESCONTO_DIARIO,
       coalesce(T.taxa_boleto, 0) TAXA_BOLETO, T.data_desconto, T.tipo_desconto, coalesce(T.desconto, 0) DESCONTO,
       T.data_vencimento_original, D.dias_atraso DIAS_ATRASO,
       D.dias_atraso * coalesce(T.mora_diaria, 0)
         * CASE WHEN T.codigo_indice = CFG.moeda_nacional OR T.codigo_indice = coalesce(CFG.moeda_estrangeira1, 0)
                THEN 1 ELSE coalesce(korva_fin.valor_indice(T.codigo_indice, CAST(:DATA_BASE AS date)), 1) END VALOR_MORA
  FROM korva.config_korva CFG
  JOIN korva_fin.titulo_pagar T ON true
  JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
  JOIN korva_fin.indice I ON I.codigo_indice = T.codigo_indice
  LEFT JOIN korva_mat.fornecedor F ON F.codigo_fornecedor = T.codigo_fornecedor
  LEFT JOIN korva_fin.parametros P ON P.codigo_empresa = T.codigo_empresa_local
  CROSS JOIN LATERAL (SELECT coalesce(korva.agora()::date
                                      - (T.data_vencimento_original
                                         + CASE WHEN to_char(korva.agora(), 'D') = '2'
                                                THEN CASE to_char(T.data_vencimento_original, 'D') WHEN '7' THEN 2 WHEN '1' THEN 1 ELSE 0 END
                                                ELSE 0 END), 0) dias_atraso) D
 WHERE T.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
   AND T.data_baixa IS NULL
   AND T.situacao_aprovacao = 'A'
   AND T.codigo_empresa IN (SELECT EP.codigo_empresa FROM korva.empresas_permitidas EP)
   AND (T.codigo_empresa = :EMPRESA OR :EMPRESA = 0)
   AND T.codigo_empresa_local = :LOCAL
   AND (T.codigo_indice = :CODIGO_INDICE OR :CODIGO_INDICE = 0)
   AND (coalesce(P.utiliza_liberacao_pagamento, 0) <> 1
        OR EXISTS (SELECT 1
                     FROM korva_fin.item_pagamento_eletronico IL
                     JOIN korva_fin.pagamento_eletronico PL ON PL.sequencial_pagamento = IL.sequencial_pagamento
                    WHERE IL.sequencial_titulo_pagar = T.sequencial_titulo_pagar
                      AND PL.tipo = 'C'
                      AND PL.situacao = 'A'
                      AND PL.data_pagamento = CAST(:DATA_BASE AS date)))
   AND (coalesce(CFG.obrigatorio_aceite_pagamento, 0) <> 1
        OR T.origem IN ('T', 'A', 'D', 'C', 'P') OR T.data_aprovacao_pagto IS NOT NULL))SQL")
        + QLatin1String(kForaDeRemessa);
}

// Reads the movement from its own table with no joins, so it returns a row whenever the key
// exists, even if account or history cannot be resolved. Values come raw, in contrast to
// SQLDadosCheque, which formats the same movement for a cheque.
QString SQLMovimentoBancario()
{
    return QStringLiteral(R"SQL(SELECT /*PRG# 3739*/ M.sequencial_movimento_bancario, M.sequencial_conta_corrente, M.data,
       M.codigo_historico, M.codigo_especie_movimento, M.complemento, M.nominal, M.valor, M.origem, M.documento,
       M.codigo_empresa, M.data_vencimento, M.versao_registro
  FROM korva_fin.movimento_bancario M
 WHERE M.sequencial_movimento_bancario = :SEQUENCIAL_MOVIMENTO_BANCARIO)SQL");
}

// Sums per supplier what is left of titles with origin A: an advance of 1000 with 300 used by
// invoices, 200 offset and 100 paid back leaves 400. The deductions are subqueries, not joins,
// because two invoice rows would otherwise count the advance twice. Suppliers are picked by the
// tax numbers in clausula_in under chave 9: a number matches the supplier itself, the suppliers
// that have it as head office, and the head office of the supplier it belongs to. EXISTS keeps
// several matches from multiplying the sum. Suppliers with nothing left are omitted.
QString SQLSaldoFornecedorAdiantamento()
{
    // Each advance title less what invoices took of it, what was offset
    // against other titles and what the supplier paid back.
    return QStringLiteral(R"SQL(SELECT /*PRG 1766*/ S.VALOR_ABERTO, S.CODIGO_FORNECEDOR,
       rpad(trim(S.RAZAO_SOCIAL), 60) RAZAO_SOCIAL_FORNECEDOR
  FROM (SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL,
               sum(T.VALOR
                   - coalesce((SELECT sum(V.VALOR_PAGO) FROM korva_mat.vencimentos_nota V
                                WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                   - pkg_titulo_pagar.valorcompensacaoadiantamento(T.SEQUENCIAL_TITULO_PAGAR)
                   - coalesce((SELECT sum(pkg_adiantamento_fornecedor.valor_ressarcimento(A.ID_ADIANTAMENTO_FORNECEDOR))
                                 FROM korva_fin.adiantamento_fornecedor A
                                WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)) VALOR_ABERTO
          FROM korva_fin.titulo_pagar T
          JOIN korva_mat.fornecedor F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
         WHERE T.ORIGEM = 'A'
           AND EXISTS (SELECT 1 FROM korva.clausula_in C
                        WHERE C.CHAVE = 9
                          AND (C.CARACTER IN (F.CGC, F.CGC_MATRIZ)
                               OR EXISTS (SELECT 1 FROM korva_mat.fornecedor G
                                           WHERE G.CGC = C.CARACTER AND G.CGC_MATRIZ = F.CGC)))
         GROUP BY F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL) S
 WHERE S.VALOR_ABERTO > 0
 ORDER BY trim(S.RAZAO_SOCIAL), S.CODIGO_FORNECEDOR)SQL");
}

}  // namespace korva::pagamento
