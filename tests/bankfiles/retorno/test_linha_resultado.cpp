// A result row keeps its columns in a compact form while the file is read;
// what reaches the host's dataset must be the value each write means.
#include "src/bankfiles/retorno/LinhaResultado.h"

#include "src/bankfiles/retorno/ArquivoRetorno.h"
#include "src/bankfiles/retorno/RetornoCNAB240.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

using namespace korva::retorno;

namespace {

// One write to a row and the value it has to read back as. Each entry in the tables built from it
// runs on a fresh row, so no entry depends on another.
struct Caso {
    const char* nome;
    std::function<void(LinhaResultado&)> escreve;
    QVariant esperado;
};

// Escrito gives a null pointer for a column that was never written. The marker text keeps that
// apart from a column written as null: the "cleared" entry expects an invalid QVariant, and a lost
// write would otherwise look the same.
QVariant Lido(const LinhaResultado& linha, Coluna coluna)
{
    const ValorColuna* valor = linha.Escrito(coluna);
    return valor ? linha.ComoVariant(*valor) : QVariant(QStringLiteral("<not written>"));
}

TEST(LinhaResultado, EachWriteReachesTheHostAsItsValue)
{
    // The type of the argument picks the overload, hence the qint64 casts beside the u"" literals.
    // The 19-digit number would still fit a qint64 but must come back as text, so the limit is the
    // count of digits and not the range. The empty results differ too: an empty number reads as a
    // QString variant, while an invalid date or a cleared column reads as a QVariant without a
    // type.
    const Caso casos[] = {
        {"text", [](LinhaResultado& l) { l.Texto(Coluna::FORNECEDOR, QStringLiteral("FORNECEDOR 7")); },
         QVariant(QStringLiteral("FORNECEDOR 7"))},
        {"integer", [](LinhaResultado& l) { l.Numero(Coluna::FORNECEDOR, qint64(42)); }, QVariant(qint64(42))},
        {"digits as integer", [](LinhaResultado& l) { l.Numero(Coluna::FORNECEDOR, u"000341"); },
         QVariant(qint64(341))},
        {"signed number", [](LinhaResultado& l) { l.Numero(Coluna::FORNECEDOR, u"-12"); }, QVariant(qint64(-12))},
        {"number beyond 18 digits stays text",
         [](LinhaResultado& l) { l.Numero(Coluna::FORNECEDOR, u"1234567890123456789"); },
         QVariant(QStringLiteral("1234567890123456789"))},
        {"empty number clears", [](LinhaResultado& l) { l.Numero(Coluna::FORNECEDOR, QStringView()); },
         QVariant(QString())},
        {"amount in cents", [](LinhaResultado& l) { l.Quantia(Coluna::FORNECEDOR, platform::Decimal::FromCents(123405)); },
         QVariant(QStringLiteral("1234.05"))},
        {"zero amount", [](LinhaResultado& l) { l.Quantia(Coluna::FORNECEDOR, platform::Decimal::FromCents(0)); },
         QVariant(QStringLiteral("0.00"))},
        {"amount of another scale keeps it",
         [](LinhaResultado& l) { l.Quantia(Coluna::FORNECEDOR, platform::Decimal::FromUnscaled(12345, 3)); },
         QVariant(QStringLiteral("12.345"))},
        {"date at UTC midnight", [](LinhaResultado& l) { l.Data(Coluna::FORNECEDOR, QDate(2024, 6, 15)); },
         QVariant(QDateTime(QDate(2024, 6, 15), QTime(0, 0), Qt::UTC))},
        {"invalid date clears", [](LinhaResultado& l) { l.Data(Coluna::FORNECEDOR, QDate()); }, QVariant()},
        {"cleared", [](LinhaResultado& l) { l.Limpa(Coluna::FORNECEDOR); }, QVariant()},
        {"copied integer", [](LinhaResultado& l) { l.Copia(Coluna::FORNECEDOR, QVariant(qint64(500007))); },
         QVariant(qint64(500007))},
        {"copied int keeps its type", [](LinhaResultado& l) { l.Copia(Coluna::FORNECEDOR, QVariant(int(9))); },
         QVariant(int(9))},
        {"copied text", [](LinhaResultado& l) { l.Copia(Coluna::FORNECEDOR, QVariant(QStringLiteral("X"))); },
         QVariant(QStringLiteral("X"))},
        {"copied null", [](LinhaResultado& l) { l.Copia(Coluna::FORNECEDOR, QVariant()); }, QVariant()},
        {"last write wins",
         [](LinhaResultado& l) {
             // Three writes of different forms, text, a copied double and an integer, go to one
             // column. Nothing of the first two may show through when the third is read.
             l.Texto(Coluna::FORNECEDOR, QStringLiteral("A"));
             l.Copia(Coluna::FORNECEDOR, QVariant(2.5));
             l.Numero(Coluna::FORNECEDOR, qint64(3));
         },
         QVariant(qint64(3))},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        LinhaResultado linha;
        caso.escreve(linha);
        const QVariant lido = Lido(linha, Coluna::FORNECEDOR);
        // The type is compared on its own because QVariant equality converts between numeric
        // types: an int 9 equals a qint64 9, so the value check alone would miss a copied int that
        // came back wider.
        EXPECT_EQ(lido.typeId(), caso.esperado.typeId());
        EXPECT_EQ(lido, caso.esperado);
    }
}

TEST(LinhaResultado, HandsOverTheWrittenColumnsInOrderAndOnlyThose)
{
    // Five writes touch four columns, since ID is written twice. The walk must therefore give four
    // pairs, with ID first and holding its second value.
    LinhaResultado linha;
    linha.Numero(Coluna::ID, qint64(1));
    linha.Copia(Coluna::NUMERO_TITULO, QVariant(1.5));
    linha.Texto(Coluna::SITUACAO, QStringLiteral("OK"));
    linha.Copia(Coluna::ID_TITULO_PAGAR_MODALIDADE, QVariant(int(77)));
    linha.Texto(Coluna::ID, QStringLiteral("again"));  // keeps its first place

    std::vector<std::pair<Coluna, QVariant>> vistos;
    // The values are copied into the vector, so the comparison does not depend on how long the row
    // keeps the variant it passes to the callback.
    linha.ParaCadaEscrito([&](Coluna c, const QVariant& v) { vistos.emplace_back(c, v); });
    const std::vector<std::pair<Coluna, QVariant>> esperados = {
        {Coluna::ID, QVariant(QStringLiteral("again"))},
        {Coluna::NUMERO_TITULO, QVariant(1.5)},
        {Coluna::SITUACAO, QVariant(QStringLiteral("OK"))},
        {Coluna::ID_TITULO_PAGAR_MODALIDADE, QVariant(int(77))},
    };
    EXPECT_EQ(vistos, esperados);
    // The mask has one bit per written column, at the position of the enum value, and the second
    // write to ID adds none. The shift works on a 32-bit unsigned, so a column value has to stay
    // below 32 for this expression to be defined.
    EXPECT_EQ(linha.Mascara(), (1u << int(Coluna::ID)) | (1u << int(Coluna::NUMERO_TITULO)) |
                                   (1u << int(Coluna::SITUACAO)) | (1u << int(Coluna::ID_TITULO_PAGAR_MODALIDADE)));

    // RetiraValores gives a vector indexed by column, not by order of writing, with an entry for
    // each column of the enum. The size is asserted first because the loop below indexes up to
    // kQuantidadeColunas.
    const std::vector<QVariant> porColuna = linha.RetiraValores();
    ASSERT_EQ(porColuna.size(), size_t(kQuantidadeColunas));
    for (int c = 0; c < kQuantidadeColunas; ++c) {
        SCOPED_TRACE(c);
        QVariant esperado;
        // A column that is not among the written ones leaves esperado as a default QVariant, which
        // is what its slot in the vector has to hold.
        for (const auto& [coluna, valor] : esperados)
            if (int(coluna) == c)
                esperado = valor;
        EXPECT_EQ(porColuna[size_t(c)], esperado);
    }
    // Taking the values also empties the row. All three ways of asking must agree on that: the
    // mask is zero, Escrito finds nothing and the walk makes no call.
    EXPECT_EQ(linha.Mascara(), 0u);
    EXPECT_EQ(linha.Escrito(Coluna::ID), nullptr);
    int depois = 0;
    linha.ParaCadaEscrito([&](Coluna, const QVariant&) { ++depois; });
    EXPECT_EQ(depois, 0);
}

// Texts are kept in one store of the row; what comes back must be each text
// as written, null or empty as it was, however many texts the row holds and
// whether they fit in the store or not.
TEST(LinhaResultado, KeepsEveryTextAsWrittenInItsStoreOrApart)
{
    // The lengths follow the store's capacity, so the cases stay at its edge if the constant
    // changes. Alone, longo leaves 10 characters free and cheio leaves none. In the shared row
    // below, REJEITADO, 07 and the name take 9 + 2 + 16 = 27 characters, so longo can no longer
    // fit beside them.
    const QString longo(LinhaResultado::kCapacidadeTextos - 10, u'L');
    const QString cheio(LinhaResultado::kCapacidadeTextos, u'C');
    struct CasoTexto {
        const char* nome;
        QString texto;
    };
    const CasoTexto casos[] = {
        {"null", QString()},
        {"empty", QStringLiteral("")},
        {"short code", QStringLiteral("07")},
        {"name", QStringLiteral("FORNECEDOR ÇÃO 1")},
        {"most of the store", longo},
        {"the whole store", cheio},
        {"beyond the store", cheio + cheio},
    };
    // Each case alone, and every case in one row after a first text took room.
    for (const CasoTexto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        LinhaResultado linha;
        linha.Texto(Coluna::FORNECEDOR, caso.texto);
        const ValorColuna* valor = linha.Escrito(Coluna::FORNECEDOR);
        // The assertion ends the test here if the column was not written, before the pointer is
        // dereferenced in the lines below.
        ASSERT_NE(valor, nullptr);
        EXPECT_EQ(valor->Forma(), ValorColuna::Tipo::Texto);
        EXPECT_EQ(linha.TextoDe(*valor), caso.texto);
        // Null is checked apart from the content because Qt treats a null and an empty string as
        // equal. Without this line the "null" and "empty" cases could be swapped unnoticed.
        EXPECT_EQ(linha.TextoDe(*valor).isNull(), caso.texto.isNull());
        const QVariant lido = linha.ComoVariant(*valor);
        // The type is settled before toString, which would also turn a number or an invalid
        // variant into a string and hide a wrong form.
        ASSERT_EQ(lido.typeId(), QMetaType::QString);
        EXPECT_EQ(lido.toString(), caso.texto);
        EXPECT_EQ(lido.toString().isNull(), caso.texto.isNull());
    }
    LinhaResultado linha;
    linha.Texto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
    // One column for each text case, paired by index. The static_assert stops the build when a
    // case is added without a column, which would otherwise read past this array.
    const Coluna colunas[] = {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5, Coluna::AGENCIA,
                              Coluna::FORNECEDOR};
    static_assert(std::size(colunas) == std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i)
        linha.Texto(colunas[i], casos[i].texto);
    // This rewrite comes after the store has been overrun, so it also shows that a short text can
    // still replace an earlier one, and that the other columns keep theirs.
    linha.Texto(Coluna::SITUACAO, QStringLiteral("OK"));  // rewritten: the last text counts
    EXPECT_EQ(Lido(linha, Coluna::SITUACAO), QVariant(QStringLiteral("OK")));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        EXPECT_EQ(Lido(linha, colunas[i]).toString(), casos[i].texto);
        EXPECT_EQ(Lido(linha, colunas[i]).toString().isNull(), casos[i].texto.isNull());
    }
    // A copy holds its own texts, and an emptied row starts its store again.
    const LinhaResultado copia = linha;
    // Called for its effect of emptying the row; the values are dropped. The new text written next
    // must not reach the copy, which still has to give its old SITUACAO and the text of twice the
    // store's capacity.
    linha.RetiraValores();
    linha.Texto(Coluna::FORNECEDOR, QStringLiteral("NOVO"));
    EXPECT_EQ(Lido(linha, Coluna::FORNECEDOR), QVariant(QStringLiteral("NOVO")));
    EXPECT_EQ(Lido(copia, Coluna::SITUACAO), QVariant(QStringLiteral("OK")));
    EXPECT_EQ(Lido(copia, Coluna::FORNECEDOR).toString(), cheio + cheio);
}

TEST(LinhaResultado, ATextKeptAsAViewReadsAsACopiedOne)
{
    // The views in the table point into these three strings and not into copies. They are declared
    // before the rows and live to the end of the test, as the text behind a view must.
    const QString linhaDoArquivo = QStringLiteral("  FORNECEDOR ÇÃO 1  ");
    const QString longo(LinhaResultado::kCapacidadeTextos * 2, u'C');
    // One character more than the longest view, so this text takes the other side of that limit,
    // while longo at twice the store's capacity is there to be too long for the store.
    const QString enorme(LinhaResultado::kMaiorVista + 1, u'E');
    struct CasoVista {
        const char* nome;
        QStringView texto;
    };
    // sliced(0, 0) gives a view that is empty but not null, unlike the default QStringView above
    // it. sliced(2, 16) skips the two leading blanks and takes the 16 characters of "FORNECEDOR
    // ÇÃO 1", leaving out the trailing ones.
    const CasoVista casos[] = {
        {"null", QStringView()},
        {"empty", QStringView(linhaDoArquivo).sliced(0, 0)},
        {"short code", u"OK"},
        {"field of the line", QStringView(linhaDoArquivo).sliced(2, 16)},
        {"longer than the store", longo},
        {"longer than a view", enorme},
    };
    for (const CasoVista& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The same text goes into two rows, by view and by copy, and the copying row supplies the
        // expected value. A reader of the row must not be able to tell which way was used.
        LinhaResultado vista, copia;
        vista.TextoSemCopia(Coluna::FORNECEDOR, caso.texto);
        copia.Texto(Coluna::FORNECEDOR, caso.texto);
        const ValorColuna* valor = vista.Escrito(Coluna::FORNECEDOR);
        ASSERT_NE(valor, nullptr);
        EXPECT_EQ(valor->Forma(), ValorColuna::Tipo::Texto);
        EXPECT_EQ(vista.TextoDe(*valor), caso.texto);
        EXPECT_EQ(vista.TextoDe(*valor).isNull(), caso.texto.isNull());
        const QVariant lido = Lido(vista, Coluna::FORNECEDOR);
        EXPECT_EQ(lido, Lido(copia, Coluna::FORNECEDOR));
        EXPECT_EQ(lido.toString().isNull(), caso.texto.isNull());
    }
    // Rewritten either way, the last write counts.
    LinhaResultado linha;
    linha.TextoSemCopia(Coluna::SITUACAO, u"OK");
    linha.Texto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
    EXPECT_EQ(Lido(linha, Coluna::SITUACAO), QVariant(QStringLiteral("REJEITADO")));
    linha.TextoSemCopia(Coluna::SITUACAO, u"OK");
    EXPECT_EQ(Lido(linha, Coluna::SITUACAO), QVariant(QStringLiteral("OK")));
    // A number over a viewed text has to replace its form as well. It is read once in place and
    // once through RetiraValores, since both paths turn the stored form into a variant.
    linha.Numero(Coluna::SITUACAO, qint64(7));
    EXPECT_EQ(Lido(linha, Coluna::SITUACAO), QVariant(qint64(7)));
    EXPECT_EQ(linha.RetiraValores()[size_t(Coluna::SITUACAO)], QVariant(qint64(7)));
}

// Stands in for the item lookup so that a file can be read without a database: each electronic
// payment is found, whatever its key.
class TodoItemExiste : public LocalizadorItens {
public:
    std::optional<ItemPagamento> Eletronico(const QString&, QStringView chave) override
    {
        // The key's number becomes the first value, so "00000000000000000077" gives 77, and a key
        // that NumeroDaChave cannot turn into a number gives 0.
        return ItemPagamento{QVariant(NumeroDaChave(chave).value_or(0)), QVariant(qint64(9))};
    }
    std::optional<QVariant> Transferencia(QStringView) override { return std::nullopt; }
    std::optional<QVariant> ModalidadePorRastreamento(const QString&) override { return std::nullopt; }
};

class SemPagamento : public PagamentoDaModalidade {
public:
    QString NumeroPagamento(const QVariant&) override { return QStringLiteral("0"); }
};

// Builds one line from pairs of start column and text. Columns count from 1, as in a CNAB layout,
// so {21, "341"} fills bytes 20 to 22. Each text replaces as many blanks as it is long, which
// keeps the line at 240 bytes as long as no field runs past column 240. The line end adds two
// more.
QByteArray LinhaCnab240(std::initializer_list<std::pair<int, const char*>> campos)
{
    QByteArray linha(240, ' ');
    for (const auto& [inicio, texto] : campos)
        linha.replace(inicio - 1, qsizetype(qstrlen(texto)), texto);
    return linha + "\r\n";
}

// The rows keep views of the file's lines: the result keeps the file's text,
// so they read right after the file itself is gone.
TEST(LinhaResultado, RowsOfAReadingKeepTheirTextsAfterTheFileIsGone)
{
    // Declared outside the block because it has to outlive the file, the lookups and the context,
    // all of which are destroyed at the closing brace.
    ResultadoLeitura resultado;
    {
        // Column 8 tells the records apart: 0 and 1 open the file and the batch, 3 is the detail,
        // 5 and 9 close them. The two escaped bytes in the name are Ç and Ã in Latin-1. The second
        // escape ends at the O only because O is not a hex digit.
        const ArquivoRetorno arquivo = ArquivoRetorno::DeBytes(
            LinhaCnab240({{1, "001"}, {8, "0"}}) + LinhaCnab240({{1, "001"}, {8, "1"}, {12, "41"}}) +
            LinhaCnab240({{1, "001"}, {8, "3"}, {14, "A"}, {21, "341"}, {24, "01234"}, {29, "5"},
                          {30, "000000000077"}, {42, "6"}, {44, "FORNECEDOR \xC7\xC3O"},
                          {74, "00000000000000000077"}, {94, "10062024"}, {155, "15062024"},
                          {163, "000000000012345"}, {231, "00BD"}}) +
            LinhaCnab240({{1, "001"}, {8, "5"}}) + LinhaCnab240({{1, "001"}, {8, "9"}}));
        TodoItemExiste itens;
        SemPagamento pagamentos;
        ContextoLeitura contexto{arquivo, itens, pagamentos, 0};
        resultado = LeRetornoCNAB240(contexto);
    }
    // Whatever the freed file's memory is used for next.
    const QString outro(240 * 5 + 10, u'#');
    // One detail record gives one row. The assertion also guards the access to linhas[0] below.
    ASSERT_EQ(resultado.linhas.size(), 1u);
    const std::vector<QVariant> valores = resultado.linhas[0].RetiraValores();
    EXPECT_EQ(valores[size_t(Coluna::FORNECEDOR)], QVariant(QStringLiteral("FORNECEDOR ÇÃO")));
    // Branch and payment number stay texts with their leading zeros; as numbers they would read
    // 1234 and 77.
    EXPECT_EQ(valores[size_t(Coluna::AGENCIA)], QVariant(QStringLiteral("01234")));
    EXPECT_EQ(valores[size_t(Coluna::DIGITO_AGENCIA)], QVariant(QStringLiteral("5")));
    EXPECT_EQ(valores[size_t(Coluna::DIGITO_CONTA_CORRENTE)], QVariant(QStringLiteral("6")));
    EXPECT_EQ(valores[size_t(Coluna::NUMERO_PAGAMENTO)], QVariant(QStringLiteral("00000000000000000077")));
    // The field "00BD" is cut into codes of two characters, 00 and BD, and the blanks after them
    // give an empty text rather than an unwritten column.
    EXPECT_EQ(valores[size_t(Coluna::IR1)], QVariant(QStringLiteral("00")));
    EXPECT_EQ(valores[size_t(Coluna::IR2)], QVariant(QStringLiteral("BD")));
    EXPECT_EQ(valores[size_t(Coluna::IR3)], QVariant(QString()));
    EXPECT_EQ(valores[size_t(Coluna::SITUACAO)], QVariant(QStringLiteral("OK")));
    EXPECT_EQ(valores[size_t(Coluna::TIPO)], QVariant(QStringLiteral("D")));
    // Uses the filler text after the last check, so it is still alive while the values are
    // compared.
    EXPECT_FALSE(outro.isEmpty());
}

}  // namespace
