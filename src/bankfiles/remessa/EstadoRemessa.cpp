/*
 * Holds the one shared remittance state, built on the first call.
 */
#include "src/bankfiles/remessa/EstadoRemessa.h"

TEstadoRemessa& EstadoRemessa()
{
    static TEstadoRemessa estado;
    return estado;
}
