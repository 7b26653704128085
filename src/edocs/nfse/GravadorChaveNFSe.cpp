#include "src/edocs/nfse/GravadorChaveNFSe.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/edocs/nfse/RegrasNFSe.h"

namespace korva::edoc::nfse {

int GravadorChaveNFSeBanco::GravaChave(const QString& Chave, const QString& Numero, const QDate& Hoje)
{
    platform::db::Transaction transacao(banco_);
    platform::db::Query q(&banco_);
    q.SQL().SetText(QStringLiteral("UPDATE ") + tabela_ + QStringLiteral(
        " SET nprotocolo = :nprotocolo, dtautorizacao = :dtautorizacao, nnota = :nnota, "
        "codverificacao = :codverificacao, situacao = :nova_situacao "
        "WHERE nrps = :nrps AND situacao = :situacao"));
    q.ParamByName(QStringLiteral("nprotocolo"))->SetAsString(ProtocoloChaveNFSe(Chave, Hoje));
    q.ParamByName(QStringLiteral("dtautorizacao"))->SetValue(Hoje);
    q.ParamByName(QStringLiteral("nnota"))->SetAsString(Numero);
    q.ParamByName(QStringLiteral("codverificacao"))->SetAsString(QString());
    q.ParamByName(QStringLiteral("nova_situacao"))->SetAsString(QStringLiteral("ENVIADA"));
    q.ParamByName(QStringLiteral("nrps"))->SetAsString(Numero);
    q.ParamByName(QStringLiteral("situacao"))->SetAsString(QStringLiteral("REJEITADA"));
    q.ExecSQL();
    const int linhas = q.RowsAffected();
    transacao.Commit();
    return linhas;
}

}  // namespace korva::edoc::nfse
