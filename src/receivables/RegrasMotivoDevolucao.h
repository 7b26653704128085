#pragma once

#include <QString>

namespace platform::db {
class DataSet;
}

// The register of return reasons without its windows: its statements, the
// defaults of a new reason and the display columns.
namespace korva::devolucao {

// The reasons with ATIVO = :ATIVO, by key, with DESCRICAO_QUEBRA_PESO and
// DESCRICAO_CONFIRMAR.
QString SQLListaMotivos();
QString SQLInsereMotivo();
QString SQLModificaMotivo();
QString SQLExcluiMotivo();
// The sectors of the drop-down, by description.
QString SQLSetoresOcorrencia();

// "Não" for 0 (or empty), "Sim" otherwise.
QString SimNao(int valor);

// A new reason: the next key of Korva_Ven.Sq_Motivo_Devolucao_Venda, no
// weight break, confirmed at reception, active.
void PadroesNovoMotivo(platform::db::DataSet& motivo);
// Before a post: the display columns follow the two flags.
void DescricoesMotivo(platform::db::DataSet& motivo);
// The "Quebra de Peso" box is locked for a stored weight-break reason.
bool QuebraPesoTravada(const platform::db::DataSet& motivo);

}  // namespace korva::devolucao
