/*
 * Asks in whose name a settlement receipt is made out, then previews the receipt.
 * ImprimeReciboLiquidacao checks the configuration, runs the dialog modally and, on OK, gives the
 * report a callback that reads the dialog's controls through Pagador. The dialog must therefore
 * outlive the report, which its place as the first local object ensures.
 */
#include "src/settlement/U_LiquidacaoTitulo_ImprimeRecibo.h"

#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/settlement/RelatorioReciboLiquidacao.h"
#include "src/settlement/SQLReciboLiquidacao.h"

#include "ui_U_LiquidacaoTitulo_ImprimeRecibo.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace platform::ui;
namespace recibo = korva::liquidacao::recibo;

TF_LiquidacaoTitulo_ImprimeRecibo::TF_LiquidacaoTitulo_ImprimeRecibo(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_LiquidacaoTitulo_ImprimeRecibo>())
{
    SetName(QStringLiteral("F_LiquidacaoTitulo_ImprimeRecibo"));
    SetCaption(QStringLiteral("Imprimir o Recibo em nome do..."));
    MontaCorpo(*this, *ui_);
    adrckCliente = ui_->adrckCliente;
    adrckOutro = ui_->adrckOutro;
    edtOutro = ui_->edtOutro;
    edtOutro->setVisible(false);
    // The client button acts only when it becomes checked; the other one acts on both changes,
    // since its edit has to appear and disappear with it.
    On(adrckCliente, &QRadioButton::toggled, [this](bool marcado) {
        if (marcado)
            adrckClienteClick();
    });
    On(adrckOutro, &QRadioButton::toggled, [this](bool) { adrckOutroClick(); });
}

TF_LiquidacaoTitulo_ImprimeRecibo::~TF_LiquidacaoTitulo_ImprimeRecibo() = default;

// setChecked emits toggled only on a change; when the button is already checked the edit simply
// stays hidden, as the constructor left it.
void TF_LiquidacaoTitulo_ImprimeRecibo::FormShow() { adrckCliente->setChecked(true); }

void TF_LiquidacaoTitulo_ImprimeRecibo::adrckClienteClick()
{
    edtOutro->clear();
    edtOutro->setVisible(false);
}

void TF_LiquidacaoTitulo_ImprimeRecibo::adrckOutroClick()
{
    edtOutro->setVisible(adrckOutro->isChecked());
    if (adrckOutro->isChecked())
        edtOutro->setFocus();
}

void TF_LiquidacaoTitulo_ImprimeRecibo::B_OKClick() { SetModalResult(mrOk); }

void TF_LiquidacaoTitulo_ImprimeRecibo::B_CancelaClick()
{
    adrckOutro->setChecked(false);
    edtOutro->clear();
    adrckCliente->setChecked(true);
    SetModalResult(mrCancel);
}

recibo::Pagador TF_LiquidacaoTitulo_ImprimeRecibo::Pagador() const
{
    return {adrckOutro->isChecked(), edtOutro->text()};
}

namespace korva::liquidacao {

namespace {

// With no owner the application object creates the form. Both branches return a raw pointer, which
// the callers here put in a unique_ptr.
template <class T>
T* Cria(QObject* owner)
{
    return owner ? CreateForm<T>(owner) : Application::Instance().CreateForm<T>();
}

// NVL(layout_recibo, 'LAYOUT_A'); a failed read prints layout A.
recibo::LayoutRecibo LayoutConfigurado()
{
    // The default stands both when the query gives no row and when it throws; a row that exists
    // replaces it with whatever text it holds.
    QString nome = QStringLiteral("LAYOUT_A");
    try {
        const auto q = sql::Abre(recibo::sql::SQLLayoutRecibo());
        if (!q->IsEmpty())
            nome = q->FieldByName("LAYOUT_RECIBO")->AsString();
    } catch (const std::exception&) {
    }
    return recibo::EscolheLayout(nome);
}

}  // namespace

void ImprimeReciboLiquidacao(qint64 idTransacao, const QDate& dataLiquidacao, QObject* owner)
{
    // An empty or non-numeric setting converts to 0, so it prints nothing.
    if (RetornaConfig(QStringLiteral("imprime_recibo_receber")).toInt() != 1)
        return;
    const std::unique_ptr<TF_LiquidacaoTitulo_ImprimeRecibo> dialogo(
        Cria<TF_LiquidacaoTitulo_ImprimeRecibo>(owner));
    if (dialogo->ShowModal() != mrOk)
        return;
    recibo::RelatorioReciboLiquidacao relatorio(LayoutConfigurado(), idTransacao, dataLiquidacao,
                                                [&dialogo] { return dialogo->Pagador(); });
    const std::unique_ptr<TF_Preview> preview(Cria<TF_Preview>(owner));
    preview->Execute(relatorio.Relatorio());
}

}  // namespace korva::liquidacao
