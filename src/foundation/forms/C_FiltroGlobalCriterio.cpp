#include "src/foundation/forms/C_FiltroGlobalCriterio.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/ServerTypes.h"

#include <libpq-fe.h>

namespace korva {

namespace {

bool CaractereDeNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Index just past the quoted run starting at i, or -1 when it is never closed.
qsizetype FimEntreAspas(const QString& s, qsizetype i, QChar aspa, bool escapesComBarra)
{
    for (++i; i < s.size(); ++i) {
        if (escapesComBarra && s.at(i) == u'\\') {
            ++i;
            continue;
        }
        if (s.at(i) == aspa) {
            if (i + 1 < s.size() && s.at(i + 1) == aspa) {
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    return -1;
}

// A dollar-quoted text ($$...$$, $tag$...$tag$) starting at i: index just
// past it, i when none starts here, -1 when it is never closed.
qsizetype FimCifrao(const QString& s, qsizetype i)
{
    qsizetype j = i + 1;
    if (j < s.size() && s.at(j).isDigit())
        return i;  // $1 is a positional parameter
    while (j < s.size() && (s.at(j).isLetterOrNumber() || s.at(j) == u'_'))
        ++j;
    if (j >= s.size() || s.at(j) != u'$')
        return i;
    const QString marca = s.mid(i, j - i + 1);
    const qsizetype fim = s.indexOf(marca, j + 1);
    return fim < 0 ? -1 : fim + marca.size();
}

const QString kAspasAbertas = QStringLiteral("O critério tem aspas que não foram fechadas.");

}  // namespace

QString ProblemaCriterioLivre(const QString& criterio)
{
    int profundidade = 0;
    qsizetype i = 0;
    while (i < criterio.size()) {
        const QChar c = criterio.at(i);
        const QChar seguinte = i + 1 < criterio.size() ? criterio.at(i + 1) : QChar();
        const bool depoisDeNome = i > 0 && CaractereDeNome(criterio.at(i - 1));
        if (c == u'\'') {
            const bool prefixoE = i > 0 && (criterio.at(i - 1) == u'E' || criterio.at(i - 1) == u'e') &&
                                  (i < 2 || !CaractereDeNome(criterio.at(i - 2)));
            i = FimEntreAspas(criterio, i, c, prefixoE);
            if (i < 0)
                return kAspasAbertas;
            continue;
        }
        if (c == u'"') {
            i = FimEntreAspas(criterio, i, c, false);
            if (i < 0)
                return kAspasAbertas;
            continue;
        }
        if (c == u'$' && !depoisDeNome) {
            const qsizetype fim = FimCifrao(criterio, i);
            if (fim < 0)
                return kAspasAbertas;
            if (fim > i) {
                i = fim;
                continue;
            }
        }
        if (c == u';')
            return QStringLiteral("O critério não pode conter \";\": escreva uma única condição, sem outros comandos.");
        if ((c == u'-' && seguinte == u'-') || (c == u'/' && seguinte == u'*'))
            return QStringLiteral("O critério não pode conter comentários (\"--\" ou \"/*\").");
        if (c == u'(')
            ++profundidade;
        if (c == u')' && --profundidade < 0)
            return QStringLiteral("Os parênteses do critério não estão balanceados.");
        ++i;
    }
    if (profundidade != 0)
        return QStringLiteral("Os parênteses do critério não estão balanceados.");
    return {};
}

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
