/*
 * Runs the bank lookups as parameterised queries and turns each result into something the caller
 * can write or show. SaidaBancoDeCredito holds no SQL: it decides by the page's rule whether to
 * ask NomeDoBanco and how a missing name is reported. Nothing is kept between calls, and an
 * exception from a query goes on to the caller except under the rule Sempre.
 */
#include "src/payables/ConsultasModalidade.h"

#include "src/foundation/data/ConsultaSql.h"

#include <memory>

namespace korva::titulo_pagar {

QString NomeDoBanco(const QVariant& codigo)
{
    // A code that is no number is no bank's.
    bool numero = false;
    // Trimmed first, so " 41 " finds bank 41, while an empty text or "4A" ends before the database
    // is asked.
    const qint64 banco = codigo.toString().trimmed().toLongLong(&numero);
    if (!numero)
        return {};
    return korva::sql::Valor(QStringLiteral("SELECT /*PRG #6018 */ nome FROM korva_fin.banco WHERE codigo_banco = :codigo"),
                             {{"codigo", banco}})
        .toString();
}

BancoPagadorLido LeBancoPagador(const QVariant& codigo)
{
    const auto q = korva::sql::Abre(QStringLiteral("SELECT /*PRG #6018 */ nome, leiaute_pagfor FROM korva_fin.banco "
                                                   " WHERE codigo_banco = :codigo "
                                                   "   AND REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL "),
                                    {{"codigo", codigo}});
    // No row means either an unknown code or a bank whose REMESSA_PAGAMENTO_ELETRONICO is null;
    // the caller cannot tell them apart.
    if (q->IsEmpty())
        return {};
    return {q->FieldByName(QStringLiteral("NOME"))->AsVariant(), q->FieldByName(QStringLiteral("LEIAUTE_PAGFOR"))->AsString()};
}

std::optional<QString> PropostaBancoFornecedor(const QVariant& idModalidade, const QVariant& sequencialTitulo)
{
    // Ids are compared as text, so the empty id of a row not yet stored matches no modality and
    // falls through to the supplier instead of failing a number conversion.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #6018 */ coalesce(
         (SELECT CAST(m.codigo_banco_fornecedor AS text) FROM korva_fin.titulo_pagar_modalidade m
           WHERE CAST(m.id_titulo_pagar_modalidade AS text) = :titulo_modalidade
             AND m.codigo_banco_fornecedor IS NOT NULL),
         CAST(f.codigo_banco AS text),
         (SELECT CAST(c.codigo_banco AS text) FROM korva_fin.conta_corrente_entidade c
           WHERE c.id_entidade = f.id_entidade AND c.ativa = 1 AND c.codigo_banco IS NOT NULL
           ORDER BY c.id_conta_corrente_entidade LIMIT 1)) AS codigo_banco_fornecedor
  FROM korva_fin.titulo_pagar t
  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE CAST(t.sequencial_titulo_pagar AS text) = :titulo)SQL"),
                                    {{"titulo_modalidade", idModalidade.toString()}, {"titulo", sequencialTitulo.toString()}});
    // The inner join drops a title without a supplier; a row holding null means that no source had
    // a bank.
    if (q->IsEmpty())
        return std::nullopt;
    return q->Fields(0)->AsString();
}

SaidaBancoCredito SaidaBancoDeCredito(NomeBancoCredito forma, const QString& codigo)
{
    const bool vazio = codigo.trimmed().isEmpty();
    switch (forma) {
    case NomeBancoCredito::SoComCodigo:
        return vazio ? SaidaBancoCredito{} : SaidaBancoCredito{NomeDoBanco(codigo)};
    case NomeBancoCredito::LimpaSemCodigo:
        return {vazio ? QString() : NomeDoBanco(codigo)};
    case NomeBancoCredito::ExigeBanco: {
        const QString nome = vazio ? QString() : NomeDoBanco(codigo);
        // The empty name is still handed back for writing, and para stays false, so the refusal
        // does not end the handler.
        if (!vazio && nome.isEmpty())
            return {nome, QStringLiteral("Banco não encontrado. Verifique!"), false};
        return {nome};
    }
    case NomeBancoCredito::RecusaDesconhecido: {
        if (vazio)
            return {};
        const QString nome = NomeDoBanco(codigo);
        if (nome.isEmpty())
            return {QString(), QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"), true};
        return {nome};
    }
    case NomeBancoCredito::Sempre:
        try {
            return {NomeDoBanco(codigo)};
        } catch (const std::exception&) {
            // After a failure nome is nullopt and the old name stays, whereas an empty code yields
            // empty text and clears it.
            return {};
        }
    }
    return {};
}

}  // namespace korva::titulo_pagar
