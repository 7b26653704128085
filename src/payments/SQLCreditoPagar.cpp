/*
 * Supplies the statements for settling supplier credits against payable titles. The credit list
 * comes first, and TextoResumo wraps that same text to total it by currency; TextoPagamentos then
 * shows the payments already linked to one credit. To add a payment, a title is found by
 * TextoPesquisaTitulo or TextoLookupTitulos and its amounts are read by TextoTituloSelecionado.
 * The account statements cover the increases and discounts of a payment, accepting accounts of the
 * company and of the companies it is a branch of.
 */
#include "src/payments/SQLCreditoPagar.h"

namespace korva::pagamento::credito::sql {

// The two marked filters contradict each other, so the text returns no rows until the caller cuts
// at least one of them out; cutting both lists pending and identified credits together. The
// markers must keep their exact spelling to be found. Line breaks matter too: joined into one
// line, the -- comment would swallow the :chave filter and the ORDER BY. A :chave of 0 compares
// the key with itself and lets all credits through, while another value still has to meet the date
// and supplier filters. A credit of 800 with 250 already paid shows 550 pending.
QString TextoListaCreditos()
{
    return QStringLiteral(R"SQL(SELECT C.id_credito_pagar, C.codigo_fornecedor, C.data, C.valor, C.codigo_tipo_baixa,
       C.id_nota_devolucao, C.data_identificacao, C.usuario_identificacao,
       F.razao_social razao_social_fornecedor, TB.descricao descricao_tipo_baixa,
       NS.nota_saida documento, NS.codigo_indice, I.cifra cifra_indice,
       C.valor - coalesce((SELECT sum(PF.valor_liquido)
                             FROM korva_fin.credito_pagar_identificado CI
                             JOIN korva_fin.pagamento_fatura PF ON PF.id_pagamento_fatura = CI.id_pagamento_fatura
                            WHERE CI.id_credito_pagar = C.id_credito_pagar), 0) valor_pendente,
       NS.codigo_empresa,
       CASE WHEN C.data_identificacao IS NULL THEN 'Pendente' ELSE 'Identificado' END situacao,
       CASE WHEN C.data_identificacao IS NULL THEN NULL
            ELSE to_char(C.data_identificacao, 'DD/MM/YYYY') || ' - ' || C.usuario_identificacao END data_usuario_identificacao
  FROM korva_fin.credito_pagar C
  JOIN korva_mat.fornecedor F ON F.codigo_fornecedor = C.codigo_fornecedor
  LEFT JOIN korva_fin.tipo_baixa TB ON TB.codigo_tipo_baixa = C.codigo_tipo_baixa
  LEFT JOIN korva_mat.nota_devolucao ND ON ND.sequencial_nota_devolucao = C.id_nota_devolucao
  LEFT JOIN korva_mat.nota_saida NS ON NS.sequencial_nota_saida = ND.sequencial_nota_saida
  LEFT JOIN korva_fin.indice I ON I.codigo_indice = NS.codigo_indice
 WHERE C.data BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
   AND (C.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric) OR CAST(:codigo_fornecedor AS numeric) = 0)
   /*PENDENTE(I)*/     AND (C.data_identificacao IS NULL)    /*PENDENTE(F)*/
   /*IDENTIFICADO(I)*/ AND (C.data_identificacao IS NOT NULL) /*IDENTIFICADO(F)*/
   -- Callers that only view one credit's details use :chave; it must stay.
   AND C.id_credito_pagar = CASE WHEN CAST(:chave AS numeric) = 0 THEN C.id_credito_pagar ELSE CAST(:chave AS numeric) END
 ORDER BY F.razao_social, NS.codigo_indice, C.data, NS.nota_saida)SQL");
}

// The list is embedded whole, so its parameters still have to be bound on the resulting query, and
// its marked filters must already be settled. Credits without a currency form a group of their own
// with a null cifra_indice.
QString TextoResumo(const QString& sqlCreditos, const QString& criterio)
{
    QString texto = QStringLiteral("select v.cifra_indice, sum(v.valor) valor, sum(v.valor_pendente) valor_pendente FROM (\n") +
                    sqlCreditos + QStringLiteral("\n ) v ");
    // The criterion goes in as SQL and must use the column names of the credit list. The
    // parentheses keep an OR inside it together, and a blank criterion adds no WHERE.
    if (!criterio.trimmed().isEmpty())
        texto += QStringLiteral(" WHERE (") + criterio + QStringLiteral(")");
    return texto + QStringLiteral(" GROUP BY v.cifra_indice ORDER BY v.cifra_indice");
}

// Gives one row per payment linked to the credit. The increase and discount totals treat a null
// part as 0, so 10 plus null gives 10 and not null. The open amounts and the two dates are not
// read from the database: they are typed placeholders that give the dataset numeric and date
// fields, so their 0 and null say nothing about the title.
QString TextoPagamentos()
{
    return QStringLiteral(R"SQL(SELECT /*PRG # 7155*/ T.numero_titulo, T.valor, T.data_vencimento, E.codigo_especie,
       R.id_pagamento_fatura, R.sequencial_titulo_pagar, R.codigo_tipo_baixa, R.data, R.valor_bruto, R.valor_liquido,
       R.acrescimo1, R.acrescimo2, R.desconto1, R.desconto2,
       R.conta_acrescimo1, R.conta_acrescimo2, R.conta_desconto1, R.conta_desconto2,
       CA1.conta conta_ca1, CA2.conta conta_ca2, CD1.conta conta_cd1, CD2.conta conta_cd2,
       CA1.descricao descricao_conta_ca1, CA2.descricao descricao_conta_ca2,
       CD1.descricao descricao_conta_cd1, CD2.descricao descricao_conta_cd2,
       coalesce(R.desconto1, 0) + coalesce(R.desconto2, 0) descontos,
       coalesce(R.acrescimo1, 0) + coalesce(R.acrescimo2, 0) acrescimos,
       CAST(0 AS numeric(15,2)) valor_aberto, CAST(0 AS numeric(15,2)) valor_aberto_dia,
       CAST(NULL AS date) data_base, CAST(NULL AS date) data_dia
  FROM korva_fin.credito_pagar_identificado CI
  JOIN korva_fin.pagamento_fatura R ON R.id_pagamento_fatura = CI.id_pagamento_fatura
  JOIN korva_fin.titulo_pagar T ON T.sequencial_titulo_pagar = R.sequencial_titulo_pagar
  LEFT JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
  LEFT JOIN korva_fis.conta_contabil CA1 ON CA1.codigo_conta_contabil = R.conta_acrescimo1
  LEFT JOIN korva_fis.conta_contabil CA2 ON CA2.codigo_conta_contabil = R.conta_acrescimo2
  LEFT JOIN korva_fis.conta_contabil CD1 ON CD1.codigo_conta_contabil = R.conta_desconto1
  LEFT JOIN korva_fis.conta_contabil CD2 ON CD2.codigo_conta_contabil = R.conta_desconto2
 WHERE CI.id_credito_pagar = :id_credito_pagar
 ORDER BY R.id_pagamento_fatura)SQL");
}

// Charges and daily amounts are multiplied by the index of the title's currency on the base date.
// The factor is 1 for the national currency, for the first foreign currency and when no index is
// found. The open values and desconto are left unmultiplied. The row of config_korva is cross
// joined, so it must be a single one: with none the title would not be found, with two it would
// come back twice.
QString TextoTituloSelecionado()
{
    // Days late run from the original due date to today, not to data_base. When today is a Monday,
    // a Saturday due date moves by 2 days and a Sunday one by 1, so both give 0 days late, while a
    // Friday one gives 3. On other weekdays nothing moves: on a Tuesday, that Saturday gives 3. A
    // title due in 5 days gives -5, and valor_mora takes the same sign.
    return QStringLiteral(R"SQL(SELECT /*PRG # 7155*/ T.sequencial_titulo_pagar, T.data_desconto, T.valor, E.codigo_especie,
       T.numero_titulo, T.data_vencimento, T.data_vencimento_original, CAST(:data_base AS date) data_base,
       korva.agora()::date data_dia,
       pkg_titulo_pagar.valor_aberto(T.sequencial_titulo_pagar, CAST(:data_base AS date)) valor_aberto,
       pkg_titulo_pagar.valor_aberto(T.sequencial_titulo_pagar, korva.agora()::date) valor_aberto_dia,
       coalesce(T.despesas, 0) * X.indice despesas, coalesce(T.valor_juros, 0) * X.indice valor_juros,
       coalesce(T.multa, 0) * X.indice multa, coalesce(T.abatimento, 0) * X.indice abatimento,
       coalesce(T.desconto_diario, 0) * X.indice desconto_diario,
       D.dias_atraso, D.dias_atraso * coalesce(T.mora_diaria, 0) * X.indice valor_mora,
       coalesce(T.desconto, 0) desconto, T.tipo_desconto
  FROM korva_fin.titulo_pagar T
  CROSS JOIN korva.config_korva CFG
  LEFT JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
  CROSS JOIN LATERAL (SELECT CASE WHEN T.codigo_indice = CFG.moeda_nacional OR T.codigo_indice = coalesce(CFG.moeda_estrangeira1, 0)
                                  THEN 1
                                  ELSE coalesce(korva_fin.valor_indice(T.codigo_indice, CAST(:data_base AS date)), 1) END indice) X
  CROSS JOIN LATERAL (SELECT coalesce(korva.agora()::date
                                      - (T.data_vencimento_original
                                         + CASE WHEN to_char(korva.agora(), 'D') = '2'
                                                THEN CASE to_char(T.data_vencimento_original, 'D') WHEN '7' THEN 2 WHEN '1' THEN 1 ELSE 0 END
                                                ELSE 0 END), 0) dias_atraso) D
 WHERE T.sequencial_titulo_pagar = :sequencial_titulo_pagar)SQL");
}

// The +0 keeps an ordinary index on the company columns from being used, which leaves the choice
// of plan to the other conditions. Supplier and currency are returned but not filtered, unlike in
// TextoLookupTitulos, so a title found here may belong to a supplier other than the credit's.
QString TextoPesquisaTitulo(int criterio)
{
    QString texto = QStringLiteral("SELECT /*PRG # 7155*/ sequencial_titulo_pagar, codigo_indice, codigo_fornecedor"
                                   "  FROM korva_fin.titulo_pagar"
                                   " WHERE data_baixa IS NULL"
                                   "   AND codigo_empresa_local+0 = :codigo_empresa_local"
                                   "   AND codigo_empresa+0 IN (select codigo_empresa from korva.empresas_permitidas)");
    // Each case uses a parameter of its own name, so the caller has to bind the one that matches
    // the criterion.
    switch (criterio) {
    case 0: texto += QStringLiteral(" AND sequencial_titulo_pagar = :sequencial_titulo_pagar"); break;
    case 1: texto += QStringLiteral(" AND numero_titulo = :numero_titulo"); break;
    default: texto += QStringLiteral(" AND numero_titulo_banco = :numero_titulo_banco"); break;
    }
    // A title number may occur more than once; the open title with the lowest key is the one
    // returned.
    return texto + QStringLiteral(" ORDER BY sequencial_titulo_pagar LIMIT 1");
}

// The chained arg calls fill the lowest marker left, so their order must stay supplier, currency,
// company. Being integers, the values need no quoting. The text ends inside its WHERE clause, so a
// further condition can be appended with AND.
QString TextoLookupTitulos(qint64 fornecedor, qint64 indice, qint64 empresa)
{
    // The three values are the credit's own keys, written as numbers.
    return QStringLiteral(" SELECT /*PRG # 7155*/ t.sequencial_titulo_pagar \"Chave\", t.numero_titulo \"Número Título\", "
                          "t.numero_titulo_banco \"Número Título Banco\", t.valor \"Valor\", "
                          "pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, korva.agora()::date) \"Valor Aberto\", "
                          "t.data_emissao \"Data Emissão\", t.data_vencimento \"Data Vencimento\", "
                          "t.data_vencimento_original \"Vencimento Original\" "
                          "   FROM korva_fin.titulo_pagar t "
                          "  WHERE t.data_baixa IS NULL "
                          "    AND t.codigo_fornecedor    = %1"
                          "    AND t.codigo_indice        = %2"
                          "    AND t.codigo_empresa_local = %3")
        .arg(fornecedor)
        .arg(indice)
        .arg(empresa);
}

// The four default accounts come back as account numbers, not as keys, and are null when not set,
// while all flags fall back to 0. Mind the numbering: in m, j, o, da, ab and dd the digit is the
// number of the increase or discount, but in pc and pv 1 and 2 are the increases and 3 and 4 the
// discounts.
QString TextoParametros()
{
    return QStringLiteral(R"SQL(SELECT /*PRG # 7155*/ CA1.conta pag_acrescimo1, CA2.conta pag_acrescimo2,
       CD1.conta pag_desconto1, CD2.conta pag_desconto2,
       coalesce(P.pag_acrescimo1_multa, 0) m1, coalesce(P.pag_acrescimo1_mora, 0) j1,
       coalesce(P.pag_acrescimo1_outros, 0) o1, coalesce(P.pag_desconto1_desconto_ate, 0) da1,
       coalesce(P.pag_desconto1_abatimento, 0) ab1, coalesce(P.pag_desconto1_desconto_diario, 0) dd1,
       coalesce(P.pag_acrescimo2_multa, 0) m2, coalesce(P.pag_acrescimo2_mora, 0) j2,
       coalesce(P.pag_acrescimo2_outros, 0) o2, coalesce(P.pag_desconto2_desconto_ate, 0) da2,
       coalesce(P.pag_desconto2_abatimento, 0) ab2, coalesce(P.pag_desconto2_desconto_diario, 0) dd2,
       coalesce(P.pag_acrescimo1_permite_conta, 0) pc1, coalesce(P.pag_acrescimo2_permite_conta, 0) pc2,
       coalesce(P.pag_acrescimo1_permite_valor, 0) pv1, coalesce(P.pag_acrescimo2_permite_valor, 0) pv2,
       coalesce(P.pag_desconto1_permite_conta, 0) pc3, coalesce(P.pag_desconto2_permite_conta, 0) pc4,
       coalesce(P.pag_desconto1_permite_valor, 0) pv3, coalesce(P.pag_desconto2_permite_valor, 0) pv4
  FROM korva_fin.parametros P
  LEFT JOIN korva_fis.conta_contabil CA1 ON CA1.codigo_conta_contabil = P.pag_acrescimo1
  LEFT JOIN korva_fis.conta_contabil CA2 ON CA2.codigo_conta_contabil = P.pag_acrescimo2
  LEFT JOIN korva_fis.conta_contabil CD1 ON CD1.codigo_conta_contabil = P.pag_desconto1
  LEFT JOIN korva_fis.conta_contabil CD2 ON CD2.codigo_conta_contabil = P.pag_desconto2
 WHERE P.codigo_empresa = :codigo_empresa)SQL");
}

// The children flag is returned and not filtered, so the caller can tell an unknown account, which
// gives no row, from one that exists but has accounts below it. If the company and its parent both
// have the number, the lowest key decides which one is returned.
QString TextoValidaConta()
{
    return QStringLiteral(R"SQL(SELECT /*PRG # 7155*/ c.codigo_conta_contabil,
       pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) possui_filhos
  FROM korva_fis.conta_contabil c
 WHERE c.conta = CAST(:numero_conta AS varchar)
   AND (c.codigo_empresa = CAST(:codigo_empresa AS numeric)
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                 WHERE f.codigo_empresa_filial = CAST(:codigo_empresa AS numeric)))
 ORDER BY c.codigo_conta_contabil LIMIT 1)SQL");
}

// Offers just the accounts without children. A number that exists both in the company and in its
// parent appears twice, since duplicates are not removed.
QString TextoLookupContas()
{
    return QStringLiteral(R"SQL(SELECT /*PRG # 7156*/ Descricao "Descrição", Conta "Conta Contábil"
  FROM (SELECT C.Descricao, C.Conta
          FROM KORVA_FIS.Conta_Contabil C
         WHERE (C.codigo_empresa = :empresa
                OR C.codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e
                                         WHERE e.codigo_empresa_filial = :empresa))
           AND pkg_conta_contabil.possui_filhos(C.codigo_conta_contabil) = 0) C)SQL");
}

// Finds the account by the same company rule and lowest key as TextoValidaConta, so both read the
// same row, but it does not report whether the account has children.
QString TextoDescricaoConta()
{
    return QStringLiteral(R"SQL(SELECT /*PRG # 7156*/ Descricao FROM KORVA_FIS.Conta_Contabil
 WHERE Conta = CAST(:conta AS varchar)
   AND (codigo_empresa = CAST(:empresa AS numeric)
        OR codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e WHERE e.codigo_empresa_filial = CAST(:empresa AS numeric)))
 ORDER BY codigo_conta_contabil LIMIT 1)SQL");
}

}  // namespace korva::pagamento::credito::sql
