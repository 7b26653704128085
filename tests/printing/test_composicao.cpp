/*
 * Checks how one query row, the user's parameters and the title's context are composed into the
 * title that the bar code and the page are made from. The tests take a complete row from Linha and
 * a context from Contexto, override the columns or flags under test, and compare fields of the
 * result of Compor. Bank code, laser flag, value option and billing method are the switches that
 * change the outcome most. One test leaves composition aside and reads a dataset through
 * LinhaDataSet while its columns change.
 */
#include "src/printing/ComposicaoBoleto.h"
#include "src/printing/boleto/CodigoBarraBoleto.h"

#include "platform/db/Field.h"
#include "platform/db/MemTable.h"

#include <gtest/gtest.h>

using namespace korva::impressao;
using namespace korva::boleto;
using platform::Decimal;

namespace {

// Stands in for the lookups that an observation may need, so that no database is involved. The
// note number is the same for any id, and the other lookups come back empty.
class SemConsultas : public FonteObservacao {
public:
    QString NumeroNota(qint64) override { return QStringLiteral("5120"); }
    QString NumeroPedido(qint64) override { return {}; }
    QString CodigoCliente(qint64) override { return {}; }
    QString CodigoAgente(qint64) override { return {}; }
};

// A full row with amounts that agree with each other: VALOR_MULTA is 2% of 1234.50, 24.69, and
// VALOR_DESCONTO is 1%, 12.345 rounded to 12.35. LOCAL_PAGAMENTO is null on purpose, since the
// default payment place depends on it. Many tests below rely on these values without setting them,
// so a change here moves their expected results.
QVariantMap Linha(const QString& banco)
{
    return {
        {"SEQUENCIAL_TITULO_RECEBER", 501},
        {"CODIGO_BANCO", banco},
        {"LOCAL_PAGAMENTO", QVariant()},
        {"CIDADE", "Cuiabá"},
        {"UF", "MT"},
        {"DATA_VENCIMENTO", QDate(2024, 3, 15)},
        {"DATA_EMISSAO", QDate(2024, 2, 15)},
        {"NUMERO_TITULO", "5120/1"},
        {"VALOR", "1234.50"},
        {"VALOR_DESCONTO", "12.35"},
        {"DATA_DESCONTO", QDate(2024, 3, 10)},
        {"MORA_DIARIA", "0.41"},
        {"MULTA", "2"},
        {"VALOR_MULTA", "24.69"},
        {"DESCONTO", "1"},
        {"CODIGO_CEDENTE", "12345"},
        {"DIGITO_CEDENTE", "7"},
        {"CODIGO_EMPRESA_BANCO", "998877"},
        {"CONTA_CORRENTE_DEFAULT", "12345"},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "7"},
        {"COBRANCA_REGISTRADA", 1},
        {"TIPO_IDENTIFICADOR_BOLETO", 4},
        {"CARTEIRA", "109"},
        {"NOME_CEDENTE", "CONTA MOVIMENTO"},
        {"NOME_CLIENTE", "Açougue São João Ltda"},
        {"TIPO_INSCRICAO", "J"},
        {"CNPJ_CLIENTE", "01222333000181"},
        {"CNPJ", "11.222.333/0001-81"},
        {"ENDERECO", "Av. Brasil 45"},
        {"CEP", "78110000"},
        {"DESCONTO_ABATIMENTO", "0"},
    };
}

// The bank is given both here and in the row, and the tests pass the same code to both. The clock
// is fixed so that results do not depend on the day of the run. The laser flag, the value option
// and the observation keep their defaults unless a test sets them.
ContextoTitulo Contexto(const QString& banco)
{
    ContextoTitulo c;
    c.nossoNumero = QStringLiteral("101");
    c.codigoBanco = banco;
    c.agora = QDateTime(QDate(2024, 2, 20), QTime(9, 0));
    c.agencia.codigoAgenciaDefault = QStringLiteral("0057");
    return c;
}

// Context comes before parameters here so that the parameters can be left out; ComporBoleto takes
// them the other way round. The lookup source is new on each call, so nothing can pass from one
// title to the next through it.
BoletoComposto Compor(const QVariantMap& linha, const ContextoTitulo& c, const ParametrosBoleto& p = {})
{
    SemConsultas fonte;
    return ComporBoleto(LinhaMapa(linha), p, c, fonte);
}

}  // namespace

// With no payment place in the row, bank 341 gets a fixed sentence and bank 237 gets the row's
// city. A place given in the row wins over both. The title keeps its full 80 characters, while
// localPagamento70 holds the copy cut to 70.
TEST(ComposicaoBoleto, PaymentPlaceWithoutOneByBank)
{
    EXPECT_EQ(Compor(Linha("341"), Contexto("341")).titulo.LocalPagamento, QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"));
    EXPECT_EQ(Compor(Linha("237"), Contexto("237")).titulo.LocalPagamento, QStringLiteral("Cuiabá"));
    QVariantMap comLocal = Linha("341");
    comLocal["LOCAL_PAGAMENTO"] = QString(80, u'P');
    const auto b = Compor(comLocal, Contexto("341"));
    EXPECT_EQ(b.titulo.LocalPagamento.size(), 80);
    EXPECT_EQ(b.localPagamento70, QString(70, u'P'));
}

// Banks 107 and 741 are issued as 237, and 741 also replaces the row's portfolio 109 with 19.
// Payee codes are padded with zeros to nine digits, 12345 becoming 000012345. Bank 33 keeps a
// seven-digit code as it is, yet pads an eight-digit one.
TEST(ComposicaoBoleto, BanksAndPayeeCodes)
{
    EXPECT_EQ(Compor(Linha("107"), Contexto("107")).titulo.Cedente.Conta.CodigoBanco, QStringLiteral("237"));
    EXPECT_EQ(Compor(Linha("741"), Contexto("741")).titulo.Cedente.Conta.CodigoBanco, QStringLiteral("237"));
    EXPECT_EQ(Compor(Linha("741"), Contexto("741")).titulo.Carteira, QStringLiteral("19"));

    QVariantMap santander = Linha("33");
    santander["CODIGO_CEDENTE"] = "1234567";
    EXPECT_EQ(Compor(santander, Contexto("33")).titulo.Cedente.CodigoCedente, QStringLiteral("1234567"));
    santander["CODIGO_CEDENTE"] = "12345678";
    EXPECT_EQ(Compor(santander, Contexto("33")).titulo.Cedente.CodigoCedente, QStringLiteral("012345678"));
    EXPECT_EQ(Compor(Linha("341"), Contexto("341")).titulo.Cedente.CodigoCedente, QStringLiteral("000012345"));

    // A seven-digit payee code for bank 104 is what raises the 7-position flag on the normal
    // print.
    QVariantMap caixa = Linha("104");
    caixa["CODIGO_CEDENTE"] = "1234567";
    EXPECT_TRUE(Compor(caixa, Contexto("104")).titulo.Cedente.Cedente7posicoes);
    // The laser print sets no 7-position flag: such a payee is refused there, never drawn in 6.
    ContextoTitulo laserCaixa = Contexto("104");
    laserCaixa.laser = true;
    const auto caixaLaser = Compor(caixa, laserCaixa);
    EXPECT_FALSE(caixaLaser.titulo.Cedente.Cedente7posicoes);
    try {
        MontaCodigoBarra(caixaLaser.titulo);
        // ADD_FAILURE lets the test go on, so the checks for bank 604 below still run if the title
        // is wrongly accepted.
        ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("não cabe em 6 dígitos no boleto do banco 104"))) << e.what();
    }

    // Bank 604 names the final beneficiary; the laser print keeps the account's name.
    QVariantMap industrial = Linha("604");
    industrial["NOME_BENEFICIARIO"] = "BENEFICIÁRIO FINAL LTDA";
    EXPECT_EQ(Compor(industrial, Contexto("604")).titulo.Cedente.Nome, QStringLiteral("BENEFICIÁRIO FINAL LTDA"));
    ContextoTitulo laser = Contexto("604");
    laser.laser = true;
    EXPECT_EQ(Compor(industrial, laser).titulo.Cedente.Nome, QStringLiteral("CONTA MOVIMENTO"));
}

// The slash of an instalment such as 12/3 would read as a directory separator in a file name, so
// it turns into a hyphen.
TEST(ComposicaoBoleto, DocumentNumberBecomesAFileName)
{
    QVariantMap l = Linha("341");
    l["NUMERO_TITULO"] = "12/3";
    EXPECT_EQ(Compor(l, Contexto("341")).titulo.NumeroDocumento, QStringLiteral("12-3"));
}

// Value option 2 means that the amount already contains interest, fine and deductions. Discount,
// rebate and daily interest are therefore zero and the discount date is invalid, or the payer
// would see them applied twice. The second title, with the default option, shows that the same row
// does carry a discount and interest and has no instruction lines of its own.
TEST(ComposicaoBoleto, UpdatedValueOptionPrintsNoReductionsAndTwoFixedLines)
{
    ContextoTitulo c = Contexto("341");
    c.opcaoValor = 2;
    const auto b = Compor(Linha("341"), c);
    EXPECT_EQ(b.titulo.ValorDocumento, Decimal::Parse(u"1234.5"));
    EXPECT_TRUE(b.titulo.ValorDesconto.IsZero());
    EXPECT_TRUE(b.titulo.ValorAbatimento.IsZero());
    EXPECT_TRUE(b.titulo.ValorMoraJuros.IsZero());
    EXPECT_FALSE(b.titulo.DataDesconto.isValid());
    EXPECT_EQ(b.titulo.Instrucoes,
              (QStringList{QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO."),
                           QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.")}));

    const auto normal = Compor(Linha("341"), Contexto("341"));
    EXPECT_EQ(normal.titulo.ValorDesconto, Decimal::Parse(u"12.35"));
    EXPECT_EQ(normal.titulo.ValorMoraJuros, Decimal::Parse(u"0.41"));
    EXPECT_TRUE(normal.titulo.Instrucoes.isEmpty());
}

// The exact result is 5.06145, right between two values of four places. It must round away from
// zero to 5.0615; rounding half to even would give 5.0614. Without METODO_C the same column is
// taken as an amount, 0.41.
TEST(ComposicaoBoleto, InterestAsAPercentageWithMethodC)
{
    ParametrosBoleto p;
    p.calculoMora = QStringLiteral("METODO_C");
    // 1234.50 × 0.41 / 100, at four places.
    EXPECT_EQ(Compor(Linha("341"), Contexto("341"), p).titulo.ValorMoraJuros, Decimal::Parse(u"5.0615"));
}

// The 14 characters split into four zeros that are skipped, type 12, number 1234567 and digit 8.
// The second title is for a bank without this contract, and its fields must be empty even though a
// contract was composed just before. Bank 453 also sets its own portfolio, CS-46, in place of the
// row's 109.
TEST(ComposicaoBoleto, ContractOfBank453DoesNotCarryToTheNextTitle)
{
    QVariantMap l453 = Linha("453");
    l453["IDENTIFICACAO_EMPRESA_COBRANCA"] = "00001212345678";
    const auto primeiro = Compor(l453, Contexto("453"));
    EXPECT_EQ(primeiro.titulo.Cedente.Conta.TipoContrato, QStringLiteral("12"));
    EXPECT_EQ(primeiro.titulo.Cedente.Conta.NumeroContrato, QStringLiteral("1234567"));
    EXPECT_EQ(primeiro.titulo.Cedente.Conta.DigitoContrato, QStringLiteral("8"));
    EXPECT_EQ(primeiro.titulo.Carteira, QStringLiteral("CS-46"));
    const auto segundo = Compor(Linha("1"), Contexto("1"));
    EXPECT_TRUE(segundo.titulo.Cedente.Conta.TipoContrato.isEmpty());
    EXPECT_TRUE(segundo.titulo.Cedente.Conta.NumeroContrato.isEmpty());
}

// Three forms of the same observation come out. Instrucoes has a blank line and then the whole
// text with the placeholder filled in, 2 becoming 2,00. linhasInstrucao has one sentence per entry
// and is filled with empty entries up to eight. V_ObservacaoBoleto keeps the text with its
// placeholder, as the user wrote it.
TEST(ComposicaoBoleto, ObservationWithPlaceholdersGivesTheStoredLines)
{
    ContextoTitulo c = Contexto("341");
    // The text counts only when nula is false, so both members are set.
    c.observacao.nula = false;
    c.observacao.texto = QStringLiteral("Pague em dia. Multa de <valor_multa>. Juros diários.");
    QVariantMap l = Linha("341");
    l["VALOR_MULTA"] = "2";
    const auto b = Compor(l, c);
    EXPECT_EQ(b.titulo.Instrucoes, (QStringList{QStringLiteral("  "), QStringLiteral("Pague em dia. Multa de 2,00. Juros diários.")}));
    EXPECT_EQ(b.linhasInstrucao, (QStringList{QStringLiteral("Pague em dia."), QStringLiteral("Multa de 2,00."),
                                              QStringLiteral("Juros diários."), {}, {}, {}, {}, {}}));
    EXPECT_EQ(b.V_ObservacaoBoleto, c.observacao.texto);

    // The next title without an observation stores its own instruction list.
    ContextoTitulo semObservacao = Contexto("341");
    semObservacao.opcaoValor = 2;
    // The stored line is cut to 70 characters, while the instruction list of the title keeps the
    // full sentence.
    const auto seguinte = Compor(Linha("341"), semObservacao);
    EXPECT_EQ(seguinte.linhasInstrucao.first(),
              QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.").left(70));
}

// The rebate is shown in one place only. With the parameter on, it fills the title's rebate field
// with 1500; once the observation names it through its placeholder, the field goes to zero so that
// the slip does not state it twice.
TEST(ComposicaoBoleto, RebateInTheObservationLeavesTheRebateFieldEmpty)
{
    ParametrosBoleto p;
    p.descontoAbatimentoBoleto = 1;
    QVariantMap l = Linha("341");
    l["DESCONTO_ABATIMENTO"] = "1500";
    EXPECT_EQ(Compor(l, Contexto("341"), p).titulo.DescontoAbatimento, Decimal(1500));
    ContextoTitulo c = Contexto("341");
    c.observacao = {false, QStringLiteral("Abatimento: <valor abatimento>."), 0};
    const auto b = Compor(l, c, p);
    EXPECT_TRUE(b.titulo.DescontoAbatimento.IsZero());
    EXPECT_EQ(b.linhasInstrucao.first(), QStringLiteral("Abatimento: 1."));
}

// The guarantor's document is chosen in steps, and the row is changed from one check to the next,
// so their order matters. A guarantor number without digits gives way to the company's CNPJ,
// stripped of its punctuation. If that has no digits either, the result is fifteen zeros. A usable
// number is padded to 14 digits, so the CPF 12345678909 becomes 00012345678909.
TEST(ComposicaoBoleto, GuarantorDocuments)
{
    QVariantMap l = Linha("341");
    l["IMPRIME_SACADOR_AVALISTA"] = 1;
    l["SACADOR_AVALISTA"] = "Avalista SA";
    l["SACADOR_AVALISTA_CNPJ"] = "sem número";
    EXPECT_EQ(Compor(l, Contexto("341")).titulo.SacadoAvalista.NumeroCPFCGC, QStringLiteral("11222333000181"));
    l["CNPJ"] = "não informado";
    EXPECT_EQ(Compor(l, Contexto("341")).titulo.SacadoAvalista.NumeroCPFCGC, QStringLiteral("000000000000000"));
    l["SACADOR_AVALISTA_CNPJ"] = "123.456.789-09";
    EXPECT_EQ(Compor(l, Contexto("341")).titulo.SacadoAvalista.NumeroCPFCGC, QStringLiteral("00012345678909"));
    // Neither a correspondent nor the print flag: no guarantor.
    EXPECT_TRUE(Compor(Linha("341"), Contexto("341")).titulo.SacadoAvalista.NumeroCPFCGC.isEmpty());
}

// A company's 14-digit CNPJ gets one zero in front to make the 15 digits of the bank files; here
// it already starts with a zero, so two show. A person's CPF stays at its 11 digits, without
// padding.
TEST(ComposicaoBoleto, PayerDocumentByKind)
{
    EXPECT_EQ(Compor(Linha("341"), Contexto("341")).titulo.Sacado.NumeroCPFCGC, QStringLiteral("001222333000181"));
    QVariantMap pessoa = Linha("341");
    pessoa["TIPO_INSCRICAO"] = "F";
    pessoa["CNPJ_CLIENTE"] = "12345678909";
    const auto b = Compor(pessoa, Contexto("341"));
    EXPECT_EQ(b.titulo.Sacado.Tipo, TipoInscricao::PessoaFisica);
    EXPECT_EQ(b.titulo.Sacado.NumeroCPFCGC, QStringLiteral("12345678909"));
}

// Under METODO_E the row's discount and its date are carried in the rebate fields, 12.35 until 10
// March. The line about the fine is there for bank 341 but not for bank 1, whose list starts with
// the payment order warning.
TEST(ComposicaoBoleto, BillingMethodEFixedLines)
{
    ParametrosBoleto p;
    p.metodoFaturamento = QStringLiteral("METODO_E");
    const auto itau = Compor(Linha("341"), Contexto("341"), p);
    EXPECT_EQ(itau.titulo.Especie, EspecieDocumento::Fatura);
    EXPECT_EQ(itau.titulo.Instrucoes, (QStringList{QStringLiteral("Apos o vencimento cobrar 2%"),
                                                   QStringLiteral("***Ordem de pagamento nao quita o boleto***"),
                                                   QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")}));
    EXPECT_EQ(itau.titulo.ValorAbatimento, Decimal::Parse(u"12.35"));
    EXPECT_EQ(itau.titulo.DataAbatimento, QDate(2024, 3, 10));
    EXPECT_EQ(Compor(Linha("1"), Contexto("1"), p).titulo.Instrucoes.first(), QStringLiteral("***Ordem de pagamento nao quita o boleto***"));
}

// Trailing zeros go and the decimal point becomes a comma: 2.5000 reads 2,5 and 0.1250 reads
// 0,125. A whole percentage must lose the separator too, so 2.0000 reads 2.
TEST(ComposicaoBoleto, FinePercentageIsWrittenAsTheUserReadsIt)
{
    ParametrosBoleto p;
    p.metodoFaturamento = QStringLiteral("METODO_E");
    // The server writes the kind's percentage with its four places.
    const struct {
        const char* multa;
        const char* linha;
    } casos[] = {{"2.0000", "Apos o vencimento cobrar 2%"}, {"2.5000", "Apos o vencimento cobrar 2,5%"}, {"0.1250", "Apos o vencimento cobrar 0,125%"}};
    for (const auto& caso : casos) {
        QVariantMap l = Linha("453");
        l["MULTA"] = caso.multa;
        EXPECT_EQ(Compor(l, Contexto("453"), p).titulo.Instrucoes.first(), QString::fromUtf8(caso.linha)) << caso.multa;
    }
}

// The length of the nosso número decides. With 17 digits the first seven are the agreement, and
// with 11 digits the first six. A short counter such as 5 holds none, so CODIGO_EMPRESA_BANCO from
// the row is used. The last case gives 998877 by either way, because the number starts with the
// account's own agreement.
TEST(ComposicaoBoleto, TheLaserPrintsAgreementOnlyForBank1)
{
    // The agreement comes from the nosso número only in its full form; a bare counter keeps the account's.
    ContextoTitulo c = Contexto("1");
    c.laser = true;
    const struct {
        const char* nossoNumero;
        const char* convenio;
    } casos[] = {{"12345678900000101", "1234567"}, {"12345600101", "123456"}, {"5", "998877"}, {"99887700005", "998877"}};
    for (const auto& caso : casos) {
        c.nossoNumero = QString::fromLatin1(caso.nossoNumero);
        EXPECT_EQ(Compor(Linha("1"), c).titulo.Cedente.CodigoConvenio, QString::fromLatin1(caso.convenio)) << caso.nossoNumero;
    }
    // Other banks get no agreement from the row, and the payee code is the formatted one.
    ContextoTitulo itau = Contexto("341");
    itau.laser = true;
    const auto b = Compor(Linha("341"), itau);
    EXPECT_TRUE(b.titulo.Cedente.CodigoConvenio.isEmpty());
    EXPECT_EQ(b.titulo.Cedente.CodigoCedente, QStringLiteral("000012345"));
    // The same row on the normal print does fill the agreement for bank 341, so the empty value
    // above comes from the laser flag.
    EXPECT_EQ(Compor(Linha("341"), Contexto("341")).titulo.Cedente.CodigoConvenio, QStringLiteral("998877"));
}

// The row object is made once and used across two openings of the same table. On the second
// opening CODIGO_BANCO moves from first to second place, MULTA from second to third, and
// DATA_VENCIMENTO from last to first. A column position remembered from the first opening would
// then read the wrong field.
TEST(ComposicaoBoleto, TheRowReadsEachColumnRightAfterTheQueryChanges)
{
    platform::db::MemTable t;
    t.AddField(QStringLiteral("CODIGO_BANCO"), platform::db::FieldType::String, 10);
    t.AddField(QStringLiteral("MULTA"), platform::db::FieldType::BCD);
    t.AddField(QStringLiteral("DIAS_PROTESTO"), platform::db::FieldType::LargeInt);
    t.AddField(QStringLiteral("DATA_VENCIMENTO"), platform::db::FieldType::Date);
    t.CreateDataSet();
    t.Append();
    t.FieldByName("CODIGO_BANCO")->SetAsString(QStringLiteral("341"));
    t.FieldByName("MULTA")->SetAsDecimal(Decimal::Parse(u"2.5"));
    t.FieldByName("DIAS_PROTESTO")->SetAsInteger(7);
    t.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDate(2024, 3, 15).startOfDay());
    t.Post();
    const LinhaDataSet linha(t);
    EXPECT_EQ(linha.Texto(QStringLiteral("CODIGO_BANCO")), QStringLiteral("341"));
    // A name built at run time, in another case, reads the same column.
    EXPECT_EQ(linha.Texto(QStringLiteral("codigo_") + QStringLiteral("banco")), QStringLiteral("341"));
    // The value 2.5 tells the rounding modes apart: half to even would give 2.
    EXPECT_EQ(linha.Inteiro(QStringLiteral("MULTA")), 3);  // half away from zero
    EXPECT_EQ(linha.Inteiro(QStringLiteral("DIAS_PROTESTO")), 7);
    EXPECT_EQ(linha.Data(QStringLiteral("DATA_VENCIMENTO")), QDate(2024, 3, 15));

    // The same dataset opened again on other columns, in another order.
    t.Close();
    // The old fields have to go before new ones are added, or the table would keep the first
    // layout and DIAS_PROTESTO would still be found.
    t.RemoveFields();
    t.AddField(QStringLiteral("DATA_VENCIMENTO"), platform::db::FieldType::Date);
    t.AddField(QStringLiteral("CODIGO_BANCO"), platform::db::FieldType::String, 10);
    t.AddField(QStringLiteral("MULTA"), platform::db::FieldType::BCD);
    t.CreateDataSet();
    t.Append();
    t.FieldByName("CODIGO_BANCO")->SetAsString(QStringLiteral("237"));
    t.Post();
    EXPECT_EQ(linha.Texto(QStringLiteral("CODIGO_BANCO")), QStringLiteral("237"));
    // MULTA and DATA_VENCIMENTO were not set in this record. An unset number reads as 0 and an
    // unset date as an invalid one, whereas a column that does not exist throws.
    EXPECT_EQ(linha.Inteiro(QStringLiteral("MULTA")), 0);
    EXPECT_FALSE(linha.Data(QStringLiteral("DATA_VENCIMENTO")).isValid());
    EXPECT_THROW(linha.Texto(QStringLiteral("DIAS_PROTESTO")), std::exception);
}

// Two sources compete: the portfolio's print text and the row's CARTEIRA, 109. The print text
// normally wins, as with 341. Bank 741 is 19 whatever the text says. Bank 399 uses the print text
// only in the case with kind 1; otherwise registration decides, CSB when registered and CNR when
// not. Without a print text, 453 gives CS-46, and 422 gives 02 under METODO_H but 109 without it.
TEST(ComposicaoBoleto, PortfolioByBankAndKind)
{
    ParametrosBoleto metodoH;
    metodoH.metodoFaturamento = QStringLiteral("METODO_H");
    const struct {
        const char* banco;
        QVariant impressao;  // the portfolio's print text, null when it has none
        int registrada, tipoCarteira;
        bool metodoH;
        const char* carteira;
    } casos[] = {
        {"341", "175", 1, 0, false, "175"},  {"741", "175", 1, 0, false, "19"},   {"399", "175", 1, 0, false, "CSB"},
        {"399", "175", 0, 0, false, "CNR"},  {"399", "175", 1, 1, false, "175"},  {"341", QVariant(), 1, 0, false, "109"},
        {"453", QVariant(), 1, 0, false, "CS-46"}, {"422", QVariant(), 1, 0, true, "02"}, {"422", QVariant(), 1, 0, false, "109"},
        {"399", QVariant(), 1, 1, false, "CSB"}, {"399", QVariant(), 0, 1, false, "CNR"}, {"741", QVariant(), 1, 0, false, "19"},
    };
    for (const auto& caso : casos) {
        QVariantMap l = Linha(QString::fromLatin1(caso.banco));
        l["CARTEIRA_IMPRESSAO"] = caso.impressao;
        l["COBRANCA_REGISTRADA"] = caso.registrada;
        l["TIPO_COBRANCA_CARTEIRA"] = caso.tipoCarteira;
        const auto b = Compor(l, Contexto(QString::fromLatin1(caso.banco)), caso.metodoH ? metodoH : ParametrosBoleto());
        // The bank and the print text are both written to the message, since several cases share
        // the same bank.
        EXPECT_EQ(b.titulo.Carteira, QString::fromLatin1(caso.carteira)) << caso.banco << " " << caso.impressao.toString().toStdString();
    }
}

// With correspondent 320 the payee is the company from the parameters, not the account's name in
// the row. The CNPJ is reduced to digits and padded to 15, the postal code is cut to eight digits
// and the state to two letters, which is why the inputs are one character too long.
TEST(ComposicaoBoleto, PayeeDataOfCorrespondent320AndOfAnUnregistered399)
{
    ParametrosBoleto p;
    p.cedente = QStringLiteral("FRIGORÍFICO MODELO LTDA");
    p.cgc = QStringLiteral("11.222.333/0001-81");
    p.endereco = QStringLiteral("Rod. BR 364, km 5");
    p.cep = QStringLiteral("780050001");
    p.bairro = QStringLiteral("Distrito Industrial");
    p.cidade = QStringLiteral("Cuiabá");
    p.uf = QStringLiteral("MTX");
    QVariantMap l = Linha("341");
    l["IMPRIME_ENDERECO_CEDENTE"] = 1;
    l["ENDERECO_CEDENTE"] = "Rua A,10 - Centro - Cuiabá - MT - CEP: 78005000";
    l["COMPLEMENTO_CEDENTE"] = "78005000 Cuiabá MT";
    ContextoTitulo c = Contexto("341");
    c.bancoCorrespondente = QStringLiteral("320");
    c.observacao = {false, QStringLiteral("Pague em dia."), 0};
    const auto b = Compor(l, c, p);
    // The printed payee address is a field of its own, taken from the row when the flag is set;
    // the structured address below comes from the parameters.
    EXPECT_EQ(b.titulo.Cedente.EnderecoCedente, QStringLiteral("Rua A,10 - Centro - Cuiabá - MT - CEP: 78005000"));
    EXPECT_EQ(b.titulo.Cedente.Nome, QStringLiteral("FRIGORÍFICO MODELO LTDA"));
    EXPECT_EQ(b.titulo.Cedente.NumeroCPFCGC, QStringLiteral("011222333000181"));
    const auto& e = b.titulo.Cedente.Endereco;
    EXPECT_EQ(QStringList({e.Rua, e.CEP, e.Bairro, e.Cidade, e.Estado}),
              QStringList({QStringLiteral("Rod. BR 364, km 5"), QStringLiteral("78005000"), QStringLiteral("Distrito Industrial"),
                           QStringLiteral("Cuiabá"), QStringLiteral("MT")}));
    // Correspondent 320: no blank line before the observation, and the guarantor is printed.
    EXPECT_EQ(b.titulo.Instrucoes, QStringList{QStringLiteral("Pague em dia.")});
    EXPECT_EQ(b.titulo.SacadoAvalista.NumeroCPFCGC, QStringLiteral("11222333000181"));

    // Without the flag no payee address; 399 unregistered takes the account's address and complement.
    l["IMPRIME_ENDERECO_CEDENTE"] = 0;
    l["COBRANCA_REGISTRADA"] = 0;
    // This copy is made after both flags were cleared, so it starts without the payee address and
    // without registration.
    QVariantMap hsbc = l;
    hsbc["CODIGO_BANCO"] = "399";
    const auto semRegistro = Compor(hsbc, Contexto("399"), p);
    EXPECT_TRUE(semRegistro.titulo.Cedente.EnderecoCedente.isEmpty());
    EXPECT_EQ(semRegistro.titulo.Cedente.Endereco.Rua, QStringLiteral("Rua A,10 - Centro - Cuiabá - MT - CEP: 78005000"));
    EXPECT_EQ(semRegistro.titulo.Cedente.Endereco.Complemento, QStringLiteral("78005000 Cuiabá MT"));
    EXPECT_EQ(semRegistro.titulo.Cedente.Nome, QStringLiteral("CONTA MOVIMENTO"));
    // Registration is the only thing changed here, and the account's address disappears again.
    hsbc["COBRANCA_REGISTRADA"] = 1;
    EXPECT_TRUE(Compor(hsbc, Contexto("399"), p).titulo.Cedente.Endereco.Rua.isEmpty());
}

// METODO_B chooses the protest term by value: 1234.50 gives 5 days, while 300.00 gives 20 because
// the limit itself belongs to the longer term. The closing lines are the same on the normal and
// the laser print.
TEST(ComposicaoBoleto, BillingMethodsBAndHFixedLines)
{
    ParametrosBoleto b;
    b.metodoFaturamento = QStringLiteral("METODO_B");
    b.cgc = QStringLiteral("11.222.333/0001-81");
    QVariantMap l = Linha("341");
    l["EMPRESA_LOCAL"] = 1;
    l["CODIGO_CLIENTE_REPRESENTANTE"] = "10/7";
    l["NOTA_SAIDA"] = "005120";
    // The shared end of the list: the company's CNPJ as written in the parameters, three blank
    // lines, then the client and representative code with the note number. NOTA_SAIDA is 005120 in
    // the row and prints as 5120.
    const QStringList fim{QStringLiteral("C.N.P.J./CEDENTE - 11.222.333/0001-81"), QStringLiteral("  "), QStringLiteral("  "),
                          QStringLiteral("  "), QStringLiteral("(10/7) (NF: 5120)")};
    EXPECT_EQ(Compor(l, Contexto("341"), b).titulo.Instrucoes,
              QStringList({QStringLiteral("  "), QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"), QStringLiteral("  ")}) + fim);
    // 300,00 is not above 300; the updated value adds no lines of its own here; the laser print has no protest line.
    l["VALOR"] = "300.00";
    ContextoTitulo atualizado = Contexto("341");
    atualizado.opcaoValor = 2;
    EXPECT_EQ(Compor(l, atualizado, b).titulo.Instrucoes,
              QStringList({QStringLiteral("  "), QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"), QStringLiteral("  ")}) + fim);
    ContextoTitulo laser = Contexto("341");
    laser.laser = true;
    // The laser list keeps one leading blank line; the protest line and the blank after it are
    // both gone.
    EXPECT_EQ(Compor(l, laser, b).titulo.Instrucoes, QStringList{QStringLiteral("  ")} + fim);

    // Method H on bank 107: the daily fine of value × fine, and the pledge line.
    ParametrosBoleto h;
    h.metodoFaturamento = QStringLiteral("METODO_H");
    // The title is issued under bank 237, yet the pledge line still depends on the original code,
    // 107. That code therefore has to remain available after the bank has been replaced.
    const auto bbm = Compor(Linha("107"), Contexto("107"), h);
    EXPECT_EQ(bbm.titulo.Especie, EspecieDocumento::Fatura);
    EXPECT_EQ(bbm.titulo.Instrucoes,
              (QStringList{QStringLiteral("Após o vencimento cobrar R$2.469,00 diários, referentes a mora."),
                           QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.")}));
    ContextoTitulo bbmAtualizado = Contexto("107");
    bbmAtualizado.opcaoValor = 2;
    // With the updated value the line about the daily charge is left out, so the pledge line moves
    // up to first place.
    EXPECT_EQ(Compor(Linha("107"), bbmAtualizado, h).titulo.Instrucoes.first(),
              QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."));
}

// Three states are covered: no financial parameters, parameters that ask for the receipt, and
// parameters that decline it. Only the second prints it, so the mere presence of parameters is not
// enough.
TEST(ComposicaoBoleto, DeliveryReceiptFollowsTheFinancialParameters)
{
    ParametrosBoleto p;
    EXPECT_FALSE(Compor(Linha("341"), Contexto("341"), p).titulo.ImprimeComprovanteEntrega);
    p.temParametrosFinanceiro = true;
    p.imprimeComprovanteEntrega = 1;
    EXPECT_TRUE(Compor(Linha("341"), Contexto("341"), p).titulo.ImprimeComprovanteEntrega);
    p.imprimeComprovanteEntrega = 0;
    EXPECT_FALSE(Compor(Linha("341"), Contexto("341"), p).titulo.ImprimeComprovanteEntrega);
}
