#pragma once

#include "platform/db/Transaction.h"

#include <QString>

#include <utility>
#include <vector>

// Statements of the route planner's route return and cancel on the shared
// connection; the import rows (korva_ven.retorno_roteirizador*) are owned here.
namespace korva::integracoes::viagens {

// Whether a load list already holds the route (a rerun skips it).
bool RotaJaImportada(const QString& idRota);

// The company's default freight modality, "0" when empty.
QString FretePadraoEmpresa(double codigoEmpresa);

// The import row of one route ("Retorno Integração RAVEX", 'F'); its id.
qint64 InsereRetornoRoteirizador(platform::db::Transaction& transacao, double codigoEmpresa);

void InsereItemRetornoRoteirizador(platform::db::Transaction& transacao, qint64 idRetorno, double codigoEmpresa,
                                   const QString& placa, qint64 ordemCarregamento, qint64 sequencialPedido);

// The rows of a route's accepted orders in one insert, in the order given;
// each pair is (loading order, order).
void InsereItensRetornoRoteirizador(platform::db::Transaction& transacao, qint64 idRetorno, double codigoEmpresa,
                                    const QString& placa, const std::vector<std::pair<qint64, qint64>>& itens);

// The route id the load list keeps (empty when it came from no route).
QString RotaDoRomaneio(double sequencialRomaneio);

// The resource's pointer set to the moment given ("dd/MM/yyyy hh:mm:ss").
void GravaPonteiroRecurso(platform::db::Transaction& transacao, double idRecurso, const QString& momento);

}  // namespace korva::integracoes::viagens
