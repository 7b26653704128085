#pragma once

#include <QString>

// The host's forms that open the library's credit identification list and
// the trip-monitoring window of a load list.
namespace korva::janelas_hospedeiro {

// "Identificação de Créditos": the unidentified credits of the session's company.
void AbreIdentificacaoCredito(void* reserved, bool Modal);

// The load lists of companies that monitor their trips through this window
// (not the SOAP service of layout "R"), newest first; the
// first column is the load list, the second its company.
QString SqlEscolhaRomaneiosMonitorados();
// "Integração Monitoramento de Viagens" on the load list chosen in the lookup.
void AbreMonitoramentoViagem(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
