/*
 * Loads the library at run time and checks its printing functions the way a host reaches them, by
 * exported name. The first test looks up the boleto and duplicate printers listed in the host's
 * export table. The second calls one of them with a dataset and a printer created here, so both
 * sides must agree on how those objects are laid out.
 */
#include "host/host_api.h"
#include "platform/db/MemTable.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "platform/dotmatrix/TRDprint.h"

#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <QDate>

#include <dlfcn.h>

namespace {

using korva::host::ExportKind;

void* Biblioteca() { return korva::test::LoadedLibrary(KORVA_LIBTARQUEL); }

TEST(ExportsImpressao, TheFinancialLibraryExportsEveryBoletoAndDuplicatePrinter)
{
    ASSERT_NE(Biblioteca(), nullptr) << dlerror();
    int quantidade = 0;
    for (const auto& info : korva::host::kFinancialExports) {
        // The table also lists exports of other kinds, which are skipped here.
        if (info.kind != ExportKind::BoletoPrint && info.kind != ExportKind::DuplicatePrint)
            continue;
        ++quantidade;
        EXPECT_NE(dlsym(Biblioteca(), info.name), nullptr) << info.name;
    }
    // The fixed count makes the test fail when a printer is added to or dropped from the table;
    // the loop alone would pass on an empty selection.
    EXPECT_EQ(quantidade, 7);
}

TEST(ExportsImpressao, ABoletoEntryPointWorksOnTheHostsOwnDatasetAndPrinter)
{
    ASSERT_NE(Biblioteca(), nullptr) << dlerror();
    // dlsym returns an untyped pointer, so nothing checks that the function really has this
    // signature. It has to match BoletoPrintFn.
    auto entrada = reinterpret_cast<korva::host::BoletoPrintFn>(
        dlsym(Biblioteca(), "ex_imprime_boletos_nota_saida_banco_do_brasil"));
    ASSERT_NE(entrada, nullptr);

    platform::db::MemTable titulos;
    for (const char* campo : {"CIDADE", "NUMERO_TITULO", "NOME_CGC_CLIENTE", "ENDERECO", "BAIRRO", "CEP", "CNPJ",
                              "CODIGO_CLIENTE_REPRESENTANTE"})
        titulos.AddField(QLatin1String(campo), platform::db::FieldType::String, 60);
    titulos.AddField(QStringLiteral("numero_primeiro_boleto"), platform::db::FieldType::LargeInt);
    titulos.AddField(QStringLiteral("sequencial_titulo_receber"), platform::db::FieldType::LargeInt);
    titulos.AddField(QStringLiteral("DATA_VENCIMENTO"), platform::db::FieldType::Date);
    titulos.AddField(QStringLiteral("DATA_EMISSAO"), platform::db::FieldType::Date);
    titulos.AddField(QStringLiteral("VALOR"), platform::db::FieldType::BCD);
    titulos.AddField(QStringLiteral("MORA_DIARIA"), platform::db::FieldType::BCD);
    titulos.CreateDataSet();
    titulos.Append();
    // The text columns, the issue date and the daily interest are left unset, so the print also
    // has to cope with empty fields.
    titulos.FieldByName(QStringLiteral("numero_primeiro_boleto"))->SetAsInteger(2500);
    titulos.FieldByName(QStringLiteral("sequencial_titulo_receber"))->SetAsInteger(1);
    titulos.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetValue(QDate(2024, 5, 10));
    titulos.FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("10.5"));
    titulos.Post();

    auto dialogos = std::make_shared<platform::dotmatrix::ScriptedPrintDialogs>();
    dialogos->AnswerSetup(false);  // nothing reaches the database
    platform::dotmatrix::TRDprint impressora(dialogos);

    entrada(titulos, impressora);

    EXPECT_EQ(dialogos->SetupCount(), 1);
    EXPECT_EQ(impressora.TamanhoQteColunas(), 82);
    ASSERT_EQ(impressora.Documento().PageCount(), 1);
    const auto& pagina = impressora.Documento().Pages()[0];
    // The number 2500 prints with a thousands separator, after one space.
    EXPECT_EQ(pagina.RowText(8).toStdString(), " 2.500");
    // The value ends on column 80.
    EXPECT_EQ(pagina.RowText(6).size(), 80);
    EXPECT_TRUE(pagina.RowText(6).endsWith(QStringLiteral(" 10,50")));
}

}  // namespace
