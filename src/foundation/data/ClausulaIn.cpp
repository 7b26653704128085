/*
 * Maintains numbered key lists in a database table through the shared connection. Each insert
 * classifies the value first, and that class picks both the column named in the SQL text and the
 * typed setter of the bound value, so the two switches must stay in step. Clearing and inserting
 * are separate statements: a caller that reuses a list number without clearing it adds its keys to
 * the old ones.
 */
#include "src/foundation/data/ClausulaIn.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva {

using platform::db::Query;

namespace {

enum class Coluna { Nenhuma, Numero, Data, Caracter };

// Goes by the stored type and not by what the value could convert to: the integer 12 is Numero,
// the text "12" is Caracter.
Coluna ColunaDoTipo(const QVariant& Dado)
{
    switch (Dado.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return Coluna::Numero;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Coluna::Data;
    case QMetaType::QString:
        return Coluna::Caracter;
    default:
        return Coluna::Nenhuma;
    }
}

}  // namespace

void LimpaClausulaIn(int Chave)
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave");
    q.ParamByName(QStringLiteral("Chave"))->SetAsInteger(Chave);
    q.ExecSQL();
}

void InsereClausulaIn(int Chave, const QVariant& Dado)
{
    const Coluna coluna = ColunaDoTipo(Dado);
    // Checked before any SQL is built, so a refused value leaves the list as it was.
    if (coluna == Coluna::Nenhuma)
        throw platform::Exception(QStringLiteral("Tipo de dado inválido!"));
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , ");
    switch (coluna) {
    case Coluna::Numero: q.SQL() << QStringLiteral("NUMERO ) "); break;
    case Coluna::Data: q.SQL() << QStringLiteral("DATA )"); break;
    default: q.SQL() << QStringLiteral("CARACTER ) "); break;
    }
    q.SQL() << QStringLiteral("VALUES ( :CHAVE , :DADOS )");
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(Chave);
    // Typed binding: numbers and dates reach their column whatever the
    // session's number and date formats.
    auto* dados = q.ParamByName(QStringLiteral("DADOS"));
    switch (coluna) {
    case Coluna::Numero:
        if (Dado.metaType().id() == QMetaType::Float || Dado.metaType().id() == QMetaType::Double)
            dados->SetAsFloat(Dado.toDouble());
        else
            dados->SetAsInteger(Dado.toLongLong());
        break;
    case Coluna::Data:
        // A QDate is bound as the first moment of its day, while a QDateTime keeps its time of
        // day.
        dados->SetAsDateTime(Dado.metaType().id() == QMetaType::QDate ? Dado.toDate().startOfDay() : Dado.toDateTime());
        break;
    default: dados->SetAsString(Dado.toString()); break;
    }
    q.ExecSQL();
}

}  // namespace korva
