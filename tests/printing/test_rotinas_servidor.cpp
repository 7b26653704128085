/*
 * Calls the database routines behind the boletos directly through SQL and compares the text they
 * return. Functions are read with a plain SELECT, while a procedure is run first and its effect
 * read back from the rows it changed. The tests work on the fixture's titles 501 to 503 and change
 * rows between calls, so the order of the steps within a test is part of what is checked.
 */
#include "tests/printing/BoletoFixture.h"

using namespace korva::test;

namespace {

class RotinasServidor : public BoletoFixture {};

}  // namespace

TEST_F(RotinasServidor, AmountsInWords)
{
    // The amounts are pasted unquoted into the SQL, so PostgreSQL reads 21.215 as an exact numeric
    // and rounds it up to 21.22; a binary float could fall to either side.
    const struct {
        const char* valor;
        const char* texto;
    } casos[] = {
        {"0", "zero reais"},
        {"0.01", "um centavo"},
        {"1", "um real"},
        {"100", "cem reais"},
        {"101", "cento e um reais"},
        {"1001", "mil e um reais"},
        {"1000000", "um milhão de reais"},
        {"1234567.89", "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e nove centavos"},
        {"21.215", "vinte e um reais e vinte e dois centavos"},
        {"-5", "menos cinco reais"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Valor(QStringLiteral("SELECT korva.extenso(%1)").arg(QString::fromLatin1(c.valor))), QString::fromUtf8(c.texto));
    }
}

TEST_F(RotinasServidor, InstalmentNumberIsThePlaceAmongTheInvoicesTitles)
{
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(korva_fin.parcela(s), ',' ORDER BY s) FROM unnest(ARRAY[501, 502, 503]) s")),
              QStringLiteral("001,002,003"));
    // A title of no invoice or order is the first.
    Exec(QStringLiteral("DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 503"));
    // The same title was 003 before its link was deleted, so the place is worked out at each call.
    EXPECT_EQ(Valor(QStringLiteral("SELECT korva_fin.parcela(503)")), QStringLiteral("001"));
}

TEST_F(RotinasServidor, NossoNumeroByBankOrByAccount)
{
    Exec(QStringLiteral("CALL pkg_titulo_receber.geranossonumero(501)"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501")),
              QStringLiteral("101"));
    // Kind 'C' numbers by account, and an empty account counter starts at 1. The bank's counter
    // must stay at 101, as read below.
    Exec(QStringLiteral("UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'C'; UPDATE korva_fin.conta_corrente SET numero_boleto = NULL; "
                        "CALL pkg_titulo_receber.geranossonumero(502)"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 502")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_boleto FROM korva_fin.banco")), QStringLiteral("101"));
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_banco = NULL WHERE sequencial_titulo_receber = 503"));
    // A title without bank makes the procedure raise an error, which Exec passes on as a C++
    // exception.
    EXPECT_THROW(Exec(QStringLiteral("CALL pkg_titulo_receber.geranossonumero(503)")), std::runtime_error);
}

TEST_F(RotinasServidor, SmallTextRoutines)
{
    EXPECT_EQ(Valor(QStringLiteral("SELECT korva.retira_espacos(' 1 500,00 ')")), QStringLiteral("1500,00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT pkg_remessa.formata_codigo_cedente(341, '12 345-6')")), QStringLiteral("12345-6"));
    // The updated value is the open value in this stand-in.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET abatimento = 4.50 WHERE sequencial_titulo_receber = 501"));
    // The open value is 1234.50 - 4.50 = 1230.00; the date after the due date adds nothing.
    EXPECT_EQ(Valor(QStringLiteral("SELECT pkg_titulo_receber.valor_atualizado(501, '2024-12-31')")), QStringLiteral("1230.00"));
}
