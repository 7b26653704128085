#pragma once

#include "src/bankfiles/remessa/ExecucaoRemessa.h"

#include <cstdint>

namespace korva::remessa {

// The batch frame of the CNAB 240 layouts: the file header before the first
// batch, one batch per row of Q_Lote with the items of its modality and
// purpose, and the file trailer, with the counts the file check reads
// (QtdeRegistros: every record; QtdeRegistrosControle: headers and trailers;
// QtdeDetalhes: detail records) and the written total. A layout writes the
// records; every detail record is counted once.
class LotesCNAB240 : public LeiauteRemessa {
public:
    void GravaRegistros(ExecucaoRemessa& execucao) final;

protected:
    // Before the first record: the layout looks up its columns here, once.
    virtual void IniciaGravacao() {}
    // Whether a payment without batches still gets its file header.
    virtual bool CabecalhoMesmoSemLotes() const { return false; }
    virtual void GravaHeaderArquivo() = 0;
    virtual void GravaHeaderLote() = 0;
    // The records of the item on which Q_Arquivo stands: IniciaItem, the
    // first record, ProximoSegmento before each further one, FimDoItem.
    virtual void GravaItem() = 0;
    virtual void GravaTrailerLote() = 0;
    virtual void GravaTrailerArquivo() = 0;

    // Refuses an item without a purpose (type of service): it would stand in
    // no batch and be missing from a file still sent.
    static void RejeitaSemFinalidade(ExecucaoRemessa& execucao, const QString& finalidade, const QString& item);

    ExecucaoRemessa& Execucao() const { return *execucao_; }
    void Registra(const QString& registro);

    void IniciaItem() { ++sequenciaDetalhe_; }
    // Counts a record of the item written after its first one.
    void ProximoSegmento();
    // Counts the item's last record and adds its amount to the batch and the
    // written total.
    void FimDoItem(std::int64_t centavos) { FimDoItem(centavos, centavos); }
    // The same where the batch sums another amount of the item than the
    // written total.
    void FimDoItem(std::int64_t centavosLote, std::int64_t centavosGerado);

    int SequenciaDetalhe() const { return sequenciaDetalhe_; }
    int RegistrosLote() const { return registrosLote_; }
    std::int64_t SomaLote() const { return somaLote_; }
    double QuantidadeRegistros() const { return quantidadeRegistros_; }

private:
    void PublicaContagens();

    ExecucaoRemessa* execucao_ = nullptr;
    int sequenciaDetalhe_ = 0;
    int registrosLote_ = 1;
    std::int64_t somaLote_ = 0;
    std::int64_t valorGerado_ = 0;
    double quantidadeRegistros_ = 0;
    double quantidadeControle_ = 0;
};

}  // namespace korva::remessa
