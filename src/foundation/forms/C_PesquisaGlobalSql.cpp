/*
 * Writes the SQL pieces the lookups add around a caller's statement: quoted names, a free
 * parameter name, the comparison and the column as text. The search word travels in
 * Predicado.valor, apart from the SQL, which holds just its parameter. ColunaSql may go to the
 * database: it asks NomesColunasServidor for the real column names to undo the upper case in which
 * they are shown.
 */
#include "src/foundation/forms/C_PesquisaGlobalSql.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlParameters.h"

namespace korva {

// Searches backwards because the caller's statement stands earlier in the text and could hold the
// same marker; the dialog's own is the last.
int UltimaLinhaCom(const platform::db::SqlLines& sql, const QString& marker, int from)
{
    for (int i = sql.Count() - 1; i >= from; --i)
        if (sql[i].contains(marker))
            return i;
    return -1;
}

QString CitaNome(const QString& nome)
{
    QString dobrado = nome;
    dobrado.replace(u'"', QStringLiteral("\"\""));
    return u'"' + dobrado + u'"';
}

// Tries base, then base1, base2 and so on. Case is ignored, so a caller's :pesquisa_valor makes
// PESQUISA_VALOR taken and the result is PESQUISA_VALOR1.
QString NomeParametroLivre(const QString& sql, const QString& base)
{
    const QStringList usados = platform::db::ParseSqlParameters(sql).names;
    const auto usado = [&usados](const QString& nome) { return usados.contains(nome, Qt::CaseInsensitive); };
    QString nome = base;
    for (int n = 1; usado(nome); ++n)
        nome = base + QString::number(n);
    return nome;
}

Predicado MontaPredicado(const QString& operador, const QString& valor, const QString& parametro)
{
    const QString palavra = valor.trimmed();
    const QString marcador = u':' + parametro;
    // An empty word is accepted: the value is then "%%", which matches any text that is not null.
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + marcador, u'%' + palavra + u'%'};
    if (operador == QLatin1String("Iniciado"))
        return {QStringLiteral("LIKE ") + marcador, palavra + u'%'};
    if (operador == QLatin1String("Finalizado"))
        return {QStringLiteral("LIKE ") + marcador, u'%' + palavra};
    static const QStringList comparacoes = {QStringLiteral("="),  QStringLiteral("<"), QStringLiteral("<="),
                                            QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    // The operator enters the SQL text only after matching this fixed list.
    if (comparacoes.contains(operador))
        return {operador + u' ' + marcador, palavra};
    throw platform::Exception(QStringLiteral("Operador de pesquisa desconhecido: \"%1\".").arg(operador));
}

QString ExpressaoTexto(platform::db::FieldType tipo, const QString& coluna)
{
    using platform::db::FieldType;
    switch (tipo) {
    case FieldType::String:
    case FieldType::Memo: return coluna;
    case FieldType::Date: return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(coluna);
    case FieldType::DateTime: return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(coluna);
    default: return QStringLiteral("CAST(%1 AS text)").arg(coluna);
    }
}

namespace {

// How the data layer shows a server name: a name without capitals was
// unquoted and is shown in upper case.
QString NomeMostrado(const QString& nomeServidor)
{
    return nomeServidor == nomeServidor.toLower() ? nomeServidor.toUpper() : nomeServidor;
}

}  // namespace

// Sends the query's current text, search clause included, so the parameters in it need their
// values here as well.
QStringList NomesColunasServidor(platform::db::Query& query)
{
    platform::db::Database* database = query.GetDatabase();
    if (!database)
        return {};
    const platform::db::ParsedSql parsed = platform::db::ParseSqlParameters(query.SQL().Text());
    std::vector<platform::db::BoundValue> valores;
    for (const QString& nome : parsed.names)
        valores.push_back(query.ParamByName(nome)->Bind());
    QStringList nomes;
    try {
        // LIMIT 0 lets the server describe the columns without reading a row.
        const auto resultado =
            database->Execute(QStringLiteral("SELECT * FROM (\n%1) korva_colunas LIMIT 0").arg(parsed.text), valores);
        for (int i = 0; i < PQnfields(resultado.get()); ++i)
            nomes << QString::fromUtf8(PQfname(resultado.get(), i));
    } catch (const platform::EDatabaseError&) {
        return {};  // the statement's own open reports what is wrong with it
    }
    return nomes;
}

// NOME becomes "nome" when the server has nome, but stays "NOME" when the column was created in
// capitals. Nome is quoted as it is, with no trip to the server. When no name matches or the
// description failed, lower case is assumed, as the server does for unquoted names.
QString ColunaSql(platform::db::Query& query, const QString& campo)
{
    // A name with small letters is the server's own, quoted or not.
    if (campo != campo.toUpper() || campo == campo.toLower())
        return CitaNome(campo);
    for (const QString& nome : NomesColunasServidor(query))
        if (NomeMostrado(nome) == campo)
            return CitaNome(nome);
    return CitaNome(campo.toLower());
}

}  // namespace korva
