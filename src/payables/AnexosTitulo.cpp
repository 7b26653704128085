/*
 * Checks an attachment row before it is stored, stores it with its bytes, and opens stored files
 * again. Storing sends the dataset's row and then the file content to the database within one
 * transaction. Opening works the other way: name and bytes are read by id, written to a temporary
 * file, and the path goes to a callback supplied by the caller. Title and incoming invoice
 * attachments share that path and differ only in the query.
 */
#include "src/payables/AnexosTitulo.h"

#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/core/LeituraLimitada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace korva::titulo_pagar {

QString RecusaAnexoTitulo(const QString& nomeArquivo, const QString& descricao)
{
    // Blanks alone count as missing. The file name is tested first, so when both are missing the
    // user sees only the message about the file.
    if (nomeArquivo.trimmed().isEmpty())
        return QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
    if (descricao.trimmed().isEmpty())
        return QStringLiteral(
            "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
    return {};
}

void GravaAnexoTitulo(platform::db::Query& anexos, const QString& arquivoAnexado)
{
    // Read before the transaction starts, so that none is held open while the file is being read.
    QByteArray conteudo;
    if (!arquivoAnexado.isEmpty()) {
        conteudo = LeArquivoLimitado(arquivoAnexado, kTamanhoMaximoAnexo, QStringLiteral("o anexo"));
    }
    platform::db::Transaction transacao(Data_Base());
    // The row must reach the database first: the UPDATE below finds it by its ID and would match
    // nothing for a row not yet inserted.
    anexos.Post();
    anexos.ApplyUpdates();
    if (!arquivoAnexado.isEmpty()) {
        platform::db::Query blob(&Data_Base());
        blob.SQL().SetText(QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar_anexos SET arquivo = :ARQUIVO "
                                          "WHERE id_titulo_pagar_anexos = :ID"));
        blob.ParamByName(QStringLiteral("ARQUIVO"))->SetAsBytes(conteudo);
        blob.ParamByName(QStringLiteral("ID"))->SetValue(anexos.FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value());
        blob.ExecSQL();
    }
    transacao.Commit();
    // Reached only after the database commit; an exception earlier on skips it.
    anexos.CommitUpdates();
}

QString PastaAnexosTitulo() { return PastaTemporariaPrivada(); }

namespace {

QString AbreAnexo(const QString& sql, const QVariant& id, const std::function<bool(const QString&)>& abre)
{
    const auto q = sql::Abre(sql, {{"id", id}});
    // An id without a row gives an empty path, and the callback is not called.
    if (q->IsEmpty())
        return {};
    const QString caminho =
        GravaArquivoTemporario(q->FieldByName("NOME_ARQUIVO")->AsString(), q->FieldByName("ARQUIVO")->AsBytes());
    abre(caminho);
    return caminho;
}

}  // namespace

QString AbreAnexoTitulo(const QVariant& id, const std::function<bool(const QString&)>& abre)
{
    return AbreAnexo(QStringLiteral("SELECT /*PRG #4044*/ nome_arquivo, arquivo FROM korva_fin.titulo_pagar_anexos "
                                    "WHERE id_titulo_pagar_anexos = :id"),
                     id, abre);
}

QString AbreAnexoNotaEntrada(const QVariant& id, const std::function<bool(const QString&)>& abre)
{
    return AbreAnexo(QStringLiteral("SELECT /*PRG #4044*/ nome_arquivo, arquivo FROM korva_mat.nota_entrada_anexos "
                                    "WHERE id_nota_entrada_anexos = :id"),
                     id, abre);
}

}  // namespace korva::titulo_pagar
