/*
 * Lets a cashier open, transfer from, or fully or partly close the cash of one account. FormShow
 * reads the configuration and proposes an account; edCaixaRecebedorExit then loads that account's
 * name and balance, and decides which operations may be chosen. The chosen operation flows through
 * RadioOperacaoClick into cbTransferirClick, which opens or locks the transfer fields. B_OKClick
 * proves the password, gathers the fields into one request and gives it to ExecutaOperacaoCaixa
 * with the printer. Setting a text or a check from code does not raise the signals wired here, so
 * these handlers call each other directly and in that order.
 */
#include "src/settlement/U_Liquidacao_Titulo_Caixa.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/records/tabela/ComandoRegistro.h"
#include "src/settlement/CaixaLiquidacao.h"
#include "src/settlement/ImpressoraAutenticacao.h"
#include "src/settlement/LinhaAutenticacao.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/PostagemEmCurso.h"
#include "src/settlement/SQLLiquidacaoTituloDetalhe.h"

#include "ui_U_Liquidacao_Titulo_Caixa.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <optional>

using namespace platform::ui;
using namespace korva::liquidacao;
using platform::Decimal;

namespace {

// The three sections of the mask are for positive, negative and zero amounts, so a negative
// balance keeps its minus sign and zero shows as a full amount rather than as blank.
QString Saldo(const Decimal& valor) { return korva::FormatFloat(QStringLiteral(",0.00;-,0.00;,0.00"), valor); }

// A typed amount "1.234,56" (or empty, zero).
Decimal ValorDigitado(const QString& texto)
{
    // The points go before the comma is turned into one: "1.234,56" becomes "1234,56" and then
    // "1234.56". In the other order the decimal point would be removed too, giving 123456. A point
    // is therefore read as a thousands separator wherever it stands, so "12.50" means 1250.
    QString limpo = texto.trimmed();
    limpo.remove(u'.');
    limpo.replace(u',', u'.');
    return limpo.isEmpty() ? Decimal() : Decimal::Parse(limpo);
}

}  // namespace

// The generated Ui object is local because it only holds pointers; the widgets themselves live in
// the window, and the members copied here keep reaching them afterwards. The reference to origem
// is kept, so it must outlive the window.
TF_Liquidacao_Titulo_Caixa::TF_Liquidacao_Titulo_Caixa(QObject* owner, OrigemLiquidacao& origem)
    : TFilter(owner), origem_(origem)
{
    SetName(QStringLiteral("F_Liquidacao_Titulo_Caixa"));
    SetCaption(QStringLiteral("Abertura / Fechamento de Caixa"));
    SpeedButton1 = new QToolButton(ToolBar1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Espaço"));
    SpeedButton1->setToolTip(QStringLiteral("Avança o papel da impressora de autenticação"));
    ToolBar1->AddControl(SpeedButton1);

    Ui::TF_Liquidacao_Titulo_Caixa ui;
    MontaCorpo(*this, ui);
    edCaixaRecebedor = ui.edCaixaRecebedor;
    b_caixa = ui.b_caixa;
    L_Caixa = ui.L_Caixa;
    L_Saldo = ui.L_Saldo;
    L_Saldo->setText(Saldo(Decimal()));
    RadioOperacao = new QButtonGroup(this);
    RadioOperacao->setObjectName(QStringLiteral("RadioOperacao"));
    // These ids are cast straight to OperacaoCaixa by Operacao(), and edCaixaRecebedorExit finds
    // the buttons by the same numbers. Changing one here means changing the enumeration and those
    // indexes with it.
    RadioOperacao->addButton(ui.rbAbertura, 0);
    RadioOperacao->addButton(ui.rbTransferencia, 1);
    RadioOperacao->addButton(ui.rbFechamento, 2);
    RadioOperacao->addButton(ui.rbFechamentoParcial, 3);
    Senha = ui.Senha;
    cbTransferir = ui.cbTransferir;
    GroupBox1 = ui.GroupBox1;
    rbEnviar = ui.rbEnviar;
    rbReceber = ui.rbReceber;
    edConta = ui.edConta;
    b_conta = ui.b_conta;
    L_Conta = ui.L_Conta;
    edHistorico = ui.edHistorico;
    b_historico = ui.b_historico;
    L_Historico = ui.L_Historico;
    // Digits only, but empty text passes, since a history is needed only for a transfer. The field
    // is the validator's parent and frees it.
    edHistorico->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edHistorico));
    edDocumento = ui.edDocumento;
    edComplemento = ui.edComplemento;
    edValor = ui.edValor;

    On(edCaixaRecebedor, &QLineEdit::editingFinished, [this] { edCaixaRecebedorExit(); });
    On(b_caixa, &QToolButton::clicked, this, &TF_Liquidacao_Titulo_Caixa::b_caixaClick);
    // idClicked answers to the user's click and not to setChecked, so code that moves the
    // selection has to call RadioOperacaoClick itself.
    On(RadioOperacao, &QButtonGroup::idClicked, [this](int) { RadioOperacaoClick(); });
    On(cbTransferir, &QCheckBox::clicked, this, &TF_Liquidacao_Titulo_Caixa::cbTransferirClick);
    On(SpeedButton1, &QToolButton::clicked, this, &TF_Liquidacao_Titulo_Caixa::SpeedButton1Click);
    On(edConta, &QLineEdit::editingFinished, [this] { edContaExit(); });
    On(edHistorico, &QLineEdit::editingFinished, [this] { edHistoricoExit(); });
    On(b_conta, &QToolButton::clicked, this, &TF_Liquidacao_Titulo_Caixa::b_contaClick);
    On(b_historico, &QToolButton::clicked, this, &TF_Liquidacao_Titulo_Caixa::b_historicoClick);
    korva::LigaF3(edCaixaRecebedor, b_caixa);
    korva::LigaF3(edConta, b_conta);
    korva::LigaF3(edHistorico, b_historico);
}

// Shows the name of the transfer's other account, looked up by number within the company of the
// accounts. An unknown number just leaves the label empty: nothing is refused here, and the number
// goes into the request as typed.
void TF_Liquidacao_Titulo_Caixa::edContaExit()
{
    L_Conta->setText(korva::sql::Valor(QStringLiteral("SELECT nome FROM korva_fin.conta_corrente WHERE numero_conta = "
                                                      ":numero AND codigo_empresa = CAST(:empresa AS numeric) LIMIT 1"),
                                       {{"numero", edConta->text().trimmed()}, {"empresa", origem_.EmpresaDasContas()}})
                         .toString());
}

void TF_Liquidacao_Titulo_Caixa::edHistoricoExit()
{
    // Text that gives no integer clears the description without a query. Only histories flagged
    // for transfer are found, so the code of another kind of history shows no description either.
    const auto codigo = korva::registros::InteiroDe(edHistorico->text().trimmed());
    L_Historico->setText(codigo ? korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_fin.historico_bancario "
                                                                   "WHERE codigo_historico_bancario = CAST(:c AS numeric) "
                                                                   "AND transferencia = 1"),
                                                    {{"c", *codigo}})
                                      .toString()
                                : QString());
}

void TF_Liquidacao_Titulo_Caixa::b_contaClick()
{
    edConta->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(
        "SELECT c.numero_conta \"Conta\", c.nome \"Nome\", a.codigo_agencia \"Agência\" FROM korva_fin.conta_corrente c "
        "JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia "
        "WHERE c.codigo_empresa = CAST(:empresa AS numeric) AND c.nome LIKE :WordSearch"));
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("empresa"))->SetValue(origem_.EmpresaDasContas());
    F_PesquisaGlobal->ResultField = 1;  // "Conta"
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // A lookup left without a choice gives an invalid or null value, and the number already typed
    // stays.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    edConta->setText(escolhido.toString());
    // setText does not raise editingFinished, so the name is refreshed by calling the handler
    // directly.
    edContaExit();
}

void TF_Liquidacao_Titulo_Caixa::b_historicoClick()
{
    edHistorico->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(
        "SELECT descricao \"Histórico\", codigo_historico_bancario \"Código\" FROM korva_fin.historico_bancario "
        "WHERE transferencia = 1 AND descricao LIKE :WordSearch"));
    // The result column is counted from 1. The description comes first in this query because it is
    // what the search reads, and the code wanted back is the second column.
    F_PesquisaGlobal->ResultField = 2;  // "Código"
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    edHistorico->setText(escolhido.toString());
    edHistoricoExit();
}

// With no button checked checkedId() gives -1, which is the id of none of the four operations.
OperacaoCaixa TF_Liquidacao_Titulo_Caixa::Operacao() const { return OperacaoCaixa(RadioOperacao->checkedId()); }

// The two configuration flags are read before the account is checked, because edCaixaRecebedorExit
// passes utiliza_empresa_local to its account search.
void TF_Liquidacao_Titulo_Caixa::FormShow()
{
    TFilter::FormShow();
    utiliza_empresa_local = korva::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    autentica_documento_liquidacao =
        AutenticaDocumento(korva::RetornaConfig(QStringLiteral("autentica_documento_liquidacao")).toInt() == 1,
                           korva::RetornaRamoAtividade(origem_.EmpresaDasContas()), origem_.ImpressoraPadrao());
    // Without the authentication printer the paper feed has nothing to move.
    SpeedButton1->setEnabled(autentica_documento_liquidacao);
    // The account of the user's newest opening or closing, whatever its account.
    const QVariant conta = korva::sql::Valor(QStringLiteral(
        "SELECT c.numero_conta FROM korva_fin.caixa_financeira f "
        "  JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = f.sequencial_conta_corrente "
        " WHERE f.usuario = trim(korva.usuario()) AND f.tipo IN ('A', 'F') ORDER BY f.id_caixa_financeira DESC LIMIT 1"));
    // A user with no opening or closing yet gets "0", which then goes through the same check as a
    // typed number.
    edCaixaRecebedor->setText(conta.isNull() ? QStringLiteral("0") : conta.toString());
    edCaixaRecebedorExit();
}

// Reloads everything that depends on the cash account: name, balance, allowed operations and the
// state of the transfer fields. It runs when the window is shown, when the field is left, after
// the lookup, and after B_OKClick is refused for a reason other than the account.
void TF_Liquidacao_Titulo_Caixa::edCaixaRecebedorExit()
{
    const auto conta = sql::ContaRecebedoraPorNumero(edCaixaRecebedor->text(), utiliza_empresa_local, origem_.EmpresaDasContas());
    // The name and the balance of the account shown before are wiped along with OK, so that
    // nothing can be confirmed with the figures of another account.
    if (!conta) {
        B_OK->setEnabled(false);
        L_Caixa->clear();
        v_saldo = Decimal();
        L_Saldo->setText(Saldo(v_saldo));
        for (int i = 0; i < 3; ++i)
            RadioOperacao->button(i)->setEnabled(false);
        MessageDlg(kContaCaixaInvalida, mtError, mbOK);
        edCaixaRecebedor->setFocus();
        return;
    }
    B_OK->setEnabled(true);
    L_Caixa->setText(conta->nome);
    const auto estado = korva::registros::CaixaFinanceira(korva::BancoCompartilhado()).Estado(conta->sequencial);
    v_saldo = estado.saldo;
    L_Saldo->setText(Saldo(v_saldo));
    // The operation now selected is passed in and one to select comes back with the permissions,
    // so the selection can move when the cash no longer allows the old one.
    const OperacoesPermitidas p = PermitidasPelaSituacao(estado.situacao, Operacao());
    RadioOperacao->button(0)->setEnabled(p.abertura);
    RadioOperacao->button(1)->setEnabled(p.transferencia);
    RadioOperacao->button(2)->setEnabled(p.fechamento);
    RadioOperacao->button(3)->setEnabled(p.fechamentoParcial);
    RadioOperacao->button(int(p.selecionada))->setChecked(true);
    // setChecked raised no idClicked, so the transfer box and its fields are brought in line with
    // the selected operation here.
    RadioOperacaoClick();
}

void TF_Liquidacao_Titulo_Caixa::b_caixaClick()
{
    edCaixaRecebedor->setFocus();
    // The cash window lists the agency before the bank.
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral("SELECT x.\"Conta\", x.\"Nome\", x.\"Agência\", x.\"Banco\" FROM (")
                                          + sql::TextoPesquisaContaRecebedora() + QStringLiteral(") x"));
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("uel"))->SetValue(utiliza_empresa_local ? 1 : 0);
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("empresa"))->SetValue(origem_.EmpresaDasContas());
    F_PesquisaGlobal->ResultField = 1;  // "Conta"
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    edCaixaRecebedor->setText(escolhido.toString());
    edCaixaRecebedorExit();
}

void TF_Liquidacao_Titulo_Caixa::RadioOperacaoClick()
{
    // The box is enabled or disabled first, because cbTransferirClick counts a tick only while the
    // box is enabled.
    cbTransferir->setEnabled(OfereceTransferencia(Operacao()));
    cbTransferirClick();
}

void TF_Liquidacao_Titulo_Caixa::cbTransferirClick()
{
    // A transfer always moves money: its box is ticked.
    if (Operacao() == OperacaoCaixa::Transferencia && !cbTransferir->isChecked())
        cbTransferir->setChecked(true);
    // A box ticked but disabled means no transfer. B_OKClick uses the same two conditions, so what
    // is typed in locked fields does not turn an operation into a transfer.
    const bool ativo = cbTransferir->isChecked() && cbTransferir->isEnabled();
    for (QLineEdit* e : {edConta, edHistorico, edDocumento, edComplemento, edValor})
        e->setReadOnly(!ativo);
    rbEnviar->setEnabled(ativo);
    rbReceber->setEnabled(ativo);
    b_conta->setEnabled(ativo);
    b_historico->setEnabled(ativo);
    // A closing that transfers has its amount fixed, after the loop above had opened the field. A
    // balance of 1234.56 is written in the mask that ValorDigitado reads back to 1234.56 when OK
    // is pressed.
    if (ativo && Operacao() == OperacaoCaixa::Fechamento) {
        // The whole balance goes.
        edValor->setReadOnly(true);
        edValor->setText(korva::FormatFloat(QStringLiteral(",0.00"), v_saldo));
    }
}

void TF_Liquidacao_Titulo_Caixa::SpeedButton1Click()
{
    // The feed and an operation share operando_, so neither can start while the other is running.
    if (!autentica_documento_liquidacao || operando_)
        return;
    korva::liquidacao::PostagemEmCurso emCurso(operando_, {B_OK, SpeedButton1});
    try {
        auto impressora = AbreImpressoraAutenticacao();
        // The reset goes to the printer before the paper feed. A printer error ends in a message
        // and leaves the window as it was.
        impressora->Imprime(controle::kReset);
        impressora->Imprime(controle::kEspaco);
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
}

// Carries out the chosen operation: password, request, execution, then either a refusal that keeps
// the window open or the normal closing with mrOk. Exceptions from any of these steps are shown by
// the handler at the end.
void TF_Liquidacao_Titulo_Caixa::B_OKClick()
{
    if (operando_)
        return;
    // Optional so that the refusal branch below can end it before the method returns; on the other
    // paths it ends with the method.
    auto emCurso = std::make_optional<korva::liquidacao::PostagemEmCurso>(operando_, std::initializer_list<QWidget*>{B_OK, SpeedButton1});
    try {
        // The password as typed proves the user on a second connection.
        if (!Database_Login.Conecta(Senha->text())) {
            MessageDlg(kSenhaInvalida, mtError, mbOK);
            Senha->setFocus();
            return;
        }
        PedidoOperacaoCaixa pedido;
        pedido.operacao = Operacao();
        pedido.empresa = origem_.Empresa();
        pedido.empresaDasContas = origem_.EmpresaDasContas();
        pedido.utilizaEmpresaLocal = utiliza_empresa_local;
        pedido.numeroConta = edCaixaRecebedor->text().trimmed();
        pedido.imprime = autentica_documento_liquidacao;
        pedido.transferir = cbTransferir->isChecked() && cbTransferir->isEnabled();
        pedido.transferencia.numeroContaDestino = edConta->text().trimmed();
        // Empty or non-numeric text leaves the history without a value instead of sending a zero
        // code.
        pedido.transferencia.historico = korva::registros::InteiroDe(edHistorico->text().trimmed());
        pedido.transferencia.documento = edDocumento->text();
        pedido.transferencia.complemento = edComplemento->text();
        pedido.transferencia.valor = ValorDigitado(edValor->text());
        // 1 is receiving and 0 is sending; sending also holds when neither button is checked.
        pedido.transferencia.tipo = rbReceber->isChecked() ? 1 : 0;
        pedido.usuario = korva::RetornaUsuario();
        // The date comes from the server, so a workstation with a wrong clock does not move the
        // operation to another day.
        pedido.data = korva::RetornaDataServidor().date();
        // Opened even when the request does not ask for printing, since ExecutaOperacaoCaixa takes
        // a printer by reference in both cases.
        auto impressora = AbreImpressoraAutenticacao();
        const ResultadoOperacaoCaixa resultado = ExecutaOperacaoCaixa(pedido, *impressora);
        if (resultado.recusada) {
            // The message is dereferenced without a test: a refused result must carry one. An
            // accepted result may come without it, which is why it is tested further down.
            MessageDlg(*resultado.mensagem, mtError, mbOK);
            // Another cashier may have changed the cash: offer what it allows now.
            if (resultado.mensagem != kContaCaixaInvalida) {
                // B_OK was handed to the guard and is also enabled or disabled by
                // edCaixaRecebedorExit. Ending the guard first leaves that method the last word on
                // the button. An invalid account skips this reload, which would only show the same
                // message twice.
                emCurso.reset();
                edCaixaRecebedorExit();
            }
            return;
        }
        // From here the operation is done. A message left in the result is shown but does not keep
        // the window open.
        TFilter::B_OKClick();
        SetModalResult(mrOk);
        if (resultado.mensagem)
            MessageDlg(*resultado.mensagem, mtError, mbOK);
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
}
