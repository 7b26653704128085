#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_FiltroGlobal.h"
#include "src/foundation/forms/C_FiltroGlobalCriterio.h"
#include "src/foundation/forms/C_PesquisaGlobalSql.h"
#include "tests/foundation/FornecedoresDeTeste.h"

#include <gtest/gtest.h>

using korva::MontaPredicado;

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
    const auto predicado = MontaPredicado(QStringLiteral("Contendo"), QStringLiteral("D'AVILA' OR 1=1 --"),
                                          QStringLiteral("P"));
    EXPECT_EQ(predicado.sql, "LIKE :P");
    EXPECT_EQ(predicado.valor, "%D'AVILA' OR 1=1 --%");
    EXPECT_THROW(MontaPredicado(QStringLiteral("Entre"), QStringLiteral("A"), QStringLiteral("P")), platform::Exception);
}

TEST(ParametroPesquisa, ANameTheCallersStatementDoesNotUse)
{
    EXPECT_EQ(korva::NomeParametroLivre(QStringLiteral("SELECT 1 FROM t WHERE a = :x"), QStringLiteral("PESQUISA")),
              "PESQUISA");
    EXPECT_EQ(korva::NomeParametroLivre(QStringLiteral("SELECT 1 FROM t WHERE a = :pesquisa AND b = :PESQUISA1"),
                                        QStringLiteral("PESQUISA")),
              "PESQUISA2");
    // A name inside a literal is no parameter.
    EXPECT_EQ(korva::NomeParametroLivre(QStringLiteral("SELECT ':PESQUISA'"), QStringLiteral("PESQUISA")), "PESQUISA");
}

TEST(CriterioLivre, OnlyOneConditionThatStaysInsideItsParentheses)
{
    struct Caso {
        const char* criterio;
        const char* problema;  // part of the message; empty: accepted
    };
    const Caso casos[] = {
        {"codigo = 1", ""},
        {"  ", ""},
        {"nome = 'a;b' and cidade <> 'x--y' and obs = '/* nada */'", ""},
        {"codigo in (select codigo from t where (x = 1))", ""},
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
        const QString problema = korva::ProblemaCriterioLivre(QString::fromUtf8(caso.criterio));
        if (*caso.problema == '\0')
            EXPECT_TRUE(problema.isEmpty()) << caso.criterio << ": " << problema.toStdString();
        else
            EXPECT_TRUE(problema.contains(QString::fromUtf8(caso.problema))) << caso.criterio << ": " << problema.toStdString();
    }
}

TEST(CommaText, EntriesWithBlanksCommasOrQuotesAreQuoted)
{
    const QStringList entradas = {QStringLiteral("CODIGO desc"), QStringLiteral("NOME"), QStringLiteral("A,B"),
                                  QStringLiteral("X\"Y")};
    const QString texto = korva::CommaText(entradas);
    EXPECT_EQ(texto, "\"CODIGO desc\",NOME,\"A,B\",\"X\"\"Y\"");
    EXPECT_EQ(korva::FromCommaText(texto), entradas);
    EXPECT_EQ(korva::FromCommaText(QStringLiteral("A B,C")), (QStringList{"A", "B", "C"}));
}

class ColunasDoServidor : public FornecedoresDeTeste {};

TEST_F(ColunasDoServidor, AFieldShownInCapitalsIsTheServersOwnColumn)
{
    platform::db::Query query(&banco_);
    query.SQL().Add(QStringLiteral("SELECT codigo, nome \"CNPJ\", cidade \"Cidade Sede\" FROM teste_fornecedor"));
    query.Open();
    EXPECT_EQ(korva::ColunaSql(query, QStringLiteral("CODIGO")), "\"codigo\"");
    EXPECT_EQ(korva::ColunaSql(query, QStringLiteral("CNPJ")), "\"CNPJ\"");
    EXPECT_EQ(korva::ColunaSql(query, QStringLiteral("Cidade Sede")), "\"Cidade Sede\"");
    EXPECT_EQ(korva::ColunaSql(query, QStringLiteral("Nome \"x\"")), "\"Nome \"\"x\"\"\"");
}

TEST(ExpressaoTexto, ColumnsAreComparedAsTheSystemShowsThem)
{
    using platform::db::FieldType;
    EXPECT_EQ(korva::ExpressaoTexto(FieldType::String, "\"nome\""), "\"nome\"");
    EXPECT_EQ(korva::ExpressaoTexto(FieldType::Date, "\"d\""), "to_char(\"d\", 'DD/MM/YYYY')");
    EXPECT_EQ(korva::ExpressaoTexto(FieldType::Integer, "\"c\""), "CAST(\"c\" AS text)");
}
