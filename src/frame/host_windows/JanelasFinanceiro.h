#pragma once

#include <QString>

// The host's form that opens the trip-monitoring window of a load list (the
// credit identification list is JanelasIdentificacaoCredito's).
namespace korva::janelas_hospedeiro {

// The load lists of companies that monitor their trips through this window
// (not the SOAP service of layout "R"), newest first; the
// first column is the load list, the second its company.
QString SqlEscolhaRomaneiosMonitorados();
// "Integração Monitoramento de Viagens" on the load list chosen in the lookup.
void AbreMonitoramentoViagem(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
