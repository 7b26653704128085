/*
 * Prints boletos from an in-memory dataset and checks the page text, the printer settings, the
 * jobs sent and the titles stored in the database. TitulosDoHost supplies the rows to print, while
 * the fixture's SetUp inserts titles 1 to 4, and `sequencial_titulo_receber` ties the two
 * together. A test that gets as far as the print dialog queues its answer first. Accepting a
 * dialog for a non-empty dataset sends the job and stores the boleto numbers; refusing it leaves
 * the database alone, though the document can still be read from the printer.
 */
#include "tests/finance/boleto_duplicata/ImpressaoFixture.h"

#include "platform/db/MemTable.h"
#include "src/finance/boleto_duplicata/ImpressaoBoleto.h"

#include <QDate>

#include <functional>

namespace korva::test {
namespace {

using platform::db::FieldType;
using platform::dotmatrix::Fonte;
using platform::dotmatrix::FonteTamanho;
using platform::dotmatrix::QteLPP;
using platform::dotmatrix::TRDprint;
using Rotina = std::function<void(platform::db::DataSet&, TRDprint&)>;

// The host's dataset of titles to print, with every column the layouts read.
class TitulosDoHost {
public:
    TitulosDoHost()
    {
        const std::pair<const char*, FieldType> campos[] = {
            {"numero_primeiro_boleto", FieldType::LargeInt}, {"sequencial_titulo_receber", FieldType::LargeInt},
            {"CIDADE", FieldType::String},         {"DATA_VENCIMENTO", FieldType::Date},
            {"DATA_EMISSAO", FieldType::Date},     {"NUMERO_TITULO", FieldType::String},
            {"VALOR", FieldType::BCD},             {"MORA", FieldType::BCD},
            {"MORA_DIARIA", FieldType::BCD},       {"NOME_CGC_CLIENTE", FieldType::String},
            {"ENDERECO", FieldType::String},       {"BAIRRO", FieldType::String},
            {"CEP", FieldType::String},            {"CNPJ", FieldType::String},
            {"CODIGO_CLIENTE_REPRESENTANTE", FieldType::String},
            {"VALOR_DESCONTO", FieldType::BCD},    {"DATA_DESCONTO", FieldType::Date},
            {"VALOR_MINIMO_BOLETO", FieldType::BCD}, {"TAXA_ADICIONAL", FieldType::BCD},
            {"observacao_especie", FieldType::String}, {"RAZAO_SOCIAL", FieldType::String},
            {"CNPJ_CLIENTE", FieldType::String},   {"UF", FieldType::String},
            {"CODIGO_CLIENTE", FieldType::BCD},    {"CODIGO_REPRESENTANTE", FieldType::BCD},
        };
        // Text columns get room for 100 characters; the other types are given size 0.
        for (const auto& [nome, tipo] : campos)
            tabela.AddField(QLatin1String(nome), tipo, tipo == FieldType::String ? 100 : 0);
        tabela.CreateDataSet();
    }

    // A row of typical values; `valores` replaces some of them.
    void Adiciona(qint64 sequencial, const QVariantMap& valores = {})
    {
        // The title number follows the row: 1 gives "001234/01", the same text as title 1 in the
        // database. The amount of 1234.56 is above the minimum of 50, so a default row prints no
        // surcharge.
        QVariantMap linha{
            {"numero_primeiro_boleto", 1000},
            {"sequencial_titulo_receber", sequencial},
            {"CIDADE", "Cuiabá"},
            {"DATA_VENCIMENTO", QDate(2024, 5, 10)},
            {"DATA_EMISSAO", QDate(2024, 4, 10)},
            {"NUMERO_TITULO", QStringLiteral("001234/%1").arg(sequencial, 2, 10, QChar(u'0'))},
            {"VALOR", "1234.56"},
            {"MORA", "0.01"},
            {"MORA_DIARIA", "1.23"},
            {"NOME_CGC_CLIENTE", "Açougue São João Ltda - 01.222.333/0001-81"},
            {"ENDERECO", "Rua das Flores, 120"},
            {"BAIRRO", "Centro"},
            {"CEP", "78000-000"},
            {"CNPJ", "11.222.333/0001-81"},
            {"CODIGO_CLIENTE_REPRESENTANTE", "10/7"},
            {"VALOR_DESCONTO", "12.35"},
            {"DATA_DESCONTO", QDate(2024, 5, 5)},
            {"VALOR_MINIMO_BOLETO", "50"},
            {"TAXA_ADICIONAL", "2.5"},
            {"observacao_especie", "DUPLICATA MERCANTIL"},
            {"RAZAO_SOCIAL", "Açougue São João Ltda"},
            {"CNPJ_CLIENTE", "01222333000181"},
            {"UF", "MT"},
            {"CODIGO_CLIENTE", "10"},
            {"CODIGO_REPRESENTANTE", "7"},
        };
        // Keys are compared with their case, so they must be written exactly as above: "valor"
        // would become a second entry next to "VALOR", not replace it.
        for (auto it = valores.begin(); it != valores.end(); ++it)
            linha[it.key()] = it.value();
        tabela.Append();
        for (auto it = linha.begin(); it != linha.end(); ++it)
            tabela.FieldByName(it.key())->SetValue(it.value());
        tabela.Post();
    }

    platform::db::MemTable tabela;
};

class ImpressaoBoleto : public ImpressaoFixture {
protected:
    void SetUp() override
    {
        ImpressaoFixture::SetUp();
        // Title 3 starts at 'I' and the others at 'G', which shows whether printing changes a
        // status it should leave. The column is `situacao`, not the `situacao_duplicata` used for
        // duplicates.
        Exec(QStringLiteral(
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, situacao) VALUES"
            " (1, '001234/01', 'G'), (2, '001234/02', 'G'), (3, '001234/03', 'I'), (4, '001234/04', 'G')"));
    }

    QString Situacoes()
    {
        // A missing bank number shows as '-'. Without the coalesce, NULL would swallow the whole
        // entry and string_agg would drop that title from the text.
        return Valor(QStringLiteral(
            "SELECT string_agg(sequencial_titulo_receber || ':' || coalesce(numero_titulo_banco, '-') || ':' || situacao,"
            " ' ' ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber"));
    }

    const platform::dotmatrix::Page& Pagina(int indice) const
    {
        // Pages count from 0 and the index is not checked, so a test must know that the page
        // exists.
        return printer.Documento().Pages()[static_cast<size_t>(indice)];
    }

    TitulosDoHost titulos;
};

TEST_F(ImpressaoBoleto, BradescoNumbersThreeTitlesFromTheFirstNumberOnePerPage)
{
    titulos.Adiciona(1);
    // 45 is under the minimum of 50 and brings up the surcharge line; the value of the third row
    // tests a longer number.
    titulos.Adiciona(2, {{"VALOR", "45"}});
    titulos.Adiciona(3, {{"VALOR", "1234567.89"}});
    dialogs->AnswerSetup(true);

    ImprimeBoletosNotaSaidaBradesco(titulos.tabela, printer);

    ComparaComArquivo(QStringLiteral("bradesco.txt"), Grade(printer.Documento()).toUtf8());
    // Fatal on a mismatch, because the pages are indexed below.
    ASSERT_EQ(printer.Documento().PageCount(), 3);
    // The first number is 1000 and goes up by one per title, with the separator added for print.
    const QString numeros[] = {"1.000", "1.001", "1.002"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Pagina(i).RowText(10), numeros[i]);
    // Values of any length end on column 77.
    const QString valores[] = {"1.234,56", "45,00", "1.234.567,89"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Pagina(i).RowText(6).size(), 77);
        EXPECT_TRUE(Pagina(i).RowText(6).endsWith(valores[i]));
    }
    // The surcharge line only under the bank's minimum.
    EXPECT_EQ(Pagina(0).RowText(13), "");
    EXPECT_EQ(Pagina(1).RowText(13), "Taxa Adicional: 2,50");
    EXPECT_EQ(Pagina(2).RowText(13), "");
    EXPECT_EQ(Pagina(0).CellAt(1, 68)->fonte, Fonte::negrito | Fonte::comp12);

    ASSERT_EQ(sink.Jobs().size(), 1u);
    // Title 3 gets its number although it was already at 'I'. Title 4 is not in the dataset and
    // stays as it was.
    EXPECT_EQ(Situacoes(), "1:1000:I 2:1001:I 3:1002:I 4:-:G");
}

TEST_F(ImpressaoBoleto, CancellingThePrintDialogUsesUpNoNumberAndMarksNothing)
{
    titulos.Adiciona(1);
    titulos.Adiciona(2);
    dialogs->AnswerSetup(false);

    ImprimeBoletosNotaSaidaBancoDoBrasil(titulos.tabela, printer);

    EXPECT_EQ(dialogs->SetupCount(), 1);
    EXPECT_TRUE(sink.Jobs().empty());
    EXPECT_FALSE(printer.Aberto());
    // Title 3 had 'I' from the start; no title received a number.
    EXPECT_EQ(Situacoes(), "1:-:G 2:-:G 3:-:I 4:-:G");
}

TEST_F(ImpressaoBoleto, OnlyTitlesAtGeneratedBecomePrintedButEachKeepsItsNumber)
{
    // 'L' is neither of the two statuses that printing deals with, so the result "77L" shows the
    // number stored and the status kept.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET situacao = 'L' WHERE sequencial_titulo_receber = 2"));
    titulos.Adiciona(2, {{"numero_primeiro_boleto", 77}});
    dialogs->AnswerSetup(true);

    ImprimeBoletoMeskol(titulos.tabela, printer);

    // The number printed is kept; a settled title stays settled.
    EXPECT_EQ(Valor("SELECT numero_titulo_banco || situacao FROM korva_fin.titulo_receber"
                    " WHERE sequencial_titulo_receber = 2"),
              "77L");
}

TEST_F(ImpressaoBoleto, AnEmptyDatasetStillShowsTheDialogAndPrintsNothing)
{
    // The answer is an acceptance, so the missing job comes from the empty dataset and not from a
    // refusal.
    dialogs->AnswerSetup(true);

    ImprimeBoletosNotaSaidaReal(titulos.tabela, printer);

    EXPECT_EQ(dialogs->SetupCount(), 1);
    EXPECT_FALSE(printer.Aberto());
    EXPECT_FALSE(printer.Documento().HasText());
    EXPECT_TRUE(sink.Jobs().empty());
    EXPECT_EQ(Situacoes(), "1:-:G 2:-:G 3:-:I 4:-:G");
}

TEST_F(ImpressaoBoleto, AMissingColumnStopsThePrintAndMarksNothing)
{
    // The two key columns are present, so the routine can start, but the columns with the data to
    // print are missing.
    platform::db::MemTable semValor;
    semValor.AddField(QStringLiteral("numero_primeiro_boleto"), FieldType::LargeInt);
    semValor.AddField(QStringLiteral("sequencial_titulo_receber"), FieldType::LargeInt);
    semValor.CreateDataSet();
    semValor.Append();
    semValor.FieldByName(QStringLiteral("numero_primeiro_boleto"))->SetAsInteger(1);
    semValor.FieldByName(QStringLiteral("sequencial_titulo_receber"))->SetAsInteger(1);
    semValor.Post();

    EXPECT_THROW(ImprimeBoletoMeskol(semValor, printer), std::exception);
    // The exception comes before the dialog, so no answer has to be queued.
    EXPECT_EQ(dialogs->SetupCount(), 0);
    EXPECT_EQ(Situacoes(), "1:-:G 2:-:G 3:-:I 4:-:G");
}

// One printing routine with the settings the printer must show after it ran. `nome` also names the
// test case and the stored file.
struct Layout {
    const char* nome;
    Rotina rotina;
    FonteTamanho fonte;
    int colunas;
    int linhas;
    QteLPP lpp;
};

// Lets GoogleTest show a case by its name; otherwise it would print the struct as raw bytes.
void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.nome; }

// Joins the database fixture to the parameter, so each layout starts from freshly filled tables.
class LayoutsDeBoleto : public ImpressaoBoleto, public ::testing::WithParamInterface<Layout> {};

// The host's own settings stay for the customer layout; the bank layouts set theirs.
TEST_P(LayoutsDeBoleto, PrintsTheFormAndAppliesItsPrinterSettings)
{
    const Layout& layout = GetParam();
    // A cooperative code other than 0 switches on the invoice note for the layout that has one.
    // Title 1 gets six observation rows, more than the two used in the separate test of the note,
    // and row 7 belongs to title 2, which is not printed here.
    Exec(QStringLiteral("UPDATE korva.config_korva SET codigo_cooperativa = 3;"
                        "INSERT INTO korva_fin.titulo_receber_observacao"
                        " (id_titulo_receber_observacao, sequencial_titulo_receber, observacao2) VALUES"
                        " (1, 1, '000123456'), (2, 1, '000123457'), (3, 1, '000123458'), (4, 1, '000123459'),"
                        " (5, 1, '000123460'), (6, 1, '000123461'), (7, 2, '000999999')"));
    titulos.Adiciona(1, {{"numero_primeiro_boleto", 123456}});
    dialogs->AnswerSetup(true);

    layout.rotina(titulos.tabela, printer);

    ComparaComArquivo(QString::fromLatin1(layout.nome) + ".txt", Grade(printer.Documento()).toUtf8());
    // The settings are read after the print, so they are the ones the routine left on the printer.
    EXPECT_EQ(printer.FonteTamanhoPadrao(), layout.fonte);
    EXPECT_EQ(printer.TamanhoQteColunas(), layout.colunas);
    EXPECT_EQ(printer.TamanhoQteLinhas(), layout.linhas);
    EXPECT_EQ(printer.TamanhoQteLPP(), layout.lpp);
    EXPECT_EQ(Valor("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1"),
              "123456");
}

// The name doubles as the expected file name, so a renamed case needs its file renamed as well.
// "bradesco_unico" keeps this single-title print apart from the three-page "bradesco.txt".
// GoogleTest also restricts test names to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Boletos, LayoutsDeBoleto,
    ::testing::Values(
        Layout{"meskol", ImprimeBoletoMeskol, FonteTamanho::S10cpp, 80, 66, QteLPP::Seis},
        Layout{"banco_do_brasil", ImprimeBoletosNotaSaidaBancoDoBrasil, FonteTamanho::S12cpp, 82, 24, QteLPP::Seis},
        Layout{"bradesco_unico", ImprimeBoletosNotaSaidaBradesco, FonteTamanho::S12cpp, 82, 24, QteLPP::Seis},
        Layout{"credinosp", ImprimeBoletosNotaSaidaCredinosp, FonteTamanho::S12cpp, 82, 32, QteLPP::Oito},
        Layout{"real", ImprimeBoletosNotaSaidaReal, FonteTamanho::S12cpp, 82, 24, QteLPP::Seis}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.nome); });

TEST_F(ImpressaoBoleto, TheInvoiceNoteNeedsACooperativeCodeAndObservationRows)
{
    struct Caso {
        int cooperativa;
        qint64 titulo;
        QString primeira;
        QString segunda;
    };
    Exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber_observacao"
                        " (id_titulo_receber_observacao, sequencial_titulo_receber, observacao2) VALUES"
                        " (1, 1, '4711'), (2, 1, '4712')"));
    // Both conditions are needed: code 0 hides the note even with observations, and title 2 has
    // none to show. With code 5 and title 1, the two numbers are joined by a slash on the first
    // line and the second line stays empty.
    const Caso casos[] = {
        {0, 1, "", ""},
        {5, 2, "", ""},
        {5, 1, "Nota Fiscal: 4711/4712", ""},
    };
    for (const Caso& caso : casos) {
        Exec(QStringLiteral("UPDATE korva.config_korva SET codigo_cooperativa = %1").arg(caso.cooperativa));
        // A new dataset per case, so page 0 belongs to the title of that case.
        TitulosDoHost umTitulo;
        umTitulo.Adiciona(caso.titulo);
        // The dialog is refused because the page text is enough here, and the titles stay
        // unchanged from one case to the next.
        dialogs->AnswerSetup(false);
        ImprimeBoletosNotaSaidaCredinosp(umTitulo.tabela, printer);
        EXPECT_EQ(Pagina(0).RowText(15), caso.primeira) << caso.cooperativa << " " << caso.titulo;
        EXPECT_EQ(Pagina(0).RowText(16), caso.segunda) << caso.cooperativa << " " << caso.titulo;
    }
}

}  // namespace
}  // namespace korva::test
