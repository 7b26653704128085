/*
 * Decides whether a condition typed by the user may stand in a list's WHERE, giving an empty text
 * when it may and the message to show when not. Three checks run in order and the first problem
 * ends them. PostgreSQL's scanner looks for semicolons, comments and unbalanced parentheses; its
 * parser then reads the condition between two marker columns, and MesmaArvore compares that tree
 * with a reference; last, ListaPermitida walks the condition's own nodes against sets of accepted
 * functions, operators and types. The parser library returns C structures, which are released here
 * by deleters or explicit free calls.
 */
#include "src/foundation/core/CriterioLivre.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <pg_query.h>
#include <pg_query/pg_query.pb-c.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace korva {

namespace {

const QString kAspasAbertas = QStringLiteral("O critério tem aspas que não foram fechadas.");
const QString kCaractereNulo = QStringLiteral("O valor digitado tem um caractere nulo, que não é aceito.");
const QString kPontoEVirgula =
    QStringLiteral("O critério não pode conter \";\": escreva uma única condição, sem outros comandos.");
const QString kComentarios = QStringLiteral("O critério não pode conter comentários (\"--\" ou \"/*\").");
const QString kParenteses = QStringLiteral("Os parênteses do critério não estão balanceados.");
const QString kUmaCondicao =
    QStringLiteral("O critério deve ser uma única condição, que fique dentro dos seus parênteses.");

// Frees the whole unpacked message. The null allocator means the default one and has to match the
// one given to unpack.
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
        // The unpacked message has its own memory, apart from the scan result that is freed at the
        // end. Unpack gives null when the bytes cannot be read, and that case is refused after the
        // loop.
        const std::unique_ptr<PgQuery__ScanResult, LiberaLeitura> tokens(pg_query__scan_result__unpack(
            nullptr, leitura.pbuf.len, reinterpret_cast<const uint8_t*>(leitura.pbuf.data)));
        int profundidade = 0;
        for (size_t i = 0; tokens && i < tokens->n_tokens && problema.isEmpty(); ++i) {
            switch (tokens->tokens[i]->token) {
            // The token names carry ASCII codes: 59 is ";", 40 is "(" and 41 is ")". A ";" inside
            // a quoted value belongs to the literal's token, so 'a;b' passes.
            case PG_QUERY__TOKEN__ASCII_59: problema = kPontoEVirgula; break;
            case PG_QUERY__TOKEN__SQL_COMMENT:
            case PG_QUERY__TOKEN__C_COMMENT: problema = kComentarios; break;
            case PG_QUERY__TOKEN__ASCII_40: ++profundidade; break;
            case PG_QUERY__TOKEN__ASCII_41:
                // Checked at every ")" and not just at the end: "a = 1) OR (b = 2" ends at depth
                // 0, but its first ")" falls to -1 and would close the parenthesis put around the
                // condition.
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
    // Every path through the function comes down to this call, which releases the scan result
    // whether it holds tokens or an error.
    pg_query_free_scan_result(leitura);
    return problema;
}

// Same duty as LiberaLeitura, for the tree of a parsed statement.
struct LiberaArvore {
    void operator()(PgQuery__ParseResult* r) const { pg_query__parse_result__free_unpacked(r, nullptr); }
};
using Arvore = std::unique_ptr<PgQuery__ParseResult, LiberaArvore>;

// The statement's tree as the parser's own binary form gives it (read
// straight into its nodes, with no text to build and parse again), or the
// parser's error.
Arvore LeArvore(const std::string& sql, QString& erro)
{
    // A parser error fills erro and gives a null tree. A result that cannot be unpacked also gives
    // null but leaves erro empty, so callers have to test both; Conjuncoes takes the null.
    const PgQueryProtobufParseResult resultado = pg_query_parse_protobuf(sql.c_str());
    Arvore arvore;
    if (resultado.error)
        erro = QString::fromUtf8(resultado.error->message);
    else
        arvore.reset(pg_query__parse_result__unpack(nullptr, resultado.parse_tree.len,
                                                    reinterpret_cast<const uint8_t*>(resultado.parse_tree.data)));
    pg_query_free_protobuf_parse_result(resultado);
    return arvore;
}

// The WHERE of the one SELECT of a tree when it is the three conjuncts, or null.
const PgQuery__BoolExpr* Conjuncoes(const PgQuery__ParseResult* arvore)
{
    // The parser joins "a AND b AND c" into one node with three arguments, while a parenthesised
    // AND in the middle stays nested as a single argument. Three arguments therefore mean first
    // marker, user's condition, second marker, with the condition at index 1.
    if (!arvore || arvore->n_stmts != 1 || !arvore->stmts[0]->stmt)
        return nullptr;
    const PgQuery__Node* select = arvore->stmts[0]->stmt;
    if (select->node_case != PG_QUERY__NODE__NODE_SELECT_STMT)
        return nullptr;
    const PgQuery__Node* where = select->select_stmt->where_clause;
    if (!where || where->node_case != PG_QUERY__NODE__NODE_BOOL_EXPR ||
        where->bool_expr->boolop != PG_QUERY__BOOL_EXPR_TYPE__AND_EXPR || where->bool_expr->n_args != 3)
        return nullptr;
    return where->bool_expr;
}

// Starts with a letter and uses lower case only, so the name needs no quotes and the parser's case
// folding leaves it as written. With up to 20 digits and the longest ending it has 6 + 20 + 7 = 33
// characters, below PostgreSQL's limit of 63 bytes for a name.
std::string MarcaAleatoria() { return "korva_" + std::to_string(QRandomGenerator::global()->generate64()); }

// The caller's frame with a plain column in the user's place: the same for
// every check, so parsed once, under a name of its own that no message ever
// shows.
struct ArvoreReferencia {
    // Kept next to the tree because MesmaArvore needs it to pair the reference's column names with
    // those of the check.
    std::string Marca;
    // Null when the frame could not be read; the comparison then fails and every condition that
    // gets that far is refused.
    Arvore Lida;
};

const ArvoreReferencia& Referencia()
{
    // Initialised once, on first use, and the language guards that against concurrent first calls.
    // Later checks read it without changing it.
    static const ArvoreReferencia referencia = [] {
        ArvoreReferencia r;
        r.Marca = MarcaAleatoria();
        QString semErro;
        r.Lida = LeArvore(
            "SELECT 1 WHERE " + r.Marca + "_antes AND (" + r.Marca + "_meio) AND " + r.Marca + "_depois", semErro);
        return r;
    }();
    return referencia;
}

// Whether a statement's tree is the reference's, field by field through the
// messages' own descriptions: source positions are left out (they differ
// with the text around the condition), the user's condition is not compared
// (the reference has its plain column there), and the check's own names of
// the caller's columns stand for the reference's.
class MesmaArvore {
public:
    // Keeps references to both markers and a pointer into the checked tree, so all three have to
    // outlive the object.
    MesmaArvore(const std::string& marca, const std::string& marcaReferencia, const PgQuery__Node* condicao)
        : marca_(marca), marcaReferencia_(marcaReferencia), condicao_(condicao)
    {
    }

    // The sides are not interchangeable: a comes from the checked tree and b from the reference,
    // since the skipped condition and the marker names are looked for on side a.
    bool Iguais(const ProtobufCMessage* a, const ProtobufCMessage* b) const
    {
        // Tested by address, so just this one node is passed over; an equal-looking node elsewhere
        // is still compared.
        if (condicao_ && a == &condicao_->base)
            return true;
        if (!a || !b)
            return a == b;
        // Each message type has one static descriptor, so comparing the pointers compares the
        // types.
        if (a->descriptor != b->descriptor)
            return false;
        const ProtobufCMessageDescriptor* descricao = a->descriptor;
        if (descricao == &pg_query__node__descriptor) {
            // One of some 250 kinds is set: straight to it.
            const auto* na = reinterpret_cast<const PgQuery__Node*>(a);
            const auto* nb = reinterpret_cast<const PgQuery__Node*>(b);
            if (na->node_case != nb->node_case)
                return false;
            // node_case holds the number of the field that is set, which is why it serves to look
            // the field up. Two nodes with nothing set find no field and count as equal.
            const ProtobufCFieldDescriptor* campo =
                protobuf_c_message_descriptor_get_field(descricao, unsigned(na->node_case));
            return !campo || Valores(campo->type, reinterpret_cast<const char*>(a) + campo->offset,
                                     reinterpret_cast<const char*>(b) + campo->offset);
        }
        const char* pa = reinterpret_cast<const char*>(a);
        const char* pb = reinterpret_cast<const char*>(b);
        for (unsigned i = 0; i < descricao->n_fields; ++i) {
            // The descriptor gives each field's byte offset in the C struct. What
            // quantifier_offset points to depends on the field: an element count for repeated
            // fields, the number of the set member for a oneof, a presence flag for optional
            // scalars.
            const ProtobufCFieldDescriptor& campo = descricao->fields[i];
            if (Posicao(campo))
                continue;
            if (campo.label == PROTOBUF_C_LABEL_REPEATED) {
                const size_t na = *reinterpret_cast<const size_t*>(pa + campo.quantifier_offset);
                const size_t nb = *reinterpret_cast<const size_t*>(pb + campo.quantifier_offset);
                if (na != nb)
                    return false;
                // A repeated field holds a pointer to its array, so the offset is read once as a
                // pointer and the elements are then stepped by their size in memory.
                const char* va = *reinterpret_cast<const char* const*>(pa + campo.offset);
                const char* vb = *reinterpret_cast<const char* const*>(pb + campo.offset);
                const size_t passo = Tamanho(campo.type);
                for (size_t k = 0; k < na; ++k)
                    if (!Valores(campo.type, va + k * passo, vb + k * passo))
                        return false;
                continue;
            }
            // Members of a oneof share the same storage. Only the one whose number is set may be
            // read; reading another would take its bytes for the wrong type.
            if (campo.flags & PROTOBUF_C_FIELD_FLAG_ONEOF) {
                const uint32_t ca = *reinterpret_cast<const uint32_t*>(pa + campo.quantifier_offset);
                const uint32_t cb = *reinterpret_cast<const uint32_t*>(pb + campo.quantifier_offset);
                if (ca != cb)
                    return false;
                if (ca != campo.id)
                    continue;
            } else if (campo.label == PROTOBUF_C_LABEL_OPTIONAL && campo.type != PROTOBUF_C_TYPE_MESSAGE &&
                       campo.type != PROTOBUF_C_TYPE_STRING) {
                // Optional scalars carry a separate presence flag, and an absent value is not
                // compared. Strings and messages show absence by a null pointer, which Valores
                // handles.
                const auto ha = *reinterpret_cast<const protobuf_c_boolean*>(pa + campo.quantifier_offset);
                const auto hb = *reinterpret_cast<const protobuf_c_boolean*>(pb + campo.quantifier_offset);
                if (bool(ha) != bool(hb))
                    return false;
                if (!ha)
                    continue;
            }
            if (!Valores(campo.type, pa + campo.offset, pb + campo.offset))
                return false;
        }
        return true;
    }

private:
    // Positions are plain 32-bit numbers; their names are compared by hand,
    // as a fuzzer would trace every strcmp.
    static bool Posicao(const ProtobufCFieldDescriptor& campo)
    {
        return campo.type == PROTOBUF_C_TYPE_INT32 && campo.label != PROTOBUF_C_LABEL_REPEATED &&
               (MesmoNome(campo.name, "location") || MesmoNome(campo.name, "stmt_location") ||
                MesmoNome(campo.name, "stmt_len"));
    }
    static bool MesmoNome(const char* a, const char* b)
    {
        while (*a && *a == *b)
            ++a, ++b;
        return *a == *b;
    }

    // Sizes as the values lie in memory, not as they are encoded. They serve as the step through
    // repeated fields and as the length compared for plain numbers, so a wrong size would read
    // neighbouring bytes.
    static size_t Tamanho(ProtobufCType tipo)
    {
        switch (tipo) {
        case PROTOBUF_C_TYPE_INT64:
        case PROTOBUF_C_TYPE_SINT64:
        case PROTOBUF_C_TYPE_SFIXED64:
        case PROTOBUF_C_TYPE_UINT64:
        case PROTOBUF_C_TYPE_FIXED64:
        case PROTOBUF_C_TYPE_DOUBLE: return 8;
        case PROTOBUF_C_TYPE_BOOL: return sizeof(protobuf_c_boolean);
        case PROTOBUF_C_TYPE_STRING: return sizeof(char*);
        case PROTOBUF_C_TYPE_BYTES: return sizeof(ProtobufCBinaryData);
        case PROTOBUF_C_TYPE_MESSAGE: return sizeof(ProtobufCMessage*);
        default: return 4;  // the 32-bit numbers, floats and enums
        }
    }

    // Both pointers address the field's slot, not its content: for strings and messages the slot
    // holds another pointer, which has to be read first. Messages go back to Iguais, so the
    // comparison follows the tree to its leaves.
    bool Valores(ProtobufCType tipo, const char* a, const char* b) const
    {
        switch (tipo) {
        case PROTOBUF_C_TYPE_BOOL:
            return bool(*reinterpret_cast<const protobuf_c_boolean*>(a)) ==
                   bool(*reinterpret_cast<const protobuf_c_boolean*>(b));
        case PROTOBUF_C_TYPE_STRING:
            return Textos(*reinterpret_cast<const char* const*>(a), *reinterpret_cast<const char* const*>(b));
        case PROTOBUF_C_TYPE_BYTES: {
            const auto& da = *reinterpret_cast<const ProtobufCBinaryData*>(a);
            const auto& db = *reinterpret_cast<const ProtobufCBinaryData*>(b);
            // Empty data is settled by length alone, as its pointer may be null and memcmp must
            // not receive that.
            return da.len == db.len && (da.len == 0 || std::memcmp(da.data, db.data, da.len) == 0);
        }
        case PROTOBUF_C_TYPE_MESSAGE:
            return Iguais(*reinterpret_cast<const ProtobufCMessage* const*>(a),
                          *reinterpret_cast<const ProtobufCMessage* const*>(b));
        default: return std::memcmp(a, b, Tamanho(tipo)) == 0;
        }
    }

    // The separator too: one marker's digits may begin the other's.
    bool Textos(const char* lido, const char* referencia) const
    {
        // A null text and an empty one count as equal.
        const std::string_view a = lido ? lido : "";
        const std::string_view b = referencia ? referencia : "";
        // With markers korva_12 and korva_987, "korva_12_antes" matches "korva_987_antes": 8 + 6
        // characters against 9 + 6, each its own marker, then the same ending. The size test comes
        // first so that the later substr starts inside b.
        if (a.size() > marca_.size() && a.compare(0, marca_.size(), marca_) == 0 && a[marca_.size()] == '_')
            return b.size() == marcaReferencia_.size() + (a.size() - marca_.size()) &&
                   b.compare(0, marcaReferencia_.size(), marcaReferencia_) == 0 &&
                   b.substr(marcaReferencia_.size()) == a.substr(marca_.size());
        return a == b;
    }

    const std::string& marca_;
    const std::string& marcaReferencia_;
    const PgQuery__Node* condicao_;
};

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
// For expressions of kind AEXPR_OP this set alone decides. IN, NULLIF and IS DISTINCT FROM are
// also checked here, as the parser gives them "=" or "<>" as their operator.
const QSet<QString> kOperadores = {
    QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("<"),  QStringLiteral(">"),
    QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("+"),  QStringLiteral("-"),  QStringLiteral("*"),
    QStringLiteral("/"),  QStringLiteral("%"),  QStringLiteral("||"),
};
// Kinds left out are refused before their operator is considered, such as "= ANY (array)", which
// the parser marks as AEXPR_OP_ANY.
const QSet<QString> kTiposExpressao = {
    QStringLiteral("AEXPR_OP"),      QStringLiteral("AEXPR_IN"),          QStringLiteral("AEXPR_LIKE"),
    QStringLiteral("AEXPR_ILIKE"),   QStringLiteral("AEXPR_BETWEEN"),     QStringLiteral("AEXPR_NOT_BETWEEN"),
    QStringLiteral("AEXPR_DISTINCT"), QStringLiteral("AEXPR_NOT_DISTINCT"), QStringLiteral("AEXPR_NULLIF"),
};
// The parser writes LIKE as "~~" and ILIKE as "~~*", with "!" in front for NOT. Expressao accepts
// these names only for kinds other than AEXPR_OP, so "a LIKE b" passes while "a ~~ b" typed
// directly is refused.
const QSet<QString> kOperadoresDeForma = {
    QStringLiteral("~~"), QStringLiteral("!~~"), QStringLiteral("~~*"), QStringLiteral("!~~*"),
    QStringLiteral("BETWEEN"), QStringLiteral("NOT BETWEEN"),
};
// Names as the parser gives them: CAST(x AS integer) arrives as pg_catalog.int4, while date
// arrives as typed. A type outside the set, such as regclass, is refused.
const QSet<QString> kTipos = {
    QStringLiteral("date"),    QStringLiteral("timestamp"), QStringLiteral("timestamptz"), QStringLiteral("time"),
    QStringLiteral("numeric"), QStringLiteral("int2"),      QStringLiteral("int4"),        QStringLiteral("int8"),
    QStringLiteral("integer"), QStringLiteral("bigint"),    QStringLiteral("float4"),      QStringLiteral("float8"),
    QStringLiteral("text"),    QStringLiteral("varchar"),   QStringLiteral("bpchar"),      QStringLiteral("bool"),
    QStringLiteral("interval"),
};
// Values of the clock only; others of the same node kind, such as CURRENT_USER, are refused. The
// form with a precision, CURRENT_TIMESTAMP(3), has a kind of its own and is refused as well.
const QSet<QString> kValoresDoRelogio = {
    QStringLiteral("SVFOP_CURRENT_DATE"), QStringLiteral("SVFOP_CURRENT_TIMESTAMP"),
    QStringLiteral("SVFOP_LOCALTIMESTAMP"),
};

// An enum's value by the name the parser gives it ("AEXPR_OP").
QString NomeDoValor(const ProtobufCEnumDescriptor& tipo, int valor)
{
    // A number unknown to the enum gives an empty text, which is in none of the sets and so ends
    // in a refusal.
    const ProtobufCEnumValue* v = protobuf_c_enum_descriptor_get_value(&tipo, valor);
    return v ? QString::fromLatin1(v->name) : QString();
}

// A node's kind by the parser's name of it ("A_Expr", "FuncCall").
QString NomeDoNo(const PgQuery__Node& no)
{
    const ProtobufCFieldDescriptor* campo =
        protobuf_c_message_descriptor_get_field(&pg_query__node__descriptor, unsigned(no.node_case));
    const auto* corpo = campo ? static_cast<const ProtobufCMessageDescriptor*>(campo->descriptor) : nullptr;
    if (!corpo)
        return {};
    // The full name without the package ("pg_query.A_Indirection"): the short one drops underscores.
    const char* ponto = std::strrchr(corpo->name, '.');
    return QString::fromLatin1(ponto ? ponto + 1 : corpo->name);
}

// The names of a list of String nodes ("pg_catalog", "btrim"); none when
// any item is something else.
QStringList Nomes(PgQuery__Node* const* itens, size_t quantos)
{
    // A "*" is a node of another kind, so "x.*" gives an empty list instead of "x" alone, and the
    // callers treat an empty list as not accepted.
    QStringList nomes;
    for (size_t i = 0; i < quantos; ++i) {
        if (!itens[i] || itens[i]->node_case != PG_QUERY__NODE__NODE_STRING)
            return {};
        nomes << QString::fromUtf8(itens[i]->string->sval ? itens[i]->string->sval : "");
    }
    return nomes;
}

// Written by hand, so a change to kFuncoes or to the accepted node kinds has to be repeated here.
// coalesce is named although it is not in kFuncoes, because the parser gives it its own node.
QString MensagemPermitido()
{
    return QStringLiteral("Use só colunas da lista, valores, operadores, CASE, IS, IN, BETWEEN, LIKE e as funções "
                          "upper, lower, trim, substr, length, abs, coalesce, nvl, trunc, round, to_date, to_char, "
                          "to_number, extract, add_months, last_day, next_day e months_between.");
}

// Walks the condition's tree and gives the text of the first thing not accepted, or an empty text.
// It works by acceptance: a node kind without a case of its own falls to the default and is
// refused, so each new case must also check that node's children.
class ListaPermitida {
public:
    // The names are matched exactly, case included. The parser turns unquoted names to lower case,
    // so the caller's columns must be in lower case for those to be found.
    explicit ListaPermitida(const QStringList& colunas) : colunas_(colunas.begin(), colunas.end()) {}

    QString Problema(PgQuery__Node* const* itens, size_t quantos) const
    {
        for (size_t i = 0; i < quantos; ++i)
            if (QString p = Problema(itens[i]); !p.isEmpty())
                return p;
        return {};
    }

    QString Problema(const PgQuery__Node* no) const
    {
        // Optional parts arrive as null and are nothing to refuse: a CASE without operand or ELSE,
        // or the left side of a unary minus.
        if (!no)
            return {};
        switch (no->node_case) {
        case PG_QUERY__NODE__NODE_A_CONST: return {};
        case PG_QUERY__NODE__NODE_COLUMN_REF: return Coluna(*no->column_ref);
        case PG_QUERY__NODE__NODE_A_EXPR: return Expressao(*no->a_expr);
        case PG_QUERY__NODE__NODE_BOOL_EXPR: return Problema(no->bool_expr->args, no->bool_expr->n_args);
        case PG_QUERY__NODE__NODE_COALESCE_EXPR: return Problema(no->coalesce_expr->args, no->coalesce_expr->n_args);
        // The right side of IN (1, 2) and the two bounds of BETWEEN arrive as lists, so their
        // items are checked one by one.
        case PG_QUERY__NODE__NODE_LIST: return Problema(no->list->items, no->list->n_items);
        case PG_QUERY__NODE__NODE_NULL_TEST: return Problema(no->null_test->arg);
        case PG_QUERY__NODE__NODE_BOOLEAN_TEST: return Problema(no->boolean_test->arg);
        case PG_QUERY__NODE__NODE_CASE_EXPR: {
            const PgQuery__CaseExpr& caso = *no->case_expr;
            if (QString p = Problema(caso.arg); !p.isEmpty())
                return p;
            // The items are CASE_WHEN nodes, which come back through this switch and have both
            // condition and result checked.
            if (QString p = Problema(caso.args, caso.n_args); !p.isEmpty())
                return p;
            return Problema(caso.defresult);
        }
        case PG_QUERY__NODE__NODE_CASE_WHEN:
            if (QString p = Problema(no->case_when->expr); !p.isEmpty())
                return p;
            return Problema(no->case_when->result);
        case PG_QUERY__NODE__NODE_TYPE_CAST: return Conversao(*no->type_cast);
        case PG_QUERY__NODE__NODE_FUNC_CALL: return Funcao(*no->func_call);
        case PG_QUERY__NODE__NODE_SQLVALUE_FUNCTION:
            if (kValoresDoRelogio.contains(
                    NomeDoValor(pg_query__sqlvalue_function_op__descriptor, no->sqlvalue_function->op)))
                return {};
            return Recusa(QStringLiteral("um valor da sessão"));
        // Covers EXISTS, IN (SELECT ...) and a SELECT used as a value, which all share this node
        // kind.
        case PG_QUERY__NODE__NODE_SUB_LINK:
            return QStringLiteral("O critério não pode conter subconsultas (SELECT). ") + MensagemPermitido();
        case PG_QUERY__NODE__NODE_PARAM_REF: return Recusa(QStringLiteral("um parâmetro"));
        case PG_QUERY__NODE__NODE__NOT_SET: return Recusa(QStringLiteral("uma construção que não é aceita"));
        default: return Recusa(QStringLiteral("uma construção que não é aceita (%1)").arg(NomeDoNo(*no)));
        }
    }

private:
    static QString Recusa(const QString& oQue)
    {
        return QStringLiteral("O critério contém %1. ").arg(oQue) + MensagemPermitido();
    }

    QString Coluna(const PgQuery__ColumnRef& coluna) const
    {
        // "X.NOME" typed without quotes arrives as "x" and "nome" and passes when "nome" is in the
        // list; any other qualifier, or three parts, is refused.
        const QStringList nomes = Nomes(coluna.fields, coluna.n_fields);
        // The dialog names the list "X": X.coluna is the list's column too.
        const bool daLista = nomes.size() == 1 || (nomes.size() == 2 && nomes[0] == u"x");
        if (nomes.isEmpty() || !daLista || !colunas_.contains(nomes.last()))
            return QStringLiteral("O critério cita \"%1\", que não é uma coluna da lista. ")
                       .arg(nomes.isEmpty() ? QStringLiteral("*") : nomes.join(u'.')) +
                   MensagemPermitido();
        return {};
    }

    QString Expressao(const PgQuery__AExpr& expressao) const
    {
        const QString tipo = NomeDoValor(pg_query__a__expr__kind__descriptor, expressao.kind);
        const QStringList operador = Nomes(expressao.name, expressao.n_name);
        // Must be known before operador[0] is read, as the list may be empty. It also refuses the
        // qualified form OPERATOR(pg_catalog.=), which has two names.
        const bool simples = operador.size() == 1;
        const bool aceito = kTiposExpressao.contains(tipo) && simples &&
                            (kOperadores.contains(operador[0]) || (tipo != u"AEXPR_OP" && kOperadoresDeForma.contains(operador[0])));
        if (!aceito)
            return Recusa(QStringLiteral("o operador %1").arg(operador.isEmpty() ? tipo : operador.join(u'.')));
        if (QString p = Problema(expressao.lexpr); !p.isEmpty())
            return p;
        return Problema(expressao.rexpr);
    }

    QString Conversao(const PgQuery__TypeCast& conversao) const
    {
        const PgQuery__TypeName* tipo = conversao.type_name;
        const QStringList nomes = tipo ? Nomes(tipo->names, tipo->n_names) : QStringList();
        // One name, or two when the first is pg_catalog; arrays and set types are refused. The
        // leading test of tipo also allows it to be used without another check further down.
        const bool aceito = tipo && !nomes.isEmpty() && nomes.size() <= 2 &&
                            (nomes.size() == 1 || nomes[0] == u"pg_catalog") && kTipos.contains(nomes.last()) &&
                            tipo->n_array_bounds == 0 && !tipo->setof;
        if (!aceito)
            return Recusa(QStringLiteral("uma conversão para %1").arg(nomes.join(u'.')));
        if (QString p = Problema(conversao.arg); !p.isEmpty())
            return p;
        // The numbers of numeric(10,2) are expressions in the tree, so they pass through the same
        // check as the rest.
        return Problema(tipo->typmods, tipo->n_typmods);
    }

    QString Funcao(const PgQuery__FuncCall& chamada) const
    {
        const QStringList nomes = Nomes(chamada.funcname, chamada.n_funcname);
        const bool sintaxeSql = chamada.funcformat == PG_QUERY__COERCION_FORM__COERCE_SQL_SYNTAX;
        // A pg_catalog name counts only when the parser made it from SQL syntax: TRIM(BOTH FROM x)
        // passes, whereas pg_catalog.btrim(x) typed by hand is refused.
        const bool aceita = (nomes.size() == 1 && kFuncoes.contains(nomes[0])) ||
                            (nomes.size() == 2 && sintaxeSql && nomes[0] == u"pg_catalog" &&
                             kFuncoesSintaxeSql.contains(nomes[1]));
        // Aggregates, windows and the call forms around them are no condition on a row.
        const bool chamadaSimples = chamada.n_agg_order == 0 && !chamada.agg_filter && !chamada.over &&
                                    !chamada.agg_star && !chamada.agg_distinct && !chamada.func_variadic;
        if (!aceita || !chamadaSimples)
            return Recusa(QStringLiteral("a função %1").arg(nomes.isEmpty() ? QStringLiteral("?") : nomes.join(u'.')));
        // An accepted function does not cover its arguments; a subquery inside upper(...) is found
        // here.
        return Problema(chamada.args, chamada.n_args);
    }

    QSet<QString> colunas_;
};

}  // namespace

QString ProblemaCriterioLivre(const QString& criterio, const QStringList& colunas)
{
    // The scanner reads a C string: it would stop at a NUL and judge only
    // what stands before it.
    if (criterio.contains(QChar(0)))
        return kCaractereNulo;
    const std::string texto = criterio.toStdString();
    if (QString problema = ProblemaNosTokens(texto); !problema.isEmpty())
        return problema;
    if (criterio.trimmed().isEmpty())
        return {};  // no condition of the user's

    // The condition between two of the caller's, named so that the text
    // cannot name them: the tree must be the same SELECT as with a plain
    // column in its place.
    const std::string marca = MarcaAleatoria();
    // For "total > 10" and marker korva_12 this gives SELECT 1 WHERE korva_12_antes AND (total >
    // 10) AND korva_12_depois.
    const auto envolve = [&](const std::string& meio) {
        return "SELECT 1 WHERE " + marca + "_antes AND (" + meio + ") AND " + marca + "_depois";
    };
    QString erro;
    const Arvore lido = LeArvore(envolve(texto), erro);
    if (!erro.isEmpty())
        return erro;
    const PgQuery__BoolExpr* argumentos = Conjuncoes(lido.get());
    if (!argumentos)
        return kUmaCondicao;
    const ArvoreReferencia& referencia = Referencia();
    // Points into the memory of lido, which therefore has to live until the last check has
    // returned.
    const PgQuery__Node* condicao = argumentos->args[1];
    const MesmaArvore mesma(marca, referencia.Marca, condicao);
    // lido cannot be null here, since Conjuncoes gives null for a missing tree and that has
    // already returned. This catches what the three arguments alone do not show, such as an extra
    // clause on the SELECT.
    if (!mesma.Iguais(&lido->base, referencia.Lida ? &referencia.Lida->base : nullptr))
        return kUmaCondicao;
    return ListaPermitida(colunas).Problema(condicao);
}

}  // namespace korva
