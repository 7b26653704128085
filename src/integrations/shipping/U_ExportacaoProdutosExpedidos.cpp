/*
 * Moves boxes between two orders, with control passing from order entry to item entry to transfer.
 * PedidoExit accepts an order number and records which database holds it; ItemExit then settles
 * the item and opens that side's box list through AbreLista. The arrow buttons end in
 * TransfereEtiquetas, which collects rows, moves them in one transaction and reopens the lists.
 * The same handlers also run from code: in cancellation mode FormShow can drive the whole
 * transfer, and FormClose records whether the origin order was emptied. An order has to be
 * accepted before its boxes move, because the transfer relies on the link stored with it.
 */
#include "src/integrations/shipping/U_ExportacaoProdutosExpedidos.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/integrations/shipping/SQLExportacaoProdutosExpedidos.h"

#include "ui_U_ExportacaoProdutosExpedidos.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace korva::integracoes::expedicao;
using korva::registros::BancoPedidos;
using platform::ui::DBGrid;
using platform::ui::GridColumn;

TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace {

// Field name and caption of each grid column, shared by both grids. The names must match columns
// returned by SQLListaCaixas. TransfereEtiquetas also reads SEQUENCIAL_ITEM_PEDIDO and
// PRODUTO_EXPEDIDO from the same query, so those fields are needed although no column shows them.
const std::pair<const char*, const char*> kColunas[] = {
    {"NUMERO_CAIXA", "Número Caixa"}, {"PRODUTO", "Produto"}, {"DATA_PRODUCAO", "Data Produção"},
    {"PESO", "Peso"},                 {"QUANTIDADE", "Qtde"}, {"CODIGO_SIF", "SIF"},
    {"ID_ITEM_PEDIDO_LOTE", "Seq Item Lote"},
};

// Rows are selected whole and several at a time, because the single-arrow buttons transfer exactly
// the rows marked here.
void MontaGrade(DBGrid& grade, platform::db::DataSource& fonte)
{
    grade.SetDataSource(&fonte);
    grade.SetReadOnly(true);
    grade.SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection | DBGrid::MultiSelect);
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

// The edits hold order numbers and product codes, which are identifiers and not amounts, hence no
// decimals and no thousands separator.
void Inteiro(TNumEdit& edit)
{
    edit.SetDecimals(0);
    edit.SetShowSeparator(false);
}

}  // namespace

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(QObject* owner)
    : TF_Single_Form(owner), ui_(std::make_unique<Ui::TF_ExportacaoProdutosExpedidos>())
{
    SetName(QStringLiteral("F_ExportacaoProdutosExpedidos"));
    SetCaption(QStringLiteral("Exportação de Produtos Expedidos"));
    // Has to come before the pointer copies below: they take whatever ui_ holds at that moment.
    MontaCorpo(*this, *ui_);
    resize(1280, 640);
    nedtPedOrigem = ui_->nedtPedOrigem;
    nedtPedDestino = ui_->nedtPedDestino;
    Edt_ItemOrigem = ui_->Edt_ItemOrigem;
    Edt_ItemDestino = ui_->Edt_ItemDestino;
    lblClienteOrigem = ui_->lblClienteOrigem;
    lblClienteDestino = ui_->lblClienteDestino;
    lblItemOrigem = ui_->lblItemOrigem;
    lblItemDestino = ui_->lblItemDestino;
    btnPesqPedOrigem = ui_->btnPesqPedOrigem;
    btnPesqPedDestino = ui_->btnPesqPedDestino;
    btnPesqItemOrigem = ui_->btnPesqItemOrigem;
    btnPesqItemDestino = ui_->btnPesqItemDestino;
    grdOrigem = ui_->grdOrigem;
    grdDestino = ui_->grdDestino;
    btnOrigemDestino = ui_->btnOrigemDestino;
    btnOrigemDestinoTodos = ui_->btnOrigemDestinoTodos;
    btnDestinoOrigem = ui_->btnDestinoOrigem;
    btnDestinoOrigemTodos = ui_->btnDestinoOrigemTodos;
    pnlOrigem = ui_->pnlOrigem;
    pnlDestino = ui_->pnlDestino;
    pnlEditOrigem = ui_->pnlEditOrigem;
    pnlEditDestino = ui_->pnlEditDestino;
    pnlBotoes = ui_->pnlBotoes;
    for (TNumEdit* edit : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino})
        Inteiro(*edit);

    // Both lists get the same handlers. The lambdas keep a pointer to a query that is a member of
    // this form, so it lives as long as the handlers do.
    for (platform::db::Query* lista : {&Q_Origem, &Q_Destino}) {
        lista->SetDatabase(&Data_Base());
        // The format is applied at each opening, since the lists are closed and reopened with new
        // SQL and after each transfer.
        lista->AfterOpen = [this, lista](platform::db::DataSet&) {
            lista->FieldByName("PESO")->DisplayFormat = QStringLiteral("##,###,##0.0");
            AtualizaBotoes();
        };
        // Opening, scrolling and closing all recompute the buttons, so their state follows the
        // lists without the transfer code having to set it.
        lista->AfterScroll = [this](platform::db::DataSet&) { AtualizaBotoes(); };
        lista->AfterClose = [this](platform::db::DataSet&) { AtualizaBotoes(); };
    }
    DS_Origem.SetDataSet(&Q_Origem);
    DS_Destino.SetDataSet(&Q_Destino);
    MontaGrade(*grdOrigem, DS_Origem);
    MontaGrade(*grdDestino, DS_Destino);

    // The exit handlers may refuse the entry and leave through Abort, so they run inside
    // RunGuarded.
    nedtPedOrigem->OnExit = [this] { platform::ui::RunGuarded(this, [this] { nedtPedOrigemExit(); }); };
    nedtPedDestino->OnExit = [this] { platform::ui::RunGuarded(this, [this] { nedtPedDestinoExit(); }); };
    Edt_ItemOrigem->OnExit = [this] { platform::ui::RunGuarded(this, [this] { Edt_ItemOrigemExit(); }); };
    Edt_ItemDestino->OnExit = [this] { platform::ui::RunGuarded(this, [this] { Edt_ItemDestinoExit(); }); };
    platform::ui::On(btnPesqPedOrigem, &QToolButton::clicked, [this] { btnPesqPedOrigemClick(); });
    platform::ui::On(btnPesqPedDestino, &QToolButton::clicked, [this] { btnPesqPedDestinoClick(); });
    platform::ui::On(btnPesqItemOrigem, &QToolButton::clicked, [this] { btnPesqItemOrigemClick(); });
    platform::ui::On(btnPesqItemDestino, &QToolButton::clicked, [this] { btnPesqItemDestinoClick(); });
    platform::ui::On(btnOrigemDestino, &QPushButton::clicked, [this] { btnOrigemDestinoClick(); });
    platform::ui::On(btnOrigemDestinoTodos, &QPushButton::clicked, [this] { btnOrigemDestinoTodosClick(); });
    platform::ui::On(btnDestinoOrigem, &QPushButton::clicked, [this] { btnDestinoOrigemClick(); });
    platform::ui::On(btnDestinoOrigemTodos, &QPushButton::clicked, [this] { btnDestinoOrigemTodosClick(); });
    // Needed for F3, which FormKeyDown handles for the form while one of the edits has the focus.
    SetKeyPreview(true);
    // Both lists are still closed here, so the four transfer buttons start disabled.
    AtualizaBotoes();
}

TF_ExportacaoProdutosExpedidos::~TF_ExportacaoProdutosExpedidos()
{
    FormDestroy();
    // The global may already point to another instance; it is cleared only when it refers to the
    // form being destroyed.
    if (F_ExportacaoProdutosExpedidos == this)
        F_ExportacaoProdutosExpedidos = nullptr;
}

void TF_ExportacaoProdutosExpedidos::FormCreate()
{
    TF_Single_Form::FormCreate();
    executandoDevolucao = false;
    executandoCancelamentoNFe = false;
    vFinalizadaTransferencia = false;
    vSimilarComposicao_ = true;
    nTodos_ = 0;
}

// Goes through qint64 so that no decimal part or exponent reaches the SQL parameter: 15.0 gives
// "15". A value of 0 gives "0", which the queries take as all products.
QString TF_ExportacaoProdutosExpedidos::Codigo(const TNumEdit& edit)
{
    return QString::number(qint64(edit.Value()));
}

// Anything other than an explicit Yes counts as a refusal.
bool TF_ExportacaoProdutosExpedidos::Pergunta(const QString& texto)
{
    return platform::ui::MessageBox(texto, QStringLiteral(".:: Confirmação ::."),
                                    platform::ui::MB_YESNO | platform::ui::MB_ICONQUESTION) == platform::ui::IDYES;
}

// Shows the message, puts the focus back on the faulty edit and leaves through Abort. It does not
// return, so callers write no return after it and the code that follows may assume the check
// passed. The focus is moved only on a visible form, because the undo path runs these handlers
// without showing it.
void TF_ExportacaoProdutosExpedidos::Recusa(const QString& texto, QWidget* foco)
{
    platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK});
    if (foco && isVisible())
        foco->setFocus();
    platform::Abort();
}

// Order entry: local first, then the central database.
void TF_ExportacaoProdutosExpedidos::PedidoExit(Lado lado)
{
    const bool destino = lado == Lado::Destino;
    TNumEdit* edit = destino ? nedtPedDestino : nedtPedOrigem;
    QLabel* cliente = destino ? lblClienteDestino : lblClienteOrigem;
    // References to the chosen side's state, so the assignments further down update the form's own
    // fields.
    double& antigo = destino ? pedidoDestinoAntigo_ : pedidoOrigemAntigo_;
    QString& link = destino ? link_PedidoDestino_ : link_PedidoOrigem_;
    const double numero = edit->Value();
    if (numero == 0) {
        cliente->setText(QStringLiteral("-"));
        return;
    }
    // Leaving the edit without changing an accepted number skips the lookup and keeps the open
    // list.
    if (numero != antigo) {
        (destino ? Q_Destino : Q_Origem).Close();
        // The list is closed and the link cleared before the lookup, so a refused number cannot
        // leave the boxes or the database of the previous order in place.
        link.clear();
        // The invoiced filter applies to the origin only, and not during a cancellation, which has
        // to work on orders that are already invoiced.
        const auto achado = LocalizaPedido(Data_Base(), qint64(numero), destino, !destino && !executandoCancelamentoNFe);
        if (!achado) {
            cliente->clear();
            Recusa(destino ? QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!")
                           : QStringLiteral("Pedido Inexistente ou já Faturado!"),
                   edit);
        }
        cliente->setText(achado->razaoSocial);
        link = achado->lado.Tipo();
    }
    // Stands outside the block above so that it runs even for an unchanged destination: if 130 was
    // accepted as destination and the origin is later set to 130, the next exit from the
    // destination edit refuses it.
    if (destino && numero == nedtPedOrigem->Value())
        Recusa(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"), edit);
    // Reached only when no check refused the number, so a refused new number is looked up again on
    // the next exit.
    antigo = numero;
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit() { PedidoExit(Lado::Origem); }
void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit() { PedidoExit(Lado::Destino); }

// Rebuilds one side's box list for the given database and product code, with "0" listing every
// product. The order number comes from the side's edit. The SQL text is set before the parameters
// because they belong to that text. Opening fires AfterOpen, which refreshes the buttons.
void TF_ExportacaoProdutosExpedidos::AbreLista(Lado lado, const BancoPedidos& banco, const QString& codigo)
{
    platform::db::Query& lista = lado == Lado::Destino ? Q_Destino : Q_Origem;
    const double pedido = (lado == Lado::Destino ? nedtPedDestino : nedtPedOrigem)->Value();
    lista.Close();
    lista.SQL().SetText(SQLListaCaixas(banco));
    lista.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsInteger(qint64(pedido));
    lista.ParamByName(QStringLiteral("codigo_produto"))->SetAsString(codigo);
    lista.Open();
}

// Item entry: the side's item (or all of them) and its box list.
void TF_ExportacaoProdutosExpedidos::ItemExit(Lado lado)
{
    const bool destino = lado == Lado::Destino;
    const double pedido = (destino ? nedtPedDestino : nedtPedOrigem)->Value();
    // Without an order there is nothing to list, so the item edit can be left freely.
    if (pedido == 0)
        return;
    TNumEdit* edit = destino ? Edt_ItemDestino : Edt_ItemOrigem;
    QLabel* rotulo = destino ? lblItemDestino : lblItemOrigem;
    double& chaveItem = destino ? nSeqItemPedidoDestino_ : nSeqItemPedidoOrigem_;
    const QString codigo = Codigo(*edit);
    BancoPedidos banco = BancoPedidos::Local();
    // The destination flag asks for the outer join; the central lookup below passes false for both
    // sides.
    auto itens = ItensDoPedido(Data_Base(), banco, qint64(pedido), codigo, destino);
    if (itens.empty()) {
        // Only when the local database has no matching item is the central one tried. From here on
        // banco names the side that answered, so the composition check and the box list query that
        // same database.
        if (auto central = BancoCentral(Data_Base())) {
            banco = *central;
            itens = ItensDoPedido(Data_Base(), banco, qint64(pedido), codigo, false);
        }
        if (itens.empty()) {
            rotulo->clear();
            Recusa(QStringLiteral("Item Pedido inexistente!"), edit);
        }
    }
    // A specific code takes the description and key of the first matching item. With code 15 and a
    // first row keyed 7001, chaveItem becomes 7001; with code 0 it becomes 0, meaning no
    // particular item.
    if (codigo != QLatin1String("0")) {
        rotulo->setText(itens.front().descricao);
        chaveItem = double(itens.front().sequencialItemPedido);
    } else {
        // Taking all products at once from the origin is refused when the rule check returns a
        // text; the user then has to go product by product. The check runs before AbreLista, so a
        // refusal opens no list.
        if (!destino) {
            const QString recusa = RecusaComposicaoSimilar(Data_Base(), banco, qint64(pedido));
            if (!recusa.isEmpty()) {
                rotulo->clear();
                Recusa(recusa, edit);
            }
        }
        rotulo->setText(QStringLiteral("<Todos>"));
        chaveItem = 0;
    }
    AbreLista(lado, banco, codigo);
    // Leads the user on from the origin item to the destination order, except when FormShow has
    // already fixed that order and disabled its edit.
    if (!destino && isVisible() && nedtPedDestino->isEnabled())
        nedtPedDestino->setFocus();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit() { ItemExit(Lado::Origem); }
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit() { ItemExit(Lado::Destino); }

void TF_ExportacaoProdutosExpedidos::PesquisaPedido(Lado lado)
{
    TNumEdit* edit = lado == Lado::Destino ? nedtPedDestino : nedtPedOrigem;
    QString sql;
    if (lado == Lado::Origem) {
        sql = QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO AS \"Pedido\", P.NUMERO_PEDIDO AS \"Nr. Pedido\",\n"
                             "       P.DATA_EMISSAO AS \"Data Emissão\", C.RAZAO_SOCIAL AS \"Cliente\"\n"
                             "  FROM KORVA_VEN.PEDIDO P LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE");
        // COALESCE keeps orders whose SITUACAO is null, because comparing null with 'F' would not
        // be true and would drop them. A cancellation searches invoiced orders too.
        if (!executandoCancelamentoNFe)
            sql += QStringLiteral("\n WHERE COALESCE(P.SITUACAO, ' ') <> 'F'");
    } else {
        sql = QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO AS \"Pedido\", P.DATA_EMISSAO AS \"Data Emissão\",\n"
                             "       C.RAZAO_SOCIAL AS \"Cliente\"\n"
                             "  FROM KORVA_VEN.PEDIDO P LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                             " WHERE COALESCE(P.SITUACAO, ' ') <> 'F'");
    }
    if (isVisible())
        edit->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(sql, 1, 1, 4, pgWordSearch);
    if (!escolhido.isValid())
        return;
    edit->SetValue(escolhido.toDouble());
    // Called directly so that the chosen order is checked at once instead of when the edit loses
    // the focus. The search only offers candidates; PedidoExit decides.
    PedidoExit(lado);
}

void TF_ExportacaoProdutosExpedidos::PesquisaItem(Lado lado)
{
    TNumEdit* pedido = lado == Lado::Destino ? nedtPedDestino : nedtPedOrigem;
    TNumEdit* edit = lado == Lado::Destino ? Edt_ItemDestino : Edt_ItemOrigem;
    // There is no DISTINCT, so a product found in two items of the order is offered twice. Either
    // choice gives the same code, which ItemExit resolves to the first match.
    const QString sql = QStringLiteral("SELECT PR.CODIGO_PRODUTO AS \"Produto\", PR.DESCRICAO AS \"Descrição\"\n"
                                       "  FROM KORVA_VEN.ITEM_PEDIDO IP\n"
                                       "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                                       " WHERE IP.SEQUENCIAL_PEDIDO = :pedido");
    if (isVisible())
        edit->setFocus();
    const QVariant escolhido =
        F_PesquisaGlobal2->Open(sql, {{QStringLiteral("pedido"), qint64(pedido->Value())}}, 1, 1, 4, pgWordSearch);
    if (!escolhido.isValid())
        return;
    edit->SetValue(escolhido.toDouble());
    ItemExit(lado);
}

void TF_ExportacaoProdutosExpedidos::btnPesqPedOrigemClick() { PesquisaPedido(Lado::Origem); }
void TF_ExportacaoProdutosExpedidos::btnPesqPedDestinoClick() { PesquisaPedido(Lado::Destino); }
void TF_ExportacaoProdutosExpedidos::btnPesqItemOrigemClick() { PesquisaItem(Lado::Origem); }
void TF_ExportacaoProdutosExpedidos::btnPesqItemDestinoClick() { PesquisaItem(Lado::Destino); }

void TF_ExportacaoProdutosExpedidos::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    TF_Single_Form::FormKeyDown(key, shift);
    // Tested after the base handler, which receives key by reference and may have changed it.
    if (key != Qt::Key_F3)
        return;
    QWidget* foco = focusWidget();
    // Goes through click() and not the handler, because Qt ignores click() on a disabled button;
    // F3 thus respects the pickers disabled by FormShow.
    if (foco == nedtPedOrigem)
        btnPesqPedOrigem->click();
    else if (foco == nedtPedDestino)
        btnPesqPedDestino->click();
    else if (foco == Edt_ItemOrigem)
        btnPesqItemOrigem->click();
    else if (foco == Edt_ItemDestino)
        btnPesqItemDestino->click();
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick()
{
    // nTodos_ tells which button was used last: 0 for marked rows in either direction, 1 for all
    // to the destination, 2 for all back to the origin. It is set before the question, so it
    // changes even if the user answers No.
    nTodos_ = 0;
    if (!Pergunta(QStringLiteral(
            "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    TransfereEtiquetas(*grdOrigem, Q_Origem, nedtPedOrigem->Value(), nedtPedDestino->Value(), nSeqItemPedidoDestino_,
                       link_PedidoOrigem_, link_PedidoDestino_, false);
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick()
{
    nTodos_ = 1;
    // During a cancellation the transfer is started from code or forms part of a process already
    // under way, so no confirmation is asked.
    if (!executandoCancelamentoNFe
        && !Pergunta(QStringLiteral(
            "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    TransfereEtiquetas(*grdOrigem, Q_Origem, nedtPedOrigem->Value(), nedtPedDestino->Value(), nSeqItemPedidoDestino_,
                       link_PedidoOrigem_, link_PedidoDestino_, true);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick()
{
    nTodos_ = 0;
    if (!Pergunta(QStringLiteral(
            "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    // Same call as the forward direction with the roles swapped: the destination's grid, order and
    // link are the source, and the origin's item key restricts where the boxes land.
    TransfereEtiquetas(*grdDestino, Q_Destino, nedtPedDestino->Value(), nedtPedOrigem->Value(), nSeqItemPedidoOrigem_,
                       link_PedidoDestino_, link_PedidoOrigem_, false);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick()
{
    nTodos_ = 2;
    if (!executandoCancelamentoNFe
        && !Pergunta(QStringLiteral(
            "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    TransfereEtiquetas(*grdDestino, Q_Destino, nedtPedDestino->Value(), nedtPedOrigem->Value(), nSeqItemPedidoOrigem_,
                       link_PedidoDestino_, link_PedidoOrigem_, true);
}

// Checks the request, copies the chosen rows into plain structures, then moves them inside one
// transaction. Each Recusa leaves before the database is changed. Source and target are given by
// the caller, so one routine serves both directions.
void TF_ExportacaoProdutosExpedidos::TransfereEtiquetas(DBGrid& grade, platform::db::Query& fonte, double pedidoFonte,
                                                        double pedidoAlvo, double itemDestino,
                                                        const QString& linkFonte, const QString& linkAlvo, bool todos)
{
    if (!fonte.Active() || fonte.IsEmpty()) {
        // When undoing, an empty list just means there is nothing to bring back, so it ends
        // quietly and the caller continues.
        if (vDesfazerTransferenciaPedido)
            return;
        Recusa(QStringLiteral("Nenhum Registro encontrado para transferir !"));
    }
    if (Edt_ItemOrigem->Value() != 0 && Edt_ItemDestino->Value() == 0)
        Recusa(QStringLiteral("Selecione o item de destino!"));
    // Marks the rows in the grid so the user sees what is being moved; the list built below does
    // not depend on that marking.
    if (todos)
        for (int linha = 0; linha < fonte.RecordCount(); ++linha)
            grade.SelectRow(linha);
    QList<int> linhas;
    if (todos)
        for (int linha = 0; linha < fonte.RecordCount(); ++linha)
            linhas.append(linha);
    else
        linhas = grade.SelectedRowsInMarkingOrder();
    if (linhas.isEmpty())
        Recusa(QStringLiteral(
            "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
    if (pedidoFonte == 0)
        Recusa(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"));
    if (pedidoAlvo == 0)
        Recusa(QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !"));
    // Invoiced orders are closed to manual transfers, while goods returns and cancellations need
    // to take boxes out of them.
    if (!executandoDevolucao && !executandoCancelamentoNFe && PedidoFaturado(Data_Base(), qint64(pedidoFonte)))
        Recusa(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"));

    std::vector<CaixaSelecionada> caixas;
    caixas.reserve(size_t(linhas.size()));
    // Grid rows count from 0 and records from 1, so row 0 reads record 1. Values are read by
    // record number without moving the query's cursor.
    auto valor = [&fonte](int linha, const char* campo) { return fonte.RecordValue(linha + 1, *fonte.FieldByName(campo)); };
    // Everything needed is copied now, so the move works from its own data and not from the open
    // list.
    for (int linha : linhas)
        caixas.push_back({valor(linha, "ID_ITEM_PEDIDO_LOTE").toLongLong(), valor(linha, "SEQUENCIAL_ITEM_PEDIDO").toLongLong(),
                          valor(linha, "NUMERO_CAIXA").toLongLong(), valor(linha, "PRODUTO_EXPEDIDO").toLongLong(),
                          valor(linha, "PRODUTO").toString()});
    Movimento movimento;
    movimento.pedidoFonte = qint64(pedidoFonte);
    movimento.pedidoAlvo = qint64(pedidoAlvo);
    movimento.itemDestino = qint64(itemDestino);
    // The link texts recorded by PedidoExit are turned back into the databases to work on; source
    // and target may be on different sides.
    movimento.fonte = LadoDoTipo(Data_Base(), linkFonte);
    movimento.alvo = LadoDoTipo(Data_Base(), linkAlvo);
    movimento.devolucao = executandoDevolucao;
    movimento.cancelamento = executandoCancelamentoNFe;

    // Has to be matched by EnableControls on both the normal and the failing path, or the grid
    // would stay frozen.
    fonte.DisableControls();
    ResultadoMovimento resultado;
    try {
        platform::db::Transaction transacao(Data_Base());
        // The full qualification is required: inside this class the bare name would find the
        // member function and not the namespace one.
        resultado = korva::integracoes::expedicao::TransfereEtiquetas(transacao, Data_Base(), movimento, caixas);
        transacao.Commit();
    } catch (const std::exception& erro) {
        // Rolled back with the guard: the lists show the rows as they are.
        fonte.EnableControls();
        // The platform's exceptions carry their text in Message(); for others what() is read as
        // UTF-8.
        const auto* propria = dynamic_cast<const platform::Exception*>(&erro);
        const QString mensagem = propria ? propria->Message() : QString::fromUtf8(erro.what());
        ReabreListas();
        // Thrown again so that callers stop as well; the undo, for instance, does not report
        // success after a failed transfer.
        throw platform::Exception(mensagem);
    }
    fonte.EnableControls();
    ReabreListas();
    // Not a failure: the transaction is already committed, and the text lists what stayed behind.
    if (!resultado.naoTransferidos.isEmpty())
        platform::ui::MessageDlg(resultado.naoTransferidos, platform::ui::mtInformation, {platform::ui::mbOK});
}

// Closing and opening runs the same SQL with the same parameters again, which brings in the moved
// boxes. A list that was never opened stays closed, as it has no query to repeat.
void TF_ExportacaoProdutosExpedidos::ReabreListas()
{
    for (platform::db::Query* lista : {&Q_Origem, &Q_Destino})
        if (lista->Active()) {
            lista->Close();
            lista->Open();
        }
}

void TF_ExportacaoProdutosExpedidos::AtualizaBotoes()
{
    const bool origem = Q_Origem.Active();
    const bool destino = Q_Destino.Active();
    // A direction is available only when its source list has boxes and the other side's list is
    // open too; the receiving list may be empty.
    btnOrigemDestino->setEnabled(origem && !Q_Origem.IsEmpty() && destino);
    btnOrigemDestinoTodos->setEnabled(origem && !Q_Origem.IsEmpty() && destino);
    btnDestinoOrigem->setEnabled(destino && !Q_Destino.IsEmpty() && origem);
    btnDestinoOrigemTodos->setEnabled(destino && !Q_Destino.IsEmpty() && origem);
}

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino)
{
    if (AOrigem == 0 || ADestino == 0)
        return;
    // Set before the form is shown, because PedidoExit, run by FormShow, needs it to accept an
    // invoiced origin order.
    executandoCancelamentoNFe = true;
    vSimilarComposicao_ = false;
    nedtPedOrigem->SetValue(AOrigem);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemOrigem->SetValue(0);
    Edt_ItemDestino->SetValue(0);
    // True when the rules refuse an all-products transfer for the origin order. It selects between
    // the manual and the automatic path in FormShow and FormClose.
    vSimilarComposicao_ =
        !RecusaComposicaoSimilar(Data_Base(), BancoPedidos::Local(), qint64(AOrigem)).isEmpty();
    if (!vDesfazerTransferenciaPedido)
        ShowModal();
}

void TF_ExportacaoProdutosExpedidos::FormShow()
{
    TF_Single_Form::FormShow();
    for (QPushButton* botao : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        botao->setEnabled(false);
    // Orders preset by the caller are validated as if typed and then locked. A refusal leaves
    // through Abort, so nothing below runs.
    for (TNumEdit* edit : {nedtPedOrigem, nedtPedDestino})
        if (edit->Value() != 0) {
            edit == nedtPedOrigem ? nedtPedOrigemExit() : nedtPedDestinoExit();
            edit->setEnabled(false);
        }
    // Ordinary use stops here, and so does the undo, which runs its own steps after calling this
    // method.
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido)
        return;
    // Automatic path: item 0 lists every box of the origin, and all of them are moved without a
    // question.
    if (!vSimilarComposicao_) {
        Edt_ItemOrigem->setEnabled(true);
        Edt_ItemOrigemExit();
        btnOrigemDestinoTodos->setEnabled(true);
        if (Q_Origem.Active() && !Q_Origem.IsEmpty())
            btnOrigemDestinoTodosClick();
        // Opened after the transfer so the list already shows the boxes received. The move itself
        // needs only the destination's number and link, set above.
        Edt_ItemDestino->setEnabled(true);
        Edt_ItemDestinoExit();
    }
    // With the manual path these stay usable for moving product by product; with the automatic one
    // they are locked, as the work is done. The order pickers are disabled in both cases.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino, pnlEditOrigem, pnlEditDestino, pnlBotoes,
             btnDestinoOrigemTodos, btnDestinoOrigem, btnOrigemDestinoTodos, btnPesqItemOrigem, btnPesqItemDestino})
        controle->setEnabled(vSimilarComposicao_);
    btnPesqPedOrigem->setEnabled(false);
    btnPesqPedDestino->setEnabled(false);
}

void TF_ExportacaoProdutosExpedidos::FormClose(platform::ui::CloseAction& action)
{
    TF_Single_Form::FormClose(action);
    vFinalizadaTransferencia = false;
    if (!executandoCancelamentoNFe || nedtPedOrigem->Value() <= 0)
        return;
    // The whole-order list is not used for such orders, so emptiness is tested product by product.
    // With products 10 and 20 and a box left under 20, 10 passes, 20 sets the result to false and
    // the loop ends.
    if (vSimilarComposicao_) {
        // Every product of the origin order must have been emptied.
        platform::db::Query codigos(&Data_Base());
        codigos.SQL().SetText(QStringLiteral("SELECT DISTINCT PR.CODIGO_PRODUTO FROM KORVA_VEN.ITEM_PEDIDO IP\n"
                                             "  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                                             " WHERE IP.SEQUENCIAL_PEDIDO = :pedido"));
        codigos.ParamByName(QStringLiteral("pedido"))->SetAsInteger(qint64(nedtPedOrigem->Value()));
        codigos.Open();
        // An order without items counts as not finished; the loop then does not run.
        vFinalizadaTransferencia = !codigos.IsEmpty();
        Edt_ItemOrigem->setEnabled(true);
        for (codigos.First(); !codigos.Eof() && vFinalizadaTransferencia; codigos.Next()) {
            Edt_ItemOrigem->SetValue(codigos.Fields(0)->AsFloat());
            AbreLista(Lado::Origem, BancoPedidos::Local(), codigos.Fields(0)->AsString());
            vFinalizadaTransferencia = Q_Origem.IsEmpty();
        }
        return;
    }
    // A single list with code "0" covers the whole order, read from the database where the order
    // was accepted.
    AbreLista(Lado::Origem, LadoDoTipo(Data_Base(), link_PedidoOrigem_), QStringLiteral("0"));
    vFinalizadaTransferencia = Q_Origem.IsEmpty();
}

// Brings the boxes back from ADestino to AOrigem without showing the form. A missing order number
// means nothing to undo and returns true. False is returned only when the boxes have to be moved
// by hand and some remain in the destination order.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino)
{
    if (AOrigem == 0 || ADestino == 0)
        return true;
    // Set before the next call, which then prepares the orders and vSimilarComposicao_ but skips
    // ShowModal.
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao_ = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    for (TNumEdit* edit : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino})
        edit->setEnabled(true);
    nedtPedOrigem->SetValue(AOrigem);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemOrigem->SetValue(0);
    Edt_ItemDestino->SetValue(0);
    // Called by hand because the form is not shown; it validates both orders and records their
    // links, which the transfer below needs.
    FormShow();
    if (vSimilarComposicao_) {
        // These boxes cannot go back all at once, so the undo only checks that the user has
        // already emptied the destination order.
        if (PedidoTemCaixas(Data_Base(), qint64(ADestino))) {
            platform::ui::MessageDlg(
                QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
                               "serem transferidos para o Pedido de Destino! Por favor, clique novamente em "
                               "\"Transferência Expedição\" de todos os Pedidos de Destino"),
                platform::ui::mtError, {platform::ui::mbOK});
            return false;
        }
        return true;
    }
    // Both lists are opened before the move; an empty destination list makes the transfer end
    // quietly and the result is still true.
    Edt_ItemOrigem->setEnabled(true);
    Edt_ItemOrigemExit();
    Edt_ItemDestino->setEnabled(true);
    Edt_ItemDestinoExit();
    btnDestinoOrigemTodos->setEnabled(true);
    btnDestinoOrigemTodosClick();
    return true;
}
