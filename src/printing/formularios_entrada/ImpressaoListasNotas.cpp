/*
 * Carries out the print actions of an incoming-invoice list, using the printer, dialogs and
 * current record of the list object it is given. The dialogs are held in unique_ptr and shown
 * modally, so they are destroyed when their function returns. Where an invoice key is needed it is
 * read from the list's current record, so the list has to stand on the wanted row at the call.
 */
#include "src/printing/formularios_entrada/ImpressaoListasNotas.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/DialogoImpressao.h"
#include "src/foundation/forms/U_Login_Confirmacao.h"
#include "src/printing/api/ImpressaoNotasEntrada.h"
#include "src/printing/formularios_entrada/RelatoriosNotaEntrada.h"
#include "src/printing/formularios_entrada/RotinasImpressaoNotaEntrada.h"
#include "src/printing/formularios_entrada/U_Nota_Entrada_Impressao.h"
#include "src/printing/formularios_entrada/U_Rel_Nota_Entrada_Unica.h"

#include <QLineEdit>
#include <QPrinter>

#include <memory>

namespace korva::formularios_entrada {

bool ConfirmaImpressao(korva::impressao::ListaNotasEntrada& Lista)
{
    const std::unique_ptr<TF_Nota_Entrada_Impressao> dialogo(
        platform::ui::Application::Instance().CreateForm<TF_Nota_Entrada_Impressao>(Lista));
    return dialogo->ShowModal() == platform::ui::mrOk;
}

void ImprimeNaRotinaConfigurada(korva::impressao::ListaNotasEntrada& Lista)
{
    const QString nome = korva::RetornaConfig(QStringLiteral("imprime_nota_entrada")).toString().trimmed();
    // An empty setting skips the lookup and ends in the same message as a name the table does not
    // hold.
    const RotinaImpressaoNota rotina = nome.isEmpty() ? nullptr : RotinaDaExportacao(nome);
    if (!rotina) {
        platform::ui::MessageDlg(QString::fromUtf8(kMensagemRotinaNaoEncontrada), platform::ui::mtError,
                                 platform::ui::mbOK);
        return;
    }
    rotina(&Lista, Lista.RDprint(), Lista.Q_Nota_Entrada().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
}

void MostraRelatorioNotaEntradaUnica(korva::impressao::ListaNotasEntrada& Lista)
{
    const std::unique_ptr<TF_Rel_Nota_Entrada_Unica> dialogo(
        platform::ui::CreateForm<TF_Rel_Nota_Entrada_Unica>(Lista.Janela(), Lista));
    dialogo->ShowModal();
}

void ImprimeReciboMateriais(korva::impressao::ListaNotasEntrada& Lista)
{
    const std::unique_ptr<TF_Login_Confirmacao> login(
        platform::ui::Application::Instance().CreateForm<TF_Login_Confirmacao>());
    // Only the signed-in user confirms.
    login->Usuario->setEnabled(false);
    login->ShowModal();
    // conectou is tested first, so a login that did not connect never brings up the print dialog.
    if (!login->conectou || !Lista.PrintDialog1().Execute())
        return;
    TF_Relatorio_Recibo_Nota recibo;
    recibo.Prepara(Lista.Q_Nota_Entrada().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt(), login->current_user);
    // Prepara has to come first, since the page count is that of the prepared receipt; with no
    // pages, no printer is set up.
    if (recibo.PageCount() == 0)
        return;
    QPrinter impressora(QPrinter::HighResolution);
    // The dialog's choices must reach impressora before Print, because a new QPrinter starts from
    // its defaults.
    Lista.PrintDialog1().ConfiguraImpressora(impressora);
    recibo.Print(impressora);
}

}  // namespace korva::formularios_entrada
