#pragma once

#include "src/bankfiles/remessa/ChecagensBradesco.h"
#include "src/bankfiles/remessa/ItemBradescoCNAB240.h"
#include "src/bankfiles/remessa/LotesCNAB240.h"

#include <optional>

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

// Writes the payment on which the host's remittance window stands as a
// CNAB 240 file of bank 237 (layout "089", density "01600").
void GeraPagamentoEletronicoBradescoCNAB240(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                            korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

class RegistroRemessa;

// Bradesco CNAB 240: one batch per modality and purpose; credits and
// transfers (A, B), PIX (A, B, J, J-52), boletos (J, J-52), bills with a bar
// code (O, then W for FGTS) and taxes (N). An item that could not reach the
// file (no purpose, a modality without records, a DARF Simples without its
// gross revenue) is refused, and the file check compares the written total
// with the payment's.
class LeiauteBradescoCNAB240 : public LotesCNAB240 {
public:
    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;

    // The batch layout version of a modality; empty for one without records.
    static QString VersaoLote(const QString& modalidade);

private:
    void IniciaGravacao() override;
    void GravaHeaderArquivo() override;
    void GravaHeaderLote() override;
    void GravaItem() override;
    void GravaTrailerLote() override;
    void GravaTrailerArquivo() override;
    // The company and account fields the two headers share (positions 18-102).
    void EmpresaEConta(RegistroRemessa& r, bool convenioInteiro) const;

    std::optional<bradesco240::CamposItem> campos_;
    std::optional<CamposChecagemBradesco> checagem_;
    QString numeroLote_;
    QString modalidadeLote_;
};

}  // namespace korva::remessa
