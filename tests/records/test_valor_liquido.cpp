// The net value of a title: one table of cases against the client's rule and
// the server's pkg_titulo_pagar.valor_atualizado.
#include "src/records/payables/ValorLiquidoTitulo.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

using korva::registros::pagar::DadosValorLiquido;
using platform::Decimal;

namespace {

// Each row becomes one parameter of ValorLiquidoTest: titulo and hoje go to the client's
// ValorLiquido and, through NoServidor, into an inserted title and a query, and both answers must
// equal esperado. Rows are filled by position, so reordering these fields means reordering both
// tables.
struct Caso {
    const char* nome;
    // Parsed by Dia for the client and pasted into a DATE literal for the server.
    const char* hoje;  // yyyy-MM-dd
    DadosValorLiquido titulo;
    const char* esperado;
};

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }
// Text that is not an ISO date gives an invalid QDate, not an error, and Sql later writes that as
// NULL. This is how a title without a due date or discount date is built.
QDate Dia(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), Qt::ISODate); }

DadosValorLiquido Titulo(const char* valor, const char* vencimento)
{
    DadosValorLiquido t;
    t.valor = D(valor);
    t.vencimentoOriginal = Dia(vencimento);
    return t;
}

// Works on a copy, so the helpers nest inside a table row. Late days count from the original due
// date: due Saturday the 11th and read on Tuesday the 14th, 1000 + 20 + 3 x 1 = 1023.
DadosValorLiquido ComMulta(DadosValorLiquido t, const char* multa, const char* mora)
{
    t.multa = D(multa);
    t.moraDiaria = D(mora);
    return t;
}

// percentual decides whether desconto is a rate or an amount: 10 on 500.00 leaves 450.00. The
// daily discount runs over the days left: from the 13th to the 23rd, 10 x 2.00 = 20, so 1000 - 50
// - 20 = 930. With both an abatimento and a desconto it drops out: 1000 - 100 - 50 = 850.
DadosValorLiquido ComDescontos(DadosValorLiquido t, const char* abatimento, const char* desconto, bool percentual,
                               const char* dataDesconto, const char* diario)
{
    t.abatimento = D(abatimento);
    t.desconto = D(desconto);
    t.descontoPercentual = percentual;
    t.dataDesconto = Dia(dataDesconto);
    t.descontoDiario = D(diario);
    return t;
}

// 2024-05-13 is a Monday.
const Caso kCasos[] = {
    {"cinco dias de atraso", "2024-05-15", ComMulta(Titulo("1000.00", "2024-05-10"), "20.00", "1.00"), "1025.00"},
    {"em dia", "2024-05-10", ComMulta(Titulo("1000.00", "2024-05-10"), "20.00", "1.00"), "1000.00"},
    {"sem vencimento nunca atrasa", "2024-05-15", ComMulta(Titulo("1000.00", ""), "20.00", "1.00"), "1000.00"},
    {"sábado, na segunda", "2024-05-13", ComMulta(Titulo("1000.00", "2024-05-11"), "20.00", "1.00"), "1000.00"},
    {"sábado, na terça", "2024-05-14", ComMulta(Titulo("1000.00", "2024-05-11"), "20.00", "1.00"), "1023.00"},
    {"domingo, na segunda", "2024-05-13", ComMulta(Titulo("1000.00", "2024-05-12"), "20.00", "1.00"), "1000.00"},
    {"domingo, na terça", "2024-05-14", ComMulta(Titulo("1000.00", "2024-05-12"), "20.00", "1.00"), "1022.00"},
    // The weekend shift happens only on Mondays.
    {"sábado, na quarta", "2024-05-15", ComMulta(Titulo("1000.00", "2024-05-11"), "20.00", "1.00"), "1024.00"},
    {"abatimento exclui o desconto diário", "2024-05-13",
     ComDescontos(Titulo("1000.00", "2024-05-23"), "100.00", "50.00", false, "2024-05-13", "2.00"), "850.00"},
    {"sem abatimento os dois descontos", "2024-05-13",
     ComDescontos(Titulo("1000.00", "2024-05-23"), "0", "50.00", false, "2024-05-13", "2.00"), "930.00"},
    {"abatimento sem desconto fixo leva o diário", "2024-05-13",
     ComDescontos(Titulo("1000.00", "2024-05-23"), "100.00", "0", false, "", "2.00"), "880.00"},
    {"desconto percentual", "2024-05-13",
     ComDescontos(Titulo("500.00", "2024-05-13"), "0", "10", true, "2024-05-13", "0"), "450.00"},
    {"desconto vencido não vale", "2024-05-14",
     ComDescontos(Titulo("500.00", "2024-05-20"), "0", "10", true, "2024-05-13", "0"), "500.00"},
};

// Interest and slip fee count even before the due date: 1000 + 15 + 2.50 = 1017.50.
DadosValorLiquido Extras()
{
    DadosValorLiquido t = Titulo("1000.00", "2024-05-20");
    t.valorJuros = D("15.00");
    t.taxaBoleto = D("2.50");
    return t;
}

DadosValorLiquido Liquidado()
{
    // Overdue, with fine and fee set, so the expected 0 can only come from dataBaixa.
    DadosValorLiquido t = ComMulta(Titulo("1000.00", "2024-05-01"), "20.00", "1.00");
    t.taxaBoleto = D("2.50");
    t.dataBaixa = Dia("2024-05-02");
    return t;
}

const Caso kOutrosCasos[] = {
    {"juros e taxa de boleto sem atraso", "2024-05-13", Extras(), "1017.50"},
    {"liquidado vale zero", "2024-05-13", Liquidado(), "0"},
};

QString Sql(const Decimal& valor) { return valor.ToString(); }
QString Sql(const QDate& data)
{
    // The quotes belong here and not in the INSERT text, since a quoted NULL would not be a null
    // date.
    return data.isValid() ? QStringLiteral("DATE '%1'").arg(data.toString(Qt::ISODate)) : QStringLiteral("NULL");
}

// The server's value of the case, stored as a title of its own.
Decimal NoServidor(const Caso& caso, int chave)
{
    const DadosValorLiquido& t = caso.titulo;
    // Each arg call fills the lowest markers still open: the key takes %1, the nine strings %2 to
    // %10, the dates %11 to %13. A new column must keep that order. The literal 999 goes to
    // despesas, and no expected value includes it.
    korva::test::ExecSql(
        QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, valor, abatimento, multa, "
                       "mora_diaria, valor_juros, desconto, tipo_desconto, desconto_diario, taxa_boleto, despesas, "
                       "data_desconto, data_vencimento_original, data_baixa) VALUES "
                       "(%1, %2, %3, %4, %5, %6, %7, '%8', %9, %10, 999, %11, %12, %13)")
            .arg(chave)
            .arg(Sql(t.valor), Sql(t.abatimento), Sql(t.multa), Sql(t.moraDiaria), Sql(t.valorJuros),
                 Sql(t.desconto), QLatin1String(t.descontoPercentual ? "P" : "V"), Sql(t.descontoDiario),
                 Sql(t.taxaBoleto))
            .arg(Sql(t.dataDesconto), Sql(t.vencimentoOriginal), Sql(t.dataBaixa))
            .toStdString());
    const std::string valor = korva::test::QueryValue(
        QStringLiteral("SELECT pkg_titulo_pagar.valor_atualizado(%1, DATE '%2')").arg(chave).arg(caso.hoje).toStdString());
    return Decimal::Parse(QString::fromStdString(valor));
}

class ValorLiquidoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(ValorLiquidoTest, ClienteEServidorDaoOMesmoValor)
{
    const Caso& caso = GetParam();
    // Shared by the cases of both tables, so each inserts its title under a new key, starting at
    // 900001.
    static int chave = 900000;
    EXPECT_EQ(korva::registros::pagar::ValorLiquido(caso.titulo, Dia(caso.hoje)), D(caso.esperado)) << caso.nome;
    EXPECT_EQ(NoServidor(caso, ++chave), D(caso.esperado)) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorLiquidoTest, ::testing::ValuesIn(kCasos));
// The suite is instantiated twice, so each table needs its own prefix.
INSTANTIATE_TEST_SUITE_P(Extras, ValorLiquidoTest, ::testing::ValuesIn(kOutrosCasos));

}  // namespace
