/*
 * Lists, validates, stores and opens the attachments of an incoming invoice, together with the
 * files of its titles payable. A kind letter travels with each row and decides which table a key
 * belongs to and whether the row may be changed. Row data goes through the cached list and its
 * update statements, while the file content is written separately by key. Opening an attachment
 * reads name and content from the database, writes them to a temporary file and shows that file.
 */
#include "src/invoice_entry/AnexosNotaEntrada.h"

#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/core/LeituraLimitada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/foundation/data/ConsultaSql.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace korva::nota_entrada {

void PreparaListaAnexos(platform::db::Query& Lista, platform::db::UpdateSQL& Gravacao)
{
    // Title rows carry NULL as ID_NOTA_ENTRADA_ANEXOS, so the statements below, which go by that
    // key, match nothing for them. Titles are found in three ways: through the invoice's due
    // dates, through a settlement that includes the invoice, or directly by the invoice key. The
    // direct way counts only when the invoice has no due dates and the title is not a payment form
    // of a settlement. The sort puts the 'N' rows before the 'T' rows.
    Lista.SQL().SetText(QStringLiteral(R"SQL(SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO,
       A.ID_NOTA_ENTRADA_ANEXOS, A.SEQUENCIAL_NOTA_ENTRADA, A.DESCRICAO, A.NOME_ARQUIVO
  FROM KORVA_MAT.NOTA_ENTRADA_ANEXOS A
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T', 'Título - ' || T.NUMERO_TITULO, TA.ID_TITULO_PAGAR_ANEXOS, NULL, NULL, TA.DESCRICAO, TA.NOME_ARQUIVO
  FROM KORVA_FIN.TITULO_PAGAR T
  JOIN KORVA_FIN.TITULO_PAGAR_ANEXOS TA ON TA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE T.SEQUENCIAL_TITULO_PAGAR IN (
         SELECT T2.SEQUENCIAL_TITULO_PAGAR
           FROM KORVA_FIN.TITULO_PAGAR T2
          WHERE T2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
            AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V
                             WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
            AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.ACERTO_FORMA_PAGAMENTO F
                             WHERE F.SEQUENCIAL_TITULO_PAGAR = T2.SEQUENCIAL_TITULO_PAGAR)
         UNION
         SELECT V.SEQUENCIAL_TITULO_PAGAR
           FROM KORVA_MAT.VENCIMENTOS_NOTA V
          WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
         UNION
         SELECT F.SEQUENCIAL_TITULO_PAGAR
           FROM KORVA_PEC.ACERTO_NOTA_FISCAL AN
           JOIN KORVA_PEC.ACERTO_FORMA_PAGAMENTO F ON F.ID_ACERTO = AN.ID_ACERTO
          WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
 ORDER BY 1, 3)SQL"));
    Gravacao.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA_ANEXOS
       (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO)
VALUES (:ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA, :DESCRICAO, :NOME_ARQUIVO))SQL"));
    Gravacao.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.NOTA_ENTRADA_ANEXOS
   SET DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO
 WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS)SQL"));
    Gravacao.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM KORVA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS"));
    Lista.UpdateObject = &Gravacao;
    // Posted changes stay in the list until its updates are applied, so a new row is not in the
    // table right after it is posted.
    Lista.SetCachedUpdates(true);
}

QString RecusaAnexo(const QString& NomeArquivo, const QString& Descricao)
{
    // A name or description made only of blanks counts as missing. The file is checked first, so
    // when both are missing only its message comes back.
    if (NomeArquivo.trimmed().isEmpty())
        return QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
    if (Descricao.trimmed().isEmpty())
        return QStringLiteral(
            "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
    return {};
}

void GravaConteudoAnexo(const QVariant& IdAnexo, const QString& Caminho)
{
    // The file is read, up to kTamanhoMaximoAnexo, before the statement is built, so a failed read
    // leaves the stored content as it was.
    const QByteArray conteudo = LeArquivoLimitado(Caminho, kTamanhoMaximoAnexo, QStringLiteral("o anexo"));
    platform::db::Query query(&BancoCompartilhado());
    // This only updates: the attachment row must already be in the table under IdAnexo, otherwise
    // no row matches and the content is not stored.
    query.SQL().SetText(QStringLiteral(
        "UPDATE KORVA_MAT.NOTA_ENTRADA_ANEXOS SET ARQUIVO = :ARQUIVO WHERE ID_NOTA_ENTRADA_ANEXOS = :ID"));
    query.ParamByName(QStringLiteral("ARQUIVO"))->SetAsBytes(conteudo);
    query.ParamByName(QStringLiteral("ID"))->SetValue(IdAnexo);
    query.ExecSQL();
}

ConteudoAnexo LeAnexo(QChar Tipo, const QVariant& IdAnexo)
{
    // Any kind other than 'N' is looked up among the title attachments. The two tables have
    // separate keys, so an id passed with the wrong kind could find another file.
    const QString sql =
        Tipo == kAnexoDaNota
            ? QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KORVA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID")
            : QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KORVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID");
    const auto query = korva::sql::Abre(sql, {{"ID", IdAnexo}});
    // An unknown key gives an empty name and empty content instead of an exception.
    if (query->IsEmpty())
        return {};
    return {query->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString(),
            query->FieldByName(QStringLiteral("ARQUIVO"))->AsBytes()};
}

QString PastaAnexosAbertos() { return PastaTemporariaPrivada(); }

QString CaminhoAnexoAberto(const QString& NomeArquivo)
{
    return QDir(PastaAnexosAbertos()).filePath(NomeArquivoSemPasta(NomeArquivo));
}

QString AbreAnexo(QChar Tipo, const QVariant& IdAnexo)
{
    const ConteudoAnexo anexo = LeAnexo(Tipo, IdAnexo);
    const QString caminho = GravaArquivoTemporario(anexo.nomeArquivo, anexo.arquivo);
    korva::MostraArquivo(caminho);
    return caminho;
}

std::optional<bool> AnexoAlteravel(QChar Tipo, QChar SituacaoNota, bool AnaliseComoFechada)
{
    // Situation 'O' counts as closed only when the caller asks for it. For an 'N' row in situation
    // 'O', the result is true with AnaliseComoFechada false and no value with it true. A 'T' row
    // in an open invoice gives false, which disables the buttons, whereas no value leaves them
    // alone.
    const bool estadoDaTela = SituacaoNota == u'F' || SituacaoNota == u'C' || SituacaoNota == u'R'
                              || (AnaliseComoFechada && SituacaoNota == u'O');
    if (estadoDaTela)
        return std::nullopt;
    return Tipo == kAnexoDaNota;
}

}  // namespace korva::nota_entrada
