#include "src/payments/cheques/RegrasChequeCliente.h"

#include "platform/dotmatrix/MemorySink.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace korva::pagamento::cheques;
using platform::Decimal;
using platform::dotmatrix::TRDprint;

QString Estrelas(int n) { return QString(n, QLatin1Char('*')); }
QString Letras(int n) { return QString(n, QLatin1Char('X')); }

TEST(LinhasExtensoCheque, SoPalavrasFechaELevaAsteriscosAteOFimDaSegundaLinha)
{
    struct Caso {
        int tamanho;
        QString linha1, linha2;
    };
    const Caso casos[] = {
        {30, "(" + Letras(30) + Estrelas(23) + ")", "(" + Estrelas(54) + ")"},
        {53, "(" + Letras(53) + ")", "(" + Estrelas(55) + ")"},
        {54, "(" + Letras(54), Estrelas(53) + ")"},
        {80, "(" + Letras(55), Letras(25) + Estrelas(28) + ")"},
        {120, "(" + Letras(55), Letras(55)},  // beyond the 110th position: cut, no parenthesis
    };
    for (const Caso& c : casos) {
        const LinhasExtenso linhas = LinhasValorExtenso(Letras(c.tamanho), false, QString());
        EXPECT_EQ(linhas.linha1, c.linha1) << c.tamanho;
        EXPECT_EQ(linhas.linha2, c.linha2) << c.tamanho;
    }
}

TEST(LinhasExtensoCheque, ComValorAsPalavrasComecamDepoisDosAlgarismos)
{
    // n = 8: word positions 1 to 44 on line 1, the rest from 45 on line 2.
    LinhasExtenso longas = LinhasValorExtenso(Letras(50), true, QStringLiteral("1.234,56"));
    EXPECT_EQ(longas.linha1, "(1.234,56)(" + Letras(44));
    EXPECT_EQ(longas.linha2, Letras(6) + Estrelas(99 - 52) + ")");

    LinhasExtenso curtas = LinhasValorExtenso(Letras(20), true, QStringLiteral("1.234,56"));
    EXPECT_EQ(curtas.linha1, "(1.234,56)(" + Letras(20) + Estrelas(22) + ")");
    EXPECT_EQ(curtas.linha2, "(" + Estrelas(111 - 8 - 46) + ")");
}

TEST(TextosChequeCliente, MaiusculasSoDeAAZEMesesPorNumero)
{
    EXPECT_EQ(MaiusculaAZ(QStringLiteral("três reais e vinte centavos")), QStringLiteral("TRêS REAIS E VINTE CENTAVOS"));
    EXPECT_EQ(NomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(NomeMes(12), QStringLiteral("Dezembro"));
    EXPECT_EQ(NomeMes(0), QString());
    EXPECT_EQ(NomeMes(13), QString());
    EXPECT_EQ(PalavrasDoValor(Decimal::FromCents(110000)), QStringLiteral("MIL E CEM REAIS"));
}

LayoutChequeBanco TresPorPagina()
{
    LayoutChequeBanco l;
    l.quantidadeLinhas = 20;
    l.largura = 80;
    l.quantidadeCheques = 3;
    l.linhaValor = 2, l.colunaValor = 60;
    l.linhaExtenso1 = 4, l.colunaExtenso1 = 10;
    l.linhaExtenso2 = 5, l.colunaExtenso2 = 3;
    l.linhaNominal = 7, l.colunaNominal = 6;
    l.linhaData = 9, l.colunaData = 30;
    l.linhaAno = 9, l.colunaAno = 70;
    return l;
}

class PaginasChequeCliente : public ::testing::Test {
protected:
    std::shared_ptr<platform::dotmatrix::ScriptedPrintDialogs> dialogos =
        std::make_shared<platform::dotmatrix::ScriptedPrintDialogs>();
    TRDprint impressora{dialogos};
};

TEST_F(PaginasChequeCliente, TresFacesPorPaginaAQuartaEmNovaPaginaNoInicio)
{
    const LayoutChequeBanco layout = TresPorPagina();
    AjustaPagina(impressora, layout, true);
    impressora.Abrir();
    std::vector<FaceCheque> faces;
    for (int i = 1; i <= 4; ++i)
        faces.push_back({Decimal::FromCents(10000 * i), QStringLiteral("Fornecedor %1").arg(i), QDate(2024, 3, 5), false});
    ColocaFaces(impressora, layout, QStringLiteral("Campo Grande"), faces);

    const auto paginas = impressora.Documento().Pages();
    ASSERT_EQ(paginas.size(), 2u);
    const QString nominal3 = paginas[0].RowText(7).mid(160 + 5);
    EXPECT_TRUE(nominal3.startsWith(QStringLiteral("Fornecedor 3") + Estrelas(55 - 12))) << nominal3.toStdString();
    EXPECT_EQ(paginas[0].RowText(2).mid(160 + 59, 8), QStringLiteral("(300,00)"));
    EXPECT_EQ(paginas[1].RowText(7).mid(5, 12), QStringLiteral("Fornecedor 4"));
    EXPECT_EQ(paginas[1].RowText(2).mid(59, 8), QStringLiteral("(400,00)"));
    EXPECT_EQ(paginas[0].RowText(9).mid(29, 35).trimmed(), QStringLiteral("Campo Grande, 05    Março"));
    EXPECT_EQ(paginas[0].RowText(9).mid(69, 4), QStringLiteral("2024"));
    EXPECT_TRUE(paginas[0].RowText(4).mid(9).startsWith(QStringLiteral("(CEM REAIS*"))) << paginas[0].RowText(4).toStdString();
    EXPECT_EQ(impressora.TamanhoQteColunas(), 240);
    EXPECT_EQ(impressora.TamanhoQteLinhas(), 20);
}

TEST_F(PaginasChequeCliente, NominalDe55OuMaisSaiSemAsteriscos)
{
    const LayoutChequeBanco layout = TresPorPagina();
    impressora.Abrir();
    const QString longo = Letras(56);
    ColocaFaces(impressora, layout, QStringLiteral("X"), {{Decimal::FromCents(100), longo, QDate(2024, 1, 2), false}});
    EXPECT_EQ(impressora.Documento().Pages()[0].RowText(7).mid(5), longo);
}

TEST_F(PaginasChequeCliente, VersoImprime320CaracteresEPulaChequeSemTitulos)
{
    LayoutChequeBanco layout = TresPorPagina();
    impressora.Abrir();
    QString lista;
    for (int i = 0; i < 400; ++i)
        lista += QChar('a' + i % 26);
    ColocaVersos(impressora, layout, {QString(), lista, QStringLiteral("DUP-1")});
    const auto pagina = impressora.Documento().Pages()[0];
    // The cheque without titles takes no place: the long list is at position 0.
    EXPECT_EQ(pagina.RowText(4).mid(4, 40), QStringLiteral("Este cheque destina-se ao pagamento de: "));
    QString impresso = pagina.RowText(4).mid(45, 20);
    for (int linha = 5; linha <= 9; ++linha)
        impresso += pagina.RowText(linha).mid(4, 60);
    EXPECT_EQ(impresso, lista.left(320));
    EXPECT_EQ(pagina.RowText(10), QString());
    EXPECT_EQ(pagina.RowText(4).mid(80 + 45, 5), QStringLiteral("DUP-1"));
}

TEST_F(PaginasChequeCliente, VersosPassamDePaginaDepoisDaQuantidadeDeCheques)
{
    // Three cheques a page: the fourth back starts the second page at the first place.
    LayoutChequeBanco layout = TresPorPagina();
    impressora.Abrir();
    ColocaVersos(impressora, layout, {QStringLiteral("DUP-1"), QStringLiteral("DUP-2"), QStringLiteral("DUP-3"), QStringLiteral("DUP-4")});
    const auto paginas = impressora.Documento().Pages();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].RowText(4).mid(45, 5), QStringLiteral("DUP-1"));
    EXPECT_EQ(paginas[1].RowText(4).mid(45, 5), QStringLiteral("DUP-4"));
    EXPECT_EQ(paginas[1].RowText(4).mid(80 + 45, 5), QString());
}

TEST_F(PaginasChequeCliente, EspacamentoDeOitoComOitavosSoNasFaces)
{
    using platform::dotmatrix::QteLPP;
    struct Caso {
        bool oitavos, comEspacamento;
        QteLPP esperado;
    };
    // Backs (no spacing) keep what the printer had, here Oito on purpose for the Seis layout.
    for (const Caso& caso : {Caso{true, true, QteLPP::Oito}, Caso{false, true, QteLPP::Seis},
                             Caso{false, false, QteLPP::Oito}}) {
        LayoutChequeBanco layout = TresPorPagina();
        layout.oitavos = caso.oitavos;
        impressora.SetTamanhoQteLPP(caso.oitavos ? QteLPP::Seis : QteLPP::Oito);
        AjustaPagina(impressora, layout, caso.comEspacamento);
        EXPECT_EQ(impressora.TamanhoQteLPP(), caso.esperado) << caso.oitavos << caso.comEspacamento;
    }
}

TEST(ListaVersoCheque, UsaONumeroDoBancoSalvoPontoOuHifen)
{
    EXPECT_EQ(ListaTitulosVerso({{"DUP", "123", "9988"}, {"NF", "45", "."}, {"BOL", " 7 ", "-"}}),
              QStringLiteral("DUP-9988, NF-45, BOL-7"));
}

CopiaCheque CopiaComTitulos(int titulos)
{
    CopiaCheque c;
    c.numeroCopia = 7;
    c.nomeBanco = QStringLiteral("Banco do Povo");
    c.agencia = QStringLiteral("0012");
    c.data = QStringLiteral("05/03/2024");
    c.documento = QStringLiteral("101");
    c.nominal = QStringLiteral("Frigorifico Sul");
    c.valor = Decimal::FromCents(123456);
    for (int i = 1; i <= titulos; ++i)
        c.linhas.push_back({QStringLiteral("DUP"), QString::number(i), QStringLiteral("Fornecedor").leftJustified(40),
                            Decimal::FromCents(1000)});
    return c;
}

TEST(CopiaChequeCliente, CabecalhoELinhasDeTitulo)
{
    const QStringList linhas = LinhasCopia(CopiaComTitulos(2));
    EXPECT_EQ(linhas[0], QString(46, ' ') + "Copia: 7/1");
    EXPECT_EQ(linhas[2], QString(12, ' ') + "0012" + QString(44, ' ') + "05/03/2024");
    EXPECT_EQ(linhas[5], QString(8, ' ') + "       101" + QString(30, ' ') + "1.234,56");
    EXPECT_TRUE(linhas[7].startsWith(QString(7, ' ') + "MIL DUZENTOS E TRINTA E QUATRO REAIS")) << linhas[7].toStdString();
    EXPECT_EQ(linhas[11], QString(5, ' ') + QString(69, '='));
    EXPECT_EQ(linhas[12], "     DUP        1 " + QStringLiteral("Fornecedor").leftJustified(40) + "        10,00");
    EXPECT_EQ(linhas.size(), 12 + 2 + 20);
}

TEST(CopiaChequeCliente, TrintaTitulosEmTresPaginasDe14142)
{
    const QStringList linhas = LinhasCopia(CopiaComTitulos(30));
    EXPECT_EQ(linhas.count(QStringLiteral("       CONTINUA NA PROXIMA COPIA")), 2);
    const int terceira = static_cast<int>(linhas.indexOf(
        QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: 7/3")));
    ASSERT_GT(terceira, 0);
    // Header of 13 lines, 2 title rows, 19 empty lines.
    EXPECT_TRUE(linhas[terceira + 13].contains(QStringLiteral("       29 ")));
    EXPECT_TRUE(linhas[terceira + 14].contains(QStringLiteral("       30 ")));
    EXPECT_EQ(linhas.size(), terceira + 15 + 19);
    for (int i = terceira + 15; i < linhas.size(); ++i)
        EXPECT_TRUE(linhas[i].isEmpty());
    const int segunda = static_cast<int>(linhas.indexOf(
        QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: 7/2")));
    EXPECT_TRUE(linhas[segunda - 9].contains(QStringLiteral("       14 ")));
}

TEST(CopiaChequeCliente, TextoEmWindows1252ComCRLF)
{
    CopiaCheque c = CopiaComTitulos(1);
    c.nominal = QStringLiteral("José");
    const QByteArray bytes = TextoCopias({c});
    EXPECT_TRUE(bytes.contains(QByteArray("Jos\xe9\r\n")));
    EXPECT_FALSE(bytes.contains(QByteArray("\n\n")));
}

TEST(CopiaChequeCliente, CopiasVaoNumSoTrabalhoENadaSemCopia)
{
    platform::dotmatrix::MemorySink destino;
    EnviaCopias(destino, {});
    EXPECT_TRUE(destino.Jobs().empty());
    EnviaCopias(destino, {CopiaComTitulos(1), CopiaComTitulos(2)});
    ASSERT_EQ(destino.Jobs().size(), 1u);
    EXPECT_EQ(destino.Jobs()[0].data, TextoCopias({CopiaComTitulos(1), CopiaComTitulos(2)}));
    EXPECT_EQ(destino.Jobs()[0].data.count("Copia: 7/1"), 2);
}

}  // namespace
