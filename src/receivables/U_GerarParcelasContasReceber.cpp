/*
 * Collects a number of instalments and a due-date rule, then hands them to GeraParcelas as one
 * request built on the key of a stored title. Prepara must run before the user presses OK, because
 * it sets that key and the optional callback that B_OKClick uses. The radio handler only switches
 * which due-date widget is visible; the rule itself is read from the buttons at OK.
 */
#include "src/receivables/U_GerarParcelasContasReceber.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/ParcelasTituloReceber.h"

#include "ui_U_GerarParcelasContasReceber.h"

using namespace korva::titulo_receber;
using platform::ui::On;
using platform::ui::OnEvent;

namespace {

// The button is bound to B_GravaClick of the base interface, which this class overrides to run
// B_OKClick.
const korva::AcaoJanela kAcoesParcelas[] = {
    {korva::Single, "B_OK", nullptr, "&OK", "Grava e fecha a tela", {}, &korva::ComandosJanela::B_GravaClick},
};

// A whole number, or the conversion error.
int Inteiro(const QString& texto)
{
    // Outer spaces are accepted, so " 3 " gives 3. Empty text, "2,5" or a value too big for int
    // leaves the flag false and throws, where toInt alone would pass on a 0.
    bool inteiro = false;
    const int valor = texto.trimmed().toInt(&inteiro);
    if (!inteiro)
        throw platform::EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return valor;
}

}  // namespace

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(QObject* owner) : TF_Single_Form(owner)
{
    SetName(QStringLiteral("F_GerarParcelasContasReceber"));
    SetCaption(QStringLiteral("Gerar Parcelas Contas Receber"));
    korva::MontaAcoes(*this, *this, korva::Single, ToolBar1, nullptr, kAcoesParcelas, int(std::size(kAcoesParcelas)));
    B_OK = korva::BotaoDaBarra(*ToolBar1, "B_OK");

    // The struct is local, so its widget pointers are copied into the members before it goes out
    // of scope.
    Ui::TF_GerarParcelasContasReceber ui;
    MontaCorpo(*this, ui);
    Edit1 = ui.Edit1;
    VarezuRadioGroup1 = ui.VarezuRadioGroup1;
    rbFixo = ui.rbFixo;
    rbProjecaoDias = ui.rbProjecaoDias;
    Label3 = ui.Label3;
    Edit2 = ui.Edit2;
    Label4 = ui.Label4;
    Label7 = ui.Label7;
    Label5 = ui.Label5;
    Label8 = ui.Label8;
    Label6 = ui.Label6;
    DBText1 = ui.DBText1;

    for (QRadioButton* regra : {rbFixo, rbProjecaoDias})
        On(regra, &QRadioButton::clicked, this, &TF_GerarParcelasContasReceber::VarezuRadioGroup1Click);
    OnEvent(Edit1, QEvent::FocusOut, [this](QEvent&) {
        Edit1Exit();
        return false;
    });
}

void TF_GerarParcelasContasReceber::Prepara(qint64 sequencial, const platform::Decimal& valor,
                                           const QDate& vencimentoOriginal, std::function<void()> gravaPendente)
{
    sequencial_ = sequencial;
    gravaPendente_ = std::move(gravaPendente);
    Label3->setText(vencimentoOriginal.toString(QStringLiteral("dd/MM/yyyy")));
    Label7->setText(korva::FormatFloat(QStringLiteral("##,###,##0.00"), valor));
    for (QWidget* contrato : std::initializer_list<QWidget*>{Label5, Label8, Label6, DBText1})
        contrato->hide();
    Edit1->setText(QStringLiteral("1"));
    rbProjecaoDias->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to match the visible
    // widgets to the rule.
    VarezuRadioGroup1Click();
}

void TF_GerarParcelasContasReceber::FormShow()
{
    TF_Single_Form::FormShow();
    v_new_sequencial = 0;
}

void TF_GerarParcelasContasReceber::VarezuRadioGroup1Click()
{
    // With neither button checked the days field shows, matching B_OKClick, which treats whatever
    // is not fixed as projection.
    Label3->setVisible(rbFixo->isChecked());
    Edit2->setVisible(!rbFixo->isChecked());
}

void TF_GerarParcelasContasReceber::Edit1Exit()
{
    if (Edit1->text().trimmed().isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), platform::ui::mtError,
                                 {platform::ui::mbOK});
        Edit1->setFocus();
        return;
    }
    Label4->show();
}

void TF_GerarParcelasContasReceber::B_OKClick()
{
    PedidoParcelasReceber pedido;
    pedido.sequencialOrigem = sequencial_;
    // Converted before the question, so bad text throws before anything is confirmed or stored.
    pedido.quantidade = Inteiro(Edit1->text());
    if (platform::ui::MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), platform::ui::mtInformation,
                                 {platform::ui::mbYes, platform::ui::mbNo})
        != platform::ui::mrYes)
        return;
    const BotaoOcupado ocupado(B_OK);
    // GeraParcelas receives only the title's key, so a pending edit has to be stored first to
    // reach the copies.
    if (gravaPendente_)
        gravaPendente_();
    pedido.regra = rbFixo->isChecked() ? RegraVencimento::Fixo : RegraVencimento::ProjecaoDias;
    // Edit2 is converted only when its days count: under the fixed rule, or with quantity 0, blank
    // text there does not throw.
    if (pedido.regra == RegraVencimento::ProjecaoDias && pedido.quantidade > 0)
        pedido.dias = Inteiro(Edit2->text());
    GeraParcelas(pedido, v_new_sequencial, v_numero_titulo);
    platform::ui::MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), platform::ui::mtWarning,
                             {platform::ui::mbOK});
    Edit1->setFocus();
}
