/*
 * Registers one static object as the recorder of notifications with attachments and withdraws it
 * at the end if it is still the registered one; the work itself is inherited.
 */
#include "src/integrations/notificacoes/GravacaoNotificacaoAnexada.h"

// The notifications others record with their attachments.
namespace {

class GravacaoRegistrada : public korva::integracoes::notificacao::GravacaoNotificacaoAnexada {
public:
    GravacaoRegistrada() { korva::integracoes::RegistraGravacaoNotificacoes(this); }
    ~GravacaoRegistrada() override
    {
        if (korva::integracoes::registro::gravacaoNotificacoes == this)
            korva::integracoes::RegistraGravacaoNotificacoes(nullptr);
    }
};

const GravacaoRegistrada gravacao;

}  // namespace
