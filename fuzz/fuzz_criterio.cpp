// The filter's free condition: whatever the check accepts, the server's own
// parser reads inside the statement the dialog builds as one SELECT whose
// WHERE is the user's expression AND the caller's condition, never more.
#include "fuzz/FuzzText.h"
#include "src/foundation/core/CriterioLivre.h"

#include <nlohmann/json.hpp>
#include <pg_query.h>

#include <string>

namespace {

using Json = nlohmann::json;

void TiraPosicoes(Json& no)
{
    if (no.is_object()) {
        no.erase("location");
        for (auto& [chave, valor] : no.items())
            TiraPosicoes(valor);
    } else if (no.is_array()) {
        for (Json& item : no)
            TiraPosicoes(item);
    }
}

// The WHERE of the one SELECT of a statement; null when it is anything else.
Json Where(const std::string& sql, const QString& criterio)
{
    const PgQueryParseResult resultado = pg_query_parse(sql.c_str());
    if (resultado.error) {
        const QString erro = QString::fromUtf8(resultado.error->message);
        pg_query_free_parse_result(resultado);
        Achado("an accepted condition does not parse", criterio + QStringLiteral(" / ") + erro);
    }
    Json arvore = Json::parse(resultado.parse_tree);
    pg_query_free_parse_result(resultado);
    TiraPosicoes(arvore);
    const Json& stmts = arvore["stmts"];
    if (stmts.size() != 1 || !stmts[0]["stmt"].contains("SelectStmt"))
        return nullptr;
    return stmts[0]["stmt"]["SelectStmt"]["whereClause"];
}

// A condition's conjuncts as the parser joins them.
Json Conjuncoes(const Json& expressao)
{
    if (expressao.contains("BoolExpr") && expressao["BoolExpr"]["boolop"] == "AND_EXPR")
        return expressao["BoolExpr"]["args"];
    return Json::array({expressao});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString criterio = TextoDosBytes(dados, tamanho);
    if (criterio.contains(QChar(0)) || criterio.trimmed().isEmpty() || !korva::ProblemaCriterioLivre(criterio).isEmpty())
        return 0;
    const std::string texto = criterio.toStdString();
    // The user's expression alone, and as the dialog writes it before the
    // caller's condition.
    const Json sozinho = Where("SELECT 1 WHERE (" + texto + ")", criterio);
    const Json where =
        Where("SELECT * FROM ( SELECT 1 AS c) X where (" + texto + ") AND (c = 424242) order by 1", criterio);
    if (sozinho.is_null() || where.is_null())
        Achado("an accepted condition is not one SELECT", criterio);
    Json esperado = Conjuncoes(sozinho);
    const Json chamador = Conjuncoes(Where("SELECT 1 WHERE (c = 424242)", criterio));
    esperado.insert(esperado.end(), chamador.begin(), chamador.end());
    if (Conjuncoes(where) != esperado)
        Achado("an accepted condition escapes its parentheses", criterio);
    return 0;
}
