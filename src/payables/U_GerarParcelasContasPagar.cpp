/*
 * Collects the choices for splitting a title into instalments and hands them to GeraParcelas as
 * one PedidoParcelas. Prepara must come first: it copies the title's data and keeps a pointer to
 * the detail window, which B_OKClick uses to save the title and to check its distribution.
 * FormShow then resets the choice of origin and the result key. After a run the caller finds the
 * key in v_new_sequencial, also when the run ended in an exception.
 */
#include "src/payables/U_GerarParcelasContasPagar.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/ParcelasTitulo.h"

#include "ui_U_GerarParcelasContasPagar.h"

#include <QKeyEvent>

using namespace korva::titulo_pagar;
using korva::FormatFloat;
using platform::Decimal;
using platform::ui::On;
using platform::ui::OnEvent;

namespace {

// The command lands in B_GravaClick, which this class overrides to call B_OKClick.
const korva::AcaoJanela kAcoesParcelas[] = {
    {korva::Single, "B_OK", nullptr, "&OK", "Grava e fecha a tela", {}, &korva::ComandosJanela::B_GravaClick},
};

// The count as a whole number: empty is 0; a fraction or text raises.
int Quantidade(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return 0;
    bool inteiro = false;
    const int quantidade = texto.trimmed().toInt(&inteiro);
    // Signals by exception, so "2.5" or "abc" ends the caller's work instead of counting as 0.
    if (!inteiro)
        throw platform::EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return quantidade;
}

void ErroQuantidade() { platform::ui::MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), platform::ui::mtError, {platform::ui::mbOK}); }

}  // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(QObject* owner) : TF_Single_Form(owner)
{
    SetName(QStringLiteral("F_GerarParcelasContasPagar"));
    SetCaption(QStringLiteral("Gerar Parcelas Contas Pagar"));
    korva::MontaAcoes(*this, *this, korva::Single, ToolBar1, nullptr, kAcoesParcelas, int(std::size(kAcoesParcelas)));
    B_OK = korva::BotaoDaBarra(*ToolBar1, "B_OK");

    // The generated object holds only pointers, so it can be local: the members below keep the
    // ones needed and the widgets live on with their Qt parents.
    Ui::TF_GerarParcelasContasPagar ui;
    MontaCorpo(*this, ui);
    Edit1 = ui.Edit1;
    VarezuRadioGroup1 = ui.VarezuRadioGroup1;
    rbDataFixa = ui.rbDataFixa;
    rbDiaFixo = ui.rbDiaFixo;
    rbProjecaoDias = ui.rbProjecaoDias;
    cxDateEdit1 = ui.cxDateEdit1;
    Edit2 = ui.Edit2;
    edtDiaFixo = ui.edtDiaFixo;
    Label4 = ui.Label4;
    Label7 = ui.Label7;
    Label5 = ui.Label5;
    Label8 = ui.Label8;
    Label6 = ui.Label6;
    DBText1 = ui.DBText1;
    cxRadioGroup1 = ui.cxRadioGroup1;
    rbManterOrigem = ui.rbManterOrigem;
    rbPrevisao = ui.rbPrevisao;
    Panel2 = ui.Panel2;
    EditEmpresaLocal = ui.EditEmpresaLocal;
    B_Local = ui.B_Local;
    Label10 = ui.Label10;
    cxDateEdit2 = ui.cxDateEdit2;

    // The clicked signal is sent for user clicks but not for setChecked, so code that checks a
    // button must bring the dependent fields up to date itself, as Prepara and FormShow do.
    for (QRadioButton* prazo : {rbDataFixa, rbDiaFixo, rbProjecaoDias})
        On(prazo, &QRadioButton::clicked, this, &TF_GerarParcelasContasPagar::VarezuRadioGroup1Click);
    for (QRadioButton* origem : {rbManterOrigem, rbPrevisao})
        On(origem, &QRadioButton::clicked, this, &TF_GerarParcelasContasPagar::cxRadioGroup1Click);
    On(B_Local, &QToolButton::clicked, this, &TF_GerarParcelasContasPagar::B_LocalClick);
    OnEvent(Edit1, QEvent::FocusOut, [this](QEvent&) {
        Edit1Exit();
        return false;
    });
    OnEvent(EditEmpresaLocal, QEvent::FocusOut, [this](QEvent&) {
        EditEmpresaLocalExit();
        return false;
    });
    // F3 acts as the search button and is consumed here; other keys return false and go on to the
    // edit.
    OnEvent(EditEmpresaLocal, QEvent::KeyPress, [this](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3)
            return false;
        B_Local->click();
        return true;
    });
    Label5->hide();
    Label8->hide();
    Panel2->hide();
}

// Contract mode is kept in the visibility of Label6, which Prepara sets. isHidden tells only
// whether the label itself was hidden, whereas isVisible would also be false while the window is
// not on screen.
bool TF_GerarParcelasContasPagar::ModoContrato() const { return !Label6->isHidden(); }

// The title is copied, but the detail window is kept as a pointer and must live as long as this
// dialog can be confirmed.
void TF_GerarParcelasContasPagar::Prepara(DetalheParcelas& detalhe, const TituloParcelado& titulo)
{
    detalhe_ = &detalhe;
    titulo_ = titulo;
    cxDateEdit1->setDate(titulo.primeiroVencimento);
    // More than looks: showing or hiding Label6 is what ModoContrato reads later.
    for (QWidget* rotulo : std::initializer_list<QWidget*>{Label5, Label8, Label6, DBText1})
        rotulo->setVisible(titulo.contrato);
    if (titulo.contrato) {
        Edit1->setText(QString::number(QuantidadeContrato(titulo.valorContrato, titulo.valor)));
        DBText1->setText(FormatFloat(QStringLiteral("##,###,##0.00"), titulo.valorContrato));
        rbDataFixa->setChecked(true);
    } else {
        Edit1->setText(QStringLiteral("1"));
        rbProjecaoDias->setChecked(true);
    }
    Label7->setText(FormatFloat(QStringLiteral("##,###,##0.00"), titulo.valor));
    // Checking a button above sent no click, so the fields of the chosen term are shown from here.
    VarezuRadioGroup1Click();
}

void TF_GerarParcelasContasPagar::FormShow()
{
    TF_Single_Form::FormShow();
    if (!Edit1->text().trimmed().isEmpty())
        Edit1->setText(QString::number(qRound(Edit1->text().trimmed().toDouble())));
    // A dialog shown again and closed without a run must not report the key of the previous run.
    v_new_sequencial = 0;
    rbManterOrigem->setChecked(true);
    Panel2->hide();
}

void TF_GerarParcelasContasPagar::VarezuRadioGroup1Click()
{
    cxDateEdit1->setVisible(rbDataFixa->isChecked());
    // Each click on this choice puts the title's first due date back, replacing a date typed
    // before.
    if (rbDataFixa->isChecked())
        cxDateEdit1->setDate(titulo_.primeiroVencimento);
    edtDiaFixo->setVisible(rbDiaFixo->isChecked());
    Edit2->setVisible(rbProjecaoDias->isChecked());
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click()
{
    Panel2->setVisible(rbPrevisao->isChecked());
    if (!rbPrevisao->isChecked())
        return;
    // Each choice of the forecast starts again from the title's company and issue date, whatever
    // was typed earlier.
    EditEmpresaLocal->setText(titulo_.empresaLocal.toString());
    Label10->setText(titulo_.razaoSocialLocal);
    cxDateEdit2->setDate(titulo_.emissao);
}

void TF_GerarParcelasContasPagar::B_LocalClick()
{
    const QVariant codigo = F_PesquisaGlobal2->Open(QStringLiteral(R"SQL(SELECT /*PRG#6123*/ e.codigo_empresa AS "Código Empresa",
       e.razao_social AS "Razão Social"
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas))SQL"),
                                                    1, 2, 1, pgWordSearch);
    // isNull is also true for an invalid QVariant, so this one test covers both forms of an empty
    // answer.
    if (codigo.isNull())
        return;
    EditEmpresaLocal->setText(codigo.toString());
    // Setting the text does not move the focus, so the name lookup is called directly.
    EditEmpresaLocalExit();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit()
{
    if (EditEmpresaLocal->text().trimmed().isEmpty())
        return;
    Label10->setText(korva::RetornaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                              QStringLiteral("CODIGO_EMPRESA"), {}, EditEmpresaLocal->text().trimmed())
                         .toString());
}

void TF_GerarParcelasContasPagar::Edit1Exit()
{
    if (Edit1->text().trimmed().isEmpty()) {
        ErroQuantidade();
        Edit1->setFocus();
        return;
    }
    Label4->show();
    // Label8 is shown in contract mode only, so the total is refreshed just there.
    if (!Label8->isHidden())
        Label8->setText(FormatFloat(QStringLiteral("##,###,##0.00"), titulo_.valorContrato));
}

void TF_GerarParcelasContasPagar::B_OKClick()
{
    // Read before the question and before the save, so a count that is no whole number raises
    // while nothing has been changed.
    const int quantidade = Quantidade(Edit1->text());
    if (platform::ui::MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), platform::ui::mtInformation,
                                 {platform::ui::mbYes, platform::ui::mbNo})
        != platform::ui::mrYes)
        return;
    // A title still being edited is stored first, since the request below names its source by key.
    // The values in the request still come from the copy made in Prepara.
    if (detalhe_->AtivaOuDesativa() && detalhe_->TituloPendente())
        detalhe_->Grava();
    // Quantidade returns 0 both for an empty edit and for a typed 0; the text tells them apart,
    // and only the empty one stops here.
    if (quantidade == 0 && Edit1->text().trimmed().isEmpty()) {
        ErroQuantidade();
        Edit1->setFocus();
        return;
    }

    PedidoParcelas pedido;
    pedido.sequencialOrigem = titulo_.sequencial;
    pedido.valor = titulo_.valor;
    pedido.quantidade = quantidade;
    pedido.prazo = rbDataFixa->isChecked() ? PrazoParcelas::DataFixa
                   : rbDiaFixo->isChecked() ? PrazoParcelas::DiaFixo
                                            : PrazoParcelas::ProjecaoDias;
    pedido.dataBase = cxDateEdit1->date();
    // The fraction is cut, not rounded: "30.9" gives 30. Empty text gives 0.
    pedido.dias = int(Edit2->text().trimmed().toDouble());
    pedido.contrato = ModoContrato();
    pedido.valorContrato = titulo_.valorContrato;
    pedido.previsao = rbPrevisao->isChecked();
    pedido.empresaLocal = EditEmpresaLocal->text().trimmed();
    pedido.emissao = cxDateEdit2->date();

    ResultadoParcelas resultado;
    // Starts from the key known so far, so a run that fails before making a title does not lose
    // it.
    resultado.ultimaChave = v_new_sequencial;
    try {
        GeraParcelas(pedido, [this, &resultado] {
            try {
                detalhe_->Verifica_Rateio();
            } catch (const platform::EAbort&) {
                // A refused distribution clears the key, then the abort goes on through
                // GeraParcelas to the outer handler. Other errors leave the key as GeraParcelas
                // last set it.
                resultado.ultimaChave = 0;
                throw;
            }
        }, resultado);
    } catch (...) {
        // The key is handed over before the exception goes on, because the assignment after the
        // block is not reached in that case.
        v_new_sequencial = resultado.ultimaChave;
        throw;
    }
    v_new_sequencial = resultado.ultimaChave;
    // The remainder is optional; without one the label keeps the value it had.
    if (resultado.restoNota)
        Label7->setText(FormatFloat(QStringLiteral("0.00"), *resultado.restoNota));
    platform::ui::MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), platform::ui::mtInformation,
                             {platform::ui::mbOK});
    Edit1->setFocus();
}
