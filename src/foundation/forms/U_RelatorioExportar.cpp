/*
 * Lets the user choose a path and a format, then hands the export to a print window. The opener
 * must first set Q_Registro for a spreadsheet or ppRelatorio for a PDF, and only the pointer
 * needed by the chosen format is checked, at the moment of saving. The inherited B_Localiza button
 * is relabelled as the save button, so its click handler runs the export. The print window is
 * created with the dialog, reused for every save and deleted with it.
 */
#include "src/foundation/forms/U_RelatorioExportar.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/C_Print_Form5.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace platform::ui;

TF_RelatorioExportar::TF_RelatorioExportar(QObject* owner) : TF_Consult_Form5(owner)
{
    SetName(QStringLiteral("F_RelatorioExportar"));
    SetCaption(QStringLiteral("Exportar"));
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setToolTip(QStringLiteral("Salvar"));
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);

    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    caminho = new QLineEdit(corpo);
    caminho->setObjectName(QStringLiteral("caminho"));
    b_arquivo = new QToolButton(corpo);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    cxComboFormaExportar = new QComboBox(corpo);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    // The texts double as keys: FormShow and B_LocalizaClick compare against these exact strings,
    // so translating or renaming one here means changing it there too.
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    grade->addWidget(new QLabel(QStringLiteral("Caminho"), corpo), 0, 0);
    grade->addWidget(caminho, 0, 1);
    grade->addWidget(b_arquivo, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("Formato"), corpo), 1, 0);
    grade->addWidget(cxComboFormaExportar, 1, 1);
    Layout()->addWidget(corpo);
    On(b_arquivo, &QToolButton::clicked, [this] { b_arquivoClick(); });

    F_Print_Form5 = Application::Instance().CreateForm<TF_Print_Form5>();
}

TF_RelatorioExportar::~TF_RelatorioExportar()
{
    // The shared pointer is cleared before the delete, so code running during the window's
    // destruction finds null instead of a half-destroyed object.
    TF_Print_Form5* janela = F_Print_Form5;
    F_Print_Form5 = nullptr;
    delete janela;
}

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    // Each showing goes back to Excel, while a path entered earlier stays in the field.
    cxComboFormaExportar->setCurrentText(QStringLiteral("Excel"));
}

void TF_RelatorioExportar::b_arquivoClick()
{
    FileDialogRequest pedido;
    pedido.defaultExt = QStringLiteral("xlsx");
    const QString escolhido = SaveFileName(pedido);
    // An empty result leaves the path already in the field untouched.
    if (!escolhido.isEmpty())
        caminho->setText(escolhido);
}

void TF_RelatorioExportar::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    if (caminho->text().isEmpty()) {
        MessageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"), mtInformation,
                   mbOK);
        caminho->setFocus();
        return;
    }
    // Only the exact text "PDF" selects the report; anything else falls through to the spreadsheet
    // branch.
    if (cxComboFormaExportar->currentText() == QLatin1String("PDF")) {
        if (!ppRelatorio)
            throw platform::Exception(QStringLiteral("Não há relatório para exportar."));
        F_Print_Form5->exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    } else {
        if (!Q_Registro)
            throw platform::Exception(QStringLiteral("Não há dados para exportar."));
        F_Print_Form5->exportar_excel2(*Q_Registro, caminho->text());
    }
}
