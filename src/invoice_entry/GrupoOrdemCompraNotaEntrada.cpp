/*
 * Runs the purchase-order group of the invoice window: a read-only grid of linked orders, buttons
 * to add and remove links, and the requester field. Invoice data is not kept here but read from
 * the header each time it is needed. Adding a link saves the header, reads the links again and
 * opens the subform, which can call back to bring the orders' totals into the header; the header
 * is then saved a second time.
 */
#include "src/invoice_entry/GrupoOrdemCompraNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/CamposCabecalhoNota.h"
#include "src/invoice_entry/TeclaF3.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include <QAction>
#include <QToolButton>

using platform::db::DataSet;
using platform::ui::mbNo;
using platform::ui::mbOK;
using platform::ui::mbYes;
using platform::ui::MessageDlg;
using platform::ui::mrNo;

namespace korva::nota_entrada {

namespace {

const std::pair<const char*, const char*> kColunas[] = {{"ANO_ORDEM_COMPRA", "Ano"},
                                                        {"NUMERO_ORDEM_COMPRA", "Número"},
                                                        {"CODIGO_EMPENHO", "Conta Contábil"},
                                                        {"PRAZO_PAGAMENTO", "Prazo Pagamento"}};

// The menu item clicks the button instead of calling the handler, so a disabled button also blocks
// the menu, because Qt ignores click() on it. Without a button the item exists but is hidden and
// disabled.
void AdicionaItem(platform::ui::DBGrid* grade, const QString& texto, QToolButton* botao)
{
    auto* item = new QAction(texto, grade);
    grade->addAction(item);
    if (botao)
        platform::ui::On(item, &QAction::triggered, [botao] { botao->click(); });
    else {
        item->setVisible(false);
        item->setEnabled(false);
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so the query exists before Ordens
// takes it. detalhe_ comes after Ordens, so the lambda that calls Nota() must not run while Ordens
// is being constructed. Cabecalho and GravaCabecalho are called without a test and must be set;
// AposVincular and ReabreItens may be empty.
GrupoOrdemCompraNotaEntrada::GrupoOrdemCompraNotaEntrada(QWidget& Janela, Detalhe detalhe, const Controles& controles)
    : Q_Ordem_Compra_Entregue(&BancoCompartilhado()),
      Ordens(Q_Ordem_Compra_Entregue, [this] { return Nota(); }),
      detalhe_(std::move(detalhe)),
      controles_(controles)
{
    Q_Ordem_Compra_Entregue.AfterOpen = [](DataSet& d) {
        if (auto* valor = d.FindField(QStringLiteral("VALOR_TOTAL")))
            valor->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    auto* grade = controles_.grade;
    grade->SetDataSource(&DS_Ordem_Compra_Entregue);
    grade->SetReadOnly(true);
    grade->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        auto* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    // With this policy Qt builds the context menu from the grid's own actions, so the items added
    // below need no separate menu.
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    AdicionaItem(grade, QStringLiteral("Adiciona"), controles_.adiciona);
    AdicionaItem(grade, QStringLiteral("Modifica"), nullptr);
    AdicionaItem(grade, QStringLiteral("Exclui"), controles_.exclui);
    controles_.adiciona->setToolTip(QStringLiteral("Adiciona registro "));
    controles_.exclui->setToolTip(QStringLiteral("Exclui registro "));
    platform::ui::On(controles_.adiciona, &QToolButton::clicked, [this] { b_add_ordemClick(); });
    platform::ui::On(controles_.exclui, &QToolButton::clicked, [this] { b_exclui_ordemClick(); });
    platform::ui::On(controles_.pesquisaSolicitante, &QToolButton::clicked, [this] { b_solicitanteClick(); });
    controles_.solicitante->OnExit = [this] { DBEdit11Exit(); };
    LigaF3(controles_.solicitante, controles_.pesquisaSolicitante);

    // The subform is created under the detail window and is not deleted by this class. It receives
    // the data source, Ordens and a callback on this, so the group must live as long as the
    // subform can use them.
    Subform = platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Ordem_Novo>(&Janela);
    Subform->Vincula(DS_Ordem_Compra_Entregue, Ordens,
                     {detalhe_.GeraItens, detalhe_.ReabreItens, [this] { atualizaDados(); }});
}

GrupoOrdemCompraNotaEntrada::~GrupoOrdemCompraNotaEntrada() = default;

// A column the header query lacks gives an invalid value, or empty text for the two CGC fields,
// instead of an error.
NotaDasOrdens GrupoOrdemCompraNotaEntrada::Nota() const
{
    const platform::db::Query& n = detalhe_.Cabecalho();
    auto valor = [&n](const char* coluna) {
        const auto* campo = n.FindField(QLatin1String(coluna));
        return campo ? campo->Value() : QVariant();
    };
    return {valor("SEQUENCIAL_NOTA_ENTRADA"), valor("CODIGO_EMPRESA"),        valor("CGC_MATRIZ").toString(),
            valor("CGC_FORNECEDOR").toString(), valor("DATA_EMISSAO"), valor("SEQUENCIAL_CATEGORIA_ENTRADA")};
}

void GrupoOrdemCompraNotaEntrada::Abre() { Ordens.Abre(); }

void GrupoOrdemCompraNotaEntrada::b_add_ordemClick()
{
    // The method is public and can be called without the button, so the button's state is tested
    // again here.
    if (!controles_.adiciona->isEnabled())
        return;
    // The question appears only when the invoice already has items, and No aborts before anything
    // is saved.
    if (korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA LIMIT 1)SQL"),
                      {{"SEQUENCIAL_NOTA_ENTRADA", Nota().chave}})
            .isValid()
        && MessageDlg(QStringLiteral("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"),
                      platform::ui::mtConfirmation, {mbYes, mbNo})
               == mrNo)
        platform::Abort();
    // The order matters: the header is saved before its links are read by key, and the check for a
    // second order then works on fresh rows before the subform opens.
    detalhe_.GravaCabecalho();
    Abre();
    Ordens.VerificaSegundaOrdem();
    Subform->NovoRegistro(Q_Ordem_Compra_Entregue);
    if (detalhe_.AposVincular)
        detalhe_.AposVincular();
    // The second save stores what the linking changed in the header, such as the orders' totals.
    detalhe_.GravaCabecalho();
}

void GrupoOrdemCompraNotaEntrada::b_exclui_ordemClick()
{
    if (!controles_.exclui->isEnabled() || !Q_Ordem_Compra_Entregue.Active() || Q_Ordem_Compra_Entregue.IsEmpty())
        return;
    Subform->ExcluiRegistro(Q_Ordem_Compra_Entregue);
}

void GrupoOrdemCompraNotaEntrada::atualizaDados()
{
    platform::db::Query& cabecalho = detalhe_.Cabecalho();
    // Fields can be written only in insert or edit state. A header already in one of them is left
    // there, so the user's pending changes survive; nothing is saved here.
    if (cabecalho.State() != platform::db::DataSetState::Insert && cabecalho.State() != platform::db::DataSetState::Edit)
        cabecalho.Edit();
    AplicaTotaisDasOrdens(cabecalho, Ordens.Totais(), detalhe_.SaiDoDesconto, detalhe_.SaiDasDespesas);
}

// Whether the invoice already has items is not tested here, so the caller must do it before asking
// for the generation.
void GrupoOrdemCompraNotaEntrada::GeraItensDaPagina()
{
    Ordens.GeraItensDeTodas();
    if (detalhe_.ReabreItens)
        detalhe_.ReabreItens();
}

void GrupoOrdemCompraNotaEntrada::b_solicitanteClick()
{
    // The search window is shared, so its SQL, result field and search mode are set before each
    // opening rather than left from an earlier use.
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaSolicitante());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    detalhe_.Cabecalho().FieldByName("CODIGO_FUNCIONARIO")->SetValue(escolhido);
    // Setting the field from code doesn't fire the edit's exit, so it is called here to give a
    // picked requester the same treatment as a typed one.
    DBEdit11Exit();
}

void GrupoOrdemCompraNotaEntrada::DBEdit11Exit()
{
    try {
        AplicaSolicitante(detalhe_.Cabecalho());
    } catch (const platform::EAbort&) {
        // An abort puts the focus back on the requester for correction and goes on to the caller,
        // which stops too. Other exceptions pass without moving the focus.
        controles_.solicitante->setFocus();
        throw;
    }
}

}  // namespace korva::nota_entrada
