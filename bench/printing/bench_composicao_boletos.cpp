// 100,000 boletos composed from rows of the title query (held in memory, one
// row per bank with a layout, taken in turn), each with its bar code, typeable
// line and printed nosso número; and the bar codes alone. No database.
#include "platform/core/Decimal.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "src/printing/ComposicaoBoleto.h"
#include "src/printing/boleto/CodigoBarraBoleto.h"

#include <benchmark/benchmark.h>

#include <QDate>

namespace {

using namespace korva::impressao;
using platform::db::FieldType;

// Times the composing of boletos and their bar codes with the database taken out. Linhas fills a
// memory table with one row per entry of kBancos, LinhaDataSet presents the table's current row to
// ComporBoleto, and Contexto adds what the row lacks: number, clock and agency. This class answers
// the lookups ComporBoleto may make with empty text, so no query can enter the time. The first
// benchmark composes afresh for each title; the second composes once per bank before its loop and
// times MontaCodigoBarra alone.
class SemConsultas : public FonteObservacao {
public:
    QString NumeroNota(qint64) override { return {}; }
    QString NumeroPedido(qint64) override { return {}; }
    QString CodigoCliente(qint64) override { return {}; }
    QString CodigoAgente(qint64) override { return {}; }
};

// What differs from bank to bank in the test rows; Linhas gives the other columns it fills the
// same value in every row, apart from the title's key.
struct Banco {
    const char* codigo;
    // Goes to CARTEIRA_IMPRESSAO; the column CARTEIRA is not filled.
    const char* carteira;
    // Written to two columns of the row, so that a layout reading either one finds the same code.
    const char* cedente;
    // Written to three columns of the row, for the same reason as the code above.
    const char* convenio;
};
// The order here is the order in which the benchmarks take the banks. With twelve entries, 100,000
// titles make 8,333 full rounds and four more, so the first four banks are composed 8,334 times
// and the others 8,333.
const Banco kBancos[] = {
    {"1", "18", "123456", "1234567"}, {"33", "101", "1234567", ""},    {"104", "14", "1234567", ""},
    {"224", "110", "123456", "7654321"}, {"237", "09", "12345", ""},   {"246", "110", "98765", "1122334"},
    {"341", "109", "12345", ""},       {"399", "CNR", "1234567", ""},  {"422", "02", "12345", ""},
    {"643", "112", "98765", "2233445"}, {"707", "121", "123456", "1234567"}, {"756", "1", "12345", ""},
};

// Declares the columns by type, creates the table and then appends one posted row per bank. Many
// columns are declared but not given a value, so that a lookup by name finds them; a new column
// read by ComporBoleto has to be added to the list of its type here.
void Linhas(platform::db::MemTable& t)
{
    for (const char* coluna : {"VALOR", "VALOR_DESCONTO", "DESCONTO", "MORA_DIARIA", "MULTA", "VALOR_MULTA",
                               "PERCENTUAL_MORA_DIARIA", "DESCONTO_ABATIMENTO"})
        t.AddField(QLatin1String(coluna), FieldType::BCD);
    for (const char* coluna : {"SEQUENCIAL_TITULO_RECEBER", "COBRANCA_REGISTRADA", "TIPO_IDENTIFICADOR_BOLETO", "EMPRESA_LOCAL",
                               "IMPRIME_DIGITO_VERIFICADOR", "NOSSO_NUMERO_REGRA_PADRAO", "IMPRIME_ENDERECO_CEDENTE",
                               "IMPRIME_SACADOR_AVALISTA", "TIPO_COBRANCA_CARTEIRA", "DIAS_PROTESTO", "NOTA_SAIDA"})
        t.AddField(QLatin1String(coluna), FieldType::LargeInt);
    for (const char* coluna : {"DATA_VENCIMENTO", "DATA_EMISSAO", "DATA_DESCONTO"})
        t.AddField(QLatin1String(coluna), FieldType::Date);
    for (const char* coluna :
         {"CODIGO_BANCO", "LOCAL_PAGAMENTO", "CIDADE", "UF", "NUMERO_TITULO", "CODIGO_CEDENTE", "DIGITO_CEDENTE",
          "CODIGO_EMPRESA_BANCO", "CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT", "CARTEIRA", "CARTEIRA_IMPRESSAO",
          "NOME_CEDENTE", "NOME_BENEFICIARIO", "NOME_CLIENTE", "TIPO_INSCRICAO", "CNPJ_CLIENTE", "CNPJ", "ENDERECO", "BAIRRO",
          "CEP", "ESPECIE_BOLETO", "ACEITE_COBRANCA", "BOLETO_RESPONSABILIDADE", "CIP", "TIPO_CONTA", "USO_BANCO_COBRANCA",
          "OPERACAO_DAYCOVAL", "CODIGO_CEDENTE_DAYCOVAL", "DIGITO_CEDENTE_DAYCOVAL", "CODIGO_CONVENIO_PAGAMENTO",
          "IDENTIFICACAO_EMPRESA_COBRANCA", "LINHA_DIGITAVEL_RECIB_PAGADOR", "ENDERECO_CEDENTE", "COMPLEMENTO_CEDENTE",
          "SACADOR_AVALISTA", "SACADOR_AVALISTA_CNPJ", "CODIGO_CLIENTE_REPRESENTANTE", "PARCELA", "VENCIMENTO_JULIANO",
          "DATA_PROTESTO"})
        t.AddField(QLatin1String(coluna), FieldType::String, 100);
    // Comes after the last AddField and before the first Append: the table is created from the
    // fields declared so far.
    t.CreateDataSet();
    int i = 0;
    for (const Banco& b : kBancos) {
        t.Append();
        // Gives each row a key of its own, from 100000 to 100011.
        t.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsInteger(100000 + i++);
        t.FieldByName("CODIGO_BANCO")->SetAsString(QLatin1String(b.codigo));
        t.FieldByName("CARTEIRA_IMPRESSAO")->SetAsString(QLatin1String(b.carteira));
        t.FieldByName("CODIGO_CEDENTE")->SetAsString(QLatin1String(b.cedente));
        t.FieldByName("CODIGO_EMPRESA_BANCO")->SetAsString(QLatin1String(b.convenio));
        t.FieldByName("OPERACAO_DAYCOVAL")->SetAsString(QLatin1String(b.convenio));
        t.FieldByName("CODIGO_CEDENTE_DAYCOVAL")->SetAsString(QLatin1String(b.cedente));
        t.FieldByName("CODIGO_CONVENIO_PAGAMENTO")->SetAsString(QLatin1String(b.convenio));
        t.FieldByName("CONTA_CORRENTE_DEFAULT")->SetAsString(QStringLiteral("12345"));
        t.FieldByName("DIGITO_CONTA_CORRENTE_DEFAULT")->SetAsString(QStringLiteral("8"));
        // Parsed from text, so the amount is an exact decimal and never passes through a binary
        // floating-point value.
        t.FieldByName("VALOR")->SetAsDecimal(platform::Decimal::Parse(u"1234.50"));
        t.FieldByName("MULTA")->SetAsDecimal(platform::Decimal::Parse(u"2"));
        t.FieldByName("MORA_DIARIA")->SetAsDecimal(platform::Decimal::Parse(u"0.41"));
        t.FieldByName("COBRANCA_REGISTRADA")->SetAsInteger(1);
        t.FieldByName("TIPO_IDENTIFICADOR_BOLETO")->SetAsInteger(4);
        t.FieldByName("IMPRIME_DIGITO_VERIFICADOR")->SetAsInteger(1);
        // The issue date, the fixed clock in Contexto (20 February 2024) and this due date follow
        // one another, so no title is overdue when it is composed.
        t.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDate(2024, 3, 15).startOfDay());
        t.FieldByName("DATA_EMISSAO")->SetAsDateTime(QDate(2024, 2, 15).startOfDay());
        t.FieldByName("NUMERO_TITULO")->SetAsString(QStringLiteral("5120/1"));
        t.FieldByName("NOME_CLIENTE")->SetAsString(QStringLiteral("Açougue São João Ltda"));
        t.FieldByName("CNPJ_CLIENTE")->SetAsString(QStringLiteral("01222333000181"));
        t.FieldByName("CIDADE")->SetAsString(QStringLiteral("Cuiabá"));
        t.FieldByName("PARCELA")->SetAsString(QStringLiteral("001"));
        // Fixed text, not worked out from DATA_VENCIMENTO, so a change to the due date above does
        // not carry over to it.
        t.FieldByName("VENCIMENTO_JULIANO")->SetAsString(QStringLiteral("0754"));
        t.Post();
    }
}

// Reads the bank code from the table's current row, so the table must stand on the title about to
// be composed. The number is passed in by the caller, and the agency is the same for all the
// banks.
ContextoTitulo Contexto(const platform::db::DataSet& linha, int nossoNumero)
{
    // The run reads the clock once per title too.
    static const QDateTime agora(QDate(2024, 2, 20), QTime(9, 0));
    ContextoTitulo c;
    c.nossoNumero = QString::number(nossoNumero);
    c.codigoBanco = linha.FieldByName("CODIGO_BANCO")->AsString();
    c.agora = agora;
    c.agencia.codigoAgenciaDefault = QStringLiteral("1234");
    c.agencia.digitoAgenciaDefault = QStringLiteral("5");
    return c;
}

// Composed, bar code and line, printed nosso número: what the run does for a
// title between its numbering and its page.
void BM_CemMilComposicoes(benchmark::State& state)
{
    platform::db::MemTable titulos;
    Linhas(titulos);
    // Made once and used for every title: it follows the table's cursor, so moving titulos changes
    // the row that ComporBoleto sees.
    const LinhaDataSet linha(titulos);
    const ParametrosBoleto parametros;
    SemConsultas fonte;
    for (auto _ : state) {
        // Each iteration starts from the first bank, wherever the one before stopped, so all of
        // them do the same work.
        titulos.First();
        for (int i = 0; i < 100000; ++i) {
            // Goes back to the first bank once the rows run out. At i = 12 the table is at its
            // end, so the title is composed for bank 1 again, now with number 113.
            if (titulos.Eof())
                titulos.First();
            // The numbers run from 101 to 100100, so no two titles of an iteration share one and a
            // result cannot simply be reused.
            const BoletoComposto b = ComporBoleto(linha, parametros, Contexto(titulos, 101 + i), fonte);
            benchmark::DoNotOptimize(korva::boleto::MontaCodigoBarra(b.titulo));
            benchmark::DoNotOptimize(korva::boleto::NossoNumeroImpresso(b.titulo));
            titulos.Next();
        }
    }
}
BENCHMARK(BM_CemMilComposicoes)->Unit(benchmark::kMillisecond);

// The bar codes alone, of a boleto already composed per bank.
void BM_CemMilCodigosDeBarras(benchmark::State& state)
{
    platform::db::MemTable titulos;
    Linhas(titulos);
    const LinhaDataSet linha(titulos);
    SemConsultas fonte;
    std::vector<korva::boleto::TituloBoleto> boletos;
    // Keeps only the part of each composed boleto that the bar code needs. This is done before the
    // timed loop, so composing does not count.
    for (titulos.First(); !titulos.Eof(); titulos.Next())
        boletos.push_back(ComporBoleto(linha, {}, Contexto(titulos, 101), fonte).titulo);
    // The index wraps around the composed boletos: i = 13 takes entry 1, the one for bank 33. The
    // vector must not be empty, as the remainder would then divide by zero.
    for (auto _ : state)
        for (int i = 0; i < 100000; ++i)
            benchmark::DoNotOptimize(korva::boleto::MontaCodigoBarra(boletos[static_cast<std::size_t>(i) % boletos.size()]));
}
BENCHMARK(BM_CemMilCodigosDeBarras)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
