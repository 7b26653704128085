// The XML export and the e-mail resend of the window: the facades dispatch
// by the page shown; the NF-e (and NFS-e) export and the NF-e and CT-e
// e-mails go document by document through the manager.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/BaixaPdfManager.h"
#include "src/edocs/RegrasEmailExportacao.h"
#include "src/edocs/SQLCancelamento.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextEdit>

using korva::edoc::TextoDoErro;
namespace regras = korva::edoc::emailexportacao;

namespace {

const QColor kPreto(Qt::black);
const QColor kVerde(Qt::darkGreen);
const QColor kVermelho(Qt::red);

// Only an explicit Yes gives true; closing the dialog in another way counts as No.
bool Sim(const QString& Pergunta)
{
    return platform::ui::MessageDlg(Pergunta, platform::ui::mtConfirmation, platform::ui::mbYesNo)
           == platform::ui::mrYes;
}

// A closed query, an empty one and a missing column all give empty text, so callers need no checks
// of their own but cannot tell these cases apart.
QString Texto(platform::db::Query& Q, const char* Nome)
{
    if (!Q.Active() || Q.IsEmpty())
        return {};
    platform::db::Field* f = Q.FindField(QString::fromLatin1(Nome));
    return f ? f->AsString() : QString();
}

// The whole text written, or nothing at all.
void Grava(const QString& Caminho, const QByteArray& Dados)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file as it was.
    QSaveFile arquivo(Caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Dados) != Dados.size() || !arquivo.commit())
        throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + Caminho
                                  + QStringLiteral(": ") + arquivo.errorString());
}

}  // namespace

// Reads from the row the cursor is on, without First(), so the query must arrive at its first row.
// It is left at the end; gerenciaExportacao goes back to the start itself.
void TF_eDoc::verificaSelecaoExportaXml(platform::db::Query& Notas)
{
    std::vector<regras::DocumentoExportado> lista;
    if (Notas.Active())
        for (; !Notas.Eof(); Notas.Next())
            lista.push_back({Notas.FieldByName(QStringLiteral("numero_documento"))->AsString(),
                             Notas.FieldByName(QStringLiteral("situacao"))->AsString()});
    // An empty text means no objection. Otherwise the warning is shown and the abort ends the
    // export before the question and the choice of folder.
    const QString aviso = regras::AvisoExportacaoNFe(lista);
    if (aviso.isEmpty())
        return;
    platform::ui::MessageDlg(aviso, platform::ui::mtWarning, {platform::ui::mbOK});
    platform::Abort();
}

void TF_eDoc::AbreEmailsDaEntidade(double IdEntidade)
{
    // Closed first, because the same query object is reused for each recipient with a new
    // parameter. The grouping folds repeated addresses: two rows with the same address yield one
    // mail.
    Q_email.Close();
    Q_email.SetDatabase(&Data_Base());
    Q_email.SQL().SetText(QStringLiteral(R"SQL(SELECT ee.id_entidade, ee.email, ee.tipo_mail
  FROM korva_ven.entidade_email ee
 WHERE ee.tipo_mail = 'FA' AND ee.id_entidade = :id_entidade
 GROUP BY ee.id_entidade, ee.email, ee.tipo_mail
 ORDER BY ee.email)SQL"));
    Q_email.ParamByName(QStringLiteral("id_entidade"))->SetAsFloat(IdEntidade);
    Q_email.Open();
}

// Only fixes the document kind; the work is in enviarEmailDocumento, as for the CT-e below.
void TF_eDoc::enviarEmailNFe(const QString& Chave, const QString& NomeDestinatario, const QString& Numero,
                             double IdEntidade)
{
    enviarEmailDocumento(false, Chave, NomeDestinatario, Numero, IdEntidade);
}

void TF_eDoc::enviarEmailCTe(const QString& Chave, const QString& NomeDestinatario, const QString& Numero,
                             double IdEntidade)
{
    enviarEmailDocumento(true, Chave, NomeDestinatario, Numero, IdEntidade);
}

// One mail per invoicing address of the recipient through the manager of the
// document's kind (NF-e or CT-e).
void TF_eDoc::enviarEmailDocumento(bool CTe, const QString& Chave, const QString& NomeDestinatario,
                                   const QString& Numero, double IdEntidade)
{
    // Errors are logged here and not passed on, so the callers' loops go on with the next
    // document. Within one document the remaining addresses are dropped: with three addresses and
    // a failure at the second, the first was sent and the third is not tried.
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), kPreto);
        exibirLog(QStringLiteral("Carregando parâmetros..."), kPreto);
        AbreEmailsDaEntidade(IdEntidade);
        // A recipient without an invoicing address is no exception: a red line is logged and the
        // document skipped.
        if (Q_email.IsEmpty()) {
            exibirLog(CTe ? regras::LinhaSemEmailCTe(NomeDestinatario, Numero)
                          : regras::LinhaSemEmailNFe(NomeDestinatario, Numero),
                      kVermelho);
            return;
        }
        for (Q_email.First(); !Q_email.Eof(); Q_email.Next()) {
            exibirLog(QStringLiteral("Enviando email..."), kPreto);
            const QString email = Q_email.FieldByName(QStringLiteral("email"))->AsString();
            // The path and the body must be of the same document kind, hence the same flag in
            // both.
            const QString resposta =
                cliente_.Post(CTe ? QStringLiteral("/ManagerAPIWeb/cte/email") : QStringLiteral("/ManagerAPIWeb/nfe/email"),
                              {CTe ? regras::CorpoEmailCTe(email, Chave, Numero) : regras::CorpoEmailNFe(email, Chave, Numero)});
            exibirLog(QStringLiteral("Recuperando retorno..."), kPreto);
            // Comes before the green line, so that an answer it rejects ends in the catch and is
            // not logged as sent.
            korva::edoc::validaException(resposta, cliente_.Delimitador());
            exibirLog(regras::LinhaEmailEnviado(resposta, CTe ? QStringLiteral("CTe") : QStringLiteral("Nota"), Numero,
                                                NomeDestinatario),
                      kVerde);
        }
    } catch (const std::exception& erro) {
        habilitaBotoes(true, !CTe);
        exibirLog(TextoDoErro(erro), kVermelho);
    }
}

void TF_eDoc::gerenciaReenvioemails(platform::db::Query& Notas)
{
    // A document that fails to send does not stop the loop, because enviarEmailDocumento keeps the
    // exception to itself.
    for (Notas.First(); !Notas.Eof(); Notas.Next())
        enviarEmailNFe(Notas.FieldByName(QStringLiteral("chave_acesso"))->AsString(),
                       Notas.FieldByName(QStringLiteral("nome_dest"))->AsString(),
                       Notas.FieldByName(QStringLiteral("numero_documento"))->AsString(),
                       Notas.FieldByName(QStringLiteral("id_entidade_dest"))->AsFloat());
}

void TF_eDoc::gerenciaReenvioEmailsCte(platform::db::Query& CTes)
{
    // The selection does not carry the parties: read them per CT-e.
    platform::db::Query partes(&Data_Base());
    // The text is set once and only the parameter changes per CT-e. The left joins keep the row
    // when a party is absent, so the other parties can still be read.
    partes.SQL().SetText(QStringLiteral(R"SQL(SELECT c.tomador_papel,
       c.remetente_id_entidade, er.nome remetente_razao_social,
       c.expedidor_id_entidade, ex.nome expedidor_razao_social,
       c.recebedor_id_entidade, ec.nome recebedor_razao_social,
       c.destinatario_id_entidade, ed.nome destinatario_razao_social,
       c.tomador_id_entidade, et.nome tomador_razao_social
  FROM korva_fis.cte c
  LEFT JOIN korva_ven.entidade er ON er.id_entidade = c.remetente_id_entidade
  LEFT JOIN korva_ven.entidade ex ON ex.id_entidade = c.expedidor_id_entidade
  LEFT JOIN korva_ven.entidade ec ON ec.id_entidade = c.recebedor_id_entidade
  LEFT JOIN korva_ven.entidade ed ON ed.id_entidade = c.destinatario_id_entidade
  LEFT JOIN korva_ven.entidade et ON et.id_entidade = c.tomador_id_entidade
 WHERE c.id_cte = :id_cte)SQL"));
    for (CTes.First(); !CTes.Eof(); CTes.Next()) {
        // Closed before the parameter changes and opened after it, so that the parties read belong
        // to this CT-e and not to the previous one.
        partes.Close();
        partes.ParamByName(QStringLiteral("id_cte"))->SetValue(CTes.FieldByName(QStringLiteral("ID_CTE"))->Value());
        partes.Open();
        std::vector<regras::Parte> lista;
        // The order counts: the entries carry no role name, so remetente is entry 0 and tomador
        // entry 4 for DestinatarioCTe. A new role in the middle would shift the ones after it.
        for (const char* papel : {"remetente", "expedidor", "recebedor", "destinatario", "tomador"})
            lista.push_back({partes.FieldByName(QString::fromLatin1(papel) + QStringLiteral("_id_entidade"))->AsFloat(),
                             partes.FieldByName(QString::fromLatin1(papel) + QStringLiteral("_razao_social"))->AsString()});
        // A null role is passed as -1, so that it cannot be taken for role 0.
        platform::db::Field* papel = partes.FieldByName(QStringLiteral("tomador_papel"));
        const regras::Parte destino =
            regras::DestinatarioCTe(papel->IsNull() ? -1 : int(papel->AsInteger()), lista);
        enviarEmailCTe(CTes.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString(), destino.nome,
                       CTes.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString(), destino.idEntidade);
    }
}

// Two ways to the file: the NFS-e page asks the manager for an address and downloads from it, the
// other pages get the XML in the answer itself. Either way a failure is shown and thrown again.
void TF_eDoc::exportarXmlNFe(const QString& Chave, const QString& Pasta, double IdNota)
{
    try {
        exibirLog(QStringLiteral("Recuperando XML"), kPreto);
        if (PaginaVisivel(TabSheetNFSe)) {
            Q_cancelamento.Close();
            Q_cancelamento.SetDatabase(&Data_Base());
            Q_cancelamento.SQL().SetText(korva::edoc::cancelamento::SQLCancelamentoNFe());
            Q_cancelamento.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(IdNota);
            Q_cancelamento.Open();
            const QString numero = Texto(Q_cancelamento, "NUMERO_DOCUMENTO");
            // The invoice's number names the file: digits and letters only.
            if (!regras::ChaveNomeiaArquivo(numero))
                throw platform::Exception(QStringLiteral("O número \"") + numero
                                          + QStringLiteral("\" não pode dar nome a um arquivo."));
            // Opened only when closed; an open query is used as it is. Without a document list the
            // company parameter becomes null.
            if (!Q_Parametros.Active()) {
                platform::db::Query* documentos = retornaQueryDocumento();
                Q_Parametros.ParamByName("CODIGO_EMPRESA")
                    ->SetValue(documentos ? documentos->FieldByName("CODIGO_EMPRESA")->Value() : QVariant());
                Q_Parametros.Open();
            }
            // The answer is the address of the XML, not its content, which is why it is checked
            // and then downloaded.
            const QString endereco = cliente_.Post(
                QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"),
                {regras::FormularioExportaNFSe(Texto(Q_cancelamento, "DATA_EMISSAO"), numero,
                                               Texto(Q_Parametros, "CIDADE"), Texto(Q_Parametros, "CNPJ"))});
            korva::edoc::validaException(endereco, cliente_.Delimitador());
            const QString caminho = QDir(Pasta).filePath(numero + QStringLiteral(".xml"));
            const korva::edoc::BaixaPdf baixa = korva::edoc::BaixaPdfDoManager(endereco.trimmed(), caminho);
            // An empty error text here means that the address itself was not accepted, so the
            // message shows the address instead.
            if (!baixa.baixado)
                throw platform::Exception(baixa.erro.isEmpty() ? QStringLiteral("Endereço do XML inválido: ") + endereco
                                                               : baixa.erro);
            // The downloaded file is read back and written again as UTF-8 text. Valid UTF-8 keeps
            // its characters, while invalid bytes become the replacement character.
            QFile lido(caminho);
            if (!lido.open(QIODevice::ReadOnly))
                throw platform::Exception(lido.errorString());
            const QString texto = QString::fromUtf8(lido.readAll());
            // Closed before the file is replaced: Windows can refuse to replace a file that is
            // still open.
            lido.close();
            Grava(caminho, texto.toUtf8());
            return;
        }
        // The key goes into both the request and the file name, so it is checked before either is
        // built.
        if (!regras::ChaveNomeiaArquivo(Chave))
            throw platform::Exception(QStringLiteral("A chave de acesso \"") + Chave
                                      + QStringLiteral("\" não pode dar nome a um arquivo."));
        const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + Chave,
                                              korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        // Before the file is written, so that an answer rejected here is not saved as an XML.
        korva::edoc::validaException(resposta, cliente_.Delimitador());
        Grava(QDir(Pasta).filePath(Chave + QStringLiteral(".xml")), resposta.toUtf8());
    } catch (const std::exception& erro) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + TextoDoErro(erro);
        platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK});
        habilitaBotoes(true, true);
        // Thrown again to stop the loop of gerenciaExportacao. With three invoices and a failure
        // in the second, the first file stays in the folder, the third is not requested, and
        // exportarXmlFacade logs the text in red.
        throw platform::Exception(texto);
    }
}

void TF_eDoc::gerenciaExportacao(platform::db::Query& Lista, const QString& Caminho)
{
    // The page is read once before the loop, so that the whole list goes through the same export.
    // The MDF-e test comes first and excludes the CT-e one.
    const bool mdfe = abaMDFeAtiva();
    const bool cte = !mdfe && abaCTeAtiva();
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        const QString chave = Lista.FieldByName(QStringLiteral("chave_acesso"))->AsString();
        if (mdfe)
            exportarXmlMDFe(chave, Caminho);
        else if (cte)
            exportarXmlCTe(chave, Caminho);
        else
            exportarXmlNFe(chave, Caminho, Lista.FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat());
    }
}

// Tests the pages in the same order as the check in exportarXmlFacade, so that the list exported
// is of the kind that was checked.
platform::db::Query& TF_eDoc::SelecaoDaPaginaExportada()
{
    if (abaMDFeAtiva())
        return selecionarMDFe();
    if (abaCTeAtiva())
        return selecionarCTe();
    return selecionarNFe();
}

void TF_eDoc::exportarXmlFacade()
{
    // Leaves before the checks, the question and the folder, none of which apply to this route.
    if (ImportadaDoCaller()) {
        // An imported DF-e: its stored XML, not the manager's.
        exportaXmlImportada();
        return;
    }
    if (abaMDFeAtiva())
        verificaSelecaoExportaXMLMDFe(selecionarMDFe());
    else if (abaCTeAtiva())
        verificaSelecaoExportaXMLCTe(selecionarCTe());
    else
        verificaSelecaoExportaXml(selecionarNFe());
    // Asked before the buttons are disabled, so that No can return without restoring them.
    if (!Sim(QStringLiteral("Deseja realmente Exportar o XML?")))
        return;
    habilitaBotoes(false, false);
    try {
        const QString pasta = platform::ui::SelectDirectory(QStringLiteral("Selecione uma pasta"));
        // An empty path means that no folder was chosen: nothing is exported or logged and the old
        // log stays, but the buttons are still enabled below.
        if (!pasta.isEmpty()) {
            RichProgresso->clear();
            gerenciaExportacao(SelecaoDaPaginaExportada(), pasta);
            exibirLog(QString(), kVerde);
            exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, kVerde);
        }
    } catch (const std::exception& erro) {
        // Takes the exception that exportarXmlNFe throws again after its own message, so the user
        // sees the failure in the dialog and in the log.
        exibirLog(QString(), kVermelho);
        exibirLog(TextoDoErro(erro), kVermelho);
    }
    // Reached after a success, after a cancelled folder choice and after a failure caught above.
    habilitaBotoes(true, false);
}

// Each page has its own way: the MDF-e is handed over whole, the CT-e asks one question, and the
// NF-e pages may ask a second one about the boletos.
void TF_eDoc::reenviarEmailFacade()
{
    if (abaMDFeAtiva()) {
        reenviarEmailFacadeMDFe();
        return;
    }
    // Whatever happens, the buttons come back.
    struct Reabilita {
        TF_eDoc& janela;
        ~Reabilita()
        {
            // An exception leaving a destructor would end the program, so a failure to enable the
            // buttons is dropped.
            try {
                janela.habilitaBotoes(true, false);
            } catch (...) {
            }
        }
    };
    if (abaCTeAtiva()) {
        verificaSelecaoReenviarEmailCTe(selecionarCTe());
        if (Sim(QStringLiteral("Deseja reenviar o email da CTe?"))) {
            // Created only after Yes and before the buttons are disabled, so that an exception in
            // the sending still enables them.
            Reabilita reabilita{*this};
            RichProgresso->clear();
            habilitaBotoes(false, false);
            gerenciaReenvioEmailsCte(selecionarCTe());
        }
        return;
    }
    // Here the guard starts before the selection is checked, so it also covers the NFS-e route and
    // a check that stops by exception.
    Reabilita reabilita{*this};
    if (PaginaVisivel(TabSheetNFSe)) {
        gerenciaReenvioemailsNFSe();
        return;
    }
    verificaSelecaoReenviarEmail(selecionarNFe());
    if (Sim(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"))) {
        RichProgresso->clear();
        habilitaBotoes(false, false);
        gerenciaReenvioemails(selecionarNFe());
    }
    // Independent of the answer above: the boletos are offered even if the invoice mail was
    // declined. The question appears only when the parameters are open, have a row and carry the
    // setting as 1.
    if (Q_Parametros.Active() && !Q_Parametros.IsEmpty()
        && Q_Parametros.FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO"))->AsInteger() == 1
        && Sim(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"))) {
        RichProgresso->clear();
        habilitaBotoes(false, false);
        // The same operation type as in the printing of the boletos, but with the resend value
        // instead of the view one.
        gerarBoletos(selecionarNFe(), korva::impressao::TOperacaoBoleto::opReenviar);
    }
}

void TF_eDoc::btnReenviaClick()
{
    reenviarEmailFacade();
    // Runs whatever was answered in the facade; only an exception from it prevents this. On the
    // load list page the carrier's mail and the dispatch files follow, both from the same
    // selection.
    if (PaginaVisivel(TabSheetRomaneio)) {
        platform::db::Query& notas = selecionarNFe();
        EnviarEmailTransportadora(notas);
        enviarArquivosExpedicao(notas);
    }
}
