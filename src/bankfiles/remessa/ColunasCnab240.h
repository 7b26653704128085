#pragma once

#include "src/bankfiles/remessa/ColunasRemessa.h"
#include "src/bankfiles/remessa/LotesCNAB240.h"

#include <cstdint>

namespace korva::remessa {

// The CNAB 240 layouts of banks 033 and 356 on the shared batch frame: the
// item and parameter columns looked up once per run, the current batch's
// number, modality and purpose read once per batch.
class LeiauteCnab240ComColunas : public LotesCNAB240 {
protected:
    void IniciaGravacao() final;
    void GravaHeaderLote() final;
    // The batch header, the batch's values already read.
    virtual void GravaHeaderDoLote() = 0;

    const ColunasItemRemessa& Item() const { return item_; }
    const ColunasParametroRemessa& Parametro() const { return parametro_; }
    const QString& NumeroLote() const { return numeroLote_; }
    const QString& ModalidadeLote() const { return modalidadeLote_; }
    const QString& FinalidadeLote() const { return finalidadeLote_; }
    QString QuantidadeLotes() const;

    // Bank, batch, "3", the detail sequence and the segment letter.
    QString InicioDetalhe(const QString& banco, const QString& letra) const;
    // Positions 1-17 of a batch header: bank, batch, "1", "C", purpose,
    // modality, the layout's batch version and a blank.
    QString InicioHeaderLote(const QString& banco, const QString& versaoLote) const;
    // The batch trailer of both layouts: record count and total, blank
    // elsewhere.
    void GravaTrailerLotePadrao(const QString& banco);
    // The DARF Simples fields of segment N: the item's accumulated gross
    // revenue (15) and the share of it the paid amount is (7, in hundredths
    // of a percent). An item without the revenue is refused.
    QString ReceitaEPercentualDarfSimples(std::int64_t valorPago) const;
    // Positions 1-29 of the file trailer: bank, "9999", "9", the batch and
    // record counts.
    QString InicioTrailerArquivo(const QString& banco) const;

private:
    ColunasItemRemessa item_;
    ColunasParametroRemessa parametro_;
    QString numeroLote_;
    QString modalidadeLote_;
    QString finalidadeLote_;
};

}  // namespace korva::remessa
