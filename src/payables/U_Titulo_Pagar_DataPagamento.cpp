/*
 * Prints the payment receipts and, for the layouts that need it, first asks the payment date.
 * ImprimeRecibo picks the layout from the configuration, proposes the latest payment's date and
 * ends in Imprime, which takes the date from the editor and shows the report in the preview.
 * AbreEmpresas comes before either, since the companies it reads are kept for the report.
 */
#include "src/payables/U_Titulo_Pagar_DataPagamento.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/U_Preview.h"

#include "ui_U_Titulo_Pagar_DataPagamento.h"

using namespace platform::ui;
using namespace korva::titulo_pagar;

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_Titulo_Pagar_DataPagamento>())
{
    SetName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    SetCaption(QStringLiteral("Informe a data"));
    MontaCorpo(*this, *ui_);
    data_pagamento = ui_->data_pagamento;
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() = default;

void TF_Titulo_Pagar_DataPagamento::B_OKClick()
{
    if (!data_pagamento->Date().isValid()) {
        MessageDlg(QStringLiteral("Informe uma data válida !"), mtError, {mbOK});
        data_pagamento->setFocus();
        // Ends the click before the modal result is set, so the dialog stays open with the focus
        // on the date.
        platform::Abort();
    }
    SetModalResult(mrOk);
}

void TF_Titulo_Pagar_DataPagamento::B_CancelaClick() { SetModalResult(mrCancel); }

void TF_Titulo_Pagar_DataPagamento::AbreEmpresas(const QVariant& empresa, const QVariant& firma)
{
    empresa_ = LeEmpresaRecibo(empresa);
    firma_ = LeEmpresaRecibo(firma);
}

bool TF_Titulo_Pagar_DataPagamento::ImprimeRecibo(const QVariant& titulo)
{
    const EscolhaRecibo escolha = EscolheLayoutRecibo(korva::RetornaConfig(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString());
    if (escolha.perguntaData) {
        const auto ultimo = UltimoPagamento(titulo);
        if (!ultimo) {
            MessageDlg(kSemPagamentoNaData, mtWarning, {mbOK});
            return false;
        }
        data_pagamento->SetDate(*ultimo);
        if (ShowModal() != mrOk)
            return false;
    }
    // A layout that asks no date comes straight here and is printed with whatever date the editor
    // holds.
    Imprime(escolha.layout);
    return true;
}

void TF_Titulo_Pagar_DataPagamento::Imprime(LayoutRecibo layout)
{
    ParametrosRecibo parametros;
    parametros.layout = layout;
    parametros.data = data_pagamento->Date();
    parametros.listaValorLiquidado = v_lista_valor_liquidado;
    parametros.empresa = empresa_;
    parametros.firma = firma_;
    RelatorioReciboPagar recibo(parametros);
    // Declared after the report, so it is destroyed first and does not outlive the report it
    // shows.
    const std::unique_ptr<TF_Preview> preview(Application::Instance().CreateForm<TF_Preview>());
    preview->Execute(recibo.Relatorio());
}
