#include "src/foundation/core/CriterioLivre.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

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

// Builds the tree as the library's own reader does, leaving out the source
// positions while reading: they differ with the text around the condition,
// and stripping them afterwards walked and rebuilt every node again.
class LeitorSemPosicoes {
public:
    explicit LeitorSemPosicoes(Json& arvore) : dom_(arvore, false) {}

    bool null() { return Pula() || dom_.null(); }
    bool boolean(bool v) { return Pula() || dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Pula() || dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Pula() || dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return Pula() || dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return Pula() || dom_.string(v); }
    bool binary(Json::binary_t& v) { return Pula() || dom_.binary(v); }
    bool start_object(std::size_t n) { return Entra() || dom_.start_object(n); }
    bool start_array(std::size_t n) { return Entra() || dom_.start_array(n); }
    bool end_object() { return Sai() || dom_.end_object(); }
    bool end_array() { return Sai() || dom_.end_array(); }
    bool key(Json::string_t& chave)
    {
        if (pulando_ > 0)
            return true;
        if (chave == "location" || chave == "stmt_location" || chave == "stmt_len") {
            pulando_ = 1;  // the next value, whole, is left out
            return true;
        }
        return dom_.key(chave);
    }
    template <typename Excecao>
    bool parse_error(std::size_t posicao, const std::string& ultimo, const Excecao& erro)
    {
        return dom_.parse_error(posicao, ultimo, erro);
    }
    bool is_errored() const { return dom_.is_errored(); }

private:
    // A scalar under a left-out key ends the skip; a container deepens it.
    bool Pula()
    {
        if (pulando_ == 0)
            return false;
        if (pulando_ == 1)
            pulando_ = 0;
        return true;
    }
    bool Entra()
    {
        if (pulando_ == 0)
            return false;
        ++pulando_;
        return true;
    }
    bool Sai()
    {
        if (pulando_ == 0)
            return false;
        if (--pulando_ == 1)
            pulando_ = 0;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int pulando_ = 0;  // 0: reading; 1: the next value is left out; more: inside it
};

// The statement's tree without source positions, or the parser's error.
Json Arvore(const std::string& sql, QString& erro)
{
    const PgQueryParseResult resultado = pg_query_parse(sql.c_str());
    Json arvore;
    if (resultado.error) {
        erro = QString::fromUtf8(resultado.error->message);
    } else {
        LeitorSemPosicoes leitor(arvore);
        if (!Json::sax_parse(resultado.parse_tree, &leitor) || leitor.is_errored())
            arvore = Json(Json::value_t::discarded);
    }
    pg_query_free_parse_result(resultado);
    return arvore;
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

std::string MarcaAleatoria() { return "korva_" + std::to_string(QRandomGenerator::global()->generate64()); }

// The caller's frame with a plain column in the user's place, without source
// positions: the same for every check, so parsed once, under a name of its
// own that no message ever shows.
struct ArvoreReferencia {
    std::string Marca;
    Json Arvore;
    Json Meio;  // the column in the user's place
};

const ArvoreReferencia& Referencia()
{
    static const ArvoreReferencia referencia = [] {
        ArvoreReferencia r;
        r.Marca = MarcaAleatoria();
        QString semErro;
        r.Arvore = korva::Arvore(
            "SELECT 1 WHERE " + r.Marca + "_antes AND (" + r.Marca + "_meio) AND " + r.Marca + "_depois", semErro);
        r.Meio = (*Conjuncoes(r.Arvore))[1];
        return r;
    }();
    return referencia;
}

// Gives the check's own names of the caller's columns the reference's names.
void RenomeiaMarca(Json& no, const std::string& de, const std::string& para)
{
    if (no.is_string()) {
        // The separator too: one marker's digits may begin the other's.
        const std::string& texto = no.get_ref<const std::string&>();
        if (texto.size() > de.size() && texto.compare(0, de.size(), de) == 0 && texto[de.size()] == '_')
            no = para + texto.substr(de.size());
    } else if (no.is_structured()) {
        for (auto& item : no)
            RenomeiaMarca(item, de, para);
    }
}

// What a condition may be made of. The condition only narrows the list, so
// it reads the list's own columns and nothing else: no other table, no
// session setting, no lock, no wait, no write.
const QSet<QString> kFuncoes = {
    QStringLiteral("upper"),     QStringLiteral("lower"),          QStringLiteral("trim"),
    QStringLiteral("btrim"),     QStringLiteral("ltrim"),          QStringLiteral("rtrim"),
    QStringLiteral("substr"),    QStringLiteral("substring"),      QStringLiteral("length"),
    QStringLiteral("nvl"),       QStringLiteral("trunc"),          QStringLiteral("round"),
    QStringLiteral("to_date"),   QStringLiteral("to_char"),        QStringLiteral("to_number"),
    QStringLiteral("abs"),       QStringLiteral("add_months"),     QStringLiteral("last_day"),
    QStringLiteral("next_day"),  QStringLiteral("months_between"),
};
// The forms the parser writes as pg_catalog calls (EXTRACT, TRIM(BOTH ...),
// SUBSTRING(... FROM ...)).
const QSet<QString> kFuncoesSintaxeSql = {
    QStringLiteral("extract"), QStringLiteral("btrim"),  QStringLiteral("ltrim"),
    QStringLiteral("rtrim"),   QStringLiteral("substring"),
};
const QSet<QString> kOperadores = {
    QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("<"),  QStringLiteral(">"),
    QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("+"),  QStringLiteral("-"),  QStringLiteral("*"),
    QStringLiteral("/"),  QStringLiteral("%"),  QStringLiteral("||"),
};
const QSet<QString> kTiposExpressao = {
    QStringLiteral("AEXPR_OP"),      QStringLiteral("AEXPR_IN"),          QStringLiteral("AEXPR_LIKE"),
    QStringLiteral("AEXPR_ILIKE"),   QStringLiteral("AEXPR_BETWEEN"),     QStringLiteral("AEXPR_NOT_BETWEEN"),
    QStringLiteral("AEXPR_DISTINCT"), QStringLiteral("AEXPR_NOT_DISTINCT"), QStringLiteral("AEXPR_NULLIF"),
};
const QSet<QString> kOperadoresDeForma = {
    QStringLiteral("~~"), QStringLiteral("!~~"), QStringLiteral("~~*"), QStringLiteral("!~~*"),
    QStringLiteral("BETWEEN"), QStringLiteral("NOT BETWEEN"),
};
const QSet<QString> kTipos = {
    QStringLiteral("date"),    QStringLiteral("timestamp"), QStringLiteral("timestamptz"), QStringLiteral("time"),
    QStringLiteral("numeric"), QStringLiteral("int2"),      QStringLiteral("int4"),        QStringLiteral("int8"),
    QStringLiteral("integer"), QStringLiteral("bigint"),    QStringLiteral("float4"),      QStringLiteral("float8"),
    QStringLiteral("text"),    QStringLiteral("varchar"),   QStringLiteral("bpchar"),      QStringLiteral("bool"),
    QStringLiteral("interval"),
};
const QSet<QString> kValoresDoRelogio = {
    QStringLiteral("SVFOP_CURRENT_DATE"), QStringLiteral("SVFOP_CURRENT_TIMESTAMP"),
    QStringLiteral("SVFOP_LOCALTIMESTAMP"),
};

QString Texto(const Json& valor) { return valor.is_string() ? QString::fromStdString(valor.get<std::string>()) : QString(); }

// The names of a node's String list ("pg_catalog", "btrim").
QStringList Nomes(const Json& lista)
{
    QStringList nomes;
    if (!lista.is_array())
        return nomes;
    for (const Json& item : lista) {
        if (!item.is_object() || !item.contains("String"))
            return {};
        nomes << Texto(item["String"].value("sval", Json()));
    }
    return nomes;
}

QString MensagemPermitido()
{
    return QStringLiteral("Use só colunas da lista, valores, operadores, CASE, IS, IN, BETWEEN, LIKE e as funções "
                          "upper, lower, trim, substr, length, abs, coalesce, nvl, trunc, round, to_date, to_char, "
                          "to_number, extract, add_months, last_day, next_day e months_between.");
}

class ListaPermitida {
public:
    explicit ListaPermitida(const QStringList& colunas) : colunas_(colunas.begin(), colunas.end()) {}

    QString Problema(const Json& no) const
    {
        if (no.is_null())
            return {};
        if (no.is_array()) {
            for (const Json& item : no)
                if (QString p = Problema(item); !p.isEmpty())
                    return p;
            return {};
        }
        if (!no.is_object() || no.size() != 1)
            return Recusa(QStringLiteral("uma construção que não é aceita"));
        const std::string& tipo = no.begin().key();
        const Json& corpo = no.begin().value();
        if (tipo == "A_Const")
            return {};
        if (tipo == "ColumnRef")
            return Coluna(corpo);
        if (tipo == "A_Expr")
            return Expressao(corpo);
        if (tipo == "BoolExpr" || tipo == "CoalesceExpr" || tipo == "List")
            return Problema(corpo.value(tipo == "List" ? "items" : "args", Json()));
        if (tipo == "NullTest" || tipo == "BooleanTest")
            return Problema(corpo.value("arg", Json()));
        if (tipo == "CaseExpr")
            return Primeiro({corpo.value("arg", Json()), corpo.value("args", Json()), corpo.value("defresult", Json())});
        if (tipo == "CaseWhen")
            return Primeiro({corpo.value("expr", Json()), corpo.value("result", Json())});
        if (tipo == "TypeCast")
            return Conversao(corpo);
        if (tipo == "FuncCall")
            return Funcao(corpo);
        if (tipo == "SQLValueFunction") {
            if (kValoresDoRelogio.contains(Texto(corpo.value("op", Json()))))
                return {};
            return Recusa(QStringLiteral("um valor da sessão"));
        }
        if (tipo == "SubLink")
            return QStringLiteral("O critério não pode conter subconsultas (SELECT). ") + MensagemPermitido();
        if (tipo == "ParamRef")
            return Recusa(QStringLiteral("um parâmetro"));
        return Recusa(QStringLiteral("uma construção que não é aceita (%1)").arg(QString::fromStdString(tipo)));
    }

private:
    static QString Recusa(const QString& oQue)
    {
        return QStringLiteral("O critério contém %1. ").arg(oQue) + MensagemPermitido();
    }

    QString Primeiro(std::initializer_list<Json> nos) const
    {
        for (const Json& no : nos)
            if (QString p = Problema(no); !p.isEmpty())
                return p;
        return {};
    }

    QString Coluna(const Json& corpo) const
    {
        const QStringList nomes = Nomes(corpo.value("fields", Json()));
        // The dialog names the list "X": X.coluna is the list's column too.
        const bool daLista = nomes.size() == 1 || (nomes.size() == 2 && nomes[0] == u"x");
        if (nomes.isEmpty() || !daLista || !colunas_.contains(nomes.last()))
            return QStringLiteral("O critério cita \"%1\", que não é uma coluna da lista. ")
                       .arg(nomes.isEmpty() ? QStringLiteral("*") : nomes.join(u'.')) +
                   MensagemPermitido();
        return {};
    }

    QString Expressao(const Json& corpo) const
    {
        const QString tipo = Texto(corpo.value("kind", Json()));
        const QStringList operador = Nomes(corpo.value("name", Json()));
        const bool simples = operador.size() == 1;
        const bool aceito = kTiposExpressao.contains(tipo) && simples &&
                            (kOperadores.contains(operador[0]) || (tipo != u"AEXPR_OP" && kOperadoresDeForma.contains(operador[0])));
        if (!aceito)
            return Recusa(QStringLiteral("o operador %1").arg(operador.isEmpty() ? tipo : operador.join(u'.')));
        return Primeiro({corpo.value("lexpr", Json()), corpo.value("rexpr", Json())});
    }

    QString Conversao(const Json& corpo) const
    {
        const Json tipo = corpo.value("typeName", Json());
        const QStringList nomes = Nomes(tipo.value("names", Json()));
        const bool aceito = !nomes.isEmpty() && nomes.size() <= 2 && (nomes.size() == 1 || nomes[0] == u"pg_catalog") &&
                            kTipos.contains(nomes.last()) && !tipo.contains("arrayBounds") && !tipo.contains("setof");
        if (!aceito)
            return Recusa(QStringLiteral("uma conversão para %1").arg(nomes.join(u'.')));
        return Primeiro({corpo.value("arg", Json()), tipo.value("typmods", Json())});
    }

    QString Funcao(const Json& corpo) const
    {
        const QStringList nomes = Nomes(corpo.value("funcname", Json()));
        const bool sintaxeSql = Texto(corpo.value("funcformat", Json())) == u"COERCE_SQL_SYNTAX";
        const bool aceita = (nomes.size() == 1 && kFuncoes.contains(nomes[0])) ||
                            (nomes.size() == 2 && sintaxeSql && nomes[0] == u"pg_catalog" &&
                             kFuncoesSintaxeSql.contains(nomes[1]));
        // Aggregates, windows and the call forms around them are no condition on a row.
        const bool chamadaSimples = !corpo.contains("agg_order") && !corpo.contains("agg_filter") &&
                                    !corpo.contains("over") && !corpo.value("agg_star", false) &&
                                    !corpo.value("agg_distinct", false) && !corpo.value("func_variadic", false);
        if (!aceita || !chamadaSimples)
            return Recusa(QStringLiteral("a função %1").arg(nomes.isEmpty() ? QStringLiteral("?") : nomes.join(u'.')));
        return Problema(corpo.value("args", Json()));
    }

    QSet<QString> colunas_;
};

}  // namespace

QString ProblemaCriterioLivre(const QString& criterio, const QStringList& colunas)
{
    const std::string texto = criterio.toStdString();
    if (QString problema = ProblemaNosTokens(texto); !problema.isEmpty())
        return problema;
    if (criterio.trimmed().isEmpty())
        return {};  // no condition of the user's

    // The condition between two of the caller's, named so that the text
    // cannot name them: the tree must be the same SELECT as with a plain
    // column in its place.
    const std::string marca = MarcaAleatoria();
    const auto envolve = [&](const std::string& meio) {
        return "SELECT 1 WHERE " + marca + "_antes AND (" + meio + ") AND " + marca + "_depois";
    };
    QString erro;
    Json lido = Arvore(envolve(texto), erro);
    if (!erro.isEmpty())
        return erro;
    Json* argumentos = Conjuncoes(lido);
    if (!argumentos)
        return kUmaCondicao;
    const ArvoreReferencia& referencia = Referencia();
    const Json condicao = std::move((*argumentos)[1]);
    (*argumentos)[1] = referencia.Meio;
    RenomeiaMarca(lido, marca, referencia.Marca);
    if (lido != referencia.Arvore)
        return kUmaCondicao;
    return ListaPermitida(colunas).Problema(condicao);
}

}  // namespace korva
