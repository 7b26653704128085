#pragma once

#include "src/bankfiles/remessa/ChecagensBradesco.h"
#include "src/bankfiles/remessa/DetalhePagFor.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"

#include <optional>

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

// Writes the payment on which the host's remittance window stands as a
// Bradesco PagFor file (500 positions); the bank's layout must be "CNAB 500"
// for the file check to take it.
void GeraPagamentoEletronicoBradesco(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                     korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

// Bradesco PagFor: a header, one detail per item and a trailer with the
// record count and the total of the payment amounts.
class LeiauteBradescoPagFor : public LeiauteRemessa {
public:
    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;
    void GravaRegistros(ExecucaoRemessa& execucao) override;

private:
    QString Header(ExecucaoRemessa& execucao) const;

    std::optional<CamposChecagemBradesco> checagem_;
    std::optional<pagfor::CamposDetalhe> campos_;
};

}  // namespace korva::remessa
