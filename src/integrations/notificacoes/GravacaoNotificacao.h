#pragma once

#include "src/integrations/api/Notificacoes.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

// Recording notifications and the parties' new addresses on the shared
// connection. Both blocks commit the shared connection, the caller's pending
// work included, as the callers rely on.
namespace korva::integracoes::notificacao {

// Shows an insert's failure (the window's error box) and recording goes on.
using AvisoFalha = std::function<void(const QString&)>;

// One row per notification, one per attachment that belongs to it (the
// party's, or any party's when given 0). "<LISTA_ANEXO>" names the
// notification's attachments. True only when every insert succeeded; a
// failure before an insert (the sequence) raises.
bool Notificar(const ListaNotificacoes& lista, const AvisoFalha& aviso);

// Registers, per notification, the typed addresses its party lacks (in lower
// case, with the process's type, PE for a process without one); a failed
// insert is ignored.
void GravarEmailsEntidade(const ListaNotificacoes& lista, double idProcesso);

// A recipient row of the window: the party with its addresses of the
// process's type joined by ';'.
struct LinhaDestinatario {
    qint64 idEntidade = 0;
    QVariant codigo;
    QString razaoSocial;
    QString email;
};
// Nothing when the party does not exist.
std::optional<LinhaDestinatario> LeDestinatario(const QVariant& idEntidade, double idProcesso);

// The sender list: the process's default first, then the user's own addresses.
QStringList Remetentes(double idProcesso);

// Statements of the window's lookups: the process's ready texts (:PROCESSO)
// and a party's addresses (:ID_ENTIDADE) of types other than :TIPO (every
// type when empty).
QString SQLAutoTexto();
QString SQLEmailsEntidade();

}  // namespace korva::integracoes::notificacao
