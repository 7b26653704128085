#pragma once

// The host's forms that print boletos and duplicates: the e-document form's
// documents button and the titles-receivable boleto button; and the host's
// settings of the boleto web service.
namespace korva::janelas_hospedeiro {

// "Boletos das notas de saída (e-Doc)": asks for invoice numbers, lists them
// under key 9 and runs the documents button's boleto generation.
void AbreBoletosNotasSaida(void* reserved, bool Modal);
// "Duplicatas das notas de saída (e-Doc)": the same invoices under key 8, in the duplicate report.
void AbreDuplicatasNotasSaida(void* reserved, bool Modal);
// "Boleto do título a receber": asks for a title's key; prints its stored
// boleto when it has one, else generates it (key 10, origin "M").
void AbreBoletoTituloReceber(void* reserved, bool Modal);
// "Boleto de título a receber por e-mail": asks for a title's key and records
// its boleto's e-mail notification as the titles screen's send does (the
// stored boleto attached), telling the outcome.
void AbreBoletoTituloEmail(void* reserved, bool Modal);
// "Configuração do serviço de boletos": the boleto web service's settings window.
void AbreConfiguracaoServicoBoletos(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
