/*
 * Maintains the items of an order made from a return, along with the link between the two and the
 * shipping list. TItensPedidoDevolucao shows the items in a cached dataset: a post is checked and
 * priced in Q_Item_PedidoBeforePost, then written at once by Aplica. Bulk additions go around the
 * dataset through the ItensPedido gateway, so Abre has to run again to show them. The free
 * functions tidy up on closing, by deleting an order with unpriced items or with none, and create
 * the shipping list. Data of the order itself arrives as a CabecalhoPedido.
 */
#include "src/receivables/ItensPedidoDevolucao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/records/sales/ItemPedido.h"
#include "src/records/sales/Pedido.h"
#include "src/records/sales/Romaneio.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::devolucao {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::Field;
using platform::ui::MessageDlg;

namespace {

// Units come out as UN or KG though the table holds U or P; the BeforePost handler turns them
// back. For U the line total goes by net weight: 10 units of 2.5 at 4.00 give 100.00, and a null
// weight counts as 0. Lines are rounded before the window sum, so the grand total, repeated on
// each row, equals the sum of the totals shown.
const char* const kSqlItens = R"SQL(SELECT i.sequencial_item_pedido, i.sequencial_produto, i.sequencial_pedido, i.quantidade,
       i.valor_unitario, i.valor_unitario_tabela, i.acrescimo_financeiro, i.desconto, i.data_validade,
       i.modo_embarque, i.preco_custo, i.expedido AS expedido_item, i.rotulo, i.quantidade_faturamento,
       i.unidade_medida_faturamento, i.valor_unitario_faturamento, i.peso_minimo_negociado,
       i.valor_unitario_minimo, i.versao_registro,
       CASE i.tipo_unidade_medida WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' END AS tipo_unidade_medida,
       CASE i.tipo_unidade_medida WHEN 'U' THEN 'UNIDADE' WHEN 'P' THEN 'QUILOS' END AS desc_unidade,
       p.codigo_produto, p.descricao AS nome, p.sequencial_linha, p.peso_bruto,
       round(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * coalesce(p.peso_liquido, 0) * i.valor_unitario
                  ELSE i.quantidade * i.valor_unitario END, 2) AS valor_total,
       sum(round(CASE WHEN i.tipo_unidade_medida = 'U'
                      THEN i.quantidade * coalesce(p.peso_liquido, 0) * i.valor_unitario
                      ELSE i.quantidade * i.valor_unitario END, 2)) OVER () AS valor_total_geral,
       (SELECT count(*) FROM korva_ven.item_pedido_lote l
         WHERE l.sequencial_item_pedido = i.sequencial_item_pedido) AS expedido
  FROM korva_ven.item_pedido i
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO
   AND i.sequencial_item_pedido > 0
 ORDER BY i.sequencial_item_pedido)SQL";

Field* Campo(const DataSet& T, const char* nome) { return T.FieldByName(QLatin1String(nome)); }
// A null field gives an invalid QVariant, so a missing key stays distinct from a key of 0 when
// passed on as a parameter.
QVariant Valor(const Field* f) { return f->IsNull() ? QVariant() : f->Value(); }
// Null counts as zero here, which suits arithmetic but hides whether a price was ever filled in.
Decimal Dec(const Field* f) { return f->IsNull() ? Decimal() : f->AsDecimal(); }
Decimal DecDe(const platform::db::Query& q, const char* nome)
{
    const Field* f = Campo(q, nome);
    return f->IsNull() ? Decimal() : f->AsDecimal();
}

// Shows the message and then aborts the operation under way. Callers rely on it not returning: the
// checks in BeforePost have no else branch after a refusal.
[[noreturn]] void Recusa(const QString& texto, platform::ui::MsgDlgType tipo)
{
    MessageDlg(texto, tipo, {platform::ui::mbOK});
    platform::Abort();
}

[[noreturn]] void PrecoMinimo(const Decimal& valor)
{
    Recusa(QStringLiteral("Valor unitário não pode ser menor que %1 !").arg(FormatFloat(QStringLiteral("0.00"), valor)),
           platform::ui::mtWarning);
}

void ExcluiVinculo(platform::db::Transaction& transacao, qint64 pedido, qint64 idDevolucao)
{
    (void)transacao;
    sql::Executa(QStringLiteral("DELETE FROM korva_ven.devolucao_pedido_refaturado"
                                " WHERE sequencial_pedido = :pedido AND id_devolucao_pedido = :devolucao"),
                 {{"pedido", pedido}, {"devolucao", idDevolucao}});
}

// The gateway deletes from a record, so the order is read first; an order that no longer exists is
// passed over without an error.
void ExcluiPedido(platform::db::Transaction& transacao, qint64 pedido)
{
    registros::Pedidos pedidos(Data_Base());
    if (const auto lido = pedidos.Le(pedido))
        pedidos.Exclui(transacao, *lido);
}

}  // namespace

// Ties go to the even digit: 2.345 becomes 2.34 and 2.355 becomes 2.36. The price checks round
// both sides with it, so differences below a cent do not refuse an item.
Decimal R2(const Decimal& x) { return x.Round(2, platform::Rounding::HalfEven); }

// Copies the order's keys from the dataset's current row. Optional keys go through Valor and stay
// null when absent, which is how the price lookup receives them.
CabecalhoPedido CabecalhoDe(const DataSet& Q)
{
    CabecalhoPedido c;
    c.pedido = Campo(Q, "SEQUENCIAL_PEDIDO")->AsInteger();
    c.empresa = Valor(Campo(Q, "CODIGO_EMPRESA"));
    c.cliente = Valor(Campo(Q, "CODIGO_CLIENTE"));
    c.representante = Valor(Campo(Q, "CODIGO_REPRESENTANTE"));
    c.tabelaPreco = Valor(Campo(Q, "SEQUENCIAL_TABELA_PRECO"));
    c.condicaoPagamento = Valor(Campo(Q, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
    c.regiao = Valor(Campo(Q, "SEQUENCIAL_REGIAO_VENDA"));
    c.especie = Valor(Campo(Q, "ID_ESPECIE_COBRANCA"));
    c.secao = Valor(Campo(Q, "ID_SECAO_COMERCIAL"));
    c.emissao = Campo(Q, "DATA_EMISSAO")->AsDateTime();
    return c;
}

TItensPedidoDevolucao::TItensPedidoDevolucao(platform::db::Database& banco)
    : Q_Item_Pedido(&banco), DS_Item_Pedido(&Q_Item_Pedido), banco_(banco)
{
    Q_Item_Pedido.SQL().SetText(QString::fromUtf8(kSqlItens));
    registros::ItensPedido::PreparaItensPedidoDevolucao(Upd_Item_Pedido);
    Q_Item_Pedido.UpdateObject = &Upd_Item_Pedido;
    // With cached updates a post or delete changes just the local rows until ApplyUpdates, which
    // the AfterPost and AfterDelete handlers reach through Aplica.
    Q_Item_Pedido.SetCachedUpdates(true);
    Q_Item_Pedido.BeforeInsert = [this](DataSet& d) { Q_Item_PedidoBeforeInsert(d); };
    Q_Item_Pedido.BeforePost = [this](DataSet& d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido.AfterPost = [this](DataSet& d) { Q_Item_PedidoAfterPost(d); };
    Q_Item_Pedido.AfterDelete = [this](DataSet& d) { Q_Item_PedidoAfterDelete(d); };
    // A row put back in edit after its post and left unchanged leaves edit
    // before the cursor moves.
    Q_Item_Pedido.BeforeScroll = [](DataSet& d) {
        if (d.State() == platform::db::DataSetState::Edit && !d.Modified())
            d.Cancel();
    };
}

// The handlers capture this and the dataset points to Upd_Item_Pedido, so all are detached before
// the members are destroyed; otherwise an event raised during teardown could reach a
// half-destroyed object.
TItensPedidoDevolucao::~TItensPedidoDevolucao()
{
    Q_Item_Pedido.BeforeInsert = nullptr;
    Q_Item_Pedido.BeforePost = nullptr;
    Q_Item_Pedido.AfterPost = nullptr;
    Q_Item_Pedido.AfterDelete = nullptr;
    Q_Item_Pedido.BeforeScroll = nullptr;
    Q_Item_Pedido.UpdateObject = nullptr;
}

// Reads the items of one order again, dropping the rows held so far. The display formats are put
// on the fields after each Open.
void TItensPedidoDevolucao::Abre(qint64 pedido)
{
    Q_Item_Pedido.Close();
    Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(double(pedido));
    Q_Item_Pedido.Open();
    for (const char* nome : {"VALOR_TOTAL", "DESCONTO"})
        Campo(Q_Item_Pedido, nome)->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    for (const char* nome : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE",
                             "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO"})
        Campo(Q_Item_Pedido, nome)->DisplayFormat = QStringLiteral("###,##0.00");
}

// Inserts the returned items in one transaction and gives back how many were added, not how many
// were received. An exception on any of them leaves before Commit. The open dataset is not
// touched, so the new rows show after the next Abre.
int TItensPedidoDevolucao::AdicionaItens(qint64 pedido, const std::vector<ItemDevolvido>& itens, bool refat)
{
    registros::ItensPedido gateway(banco_);
    platform::db::Transaction transacao(banco_);
    int adicionados = 0;
    for (const ItemDevolvido& devolvido : itens) {
        const QVariant permite = sql::Valor(
            QStringLiteral("SELECT permite_carregar_producao_dia FROM korva_ven.produto WHERE sequencial_produto = :p"),
            {{"p", devolvido.sequencialProduto}});
        // A product already on the order is skipped, so adding the same return again neither
        // repeats the line nor changes its quantity.
        if (sql::Existe(QStringLiteral("SELECT 1 FROM korva_ven.item_pedido WHERE sequencial_produto = :p"
                                       " AND sequencial_pedido = :pedido"),
                        {{"p", devolvido.sequencialProduto}, {"pedido", pedido}}))
            continue;
        registros::ItemPedido item;
        item.sequencialItemPedido = RetornaSequencial(QStringLiteral("KORVA_VEN.SQ_ITEM_PEDIDO"));
        item.sequencialPedido = pedido;
        item.sequencialProduto = devolvido.sequencialProduto;
        // Items sold by unit take the count of boxes, others the plain quantity: with 12 boxes and
        // 240 as quantity, U stores 12 and P stores 240.
        item.quantidade = devolvido.tipoUnidadeMedida == QLatin1String("U") ? devolvido.quantidadeCaixas
                                                                           : devolvido.quantidade;
        // Without a billing unit the returned price is not carried over. The item starts at zero
        // and has to be priced, or VerificaValoresZerados will find it on closing.
        item.valorUnitario = devolvido.unidadeMedidaFaturamento.isEmpty() ? Decimal() : devolvido.valorUnitario;
        item.tipoUnidadeMedida = devolvido.tipoUnidadeMedida;
        item.modoEmbarque = QStringLiteral("B");
        item.permiteCarregarProducaoDia = registros::InteiroDe(permite);
        item.expedido = 1;
        item.unidadeMedidaFaturamento = devolvido.unidadeMedidaFaturamento;
        item.valorUnitarioFaturamento = devolvido.valorUnitarioFaturamento;
        item.quantidadeFaturamento = devolvido.quantidadeFaturamento;
        // The table price of the return is carried over just for a rebilling; BeforePost then
        // keeps that value instead of the one it looks up.
        if (refat)
            item.valorUnitarioTabela = devolvido.valorUnitarioTabela;
        gateway.Insere(transacao, item);
        ++adicionados;
    }
    transacao.Commit();
    return adicionados;
}

// Replaces the current item by the components of its product. Returns false, with nothing changed,
// when there is no settled row or the product has no components.
bool TItensPedidoDevolucao::Composicao(const QString& tipoUnidadeMedida)
{
    if (Q_Item_Pedido.IsEmpty() || Q_Item_Pedido.State() == platform::db::DataSetState::Insert)
        return false;
    // Read before the deletion: afterwards the cursor may stand on another item or on none, and
    // the inserts and the final Abre still need the order.
    const qint64 pedido = Campo(Q_Item_Pedido, "SEQUENCIAL_PEDIDO")->AsInteger();
    // Opened while the current row still names the product. The left join keeps a component whose
    // product row is not found, with a null flag.
    const auto componentes = sql::Abre(
        QStringLiteral("SELECT c.sequencial_produto_compoe AS sequencial_produto_filho, p.permite_carregar_producao_dia"
                       " FROM korva_ven.composicao c"
                       " LEFT JOIN korva_ven.produto p ON p.sequencial_produto = c.sequencial_produto_compoe"
                       " WHERE c.sequencial_produto = :produto ORDER BY c.id_composicao"),
        {{"produto", Valor(Campo(Q_Item_Pedido, "SEQUENCIAL_PRODUTO"))}});
    if (componentes->IsEmpty()) {
        MessageDlg(QStringLiteral("Este produto não possui composição!"), platform::ui::mtInformation,
                   {platform::ui::mbOK});
        return false;
    }
    // Deleting fires AfterDelete, and Aplica then runs a transaction of its own, so this comes
    // before the one for the inserts is opened.
    ExcluiAtual();
    registros::ItensPedido gateway(banco_);
    platform::db::Transaction transacao(banco_);
    for (componentes->First(); !componentes->Eof(); componentes->Next()) {
        registros::ItemPedido item;
        item.sequencialItemPedido = RetornaSequencial(QStringLiteral("KORVA_VEN.SQ_ITEM_PEDIDO"));
        item.sequencialPedido = pedido;
        item.sequencialProduto = registros::InteiroDe(componentes->FieldByName("SEQUENCIAL_PRODUTO_FILHO")->Value());
        // Components start with no quantity and no price, whatever the replaced item had. Until
        // they are priced, VerificaValoresZerados counts them as zeroed.
        item.quantidade = Decimal();
        item.valorUnitario = Decimal();
        item.tipoUnidadeMedida = tipoUnidadeMedida;
        item.modoEmbarque = QStringLiteral("B");
        item.permiteCarregarProducaoDia =
            registros::InteiroDe(Valor(componentes->FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")));
        gateway.Insere(transacao, item);
    }
    transacao.Commit();
    Abre(pedido);
    return true;
}

// Takes effect in the database at once, since AfterDelete applies and commits. An empty list is
// left alone.
void TItensPedidoDevolucao::ExcluiAtual()
{
    if (!Q_Item_Pedido.IsEmpty())
        Q_Item_Pedido.Delete();
}

void TItensPedidoDevolucao::AtualizaTotal()
{
    if (Q_Item_Pedido.IsEmpty())
        return;
    // Puts the row in edit and leaves it there, so the new total is pending until a post or
    // cancel.
    Q_Item_Pedido.Edit();
    const Decimal quantidade = Dec(Campo(Q_Item_Pedido, "QUANTIDADE"));
    const Decimal unitario = Dec(Campo(Q_Item_Pedido, "VALOR_UNITARIO"));
    const QString unidade = Campo(Q_Item_Pedido, "TIPO_UNIDADE_MEDIDA")->AsString();
    // Both spellings occur: the query delivers UN, while a row already posted holds the U that
    // BeforePost wrote.
    const bool porUnidade = unidade == QLatin1String("UN") || unidade == QLatin1String("U");
    const Decimal total = porUnidade ? quantidade * Dec(Campo(Q_Item_Pedido, "PESO_BRUTO")) * unitario
                                     : quantidade * unitario;
    Campo(Q_Item_Pedido, "VALOR_TOTAL")->SetAsDecimal(R2(total));
}

// Sets the unit from a single key while the row is in edit: k, g or p gives KG, n or u gives UN,
// in either case. False means the key was not used and the field is unchanged.
bool TItensPedidoDevolucao::TeclaUnidade(QChar tecla)
{
    if (Q_Item_Pedido.State() != platform::db::DataSetState::Edit)
        return false;
    const QChar letra = tecla.toUpper();
    QString unidade;
    if (letra == QLatin1Char('G') || letra == QLatin1Char('K') || letra == QLatin1Char('P'))
        unidade = QStringLiteral("KG");
    else if (letra == QLatin1Char('N') || letra == QLatin1Char('U'))
        unidade = QStringLiteral("UN");
    else
        return false;
    Campo(Q_Item_Pedido, "TIPO_UNIDADE_MEDIDA")->SetAsString(unidade);
    return true;
}

// Stops insertion through the dataset, as from the grid. AdicionaItens and Composicao are not
// affected because they insert through the gateway.
void TItensPedidoDevolucao::Q_Item_PedidoBeforeInsert(DataSet&)
{
    // Items come only from the return.
    platform::Abort();
}

// Checks and prices the row before it is posted. The numbered steps depend on their order: the
// unit is converted before the weight is worked out, and the table price is saved before the
// lookup replaces it. A refusal aborts the post, leaving nothing for AfterPost to write.
void TItensPedidoDevolucao::Q_Item_PedidoBeforePost(DataSet& T)
{
    // Asked for on each post, so the checks see the order's header as it stands now; without a
    // callback a default header is used.
    const CabecalhoPedido cab = cabecalho ? cabecalho() : CabecalhoPedido{};
    // 1
    Field* unidade = Campo(T, "TIPO_UNIDADE_MEDIDA");
    // Turns the displayed unit into the stored one. A value that is already U or P passes
    // unchanged, so a second post of the same row works the same way.
    if (unidade->AsString() == QLatin1String("KG"))
        unidade->SetAsString(QStringLiteral("P"));
    else if (unidade->AsString() == QLatin1String("UN"))
        unidade->SetAsString(QStringLiteral("U"));
    const bool porUnidade = unidade->AsString() == QLatin1String("U");
    // 2: refuses at exactly the limit, as the order has always done.
    if (sql::Valor(QStringLiteral("SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = :pedido"),
                   {{"pedido", cab.pedido}})
            .toLongLong() == LimiteItensPedido)
        Recusa(QStringLiteral("Quantidade de itens maior que a quantidade permitida."), platform::ui::mtWarning);
    const QVariant produto = Valor(Campo(T, "SEQUENCIAL_PRODUTO"));
    // 3
    if (!sql::Existe(QStringLiteral("SELECT 1 FROM korva_ven.item_preco WHERE sequencial_produto = :produto"
                                    " AND sequencial_tabela_preco = :tabela"),
                     {{"produto", produto}, {"tabela", cab.tabelaPreco}}))
        Recusa(QStringLiteral("Este produto não pertence à esta tabela! "), platform::ui::mtError);
    // 4
    const QVariant tabelaLido = Valor(Campo(T, "VALOR_UNITARIO_TABELA"));
    // The product's own line, not 0.
    const QVariant linha = Valor(Campo(T, "SEQUENCIAL_LINHA"));
    const Decimal unitario = Dec(Campo(T, "VALOR_UNITARIO"));
    const Decimal quantidade = Dec(Campo(T, "QUANTIDADE"));
    // Stays empty when the price table is switched off or yields no row. Step 7 tells that apart
    // from a price found, and then writes zero.
    std::optional<Decimal> precoMinimo;
    // 5
    if (RetornaConfig(QStringLiteral("UTILIZA_TABELA_PRECO")).toString().trimmed() == QLatin1String("1")) {
        const QString tipoPreco =
            sql::Valor(QStringLiteral("SELECT tipo_preco FROM korva_ven.tabela_preco WHERE sequencial_tabela_preco = :t"),
                       {{"t", cab.tabelaPreco}})
                .toString();
        const QVariant vista = RetornaConfig(QStringLiteral("condicao_pagamento_vista"));
        // For these two table types the configured cash condition replaces the order's own in the
        // lookup, provided one is configured; otherwise the order's condition is used.
        const bool aVista = (tipoPreco == QLatin1String("CA") || tipoPreco == QLatin1String("CO")) &&
                            vista.isValid() && !vista.isNull() && !vista.toString().isEmpty();
        // The price function is given a weight: 10 units with a gross weight of 2.6 pass 26, while
        // a quantity in kilos is passed as it is.
        const Decimal peso = porUnidade ? quantidade * Dec(Campo(T, "PESO_BRUTO")) : quantidade;
        const auto preco = sql::Abre(
            QStringLiteral(R"SQL(SELECT * FROM pkg_tabela_preco.ppl_tabela_preco(
       CAST(:tabela AS numeric), CAST(:produto AS numeric), CAST(:empresa AS numeric), CAST(:cliente AS numeric),
       CAST(:condicao AS numeric), CAST(:data AS timestamp), CAST(:linha AS numeric), CAST(:regiao AS numeric),
       CAST(:representante AS numeric), CAST(:especie AS numeric), CAST(:secao AS numeric),
       CAST(:peso AS numeric)) AS preco)SQL"),
            {{"tabela", cab.tabelaPreco},
             {"produto", produto},
             {"empresa", cab.empresa},
             {"cliente", cab.cliente},
             {"condicao", aVista ? vista : cab.condicaoPagamento},
             {"data", cab.emissao},
             {"linha", linha.isValid() ? linha : QVariant(0)},
             {"regiao", cab.regiao},
             {"representante", cab.representante},
             {"especie", cab.especie},
             {"secao", cab.secao},
             {"peso", peso.ToString()}});
        // Without a price row no minimum is enforced here and the three price fields keep their
        // values.
        if (!preco->IsEmpty()) {
            precoMinimo = DecDe(*preco, "PRECO_MINIMO");
            // A nonzero base table selects the rules by base, released and promotional price. The
            // plain minimum is then not compared, though it is still stored below.
            const bool comBase = !DecDe(*preco, "TABELA_PRECO_BASE").IsZero();
            if (comBase) {
                if (preco->FieldByName("SEQUENCIAL_PRODUTO_BASE")->IsNull())
                    Recusa(QStringLiteral("O Produto ") + Campo(T, "CODIGO_PRODUTO")->AsString() +
                               QStringLiteral(" não está informado na Tabela Base ") +
                               preco->FieldByName("NUMERO_TABELA_BASE")->AsString() + QStringLiteral(" .Verifique!"),
                           platform::ui::mtWarning);
                const Decimal base = DecDe(*preco, "PRECO_BASE");
                // Below the base price a released price decides first, then a promotional one.
                // With base 10.00 and unit price 9.00, a released 8.50 passes and 9.50 refuses.
                // With none released, a promotion of 8.00 passes, 9.50 refuses, and no promotion
                // refuses naming 10.00. A unit price of 9.996 rounds to 10.00 and never enters
                // here.
                if (R2(base) > R2(unitario)) {
                    const Decimal liberado = DecDe(*preco, "PRECO_LIBERADO");
                    if (liberado > Decimal()) {
                        if (R2(unitario) < R2(liberado))
                            PrecoMinimo(liberado);
                    } else {
                        const Decimal promocao = R2(DecDe(*preco, "PRECO_PROMOCAO"));
                        if (!(promocao > Decimal()))
                            PrecoMinimo(base);
                        if (R2(unitario) < promocao)
                            PrecoMinimo(promocao);
                    }
                }
            } else if (R2(*precoMinimo) > R2(unitario)) {
                PrecoMinimo(*precoMinimo);
            }
            // Both fields get the minimum. The table price may still be replaced by step 6 or 7,
            // while the minimum and the negotiated weight remain as set here.
            Campo(T, "VALOR_UNITARIO_TABELA")->SetAsDecimal(*precoMinimo);
            Campo(T, "VALOR_UNITARIO_MINIMO")->SetAsDecimal(*precoMinimo);
            Campo(T, "PESO_MINIMO_NEGOCIADO")->SetAsDecimal(DecDe(*preco, "PESO_MINIMO_NEGOCIADO"));
        }
    }
    // 6
    if (refaturamento) {
        // A rebilling keeps the table price it came with, even a null one, and skips step 7. It
        // has still passed all the price checks above.
        Campo(T, "VALOR_UNITARIO_TABELA")->SetValue(tabelaLido);
        return;
    }
    // 7
    const QString composicao = sql::Valor(QStringLiteral("SELECT t.composicao FROM korva_fin.representante r"
                                                         " JOIN korva_fin.tipo_comissao t"
                                                         " ON t.id_tipo_comissao = r.id_tipo_comissao"
                                                         " WHERE r.codigo_representante = :r"),
                                          {{"r", cab.representante}})
                                   .toString();
    // Other commission types keep the table price left by step 5. For this one it is either
    // computed by the database function or set to the minimum found, depending on the
    // configuration.
    if (composicao == QLatin1String("O")) {
        if (RetornaConfig(QStringLiteral("valor_unitario_tabela_preco")).toString() == QLatin1String("T"))
            Campo(T, "VALOR_UNITARIO_TABELA")
                ->SetValue(sql::Valor(QStringLiteral(
                                          "SELECT pkg_tabela_preco.valor_unitario_tabela(CAST(:tabela AS numeric),"
                                          " CAST(:produto AS numeric), CAST(:linha AS numeric),"
                                          " CAST(:condicao AS numeric), CAST(:cliente AS numeric),"
                                          " CAST(:regiao AS numeric)) AS valor_tabela"),
                                      {{"tabela", cab.tabelaPreco},
                                       {"produto", produto},
                                       {"linha", linha.isValid() ? linha : QVariant(0)},
                                       {"condicao", cab.condicaoPagamento},
                                       {"cliente", cab.cliente},
                                       {"regiao", cab.regiao}}));
        else
            Campo(T, "VALOR_UNITARIO_TABELA")->SetAsDecimal(precoMinimo.value_or(Decimal()));
    }
}

// CommitUpdates comes after Commit, so the cached changes are marked as done only once the
// database has accepted them. An exception before that skips it.
void TItensPedidoDevolucao::Aplica()
{
    platform::db::Transaction transacao(banco_);
    Q_Item_Pedido.ApplyUpdates();
    transacao.Commit();
    Q_Item_Pedido.CommitUpdates();
}

void TItensPedidoDevolucao::Q_Item_PedidoAfterPost(DataSet& T)
{
    // The key is taken before Aplica and handed to aposGravar after the commit, so the callback
    // can find the saved item even if applying moved the cursor.
    const qint64 item = Campo(T, "SEQUENCIAL_ITEM_PEDIDO")->AsInteger();
    Aplica();
    if (aposGravar)
        aposGravar(item);
}

void TItensPedidoDevolucao::Q_Item_PedidoAfterDelete(DataSet&) { Aplica(); }

void InsereVinculoDevolucao(platform::db::Transaction& transacao, qint64 idDevolucao, qint64 pedido)
{
    (void)transacao;  // the statements run inside the caller's save
    // One link per order and return, however often items are added.
    if (sql::Existe(QStringLiteral("SELECT 1 FROM korva_ven.devolucao_pedido_refaturado"
                                   " WHERE id_devolucao_pedido = :devolucao AND sequencial_pedido = :pedido"),
                    {{"devolucao", idDevolucao}, {"pedido", pedido}}))
        return;
    sql::Executa(QStringLiteral("INSERT INTO korva_ven.devolucao_pedido_refaturado"
                                " (id_devolucao_pedido_refaturado, id_devolucao_pedido, sequencial_pedido)"
                                " VALUES (nextval('korva_ven.sq_devolucao_pedido_refaturado'), :devolucao, :pedido)"),
                 {{"devolucao", idDevolucao}, {"pedido", pedido}});
}

// Decides what happens to an order with unpriced items on closing. Null and negative prices count
// as zeroed. Mantido means nothing was found, Abortado that the user declined, Excluido that the
// order is gone; the first two change nothing.
ResultadoFechamento VerificaValoresZerados(qint64 pedido, qint64 idDevolucao)
{
    if (!sql::Existe(QStringLiteral("SELECT 1 FROM korva_ven.item_pedido WHERE sequencial_pedido = :pedido"
                                    " AND coalesce(valor_unitario, 0) <= 0"),
                     {{"pedido", pedido}}))
        return ResultadoFechamento::Mantido;
    if (MessageDlg(QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                                  "excluído. Deseja continuar?"),
                   platform::ui::mtConfirmation, platform::ui::mbYesNo) != platform::ui::mrYes)
        return ResultadoFechamento::Abortado;
    platform::db::Transaction transacao(Data_Base());
    // The link goes first, then the items and last the order, so that no row is left pointing to a
    // deleted one. A single commit covers all three.
    ExcluiVinculo(transacao, pedido, idDevolucao);
    registros::ItensPedido itens(Data_Base());
    const auto chaves = sql::Abre(QStringLiteral("SELECT sequencial_item_pedido FROM korva_ven.item_pedido"
                                                 " WHERE sequencial_pedido = :pedido"),
                                  {{"pedido", pedido}});
    // Items are deleted one by one through the gateway, which needs the full record; one that can
    // no longer be read is skipped.
    for (chaves->First(); !chaves->Eof(); chaves->Next())
        if (const auto item = itens.Le(chaves->Fields(0)->AsInteger()))
            itens.Exclui(transacao, *item);
    ExcluiPedido(transacao, pedido);
    transacao.Commit();
    return ResultadoFechamento::Excluido;
}

// True means the order was found without items and the deletion was committed. That includes an
// order that no longer exists, because ExcluiPedido passes over it. With any item present nothing
// is touched.
bool ExcluiPedidoSemItens(qint64 pedido, qint64 idDevolucao)
{
    if (sql::Existe(QStringLiteral("SELECT 1 FROM korva_ven.item_pedido WHERE sequencial_pedido = :pedido"),
                    {{"pedido", pedido}}))
        return false;
    platform::db::Transaction transacao(Data_Base());
    ExcluiVinculo(transacao, pedido, idDevolucao);
    ExcluiPedido(transacao, pedido);
    transacao.Commit();
    return true;
}

qint64 CriaRomaneio(const CabecalhoPedido& pedido, const DadosRomaneio& dados)
{
    registros::Romaneio romaneio;
    // The key is drawn before the insert because the orders attached below and the caller both
    // need it.
    romaneio.sequencialRomaneio = RetornaSequencial(QStringLiteral("Korva_Ven.SQ_Romaneio"));
    romaneio.codigoEmpresa = registros::InteiroDe(pedido.empresa);
    romaneio.data = RetornaDataServidor();
    romaneio.dataSaida = pedido.emissao;
    romaneio.sequencialRegiaoVenda = registros::InteiroDe(pedido.regiao);
    romaneio.usuarioVisto = RetornaUsuario();
    romaneio.observacoes = dados.observacoes;
    romaneio.placaVeiculo = dados.placaVeiculo;
    romaneio.numeroLacre = dados.numeroLacre;
    romaneio.sequencialTransportadora = registros::InteiroDe(dados.transportadora);
    romaneio.liberado = 1;
    platform::db::Transaction transacao(Data_Base());
    // Inserted ahead of the loop, so the shipping list exists when the orders are attached to it
    // in the same transaction.
    registros::Romaneios(Data_Base()).Insere(transacao, romaneio);
    registros::Pedidos pedidos(Data_Base());
    // The orders to attach come from the clausula_in rows with key 0, not from the pedido
    // argument, which supplies just the header data. The caller must have filled them beforehand.
    // DISTINCT attaches a repeated number once, and the join drops numbers that are not orders.
    const auto lista = sql::Abre(QStringLiteral("SELECT DISTINCT c.numero FROM korva.clausula_in c"
                                                " JOIN korva_ven.pedido p ON p.sequencial_pedido = c.numero"
                                                " WHERE c.chave = 0"));
    for (lista->First(); !lista->Eof(); lista->Next())
        pedidos.IncluiNoRomaneio(transacao, lista->Fields(0)->AsInteger(), romaneio.sequencialRomaneio);
    transacao.Commit();
    return romaneio.sequencialRomaneio;
}

}  // namespace korva::devolucao
