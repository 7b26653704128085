// The items and taxes tabs of the older invoice detail: removal of the rows
// selected in the grid, the header discount spread with its remainder and
// the cost row that takes it, the rounding of the other-tax line, and items
// made on entering the tab only for an invoice still open.
#include "tests/invoice_entry/ItensNotaFixture.h"
#include "tests/invoice_entry/TelaAntigaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "src/invoice_entry/AbasItensImpostos.h"
#include "tests/support/FalhaInjetada.h"

#include <QComboBox>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

class ItensTelaAntigaTest : public TelaAntigaFixture {
protected:
    void SetUp() override
    {
        TelaAntigaFixture::SetUp();
        Executa(QString::fromUtf8(kDadosItens));
    }

    void GravaItem(qint64 nota, qint64 item, const char* valor, const QString& extras = {})
    {
        Executa(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                               "codigo_material, codigo_almoxarifado, codigo_natureza_operacao, "
                               "codigo_situacao_tributaria, icms, valor_mercadoria, valor_total, quantidade_und, "
                               "valor_unitario_item, tributacao_alterada_manual) VALUES (%1, %2, 9, 1, 1101, '000', 12, "
                               "%3, %3, 1, %3, 0)")
                    .arg(item)
                    .arg(nota)
                    .arg(QLatin1String(valor)));
        if (!extras.isEmpty())
            Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET %1 WHERE sequencial_item_entrada = %2")
                        .arg(extras)
                        .arg(item));
    }

    QString Coluna(qint64 nota, const char* coluna)
    {
        return Valor(QStringLiteral("SELECT string_agg(coalesce(%1::text, 'null'), ' ' ORDER BY sequencial_item_entrada) "
                                    "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %2")
                         .arg(QLatin1String(coluna))
                         .arg(nota));
    }

    static void AbreItens(TF_Nota_Entrada_Detalhe& d)
    {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetItens"));
        ASSERT_EQ(d.PageControl1->currentWidget(), d.Controle("TabSheetItens"));
    }

    // "Exclui registro" on the rows given; what went wrong ("" when nothing).
    static QString Exclui(TF_Nota_Entrada_Detalhe& d, const QList<int>& linhas)
    {
        auto* grade = d.Controle<DBGrid>("DBGrid3");
        for (int linha : linhas)
            grade->SelectRow(linha);
        try {
            d.ItensImpostos->b_exclui_itemClick();
        } catch (const platform::EAbort&) {
            return QStringLiteral("abort");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

// An XML-imported invoice loses its items only all at once; then the clerk
// is told to import the XML again.
TEST_F(ItensTelaAntigaTest, NotaImportadaSoPerdeTodosOsItensDeUmaVez)
{
    GravaNota(61, "importada, total_produtos", "1, 30");
    for (int i = 1; i <= 3; ++i)
        GravaItem(61, 610 + i, "10");
    ScriptedDialogs dialogos;
    Altera(dialogos, 61, [&](TF_Nota_Entrada_Detalhe& d) {
        AbreItens(d);
        ASSERT_EQ(d.ItensImpostos->Q_Item_Entrada.RecordCount(), 3);
        EXPECT_EQ(Exclui(d, {0, 1}), QStringLiteral("abort"));
        ASSERT_FALSE(dialogos->Texts().isEmpty());
        EXPECT_TRUE(dialogos->Texts().last().contains(QStringLiteral("Selecione Todos os itens para realizar a exclusão")));
        EXPECT_EQ(Coluna(61, "sequencial_item_entrada"), QStringLiteral("611 612 613"));

        d.Controle<QToolButton>("B_SelecionarTodos")->click();
        dialogos->Answer(mrYes);
        EXPECT_EQ(Exclui(d, {}), QString());
        EXPECT_EQ(Coluna(61, "sequencial_item_entrada"), QString());
        EXPECT_EQ(dialogos->Texts().mid(dialogos->Texts().size() - 2),
                  (QStringList{QStringLiteral("Deseja excluir todos os registros selecionados?"),
                               QStringLiteral("Atenção!\nO XML desta Nota Fiscal deverá ser importado novamente para "
                                              "continuar a escrituração do mesmo")}));
        EXPECT_TRUE(d.Controle<QToolButton>("b_exclui_item")->isEnabled());
    });
}

// A removal that fails half way leaves the items and their dependents; "No"
// removes nothing (the taxes are made again all the same).
TEST_F(ItensTelaAntigaTest, RemocaoQueFalhaOuRecusadaDeixaItensEDependentes)
{
    GravaNota(62, "total_produtos", "20");
    GravaItem(62, 621, "10");
    GravaItem(62, 622, "10");
    Executa("INSERT INTO korva_mat.item_entrada_adicao VALUES (1, 621)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 62, [&](TF_Nota_Entrada_Detalhe& d) {
        AbreItens(d);
        dialogos->Answer(mrNo);
        EXPECT_EQ(Exclui(d, {0, 1}), QString());
        EXPECT_EQ(Coluna(62, "sequencial_item_entrada"), QStringLiteral("621 622"));
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 62"),
                  QStringLiteral("1"));

        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_mat.item_entrada"),
                                         QStringLiteral("TG_OP = 'DELETE' AND OLD.sequencial_item_entrada = 622"));
        d.Controle<QToolButton>("B_SelecionarTodos")->click();
        dialogos->Answer(mrYes);
        EXPECT_TRUE(Exclui(d, {}).contains(falha.Mensagem()));
        EXPECT_EQ(Coluna(62, "sequencial_item_entrada"), QStringLiteral("621 622"));
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.item_entrada_adicao WHERE sequencial_item_entrada = 621"),
                  QStringLiteral("1"));
        EXPECT_TRUE(d.Controle<QToolButton>("b_exclui_item")->isEnabled());
    });
}

// The header stored by the recalculation fails: no item keeps a new share,
// no cost row moves, and the amounts stay to be recalculated again.
TEST_F(ItensTelaAntigaTest, RecalculoQueFalhaAoGravarOCabecalhoNadaMuda)
{
    GravaNota(64, "total_produtos", "200");
    GravaItem(64, 641, "100.00");
    GravaItem(64, 642, "100.00", QStringLiteral("codigo_material = 10"));
    Executa("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "codigo_material, codigo_almoxarifado, valor) VALUES (6421, 64, 10, 1, 100.00)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 64, [&](TF_Nota_Entrada_Detalhe& d) {
        d.CabecalhoNota().Edit();
        d.old_total_produtos = d.new_total_produtos = platform::Decimal::Parse(u"200");
        d.old_descontos = platform::Decimal();
        d.new_descontos = platform::Decimal::Parse(u"10.00");
        Campo(d, "DESCONTOS")->SetAsString(QStringLiteral("10"));
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_mat.nota_entrada"),
                                         QStringLiteral("TG_OP = 'UPDATE'"));
        EXPECT_ANY_THROW(d.RecalculaImpostoItens());
        EXPECT_EQ(Coluna(64, "coalesce(desconto_nota, 0)"), QStringLiteral("0 0"));
        EXPECT_EQ(Valor("SELECT valor FROM korva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 6421"),
                  QStringLiteral("100.00"));
        EXPECT_EQ(d.old_descontos, platform::Decimal());
    });
}

// "No" to the printed labels of one item stops the whole removal before
// anything goes: the item, its asset and its lot stay.
TEST_F(ItensTelaAntigaTest, NaoAsEtiquetasImpressasNadaRemove)
{
    GravaNota(60, "total_produtos", "20");
    GravaItem(60, 601, "10");
    GravaItem(60, 602, "10");
    Executa("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade, "
            "etiqueta_impressa) VALUES (6021, 602, 1, 1);"
            "INSERT INTO korva_mat.item_entrada_bem VALUES (1, 602)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 60, [&](TF_Nota_Entrada_Detalhe& d) {
        AbreItens(d);
        d.Controle<QToolButton>("B_SelecionarTodos")->click();
        dialogos->Answer(mrYes);
        dialogos->Answer(mrNo);
        EXPECT_EQ(Exclui(d, {}), QStringLiteral("abort"));
        EXPECT_TRUE(dialogos->Texts().last().startsWith(QStringLiteral("Atenção!Existem etiquetas impressas")));
        EXPECT_EQ(Coluna(60, "sequencial_item_entrada"), QStringLiteral("601 602"));
        EXPECT_EQ(Valor("SELECT (SELECT count(*) FROM korva_mat.lote_validade WHERE id_lote_validade = 6021) + "
                        "(SELECT count(*) FROM korva_mat.item_entrada_bem)"),
                  QStringLiteral("2"));
    });
}

// 100.00, 100.00 and 100.01 under a 10.00 discount: 3.33 each, the 0.01 left
// to the largest item. Its cost rows (50.00 and 50.01) first lose the 3.33 in
// proportion (1.66 and 1.67: 48.34 each), then must make 100.01 - 3.34 =
// 96.67, so the row of highest id takes the last cent. The older register
// leaves the item's retained ST (2.00) out of that sum.
TEST_F(ItensTelaAntigaTest, DescontoRateadoComORestoNoMaiorItemESuaLinhaDeCusto)
{
    GravaNota(63, "total_produtos", "300.01");
    GravaItem(63, 631, "100.00");
    GravaItem(63, 632, "100.00");
    GravaItem(63, 633, "100.01", QStringLiteral("valor_icms_st = 2, codigo_material = 10"));
    Executa("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "codigo_material, codigo_almoxarifado, valor) VALUES (6301, 63, 10, 1, 50.00), (6302, 63, 10, 1, 50.01)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 63, [&](TF_Nota_Entrada_Detalhe& d) {
        d.CabecalhoNota().Edit();
        d.old_total_produtos = d.new_total_produtos = platform::Decimal::Parse(u"300.01");
        d.old_descontos = platform::Decimal();
        d.new_descontos = platform::Decimal::Parse(u"10.00");
        Campo(d, "DESCONTOS")->SetAsString(QStringLiteral("10"));
        d.RecalculaImpostoItens();
        EXPECT_EQ(Coluna(63, "desconto_nota"), QStringLiteral("3.33 3.33 3.34"));
        EXPECT_EQ(Valor("SELECT string_agg(valor::text, ' ' ORDER BY id_objeto_custo_item_entrada) "
                        "FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 63"),
                  QStringLiteral("48.34 48.33"));
        EXPECT_EQ(d.old_descontos, platform::Decimal::Parse(u"10.00"));
    });
}

// The item's split is checked on the texts with two places: a mismatch, and
// an item of no value with cost rows, only warn and let the post go on.
TEST_F(ItensTelaAntigaTest, RateioDoItemQueNaoConfereSoAvisa)
{
    GravaNota(70, "total_produtos", "100");
    GravaItem(70, 701, "0", QStringLiteral("codigo_material = 10"));
    GravaItem(70, 702, "100");
    Executa("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "codigo_material, codigo_almoxarifado, valor) VALUES (7011, 70, 10, 1, 12.50), (7021, 70, 9, 1, 99.00), "
            "(7022, 70, 9, 1, 1.00)");
    const struct {
        qint64 item;
        const char* aviso;
    } casos[] = {
        {701, "O total do rateio custo ( 12,50 ) não confere com o \r\nvalor da nota ( 0,00 ) !"},
        {702, nullptr},
    };
    ScriptedDialogs dialogos;
    Altera(dialogos, 70, [&](TF_Nota_Entrada_Detalhe& d) {
        AbreItens(d);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.item);
            ASSERT_TRUE(d.ItensImpostos->Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), c.item));
            dialogos->ClearShown();
            EXPECT_TRUE(d.Verifica_RateioItem());
            EXPECT_EQ(dialogos->Texts(), c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
        }
        // One cent less on the second item's rows: reported, not refused.
        Executa("UPDATE korva_mat.objeto_custo_item_entrada SET valor = 0.99 WHERE id_objeto_custo_item_entrada = 7022");
        dialogos->ClearShown();
        EXPECT_TRUE(d.Verifica_RateioItem());
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("O total do rateio custo ( 99,99 ) não confere com o "
                                                                "\r\nvalor da nota ( 100,00 ) !")});
    });
}

TEST(ArredondaCasasTelaAntiga, MetadesVaoAoParMaisProximo)
{
    const struct {
        std::uint8_t casas;
        double valor, esperado;
    } casos[] = {{2, 0.125, 0.12}, {2, 0.375, 0.38}, {2, -0.125, -0.12}, {2, 1.2349, 1.23}, {4, 0.12344, 0.1234}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe::ArredondaCasas(c.casas, c.valor), c.esperado) << c.valor;
    EXPECT_THROW(TF_Nota_Entrada_Detalhe::ArredondaCasas(3, 1.0), platform::Exception);
}

// Entering the items tab makes the items of the delivered purchase order
// for an open invoice, never for a closed, cancelled or denied one.
TEST_F(ItensTelaAntigaTest, ItensDaOrdemFeitosSoParaNotaAberta)
{
    Executa("UPDATE korva.config_korva SET gerar_item_entrada = 1;"
            "UPDATE korva_mat.material SET codigo_almoxarifado = 1 WHERE codigo_material = 9;"
            "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
            "tipo_aplicacao, aprovado, quantidade, valor_unitario) VALUES (6401, 2026, 64, 9, 'E', 1, 2, 5)");
    const struct {
        qint64 nota;
        const char* situacao;
        const char* itens;
    } casos[] = {{64, "A", "1"}, {65, "F", "0"}, {66, "C", "0"}, {67, "R", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        GravaNota(c.nota);
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1' WHERE sequencial_nota_entrada = %2;"
                               "INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, "
                               "sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (%2, %2, 2026, 64)")
                    .arg(QLatin1String(c.situacao))
                    .arg(c.nota));
        ScriptedDialogs dialogos;
        Altera(dialogos, c.nota, [&](TF_Nota_Entrada_Detalhe& d) {
            AbreItens(d);
            EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %1")
                                .arg(c.nota)),
                      QLatin1String(c.itens));
            EXPECT_EQ(QString::number(d.ItensImpostos->Q_Item_Entrada.RecordCount()), QLatin1String(c.itens));
        });
    }
}

// Entering the taxes tab makes the lines only for an invoice without any;
// "Processar" makes the automatic ones again and keeps a manual one, and
// stores the header in the same transaction: a refusal leaves neither.
TEST_F(ItensTelaAntigaTest, ImpostosFeitosSoSemLinhasEProcessarTudoOuNada)
{
    Executa("UPDATE korva_mat.categoria_nota_entrada SET livro_fiscal = 1 WHERE sequencial_categoria_entrada = 1");
    GravaNota(68, "total_produtos", "100");
    GravaItem(68, 681, "100");
    ScriptedDialogs dialogos;
    const auto linhas = [this](const char* origem) {
        return Valor(QStringLiteral("SELECT count(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 68 "
                                    "AND origem = '%1'")
                         .arg(QLatin1String(origem)));
    };
    Altera(dialogos, 68, [&](TF_Nota_Entrada_Detalhe& d) {
        auto* impostos = d.Controle("TabSheetImpostos");
        if (!d.Controle("GrIcmsIpi")->isVisibleTo(&d))
            GTEST_SKIP() << "the category hides the ICMS group";
        d.PageControl1->setCurrentWidget(impostos);
        const QString automaticas = linhas("A");
        ASSERT_NE(automaticas, QStringLiteral("0"));
        EXPECT_EQ(d.Controle<QComboBox>("Edit1")->currentText(), QStringLiteral("1101"));

        // A line of the clerk's and one automatic line gone: entering again makes nothing.
        Executa("DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 68 AND origem = 'A';"
                "INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
                "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
                "imposto_creditado, origem) VALUES (6801, 68, 1, 1, 1101, 10, 12, 1.2, 'M')");
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetDados"));
        d.PageControl1->setCurrentWidget(impostos);
        EXPECT_EQ(linhas("A"), QStringLiteral("0"));

        auto* processar = d.Controle<QToolButton>("b_gera_tributacao");
        {
            d.CabecalhoNota().Edit();
            Campo(d, "OBSERVACOES")->SetAsString(QStringLiteral("processada"));
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_mat.tributacao_entrada"),
                                             QStringLiteral("TG_OP = 'INSERT'"));
            EXPECT_ANY_THROW(d.ItensImpostos->b_gera_tributacaoClick());
            EXPECT_EQ(linhas("A"), QStringLiteral("0"));
            EXPECT_EQ(Valor("SELECT coalesce(observacoes, '-') FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 68"),
                      QStringLiteral("-"));
        }
        if (d.CabecalhoNota().State() == platform::db::DataSetState::Browse)
            d.CabecalhoNota().Edit();
        Campo(d, "OBSERVACOES")->SetAsString(QStringLiteral("processada"));
        d.ItensImpostos->b_gera_tributacaoClick();
        EXPECT_EQ(linhas("A"), automaticas);
        EXPECT_EQ(linhas("M"), QStringLiteral("1"));
        EXPECT_EQ(Valor("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 68"),
                  QStringLiteral("processada"));
        EXPECT_TRUE(processar->isEnabled());
    });
}

// A nature that is no number is no nature at all: "CFOP inexistente !", the
// clerk kept in the box.
TEST_F(ItensTelaAntigaTest, NaturezaQueNaoENumeroEInexistente)
{
    GravaNota(69, "total_produtos", "100");
    GravaItem(69, 691, "100");
    ScriptedDialogs dialogos;
    Altera(dialogos, 69, [&](TF_Nota_Entrada_Detalhe& d) {
        d.Controle<QComboBox>("Edit1")->setCurrentText(QStringLiteral("1A01"));
        EXPECT_THROW(d.ItensImpostos->Edit1Exit(), platform::EAbort);
        ASSERT_FALSE(dialogos->Texts().isEmpty());
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("CFOP inexistente !"));
    });
}

}  // namespace
