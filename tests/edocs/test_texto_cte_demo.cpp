// The demo's typed CT-e, loaded as on a new installation, builds a whole
// text of layout 3.00.
#include "src/edocs/GeradorTX2CTe.h"
#include "tests/edocs/DemoFixture.h"
#include "tests/edocs/TabelasEsquema.h"

#include <gtest/gtest.h>


namespace {

using TextoCTeDemoTest = teste_edoc::DemoFixture;

TEST_F(TextoCTeDemoTest, CTeDigitadoDaDemonstracao)
{
    korva::edoc::ContextoTX2CTe contexto;
    contexto.codigoEmpresa = 1;
    korva::edoc::GeradorTX2CTe gerador(Data_Base(), contexto);
    // value(2) gives an empty string when the header has fewer than three lines, so a short header
    // fails the comparison and does not abort the run.
    QStringList lote;
    gerador.gerarLoteCTe(lote);
    EXPECT_EQ(lote.value(2), QStringLiteral("versao=3.00"));

    korva::edoc::TCTe cte;
    // The id is all the caller sets; gerarCTe fills in both the key and the lines of the text.
    cte.id_cte = 97501;
    gerador.gerarCTe(cte);
    EXPECT_EQ(cte.chave_acesso, QStringLiteral("51261208777666000155570010000975011000975013"));
    // mid(7) drops the seven letters of "incluir", so "incluirComp" is listed as "Comp". Repeats
    // stay in, so the list fixes the number of groups as well as their order.
    QStringList blocos;
    for (const QString& l : cte.CTe)
        if (l.startsWith(QLatin1String("incluir")))
            blocos << l.mid(7);
    EXPECT_EQ(blocos, (QStringList{"CTe", "InfNFe", "InfOutros", "Comp", "Comp", "infQ", "emiDocAnt", "idDocAntEle",
                                   "ObsCont", "ObsCont", "ObsCont", "ObsCont", "ObsCont", "ObsCont"}));
    // Names without capitals come from the database in capitals.
    EXPECT_TRUE(cte.CTe.contains(QStringLiteral("VERSAO_2=3.00")));
    EXPECT_EQ(cte.CTe.last(), QStringLiteral("emaildestinatario=fiscal@araguaia.com.br,logistica@araguaia.com.br"));
}

// The demo's CT-e miss nothing the published CT-e 4.00 layout makes
// mandatory.
TEST_F(TextoCTeDemoTest, CTeDaDemonstracaoSegundoOEsquema)
{
    using namespace teste_edoc::esquema;
    // The skip comes before the load: past this point a schema that does not load is a failure,
    // not a reason to skip.
    const QString motivo = MotivoParaPular(PastaPadroes(), ArquivosCTe());
    if (!motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    Esquema esquema;
    QString erro;
    ASSERT_TRUE(esquema.Carrega(PastaPadroes(), ArquivosCTe(), &erro)) << erro.toStdString();
    korva::edoc::ContextoTX2CTe contexto;
    contexto.codigoEmpresa = 1;
    korva::edoc::GeradorTX2CTe gerador(Data_Base(), contexto);
    for (int id : {97501, 97502}) {
        SCOPED_TRACE(id);
        korva::edoc::TCTe cte;
        cte.id_cte = id;
        gerador.gerarCTe(cte);
        // An empty list is a pass. On failure the whole text is printed after the list, so the
        // group concerned can be found.
        const QStringList faltas = Confere(esquema, TabelaCTe(), LeTX2(cte.CTe));
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString() << "\n"
                                      << cte.CTe.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
