// The host's windows show values as a clerk reads them.
#include "host/HostFormat.h"
#include "host/HostList.h"
#include "host/host_api.h"
#include "host/ReturnRows.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/data/FieldText.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTableWidget>

#include <span>

using platform::db::FieldType;

namespace {

// One posted row covers the column kinds a list must show. VALOR and NOTA_SAIDA are both BCD yet
// have to read differently, 1.234,56 against 4521, so the type alone can't tell the formatter what
// is money.
class HostViews : public ::testing::Test {
protected:
    // The default is set to a locale that writes 1,234.56 with the separators the other way round,
    // so a formatter that leaned on QLocale's default would fail the comparisons below.
    void SetUp() override
    {
        // The machine's own locale must not matter.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        rows.AddField(QStringLiteral("VALOR"), FieldType::BCD);
        rows.AddField(QStringLiteral("TOTAL"), FieldType::Float);
        rows.AddField(QStringLiteral("VENCIMENTO"), FieldType::Date);
        rows.AddField(QStringLiteral("EMISSAO"), FieldType::DateTime);
        rows.AddField(QStringLiteral("NOTA"), FieldType::LargeInt);
        rows.AddField(QStringLiteral("NOME"), FieldType::String, 20);
        rows.AddField(QStringLiteral("NOTA_SAIDA"), FieldType::BCD);
        rows.CreateDataSet();
        rows.Append();
        rows.FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("1234.56"));
        // This value is exact in binary and asks for a sign, two thousands groups and a padded
        // second decimal: -1.234.567,50.
        rows.FieldByName(QStringLiteral("TOTAL"))->SetAsFloat(-1234567.5);
        // Midnight in a Date column must show no time at all, while the DateTime column on the
        // next line must keep its 14:05.
        rows.FieldByName(QStringLiteral("VENCIMENTO"))->SetAsDateTime(QDateTime(QDate(2024, 6, 10), QTime(0, 0)));
        rows.FieldByName(QStringLiteral("EMISSAO"))->SetAsDateTime(QDateTime(QDate(2024, 6, 9), QTime(14, 5)));
        rows.FieldByName(QStringLiteral("NOTA"))->SetAsInteger(12345);
        rows.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Açougue"));
        // an invoice number in an unscaled numeric column
        rows.FieldByName(QStringLiteral("NOTA_SAIDA"))->SetAsString(QStringLiteral("4521"));
        rows.Post();
    }
    // The default locale belongs to the whole process, so it is put back to C for the tests that
    // run after this one.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    platform::db::MemTable rows;
};

}  // namespace

TEST_F(HostViews, ListsShowMoneyAndDatesAsAClerkReadsThem)
{
    QTableWidget list;
    // Column names and captions are paired by position, so both lists must keep the same order and
    // length. EMISSAO is at index 3 in the first, and the header check at the end looks for
    // "Emissão" at 3.
    FillHostList(list, rows,
                 {QStringLiteral("VALOR"), QStringLiteral("TOTAL"), QStringLiteral("VENCIMENTO"),
                  QStringLiteral("EMISSAO"), QStringLiteral("NOTA"), QStringLiteral("NOME"), QStringLiteral("NOTA_SAIDA")},
                 {QStringLiteral("Valor"), QStringLiteral("Total"), QStringLiteral("Vencimento"),
                  QStringLiteral("Emissão"), QStringLiteral("Nota"), QStringLiteral("Nome"), QStringLiteral("Nota de saída")});
    // This stops the test when there is no row, because item(0, coluna) would then be null and the
    // loop dereferences it.
    ASSERT_EQ(list.rowCount(), 1);
    // The texts stand in the column order given to FillHostList. The LargeInt 12345 takes no
    // thousands point, unlike the amounts.
    const QStringList esperado = {"1.234,56", "-1.234.567,50", "10/06/2024", "09/06/2024 14:05", "12345", "Açougue", "4521"};
    for (int coluna = 0; coluna < esperado.size(); ++coluna)
        EXPECT_EQ(list.item(0, coluna)->text(), esperado[coluna]) << coluna;
    EXPECT_EQ(list.horizontalHeaderItem(3)->text(), "Emissão");
}

TEST_F(HostViews, ReturnRowsHaveCaptionsAndMoneyInTheGrid)
{
    InstallHostFormats();
    platform::db::MemTable retorno;
    DefineReturnRows(retorno);
    retorno.CreateDataSet();
    retorno.Append();
    retorno.FieldByName(QStringLiteral("VALOR_PAGAMENTO"))->SetAsString(QStringLiteral("1234.5"));
    retorno.FieldByName(QStringLiteral("DATA_PAGAMENTO"))->SetAsDateTime(QDateTime(QDate(2024, 6, 15), QTime(0, 0)));
    retorno.Post();
    const auto* valor = retorno.FieldByName(QStringLiteral("VALOR_PAGAMENTO"));
    // The stored text has one decimal and the shown text two: 1234.5 reads 1.234,50. The format is
    // applied on display and the field's own value is left as it was set.
    EXPECT_EQ(platform::ui::DisplayText(*valor), "1.234,50");
    // The readers and the files still see the plain decimal.
    EXPECT_EQ(valor->AsString(), "1234.5");
    EXPECT_EQ(platform::ui::DisplayText(*retorno.FieldByName(QStringLiteral("DATA_PAGAMENTO"))), "15/06/2024");
    // The loop runs over whatever DefineReturnRows defined, so a column added there without a
    // caption of its own fails here without a change to this test.
    for (int i = 0; i < retorno.FieldCount(); ++i) {
        const auto* campo = retorno.Fields(i);
        EXPECT_NE(campo->DisplayLabel(), campo->FieldName()) << "a raw column name as caption";
    }
    EXPECT_EQ(retorno.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->DisplayLabel(), "Modalidade do título");
    // The display formatter outlives the test, so it is taken out again. The checks above are
    // EXPECT and not ASSERT, which lets a failing run still reach this line.
    platform::ui::SetDisplayFormatter(nullptr);
}

// The launcher's second column says what an entry point is, never its raw name.
TEST(HostLauncher, EntryPointsAreListedByWhatTheyAre)
{
    using korva::host::ExportKind;
    // The two export tables are separate arrays; wrapping each in a span gives them one type, so
    // that a single loop can walk both.
    for (const auto& lista : {std::span<const korva::host::ExportInfo>(korva::host::kIncomingInvoiceExports),
                              std::span<const korva::host::ExportInfo>(korva::host::kFinancialExports)})
        for (const auto& info : lista) {
            const QString tipo = HostExportKindText(info.kind);
            EXPECT_FALSE(tipo.isEmpty()) << info.name;
            EXPECT_NE(tipo, QString::fromLatin1(info.name));
        }
    EXPECT_EQ(HostExportKindText(ExportKind::Form), QStringLiteral("Janela"));
    EXPECT_EQ(HostExportKindText(ExportKind::ReturnReader), QStringLiteral("Leitura de retorno bancário"));
}

// Qt's file dialog dates the files in the system locale: the host makes it
// Brazilian for dates before Qt reads the environment, and keeps every other
// category, LC_ALL's included, as the machine has it.
TEST(HostLocale, DatesOfTheSystemAreBrazilianAndTheRestStays)
{
    // A null in all or numeric means the variable is not set at all, which the loop turns into
    // qunsetenv.
    struct Caso {
        const char* all;
        const char* numeric;
        const char* numericDepois;  // what LC_NUMERIC is after
    };
    // The machine's values are kept to be put back at the end. The order must match that of nomes
    // below, since the two arrays are walked by one index.
    const QByteArray guardados[] = {qgetenv("LC_ALL"), qgetenv("LC_TIME"), qgetenv("LC_NUMERIC"), qgetenv("LC_MESSAGES")};
    // In the third case LC_ALL en_US.UTF-8 wins over LC_NUMERIC de_DE.UTF-8, because LC_ALL
    // overrides the single categories. In the second there is no LC_ALL, so LC_NUMERIC keeps
    // de_DE.UTF-8, and in the last nothing was set and nothing may appear.
    for (const Caso& caso : {Caso{"C", nullptr, "C"}, Caso{nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
                             Caso{"en_US.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"}, Caso{nullptr, nullptr, ""}}) {
        caso.all ? qputenv("LC_ALL", caso.all) : qunsetenv("LC_ALL");
        caso.numeric ? qputenv("LC_NUMERIC", caso.numeric) : qunsetenv("LC_NUMERIC");
        // Cleared on each round, or the pt_BR.UTF-8 left by the round before would satisfy the
        // check on its own.
        qunsetenv("LC_TIME");
        UseBrazilianDatesOfTheSystem();
        // LC_ALL has to go, because while it is set it would override the LC_TIME just chosen.
        EXPECT_TRUE(qgetenv("LC_ALL").isEmpty()) << (caso.all ? caso.all : "-");
        EXPECT_EQ(qgetenv("LC_TIME"), QByteArray("pt_BR.UTF-8"));
        EXPECT_EQ(qgetenv("LC_NUMERIC"), QByteArray(caso.numericDepois)) << (caso.all ? caso.all : "-");
        // LC_MESSAGES is not cleared between rounds. The first leaves it at C, so the third also
        // shows that LC_ALL's en_US.UTF-8 replaces a value already there.
        if (caso.all)
            EXPECT_EQ(qgetenv("LC_MESSAGES"), QByteArray(caso.all));
    }
    const char* nomes[] = {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"};
    // qgetenv gives an empty array for an unset variable, so an empty saved value is restored by
    // unsetting it.
    for (int i = 0; i < 4; ++i)
        guardados[i].isEmpty() ? qunsetenv(nomes[i]) : qputenv(nomes[i], guardados[i]);
}
