/*
 * Saves an already mapped invoice through the import windows and checks what reaches the database.
 * Abre fills the import state, the entry fields and two item rows; the write steps then run on a
 * transaction, grouping first, then items, costs and titles, and referenced documents. The newer
 * (V3) and older (V2) windows are held through one base pointer, because they can total, exempt
 * and refuse the same data differently, the older putting in a box some texts that the newer
 * raises.
 */
#include <QLineEdit>

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/xml_import/TabelasImportacao.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

namespace {

// Shared by both windows' refusals. The older one shows it after the invoice number, as "123 - ",
// and the newer raises it bare, so the prefix stays out of the constant.
const QString kSemQuantidade = QStringLiteral(
    "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja "
    "preenchida! Por Favor Verifique os itens!");

}  // namespace

// Invoice 123 (key 8500) of company 1: two rows of material 8500 kept in
// warehouse 3; category 8500 relates documents, 8501 is a return, 8502 a
// complementary invoice.
class JanelaGravacaoItensTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        // The base prepares banco_, which the script needs. The script also inserts the header row
        // of note 8500, since the write steps receive that number and the tests never create the
        // note themselves. Supplier 8501 belongs to an inactive entity and serves the title
        // refusal.
        BancoDeTeste::SetUp();
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (8500, 1), (8501, 0);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (8500, 8500), (8501, 8501);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, relacionar_documentos, devolucao,
  nota_complemento) VALUES (8500, 'Compra', 1, 0, 0), (8501, 'Devolução', 0, 1, 0), (8502, 'Complemento', 0, 0, 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES (8500, 'QUINOA', 'KG', 'D');
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (8500, 3);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_indice, codigo_empresa, valor_total)
  VALUES (8500, 1, 1, 112.00);
)SQL"));
    }

    void TearDown() override
    {
        // A test may end with no window open; deleting a null pointer does nothing.
        delete janela_;
        BancoDeTeste::TearDown();
    }

    // Assigns janela_ without freeing an earlier window, so a test that opens a second one deletes
    // the first beforehand. The converted quantity goes to the first row alone while the second
    // keeps 4: the default gives a group of 6 + 4 = 10, and "0" leaves one row empty beside a
    // filled one.
    template <class Janela>
    void Abre(const char* categoria, const char* quantidadeConvertida = "6")
    {
        janela_ = platform::ui::CreateForm<Janela>(nullptr);
        janela_->Importacao().tipoDocumento = QStringLiteral("NFe");
        janela_->Importacao().codigoEmpresa = 1;
        janela_->Importacao().carga.cabecalho.numeroNota = QStringLiteral("123");
        janela_->Importacao().carga.cabecalho.valorTotal = Decimal::Parse(u"112.00");
        janela_->Tela().edt_Data->setText(QStringLiteral("05/01/2024"));
        janela_->Tela().edt_CategoriaEntrada->setText(QString::fromLatin1(categoria));
        LinhaImportacao a;
        a.produtoPara = QStringLiteral("8500");
        a.produtoDescricao = QStringLiteral("QUINOA EM GRAOS");
        a.produtoQtde = Decimal(6);
        a.produtoValor = Decimal(60);
        a.valorFrete = Decimal(5);
        a.valorIpi = Decimal(12);
        a.unidadeMaterial = QStringLiteral("KG");
        a.codigoAlmoxarifado = Decimal(3);
        a.cfopPara = QStringLiteral("1102");
        // The copy keeps material, warehouse, unit and CFOP equal, so the two rows fall into one
        // group. Only the amounts differ, and the missing IPI must add nothing to the first row's
        // 12.
        LinhaImportacao b = a;
        b.produtoQtde = Decimal(4);
        b.produtoValor = Decimal(40);
        b.valorFrete = Decimal(7);
        b.valorIpi = std::nullopt;
        PreencheItens(janela_->Tela().RxMemoryData, {a, b});
        // There is no First here: the loop relies on PreencheItens leaving the cursor on the first
        // row. RecNo counts from 1.
        for (auto* t = &janela_->Tela().RxMemoryData; !t->Eof(); t->Next()) {
            t->Edit();
            t->FieldByName("QuantidadeConvertida")->SetAsString(
                t->RecNo() == 1 ? QString::fromLatin1(quantidadeConvertida) : QStringLiteral("4"));
            t->Post();
        }
        janela_->Tela().RxMemoryData.First();
    }

    // The four writes of the save, inside a transaction of their own.
    void Grava()
    {
        // When a step throws, Commit is not reached and leaving the scope rolls back what the
        // earlier steps wrote.
        platform::db::Transaction transacao(banco_);
        // Has to run before GravaItensNota, which writes one item per group and not one per row.
        janela_->AgrupaItensGravacao(transacao);
        janela_->GravaItensNota(transacao, 8500);
        janela_->GravaCustosOrdensTitulos(transacao, 8500);
        janela_->GravaDocumentosReferenciados(transacao, 8500);
        transacao.Commit();
    }

    // Owned by the fixture: freed in TearDown, or by a test before it opens another window. The
    // base type lets it hold either version.
    TF_Nota_Entrada_DE_PARA_Produtos* janela_ = nullptr;
};

// Rows of 6 for 60 and 4 for 40 become quantity 10, goods 100 and unit value 100 / 10 = 10;
// freight is 5 + 7 = 12 and IPI 12. The newer window's total is 100 + 12 IPI = 112, the older
// one's stays 100, and freight enters neither.
TEST_F(JanelaGravacaoItensTest, RowsOfAMaterialAreWrittenAsOneItem)
{
    const QString linhas = QStringLiteral(
        "SELECT string_agg(concat_ws('/', codigo_material, codigo_almoxarifado, quantidade::numeric(9,0), "
        "valor_mercadoria, valor_frete, valor_ipi, valor_total, valor_unitario::numeric(9,2)), ', ') "
        "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 8500");
    Abre<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>("8500");
    Grava();
    EXPECT_EQ(Valor(linhas), QStringLiteral("8500/3/10/100.00/12.00/12.00/112.00/10.00"));

    Executa(QStringLiteral("DELETE FROM korva_mat.item_entrada"));
    delete janela_;
    Abre<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>("8500");
    Grava();
    EXPECT_EQ(Valor(linhas), QStringLiteral("8500/3/10/100.00/12.00/12.00/100.00/10.00")) << "the older window adds no IPI";
}

// One empty row is enough to refuse the group, although the other holds 4. A complementary invoice
// is exempt in both windows, a return only in the newer one.
TEST_F(JanelaGravacaoItensTest, AGroupWithoutQuantityIsRefusedByEachWindowInItsWay)
{
    struct Caso {
        const char* nome;
        bool antiga;
        const char* categoria;
        bool recusa;
    };
    const Caso casos[] = {
        {"newer window", false, "8500", true},
        {"newer window, return", false, "8501", false},
        {"newer window, complement", false, "8502", false},
        {"older window", true, "8500", true},
        {"older window, return", true, "8501", true},
        {"older window, complement", true, "8502", false},
    };
    for (const Caso& caso : casos) {
        delete janela_;
        // Cleared at once, so that TearDown does not delete the same window twice if Abre throws.
        janela_ = nullptr;
        if (caso.antiga)
            Abre<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(caso.categoria, "0");
        else
            Abre<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(caso.categoria, "0");
        platform::ui::testing::ScriptedDialogs dialogos;
        platform::db::Transaction transacao(banco_);
        if (!caso.recusa) {
            EXPECT_NO_THROW(janela_->AgrupaItensGravacao(transacao)) << caso.nome;
        } else if (!caso.antiga) {
            try {
                janela_->AgrupaItensGravacao(transacao);
                ADD_FAILURE() << caso.nome;
            } catch (const platform::Exception& e) {
                EXPECT_EQ(e.Message(), kSemQuantidade) << caso.nome << ": no number before the text";
            }
        } else {
            EXPECT_THROW(janela_->AgrupaItensGravacao(transacao), platform::EAbort) << caso.nome;
            EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("123 - ") + kSemQuantidade}) << caso.nome;
        }
    }
}

TEST_F(JanelaGravacaoItensTest, AWarehouseWithoutTheMaterialStopsTheSave)
{
    // Removes the stock row that ties material 8500 to warehouse 3, the warehouse both item rows
    // name.
    Executa(QStringLiteral("DELETE FROM korva_mat.estoque"));
    Abre<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>("8500");
    platform::ui::testing::ScriptedDialogs dialogos;
    platform::db::Transaction transacao(banco_);
    janela_->AgrupaItensGravacao(transacao);
    EXPECT_THROW(janela_->GravaItensNota(transacao, 8500), platform::EAbort);
    EXPECT_EQ(dialogos->Texts().size(), 1);
    // From here the same failure must come as an exception carrying the text, since nobody is
    // there to close a box. The groups formed above are reused.
    janela_->DefineModoMultiCTe(true);
    EXPECT_THROW(
        {
            try {
                // EAbort is itself a platform::Exception, so the outer check alone would accept
                // it. The inner catch turns it into a failure.
                janela_->GravaItensNota(transacao, 8500);
            } catch (const platform::EAbort&) {
                ADD_FAILURE() << "unattended, the text is raised";
            }
        },
        platform::Exception);
}

// Both passes save into note 8500 with the same document attached, so the single row counted at
// the end can come from category 8500 only.
TEST_F(JanelaGravacaoItensTest, ReferencedDocumentsOnlyForCategoriesThatRelateThem)
{
    for (const char* categoria : {"8500", "8502"}) {
        delete janela_;
        janela_ = nullptr;
        Abre<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(categoria);
        DocumentoRelacionado d;
        d.chaveAcesso = QStringLiteral("35240199999999999999550010000000011000000011");
        PreencheDocumentos(janela_->Tela().RxMemoryDocRelacionados, {d});
        Grava();
    }
    EXPECT_EQ(Valor("SELECT count(*) || ' ' || min(tipo) FROM korva_mat.nota_entrada_documentos "
                    "WHERE sequencial_nota_entrada = 8500"),
              QStringLiteral("1 I"));
}

TEST_F(JanelaGravacaoItensTest, TheOlderWindowShowsAnInactiveTitleSupplierInABox)
{
    Abre<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>("8500");
    TituloImportacao titulo;
    titulo.fornecedor = 8501;
    titulo.valor = Decimal::Parse(u"112.00");
    titulo.dataVencimento = QDate(2024, 2, 5);
    PreencheTitulos(janela_->Tela().RxMTitulos, {titulo});
    platform::ui::testing::ScriptedDialogs dialogos;
    // The items are written before the titles are checked, so the count of 0 below proves a
    // rollback and not merely an early stop.
    EXPECT_THROW(Grava(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral(
                                     "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                                     "Entidades! ")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 8500"),
              QStringLiteral("0"))
        << "the failed writes roll back";
}

// Two rows with one description are saved under each of two categories. The memory must end with
// one entry per category, not four, and the first category's entry must not keep the second from
// learning.
TEST_F(JanelaGravacaoItensTest, EachCteSaveTeachesItsCategoryItsComponents)
{
    for (const char* categoria : {"8500", "8502"}) {
        delete janela_;
        janela_ = nullptr;
        Abre<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(categoria);
        // Set after Abre, which marks every import as an NFe.
        janela_->Importacao().tipoDocumento = QStringLiteral("CTe");
        Grava();
    }
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_categoria_entrada || ':' || material_descricao_de || ':' || codigo_material, "
                    "',' ORDER BY sequencial_categoria_entrada) FROM korva_mat.parametro_import_xml_cte"),
              QStringLiteral("8500:QUINOA EM GRAOS:8500,8502:QUINOA EM GRAOS:8500"))
        << "the second category learns too; the same description of one category once";
    // The bases are 112.00, the header's total, and not the 100.00 of goods. DISTINCT folds the
    // items of both saves into one value.
    EXPECT_EQ(Valor("SELECT string_agg(DISTINCT base_calculo_icms || '/' || base_calculo_pis, ',') FROM korva_mat.item_entrada"),
              QStringLiteral("112.00/112.00"))
        << "a CT-e item's bases are the document's total";
}

TEST_F(JanelaGravacaoItensTest, AnUnregisteredUnitStopsTheItems)
{
    const QString texto = QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!");
    for (const bool antiga : {false, true}) {
        delete janela_;
        janela_ = nullptr;
        if (antiga)
            Abre<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>("8500");
        else
            Abre<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>("8500");
        auto& itens = janela_->Tela().RxMemoryData;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            itens.Edit();
            itens.FieldByName("UnidadeMaterial")->SetAsString(QStringLiteral("XX"));
            itens.Post();
        }
        platform::ui::testing::ScriptedDialogs dialogos;
        platform::db::Transaction transacao(banco_);
        // Grouping accepts the unknown unit; the refusal belongs to GravaItensNota, which is why
        // this call stands outside the checks.
        janela_->AgrupaItensGravacao(transacao);
        if (antiga) {
            EXPECT_THROW(janela_->GravaItensNota(transacao, 8500), platform::EAbort);
            EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("123 - ") + texto});
        } else {
            try {
                janela_->GravaItensNota(transacao, 8500);
                ADD_FAILURE() << "newer window";
            } catch (const platform::Exception& e) {
                EXPECT_EQ(e.Message(), texto) << "no number before the text";
            }
        }
    }
}
