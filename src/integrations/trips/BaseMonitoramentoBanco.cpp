/*
 * Carries out the database side of the monitoring calls: looking up resources, saving the codes
 * the service returns and writing log rows. Driver and vehicle codes go through one shared update,
 * load list changes through the load list gateway. Each of these saves commits before returning,
 * so a later failing call does not undo it.
 */
#include "src/integrations/trips/BaseMonitoramentoBanco.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/sales/Romaneio.h"

namespace korva::integracoes::viagens {

namespace {

// The statement must use both :CODIGO and :CHAVE, which are bound as text. An error in the update
// leaves before the commit, and a key that matches no row changes nothing and raises nothing.
void Atualiza(const QString& sql, const QString& codigo, const QString& chave)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    platform::db::Query q(&BancoCompartilhado());
    q.SQL().SetText(sql);
    q.ParamByName("CODIGO")->SetAsString(codigo);
    q.ParamByName("CHAVE")->SetAsString(chave);
    q.ExecSQL();
    transacao.Commit();
}

}  // namespace

std::optional<RecursoIntegracao> BaseMonitoramentoBanco::Recurso(const QString& nome)
{
    // The session is held by reference, so its current API id is used, and it must outlive this
    // object.
    return BuscaRecurso(nome, s_.idApi);
}

void BaseMonitoramentoBanco::GravaCodigoMotorista(const QString& idEntidade, const QString& codigo)
{
    // An empty key becomes NULL, which equals no row, so the update touches nothing. Casting '' to
    // numeric would be an error.
    Atualiza(QStringLiteral("UPDATE KORVA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :CODIGO "
                            "WHERE ID_ENTIDADE = CAST(NULLIF(:CHAVE, '') AS numeric)"),
             codigo, idEntidade);
}

void BaseMonitoramentoBanco::GravaCodigoVeiculo(const QString& codigoVeiculo, const QString& codigo)
{
    Atualiza(QStringLiteral("UPDATE KORVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :CODIGO "
                            "WHERE ID_EQUIPAMENTO = CAST(NULLIF(:CHAVE, '') AS numeric)"),
             codigo, codigoVeiculo);
}

void BaseMonitoramentoBanco::GravaStatusRomaneio(int status)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    registros::Romaneios(BancoCompartilhado())
        .RegistraStatusViagem(transacao, static_cast<qint64>(s_.sequencialRomaneio), status);
    transacao.Commit();
}

// Status 1 and the trip's code go in one call and one commit, so neither is stored without the
// other.
void BaseMonitoramentoBanco::GravaViagemInserida(const QString& codigoViagem)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    registros::Romaneios(BancoCompartilhado())
        .RegistraStatusViagem(transacao, static_cast<qint64>(s_.sequencialRomaneio), 1, codigoViagem);
    transacao.Commit();
}

void BaseMonitoramentoBanco::GravaLog(const RegistroLogViagem& registro)
{
    GravaLogIntegracao(registro);
}

}  // namespace korva::integracoes::viagens
