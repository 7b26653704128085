#pragma once

#include "src/bankfiles/remessa/ContagensCnab240.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"
#include "src/bankfiles/remessa/LotesCnab240.h"
#include "src/bankfiles/remessa/SegmentosBrasil.h"

#include <cstdint>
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

class CamposAjusteTitulo;

// One lot per purpose and modality of the items; each item's segments come
// from the writer of the lot's modality.
class LeiauteBancoDoBrasil : public LeiauteRemessa, private LoteBrasil {
public:
    LeiauteBancoDoBrasil();
    ~LeiauteBancoDoBrasil() override;

    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;
    void GravaRegistros(ExecucaoRemessa& execucao) override;

private:
    // LoteBrasil
    QString InicioSegmento(const QString& banco, QChar letra) const override;
    void ProximoSegmento() override;
    void Grava(const QString& registro) override;
    const QString& Modalidade() const override { return lote_.Modalidade; }
    const QString& DataPagamento() const override { return dataPagamento_; }
    const QString& CodigoBancoParametro() const override { return codigoBancoParametro_; }

    void GravaLote();
    void GravaItem(EscritorSegmentosBrasil escritor, const CamposItemBrasil& campos, const CamposAjusteTitulo& ajustes);
    QString InscricaoContaEmpresa() const;
    void GravaHeaderArquivo();
    void GravaHeaderLote();
    void GravaTrailerLote();
    void GravaTrailerArquivo();

    ExecucaoRemessa* execucao_ = nullptr;
    struct CamposValidacao;
    std::unique_ptr<CamposValidacao> validacao_;
    LoteCnab240 lote_;
    std::size_t quantidadeLotes_ = 0;
    QString dataPagamento_;
    QString codigoBancoParametro_;
    int sequenciaDetalhe_ = 0;
    std::optional<ContagensCnab240> contagens_;
};

}  // namespace korva::remessa
