// The host's duplicates window lists outgoing invoices as a clerk reads them:
// invoice numbers (unscaled numeric columns) as whole numbers, never as
// amounts ("4.521,00"), totals with the thousands point, dates dd/mm/yyyy.
#include "host/DuplicateWindow.h"
#include "host/HostConnection.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTableWidget>

namespace {

// Read in two places: SetUpTestSuite puts it on the role and SetUp logs in with it, so both must
// use this one constant.
const QString kSenha = QStringLiteral("Segredo#Duplicatas1");

// Handed to the window as its print function. It leaves the form untouched, since the test reads
// only the list.
void NadaImprime(korva::host::DuplicatePrintForm&) {}

class JanelaDuplicatas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // PostgreSQL has no CREATE ROLE IF NOT EXISTS, and a role belongs to the whole server, so
        // the catalogue is asked first and the password is set on each run. Emptying nota_saida
        // makes the row count of 2 exact; the client may remain from an earlier run, hence ON
        // CONFLICT DO NOTHING.
        korva::test::ExecSql(
            "DO $$ BEGIN"
            "  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_teste_duplicatas') THEN"
            "    CREATE ROLE korva_teste_duplicatas LOGIN;"
            "  END IF;"
            "END $$;"
            "ALTER ROLE korva_teste_duplicatas LOGIN PASSWORD '" + kSenha.toStdString() + "';"
            "GRANT korva_user TO korva_teste_duplicatas;"
            "DELETE FROM korva_fin.relacionamento_titulo_receber;"
            "DELETE FROM korva_mat.nota_saida;"
            "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (90001, 'Açougue Duplicatas')"
            "  ON CONFLICT (codigo_cliente) DO NOTHING;"
            "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_cliente,"
            "                                  valor_total)"
            " VALUES (91001, 4521, '2024-06-10', 90001, 1234.56),"
            "        (91002, 1000234, '2024-06-11 14:05', 90001, 19606.03);");
    }

    void SetUp() override
    {
        // The machine's own locale must not matter.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        HostConnection::Settings login;
        login.host = QString::fromUtf8(qgetenv("KORVA_PGHOST"));
        login.port = QString::fromUtf8(qgetenv("KORVA_PGPORT"));
        login.database = QString::fromStdString(korva::test::DatabaseName());
        login.user = QStringLiteral("korva_teste_duplicatas");
        login.password = kSenha;
        conexao_ = std::make_unique<HostConnection>(login);
        conexao_->Open();
    }
    void TearDown() override
    {
        // The default locale holds for the whole process, so it is put back to C for whatever test
        // runs next in the same program.
        conexao_.reset();
        QLocale::setDefault(QLocale::c());
    }

    std::unique_ptr<HostConnection> conexao_;
};

}  // namespace

TEST_F(JanelaDuplicatas, NumerosDeNotaSemCasasEValoresComMilhar)
{
    DuplicateWindow janela(*conexao_, &NadaImprime, QStringLiteral("Duplicatas"));
    const auto* lista = janela.findChild<QTableWidget*>();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->rowCount(), 2);
    struct Linha {
        const char* nota;
        const char* saida;
        const char* total;
    };
    // The first date was inserted without a time and shows none; the second keeps its 14:05. In
    // the same row 4521 stays plain while 1234.56 becomes 1.234,56, which tells the number column
    // from the amount column.
    const Linha esperadas[] = {{"4521", "10/06/2024", "1.234,56"}, {"1000234", "11/06/2024 14:05", "19.606,03"}};
    for (int linha = 0; linha < 2; ++linha) {
        EXPECT_EQ(lista->item(linha, 0)->text(), esperadas[linha].nota) << linha;
        EXPECT_EQ(lista->item(linha, 1)->text(), esperadas[linha].saida) << linha;
        EXPECT_EQ(lista->item(linha, 2)->text(), "Açougue Duplicatas") << linha;
        EXPECT_EQ(lista->item(linha, 3)->text(), esperadas[linha].total) << linha;
    }
    EXPECT_EQ(lista->horizontalHeaderItem(0)->text(), "Nota");
}
