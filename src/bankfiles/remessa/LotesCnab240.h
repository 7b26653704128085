#pragma once

#include "src/bankfiles/remessa/ColunasRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"

#include <cstdint>

namespace korva::remessa {

// The batch walk of a CNAB 240 payment file: file header, then per row of
// Q_Lote its items (reopened for the batch's purpose and modality) between a
// batch header and a batch trailer, then the file trailer; and the counts the
// file check reads. A bank's layout gives the records.
class LeiauteCnab240PorLotes : public LeiauteRemessa {
public:
    void GravaRegistros(ExecucaoRemessa& execucao) final;

protected:
    virtual void GravaHeaderArquivo() = 0;
    // Before the batch's items are opened (a layout that writes its batch
    // header with the first item does nothing here).
    virtual void IniciaLote() = 0;
    virtual void GravaItem() = 0;
    virtual void GravaTrailerLote() = 0;
    virtual void GravaTrailerArquivo() = 0;

    ExecucaoRemessa& Execucao() const { return *execucao_; }
    const ColunasItemRemessa& Item() const { return item_; }
    const ColunasParametroRemessa& Parametro() const { return parametro_; }
    QString NumeroLote() const { return numeroLote_.Texto(); }
    QString ModalidadeLote() const { return modalidadeLote_.Texto(); }
    QString FinalidadeLote() const { return finalidadeLote_.Texto(); }
    QString QuantidadeLotes() const { return quantidadeLotes_.Texto(); }

    void Registra(const QString& registro);
    // Bank, batch, "3", the detail sequence and the segment letter.
    QString InicioDetalhe(const QString& banco, const QString& letra) const;
    // A batch header: counted as a control record and in the batch.
    void ContaHeaderLote();
    // A detail record: counted in the batch, the file and the details.
    void ContaDetalhe();
    // The amount an item adds to the file's generated total.
    void SomaGerado(std::int64_t centavos) { valorGerado_ += centavos; }
    void SomaLote(std::int64_t centavos) { somaLote_ += centavos; }

    int sequencia_ = 0;      // detail sequence within the batch
    int registrosLote_ = 1;  // batch records, its trailer included
    std::int64_t somaLote_ = 0;
    double quantidadeRegistros_ = 0;
    double quantidadeControle_ = 0;

private:
    void PublicaContagens();

    ExecucaoRemessa* execucao_ = nullptr;
    ColunasItemRemessa item_;
    ColunasParametroRemessa parametro_;
    Coluna numeroLote_, modalidadeLote_, finalidadeLote_, quantidadeLotes_;
    std::int64_t valorGerado_ = 0;
};

}  // namespace korva::remessa
