/*
 * Splits a cheque's open and updated values into gross, net and late-interest surcharge, with no
 * stored state.
 */
#include "src/settlement/RegrasChequeIdentificado.h"

namespace korva::liquidacao::credito {

ValoresChequeIdentificado ValoresDoChequeIdentificado(const ChequeAIdentificar& c)
{
    ValoresChequeIdentificado v;
    v.bruto = c.aberto;
    v.liquido = c.calcularJuro ? c.atualizado : c.aberto;
    const platform::Decimal mora = c.atualizado - c.aberto;
    // Open 100.00 and updated 103.50 give net 103.50 and surcharge 3.50; equal values leave both
    // surcharges and account flags unset.
    if (c.calcularJuro && mora > platform::Decimal()) {
        if (c.moraNoAcrescimo1) {
            v.acrescimo1 = mora;
            v.contaAcrescimo1 = true;
        } else {
            v.acrescimo2 = mora;
            v.contaAcrescimo2 = true;
        }
    }
    return v;
}

}  // namespace korva::liquidacao::credito
