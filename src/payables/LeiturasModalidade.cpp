/*
 * Runs the read-only queries that feed the modality rules: bar-code layouts, the totals of a
 * title's rows and the payee bank. Values go in as named parameters and results are copied into
 * plain values, so the caller holds no open dataset. The two layout readers filter the same view
 * by the same id and kind, one keeping cut positions in order and the other distinct captions.
 * Nothing is kept between calls.
 */
#include "src/payables/LeiturasModalidade.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::titulo_pagar {

int RetornaTipoCodBarPadrao(int banco)
{
    const QVariant id = sql::Valor(QStringLiteral(R"SQL(SELECT id_tipo_codbar
  FROM korva_fin.tipo_codbar
 WHERE codigo_banco = :codigo_banco
   AND codigo_barra_padrao = 1
 ORDER BY id_tipo_codbar
 LIMIT 1)SQL"),
                                   {{"codigo_banco", banco}});
    return id.isValid() && !id.isNull() ? id.toInt() : 0;
}

QList<CampoLeiauteBoleto> CamposLeiauteBoleto(int idTipoCodbar, LeiauteBoleto leiaute)
{
    // The coalesce makes id 0 select the view's rows without a bar-code type, so the 0 that
    // RetornaTipoCodBarPadrao gives can be passed on as it is. The enum goes in as its integer, so
    // the values of LeiauteBoleto must match the codes in the tipo column.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #6018 */ c.nome_campo, c.posicao, c.tamanho
  FROM korva_fin.v_config_boleto c
 WHERE coalesce(c.id_tipo_codbar, 0) = :id_tipo_codbar
   AND c.tipo = :tipo
 ORDER BY c.ordem)SQL"),
                             {{"id_tipo_codbar", idTipoCodbar}, {"tipo", int(leiaute)}});
    QList<CampoLeiauteBoleto> campos;
    // Trimming and upper-casing give one spelling of a field name to compare with, whatever the
    // case in the table.
    for (; !q->Eof(); q->Next())
        campos.append({q->FieldByName(QStringLiteral("NOME_CAMPO"))->AsString().trimmed().toUpper(),
                       int(q->FieldByName(QStringLiteral("POSICAO"))->AsInteger()),
                       int(q->FieldByName(QStringLiteral("TAMANHO"))->AsInteger())});
    return campos;
}

QList<CampoGradeBoleto> CamposGradeBoleto(int idTipoCodbar, LeiauteBoleto leiaute)
{
    // DISTINCT works on caption and name together: a field cut in several pieces under one caption
    // comes once, a name with two captions twice. With DISTINCT the sort may use only selected
    // columns, so c.ordem cannot order this list.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #6018 */ DISTINCT c.descricao, c.nome_campo
  FROM korva_fin.v_config_boleto c
 WHERE coalesce(c.id_tipo_codbar, 0) = :id_tipo_codbar
   AND c.tipo = :tipo
 ORDER BY c.nome_campo, c.descricao)SQL"),
                             {{"id_tipo_codbar", idTipoCodbar}, {"tipo", int(leiaute)}});
    QList<CampoGradeBoleto> campos;
    for (; !q->Eof(); q->Next())
        campos.append({q->FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
                       q->FieldByName(QStringLiteral("NOME_CAMPO"))->AsString().trimmed().toUpper()});
    return campos;
}

TotaisModalidade TotaisModalidadeDoTitulo(qint64 sequencialTitulo)
{
    // EXISTS instead of a join counts a row once even when it has several payments or rejections.
    // Rows of 100, 50 and 30, with the 100 paid and the 50 rejected, give a total of 130 and a
    // paid amount of 100.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4044*/
       coalesce(sum(m.valor), 0)
         - coalesce(sum(m.valor) FILTER (WHERE EXISTS (
             SELECT 1 FROM korva_fin.item_pagamento_eletronico i
              WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
                AND i.retorno = 'R')), 0) AS valor_total,
       coalesce(sum(m.valor) FILTER (WHERE EXISTS (
             SELECT 1 FROM korva_fin.pagamento_titulo p
              WHERE p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade)), 0) AS valor_modalidade_baixada
  FROM korva_fin.titulo_pagar_modalidade m
 WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)SQL"),
                             {{"SEQUENCIAL_TITULO_PAGAR", sequencialTitulo}});
    // An aggregate without GROUP BY returns one row even for a title without rows, and the
    // coalesces then give 0, so no Eof test is needed.
    return {q->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsDecimal(),
            q->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA"))->AsDecimal()};
}

std::optional<QString> BancoFavorecidoSemCreditoSantander(const QString& idModalidade, const QString& sequencialTitulo)
{
    // Only a null moves on to the next source. A modality id that matches no row makes the first
    // subquery null and so falls through to the supplier. The casts to varchar give the three
    // sources one type.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT coalesce(
         (SELECT m.codigo_banco_fornecedor FROM korva_fin.titulo_pagar_modalidade m
           WHERE m.id_titulo_pagar_modalidade = CAST(:titulo_modalidade AS numeric)),
         CAST(f.codigo_banco AS varchar),
         (SELECT CAST(c.codigo_banco AS varchar) FROM korva_fin.conta_corrente_entidade c
           WHERE c.id_entidade = f.id_entidade AND c.ativa = 1
           ORDER BY c.id_conta_corrente_entidade LIMIT 1)) AS codigo_banco
  FROM korva_fin.titulo_pagar t
  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE t.sequencial_titulo_pagar = CAST(:titulo AS numeric))SQL"),
                             {{"titulo_modalidade", idModalidade}, {"titulo", sequencialTitulo}});
    // No row means that the title or its supplier was not found. A row whose three sources are all
    // null still returns a value, the text of a null field.
    if (q->Eof())
        return std::nullopt;
    return q->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsString();
}

}  // namespace korva::titulo_pagar
