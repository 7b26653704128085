// The freight letter report: three copies per letter, texts by CIOT, header rule and "Sem Valor".
#include "src/edocs/cte_impressao/RelatorioCartaFrete.h"

#include "platform/report/PageItems.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace korva::edoc::cte_impressao;

namespace {

// sequencial and numero are given apart so that the tests can tell which one is printed: letter
// 212 shows "Nº 112". The other fields are the same in every letter, so their counts are simply
// letters times copies. An empty ciot makes a letter without CIOT.
CartaFrete Carta(qint64 sequencial, qint64 numero, const QString& ciot)
{
    CartaFrete c;
    c.sequencial = sequencial;
    c.numero = numero;
    c.registroCiot = ciot;
    c.emitente = QStringLiteral("Transportes Teste");
    c.emitenteCnpj = QStringLiteral("11222333000144");
    c.tomador = QStringLiteral("Frigorífico Cliente");
    c.motorista = QStringLiteral("João Pereira");
    c.motoristaCpf = QStringLiteral("12345678901");
    c.veiculos = QStringLiteral("ABC1D23, XYZ9K87");
    c.valorFrete = QStringLiteral("1.400,00");
    c.valorCte = QStringLiteral("1.850,00");
    return c;
}

QImage Logo()
{
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    return logo;
}

int Logos(platform::report::Report& r)
{
    int n = 0;
    for (int p = 0; p < r.PageCount(); ++p)
        for (const auto& item : r.LaidOut(p).items)
            n += std::holds_alternative<platform::report::ImageItem>(item.content) ? 1 : 0;
    return n;
}

// One entry per text item, in page order. A text with line breaks stays a single entry, and
// count() and contains() compare whole entries, accents included.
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
    RelatorioCartaFrete relatorio(Logo);
    // Two letters of three copies each. A text common to both is therefore expected 2 x 3 = 6
    // times, and one that belongs to a single letter, such as its number or its title, 3 times.
    relatorio.Prepara({Carta(212, 112, QStringLiteral("123456789012")), Carta(207, 7, QString())}, false, false);
    const QStringList textos = TextosDasPaginas(relatorio.Relatorio());
    EXPECT_EQ(textos.count(QStringLiteral("CONTRATO DE TRANSPORTES")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("RODOVIÁRIO DE BENS")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("CARTA FRETE")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("Nº 112")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("Nº 7")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("Transportes Teste")), 6);
    EXPECT_TRUE(textos.contains(QStringLiteral("A T E N Ç Ã O\nNÃO VALE PARA RECEBIMENTO DE FRETE")));
    EXPECT_FALSE(textos.contains(QStringLiteral("Sem Valor")));
    // Each copy's header and the letter's CT-e data.
    for (const QString& texto : {QStringLiteral("11222333000144"), QStringLiteral("Frigorífico Cliente"),
                                 QStringLiteral("João Pereira  CPF: 12345678901"), QStringLiteral("ABC1D23, XYZ9K87"),
                                 QStringLiteral("R$ 1.400,00"), QStringLiteral("R$ 1.850,00"), QStringLiteral("CNPJ"),
                                 QStringLiteral("Inscr. Estadual"), QStringLiteral("Endereço"), QStringLiteral("CEP")})
        EXPECT_EQ(textos.count(texto), 6) << texto.toStdString();
    // Each of these names one copy of the three, so it comes once a letter, 2 in all. "RODOVIARIO
    // DE BENS" without the accent is a different text from the "RODOVIÁRIO DE BENS" counted above.
    for (const QString& copia : {QStringLiteral("MOTORISTA"), QStringLiteral("ADIANTAMENTO DE FRETE"),
                                 QStringLiteral("RODOVIARIO DE BENS")})
        EXPECT_EQ(textos.count(copia), 2) << copia.toStdString();
    EXPECT_EQ(Logos(relatorio.Relatorio()), 6);
}

TEST(RelatorioCartaFrete, SemValorECabecalhoRetiradoSemCIOT)
{
    int cargas = 0;
    RelatorioCartaFrete relatorio([&cargas] {
        ++cargas;
        return Logo();
    });
    // The same two letters as in the test above, now with both switches on, so the counts can be
    // set against those: what was 6 there and is 3 here has left one letter.
    relatorio.Prepara({Carta(212, 112, QStringLiteral("123456789012")), Carta(207, 7, QString())}, true, true);
    const QStringList textos = TextosDasPaginas(relatorio.Relatorio());
    EXPECT_EQ(textos.count(QStringLiteral("Sem Valor")), 6);
    // With a CIOT the header stays, without it it disappears; the title is hidden in both.
    EXPECT_EQ(textos.count(QStringLiteral("Transportes Teste")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("CONTRATO DE TRANSPORTES")), 0);
    EXPECT_EQ(textos.count(QStringLiteral("CARTA FRETE")), 0);
    // The labels and the logo go with the header: 6 less the 3 copies of the letter without CIOT.
    EXPECT_EQ(textos.count(QStringLiteral("CNPJ")), 3);
    EXPECT_EQ(Logos(relatorio.Relatorio()), 3);
    // The body is no header: both letters keep it.
    EXPECT_EQ(textos.count(QStringLiteral("Frigorífico Cliente")), 6);

    // A later run without the rule shows the header as designed again.
    relatorio.Prepara({Carta(207, 7, QString())}, false, false);
    // This very letter had no header in the run before; one letter of three copies now gives 3, so
    // hiding must not stick to the report object.
    EXPECT_EQ(TextosDasPaginas(relatorio.Relatorio()).count(QStringLiteral("Transportes Teste")), 3);
    EXPECT_EQ(cargas, 1);  // the logo is read once
}

TEST(RelatorioCartaFrete, FalhaAoCarregarOLogoImprimeSemEle)
{
    // A standard exception, so the report has to cope with a failing loader whatever library the
    // error comes from. The return type is needed because a body that only throws would be deduced
    // as void.
    RelatorioCartaFrete relatorio([]() -> QImage { throw std::runtime_error("sem logotipo"); });
    relatorio.Prepara({Carta(207, 7, QString())}, false, false);
    // Both checks read the result of the single Prepara above: the copies are all there, only the
    // image is left out.
    EXPECT_EQ(Logos(relatorio.Relatorio()), 0);
    EXPECT_EQ(TextosDasPaginas(relatorio.Relatorio()).count(QStringLiteral("Nº 7")), 3);
}

}  // namespace
