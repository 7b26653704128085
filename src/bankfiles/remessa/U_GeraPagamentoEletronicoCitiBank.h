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

// Writes the payment on which the host's remittance window stands as a
// Citibank (745) file: one 600-character PAY record per item and a
// 100-character TRL record.
void GeraPagamentoEletronicoCitiBank(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                     korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

class LeiauteCitiBank : public LeiauteRemessa {
public:
    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;
    void GravaRegistros(ExecucaoRemessa& execucao) override;

private:
    // The PAY record of the current item; its amount in cents.
    std::int64_t GravaPagamento();

    ExecucaoRemessa* execucao_ = nullptr;
    ColunasItemRemessa item_;
    ColunasParametroRemessa parametro_;
    bool validacaoResolvida_ = false;
    int sequencia_ = 1;
};

// The TRL record read back against the PAY records: its two counts and their
// sequence, and the sum of their amounts.
bool QuantidadeCitiBankConfere(const QList<QByteArray>& linhas);
bool TotalCitiBankConfere(const QList<QByteArray>& linhas);

}  // namespace korva::remessa
