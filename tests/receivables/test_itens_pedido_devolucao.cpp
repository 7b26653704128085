// The items of a return order without a window: the returned items copied
// in, the price check of every item post, the composition, and what closing
// does to the order.
#include "tests/receivables/PedidoDevolucaoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/receivables/ItensPedidoDevolucao.h"
#include "tests/support/FalhaInjetada.h"

#include <memory>

using namespace teste_pedido_devolucao;
using namespace korva::devolucao;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Order 500 of customer 100 on table 1 (number 10); products 1 (by unit,
// gross weight 2, line 7), 2 (by weight) and 3 (made of 1 and 2); both first
// products cost at least 10.00 in table 1.
const char* const kDadosItens = R"SQL(
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, codigo_representante, codigo_empresa,
                              data_emissao, situacao, sequencial_tabela_preco, sequencial_condicao_pagamento,
                              sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda)
     VALUES (500, '500', 100, 200, 1, TIMESTAMP '2024-05-10 00:00', 'A', 1, 1, 1, 1, 5);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, peso_bruto,
                               sequencial_linha, permite_carregar_producao_dia)
     VALUES (1, 'P001', 'Picanha caixa', 1.5, 2, 7, 1), (2, 'P002', 'Costela', 1, 1, 8, 0),
            (3, 'P003', 'Kit churrasco', 3, 3, 9, 0);
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade)
     VALUES (1, 3, 1, 5), (2, 3, 2, 6);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo)
     VALUES (1, 1, 10), (1, 2, 10), (1, 3, 10);
INSERT INTO korva_ven.devolucao_pedido_refaturado VALUES (1, 77, 500);
)SQL";

// Adds two things to the base fixture: order 500 with its products and prices, and the object
// under test. That object learns about the order header only through the callback set in SetUp, so
// a change to cab_ is seen the next time the callback runs.
class ItensPedidoDevolucaoTest : public PedidoDevolucaoFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first because the script names customer 100, representative 200 and
        // price table 1 without inserting them.
        PedidoDevolucaoFixture::SetUp();
        Executa(kDadosItens);
        itens_ = std::make_unique<TItensPedidoDevolucao>(Data_Base());
        // One more than the two lines Devolvidos() adds, so the item limit stays out of the way
        // unless a test lowers it.
        itens_->LimiteItensPedido = 3;
        // These values repeat the row inserted for order 500. Company, table, region,
        // representative and date must be changed in both places, or the header and the stored
        // order disagree.
        cab_.pedido = 500;
        cab_.empresa = 1;
        cab_.cliente = 100;
        cab_.representante = 200;
        cab_.tabelaPreco = 1;
        cab_.condicaoPagamento = 1;
        cab_.regiao = 5;
        cab_.especie = 1;
        cab_.emissao = QDateTime(QDate(2024, 5, 10), QTime(0, 0));
        // Hands out a copy of cab_ per call, but holds a pointer to the fixture, so itens_ must
        // not outlive it.
        itens_->cabecalho = [this] { return cab_; };
    }
    void TearDown() override
    {
        // Destroyed before the base teardown, because the object was built on the fixture's
        // database and its callback points into this fixture.
        itens_.reset();
        PedidoDevolucaoFixture::TearDown();
    }

    // Builds one returned item. Amounts come in as text so that a Decimal such as 37.5 is exact.
    // The table value is fixed at 8.75, different from the 10.00 minimum in table 1, so a stored
    // value tells which source it came from.
    static ItemDevolvido Devolvido(qint64 produto, const char* tipo, const char* quantidade, const char* caixas,
                                   const char* unitario, const QString& unidadeFaturamento)
    {
        ItemDevolvido d;
        d.sequencialProduto = produto;
        d.tipoUnidadeMedida = QLatin1String(tipo);
        d.quantidade = Decimal::Parse(QString::fromLatin1(quantidade));
        d.quantidadeCaixas = Decimal::Parse(QString::fromLatin1(caixas));
        d.valorUnitario = Decimal::Parse(QString::fromLatin1(unitario));
        d.unidadeMedidaFaturamento = unidadeFaturamento;
        d.valorUnitarioTabela = Decimal::Parse(QStringLiteral("8.75"));
        return d;
    }

    // One item by unit and one by weight. Quantity and boxes differ in both (37.5 against 3, 12
    // against 1), so taking the wrong one shows in the stored quantity. The second has a null
    // billing unit.
    std::vector<ItemDevolvido> Devolvidos()
    {
        return {Devolvido(1, "U", "37.5", "3", "15", QStringLiteral("KG")),
                Devolvido(2, "P", "12", "1", "20", QString())};
    }

    // The item of product 1 added and the grid on it.
    void NaLinhaDoProduto(qint64 produto)
    {
        // The refaturamento flag is read here, so a test that wants it must set it before calling
        // this helper.
        itens_->AdicionaItens(500, Devolvidos(), itens_->refaturamento);
        itens_->Abre(500);
        // A failed ASSERT leaves only this helper, not the test that called it. It also needs a
        // function returning void, which is why the helper returns nothing.
        ASSERT_TRUE(itens_->Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto));
    }

    // Edits the current line, posts it with the given price and returns the texts of the dialogs
    // shown. An empty list means the post was accepted without a message.
    QStringList PostaComPreco(const char* unitario)
    {
        // Local to the call, so the returned texts belong to this post alone.
        ScriptedDialogs dialogos;
        itens_->Q_Item_Pedido.Edit();
        itens_->Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsDecimal(Decimal::Parse(QString::fromLatin1(unitario)));
        try {
            itens_->Q_Item_Pedido.Post();
        } catch (const platform::EAbort&) {
            // A refused post arrives as EAbort. Cancel drops the rejected price and ends the edit,
            // so the same line can be edited again; other exceptions go through and fail the test.
            itens_->Q_Item_Pedido.Cancel();
        }
        return dialogos->Texts();
    }

    // Reads back from the table, not from the dataset, what was stored for a product of order 500.
    // The first argument can be an SQL expression such as concat_ws, and a null comes back as
    // 'nulo' so it can be told from an empty text.
    QString Coluna(const char* coluna, qint64 produto)
    {
        return Valor(QStringLiteral("SELECT coalesce(%1::text, 'nulo') FROM korva_ven.item_pedido "
                                    "WHERE sequencial_pedido = 500 AND sequencial_produto = %2")
                         .arg(QLatin1String(coluna))
                         .arg(produto));
    }

    // Declared before itens_, so it is destroyed after the object whose callback reads it.
    CabecalhoPedido cab_;
    std::unique_ptr<TItensPedidoDevolucao> itens_;
};

TEST_F(ItensPedidoDevolucaoTest, AdicionaOsDevolvidosUmaVezEDepoisDeExcluirSoOQueFalta)
{
    // The return value counts the lines added: 2 at first, 0 when the same products are already on
    // the order, and 1 after product 2 has been deleted.
    EXPECT_EQ(itens_->AdicionaItens(500, Devolvidos(), false), 2);
    // A unit item brings its boxes; an item without a billing unit comes unpriced.
    EXPECT_EQ(Coluna("quantidade", 1), QStringLiteral("3.0000"));
    EXPECT_EQ(Coluna("valor_unitario", 1), QStringLiteral("15.0000"));
    EXPECT_EQ(Coluna("quantidade", 2), QStringLiteral("12.0000"));
    EXPECT_EQ(Coluna("valor_unitario", 2), QStringLiteral("0.0000"));
    // The third value matches the flag of product 1 in the test data, which is 1; products 2 and 3
    // have 0 there.
    EXPECT_EQ(Coluna("concat_ws('|', modo_embarque, expedido, permite_carregar_producao_dia, tipo_unidade_medida)", 1),
              QStringLiteral("B|1|1|U"));
    // With the last argument false, the returned 8.75 is not copied and the column stays null.
    EXPECT_EQ(Coluna("valor_unitario_tabela", 1), QStringLiteral("nulo"));
    EXPECT_EQ(itens_->AdicionaItens(500, Devolvidos(), false), 0);
    itens_->Abre(500);
    ASSERT_TRUE(itens_->Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 2));
    // Deletes the line the dataset stands on, hence the Locate just before. The count below
    // confirms that product 1 was left alone.
    itens_->ExcluiAtual();
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 500"), 1);
    EXPECT_EQ(itens_->AdicionaItens(500, Devolvidos(), false), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 500"), 2);
}

TEST_F(ItensPedidoDevolucaoTest, RefaturamentoTrazEMantemOValorDeTabelaDevolvido)
{
    // Has to come before NaLinhaDoProduto, which passes the flag on when it adds the items.
    itens_->refaturamento = true;
    NaLinhaDoProduto(1);
    EXPECT_EQ(Coluna("valor_unitario_tabela", 1), QStringLiteral("8.7500"));
    // 10.00 is exactly the minimum, so the post passes. An ordinary accepted post writes the
    // 10.0000 of table 1 into the table value; here 8.7500 must survive it.
    EXPECT_TRUE(PostaComPreco("10.00").isEmpty());
    EXPECT_EQ(Coluna("valor_unitario_tabela", 1), QStringLiteral("8.7500"));
    EXPECT_EQ(Coluna("valor_unitario", 1), QStringLiteral("10.0000"));
}

// One price typed on the line of product 1, with the price list it is checked against and the
// expected message.
struct CasoPreco {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits or underscores.
    const char* nome;
    bool base;  // table 1 takes its base prices from table 3 (number 30), 12.00 for product 1
    // SQL run after the base table has been set up. An empty text skips it; null is not allowed,
    // since the test reads its first character.
    const char* preparo;
    const char* unitario;
    QString mensagem;  // empty: accepted
};

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring that base in a second time.
class PrecosItem : public ItensPedidoDevolucaoTest, public ::testing::WithParamInterface<CasoPreco> {};

// Inserts table 3 before table 1 points to it. Only product 1 gets a price there, because it is
// the only product these cases post.
const char* const kTabelaBase =
    "INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) VALUES (3, 30, 'Base'); "
    "UPDATE korva_ven.tabela_preco SET sequencial_tabela_preco_base = 3 WHERE sequencial_tabela_preco = 1; "
    "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo) VALUES (3, 1, 12); ";

TEST_P(PrecosItem, ConfereOPrecoDaTabela)
{
    const CasoPreco& caso = GetParam();
    if (caso.base)
        Executa(QString::fromUtf8(kTabelaBase));
    // Runs after the base table exists, since a case may remove rows from it, as
    // ProdutoForaDaTabelaBase does.
    if (*caso.preparo)
        Executa(QString::fromUtf8(caso.preparo));
    NaLinhaDoProduto(1);
    const QStringList textos = PostaComPreco(caso.unitario);
    if (caso.mensagem.isEmpty()) {
        EXPECT_TRUE(textos.isEmpty()) << textos.join(QLatin1Char('\n')).toStdString();
        // Compared as decimals because the column reads back with four places: "10.00" is stored
        // as 10.0000. The 9.995 case also shows that rounding serves the check only, as the stored
        // price is still 9.995.
        EXPECT_EQ(Decimal::Parse(Coluna("valor_unitario", 1)), Decimal::Parse(QString::fromLatin1(caso.unitario)));
    } else {
        EXPECT_EQ(textos, QStringList{caso.mensagem});
        // A refused post leaves the 15.00 the item was added with.
        EXPECT_EQ(Coluna("valor_unitario", 1), QStringLiteral("15.0000"));
    }
}

// The minimum appears in the message with a decimal comma and two places, while the typed prices
// use a point.
const QString kMenorQue = QStringLiteral("Valor unitário não pode ser menor que %1 !");

// Without a base table the floor is table 1's minimum: 9.99 is refused, and 9.995 passes because
// it rounds to 10.00. With a base table, the minimum of 10 no longer decides. A released price
// (10.50) or a promotion price (11) in table 1 sets the floor, and with neither it is the base
// table's 12. So 11.00 passes with the release and fails without it. The blank at the end of the
// "não pertence" message is part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    Tabela, PrecosItem,
    ::testing::Values(
        CasoPreco{"MinimoExato", false, "", "10.00", {}},
        CasoPreco{"UmCentavoAbaixoDoMinimo", false, "", "9.99", kMenorQue.arg(QStringLiteral("10,00"))},
        CasoPreco{"MeioCentavoAbaixoArredondaParaOMinimo", false, "", "9.995", {}},
        CasoPreco{"ForaDaTabela", false, "DELETE FROM korva_ven.item_preco WHERE sequencial_produto = 1", "50",
                  QStringLiteral("Este produto não pertence à esta tabela! ")},
        CasoPreco{"BaseComLiberadoAcima", true,
                  "UPDATE korva_ven.item_preco SET preco_liberado = 10.50 WHERE sequencial_tabela_preco = 1; ", "11.00",
                  {}},
        CasoPreco{"BaseComLiberadoAbaixo", true,
                  "UPDATE korva_ven.item_preco SET preco_liberado = 10.50 WHERE sequencial_tabela_preco = 1; ", "10.49",
                  kMenorQue.arg(QStringLiteral("10,50"))},
        CasoPreco{"BaseSemLiberadoNemPromocao", true, "", "11.00", kMenorQue.arg(QStringLiteral("12,00"))},
        CasoPreco{"BaseComPromocaoAbaixo", true,
                  "UPDATE korva_ven.item_preco SET preco_promocao = 11 WHERE sequencial_tabela_preco = 1; ", "10.99",
                  kMenorQue.arg(QStringLiteral("11,00"))},
        CasoPreco{"BaseComPromocaoAlcancada", true,
                  "UPDATE korva_ven.item_preco SET preco_promocao = 11 WHERE sequencial_tabela_preco = 1; ", "11",
                  {}},
        CasoPreco{"AcimaDaBase", true, "", "12.00", {}},
        CasoPreco{"ProdutoForaDaTabelaBase", true, "DELETE FROM korva_ven.item_preco WHERE sequencial_tabela_preco = 3",
                  "11", QStringLiteral("O Produto P001 não está informado na Tabela Base 30 .Verifique!")}),
    [](const ::testing::TestParamInfo<CasoPreco>& info) { return std::string(info.param.nome); });

TEST_F(ItensPedidoDevolucaoTest, PrecoAceitoGravaMinimoEPesoNegociadoNaHora)
{
    // Set before the item is added and posted, so the 4.5 is in the price list when the post reads
    // it.
    Executa("UPDATE korva_ven.item_preco SET peso_minimo_negociado = 4.5 WHERE sequencial_produto = 1");
    NaLinhaDoProduto(1);
    EXPECT_TRUE(PostaComPreco("13.00").isEmpty());
    // Both table value and minimum are the list's 10, not the typed 13, which shows they are taken
    // from the price table during the post.
    EXPECT_EQ(Coluna("concat_ws('|', valor_unitario_tabela, valor_unitario_minimo, peso_minimo_negociado, "
                     "tipo_unidade_medida)",
                     1),
              QStringLiteral("10.0000|10.0000|4.5000|U"));
}

TEST_F(ItensPedidoDevolucaoTest, TotalDaLinhaPeloPesoBrutoEUnidadePelaTecla)
{
    NaLinhaDoProduto(1);
    auto& q = itens_->Q_Item_Pedido;
    // The same key is accepted a few lines below with no Edit() in between, so AtualizaTotal must
    // leave the line in edit state.
    EXPECT_FALSE(itens_->TeclaUnidade(QLatin1Char('k')));  // not being edited
    itens_->AtualizaTotal();
    // 3 boxes x 2 kg gross x 15.00
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL"))->AsDecimal(), Decimal::Parse(QStringLiteral("90")));
    // Letter case does not matter: K, G and P choose KG, N and U choose UN. The last key leaves
    // UN, which is what the rejected 'x' must not change.
    for (const auto& [tecla, unidade] : {std::pair{'k', "KG"}, {'G', "KG"}, {'p', "KG"}, {'n', "UN"}, {'U', "UN"}}) {
        EXPECT_TRUE(itens_->TeclaUnidade(QLatin1Char(tecla)));
        EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString(), QLatin1String(unidade));
    }
    EXPECT_FALSE(itens_->TeclaUnidade(QLatin1Char('x')));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString(), QStringLiteral("UN"));
    // Drops the open edit, so no half-changed line is left for teardown.
    q.Cancel();
}

TEST_F(ItensPedidoDevolucaoTest, LimiteDeItensRecusaExatamenteNoLimite)
{
    NaLinhaDoProduto(1);
    // Equality is what refuses. With two lines on the order, a limit of 2 blocks the post, while 3
    // and also 1 let it through.
    itens_->LimiteItensPedido = 2;  // the order holds 2
    EXPECT_EQ(PostaComPreco("13"),
              QStringList{QStringLiteral("Quantidade de itens maior que a quantidade permitida.")});
    itens_->LimiteItensPedido = 3;
    EXPECT_TRUE(PostaComPreco("13").isEmpty());
    itens_->LimiteItensPedido = 1;
    EXPECT_TRUE(PostaComPreco("14").isEmpty());
}

TEST_F(ItensPedidoDevolucaoTest, AgenteDeComposicaoOSemTabelaDePrecoZeraOValorDeTabela)
{
    // Three conditions together lead to this branch: price tables switched off, the setting at
    // 'M', and representative 200, the one in the header, on a commission type of kind 'O'.
    Executa("UPDATE korva.config_korva SET utiliza_tabela_preco = 0, valor_unitario_tabela_preco = 'M'; "
            "INSERT INTO korva_fin.tipo_comissao VALUES (1, 'Tabela', 'O'); "
            "UPDATE korva_fin.representante SET id_tipo_comissao = 1 WHERE codigo_representante = 200");
    NaLinhaDoProduto(1);
    // Puts a known 5 in the column so that the zero expected below can only come from the post.
    Executa("UPDATE korva_ven.item_pedido SET valor_unitario_tabela = 5");
    // Reopened because the rows were changed directly in the database after the dataset had read
    // them.
    itens_->Abre(500);
    ASSERT_TRUE(itens_->Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 1));
    // Below the minimum, but no table check runs.
    EXPECT_TRUE(PostaComPreco("1.00").isEmpty());
    EXPECT_EQ(Coluna("valor_unitario_tabela", 1), QStringLiteral("0.0000"));
}

TEST_F(ItensPedidoDevolucaoTest, AgenteDeComposicaoOComValorDaTabelaTTomaOValorDaTabelaDePreco)
{
    // Same conditions as the previous test except for the setting, 'T' instead of 'M'. That alone
    // decides between the price list's value and zero.
    Executa("UPDATE korva.config_korva SET utiliza_tabela_preco = 0, valor_unitario_tabela_preco = 'T'; "
            "INSERT INTO korva_fin.tipo_comissao VALUES (1, 'Tabela', 'O'); "
            "UPDATE korva_fin.representante SET id_tipo_comissao = 1 WHERE codigo_representante = 200");
    NaLinhaDoProduto(1);
    Executa("UPDATE korva_ven.item_pedido SET valor_unitario_tabela = 5");
    itens_->Abre(500);
    ASSERT_TRUE(itens_->Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 1));
    // 1.00 is far below the minimum of 10 and is still accepted, so 'T' fills the table value
    // without bringing the price check back.
    EXPECT_TRUE(PostaComPreco("1.00").isEmpty());
    // The table value of table 1 for the product (its minimum there, 10), not 0.
    EXPECT_EQ(Coluna("valor_unitario_tabela", 1), QStringLiteral("10.0000"));
}

TEST_F(ItensPedidoDevolucaoTest, ComposicaoTrocaOItemPelosComponentesOuAvisaQueNaoHa)
{
    // Added in two calls so that product 3 gets its line before product 2. The final check sorts
    // by line number and depends on that order.
    itens_->AdicionaItens(500, {Devolvido(3, "U", "10", "2", "30", QStringLiteral("KG"))}, false);
    itens_->AdicionaItens(500, {Devolvido(2, "P", "5", "1", "30", QStringLiteral("KG"))}, false);
    itens_->Abre(500);
    ASSERT_TRUE(itens_->Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 2));
    {
        ScriptedDialogs dialogos;
        // Product 2 has no rows in composicao, so the call only warns, returns false and leaves
        // the line in place.
        EXPECT_FALSE(itens_->Composicao(QStringLiteral("U")));
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Este produto não possui composição!")});
    }
    ASSERT_TRUE(itens_->Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 3));
    EXPECT_TRUE(itens_->Composicao(QStringLiteral("U")));
    // The line of product 3 is gone and its components 1 and 2 follow the old line of product 2.
    // They start with quantity and price zero, not with the 5 and 6 of the composition. Product 2
    // now appears twice, so an existing line does not stop a component from being added.
    EXPECT_EQ(Valor("SELECT string_agg(concat_ws(':', sequencial_produto, quantidade, valor_unitario, "
                    "tipo_unidade_medida), ',' ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido "
                    "WHERE sequencial_pedido = 500"),
              QStringLiteral("2:5.0000:30.0000:P,1:0.0000:0.0000:U,2:0.0000:0.0000:U"));
}

TEST_F(ItensPedidoDevolucaoTest, FechandoComDoisZeradosPerguntaUmaVezESimExcluiTudo)
{
    // Both lines are stored with price zero, which is what the closing check looks for.
    itens_->AdicionaItens(500, {Devolvido(1, "U", "1", "1", "0", QString()), Devolvido(2, "P", "1", "1", "0", QString())},
                          false);
    {
        ScriptedDialogs dialogos;
        // Answering No keeps the order as it is. Two zeroed lines still lead to a single question.
        dialogos->Answer(platform::ui::mrNo);
        EXPECT_EQ(VerificaValoresZerados(500, 77), ResultadoFechamento::Abortado);
        EXPECT_EQ(dialogos->Texts().size(), 1);
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.item_pedido"), 2);
    ScriptedDialogs dialogos;
    dialogos->Answer(platform::ui::mrYes);
    // 77 is the return that the link row ties to order 500. Yes removes the items, the order and
    // that link, as the three counts below show.
    EXPECT_EQ(VerificaValoresZerados(500, 77), ResultadoFechamento::Excluido);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                                         "excluído. Deseja continuar?")});
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.item_pedido"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.devolucao_pedido_refaturado"), 0);
}

TEST_F(ItensPedidoDevolucaoTest, PedidoSemItensPerdeVinculoEPedido)
{
    // Order 500 has a header and a link but no items yet, so both rows are deleted and the call
    // returns true.
    EXPECT_TRUE(ExcluiPedidoSemItens(500, 77));
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.devolucao_pedido_refaturado"), 0);
    // A new order is needed because 500 was just deleted. With items on it the same call returns
    // false and removes nothing.
    Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_cliente, situacao) VALUES (501, 100, 'A')");
    itens_->AdicionaItens(501, Devolvidos(), false);
    EXPECT_FALSE(ExcluiPedidoSemItens(501, 77));
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 1);
}

TEST_F(ItensPedidoDevolucaoTest, RomaneioLevaTransportadoraPlacaELacreDaDevolucaoAosPedidosDaLista0)
{
    // List 0 names the orders that go on the load. It is cleared first so that only order 500 is
    // in it.
    korva::LimpaClausulaIn(0);
    korva::InsereClausulaIn(0, qint64(500));
    DadosRomaneio dados;
    dados.transportadora = 9;
    dados.placaVeiculo = QStringLiteral("ABC1D23");
    dados.numeroLacre = QStringLiteral("L-77");
    dados.observacoes = QStringLiteral("Refaturamento");
    const qint64 romaneio = CriaRomaneio(cab_, dados);
    // Company 1 and region 5 match the header, while carrier, plate, seal and notes come from
    // dados. The released flag and the user are in neither of them.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_empresa, sequencial_transportadora, placa_veiculo, "
                                   "numero_lacre, observacoes, liberado, sequencial_regiao_venda, usuario_visto, "
                                   "data_saida::date) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1")
                        .arg(romaneio)),
              QStringLiteral("1|9|ABC1D23|L-77|Refaturamento|1|5|POSTGRES|2024-05-10"));
    EXPECT_EQ(Valor("SELECT concat_ws('|', sequencial_romaneio, ordem_carregamento) FROM korva_ven.pedido"),
              QStringLiteral("%1|0").arg(romaneio));
}

TEST_F(ItensPedidoDevolucaoTest, FalhaAoGravarORomaneioNaoDeixaNada)
{
    korva::LimpaClausulaIn(0);
    korva::InsereClausulaIn(0, qint64(500));
    // Stays active until the test ends. The query on pedido below still works, so the injected
    // failure hits writes and not reads.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_ven.pedido"));
    // The load row and the order's link to it must be saved together. If the load were committed
    // before the order is updated, the count below would be 1.
    EXPECT_ANY_THROW(CriaRomaneio(cab_, {}));
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.romaneio"), 0);
    EXPECT_EQ(Valor("SELECT coalesce(sequencial_romaneio::text, 'nulo') FROM korva_ven.pedido"),
              QStringLiteral("nulo"));
}

}  // namespace
