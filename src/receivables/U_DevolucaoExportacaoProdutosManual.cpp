/*
 * Lets the user type the shipped quantity and weight of one order's items in a grid. The order
 * number, taken from key list 0 when the window shows, picked in the search or typed, goes through
 * edtPedidoExit, which looks the order up and reopens the item query on it. Posting a row fires
 * AfterPost, which writes the cached change in a transaction of its own. A row still in edit is
 * posted before another order is loaded and before the window closes.
 */
#include "src/receivables/U_DevolucaoExportacaoProdutosManual.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/records/sales/ItemPedido.h"

#include "ui_U_DevolucaoExportacaoProdutosManual.h"

#include <QLabel>
#include <QToolButton>

namespace {

const char* const kItens = R"SQL(SELECT p.codigo_produto, p.descricao, i.sequencial_item_pedido, i.quantidade_expedido,
       i.quantidade_peso, i.quantidade_faturar, i.versao_registro
  FROM korva_ven.item_pedido i
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :pedido
 ORDER BY p.codigo_produto)SQL";

// The orders of key list 0 (the return's new order).
const char* const kPedidosLista = R"SQL(SELECT p.sequencial_pedido AS "Pedido", p.data_emissao AS "Data Emissão",
       c.razao_social AS "Cliente"
  FROM korva_ven.pedido p
  JOIN korva.clausula_in k ON k.chave = 0 AND k.numero = p.sequencial_pedido
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente)SQL";

struct Coluna {
    const char* campo;
    const char* titulo;
    bool somenteLeitura;
};
// Only the two amounts can be typed; code and description just identify the item.
const Coluna kColunas[] = {
    {"CODIGO_PRODUTO", "Código", true},
    {"DESCRICAO", "Produto", true},
    {"QUANTIDADE_EXPEDIDO", "Quantidade", false},
    {"QUANTIDADE_PESO", "Peso", false},
};

}  // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(QObject* owner)
    : TF_Single_Form(owner), Q_Item_Pedido(&Data_Base()), DS_Item_Pedido(&Q_Item_Pedido)
{
    SetName(QStringLiteral("F_DevolucaoExportacaoProdutosManual"));
    SetCaption(QStringLiteral("Exportação dos Produtos Expedidos - Manual"));
    Ui::TF_DevolucaoExportacaoProdutosManual ui;
    MontaCorpo(*this, ui);
    edtPedido = ui.edtPedido;
    btnPesquisaPedido = ui.btnPesquisaPedido;
    lblCliente = ui.lblCliente;
    DBGrid1 = ui.DBGrid1;
    edtPedido->SetDecimals(0);  // an order number

    Q_Item_Pedido.SQL().SetText(QString::fromUtf8(kItens));
    korva::registros::ItensPedido::PreparaExportacaoManual(Upd_Item_Pedido);
    Q_Item_Pedido.UpdateObject = &Upd_Item_Pedido;
    Q_Item_Pedido.SetCachedUpdates(true);
    // The grid lists the order's items; a new row is dropped at once.
    Q_Item_Pedido.AfterInsert = [this](platform::db::DataSet& d) {
        // Cancel takes the new row out before Abort stops the insert, so the grid keeps just the
        // rows the query returned.
        d.Cancel();
        platform::Abort();
    };
    // CommitUpdates comes last, once the database has committed. If ApplyUpdates throws, neither
    // commit is reached and the typed change is still pending in the cache.
    Q_Item_Pedido.AfterPost = [this](platform::db::DataSet&) {
        platform::db::Transaction transacao(Data_Base());
        Q_Item_Pedido.ApplyUpdates();
        transacao.Commit();
        Q_Item_Pedido.CommitUpdates();
    };
    Q_Item_Pedido.AfterOpen = [](platform::db::DataSet& d) {
        for (const char* campo : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            d.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
    };

    DBGrid1->SetDataSource(&DS_Item_Pedido);
    auto& colunas = DBGrid1->Columns();
    colunas.Clear();
    for (const Coluna& coluna : kColunas) {
        auto* nova = colunas.Add();
        nova->SetFieldName(QLatin1String(coluna.campo));
        nova->Title().SetCaption(QString::fromUtf8(coluna.titulo));
        nova->SetReadOnly(coluna.somenteLeitura);
    }
    edtPedido->OnExit = [this] { platform::ui::RunGuarded(this, [this] { edtPedidoExit(); }); };
    platform::ui::On(btnPesquisaPedido, &QToolButton::clicked, [this] { btnPesquisaPedidoClick(); });
}

TF_DevolucaoExportacaoProdutosManual::~TF_DevolucaoExportacaoProdutosManual()
{
    // Members are destroyed in reverse order, so the data source and Upd_Item_Pedido go while
    // Q_Item_Pedido still exists. Cutting handlers and links here keeps the query from reaching
    // them during its own teardown.
    FormDestroy();
    Q_Item_Pedido.AfterPost = nullptr;
    Q_Item_Pedido.AfterInsert = nullptr;
    Q_Item_Pedido.AfterOpen = nullptr;
    DS_Item_Pedido.SetDataSet(nullptr);
    Q_Item_Pedido.UpdateObject = nullptr;
}

void TF_DevolucaoExportacaoProdutosManual::FormShow()
{
    TF_Single_Form::FormShow();
    // With several orders on the list, the one with the lowest ordem is loaded. SetValue is
    // followed by an explicit edtPedidoExit, which does the loading.
    const QVariant pedido = korva::sql::Valor(QString::fromUtf8(kPedidosLista) + QStringLiteral(" ORDER BY k.ordem LIMIT 1"));
    if (pedido.isValid() && !pedido.isNull()) {
        edtPedido->SetValue(pedido.toDouble());
        edtPedidoExit();
    } else {
        edtPedido->SetValue(0);
    }
}

void TF_DevolucaoExportacaoProdutosManual::btnPesquisaPedidoClick()
{
    const QVariant escolhido = F_PesquisaGlobal2->Open(QString::fromUtf8(kPedidosLista), 1, 1, 4, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    edtPedido->SetValue(escolhido.toDouble());
    edtPedidoExit();
}

void TF_DevolucaoExportacaoProdutosManual::PostaPendente()
{
    // Post also runs AfterPost, so this writes to the database. In any state other than Edit it
    // does nothing, which lets callers use it before an order was loaded.
    if (Q_Item_Pedido.State() == platform::db::DataSetState::Edit)
        Q_Item_Pedido.Post();
}

void TF_DevolucaoExportacaoProdutosManual::edtPedidoExit()
{
    // The pending row belongs to the order still open, so it is posted before the Close below.
    // This happens even when the new number is 0 or unknown.
    PostaPendente();
    const qint64 pedido = qint64(edtPedido->Value());
    if (pedido == 0)
        return;
    // The inner join means that an order without a customer row counts as not found too, and label
    // and grid stay on the previous order.
    const auto achado = korva::sql::Abre(QStringLiteral("SELECT c.razao_social FROM korva_ven.pedido p"
                                                        " JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente"
                                                        " WHERE p.sequencial_pedido = :pedido"),
                                         {{"pedido", pedido}});
    // An order that does not exist changes nothing.
    if (achado->IsEmpty())
        return;
    lblCliente->setText(achado->Fields(0)->AsString());
    Q_Item_Pedido.Close();
    Q_Item_Pedido.ParamByName(QStringLiteral("pedido"))->SetAsInteger(pedido);
    Q_Item_Pedido.Open();
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(platform::ui::CloseAction& action)
{
    // Posted before the base class handles the close; if the post throws, that handling is not
    // reached.
    PostaPendente();
    TF_Single_Form::FormClose(action);
}
