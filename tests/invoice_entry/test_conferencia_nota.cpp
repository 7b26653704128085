/*
 * Checks the conference tab of the invoice window, the separate divergence dialog and the column
 * layout of the reception grid. The fixture stores invoice 700 with its items, order and reception
 * and has the database validate it. Tests of the window add their own rows, open the invoice
 * through Altera and do their checks inside its callback, once the tab is in front, so the data
 * has to be in place before the window opens. Datasets are checked by content, grid colours by
 * calling the draw handler on hand-made cells. The layout test needs no invoice and works on a
 * bare grid.
 */
#include "tests/invoice_entry/FechamentoFixture.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/data/GridDetailLevel.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe_Novo.h"

#include <QTabWidget>
#include <QTableView>

#include <memory>

namespace teste_nota_entrada {
namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Invoice 700: material 1 billed above the order (obligatory) and weighed
// short at the reception; material 2 above the order's price (a warning)
// and never received: four divergences.
class ConferenciaTest : public FechamentoFixture {
protected:
    // The steps build on one another: the invoice row comes first, then its items, the order and
    // the reception they are compared with, and the validation last.
    void SetUp() override
    {
        FechamentoFixture::SetUp();
        GravaNota(700);
        // Material 1 is billed 12 at price 10 against an order of 10 at price 10, so the quantity
        // is over. Material 2 is billed 5 at price 11 against 5 at price 10, so just the price is
        // over.
        Item(700, 1, "12", "10");
        Item(700, 2, "5", "11", "SC");
        Ordem(700, 1, "10", "0", "10");
        Ordem(700, 2, "5", "0", "10");
        // Weight 11 is received against 12 billed, which gives the difference of -1 checked below.
        // Material 2 gets no reception here.
        Recepcao(1, "12", "11");
        // Runs after the inserts because it compares them. The tests rely on the four rows it
        // leaves in nota_entrada_divergencia, so a change to the numbers above also changes their
        // counts.
        Executa("SELECT pkg_nota_entrada.validar_nota(700)");
    }

    // The window tests call this before touching d.Conferencia, so that they read the datasets in
    // the state the clerk sees with the tab in front.
    static void EntraNaConferencia(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetConferencia"));
    }
};

// With the console parameter left as the fixture has it, the two sub-tabs for divergences under
// resolution stay hidden and the first list holds all four.
TEST_F(ConferenciaTest, SemConsoleListaTodasAsDivergenciasEARecepcao)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaConferencia(d);
        auto* subAbas = d.Controle<QTabWidget>("pgcConferencia");
        EXPECT_FALSE(subAbas->isTabVisible(1));
        EXPECT_FALSE(subAbas->isTabVisible(2));
        auto& compra = d.Conferencia.Q_Compra;
        EXPECT_EQ(compra.RecordCount(), 4);
        // The first row must be an obligatory divergence; the drawing checks below use row 0 as
        // the red example.
        compra.First();
        EXPECT_EQ(compra.FieldByName("TIPO")->AsString(), "O");
        EXPECT_EQ(compra.FieldByName("SITUACAO")->AsString(), "P");
        auto& recepcao = d.Conferencia.Q_DivergenciaRecepcaoFisica;
        // An ASSERT in this callback leaves just the callback, not the whole test; here it guards
        // the row reads that follow.
        ASSERT_EQ(recepcao.RecordCount(), 2);
        recepcao.First();
        EXPECT_EQ(recepcao.FieldByName("PRODUTO")->AsString(), "1 - Boi gordo");
        EXPECT_EQ(recepcao.FieldByName("TOLERANCIA_DESC")->AsString(), "    2,00%");
        EXPECT_EQ(recepcao.FieldByName("DIFERENCA_PESO")->AsFloat(), -1);

        // Obligatory divergences are drawn red, warnings black; a short weight red and bold.
        auto desenha = [&](const char* nome, int linha, const char* campo, bool selecionada = false) {
            // Fills a cell by hand and passes it to the grid's own handler, so colours are tested
            // without painting. A null column asks for the style of the row as such. The style
            // starts out empty, which means that an invalid colour in the result shows the handler
            // left the cell alone.
            auto* grade = d.Controle<DBGrid>(nome);
            GridCell celula;
            celula.Model = grade->Model();
            celula.Row = linha;
            celula.Column = campo ? grade->Columns().ColumnByFieldName(campo) : nullptr;
            celula.Selected = selecionada;
            CellStyle estilo;
            grade->OnDrawColumnCell(celula, estilo);
            return estilo;
        };
        EXPECT_EQ(desenha("grd_Conferencia", 0, nullptr).Foreground, QColor(Qt::red));
        // Finds the first row that is not obligatory instead of assuming its position. The loop
        // stops as soon as aviso is set, and -1 after it means there was no such row, which the
        // ASSERT below catches.
        int aviso = -1;
        for (int linha = 0; linha < compra.RecordCount() && aviso < 0; ++linha) {
            GridCell celula;
            celula.Model = d.Controle<DBGrid>("grd_Conferencia")->Model();
            celula.Row = linha;
            if (celula.FieldText(QStringLiteral("TIPO")) != u"O")
                aviso = linha;
        }
        ASSERT_GE(aviso, 0);
        EXPECT_EQ(desenha("grd_Conferencia", aviso, nullptr).Foreground, QColor(Qt::black));
        // Selection wins over the type: the same row 0 that was red is now white, to stay readable
        // on the highlight.
        EXPECT_EQ(desenha("grd_Conferencia", 0, nullptr, true).Foreground, QColor(Qt::white));
        // Row 0 is material 1, 11 received less 12 billed. The emphasis belongs to the difference
        // column: PESO_NOTA in the same row keeps the default style, and selecting the difference
        // cell takes the bold away.
        const CellStyle curta = desenha("view_RecepcaoFisica", 0, "DIFERENCA_PESO");
        EXPECT_EQ(curta.Foreground, QColor(Qt::red));
        EXPECT_TRUE(curta.Font.bold());
        EXPECT_FALSE(desenha("view_RecepcaoFisica", 0, "PESO_NOTA").Foreground.isValid());
        EXPECT_FALSE(desenha("view_RecepcaoFisica", 0, "DIFERENCA_PESO", true).Font.bold());
    });
}

// With the console on, the four divergences are spread over three sub-tabs: two without an
// occurrence stay in the first, and one goes to each of the others.
TEST_F(ConferenciaTest, ComConsoleSeparaAsDivergenciasEmResolucaoEResolvidas)
{
    // Numbers the divergences by key and links the first two: n = 1 gives item 101 under
    // occurrence 10, n = 2 gives item 102 under occurrence 11. Both items carry situation 'A', so
    // it is the situation of the occurrence, 'A' or 'R', that sends them to different lists. This
    // runs before Altera so that the window opens with the parameter already set.
    Executa("UPDATE korva_mat.nota_entrada_parametros SET utiliza_console_divergencia = 1;"
            "INSERT INTO korva_mat.ocorrencias_compras (id_ocorrencias_compras, descricao) VALUES (1, 'Devolver');"
            "INSERT INTO korva_mat.nota_entrada_ocorrencia VALUES (10, 'A'), (11, 'R');"
            "INSERT INTO korva_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, "
            "id_nota_entrada_divergencia, tipo_divergencia, id_ocorrencias_compras, situacao) "
            "SELECT 100 + n, 9 + n, d.id_nota_entrada_divergencia, 'NO', 1, 'A' FROM (SELECT id_nota_entrada_divergencia, "
            "row_number() OVER (ORDER BY id_nota_entrada_divergencia) n FROM korva_mat.nota_entrada_divergencia) d "
            "WHERE n <= 2");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaConferencia(d);
        auto* subAbas = d.Controle<QTabWidget>("pgcConferencia");
        EXPECT_TRUE(subAbas->isTabVisible(1));
        EXPECT_EQ(d.Conferencia.Q_Compra.RecordCount(), 2);
        // The sub-tab is selected before its dataset is read, as a clerk would do; the same goes
        // for index 2 further down.
        subAbas->setCurrentIndex(1);
        EXPECT_EQ(d.Conferencia.Q_DivergenciaCompra.RecordCount(), 1);
        EXPECT_EQ(d.Conferencia.Q_DivergenciaCompra.FieldByName("SITUACAO_OCORRENCIA")->AsString(),
                  "Aguardando Aprovação");
        EXPECT_TRUE(d.Controle("b_EnviarAnalise")->isEnabled());
        subAbas->setCurrentIndex(2);
        ASSERT_EQ(d.Conferencia.Q_ItensOcorencias.RecordCount(), 1);
        EXPECT_EQ(d.Conferencia.Q_ItensOcorencias.FieldByName("TIPO_DIVERGENCIA")->AsString(),
                  "Nota Entrada x Ordem Compra");
        EXPECT_EQ(d.Conferencia.Q_ItensOcorencias.FieldByName("OCORRENCIA")->AsString(), "Devolver");
        auto* resolvidas = d.Controle<DBGrid>("grd_DivergenciasResolvidas");
        QStringList bandas;
        for (int i = 0; i < resolvidas->Bands().Count(); ++i)
            bandas << resolvidas->Bands().Caption(i);
        EXPECT_EQ(bandas, QStringList({"Divergência", "Ocorrência de Resolução", "Criação", "Aprovação"}));
        // Bands and model are both addressed by column index, so the index is taken from the field
        // name and the test does not depend on the column's position.
        const int ocorrencia = resolvidas->Columns().ColumnByFieldName("OCORRENCIA")->Index();
        EXPECT_EQ(resolvidas->Bands().Caption(resolvidas->Bands().BandOfColumn(ocorrencia)), "Ocorrência de Resolução");
        // The caption alone would not prove that the column shows data; it must also be bound to a
        // field of the dataset. Upper-casing makes the comparison independent of the case in which
        // the name arrives.
        ASSERT_NE(resolvidas->Model()->ColumnField(ocorrencia), nullptr);
        EXPECT_EQ(resolvidas->Model()->ColumnField(ocorrencia)->FieldName().toUpper(), "OCORRENCIA");
    });
}

// The dialog leaves out a divergence that already has an occurrence: one of the four is linked, so
// three remain.
TEST_F(ConferenciaTest, DialogoDeDivergenciasListaSoAsSemResolucaoComACorDoTipo)
{
    // The tables are emptied first so that the one link made here is the only one. The filter n =
    // 1 picks a single divergence, ordered by type and then key, and stores it as item 201 under
    // occurrence 20.
    Executa("TRUNCATE korva_mat.nota_entrada_ocorrencia, korva_mat.nota_entrada_ocorr_item;"
            "INSERT INTO korva_mat.nota_entrada_ocorrencia VALUES (20, 'P');"
            "INSERT INTO korva_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, "
            "id_nota_entrada_divergencia, tipo_divergencia, situacao) "
            "SELECT 200 + n, 20, d.id_nota_entrada_divergencia, 'NO', 'P' FROM (SELECT id_nota_entrada_divergencia, "
            "row_number() OVER (ORDER BY tipo DESC, id_nota_entrada_divergencia) n "
            "FROM korva_mat.nota_entrada_divergencia) d WHERE n = 1");
    // Created without an owner, so the unique_ptr is what destroys it. Abre fills the dialog
    // without a modal loop, which lets the test go on reading it.
    std::unique_ptr<TF_Consulta_Divergencia_Detalhe_Novo> dialogo(
        CreateForm<TF_Consulta_Divergencia_Detalhe_Novo>(nullptr));
    dialogo->Abre(700);
    EXPECT_EQ(dialogo->Q_Compra.RecordCount(), 3);
    auto* grade = dialogo->grdDivergencias;
    QStringList titulos;
    for (int i = 0; i < grade->Columns().Count(); ++i)
        titulos << grade->Columns()[i]->Title().Caption();
    EXPECT_EQ(titulos, QStringList({"Tipo", "Ocorrência", "Valor A", "Valor B"}));
    ASSERT_TRUE(grade->OnDrawColumnCell);
    // The expected colour comes from the type in the same row, so the check holds for any order of
    // the rows; the row number is printed on failure.
    for (int linha = 0; linha < dialogo->Q_Compra.RecordCount(); ++linha) {
        GridCell celula;
        celula.Model = grade->Model();
        celula.Row = linha;
        CellStyle estilo;
        grade->OnDrawColumnCell(celula, estilo);
        const bool obrigatoria = celula.FieldText(QStringLiteral("Tipo")) == u"O";
        EXPECT_EQ(estilo.Foreground, obrigatoria ? QColor(Qt::red) : QColor(Qt::black)) << linha;
    }
}

// The sources of each product under the comparison: receptions (a
// component counts for the composed product of the invoice), a closed
// complement and a stock adjustment; the grids show bands over "Pç"/"Kg".
TEST_F(ConferenciaTest, FontesDaRecepcaoPorProdutoComFormatosEBandas)
{
    // Product 1 is composed of material 3, which is why receptions of 3 count for 1. The
    // adjustment enters 1 of material 2 for invoice 700. The returned 0.5 of product 1 reaches the
    // invoice by a chain: lot 7 belongs to bulletin 1, and bulletin 1 names invoice 700. Breaking
    // one of these keys would make the source vanish from the list.
    Executa(R"SQL(INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (3, 'Dianteiro', 'KG');
TRUNCATE korva_ven.produto, korva_ven.composicao;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, romaneio_composicao) VALUES (1, 1, 0), (3, 3, 0);
INSERT INTO korva_ven.composicao VALUES (1, 1, 3, 2);
INSERT INTO korva_mat.conta_corrente_estoque_ajuste VALUES (1, 700, 2, 1, 'E');
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
                                              sequencial_nota_entrada) VALUES (1, 10, 'I', 700);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, situacao) VALUES (5, 10, 'I');
INSERT INTO korva_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev, sequencial_nota_saida)
    VALUES (7, 1, 5);
INSERT INTO korva_ven.item_lote_devolucao VALUES (1, 7, 1, 1, 0.5))SQL");
    Recepcao(3, "2", "4.5");
    // Invoice 701 names 700 and its series as the invoice it complements; its item of 2 must
    // appear as complement weight, not as a reception.
    GravaNota(701, "nota_complemento, serie_complemento", "700, '1'");
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 701");
    Item(701, 1, "2", "10");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaConferencia(d);
        auto& comparacao = d.Conferencia.Q_DivergenciaRecepcaoFisica;
        auto& fontes = d.Conferencia.Q_DivergenciaRecepcaoFisicaDet;
        // Walks the detail rows of one parent product and joins origin, material and three amounts
        // into a line. Using DisplayText puts the number formats under test as well, and comparing
        // whole lists also fixes the order of the rows.
        auto linhas = [&](const char* pai) {
            QStringList l;
            for (fontes.First(); !fontes.Eof(); fontes.Next())
                if (fontes.FieldByName("CODIGO_MATERIAL_PAI")->AsString() == QLatin1String(pai))
                    l << fontes.FieldByName("ORIGEM")->AsString() + "/" + fontes.FieldByName("CODIGO_MATERIAL")->AsString()
                             + "/" + DisplayText(*fontes.FieldByName("PESO_RECEPCAO")) + "/"
                             + DisplayText(*fontes.FieldByName("PESO_NF_COMPLEMENTO")) + "/"
                             + DisplayText(*fontes.FieldByName("AJUSTE_ENTRADA_PC"));
            return l;
        };
        EXPECT_EQ(linhas("1"), (QStringList{"Lote Devolução 7/1/0,500/0,000/0,00", "NF Compl. 701/1/0,000/2,000/0,00",
                                            "Recepção 900/1/11,000/0,000/0,00", "Recepção 900/3/4,500/0,000/0,00"}));
        EXPECT_EQ(linhas("2"), QStringList{"Ajuste de estoque/2/0,000/0,000/1,00"});
        // The component's reception counts for the composed product.
        EXPECT_FALSE(comparacao.Locate("CODIGO_MATERIAL", 3));
        ASSERT_TRUE(comparacao.Locate("CODIGO_MATERIAL", 1));
        // Adds up the receptions and the returned lot: 11 + 4.5 + 0.5 = 16. The 2 of the
        // complement stay in a column of their own, so PESO_NOTA remains 12.
        EXPECT_EQ(DisplayText(*comparacao.FieldByName("PESO_RECEPCAO")), "16,0000");
        EXPECT_EQ(DisplayText(*comparacao.FieldByName("PESO_NOTA")), "12,0000");
        EXPECT_EQ(DisplayText(*comparacao.FieldByName("QTDE_NOTA")), "12,00");

        // Bands over "Pç"/"Kg"; every product with sources shows them under it.
        auto* grade = d.Controle<DBGrid>("view_RecepcaoFisica");
        auto coluna = [&](const char* campo) { return grade->Columns().ColumnByFieldName(campo)->Index(); };
        EXPECT_EQ(grade->Columns()[coluna("PESO_RECEPCAO")]->Title().Caption(), "Kg");
        EXPECT_EQ(grade->Bands().Caption(grade->Bands().BandOfColumn(coluna("PESO_RECEPCAO"))), "Recepção");
        EXPECT_EQ(grade->Bands().Caption(grade->Bands().BandOfColumn(coluna("QTDE_NF_DEVOLUCAO"))), "NF Dev.");
        EXPECT_EQ(grade->Bands().BandOfColumn(coluna("QTDE_RECEPCAO")),
                  grade->Bands().BandOfColumn(coluna("PESO_RECEPCAO")));
        EXPECT_EQ(grade->Bands().Count(), 10);
        auto& nivel = grade->DetailLevel();
        EXPECT_TRUE(nivel.Expanded(0));
        EXPECT_TRUE(nivel.Expanded(1));
        ASSERT_NE(nivel.ChildView(0), nullptr);
        // The same four sources of product 1 that were listed above.
        EXPECT_EQ(nivel.ChildView(0)->model()->rowCount(), 4);
        // The Locate on material 1 left the cursor on the first row, and reading bands and child
        // views must not move it.
        EXPECT_EQ(comparacao.RecNo(), 1) << "the first product is focused";
    });
}

// Returns of a bulletin show the outgoing note and no tolerance; a reception
// by material keeps its quantities in the weight columns.
TEST(DisposicaoRecepcao, BandasEColunasPelaCategoria)
{
    // A category of reception with the columns it must show and hide and the caption expected over
    // the weight difference.
    struct Caso {
        bool boletim;
        bool material;
        QStringList visiveis;
        QStringList ocultas;
        const char* tituloPeso;
    };
    const Caso casos[] = {
        {false, false, {"TOLERANCIA_DESC", "QTDE_NF_COMPLEMENTO", "PESO_NF_DEVOLUCAO", "QTDE_NOTA"},
         {"QUANTIDADE_SAIDA", "PESO_SAIDA"}, "Kg"},
        {true, false, {"QUANTIDADE_SAIDA", "PESO_SAIDA", "QTDE_NOTA"},
         {"TOLERANCIA_DESC", "QTDE_NF_COMPLEMENTO", "PESO_NF_DEVOLUCAO"}, "Kg"},
        {false, true, {"PESO_NOTA", "PESO_NF_COMPLEMENTO", "TOLERANCIA_DESC"},
         {"QTDE_NOTA", "QTDE_RECEPCAO", "DIFERENCA_QTDE", "QUANTIDADE_SAIDA"}, "Quantidade"},
    };
    // One grid serves the three cases on purpose: each layout has to undo the one before.
    // TOLERANCIA_DESC, for example, is hidden by the second case and must be back in the third.
    DBGrid grade;
    korva::nota_entrada::TConferenciaNotaEntrada::MontaColunasRecepcao(grade);
    // A known width makes the arithmetic below exact: when the tolerance column is hidden its 60
    // go to the description, 193 + 60 = 253. The third case expects 193 again, so the width must
    // be computed from the argument and not added to the current one.
    grade.Columns().ColumnByFieldName("TOLERANCIA_DESC")->SetWidth(60);
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "boletim " << c.boletim << ", material " << c.material);
        korva::nota_entrada::TConferenciaNotaEntrada::DisposicaoRecepcao(grade, c.boletim, c.material, 193);
        for (const QString& campo : c.visiveis)
            EXPECT_TRUE(grade.Columns().ColumnByFieldName(campo)->Visible()) << campo.toStdString();
        for (const QString& campo : c.ocultas)
            EXPECT_FALSE(grade.Columns().ColumnByFieldName(campo)->Visible()) << campo.toStdString();
        EXPECT_EQ(grade.Columns().ColumnByFieldName("DIFERENCA_PESO")->Title().Caption(), c.tituloPeso);
        EXPECT_EQ(grade.Columns().ColumnByFieldName("DESCRICAO_MATERIAL")->Width(), c.boletim ? 253 : 193);
    }
}

}  // namespace
}  // namespace teste_nota_entrada
