#include "src/foundation/core/CriterioLivre.h"

#include <QRandomGenerator>

#include <nlohmann/json.hpp>
#include <pg_query.h>
#include <pg_query/pg_query.pb-c.h>

#include <memory>
#include <string>

namespace korva {

namespace {

using Json = nlohmann::json;

const QString kAspasAbertas = QStringLiteral("O critério tem aspas que não foram fechadas.");
const QString kPontoEVirgula =
    QStringLiteral("O critério não pode conter \";\": escreva uma única condição, sem outros comandos.");
const QString kComentarios = QStringLiteral("O critério não pode conter comentários (\"--\" ou \"/*\").");
const QString kParenteses = QStringLiteral("Os parênteses do critério não estão balanceados.");
const QString kUmaCondicao =
    QStringLiteral("O critério deve ser uma única condição, que fique dentro dos seus parênteses.");

struct LiberaLeitura {
    void operator()(PgQuery__ScanResult* r) const { pg_query__scan_result__free_unpacked(r, nullptr); }
};

// The server's tokens: what is a literal, a comment or a parenthesis.
QString ProblemaNosTokens(const std::string& texto)
{
    const PgQueryScanResult leitura = pg_query_scan(texto.c_str());
    QString problema;
    if (leitura.error) {
        const QString erro = QString::fromUtf8(leitura.error->message);
        problema = erro.contains(QLatin1String("comment")) ? kComentarios
                   : erro.contains(QLatin1String("unterminated")) ? kAspasAbertas
                                                                  : erro;
    } else {
        const std::unique_ptr<PgQuery__ScanResult, LiberaLeitura> tokens(pg_query__scan_result__unpack(
            nullptr, leitura.pbuf.len, reinterpret_cast<const uint8_t*>(leitura.pbuf.data)));
        int profundidade = 0;
        for (size_t i = 0; tokens && i < tokens->n_tokens && problema.isEmpty(); ++i) {
            switch (tokens->tokens[i]->token) {
            case PG_QUERY__TOKEN__ASCII_59: problema = kPontoEVirgula; break;
            case PG_QUERY__TOKEN__SQL_COMMENT:
            case PG_QUERY__TOKEN__C_COMMENT: problema = kComentarios; break;
            case PG_QUERY__TOKEN__ASCII_40: ++profundidade; break;
            case PG_QUERY__TOKEN__ASCII_41:
                if (--profundidade < 0)
                    problema = kParenteses;
                break;
            default: break;
            }
        }
        if (!tokens)
            problema = kUmaCondicao;
        else if (problema.isEmpty() && profundidade != 0)
            problema = kParenteses;
    }
    pg_query_free_scan_result(leitura);
    return problema;
}

// The statement's tree without source positions, or the parser's error.
Json Arvore(const std::string& sql, QString& erro)
{
    const PgQueryParseResult resultado = pg_query_parse(sql.c_str());
    Json arvore;
    if (resultado.error)
        erro = QString::fromUtf8(resultado.error->message);
    else
        arvore = Json::parse(resultado.parse_tree, nullptr, false);
    pg_query_free_parse_result(resultado);
    return arvore;
}

void TiraPosicoes(Json& no)
{
    if (no.is_object()) {
        no.erase("location");
        no.erase("stmt_location");
        no.erase("stmt_len");
        for (auto& [chave, valor] : no.items())
            TiraPosicoes(valor);
    } else if (no.is_array()) {
        for (Json& item : no)
            TiraPosicoes(item);
    }
}

// The WHERE's three conjuncts of the one SELECT of a tree, or null.
Json* Conjuncoes(Json& arvore)
{
    if (!arvore.is_object() || !arvore.contains("stmts") || arvore["stmts"].size() != 1)
        return nullptr;
    Json& select = arvore["stmts"][0]["stmt"];
    if (!select.contains("SelectStmt"))
        return nullptr;
    Json& where = select["SelectStmt"]["whereClause"];
    if (!where.contains("BoolExpr") || where["BoolExpr"]["boolop"] != "AND_EXPR" ||
        where["BoolExpr"]["args"].size() != 3)
        return nullptr;
    return &where["BoolExpr"]["args"];
}

}  // namespace

QString ProblemaCriterioLivre(const QString& criterio)
{
    const std::string texto = criterio.toStdString();
    if (QString problema = ProblemaNosTokens(texto); !problema.isEmpty())
        return problema;
    if (criterio.trimmed().isEmpty())
        return {};  // no condition of the user's

    // The condition between two of the caller's, named so that the text
    // cannot name them: the tree must be the same SELECT as with a plain
    // column in its place.
    const std::string marca = "korva_" + std::to_string(QRandomGenerator::global()->generate64());
    const auto envolve = [&](const std::string& meio) {
        return "SELECT 1 WHERE " + marca + "_antes AND (" + meio + ") AND " + marca + "_depois";
    };
    QString erro;
    Json lido = Arvore(envolve(texto), erro);
    if (!erro.isEmpty())
        return erro;
    QString semErro;
    Json referencia = Arvore(envolve(marca + "_meio"), semErro);
    Json* argumentos = Conjuncoes(lido);
    Json* esperados = Conjuncoes(referencia);
    if (!argumentos || !esperados)
        return kUmaCondicao;
    (*argumentos)[1] = (*esperados)[1];
    TiraPosicoes(lido);
    TiraPosicoes(referencia);
    return lido == referencia ? QString() : kUmaCondicao;
}

}  // namespace korva
