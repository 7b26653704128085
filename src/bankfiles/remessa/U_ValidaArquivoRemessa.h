#pragma once

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

struct TEstadoRemessa;

// Re-reads the remittance file the generator has just closed and tells the
// user about every fault, by the bank code and layout of the payment
// (Q_Pagamento): line lengths, the header and trailer records, the record
// counts and the total. Each fault is an information box and sets
// ErroRemessa to 1; a header fault ends the check. A fault in the file never
// raises; an I/O failure does.
void ValidaArquivoRemessa(korva::host::TF_Enviar_Pagamento_Banco& FormEnvio,
                          korva::host::TF_Enviar_Pagamento_Banco_Senha& FormSenha, TEstadoRemessa& Estado);
