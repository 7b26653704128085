/*
 * Wraps one SQL write so that its values are bound by type and it runs only under an active
 * transaction. The constructor sets the text first, the binders then find their parameters by name
 * and return the object for chaining, and Executa comes last and gives the row count. InteiroDe
 * stands apart and reads a loose value as an optional whole number.
 */
#include "src/records/tabela/ComandoRegistro.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace korva::registros {

std::optional<qint64> InteiroDe(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    // ok starts false and only toLongLong can set it, so a text Decimal cannot parse, a number
    // with a fraction such as 12.5 and one beyond qint64 all reach the same throw.
    const auto numero = platform::Decimal::TryParse(texto);
    bool ok = false;
    const qint64 inteiro = numero ? numero->Normalized().ToString().toLongLong(&ok) : 0;
    if (!ok)
        throw platform::EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return inteiro;
}

Comando::Comando(platform::db::Database& banco, const QString& sql)
    : query_(std::make_unique<platform::db::Query>(&banco))
{
    query_->SQL().SetText(sql);
}

// Defined here because the header only forward-declares Query, and unique_ptr needs the complete
// type to delete it.
Comando::~Comando() = default;

Comando& Comando::Inteiro(const QString& nome, std::optional<qint64> valor)
{
    auto* p = query_->ParamByName(nome);
    if (valor)
        p->SetAsInteger(*valor);
    else
        p->Clear();
    return *this;
}

Comando& Comando::Numero(const QString& nome, const std::optional<platform::Decimal>& valor)
{
    auto* p = query_->ParamByName(nome);
    if (valor)
        p->SetAsDecimal(*valor);
    else
        p->Clear();
    return *this;
}

Comando& Comando::Texto(const QString& nome, const QString& valor)
{
    query_->ParamByName(nome)->SetAsString(valor);
    return *this;
}

Comando& Comando::Data(const QString& nome, const QDate& valor)
{
    // An invalid QDate is the "no date" value and becomes null; a valid one is bound as the start
    // of that day.
    auto* p = query_->ParamByName(nome);
    if (valor.isValid())
        p->SetAsDateTime(valor.startOfDay());
    else
        p->Clear();
    return *this;
}

int Comando::Executa(const platform::db::Transaction& transacao)
{
    // Must come before ExecSQL: checked afterwards, the statement would already have run outside
    // the caller's transaction.
    if (!transacao.Active())
        throw platform::Exception(QStringLiteral("Gravação fora de uma transação aberta."));
    query_->ExecSQL();
    return query_->RowsAffected();
}

int ExecutaPorChaves(platform::db::Database& banco, const platform::db::Transaction& transacao, const QString& sql,
                     std::initializer_list<std::pair<const char*, qint64>> chaves)
{
    Comando comando(banco, sql);
    for (const auto& [nome, valor] : chaves)
        comando.Inteiro(QLatin1String(nome), valor);
    return comando.Executa(transacao);
}

}  // namespace korva::registros
