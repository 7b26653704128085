/*
 * Shows the current invoice of the calling list, takes a destination company that is typed or
 * searched for, and previews or prints the single-invoice report with it. Showing the form copies
 * the invoice's fields from the list's query into the edits. Leaving the destination edit, or
 * choosing a row in the search, runs the lookup that sets EmpresaDestinoOK, and both report
 * buttons stop until that flag is true. The report reads the list's own query, and the list is
 * held by reference, so it must outlive this form.
 */
#include "src/printing/formularios_entrada/U_Rel_Nota_Entrada_Unica.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/printing/api/ImpressaoNotasEntrada.h"
#include "src/printing/formularios_entrada/RelatoriosNotaEntrada.h"

#include "ui_U_Rel_Nota_Entrada_Unica.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QToolButton>

TF_Rel_Nota_Entrada_Unica* F_Rel_Nota_Entrada_Unica = nullptr;

TF_Rel_Nota_Entrada_Unica::TF_Rel_Nota_Entrada_Unica(QObject* owner, korva::impressao::ListaNotasEntrada& Lista)
    : TF_Print_Form(owner), BuscaEmpresa(&korva::BancoCompartilhado()), lista_(Lista),
      ui_(std::make_unique<Ui::TF_Rel_Nota_Entrada_Unica>())
{
    SetName(QStringLiteral("F_Rel_Nota_Entrada_Unica"));
    SetCaption(QStringLiteral("Nota de Entrada"));
    // The widget pointers below are copied out of ui_, so the body is built first.
    MontaCorpo(*this, *ui_);
    Label2 = ui_->Label2;
    NotaEntradaID = ui_->NotaEntradaID;
    GroupBox1 = ui_->GroupBox1;
    Label1 = ui_->Label1;
    EmpresaOrigemID = ui_->EmpresaOrigemID;
    EmpresaOrigemRazaoSocial = ui_->EmpresaOrigemRazaoSocial;
    lbAlmoxOrigem = ui_->lbAlmoxOrigem;
    EmpresaDestinoID = ui_->EmpresaDestinoID;
    BtnPesquisaEmpresaDestino = ui_->BtnPesquisaEmpresaDestino;
    EmpresaDestinoRazaoSocial = ui_->EmpresaDestinoRazaoSocial;

    // The text is set once here; each lookup only changes CodEmpresa and reopens the query.
    BuscaEmpresa.SQL().SetText(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL\n"
                                              "FROM KORVA_FIS.EMPRESA\n"
                                              "WHERE CODIGO_EMPRESA = :CodEmpresa"));
    platform::ui::On(BtnPesquisaEmpresaDestino, &QToolButton::clicked, this,
                     &TF_Rel_Nota_Entrada_Unica::BtnPesquisaEmpresaDestinoClick);
    platform::ui::OnEvent(EmpresaDestinoID, QEvent::FocusOut, [this](QEvent& evento) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent&>(evento).reason();
        // Switching to another window or opening a popup is not leaving the field. Without this
        // test a half-typed code would be looked up, and could raise an error, while the user is
        // still entering it.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            return false;
        try {
            EmpresaDestinoIDExit();
        } catch (...) {
            // The code stays to be corrected.
            EmpresaDestinoID->setFocus();
            throw;
        }
        return false;
    });

    // The newest instance takes over the global pointer.
    F_Rel_Nota_Entrada_Unica = this;
}

TF_Rel_Nota_Entrada_Unica::~TF_Rel_Nota_Entrada_Unica()
{
    // Cleared only while it still points here, so destroying an older form does not wipe the
    // pointer to a newer one.
    if (F_Rel_Nota_Entrada_Unica == this)
        F_Rel_Nota_Entrada_Unica = nullptr;
}

void TF_Rel_Nota_Entrada_Unica::FormShow()
{
    TF_Print_Form::FormShow();
    const platform::db::DataSet& nota = lista_.Q_Nota_Entrada();
    NotaEntradaID->setText(nota.FieldByName("NOTA_ENTRADA")->AsString());
    EmpresaOrigemID->setText(nota.FieldByName("CODIGO_EMPRESA")->AsString());
    EmpresaOrigemRazaoSocial->setText(nota.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString());
}

void TF_Rel_Nota_Entrada_Unica::BtnPesquisaEmpresaDestinoClick()
{
    if (EmpresaDestinoID->isEnabled())
        EmpresaDestinoID->setFocus();
    // The search form is created at the first search and then kept in its global pointer for later
    // ones.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = platform::ui::Application::Instance().CreateForm<TF_PesquisaGlobal2>();
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\"\n"
                       "  FROM KORVA_FIS.EMPRESA"),
        1, 2, 1, pgWordSearch);
    // No choice was made: the code already in the edit stays as it is.
    if (!codigo.isValid() || codigo.isNull())
        return;
    EmpresaDestinoID->setText(codigo.toString());
    // setText() causes no focus event, so the lookup is run by hand; otherwise the flag would
    // still describe the previous code.
    EmpresaDestinoIDExit();
}

void TF_Rel_Nota_Entrada_Unica::EmpresaDestinoIDExit()
{
    // Dropped before anything can fail or return: after a valid 10, typing "abc" raises the
    // conversion error and leaves the flag false, and so does an empty edit or a query that fails.
    EmpresaDestinoOK = false;
    const QString texto = EmpresaDestinoID->text().trimmed();
    if (texto.isEmpty())
        return;
    bool inteiro = false;
    const qint64 codigo = texto.toLongLong(&inteiro);
    if (!inteiro)
        throw platform::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    BuscaEmpresa.Close();
    BuscaEmpresa.ParamByName(QStringLiteral("CodEmpresa"))->SetAsInteger(codigo);
    BuscaEmpresa.Open();
    EmpresaDestinoRazaoSocial->setText(BuscaEmpresa.IsEmpty() ? QString()
                                                              : BuscaEmpresa.FieldByName("RAZAO_SOCIAL")->AsString());
    // Taken while the query is still open, since closing it gives up the result that IsEmpty()
    // looks at.
    EmpresaDestinoOK = !BuscaEmpresa.IsEmpty();
    BuscaEmpresa.Close();
}

void TF_Rel_Nota_Entrada_Unica::B_VisualizaClick(QToolButton* Sender)
{
    // Tested before the flag, because an empty edit also leaves the flag false and would otherwise
    // be reported as a company that does not exist.
    if (EmpresaDestinoID->text().trimmed().isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("A empresa destino deve ser informada!"), platform::ui::mtError,
                                 platform::ui::mbOK);
        EmpresaDestinoID->setFocus();
        platform::Abort();
    }
    if (!EmpresaDestinoOK) {
        platform::ui::MessageDlg(QStringLiteral("A empresa %1 não existe.").arg(EmpresaDestinoID->text()),
                                 platform::ui::mtWarning, platform::ui::mbOK);
        EmpresaDestinoID->setFocus();
        platform::Abort();
    }
    // A local over the list's query: the preview or the print has to be finished with it before
    // this method returns.
    TF_Relatorio_Nota_Entrada_Unica relatorio(lista_.Q_Nota_Entrada());
    relatorio.FEmpresaDestinoID = EmpresaDestinoID->text();
    // Any sender other than the preview button goes to the printer, and cancelling the print
    // dialog ends the click with nothing printed.
    if (Sender == B_Visualiza) {
        const std::unique_ptr<TF_Preview> previa(platform::ui::CreateForm<TF_Preview>(this));
        previa->Execute(relatorio);
    } else if (PrintDialog1.Execute()) {
        QPrinter impressora(QPrinter::HighResolution);
        PrintDialog1.ConfiguraImpressora(impressora);
        relatorio.Print(impressora);
    }
}
