#pragma once

#include "src/settlement/RegrasRecebimentoBanco.h"

#include <optional>

// The reads behind the bank receipt checks of a settlement; all values bound.
namespace korva::liquidacao::banco::sql {

// The active account of that number allowed to the kind, of the company (or,
// with local companies in use, of one of its branches); none when not found.
std::optional<ContaLida> ProcuraConta(const QString& numero, qint64 tipoBaixa, qint64 empresa, bool utilizaEmpresaLocal);

// The history with its species' letter; none when the code does not exist.
std::optional<HistoricoLido> LeHistorico(qint64 codigo);

// The letter of a movement species; none when the code does not exist.
std::optional<QString> TipoEspecie(qint64 codigo);

// The kind's default row for the company (a row without company serves
// every company); none without one.
std::optional<PermissoesPadrao> LePermissoesPadrao(qint64 tipoBaixa, qint64 empresa);

}  // namespace korva::liquidacao::banco::sql
