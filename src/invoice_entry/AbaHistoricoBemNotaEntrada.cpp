/*
 * Runs the tab that lists and edits an invoice's notes about assets. Liga ties the query, grid,
 * buttons and dialog to the host window, and it has to run first because the invoice key is read
 * from that window's header. Abre reads the rows for that key. The click handlers pass the same
 * query to the dialog, while the query's own events fill a new row and check it before it is
 * posted.
 */
#include "src/invoice_entry/AbaHistoricoBemNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/invoice_entry/HistoricoEquipamentoNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "ui_AbaHistoricoBemNotaEntrada.h"

#include <QAction>
#include <QToolButton>

using platform::db::DataSet;
using namespace platform::ui;

namespace korva::nota_entrada {

TAbaHistoricoBemNotaEntrada::TAbaHistoricoBemNotaEntrada(QWidget* parent)
    : QWidget(parent), Q_HistoricoEquip(&BancoCompartilhado()), ui_(std::make_unique<Ui::TAbaHistoricoBemNotaEntrada>())
{
    ui_->setupUi(this);
    b_AdicionaHistorico = ui_->b_AdicionaHistorico;
    b_ModificaHist = ui_->b_ModificaHist;
    b_ExcluiHistorico = ui_->b_ExcluiHistorico;
    grd_HistoricoEquip = ui_->grd_HistoricoEquip;
}

TAbaHistoricoBemNotaEntrada::~TAbaHistoricoBemNotaEntrada() = default;

// Reads the header's current record at the moment of the call and keeps no copy, so the key
// follows the invoice shown. Liga must already have set detalhe_.
QVariant TAbaHistoricoBemNotaEntrada::Chave() const
{
    return detalhe_->CabecalhoNota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
}

// Meant to run once per tab: a second run would append the columns, menu actions and signal
// handlers again and create another dialog.
void TAbaHistoricoBemNotaEntrada::Liga(DetalheDasAbas& Detalhe)
{
    detalhe_ = &Detalhe;
    PreparaHistoricoEquip(Q_HistoricoEquip, Upd_HistoricoEquip);
    // A new row is tied to its invoice and given its own id as soon as it is inserted, so
    // BeforePost already finds both in place.
    Q_HistoricoEquip.AfterInsert = [this](DataSet& q) {
        q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(Chave());
        q.FieldByName("ID_HISTORICO_NOTA_EQUIPAMENTO")
            ->SetValue(RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO")));
    };
    // An asset that is not charged on this invoice stops the post here: the message is shown, the
    // focus goes to the asset and Abort leaves before OBSERVACAO is derived.
    Q_HistoricoEquip.BeforePost = [this](DataSet& q) {
        if (!BemLancadoNaNota(Chave(), q.FieldByName("ID_BEM")->Value())) {
            MessageDlg(QString::fromUtf8(kBemInvalidoGravacao), mtInformation, {mbOK});
            F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->FocaBem();
            platform::Abort();
        }
        // Two fields with similar names: OBSERVACOES holds the text entered, OBSERVACAO the form
        // of it that the grid shows. Deriving it at each post keeps the two in step.
        q.FieldByName("OBSERVACAO")->SetAsString(ObservacaoDaGrade(q.FieldByName("OBSERVACOES")->AsString()));
    };

    grd_HistoricoEquip->SetDataSource(&DS_HistoricoEquip);
    grd_HistoricoEquip->SetReadOnly(true);
    grd_HistoricoEquip->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    grd_HistoricoEquip->setAlternatingRowColors(true);
    const std::pair<const char*, const char*> colunas[] = {
        {"CODIGO_BEM", "Bem"}, {"DESCRICAO", "Descrição"}, {"OBSERVACAO", "Observação"}};
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = grd_HistoricoEquip->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    grd_HistoricoEquip->setContextMenuPolicy(Qt::ActionsContextMenu);
    const std::tuple<const char*, QKeySequence, QToolButton*> itens[] = {
        {"Adiciona", QKeySequence(Qt::Key_Insert), b_AdicionaHistorico},
        {"Modifica", QKeySequence(Qt::Key_Return), b_ModificaHist},
        {"Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), b_ExcluiHistorico}};
    // The entries click the buttons instead of calling the handlers. Since click() does nothing on
    // a disabled button, a shortcut obeys the same lock. WidgetShortcut limits the keys to a
    // focused grid, so Return keeps its usual meaning elsewhere in the window.
    for (const auto& [texto, atalho, botao] : itens) {
        auto* item = new QAction(QLatin1String(texto), grd_HistoricoEquip);
        item->setShortcut(atalho);
        item->setShortcutContext(Qt::WidgetShortcut);
        grd_HistoricoEquip->addAction(item);
        On(item, &QAction::triggered, [b = botao] { b->click(); });
    }
    On(grd_HistoricoEquip, &QAbstractItemView::doubleClicked, [this](const QModelIndex&) { b_ModificaHist->click(); });
    On(b_AdicionaHistorico, &QToolButton::clicked, [this] { b_AdicionaHistoricoClick(); });
    On(b_ModificaHist, &QToolButton::clicked, [this] { b_ModificaHistClick(); });
    On(b_ExcluiHistorico, &QToolButton::clicked, [this] { b_ExcluiHistoricoClick(); });

    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = CreateForm<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>(this);
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->Vincula(DS_HistoricoEquip, Detalhe);
}

void TAbaHistoricoBemNotaEntrada::Abre()
{
    // Closing first makes Open run the statement again with the new key.
    Q_HistoricoEquip.Close();
    Q_HistoricoEquip.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetValue(Chave());
    Q_HistoricoEquip.Open();
}

void TAbaHistoricoBemNotaEntrada::b_AdicionaHistoricoClick()
{
    if (!b_AdicionaHistorico->isEnabled())
        return;
    // The header is put into edit state because GravaAntesDaAba saves only a header that is being
    // edited. Saving it comes before the insert, so the note refers to a stored invoice.
    auto& cabecalho = detalhe_->CabecalhoNota();
    if (cabecalho.State() != platform::db::DataSetState::Edit && cabecalho.State() != platform::db::DataSetState::Insert)
        cabecalho.Edit();
    detalhe_->GravaAntesDaAba();
    if (!Q_HistoricoEquip.Active())
        Abre();
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(Q_HistoricoEquip);
}

void TAbaHistoricoBemNotaEntrada::b_ModificaHistClick()
{
    if (!b_ModificaHist->isEnabled() || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty())
        return;
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->AlteraRegistro(Q_HistoricoEquip);
    Abre();
}

void TAbaHistoricoBemNotaEntrada::b_ExcluiHistoricoClick()
{
    if (!b_ExcluiHistorico->isEnabled() || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty())
        return;
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->ExcluiRegistro(Q_HistoricoEquip);
}

}  // namespace korva::nota_entrada
