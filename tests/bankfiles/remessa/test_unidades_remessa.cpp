/*
 * Checks the building blocks of a payment file one by one, without a database: text and amount
 * formatting, the file class that writes and reads the lines, the due date factor, and the
 * additions and deductions of a title. The file tests work on temporary folders and compare raw
 * bytes, since encoding and line ends are part of the result. The title tests change one structure
 * step by step, so each block of checks builds on the values set before it.
 */
#include "platform/core/Exceptions.h"
#include "src/bankfiles/remessa/AjustesTitulo.h"
#include "src/bankfiles/remessa/ArquivoRemessa.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/FatorVencimento.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace korva::remessa;

// The width counts digits, not the sign: -123 in 6 gives seven characters. A number too long for
// the width comes out whole, so the caller has to choose one that holds it.
TEST(TextoRemessa, CentavosNaMascaraDeZeros)
{
    EXPECT_EQ(FormataCentavos(125075, 15), "000000000125075");
    EXPECT_EQ(FormataCentavos(0, 10), "0000000000");
    EXPECT_EQ(FormataCentavos(-123, 6), "-000123");
    EXPECT_EQ(FormataCentavos(1234567, 4), "1234567");
}

TEST(TextoRemessa, PreenchimentoNuncaCorta)
{
    EXPECT_EQ(CompletaZerosEsquerda("42", 5), "00042");
    // A leading blank is kept as a character, so zeros go in front of it; trimming is up to the
    // caller.
    EXPECT_EQ(CompletaZerosEsquerda(" 42", 5), "00 42");
    EXPECT_EQ(CompletaZerosEsquerda("123456", 5), "123456");
    EXPECT_EQ(CompletaEspacosDireita("AB", 4), "AB  ");
    EXPECT_EQ(CompletaEspacosDireita("ABCDE", 4), "ABCDE");
    EXPECT_EQ(CompletaEspacosDireita("", 3), "   ");
}

TEST(TextoRemessa, MaiusculasSoDeAaZ)
{
    EXPECT_EQ(MaiusculasAscii(QString::fromUtf8("joão ação 1x")), QString::fromUtf8("JOãO AçãO 1X"));
}

// Positions are 1-based. A start of 0 counts as 1, a length past the end stops at the end, and a
// start past the end gives an empty text.
TEST(TextoRemessa, CopiaComoNoRegistro)
{
    EXPECT_EQ(Copia("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(Copia("ABC", 2, 10), "BC");
    EXPECT_EQ(Copia("ABC", 4, 1), "");
    EXPECT_EQ(Copia("ABC", 0, 2), "AB");
}

TEST(TextoRemessa, RegistroCampoACampo)
{
    RegistroRemessa r;
    // N fills with zeros on the left, A with blanks on the right, and X adds blanks. The last
    // field shows that nothing is cut: 12345 in a width of 3 takes five characters and would shift
    // any field after it.
    r.N("7", 3).A("ab", 4).X(2).N("12345", 3);
    EXPECT_EQ(r.Texto(), "007ab    12345");
}

TEST(TextoRemessa, DataDiaMesAno)
{
    EXPECT_EQ(DataDDMMAAAA(QDate(2026, 3, 8)), "08032026");
    EXPECT_EQ(DataDDMMAAAA(QDate(2025, 12, 31)), "31122025");
    // No date: the platform's day zero, as a date mask prints it.
    EXPECT_EQ(DataDDMMAAAA(QDate()), "30121899");
}

TEST(ArquivoRemessa, Windows1252UmBytePorCaractere)
{
    // The euro sign has its own byte, 0x80, and the check mark, which Windows-1252 lacks, becomes
    // a question mark. One byte per character keeps the field positions in place.
    const QString texto = QString::fromUtf8("ÇÃ€é✓a");
    const QByteArray bytes = CodificaWindows1252(texto);
    ASSERT_EQ(bytes.size(), texto.size());
    EXPECT_EQ(bytes, QByteArray("\xC7\xC3\x80\xE9?a"));
}

TEST(ArquivoRemessa, GravaComCrLfELeAsLinhas)
{
    QTemporaryDir pasta;
    TArquivoRemessa arquivo;
    arquivo.Assign(pasta.path() + QStringLiteral("/R.REM"));
    arquivo.Rewrite();
    arquivo.WriteLn(QString::fromUtf8("AÇÃO"));
    // An empty text still writes its line end, so it comes back as an empty line.
    arquivo.WriteLn(QString());
    arquivo.WriteLn(QStringLiteral("FIM"));
    arquivo.CloseFile();

    QFile lido(arquivo.Caminho());
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), QByteArray("A\xC7\xC3O\r\n\r\nFIM\r\n"));
    // The line end after FIM closes that line and does not open a fourth, empty one. The lines
    // come back as encoded bytes, not as text.
    EXPECT_EQ(arquivo.LeLinhas(), (QList<QByteArray>{"A\xC7\xC3O", "", "FIM"}));
}

TEST(ArquivoRemessa, SoSubstituiUmArquivoComumQuandoPedidoENuncaSegueUmLink)
{
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("alvo"));
    const QString existente = pasta.filePath(QStringLiteral("E.REM"));
    for (const QString& caminho : {alvo, existente}) {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("antigo");
    }
    // L.REM points to a file that exists, D.REM to one that does not. The second would let a
    // careless open create the target through the link.
    ASSERT_TRUE(QFile::link(alvo, pasta.filePath(QStringLiteral("L.REM"))));
    ASSERT_TRUE(QFile::link(pasta.filePath(QStringLiteral("nada")), pasta.filePath(QStringLiteral("D.REM"))));
    using Criacao = TArquivoRemessa::Criacao;
    // Just one pair may write: an ordinary existing file with SubstituiExistente. A link is
    // refused in both modes.
    const struct {
        const char* nome;
        Criacao criacao;
        bool cria;
    } casos[] = {
        {"E.REM", Criacao::SomenteNovo, false},       {"L.REM", Criacao::SomenteNovo, false},
        {"L.REM", Criacao::SubstituiExistente, false}, {"D.REM", Criacao::SomenteNovo, false},
        {"D.REM", Criacao::SubstituiExistente, false}, {"E.REM", Criacao::SubstituiExistente, true},
    };
    for (const auto& caso : casos) {
        TArquivoRemessa arquivo;
        arquivo.Assign(pasta.filePath(QString::fromLatin1(caso.nome)));
        if (caso.cria) {
            arquivo.Rewrite(caso.criacao);
            arquivo.WriteLn(QStringLiteral("NOVO"));
            arquivo.CloseFile();
            EXPECT_EQ(arquivo.LeLinhas(), QList<QByteArray>{"NOVO"}) << caso.nome;
        } else {
            EXPECT_THROW(arquivo.Rewrite(caso.criacao), platform::Exception) << caso.nome;
        }
    }
    // Neither link was followed: the target keeps its content and nothing was created behind
    // D.REM. Reading through a link is refused as well.
    QFile arquivo(alvo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "antigo");
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("nada"))));
    TArquivoRemessa link;
    link.Assign(pasta.filePath(QStringLiteral("L.REM")));
    EXPECT_THROW(link.LeLinhas(), platform::Exception);
}

TEST(ArquivoRemessa, FimDeLinhaDeQualquerTipo)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.path() + QStringLiteral("/X.REM");
    QFile escrito(caminho);
    ASSERT_TRUE(escrito.open(QIODevice::WriteOnly));
    // CR LF counts as one line end, LF and CR alone as one each, and the last line needs none.
    escrito.write("A\r\nB\nC\rD");
    escrito.close();
    TArquivoRemessa arquivo;
    arquivo.Assign(caminho);
    EXPECT_EQ(arquivo.LeLinhas(), (QList<QByteArray>{"A", "B", "C", "D"}));
}

TEST(ArquivoRemessa, FalhaDeESNomeiaOArquivo)
{
    TArquivoRemessa arquivo;
    arquivo.Assign(QStringLiteral("/pasta-que-nao-existe/R.REM"));
    try {
        arquivo.Rewrite();
        // FAIL returns from the test and does not throw, so the catch below cannot hide it.
        FAIL() << "the file was created";
    } catch (const platform::Exception& erro) {
        EXPECT_TRUE(erro.Message().startsWith(QStringLiteral("Erro de E/S ao criar o arquivo /pasta-que-nao-existe/R.REM")))
            << erro.Message().toStdString();
    }
    EXPECT_THROW(arquivo.LeLinhas(), platform::Exception);
}

TEST(FatorVencimento, RegraFebrabanRecomecaEm1000)
{
    // The factor counts days from 1997-10-07 and reaches 9999 on 2025-02-21. The next day starts
    // again at 1000, so 2026-03-20, 391 days later, gives 1391. Dates before the base and the null
    // date give 0.
    const struct {
        QDate data;
        int fator;
    } casos[] = {
        {QDate(1997, 10, 7), 0},     {QDate(2000, 7, 3), 1000},  {QDate(2000, 7, 2), 999},
        {QDate(2025, 2, 21), 9999},  {QDate(2025, 2, 22), 1000}, {QDate(2025, 2, 23), 1001},
        {QDate(2026, 3, 20), 1391},  {QDate(2049, 10, 13), 9999}, {QDate(2049, 10, 14), 1000},
        {QDate(1990, 1, 1), 0},      {QDate(), 0},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(korva::FatorVencimento(caso.data), caso.fator) << caso.data.toString(Qt::ISODate).toStdString();
}

namespace {

// Parses from text, so an amount such as 2.5 never passes through a double.
platform::Decimal D(const char* texto) { return platform::Decimal::Parse(QString::fromLatin1(texto)); }

DadosAjusteTitulo Titulo()
{
    DadosAjusteTitulo d;
    d.ValorBruto = D("1000.00");
    return d;
}

}  // namespace

TEST(AjustesTitulo, AcrescimosPorDespesasMultaEMora)
{
    const QDate pagamento(2026, 3, 20);
    const QDate hoje(2026, 3, 18);

    // Three days late: the fine of 20.00 takes the first place and the mora the second. ValorMora
    // and 3 days at 0.50 both come to 1.50.
    auto atrasado = Titulo();
    atrasado.DiasAtraso = 3;
    atrasado.Multa = D("20.00");
    atrasado.ValorMora = D("1.50");
    atrasado.MoraDiaria = D("0.50");
    auto a = CalculaAjustesTitulo(atrasado, pagamento, hoje);
    EXPECT_EQ(a.PrimeiroAcrescimo.ToCents(), 2000);
    EXPECT_EQ(a.SegundoAcrescimo.ToCents(), 150);

    // There are two places, filled in the order expenses, fine, mora. With expenses present the
    // fine moves to the second place and the mora drops out.
    atrasado.Despesas = D("5.00");
    a = CalculaAjustesTitulo(atrasado, pagamento, hoje);
    EXPECT_EQ(a.PrimeiroAcrescimo.ToCents(), 500);
    EXPECT_EQ(a.SegundoAcrescimo.ToCents(), 2000);

    // A zero fine frees its place for the mora: 5.00 + 1.50 = 6.50.
    atrasado.Multa = D("0");
    a = CalculaAjustesTitulo(atrasado, pagamento, hoje);
    EXPECT_EQ(a.SegundoAcrescimo.ToCents(), 150);
    EXPECT_EQ(a.Acrescimos().ToCents(), 650);

    // Without days of delay the fine does not count.
    auto emDia = Titulo();
    emDia.Multa = D("20.00");
    a = CalculaAjustesTitulo(emDia, pagamento, hoje);
    EXPECT_TRUE(a.Acrescimos().IsZero());
}

TEST(AjustesTitulo, DeducoesPorAbatimentoDescontoEDescontoDiario)
{
    const QDate pagamento(2026, 3, 20);
    const QDate hoje(2026, 3, 18);

    // Type P makes 2.5 a percentage: 2.5% of 1000.00 is 25.00. The discount date equals the
    // payment date and still counts. The daily discount runs from hoje, the 18th, to the 25th,
    // which gives 7 x 1.00.
    auto t = Titulo();
    t.Desconto = D("2.5");
    t.TipoDesconto = QStringLiteral("P");
    t.DataDesconto1 = QDate(2026, 3, 20);
    t.DescontoDiario = D("1.00");
    t.DataVencimentoOriginal = QDate(2026, 3, 25);
    auto a = CalculaAjustesTitulo(t, pagamento, hoje);
    EXPECT_EQ(a.PrimeiraDeducao.ToCents(), 2500);
    EXPECT_EQ(a.SegundaDeducao.ToCents(), 700);  // 7 days from today

    // The abatement takes the first place and pushes the discount to the second, so the daily
    // discount no longer fits; it returns below once the discount has expired.
    t.Abatimento = D("10.00");
    a = CalculaAjustesTitulo(t, pagamento, hoje);
    EXPECT_EQ(a.PrimeiraDeducao.ToCents(), 1000);
    EXPECT_EQ(a.SegundaDeducao.ToCents(), 2500);

    t.DataDesconto1 = QDate(2026, 3, 19);  // before the payment date
    a = CalculaAjustesTitulo(t, pagamento, hoje);
    EXPECT_EQ(a.SegundaDeducao.ToCents(), 700);

    t.DataVencimentoOriginal = QDate();  // no date never reaches the payment date
    a = CalculaAjustesTitulo(t, pagamento, hoje);
    EXPECT_TRUE(a.SegundaDeducao.IsZero());
    EXPECT_EQ(a.Deducoes().ToCents(), 1000);
}
