/*
 * Builds INSERT and UPDATE texts, installs command texts in update objects, and runs single
 * parameterised statements on the shared database. A command is created with its SQL, has its
 * parameters bound by name in chained calls, and is then executed once a transaction is open.
 */
#include "src/records/invoice/ComandosRegistro.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::registros {

// Invalid, null and blank values give no number, while text that is not a whole number throws.
// Missing and wrong input thus stay apart, and neither turns into 0.
std::optional<qint64> InteiroDe(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    const auto numero = platform::Decimal::TryParse(texto);
    // Stays false when the decimal parse fails, so unreadable text and a value with a fraction,
    // such as "12.5", end in the same throw.
    bool ok = false;
    const qint64 inteiro = numero ? numero->Normalized().ToString().toLongLong(&ok) : 0;
    if (!ok)
        throw platform::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return inteiro;
}

void InstalaComandos(platform::db::UpdateSQL& atualizacao, const ComandosAtualizacao& comandos)
{
    atualizacao.InsertSQL.SetText(comandos.insere);
    atualizacao.ModifySQL.SetText(comandos.altera);
    atualizacao.DeleteSQL.SetText(comandos.exclui);
}

// For a parameter named valor, ZeroSeNulo gives NVL(CAST(:valor AS NUMERIC), 0), NuloSeZero gives
// NULLIF(CAST(:valor AS NUMERIC), 0), and Valor gives plain :valor.
QString ValorEscrito(const QString& parametro, RegraNulo regra)
{
    switch (regra) {
    case RegraNulo::ZeroSeNulo: return QStringLiteral("NVL(CAST(:%1 AS NUMERIC), 0)").arg(parametro);
    case RegraNulo::NuloSeZero: return QStringLiteral("NULLIF(CAST(:%1 AS NUMERIC), 0)").arg(parametro);
    case RegraNulo::Valor: break;
    }
    return u':' + parametro;
}

// The two lists are matched by position: the nth value is written to the nth column, so they need
// the same length and order.
QString TextoInsert(const QString& tabela, const QStringList& colunas, const QStringList& valores)
{
    // One arg call fills all three places at once, so a %1 inside a value is not replaced again.
    return QStringLiteral("INSERT INTO %1\n  (%2)\nVALUES\n  (%3)")
        .arg(tabela, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

QString TextoUpdate(const QString& tabela, const QStringList& atribuicoes, const QString& condicao)
{
    return QStringLiteral("UPDATE %1\n   SET %2\n WHERE %3")
        .arg(tabela, atribuicoes.join(QStringLiteral(",\n       ")), condicao);
}

Comando::Comando(const QString& sql) : query_(std::make_unique<platform::db::Query>(&BancoCompartilhado()))
{
    query_->SQL().SetText(sql);
}

Comando::~Comando() = default;

// No value is bound as NULL and not as 0, which the database would store as a real number.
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

// A valid date is sent as the start of its day, and an invalid one, such as a default QDate, as
// NULL.
Comando& Comando::Data(const QString& nome, const QDate& valor)
{
    auto* p = query_->ParamByName(nome);
    if (valor.isValid())
        p->SetAsDateTime(valor.startOfDay());
    else
        p->Clear();
    return *this;
}

// The transaction is only checked, not handed to the query, which runs on the shared database; it
// must therefore be a transaction of that database. The returned row count lets the caller notice
// an update that matched nothing.
int Comando::Executa(const platform::db::Transaction& transacao)
{
    if (!transacao.Active())
        throw platform::Exception(QStringLiteral("Gravação fora de uma transação aberta."));
    query_->ExecSQL();
    return query_->RowsAffected();
}

}  // namespace korva::registros
