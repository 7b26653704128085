/*
 * Runs the window that settles the receipt's titles with cheques, keeping two cached queries side
 * by side, one of titles and one of cheques. Each is edited through its own detail dialog, and
 * after each change the totals are summed again from the rows. A new cheque is prefilled from the
 * checked account and the current title, so the titles have to be open before cheques are added.
 * OK requires the two totals to agree and, for a new receipt, passes the cheque keys on to be
 * stored; cancelling discards both sets together.
 */
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/DescarteRecebimento.h"
#include "src/receivables/MenuGradeRecebimento.h"
#include "src/receivables/RegrasRecebimentoBanco.h"
#include "src/receivables/RegrasRecebimentoCheque.h"
#include "src/receivables/SQLRecebimentoBanco.h"
#include "src/receivables/SQLRecebimentoCheque.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "src/records/receivables/ChequeRecebimento.h"

#include "ui_U_Recebimento_Titulo_Cheque.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace korva::recebimento;
using platform::Decimal;
using platform::ui::mbOK;
using platform::ui::MessageDlg;

namespace {

// The pattern groups thousands and always shows two decimals, so a total without cents still ends
// in two zeros.
QString Formata(const Decimal& valor) { return korva::FormatFloat(QStringLiteral(",0.00"), valor); }

// Adds one column over all rows; 100.00 and 50.50 give 150.50. A closed or empty query gives the
// initial Decimal. The query is taken by non-const reference because the walk moves its cursor;
// the bookmark puts it back, and disabled controls keep the grid from following.
Decimal Soma(platform::db::Query& q, const char* campo)
{
    Decimal total;
    if (!q.Active() || q.IsEmpty())
        return total;
    q.DisableControls();
    const auto marca = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next())
        total += q.FieldByName(QLatin1String(campo))->AsDecimal();
    if (q.BookmarkValid(marca))
        q.GotoBookmark(marca);
    q.EnableControls();
    return total;
}

}  // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(QObject* owner)
    : TFilter(owner),
      Q_Recebimento_Titulo(&Data_Base()),
      DS_Recebimento_Titulo(&Q_Recebimento_Titulo),
      Q_Cheque_Pre(&Data_Base()),
      DS_Cheque_Pre(&Q_Cheque_Pre)
{
    SetName(QStringLiteral("F_Recebimento_Titulo_Cheque"));
    // Makes this window reachable through the global pointer; the most recently constructed window
    // wins.
    F_Recebimento_Titulo_Cheque = this;
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    Ui::TF_Recebimento_Titulo_Cheque ui;
    MontaCorpo(*this, ui);
    Edit3 = ui.Edit3;
    b_conta = ui.b_conta;
    lbNomeConta = ui.lbNomeConta;
    lbBanco = ui.lbBanco;
    lbAgencia = ui.lbAgencia;
    lbNomeBancoAgencia = ui.lbNomeBancoAgencia;
    DBGrid1 = ui.DBGrid1;
    DBGrid2 = ui.DBGrid2;
    b_modifica = ui.b_modifica;
    b_exclui = ui.b_exclui;
    SpeedButton1 = ui.SpeedButton1;
    SpeedButton2 = ui.SpeedButton2;
    SpeedButton3 = ui.SpeedButton3;
    lbTotal = ui.lbTotal;
    lbTotalCheque = ui.lbTotalCheque;

    // Both queries cache their changes, each with its own update object. The titles get SQL for
    // modifying and deleting only, while the cheque statements are prepared in one call by
    // PreparaChequesRecebimento.
    Q_Recebimento_Titulo.SQL().SetText(SQLTrabalhoRecebimento());
    Q_Recebimento_Titulo.SetCachedUpdates(true);
    Upd_Recebimento_Titulo.ModifySQL.SetText(SQLAlteraTrabalhoRecebimento());
    Upd_Recebimento_Titulo.DeleteSQL.SetText(SQLExcluiTrabalhoRecebimento());
    Q_Recebimento_Titulo.UpdateObject = &Upd_Recebimento_Titulo;
    Q_Cheque_Pre.SQL().SetText(SQLChequesRecebimento());
    Q_Cheque_Pre.SetCachedUpdates(true);
    korva::registros::PreparaChequesRecebimento(Upd_Cheque_Pre);
    Q_Cheque_Pre.UpdateObject = &Upd_Cheque_Pre;
    // Fills in a cheque as soon as it is created, before the user sees it. It uses the window's
    // current state, so the account and the selected title at that moment decide the defaults.
    Q_Cheque_Pre.OnNewRecord = [this](platform::db::DataSet& c) {
        c.FieldByName("SEQUENCIAL_CHEQUE_PRE")->SetAsInteger(ProximoCheque());
        c.FieldByName("CODIGO_TIPO_BAIXA")->SetValue(CodigoTipoBaixa);
        c.FieldByName("NUMERO_COBRANCA")->SetAsInteger(0);
        // If no account is accepted yet, the check is tried once more without a message. Should it
        // still fail, the column stays unset instead of receiving 0.
        if (seq_conta == 0)
            ContaExit(false);
        if (seq_conta != 0)
            c.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(seq_conta);
        // Company and representative come from the title currently selected. The company must be
        // set before the species lookup below, which reads it back from the cheque. Without titles
        // these columns are left alone.
        if (!Q_Recebimento_Titulo.IsEmpty()) {
            c.FieldByName("CODIGO_EMPRESA")->SetValue(Q_Recebimento_Titulo.FieldByName("CODIGO_EMPRESA")->Value());
            c.FieldByName("CODIGO_EMPRESA_LOCAL")
                ->SetValue(Q_Recebimento_Titulo.FieldByName("CODIGO_EMPRESA_LOCAL")->Value());
            c.FieldByName("CODIGO_REPRESENTANTE")
                ->SetValue(Q_Recebimento_Titulo.FieldByName("CODIGO_REPRESENTANTE")->Value());
        }
        // The company's cheque species.
        if (const auto especie = EspecieChequeDaEmpresa(c.FieldByName("CODIGO_EMPRESA")->Value())) {
            c.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->SetValue(especie->sequencial);
            c.FieldByName("CODIGO_ESPECIE")->SetAsString(especie->codigo);
            c.FieldByName("DESCRICAO_ESPECIE")->SetAsString(especie->descricao);
        }
    };

    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_Recebimento_Titulo,
                                    {{"CODIGO_ESPECIE", "Espécie"},
                                     {"NUMERO_TITULO", "Título"},
                                     {"VALOR_BRUTO", "Valor"},
                                     {"ACRESCIMOS", "Acréscimos"},
                                     {"DESCONTOS", "Descontos"},
                                     {"VALOR_LIQUIDO", "Líquido"}});
    korva::MontaGradeSomenteLeitura(*DBGrid2, DS_Cheque_Pre,
                                    {{"CODIGO_BANCO", "Banco"},
                                     {"CODIGO_AGENCIA", "Agência"},
                                     {"NUMERO_CONTA", "Conta"},
                                     {"NUMERO_CHEQUE", "Cheque"},
                                     {"CLIENTE", "Sacado"},
                                     {"VALOR", "Valor"}});
    // The same detail dialog as in the bank receipt. devolucao is not set in this window, so its
    // default of false applies and Grava saves through the base class.
    F_Recebimento_Titulo_Banco_Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(DS_Recebimento_Titulo, this);
    // Receives this window as well as the data source, and so can reach the window's own state.
    F_Recebimento_Titulo_Cheque_Detalhe = new TF_Recebimento_Titulo_Cheque_Detalhe(DS_Cheque_Pre, *this);

    // Checks the account on leaving the edit only while the window is open and undecided, so
    // closing it with a wrong number in the edit raises no message.
    platform::ui::On(Edit3, &QLineEdit::editingFinished, [this] {
        if (isVisible() && GetModalResult() == platform::ui::mrNone)
            ContaExit(true);
    });
    platform::ui::On(b_conta, &QToolButton::clicked, [this] { b_contaClick(); });
    korva::LigaF3(Edit3, b_conta);
    platform::ui::On(SpeedButton1, &QPushButton::clicked, [this] { SpeedButton1Click(); });
    platform::ui::On(SpeedButton2, &QPushButton::clicked, [this] { SpeedButton2Click(); });
    platform::ui::On(SpeedButton3, &QPushButton::clicked, [this] { SpeedButton3Click(); });
    platform::ui::On(b_modifica, &QPushButton::clicked, [this] { b_modificaClick(); });
    platform::ui::On(b_exclui, &QPushButton::clicked, [this] { b_excluiClick(); });
    // Insert adds, Enter modifies, Ctrl+Del deletes (modify entries act always).
    MenuDaGrade(*DBGrid1, {{b_modifica, QKeySequence(Qt::Key_Return), QStringLiteral("&Modifica"), true},
                           {b_exclui, QKeySequence(Qt::CTRL | Qt::Key_Delete), QStringLiteral("&Exclui")}});
    // The cheque grid also has an insert entry, which the title grid lacks: titles can only be
    // modified or removed here.
    MenuDaGrade(*DBGrid2, {{SpeedButton1, QKeySequence(Qt::Key_Insert), QStringLiteral("&Adiciona")},
                           {SpeedButton2, QKeySequence(Qt::Key_Return), QStringLiteral("&Modifica"), true},
                           {SpeedButton3, QKeySequence(Qt::CTRL | Qt::Key_Delete), QStringLiteral("&Exclui")}});
}

// Does not own the window. The constructor sets it and the destructor clears it, so it has to be
// tested for null before use.
TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque = nullptr;

// Clears the pointer only if it still refers to this window. If A and then B were constructed,
// destroying A leaves the pointer on B.
TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque()
{
    if (F_Recebimento_Titulo_Cheque == this)
        F_Recebimento_Titulo_Cheque = nullptr;
}

// The window's own company wins; with 0, null or nothing set, the current title's local company is
// used. EmpresaLocal 0 and a title of company 7 give 7. With no open title the unset value itself
// is returned.
QVariant TF_Recebimento_Titulo_Cheque::EmpresaDasRegras() const
{
    if (EmpresaLocal.isValid() && !EmpresaLocal.isNull() && EmpresaLocal.toLongLong() != 0)
        return EmpresaLocal;
    if (Q_Recebimento_Titulo.Active() && !Q_Recebimento_Titulo.IsEmpty())
        return Q_Recebimento_Titulo.FieldByName("CODIGO_EMPRESA_LOCAL")->Value();
    return EmpresaLocal;
}

// Both totals walk their query on each call, and so cannot be const.
Decimal TF_Recebimento_Titulo_Cheque::TotalTitulos() { return Soma(Q_Recebimento_Titulo, "VALOR_LIQUIDO"); }
Decimal TF_Recebimento_Titulo_Cheque::TotalCheques() { return Soma(Q_Cheque_Pre, "VALOR"); }
// Expects the title query to be open, which FormShow sees to. The cheque count below answers 0 for
// a closed query.
int TF_Recebimento_Titulo_Cheque::QuantidadeTitulos() { return Q_Recebimento_Titulo.RecordCount(); }
int TF_Recebimento_Titulo_Cheque::QuantidadeCheques() { return Q_Cheque_Pre.Active() ? Q_Cheque_Pre.RecordCount() : 0; }

void TF_Recebimento_Titulo_Cheque::AtualizaTotais()
{
    lbTotal->setText(Formata(TotalTitulos()));
    lbTotalCheque->setText(Formata(TotalCheques()));
}

// Opens both queries before the account check, because the check may need the company of the
// current title. A window opened with operacao_cheque other than \"N\" allows no adding or
// deleting, only modifying.
void TF_Recebimento_Titulo_Cheque::FormShow()
{
    TFilter::FormShow();
    const bool novo = operacao_cheque == QStringLiteral("N");
    SpeedButton1->setEnabled(novo);
    SpeedButton3->setEnabled(novo);
    b_exclui->setEnabled(novo);
    if (!Q_Recebimento_Titulo.Active())
        Q_Recebimento_Titulo.Open();
    if (!Q_Cheque_Pre.Active())
        Q_Cheque_Pre.Open();
    const PropostaTipoBaixa proposta = LePropostaTipoBaixa(CodigoTipoBaixa);
    Edit3->setText(proposta.numeroConta);
    // Runs silently even for an empty proposal; seq_conta then becomes 0 and the new-cheque
    // defaults try the check again later.
    ContaExit(false);
    Edit3->setReadOnly(!proposta.alteraConta);
    b_conta->setEnabled(proposta.alteraConta);
    AtualizaTotais();
}

// Sets seq_conta on every call, to 0 when the account is refused, so an earlier key never outlives
// a wrong number. The focus moves only together with the message, because FormShow and the
// new-cheque defaults also call this and must not disturb the user's place.
bool TF_Recebimento_Titulo_Cheque::ContaExit(bool comMensagem)
{
    const bool regraEmpresa = korva::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    const auto conta = LeContaRecebimento(Edit3->text(), CodigoTipoBaixa, EmpresaDasRegras(), regraEmpresa);
    seq_conta = conta ? conta->sequencial : 0;
    if (!conta) {
        if (comMensagem) {
            MessageDlg(kContaInvalida, platform::ui::mtError, {mbOK});
            Edit3->setFocus();
        }
        return false;
    }
    lbNomeConta->setText(conta->nome);
    lbBanco->setText(conta->codigoBanco);
    lbAgencia->setText(conta->codigoAgencia);
    lbNomeBancoAgencia->setText(conta->nomeBanco + QStringLiteral(" - ") + conta->nomeAgencia);
    return true;
}

// The SQL is built with the same company setting that ContaExit uses, so a chosen account is then
// checked under the same rule.
void TF_Recebimento_Titulo_Cheque::b_contaClick()
{
    const bool regraEmpresa = korva::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaContaCorrente(regraEmpresa));
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("tipo_baixa"))->SetValue(CodigoTipoBaixa);
    // The company is bound only when the setting is on, in step with the flag given to the SQL
    // builder.
    if (regraEmpresa)
        F_PesquisaGlobal->Query.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(EmpresaDasRegras());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant conta = F_PesquisaGlobal->Open();
    if (!conta.isValid() || conta.isNull())
        return;
    // setText does not emit editingFinished, so the check that loads the key and labels is called
    // directly.
    Edit3->setText(conta.toString());
    ContaExit(true);
}

// The permission depends on how many titles and cheques there are, so it is evaluated again after
// a cheque is added and after a cheque or title is deleted. Outside \"N\" the button stays off
// whatever the counts.
void TF_Recebimento_Titulo_Cheque::RegraAdicionaCheque()
{
    SpeedButton1->setEnabled(operacao_cheque == QStringLiteral("N") &&
                             PermiteAdicionarCheque(QuantidadeTitulos(), QuantidadeCheques()));
}

// operacao describes the action on a single cheque, while operacao_cheque is the mode of the whole
// window.
void TF_Recebimento_Titulo_Cheque::SpeedButton1Click()
{
    operacao = QStringLiteral("N");
    // True only for the first cheque. It must be worked out before NovoRegistro, which may change
    // the count.
    F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = QuantidadeCheques() == 0;
    F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(Q_Cheque_Pre);
    RegraAdicionaCheque();
    AtualizaTotais();
}

// Cheques can be modified in any mode, but the dialog's own button for a new one is enabled only
// when operacao_cheque is \"N\".
void TF_Recebimento_Titulo_Cheque::SpeedButton2Click()
{
    if (QuantidadeCheques() == 0)
        return;
    operacao = QStringLiteral("A");
    F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = false;
    F_Recebimento_Titulo_Cheque_Detalhe->B_Novo->setEnabled(operacao_cheque == QStringLiteral("N"));
    F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(Q_Cheque_Pre);
    AtualizaTotais();
}

// Does nothing without cheques. The add button is evaluated again because one cheque fewer can
// make room for another.
void TF_Recebimento_Titulo_Cheque::SpeedButton3Click()
{
    if (QuantidadeCheques() == 0)
        return;
    F_Recebimento_Titulo_Cheque_Detalhe->ExcluiRegistro(Q_Cheque_Pre);
    RegraAdicionaCheque();
    AtualizaTotais();
}

// The company is passed each time, as it can vary with the selected title when EmpresaLocal is 0.
void TF_Recebimento_Titulo_Cheque::b_modificaClick()
{
    if (Q_Recebimento_Titulo.IsEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->Empresa = EmpresaDasRegras();
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(Q_Recebimento_Titulo);
    AtualizaTotais();
}

// Removing a title changes one of the two counts behind the add button and also the total the
// cheques must match.
void TF_Recebimento_Titulo_Cheque::b_excluiClick()
{
    if (Q_Recebimento_Titulo.IsEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(Q_Recebimento_Titulo);
    RegraAdicionaCheque();
    AtualizaTotais();
}

// The totals are compared first, and a mismatch returns with a warning before anything is stored.
// mrOk is set last, so an exception while storing keeps the window open.
void TF_Recebimento_Titulo_Cheque::B_OKClick()
{
    if (!ValoresConferem(TotalTitulos(), TotalCheques())) {
        MessageDlg(kValoresChequeDiferentes, platform::ui::mtWarning, {mbOK});
        return;
    }
    const BotaoOcupado ocupado(B_OK);
    // Collects the keys of all cheques in the query, not just the selected one. The cursor is not
    // put back, as the window closes next.
    std::vector<qint64> cheques;
    for (Q_Cheque_Pre.First(); !Q_Cheque_Pre.Eof(); Q_Cheque_Pre.Next())
        cheques.push_back(Q_Cheque_Pre.FieldByName("SEQUENCIAL_CHEQUE_PRE")->AsLargeInt());
    // Only a new receipt is stored here; in any other mode OK just closes the window with mrOk.
    if (operacao_cheque == QStringLiteral("N"))
        GravaRecebimentoCheques(Data_Base(), cheques);
    SetModalResult(platform::ui::mrOk);
}

// Goes further than the bank window's cancel, which only drops cached changes. The result is set
// after the discard, so if that throws, the window stays open.
void TF_Recebimento_Titulo_Cheque::B_CancelaClick()
{
    // The cheques stored for this receipt go again, with the titles' work rows.
    korva::recebimento::DescartaEmUmaTransacao(Data_Base(), {&Q_Cheque_Pre, &Q_Recebimento_Titulo});
    SetModalResult(platform::ui::mrCancel);
}

// key is a reference, so setting it to 0 hides F4 from the base handler and from the caller alike.
// The modifiers are not tested, so combinations with F4 that arrive here are ignored too.
void TF_Recebimento_Titulo_Cheque::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_F4)
        key = 0;  // ignored
    TFilter::FormKeyDown(key, shift);
}
