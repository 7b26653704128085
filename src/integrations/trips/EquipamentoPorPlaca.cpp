/*
 * Finds the id of an active vehicle by its plate on the shared connection. When there is none, it
 * commits an inconsistency row through a second connection, writes a line to the session and
 * leaves by exception, so a caller that gets a value back has a registered vehicle.
 */
#include "src/integrations/trips/EquipamentoPorPlaca.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::integracoes::viagens {

using platform::db::Query;

qint64 RetornaCodigoEquipamento(const SessaoMonitoramento& s, const QString& placa, double codigoEmpresa,
                                double sequencialRomaneio)
{
    Query busca(&BancoCompartilhado());
    // If several active vehicles share the plate, the lowest id wins, which keeps the answer the
    // same from call to call.
    busca.SQL().SetText(QStringLiteral(R"SQL(SELECT E.ID_EQUIPAMENTO
  FROM KORVA_FRO.EQUIPAMENTO E
 WHERE E.ATIVO_INATIVO = 'A'
   AND REPLACE(REPLACE(E.PLACA, '-', ''), ' ', '') = REPLACE(REPLACE(CAST(:PLACA AS VARCHAR), '-', ''), ' ', '')
 ORDER BY E.ID_EQUIPAMENTO
 LIMIT 1)SQL"));
    busca.ParamByName("PLACA")->SetAsString(placa);
    busca.Open();
    if (!busca.IsEmpty())
        return static_cast<qint64>(busca.FieldByName("ID_EQUIPAMENTO")->AsFloat());

    // A row written on the shared connection would vanish if the caller rolled back after the
    // abort.
    platform::db::Database log(QStringLiteral("Data_Base_Inconsistencia"));
    AbreConexaoPropria(log);
    platform::db::Transaction transacao(log);
    Query insere(&log);
    insere.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS
    (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO,
     SEQUENCIAL_PEDIDO, PLACA)
VALUES (NEXTVAL('KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON'), :ROMANEIO, 'Veículo não cadastrado.', :EMPRESA,
        korva.agora(), 0, :PLACA))SQL"));
    insere.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    insere.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    // Only the row's copy is cut to ten characters; the search used the whole plate.
    insere.ParamByName("PLACA")->SetAsString(placa.left(10));
    insere.ExecSQL();
    // The commit has to come before the abort, since nothing after Abort runs. If the insert or
    // commit raises, that error leaves instead and the line is not written.
    transacao.Commit();
    s.Linha(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), CorLinha::Vermelho);
    platform::Abort();
}

}  // namespace korva::integracoes::viagens
