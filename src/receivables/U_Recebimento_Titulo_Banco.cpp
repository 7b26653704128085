/*
 * Runs the entry window for a bank receipt over a cached query of work rows. FormShow opens the
 * rows and loads the account and history proposed for CodigoTipoBaixa; the exit checks then keep
 * seq_conta, the labels and the species in step with the edits. Rows are changed in the detail
 * dialog, which shares this window's data source, and changes still cached are applied by
 * B_OKClick in the transaction that stores the movement. The work query has to be open before the
 * account is checked, because EmpresaDasRegras may take the company from a title.
 */
#include "src/receivables/U_Recebimento_Titulo_Banco.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/MenuGradeRecebimento.h"
#include "src/receivables/RegrasCamposTituloReceber.h"
#include "src/receivables/RegrasRecebimentoBanco.h"
#include "src/receivables/SQLRecebimentoBanco.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "ui_U_Recebimento_Titulo_Banco.h"

#include <QAction>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace korva::recebimento;
using platform::ui::mbOK;
using platform::ui::MessageDlg;
using platform::ui::mtError;

// MontaCorpo builds the widgets and the local ui object only hands over their pointers, so they
// must be copied into the members before anything below uses them.
TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(QObject* owner)
    : TFilter(owner), Q_Recebimento_Titulo(&Data_Base()), DS_Recebimento_Titulo(&Q_Recebimento_Titulo)
{
    SetName(QStringLiteral("F_Recebimento_Titulo_Banco"));
    SetCaption(QStringLiteral("Recebimento Título"));
    Ui::TF_Recebimento_Titulo_Banco ui;
    MontaCorpo(*this, ui);
    Edit_Conta = ui.Edit_Conta;
    B_Conta = ui.B_Conta;
    Label_NomeConta = ui.Label_NomeConta;
    Label_Banco = ui.Label_Banco;
    Label_NomeBanco = ui.Label_NomeBanco;
    Label_Agencia = ui.Label_Agencia;
    Label_NomeAgencia = ui.Label_NomeAgencia;
    Edit_Historico = ui.Edit_Historico;
    B_Historico = ui.B_Historico;
    Label_Historico = ui.Label_Historico;
    Edit_Especie = ui.Edit_Especie;
    B_Especie = ui.B_Especie;
    Edit_Documento = ui.Edit_Documento;
    Edit_Data = ui.Edit_Data;
    DBGrid1 = ui.DBGrid1;
    B_Modifica = ui.B_Modifica;
    B_Exclui = ui.B_Exclui;
    Label_Total = ui.Label_Total;
    Label_Moeda = ui.Label_Moeda;

    // With cached updates, edits and deletes wait in the query until ApplyUpdates. The update
    // object gets SQL for modifying and deleting only, as this window adds no work rows.
    Q_Recebimento_Titulo.SQL().SetText(SQLTrabalhoRecebimento());
    Q_Recebimento_Titulo.SetCachedUpdates(true);
    Upd_Recebimento_Titulo.ModifySQL.SetText(SQLAlteraTrabalhoRecebimento());
    Upd_Recebimento_Titulo.DeleteSQL.SetText(SQLExcluiTrabalhoRecebimento());
    Q_Recebimento_Titulo.UpdateObject = &Upd_Recebimento_Titulo;
    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_Recebimento_Titulo,
                                    {{"CODIGO_ESPECIE", "Espécie"},
                                     {"NUMERO_TITULO", "Título"},
                                     {"VALOR_BRUTO", "Bruto"},
                                     {"ACRESCIMOS", "Acréscimos"},
                                     {"DESCONTOS", "Descontos"},
                                     {"VALOR_LIQUIDO", "Líquido"}});
    // The detail dialog works on the same data source as the grid, so the row selected in the grid
    // is the row it edits. It must be created after the query is configured, and this window is
    // passed as its owner.
    F_Recebimento_Titulo_Banco_Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(DS_Recebimento_Titulo, this);

    // Leaving an edit checks it, except while the dialog closes (its own
    // movement would then count as a repeated document).
    const auto aberto = [this] { return isVisible() && GetModalResult() == platform::ui::mrNone; };
    platform::ui::On(Edit_Conta, &QLineEdit::editingFinished, [this, aberto] {
        if (aberto())
            ContaExit(true);
    });
    platform::ui::On(Edit_Historico, &QLineEdit::editingFinished, [this, aberto] {
        if (aberto())
            HistoricoExit(true);
    });
    platform::ui::On(Edit_Documento, &QLineEdit::editingFinished, [this, aberto] {
        if (aberto())
            DocumentoExit();
    });
    platform::ui::On(B_Conta, &QToolButton::clicked, [this] { B_ContaClick(); });
    platform::ui::On(B_Historico, &QToolButton::clicked, [this] { B_HistoricoClick(); });
    platform::ui::On(B_Especie, &QToolButton::clicked, [this] { B_EspecieClick(); });
    platform::ui::On(B_Modifica, &QPushButton::clicked, [this] { B_ModificaClick(); });
    platform::ui::On(B_Exclui, &QPushButton::clicked, [this] { B_ExcluiClick(); });
    // A double click takes the same path as B_Modifica, including its test for an empty query.
    platform::ui::On(DBGrid1, &QAbstractItemView::doubleClicked, [this] { B_ModificaClick(); });
    korva::LigaF3(Edit_Conta, B_Conta);
    korva::LigaF3(Edit_Historico, B_Historico);
    korva::LigaF3(Edit_Especie, B_Especie);

    // Enter modifies, Ctrl+Del deletes the current title.
    MenuDaGrade(*DBGrid1, {{B_Modifica, QKeySequence(Qt::Key_Return), QStringLiteral("&Modifica"), true},
                           {B_Exclui, QKeySequence(Qt::CTRL | Qt::Key_Delete), QStringLiteral("&Exclui")}});
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() = default;

// Text that is empty or not a number converts to 0, so nothing but the value 1 turns numbering on.
// The setting is read again at each call: when the window is shown, when the document is checked
// and when OK is pressed.
bool TF_Recebimento_Titulo_Banco::GeraDocumentoSequencial() const
{
    return korva::RetornaConfig(QStringLiteral("gera_doc_sequencial_bancario")).toInt() == 1;
}

// Picks the company in three steps. With EmpresaLocal 3 the answer is 3, whatever the rows hold;
// with EmpresaLocal 0 and a current row whose CODIGO_EMPRESA_LOCAL is 7, it is 7. Without an open
// row, EmpresaLocal is returned as it stands, so callers may receive 0 or a null value.
QVariant TF_Recebimento_Titulo_Banco::EmpresaDasRegras() const
{
    // In return mode the window's local company is 0: the title's own applies.
    if (EmpresaLocal.isValid() && !EmpresaLocal.isNull() && EmpresaLocal.toLongLong() != 0)
        return EmpresaLocal;
    if (Q_Recebimento_Titulo.Active() && !Q_Recebimento_Titulo.IsEmpty())
        return Q_Recebimento_Titulo.FieldByName("CODIGO_EMPRESA_LOCAL")->Value();
    return EmpresaLocal;
}

// Makes the edit read-only instead of disabling it, so its text can still be focused and copied.
// The background takes the button colour while locked, and both colours come from the style's
// standard palette, so unlocking restores the normal look without remembering the earlier one.
void TF_Recebimento_Titulo_Banco::Trava(QLineEdit* edit, bool editavel)
{
    edit->setReadOnly(!editavel);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, editavel ? style()->standardPalette().color(QPalette::Base)
                                        : style()->standardPalette().color(QPalette::Button));
    edit->setPalette(p);
}

// Opens the query only when it is closed, so a later call, such as the one in B_OKClick, does not
// reopen it over changes that are still cached. The total is recalculated either way.
void TF_Recebimento_Titulo_Banco::AbreTrabalho()
{
    if (!Q_Recebimento_Titulo.Active())
        Q_Recebimento_Titulo.Open();
    AtualizaTotal();
}

// The order matters: the rows are opened first because ContaExit asks EmpresaDasRegras for a
// company, which can come from the current title. The general enabling by operacao comes next, and
// the proposal's own permissions then narrow it.
void TF_Recebimento_Titulo_Banco::FormShow()
{
    TFilter::FormShow();
    AbreTrabalho();
    // A new key is drawn each time the window is shown. It serves twice: as the document number
    // offered here and as the movement's key in B_OKClick.
    if (GeraDocumentoSequencial()) {
        seq_movimento_bancario = korva::RetornaSequencial(QStringLiteral("korva_fin.sq_movimento_bancario"));
        Edit_Documento->setText(QString::number(*seq_movimento_bancario));
    }
    const bool novo = operacao == QStringLiteral("N");
    Edit_Conta->setEnabled(novo);
    Edit_Especie->setEnabled(novo);
    Edit_Data->setEnabled(novo);
    B_Especie->setEnabled(novo);
    B_Exclui->setEnabled(novo);

    const PropostaTipoBaixa proposta = LePropostaTipoBaixa(CodigoTipoBaixa);
    Edit_Conta->setText(proposta.numeroConta);
    Trava(Edit_Conta, proposta.alteraConta);
    // An empty proposal is not checked, since that would only reset seq_conta and move the focus.
    // A proposed number is checked silently, which fills the labels and seq_conta before the user
    // types anything.
    if (!proposta.numeroConta.isEmpty())
        ContaExit(false);
    Edit_Historico->setText(proposta.historico);
    // Loads the description and species of the proposed code. It runs after B_Especie was set from
    // operacao, because for a filled code it decides that button again from the history's own
    // permission.
    HistoricoExit(false);
    Trava(Edit_Historico, proposta.alteraHistorico);
    B_Historico->setEnabled(proposta.alteraHistorico);
    // The account search needs both conditions: a new receipt and a proposal that lets the account
    // change.
    B_Conta->setEnabled(novo && proposta.alteraConta);
}

// QLineEdit::setText does not emit editingFinished, so the check is called by hand; otherwise the
// description and species would still belong to the previous code.
void TF_Recebimento_Titulo_Banco::DefineHistorico(const QString& codigo)
{
    Edit_Historico->setText(codigo);
    HistoricoExit(true);
}

// Looks the typed number up for the receipt type and the rules' company, and is where seq_conta
// gets its value. On success it also refreshes the bank and branch labels; on failure it returns
// false and puts the focus back in the edit, with or without a message.
bool TF_Recebimento_Titulo_Banco::ContaExit(bool comMensagem)
{
    const bool regraEmpresa = korva::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    const auto conta = LeContaRecebimento(Edit_Conta->text(), CodigoTipoBaixa, EmpresaDasRegras(), regraEmpresa);
    if (!conta) {
        // Zero means that no account is accepted. Without this reset, the key of the account
        // accepted before would remain behind a number that was refused.
        seq_conta = 0;
        if (comMensagem)
            MessageDlg(kContaInvalida, mtError, {mbOK});
        Edit_Conta->setFocus();
        return false;
    }
    seq_conta = conta->sequencial;
    Label_NomeConta->setText(conta->nome);
    Label_Banco->setText(conta->codigoBanco);
    Label_NomeBanco->setText(conta->nomeBanco);
    Label_Agencia->setText(conta->codigoAgencia);
    Label_NomeAgencia->setText(conta->nomeAgencia);
    return true;
}

// Fails only for an empty code. A code that is not found returns true but clears the description
// and species and locks the species, and B_OKClick then refuses the empty species.
bool TF_Recebimento_Titulo_Banco::HistoricoExit(bool comMensagem)
{
    if (Edit_Historico->text().trimmed().isEmpty()) {
        if (comMensagem)
            MessageDlg(kHistoricoInexistente, mtError, {mbOK});
        Label_Historico->setText(QStringLiteral("-"));
        Edit_Historico->setFocus();
        return false;
    }
    const auto historico = LeHistoricoRecebimento(Edit_Historico->text());
    Label_Historico->setText(historico ? historico->descricao : QString());
    Edit_Especie->setText(historico ? historico->especie : QString());
    // The species may be typed only when the code was found and its history permits it. The search
    // button also needs operacao \"N\": with a permitting history and another operacao, the button
    // stays off.
    const bool alteraEspecie = historico && historico->alteraEspecie;
    Trava(Edit_Especie, alteraEspecie);
    B_Especie->setEnabled(alteraEspecie && operacao == QStringLiteral("N"));
    return true;
}

// Without sequential numbering any document is accepted, even a repeated one. With it, the lookup
// depends on the account key and the species as well as the number, so ContaExit must have set
// seq_conta beforehand.
bool TF_Recebimento_Titulo_Banco::DocumentoExit()
{
    if (!GeraDocumentoSequencial())
        return true;
    if (DocumentoJaUsado(seq_conta, Edit_Documento->text(), Edit_Especie->text())) {
        MessageDlg(kDocumentoRepetido, mtError, {mbOK});
        Edit_Documento->setFocus();
        return false;
    }
    return true;
}

// Serves the account, history and species searches through the shared F_PesquisaGlobal form, so
// the SQL, result column and word search are set afresh on each call. An invalid or null choice
// comes back as an empty string, which the callers take as nothing chosen.
QString TF_Recebimento_Titulo_Banco::Pesquisa(const QString& sql, int coluna, bool palavras)
{
    F_PesquisaGlobal->Query.SQL().SetText(sql);
    // The statements do not all carry the same parameters. FindParam gives null for one that is
    // absent, so each value is bound only where the SQL asks for it.
    if (auto* p = F_PesquisaGlobal->Query.Params().FindParam(QStringLiteral("tipo_baixa")))
        p->SetValue(CodigoTipoBaixa);
    if (auto* p = F_PesquisaGlobal->Query.Params().FindParam(QStringLiteral("codigo_empresa")))
        p->SetValue(EmpresaDasRegras());
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = palavras;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    return escolhido.isValid() && !escolhido.isNull() ? escolhido.toString() : QString();
}

void TF_Recebimento_Titulo_Banco::B_ContaClick()
{
    // This setting has to match the one ContaExit reads, so that the list offers accounts under
    // the same company rule that then checks the choice.
    const bool regraEmpresa = korva::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    const QString conta = Pesquisa(SQLPesquisaContaCorrente(regraEmpresa), 1, true);
    if (conta.isEmpty())
        return;
    Edit_Conta->setText(conta);
    ContaExit(true);
}

void TF_Recebimento_Titulo_Banco::B_HistoricoClick()
{
    const QString historico = Pesquisa(SQLPesquisaHistorico(), 2, true);
    if (historico.isEmpty())
        return;
    Edit_Historico->setText(historico);
    HistoricoExit(true);
}

// Nothing is checked after the choice; B_OKClick later requires only that the species is not
// empty.
void TF_Recebimento_Titulo_Banco::B_EspecieClick()
{
    const QString especie = Pesquisa(SQLPesquisaEspecie(), 1, false);
    if (!especie.isEmpty())
        Edit_Especie->setText(especie);
}

// Reads VALOR_LIQUIDO from each row rather than keeping a running sum, so it must be called after
// every change to the rows. With the query closed or empty, an empty list goes through the same
// formatting.
void TF_Recebimento_Titulo_Banco::AtualizaTotal()
{
    std::vector<platform::Decimal> liquidos;
    if (!Q_Recebimento_Titulo.Active() || Q_Recebimento_Titulo.IsEmpty()) {
        Label_Total->setText(FormataTotal(TotalLiquido(liquidos)));
        return;
    }
    // The walk moves the current row. Controls are disabled so that the grid does not follow it,
    // and the bookmark brings the user's row back, provided it is still valid.
    Q_Recebimento_Titulo.DisableControls();
    const auto marca = Q_Recebimento_Titulo.GetBookmark();
    for (Q_Recebimento_Titulo.First(); !Q_Recebimento_Titulo.Eof(); Q_Recebimento_Titulo.Next())
        liquidos.push_back(Q_Recebimento_Titulo.FieldByName("VALOR_LIQUIDO")->AsDecimal());
    if (Q_Recebimento_Titulo.BookmarkValid(marca))
        Q_Recebimento_Titulo.GotoBookmark(marca);
    Q_Recebimento_Titulo.EnableControls();
    Label_Total->setText(FormataTotal(TotalLiquido(liquidos)));
}

// The mode and company are passed on before every use because the detail dialog reads them while
// it is open. The company may differ from row to row when EmpresaLocal is 0. The total is
// recalculated afterwards, since the net value may have changed.
void TF_Recebimento_Titulo_Banco::B_ModificaClick()
{
    if (Q_Recebimento_Titulo.IsEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->devolucao = devolucao;
    F_Recebimento_Titulo_Banco_Detalhe->Empresa = EmpresaDasRegras();
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(Q_Recebimento_Titulo);
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::B_ExcluiClick()
{
    if (Q_Recebimento_Titulo.IsEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(Q_Recebimento_Titulo);
    AtualizaTotal();
}

// Checks everything before touching the database; each refusal returns with the window still open.
// mrOk is set last, so an exception while storing also leaves the window open with no result.
void TF_Recebimento_Titulo_Banco::B_OKClick()
{
    // The account goes first because DocumentoExit looks the document up under seq_conta. When the
    // account is refused, the document check is skipped and one message appears, not two.
    if (!ContaExit(true) || !DocumentoExit())
        return;
    if (Edit_Conta->text().trimmed().isEmpty() || Edit_Especie->text().trimmed().isEmpty() ||
        Edit_Data->Date().isNull() || Edit_Historico->text().trimmed().isEmpty()) {
        MessageDlg(kFaltaDados, mtError, {mbOK});
        return;
    }
    if (!korva::titulo_receber::DataNaFaixa(Edit_Data->Date())) {
        MessageDlg(QString::fromUtf8(korva::titulo_receber::kDataForaDaFaixa), mtError, {mbOK});
        return;
    }
    // Posting: the button is off until the movement is written or refused.
    const BotaoOcupado ocupado(B_OK);
    AbreTrabalho();
    MovimentoRecebimento m;
    m.conta = seq_conta;
    m.data = Edit_Data->Date();
    m.historico = Edit_Historico->text();
    m.especie = Edit_Especie->text();
    m.documento = Edit_Documento->text();
    // The movement takes the key drawn in FormShow, so it matches the number first offered as the
    // document. Without sequential numbering, chave is left unset here.
    if (GeraDocumentoSequencial())
        m.chave = seq_movimento_bancario;
    // One movement carries one company, taken from the row that is current at this moment.
    if (!Q_Recebimento_Titulo.IsEmpty())
        m.empresa = Q_Recebimento_Titulo.FieldByName("CODIGO_EMPRESA")->AsLargeInt();
    // Work rows confirmed in the line dialog but not yet stored (return mode)
    // go with the movement, in the same transaction.
    platform::db::Transaction transacao(Data_Base());
    // The answer is kept because it is needed again after the commit, when the updates have
    // already been applied.
    const bool pendentes = Q_Recebimento_Titulo.UpdatesPending();
    if (pendentes)
        Q_Recebimento_Titulo.ApplyUpdates();
    // Runs after ApplyUpdates so that the movement is built on the stored rows. An exception in
    // either step skips Commit.
    Movimento = GravaRecebimentoBanco(Data_Base(), m).chave;
    transacao.Commit();
    // The cached changes are released only once the commit has succeeded; a failure before this
    // point leaves them in the query.
    if (pendentes)
        Q_Recebimento_Titulo.CommitUpdates();
    SetModalResult(platform::ui::mrOk);
}

// Drops the row changes still waiting in the query's cache. Nothing is written to the database
// here.
void TF_Recebimento_Titulo_Banco::B_CancelaClick()
{
    if (Q_Recebimento_Titulo.Active())
        Q_Recebimento_Titulo.CancelUpdates();
    SetModalResult(platform::ui::mrCancel);
}
