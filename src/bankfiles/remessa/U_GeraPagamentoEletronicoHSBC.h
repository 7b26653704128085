#pragma once

#include "src/bankfiles/remessa/ContagensCnab240.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"
#include "src/bankfiles/remessa/LotesCnab240.h"

#include <cstdint>
#include <memory>
#include <optional>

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
class LeiauteHSBC : public LeiauteRemessa {
public:
    LeiauteHSBC();
    ~LeiauteHSBC() override;

    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;
    void GravaRegistros(ExecucaoRemessa& execucao) override;

private:
    struct Campos;
    struct Valores;

    void GravaLote();
    QString Inicio(QChar letra) const;
    QString EmpresaEConta(bool primeiroDigito) const;
    void GravaHeaderArquivo();
    void GravaHeaderLote();
    void GravaSegmentoA(const Campos& c, const Valores& v);
    void GravaSegmentoB(const Campos& c);
    void GravaSegmentoD(const Campos& c, const Valores& v);
    void GravaSegmentoJ(const Campos& c, const Valores& v);
    void GravaTrailerLote();
    void GravaTrailerArquivo();

    ExecucaoRemessa* execucao_ = nullptr;
    std::unique_ptr<Campos> validacao_;
    LoteCnab240 lote_;
    std::size_t quantidadeLotes_ = 0;
    int numeroItem_ = 0;
    std::optional<ContagensCnab240> contagens_;
};

}  // namespace korva::remessa
