#pragma once

#include "src/bankfiles/remessa/ItemCNAB240.h"
#include "src/bankfiles/remessa/LotesCNAB240.h"
#include "src/bankfiles/remessa/SegmentosBrasil.h"

#include <memory>
#include <optional>

namespace korva::host {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}  // namespace korva::host

// Writes the payment on which the host's remittance window stands as bank
// 001's CNAB 240 supplier-payment file.
void GeraPagamentoEletronicoBrasil(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                   korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha);

namespace korva::remessa {

// One lot per purpose and modality of the items; each item's segments come
// from the writer of the lot's modality.
class LeiauteBancoDoBrasil : public LotesCNAB240, private LoteBrasil {
public:
    LeiauteBancoDoBrasil();
    ~LeiauteBancoDoBrasil() override;

    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;

protected:
    void IniciaGravacao() override;
    void GravaHeaderArquivo() override;
    void GravaHeaderLote() override;
    void GravaItem() override;
    void GravaTrailerLote() override;
    void GravaTrailerArquivo() override;

private:
    // LoteBrasil
    QString InicioSegmento(const QString& banco, QChar letra) const override;
    void ProximoSegmento() override { LotesCNAB240::ProximoSegmento(); }
    void Grava(const QString& registro) override { Registra(registro); }
    const QString& Modalidade() const override { return modalidadeLote_; }
    const QString& DataPagamento() const override { return dataPagamento_; }
    const QString& CodigoBancoParametro() const override { return codigoBancoParametro_; }

    QString InscricaoContaEmpresa() const;

    struct CamposValidacao;
    std::unique_ptr<CamposValidacao> validacao_;
    std::optional<CamposItemBrasil> campos_;
    CamposValoresItem valores_;
    EscritorSegmentosBrasil escritor_ = nullptr;
    QString modalidadeLote_;
    QString numeroLote_;
    QString dataPagamento_;
    QString codigoBancoParametro_;
};

}  // namespace korva::remessa
