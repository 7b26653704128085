// The picker of several open advances of the supplier.
#include <gtest/gtest.h>

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/xml_import/SelecaoAdiantamentos.h"
#include "src/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

using namespace korva::xml;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The title number is built from the sequence, so sequence 2 reads AD-2 in the expected lists and
// messages. The open value is parsed from text, which keeps it an exact decimal.
TituloAdiantamento Adiantamento(qint64 sequencial, const char* aberto, bool liquidado = true)
{
    TituloAdiantamento t;
    t.sequencialTituloPagar = sequencial;
    t.numeroTitulo = QStringLiteral("AD-%1").arg(sequencial);
    t.valorAberto = Decimal::Parse(QString::fromLatin1(aberto));
    t.dataVencimento = QDate(2026, 12, 20);
    // A title without a settlement date counts as unsettled. The selection code must refuse it, so
    // a test asks for one by passing false.
    if (liquidado)
        t.dataBaixa = QDate(2026, 12, 1);
    return t;
}

std::vector<QString> Valores(const std::vector<TituloAdiantamento>& titulos)
{
    std::vector<QString> valores;
    for (const auto& t : titulos)
        valores.push_back(t.numeroTitulo + QLatin1Char('=') + t.valorAberto.ToString());
    return valores;
}

// Each row runs the selection rule without a window. The result has two independent halves, the
// titles added and a message, and the last case fills both.
TEST(SelecaoAdiantamentos, WhatEachUseAdds)
{
    const QString soma = QStringLiteral(
        "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!");
    // Two titles of 300 make 600, above the total of 500, so neither is added. A single title of
    // 800 is cut to 500 instead of being refused. 200 and 300 equal the total exactly and pass, so
    // only a sum above it is refused. A title whose sequence is in naNota is skipped without a
    // message. In the last case AD-2 ends the walk, so AD-1 stays added and AD-3 is not reached.
    const struct {
        const char* caso;
        std::vector<TituloAdiantamento> lista;
        QList<int> selecionadas;
        const char* total;
        std::set<qint64> naNota;
        std::vector<QString> adicionados;
        QString mensagem;
    } casos[] = {
        {"two of 300 on 500", {Adiantamento(1, "300"), Adiantamento(2, "300")}, {0, 1}, "500", {}, {}, soma},
        {"one of 800 on 500 is capped", {Adiantamento(1, "800")}, {0}, "500", {}, {QStringLiteral("AD-1=500")}, {}},
        {"two adding up to the total", {Adiantamento(1, "200"), Adiantamento(2, "300")}, {0, 1}, "500", {},
         {QStringLiteral("AD-1=200"), QStringLiteral("AD-2=300")}, {}},
        {"one already on the invoice", {Adiantamento(1, "200")}, {0}, "500", {1}, {}, {}},
        {"nothing selected", {Adiantamento(1, "200")}, {}, "500", {}, {},
         QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !")},
        {"two of nothing on an invoice of nothing", {Adiantamento(1, "0"), Adiantamento(2, "0")}, {0, 1}, "0", {}, {},
         QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!")},
        {"an unsettled one stops the walk, earlier rows kept",
         {Adiantamento(1, "100"), Adiantamento(2, "100", false), Adiantamento(3, "100")}, {0, 1, 2}, "500", {},
         {QStringLiteral("AD-1=100")},
         QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (AD-2) para poder "
                        "inclui-lo nos Vencimentos desta Nota!")},
    };
    for (const auto& c : casos) {
        const AdicaoAdiantamentos r =
            AdicionaAdiantamentosSelecionados(c.lista, c.selecionadas, Decimal::Parse(QString::fromLatin1(c.total)), c.naNota);
        EXPECT_EQ(Valores(r.adicionados), c.adicionados) << c.caso;
        EXPECT_EQ(r.mensagem, c.mensagem) << c.caso;
    }
}

TEST(JanelaAdiantamentos, EachUseAddsTheSelectedAndTakesThemOffTheList)
{
    ScriptedDialogs dialogos;
    TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 janela;
    janela.rVALOR_TOTAL = Decimal::Parse(QStringLiteral("1000"));
    janela.Lista({Adiantamento(1, "300"), Adiantamento(2, "400"), Adiantamento(3, "500")});
    ASSERT_EQ(janela.DBGrid1->Model()->rowCount(), 3);

    // Rows 0 and 2 are AD-1 and AD-3. Together they make 800, within the total of 1000.
    janela.DBGrid1->SelectRow(0);
    janela.DBGrid1->SelectRow(2);
    janela.btnAdicionaVencimento->click();
    EXPECT_EQ(Valores(janela.Escolhidos()), (std::vector<QString>{QStringLiteral("AD-1=300"), QStringLiteral("AD-3=500")}));
    ASSERT_EQ(janela.DBGrid1->Model()->rowCount(), 1) << "what was added leaves the list";

    // The next use lists again what the earlier one took; taking it twice adds nothing.
    janela.DBGrid1->SelectRow(0);
    // The only row left is AD-2. Its 400 is below 1000 on its own, so it is taken although the
    // three choices now add up to 1200. Afterwards the list holds two rows again.
    janela.btnAdicionaVencimento->click();
    EXPECT_EQ(janela.Escolhidos().size(), 3u);
    EXPECT_EQ(janela.DBGrid1->Model()->rowCount(), 2);
    janela.DBGrid1->SelectRow(0);
    janela.btnAdicionaVencimento->click();
    EXPECT_EQ(janela.Escolhidos().size(), 3u);
    // Neither the accepted titles nor the repeated one opened a dialog, so the text checked next
    // can only come from the empty selection.
    EXPECT_TRUE(dialogos->Texts().isEmpty());

    janela.DBGrid1->selectionModel()->clear();
    janela.btnAdicionaVencimento->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !")});
}

TEST(JanelaAdiantamentos, AColumnTitleSortsTheListByThatColumnAndTheSelectionFollowsTheSort)
{
    ScriptedDialogs dialogos;
    TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 janela;
    janela.rVALOR_TOTAL = Decimal::Parse(QStringLiteral("1000"));
    // Money sorts by value, not by its text ("90" after "100" as text).
    janela.Lista({Adiantamento(1, "100"), Adiantamento(2, "90"), Adiantamento(3, "250")});
    // The title handler is called directly with the column it would receive from a click on the
    // header.
    janela.DBGrid1TitleClick(*janela.DBGrid1->Columns().ColumnByFieldName(QStringLiteral("VALOR_ABERTO")));
    QStringList ordem;
    for (int linha = 0; linha < janela.DBGrid1->Model()->rowCount(); ++linha)
        ordem << janela.DBGrid1->Model()->index(linha, 2).data().toString();
    // Column 2 shows the title number. By value the order is 90, 100, 250, hence AD-2, AD-1, AD-3.
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("AD-2"), QStringLiteral("AD-1"), QStringLiteral("AD-3")}));

    // What is picked after the sort is the row shown there.
    janela.DBGrid1->SelectRow(0);
    // Row 0 was AD-1 before the sort and is AD-2 now. If the selection were looked up in the
    // unsorted list, the wrong advance would be added.
    janela.btnAdicionaVencimento->click();
    EXPECT_EQ(Valores(janela.Escolhidos()), std::vector<QString>{QStringLiteral("AD-2=90")});
}

}  // namespace
