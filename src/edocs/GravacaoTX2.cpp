/*
 * Joins a built document's lines with CRLF and writes them to the row its id names, for CT-e and
 * NF-e alike; the two entry points differ only in the statement, the id and the lines they hand to
 * Grava.
 */
#include "src/edocs/GravacaoTX2.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <exception>

namespace korva::edoc {

namespace {

// The statement must name its parameters :arquivo and :id, since both are bound here by name. The
// number of rows updated is not looked at.
void Grava(platform::db::Database& banco, const QString& sql, qint64 id, const QStringList& linhas)
{
    try {
        platform::db::Transaction transacao(banco);
        platform::db::Query q(&banco);
        q.SQL() << sql;
        q.ParamByName(QStringLiteral("arquivo"))->SetAsString(linhas.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("id"))->SetAsInteger(id);
        q.ExecSQL();
        transacao.Commit();
    } catch (const std::exception&) {
        // The document is sent all the same.
    }
}

}  // namespace

void gravarTx2CTe(platform::db::Database& Banco, const TCTe& CTe)
{
    Grava(Banco, QStringLiteral("UPDATE korva_fis.cte SET arquivo_tx2 = :arquivo WHERE id_cte = :id"), CTe.id_cte,
          CTe.CTe);
}

void gravarTx2NFe(platform::db::Database& Banco, const TNFe& NFe)
{
    Grava(Banco, QStringLiteral("UPDATE korva_nfe.nota_fiscal SET arquivo_tx2 = :arquivo WHERE id_nota_fiscal = :id"),
          NFe.id_nota, NFe.NFe);
}

}  // namespace korva::edoc
