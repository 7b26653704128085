// Items of an incoming invoice: the defaults of a new item, the work after
// a save, the ticks and the removal.
#include "tests/invoice_entry/FormularioItemTeste.h"
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/ItensNotaEntrada.h"
#include "src/invoice_entry/TributacaoNotaEntrada.h"
#include "src/invoice_entry/TotaisNotaEntrada.h"
#include "src/invoice_entry/VerificacaoItemEntrada.h"

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::mrNo;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Checks the item functions of an incoming invoice against real database rows, for the most part
// those of invoice 60. SetUp stores that invoice and fills the context; a test then stores items,
// opens them as a dataset with cached updates and hands it to the function under test. Results are
// read from two sides: the dataset, which also holds changes not yet applied, and the tables,
// which show only what was stored. The form double notes the calls made to it in chamadas, so a
// test can also demand that none happened.
class ItensTest : public ItensNotaFixture {
protected:
    void SetUp() override
    {
        ItensNotaFixture::SetUp();
        // The 150 is used again further down: the single item saved in one test has that total,
        // and the items query must give it back as TOTAL_PRODUTOS_NOTA.
        GravaNota(60, "total_produtos", "150");
        contexto_.sequencialNotaEntrada = 60;
        contexto_.sequencialCategoria = 1;
        contexto_.codigoEmpresa = 1;
        // This pair of countries is the one for which a new item gets no IPI situation.
        // NovoItemCopiaCFOPECSTDoUltimoItem relies on it when it expects that field to be null.
        contexto_.codigoPaisNota = 55;
        contexto_.codigoPaisEmpresa = 1058;
        // Each parameter takes the dataset field of the same name. A field left out of this list,
        // SELECIONADO among them, never reaches the table through an applied insert, so a test
        // that needs another column stored must add it here.
        atualizacao_.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO korva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_natureza_operacao,
   codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, valor_mercadoria, valor_total,
   valor_unitario_item, quantidade_und)
VALUES (:SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO,
        :CODIGO_NATUREZA_OPERACAO, :CODIGO_SITUACAO_TRIBUTARIA, :ICMS, :BASE_CALCULO_ICMS, :VALOR_ICMS_NFE,
        :VALOR_MERCADORIA, :VALOR_TOTAL, :VALOR_UNITARIO_ITEM, :QUANTIDADE_UND))SQL"));
        // Only the total is written back. The OLD_ parameter carries the key as it was read, so
        // the row is still found if the key field was edited.
        atualizacao_.ModifySQL.SetText(QStringLiteral(
            "UPDATE korva_mat.item_entrada SET valor_total = :VALOR_TOTAL "
            "WHERE sequencial_item_entrada = :OLD_SEQUENCIAL_ITEM_ENTRADA"));
    }

    // Opens the items of invoice 60 as they are stored now. Call it again after changing rows by
    // SQL, since an open dataset does not show them.
    platform::db::Query& Itens()
    {
        // The previous query is destroyed here, so a reference from an earlier call must not be
        // used afterwards, and changes still in its cache are gone.
        itens_ = std::make_unique<platform::db::Query>(&Data_Base());
        // SELECIONADO is a constant 0 and no column of the table, so each opening starts with
        // nothing ticked. The ordering makes the last row the one with the highest sequence
        // number.
        itens_->SQL().SetText(QStringLiteral(
            "SELECT i.*, 0 SELECIONADO FROM korva_mat.item_entrada i WHERE i.sequencial_nota_entrada = 60 "
            "ORDER BY i.sequencial_item_entrada"));
        itens_->UpdateObject = &atualizacao_;
        // With cached updates a Post stays in memory until the updates are applied, which then
        // goes through the statements of atualizacao_.
        itens_->SetCachedUpdates(true);
        itens_->Open();
        return *itens_;
    }

    // Counts in the table and not in the dataset, so an item that was posted but not applied is
    // not included.
    int ContaItens() { return Valor("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 60").toInt(); }

    ContextoItens contexto_;
    FormularioItemTeste formulario_;
    // Declared before itens_ on purpose of lifetime: members are destroyed in reverse order, so
    // the query goes first and never points to a destroyed update object.
    platform::db::UpdateSQL atualizacao_;
    std::unique_ptr<platform::db::Query> itens_;
};

}  // namespace

TEST_F(ItensTest, NovoItemCopiaCFOPECSTDoUltimoItem)
{
    // The two switches get opposite values, so a default that ignored the category or mixed up the
    // two columns would fail below.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET credita_icms = 0, credita_ipi = 1 "
            "WHERE sequencial_categoria_entrada = 1");
    auto& itens = Itens();
    itens.Insert();
    PadroesNovoItem(itens, contexto_, formulario_);
    // The first item copies nothing.
    EXPECT_TRUE(itens.FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull());
    // With no earlier item there is no nature of operation to copy, and so the form is not told of
    // a change either.
    EXPECT_TRUE(formulario_.chamadas.isEmpty());
    EXPECT_EQ(itens.FieldByName("CREDITA_ICMS")->AsInteger(), 0);
    EXPECT_EQ(itens.FieldByName("CREDITA_IPI")->AsInteger(), 1);
    EXPECT_EQ(itens.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), "70");
    EXPECT_TRUE(itens.FieldByName("SITUACAO_TRIBUTARIA_IPI")->IsNull());
    itens.Cancel();

    // Item 5 is stored before item 3, yet its values are the ones expected. The last item is thus
    // the one with the highest sequence number, not the one inserted most recently.
    GravaItem(60, 5, "10", "codigo_natureza_operacao = 2101, codigo_situacao_tributaria = '040'");
    GravaItem(60, 3, "10");
    auto& outros = Itens();
    outros.Insert();
    PadroesNovoItem(outros, contexto_, formulario_);
    EXPECT_EQ(outros.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 2101);
    EXPECT_EQ(outros.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "040");
    // Copying the nature must run the form's reaction to it exactly once, as if the clerk had
    // typed it.
    EXPECT_EQ(formulario_.chamadas, QStringList{"NaturezaOperacaoAlterada"});
    // The new item has its key before any Post, so rows that depend on it can refer to it.
    EXPECT_GT(outros.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsFloat(), 0);
    outros.Cancel();
}

TEST_F(ItensTest, CSTDeIPI003PorPais)
{
    struct Caso {
        int paisNota;
        int paisEmpresa;
        const char* ipi;
    };
    // The field stays empty only where the company is in 1058 and the invoice is from another
    // country. The same country on both sides gives 003, and so does a company elsewhere, whatever
    // the country of the invoice.
    const Caso casos[] = {{55, 1058, ""}, {1058, 1058, "003"}, {55, 5860, "003"}, {1058, 5860, "003"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.paisNota).arg(c.paisEmpresa).toStdString());
        contexto_.codigoPaisNota = c.paisNota;
        contexto_.codigoPaisEmpresa = c.paisEmpresa;
        auto& itens = Itens();
        itens.Insert();
        PadroesNovoItem(itens, contexto_, formulario_);
        EXPECT_EQ(itens.FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(), c.ipi);
        // Drops the unsaved item, so the next pair starts from an invoice that still has no items
        // and nothing can be copied from this one.
        itens.Cancel();
    }
}

TEST_F(ItensTest, ItemGravadoEAplicadoComTotaisEImpostos)
{
    auto cabecalho = Cabecalho(60);
    auto& itens = Itens();
    itens.Insert();
    PadroesNovoItem(itens, contexto_, formulario_);
    // Only the first element names std::pair: it fixes the element type of the list, and the
    // braces after it convert to that type. The amounts agree with each other: 10 × 15 = 150, and
    // 12% of 150 is 18.
    for (auto [campo, valor] : {std::pair{"CODIGO_MATERIAL", "9"}, {"CODIGO_ALMOXARIFADO", "1"},
                                {"CODIGO_NATUREZA_OPERACAO", "1101"}, {"CODIGO_SITUACAO_TRIBUTARIA", "000"},
                                {"ICMS", "12"}, {"BASE_CALCULO_ICMS", "150"}, {"VALOR_ICMS_NFE", "18"},
                                {"VALOR_MERCADORIA", "150"}, {"VALOR_TOTAL", "150"}, {"VALOR_UNITARIO_ITEM", "15"},
                                {"QUANTIDADE_UND", "10"}})
        itens.FieldByName(campo)->SetAsString(QString::fromLatin1(valor));
    // The item is only in the cache at this point; AposGravarItem has to bring it to the table.
    itens.Post();
    int gravacoes = 0;
    AcoesItens acoes;
    // Takes the place of storing the header and counts the calls, so the test can tell one store
    // from none or two.
    acoes.GravaCabecalho = [&](platform::db::DataSet&) { ++gravacoes; };
    EXPECT_TRUE(AposGravarItem(itens, *cabecalho, contexto_, formulario_, acoes));
    EXPECT_EQ(ContaItens(), 1);
    EXPECT_FALSE(itens.UpdatesPending());
    EXPECT_EQ(gravacoes, 1);
    // The header total is checked in the open dataset, because the callback above does not write
    // it to the database.
    EXPECT_EQ(cabecalho->FieldByName("VALOR_TOTAL")->AsDecimal(), Dec("150"));
    EXPECT_EQ(Valor("SELECT base_calculo || '=' || imposto_creditado FROM korva_mat.tributacao_entrada "
                    "WHERE sequencial_nota_entrada = 60"),
              "150.00=18.00");

    // A post that only changes the tick runs nothing.
    itens.Edit();
    // SELECIONADO is the only field touched, which is what separates this post from a real
    // modification of the item.
    itens.FieldByName("SELECIONADO")->SetAsInteger(1);
    itens.Post();
    EXPECT_FALSE(AposGravarItem(itens, *cabecalho, contexto_, formulario_, acoes));
    EXPECT_EQ(gravacoes, 1);
}

TEST_F(ItensTest, MarcarTodosPostaSemVerificacao)
{
    GravaItem(60, 1, "10", "quantidade_und = 0");
    GravaItem(60, 2, "10", "quantidade_und = 0");
    auto& itens = Itens();
    bool vSelecao = false;
    ContextoItemEntrada verificacao;
    verificacao.estoque = 1;
    verificacao.codigoPais = 55;
    // The handler reads vSelecao anew at each post, so a value that MarcaItens sets while it loops
    // reaches the verification. It holds references to locals of this test while the query belongs
    // to the fixture, so nothing may be posted after the test body ends.
    itens.BeforePost = [&](platform::db::DataSet& d) {
        ContextoItemEntrada c = verificacao;
        c.vSelecao = vSelecao;
        VerificaItemEntrada(d, c, formulario_);
    };
    // Starting on the last row gives the RecNo check below its meaning: MarcaItens walks through
    // the rows and must come back to row 2.
    itens.Last();
    MarcaItens(itens, 1, vSelecao);
    // The flag must be down again afterwards, or later posts by the clerk would still count as
    // mere selection.
    EXPECT_FALSE(vSelecao);
    EXPECT_EQ(itens.RecNo(), 2);
    for (itens.First(); !itens.Eof(); itens.Next())
        EXPECT_EQ(itens.FieldByName("SELECIONADO")->AsInteger(), 1);
    EXPECT_TRUE(formulario_.chamadas.isEmpty());
    // Ticks live in the cache only.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.tributacao_entrada"), "0");
}

TEST_F(ItensTest, ExclusaoPerguntaAntesDeRemoverQualquerCoisa)
{
    GravaItem(60, 1, "10");
    GravaItem(60, 2, "10");
    // Item 1 has a dependent row and item 2 a lot with printed labels. If the question about the
    // labels came only when item 2 was reached, the row of item 1 could already be gone.
    Executa("INSERT INTO korva_mat.item_entrada_adicao VALUES (1, 1);"
            "INSERT INTO korva_mat.lote_validade VALUES (1, 2, 5, 1);");
    auto& itens = Itens();
    bool vSelecao = false;
    MarcaItens(itens, 1, vSelecao);
    {
        ScriptedDialogs dialogos;
        // Answers are used in the order given: yes to the removal as a whole, then no to the
        // question about the lot.
        dialogos->Answer(mrYes);
        dialogos->Answer(mrNo);
        EXPECT_THROW(ExcluiItensSelecionados(itens, contexto_, formulario_), platform::EAbort);
        EXPECT_EQ(dialogos->Texts().size(), 2);
    }
    EXPECT_EQ(ContaItens(), 2);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.item_entrada_adicao"), "1");
    // The form must not have been asked to remove anything for item 1 either, since the refusal
    // stops the whole removal.
    EXPECT_TRUE(formulario_.chamadas.isEmpty());
}

TEST_F(ItensTest, NotaImportadaRecusaExclusaoParcial)
{
    GravaItem(60, 1, "10");
    GravaItem(60, 2, "10");
    contexto_.importada = 1;
    auto& itens = Itens();
    itens.First();
    // One of the two items is ticked by hand, which makes the selection partial; MarcaItens would
    // tick both.
    itens.Edit();
    itens.FieldByName("SELECIONADO")->SetAsInteger(1);
    itens.Post();
    {
        // No answer is prepared, because the refusal comes before the clerk is asked to confirm.
        // Its message is the only text shown.
        ScriptedDialogs dialogos;
        EXPECT_THROW(ExcluiItensSelecionados(itens, contexto_, formulario_), platform::EAbort);
        // An assertion that ends the test, so that the first text is not read from an empty list.
        ASSERT_EQ(dialogos->Texts().size(), 1);
        EXPECT_TRUE(dialogos->Texts()[0].contains("Não é permitido excluir itens individuais"));
    }
    EXPECT_EQ(ContaItens(), 2);
}

TEST_F(ItensTest, ExclusaoDeTodosLevaDependentesETitulosDifal)
{
    GravaItem(60, 1, "10");
    // The rate difference of 6% on a base of 10 gives 0.6, which supplies the taxation with its
    // line of type 4.
    GravaItem(60, 2, "10", "diferencial_aliquota = 6, base_diferencial_aliquota = 10, valor_diferencial_aliquota = 0.6");
    // Must run before the SQL below, which picks the line of type 4 from tributacao_entrada to
    // link title 1 to it.
    GeraTributacao(60);
    // Title 1 hangs on the rate-difference line and title 2 on the invoice alone. Titles stored
    // earlier are deleted first, so the final list can hold only these two.
    Executa(R"SQL(
INSERT INTO korva_mat.item_entrada_adicao VALUES (1, 1);
INSERT INTO korva_mat.item_entrada_bem VALUES (1, 2);
INSERT INTO korva_fis.localizacao_bem VALUES (1, 2);
DELETE FROM korva_fin.titulo_pagar;
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, gerar_titulo_pagar_difal) VALUES (1, 1);
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, sequencial_tributacao_entrada)
    SELECT 1, 60, sequencial_tributacao_entrada FROM korva_mat.tributacao_entrada WHERE codigo_tipo_tributacao = 4;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada) VALUES (2, 60);
)SQL");
    auto& itens = Itens();
    bool vSelecao = false;
    MarcaItens(itens, 1, vSelecao);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    EXPECT_TRUE(ExcluiItensSelecionados(itens, contexto_, formulario_));
    EXPECT_EQ(ContaItens(), 0);
    // Counts cannot be negative, so a sum of 0 proves that all three tables are empty.
    EXPECT_EQ(Valor("SELECT (SELECT count(*) FROM korva_mat.item_entrada_adicao) + "
                    "(SELECT count(*) FROM korva_mat.item_entrada_bem) + (SELECT count(*) FROM korva_fis.localizacao_bem)"),
              "0");
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_pagar::text, ' ') FROM korva_fin.titulo_pagar"), "2");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The calls show one request per item, in sequence order.
    EXPECT_EQ(formulario_.chamadas, (QStringList{"ExcluirCiapItem 1", "ExcluirCiapItem 2"}));
}

TEST_F(ItensTest, FalhaNaExclusaoDeixaTudoComoEstava)
{
    GravaItem(60, 1, "10");
    GravaItem(60, 2, "10");
    // The trigger lets item 1 go and raises an error at item 2, so the failure comes when part of
    // the work may be done. The row in item_entrada_adicao shows whether dependents come back too.
    Executa(R"SQL(
INSERT INTO korva_mat.item_entrada_adicao VALUES (1, 1);
CREATE FUNCTION korva_mat.teste_falha_exclusao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.sequencial_item_entrada = 2 THEN RAISE EXCEPTION 'falha ao excluir'; END IF;
    RETURN OLD;
END $$;
CREATE TRIGGER teste_falha_exclusao BEFORE DELETE ON korva_mat.item_entrada
    FOR EACH ROW EXECUTE FUNCTION korva_mat.teste_falha_exclusao();
)SQL");
    auto& itens = Itens();
    bool vSelecao = false;
    MarcaItens(itens, 1, vSelecao);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    EXPECT_ANY_THROW(ExcluiItensSelecionados(itens, contexto_, formulario_));
    Executa("DROP TRIGGER teste_falha_exclusao ON korva_mat.item_entrada");
    EXPECT_EQ(ContaItens(), 2);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.item_entrada_adicao"), "1");
}

TEST_F(ItensTest, PesoDosItensComProduto)
{
    // Only materials 9 and 10 have a product. The second product has null packaging figures, which
    // must count as nothing and not turn the whole sum into null.
    Executa(R"SQL(
TRUNCATE korva_ven.produto, korva_ven.embalagem, korva_ven.composicao;
INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso) VALUES (1, 'Caixa', 0.5);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, apuracao_quantidade_expedida, peso_liquido,
                               quantidade_embalagem, embalagem_individual, embalagem_coletiva, id_embalagem)
    VALUES (1, 9, 0, 2, 10, 0.01, 0.2, 1), (2, 10, 1, 3, NULL, NULL, NULL, NULL);
)SQL");
    // Boxes × net weight; in kilograms, the quantity; weighed as shipped,
    // the quantity; a material without a product adds nothing.
    GravaItem(60, 1, "10", "quantidade = 100, quantidade_caixa = 4");
    GravaItem(60, 2, "10", "quantidade = 7, codigo_unidade_medida = 'KG'");
    GravaItem(60, 3, "10", "codigo_material = 10, quantidade = 5");
    // The large quantity makes a mistake plain: if a material without a product counted, the
    // result would be above 1000.
    GravaItem(60, 4, "10", "codigo_material = 11, quantidade = 1000");
    const PesosNota pesos = PesoNota(60);
    EXPECT_EQ(pesos.liquido, Dec("20"));      // 4 × 2 + 7 + 5
    // Packaging of product 1 is 0.01 × 10 + 0.5 + 0.2 = 0.8; twice that is 1.6, and 20 + 1.6 =
    // 21.6.
    EXPECT_EQ(pesos.bruto, Dec("21.6"));      // + (0.1 + 0.5 + 0.2) × 2
    // An invoice without items weighs zero, not null.
    EXPECT_EQ(PesoNota(61).liquido, Dec("0"));
}

TEST_F(ItensTest, ItensCompostosPorRomaneioOuComposicao)
{
    Executa(R"SQL(
TRUNCATE korva_ven.produto, korva_ven.composicao;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, romaneio_composicao) VALUES (1, 9, 0), (2, 10, 1);
)SQL");
    GravaItem(60, 1, "10");
    EXPECT_FALSE(ExistemItensCompostos(60));
    Executa("INSERT INTO korva_ven.composicao VALUES (1, 1, 5, 2)");
    EXPECT_TRUE(ExistemItensCompostos(60));
    // With the compositions deleted and the item moved to material 10, only romaneio_composicao =
    // 1 on that product can still give true. The two conditions are thus proved separately.
    Executa("DELETE FROM korva_ven.composicao; UPDATE korva_mat.item_entrada SET codigo_material = 10");
    EXPECT_TRUE(ExistemItensCompostos(60));
}

TEST_F(ItensTest, CustoUnitarioRecalculadoSoComTributoNoPrimeiroItem)
{
    struct Caso {
        const char* icms;
        const char* ipi;
        const char* pis;
        bool recalcula;
    };
    // Each row after the first differs from it in a single column, so a true result can be put
    // down to that column alone.
    const Caso casos[] = {
        {"040", "003", "70", false},  // untaxed everywhere
        {"000", "003", "70", true},   // ICMS taxed
        {"040", "000", "70", true},   // IPI taxed
        {"040", "003", "50", true},   // PIS/COFINS taxed above zero
        {"040", "999", "70", true},   // an unknown situation
        {"010", "003", "70", true},   // substitution
    };
    GravaItem(60, 1, "10");
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.icms, c.ipi, c.pis).toStdString());
        Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '%1', "
                               "situacao_tributaria_ipi = '%2', situacao_tributaria_pis = '%3'")
                    .arg(c.icms, c.ipi, c.pis));
        // Opened again for each case, because the UPDATE above goes past the dataset.
        auto& itens = Itens();
        EXPECT_EQ(RecalculaCustoUnitario(itens), c.recalcula);
    }
}

// Needs no database, hence no fixture. The entry date is blocked only when the cost date is
// strictly later: 2 March blocks 1 March, the same day does not, and a missing date on either side
// never blocks.
TEST(DataEntradaNotaEntrada, BloqueadaQuandoOCustoComecaDepois)
{
    const QDate entrada(2026, 3, 1);
    EXPECT_TRUE(DataEntradaBloqueada(QDate(2026, 3, 2), entrada));
    EXPECT_FALSE(DataEntradaBloqueada(entrada, entrada));
    EXPECT_FALSE(DataEntradaBloqueada(QVariant(), entrada));
    EXPECT_FALSE(DataEntradaBloqueada(QDate(2026, 3, 2), QVariant()));
}

// What the items query adds to each stored item, for the grid and the item
// form: one case per computed column whose source is set up here.
TEST_F(ItensTest, ItensDaNotaTrazemCodigoDoFornecedorBoletimLivrosECustoMedio)
{
    // Order 91500 ships product 900 in a container and order 91501 has none, which decides between
    // export and invoicing description. The processes of item 1 add up by type: 10.50 + 2 = 12.5
    // for P and 4 for A. Cost row 5 is inserted before row 4, so taking 2110 shows that the lowest
    // id counts as first.
    Executa(R"SQL(
TRUNCATE korva_ven.boletim_ocorrencia_dev, korva_ven.boletim_ocorrencia_dev_item, korva_ven.container_produto,
         korva_mat.material_fornecedor, korva_mat.item_entrada_processo, korva_mat.nota_entrada_custo;
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (0, 'Sem almoxarifado', 1);
INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES
    (100, 'A-1', 9), (100, 'B-7', 9), (200, 'Z-9', 9), (100, 'C-1', 10);
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido) VALUES (91500, '4521'), (91501, '4522');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento, descricao_exportacao) VALUES
    (900, 9, 'Sal faturado', 'Coarse salt'), (901, 10, 'Embalagem faturada', 'Plastic wrap');
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade)
    VALUES (1, 900, 901, 1);
INSERT INTO korva_ven.container_produto (id_container_produto, sequencial_pedido, sequencial_produto)
    VALUES (1, 91500, 900);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, sequencial_nota_entrada)
    VALUES (1, 91500, 'I', 60), (2, 91501, 'P', 60);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto)
    VALUES (1, 1, 900), (2, 2, 901);
INSERT INTO korva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, valor)
    VALUES (1, 1, 'P', 10.50), (2, 1, 'P', 2), (3, 1, 'A', 4);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida) VALUES (91077, 1234);
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_conta_contabil, valor)
    VALUES (5, 60, 3110, 10), (4, 60, 2110, 10);
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, permitir_aliquotas_diversas)
    VALUES (950, 'INSS serviços', 1) ON CONFLICT DO NOTHING;
)SQL");
    // No origin rate is given here, so the query derives it: 18 - 6 = 12.
    GravaItem(60, 1, "100",
              "quantidade = 10, valor_unitario = 2, sequencial_nota_saida = 91077, diferencial_aliquota = 6, "
              "aliquota_icms_interno = 18, credita_pis = 1, base_calculo_pis = 100, valor_pis_nfe = 1.65, "
              "codigo_tipo_imposto = 950");
    // Has the same two rates as item 1 but also a stored origin rate, so the derived column stays
    // empty. Its situation 040 puts the whole 50 under exempt amounts and nothing under others.
    GravaItem(60, 2, "50",
              "codigo_material = 10, codigo_situacao_tributaria = '040', codigo_material_fornecedor = 'XML-10', "
              "diferencial_aliquota = 6, aliquota_icms_interno = 18, aliquota_estado_origem = 7");
    GravaItem(60, 3, "30", "codigo_almoxarifado = 0");
    // The average cost counts the company's other entries, not a cancelled one.
    GravaNota(61);
    // If this cancelled invoice counted, its 100 × 100 would lift the average from 3.5 to about
    // 72.4.
    GravaNota(62);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 62");
    GravaItem(61, 11, "120", "quantidade = 30, valor_unitario = 4");
    GravaItem(62, 12, "100", "quantidade = 100, valor_unitario = 100");

    // Uses the real items query and not the simplified one of Itens(), since the computed columns
    // exist only there.
    platform::db::Query itens(&Data_Base());
    itens.SQL().SetText(SQLItensDaNota());
    itens.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetAsInteger(60);
    itens.Open();
    ASSERT_EQ(itens.RecordCount(), 2) << "an item without warehouse is not listed";

    struct Caso {
        int item;
        const char* campo;
        const char* esperado;
    };
    const Caso casos[] = {
        {1, "CODIGO_MATERIAL_FORNECEDOR", "B-7"},  // the supplier's highest code, not another supplier's
        {2, "CODIGO_MATERIAL_FORNECEDOR", "XML-10"},  // the one the item stores wins
        {1, "NOME_MATERIAL", "Coarse salt"},  // the order ships the product in a container
        {2, "NOME_MATERIAL", "Embalagem faturada"},
        {1, "DESC_BOLETIM", "Pedido: 4521 - Integral"},
        {2, "DESC_BOLETIM", "Pedido: 4522 - Parcial"},
        {1, "MATERIAL", "000009 - Sal grosso"},
        {1, "ALMOXARIFADO", "0001 - Central"},
        {1, "PREV_VALOR_PROCESSO_PRINCIPAL", "12.5"},
        {1, "PREV_VALOR_PROCESSO_ADICIONAL", "4"},
        {2, "PREV_VALOR_PROCESSO_PRINCIPAL", "0"},
        {1, "NOTA_REMESSA", "1234"},
        {1, "CODIGO_CONTA_CONTABIL", "2110"},  // the first cost row of the invoice
        {1, "ALIQUOTAESTADOORIGEM", "12"},
        {2, "ALIQUOTAESTADOORIGEM", ""},  // the origin rate is stored
        {1, "VALOR_ICMS_ISENTAS", "0"},
        {2, "VALOR_ICMS_ISENTAS", "50"},
        {2, "VALOR_ICMS_OUTRAS", "0"},
        {1, "BASE_CREDITO_PIS", "100"},
        {1, "VALOR_CREDITO_PIS", "1.65"},
        {2, "VALOR_CREDITO_PIS", "0"},
        {1, "POSSUI_COMPOSICAO", "1"},
        {2, "POSSUI_COMPOSICAO", "0"},
        {1, "CUSTO_MEDIO", "3.5"},  // (10 × 2 + 30 × 4) / 40
        {1, "PERMITIR_ALIQUOTAS_DIVERSAS", "1"},
        {1, "TOTAL_PRODUTOS_NOTA", "150"},
        {1, "CODIGO_FORNECEDOR", "100"},
        {1, "CODIGO_EMPRESA", "1"},
        {1, "SELECIONADO", "0"},
        {1, "LIBERADO_VALOR_ICMS_NFE1", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " of item " + std::to_string(c.item));
        // Stops when the item is not found; otherwise the cursor would be on another row and the
        // comparison would mean nothing.
        ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), c.item, {}));
        const auto* campo = itens.FieldByName(QLatin1String(c.campo));
        // Numbers are normalized so that the scale of a column does not matter: 12.50 compares
        // equal to 12.5. A null skips this and is read as text, which is how the table can expect
        // an empty string.
        const QString texto = platform::db::IsNumeric(campo->DataType()) && !campo->IsNull()
                                  ? campo->AsDecimal().Normalized().ToString()
                                  : campo->AsString();
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado));
    }
}

// A new item on the detail's own item dataset: every amount and switch the
// form starts from, and a material that can be typed again after a
// modification made it read-only.
TEST_F(ItensTest, NovoItemComecaDosZerosEUnsDoFormulario)
{
    platform::db::Query itens(&Data_Base());
    itens.SQL().SetText(SQLItensDaNota());
    itens.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetAsInteger(60);
    // Lets the new item live in memory only; this query has no update object, and the test applies
    // nothing.
    itens.SetCachedUpdates(true);
    itens.Open();
    // Puts the field in the state left by a modification. PadroesNovoItem has to lift it, or the
    // clerk could not type the material of the new item.
    itens.FieldByName("CODIGO_MATERIAL")->ReadOnly = true;
    itens.Insert();
    PadroesNovoItem(itens, contexto_, formulario_);
    EXPECT_FALSE(itens.FieldByName("CODIGO_MATERIAL")->ReadOnly);
    for (const char* campo : {"VALOR_BASE_DEPRECIACAO_BEM", "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM",
                              "VALOR_DEPRECIACAO_ACUMULADA", "CREDITA_ICMS_ST", "CREDITO_PRESUMIDO_PIS_COFINS",
                              "IMPORT_VALOR_ADICIONAL_RENOV", "LIBERA_RETENCAO_PRINCIPAL", "LIBERA_RETENCAO_ADICIONAL",
                              "LIBERA_BASE_DIF_ALIQUOTA", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO",
                              "LIBERA_VALOR_DESONERACAO1", "ALIQUOTA_ESTADO_ORIGEM", "PREV_POSSUI_CONTRIBUICAO",
                              "VALOR_UNITARIO_ITEM", "LIBERADO_VALOR_ISS1"}) {
        SCOPED_TRACE(campo);
        // Null is ruled out first, because a null field read as an integer could pass for the 0
        // expected next.
        ASSERT_FALSE(itens.FieldByName(campo)->IsNull());
        EXPECT_EQ(itens.FieldByName(campo)->AsInteger(), 0);
    }
    // The three fields that start at 1; they are kept apart from the list above so that a blanket
    // zero would be noticed.
    for (const char* campo : {"CALCULAR_DEPRECIACAO", "TPVIA_TRANSPORTE_INTERMEDIARIO", "IMPORT_TIPO_INTERMEDIADOR"}) {
        SCOPED_TRACE(campo);
        EXPECT_EQ(itens.FieldByName(campo)->AsInteger(), 1);
    }
    itens.Cancel();
}
