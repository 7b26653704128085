// E-mail again of the NFS-e marked on the NFS-e page: only authorised or
// cancelled ones, after a confirmation, one request per invoicing address of
// each recipient.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/RetornoManager.h"
#include "src/edocs/nfse/RegrasNFSe.h"
#include "src/edocs/nfse/SQLPaginaNFSe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QScopeGuard>
#include <QTextEdit>

// Checks the marked invoices, then walks them and hands each one to the mail service with its
// recipient's addresses. The check leaves the rule itself to AvisoSelecaoEmailNFSe, where an empty
// text means the selection passes. It runs before the confirmation and before the buttons are
// disabled, so a refused selection leaves the window as it was. Both passes share one cursor,
// which is why the list is rewound after the check and again before the sending.
void TF_eDoc::verificaSelecaoReenviarEmailNFSe(platform::db::Query& Lista)
{
    QList<korva::edoc::nfse::LinhaEmail> linhas;
    for (; !Lista.Eof(); Lista.Next())
        linhas << korva::edoc::nfse::LinhaEmail{Lista.FieldByName(QStringLiteral("numero_documento"))->AsString(),
                                                Lista.FieldByName(QStringLiteral("situacao"))->AsString()};
    Lista.First();
    const QString aviso = korva::edoc::nfse::AvisoSelecaoEmailNFSe(linhas);
    if (aviso.isEmpty())
        return;
    platform::ui::MessageDlg(aviso, platform::ui::mtWarning, {platform::ui::mbOK});
    platform::Abort();
}

void TF_eDoc::gerenciaReenvioemailsNFSe()
{
    platform::db::Query& lista = selecionarNFeMarcadas();
    verificaSelecaoReenviarEmailNFSe(lista);
    if (platform::ui::MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), platform::ui::mtConfirmation,
                                 platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return;
    RichProgresso->clear();
    habilitaBotoes(false, false);
    // Enabled again at the end, whatever happened.
    const auto reabilita = qScopeGuard([this] { habilitaBotoes(true, true); });
    const korva::edoc::nfse::ServicoNFSe servico = ServicoDeNFSe();
    const korva::edoc::nfse::AcoesNFSe acoes = AcoesDeNFSe(lista);
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const QString numero = lista.FieldByName(QStringLiteral("numero_documento"))->AsString();
        const QString destinatario = lista.FieldByName(QStringLiteral("nome_dest"))->AsString();
        // The try sits inside the loop, so a failure on one invoice is logged in red and the next
        // invoice still gets its turn.
        try {
            QStringList emails;
            // The NF-e and CT-e mails share this query with texts of their own.
            Q_email.Close();
            Q_email.SetDatabase(&Data_Base());
            // Set again for each invoice, since whatever used Q_email before may have left another
            // text in it.
            Q_email.SQL().SetText(korva::edoc::nfse::SQLEmailNFSe());
            Q_email.ParamByName(QStringLiteral("ID_ENTIDADE"))->SetValue(
                lista.FieldByName(QStringLiteral("id_entidade_dest"))->Value());
            Q_email.Open();
            // Addresses are trimmed, but blank or repeated ones are not filtered here, and a
            // recipient without rows still reaches the service with an empty list.
            for (Q_email.First(); !Q_email.Eof(); Q_email.Next())
                emails << Q_email.FieldByName(QStringLiteral("EMAIL"))->AsString().trimmed();
            Q_email.Close();
            servico.enviarEmailNFSe(lista.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger(), destinatario,
                                    numero, emails, acoes);
        } catch (const std::exception& erro) {
            habilitaBotoes(true, true);
            exibirLog(korva::edoc::TextoDoErro(erro), Qt::red);
        }
    }
}
