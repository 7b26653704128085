#pragma once

#include "platform/core/Exceptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// Notifications recorded by code with their attachments in memory: the
// notification and its files are written together or not at all. The
// integrations subsystem owns KORVA.NOTIFICACAO; the frame registers it.
namespace korva::integracoes {

struct AnexoEmMemoria {
    QString nomeArquivo;  // without folder
    QByteArray conteudo;
};

struct NotificacaoAGravar {
    QVariant idProcesso;
    QString remetente;
    QString destinatario;
    QString assunto;
    QString mensagem;
    QString tabela;
    QString chave;
    QVariant codigoEmpresa;
    // DATA_CRIACAO: the day only, or the server's date and time.
    bool somenteData = false;
    QList<AnexoEmMemoria> anexos;
};

class GravacaoNotificacoes {
public:
    virtual ~GravacaoNotificacoes() = default;
    // One transaction: the notification and every attachment, committed
    // (a caller's open transaction with them). Raises with the database's
    // text; then nothing of it was written. The new ID_NOTIFICACAO.
    virtual qint64 Grava(const NotificacaoAGravar& notificacao) = 0;
};

namespace registro {
inline GravacaoNotificacoes* gravacaoNotificacoes = nullptr;
}

inline void RegistraGravacaoNotificacoes(GravacaoNotificacoes* gravacao) { registro::gravacaoNotificacoes = gravacao; }

inline GravacaoNotificacoes& GravacaoNotificacoesRegistrada()
{
    if (!registro::gravacaoNotificacoes)
        throw platform::Exception(QStringLiteral("As notificações não estão disponíveis nesta instalação."));
    return *registro::gravacaoNotificacoes;
}

}  // namespace korva::integracoes
