#include "src/foundation/forms/C_FiltroGlobalCriterio.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/ServerTypes.h"

#include <libpq-fe.h>

namespace korva {

namespace {

// A read-only scope on the connection, always rolled back.
class TransacaoSomenteLeitura {
public:
    explicit TransacaoSomenteLeitura(PGconn* conexao) : conexao_(conexao)
    {
        propria_ = PQtransactionStatus(conexao_) == PQTRANS_IDLE;
        if (propria_) {
            Executa("BEGIN READ ONLY");
        } else {
            Executa("SAVEPOINT korva_somente_leitura");
            try {
                Executa("SET LOCAL transaction_read_only = on");
            } catch (...) {
                Encerra();
                throw;
            }
        }
    }
    ~TransacaoSomenteLeitura() { Encerra(); }
    TransacaoSomenteLeitura(const TransacaoSomenteLeitura&) = delete;
    TransacaoSomenteLeitura& operator=(const TransacaoSomenteLeitura&) = delete;

private:
    void Executa(const char* sql)
    {
        const auto resultado = platform::db::server::Adopt(PQexec(conexao_, sql));
        if (PQresultStatus(resultado.get()) != PGRES_COMMAND_OK)
            throw platform::EDatabaseError(QString::fromUtf8(PQresultErrorField(resultado.get(), PG_DIAG_MESSAGE_PRIMARY)),
                                           QString::fromLatin1(PQresultErrorField(resultado.get(), PG_DIAG_SQLSTATE)));
    }

    void Encerra() noexcept
    {
        if (encerrada_)
            return;
        encerrada_ = true;
        if (propria_) {
            PQclear(PQexec(conexao_, "ROLLBACK"));
        } else {
            PQclear(PQexec(conexao_, "ROLLBACK TO SAVEPOINT korva_somente_leitura"));
            PQclear(PQexec(conexao_, "RELEASE SAVEPOINT korva_somente_leitura"));
        }
    }

    PGconn* conexao_;
    bool propria_ = false;
    bool encerrada_ = false;
};

}  // namespace

void TestaSomenteLeitura(platform::db::Query& query)
{
    platform::db::Database* database = query.GetDatabase();
    if (!database || !database->Connected()) {
        query.Open();  // raises the data layer's own error
        query.Close();
        return;
    }
    TransacaoSomenteLeitura somenteLeitura(database->Handle());
    query.Open();
    query.Close();
}

}  // namespace korva
