/*
 * Reads from the database the rows that a note's text is built from. A fixed table maps each note
 * kind to its query functions, and the methods look the kind up, run one query on banco_ and
 * return its rows as maps from column name to value. Cabecalhos comes first, because the header
 * maps it returns are handed back to Itens, Referenciadas, Titulos and InformacaoExtra, which take
 * their parameters from them. NotaSolicitada_ needs only the note's key.
 */
#include "src/edocs/nfetxt/FonteNFeTXTBanco.h"
#include "src/edocs/nfetxt/RegistrosNFeTXT.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/nfetxt/SQLNFeTXTAvulsa.h"
#include "src/edocs/nfetxt/SQLNFeTXTCooperados.h"
#include "src/edocs/nfetxt/SQLNFeTXTDevolucaoEntrada.h"
#include "src/edocs/nfetxt/SQLNFeTXTDevolucaoSaida.h"
#include "src/edocs/nfetxt/SQLNFeTXTEntradaSuprimento.h"
#include "src/edocs/nfetxt/SQLNFeTXTFaturamento.h"
#include "src/edocs/nfetxt/SQLNFeTXTFaturamentoEntrada.h"
#include "src/edocs/nfetxt/SQLNFeTXTInformacaoExtra.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QMap>

namespace korva::edoc::nfetxt {

namespace {

// Runs a prepared query and copies its whole result, so the rows outlive the query. The parameters
// must be set before the call. A NULL column is kept as an invalid QVariant under its name, and if
// two columns share a name the later one replaces the earlier.
QList<QVariantMap> linhas(platform::db::Query& q)
{
    QList<QVariantMap> r;
    q.Open();
    while (!q.Eof()) {
        QVariantMap linha;
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i)->FieldName(), q.Fields(i)->IsNull() ? QVariant() : q.Fields(i)->AsVariant());
        r << linha;
        q.Next();
    }
    q.Close();
    return r;
}

// The queries of one kind; an empty one is a step the kind does not have.
struct ConsultasTipo {
    // The table in acha fills these members by position, so their order here must match the order
    // there. The header, item and requested-note queries are called without a null test, so a new
    // kind must supply all three; the other members may stay null.
    QString (*cabecalho)() = nullptr;
    QString (*itens)() = nullptr;
    QString (*referenciadas)() = nullptr;  // :SEQUENCIAL_NOTA
    QString (*titulos)() = nullptr;        // :NFAT, :SEQUENCIAL_NOTA
    QString (*extra)() = nullptr;          // :SEQUENCIAL_NOTA, :CODIGO_EMPRESA, :TPNF
    QString (*solicitada)() = nullptr;     // :SEQUENCIAL_NOTA
};

// Finds a kind's queries by exact, case-sensitive code and returns null for an unknown one. The
// pointer stays valid because the map is static and const.
const ConsultasTipo* acha(const QString& Tipo)
{
    static const QMap<QString, ConsultasTipo> tipos{
        {QStringLiteral("ES"), {SQLCabecalhoEntradaSuprimento, SQLItensEntradaSuprimento, nullptr, nullptr, nullptr,
                                SQLNotaSolicitadaEntrada}},
        {QStringLiteral("F"), {SQLCabecalhoFaturamento, SQLItensFaturamento, nullptr, SQLTitulosFaturamento,
                               SQLInformacaoExtraSaida, SQLNotaSolicitadaSaida}},
        {QStringLiteral("DE"), {SQLCabecalhoDevolucaoEntrada, SQLItensDevolucaoEntrada,
                                SQLReferenciadasDevolucaoEntrada, nullptr, SQLInformacaoExtraDevolucaoEntrada,
                                SQLNotaSolicitadaSaida}},
        {QStringLiteral("DS"), {SQLCabecalhoDevolucaoSaida, SQLItensDevolucaoSaida, SQLReferenciadasDevolucaoSaida,
                                nullptr, SQLInformacaoExtraDevolucaoSaida, SQLNotaSolicitadaDevolucaoSaida}},
        {QStringLiteral("EC"), {SQLCabecalhoCooperados, SQLItensCooperados, nullptr, nullptr, nullptr,
                                SQLNotaSolicitadaEntrada}},
        {QStringLiteral("FE"), {SQLCabecalhoFaturamentoEntrada, SQLItensFaturamentoEntrada, nullptr, nullptr,
                                SQLInformacaoExtraFaturamentoEntrada, SQLNotaSolicitadaEntrada}},
        {QStringLiteral("A"), {SQLCabecalhoAvulsa, SQLItensAvulsa, SQLReferenciadasAvulsa, SQLTitulosFaturamento,
                               SQLInformacaoExtraSaida, SQLNotaSolicitadaSaida}},
    };
    auto it = tipos.constFind(Tipo);
    return it == tipos.constEnd() ? nullptr : &*it;
}

// For the steps that can't go on without the kind: an unknown code throws instead of giving null.
const ConsultasTipo& consultas(const QString& Tipo)
{
    if (const ConsultasTipo* c = acha(Tipo))
        return *c;
    throw platform::Exception(QStringLiteral("Consulta da nota fiscal do tipo ") + Tipo
                              + QStringLiteral(" não disponível."));
}

// Takes the note's key from a header row, so a header map must carry SEQUENCIAL_NOTA to be used
// for the detail queries.
qint64 sequencial(const QVariantMap& cabecalho) { return ValorColuna(cabecalho, "SEQUENCIAL_NOTA").toLongLong(); }

}  // namespace

// Looks up number, series and party of one requested note. An unknown kind or a note that isn't
// found gives nullopt rather than an error, unlike the other methods, which throw for an unknown
// kind.
std::optional<NotaSolicitada> FonteNFeTXTBanco::NotaSolicitada_(const QString& Tipo, qint64 Sequencial)
{
    const ConsultasTipo* c = acha(Tipo);
    if (!c)
        return std::nullopt;
    platform::db::Query q(&banco_);
    q.SQL() << c->solicitada();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsInteger(Sequencial);
    const auto r = linhas(q);
    if (r.isEmpty())
        return std::nullopt;
    const QVariantMap& l = r.first();
    return MontaNotaSolicitada(Sequencial, ValorColuna(l, "nota").toLongLong(), ValorColuna(l, "serie").toString(),
                               ValorColuna(l, "id_entidade").toString(), ValorColuna(l, "nome").toString());
}

QList<QVariantMap> FonteNFeTXTBanco::Cabecalhos(const QString& Tipo, const QList<qint64>& Sequenciais)
{
    // The list is emptied first, because keys left from an earlier call would bring their notes
    // into this result.
    LimpaClausulaIn(1);
    for (qint64 s : Sequenciais)
        InsereClausulaIn(1, QVariant(s));
    const ConsultasTipo& c = consultas(Tipo);
    platform::db::Query q(&banco_);
    q.SQL() << c.cabecalho();
    return linhas(q);
}

QList<QVariantMap> FonteNFeTXTBanco::Itens(const QString& Tipo, const QVariantMap& Cabecalho)
{
    const ConsultasTipo& c = consultas(Tipo);
    platform::db::Query q(&banco_);
    q.SQL() << c.itens();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsInteger(sequencial(Cabecalho));
    return linhas(q);
}

QList<QVariantMap> FonteNFeTXTBanco::Referenciadas(const QString& Tipo, const QVariantMap& Cabecalho)
{
    const ConsultasTipo& c = consultas(Tipo);
    // Kinds without this query, such as F, give an empty list and no database access.
    if (!c.referenciadas)
        return {};
    platform::db::Query q(&banco_);
    q.SQL() << c.referenciadas();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsInteger(sequencial(Cabecalho));
    return linhas(q);
}

// Numero is bound as :NFAT and comes from the caller, since the number given to the note may
// differ from the one in its header. Only kinds F and A have this query, and they share it.
QList<QVariantMap> FonteNFeTXTBanco::Titulos(const QString& Tipo, qint64 Numero, const QVariantMap& Cabecalho)
{
    const ConsultasTipo& c = consultas(Tipo);
    if (!c.titulos)
        return {};
    platform::db::Query q(&banco_);
    q.SQL() << c.titulos();
    q.ParamByName(QStringLiteral("NFAT"))->SetAsInteger(Numero);
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsInteger(sequencial(Cabecalho));
    return linhas(q);
}

// Returns the note's additional text, or an empty string for a kind without this query.
QString FonteNFeTXTBanco::InformacaoExtra(const QString& Tipo, const QVariantMap& Cabecalho)
{
    const ConsultasTipo& c = consultas(Tipo);
    if (!c.extra)
        return {};
    platform::db::Query q(&banco_);
    q.SQL() << c.extra();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetAsInteger(sequencial(Cabecalho));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(ValorColuna(Cabecalho, "CODIGO_EMPRESA").toLongLong());
    q.ParamByName(QStringLiteral("TPNF"))->SetAsString(ValorColuna(Cabecalho, "tpNF").toString());
    QString texto;
    // The rows are joined in the query's order with no separator, so "AB" and "CD" become "ABCD";
    // any space or break has to be in the rows themselves.
    for (const QVariantMap& l : linhas(q))
        texto += ValorColuna(l, "texto").toString();
    return texto;
}

}  // namespace korva::edoc::nfetxt
