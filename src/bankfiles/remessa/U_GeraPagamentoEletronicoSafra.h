#pragma once

#include "src/bankfiles/remessa/ColunasRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

struct TEstadoRemessa;

// Writes the payment on which the host's remittance window stands as a Safra
// (422) 400-character supplier-payment file.
void GeraPagamentoEletronicoSafra(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                  korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

class LeiauteSafra : public LeiauteRemessa {
public:
    // The detail's form by the modality's text: a modality is in a list when
    // its text occurs inside the list's text ("C" is an account credit).
    enum class Forma { CreditoEmConta, Cheque, Boleto };
    static Forma FormaDa(const QString& modalidade);

    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa&) override {}
    void GravaRegistros(ExecucaoRemessa& execucao) override;

private:
    void GravaHeader();
    void GravaDetalhe();
    void GravaTrailer();

    ExecucaoRemessa* execucao_ = nullptr;
    ColunasItemRemessa item_;
    ColunasParametroRemessa parametro_;
    int sequencia_ = 1;
    std::int64_t valorGerado_ = 0;
    std::int64_t acrescimosBoletos_ = 0;
    std::int64_t deducoesBoletos_ = 0;
};

// The trailer's totals and record count read back against the details: the
// gross amounts (twice), the boletos' additions and deductions.
bool TotaisSafraConferem(const QList<QByteArray>& linhas);
bool QuantidadeSafraConfere(const QList<QByteArray>& linhas);

}  // namespace korva::remessa
