// The filter's free condition: whatever the check accepts, the server's own
// parser reads inside the statement the dialog builds as one SELECT whose
// WHERE is the user's expression AND the caller's condition, never more.
#include "fuzz/FuzzText.h"
#include "src/foundation/core/CriterioLivre.h"

#include <pg_query.h>
#include <pg_query/pg_query.pb-c.h>

#include <QStringList>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct LiberaArvore {
    void operator()(PgQuery__ParseResult* r) const { pg_query__parse_result__free_unpacked(r, nullptr); }
};

// A statement's tree, read from the parser's binary form, and its WHERE.
struct Where {
    std::unique_ptr<PgQuery__ParseResult, LiberaArvore> arvore;
    const PgQuery__Node* where = nullptr;  // null when the statement is not one SELECT
};

Where LeWhere(const std::string& sql, const QString& criterio)
{
    const PgQueryProtobufParseResult resultado = pg_query_parse_protobuf(sql.c_str());
    if (resultado.error) {
        const QString erro = QString::fromUtf8(resultado.error->message);
        pg_query_free_protobuf_parse_result(resultado);
        Achado("an accepted condition does not parse", criterio + QStringLiteral(" / ") + erro);
    }
    Where lido;
    lido.arvore.reset(pg_query__parse_result__unpack(nullptr, resultado.parse_tree.len,
                                                     reinterpret_cast<const uint8_t*>(resultado.parse_tree.data)));
    pg_query_free_protobuf_parse_result(resultado);
    if (!lido.arvore)
        Achado("the parser's tree does not unpack", criterio);
    const PgQuery__ParseResult& arvore = *lido.arvore;
    if (arvore.n_stmts == 1 && arvore.stmts[0]->stmt &&
        arvore.stmts[0]->stmt->node_case == PG_QUERY__NODE__NODE_SELECT_STMT)
        lido.where = arvore.stmts[0]->stmt->select_stmt->where_clause;
    return lido;
}

// A condition's conjuncts as the parser joins them.
std::vector<const PgQuery__Node*> Conjuncoes(const PgQuery__Node* expressao)
{
    if (expressao && expressao->node_case == PG_QUERY__NODE__NODE_BOOL_EXPR &&
        expressao->bool_expr->boolop == PG_QUERY__BOOL_EXPR_TYPE__AND_EXPR)
        return {expressao->bool_expr->args, expressao->bool_expr->args + expressao->bool_expr->n_args};
    return {expressao};
}

// Calls f(campo, valor) for every set field of a message, once per item of
// a repeated one (valor points at the field's storage).
template <class F>
void ParaCadaCampo(const ProtobufCMessage& m, F&& f)
{
    const char* base = reinterpret_cast<const char*>(&m);
    if (m.descriptor == &pg_query__node__descriptor) {
        // Some 250 kinds, one set: straight to it.
        const auto& no = reinterpret_cast<const PgQuery__Node&>(m);
        if (const ProtobufCFieldDescriptor* campo =
                protobuf_c_message_descriptor_get_field(m.descriptor, unsigned(no.node_case)))
            f(*campo, base + campo->offset);
        return;
    }
    for (unsigned i = 0; i < m.descriptor->n_fields; ++i) {
        const ProtobufCFieldDescriptor& campo = m.descriptor->fields[i];
        if (campo.flags & PROTOBUF_C_FIELD_FLAG_ONEOF) {
            if (*reinterpret_cast<const uint32_t*>(base + campo.quantifier_offset) == campo.id)
                f(campo, base + campo.offset);
        } else if (campo.label == PROTOBUF_C_LABEL_REPEATED) {
            const size_t n = *reinterpret_cast<const size_t*>(base + campo.quantifier_offset);
            const char* itens = *reinterpret_cast<const char* const*>(base + campo.offset);
            const size_t passo = campo.type == PROTOBUF_C_TYPE_MESSAGE || campo.type == PROTOBUF_C_TYPE_STRING
                                     ? sizeof(void*)
                                 : campo.type == PROTOBUF_C_TYPE_BOOL ? sizeof(protobuf_c_boolean)
                                 : campo.type == PROTOBUF_C_TYPE_INT64 || campo.type == PROTOBUF_C_TYPE_UINT64 ||
                                         campo.type == PROTOBUF_C_TYPE_DOUBLE
                                     ? 8
                                     : 4;
            for (size_t k = 0; k < n; ++k)
                f(campo, itens + k * passo);
        } else {
            f(campo, base + campo.offset);
        }
    }
}

// Two trees alike but for their source positions.
bool Iguais(const ProtobufCMessage* a, const ProtobufCMessage* b)
{
    if (!a || !b)
        return a == b;
    if (a->descriptor != b->descriptor)
        return false;
    std::vector<std::pair<const ProtobufCFieldDescriptor*, const char*>> da, db;
    const auto junta = [](auto& lista) {
        return [&lista](const ProtobufCFieldDescriptor& campo, const char* valor) {
            if (campo.type != PROTOBUF_C_TYPE_INT32 || std::string_view(campo.name) != "location")
                lista.emplace_back(&campo, valor);
        };
    };
    ParaCadaCampo(*a, junta(da));
    ParaCadaCampo(*b, junta(db));
    if (da.size() != db.size())
        return false;
    for (size_t i = 0; i < da.size(); ++i) {
        const ProtobufCFieldDescriptor& campo = *da[i].first;
        if (&campo != db[i].first)
            return false;
        const char* va = da[i].second;
        const char* vb = db[i].second;
        switch (campo.type) {
        case PROTOBUF_C_TYPE_MESSAGE:
            if (!Iguais(*reinterpret_cast<const ProtobufCMessage* const*>(va),
                        *reinterpret_cast<const ProtobufCMessage* const*>(vb)))
                return false;
            break;
        case PROTOBUF_C_TYPE_STRING:
            if (std::strcmp(*reinterpret_cast<const char* const*>(va), *reinterpret_cast<const char* const*>(vb)) != 0)
                return false;
            break;
        case PROTOBUF_C_TYPE_BOOL:
            if (bool(*reinterpret_cast<const protobuf_c_boolean*>(va)) !=
                bool(*reinterpret_cast<const protobuf_c_boolean*>(vb)))
                return false;
            break;
        case PROTOBUF_C_TYPE_INT64:
        case PROTOBUF_C_TYPE_UINT64:
        case PROTOBUF_C_TYPE_DOUBLE:
            if (std::memcmp(va, vb, 8) != 0)
                return false;
            break;
        default:
            if (std::memcmp(va, vb, 4) != 0)
                return false;
        }
    }
    return true;
}

bool Iguais(const std::vector<const PgQuery__Node*>& a, const std::vector<const PgQuery__Node*>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Iguais(a[i] ? &a[i]->base : nullptr, b[i] ? &b[i]->base : nullptr))
            return false;
    return true;
}

const QStringList kColunas = {QStringLiteral("codigo"), QStringLiteral("nome"), QStringLiteral("valor_total"),
                               QStringLiteral("data_emissao")};

// What may appear under an accepted condition, re-read here apart from the
// check: a call outside these, a subselect or a parameter could read another
// table or change the session for the conditions after it.
void SoLeALinha(const ProtobufCMessage* no, const QString& criterio)
{
    static const std::set<std::string> funcoes = {
        "upper", "lower", "trim", "btrim", "ltrim", "rtrim", "substr", "substring", "length", "nvl", "trunc", "round",
        "to_date", "to_char", "to_number", "abs", "add_months", "last_day", "next_day", "months_between", "extract"};
    if (!no)
        return;
    if (no->descriptor == &pg_query__sub_link__descriptor || no->descriptor == &pg_query__param_ref__descriptor ||
        no->descriptor == &pg_query__range_var__descriptor)
        Achado("an accepted condition reads beyond its row", criterio);
    if (no->descriptor == &pg_query__func_call__descriptor) {
        const auto& chamada = *reinterpret_cast<const PgQuery__FuncCall*>(no);
        const auto nome = [&](size_t i) -> std::string {
            const PgQuery__Node* item = chamada.funcname[i];
            return item->node_case == PG_QUERY__NODE__NODE_STRING ? item->string->sval : "";
        };
        const size_t n = chamada.n_funcname;
        if (n == 0 || !funcoes.count(nome(n - 1)) || (n == 2 && nome(0) != "pg_catalog") || n > 2)
            Achado("an accepted condition calls a function outside the list", criterio);
    }
    ParaCadaCampo(*no, [&](const ProtobufCFieldDescriptor& campo, const char* valor) {
        if (campo.type == PROTOBUF_C_TYPE_MESSAGE)
            SoLeALinha(*reinterpret_cast<const ProtobufCMessage* const*>(valor), criterio);
    });
}

// The caller's condition as the parser reads it: the same for every input,
// so parsed once for the whole run.
const std::vector<const PgQuery__Node*>& CondicaoDoChamador()
{
    static const Where lido = LeWhere("SELECT 1 WHERE (c = 424242)", QStringLiteral("c = 424242"));
    static const std::vector<const PgQuery__Node*> chamador = Conjuncoes(lido.where);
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
    const Where sozinho = LeWhere("SELECT 1 WHERE (" + texto + ")", criterio);
    const Where where =
        LeWhere("SELECT * FROM ( SELECT 1 AS c) X where (" + texto + ") AND (c = 424242) order by 1", criterio);
    if (!sozinho.where || !where.where)
        Achado("an accepted condition is not one SELECT", criterio);
    std::vector<const PgQuery__Node*> esperado = Conjuncoes(sozinho.where);
    const std::vector<const PgQuery__Node*>& chamador = CondicaoDoChamador();
    esperado.insert(esperado.end(), chamador.begin(), chamador.end());
    if (!Iguais(Conjuncoes(where.where), esperado))
        Achado("an accepted condition escapes its parentheses", criterio);
    SoLeALinha(&sozinho.where->base, criterio);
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
