#pragma once

#include "platform/core/Decimal.h"

// The amounts of a cheque that identifies (part of) a credit, taken at the
// credit's date: the settlement type says whether interest is charged, the
// receipt parameters in which surcharge it goes.
namespace korva::liquidacao::credito {

struct ChequeAIdentificar {
    platform::Decimal aberto, atualizado;
    bool calcularJuro = false;       // the settlement type's CALCULAR_JURO = 1
    bool moraNoAcrescimo1 = false;   // the parameters' REC_ACRESCIMO1_MORA = 1
};

struct ValoresChequeIdentificado {
    platform::Decimal bruto, liquido, acrescimo1, acrescimo2, desconto1, desconto2;
    // The surcharge takes the parameters' default account of its pair.
    bool contaAcrescimo1 = false, contaAcrescimo2 = false;
};

// Gross is the open value; with interest charged the net is the updated value
// and the late interest (updated less open, when above 0) is surcharge 1 or 2;
// otherwise the net is the open value with no surcharge.
ValoresChequeIdentificado ValoresDoChequeIdentificado(const ChequeAIdentificar& c);

}  // namespace korva::liquidacao::credito
