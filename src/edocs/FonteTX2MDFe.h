#pragma once

#include "src/edocs/TiposEDoc.h"

// What the MDF-e send needs of the manifest text builder. The builder
// implements it; the send takes it so the two are put together by the window.
namespace korva::edoc {

class FonteTX2MDFe {
public:
    virtual ~FonteTX2MDFe() = default;

    // The next batch number, one per send.
    virtual double retornaNumeroLoteMDFe() = 0;

    // Builds one manifest of batch Lote into Manifesto.MDFe.
    virtual void gerarTX2MDFe(TMDFe& Manifesto, double Lote) = 0;

    // Stores the manifest's text on its row.
    virtual void gravarTx2MDFe(const TMDFe& Manifesto) = 0;
};

}  // namespace korva::edoc
