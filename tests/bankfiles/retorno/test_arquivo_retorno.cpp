// Reading a return file as the bank sent it, and turning its fields into values.
#include "platform/core/Clock.h"
#include "src/bankfiles/retorno/ArquivoRetorno.h"
#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/LocalizadorItens.h"

#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace korva::retorno;

namespace {

QStringList Textos(const ArquivoRetorno& arquivo)
{
    QStringList textos;
    for (const Registro& registro : arquivo.Registros())
        textos << registro.Texto().toString();
    return textos;
}

TEST(ArquivoRetorno, DecodesWindows1252)
{
    EXPECT_EQ(DecodificaWindows1252(QByteArray("A\xC7\xC3O \x80 \x93x\x94 \x81")),
              QString::fromUtf8("AÇÃO € “x” \u0081"));
}

// The file's bytes are looked at once for the code page's own characters and
// for control ones: a file's text is the code page's wherever such a byte
// lies, beside a control character or not.
TEST(ArquivoRetorno, AFileReadsInTheCodePageWhereverItsBytesLie)
{
    const QByteArray linha(40, 'a');
    const QByteArray especiais[] = {"\x80", "\x9F", "\xC7", "\x81", "\x01", "\x80\x01", "\x01\x93", "\x7F\x94"};
    for (const QByteArray& especial : especiais)
        for (int posicao = 0; posicao <= linha.size(); ++posicao) {
            SCOPED_TRACE(testing::Message() << especial.toHex().constData() << " at " << posicao);
            const QByteArray bytes = QByteArray(linha).insert(posicao, especial);
            const ArquivoRetorno arquivo = ArquivoRetorno::DeBytes(bytes + "\r\n" + linha);
            ASSERT_EQ(arquivo.Registros().size(), 2u);
            EXPECT_EQ(arquivo.Registros()[0].Texto(), DecodificaWindows1252(bytes));
            EXPECT_EQ(arquivo.Registros()[1].Texto(), QString::fromLatin1(linha));
            const bool controle = especial.contains('\x01') || especial.contains('\x7F') || especial.contains('\x81');
            EXPECT_EQ(arquivo.TemCaractereDeControle(), controle);
        }
}

TEST(ArquivoRetorno, SplitsLinesAsBanksEndThem)
{
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"CR LF", "A\r\nB\r\n", {"A", "B"}},
        {"LF", "A\nB\n", {"A", "B"}},
        {"CR", "A\rB\r", {"A", "B"}},
        {"no final line break", "A\r\nB", {"A", "B"}},
        {"DOS end-of-file mark", "A\r\nB\r\n\x1A", {"A", "B"}},
        {"blank lines at the end", "A\r\nB\r\n\r\n   \r\n", {"A", "B"}},
        {"blank line inside", "A\r\n\r\nB", {"A", "", "B"}},
        {"trailing blanks kept", "A  \r\nB", {"A  ", "B"}},
        {"empty", "", {}},
        {"only line breaks", "\r\n\r\n", {}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Textos(ArquivoRetorno::DeBytes(caso.bytes)), caso.linhas) << caso.nome;
}

TEST(ArquivoRetorno, NumbersLinesFromOne)
{
    const auto arquivo = ArquivoRetorno::DeBytes("A\r\nB\r\nC");
    ASSERT_EQ(arquivo.Registros().size(), 3u);
    EXPECT_EQ(arquivo.Registros()[2].Numero(), 3);
}

TEST(ArquivoRetorno, AFileThatCannotBeOpenedRaisesNamingIt)
{
    try {
        ArquivoRetorno::Le(QStringLiteral("/nao/existe/retorno.ret"));
        FAIL() << "no exception";
    } catch (const platform::Exception& erro) {
        EXPECT_TRUE(erro.Message().contains(QStringLiteral("/nao/existe/retorno.ret"))) << erro.what();
    }
}

// A return file is read whole: one above the cap is refused before it is
// read (a 200 MB file), or as soon as it passes it (a device without end).
TEST(ArquivoRetorno, AFileAboveTheCapIsRefusedQuicklyAndUnread)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const auto arquivo = [&](const QString& nome, qint64 tamanho) {
        QFile f(pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(tamanho));  // sparse: costs no disk
        return f.fileName();
    };
    struct Caso {
        QString caminho;
        qint64 limite;
        const char* limiteMostrado;
    };
    const Caso casos[] = {
        {arquivo(QStringLiteral("grande.ret"), 200LL * 1024 * 1024), ArquivoRetorno::kTamanhoMaximo, "64 MB"},
        {QStringLiteral("/dev/zero"), ArquivoRetorno::kTamanhoMaximo, "64 MB"},
        {arquivo(QStringLiteral("um_a_mais.ret"), 1025), 1024, "1 KB"},
    };
    for (const Caso& caso : casos) {
        try {
            ArquivoRetorno::Le(caso.caminho, caso.limite);
            ADD_FAILURE() << caso.caminho.toStdString() << " was read";
        } catch (const platform::Exception& erro) {
            EXPECT_EQ(erro.Message(), QStringLiteral("O arquivo de retorno \"%1\" passa de %2, o maior tamanho aceito, "
                                                     "e não foi lido.")
                                          .arg(caso.caminho, QString::fromLatin1(caso.limiteMostrado)));
        }
    }
    // At the cap it is read.
    QFile exato(pasta.filePath(QStringLiteral("exato.ret")));
    ASSERT_TRUE(exato.open(QIODevice::WriteOnly));
    exato.write(QByteArray(1022, 'A') + "\r\n");
    exato.close();
    EXPECT_EQ(ArquivoRetorno::Le(exato.fileName(), 1024).Registros().size(), 1u);
}

// A file longer than the size it says (one that grew since, or one of the
// system's that says none) is read whole all the same.
TEST(ArquivoRetorno, AFileLongerThanItsSaidSizeIsReadWhole)
{
    QFile status(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    ASSERT_EQ(status.size(), 0) << "the system now says the size of its files";
    const ArquivoRetorno arquivo = ArquivoRetorno::Le(status.fileName());
    ASSERT_GT(arquivo.Registros().size(), 5u);
    EXPECT_TRUE(arquivo.Registros().front().Texto().startsWith(u"Name:"));
    EXPECT_TRUE(arquivo.Registros().back().Texto().contains(u"ctxt_switches"));
}

// A file on disk is widened in its text's own buffer; it must read exactly as
// its bytes do: the same text, lines, numbers and control flag, for every
// byte value, at every length around the sixteen-byte groups.
TEST(ArquivoRetorno, AFileOnDiskReadsAsItsBytesDo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    std::vector<QByteArray> conteudos = {"A\r\nB\r\n", "A\nB", "A\rB\r", "A\r\nB\r\n\x1A" "C", "A\r\n\r\n   \r\n",
                                         "\r\n\r\n", "\x1A", ""};
    quint32 semente = 46;
    const auto proximo = [&] { return semente = semente * 1103515245u + 12345u; };
    for (int tamanho = 1; tamanho <= 70; ++tamanho) {
        QByteArray bytes;
        for (int i = 0; i < tamanho; ++i)
            bytes += char(proximo() >> 16);  // every byte value, the code page's 0x80-0x9F among them
        conteudos.push_back(bytes);
        conteudos.push_back(QByteArray(tamanho, 'a') + "\x80\x9F\x81\r\n" + QByteArray(tamanho, 'b'));
    }
    // Line breaks of every form, next to each other and across the groups.
    const char alfabeto[] = {'a', 'a', 'a', '\r', '\n', ' ', '\x80', '\x9D', '\x01', '\xC7'};
    for (int vez = 0; vez < 300; ++vez) {
        QByteArray bytes;
        for (int i = int(proximo() >> 16) % 50; i > 0; --i)
            bytes += alfabeto[(proximo() >> 16) % sizeof alfabeto];
        conteudos.push_back(bytes);
    }
    QByteArray grande;
    for (int linha = 0; linha < 300; ++linha)
        grande += QByteArray(238, char('0' + linha % 10)) + (linha % 7 ? "\r\n" : "\x93\x94\r\n");
    conteudos.push_back(grande);
    for (const QByteArray& conteudo : conteudos) {
        SCOPED_TRACE(conteudo.left(40).toHex().constData());
        QFile f(pasta.filePath(QStringLiteral("retorno.ret")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(conteudo), conteudo.size());
        f.close();
        const ArquivoRetorno esperado = ArquivoRetorno::DeBytes(conteudo);
        const ArquivoRetorno lido = ArquivoRetorno::Le(f.fileName());
        EXPECT_EQ(lido.Texto(), esperado.Texto());
        EXPECT_EQ(Textos(lido), Textos(esperado));
        EXPECT_EQ(lido.TemCaractereDeControle(), esperado.TemCaractereDeControle());
        ASSERT_EQ(lido.Registros().size(), esperado.Registros().size());
        const QChar* const inicio = lido.Texto().constData();
        for (size_t i = 0; i < lido.Registros().size(); ++i) {
            EXPECT_EQ(lido.Registros()[i].Numero(), esperado.Registros()[i].Numero());
            // The lines are views of the text the reading keeps.
            EXPECT_GE(lido.Registros()[i].Texto().data(), inicio);
            EXPECT_LE(lido.Registros()[i].Texto().data() + lido.Registros()[i].Texto().size(),
                      inicio + lido.Texto().size());
        }
    }
}

TEST(Registro, CutsFieldsByPosition)
{
    const Registro registro(1, QStringLiteral("ABC  12  X"));
    EXPECT_EQ(registro.Bruto(4, 5), QStringLiteral("  12 "));
    EXPECT_EQ(registro.Campo(4, 5), QStringLiteral("12"));
    EXPECT_EQ(registro.Campo(9, 10), QStringLiteral("X"));  // past the end: read as blanks
    EXPECT_EQ(registro.Campo(20, 3), QString());
    EXPECT_EQ(registro.Bruto(9, 4), QStringLiteral(" X  "));
    EXPECT_EQ(registro.Bruto(20, 3), QStringLiteral("   "));
    EXPECT_EQ(registro.Posicao(10), u'X');
    EXPECT_EQ(registro.Posicao(11), u' ');
}

TEST(Registro, TellsWhetherItIsARecordOfTheLayout)
{
    EXPECT_EQ(Registro(1, QString(240, u'1')).TamanhoForaDoLayout(240), std::nullopt);
    EXPECT_EQ(Registro(1, QString(240, u'1') + QStringLiteral("    ")).TamanhoForaDoLayout(240), std::nullopt);
    // A shorter line is a record whose last blanks were stripped.
    EXPECT_EQ(Registro(1, QString(239, u'1')).TamanhoForaDoLayout(240), std::nullopt);
    EXPECT_EQ(Registro(1, QString(171, u'1')).TamanhoForaDoLayout(240), std::nullopt);
    // Not stripped: a record of a shorter layout.
    EXPECT_EQ(Registro(1, QString(170, u'1') + u' ').TamanhoForaDoLayout(240), 171);
    EXPECT_EQ(Registro(1, QString(241, u'1')).TamanhoForaDoLayout(240), 241);
    // Blanks after the record, then something else: longer all the same.
    EXPECT_EQ(Registro(1, QString(240, u'1') + QStringLiteral("  x ")).TamanhoForaDoLayout(240), 243);
    EXPECT_EQ(Registro(1, QStringLiteral("   ")).TamanhoForaDoLayout(240), 3);
    EXPECT_EQ(Registro(1, QString()).TamanhoForaDoLayout(240), std::nullopt);
}

TEST(Campos, AmountsHaveTwoImpliedDecimals)
{
    const Registro registro(7, QStringLiteral("000000000123456 0000123405 00000001"));
    EXPECT_EQ(ValorDoCampo(registro, 1, 15).ToString(), QStringLiteral("1234.56"));
    EXPECT_EQ(ValorDoCampo(registro, 17, 8, 25).ToString(), QStringLiteral("1234.05"));
    EXPECT_EQ(ValorDoCampo(registro, 28, 8).ToString(), QStringLiteral("0.01"));
}

TEST(Campos, AnAmountThatIsNoNumberRaisesNamingTheLine)
{
    const Registro registro(5, QStringLiteral("0000012A4      "));
    try {
        ValorDoCampo(registro, 1, 9);
        FAIL() << "no exception";
    } catch (const ErroArquivoRetorno& erro) {
        EXPECT_EQ(erro.Message(),
                  QStringLiteral("Arquivo de retorno, linha 5: Valor \"0000012A4\" (posições 1 a 9) não é numérico."));
    }
    EXPECT_THROW(ValorDoCampo(registro, 10, 6), ErroArquivoRetorno);  // blanks
    EXPECT_EQ(ValorOuZero(registro, 10, 6).ToString(), QStringLiteral("0.00"));
    EXPECT_THROW(ValorOuZero(registro, 1, 9), ErroArquivoRetorno);
}

TEST(Campos, NumberColumnsDropLeadingZeros)
{
    const Registro registro(3, QStringLiteral("0341 000   12X"));
    EXPECT_EQ(NumeroDoCampo(registro, 1, 4), QStringLiteral("341"));
    EXPECT_EQ(NumeroDoCampo(registro, 6, 3), QStringLiteral("0"));
    EXPECT_EQ(NumeroDoCampo(registro, 9, 3), QString());
    EXPECT_THROW(NumeroDoCampo(registro, 12, 3), ErroArquivoRetorno);
}

TEST(Campos, MatchingNumbersAreDigitsOnly)
{
    EXPECT_EQ(ChaveNumerica(QStringLiteral("0001001")), QStringLiteral("1001"));
    EXPECT_EQ(ChaveNumerica(QStringLiteral("000")), QStringLiteral("0"));
    EXPECT_EQ(ChaveNumerica(QStringLiteral("10A4")), std::nullopt);
    EXPECT_EQ(ChaveNumerica(QStringLiteral("10 4")), std::nullopt);
    EXPECT_EQ(ChaveNumerica(QString()), std::nullopt);
}

// Digits are checked several at a time: a single other character anywhere,
// in keys of every length around those steps, makes the key no number.
TEST(Campos, AMatchingNumberWithAnyOtherCharacterAnywhereIsNone)
{
    const char16_t outros[] = {u'/', u':', u' ', u'A', u'\0', 0x0660, 0xFF10, 0x0130, 0xFFFF};
    for (int tamanho = 1; tamanho <= 25; ++tamanho) {
        const QString digitos = QString(tamanho, u'0').replace(0, 1, u'9');
        ASSERT_TRUE(ChaveNumerica(digitos).has_value()) << tamanho;
        for (int posicao = 0; posicao < tamanho; ++posicao)
            for (const char16_t outro : outros) {
                QString chave = digitos;
                chave[posicao] = QChar(outro);
                EXPECT_EQ(ChaveNumerica(chave), std::nullopt) << tamanho << " " << posicao << " " << int(outro);
            }
    }
}

// Leading zeros are skipped several at a time: every count of them, before a
// digit and alone, around those steps.
TEST(Campos, SignificantDigitsDropEveryLeadingZeroButTheLast)
{
    EXPECT_TRUE(DigitosSignificativos(QStringView()).isNull());
    EXPECT_EQ(DigitosSignificativos(u""), QStringView(u""));
    for (int zeros = 0; zeros <= 21; ++zeros) {
        SCOPED_TRACE(zeros);
        const QString antes(zeros, u'0');
        EXPECT_EQ(DigitosSignificativos(antes + QStringLiteral("7")), QStringView(u"7"));
        EXPECT_EQ(DigitosSignificativos(antes + QStringLiteral("1000")), QStringView(u"1000"));
        EXPECT_EQ(DigitosSignificativos(antes + QStringLiteral("0")), QStringView(u"0"));
        EXPECT_EQ(DigitosSignificativos(antes + QStringLiteral(" 0")), QStringView(u" 0"));
        EXPECT_EQ(NumeroDaChave(antes + QStringLiteral("123456789012345678")), 123456789012345678);
        EXPECT_EQ(NumeroDaChave(antes + QStringLiteral("1234567890123456789")), std::nullopt);
    }
}

TEST(Campos, ReadsDatesOfEveryLayout)
{
    platform::Clock::Pin(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
    struct Caso {
        const char* texto;
        FormatoData formato;
        QDate data;
    };
    const Caso casos[] = {
        {"15062024", FormatoData::DDMMAAAA, QDate(2024, 6, 15)},
        {"20240615", FormatoData::AAAAMMDD, QDate(2024, 6, 15)},
        {"150624", FormatoData::DDMMAA, QDate(2024, 6, 15)},
        {"240615", FormatoData::AAMMDD, QDate(2024, 6, 15)},
        {"010175", FormatoData::DDMMAA, QDate(1975, 1, 1)},   // 50 years back at most
        {"010173", FormatoData::DDMMAA, QDate(2073, 1, 1)},   // 49 years ahead at most
        {"010175", FormatoData::DDMMAA_2000, QDate(2075, 1, 1)},
        {"00000000", FormatoData::DDMMAAAA, QDate()},
        {"31022024", FormatoData::DDMMAAAA, QDate()},
        {"1506202", FormatoData::DDMMAAAA, QDate()},
        {"15O62024", FormatoData::DDMMAAAA, QDate()},
        {"000000", FormatoData::DDMMAA, QDate()},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(LeData(QString::fromLatin1(caso.texto), caso.formato).value_or(QDate()), caso.data) << caso.texto;
    platform::Clock::Unpin();
}

// A date's day is worked out from its parts: the same date as Qt's calendar
// gives, and none where it has none, for every day and month (and the ones
// around them) of years around leap rules and the ends of the range.
TEST(Campos, ADateIsTheCalendarsDayOrNone)
{
    const int anos[] = {1, 2, 3, 4, 99, 100, 101, 399, 400, 401, 1582, 1600, 1700, 1899, 1900, 1970,
                        1999, 2000, 2023, 2024, 2100, 2400, 9999};
    for (const int ano : anos)
        for (int mes = 0; mes <= 13; ++mes)
            for (int dia = 0; dia <= 32; ++dia) {
                const QDate esperada(ano, mes, dia);
                const QString aaaammdd = QStringLiteral("%1%2%3")
                                             .arg(ano, 4, 10, QLatin1Char('0'))
                                             .arg(mes, 2, 10, QLatin1Char('0'))
                                             .arg(dia, 2, 10, QLatin1Char('0'));
                const QString ddmmaaaa = aaaammdd.mid(6, 2) + aaaammdd.mid(4, 2) + aaaammdd.left(4);
                const std::optional<QDate> nenhuma;
                const auto lida = LeData(aaaammdd, FormatoData::AAAAMMDD);
                EXPECT_EQ(lida, esperada.isValid() ? std::optional<QDate>(esperada) : nenhuma) << aaaammdd.toStdString();
                EXPECT_EQ(LeData(ddmmaaaa, FormatoData::DDMMAAAA), lida) << ddmmaaaa.toStdString();
            }
    EXPECT_EQ(LeData(u"00000101", FormatoData::AAAAMMDD), std::nullopt);  // no year 0
}

TEST(Campos, ARequiredDateThatIsNoDateRaises)
{
    const Registro registro(9, QStringLiteral("31022024"));
    EXPECT_EQ(DataOuVazia(registro, 1, FormatoData::DDMMAAAA), QDate());
    try {
        DataObrigatoria(registro, 1, FormatoData::DDMMAAAA);
        FAIL() << "no exception";
    } catch (const ErroArquivoRetorno& erro) {
        EXPECT_EQ(erro.Message(),
                  QStringLiteral("Arquivo de retorno, linha 9: Data \"31022024\" (posições 1 a 8) inválida."));
    }
}

}  // namespace

namespace {

// The check of a whole line: every control character refused with its code
// and position, the characters next to the control ranges accepted.
TEST(ArquivoRetorno, RefusesControlCharactersAtTheirPosition)
{
    struct Caso {
        char16_t caractere;
        bool recusado;
    };
    const Caso casos[] = {{0x00, true},  {0x09, true},  {0x1F, true},  {0x20, false}, {0x7E, false},
                          {0x7F, true},  {0x80, true},  {0x9F, true},  {0xA0, false}, {0x20AC, false},
                          {0x8000, false}, {0xFFFF, false}};
    // Lines checked eight characters at a time: every place in a group of
    // eight, and the tail of a line whose length is not a multiple of eight.
    for (const Caso& caso : casos) {
        for (const auto& [tamanho, posicao] : {std::pair{240, 1}, {240, 8}, {240, 9}, {240, 16}, {240, 37}, {240, 240},
                                               {243, 240}, {243, 241}, {243, 243}, {3, 2}}) {
            SCOPED_TRACE(QStringLiteral("U+%1 at %2 of %3")
                             .arg(int(caso.caractere), 4, 16, QLatin1Char('0'))
                             .arg(posicao)
                             .arg(tamanho)
                             .toStdString());
            QString texto(tamanho, u'A');
            texto[posicao - 1] = QChar(caso.caractere);
            const Registro registro(5, texto);
            try {
                RecusaCaracteresDeControle(registro);
                EXPECT_FALSE(caso.recusado);
            } catch (const ErroArquivoRetorno& erro) {
                EXPECT_TRUE(caso.recusado);
                EXPECT_EQ(erro.Message(), QStringLiteral("Arquivo de retorno, linha 5: caractere de controle (código %1) na posição %2.")
                                              .arg(int(caso.caractere))
                                              .arg(posicao));
            }
        }
    }
}

// The whole file's check, told from the bytes: it refuses exactly the lines
// the check of each line refuses, with the same message, wherever the byte
// sits in a group of sixteen and whatever line breaks and letters are near.
TEST(ArquivoRetorno, RefusesTheFirstLineHoldingAControlCharacterAsEachLineIsChecked)
{
    const auto recusa = [](const auto& verifica) -> QString {
        try {
            verifica();
            return {};
        } catch (const ErroArquivoRetorno& erro) {
            return erro.Message();
        }
    };
    const QByteArray linha(40, 'A');
    // Every byte, alone and after a line break, accented text and a € sign.
    for (int byte = 0; byte < 256; ++byte) {
        for (const QByteArray& antes : {QByteArray(), QByteArray("x\r\n"), QByteArray("\xC7\xC3O\r"),
                                        QByteArray("\x80 ok\n"), linha + "\n"}) {
            for (int posicao : {0, 7, 15, 16, 31, 39}) {
                QByteArray bytes = antes + linha + "\r\n" + linha;
                bytes[antes.size() + posicao] = char(byte);
                const ArquivoRetorno arquivo = ArquivoRetorno::DeBytes(bytes);
                const QString porLinha = recusa([&] {
                    for (const Registro& registro : arquivo.Registros())
                        RecusaCaracteresDeControle(registro);
                });
                SCOPED_TRACE(bytes.toHex().toStdString());
                EXPECT_EQ(recusa([&] { RecusaCaracteresDeControle(arquivo); }), porLinha);
                EXPECT_EQ(arquivo.TemCaractereDeControle(), !porLinha.isEmpty());
            }
        }
    }
    // A file of nothing but breaks, text after the end-of-file mark, blank last lines.
    for (const QByteArray& bytes : {QByteArray("\r\n\n\r"), QByteArray("AB\r\n\x1A\x01\x7F"), QByteArray("AB\r\n   \r\n")}) {
        const ArquivoRetorno arquivo = ArquivoRetorno::DeBytes(bytes);
        EXPECT_FALSE(arquivo.TemCaractereDeControle()) << bytes.toHex().toStdString();
        EXPECT_NO_THROW(RecusaCaracteresDeControle(arquivo));
    }
    EXPECT_EQ(recusa([] { RecusaCaracteresDeControle(ArquivoRetorno::DeBytes("AB\r\nC\x9D")); }),
              QStringLiteral("Arquivo de retorno, linha 2: caractere de controle (código 157) na posição 2."));
}

}  // namespace

namespace korva::retorno {
namespace {

// A numeric field: only ASCII digits, at most 18 of them, make a value.
TEST(ValorDosDigitos, TakesOnlyUpToEighteenAsciiDigits)
{
    struct Caso {
        QString texto;
        std::optional<qint64> valor;
    };
    const Caso casos[] = {
        {QString(), std::nullopt},
        {QStringLiteral("0"), 0},
        {QStringLiteral("000123"), 123},
        {QStringLiteral("999999999999999999"), 999999999999999999LL},
        {QStringLiteral("1000000000000000000"), std::nullopt},
        {QStringLiteral("12a"), std::nullopt},
        {QStringLiteral("1/"), std::nullopt},
        {QStringLiteral(":1"), std::nullopt},
        {QStringLiteral(" 1"), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QString(QChar(0xFF11)), std::nullopt},  // a full-width one
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(ValorDosDigitos(caso.texto), caso.valor) << caso.texto.toStdString();
}

}  // namespace
}  // namespace korva::retorno
