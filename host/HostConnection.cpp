/*
 * Keeps one libpq connection and offers it both raw and through the data layer. Open connects,
 * prepares the session and only then gives the handle to session_, on which BeginHandOver starts
 * its transaction. Reconnect runs Open again with the old connection set aside, so the libraries
 * can move over before it is closed. The SQL written here goes through Exec, which turns a failed
 * status into an exception.
 */
#include "host/HostConnection.h"

#include "host/host_api.h"
#include "platform/db/MensagensServidor.h"

#include <QByteArray>

#include <stdexcept>
#include <vector>

namespace {
// An empty variable counts as unset, so KORVA_PGPORT set to nothing still gives 5432.
QString Env(const char* name, const QString& fallback = {})
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : QString::fromUtf8(value);
}

// Quotes a value for a libpq connection string. Backslashes are doubled before quotes are escaped;
// the other order would double the backslashes just added. The outer quotes keep values with
// spaces, or empty ones, in one piece.
QByteArray Quoted(const QString& value)
{
    QByteArray out = value.toUtf8();
    out.replace('\\', "\\\\").replace('\'', "\\'");
    return "'" + out + "'";
}
}  // namespace

HostConnection::Settings HostConnection::FromEnvironment()
{
    Settings s;
    s.host = Env("KORVA_PGHOST", QStringLiteral("/var/run/postgresql"));
    s.port = Env("KORVA_PGPORT", QStringLiteral("5432"));
    s.database = Env("KORVA_DATABASE", QStringLiteral("korva_demo"));
    s.user = Env("KORVA_HOST_USER", QStringLiteral("supervisor"));
    s.password = Env("KORVA_HOST_PASSWORD");
    // The fallback covers only an empty variable: text that is not a number becomes 0.
    s.defaultCompany = Env("KORVA_COMPANY", QStringLiteral("1")).toInt();
    s.language = Env("KORVA_LANGUAGE", QStringLiteral("1")).toInt();
    return s;
}

HostConnection::HostConnection(Settings settings) : settings_(std::move(settings)) {}

HostConnection::~HostConnection()
{
    session_.SetHandle(nullptr);
    if (conn_)
        PQfinish(conn_);
}

void HostConnection::Open()
{
    const QByteArray conninfo = "host=" + Quoted(settings_.host) + " port=" + Quoted(settings_.port)
                              + " dbname=" + Quoted(settings_.database) + " user=" + Quoted(settings_.user)
                              + " password=" + Quoted(settings_.password) + " application_name=korva-host";
    conn_ = PQconnectdb(conninfo.constData());
    if (PQstatus(conn_) != CONNECTION_OK) {
        // The message is copied first because PQfinish frees the connection that owns it.
        const QString error = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        PQfinish(conn_);
        conn_ = nullptr;
        throw platform::db::EConexaoRecusada(error);
    }
    // By default libpq prints server notices to stderr; this empty processor drops them.
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    Exec(QStringLiteral("CALL korva.set_nls_parameters()"));
    Exec(QStringLiteral("CALL korva.limpa_sessao()"));
    Exec(QStringLiteral("CALL pkg_korva.set_empresa($1)"), {QString::number(settings_.defaultCompany)});
    session_.SetHandle(conn_);
}

bool HostConnection::Lost() const
{
    // PQstatus does not ask the server: a dropped session shows only after a call on it has
    // failed. Without a connection the answer is false.
    return conn_ && PQstatus(conn_) == CONNECTION_BAD;
}

void HostConnection::Reconnect(const std::function<void()>& handOver)
{
    PGconn* dead = conn_;
    conn_ = nullptr;
    session_.SetHandle(nullptr);
    try {
        Open();
    } catch (...) {
        conn_ = dead;
        session_.SetHandle(dead);
        throw;
    }
    // Until this hand-over the libraries may still hold the old handle, so the old connection is
    // finished only afterwards.
    handOver();
    if (dead)
        PQfinish(dead);
}

platform::db::Transaction HostConnection::BeginHandOver()
{
    // Started before the first insert. session_ and conn_ are the same connection, so the rows
    // Exec writes fall inside this transaction.
    platform::db::Transaction handOver(session_);
    const QString marker = QString::fromLatin1(korva::host::kSessionRowMarker.data(),
                                               int(korva::host::kSessionRowMarker.size()));
    const std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("SERVER NAME"), settings_.database},
        {QStringLiteral("USER NAME"), settings_.user},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(settings_.defaultCompany)},
        {QStringLiteral("LANGUAGE"), QString::number(settings_.language)},
    };
    int order = 1;
    for (const auto& [name, value] : rows)
        Exec(QStringLiteral("INSERT INTO korva.korva_session (name, n_value, c_value) VALUES ($1, $2, $3)"),
             {marker + name, QString::number(order++), value});
    return handOver;
}

void HostConnection::SetScreen(const QString& screen)
{
    Exec(QStringLiteral("CALL pkg_korva.set_tela($1)"), {screen});
}

void HostConnection::Exec(const QString& sql, const QStringList& params)
{
    std::vector<QByteArray> values;
    std::vector<const char*> raw;
    for (const auto& p : params)
        values.push_back(p.toUtf8());
    // raw only borrows the text held by values, so values is completed first and must live until
    // PQexecParams returns.
    for (const auto& v : values)
        raw.push_back(v.constData());
    // Parameters travel as text and no types are given, so the server infers them from the
    // statement.
    PGresult* res = PQexecParams(conn_, sql.toUtf8().constData(), int(raw.size()), nullptr, raw.data(),
                                 nullptr, nullptr, 0);
    // The status is read before the result is freed; the error text belongs to the connection and
    // survives PQclear. A null result reads as a fatal error and also throws.
    const auto status = PQresultStatus(res);
    PQclear(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(conn_));
}
