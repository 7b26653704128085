/*
 * Runs a window that edits one record of a dataset passed in by reference. NovoRegistro,
 * AlteraRegistro and ConsultaRegistro bind MainTable, prepare the control states and show the
 * window modally; the toolbar handlers or the question on closing then save through Grava. Saving
 * and deleting apply the cached updates and call OnCommit in one transaction. The geracao_
 * settings choose between variants of this flow, such as when the active control's exit handler
 * runs. SaveObjectsNow carries the request to park controls from AlteraRegistro to the next show
 * or activation.
 */
#include "src/foundation/forms/DetailGridBase.h"

#include "platform/db/SessaoPerdida.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Translator.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/DireitosTela.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/forms/TeclaEnter.h"

#include "ui_DetailGridBase.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <functional>

using platform::db::DataSetState;
using platform::db::Query;
using namespace platform::ui;

TDetailGridBase::TDetailGridBase(QObject* owner, const Geracao& geracao) : Form(owner), geracao_(geracao)
{
    SetKeyPreview(true);
    // The hook gets false after a save and true after a delete, in both cases before the
    // transaction commits.
    OnCommit = [](bool) {};
    OnCancel = [](bool) {};

    Ui::TDetailGridBase ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    PopupMenu1 = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu1"));
    korva::MontaAcoes(*this, *this, geracao_.moldura, ToolBar1, PopupMenu1);
    for (auto [botao, nome] : {std::pair{&B_Novo, "B_Novo"}, {&B_Grava, "B_Grava"}, {&B_Sair, "B_Sair"}})
        *botao = korva::BotaoDaBarra(*ToolBar1, nome);
    for (auto [item, nome] : {std::pair{&Novo1, "Novo1"}, {&Grava1, "Grava1"}, {&N1, "N1"}, {&Sair1, "Sair1"}})
        *item = korva::ItemDoMenu(*PopupMenu1, nome);

    // The item grids of descendants show it; its shortcuts act only there.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    auto itemGrade = [this](const QString& nome, const QString& caption, const QKeySequence& atalho) {
        auto* item = new QAction(caption, PopupMenu2);
        item->setObjectName(nome);
        item->setShortcut(atalho);
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PopupMenu2->addAction(item);
        return item;
    };
    Adiciona1 = itemGrade(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = itemGrade(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), geracao_.atalhoModifica);
    Exclui1 = itemGrade(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

QString TDetailGridBase::Texto(const QString& portugues) const
{
    return geracao_.traduzTextos ? Translate(portugues) : portugues;
}

platform::db::Database& TDetailGridBase::BancoDe(Query& tabela) const
{
    // A dataset without a database of its own uses the shared one, so a transaction can be opened
    // in either case.
    platform::db::Database* banco = tabela.GetDatabase();
    return banco ? *banco : korva::BancoCompartilhado();
}

void TDetailGridBase::LeDireitos()
{
    const korva::DireitosTela direitos = korva::LeDireitosTela();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TDetailGridBase::CancelaEdicaoPendente()
{
    if (MainTable && (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert))
        MainTable->Cancel();
}

void TDetailGridBase::NovoRegistro(Query& MTable)
{
    // With this option the new table is already bound while the rights are read; otherwise
    // MainTable keeps its earlier value until after Restaura.
    if (geracao_.vinculaAntesDosDireitos)
        MainTable = &MTable;
    LeDireitos();
    SavedStates.Restaura(*this);
    MainTable = &MTable;
    // Drops a request an earlier AlteraRegistro may have left, so the controls are not parked for
    // a new record.
    SaveObjectsNow = false;
    Novo();
    ShowModal();
    // Catches an edit that is still open when the window closes without a question, for example
    // because nothing was changed.
    CancelaEdicaoPendente();
}

void TDetailGridBase::AlteraRegistro(Query& MTable)
{
    MainTable = &MTable;
    LeDireitos();
    // A user who may change records gets back everything an earlier
    // view-only showing parked; one who may not keeps it parked.
    if (NO_Update)
        SavedStates.RestauraOnShow(*this);
    else
        SavedStates.Restaura(*this);
    // Must be set before ShowModal, because the show event reads it.
    SaveObjectsNow = NO_Update;
    Altera();
    ShowModal();
    CancelaEdicaoPendente();
}

// Puts the record in neither edit nor insert state; it only disables the save and new commands
// while the window is open.
void TDetailGridBase::ConsultaRegistro(Query& MTable)
{
    MainTable = &MTable;
    struct Estado {
        // Turns null if the object is destroyed while the window is open; habilita then matches
        // neither type and skips it.
        QPointer<QObject> objeto;
        bool enabled;
    };
    const std::vector<Estado> antes = {{B_Grava, B_Grava->isEnabled()},
                                       {B_Novo, B_Novo->isEnabled()},
                                       {Grava1, Grava1->isEnabled()},
                                       {Novo1, Novo1->isEnabled()}};
    auto habilita = [](QObject* objeto, bool enabled) {
        if (auto* botao = qobject_cast<QToolButton*>(objeto))
            botao->setEnabled(enabled);
        else if (auto* item = qobject_cast<QAction*>(objeto))
            item->setEnabled(enabled);
    };
    for (const Estado& estado : antes)
        habilita(estado.objeto, false);
    auto devolve = [&] {
        // Without consultaRestauraEstado all four commands come out enabled, even one that was
        // disabled before.
        for (const Estado& estado : antes)
            habilita(estado.objeto, geracao_.consultaRestauraEstado ? estado.enabled : true);
    };
    try {
        ShowModal();
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

void TDetailGridBase::Novo() { MainTable->Insert(); }

void TDetailGridBase::Altera() { MainTable->Edit(); }

void TDetailGridBase::Cancela() { MainTable->CancelUpdates(); }

namespace {

// Runs a save's work and the commit hook in one transaction of the dataset's
// database. On failure the save's own error goes on, after the rollback and
// the window's recovery step (whose own failures are dropped).
void GravaEmTransacao(platform::db::Database& banco, const std::function<void()>& trabalho,
                      const std::function<void()>& recupera)
{
    try {
        // Declared inside the try block so that unwinding destroys it before the catch block runs;
        // declared outside, the recovery would start with the failed transaction still open.
        platform::db::Transaction transacao(banco);
        trabalho();
        transacao.Commit();
    } catch (...) {
        try {
            recupera();
        } catch (...) {
        }
        // The inner handler has ended by now, so this rethrows the save's error and not one from
        // the recovery.
        throw;
    }
}

}  // namespace

// The hook runs after the updates are applied but before the commit, so its exception undoes the
// save as well. On failure Altera asks for edit mode again, so the user can correct the record and
// retry.
void TDetailGridBase::Grava()
{
    if (geracao_.gravaExecutaOnExit)
        ExecutaOnExit();
    GravaEmTransacao(
        BancoDe(*MainTable),
        [this] {
            MainTable->Post();
            MainTable->ApplyUpdates();
            if (OnCommit)
                OnCommit(false);
        },
        [this] { Altera(); });
    // An exception above skips this line, so cached changes are not accepted after a rollback.
    MainTable->CommitUpdates();
}

// Asks nothing itself. If the delete, the update or the hook fails, Cancela drops the cached
// deletion.
void TDetailGridBase::ExcluiConfirmado(Query& MTable)
{
    MainTable = &MTable;
    GravaEmTransacao(
        BancoDe(*MainTable),
        [this] {
            MainTable->Delete();
            MainTable->ApplyUpdates();
            if (OnCommit)
                OnCommit(true);
        },
        [this] { Cancela(); });
    MainTable->CommitUpdates();
}

// Makes the active control write its text and runs its exit handler once, then gives the focus
// back. Unless onExitQualquerControle is set, only a DBEdit is treated this way.
void TDetailGridBase::ExecutaOnExit()
{
    QWidget* ativo = ActiveControl();
    auto* edit = qobject_cast<DBEdit*>(ativo);
    if (!ativo || (!edit && !geracao_.onExitQualquerControle))
        return;
    // The handler may destroy the control, and these pointers then turn null and are skipped.
    QPointer<QWidget> lembrado(ativo);
    QPointer<DBEdit> editLembrado(edit);
    std::function<void()> handler;
    if (edit) {
        // Taken out of the control so that losing the focus below does not run it a second time.
        handler = std::move(edit->OnExit);
        // A moved-from std::function has an unspecified content, so it is emptied explicitly.
        edit->OnExit = nullptr;
    }
    auto devolve = [&] {
        if (editLembrado)
            editLembrado->OnExit = handler;
        if (lembrado && lembrado->isEnabled() && lembrado->isVisible() && lembrado->focusPolicy() != Qt::NoFocus)
            lembrado->setFocus(Qt::OtherFocusReason);
    };
    try {
        // Leaving the control writes its text into the field.
        SetActiveControl(nullptr);
        if (handler)
            handler();
    } catch (...) {
        // A handler that rejects the value by throwing still gets its place and the focus back,
        // and the exception then stops the save.
        devolve();
        throw;
    }
    devolve();
}

void TDetailGridBase::B_NovoClick()
{
    // The exit handler runs either here or inside Grava, depending on the setting, and not in
    // both.
    if (!geracao_.gravaExecutaOnExit)
        ExecutaOnExit();
    Grava();
    Novo();
    // The window stays open, so the show hook is called by hand for the next record.
    if (OnShow)
        OnShow();
}

void TDetailGridBase::B_GravaClick()
{
    if (!geracao_.gravaExecutaOnExit)
        ExecutaOnExit();
    Grava();
    // A failed save throws past this call, so the window stays open.
    Close();
}

void TDetailGridBase::B_SairClick() { Close(); }

// The menu items click their buttons, so a disabled button also stops its menu command.
void TDetailGridBase::Sair1Click() { B_Sair->click(); }

void TDetailGridBase::Grava1Click() { B_Grava->click(); }

void TDetailGridBase::Novo1Click() { B_Novo->click(); }

void TDetailGridBase::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible() &&
        FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TDetailGridBase::showEvent(QShowEvent* event)
{
    // The window's own show handlers run first; what they enable is then parked.
    Form::showEvent(event);
    EstacionaSeSolicitado();
}

void TDetailGridBase::FormActivate() { EstacionaSeSolicitado(); }

void TDetailGridBase::EstacionaSeSolicitado()
{
    // Show and activation both come here; clearing the flag below makes the parking happen once
    // for each request.
    if (!SaveObjectsNow)
        return;
    // The exit commands are exempt so that a view-only window can still be closed.
    SavedStates.Estaciona(*this, {B_Sair, Sair1});
    SaveObjectsNow = false;
}

void TDetailGridBase::FormKeyPress(QChar& key) { korva::TrataTeclaEnter(korva::RegraEnter::B, *this, key); }

void TDetailGridBase::FormClose(CloseAction& action)
{
    // A user who may not change records is not asked anything on closing.
    if (!MainTable || NO_Update)
        return;
    // A dead session can save nothing: the edits are dropped without asking.
    if (MainTable->GetDatabase() && platform::db::SessaoPerdida(*MainTable->GetDatabase())) {
        CancelaEdicaoPendente();
        if (MainTable->CachedUpdates() && MainTable->Active())
            MainTable->CancelUpdates();
        return;
    }
    // Runs before the test for changes, because text still in the active control may be what
    // alters the record.
    if (geracao_.fechamentoExecutaOnExit &&
        (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert))
        ExecutaOnExit();
    // Looks at both the updates already cached and the record still being edited, which may not be
    // posted yet.
    if (!MainTable->CachedUpdates() || !(MainTable->UpdatesPending() || korva::RegistroAlterado(MainTable)))
        return;
    switch (MessageDlg(Texto(QStringLiteral("Dados alterados. Deseja gravar o registro?")), mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        Grava();  // a failure keeps the window open
        break;
    case mrNo:
        Cancela();
        break;
    default:
        // Cancel, or closing the question, keeps the window open with its edits.
        action = caNone;
        break;
    }
}
