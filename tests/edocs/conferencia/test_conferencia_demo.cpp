// The demo's typed NF-e 8810 gives a conference copy with its items and
// instalments.
#include "tests/edocs/DemoFixture.h"

#include "platform/report/Report.h"
#include "src/edocs/conferencia/RelatorioConferencia.h"
#include "src/foundation/data/ClausulaIn.h"

#include <variant>

namespace {

// Adds nothing to DemoFixture; it only gives these tests a suite name of their own.
class DemoConferencia : public teste_edoc::DemoFixture {};

TEST_F(DemoConferencia, NotaDigitadaDoDemoTemCopiaComItensEParcelas)
{
    // Key 5 is emptied first so that the copy holds invoice 8810 alone.
    korva::LimpaClausulaIn(5);
    korva::InsereClausulaIn(5, 8810);
    korva::edoc::conferencia::RelatorioConferencia relatorio;
    ASSERT_TRUE(relatorio.Prepara());
    QStringList textos;
    for (int i = 0; i < relatorio.Relatorio().PageCount(); ++i)
        for (const auto& item : relatorio.Relatorio().LaidOut(i).items)
            if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                textos << t->text;
    // The joined text allows a search inside a text item, whereas textos.contains needs a whole
    // item: a column is one item with its rows separated by line breaks.
    const QString tudo = textos.join(QLatin1Char('|'));
    EXPECT_TRUE(tudo.contains(QStringLiteral("Picanha bovina")));
    EXPECT_TRUE(textos.contains(QStringLiteral("001\n002")));
    EXPECT_TRUE(textos.contains(QStringLiteral("617,25\n617,25")));
}

}  // namespace
