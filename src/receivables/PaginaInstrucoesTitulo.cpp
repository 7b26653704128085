/*
 * Manages the instructions of a title inside its detail window: a read-only grid, three buttons
 * and a dialog that does the editing. The page and the window's MainTable depend on each other,
 * since an instruction can change the title. The handlers for adding and changing therefore save
 * an open title first, and all three put it back into edit mode at the end. Dataset events fill
 * new rows, run the rules before a post or a delete and keep the buttons in step with the current
 * row. LigaDataset installs those events once, and Abre reads the rows of the title on show.
 */
#include "src/receivables/PaginaInstrucoesTitulo.h"

#include "platform/core/Decimal.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/receivables/RegrasInstrucaoTitulo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "src/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "src/records/receivables/InstrucaoTitulo.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace platform::ui;
using platform::db::DataSetState;
namespace tr_ = korva::titulo_receber;

namespace {

// The title's instructions with their kind, creator, remittance and return.
const char* const kSQLInstrucao = R"SQL(SELECT /*PRG #4050*/ it.sequencial_instrucao_receber,
       it.sequencial_titulo_receber, it.codigo_instrucao_cobranca, it.data, it.data_criacao, it.usuario,
       it.usuario_criacao AS username, it.complemento, it.observacao,
       substr(it.observacao, 1, 250) AS observacao_mostrar, it.situacao_aprovacao, it.id_boletim_ocorrencia_dev,
       it.sequencial_remessa, rm.numero_remessa, rm.data AS data_remessa,
       it.sequencial_retorno, rt.data AS data_retorno,
       vi.usuario AS usuario_visto, to_char(vi.data, 'DD/MM/YYYY HH24:MI:SS') AS data_visto,
       ap.usuario AS usuario_aprovacao, to_char(ap.data, 'DD/MM/YYYY HH24:MI:SS') AS data_aprovacao,
       ic.descricao, coalesce(ic.necessita_aprovacao, 0) AS necessita_aprovacao, ic.campo_modificacao,
       it.versao_registro
  FROM korva_fin.instrucao_titulo it
  LEFT JOIN korva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
  LEFT JOIN korva_fin.remessa rm ON rm.sequencial_remessa = it.sequencial_remessa
  LEFT JOIN korva_fin.retorno rt ON rt.sequencial_retorno = it.sequencial_retorno
  LEFT JOIN LATERAL (SELECT a.usuario, a.data FROM korva_fin.titulo_pagar_aprovacao a
                      WHERE a.sequencial_instrucao_receber = it.sequencial_instrucao_receber AND a.tipo = 'V'
                      ORDER BY a.data DESC LIMIT 1) vi ON TRUE
  LEFT JOIN LATERAL (SELECT a.usuario, a.data FROM korva_fin.titulo_pagar_aprovacao a
                      WHERE a.sequencial_instrucao_receber = it.sequencial_instrucao_receber AND a.tipo = 'A'
                      ORDER BY a.data DESC LIMIT 1) ap ON TRUE
 WHERE it.sequencial_titulo_receber = :SEQUENCIAL
 ORDER BY it.data_criacao, it.sequencial_instrucao_receber)SQL";

// Text made of blanks counts as empty, just like null, so a remittance or return number of spaces
// does not lock a row.
bool Vazio(const platform::db::Field* campo) { return campo->IsNull() || campo->AsString().trimmed().isEmpty(); }

}  // namespace

// The detail window is the QObject parent and deletes this object; it is also held by reference,
// so it must exist for as long as the page is used. The widgets belong to `pagina`.
PaginaInstrucoesTitulo::PaginaInstrucoesTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, QWidget& pagina)
    : QObject(&detalhe), detalhe_(detalhe)
{
    auto* layout = new QVBoxLayout(&pagina);
    Grid = new DBGrid(&pagina);
    Grid->setObjectName(QStringLiteral("GridInstrucao"));
    layout->addWidget(Grid);
    auto* botoes = new QHBoxLayout;
    b_add_instrucao = new QPushButton(QStringLiteral("Adiciona"), &pagina);
    b_add_instrucao->setObjectName(QStringLiteral("b_add_instrucao"));
    b_mod_Instrucao = new QPushButton(QStringLiteral("Modifica"), &pagina);
    b_mod_Instrucao->setObjectName(QStringLiteral("b_mod_Instrucao"));
    b_del_instrucao = new QPushButton(QStringLiteral("Exclui"), &pagina);
    b_del_instrucao->setObjectName(QStringLiteral("b_del_instrucao"));
    for (QPushButton* b : {b_add_instrucao, b_mod_Instrucao, b_del_instrucao})
        botoes->addWidget(b);
    botoes->addStretch();
    layout->addLayout(botoes);

    Grid->SetDataSource(&DS_Instrucao);
    Grid->SetReadOnly(true);
    Grid->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    const std::pair<const char*, const char*> colunas[] = {
        {"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave"}, {"DATA", "Data"}, {"USERNAME", "Usuário"},
        {"CODIGO_INSTRUCAO_COBRANCA", "Instrução"}, {"DESCRICAO", "Descrição"}, {"COMPLEMENTO", "Complemento"},
        {"OBSERVACAO_MOSTRAR", "Observação"}, {"NUMERO_REMESSA", "Remessa"}, {"SEQUENCIAL_RETORNO", "Retorno"},
        {"DATA_REMESSA", "Data Remessa"}, {"DATA_RETORNO", "Data Retorno"}, {"USUARIO_VISTO", "Usuário Visto"},
        {"DATA_VISTO", "Data Visto"}, {"USUARIO_APROVACAO", "Usuário Aprovação"},
        {"DATA_APROVACAO", "Data Aprovação"}, {"DATA_CRIACAO", "Data Criação"}};
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = Grid->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    Grid->OnTitleClick = [this](GridColumn& coluna) { OrdenaPorColuna(Grid, coluna); };

    // The grid's menu presses the buttons, only while they are enabled.
    Adiciona1 = new QAction(QStringLiteral("Adiciona"), Grid);
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Exclui1 = new QAction(QStringLiteral("Exclui"), Grid);
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (const std::pair<QAction*, QPushButton*>& entrada :
         {std::pair<QAction*, QPushButton*>{Adiciona1, b_add_instrucao}, {Exclui1, b_del_instrucao}}) {
        QAction* acao = entrada.first;
        QPushButton* botao = entrada.second;
        // The shortcut works while the grid itself has the focus, so Insert and Ctrl+Delete keep
        // their usual meaning in the window's edit fields.
        acao->setShortcutContext(Qt::WidgetShortcut);
        Grid->addAction(acao);
        // Going through click keeps a single path: the menu and the shortcut reach the same
        // handler as the button, with the same checks.
        On(acao, &QAction::triggered, [botao] {
            if (botao->isEnabled())
                botao->click();
        });
    }
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);

    On(b_add_instrucao, &QPushButton::clicked, this, &PaginaInstrucoesTitulo::b_add_instrucaoClick);
    On(b_mod_Instrucao, &QPushButton::clicked, this, &PaginaInstrucoesTitulo::b_mod_InstrucaoClick);
    On(b_del_instrucao, &QPushButton::clicked, this, &PaginaInstrucoesTitulo::b_del_instrucaoClick);
    // A double-click reads the note and does not edit the row; changes start from the button.
    On(Grid, &QAbstractItemView::doubleClicked, [this] { MostraObservacao(); });
    // Comes last because the events it installs switch the buttons and Exclui1, which must exist
    // by then.
    LigaDataset();
}

PaginaInstrucoesTitulo::~PaginaInstrucoesTitulo() = default;

void PaginaInstrucoesTitulo::LigaDataset()
{
    Q_Instrucao.SetDatabase(&Data_Base());
    Q_Instrucao.SQL().SetText(QString::fromUtf8(kSQLInstrucao));
    korva::registros::InstrucoesTitulo::PreparaInstrucoesTitulo(Upd_Instrucao);
    Q_Instrucao.UpdateObject = &Upd_Instrucao;
    Q_Instrucao.SetCachedUpdates(true);
    // The display format is applied after each open, when the fields of the result are there to
    // receive it.
    Q_Instrucao.AfterOpen = [this](platform::db::DataSet& q) {
        q.FieldByName("DATA")->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
        AtualizaBotoes();
    };
    Q_Instrucao.AfterScroll = [this](platform::db::DataSet&) { AtualizaBotoes(); };
    Q_Instrucao.AfterPost = [this](platform::db::DataSet&) { detalhe_.MostraCifrasMoedaNacional(); };
    // Fills what the user does not enter. The server's time is read once, so DATA and DATA_CRIACAO
    // start out identical, and the title's key comes from the detail window's current row.
    Q_Instrucao.AfterInsert = [this](platform::db::DataSet& q) {
        const QDateTime agora = korva::RetornaDataServidor();
        q.FieldByName("SEQUENCIAL_INSTRUCAO_RECEBER")
            ->SetValue(korva::RetornaSequencial(QStringLiteral("korva_fin.sq_instrucao_titulo")));
        q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(detalhe_.MainTable->FieldByName("CHAVE")->Value());
        // USUARIO holds the numeric code and USERNAME the name the grid displays, so both are set
        // for the new row to read properly before it is fetched again.
        q.FieldByName("USUARIO")->SetAsInteger(korva::RetornaCodigoUsuario());
        q.FieldByName("USERNAME")->SetAsString(korva::RetornaUsuario());
        q.FieldByName("DATA")->SetAsDateTime(agora);
        q.FieldByName("DATA_CRIACAO")->SetAsDateTime(agora);
    };
    Q_Instrucao.BeforePost = [this](platform::db::DataSet& q) {
        // May be null, as the dialog is created on first use. The complement then counts as not
        // editable and the callback below moves no focus.
        TF_Titulo_Receber_Novo_Detalhe_Instrucao* d = F_Titulo_Receber_Novo_Detalhe_Instrucao;
        tr_::LinhaInstrucao linha{q.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value(),
                                  q.FieldByName("COMPLEMENTO")->AsString(),
                                  q.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value(),
                                  d && d->DBEdit2->isEnabled() && !d->DBEdit2->isReadOnly()};
        // The rule gets the focus change as a callback and decides itself when to run it. A
        // disabled field cannot take the focus, hence the check.
        tr_::VerificaInstrucaoAntesDeGravar(linha, [d] {
            if (d && d->DBEdit1->isEnabled())
                d->DBEdit1->setFocus();
        });
        // The select cuts this column to 250 characters. Copying the note into it here lets the
        // grid show the new text before the rows are read again.
        q.FieldByName("OBSERVACAO_MOSTRAR")->SetAsString(q.FieldByName("OBSERVACAO")->AsString());
    };
    // Judges the row by its own fields and needs nothing from the page, so it applies to any
    // delete on this dataset, whichever way it was started.
    Q_Instrucao.BeforeDelete = [](platform::db::DataSet& q) {
        tr_::VerificaExclusaoInstrucao({q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value(),
                                        q.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value(),
                                        q.FieldByName("DATA_CRIACAO")->AsDateTime(),
                                        q.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value()});
    };
}

void PaginaInstrucoesTitulo::Abre()
{
    Q_Instrucao.Close();
    // The key is taken from MainTable at this moment, so call Abre again when the window moves to
    // another title.
    Q_Instrucao.ParamByName(QStringLiteral("SEQUENCIAL"))->SetValue(detalhe_.MainTable->FieldByName("CHAVE")->Value());
    Q_Instrucao.Open();
    AtualizaBotoes();
}

// Describes the current row to a rule function and applies its answer. It runs after each open and
// each scroll, and the handlers call it again where the rows may have changed. The add button is
// not touched here.
void PaginaInstrucoesTitulo::AtualizaBotoes()
{
    tr_::LinhaAtual linha;
    // Active is tested first, so a closed query is not asked for its rows and counts as having
    // none.
    linha.existe = Q_Instrucao.Active() && !Q_Instrucao.IsEmpty();
    if (linha.existe) {
        linha.temRetorno = !Vazio(Q_Instrucao.FieldByName("SEQUENCIAL_RETORNO"));
        linha.temRemessa = !Vazio(Q_Instrucao.FieldByName("SEQUENCIAL_REMESSA"));
        linha.necessitaAprovacao = Q_Instrucao.FieldByName("NECESSITA_APROVACAO")->AsInteger() == 1;
        linha.situacaoAprovacao = Q_Instrucao.FieldByName("SITUACAO_APROVACAO")->AsString();
    }
    // The configuration is read when there is a row to judge; without one, 0 is passed along with
    // the defaults of `linha`.
    const tr_::BotoesInstrucao botoes = tr_::EstadoBotoesInstrucao(
        linha, linha.existe ? korva::RetornaConfig(QStringLiteral("aprovacao_pagamento")).toInt() : 0);
    b_del_instrucao->setEnabled(botoes.exclui);
    Exclui1->setEnabled(botoes.exclui);
    b_mod_Instrucao->setEnabled(botoes.modifica);
}

// The dialog is created once, as a child of the detail window, and reused. The two state flags are
// copied on each call, so call this right before the dialog opens and after any save or switch to
// edit mode; earlier, they would describe a state the title has already left.
void PaginaInstrucoesTitulo::PreparaDialogo()
{
    if (!F_Titulo_Receber_Novo_Detalhe_Instrucao) {
        F_Titulo_Receber_Novo_Detalhe_Instrucao = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(&detalhe_);
        F_Titulo_Receber_Novo_Detalhe_Instrucao->Vincula(DS_Instrucao);
    }
    const DataSetState estado = detalhe_.MainTable->State();
    F_Titulo_Receber_Novo_Detalhe_Instrucao->tituloInserindo = estado == DataSetState::Insert;
    F_Titulo_Receber_Novo_Detalhe_Instrucao->tituloEditando = estado == DataSetState::Edit;
    // The title is read again inside the dialog's transaction, after the
    // instruction reached the database and before the commit.
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool exclusao) {
        detalhe_.RecarregaTituloReceber(exclusao);
    };
}

void PaginaInstrucoesTitulo::PoeTituloEmEdicao()
{
    // A title being inserted or edited is left as it is, so its pending values are not disturbed.
    if (detalhe_.MainTable->State() == DataSetState::Browse)
        detalhe_.MainTable->Edit();
}

// Saves pending changes of the title, lets the dialog add the instruction, then brings title, grid
// and buttons up to date. `t` refers to MainTable itself, so after the dialog it reads the values
// the commit callback loaded.
void PaginaInstrucoesTitulo::b_add_instrucaoClick()
{
    platform::db::Query& t = *detalhe_.MainTable;
    if (t.State() == DataSetState::Edit || t.State() == DataSetState::Insert) {
        // Without changes there is nothing to save, and a title flagged `titulo_devolucao` is not
        // saved here even when it has some.
        if (!detalhe_.titulo_devolucao && korva::RegistroAlterado(&t))
            detalhe_.Grava();
        PoeTituloEmEdicao();
    }
    PreparaDialogo();
    try {
        F_Titulo_Receber_Novo_Detalhe_Instrucao->NovoRegistro(Q_Instrucao);
    } catch (...) {
        // Even when adding fails, the title's fields and edit mode are restored, so the window
        // stays usable; the exception then goes on to the caller.
        detalhe_.AplicaCamposDaInstrucao();
        PoeTituloEmEdicao();
        throw;
    }
    // Tested after the dialog because the new instruction may have lowered the title's value. An
    // updated value of 0.00 sets the flag, 0.01 does not, and nothing in this handler clears it.
    if (t.FieldByName("VALOR_ATUALIZADO")->AsDecimal() == platform::Decimal())
        detalhe_.gerou_abatimento_integral = 1;
    // Read again because the insert event does not fill the columns joined from other tables, such
    // as the description of the kind.
    korva::ReabreQuery(Q_Instrucao);
    AtualizaBotoes();
    detalhe_.AplicaCamposDaInstrucao();
    PoeTituloEmEdicao();
}

void PaginaInstrucoesTitulo::b_mod_InstrucaoClick()
{
    platform::db::Query& t = *detalhe_.MainTable;
    if (t.State() == DataSetState::Edit || t.State() == DataSetState::Insert) {
        // Saves an open title without asking whether it changed, unlike the add handler.
        detalhe_.Grava();
        PoeTituloEmEdicao();
    }
    PreparaDialogo();
    F_Titulo_Receber_Novo_Detalhe_Instrucao->AlteraRegistro(Q_Instrucao);
    PoeTituloEmEdicao();
}

void PaginaInstrucoesTitulo::b_del_instrucaoClick()
{
    if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty())
        return;
    // The right to delete is checked before the dialog is prepared; the rules about the row itself
    // follow later, in BeforeDelete.
    tr_::VerificaDireitoExcluirInstrucao(Q_Instrucao.FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value());
    PreparaDialogo();
    F_Titulo_Receber_Novo_Detalhe_Instrucao->ExcluiRegistro(Q_Instrucao);
    // The current row is now another one, or there is none, so the buttons must be judged anew.
    AtualizaBotoes();
    detalhe_.AplicaCamposDaInstrucao();
    PoeTituloEmEdicao();
}

void PaginaInstrucoesTitulo::MostraObservacao()
{
    if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty())
        return;
    // Takes the full note and not the shortened column of the grid. An empty note opens no window.
    const QString observacao = Q_Instrucao.FieldByName("OBSERVACAO")->AsString();
    if (observacao.isEmpty())
        return;
    // Created without an owner, so the unique_ptr deletes the window once ShowModal returns or
    // throws.
    const std::unique_ptr<TF_Titulo_Receber_Novo_Observacao_Instrucao> janela(
        CreateForm<TF_Titulo_Receber_Novo_Observacao_Instrucao>());
    janela->Mostra(observacao);
    janela->ShowModal();
}
