/*
 * Runs a PostgreSQL session through libpq for the datasets registered with it. Open connects with
 * its own handle, while SetHandle adopts one that the host keeps owning; both start a new numbered
 * session. Statements go through Execute, which inside a transaction wraps them in a savepoint so
 * that a failure does not spoil the work before it, and transaction control goes through RunPlain.
 * The object's transaction flag and savepoint list mirror the server's state and are cleared by
 * TransactionEnded. A broken connection is recorded per database, and CheckConnected then refuses
 * further work until the database is closed or given another session.
 */
#include "platform/db/Database.h"

#include "platform/core/ConexaoPerdida.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/DesfazerPendente.h"
#include "platform/db/MensagensServidor.h"
#include "platform/db/SessaoPerdida.h"

#include <algorithm>
#include <functional>
#include <set>
#include <unordered_map>
#include <string>

namespace platform::db {

namespace {

// Built on first use, so a Database constructed during static initialization finds it ready. The
// pointers are not owned.
std::vector<Database*>& Registry()
{
    static std::vector<Database*> databases;
    return databases;
}

const char kSavepoint[] = "SAVEPOINT korva_statement";
const char kRelease[] = "RELEASE SAVEPOINT korva_statement";
const char kRollbackTo[] = "ROLLBACK TO SAVEPOINT korva_statement";

QByteArray GuardSavepoint(std::uint64_t savepoint)
{
    return "korva_transaction_" + QByteArray::number(qulonglong(savepoint));
}

// Asked of libpq once and kept. Open filters parameter lines with it because libpq refuses the
// whole connection over an unknown keyword. PQconndefaults may return null, which gives an empty
// set.
const std::set<std::string>& LibpqKeywords()
{
    static const std::set<std::string> keywords = [] {
        std::set<std::string> names;
        PQconninfoOption* options = PQconndefaults();
        for (PQconninfoOption* o = options; o && o->keyword; ++o)
            names.insert(o->keyword);
        PQconninfoFree(options);
        return names;
    }();
    return keywords;
}

// Integer shares the type of LargeInt, and kinds without a case of their own go as the default
// type.
Oid TypeOid(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
    case FieldType::LargeInt: return 20;
    case FieldType::Float: return 701;
    case FieldType::BCD: return 1700;
    case FieldType::Boolean: return 16;
    case FieldType::Date: return 1082;
    case FieldType::Time: return 1083;
    case FieldType::DateTime: return 1114;
    case FieldType::Blob: return 17;
    default: return 25;
    }
}

// SQLSTATE of "could not determine data type of parameter".
const char kIndeterminateDatatype[] = "42P18";

// Whether each database's session broke, and how many sessions it had.
struct EstadoSessao {
    bool perdida = false;
    std::uint64_t numero = 0;
};

// Keyed by address, so the destructor must erase the entry or a later Database at the same address
// would inherit it.
std::unordered_map<const Database*, EstadoSessao>& Sessoes()
{
    static std::unordered_map<const Database*, EstadoSessao> sessoes;
    return sessoes;
}

void NovaSessao(const Database* database)
{
    // The entry is created on first use with number 0, so the first session is number 1. Close
    // keeps the number, which lets a holder of an old one notice a reconnect.
    auto& estado = Sessoes()[database];
    estado.perdida = false;
    ++estado.numero;
}

// A failed statement on a session that is gone: marked lost (`encerra` ends
// the transaction, which died with it) and reported as such, with what the
// server or the network said kept as the detail.
void FalhaSePerdida(const Database& database, PGconn* handle, const PGresult* result,
                    const std::function<void()>& encerra)
{
    // Returns normally while the connection still stands, leaving the caller to report an ordinary
    // statement error.
    if (!handle || PQstatus(handle) != CONNECTION_BAD)
        return;
    Sessoes()[&database].perdida = true;
    encerra();
    QString detalhe = result ? QString::fromUtf8(PQresultErrorMessage(result)).trimmed() : QString();
    if (detalhe.isEmpty())
        detalhe = QString::fromUtf8(PQerrorMessage(handle)).trimmed();
    throw EConexaoPerdida(detalhe);
}

}  // namespace

bool SessaoPerdida(const Database& database)
{
    const auto it = Sessoes().find(&database);
    return it != Sessoes().end() && it->second.perdida;
}

std::uint64_t NumeroDaSessao(const Database& database)
{
    const auto it = Sessoes().find(&database);
    return it == Sessoes().end() ? 0 : it->second.numero;
}

Database::Database(const QString& databaseName) : name_(databaseName)
{
    Registry().push_back(this);
}

Database::~Database()
{
    DescartaDevolucoes(*this);
    // Closing datasets can throw, and an exception must not leave a destructor.
    try {
        Close();
    } catch (...) {
    }
    for (DataSet* dataSet : dataSets_)
        dataSet->DatabaseGone();
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
    // Must come after Close, which writes to this map and would create the entry again.
    Sessoes().erase(this);
}

Database* Database::Find(const QString& databaseName)
{
    for (Database* db : Registry())
        if (db->name_.compare(databaseName, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

// The first line with that name wins. The name is trimmed but the value is not: "USER NAME = ana"
// yields " ana" with its leading space. A line without '=' counts as a name with a null value.
QString Database::ParamValue(const QString& name) const
{
    for (const QString& line : params_) {
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? line : line.left(eq);
        if (key.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return {};
}

void Database::Open()
{
    if (Connected())
        return;
    std::vector<std::string> keys, values;
    auto add = [&](const std::string& key, const QString& value) {
        for (const auto& k : keys)
            if (k == key)
                return;  // the first line of a name wins
        keys.push_back(key);
        values.push_back(value.toStdString());
    };
    if (!conninfo_.isEmpty()) {
        // A whole connection string travels as dbname; the final argument 1 of PQconnectdbParams
        // tells libpq to expand it.
        add("dbname", conninfo_);
    } else {
        for (const QString& line : params_) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq <= 0)
                continue;
            // The three aliases match in any case, but other names must be spelled exactly as
            // libpq's keywords, so "HOST=x" is skipped where "host=x" is used.
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1);
            if (key.compare(QLatin1String("SERVER NAME"), Qt::CaseInsensitive) == 0)
                add("dbname", value);
            else if (key.compare(QLatin1String("USER NAME"), Qt::CaseInsensitive) == 0)
                add("user", value);
            else if (key.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0)
                add("password", value);
            else if (LibpqKeywords().count(key.toStdString()))
                add(key.toStdString(), value);
        }
    }
    // Pointers are taken only once both lists are complete, because growing a vector moves its
    // strings. The closing nulls mark the end for libpq.
    std::vector<const char*> k, v;
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].c_str());
        v.push_back(values[i].c_str());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(k.data(), v.data(), 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        // Copied before PQfinish, which frees the connection and its message.
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw EConexaoRecusada(message);
    }
    // Replaces libpq's default processor, which prints server notices to stderr.
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    handle_ = conn;
    ownsHandle_ = true;
    NovaSessao(this);
    TransactionEnded();
    // The handle and session are already set because Execute needs them. If the session setup or
    // AfterConnect fails, the connection is closed again rather than left half prepared.
    try {
        Execute(QStringLiteral("CALL korva.limpa_sessao()"));
        if (AfterConnect)
            AfterConnect(*this);
    } catch (...) {
        Close();
        throw;
    }
}

void Database::Close()
{
    // Datasets close first, while the handle they may still need is in place.
    CloseDataSets();
    if (handle_ && ownsHandle_)
        PQfinish(handle_);
    handle_ = nullptr;
    ownsHandle_ = false;
    // With the mark cleared, CheckConnected reports a closed database as not connected instead of
    // lost.
    Sessoes()[this].perdida = false;
    TransactionEnded();
}

// The host stays responsible for finishing an adopted handle, and the setup call made by Open is
// not run on it. Passing the current handle again changes nothing and does not count as a new
// session.
void Database::SetHandle(PGconn* handle)
{
    if (handle == handle_)
        return;
    if (Connected())
        Close();
    handle_ = handle;
    ownsHandle_ = false;
    NovaSessao(this);
    TransactionEnded();
}

void Database::CheckConnected() const
{
    if (!handle_)
        throw EDatabaseError(QStringLiteral("O banco de dados %1 não está conectado.").arg(name_));
    // A lost session keeps its handle until Close, so the null test above does not catch it.
    if (SessaoPerdida(*this))
        throw EConexaoPerdida();
}

// Sends the text without a savepoint. Execute relies on this to set its own savepoints, so routing
// these commands through Execute would recurse.
void Database::RunPlain(const char* sql)
{
    CheckConnected();
    const server::ResultPtr result = server::Adopt(PQexec(handle_, sql));
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        FalhaSePerdida(*this, handle_, result.get(), [this] { TransactionEnded(); });
        Fail(result.get());
    }
}

server::ResultPtr Database::ExecuteReadOnly(const QString& sql, const std::vector<BoundValue>& values)
{
    CheckConnected();
    // On an idle session the call owns a transaction; otherwise it works inside a savepoint of the
    // one already open. Either way the end is a rollback, which also undoes the SET LOCAL
    // settings.
    const bool own = PQtransactionStatus(handle_) == PQTRANS_IDLE;
    RunPlain(own ? "BEGIN READ ONLY" : "SAVEPOINT korva_read_only");
    // Uses PQexec directly and ignores its outcome, so a failing cleanup cannot replace the
    // exception being passed on.
    const auto end = [&]() noexcept {
        if (own) {
            PQclear(PQexec(handle_, "ROLLBACK"));
        } else {
            PQclear(PQexec(handle_, "ROLLBACK TO SAVEPOINT korva_read_only"));
            PQclear(PQexec(handle_, "RELEASE SAVEPOINT korva_read_only"));
        }
    };
    try {
        if (!own)
            RunPlain("SET LOCAL transaction_read_only = on");
        // The text is read the standard way whatever the session was told.
        RunPlain("SET LOCAL standard_conforming_strings = on");
        // The rows are already in client memory, so the result stays readable after the rollback.
        server::ResultPtr result = Execute(sql, values);
        end();
        return result;
    } catch (...) {
        end();
        throw;
    }
}

void Database::StartTransaction()
{
    CheckConnected();
    if (inTransaction_)
        throw EDatabaseError(QStringLiteral("Já há uma transação em andamento."));
    // A transaction the host left open on an adopted session is joined, not nested.
    if (PQtransactionStatus(handle_) == PQTRANS_IDLE)
        RunPlain("BEGIN");
    // Reached only if BEGIN succeeded. A joined host transaction is marked the same way, so Commit
    // and Rollback here end it too.
    inTransaction_ = true;
    ++transactionSerial_;
}

void Database::Commit()
{
    CheckConnected();
    if (!inTransaction_)
        return;
    // The bookkeeping is cleared before the command, so the object is out of the transaction even
    // if COMMIT throws. An idle server means a statement ended the transaction already, and
    // nothing is sent.
    TransactionEnded();
    if (PQtransactionStatus(handle_) != PQTRANS_IDLE)
        RunPlain("COMMIT");
}

void Database::Rollback()
{
    // The server rolled back what died with the session.
    if (handle_ && SessaoPerdida(*this)) {
        TransactionEnded();
        return;
    }
    CheckConnected();
    if (!inTransaction_)
        return;
    TransactionEnded();
    if (PQtransactionStatus(handle_) != PQTRANS_IDLE)
        RunPlain("ROLLBACK");
}

void Database::CommitWork()
{
    CheckConnected();
    if (!inTransaction_)
        return;  // outside a transaction every statement has committed already
    // COMMIT destroys the server's savepoints, so they are set again under the same names and in
    // the same order: with guards 3 and 4 open, both can still be released later. Rolling back to
    // one then undoes only what came after this commit. The transaction flag stays set throughout.
    RunPlain("COMMIT");
    DescartaDevolucoes(*this);
    RunPlain("BEGIN");
    // The joined guards go on framing what follows.
    for (std::uint64_t savepoint : savepoints_)
        RunPlain(("SAVEPOINT " + GuardSavepoint(savepoint)).constData());
}

// Touches local bookkeeping only and sends nothing to the server.
void Database::TransactionEnded()
{
    inTransaction_ = false;
    savepoints_.clear();
}

std::uint64_t Database::OpenSavepoint()
{
    CheckConnected();
    // The counter is not reset when a transaction ends, so a number kept from an earlier one does
    // not match a newer savepoint. The number is listed only after the server accepted it.
    const std::uint64_t savepoint = ++lastSavepoint_;
    RunPlain(("SAVEPOINT " + GuardSavepoint(savepoint)).constData());
    savepoints_.push_back(savepoint);
    return savepoint;
}

bool Database::HasSavepoint(std::uint64_t savepoint) const
{
    return std::find(savepoints_.begin(), savepoints_.end(), savepoint) != savepoints_.end();
}

// Ending a savepoint ends the ones set after it too.
void Database::ReleaseSavepoint(std::uint64_t savepoint)
{
    const auto it = std::find(savepoints_.begin(), savepoints_.end(), savepoint);
    if (it == savepoints_.end())
        return;
    // With 3, 4 and 5 open, ending 4 leaves just 3, as on the server. A number no longer listed
    // was ended before and is ignored above.
    savepoints_.erase(it, savepoints_.end());
    RunPlain(("RELEASE SAVEPOINT " + GuardSavepoint(savepoint)).constData());
}

void Database::RollbackToSavepoint(std::uint64_t savepoint)
{
    const auto it = std::find(savepoints_.begin(), savepoints_.end(), savepoint);
    if (it == savepoints_.end())
        return;
    savepoints_.erase(it, savepoints_.end());
    RunPlain(("ROLLBACK TO SAVEPOINT " + GuardSavepoint(savepoint)).constData());
    // ROLLBACK TO keeps the savepoint itself, so it has to be released as well.
    RunPlain(("RELEASE SAVEPOINT " + GuardSavepoint(savepoint)).constData());
}

void Database::CloseDataSets()
{
    // Iterates over a copy so that datasets registering or unregistering while they close do not
    // invalidate the loop.
    const auto dataSets = dataSets_;
    for (DataSet* dataSet : dataSets)
        dataSet->Close();
}

void Database::RegisterDataSet(DataSet* dataSet)
{
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end())
        dataSets_.push_back(dataSet);
}

void Database::UnregisterDataSet(DataSet* dataSet)
{
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), dataSet), dataSets_.end());
}

void Database::Fail(const PGresult* result) const
{
    QString message, sqlState;
    if (result) {
        message = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
        sqlState = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    }
    // Without a result, or with one that carries no message, the connection's own text is used and
    // the SQLSTATE may be empty.
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(handle_)).trimmed();
    throw EDatabaseError(message, sqlState);
}

// Type 0 leaves the server to infer a parameter's type from the statement; `typed` names the types
// instead. Blobs are named in both modes because they travel in binary. A null value keeps its
// null data pointer, which is how libpq tells it from an empty one. The pointers borrow from
// `values`, which outlives this synchronous call.
server::ResultPtr Database::Run(const QByteArray& sql, const std::vector<BoundValue>& values, bool typed)
{
    const int count = int(values.size());
    std::vector<Oid> types(count, 0);
    std::vector<const char*> data(count, nullptr);
    std::vector<int> lengths(count, 0), formats(count, 0);
    for (int i = 0; i < count; ++i) {
        const BoundValue& value = values[i];
        if (value.type == FieldType::Blob) {
            types[i] = TypeOid(FieldType::Blob);
            formats[i] = 1;
        } else if (typed) {
            types[i] = TypeOid(value.type);
        }
        if (!value.null) {
            data[i] = value.data.constData();
            lengths[i] = int(value.data.size());
        }
    }
    return server::Adopt(PQexecParams(handle_, sql.constData(), count, types.data(), data.data(),
                                      lengths.data(), formats.data(), 0));
}

server::ResultPtr Database::Execute(const QString& sql, const std::vector<BoundValue>& values)
{
    CheckConnected();
    RecusaTextoComNul(values);
    // A savepoint is possible only inside a healthy transaction. On an idle session the statement
    // commits by itself and needs none.
    const bool guarded = PQtransactionStatus(handle_) == PQTRANS_INTRANS;
    if (guarded)
        RunPlain(kSavepoint);
    const QByteArray text = sql.toUtf8();
    server::ResultPtr result = Run(text, values, false);
    auto failed = [](const server::ResultPtr& r) {
        const auto status = PQresultStatus(r.get());
        return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
    };
    // Untyped parameters are tried first, and named types only when the server could not infer
    // one. Without values a second run would fail the same way.
    if (failed(result) && !values.empty()) {
        const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        if (state && qstrcmp(state, kIndeterminateDatatype) == 0) {
            if (guarded)
                RunPlain(kRollbackTo);
            // The savepoint survives the rollback to it and so guards this second run too.
            result = Run(text, values, true);
        }
    }
    if (failed(result)) {
        // Checked first, because savepoint commands cannot work on a dead connection.
        FalhaSePerdida(*this, handle_, result.get(), [this] { TransactionEnded(); });
        // The status is read again for each step: rolling back turns INERROR into INTRANS, which
        // then allows the release. The failed result is held locally, so its error fields can
        // still be read afterwards.
        if (guarded && PQtransactionStatus(handle_) == PQTRANS_INERROR)
            RunPlain(kRollbackTo);
        if (guarded && PQtransactionStatus(handle_) == PQTRANS_INTRANS)
            RunPlain(kRelease);
        // A value the server refused is told by its field, in Portuguese.
        const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        const QString sqlState = QString::fromLatin1(state ? state : "");
        const QString user = MensagemDoServidor(
            sqlState, QString::fromUtf8(PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY)),
            QString::fromUtf8(PQresultErrorField(result.get(), PG_DIAG_MESSAGE_DETAIL)), values);
        // An empty text means there is no special wording, and Fail reports the server's own
        // message.
        if (!user.isEmpty())
            throw EDatabaseError(user, sqlState);
        Fail(result.get());
    }
    // The statement itself may have ended the transaction (COMMIT, ROLLBACK).
    const auto status = PQtransactionStatus(handle_);
    // Both tests matter: after a COMMIT the savepoint is gone, and after a BEGIN sent as a
    // statement there is a transaction but no savepoint was set.
    if (guarded && status == PQTRANS_INTRANS)
        RunPlain(kRelease);
    if (status == PQTRANS_IDLE)
        TransactionEnded();
    return result;
}

}  // namespace platform::db
