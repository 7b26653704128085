#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QStringList>

// What the CT-e send needs of the text builder: the document block of one
// CT-e and the batch header. The builder implements it; the send takes it
// so the two are put together by the window.
namespace korva::edoc {

class FonteTX2CTe {
public:
    virtual ~FonteTX2CTe() = default;

    // Fills CTe.CTe and CTe.chave_acesso and stores the text on the row;
    // raises when the key was not made.
    virtual void gerarCTe(TCTe& CTe) = 0;

    // Takes the next batch number and, for layouts before 4.00, appends the
    // batch header to Lista; returns the number.
    virtual double gerarLoteCTe(QStringList& Lista) = 0;
};

}  // namespace korva::edoc
