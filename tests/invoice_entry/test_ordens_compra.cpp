// Purchase orders of an incoming invoice: finding an open order of the
// supplier group, the checks before a link is stored, the items made from the
// order and the header totals.
#include "tests/invoice_entry/DetalheAbertoFixture.h"
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/GrupoOrdemCompraNotaEntrada.h"
#include "src/invoice_entry/OrdensCompraNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include "platform/ui/data/DBEdit.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Supplier 100 (tax number 22333444000190) is the head office; 110 is its
// branch, 111 a branch of another company.
const char* const kOrdens = R"SQL(
TRUNCATE korva_mat.item_compra, korva_mat.material, korva_mat.cotacao_compra_fornecedor,
         korva_mat.cotacao_compra, korva_mat.condicao_pagamento_compra, korva_fin.indice_valor;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, uf, situacao) VALUES
    (110, 'Fazenda Boa Vista - Filial', '22333444000271', '22333444000190', 'MT', 'A'),
    (111, 'Outra Empresa', '99888777000166', NULL, 'MT', 'A');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material) VALUES
    (1, 'Sal mineral', 'KG', 'P'), (2, 'Manutenção de balança', 'UN', 'S'), (3, 'Arame', 'RL', NULL);
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, data_emissao, ano_ordem_compra,
        numero_ordem_compra, numero_ordem, codigo_fornecedor, enviada, aprovado, valor_total, codigo_indice,
        ano_processo, numero_processo, valor_descontos, ipi, valor_acrescimos, forma_pagamento) VALUES
    (1, 1, DATE '2026-02-20', 2026, 1, 'OC-1', 100, 1, 'S', 150, 1, 2026, 7, 10, 5, 3, '30 dias'),
    (2, 1, DATE '2026-02-21', 2026, 2, 'OC-2', 110, 1, 'S', 80, 1, NULL, NULL, 4, 0, 2, NULL),
    (3, 1, DATE '2026-02-22', 2026, 3, 'OC-3', 111, 1, 'S', 10, 1, NULL, NULL, 0, 0, 0, NULL),
    (4, 1, DATE '2026-02-22', 2026, 4, 'OC-4', 100, 1, 'S', 10, 1, NULL, NULL, 0, 0, 0, NULL),
    (5, 1, DATE '2026-03-05', 2026, 5, 'OC-5', 100, 1, 'S', 10, 1, NULL, NULL, 0, 0, 0, NULL);
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
        tipo_aplicacao, aprovado, quantidade, quantidade_recebida, valor_unitario, valor_total) VALUES
    (11, 2026, 1, 1, 'E', 1, 10, 4, 10, 100),
    (12, 2026, 1, 3, 'A', 1, 5, 0, 10, 50),
    (13, 2026, 1, 1, 'E', 0, 5, 0, 10, 50),
    (14, 2026, 1, 3, 'E', 1, 2, 2, 10, 20),
    (21, 2026, 2, 2, 'A', 1, 1, 0, 80, 80),
    (31, 2026, 3, 1, 'E', 1, 1, 0, 10, 10),
    (41, 2026, 4, 1, 'E', 1, 1, 1, 10, 10),
    (51, 2026, 5, 1, 'E', 1, 1, 0, 10, 10);
INSERT INTO korva_mat.condicao_pagamento_compra VALUES (1, '28/56 dias');
INSERT INTO korva_mat.cotacao_compra VALUES (1, 2026, 7);
INSERT INTO korva_mat.cotacao_compra_fornecedor VALUES (1, 100, 1);
)SQL";

// Tests the order logic without a window: link_ is the dataset of links, ordens_ the logic working
// on it, and nota_ the invoice data the logic asks for.
class OrdensCompraFixture : public ItensNotaFixture {
protected:
    void SetUp() override
    {
        ItensNotaFixture::SetUp();
        Executa(QString::fromUtf8(kOrdens));
        GravaNota(10);
        link_ = std::make_unique<platform::db::Query>(&Data_Base());
        // The invoice is handed over as a callback, so ordens_ sees the value nota_ has at the
        // time of each call and nota_ may be filled after this line.
        ordens_ = std::make_unique<OrdensCompraNota>(*link_, [this] { return nota_; });
        // The head office number is blank, so the supplier's own number becomes the group key. The
        // emission date, 28 February, lies before OC-5's 5 March, which the date check relies on.
        nota_ = {10, 1, QString(), QStringLiteral("22333444000190"), QDate(2026, 2, 28), 1};
        // Opened last, because by now the callback has to return invoice 10.
        ordens_->Abre();
    }

    void TearDown() override
    {
        // ordens_ was built on *link_, so it goes first, and both go before the base fixture is
        // torn down.
        ordens_.reset();
        link_.reset();
        ItensNotaFixture::TearDown();
    }

    // Types a document number into a new link row and posts it.
    void Vincula(const QString& numeroOrdem)
    {
        link_->Insert();
        link_->FieldByName("NUMERO_ORDEM")->SetValue(numeroOrdem);
        // The checks run inside Post. A refused post throws and leaves the new row pending, so the
        // caller has to Cancel before trying another number.
        link_->Post();
    }

    int Vinculos() { return Valor("SELECT count(*) FROM korva_mat.ordem_compra_entregue").toInt(); }

    NotaDasOrdens nota_;
    std::unique_ptr<platform::db::Query> link_;
    std::unique_ptr<OrdensCompraNota> ordens_;
};

}  // namespace

// The third field is the head office's tax number and the fourth the supplier's own. A head office
// number made of blanks counts as not given.
TEST(GrupoFornecedor, ChaveEAMatrizQuandoInformada)
{
    EXPECT_EQ((NotaDasOrdens{{}, {}, QStringLiteral("11"), QStringLiteral("22"), {}, {}}).GrupoFornecedor(),
              QStringLiteral("11"));
    EXPECT_EQ((NotaDasOrdens{{}, {}, QStringLiteral("  "), QStringLiteral("22"), {}, {}}).GrupoFornecedor(),
              QStringLiteral("22"));
}

TEST_F(OrdensCompraFixture, OrdemAbertaPorNumeroSegueGrupoEStatus)
{
    // The head office's own order, a branch's, another company's, one fully
    // received, one not approved, one written off.
    Executa("INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, ano_ordem_compra, "
            "numero_ordem_compra, numero_ordem, codigo_fornecedor, enviada, aprovado, data_baixa, valor_total) VALUES "
            "(6, 1, 2026, 6, 'OC-6', 100, 1, 'N', NULL, 1), (7, 1, 2026, 7, 'OC-7', 100, 1, 'S', DATE '2026-03-01', 1);"
            "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
            "codigo_material, aprovado, quantidade, quantidade_recebida) VALUES "
            "(61, 2026, 6, 1, 1, 1, 0), (71, 2026, 7, 1, 1, 1, 0)");
    struct Caso {
        const char* numero;
        bool aberta;
    };
    // The blanks around OC-1 are trimmed. OC-2 is found because branch 110 names 22333444000190 as
    // its head office, while 111 names none and has another number. OC-4 has received 1 of 1, OC-6
    // has aprovado 'N', OC-7 has a data_baixa, and an empty number finds nothing.
    const Caso casos[] = {{" OC-1 ", true}, {"OC-2", true}, {"OC-3", false}, {"OC-4", false},
                          {"OC-6", false},  {"OC-7", false}, {"", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(ordens_->OrdemAbertaPorNumero(QString::fromLatin1(c.numero)).has_value(), c.aberta);
    }
    const auto ordem = ordens_->OrdemAbertaPorNumero(QStringLiteral("OC-1"));
    ASSERT_TRUE(ordem);
    EXPECT_EQ(ordem->numero.toInt(), 1);
    // The subform shows these texts as they are: date as day/month/year, process as year/number,
    // value with two decimals.
    EXPECT_EQ(ordem->data, QStringLiteral("20/02/2026"));
    EXPECT_EQ(ordem->processo, QStringLiteral("2026/7"));
    EXPECT_EQ(ordem->valor, QStringLiteral("150.00"));
}

TEST_F(OrdensCompraFixture, ValorDaOrdemConvertidoPeloIndiceNaEmissaoDaNota)
{
    Executa("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (2, 'Dólar');"
            "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2026-02-01', 5.5),"
            " (2, DATE '2026-03-01', 6);"
            "UPDATE korva_mat.ordem_compra SET codigo_indice = 2 WHERE sequencial_ordem_compra = 1");
    // The rate is the latest one not after the invoice's emission on 28 February: 5.5 of 1
    // February and not 6 of 1 March, so 150 x 5.5 = 825.00.
    EXPECT_EQ(ordens_->OrdemAbertaPorNumero(QStringLiteral("OC-1"))->valor, QStringLiteral("825.00"));
}

// Only the document number is typed; the post looks up the order and stores its year, number and
// sequence in the link.
TEST_F(OrdensCompraFixture, VinculoGravadoAoPostarComPrazoDaCotacao)
{
    Vincula(QStringLiteral("OC-1"));
    EXPECT_EQ(Valor("SELECT ano_ordem_compra || '/' || numero_ordem_compra || ' ' || sequencial_ordem_compra "
                    "FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 10"),
              QStringLiteral("2026/1 1"));
    // The terms come through the quotation: process 2026/7 leads to quotation 1, its row for
    // supplier 100 to condition 1, '28/56 dias'. The order's own '30 dias' gives way to it.
    EXPECT_EQ(link_->FieldByName("PRAZO_PAGAMENTO")->AsString(), QStringLiteral("28/56 dias"));

    // Without a quotation the order's own terms are shown.
    Vincula(QStringLiteral("OC-2"));
    // Reopening reads the rows back from the database, so the values checked next are stored ones
    // and not what the post left in memory.
    ordens_->Abre();
    link_->Last();
    EXPECT_EQ(link_->FieldByName("NUMERO_ORDEM_COMPRA")->AsInteger(), 2);
    // OC-2 has neither a process nor a forma_pagamento, so there is nothing to show and the field
    // stays NULL.
    EXPECT_TRUE(link_->FieldByName("PRAZO_PAGAMENTO")->IsNull());

    link_->Delete();
    EXPECT_EQ(Vinculos(), 1);
}

TEST_F(OrdensCompraFixture, RecusasAntesDeGravarOVinculo)
{
    // Another company's order.
    {
        // Each refusal gets its own ScriptedDialogs in a block, so Texts() holds just that
        // refusal's messages and can be compared whole.
        ScriptedDialogs dialogos;
        EXPECT_THROW(Vincula(QStringLiteral("OC-3")), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !")});
    }
    // Drops the refused row, so the next insert starts from an empty one.
    link_->Cancel();
    // An empty number is refused silently.
    EXPECT_THROW(Vincula(QString()), platform::EAbort);
    link_->Cancel();
    // An order issued after the invoice, when the category checks it.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1 "
            "WHERE sequencial_categoria_entrada = 1");
    {
        ScriptedDialogs dialogos;
        // OC-5 is open and of the right supplier, so the date is the sole reason for the refusal:
        // 5 March is later than 28 February.
        EXPECT_THROW(Vincula(QStringLiteral("OC-5")), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral(
            "A emissão da ordem compra (05/03/2026) não pode ser maior que a emissão da nota (28/02/2026) !")});
    }
    link_->Cancel();
    EXPECT_EQ(Vinculos(), 0);
}

// The limit is enforced twice: VerificaSegundaOrdem asks before a new link is begun, and the post
// asks again, so a link that skips the first check is refused with the same message.
TEST_F(OrdensCompraFixture, UmaOrdemSoQuandoOsParametrosPedem)
{
    const QString mensagem =
        QStringLiteral("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias "
                       "Ordens de Compra para a mesma nota fiscal. Por favor verifique.");
    Executa("UPDATE korva_mat.nota_entrada_parametros SET permite_varias_ordens_compra = 0");
    ordens_->VerificaSegundaOrdem();  // nothing linked yet
    Vincula(QStringLiteral("OC-1"));
    {
        ScriptedDialogs dialogos;
        // The check throws as soon as one link exists, before any second order is named.
        EXPECT_THROW(ordens_->VerificaSegundaOrdem(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{mensagem});
    }
    {
        ScriptedDialogs dialogos;
        EXPECT_THROW(Vincula(QStringLiteral("OC-2")), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{mensagem});
    }
    link_->Cancel();
    Executa("UPDATE korva_mat.nota_entrada_parametros SET permite_varias_ordens_compra = 1");
    // The same object passes after the parameter changes in the database, so the setting has to be
    // read on each call and not kept.
    ordens_->VerificaSegundaOrdem();
    Vincula(QStringLiteral("OC-2"));
    EXPECT_EQ(Vinculos(), 2);
}

// Items are made from approved order lines for the quantity still to be received, not for the
// quantity ordered.
TEST_F(OrdensCompraFixture, ItensDaOrdemAprovadosAReceber)
{
    Vincula(QStringLiteral("OC-1"));
    ordens_->GeraItens(2026, 1);
    EXPECT_EQ(Valor("SELECT string_agg(id_item_compra || ':' || quantidade::numeric(9,1) || ':' || valor_total || ':' "
                    "|| aplicacao_direta, ' ' ORDER BY id_item_compra) FROM korva_mat.item_entrada "
                    "WHERE sequencial_nota_entrada = 10"),
              QStringLiteral("11:6.0:60.00:0 12:5.0:50.00:1"));
    // A second run adds nothing.
    ordens_->GeraItensDeTodas();
    // Order lines that already have an item on the invoice are passed over, so the count stays at
    // 2 and generation can be repeated each time the items are visited.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 10"),
              QStringLiteral("2"));
}

TEST_F(OrdensCompraFixture, VinculoQueNaoGravaNaoGeraItens)
{
    link_->Insert();
    link_->FieldByName("NUMERO_ORDEM")->SetValue(QStringLiteral("OC-3"));
    ScriptedDialogs dialogos;
    // The pending link is posted first, and its refusal has to leave the method before any item is
    // made.
    EXPECT_THROW(ordens_->GravaEGeraItens(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.item_entrada"), QStringLiteral("0"));
}

TEST_F(OrdensCompraFixture, TotaisDasOrdensVaoAoCabecalho)
{
    Vincula(QStringLiteral("OC-1"));
    auto cabecalho = Cabecalho(10);
    cabecalho->Edit();
    cabecalho->FieldByName("DESCONTOS")->SetValue(7);
    int saidas = 0;
    // One counter serves both callbacks, so it shows how many of the two ran: for an order with
    // products, a single one.
    auto conta = [&saidas] { ++saidas; };

    // Without the materials parameter the order's discount does not count;
    // products with a discount of 0 leave the typed discount alone.
    AplicaTotaisDasOrdens(*cabecalho, ordens_->Totais(), conta, conta);
    EXPECT_EQ(cabecalho->FieldByName("TOTAL_PRODUTOS")->AsDecimal(), Dec("220"));
    EXPECT_EQ(cabecalho->FieldByName("VALOR_IPI")->AsDecimal(), Dec("5"));
    EXPECT_EQ(cabecalho->FieldByName("DESCONTOS")->AsDecimal(), Dec("7"));
    EXPECT_EQ(cabecalho->FieldByName("DESPESAS_ACESSORIAS")->AsDecimal(), Dec("3"));
    EXPECT_EQ(saidas, 1);

    // The update covers a parameter row that is already there and the insert a table without one,
    // so the setting is on either way.
    Executa("UPDATE korva_mat.parametro_materiais SET considera_desc_oc_ne = 1");
    Executa("INSERT INTO korva_mat.parametro_materiais (codigo_empresa, considera_desc_oc_ne) "
            "SELECT 1, 1 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.parametro_materiais)");
    // Empty callbacks are accepted. With the parameter on, the order's discount of 10 counts and
    // replaces the typed 7.
    AplicaTotaisDasOrdens(*cabecalho, ordens_->Totais(), {}, {});
    EXPECT_EQ(cabecalho->FieldByName("DESCONTOS")->AsDecimal(), Dec("10"));
}

// The counterpart of the product case: when the order holds services only, discount and expenses
// of 0 are written to the header and overwrite what was typed.
TEST_F(OrdensCompraFixture, OrdemSoDeServicosPreencheServicoEZeraDescontoEDespesas)
{
    Vincula(QStringLiteral("OC-2"));
    // The order is changed after the link is posted, so the totals have to come from the order at
    // the time Totais() is called.
    Executa("UPDATE korva_mat.ordem_compra SET valor_descontos = 0, valor_acrescimos = 0 "
            "WHERE sequencial_ordem_compra = 2");
    auto cabecalho = Cabecalho(10);
    cabecalho->Edit();
    cabecalho->FieldByName("DESCONTOS")->SetValue(7);
    cabecalho->FieldByName("DESPESAS_ACESSORIAS")->SetValue(9);
    AplicaTotaisDasOrdens(*cabecalho, ordens_->Totais(), {}, {});
    // The one line of OC-2 uses material 2, of type 'S', so its 80 goes to VALOR_SERVICO and the
    // products total becomes 0.
    EXPECT_EQ(cabecalho->FieldByName("VALOR_SERVICO")->AsDecimal(), Dec("80"));
    EXPECT_EQ(cabecalho->FieldByName("TOTAL_PRODUTOS")->AsDecimal(), Dec("0"));
    EXPECT_EQ(cabecalho->FieldByName("DESCONTOS")->AsDecimal(), Dec("0"));
    EXPECT_EQ(cabecalho->FieldByName("DESPESAS_ACESSORIAS")->AsDecimal(), Dec("0"));
}

TEST_F(OrdensCompraFixture, PesquisaOfereceAbertasDoGrupoForaDeNotasAbertas)
{
    Vincula(QStringLiteral("OC-2"));
    GravaNota(11);
    // Only the situation differs between the two invoices that hold an order: 11 is closed with
    // 'F', so its OC-5 is not held back as OC-2 is by invoice 10.
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 11");
    Executa("INSERT INTO korva_mat.ordem_compra_entregue VALUES (5, 11, 2026, 5)");
    auto pesquisa = std::make_unique<platform::db::Query>(&Data_Base());
    pesquisa->SQL().SetText(SQLPesquisaOrdemCompra());
    pesquisa->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(1);
    pesquisa->ParamByName(QStringLiteral("FORNECEDOR"))->SetValue(QStringLiteral("22333444000190"));
    pesquisa->ParamByName(QStringLiteral("DATA_EMISSAO"))->SetValue(QDate(2026, 2, 28));
    pesquisa->Open();
    QStringList documentos;
    for (pesquisa->First(); !pesquisa->Eof(); pesquisa->Next())
        documentos << pesquisa->FieldByName("Documento")->AsString();
    // OC-2 is on an open invoice, OC-3 of another company, OC-4 received;
    // OC-5 sits on a closed invoice and is offered again.
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("OC-1"), QStringLiteral("OC-5")}));
    pesquisa->First();
    // The pending value counts each line's quantity still to come, approved or not: 60 + 50 + 50 +
    // 0 = 160. The text is trimmed so that padding does not matter.
    EXPECT_EQ(pesquisa->FieldByName("Vr.Pendente")->AsString().trimmed(), QStringLiteral("160.00"));
    EXPECT_EQ(pesquisa->FieldByName("Prazo Pagamento")->AsString(), QStringLiteral("28/56 dias"));
    // OC-5 has no process and no terms of its own, so the column is empty.
    pesquisa->Last();
    EXPECT_EQ(pesquisa->FieldByName("Prazo Pagamento")->AsString(), QString());

    // Values follow the order's index on the invoice's emission date; the
    // order's own terms stand in for a quotation of another supplier.
    Executa("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (2, 'Dólar');"
            "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2026-02-01', 5.5);"
            "UPDATE korva_mat.ordem_compra SET codigo_indice = 2 WHERE sequencial_ordem_compra = 1;"
            "UPDATE korva_mat.cotacao_compra_fornecedor SET codigo_fornecedor = 110");
    // The query keeps its parameters, so closing and opening it runs the same search on the
    // changed data.
    pesquisa->Close();
    pesquisa->Open();
    EXPECT_EQ(pesquisa->FieldByName("Valor")->AsString().trimmed(), QStringLiteral("825.00"));
    // The order's value and its pending value are both converted at 5.5: 150 becomes 825 and 160
    // becomes 880.
    EXPECT_EQ(pesquisa->FieldByName("Vr.Pendente")->AsString().trimmed(), QStringLiteral("880.00"));
    EXPECT_EQ(pesquisa->FieldByName("Índice")->AsString(), QStringLiteral("Dólar"));
    // The quotation now belongs to supplier 110 while OC-1 is from 100, so it no longer applies
    // and the order's own '30 dias' appears.
    EXPECT_EQ(pesquisa->FieldByName("Prazo Pagamento")->AsString(), QStringLiteral("30 dias"));
}

namespace {

using Subform = TF_Nota_Entrada_Detalhe_Ordem_Novo;

// The detail window opened on invoice 10 of supplier 100, with the orders above.
class GrupoOrdemCompraTest : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        Executa(QString::fromUtf8(kOrdens));
        GravaNota(10);
    }

    // Counts what is stored for invoice 10, so it can be called while the window is still open.
    int Itens() { return Valor("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 10").toInt(); }
};

}  // namespace

TEST_F(GrupoOrdemCompraTest, SegundaOrdemRecusadaAntesDeAbrirOSubform)
{
    Executa("UPDATE korva_mat.nota_entrada_parametros SET permite_varias_ordens_compra = 0;"
            "INSERT INTO korva_mat.ordem_compra_entregue VALUES (1, 10, 2026, 1)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Makes sure the window has loaded the existing link; otherwise the refusal would not be
        // about a second order.
        ASSERT_EQ(d.OrdensCompra->Q_Ordem_Compra_Entregue.RecordCount(), 1);
        // No subform is scripted: opening it would fail the test.
        EXPECT_THROW(d.OrdensCompra->b_add_ordemClick(), platform::EAbort);
        EXPECT_TRUE(dialogos->Texts().last().startsWith(QStringLiteral("Operação não permitida! Está configurado")));
    });
}

TEST_F(GrupoOrdemCompraTest, NumeroVazioAvisaEConfirmarRecusa)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The subform's script has to be registered before the button is clicked, because the
        // click opens the subform and runs it before returning.
        dialogos->AnswerModal<Subform>([&](Subform& s) {
            s.DBEdit1Exit();
            EXPECT_TRUE(s.MainTable->FieldByName("NUMERO_ORDEM")->IsNull());
            s.B_GravaClick();
            // The list grows with each message shown in the test, so the last two are taken: the
            // first comes from leaving the empty field, the second from trying to save.
            EXPECT_EQ(dialogos->Texts().mid(dialogos->Texts().size() - 2),
                      (QStringList{QStringLiteral("Ordem de Compra não cadastrada ou já baixada!"),
                                   QStringLiteral("Ordem de Compra inválida!")}));
            // The pending link is dropped by hand before the subform closes, so nothing is left
            // that closing could store.
            s.MainTable->Cancel();
            return platform::ui::mrCancel;
        });
        d.OrdensCompra->b_add_ordemClick();
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.ordem_compra_entregue"), QStringLiteral("0"));
}

TEST_F(GrupoOrdemCompraTest, OrdemDaFilialVinculadaGeraItensELevaServicoAoCabecalho)
{
    // With this setting on, confirming the subform also generates the order's items; the item
    // count after the window closes depends on it.
    Executa("UPDATE korva.config_korva SET gerar_item_entrada = 1");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setTabVisible(d.PageControl1->indexOf(d.Controle("TabSheetItens")), true);
        dialogos->AnswerModal<Subform>([&](Subform& s) {
            s.DBEdit1->setText(QStringLiteral("OC-2"));
            // Setting the text does not move the focus, so the exit handler is called directly. It
            // looks up the order and fills the labels, here the 80.00 of OC-2.
            s.DBEdit1Exit();
            EXPECT_EQ(s.lblValor->text(), QStringLiteral("80.00"));
            s.B_GravaClick();
            return platform::ui::mrOk;
        });
        d.OrdensCompra->b_add_ordemClick();
        // The order's totals reach the open header as soon as the subform is confirmed; the query
        // after the window closes then checks that they were saved.
        EXPECT_EQ(d.CabecalhoNota().FieldByName("VALOR_SERVICO")->AsDecimal(), Dec("80"));
    });
    EXPECT_EQ(Valor("SELECT numero_ordem_compra FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 10"),
              QStringLiteral("2"));
    EXPECT_EQ(Itens(), 1);
    EXPECT_EQ(Valor("SELECT valor_servico FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 10"),
              QStringLiteral("80.00"));
}

TEST_F(GrupoOrdemCompraTest, EntrarEmItensGeraOsItensDasOrdensEmQualquerSituacao)
{
    // The link is written by SQL, so no items have been made for it when the window opens;
    // entering the items tab has to do that.
    Executa("UPDATE korva.config_korva SET gerar_item_entrada = 1;"
            "INSERT INTO korva_mat.ordem_compra_entregue VALUES (1, 10, 2026, 1)");
    // Every situation gets its items; only a closed invoice's header is left unsaved.
    for (const char* situacao : {"F", "C", "R", "O", "A"}) {
        SCOPED_TRACE(situacao);
        // Each round starts without items, because lines that already have one would not be
        // generated again and the count would prove nothing.
        Executa(QStringLiteral("DELETE FROM korva_mat.item_entrada; UPDATE korva_mat.nota_entrada SET situacao = '%1'")
                    .arg(QLatin1String(situacao)));
        // The list window of the previous round is removed so that the invoice is read with its
        // new situation. The pointer is cleared because it would otherwise still refer to the
        // deleted window.
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Going to the first page beforehand makes the move to the items tab a real change of
            // page, whichever tab the window opened on.
            d.PageControl1->setCurrentIndex(0);
            d.PageControl1->setCurrentWidget(d.Controle("TabSheetItens"));
            d.PageControl1Change();
        });
        EXPECT_EQ(Itens(), 2);
    }
}

TEST_F(GrupoOrdemCompraTest, ItensJaLancadosPedemConfirmacaoENaoAbreOSubform)
{
    // The item does not come from an order. Its mere presence on the invoice is enough to bring up
    // the question.
    Executa("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, valor_total) VALUES (1, 10, 1, 1, 10)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->Answer(platform::ui::mrNo);
        // No subform is scripted: opening it would fail the test.
        EXPECT_THROW(d.OrdensCompra->b_add_ordemClick(), platform::EAbort);
    });
    // The whole list is compared, so the question has to be asked once and the refusal must not
    // add a message of its own.
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.ordem_compra_entregue"), QStringLiteral("0"));
}

TEST_F(GrupoOrdemCompraTest, SolicitanteDeEntidadeInativaERecusadoEDesconhecidoFicaSemNome)
{
    // An entity that already exists only has its ativa flag set. The check follows the employee's
    // link to the entity, so 92 is inactive through entity 902.
    Executa("INSERT INTO korva_ven.entidade (id_entidade, ativa, nome) VALUES (901, 1, 'Ana'), (902, 0, 'Bruno') "
            "ON CONFLICT (id_entidade) DO UPDATE SET ativa = EXCLUDED.ativa;"
            "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade) "
            "VALUES ('ANA', 91, 'Ana Souza', 901), ('BRUNO', 92, 'Bruno Lima', 902)");
    const QString inativo =
        QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    // The name comes from the employee's record and is filled in even when the requester is
    // refused; code 99 has no record, which leaves the name empty without any message.
    struct Caso {
        int codigo;
        const char* nome;
        bool recusado;
    } casos[] = {{91, "Ana Souza", false}, {92, "Bruno Lima", true}, {99, "", false}};
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& c = d.CabecalhoNota();
        c.Edit();
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.codigo);
            // Messages pile up over the cases, so the count taken here lets mid(antes) pick out
            // those of the current one.
            const qsizetype antes = dialogos->Texts().size();
            c.FieldByName("CODIGO_FUNCIONARIO")->SetValue(caso.codigo);
            if (caso.recusado)
                EXPECT_THROW(d.OrdensCompra->DBEdit11Exit(), platform::EAbort);
            else
                EXPECT_NO_THROW(d.OrdensCompra->DBEdit11Exit());
            EXPECT_EQ(c.FieldByName("NOME")->AsString(), QString::fromUtf8(caso.nome));
            EXPECT_EQ(dialogos->Texts().mid(antes), caso.recusado ? QStringList{inativo} : QStringList{});
            // The code stays for the user to change.
            EXPECT_EQ(c.FieldByName("CODIGO_FUNCIONARIO")->AsInteger(), caso.codigo);
        }
        // Discards the requester code left by the last case, so the window closes with no header
        // change to save.
        c.Cancel();
    });
}

TEST_F(GrupoOrdemCompraTest, NovoNoSubformGravaOVinculoGeraSeusItensEComecaOutro)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal<Subform>([&](Subform& s) {
            s.DBEdit1->setText(QStringLiteral("OC-2"));
            s.DBEdit1Exit();
            // Saves the current link, makes its items and begins another link, all without closing
            // the subform.
            s.B_NovoClick();
            // The order just saved has its items, whatever the generation setting; a new empty link waits.
            EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 10"),
                      QStringLiteral("1"));
            EXPECT_EQ(Itens(), 1);
            EXPECT_EQ(s.MainTable->State(), platform::db::DataSetState::Insert);
            EXPECT_TRUE(s.MainTable->FieldByName("NUMERO_ORDEM")->IsNull());
            // The label is cleared along with the number, so the value of the previous order does
            // not stand beside an empty link.
            EXPECT_TRUE(s.lblValor->text().isEmpty());
            s.MainTable->Cancel();
            return platform::ui::mrCancel;
        });
        d.OrdensCompra->b_add_ordemClick();
        // The subform ended with mrCancel, yet the list in the detail window has to show the link
        // that was already saved through it.
        EXPECT_EQ(d.OrdensCompra->Q_Ordem_Compra_Entregue.RecordCount(), 1);
    });
    EXPECT_EQ(Valor("SELECT numero_ordem_compra FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 10"),
              QStringLiteral("2"));
}
