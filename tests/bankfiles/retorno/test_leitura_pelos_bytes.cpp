// The CNAB 240 readers read the file's bytes without decoding it; read over
// the decoded text instead they must give the very same rows, keys asked for
// and messages, whatever the file holds.
#include "src/bankfiles/retorno/ArquivoRetorno.h"
#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/LeituraRetorno.h"
#include "src/bankfiles/retorno/RetornoCNAB240.h"
#include "tests/bankfiles/retorno/RetornoFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <map>

using namespace korva::retorno;

namespace {

// Answers every key (the title follows from it) and notes each one asked.
class RegistraChaves : public LocalizadorItens {
public:
    // The answer is derived from the key, so a key read differently changes the row as well as the
    // list: a key whose number is 1002 gives 501002. A key without a number falls back to 500000
    // instead of going unanswered, so the reading goes on.
    std::optional<ItemPagamento> Eletronico(const QString& marca, QStringView chave) override
    {
        // toString() copies the characters, so the note doesn't depend on what the view points at
        // once the call returns.
        pedidos << marca + QLatin1Char('|') + chave.toString();
        return ItemPagamento{QVariant(NumeroDaChave(chave).value_or(0) + 500000), QVariant(qint64(7))};
    }
    // These two find nothing, whichever reader asks, so they cannot make the two readings differ.
    std::optional<QVariant> Transferencia(QStringView) override { return std::nullopt; }
    std::optional<QVariant> ModalidadePorRastreamento(const QString&) override { return std::nullopt; }

    // Kept in the order asked, repeats included; asking for the same key twice on one path only
    // would therefore show up as a difference.
    QStringList pedidos;
};

class SemPagamento : public PagamentoDaModalidade {
public:
    QString NumeroPagamento(const QVariant&) override { return QStringLiteral("0"); }
};

// A value with its type, telling a null text from an empty one.
QString Descreve(const QVariant& valor)
{
    // Tested first because an invalid QVariant has no type name for the last line to print.
    if (!valor.isValid())
        return QStringLiteral("<nada>");
    if (valor.typeId() == QMetaType::QString)
        return valor.toString().isNull() ? QStringLiteral("<texto nulo>") : QStringLiteral("'%1'").arg(valor.toString());
    // The type goes in front so that a number and the same digits as text stay apart: qint64 341
    // gives "qlonglong:341", the text gives "'341'".
    return QStringLiteral("%1:%2").arg(QLatin1String(valor.typeName()), valor.toString());
}

// All a reading tells: the rows column by column in the order written, the
// keys asked for, the window state, or the message it raised.
QStringList Leitura(const std::function<ResultadoLeitura(ContextoLeitura&)>& leitor, const ArquivoRetorno& arquivo)
{
    RegistraChaves itens;
    SemPagamento pagamentos;
    ContextoLeitura contexto{arquivo, itens, pagamentos, 3};
    QStringList tudo;
    // If the reader throws, there is no result to list, and the output is just the message
    // followed by the keys asked for up to then.
    try {
        ResultadoLeitura resultado = leitor(contexto);
        // A refusal comes back inside the result, unlike an error, which is thrown; the caption,
        // the state and the rows are still listed after it.
        if (resultado.recusa)
            tudo << QStringLiteral("recusa: ") + *resultado.recusa;
        tudo << QStringLiteral("legenda: ") + resultado.legenda.value_or(QStringLiteral("<nada>"));
        // An absent state is written as -1, so it doesn't look the same as a state of 0.
        tudo << QStringLiteral("agendamento: %1").arg(resultado.confirmacaoAgendamento.value_or(-1));
        for (const LinhaResultado& linha : resultado.linhas) {
            QStringList colunas;
            linha.ParaCadaEscrito([&](Coluna coluna, const QVariant& valor) {
                colunas << NomeColuna(coluna) + QLatin1Char('=') + Descreve(valor);
            });
            colunas << QStringLiteral("CAMPO_TOTAL_FORMA=%1").arg(int(linha.CampoTotal()));
            tudo << colunas.join(QStringLiteral("; "));
        }
    } catch (const ErroArquivoRetorno& erro) {
        tudo << QStringLiteral("erro: ") + erro.Message();
    }
    // Outside the try, so that the keys asked for before an error are compared too.
    tudo << itens.pedidos;
    return tudo;
}

struct Leitores {
    const char* nome;
    // Both readers share one signature, which lets Leitura run either of them in exactly the same
    // way.
    ResultadoLeitura (*bytes)(ContextoLeitura&);
    ResultadoLeitura (*texto)(ContextoLeitura&);
};

const Leitores kLeitores[] = {
    {"generico", LeRetornoCNAB240, LeRetornoCNAB240PeloTexto},
    {"Bradesco", LeRetornoBradescoCNAB240, LeRetornoBradescoCNAB240PeloTexto},
};

// Each reading over a fresh file: the byte path must not lean on text that
// an earlier text reading decoded.
void EsperaIguais(const QByteArray& conteudo, const QString& caso)
{
    for (const Leitores& leitores : kLeitores) {
        // The temporary file lives until the end of the full expression, so it is there for the
        // whole call; the list that comes back holds its own strings.
        const QStringList pelosBytes = Leitura(leitores.bytes, ArquivoRetorno::DeBytes(conteudo));
        const QStringList peloTexto = Leitura(leitores.texto, ArquivoRetorno::DeBytes(conteudo));
        // EXPECT rather than ASSERT: a difference in one reader doesn't keep the next one from
        // being compared.
        EXPECT_EQ(pelosBytes, peloTexto) << qPrintable(caso) << " / " << leitores.nome;
    }
}

// Keys are positions counted from 1, as in the layout, so {8, "3"} lands at index 7. Fields are
// written in ascending position, so one that is too long is overwritten by the next field given.
// One that runs past the end makes the line longer than tamanho.
QByteArray LinhaCnab240(const std::map<int, QByteArray>& campos, int tamanho = 240)
{
    QByteArray linha(tamanho, ' ');
    for (const auto& [inicio, texto] : campos)
        linha.replace(inicio - 1, texto.size(), texto);
    return linha;
}

// Every line ends in CRLF, the last one included.
QByteArray Arquivo(const std::vector<QByteArray>& linhas)
{
    QByteArray arquivo;
    for (const QByteArray& linha : linhas)
        arquivo += linha + "\r\n";
    return arquivo;
}

// Position 8 carries the record type: 0 opens the file, 1 opens a batch, 3 is a detail line and 9
// closes the file.
const QByteArray kHeader = LinhaCnab240({{1, "237"}, {8, "0"}});
const QByteArray kLote = LinhaCnab240({{1, "237"}, {8, "1"}, {12, "41"}});
const QByteArray kTrailer = LinhaCnab240({{1, "237"}, {8, "9"}});

// The defaults make a valid line, so a test can spoil a single field. The payee has 30 bytes, 44
// to 73, before the next field starts; the value takes 15, at 163 to 177; the dates are day,
// month, year.
QByteArray SegmentoA(const QByteArray& fornecedor = "FORNECEDOR ALFA", const QByteArray& valor = "000000000012345",
                     const QByteArray& pagamento = "15062024")
{
    return LinhaCnab240({{1, "237"}, {8, "3"}, {14, "A"}, {21, "341"}, {24, "01234"}, {29, "5"},
                         {30, "000000000077"}, {42, "6"}, {44, fornecedor}, {74, "00000000000000000077"},
                         {94, "10062024"}, {155, pagamento}, {163, valor}, {231, "00BD"}});
}

// Here the payee starts at 62 instead of 44, again with 30 bytes before the next field, so a file
// with both segments exercises two different cuts of the same column.
QByteArray SegmentoJ(const QByteArray& fornecedor = "BOLETO BETA")
{
    return LinhaCnab240({{1, "237"}, {8, "3"}, {14, "J"}, {18, "104"}, {62, fornecedor}, {92, "20062024"},
                         {145, "21062024"}, {153, "000000000050000"}, {183, "00000000000000001002"}, {231, "BD"}});
}

TEST(LeituraPelosBytes, SampleFilesReadTheSameAsOverTheText)
{
    const QDir pasta(QStringLiteral(KORVA_FIXTURES_DIR "/retorno"));
    const QStringList amostras = pasta.entryList({QStringLiteral("*.ret")}, QDir::Files, QDir::Name);
    // Without this a wrong or empty folder would give no samples, and the loop would pass having
    // compared nothing.
    ASSERT_TRUE(amostras.contains(QStringLiteral("cnab240.ret")));
    for (const QString& amostra : amostras) {
        QFile arquivo(pasta.filePath(amostra));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << qPrintable(amostra);
        const QByteArray conteudo = arquivo.readAll();
        EsperaIguais(conteudo, amostra);
        // As an editor leaves them: trailing blanks stripped, LF only.
        QByteArray semBrancos;
        for (QByteArray linha : conteudo.split('\n')) {
            // trimmed() also takes the carriage return that splitting on \n leaves at the end of
            // each line.
            linha = linha.trimmed();
            if (!linha.isEmpty())
                semBrancos += linha + '\n';
        }
        EsperaIguais(semBrancos, amostra + QStringLiteral(" sem brancos"));
    }
}

TEST(LeituraPelosBytes, PayeeBytesOfTheCodePagesOwnRangeDecodeAsOverTheText)
{
    // 0x80-0x9F: where Windows-1252 leaves Latin-1 (0x81 and 0x9D are undefined).
    const QByteArray fornecedor("\x80 \x8A\x8C\x9C\x9F \x81\x9D \xC7\xC3O \x93X\x94");
    const QByteArray conteudo = Arquivo({kHeader, kLote, SegmentoA(fornecedor), SegmentoJ(fornecedor), kTrailer});
    EsperaIguais(conteudo, QStringLiteral("faixa 0x80"));

    // Agreement between the two paths would not show an error they share, so the exact text is
    // checked as well. The two undefined bytes come out as the control characters U+0081 and
    // U+009D, written here in UTF-8 as C2 81 and C2 9D.
    const QString esperado = QString::fromUtf8("€ ŠŒœŸ \xC2\x81\xC2\x9D ÇÃO “X”");
    RegistraChaves itens;
    SemPagamento pagamentos;
    const ArquivoRetorno arquivo = ArquivoRetorno::DeBytes(conteudo);
    ContextoLeitura contexto{arquivo, itens, pagamentos, 0};
    ResultadoLeitura resultado = LeRetornoCNAB240(contexto);
    // ASSERT, because the loop indexes both rows: one from segment A, one from segment J.
    ASSERT_EQ(resultado.linhas.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const ValorColuna* valor = resultado.linhas[i].Escrito(Coluna::FORNECEDOR);
        ASSERT_NE(valor, nullptr);
        // Holds the decoded text that the returned view may point into, so it must live until the
        // comparison is done.
        QString guarda;
        EXPECT_EQ(resultado.linhas[i].TextoDe(*valor, guarda), esperado);
        EXPECT_EQ(resultado.linhas[i].ComoVariant(*valor), QVariant(esperado));
    }
}

// Files the readers refuse or stop at: every message must read as over the text.
TEST(LeituraPelosBytes, RefusalsAndErrorsGiveTheSameMessages)
{
    struct Caso {
        const char* nome;
        QByteArray conteudo;
    };
    // The order matters: casos[9] is picked by index below, so new cases belong after it. Literals
    // are split where a hex digit follows an escape: in "2\x80" "7" the 7 would otherwise be taken
    // into the escape.
    const std::vector<Caso> casos = {
        {"vazio", QByteArray()},
        {"so brancos", "   \r\n\r\n"},
        {"cabecalho curto", Arquivo({LinhaCnab240({{1, "237"}, {8, "0"}}, 200) + "X"})},
        {"cabecalho de outro tipo", Arquivo({kLote, kTrailer})},
        {"cabecalho de outro banco", Arquivo({LinhaCnab240({{1, "341"}, {8, "0"}}), kTrailer})},
        {"banco com byte alto", Arquivo({LinhaCnab240({{1, "2\x80" "7"}, {8, "0"}}), kTrailer})},
        {"registro longo", Arquivo({kHeader, kLote, SegmentoA() + "XYZ", kTrailer})},
        {"tipo desconhecido", Arquivo({kHeader, LinhaCnab240({{1, "237"}, {8, "\x8A"}}), kTrailer})},
        {"valor com letras", Arquivo({kHeader, kLote, SegmentoA("F", "0000000001234AB"), kTrailer})},
        {"valor com byte alto", Arquivo({kHeader, kLote, SegmentoA("F", "00000000012\x80\x9F" "45"), kTrailer})},
        {"data invalida", Arquivo({kHeader, kLote, SegmentoA("F", "000000000012345", "31022024"), kTrailer})},
        {"data com byte alto", Arquivo({kHeader, kLote, SegmentoA("F", "000000000012345", "15\x93" "62024"), kTrailer})},
        {"numero invalido", Arquivo({kHeader, LinhaCnab240({{1, "237"}, {8, "1"}, {12, "4\x99"}}), SegmentoA(),
                                    kTrailer})},
        {"chave com letras",
         Arquivo({kHeader, kLote,
                  LinhaCnab240({{1, "237"}, {8, "3"}, {14, "N"}, {18, "12AB\x80" "34"}, {58, "RECEITA"},
                                {88, "23062024"}, {96, "000000000004321"}, {231, "00"}}),
                  kTrailer})},
        {"segmento O", Arquivo({kHeader, kLote,
                                LinhaCnab240({{1, "237"}, {8, "3"}, {14, "O"}, {18, "356"}, {38, "0987"},
                                              {42, "0065432"}, {62, "CONCESSION\x80RIA"}, {92, "01072024"},
                                              {100, "02072024"}, {108, "000000000007890"},
                                              {123, "00000000000000001004"}, {231, "AB"}}),
                                kTrailer})},
        {"J-52 e linha curta", Arquivo({kHeader, kLote,
                                        LinhaCnab240({{1, "237"}, {8, "3"}, {14, "J"}, {18, "52"}}),
                                        SegmentoJ().trimmed(), kTrailer})},
        {"fim de arquivo DOS", Arquivo({kHeader, kLote, SegmentoA(), kTrailer}) + "\x1A" + SegmentoJ()},
    };
    for (const Caso& caso : casos)
        EsperaIguais(caso.conteudo, QLatin1String(caso.nome));

    // The bytes quoted in a message are decoded, as over the text.
    const QStringList leitura =
        Leitura(LeRetornoCNAB240, ArquivoRetorno::DeBytes(casos[9].conteudo));
    // contains() compares whole entries, so the message must match to the last character. The
    // segment is the third line, after header and batch, and the 15 bytes from 163 end at 177.
    EXPECT_TRUE(leitura.contains(QString::fromUtf8(
        "erro: Arquivo de retorno, linha 3: Valor \"00000000012€Ÿ45\" (posições 163 a 177) não é numérico.")))
        << qPrintable(leitura.join(u'\n'));
}

// The byte reading leaves the text undecoded, and the rows outlive the file.
TEST(LeituraPelosBytes, RowsKeepTheBytesAfterTheFileIsGone)
{
    // Declared outside the block so that the file and both helpers are destroyed before any value
    // is taken from the row.
    ResultadoLeitura resultado;
    {
        const ArquivoRetorno arquivo =
            ArquivoRetorno::DeBytes(Arquivo({kHeader, kLote, SegmentoA("PAGADOR \x80"), kTrailer}));
        RegistraChaves itens;
        SemPagamento pagamentos;
        ContextoLeitura contexto{arquivo, itens, pagamentos, 0};
        resultado = LeRetornoCNAB240(contexto);
    }
    // About as large as the file just released, so it may land on the same memory; a view left
    // dangling could then show # instead of the old bytes. It is read again at the end, after the
    // values are taken.
    const QByteArray outro(240 * 4, '#');
    ASSERT_EQ(resultado.linhas.size(), 1u);
    // The vector is indexed by the column's enum value, hence the casts below.
    const std::vector<QVariant> valores = resultado.linhas[0].RetiraValores();
    EXPECT_EQ(valores[size_t(Coluna::FORNECEDOR)], QVariant(QString::fromUtf8("PAGADOR €")));
    // Taken as text, the number keeps its leading zeros.
    EXPECT_EQ(valores[size_t(Coluna::NUMERO_PAGAMENTO)], QVariant(QStringLiteral("00000000000000000077")));
    // Segment A has 00BD at position 231; this column gets the second pair.
    EXPECT_EQ(valores[size_t(Coluna::IR2)], QVariant(QStringLiteral("BD")));
    EXPECT_FALSE(outro.isEmpty());
}

// A row's value kept as a view of the file's bytes is decoded when taken,
// as the same text kept as a view of the decoded line.
TEST(LeituraPelosBytes, ByteViewsInARowDecodeWhenTaken)
{
    const QByteArray bytes("ABC\x80\x9F  12 \x81");
    // Windows-1252 turns each byte into one UTF-16 unit, so the same start and length cut the same
    // piece from bytes and from text.
    const QString texto = DecodificaWindows1252(bytes);
    struct Caso {
        const char* nome;
        qsizetype inicio, tamanho;
        bool nulo;
    };
    // The empty case points into the buffer with length 0, while the null one has no pointer at
    // all; the two must stay distinct. The range 2, 4 ends in a blank, which has to survive the
    // decoding.
    const Caso casos[] = {
        {"codigo curto", 0, 2, false}, {"faixa 0x80", 2, 4, false}, {"digitos", 7, 2, false},
        {"vazio", 6, 0, false},        {"nulo", 0, 0, true},        {"indefinido", 10, 1, false},
    };
    for (const Caso& caso : casos) {
        // The Latin-1 view is only a carrier for raw bytes here; from 0x80 to 0x9F its own reading
        // would differ from the code page's.
        const QLatin1StringView vistaDosBytes =
            caso.nulo ? QLatin1StringView() : QLatin1StringView(bytes.constData() + caso.inicio, caso.tamanho);
        const QStringView vistaDoTexto =
            caso.nulo ? QStringView() : QStringView(texto).sliced(caso.inicio, caso.tamanho);
        LinhaResultado pelosBytes, peloTexto;
        pelosBytes.TextoSemCopia(Coluna::FORNECEDOR, vistaDosBytes);
        peloTexto.TextoSemCopia(Coluna::FORNECEDOR, vistaDoTexto);
        const ValorColuna& valor = *pelosBytes.Escrito(Coluna::FORNECEDOR);
        EXPECT_EQ(Descreve(pelosBytes.ComoVariant(valor)),
                  Descreve(peloTexto.ComoVariant(*peloTexto.Escrito(Coluna::FORNECEDOR))))
            << caso.nome;
        QString guarda;
        EXPECT_EQ(pelosBytes.TextoDe(valor, guarda), vistaDoTexto) << caso.nome;
        // Checked apart because == takes a null view and an empty one as equal.
        EXPECT_EQ(pelosBytes.TextoDe(valor, guarda).isNull(), caso.nulo) << caso.nome;
        // No view of characters to give: never the bytes read as Latin-1.
        EXPECT_TRUE(pelosBytes.TextoDe(valor).isNull()) << caso.nome;
    }
    // A number field's bytes become the same number or text.
    LinhaResultado linha;
    linha.Numero(Coluna::BANCO, QLatin1StringView("341"));
    // A null field must become a null text, not the number 0 and not an invalid value.
    linha.Numero(Coluna::CONTA_CORRENTE, QLatin1StringView());
    EXPECT_EQ(linha.ComoVariant(*linha.Escrito(Coluna::BANCO)), QVariant(qint64(341)));
    EXPECT_EQ(Descreve(linha.ComoVariant(*linha.Escrito(Coluna::CONTA_CORRENTE))), QStringLiteral("<texto nulo>"));
}

// Through the window: CAMPO_TOTAL, put together from the row's own values,
// takes a payee kept as bytes decoded.
TEST_F(RetornoFixture, ThePayeeOfTheTotalFieldIsDecodedFromTheBytes)
{
    QFile amostra(QStringLiteral(KORVA_FIXTURES_DIR "/retorno/cnab240.ret"));
    ASSERT_TRUE(amostra.open(QIODevice::ReadOnly));
    QByteArray conteudo = amostra.readAll();
    const QByteArray beta("BOLETO FORNECEDOR BETA S/A");
    const qsizetype onde = conteudo.indexOf(beta);
    // indexOf gives -1 when the payee isn't in the sample, and the replacement below needs a real
    // position.
    ASSERT_GE(onde, 0);
    // The new name has 22 bytes against 26, so it is padded with four blanks; otherwise every
    // later field of that fixed-width line would shift left. "\x93" and "BETA" are separate
    // literals because B is a hex digit.
    conteudo.replace(onde, beta.size(), QByteArray("BOLETO \x80 \x8A\x9F \x93" "BETA\x94 S/A").leftJustified(beta.size()));
    LeBytes(ProcessarRetornoCNAB240, conteudo);
    const QString fornecedor = QString::fromUtf8("BOLETO € ŠŸ “BETA” S/A");
    // Inside the fixture Coluna is its own method, called with a column name, not the enum used in
    // the tests above. The expected payee has none of the four padding blanks.
    EXPECT_TRUE(Coluna(QStringLiteral("FORNECEDOR")).contains(fornecedor)) << qPrintable(Linhas().join(u'\n'));
    EXPECT_TRUE(Coluna(QStringLiteral("CAMPO_TOTAL")).contains(QStringLiteral("237/") + fornecedor))
        << qPrintable(Linhas().join(u'\n'));
}

}  // namespace
