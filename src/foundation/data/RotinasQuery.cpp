/*
 * Creates and reopens queries, decides whether the current record differs from what was read, and
 * edits SQL text before it runs. The change test goes field by field and compares most values as
 * text, so that a different spelling of the same number is no change. The block switch works on
 * plain text: it finds a block by its markers, rewrites the parameters inside, and puts the
 * markers of the other state around the result. The query versions of the text routines read the
 * SQL, transform a copy and set it back once.
 */
#include "src/foundation/data/RotinasQuery.h"

#include "platform/db/Conversions.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/core/Texto.h"

namespace korva {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::Query;

// The caller owns the result. If Open throws, the unique_ptr frees the query and the error goes on
// to the caller.
std::unique_ptr<Query> CriaQuery(const QString& SQL)
{
    auto query = std::make_unique<Query>(&BancoCompartilhado());
    query->SQL().Clear();
    query->SQL().SetText(SQL);
    query->Open();
    return query;
}

void ReabreQuery(Query& Query, const QString& /*Chave*/)
{
    // Positional, as the original's bookmarks of a query were: the record at
    // the same place in the reopened result.
    const int posicao = Query.RecNo();
    Query.Close();
    Query.Open();
    // The position is restored only within 1 to the new row count: from row 8, a result that now
    // has 6 rows stays where Open left it.
    if (!Query.IsEmpty() && posicao > 0 && posicao <= Query.RecordCount())
        Query.SetRecNo(posicao);
}

namespace {

bool EhBlob(const Field& campo) { return campo.DataType() == FieldType::Blob || campo.DataType() == FieldType::Memo; }

// The text of a value as the original platform wrote it: an exact decimal
// without the trailing zeros of its column's scale ("10.50" reads "10.5").
QString TextoDoValor(FieldType tipo, const QVariant& guardado)
{
    QString texto = platform::db::convert::ToString(tipo, guardado);
    // Zeros may go only after a decimal point: "100" stays as it is, "10.00" loses its zeros and
    // then the point to read "10", and "-0.00" passes through "-0" to become "0", equal to a plain
    // zero.
    if (tipo == FieldType::BCD && texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
        if (texto == QLatin1String("-0"))
            texto = QStringLiteral("0");
    }
    return texto;
}

bool MudouComoTexto(const DataSet& dados, const Field& campo)
{
    return TextoDoValor(campo.DataType(), campo.Stored())
           != TextoDoValor(campo.DataType(), dados.FieldOldStored(campo));
}

}  // namespace

bool RegistroAlterado(const DataSet* Query)
{
    if (!Query || !Query->Active() || Query->IsEmpty())
        return false;
    const DataSetState estado = Query->State();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        const Field& campo = *Query->Fields(i);
        // Calculated and lookup fields hold no record data of their own.
        if (campo.Kind() != FieldKind::Data)
            continue;
        // Blobs and memos are compared by stored value, before the state is looked at, so a change
        // in one counts outside Edit and Insert too. Other fields are ignored in those other
        // states.
        if (EhBlob(campo)) {
            if (campo.Stored() != Query->FieldOldStored(campo))
                return true;
        } else if (estado == DataSetState::Edit) {
            if (MudouComoTexto(*Query, campo))
                return true;
        } else if (estado == DataSetState::Insert) {
            // A new record has no earlier value to compare with, so a value filled in by code
            // counts as much as a typed one.
            if (!campo.IsNull())
                return true;
        }
    }
    return false;
}

void SubstituiTextoSQL(Query& Query, const QString& De, const QString& Para)
{
    // The replacement sees one line at a time, so a De that runs across a line break is not found.
    QStringList linhas = Query.SQL().Lines();
    for (QString& linha : linhas)
        linha = SubstituiTexto(linha, De, Para);
    Query.SQL().Assign(linhas);
}

namespace {

bool CaractereDeNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// A "::" right after an operand ("x::int", "')::date") is a cast, not a parameter.
bool DepoisDeOperando(const QString& texto, qsizetype posicao)
{
    // Positions are relative to the block's content, so a marker at its very start has nothing
    // before it and counts as a parameter.
    if (posicao == 0)
        return false;
    const QChar antes = texto.at(posicao - 1);
    return CaractereDeNome(antes) || antes == u')' || antes == u']' || antes == u'\'' || antes == u'"';
}

// Rewrites the parameter markers of a block's content: ":name" <-> "::name".
// String literals and quoted names are copied untouched, and so are casts.
QString TrocaParametros(const QString& conteudo, bool ativa)
{
    QString saida;
    saida.reserve(conteudo.size() + 16);
    const qsizetype n = conteudo.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = conteudo.at(i);
        // A doubled quote needs no special case: 'a''b' is copied as two literals in a row. A
        // quote that is never closed takes the rest of the content with it, unchanged.
        if (c == u'\'' || c == u'"') {
            qsizetype fim = conteudo.indexOf(c, i + 1);
            fim = fim < 0 ? n : fim + 1;
            saida += QStringView(conteudo).mid(i, fim - i);
            i = fim;
            continue;
        }
        if (c != u':') {
            saida += c;
            ++i;
            continue;
        }
        // The whole run of colons is judged at once. Switching on, "::id::int" becomes ":id::int":
        // the first pair precedes a name and follows no operand, while the second follows "id" and
        // is copied as a cast. Switching off turns ":id::int" back into "::id::int".
        qsizetype fim = i;
        while (fim < n && conteudo.at(fim) == u':')
            ++fim;
        const qsizetype dois_pontos = fim - i;
        const bool antesDeNome = fim < n && CaractereDeNome(conteudo.at(fim));
        const bool parametro = antesDeNome && !DepoisDeOperando(conteudo, i);
        if (parametro && ativa && dois_pontos == 2)
            saida += u':';
        else if (parametro && !ativa && dois_pontos == 1)
            saida += QStringLiteral("::");
        else
            saida += QStringView(conteudo).mid(i, dois_pontos);
        i = fim;
    }
    return saida;
}

}  // namespace

QString AtivaBlocoTexto(const QString& SQL, const QStringList& Blocos, bool Ativa)
{
    QString texto = SQL;
    for (const QString& nome : Blocos) {
        const QString ativoInicio = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString ativoFim = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString inativoInicio = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString inativoFim = nome + QStringLiteral("(R)*/");
        const QString& inicio = Ativa ? inativoInicio : ativoInicio;
        const QString& fim = Ativa ? inativoFim : ativoFim;
        const QString& novoInicio = Ativa ? ativoInicio : inativoInicio;
        const QString& novoFim = Ativa ? ativoFim : inativoFim;
        for (;;) {
            const qsizetype posInicio = texto.indexOf(inicio);
            if (posInicio < 0)
                break;
            const qsizetype posConteudo = posInicio + inicio.size();
            // An end marker before its start would make no block: stop there.
            const qsizetype posFim = texto.indexOf(fim, posConteudo);
            if (posFim < 0)
                break;
            const QString conteudo = TrocaParametros(texto.mid(posConteudo, posFim - posConteudo), Ativa);
            texto = texto.left(posInicio) + novoInicio + conteudo + novoFim + texto.mid(posFim + fim.size());
        }
    }
    return texto;
}

void AtivaBlocoSQL(Query& Query, const QStringList& Blocos, bool Ativa)
{
    Query.SQL().SetText(AtivaBlocoTexto(Query.SQL().Text(), Blocos, Ativa));
}

}  // namespace korva
