#pragma once

#include "src/bankfiles/remessa/LotesCNAB240.h"

#include <cstdint>
#include <memory>

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

// Writes the payment on which the host's remittance window stands as bank
// 399's CNAB 240 supplier-payment file.
void GeraPagamentoEletronicoHSBC(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                 korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

// One lot per purpose and modality of the items: boleto lots (modality 30 or
// 31) carry segment J, the others A and B, and D after them for an item of
// modality 34.
class LeiauteHSBC : public LotesCNAB240 {
public:
    LeiauteHSBC();
    ~LeiauteHSBC() override;

    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;

protected:
    void IniciaGravacao() override;
    bool CabecalhoMesmoSemLotes() const override { return true; }
    void GravaHeaderArquivo() override;
    void GravaHeaderLote() override;
    void GravaItem() override;
    void GravaTrailerLote() override;
    void GravaTrailerArquivo() override;

private:
    struct Campos;
    struct Valores;

    QString Inicio(QChar letra) const;
    QString EmpresaEConta(bool primeiroDigito) const;
    void GravaSegmentoA(const Campos& c, const Valores& v);
    void GravaSegmentoB(const Campos& c);
    void GravaSegmentoD(const Campos& c, const Valores& v);
    void GravaSegmentoJ(const Campos& c, const Valores& v);

    std::unique_ptr<Campos> validacao_;
    std::unique_ptr<Campos> campos_;
    QString modalidadeLote_;
    QString numeroLote_;
    // Every segment of an item carries the item's number in its lot.
    int numeroItem_ = 0;
};

}  // namespace korva::remessa
