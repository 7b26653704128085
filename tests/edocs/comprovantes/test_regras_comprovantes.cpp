// The window-free rules of the delivery receipts and of "Documentos".
#include "src/edocs/comprovantes/RegrasComprovantes.h"
#include "src/edocs/comprovantes/RegrasDocumentos.h"
#include "src/edocs/comprovantes/RelatoriosComprovantes.h"
#include "src/edocs/comprovantes/RotinaDuplicata.h"

#include "platform/core/Exceptions.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

using namespace korva::edoc;

// Cases differ by one input at a time where it matters: status D is refused with forma 1 and
// accepted with forma 5, so the status alone does not decide. The lower-case "a" must pass just as
// "A" does.
TEST(RegrasComprovantes, NotaImprimivelPelaSituacaoFormaECategoria)
{
    const struct {
        const char* situacao;
        int forma, semValidade;
        bool imprime;
    } casos[] = {
        {"A", 1, 0, true},  {"C", 1, 0, true},  {"a", 1, 0, true},
        {"D", 1, 0, false}, {"G", 1, 0, false},  // denied in normal emission: no receipt
        {"D", 5, 0, true},                       // FS-DA contingency, not yet authorised
        {"P", 1, 1, true},                       // the category makes documents without fiscal value
    };
    // EXPECT keeps the loop going after a mismatch, and the streamed inputs tell which row failed.
    for (const auto& c : casos)
        EXPECT_EQ(comprovantes::NotaImprimivel(QString::fromLatin1(c.situacao), c.forma, c.semValidade), c.imprime)
            << c.situacao << " " << c.forma << " " << c.semValidade;
}

TEST(RegrasComprovantes, AvisoNomeiaAsNotasSemASegundaLinha)
{
    // Two numbers are the smallest list that shows the ", " separator.
    const QString aviso = comprovantes::AvisoNaoImprimiveis({QStringLiteral("1001"), QStringLiteral("1003")});
    // The whole message is compared, so accents, spacing and the final exclamation mark are part
    // of the rule.
    EXPECT_EQ(aviso, QStringLiteral("Os Documentos 1001, 1003 não serão impressos pois não se encontram Autorizados, "
                                    "Cancelados ou Denegados!"));
    EXPECT_FALSE(aviso.contains(QStringLiteral("foram impressos")));
}

TEST(RegrasComprovantes, EscolhaSemNenhumaCaixaERecusada)
{
    // The result is the refusal text itself; an empty string means the choice is accepted, so one
    // ticked box of either kind is enough.
    EXPECT_EQ(comprovantes::RecusaEscolha(false, false), QStringLiteral("Não foi selecionado uma opção para impressão!"));
    EXPECT_TRUE(comprovantes::RecusaEscolha(true, false).isEmpty());
    EXPECT_TRUE(comprovantes::RecusaEscolha(false, true).isEmpty());
}

TEST(RegrasComprovantes, DadosDoReciboComSeparadoresBrasileiros)
{
    // The amount arrives as text with a decimal point and no grouping. It leaves with dots for
    // thousands, a comma for decimals and two places: 1234567.5 becomes 1.234.567,50.
    EXPECT_EQ(comprovantes::DadosRecibo(QStringLiteral("Açougue Boi Gordo"), QStringLiteral("11.222.333/0001-44"),
                                        QStringLiteral("1234567.5")),
              QStringLiteral("Recebemos de Açougue Boi Gordo (11.222.333/0001-44) a importância de R$ 1.234.567,50"));
}

TEST(RegrasDocumentos, RotaPeloTipoDeRemessa)
{
    using documentos::RotaDocumentos;
    // A missing shipment type takes the same route as "SM", while an unknown code such as "XX"
    // below gets Nada instead of falling back to it.
    EXPECT_EQ(documentos::RotaDoTipoRemessa(QString()), RotaDocumentos::Proprios);
    EXPECT_EQ(documentos::RotaDoTipoRemessa(QStringLiteral("SM")), RotaDocumentos::Proprios);
    EXPECT_EQ(documentos::RotaDoTipoRemessa(QStringLiteral("PM")), RotaDocumentos::BoletosWeb);
    EXPECT_EQ(documentos::RotaDoTipoRemessa(QStringLiteral("PA")), RotaDocumentos::BoletosWeb);
    EXPECT_EQ(documentos::RotaDoTipoRemessa(QStringLiteral("XX")), RotaDocumentos::Nada);
}

TEST(RegrasDocumentos, ImpressaoDeDuplicataPedida)
{
    using documentos::ImpressaoDuplicata;
    // The layout name is matched without regard to case: "padrao" and "PADRAO" give the same
    // answer.
    EXPECT_EQ(documentos::ImpressaoPedida(QStringLiteral("padrao")), ImpressaoDuplicata::Padrao);
    EXPECT_EQ(documentos::ImpressaoPedida(QStringLiteral("PADRAO")), ImpressaoDuplicata::Padrao);
    // This only classifies the name, here in lower case; running the routine is the job of
    // ExecutaRotinaDuplicata.
    EXPECT_EQ(documentos::ImpressaoPedida(QStringLiteral("ex_edoc_impressao_duplicata_lurdane")),
              ImpressaoDuplicata::Rotina);
    // Blanks count as no layout at all. Any other unknown text, such as "XYZ", is NaoHomologada
    // and has its own warning, which quotes the name in brackets.
    EXPECT_EQ(documentos::ImpressaoPedida(QStringLiteral("   ")), ImpressaoDuplicata::Nenhuma);
    EXPECT_EQ(documentos::ImpressaoPedida(QStringLiteral("XYZ")), ImpressaoDuplicata::NaoHomologada);
    EXPECT_EQ(documentos::AvisoLayoutNaoHomologado(QStringLiteral("XYZ")),
              QStringLiteral("Layout de Duplicata (XYZ) não homologado para o eDoc! Verifique os parametros de "
                             "configuração do sistema."));
}

TEST(RegrasDocumentos, ConsultaDeDuplicataPeloRamoEPeloRomaneio)
{
    // For IND the arguments 5, "C" and true do not lead to the Marchant query, though "C" with
    // true does so for FRIG below.
    EXPECT_EQ(documentos::ConsultaDuplicata(QStringLiteral("IND"), 5, QStringLiteral("C"), true),
              QStringLiteral("Q_Impressao_Duplicata"));
    // This is the FRIG baseline: number 0, no letter and false. The last two cases depart from it.
    EXPECT_EQ(documentos::ConsultaDuplicata(QStringLiteral("FRIG"), 0, QString(), false),
              QStringLiteral("Q_Impressao_Duplicata_MetodoC"));
    EXPECT_EQ(documentos::ConsultaDuplicata(QStringLiteral("SOAP"), 0, QString(), true),
              QStringLiteral("Q_DuplicataSemTitulo"));
    EXPECT_EQ(documentos::ConsultaDuplicata(QStringLiteral("FRIG"), 0, QStringLiteral("C"), true),
              QStringLiteral("Q_Duplicata_Marchant"));
    // Only the number differs from the FRIG baseline, 2 instead of 0, and that alone moves the
    // result from MetodoC to Marchant.
    EXPECT_EQ(documentos::ConsultaDuplicata(QStringLiteral("FRIG"), 2, QString(), false),
              QStringLiteral("Q_Duplicata_Marchant"));
}

TEST(RegrasDocumentos, RotinaDeDuplicataInexistenteDaSoAMensagem)
{
    void* janela = nullptr;
    // An unknown name and a null one must end in the same message, so the caller has one failure
    // to handle.
    for (const QString& nome : {QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_HOLLIVAR"), QString()}) {
        try {
            documentos::ExecutaRotinaDuplicata(nome, &janela);
            // Reached only when the call returns without throwing; without it a silent return
            // would pass the test.
            ADD_FAILURE() << "no routine should be found";
        } catch (const platform::Exception& erro) {
            // Only platform::Exception is caught here. An exception of another type escapes the
            // loop and GoogleTest reports it as a failure.
            EXPECT_EQ(QString::fromUtf8(erro.what()), documentos::kFalhaRotinaDuplicata);
        }
    }
}

// The key as Code 128 bars: black and white columns, one bar code per key;
// a blank key gives no image (nothing drawn on the stub).
TEST(RegrasComprovantes, BarrasDaChaveDeAcesso)
{
    // The key has 44 digits, the length of an NF-e access key.
    const QString chave = QStringLiteral("35240599888777000166550010000010021000010020");
    const QImage barras = comprovantes::BarrasChaveAcesso(chave);
    // The checks below read pixels, so a null image has to stop the test here.
    ASSERT_FALSE(barras.isNull());
    EXPECT_GT(barras.width(), barras.height());
    // Code 128 opens with a bar and closes with the stop pattern's bar.
    EXPECT_EQ(barras.pixelColor(0, barras.height() / 2), QColor(Qt::black));
    // Both outermost columns are black, so the image carries no white margin; whoever places it on
    // a page must leave the quiet zone around it.
    EXPECT_EQ(barras.pixelColor(barras.width() - 1, barras.height() / 2), QColor(Qt::black));
    // Blanks around the key are dropped before encoding, so the two images are equal pixel by
    // pixel.
    EXPECT_EQ(comprovantes::BarrasChaveAcesso(QStringLiteral(" ") + chave + QStringLiteral(" ")), barras);
    // A second key must give other bars, which rules out a fixed picture that would satisfy the
    // checks above.
    EXPECT_NE(comprovantes::BarrasChaveAcesso(QStringLiteral("35240599888777000166550010000010031000010030")), barras);
    EXPECT_TRUE(comprovantes::BarrasChaveAcesso(QStringLiteral("   ")).isNull());
    EXPECT_TRUE(comprovantes::BarrasChaveAcesso(QString()).isNull());
}
