#pragma once

#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/EstadosSomenteLeitura.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include <functional>

class QAction;
class QMenu;
class QToolButton;

// What the two generations of detail windows share: a modal dialog that
// edits the current record of its list window's query (MainTable), saves it
// with the cached updates applied inside a transaction of the shared
// connection, asks before dropping changes, and shows the record without
// anything that could save it when the user may not change records.
//
// A descendant builds its controls below the toolbar (`layout()`), binds
// them to the list's data source, sets FirstTabField, and may install
// OnCommit to write more rows inside the save's transaction (or raise to
// undo the whole save).
class TDetailGridBase : public platform::ui::Form, public korva::ComandosJanela {
    Q_OBJECT

public:
    using Hook = std::function<void(bool Exclusao)>;

    // How a generation differs.
    struct Geracao {
        // Which rows of the base windows' commands it carries.
        korva::Moldura moldura = korva::Detalhe2;
        QKeySequence atalhoModifica;
        // The save runs ExecutaOnExit itself (older) or its buttons do (cx).
        bool gravaExecutaOnExit = true;
        // ExecutaOnExit takes the focus from any control (cx) or only from a data edit.
        bool onExitQualquerControle = false;
        // NovoRegistro binds MainTable before reading the rights (cx).
        bool vinculaAntesDosDireitos = false;
        // ConsultaRegistro gives the four back their earlier state (cx) or enables them.
        bool consultaRestauraEstado = false;
        // FormClose lets an edit write its value before deciding (cx).
        bool fechamentoExecutaOnExit = false;
        // Texts shown in the active language (cx string table).
        bool traduzTextos = false;
    };

    // The caller's query: a new record is inserted into it, or its current
    // record is edited, shown or deleted. It stays the caller's.
    void NovoRegistro(platform::db::Query& MTable);
    void AlteraRegistro(platform::db::Query& MTable);
    // Shows the current record with the save buttons and their menu items
    // disabled; no rights are read and nothing is cancelled afterwards.
    void ConsultaRegistro(platform::db::Query& MTable);

    virtual void Novo();  // Insert on MainTable
    void Altera();        // Edit on MainTable
    // Post, ApplyUpdates, OnCommit(false) and Commit, in the connection's
    // transaction (one is started when none is open). On a failure the
    // transaction is rolled back, the record goes back to edit state with
    // the typed values and the error goes on. Afterwards the cached changes
    // count as applied.
    virtual void Grava();
    // Drops every cached change of MainTable.
    void Cancela();
    // Lets the focused data edit write its value and run its exit handler
    // before a save.
    void ExecutaOnExit();

    void B_NovoClick() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    // The menu items click their buttons.
    void Sair1Click() override;
    void Grava1Click();
    void Novo1Click();

    platform::db::Query* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Called inside the transaction of the save (false) or of the delete
    // (true), after the database received the changes and before the commit.
    Hook OnCommit;
    // For descendants; the base never calls it.
    Hook OnCancel;
    // For descendants; the base does not use it.
    int ButtonResult = 0;

    // View-only mode requested: park the window's states at the next showing.
    bool SaveObjectsNow = false;
    EstadosSomenteLeitura SavedStates;
    int SavedObjectsCount() const { return SavedStates.SavedObjectsCount(); }

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Sair1 = nullptr;
    // For the item grids of descendants; no behaviour in the base.
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

protected:
    TDetailGridBase(QObject* owner, const Geracao& geracao);

    void FormShow() override;
    void FormActivate() override;
    void FormKeyPress(QChar& key) override;
    void FormClose(platform::ui::CloseAction& action) override;
    void showEvent(QShowEvent* event) override;

    // Deletes the current record of MTable in a transaction after the
    // question was answered (the answer is the caller's).
    void ExcluiConfirmado(platform::db::Query& MTable);
    QString Texto(const QString& portugues) const;

private:
    void LeDireitos();
    void EstacionaSeSolicitado();
    platform::db::Database& BancoDe(platform::db::Query& tabela) const;
    void CancelaEdicaoPendente();

    Geracao geracao_;
};
