// The demo's boletos of the banks composed through an operation or agreement
// and of Safra, loaded as on a new installation and printed from the host's
// "Boleto do título a receber" as `./tarquel.sh host` shows them.
#include "platform/db/Database.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/frame/host_windows/JanelasBoletos.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/ShellGravado.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

class BoletosDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        PGconn* carga = korva::test::Connect();
        ASSERT_TRUE(korva::test::CarregaBancoDemo(carga));
        PQfinish(carga);
        banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco.Open();
    }
    void TearDown() override { banco.Close(); }
    QString Valor(const QString& sql)
    {
        const auto r = banco.Execute(sql);
        return PQntuples(r.get()) == 0 ? QString() : QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    }

    platform::db::Database banco{QStringLiteral("Data_Base")};
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::test::ShellGravado shell;
    korva::ShellScope escopo{shell};
};

}  // namespace

TEST_F(BoletosDemo, EachBankNewHerePrintsItsTitle)
{
    // Due 15/07/2024 (factor 9778), R$ 1.234,50; the free fields are the worked examples of
    // test_leiautes_bancos.cpp, so only the bar-code digit changes: 422 sum 865, rest 7 -> 4;
    // 707 sum 690, rest 8 -> 3; 224 sum 606, rest 1 -> 1; 246 sum 591, rest 8 -> 3; 643 sum 649, rest 0 -> 1.
    // Daycoval prints the nosso número with its digit, Pine in the bank's form, the others as stored.
    const struct {
        int titulo;
        const char* linha;
        const char* nossoNumero;
    } casos[] = {
        {14422, "42297198040005828372200001573724497780000123450", "15737"},
        {14707, "70791234152112345670500000010165397780000123450", "0000000101-6"},
        {14224, "22490001141076543210800000432120197780000123450", "4321"},
        {14246, "24690001171011223340700000009985397780000123450", "99"},
        {14643, "64390001151222334450300001234574197780000123450", "0000012345"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        shell.abertos.clear();
        dialogos->AnswerInput(QString::number(caso.titulo));
        korva::janelas_hospedeiro::AbreBoletoTituloReceber(nullptr, true);
        EXPECT_EQ(Valor(QStringLiteral("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                            .arg(caso.titulo)),
                  QString::fromLatin1(caso.linha));
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %1")
                            .arg(caso.titulo)),
                  QStringLiteral("1"));
        ASSERT_EQ(shell.abertos.size(), 1);
        // The "Nosso Número" boxes of the payer's receipt and of the slip.
        const QStringList palavras = korva::test::PdfToText(shell.abertos.first()).split(QRegularExpression(QStringLiteral("\\s+")));
        EXPECT_EQ(palavras.count(QString::fromLatin1(caso.nossoNumero)), 2) << palavras.join(u' ').toStdString();
    }
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
}
