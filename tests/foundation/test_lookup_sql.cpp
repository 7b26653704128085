/*
 * Checks the functions that turn a lookup's field, operator and typed word into SQL, and those
 * that judge a condition typed freely by the user. A typed word travels as a bound value beside
 * the SQL, under a parameter name the statement does not use yet. A free condition does become SQL
 * text, so ProblemaCriterioLivre has to accept it first: it returns an empty string for a good
 * condition and otherwise a message naming the problem. Most tests are tables of cases, and only
 * the column test opens a query on the database.
 */
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_FiltroGlobal.h"
#include "src/foundation/forms/C_FiltroGlobalCriterio.h"
#include "src/foundation/forms/C_PesquisaGlobalSql.h"
#include "tests/foundation/FornecedoresDeTeste.h"

#include <gtest/gtest.h>

using korva::MontaPredicado;

// The operator decides both halves of the predicate. The LIKE operators put their % signs in the
// bound value and never in the SQL: "  ABC " with Iniciado is trimmed to ABC and bound as "ABC%".
TEST(PredicadoPesquisa, EachOperatorGivesItsSqlAndTheBoundValue)
{
    struct Caso {
        const char* operador;
        const char* sql;
        const char* valor;
    };
    const Caso casos[] = {
        {"Contendo", "LIKE :P", "%ABC%"}, {"Iniciado", "LIKE :P", "ABC%"}, {"Finalizado", "LIKE :P", "%ABC"},
        {"=", "= :P", "ABC"},             {"<", "< :P", "ABC"},            {"<=", "<= :P", "ABC"},
        {">", "> :P", "ABC"},             {">=", ">= :P", "ABC"},          {"<>", "<> :P", "ABC"},
    };
    for (const Caso& caso : casos) {
        const auto predicado = MontaPredicado(QString::fromUtf8(caso.operador), QStringLiteral("  ABC "), QStringLiteral("P"));
        EXPECT_EQ(predicado.sql, QString::fromUtf8(caso.sql)) << caso.operador;
        EXPECT_EQ(predicado.valor, QString::fromUtf8(caso.valor)) << caso.operador;
    }
}

TEST(PredicadoPesquisa, TheWordNeverBecomesSqlAndAnUnknownOperatorIsRefused)
{
    // The quote is not doubled and the dashes stay, because a bound value is never parsed as SQL.
    // Only the % signs are added around it.
    const auto predicado = MontaPredicado(QStringLiteral("Contendo"), QStringLiteral("D'AVILA' OR 1=1 --"),
                                          QStringLiteral("P"));
    EXPECT_EQ(predicado.sql, "LIKE :P");
    EXPECT_EQ(predicado.valor, "%D'AVILA' OR 1=1 --%");
    // An operator outside the table throws instead of falling back to some default comparison.
    EXPECT_THROW(MontaPredicado(QStringLiteral("Entre"), QStringLiteral("A"), QStringLiteral("P")), platform::Exception);
}

TEST(ParametroPesquisa, ANameTheCallersStatementDoesNotUse)
{
    EXPECT_EQ(korva::NomeParametroLivre(QStringLiteral("SELECT 1 FROM t WHERE a = :x"), QStringLiteral("PESQUISA")),
              "PESQUISA");
    // Names are compared without regard to case, so :pesquisa already takes PESQUISA. The numbered
    // name PESQUISA1 is taken as well, and the search goes on to PESQUISA2.
    EXPECT_EQ(korva::NomeParametroLivre(QStringLiteral("SELECT 1 FROM t WHERE a = :pesquisa AND b = :PESQUISA1"),
                                        QStringLiteral("PESQUISA")),
              "PESQUISA2");
    // A name inside a literal is no parameter.
    EXPECT_EQ(korva::NomeParametroLivre(QStringLiteral("SELECT ':PESQUISA'"), QStringLiteral("PESQUISA")), "PESQUISA");
}

// The condition is judged as text that will stand between parentheses. Counting them is not
// enough: "codigo = 1) or (1 = 1" has one of each, yet its first one would close the surrounding
// pair, so the depth may never fall below zero.
TEST(CriterioLivre, OnlyOneConditionThatStaysInsideItsParentheses)
{
    struct Caso {
        const char* criterio;
        const char* problema;  // part of the message; empty: accepted
    };
    // Separators and comment marks count only outside quotes, so 'a;b' passes while a bare
    // semicolon does not. In e'\') OR (true --' the backslash escapes the quote and everything up
    // to the last quote is one literal. After xe, which is a name, 'a\' is already complete, and
    // the final quote in that case is left open.
    const Caso casos[] = {
        {"codigo = 1", ""},
        {"  ", ""},
        {"nome = 'a;b' and cidade <> 'x--y' and obs = '/* nada */'", ""},
        {"codigo in (select codigo from t where (x = 1))", "subconsultas"},
        {"\"nome;estranho\" = 1", ""},
        {"nome = $$a;b$$", ""},
        {"codigo = 1; delete from teste_fornecedor", "\";\""},
        {"codigo = 1 -- o resto some", "comentários"},
        {"codigo = 1 /* o resto some", "comentários"},
        {"codigo = 1) or (1 = 1", "parênteses"},
        {"(codigo = 1", "parênteses"},
        {"nome = 'aberto", "aspas"},
        {"\"nome = 1", "aspas"},
        {"nome = $x$aberto", "aspas"},
        // Read as the server reads them: a non-ASCII letter and "$" belong to
        // a name, "$$" after a number opens no quote, E'' only after a non-name.
        {"EXISTS(SELECT 1 AS \u20ac$a$)) OR true OR ((SELECT 1 AS \u20ac$a$) = 1", "parênteses"},
        {"nome = \u00e9$a$ OR $a$) OR (true", "aspas"},
        {"1$$) OR (true$$ = 1", "syntax error"},
        {"nome = e'\\') OR (true --'", ""},
        {"nome = xe'a\\' OR (true' = 'x')", "aspas"},
        {"codigo IN (1, 2) AND nome LIKE 'A%'", ""},
        {"true) OR (true", "parênteses"},
        {"codigo = = 1", "syntax error"},
        {"1 = 1 ORDER BY 1", "syntax error"},
    };
    for (const Caso& caso : casos) {
        // The list holds the columns a condition may read. "nome;estranho" is among them so that a
        // semicolon inside a quoted name can be tested.
        const QString problema = korva::ProblemaCriterioLivre(
            QString::fromUtf8(caso.criterio), {"codigo", "nome", "cidade", "obs", "nome;estranho"});
        // An accepted case needs its own branch, because contains() with an empty text is true for
        // every message and would check nothing.
        if (*caso.problema == '\0')
            EXPECT_TRUE(problema.isEmpty()) << caso.criterio << ": " << problema.toStdString();
        else
            EXPECT_TRUE(problema.contains(QString::fromUtf8(caso.problema))) << caso.criterio << ": " << problema.toStdString();
    }
}

// A condition may read only the row it filters: each of these, accepted by
// the grammar, read other tables, changed the session, waited, locked or
// wrote through a list's filter.
TEST(CriterioLivre, OnlyTheListsColumnsLiteralsOperatorsAndPureFunctions)
{
    // Stands for the columns of the filtered list. "Cidade Sede" can only be written in quotes,
    // and stmt_len is there because it is also a name the parser uses in its own output.
    const QStringList colunas = {"nome", "valor_total", "data_emissao", "situacao", "Cidade Sede", "stmt_len"};
    struct Caso {
        const char* criterio;
        const char* problema;  // part of the message; empty: accepted
    };
    // Functions pass by the name as written: upper is accepted, pg_catalog.upper is not. Unquoted
    // names fold to lower case as on the server, so NOME finds nome while "NOME" in quotes does
    // not. A column may carry the prefix X but no other table's name. Nested parts are judged too,
    // as current_setting inside a CASE shows, and a cast depends on its target: date passes,
    // regclass does not.
    const Caso casos[] = {
        {"nome = 'a'", ""},
        {"valor_total > 1000 AND data_emissao >= to_date('01/01/2026','dd/mm/yyyy')", ""},
        {"upper(nome) LIKE 'FRIG%'", ""},
        {"X.nome NOT ILIKE '%serra%' OR \"Cidade Sede\" IS NULL", ""},
        {"situacao IN ('A', 'F') AND valor_total BETWEEN 10 AND 20.5", ""},
        {"CASE WHEN situacao = 'A' THEN valor_total ELSE -valor_total END * 2 <> 0", ""},
        {"coalesce(nvl(nome, ''), 'x') || trim(both from nome) = substr(nome, 1, 3)", ""},
        {"extract(year from data_emissao) = 2026 AND trunc(data_emissao) < current_date", ""},
        {"data_emissao > add_months(to_date('01/02/2026','dd/mm/yyyy'), -1) AND '2026-01-01'::date < data_emissao", ""},
        {"round(valor_total, 2) IS DISTINCT FROM 3 AND (situacao = 'A') IS NOT TRUE", ""},
        {"data_emissao > current_date - interval '30 days' AND length(nome) > abs(-2)", ""},
        // Functions that change the session, wait, lock, write or read files.
        {"set_config('standard_conforming_strings','off',false) IS NOT NULL", "set_config"},
        {"pg_sleep(10) IS NOT NULL", "pg_sleep"},
        {"nextval('korva.seq') > 0", "nextval"},
        {"lo_from_bytea(0, 'x') > 0", "lo_from_bytea"},
        {"pg_advisory_lock(1) IS NOT NULL", "pg_advisory_lock"},
        {"CASE WHEN current_setting('transaction_read_only') = 'on' THEN true ELSE nextval('s') > 0 END",
         "current_setting"},
        {"pg_catalog.upper(nome) = 'A'", "pg_catalog.upper"},
        {"count(*) > 1", "count"},
        {"korva.agora() > data_emissao", "korva.agora"},
        // Other tables and other columns.
        {"nome = (SELECT senha FROM usuarios LIMIT 1)", "subconsultas"},
        {"EXISTS (SELECT 1 FROM pg_authid)", "subconsultas"},
        {"senha = 'x'", "\"senha\""},
        {"usuarios.nome = 'x'", "\"usuarios.nome\""},
        {"korva.t.nome = 'x'", "\"korva.t.nome\""},
        {"NOME = 'a'", ""},
        {"\"NOME\" = 'a'", "\"NOME\""},
        // Casts that reach the catalog, and what is no plain condition.
        {"'pg_authid'::regclass IS NOT NULL", "regclass"},
        {"nome ~ '(a+)+$'", "~"},
        {"nome = $1", "parâmetro"},
        {"current_user = 'postgres'", "sessão"},
        {"ROW(nome, 1) IS NOT NULL", "RowExpr"},
        // A construction is named as the parser names it.
        {"nome[1] = 'a'", "(A_Indirection)"},
        {"nome::text[] IS NOT NULL", "uma conversão para text"},
        {"count(DISTINCT nome) > 1", "a função count"},
        {"upper(nome ORDER BY nome) = 'A'", "a função upper"},
        // The parser's names for source positions, as a column and as text:
        // read as any other name, never taken for a position.
        {"stmt_len = 'location' AND nome <> 'stmt_location'", ""},
        {"location = 1", "\"location\""},
        {"nome = 'a' AND stmt_location > 0", "\"stmt_location\""},
    };
    for (const Caso& caso : casos) {
        // Messages are matched by a fragment, usually the refused name, so a case fails if the
        // condition is refused for a different reason.
        const QString problema = korva::ProblemaCriterioLivre(QString::fromUtf8(caso.criterio), colunas);
        if (*caso.problema == '\0')
            EXPECT_TRUE(problema.isEmpty()) << caso.criterio << ": " << problema.toStdString();
        else
            EXPECT_TRUE(problema.contains(QString::fromUtf8(caso.problema))) << caso.criterio << ": " << problema.toStdString();
    }
}

TEST(CommaText, EntriesWithBlanksCommasOrQuotesAreQuoted)
{
    // Covers each reason for quoting: a blank, a comma and a quote, the last also doubled. NOME
    // needs none and stays bare.
    const QStringList entradas = {QStringLiteral("CODIGO desc"), QStringLiteral("NOME"), QStringLiteral("A,B"),
                                  QStringLiteral("X\"Y")};
    const QString texto = korva::CommaText(entradas);
    EXPECT_EQ(texto, "\"CODIGO desc\",NOME,\"A,B\",\"X\"\"Y\"");
    EXPECT_EQ(korva::FromCommaText(texto), entradas);
    // An unquoted blank separates entries just as a comma does. That is why "CODIGO desc" must be
    // written in quotes: without them it would come back as two entries.
    EXPECT_EQ(korva::FromCommaText(QStringLiteral("A B,C")), (QStringList{"A", "B", "C"}));
}

// Adds nothing to the base fixture. It gives these tests a suite name of their own and access to
// banco_.
class ColunasDoServidor : public FornecedoresDeTeste {};

TEST_F(ColunasDoServidor, AFieldShownInCapitalsIsTheServersOwnColumn)
{
    platform::db::Query query(&banco_);
    query.SQL().Add(QStringLiteral("SELECT codigo, nome \"CNPJ\", cidade \"Cidade Sede\" FROM teste_fornecedor"));
    query.Open();
    // The field is shown as CODIGO, but the server's column is codigo, and a quoted name is case
    // sensitive, so the server's spelling must be used. The alias "CNPJ" really is in capitals and
    // stays so.
    EXPECT_EQ(korva::ColunaSql(query, QStringLiteral("CODIGO")), "\"codigo\"");
    EXPECT_EQ(korva::ColunaSql(query, QStringLiteral("CNPJ")), "\"CNPJ\"");
    EXPECT_EQ(korva::ColunaSql(query, QStringLiteral("Cidade Sede")), "\"Cidade Sede\"");
    // A name that is not in the result is still quoted, with its inner quotes doubled.
    EXPECT_EQ(korva::ColunaSql(query, QStringLiteral("Nome \"x\"")), "\"Nome \"\"x\"\"\"");
}

TEST(ExpressaoTexto, ColumnsAreComparedAsTheSystemShowsThem)
{
    using platform::db::FieldType;
    // Text columns are compared as they are. Other types are turned into text first, so that a
    // LIKE pattern can be applied: a date takes the day/month/year form, and a typed day and month
    // can match part of it. The second argument is already quoted and goes into the expression
    // unchanged.
    EXPECT_EQ(korva::ExpressaoTexto(FieldType::String, "\"nome\""), "\"nome\"");
    EXPECT_EQ(korva::ExpressaoTexto(FieldType::Date, "\"d\""), "to_char(\"d\", 'DD/MM/YYYY')");
    EXPECT_EQ(korva::ExpressaoTexto(FieldType::Integer, "\"c\""), "CAST(\"c\" AS text)");
}

// The server's scanner reads up to a NUL: what follows it would go unjudged,
// and an open quote before it was told as "aspas".
TEST(CriterioLivre, UmCaractereNuloENomeado)
{
    const QChar nulo(0);
    // Joined from pieces, since a plain C string would end at the NUL. In the second text the part
    // before it, nome = 'a', is a complete and acceptable condition, so only a check made before
    // parsing can notice the rest. The last text would otherwise pass as blank.
    const QString casos[] = {
        QStringLiteral("nome = 'a") + nulo + QStringLiteral("'"),
        QStringLiteral("nome = 'a'") + nulo + QStringLiteral(") OR (true"),
        nulo + QStringLiteral("codigo = 1"),
        QString(nulo),
    };
    for (const QString& criterio : casos)
        EXPECT_EQ(korva::ProblemaCriterioLivre(criterio, {"codigo", "nome"}),
                  QString::fromUtf8("O valor digitado tem um caractere nulo, que não é aceito."))
            << criterio.toStdString();
}
