/*
 * Prepares the library's database session and passes the host's parameters on to it. When
 * Database1 connects by itself, the handler checks the login's role, sets the session's language
 * settings and selects the default company, in that order. CarregaParametrosSessao takes its rows
 * from a session table and removes them after reading.
 */
#include "src/foundation/data/U_DataModule_Library.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <QStringList>

TDataModule_Library* DataModule_Library = nullptr;

namespace {
// Must stay equal to the prefix in the two LIKE patterns below, in which only % is a wildcard and
// the asterisks stand for themselves.
const QString kSessionMarker = QStringLiteral("*BDE*");
}

TDataModule_Library::TDataModule_Library()
{
    // Assigned in the constructor, so the session set-up is in place before a caller can open the
    // connection.
    Database1.AfterConnect = [this](platform::db::Database& database) { Database1AfterConnect(database); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // An adopted session is only let go, never logged off.
    Database1.CloseDataSets();
    if (!Database1.Connected())
        return;
    if (Database1.Handle())
        Database1.Close();
}

void TDataModule_Library::DataModuleCreate()
{
    // The grid pack's translation file has no counterpart here: our grids take
    // their texts from the library's translator.
}

void TDataModule_Library::Database1AfterConnect(platform::db::Database& database)
{
    // The rights of the system's SQL come with membership of korva_user (the
    // original enabled a password-protected role). A login without it is told so.
    platform::db::Query query(&database);
    // Comes first, so that a login without the role gets this message before the calls below are
    // tried.
    query.SQL().SetText(QStringLiteral("SELECT pg_has_role(session_user, 'korva_user', 'USAGE') AS tem_papel"));
    query.Open();
    if (!query.FieldByName("tem_papel")->AsBoolean())
        throw platform::EDatabaseError(QStringLiteral("O usuário não pertence ao papel KORVA_USER."));
    query.Close();

    query.SQL().Clear();
    query.SQL().SetText(QStringLiteral("CALL korva.set_nls_parameters()"));
    query.ExecSQL();

    query.SQL().Clear();
    // The company is the DEFAULT COMPANY parameter, or 1 when it is missing or not a whole number.
    query.SQL().SetText(QStringLiteral("CALL pkg_korva.set_empresa(:empresa)"));
    query.ParamByName(QStringLiteral("empresa"))
        ->SetAsFloat(ParametroInteiro(database, QStringLiteral("DEFAULT COMPANY"), 1));
    query.ExecSQL();
}

void TDataModule_Library::SetEmpresa(qint64 codigo_empresa)
{
    platform::db::Query query(&Database1);
    query.SQL().SetText(QStringLiteral("CALL pkg_korva.set_empresa(:empresa)"));
    query.ParamByName(QStringLiteral("empresa"))->SetAsInteger(codigo_empresa);
    query.ExecSQL();
}

platform::db::Database& Data_Base() { return korva::BancoCompartilhado(); }

void CarregaParametrosSessao(QString& Texto)
{
    platform::db::Query query(&Data_Base());
    query.SQL().SetText(QStringLiteral("select * from korva.korva_session where name like '*BDE*%' order by n_value"));
    query.Open();
    QStringList lines;
    while (!query.Eof()) {
        // A row named "*BDE*DEFAULT COMPANY" with the value 3 becomes the line "DEFAULT
        // COMPANY=3".
        QString name = query.FieldByName("NAME")->AsString();
        name.remove(kSessionMarker, Qt::CaseSensitive);
        lines << name + QLatin1Char('=') + query.FieldByName("C_VALUE")->AsString();
        query.Next();
    }
    // The rows are deleted only after all of them are in lines. A second call therefore returns an
    // empty text unless new rows were written in between.
    Texto.clear();
    for (const auto& line : lines)
        Texto += line + QLatin1Char('\n');
    query.Close();
    query.SQL().Clear();
    query.SQL().SetText(QStringLiteral("delete from korva.korva_session where name like '*BDE*%'"));
    query.ExecSQL();
}

int ParametroInteiro(const platform::db::Database& database, const QString& name, int fallback)
{
    bool ok = false;
    // Blanks around the number are accepted, but an empty text, "3.5" or a number beyond the range
    // of int clears ok and gives the fallback.
    const int value = database.ParamValue(name).trimmed().toInt(&ok);
    return ok ? value : fallback;
}
