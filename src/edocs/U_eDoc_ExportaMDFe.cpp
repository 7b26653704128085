// The smaller actions of the MDF-e page: the observations' check, writing
// the selected manifests' XML into a folder and mailing them again.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/mdfe/RegrasEnvioMDFe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

using korva::edoc::TextoDoErro;
namespace regras = korva::edoc::mdfe;

namespace {

const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);

// Copies the number and situation of the selected rows into a plain list, so that the rules in
// regras work without a query. A closed query gives an empty list, and an open one is left on its
// first row for whoever reads it next.
std::vector<regras::ManifestoSelecionado> Manifestos(platform::db::Query& Lista, bool DoInicio)
{
    std::vector<regras::ManifestoSelecionado> lista;
    if (!Lista.Active())
        return lista;
    // Without DoInicio the reading starts wherever the cursor stands: on the third of five rows,
    // the list gets three entries.
    if (DoInicio)
        Lista.First();
    for (; !Lista.Eof(); Lista.Next())
        lista.push_back({Lista.FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString(),
                         Lista.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString()});
    Lista.First();
    return lista;
}

// Turns a rule's answer into control flow. An empty text means the selection passed; any other
// text is shown and Abort then leaves by exception, so the callers need no result to test.
void Recusa(const QString& Aviso)
{
    if (Aviso.isEmpty())
        return;
    platform::ui::MessageDlg(Aviso, platform::ui::mtWarning, {platform::ui::mbOK});
    platform::Abort();
}

}  // namespace

void TF_eDoc::verificaSelecaoObservacoesMDFe(platform::db::Query& Lista)
{
    Recusa(regras::AvisoObservacoes(Manifestos(Lista, true)));
}

void TF_eDoc::btnObservacaoMDFeClick()
{
    // A refused selection ends the click here, before any observation is opened.
    verificaSelecaoObservacoesMDFe(selecionarMDFe());
    platform::db::Query& selecao = selecionarMDFe();
    // Only the first selected manifest's ID_MDFE is handed on; the other two arguments stay null.
    selecao.First();
    abrirObservacoes(QVariant(), QVariant(), selecao.FieldByName(QStringLiteral("ID_MDFE"))->Value());
    mostrarObservacoes();
}

void TF_eDoc::verificaSelecaoExportaXMLMDFe(platform::db::Query& Lista)
{
    Recusa(regras::AvisoExportacao(Manifestos(Lista, false)));
}

// Fetches one manifest's XML and writes it as Chave.xml in Pasta. A failure is both shown and
// thrown again with the same text, so the caller learns of it too.
void TF_eDoc::exportarXmlMDFe(const QString& Chave, const QString& Pasta)
{
    try {
        exibirLog(QStringLiteral("Recuperando XML"), kPreto);
        // The key names the file: nothing but letters and digits may reach the path.
        static const QRegularExpression seguro(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Za-z]+")));
        // The anchored pattern must cover the whole key: "12/34" fails on the slash and an empty
        // key fails because at least one character is required. The check also comes before the
        // key is joined to the request's address.
        if (!seguro.match(Chave).hasMatch())
            throw platform::Exception(QStringLiteral("A chave de acesso \"") + Chave
                                      + QStringLiteral("\" não pode dar nome a um arquivo."));
        const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/mdfe/xml?ChaveNota=") + Chave,
                                              korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        // Checked before the file is opened, so a reply that makes this throw leaves nothing in
        // the folder.
        korva::edoc::validaException(resposta, cliente_.Delimitador());
        QString texto;
        // Brings both kinds of line ending to CRLF: "a\nb" is split into "a" and "b" and becomes
        // "a\r\nb\r\n".
        for (const QString& linha : resposta.split(QRegularExpression(QStringLiteral("\r?\n"))))
            texto += linha + QStringLiteral("\r\n");
        // A reply that ends in a line break yields an empty last piece, and so one CRLF too many:
        // "a\n" gives "a\r\n\r\n", cut back to "a\r\n".
        if (resposta.endsWith(QLatin1Char('\n')))
            texto.chop(2);
        // QSaveFile puts the content under the final name only at commit, so a failed write does
        // not leave half a file or spoil an earlier export.
        QSaveFile arquivo(QDir(Pasta).filePath(Chave + QStringLiteral(".xml")));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto.toUtf8()) < 0 || !arquivo.commit())
            throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo.fileName()
                                      + QStringLiteral(": ") + arquivo.errorString());
    } catch (const std::exception& erro) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + TextoDoErro(erro);
        platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK});
        habilitaBotoes(true, false);
        throw platform::Exception(texto);
    }
}

void TF_eDoc::verificaSelecaoReenviarEmailMDFe(platform::db::Query& Lista)
{
    Recusa(regras::AvisoReenvioEmail(Manifestos(Lista, true)));
}

// enviarEmailMDFe logs its own failures instead of throwing them, so a manifest that fails does
// not keep the following ones from being sent.
void TF_eDoc::gerenciaReenvioEmailsMDFe(platform::db::Query& Lista)
{
    for (Lista.First(); !Lista.Eof(); Lista.Next())
        enviarEmailMDFe(Lista.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString(),
                        int(Lista.FieldByName(QStringLiteral("ID_MDFE"))->AsInteger()),
                        Lista.FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString());
}

// Sends one request per address found. The try surrounds the whole loop: if the second of three
// addresses fails, the third is not attempted for this manifest.
void TF_eDoc::enviarEmailMDFe(const QString& Chave, int IdMdfe, const QString& Numero)
{
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), kPreto);
        exibirLog(QStringLiteral("Carregando parâmetros..."), kPreto);
        platform::db::Query& q = Q_MDFeEmail;
        // The query is a member used again for every manifest, so it is closed and its text
        // cleared before the new SQL goes in.
        q.Close();
        q.SetDatabase(&Data_Base());
        q.SQL().Clear();
        // The invoicing addresses of every party of the manifest's documents and of its emitter.
        q.SQL() << QStringLiteral(R"SQL(
SELECT DISTINCT ee.email
  FROM korva_ven.entidade_email ee
 WHERE ee.tipo_mail = 'FA'
   AND ee.id_entidade IN (
       SELECT c.destinatario_id_entidade
         FROM korva_fis.mdfe_documento d JOIN korva_fis.cte c ON c.id_cte = d.id_cte
        WHERE d.id_mdfe = :id_mdfe
       UNION
       SELECT n.id_entidade_destino
         FROM korva_fis.mdfe_documento d JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = d.id_nota_fiscal
        WHERE d.id_mdfe = :id_mdfe
       UNION
       SELECT d.destinatario_id_entidade
         FROM korva_fis.mdfe_documento d
        WHERE d.id_mdfe = :id_mdfe AND d.id_cte IS NULL AND d.id_nota_fiscal IS NULL
       UNION
       SELECT m.emitente_id_entidade FROM korva_fis.mdfe m WHERE m.id_mdfe = :id_mdfe)
 ORDER BY ee.email)SQL");
        // One assignment serves the four places where :id_mdfe stands. UNION drops an entity found
        // by several branches, and DISTINCT an address shared by several entities, so each address
        // is mailed once.
        q.ParamByName(QStringLiteral("id_mdfe"))->SetAsInteger(IdMdfe);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString email = q.FieldByName(QStringLiteral("email"))->AsString();
            exibirLog(QStringLiteral("Enviando email..."), kPreto);
            const QString resposta = cliente_.Post(QStringLiteral("/ManagerAPIWeb/mdfe/email"),
                                                   {regras::CorpoEmail(email, Chave)});
            exibirLog(QStringLiteral("Recuperando retorno..."), kPreto);
            korva::edoc::validaException(resposta, cliente_.Delimitador());
            // Reached only after the reply passed validation. "OK,Enviado" for manifest 12 is
            // logged as "Enviado! MDFe: 12 ! Destinatário :" and the address.
            exibirLog(QString(resposta).remove(QStringLiteral("OK,")) + QStringLiteral("! MDFe: ") + Numero
                          + QStringLiteral(" ! Destinatário :") + email,
                      Qt::darkGreen);
        }
    } catch (const std::exception& erro) {
        habilitaBotoes(true, false);
        exibirLog(TextoDoErro(erro), kVermelho);
    }
}
