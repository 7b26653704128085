#pragma once

#include <QString>

// What the EPEC contingency dialog decides without a window.
namespace korva::edoc::epec {

// "Documentos Enviados:": the rows passed and the total, "N / T".
QString TextoEnviados(int QtdEnvio, int QtdTotal);
// One more row passed, never beyond the total.
int ProximoEnvio(int QtdEnvio, int QtdTotal);

// The marking buttons: 1 "Selecionar Todos", 0 "Desmarcar Todos",
// 2 "Inverter Seleção" (1 becomes 0, anything else 1).
enum ModoMarcacao { Desmarcar = 0, Marcar = 1, Inverter = 2 };
int NovaMarca(int Modo, int Atual);

// Whether the regeneration knows the items of an invoice of this origin
// (F, A, ES, FE, FEA, FEM, DS, DE; anything else is refused).
bool RegeraItensDaOrigem(const QString& Origem);

}  // namespace korva::edoc::epec
