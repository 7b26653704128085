/*
 * Returns the SQL texts that read template models, their parameters and their queries; nothing is
 * run here, and the named parameters are left to be bound. Only DescricaoVisivel and
 * ModelosVisiveis test the user's group, through the shared kVisivel tail. The others go by the
 * model's key alone, so a caller that needs the test has to use one of those two first.
 */
#include "src/printing/documents/SQLModeloDocumento.h"

namespace korva::impressao::sqlmodelo {

namespace {
// Visibility is kept as the models were always shared: by group membership,
// the member's name compared with LIKE to the connected user.
const char* const kVisivel =
    " FROM KORVA.MODELO_DOCUMENTO MODELO"
    " JOIN KORVA.GRUPO_DOCUMENTO_PASTA PASTA ON PASTA.ID_GRUPO_DOCUMENTO_PASTA = MODELO.ID_GRUPO_DOCUMENTO_PASTA"
    " JOIN KORVA.GRUPO_DOCUMENTO_USUARIO GRUPO ON GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO"
    " WHERE GRUPO.USUARIO LIKE TRIM(USER)";
}  // namespace

QString DescricaoVisivel()
{
    // kVisivel ends inside its WHERE clause, so the id test joins on with AND. Several group rows
    // can lead to the same model; LIMIT 1 keeps one.
    return QStringLiteral("/*PRG #7730*/ SELECT MODELO.DESCRICAO") + QLatin1String(kVisivel)
           + QStringLiteral(" AND MODELO.ID_MODELO_DOCUMENTO = :ID LIMIT 1");
}

QString ModelosVisiveis()
{
    // DISTINCT removes the repeats of a model that the user reaches through more than one group
    // row; ORDER BY 1 sorts by the code.
    return QStringLiteral("/*PRG #7730*/ SELECT DISTINCT MODELO.ID_MODELO_DOCUMENTO \"Código\", MODELO.DESCRICAO \"Descrição\"")
           + QLatin1String(kVisivel) + QStringLiteral(" ORDER BY 1");
}

QString Modelo()
{
    return QStringLiteral("/*PRG #7730*/ SELECT ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, MODELO"
                          " FROM KORVA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :ID");
}

QString ParametrosVisiveis()
{
    // A null PARAMETRO_INTERNO counts as 0, so such a parameter is shown.
    return QStringLiteral("/*PRG #7730*/ SELECT M.TIPO TIPO_MODELO, P.*"
                          " FROM KORVA.MODELO_DOCUMENTO M JOIN KORVA.MODELO_DOCUMENTO_PARAMETRO P"
                          " ON P.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO"
                          " WHERE M.ID_MODELO_DOCUMENTO = :ID AND COALESCE(P.PARAMETRO_INTERNO, 0) = 0"
                          " ORDER BY P.ORDEM");
}

QString TodosParametros()
{
    return QStringLiteral("/*PRG #7730*/ SELECT P.* FROM KORVA.MODELO_DOCUMENTO_PARAMETRO P"
                          " WHERE P.ID_MODELO_DOCUMENTO = :ID ORDER BY P.ORDEM");
}

QString QueriesDoModelo()
{
    // Queries without a master sort as 0 and come first, then the details grouped by master id.
    // The LEFT JOIN keeps the masters, with NOME_MASTER null.
    return QStringLiteral("/*PRG #7730*/ SELECT Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, Q.ID_QUERY_MASTER,"
                          " M.NOME NOME_MASTER"
                          " FROM KORVA.MODELO_DOCUMENTO_QUERY Q"
                          " LEFT JOIN KORVA.MODELO_DOCUMENTO_QUERY M ON M.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER"
                          " WHERE Q.ID_MODELO_DOCUMENTO = :ID AND COALESCE(Q.PESQUISA, 0) = 0"
                          " ORDER BY COALESCE(Q.ID_QUERY_MASTER, 0), Q.ID_MODELO_DOCUMENTO_QUERY");
}

QString QueriesMestre()
{
    return QStringLiteral("/*PRG #7730*/ SELECT Q.NOME FROM KORVA.MODELO_DOCUMENTO_QUERY Q"
                          " WHERE Q.ID_MODELO_DOCUMENTO = :ID AND COALESCE(Q.PESQUISA, 0) = 0"
                          " AND COALESCE(Q.ID_QUERY_MASTER, 0) = 0 ORDER BY Q.ID_MODELO_DOCUMENTO_QUERY");
}

QString SQLPesquisa()
{
    // The parameter's own link picks the query, so PESQUISA is not tested here; names match
    // whatever their case.
    return QStringLiteral("/*PRG #7730*/ SELECT Q.COMANDO_SQL FROM KORVA.MODELO_DOCUMENTO_PARAMETRO P"
                          " JOIN KORVA.MODELO_DOCUMENTO_QUERY Q ON Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY"
                          " WHERE P.ID_MODELO_DOCUMENTO = :ID AND upper(P.NOME) = upper(:NOME)");
}

}  // namespace korva::impressao::sqlmodelo
