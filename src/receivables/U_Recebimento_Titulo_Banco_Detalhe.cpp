/*
 * Edits one work row through fields bound to the caller's data source and keeps its gross and net
 * values consistent. The radio buttons decide which total is typed, and Atualiza_Valor writes the
 * other whenever an amount is left. Grava derives the two subtotals, checks accounts, signs and
 * date, and then either posts the row or saves it through the base class, depending on devolucao.
 * FormShow layers the rules for what may be edited: chosen total first, company permissions next,
 * the accounts-only mode last. The Tag reports the outcome, so it is set to 1 only after all
 * checks have passed.
 */
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/RegrasCamposTituloReceber.h"
#include "src/receivables/SQLRecebimentoBanco.h"

#include "ui_U_Recebimento_Titulo_Banco_Detalhe.h"

#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QRadioButton>
#include <QToolButton>

using namespace korva::recebimento;
using platform::db::DataSetState;
using platform::db::Field;
using platform::ui::DBEdit;

// The widgets must exist before VinculaCampos can bind them to the data source, and the handlers
// are attached after that.
TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(platform::db::DataSource& DS_Recebimento_Titulo,
                                                                         QObject* owner)
    : TF_DetailGrid2(owner)
{
    SetName(QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Recebimento Título"));
    Ui::TF_Recebimento_Titulo_Banco_Detalhe ui;
    MontaCorpo(*this, ui);
    DBEdit_Data = ui.DBEdit_Data;
    DBEdit_Valor_Bruto = ui.DBEdit_Valor_Bruto;
    DBEdit_Valor_Liquido = ui.DBEdit_Valor_Liquido;
    DBEdit_Acrescimo1 = ui.DBEdit_Acrescimo1;
    DBEdit_Acrescimo2 = ui.DBEdit_Acrescimo2;
    DBEdit_Desconto1 = ui.DBEdit_Desconto1;
    DBEdit_Desconto2 = ui.DBEdit_Desconto2;
    DBEdit_Conta_CA1 = ui.DBEdit_Conta_CA1;
    DBEdit_Conta_CA2 = ui.DBEdit_Conta_CA2;
    DBEdit_Conta_CD1 = ui.DBEdit_Conta_CD1;
    DBEdit_Conta_CD2 = ui.DBEdit_Conta_CD2;
    DBEdit_Observacao = ui.DBEdit_Observacao;
    B_Conta_CA1 = ui.B_Conta_CA1;
    B_Conta_CA2 = ui.B_Conta_CA2;
    B_Conta_CD1 = ui.B_Conta_CD1;
    B_Conta_CD2 = ui.B_Conta_CD2;
    Label_Conta_CA1 = ui.Label_Conta_CA1;
    Label_Conta_CA2 = ui.Label_Conta_CA2;
    Label_Conta_CD1 = ui.Label_Conta_CD1;
    Label_Conta_CD2 = ui.Label_Conta_CD2;
    RB_Bruto = ui.RB_Bruto;
    RB_Liquido = ui.RB_Liquido;
    korva::VinculaCampos(*this, DS_Recebimento_Titulo);

    // All six amounts share one handler, because a change to any surcharge or deduction also
    // changes the dependent total.
    for (DBEdit* valor : {DBEdit_Valor_Bruto, DBEdit_Valor_Liquido, DBEdit_Acrescimo1, DBEdit_Acrescimo2,
                          DBEdit_Desconto1, DBEdit_Desconto2})
        valor->OnExit = [this] { Atualiza_Valor(); };
    // Groups each account edit with its own button and label, so one loop wires all four and a
    // lookup cannot fill the label of another account.
    const struct {
        DBEdit* conta;
        QToolButton* botao;
        QLabel* descricao;
    } contas[] = {{DBEdit_Conta_CA1, B_Conta_CA1, Label_Conta_CA1},
                  {DBEdit_Conta_CA2, B_Conta_CA2, Label_Conta_CA2},
                  {DBEdit_Conta_CD1, B_Conta_CD1, Label_Conta_CD1},
                  {DBEdit_Conta_CD2, B_Conta_CD2, Label_Conta_CD2}};
    for (const auto& c : contas) {
        // The pointers are copied into locals so that the lambdas capture them by value; the array
        // itself is gone when the constructor ends.
        DBEdit* conta = c.conta;
        QLabel* descricao = c.descricao;
        QToolButton* botao = c.botao;
        conta->OnExit = [this, conta, descricao] { AtualizaDescricaoConta(conta, descricao); };
        platform::ui::On(botao, &QToolButton::clicked, [this, conta, descricao] { PesquisaConta(conta, descricao); });
        korva::LigaF3(conta, botao);
    }
    // QRadioButton emits clicked for user action, not for setChecked, which is why FormShow also
    // calls Verifica_Opcao itself.
    platform::ui::On(RB_Bruto, &QRadioButton::clicked, [this] { Verifica_Opcao(); });
    platform::ui::On(RB_Liquido, &QRadioButton::clicked, [this] { Verifica_Opcao(); });
}

// Dereferences MainTable, so it must be set. Atualiza_Valor tests it first, and the other users
// rely on a row being edited.
platform::db::DataSet& TF_Recebimento_Titulo_Banco_Detalhe::Linha() const { return *MainTable; }

// Reads the amounts from the row's fields, not from the edits' text. The values are listed in the
// member order of ValoresLinha; swapping two of them would compile and mix up the amounts.
ValoresLinha TF_Recebimento_Titulo_Banco_Detalhe::Valores() const
{
    const auto v = [this](const char* campo) { return Linha().FieldByName(QLatin1String(campo))->AsDecimal(); };
    return {v("VALOR_BRUTO"), v("ACRESCIMO1"), v("ACRESCIMO2"), v("DESCONTO1"), v("DESCONTO2"), v("VALOR_LIQUIDO")};
}

namespace {
// Declared ahead because FormShow uses it before its definition.
void Habilita(QWidget* campo, bool habilitado);
}  // namespace

// FirstTabField is chosen before the base FormShow runs, so it is already in place there: the date
// if the caller enabled it, otherwise the total selected by the radio buttons.
void TF_Recebimento_Titulo_Banco_Detalhe::FormShow()
{
    FirstTabField = DBEdit_Data->isEnabled() ? DBEdit_Data
                    : RB_Bruto->isChecked()  ? DBEdit_Valor_Bruto
                                             : DBEdit_Valor_Liquido;
    TF_DetailGrid2::FormShow();
    B_Novo->setEnabled(false);
    Verifica_Opcao();
    AplicaPermissoes();
    // Must come after AplicaPermissoes, which may have just enabled the surcharge and deduction
    // amounts. The radio buttons are disabled too, because a click would run Verifica_Opcao and
    // enable a total again. The account fields keep what the permissions gave them.
    if (somente_contas) {
        for (QWidget* campo : std::initializer_list<QWidget*>{DBEdit_Data, DBEdit_Valor_Bruto, DBEdit_Valor_Liquido,
                                                              DBEdit_Acrescimo1, DBEdit_Acrescimo2, DBEdit_Desconto1,
                                                              DBEdit_Desconto2})
            Habilita(campo, false);
        RB_Bruto->setEnabled(false);
        RB_Liquido->setEnabled(false);
    }
    AtualizaDescricaoConta(DBEdit_Conta_CA1, Label_Conta_CA1);
    AtualizaDescricaoConta(DBEdit_Conta_CA2, Label_Conta_CA2);
    AtualizaDescricaoConta(DBEdit_Conta_CD1, Label_Conta_CD1);
    AtualizaDescricaoConta(DBEdit_Conta_CD2, Label_Conta_CD2);
}

namespace {

// Disables the field completely and gives it the button colour as background; enabling it restores
// the style's standard colour.
void Habilita(QWidget* campo, bool habilitado)
{
    campo->setEnabled(habilitado);
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, habilitado ? campo->style()->standardPalette().color(QPalette::Base)
                                          : campo->style()->standardPalette().color(QPalette::Button));
    campo->setPalette(p);
}

}  // namespace

// Permissions are read at each show, since Empresa can change between uses. Account and amount are
// separate rights: with contaAcrescimo1 false and valorAcrescimo1 true, the first surcharge can be
// typed but neither its account edit nor the search button responds.
void TF_Recebimento_Titulo_Banco_Detalhe::AplicaPermissoes()
{
    const PermissoesLinha p = LePermissoesLinha(Empresa);
    const struct {
        bool conta, valor;
        DBEdit *editConta, *editValor;
        QToolButton* botao;
    } campos[] = {{p.contaAcrescimo1, p.valorAcrescimo1, DBEdit_Conta_CA1, DBEdit_Acrescimo1, B_Conta_CA1},
                  {p.contaAcrescimo2, p.valorAcrescimo2, DBEdit_Conta_CA2, DBEdit_Acrescimo2, B_Conta_CA2},
                  {p.contaDesconto1, p.valorDesconto1, DBEdit_Conta_CD1, DBEdit_Desconto1, B_Conta_CD1},
                  {p.contaDesconto2, p.valorDesconto2, DBEdit_Conta_CD2, DBEdit_Desconto2, B_Conta_CD2}};
    for (const auto& c : campos) {
        Habilita(c.editConta, c.conta);
        c.botao->setEnabled(c.conta);
        Habilita(c.editValor, c.valor);
    }
}

// Exactly one total is open for typing; the other is the one Atualiza_Valor writes.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao()
{
    const bool bruto = RB_Bruto->isChecked();
    Habilita(DBEdit_Valor_Bruto, bruto);
    Habilita(DBEdit_Valor_Liquido, !bruto);
}

// Recalculates from the row's current values and writes only the total that was not typed: with
// RB_Bruto checked, VALOR_LIQUIDO changes and VALOR_BRUTO is left alone. Does nothing without an
// open, filled table.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    const TotalDigitado digitado = RB_Bruto->isChecked() ? TotalDigitado::Bruto : TotalDigitado::Liquido;
    const ValoresLinha antes = Valores();
    const ValoresLinha depois = AtualizaValor(antes, digitado);
    // When nothing changed the row is not put into edit state, so merely passing through a field
    // causes no modification. A null total is still written, even if it compares equal as a
    // number.
    if (depois.liquido == antes.liquido && depois.bruto == antes.bruto &&
        !Linha().FieldByName("VALOR_LIQUIDO")->IsNull() && !Linha().FieldByName("VALOR_BRUTO")->IsNull())
        return;
    // Fields can be written only while the row is being edited. A row already in edit or insert
    // state is left as it is.
    if (Linha().State() == DataSetState::Browse)
        Linha().Edit();
    if (digitado == TotalDigitado::Bruto)
        Linha().FieldByName("VALOR_LIQUIDO")->SetAsDecimal(depois.liquido);
    else
        Linha().FieldByName("VALOR_BRUTO")->SetAsDecimal(depois.bruto);
}

// The text is looked up under Empresa, so Empresa must be set before the dialog is shown. It has
// to be called again whenever the account changes by code.
void TF_Recebimento_Titulo_Banco_Detalhe::AtualizaDescricaoConta(DBEdit* conta, QLabel* descricao)
{
    descricao->setText(DescricaoContaContabil(conta->text(), Empresa));
}

// Searches the ledger accounts of Empresa on the shared search form. A cancelled search returns
// before the row enters edit state.
void TF_Recebimento_Titulo_Banco_Detalhe::PesquisaConta(DBEdit* conta, QLabel* descricao)
{
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaContaContabil());
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("empresa"))->SetValue(Empresa);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    if (!escolhida.isValid() || escolhida.isNull())
        return;
    if (Linha().State() == DataSetState::Browse)
        Linha().Edit();
    // The bound column's name is stored in the edit's \"campo\" property, which lets one method
    // serve all four accounts. The field is set before the description is refreshed, because that
    // refresh reads the edit's text.
    Linha().FieldByName(conta->property("campo").toString())->SetAsString(escolhida.toString());
    AtualizaDescricaoConta(conta, descricao);
}

// Confirms the row. A refusal shows its message and aborts, which skips both the save and the Tag,
// so the caller does not see the row as confirmed.
void TF_Recebimento_Titulo_Banco_Detalhe::Grava()
{
    const BotaoOcupado ocupado(B_Grava);
    // The focused field may not have been left yet when this runs from a button or key, so its
    // exit step and the total are brought up to date before the values are read.
    ExecutaOnExit();
    Atualiza_Valor();
    const ValoresLinha v = Valores();
    if (Linha().State() == DataSetState::Browse)
        Linha().Edit();
    // The grids show these subtotals instead of the single parts. Surcharges of 10.00 and 2.50
    // give ACRESCIMOS 12.50, and DESCONTOS is formed the same way.
    Linha().FieldByName("ACRESCIMOS")->SetAsDecimal(v.acrescimo1 + v.acrescimo2);
    Linha().FieldByName("DESCONTOS")->SetAsDecimal(v.desconto1 + v.desconto2);
    const ContasLinha contas{DBEdit_Conta_CA1->text(), DBEdit_Conta_CA2->text(), DBEdit_Conta_CD1->text(),
                             DBEdit_Conta_CD2->text()};
    if (const auto falta = ContaFaltando(v, contas)) {
        platform::ui::MessageDlg(*falta, platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
    // One reason is reported at a time: the date is tested only if no amount was refused. A work
    // query without a DATA column, or a row with a null date, passes.
    std::optional<QString> recusa = ValorNegativo(v);
    if (const Field* data = Linha().FindField(QStringLiteral("DATA"));
        !recusa && data && !data->IsNull() && !korva::titulo_receber::DataNaFaixa(data->AsDateTime().date()))
        recusa = QString::fromUtf8(korva::titulo_receber::kDataForaDaFaixa);
    if (recusa) {
        platform::ui::MessageDlg(*recusa, platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
    // The posted row stays in the work query's cached updates, where the bank window's B_OKClick
    // finds it through UpdatesPending and applies it with the movement.
    if (devolucao)
        Linha().Post();  // confirmed into the work row; the caller's transaction saves it
    else
        TF_DetailGrid2::Grava();
    SetTag(1);
}

// The last typed value is carried into the row before Close, so the closing step works with
// current totals.
void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick()
{
    ExecutaOnExit();
    Atualiza_Valor();
    // Answered Yes, the close saves through Grava, which sets it again.
    SetTag(0);
    Close();
}

// In return mode the base class's closing step is skipped and action keeps the value it came in
// with.
void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(platform::ui::CloseAction& action)
{
    if (!devolucao)
        TF_DetailGrid2::FormClose(action);
}
