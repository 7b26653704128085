// The filter's free condition: whatever the check accepts, the server's own
// parser reads inside the statement the dialog builds as one SELECT whose
// WHERE is the user's expression AND the caller's condition, never more.
#include "fuzz/FuzzText.h"
#include "src/foundation/core/CriterioLivre.h"

#include <nlohmann/json.hpp>
#include <pg_query.h>

#include <QStringList>

#include <set>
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

const QStringList kColunas = {QStringLiteral("codigo"), QStringLiteral("nome"), QStringLiteral("valor_total"),
                               QStringLiteral("data_emissao")};

// What may appear under an accepted condition, re-read here apart from the
// check: a call outside these, a subselect or a parameter could read another
// table or change the session for the conditions after it.
void SoLeALinha(const Json& no, const QString& criterio)
{
    static const std::set<std::string> funcoes = {
        "upper", "lower", "trim", "btrim", "ltrim", "rtrim", "substr", "substring", "length", "nvl", "trunc", "round",
        "to_date", "to_char", "to_number", "abs", "add_months", "last_day", "next_day", "months_between", "extract"};
    if (no.is_array()) {
        for (const Json& item : no)
            SoLeALinha(item, criterio);
        return;
    }
    if (!no.is_object())
        return;
    for (const auto& [chave, valor] : no.items()) {
        if (chave == "SubLink" || chave == "ParamRef" || chave == "RangeVar")
            Achado("an accepted condition reads beyond its row", criterio);
        if (chave == "FuncCall") {
            const Json& nome = valor["funcname"];
            const std::string ultimo = nome.back()["String"]["sval"];
            if (!funcoes.count(ultimo) || (nome.size() == 2 && nome[0]["String"]["sval"] != "pg_catalog") || nome.size() > 2)
                Achado("an accepted condition calls a function outside the list", criterio);
        }
        SoLeALinha(valor, criterio);
    }
}

// The caller's condition as the parser reads it: the same for every input,
// so parsed once for the whole run.
const Json& CondicaoDoChamador()
{
    static const Json chamador = Conjuncoes(Where("SELECT 1 WHERE (c = 424242)", QStringLiteral("c = 424242")));
    return chamador;
}

// Whether the check accepts the condition; an accepted one is then read by
// the server's parser.
bool ConfereUma(const QString& criterio)
{
    const bool aceito = korva::ProblemaCriterioLivre(criterio, kColunas).isEmpty();
    if (criterio.trimmed().isEmpty() || !aceito)
        return aceito;
    const std::string texto = criterio.toStdString();
    // The user's expression alone, and as the dialog writes it before the
    // caller's condition.
    const Json sozinho = Where("SELECT 1 WHERE (" + texto + ")", criterio);
    const Json where =
        Where("SELECT * FROM ( SELECT 1 AS c) X where (" + texto + ") AND (c = 424242) order by 1", criterio);
    if (sozinho.is_null() || where.is_null())
        Achado("an accepted condition is not one SELECT", criterio);
    Json esperado = Conjuncoes(sozinho);
    const Json& chamador = CondicaoDoChamador();
    esperado.insert(esperado.end(), chamador.begin(), chamador.end());
    if (Conjuncoes(where) != esperado)
        Achado("an accepted condition escapes its parentheses", criterio);
    SoLeALinha(sozinho, criterio);
    return aceito;
}

}  // namespace

// Every input allocates much: two frames of the allocation and release
// stacks keep the long run fast; a finding is replayed with
// ASAN_OPTIONS=malloc_context_size=30 for the whole stacks.
extern "C" const char* __asan_default_options() { return "malloc_context_size=2"; }

// A few conditions of a filter line's length each.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    TamanhoMaximoPadrao(argc, argv, "-max_len=512");
    return 0;
}

// The input is a sequence of conditions, one after another on the same
// session as a user would try them, separated by 0x1E; each may span lines.
// Every accepted one must be one condition that reads only its row, whatever
// came before, and the verdict on the first must not change after the rest.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    // A typed text holds no NUL: the fuzzer's NULs become line breaks, so
    // its inputs are the multi-line texts a user may paste.
    QString texto = TextoDosBytes(dados, tamanho);
    texto.replace(QChar(0), QChar(u'\n'));
    const QStringList criterios = texto.split(QChar(0x1E));
    // The first is checked before any other, so its verdict there is the one
    // the later check must repeat.
    const bool primeiroAceito = ConfereUma(criterios.first());
    for (qsizetype i = 1; i < criterios.size(); ++i)
        ConfereUma(criterios[i]);
    if (korva::ProblemaCriterioLivre(criterios.first(), kColunas).isEmpty() != primeiroAceito)
        Achado("the verdict on a condition changed after others", criterios.first());
    return 0;
}
