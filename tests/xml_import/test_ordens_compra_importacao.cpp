/*
 * Exercises the purchase-order side of the invoice import against a test database, first through
 * free functions that read orders and then through the import windows that list them. The fixture
 * seeds seven orders whose differences decide which are offered, and the tests add the extra rows
 * their own case needs. Window tests keep one sequence: hand over the two service objects, set
 * company and XML, run ExecutaWS and CarregaDadosNotaFiscal, fill in the entry date, then press
 * buttons. Answers to modal searches and confirmations are queued before the click that needs
 * them, since the click runs straight through the dialog.
 */
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/xml_import/OrdensCompraImportacao.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/AmostrasXml.h"
#include "tests/xml_import/JanelaDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

#include <QLineEdit>

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

// A head office (9501) with two branches (9502 the issuer, 9503), a stranger
// (9504); orders open, closed and of the other company.
class OrdensCompraImportacaoTest : public BancoDeTeste {
protected:
    // The base SetUp has to run first, because the script below is executed on the banco_
    // connection that the base class provides.
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // Orders 2024/1 to 2024/3 belong to one supplier group tied by cgc_matriz, and they are
        // the three on offer. The other four each miss on one point: 2024/4 is the unrelated
        // supplier's, 2024/5 is not approved, 2024/6 is company 2's, and 2024/7 has all 70 units
        // received. Order 2024/1 has 4 of 10 units received, so its pending value differs from its
        // total.
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, cgc_matriz) VALUES
  (9501, '11000000000100', NULL), (9502, '11000000000200', '11000000000100'),
  (9503, '11000000000300', '11000000000100'), (9504, '22000000000100', NULL);
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (9501, 'REAL'), (9502, 'DOLAR');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (9501, DATE '2024-01-01', 0), (9502, DATE '2024-01-01', 5);
INSERT INTO korva_mat.material (codigo_material, nome, situacao) VALUES (9501, 'PARAFUSO', 'D');
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, ano_ordem_compra, numero_ordem_compra,
  numero_ordem, codigo_fornecedor, enviada, aprovado, valor_total, codigo_indice, forma_pagamento) VALUES
  (9501, 1, 2024, 1, '2024/1', 9501, 1, 'S', 100, 9501, '30 DIAS'),
  (9502, 1, 2024, 2, '2024/2', 9502, 1, 'S', 200, 9502, NULL),
  (9503, 1, 2024, 3, '2024/3', 9503, 1, 'S', 300, 9501, NULL),
  (9504, 1, 2024, 4, '2024/4', 9504, 1, 'S', 400, 9501, NULL),
  (9505, 1, 2024, 5, '2024/5', 9501, 1, 'N', 500, 9501, NULL),
  (9506, 2, 2024, 6, '2024/6', 9501, 1, 'S', 600, 9501, NULL),
  (9507, 1, 2024, 7, '2024/7', 9501, 1, 'S', 700, 9501, NULL);
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, aprovado,
  quantidade, quantidade_recebida, valor_unitario, valor_total) VALUES
  (9501, 2024, 1, 9501, 1, 10, 4, 10, 100), (9502, 2024, 2, 9501, 1, 20, 0, 10, 200), (9503, 2024, 3, 9501, 1, 30, 0, 10, 300),
  (9504, 2024, 4, 9501, 1, 40, 0, 10, 400), (9505, 2024, 5, 9501, 1, 50, 0, 10, 500), (9506, 2024, 6, 9501, 1, 60, 0, 10, 600),
  (9507, 2024, 7, 9501, 1, 70, 70, 10, 700);
)SQL"));
    }

    // Runs a built query the way a search window would and returns "document|value|pending" per
    // row. Columns are read by name, so these three captions are part of what the tests fix.
    QStringList Linhas(const ConsultaPesquisa& consulta)
    {
        platform::db::Query q(&banco_);
        q.SQL().SetText(consulta.sql);
        // Values are bound by name rather than written into the SQL text; a parameter left out of
        // consulta.parametros would stay unset here.
        for (const auto& [nome, valor] : consulta.parametros)
            q.ParamByName(nome)->SetValue(valor);
        q.Open();
        QStringList linhas;
        // Both amounts are trimmed because they arrive as formatted text, and padding from the
        // formatting should not decide a comparison.
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName(QStringLiteral("Documento"))->AsString() + QLatin1Char('|')
                    + q.FieldByName(QStringLiteral("Valor"))->AsString().trimmed() + QLatin1Char('|')
                    + q.FieldByName(QStringLiteral("Vr.Pendente"))->AsString().trimmed();
        return linhas;
    }
};

// The pending value is the open share of the order: 2024/1 has 6 of 10 units left, so 60.00 of
// 100.00. Order 2024/2 uses an index worth 5, so its 200 is shown as 1,000.00, with nothing
// received yet.
TEST_F(OrdensCompraImportacaoTest, ABranchSeesTheOpenOrdersOfItsSupplierGroup)
{
    // The entry date lies after 2024-01-01, the date of the seeded index values, so both indexes
    // have a value to apply.
    const QDate entrada(2024, 3, 1);
    EXPECT_EQ(Linhas(ConsultaOrdensAbertas(QStringLiteral("11000000000200"), 1, entrada)),
              (QStringList{"2024/1|100.00|60.00", "2024/2|1,000.00|1,000.00", "2024/3|300.00|300.00"}))
        << "an index worth 0 shows the plain total; not approved, of another company or received: left out";
    EXPECT_EQ(Linhas(ConsultaOrdensAbertas(QStringLiteral("11000000000100"), 1, entrada)).size(), 3)
        << "the head office sees its branches";
    // The quote and the OR belong to the number being searched, which no supplier has. If the text
    // became part of the condition, orders would come back.
    EXPECT_TRUE(Linhas(ConsultaOrdensAbertas(QStringLiteral("11000000000200' OR '1'='1"), 1, entrada)).isEmpty());
}

// Payment terms have two sources. Order 2024/2 has no terms of its own and reaches '28/56 DDL'
// through the quotation of process 2024/77 and the line for supplier 9502; order 2024/1 has no
// process and falls back on its forma_pagamento.
TEST_F(OrdensCompraImportacaoTest, AnOrderGivesItsAccountAndPaymentTerms)
{
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_mat.condicao_pagamento_compra VALUES (9501, '28/56 DDL');
INSERT INTO korva_mat.cotacao_compra VALUES (9501, 2024, 77);
INSERT INTO korva_mat.cotacao_compra_fornecedor VALUES (9501, 9502, 9501);
UPDATE korva_mat.ordem_compra SET ano_processo = 2024, numero_processo = 77, codigo_empenho = '3101' WHERE sequencial_ordem_compra = 9502;
)SQL"));
    const auto quotada = LeOrdemCompra(banco_, QStringLiteral("2024/2"));
    ASSERT_TRUE(quotada);
    EXPECT_EQ(quotada->prazoPagamento, QStringLiteral("28/56 DDL"));
    // The account is stored as the text '3101' and comes back as a number, so it compares equal to
    // Decimal(3101).
    EXPECT_EQ(quotada->codigoEmpenho, Decimal(3101));
    const auto propria = LeOrdemCompra(banco_, QStringLiteral("2024/1"));
    ASSERT_TRUE(propria);
    EXPECT_EQ(propria->prazoPagamento, QStringLiteral("30 DIAS")) << "without a quotation, the order's own terms";
    // An order without codigo_empenho gives an empty optional, not zero, and an unknown order
    // gives no result at all; callers have to test both.
    EXPECT_FALSE(propria->codigoEmpenho);
    EXPECT_FALSE(LeOrdemCompra(banco_, QStringLiteral("2024/99")));
}

// The flag column is nullable and numeric, so the cases cover 0, NULL, 2 and, with 9599, a
// category that has no row. A test for "not zero" would wrongly accept the 2.
TEST_F(OrdensCompraImportacaoTest, OnlyAFlagOfExactlyOneRequiresAnOrder)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, obrigatorio_ordem_compra) "
                           "VALUES (9501, 1), (9502, 0), (9503, NULL), (9504, 2)"));
    EXPECT_TRUE(VerificaOrdemCompraObrigatoria(banco_, 9501));
    for (qint64 categoria : {9502, 9503, 9504, 9599})
        EXPECT_FALSE(VerificaOrdemCompraObrigatoria(banco_, categoria)) << categoria;
}

// Walks the newer window's order panel: an order is picked in the search, then removal is tried
// with a refusal and with a consent.
TEST_F(OrdensCompraImportacaoTest, TheOrderPanelAddsAChosenOrderAndRemovesAfterConfirmation)
{
    // The supplier is linked to a registered entity with the issuer's CNPJ, so that the loaded
    // invoice can be matched to supplier 9502.
    Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome) VALUES (9502, '11000000000200', 'FILIAL')"));
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET id_entidade = 9502 WHERE codigo_fornecedor = 9502"));
    // Declared before the window on purpose: the window keeps pointers to both objects, and locals
    // are destroyed in reverse order, so they outlive it.
    TitulosVazios titulos;
    RegrasDesligadas regras;
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> janela(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr));
    janela->Servicos().titulos = &titulos;
    janela->Servicos().regras = &regras;
    // Company and XML must be in place before ExecutaWS and CarregaDadosNotaFiscal, which work
    // from them.
    janela->Importacao().codigoEmpresa = 1;
    janela->Importacao().xml = NFe("<ide><nNF>9</nNF></ide><emit><CNPJ>11000000000200</CNPJ></emit>"
                               "<total><ICMSTot><vNF>10.00</vNF></ICMSTot></total>");
    janela->ExecutaWS(QStringLiteral("NFE"));
    janela->CarregaDadosNotaFiscal();
    janela->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));

    platform::ui::testing::ScriptedDialogs dialogos;
    // Queued before the click, since b_add_ordemClick opens the search modally and needs its
    // answer at once. The three records are the orders of the supplier group; Locate puts the
    // cursor on 2024/3, and the row under the cursor is what mrOk hands back.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        EXPECT_EQ(f.Query.RecordCount(), 3);
        f.Query.Locate(QStringLiteral("Documento"), QStringLiteral("2024/3"));
        return platform::ui::mrOk;
    });
    janela->b_add_ordemClick();
    ASSERT_EQ(janela->Tela().RxMemoryOrdemCompra.RecordCount(), 1);
    EXPECT_EQ(janela->OrdensCompraListadas(), QStringList{QStringLiteral("2024/3")});

    // The same click is made twice with opposite answers: after mrNo the row is still there, after
    // mrYes the table is empty.
    dialogos->Answer(platform::ui::mrNo);
    janela->b_exclui_ordemClick();
    EXPECT_EQ(janela->Tela().RxMemoryOrdemCompra.RecordCount(), 1);
    dialogos->Answer(platform::ui::mrYes);
    janela->b_exclui_ordemClick();
    EXPECT_EQ(janela->Tela().RxMemoryOrdemCompra.RecordCount(), 0);
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Confirma exclusão do registro selecionado?"));
}

// Each amount is multiplied by the share and rounded by itself: 0.05 / 3 gives 0.02, 10.01 / 3
// gives 3.34, 5 / 3 gives 1.67 and 1 / 3 gives 0.33. The flag decides whether the last two are
// added, which is the 2.00 between the two results.
TEST(ValorRateado, EachTermsShareIsRoundedToCentsBeforeTheSum)
{
    // One third is kept to 20 decimal places, so the share itself adds no error that could show at
    // cents.
    const Decimal terco = Decimal(1).Divide(Decimal(3), 20, platform::Rounding::HalfEven);
    const ValoresItemRateio valores{Decimal(100), Decimal::Parse(u"0.05"), Decimal(0), Decimal::Parse(u"10.01"),
                                    Decimal::Parse(u"5"), Decimal::Parse(u"1")};
    // 33.33 - 0.02 + 0 + 3.34 (+ 1.67 + 0.33)
    EXPECT_EQ(ValorRateado(terco, valores, true), Decimal::Parse(u"38.65"));
    EXPECT_EQ(ValorRateado(terco, valores, false), Decimal::Parse(u"36.65")) << "the older window: no IPI nor ST";
}

// Order 2024/2 ends up with three items of 200 each for material 9501, and each request carries
// another account and cost object. Each combination therefore weighs 200 of 600, and the invoice
// item of 100 gives three rows of 33.33, or 99.99 together.
TEST_F(OrdensCompraImportacaoTest, ADirectApplicationMaterialIsSplitByTheRequestsOfTheListedOrders)
{
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome) VALUES (9502, '11000000000200', 'FILIAL');
UPDATE korva_mat.fornecedor SET id_entidade = 9502 WHERE codigo_fornecedor = 9502;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES ('3101', 'MANUTENCAO'), ('3102', 'LIMPEZA');
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (11, 'ABATE');
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, aprovado,
  quantidade, quantidade_recebida, valor_unitario, valor_total) VALUES
  (9511, 2024, 2, 9501, 1, 20, 0, 10, 200), (9512, 2024, 2, 9501, 1, 20, 0, 10, 200);
INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, tipo, codigo_empenho, codigo_objeto_custo) VALUES
  (9502, 9502, 2, '3101', 11), (9511, 9511, 2, '3102', NULL), (9512, 9512, 1, NULL, 0);
)SQL"));
    TitulosVazios titulos;
    RegrasDesligadas regras;
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> janela(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr));
    janela->Servicos().titulos = &titulos;
    janela->Servicos().regras = &regras;
    janela->Importacao().codigoEmpresa = 1;
    janela->Importacao().xml = NFe("<ide><nNF>9</nNF></ide><emit><CNPJ>11000000000200</CNPJ></emit>"
                               "<total><ICMSTot><vNF>100.00</vNF></ICMSTot></total>"
                               "<det nItem=\"1\"><prod><cProd>P</cProd><xProd>PARAFUSO</xProd><CFOP>5102</CFOP>"
                               "<uCom>UN</uCom><qCom>1</qCom><vUnCom>100</vUnCom><vProd>100</vProd></prod><imposto/></det>");
    janela->ExecutaWS(QStringLiteral("NFE"));
    janela->CarregaDadosNotaFiscal();
    janela->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    // The category must exist before its field is left, because edt_CategoriaEntradaExit looks up
    // the typed code.
    Executa(QStringLiteral("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (9501, 'C')"));
    janela->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9501"));
    janela->edt_CategoriaEntradaExit();
    ASSERT_EQ(janela->Tela().RxMemoryData.RecordCount(), 1);

    auto& rateio = janela->Tela().RxMDistribuicaoCusto;
    janela->RateiaCustoOrdemCompra(9501);
    EXPECT_EQ(rateio.RecordCount(), 0) << "no order listed, no split";

    auto& ordens = janela->Tela().RxMemoryOrdemCompra;
    // The order is typed straight into the table, with year and number in separate fields;
    // OrdensCompraListadas joins them into the "2024/2" that the lookups take.
    ordens.Append();
    ordens.FieldByName("ANO_ORDEM_COMPRA")->SetAsInteger(2024);
    ordens.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(QStringLiteral("2"));
    ordens.Post();
    // One request of type 2 among the order's items is enough here, although item 9512 has type 1.
    // The last argument is the supplier and must be the order's own.
    EXPECT_TRUE(SolicitacaoAplicacaoDireta(banco_, janela->OrdensCompraListadas(), 9501, 9502));
    EXPECT_FALSE(SolicitacaoAplicacaoDireta(banco_, janela->OrdensCompraListadas(), 9501, 9501)) << "another supplier's";

    janela->RateiaCustoOrdemCompra(9501);
    ASSERT_EQ(rateio.RecordCount(), 3) << "three combinations of account and cost object";
    QStringList linhas;
    for (rateio.First(); !rateio.Eof(); rateio.Next())
        linhas << rateio.FieldByName("CodigoContaContabil")->AsString() + QLatin1Char('|')
                + rateio.FieldByName("CodigoObjetoCusto")->AsString() + QLatin1Char('|')
                + rateio.FieldByName("Valor")->AsDecimal().ToString();
    EXPECT_EQ(linhas, (QStringList{"3101|11|33.33", "3102||33.33", "||33.33"}))
        << "an object of 0 is left empty; the thirds need not add up";

    // The first row is changed to 50 so that a second run would betray itself: a rebuilt split
    // would show 33.33 again, and an appended one more than three rows.
    rateio.First();
    rateio.Edit();
    rateio.FieldByName("Valor")->SetAsDecimal(Decimal(50));
    rateio.Post();
    janela->RateiaCustoOrdemCompra(9501);
    EXPECT_EQ(rateio.RecordCount(), 3);
    rateio.First();
    EXPECT_EQ(rateio.FieldByName("Valor")->AsDecimal(), Decimal(50)) << "an existing split is kept";
}

// The older window adds orders without looking for duplicates and puts the list in order later,
// when the category field is left.
TEST_F(OrdensCompraImportacaoTest, TheOlderWindowsListKeepsAnOrderAddedTwiceOnceAfterTheMerge)
{
    EXPECT_EQ(RetornaNumeroOrdem(banco_, QStringLiteral("2024/3")), QStringLiteral("2024/3"));
    EXPECT_TRUE(RetornaNumeroOrdem(banco_, QStringLiteral("2024/99")).isEmpty());
    EXPECT_TRUE(RetornaNumeroOrdem(banco_, QStringLiteral("abc")).isEmpty()) << "no year and number";

    Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome) VALUES (9502, '11000000000200', 'FILIAL')"));
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET id_entidade = 9502 WHERE codigo_fornecedor = 9502"));
    TitulosVazios titulos;
    RegrasDesligadas regras;
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> janela(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr));
    janela->Servicos().titulos = &titulos;
    janela->Servicos().regras = &regras;
    janela->Importacao().codigoEmpresa = 1;
    // The item names order 2024/2 in xPed, a different one from the order picked by hand, so the
    // merge has something to bring in.
    janela->Importacao().xml = NFe("<ide><nNF>9</nNF></ide><emit><CNPJ>11000000000200</CNPJ></emit>"
                               "<total><ICMSTot><vNF>10.00</vNF></ICMSTot></total>"
                               "<det nItem=\"1\"><prod><cProd>P</cProd><xProd>PARAFUSO</xProd><CFOP>5102</CFOP>"
                               "<uCom>UN</uCom><qCom>1</qCom><vUnCom>10</vUnCom><vProd>10</vProd><xPed>2024/2</xPed></prod>"
                               "<imposto/></det>");
    janela->ExecutaWS(QStringLiteral("NFE"));
    janela->CarregaDadosNotaFiscal();
    janela->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));

    platform::ui::testing::ScriptedDialogs dialogos;
    // One answer is queued per round, as each click opens the search once and uses one up.
    for (int vez = 0; vez < 2; ++vez) {
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
            f.Query.Locate(QStringLiteral("Documento"), QStringLiteral("2024/3"));
            return platform::ui::mrOk;
        });
        janela->B_OrdemCompraClick();
    }
    EXPECT_EQ(janela->OrdensCompraListadas(), (QStringList{"2024/3", "2024/3"})) << "listed twice until the merge";

    Executa(QStringLiteral("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (9501, 'C')"));
    janela->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9501"));
    // Leaving the category field triggers the merge. Orders picked by hand keep their place at the
    // front, and the one from the XML follows.
    janela->edt_CategoriaEntradaExit();
    EXPECT_EQ(janela->OrdensCompraListadas(), (QStringList{"2024/3", "2024/2"}))
        << "each order once, with the one the item names";

    janela->B_LimpaOCClick();
    EXPECT_TRUE(janela->OrdensCompraListadas().isEmpty());
}

// Note 70 has one bulletin, whose order is paid by slip. Note 71 has two, one paid by card (type
// 'CT') and one by slip, and note 72 has none, which counts as no card.
TEST_F(OrdensCompraImportacaoTest, ABulletinOfACardPaidOrderIsTold)
{
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9501, 'CARTAO', 'CT'), (9502, 'BOLETO', 'BL');
INSERT INTO korva_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (9501, 9501), (9502, 9502);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada) VALUES
  (9501, 9502, 70), (9502, 9501, 71), (9503, 9502, 71);
)SQL"));
    EXPECT_FALSE(BoletimPedidoCartao(banco_, 70));
    EXPECT_TRUE(BoletimPedidoCartao(banco_, 71)) << "one of its bulletins is enough";
    EXPECT_FALSE(BoletimPedidoCartao(banco_, 72));
}
