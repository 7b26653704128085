#pragma once

#include <QString>
#include <QStringList>

// Statements of the host's remittance window. The generators' tests build
// their stand-in of the window from the same texts.
namespace korva::host::remittance_sql {

// The electronic payments of a situation ('A' approved, 'E' sent); one
// payment when SEQUENCIAL_PAGAMENTO is not 0.
inline const QStringList kPagamento = {
    QStringLiteral("SELECT P.*, to_char(P.data_pagamento, 'YYYYMMDD') AS data_pagamento_arquivo"),
    QStringLiteral("  FROM korva_fin.v_pagamento_eletronico P"),
    QStringLiteral(" WHERE P.tipo = 'E'"),
    QStringLiteral("   AND P.situacao = :SITUACAO"),
    QStringLiteral("   AND (CAST(:SEQUENCIAL_PAGAMENTO AS numeric) = 0"),
    QStringLiteral("        OR P.sequencial_pagamento = CAST(:SEQUENCIAL_PAGAMENTO AS numeric))"),
    QStringLiteral(" ORDER BY P.data_pagamento, P.sequencial_pagamento"),
};

// The electronic-payment parameters of an account with its company, bank,
// agency and account.
inline const QStringList kParametro = {
    QStringLiteral("SELECT PP.diretorio_arquivo_remessa, PP.sequencial_paga_eletronico, PP.identificacao_empresa,"),
    QStringLiteral("       E.razao_social AS razao_social_empresa, E.cnpj AS cnpj_empresa,"),
    QStringLiteral("       CASE WHEN E.tipo_pessoa = 'J' THEN '02' ELSE '01' END AS tipo_inscricao_empresa,"),
    QStringLiteral("       trim(coalesce(E.endereco, '') || ' ' || coalesce(E.numero, '')) AS endereco,"),
    QStringLiteral("       E.cidade, replace(substr(E.cep, 1, 5), '-', '') AS cep,"),
    QStringLiteral("       replace(substr(E.cep, 6, 4), '-', '') AS complemento_cep, E.uf,"),
    QStringLiteral("       B.codigo_banco, B.nome AS banco, A.codigo_agencia, A.digito_agencia,"),
    QStringLiteral("       C.numero_conta, C.digito_conta, C.codigo_convenio_pagfor AS codigo_convenio_pagamento,"),
    QStringLiteral("       CASE WHEN length(trim(C.digito_conta)) <= 1 THEN C.numero_conta"),
    QStringLiteral("            ELSE C.numero_conta || left(trim(C.digito_conta), length(trim(C.digito_conta)) - 1)"),
    QStringLiteral("       END AS numero_conta_hsbc,"),
    QStringLiteral("       CASE WHEN length(trim(C.digito_conta)) <= 1 THEN C.digito_conta"),
    QStringLiteral("            ELSE right(trim(C.digito_conta), 1) END AS digito_conta_hsbc,"),
    QStringLiteral("       substr(B.codigo_banco::text, 1, 3) || substr(A.codigo_agencia, 1, 5)"),
    QStringLiteral("         || lpad(coalesce(PP.identificacao_empresa, ''), 12, '0') AS codigo_convenio_santander,"),
    QStringLiteral("       B.versao_leiaute_arquivo_pagfor, B.densidade_gravacao_pagfor, C.conta_complementar"),
    QStringLiteral("  FROM korva_fin.parametro_pagamento_eletronico PP"),
    QStringLiteral("  JOIN korva_fin.conta_corrente C ON C.sequencial_conta_corrente = PP.sequencial_conta_corrente"),
    QStringLiteral("  JOIN korva_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia"),
    QStringLiteral("  JOIN korva_fin.banco B ON B.codigo_banco = A.codigo_banco"),
    QStringLiteral("  LEFT JOIN korva_fis.empresa E ON E.codigo_empresa = C.codigo_empresa"),
    QStringLiteral(" WHERE PP.sequencial_conta_corrente = CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric)"),
};

// The items of a payment. It ends with the derived table V, so that a
// generator may add a WHERE clause on V; the count and total of the whole
// payment come from their own aggregate, so that such a clause reaches the
// view and only the rows it keeps are computed. The days late count from the
// payment date; a Saturday or Sunday due date counts from the Monday when
// the payment falls on a Monday.
inline QString TextoSQLArquivo()
{
    return QStringLiteral(
        "SELECT V.*\n"
        "  FROM (SELECT I.*,\n"
        "               D.dias_atraso,\n"
        "               CASE WHEN D.dias_atraso > 0 THEN D.dias_atraso * I.mora_diaria ELSE 0 END AS valor_mora,\n"
        "               T.qtd_pagamentos,\n"
        "               T.valor_total\n"
        "          FROM korva_fin.v_item_pagamento_eletronico I\n"
        "         CROSS JOIN LATERAL (\n"
        "               SELECT CASE WHEN I.data_vencimento_original IS NULL THEN 0\n"
        "                           ELSE CAST(:data_pagamento AS date)\n"
        "                                - (I.data_vencimento_original\n"
        "                                   + CASE WHEN extract(dow FROM CAST(:data_pagamento AS date)) = 1\n"
        "                                          THEN CASE extract(dow FROM I.data_vencimento_original)\n"
        "                                               WHEN 6 THEN 2 WHEN 0 THEN 1 ELSE 0 END\n"
        "                                          ELSE 0 END)\n"
        "                      END AS dias_atraso) D\n"
        "         CROSS JOIN (SELECT count(*) AS qtd_pagamentos, sum(S.valor_bruto) AS valor_total\n"
        "                       FROM korva_fin.v_item_pagamento_eletronico S\n"
        "                      WHERE S.sequencial_pagamento = CAST(:sequencial_pagamento AS numeric)) T\n"
        "         WHERE I.sequencial_pagamento = CAST(:sequencial_pagamento AS numeric)\n"
        "         ORDER BY I.tipo, I.sequencial_item_pagamento) V");
}

// Parameter data; REMESSA: one more than the highest two-digit ending of the
// file names of that payment date, 0 when none has one.
inline const QStringList kRemessa = {
    QStringLiteral("SELECT coalesce(max(CASE WHEN right(P.nome_arquivo, 2) ~ '^[0-9]{2}$'"),
    QStringLiteral("                         THEN right(P.nome_arquivo, 2) END)::numeric + 1, 0) AS remessa"),
    QStringLiteral("  FROM korva_fin.pagamento_eletronico P"),
    QStringLiteral(" WHERE P.data_pagamento >= CAST(:data AS date)"),
    QStringLiteral("   AND P.data_pagamento < CAST(:data AS date) + 1"),
};

// The batches of a payment: each pair of purpose and modality of its items
// that have a purpose.
inline const QStringList kLote = {
    QStringLiteral("SELECT L.finalidade_doc, L.modalidade_pagamento,"),
    QStringLiteral("       row_number() OVER (ORDER BY L.modalidade_pagamento, L.finalidade_doc) AS numero_lote,"),
    QStringLiteral("       count(*) OVER () AS qtde_lotes"),
    QStringLiteral("  FROM (SELECT DISTINCT I.finalidade_doc, I.modalidade_pagamento"),
    QStringLiteral("          FROM korva_fin.v_item_pagamento_eletronico I"),
    QStringLiteral("         WHERE I.sequencial_pagamento = CAST(:SEQUENCIAL_PAGAMENTO AS numeric)"),
    QStringLiteral("           AND I.finalidade_doc IS NOT NULL) L"),
    QStringLiteral(" ORDER BY numero_lote"),
};

}  // namespace korva::host::remittance_sql
