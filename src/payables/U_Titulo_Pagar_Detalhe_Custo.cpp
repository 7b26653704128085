/*
 * Runs the form that edits one cost row of a payable title: amount, commitment, cost object,
 * history and note. Vincula binds the edits to the caller's dataset and stores the caller's
 * callbacks, so it has to come before FormShow, which already reads the row. Typed codes and
 * lookup picks end in the same exit handlers, which fill the description and, for commitment and
 * cost object, reject codes that are not permitted. The flag plano_contas_unificado, loaded in
 * FormShow, selects the queries and messages, while the account facts shared through
 * detalhe_.fatos decide whether the cost object can be edited. Saving and closing go to the base
 * class except in goods-return mode, which is handled here.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/RotinasControles.h"

#include "ui_U_Titulo_Pagar_Detalhe_Custo.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace platform::ui;
using namespace korva::titulo_pagar;
using platform::db::DataSetState;
using platform::db::Query;

namespace {

// True for null and for text made only of blanks, so "  " is empty while "0" is a value.
bool Vazio(const QVariant& valor) { return valor.isNull() || valor.toString().trimmed().isEmpty(); }

}  // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Custo>())
{
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    SetCaption(QStringLiteral("Distribuição Financeira"));
    // The pointers in ui_ are copied only after this call, because they mean nothing until the
    // body has been built.
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBEdit2 = ui_->DBEdit2;
    DBEdit3 = ui_->DBEdit3;
    DBEdit4 = ui_->DBEdit4;
    DBText1 = ui_->DBText1;
    DBText2 = ui_->DBText2;
    DBText4 = ui_->DBText4;
    DBMemo1 = ui_->DBMemo1;
    b_empenho = ui_->b_empenho;
    b_objeto = ui_->b_objeto;
    btn_historico = ui_->btn_historico;
    Label3 = ui_->Label3;
    L_Conta_Contabil = ui_->L_Conta_Contabil;
    DBText12 = ui_->DBText12;
    DBText13 = ui_->DBText13;
    Panelhistorico = ui_->Panelhistorico;
    GroupBox1 = ui_->GroupBox1;
    // These three show descriptions that the exit handlers look up from the codes, so typing in
    // them would break the match.
    for (DBEdit* descricao : {DBText1, DBText2, DBText4})
        descricao->SetReadOnly(true);
    // The lookup buttons also call these handlers directly, so a picked code gets the same
    // treatment as a typed one.
    DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    // F3 in an edit runs its lookup (the cost object's and history's only while enabled).
    const std::pair<DBEdit*, QToolButton*> pesquisas[] = {{DBEdit3, b_empenho}, {DBEdit2, b_objeto},
                                                           {DBEdit4, btn_historico}};
    for (const auto& [edit, botao] : pesquisas) {
        auto* f3 = new QAction(QStringLiteral("F3"), edit);
        f3->setShortcut(QKeySequence(Qt::Key_F3));
        // The shortcut fires only while its own edit has the focus; with a wider context the three
        // F3 actions in one window would be ambiguous.
        f3->setShortcutContext(Qt::WidgetShortcut);
        edit->addAction(f3);
        // The button pointer is copied into the lambda because the loop variable is gone by the
        // time F3 is pressed.
        On(f3, &QAction::triggered, [b = botao] {
            if (b->isEnabled())
                b->click();
        });
    }
    On(b_empenho, &QToolButton::clicked, [this] { b_empenhoClick(); });
    On(b_objeto, &QToolButton::clicked, [this] { b_objetoClick(); });
    On(btn_historico, &QToolButton::clicked, [this] { btn_historicoClick(); });
}

namespace {

// Writes a lookup's choice into the row's field and leaves the edit.
void Escolhido(Query& custo, DBEdit* edit, const char* campo, const QVariant& escolhido)
{
    // Without a choice the row stays untouched and the exit handler does not run.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // A row already in Insert or Edit accepts values, so only Browse needs the switch.
    if (custo.State() == DataSetState::Browse)
        custo.Edit();
    // The field must be set before OnExit, since the handlers read the code from the dataset and
    // not from an argument.
    custo.FieldByName(QLatin1String(campo))->SetValue(escolhido);
    edit->OnExit();
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick()
{
    const QVariant escolhido = F_PesquisaGlobal2->Open(SQLPesquisaEmpenho(plano_contas_unificado == 1),
                                                       {{QStringLiteral("empresa"), detalhe_.Titulo().empresa}}, 2, 1,
                                                       1, pgWordSearch);
    Escolhido(Custo(), DBEdit3, "CODIGO_EMPENHO", escolhido);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick()
{
    const QVariant empenho = Custo().FieldByName("CODIGO_EMPENHO")->Value();
    const bool unificado = plano_contas_unificado == 1;
    // Refreshes the shared facts for the row's current commitment before they are read below;
    // otherwise the lookup could be filtered by the facts of an earlier one.
    if (unificado)
        verifica_conta_contabil(empenho);
    // Works on a copy, with default facts when the caller supplied no shared object.
    const FatosConta fatos = detalhe_.fatos ? *detalhe_.fatos : FatosConta{};
    // The search gets its mode from the flag and the facts, and a null account code is passed as
    // 0, so the "conta" parameter always has a value.
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        SQLPesquisaObjetoCusto(),
        {{QStringLiteral("modo"), ModoObjetoCusto(unificado, fatos)},
         {QStringLiteral("empenho"), empenho.toString().trimmed()},
         {QStringLiteral("empresa"), detalhe_.Titulo().empresa},
         {QStringLiteral("conta"), fatos.codigoContaContabil.isNull() ? QVariant(0) : fatos.codigoContaContabil}},
        2, 1, 1, pgWordSearch);
    Escolhido(Custo(), DBEdit2, "CODIGO_OBJETO_CUSTO", escolhido);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick()
{
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #6101*/ codigo_historico AS \"Código\", descricao AS \"Descrição\" "
                       "FROM korva_fis.historico ORDER BY descricao"),
        1, 2, 3, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // Does not use Escolhido because a second field, ID_HISTORICO, has to be written before the
    // exit handler runs.
    Query& custo = Custo();
    if (custo.State() == DataSetState::Browse)
        custo.Edit();
    custo.FieldByName("CODIGO_HISTORICO")->SetValue(escolhido);
    // The pick is a code, so the matching id is read from the table to keep both fields on the
    // same history record.
    custo.FieldByName("ID_HISTORICO")
        ->SetValue(korva::sql::Valor(QStringLiteral("SELECT id_historico FROM korva_fis.historico "
                                                    "WHERE codigo_historico = CAST(:codigo AS numeric)"),
                                     {{"codigo", escolhido}}));
    DBEdit4->OnExit();
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() = default;

void TF_Titulo_Pagar_Detalhe_Custo::Vincula(platform::db::DataSource& DS_Custo_Titulo_Pagar, Detalhe detalhe)
{
    const std::pair<DBEdit*, const char*> campos[] = {
        {DBEdit1, "VALOR"},          {DBEdit3, "CODIGO_EMPENHO"},   {DBText2, "DESCRICAO_EMPENHO"},
        {DBEdit2, "CODIGO_OBJETO_CUSTO"}, {DBText1, "DESCRICAO_OBJETO_CUSTO"}, {DBEdit4, "CODIGO_HISTORICO"},
        {DBText4, "DESCRICAO_HISTORICO"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&DS_Custo_Titulo_Pagar);
        edit->SetDataField(QLatin1String(campo));
    }
    DBMemo1->SetDataSource(&DS_Custo_Titulo_Pagar);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // The cast is unchecked: the data source must already hold a dataset, and that dataset must be
    // a Query.
    MainTable = static_cast<Query*>(DS_Custo_Titulo_Pagar.GetDataSet());
    detalhe_ = std::move(detalhe);
}

// Dereferences without a test, so it may be called only once MainTable is set.
Query& TF_Titulo_Pagar_Detalhe_Custo::Custo() const { return *MainTable; }

void TF_Titulo_Pagar_Detalhe_Custo::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    // The callback is optional; when it is missing the form behaves as in normal mode.
    const bool devolucao = detalhe_.Devolucao && detalhe_.Devolucao();
    // Saving is switched back on at every show, because the closed-invoice block below may have
    // disabled it the time before.
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
    B_Novo->setEnabled(!devolucao);
    Novo1->setEnabled(!devolucao);
    // Must be loaded before the calls below, which branch on it. Text that is not a number becomes
    // 0, meaning not unified.
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();

    // Rows made from an apportionment keep their commitment and cost object.
    const bool livre = Custo().FieldByName("ORIGEM")->AsString() != QLatin1String("A");
    // Has to precede DBEdit2Exit, which tests whether DBEdit2 is enabled to choose between
    // validating and only showing the account.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, b_empenho, DBEdit2, b_objeto})
        w->setEnabled(livre);
    // A new row has no account to show yet; an existing one gets its label through the exit
    // handler.
    if (Custo().State() == DataSetState::Insert)
        L_Conta_Contabil->clear();
    else
        DBEdit2Exit();
    // DBEdit2Exit returns before this check when the cost object is blank or locked, so it is made
    // here to settle whether the object can be edited.
    if (Custo().State() == DataSetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(Custo().FieldByName("CODIGO_EMPENHO")->Value());
    Label3->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // In unified mode the first code is itself the ledger account, so the separate account label
    // is hidden.
    L_Conta_Contabil->setVisible(plano_contas_unificado != 1);
    // Only the value 1 shows the history panel; a null converts to 0 and hides it.
    Panelhistorico->setVisible(
        korva::sql::Valor(QStringLiteral("SELECT /*PRG #6101*/ valor_n FROM korva_fis.parametro_contabil "
                                         "WHERE nome = 'p$_visualiza_historico_titulo_pagar'"))
            .toInt()
        == 1);
    // Stays after the other enabling steps because it overrides them: with a closed invoice
    // nothing may be edited, added or saved.
    if (detalhe_.NotaFechada && detalhe_.NotaFechada()) {
        korva::HabilitaControles(GroupBox1, false);
        DBEdit1->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, B_Grava})
            w->setEnabled(false);
        Novo1->setEnabled(false);
        Grava1->setEnabled(false);
    }
    MostraTotais();
}

void TF_Titulo_Pagar_Detalhe_Custo::MostraTotais()
{
    if (!detalhe_.Totais)
        return;
    // The pair comes as distributed first, then still to distribute; the first goes to DBText13
    // and the second to DBText12.
    const auto [distribuido, aDistribuir] = detalhe_.Totais();
    DBText13->setText(distribuido);
    DBText12->setText(aDistribuir);
}

// Locks the edit by read-only and not by disabling it, which is why DBEdit2Exit tests both
// conditions.
void TF_Titulo_Pagar_Detalhe_Custo::HabilitaObjeto(bool habilitado)
{
    b_objeto->setEnabled(habilitado);
    DBEdit2->SetReadOnly(!habilitado);
}

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    FatosConta semFatos;
    // Binds to the caller's facts when present, so the result reaches b_objetoClick and
    // DBEdit2Exit; otherwise it lives only during this call.
    FatosConta& fatos = detalhe_.fatos ? *detalhe_.fatos : semFatos;
    fatos = LeFatosConta(codigo_empenho, detalhe_.Titulo().empresa);
    Query& custo = Custo();
    // The branches below write fields, which needs the row in Insert or Edit.
    if (custo.State() != DataSetState::Insert && custo.State() != DataSetState::Edit)
        custo.Edit();
    // With both values at 1 there is just one possible cost object, so it is filled in and locked.
    if (fatos.possuiCentroCusto == 1 && fatos.possuiObjetoCusto == 1) {
        custo.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(fatos.objetoUnico);
        custo.FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(korva::sql::Valor(
                QStringLiteral("SELECT descricao FROM korva_ger.objeto_custo WHERE codigo_objeto_custo = :objeto"),
                {{"objeto", fatos.objetoUnico}}));
        HabilitaObjeto(false);
    } else if (fatos.possuiCentroCusto != 0) {
        // Reached, for example, with possuiCentroCusto 1 and possuiObjetoCusto 3: the user has to
        // choose. Apportioned rows (ORIGEM "A") keep their current lock.
        if (custo.FieldByName("ORIGEM")->AsString() != QLatin1String("A"))
            HabilitaObjeto(true);
    } else {
        // The account takes no cost object, so one left from a previous account is removed before
        // locking.
        custo.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
        custo.FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
        HabilitaObjeto(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit()
{
    // A blank code passes here so the user can leave the edit; B_GravaClick refuses it on saving.
    // Apportioned rows have the edit disabled and skip validation.
    if (!DBEdit3->isEnabled() || DBEdit3->text().trimmed().isEmpty())
        return;
    Query& custo = Custo();
    const QVariant empenho = custo.FieldByName("CODIGO_EMPENHO")->Value();
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(empenho);
    if (!EmpenhoPermitido(empenho, detalhe_.Titulo().empresa, plano_contas_unificado == 1)) {
        MessageDlg(plano_contas_unificado == 1
                       ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não "
                                        "estar marcada como visível para o módulo financeiro! Verifique o cadastro de "
                                        "Conta Contábil!")
                       : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, "
                                        "pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro "
                                        "de empenho!"),
                   mtWarning, {mbOK});
        // Focus is set first because Abort ends the handler, leaving the description below
        // unwritten for a rejected code.
        DBEdit3->setFocus();
        platform::Abort();
    }
    // Stores code and name together: code 12 named Frete becomes "(12) Frete".
    custo.FieldByName("DESCRICAO_EMPENHO")
        ->SetValue(korva::sql::Valor(QStringLiteral("SELECT '(' || trim(codigo_empenho) || ') ' || trim(descricao) "
                                                    "FROM korva_ger.empenho WHERE codigo_empenho = :empenho"),
                                     {{"empenho", empenho.toString().trimmed()}}));
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit()
{
    Query& custo = Custo();
    const QVariant empenho = custo.FieldByName("CODIGO_EMPENHO")->Value();
    const QVariant objeto = custo.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
    const QVariant empresa = detalhe_.Titulo().empresa;
    const bool editavel = DBEdit2->isEnabled() && !DBEdit2->ReadOnly();
    // A locked object is not validated, since the user could not have typed it; only the account
    // label is refreshed.
    if (!editavel) {
        L_Conta_Contabil->setText(ContaDoObjetoCusto(empenho, empresa, objeto, true));
        return;
    }
    if (DBEdit2->text().trimmed().isEmpty())
        return;
    const bool unificado = plano_contas_unificado == 1;
    // ObjetoCustoPermitido depends on the facts, so in unified mode they are reloaded for this
    // commitment first.
    if (unificado)
        verifica_conta_contabil(empenho);
    const FatosConta fatos = detalhe_.fatos ? *detalhe_.fatos : FatosConta{};
    if (!ObjetoCustoPermitido(objeto, empenho, empresa, unificado, fatos)) {
        MessageDlg(unificado ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido "
                                              "para o usuário, pode não estar ativo ou não pertencer a esta conta "
                                              "contábil! Verifique no cadastro de Conta Contábil!")
                             : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido "
                                              "para o usuário, pode não estar ativo ou não pertencer a este empenho! "
                                              "Verifique no cadastro de empenho!"),
                   mtWarning, {mbOK});
        DBEdit2->setFocus();
        platform::Abort();
    }
    custo.FieldByName("DESCRICAO_OBJETO_CUSTO")
        ->SetValue(korva::sql::Valor(
            QStringLiteral("SELECT descricao FROM korva_ger.objeto_custo WHERE codigo_objeto_custo = CAST(:objeto AS numeric)"),
            {{"objeto", objeto}}));
    L_Conta_Contabil->setText(ContaDoObjetoCusto(empenho, empresa, objeto, false));
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit()
{
    Query& custo = Custo();
    const QVariant codigo = custo.FieldByName("CODIGO_HISTORICO")->Value();
    // A blank code clears the description. The code is compared as text, so letters typed by
    // mistake find no row instead of failing in a numeric cast.
    custo.FieldByName("DESCRICAO_HISTORICO")
        ->SetValue(Vazio(codigo) ? QVariant()
                                 : korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_fis.historico "
                                                                    "WHERE codigo_historico::text = :codigo"),
                                                     {{"codigo", codigo.toString().trimmed()}}));
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick()
{
    if (DBEdit3->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Cadastre um empenho válido!"), mtInformation, {mbOK});
        DBEdit3->setFocus();
        platform::Abort();
    }
    // Normal mode leaves the whole save to the base class; the steps below are for goods returns
    // only.
    if (!(detalhe_.Devolucao && detalhe_.Devolucao())) {
        TF_DetailGrid2::B_GravaClick();
        return;
    }
    // Goods-return mode: the row is stored at once, without a transaction of its own.
    Query& custo = Custo();
    try {
        // Comes before Post, so an exception raised here stops the save while the row is still
        // being edited.
        ExecutaOnExit();
        custo.Post();
        custo.ApplyUpdates();
        custo.CommitUpdates();
    } catch (...) {
        // After a failure past Post the row is in Browse, so it is reopened for correction. The
        // rethrow keeps the form from reaching Close.
        if (custo.State() == DataSetState::Browse)
            custo.Edit();
        throw;
    }
    Close();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(CloseAction& action)
{
    if (!(detalhe_.Devolucao && detalhe_.Devolucao())) {
        TF_DetailGrid2::FormClose(action);
    } else if (MainTable && MainTable->CachedUpdates()
               && (MainTable->UpdatesPending() || korva::RegistroAlterado(MainTable))) {
        // Asked only in goods-return mode with cached updates on, when updates are pending or the
        // current record was altered. The null test on MainTable comes first, so a form never
        // bound closes quietly.
        if (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNo)
            == mrYes) {
            MainTable->Post();
            MainTable->ApplyUpdates();
            MainTable->CommitUpdates();
        }
    }
    // Runs on both paths, after any save above, so the totals are requested again from the caller.
    MostraTotais();
}
