#pragma once

#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/LotesCNAB240.h"
#include "src/bankfiles/remessa/ItemCNAB240.h"

#include <cstdint>
#include <memory>

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

// Writes the payment on which the host's remittance window stands as a
// CNAB 240 file for a bank without a layout of its own (version and density
// from the bank's record).
void GeraPagamentoEletronicoCNAB240(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                    korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

// The generic CNAB 240 layout: one batch per modality and purpose of the
// payment's items, segments by modality (A+B, J+J-52, O(+W), N).
class LeiauteCNAB240Generico : public LotesCNAB240 {
public:
    LeiauteCNAB240Generico();
    ~LeiauteCNAB240Generico() override;

    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;

    // The modalities this layout writes detail records for.
    static bool ModalidadeComSegmentos(const QString& modalidade);

private:
    void IniciaGravacao() override;
    void GravaHeaderArquivo() override;
    void GravaHeaderLote() override;
    void GravaItem() override;
    void GravaTrailerLote() override;
    void GravaTrailerArquivo() override;
    void GravaSegmentoA(const ValoresItem& valores);
    void GravaSegmentoB(const ValoresItem& valores);
    void GravaSegmentoJ(const ValoresItem& valores);
    void GravaSegmentoJ52();
    void GravaSegmentoO(const ValoresItem& valores);
    void GravaSegmentoW();
    void GravaSegmentoN(const ValoresItem& valores);

    struct CamposItem;

    QString CodigoBarras(const ValoresItem& valores) const;
    QString InicioSegmento(const QString& letra, const QString& banco) const;
    static QString NumeroItem(const CamposItem& campos);

    CamposValoresItem camposValores_;
    // What every item reads, found once per run.
    std::unique_ptr<CamposItem> campos_;
    Coluna loteModalidade_;
    Coluna loteNumero_;
    QString codigoBanco_;
    QString codigoBancoPagamento_;
    QDate dataPagamento_;
};

}  // namespace korva::remessa
