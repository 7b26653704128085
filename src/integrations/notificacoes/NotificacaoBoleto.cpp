/*
 * Prepares the notification window for one title receivable and shows it. A single query gathers
 * the title, its company, customer, invoice, newest boleto and automatic text; the boleto is then
 * written to a temporary folder, because the window takes attachments by path. The customer goes
 * to the window as the only party, with its placeholder values, and the attachment and texts are
 * put in before the modal display. The temporary file lasts only as long as the function runs.
 */
#include "src/integrations/notificacoes/NotificacaoBoleto.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/integrations/notificacoes/U_Notify.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace korva::integracoes::notificacao {

using platform::db::Query;
using namespace platform::ui;

// Raises when the title does not exist or the file cannot be written; returns quietly after a
// warning when there is no boleto, or when the user declines.
void NotificaBoletoTitulo(qint64 sequencialTituloReceber)
{
    // The outer joins keep the title's row even without a customer, invoice or parameters. The
    // lateral subquery yields at most one boleto, the latest by creation date and, on equal dates,
    // the one with the highest id, so the title is not repeated. The automatic text counts only if
    // it belongs to process 1, the process the window is opened with below.
    Query titulo(&BancoCompartilhado());
    titulo.SQL().SetText(QStringLiteral(R"SQL(SELECT T.CODIGO_EMPRESA, C.ID_ENTIDADE, E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL,
       E.ENDERECO EMPRESA_ENDERECO, E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,
       C.CGC CLIENTE_CNPJ, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, NS.NOTA_SAIDA,
       TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO,
       B.NOME_ARQUIVO, B.BOLETO_IMPRESSO, P.ENVIAR_EMAIL_BOLETO, A.ASSUNTO, A.MENSAGEM
  FROM KORVA_FIN.TITULO_RECEBER T
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN KORVA.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO AND A.ID_PROCESSO_NOTIFICACAO = 1
  LEFT JOIN LATERAL (SELECT TB.NOME_ARQUIVO, TB.BOLETO_IMPRESSO FROM KORVA_FIN.TITULO_RECEBER_BOLETO TB
                      WHERE TB.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
                      ORDER BY TB.DATA_CRIACAO DESC, TB.ID_TITULO_RECEBER_BOLETO DESC LIMIT 1) B ON TRUE
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO)SQL"));
    titulo.ParamByName(QStringLiteral("TITULO"))->SetAsInteger(sequencialTituloReceber);
    titulo.Open();
    if (titulo.IsEmpty())
        throw platform::Exception(QStringLiteral("Título a receber %1 não encontrado.").arg(sequencialTituloReceber));
    // The title exists here, so a null name comes from the outer join finding no boleto row.
    if (titulo.FieldByName("NOME_ARQUIVO")->IsNull()) {
        MessageDlg(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado."), mtWarning, mbOK);
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), mtConfirmation, mbYesNo) !=
        mrYes)
        return;

    // Only the file name of the row is used, so no stored name leads outside the folder.
    const QString nome = QFileInfo(titulo.FieldByName("NOME_ARQUIVO")->AsString().trimmed()).fileName();
    // Removed with its content when the function returns. It is declared before the window and so
    // outlives it, which keeps the attachment's path valid until the user is done.
    QTemporaryDir pasta;
    if (!pasta.isValid() || nome.isEmpty())
        throw platform::Exception(QStringLiteral("Não foi possível gravar o boleto em uma pasta temporária."));
    const QString caminho = pasta.filePath(nome);
    QFile arquivo(caminho);
    // NewOnly makes the opening fail rather than overwrite a file that is already there.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        arquivo.write(titulo.FieldByName("BOLETO_IMPRESSO")->AsBytes()) < 0)
        throw platform::Exception(QStringLiteral("Não foi possível gravar o boleto em %1.").arg(caminho));
    // Closing flushes the buffered bytes; the size shown for the attachment is read from disk
    // further down and would come out short otherwise.
    arquivo.close();

    auto entidade = std::make_shared<TEntidade>();
    entidade->idEntidade = titulo.FieldByName("ID_ENTIDADE")->Value();
    // Placeholders that mean nothing for a single title are listed with an empty value on purpose
    // of substitution: SubstituiVariavelMensagem deletes them, while an unlisted one would stay in
    // the message as typed. The due date is already text in day/month/year form from the query.
    const std::pair<const char*, QVariant> tags[] = {
        {"<EMPRESA_CNPJ>", titulo.FieldByName("EMPRESA_CNPJ")->AsString()},
        {"<EMPRESA_RAZAO_SOCIAL>", titulo.FieldByName("EMPRESA_RAZAO_SOCIAL")->AsString()},
        {"<EMPRESA_ENDERECO>", titulo.FieldByName("EMPRESA_ENDERECO")->AsString()},
        {"<EMPRESA_CEP>", titulo.FieldByName("EMPRESA_CEP")->AsString()},
        {"<EMPRESA_UF>", titulo.FieldByName("EMPRESA_UF")->AsString()},
        {"<EMPRESA_CIDADE>", titulo.FieldByName("EMPRESA_CIDADE")->AsString()},
        {"<LISTA_ANEXO>", nome},
        {"<CLIENTE_CNPJ>", titulo.FieldByName("CLIENTE_CNPJ")->AsString()},
        {"<CLIENTE_RAZAO_SOCIAL>", titulo.FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString()},
        {"<CLIENTE_LISTA_ATRASADOS>", QString()}, {"<CLIENTE_TOTAL_ATRASADOS>", QString()},
        {"<CLIENTE_LISTA_VENCER>", QString()},    {"<CLIENTE_TOTAL_VENCER>", QString()},
        {"<CLIENTE_LISTA_ABERTOS>", QString()},   {"<CLIENTE_TOTAL_ABERTOS>", QString()},
        {"<CLIENTE_LIMITE_CREDITO>", QString()},  {"<CLIENTE_SALDO_LIMITE_CREDITO>", QString()},
        {"<DATA_REMESSA>", QString()},            {"<CONTA_REMESSA>", QString()},
        {"<AGENCIA_REMESSA>", QString()},         {"<CLIENTE_TITULOS_VENCIMENTO_DIA>", QString()},
        {"<RAZAO_SOCIAL_REPRESENTANTE>", QString()},
        {"<TITULO_NUMERO_NOTA>", titulo.FieldByName("NOTA_SAIDA")->AsString()},
        {"<TITULO_DATA_VENCIMENTO>", titulo.FieldByName("DATA_VENCIMENTO")->AsString()},
    };
    for (const auto& [variavel, valor] : tags)
        entidade->adicionarTag(QString::fromLatin1(variavel), valor);
    // The key must be the party's id as text, because the window later finds the entity by
    // comparing this key with the ID_ENTIDADE of the grid row.
    EntidadesPorChave entidades{{entidade->idEntidade.toString(), entidade}};

    std::unique_ptr<TF_Notify> janela(CreateForm<TF_Notify>(nullptr));
    // Sets the process, company, senders and recipient row. It leaves attachments, subject and
    // message alone, so those can be filled in afterwards.
    janela->gerenciarNotificacoes(1, QStringLiteral("KORVA_VEN.ENTIDADE"), entidades,
                                  titulo.FieldByName("CODIGO_EMPRESA")->AsFloat(), true);
    TAnexo anexo;
    anexo.caminhoArquivo = caminho;
    anexo.nomeArquivo = nome;
    anexo.tamanhoArquivo = janela->getTamanhoArquivoFormatado(caminho);
    // Owner 0 lets the attachment go with any party. Adding it before ShowModal matters, as
    // adicionarAnexo does not touch the visible list, which FormShow builds.
    janela->adicionarAnexo(anexo, 0);
    if (titulo.FieldByName("ENVIAR_EMAIL_BOLETO")->AsInteger() == 1) {
        janela->edtAssunto->setText(titulo.FieldByName("ASSUNTO")->AsString());
        janela->meMensagens->appendPlainText(titulo.FieldByName("MENSAGEM")->AsString());
    }
    janela->ShowModal();
}

}  // namespace korva::integracoes::notificacao
