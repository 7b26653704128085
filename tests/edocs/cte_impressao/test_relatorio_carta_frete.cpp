// The freight letter report: three copies per letter, texts by CIOT, header rule and "Sem Valor".
#include "src/edocs/cte_impressao/RelatorioCartaFrete.h"

#include "platform/report/PageItems.h"

#include <gtest/gtest.h>

using namespace korva::edoc::cte_impressao;

namespace {

QStringList TextosDasPaginas(platform::report::Report& r)
{
    QStringList textos;
    for (int p = 0; p < r.PageCount(); ++p)
        for (const auto& item : r.LaidOut(p).items)
            if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                textos << t->text;
    return textos;
}

TEST(RelatorioCartaFrete, TresViasPorCartaComOsTextosDoCIOT)
{
    RelatorioCartaFrete relatorio;
    relatorio.Prepara({{212, 112, QStringLiteral("123456789012")}, {207, 7, QString()}}, false, false,
                      QStringLiteral("Transportes Teste"));
    const QStringList textos = TextosDasPaginas(relatorio.Relatorio());
    EXPECT_EQ(textos.count(QStringLiteral("CONTRATO DE TRANSPORTES")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("RODOVIÁRIO DE BENS")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("CARTA FRETE")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("Nº 112")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("Nº 7")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("Transportes Teste")), 6);
    EXPECT_TRUE(textos.contains(QStringLiteral("A T E N Ç Ã O\nNÃO VALE PARA RECEBIMENTO DE FRETE")));
    EXPECT_FALSE(textos.contains(QStringLiteral("Sem Valor")));
}

TEST(RelatorioCartaFrete, SemValorECabecalhoRetiradoSemCIOT)
{
    RelatorioCartaFrete relatorio;
    relatorio.Prepara({{212, 112, QStringLiteral("123456789012")}, {207, 7, QString()}}, true, true,
                      QStringLiteral("Transportes Teste"));
    const QStringList textos = TextosDasPaginas(relatorio.Relatorio());
    EXPECT_EQ(textos.count(QStringLiteral("Sem Valor")), 6);
    // With a CIOT the header stays, without it it disappears; the title is hidden in both.
    EXPECT_EQ(textos.count(QStringLiteral("Transportes Teste")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("CONTRATO DE TRANSPORTES")), 0);
    EXPECT_EQ(textos.count(QStringLiteral("CARTA FRETE")), 0);

    // A later run without the rule shows the header as designed again.
    relatorio.Prepara({{207, 7, QString()}}, false, false, QStringLiteral("Transportes Teste"));
    EXPECT_EQ(TextosDasPaginas(relatorio.Relatorio()).count(QStringLiteral("Transportes Teste")), 3);
}

}  // namespace
