// Supplier-payment remittance entry points of the financial library: each
// hands the host's remittance window variable and password window, unchanged,
// to its generator and returns what it returns, exceptions included.
#include "host/host_api.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBrasil.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBradesco.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSantander.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoReal.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSafra.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCitiBank.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoUnibanco.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoHSBC.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoItau.h"
#include "src/frame/Export.h"

using korva::host::TF_Enviar_Pagamento_Banco;
using korva::host::TF_Enviar_Pagamento_Banco_Senha;

// FormEnvio is the address of the host's window variable, not the window itself, so the generator
// sees what the variable holds at that moment and could change it. FormSenha is a plain pointer to
// its window. Neither is checked for null here.
KORVA_EXPORT void ex_gera_pagamento_eletronico_cnab240(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                       TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoCNAB240(FormEnvio, FormSenha);
}

// The parameter list must stay the same as the type the host calls through: the symbol found by
// dlsym carries no type information, so a difference would not be noticed at load time.
KORVA_EXPORT void ex_gera_pagamento_eletronico_santander(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                         TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoSantander(FormEnvio, FormSenha);
}

// Exported names are all lower case while the generators use mixed case; only the exported
// spelling matters to the host.
KORVA_EXPORT void ex_gera_pagamento_eletronico_brasil(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                      TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoBrasil(FormEnvio, FormSenha);
}

KORVA_EXPORT void ex_gera_pagamento_eletronico_hsbc(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                    TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoHSBC(FormEnvio, FormSenha);
}

// The cnab240 ending makes this a separate symbol from ex_gera_pagamento_eletronico_bradesco, with
// a separate generator. Dropping the ending in a lookup still finds a function, but the other one.
KORVA_EXPORT void ex_gera_pagamento_eletronico_bradescocnab240(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                               TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoBradescoCNAB240(FormEnvio, FormSenha);
}

KORVA_EXPORT void ex_gera_pagamento_eletronico_bradesco(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                        TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoBradesco(FormEnvio, FormSenha);
}

// No state is shared between these entry points, so the order in which the host calls them does
// not matter to this layer.
KORVA_EXPORT void ex_gera_pagamento_eletronico_itau(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                    TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoItau(FormEnvio, FormSenha);
}

KORVA_EXPORT void ex_gera_pagamento_eletronico_real(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                    TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoReal(FormEnvio, FormSenha);
}

KORVA_EXPORT void ex_gera_pagamento_eletronico_safra(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                     TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoSafra(FormEnvio, FormSenha);
}

// The two arguments have different pointer depths, so swapping them in the forwarding call is
// rejected by the compiler.
KORVA_EXPORT void ex_gera_pagamento_eletronico_citibank(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                        TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoCitiBank(FormEnvio, FormSenha);
}

// Adding another generator takes its header, a function of this shape and a new lower-case name;
// existing names must stay as they are for hosts that already look them up.
KORVA_EXPORT void ex_gera_pagamento_eletronico_unibanco(TF_Enviar_Pagamento_Banco** FormEnvio,
                                                        TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    GeraPagamentoEletronicoUnibanco(FormEnvio, FormSenha);
}
