// The fuel-supply orders report: one order a band, the separator after the odd rows, the logo loaded once.
#include "src/edocs/cte_impressao/RelatorioAbastecimento.h"

#include "platform/core/Exceptions.h"
#include "platform/report/PageItems.h"

#include <gtest/gtest.h>

using namespace korva::edoc::cte_impressao;

namespace {

// Fills the fields the tests look for and leaves the others as the struct creates them. linha goes
// straight into linhaDivisoria, so each test decides which orders are followed by a line.
OrdemAbastecimento Ordem(qint64 codigo, bool linha)
{
    OrdemAbastecimento o;
    o.codigoOrdem = codigo;
    o.emitente = QStringLiteral("Transportes Campo Largo");
    o.motorista = QStringLiteral("Motorista: João Pereira");
    o.quantidade = QStringLiteral("COMPLETAR O TANQUE");
    o.linhaDivisoria = linha;
    return o;
}

// Used both to recognise a title and to cut it off: "ORDEM DE ABASTECIMENTO Nº 31" leaves "31".
// The trailing space counts, as the tests compare kTitulo + "31" with the whole text.
const QString kTitulo = QStringLiteral("ORDEM DE ABASTECIMENTO Nº ");

struct Impresso {
    QStringList textos;
    QList<qint64> separadoresApos;  // the order each separator line follows
    int logos = 0;
};

Impresso Le(platform::report::Report& r)
{
    Impresso i;
    // Last order number read, kept across pages so that a line at the top of a page still belongs
    // to the order before it. This relies on a title coming ahead of its line in the items; a line
    // before the first title is recorded as 0.
    qint64 ordem = 0;
    for (int p = 0; p < r.PageCount(); ++p)
        for (const auto& item : r.LaidOut(p).items) {
            if (const auto* t = std::get_if<platform::report::TextItem>(&item.content)) {
                i.textos << t->text;
                if (t->text.startsWith(kTitulo))
                    ordem = t->text.mid(kTitulo.size()).toLongLong();
            } else if (const auto* s = std::get_if<platform::report::ShapeItem>(&item.content)) {
                // The gray pen tells the separator from horizontal lines of another colour.
                if (s->kind == platform::report::ShapeKind::HorizontalLine && s->penColor == QColor(Qt::gray))
                    i.separadoresApos << ordem;
            } else if (std::get_if<platform::report::ImageItem>(&item.content)) {
                ++i.logos;
            }
        }
    return i;
}

QImage Logo()
{
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    return logo;
}

TEST(RelatorioAbastecimento, OrdensComSeparadorEOLogoCarregadoUmaVez)
{
    int cargas = 0;
    RelatorioAbastecimento relatorio([&cargas] {
        ++cargas;
        return Logo();
    });
    relatorio.Prepara({Ordem(31, true), Ordem(32, false), Ordem(33, true)});
    Impresso i = Le(relatorio.Relatorio());
    EXPECT_EQ(i.textos.filter(kTitulo), (QStringList{kTitulo + "31", kTitulo + "32", kTitulo + "33"}));
    EXPECT_EQ(i.separadoresApos, (QList<qint64>{31, 33}));
    EXPECT_EQ(i.textos.count(QStringLiteral("COMPLETAR O TANQUE")), 3);
    EXPECT_EQ(i.textos.count(QStringLiteral("Motorista: João Pereira")), 3);
    EXPECT_EQ(i.logos, 3);
    EXPECT_GE(i.textos.size(), 3);

    // Second run on the same object: one logo shows that the three earlier orders are gone, and
    // cargas still at 1 shows that the image was kept between runs.
    relatorio.Prepara({Ordem(40, true)});
    i = Le(relatorio.Relatorio());
    EXPECT_EQ(i.logos, 1);
    EXPECT_EQ(cargas, 1);
}

TEST(RelatorioAbastecimento, FalhaAoCarregarOLogoImprimeSemEle)
{
    // The return type is spelled out because a body that only throws would be deduced as void.
    RelatorioAbastecimento relatorio([]() -> QImage { throw platform::Exception(QStringLiteral("sem logotipo")); });
    relatorio.Prepara({Ordem(31, true)});
    const Impresso i = Le(relatorio.Relatorio());
    EXPECT_EQ(i.logos, 0);
    EXPECT_TRUE(i.textos.contains(kTitulo + "31"));
}

}  // namespace
