#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QStringList>

class QTextEdit;

// What the coupon send needs of the coupon text builder. The builder
// implements it; the send takes it so the two are put together by whoever
// opens the coupon operations.
namespace korva::edoc {

class FonteTX2NFCe {
public:
    virtual ~FonteTX2NFCe() = default;

    // Fills Cupom.NFCe with the block from "INCLUIR" to the end; Fita is the
    // tape the steps are shown on (may be null).
    virtual void gerarTX2NFCe(TNFCe& Cupom, QTextEdit* Fita) = 0;

    // Stores the coupon's text on its row.
    virtual void gravarTX2NFCe(const TNFCe& Cupom) = 0;

    // The next batch number of the kind of send.
    virtual double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) = 0;
};

}  // namespace korva::edoc
