#pragma once

#include "src/integrations/api/GravacaoNotificacoes.h"

// The notification with its attachments in one transaction on the shared
// connection.
namespace korva::integracoes::notificacao {

class GravacaoNotificacaoAnexada : public GravacaoNotificacoes {
public:
    qint64 Grava(const NotificacaoAGravar& notificacao) override;
};

}  // namespace korva::integracoes::notificacao
