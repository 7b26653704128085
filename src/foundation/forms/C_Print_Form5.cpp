/*
 * Builds the toolbar of a report window and sends its view and print clicks through one guard, so
 * a descendant supplies the handlers and its own parameter controls. The other functions are
 * services for descendants: one previews a paginated report, one opens the export dialog, and the
 * rest write a spreadsheet or a PDF file and talk to the user about overwriting or opening it.
 * Errors from exportar_pdf and exportar_excel reach the caller, while exportar_excel2 turns
 * standard exceptions into a message.
 */
#include "src/foundation/forms/C_Print_Form5.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/ExportacaoPlanilha.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/foundation/forms/TeclaEnter.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/foundation/forms/U_RelatorioExportar.h"

#include "ui_C_Print_Form5.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QToolButton>

#include <memory>

using namespace platform::ui;

TF_Print_Form5* F_Print_Form5 = nullptr;

TF_Print_Form5::TF_Print_Form5(QObject* owner) : Form(owner)
{
    SetKeyPreview(true);

    // The ui object may go out of scope: it only holds pointers, and the widgets that setupUi
    // creates belong to this window through Qt's parent chain.
    Ui::TF_Print_Form5 ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    B_Visualiza = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                              QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    B_Exportar = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"));
    B_Envia = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Envia"), QStringLiteral("&Envia"), QStringLiteral("Enviar E-mail"));
    B_Sair = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    // Hidden and not connected here. A descendant that offers one of these commands has to show
    // its button and connect the click itself.
    B_Exportar->setVisible(false);
    B_Envia->setVisible(false);
    // A pointer to a virtual member function still dispatches virtually, so the descendant's
    // override runs and not the empty base body.
    On(B_Visualiza, &QToolButton::clicked, [this] { CliqueGuardado(&TF_Print_Form5::B_VisualizaClick); });
    On(B_Imprime, &QToolButton::clicked, [this] { CliqueGuardado(&TF_Print_Form5::B_ImprimeClick); });
    // Exit skips the guard, so BotaoClicado does not block closing while a handler is still
    // running.
    On(B_Sair, &QToolButton::clicked, [this] { B_SairClick(); });
}

void TF_Print_Form5::CliqueGuardado(void (TF_Print_Form5::*handler)())
{
    // Comes before the flag test, so even a click that is then ignored takes the focus from the
    // active editor.
    SetActiveControl(nullptr);
    if (BotaoClicado)
        return;
    // Resets the flag on every way out, also when the handler throws; left at true, it would make
    // all later clicks do nothing.
    QScopedValueRollback clicado(BotaoClicado, true);
    (this->*handler)();
}

void TF_Print_Form5::B_SairClick() { Close(); }

void TF_Print_Form5::FormKeyPress(QChar& key) { korva::TrataTeclaEnter(korva::RegraEnter::B, *this, key); }

void TF_Print_Form5::Preview(QObject* /*Sender*/, platform::report::PaginatedDocument& Report)
{
    // The preview window is destroyed on return and also when Execute throws.
    const std::unique_ptr<TF_Preview> preview(Application::Instance().CreateForm<TF_Preview>());
    preview->Execute(Report);
}

void TF_Print_Form5::exportar_relatorio(platform::db::Query* Q_Registro, platform::report::Report* ppRelatorio,
                                        int NumeroTotalColunas)
{
    const std::unique_ptr<TF_RelatorioExportar> exportar(CreateForm<TF_RelatorioExportar>(this));
    // The dialog gets bare pointers, so the rows and the report must stay alive until ShowModal
    // returns.
    exportar->Q_Registro = Q_Registro;
    exportar->ppRelatorio = ppRelatorio;
    exportar->NumeroTotalColunas = NumeroTotalColunas;
    exportar->ShowModal();
}

void TF_Print_Form5::exportar_excel2(platform::db::Query& Q_Registro, const QString& caminho)
{
    // The block covers opening the file as well as writing it. The caller gets no exception for a
    // standard error, only the user sees the message.
    try {
        korva::GravaPlanilhaPorCampo(Q_Registro, caminho);
        if (MessageBox(QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                       QStringLiteral(".:: Processo Concluído ::."), MB_YESNO | MB_ICONQUESTION) == IDYES)
            AbrePlanilha(caminho);
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
                                  "OpenOffice."),
                   mtInformation, mbOK);
    }
}

void TF_Print_Form5::AbrePlanilha(const QString& caminho)
{
    if (korva::AbreArquivo(caminho))
        return;
    MessageBox(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes "
                              "softwares estão instalado!"),
               QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
}

bool TF_Print_Form5::PodeSobrescrever(const QString& caminho)
{
    if (!QFileInfo::exists(caminho))
        return true;
    // Any answer but Yes, closing the question included, counts as a refusal.
    return MessageDlg(QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"), mtWarning,
                      mbYesNo) == mrYes;
}

void TF_Print_Form5::exportar_pdf(platform::report::Report& ppRelatorio, const QString& caminho)
{
    // Asked before the report is generated, so a refusal leaves the existing file as it was.
    if (!PodeSobrescrever(caminho))
        return;
    // A result of 0 is taken as a report without pages; the exception keeps the success message
    // below from appearing.
    if (ppRelatorio.ExportPdf(caminho) == 0)
        throw platform::Exception(QStringLiteral("O relatório não tem páginas: nenhum arquivo foi gerado."));
    MessageDlg(QStringLiteral("Relatório exportado com sucesso"), mtInformation, mbOK);
}

void TF_Print_Form5::exportar_excel(platform::db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    if (!PodeSobrescrever(caminho))
        return;
    korva::GravaPlanilhaPorTexto(Q_Registro, caminho, NumeroTotalColunas);
    MessageDlg(QStringLiteral("Relatório exportado com sucesso"), mtInformation, mbOK);
}
