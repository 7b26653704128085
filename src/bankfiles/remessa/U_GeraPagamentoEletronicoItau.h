#pragma once

#include "src/bankfiles/remessa/ExecucaoRemessa.h"

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

// Writes the payment on which the host's remittance window stands as an Itaú
// SISPAG file (bank 341).
void GeraPagamentoEletronicoItau(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                 korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

// The Itaú SISPAG layout: one lot per purpose and modality of the payment's
// items, each item's records chosen by the lot's modality (DespachoItau).
class LeiauteItau : public LeiauteRemessa {
public:
    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;
    void GravaRegistros(ExecucaoRemessa& execucao) override;

private:
    class Escrita;
};

}  // namespace korva::remessa
