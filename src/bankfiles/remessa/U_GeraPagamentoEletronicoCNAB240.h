#pragma once

#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"

#include <cstdint>
#include <optional>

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
class LeiauteCNAB240Generico : public LeiauteRemessa {
public:
    OpcoesRemessa Opcoes() const override;
    void ValidaItem(ExecucaoRemessa& execucao) override;
    void GravaRegistros(ExecucaoRemessa& execucao) override;

    // The modalities this layout writes detail records for.
    static bool ModalidadeComSegmentos(const QString& modalidade);

private:
    struct Valores;

    void GravaHeaderArquivo();
    void GravaHeaderLote();
    void GravaItem();
    void GravaSegmentoA(const Valores& valores);
    void GravaSegmentoB(const Valores& valores);
    void GravaSegmentoJ(const Valores& valores);
    void GravaSegmentoJ52();
    void GravaSegmentoO(const Valores& valores);
    void GravaSegmentoW();
    void GravaSegmentoN(const Valores& valores);
    void GravaTrailerLote();
    void GravaTrailerArquivo();

    QString CodigoBarras(const Valores& valores);
    QString InicioSegmento(const QString& letra, const QString& banco);
    QString NumeroItem();
    QString CodigoBanco();
    // Counts a segment written after the item's first one.
    void ProximoSegmento();
    void Registra(const QString& registro);
    void PublicaContagens();

    ExecucaoRemessa* execucao_ = nullptr;
    // The run's datasets, their fields found once per opening.
    std::optional<CamposPorNome> parametro_;
    std::optional<CamposPorNome> pagamento_;
    std::optional<CamposPorNome> lote_;
    std::optional<CamposPorNome> item_;
    QDate dataPagamento_;
    int sequenciaDetalhe_ = 0;
    int registrosLote_ = 1;
    std::int64_t somaLote_ = 0;
    std::int64_t valorGerado_ = 0;
    double quantidadeRegistros_ = 0;
    double quantidadeControle_ = 0;
};

}  // namespace korva::remessa
