#pragma once

#include "src/integrations/api/Notificacoes.h"

#include <QString>
#include <QStringList>

// What a notification must hold before it is recorded, and the texts it is
// made of; no database, no window.
namespace korva::integracoes::notificacao {

// The address rule: at least 8 characters, exactly one '@', a '.', neither
// '.' nor '@' at either end or beside the '@', no accented or special
// character. Blanks are allowed.
bool validarEmail(const QString& texto);

// The parts validation tests: the trimmed text cut at each ';', so a text
// ending in ';' leaves an empty last part.
QStringList PartesDestinatario(const QString& destinatario);

// The addresses to register: line breaks removed, cut at ';', each trimmed,
// the empty ones left out.
QStringList EnderecosParaRegistrar(const QString& destinatario);

// The warning of the first notification that fails (message, sender,
// subject, recipient, address rule), empty when all pass.
QString ValidaNotificacoes(const ListaNotificacoes& lista);

// Each tag in the order added replaces every occurrence of its placeholder,
// without case; an empty value deletes it.
QString SubstituiVariavelMensagem(const QList<QPair<QString, std::shared_ptr<TTag>>>& ListaTags,
                                  const QString& mensagemOriginal);

// "1024 bytes", "1,5 Kb", "2 Mb"... (-1: the file was not found).
QString FormataTamanhoArquivo(qint64 tamanho);

// The e-mail type a process works with: FI for 1, CP for 2, empty for any
// other (every type offered, none filled in).
QString TipoEmailDoProcesso(double idProcesso);
// The type new addresses are registered with: the process's, else PE.
QString TipoEmailRegistro(double idProcesso);
// "Financeiro", "Compras"... as the address lookup shows a type.
QString NomeTipoEmail(const QString& tipo);

// Whether an attachment goes with a notification of that party.
bool AnexoPertence(const TAnexo& anexo, const TEntidade& entidade);

}  // namespace korva::integracoes::notificacao
