#pragma once

#include "platform/db/Query.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QVariant>

#include <optional>

// The attachments of an incoming invoice: its own files (kind 'N') and,
// read-only, the files of the titles payable that belong to it (kind 'T').
namespace korva::nota_entrada {

inline constexpr QChar kAnexoDaNota = u'N';

// The tab's list of one invoice (parameter SEQUENCIAL_NOTA_ENTRADA), with the
// statements that write the invoice's own rows back; the content column is
// written apart (GravaConteudoAnexo).
void PreparaListaAnexos(platform::db::Query& Lista, platform::db::UpdateSQL& Gravacao);

// The refusal of a row about to be posted; empty when it may be posted.
QString RecusaAnexo(const QString& NomeArquivo, const QString& Descricao);

// Stores the file at Caminho as the content of attachment IdAnexo. A file
// that cannot be read raises, so the caller's save is rolled back.
void GravaConteudoAnexo(const QVariant& IdAnexo, const QString& Caminho);

struct ConteudoAnexo {
    QString nomeArquivo;
    QByteArray arquivo;
};
// Name and content of an attachment by its kind and key.
ConteudoAnexo LeAnexo(QChar Tipo, const QVariant& IdAnexo);

// The library's own folder for opened attachments, inside the temporary folder.
QString PastaAnexosAbertos();

// Where a stored name is written: its last part only, inside the folder above.
// Raises when nothing usable is left ("", "." or "..").
QString CaminhoAnexoAberto(const QString& NomeArquivo);

// Writes the attachment out (replacing a file of the same name) and hands it
// to the desktop's opener. Returns the path written.
QString AbreAnexo(QChar Tipo, const QVariant& IdAnexo);

// Whether "Modifica Anexo" and "Exclui Anexo" are enabled on a row of kind
// Tipo: only the invoice's own rows can change. Closed, cancelled and denied
// invoices (and, on entering the tab, those awaiting analysis) leave the
// buttons to the screen state: no value.
std::optional<bool> AnexoAlteravel(QChar Tipo, QChar SituacaoNota, bool AnaliseComoFechada);

}  // namespace korva::nota_entrada
