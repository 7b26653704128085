/*
 * Checks the settlement cash register from two sides: the text of its authentication lines and the
 * rows those lines leave in korva_fin.caixa_financeira. The formatting tests start from Exemplo()
 * and change single fields, so an expected string differs just where that field sits. The database
 * tests run on CaixaTeste, whose SetUp empties the tables, and they seed rows through Linha and
 * read them back through Estado or plain SQL. Register writes take a Transaction, which the test
 * commits before it looks at the rows.
 */
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/settlement/CaixaLiquidacao.h"
#include "src/settlement/ImpressoraAutenticacao.h"
#include "tests/receivables/TituloReceberFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace korva::liquidacao;
using platform::Decimal;

namespace {

// Kept apart from the letters that follow it: a hex escape takes in further hex digits, so
// "\x1ba1" in one literal would be a single character and not ESC, a, 1.
const QString kEsc = QStringLiteral("\x1b");

// The numbers are shorter than their columns so that the zero fill shows: 345 prints as 0000345,
// 42 as 042, 15 as 000015 and 9876 as 0009876.
CamposAutenticacao Exemplo()
{
    CamposAutenticacao c;
    c.empresa = 1;
    c.transacao = 345;
    c.numero = 42;
    c.data = QDate(2024, 3, 5);
    c.usuario = QStringLiteral("CAIXA01");
    c.cliente = 15;
    c.titulo = 9876;
    c.valor = Decimal::Parse(u"1234.5");
    c.tipo = QStringLiteral("+");
    return c;
}

TEST(LinhaAutenticacao, SaiByteAByteComoAutenticada)
{
    // Column by column: company in 2 digits, transaction in 7, number in 3 and a bar, date as
    // ddMMyyyy, user filled to 10, client in 6 and a bar, title in 7, amount right-aligned in 14
    // with its $ sign, then the type.
    const QString esperada = kEsc + QChar(15) + QStringLiteral("01") + QStringLiteral("0000345") +
                             QStringLiteral("042|") + QStringLiteral("05032024") + QStringLiteral("CAIXA01   ") +
                             QStringLiteral("000015|") + QStringLiteral("0009876") + QStringLiteral("      $1234,50") +
                             QStringLiteral("+") + kEsc + QStringLiteral("P");
    EXPECT_EQ(LinhaAutenticacao(Exemplo()), esperada);
    QString repetida = esperada;
    // The line ends in type, ESC, P, so the third character from the end is the type; a repetition
    // differs from the first line there and nowhere else.
    repetida[repetida.size() - 3] = u'*';
    EXPECT_EQ(LinhaRepetida(Exemplo()), repetida);
}

TEST(LinhaAutenticacao, CamposLongosOuCurtos)
{
    struct Caso {
        const char* nome;
        void (*muda)(CamposAutenticacao&);
        QString contem;
    };
    // Text and numbers overflow differently: the user is cut at 10 characters, while a number
    // keeps its digits and pushes the rest right, as 12345 in the 3-digit column does. The amount
    // is printed with two decimals and no thousands mark. Each fragment includes neighbouring
    // columns, so a shifted field fails too.
    const Caso casos[] = {
        {"usuario cortado em 10", [](CamposAutenticacao& c) { c.usuario = QStringLiteral("OPERADORDECAIXA"); },
         QStringLiteral("05032024OPERADORDE000015|")},
        {"numero maior que a mascara", [](CamposAutenticacao& c) { c.numero = 12345; },
         QStringLiteral("000034512345|")},
        {"transacao maior que a mascara", [](CamposAutenticacao& c) { c.transacao = 123456789; },
         QStringLiteral("01123456789042|")},
        {"valor zero", [](CamposAutenticacao& c) { c.valor = Decimal(); }, QStringLiteral("0009876         $0,00+")},
        {"valor sem milhar", [](CamposAutenticacao& c) { c.valor = Decimal::Parse(u"1234567.891"); },
         QStringLiteral("0009876   $1234567,89+")},
    };
    for (const Caso& caso : casos) {
        CamposAutenticacao c = Exemplo();
        caso.muda(c);
        EXPECT_TRUE(LinhaAutenticacao(c).contains(caso.contem)) << caso.nome << ": " << LinhaAutenticacao(c).toStdString();
    }
}

TEST(LinhaAutenticacao, ImpressaoCabecalhoEOperacao)
{
    const QString linha = LinhaAutenticacao(Exemplo());
    // The second argument gets an extra x so that swapping the two copies would fail: the first
    // goes between a1 and the carriage return, the second after a0.
    EXPECT_EQ(ImpressaoAutenticacao(linha, linha + u'x'),
              kEsc + "y0" + kEsc + "a1" + linha + "\r" + QChar(3) + kEsc + "a0" + linha + "x\n");
    EXPECT_EQ(LinhaCabecalhoCaixa(QStringLiteral("12345"), QDateTime(QDate(2024, 3, 5), QTime(9, 7))),
              kEsc + "PCAIXA: 12345            05/03/2024 09:07\n");
    // The account as the column may hold it: trimmed before the fill.
    EXPECT_EQ(LinhaCabecalhoCaixa(QStringLiteral(" 12345   "), QDateTime(QDate(2024, 3, 5), QTime(21, 7))),
              kEsc + "PCAIXA: 12345            05/03/2024 21:07\n");
    // Character 64 is '@', so the reset is ESC @ followed by the same y0 command that opens
    // ImpressaoAutenticacao.
    EXPECT_EQ(controle::kReset, kEsc + QChar(64) + kEsc + "y0");
    // An opening belongs to no transaction, client or title, hence the zeros.
    CamposAutenticacao c = Exemplo();
    c.transacao = 0;
    c.cliente = 0;
    c.titulo = 0;
    c.tipo = QStringLiteral("A");
    const QString tracos = kEsc + "P" + QString(40, u'-') + "\n";
    const QString operacao = LinhaOperacaoCaixa(QStringLiteral("**** ABERTURA LOCAL DE CAIXA ****"), c);
    EXPECT_TRUE(operacao.startsWith(tracos + "   **** ABERTURA LOCAL DE CAIXA ****\n" + kEsc + QChar(15)));
    // The authentication line closes with its own ESC P and tracos opens with another, so the two
    // stand next to each other.
    EXPECT_TRUE(operacao.endsWith(u'A' + kEsc + "P" + tracos));
}

TEST(ChaveImpressao, SoEscolaExigeBematech)
{
    EXPECT_FALSE(AutenticaDocumento(false, QStringLiteral("FRIG"), QStringLiteral("bematech")));
    EXPECT_TRUE(AutenticaDocumento(true, QStringLiteral("FRIG"), QString()));
    EXPECT_TRUE(AutenticaDocumento(true, QStringLiteral("ESCO"), QStringLiteral("bematech")));
    EXPECT_FALSE(AutenticaDocumento(true, QStringLiteral("ESCO"), QStringLiteral("Bematech")));
    // left(7) drops the last letter: a prefix of the printer name is not enough, just as a
    // different capital is not. The comparison matters for "ESCO" alone; "FRIG" passes with an
    // empty name.
    EXPECT_FALSE(AutenticaDocumento(true, QStringLiteral("ESCO"), QStringLiteral("bematech")
                                                                     .left(7)));
}

// The installation's printer aimed at a device path: bytes appended in
// Windows-1252; a missing device is the communication error, no file made.
TEST(ImpressoraDaInstalacao, DispositivoEmWindows1252)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("autenticacao.prn"));
    // The variable is changed again below and the next ImpressoraDaInstalacao() has to follow it,
    // so its value must not be kept from an earlier call.
    qputenv("KORVA_IMPRESSORA_AUTENTICACAO", arquivo.toLocal8Bit());
    ImpressoraDaInstalacao()->Imprime(QStringLiteral("Ação") + kEsc + "P");
    ImpressoraDaInstalacao()->Imprime(QStringLiteral("2"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Seven bytes: each accented letter takes one in Windows-1252, where UTF-8 would need two. The
    // final 2 comes from the second print and shows that the device is not truncated.
    EXPECT_EQ(f.readAll(), QByteArray("A\xe7\xe3o\x1bP2", 7));

    qputenv("KORVA_IMPRESSORA_AUTENTICACAO", "/dev/korva-sem-impressora");
    EXPECT_THROW(ImpressoraDaInstalacao()->Imprime(QStringLiteral("x")), ErroImpressora);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/dev/korva-sem-impressora")));
    // The environment belongs to the process, so a value left here would reach the tests that run
    // later.
    qunsetenv("KORVA_IMPRESSORA_AUTENTICACAO");
}

// Account 10 (12345) of company 1 with a transfer history and a settlement
// transaction 345 on it.
class CaixaTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // History 7 may be used for transfers and 8 may not; the transfer test needs one of each.
        // The fiscal periods are emptied because that test also closes one.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.caixa_financeira, korva_fin.transacao_liquidacao, korva_fin.transferencia_bancaria,
         korva_fin.historico_bancario, korva_fis.apuracao_icms CASCADE;
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, transferencia) VALUES
    (7, 'Transferência entre contas', 1), (8, 'Depósito', 0);
)SQL"));
    }

    // Writes a row straight to the table, past CaixaLiquidacao, so a test can set up any register
    // history. The key comes from the sequence, which makes key order the order of the calls.
    void Linha(const char* tipo, const char* valor, int sequencial)
    {
        Executa(QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, "
                               "valor, tipo, linha_impressa, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), "
                               "10, %1, '%2', 'x', %3)")
                    .arg(QLatin1String(valor), QLatin1String(tipo))
                    .arg(sequencial));
    }

    korva::registros::EstadoCaixa Estado() { return CaixaLiquidacao(korva::BancoCompartilhado()).Caixa().Estado(10); }
};

TEST_F(CaixaTeste, EstadoSaldoEUltimoNumeroDasLinhas)
{
    EXPECT_EQ(Estado().situacao, QStringLiteral("F"));
    EXPECT_EQ(Estado().ultimoSequencial, 0);
    Linha("A", "0", 0);
    Linha("+", "100", 5);
    Linha("C", "0", 0);
    Linha("-", "30", 6);
    Linha("*", "100", 5);
    Linha("P", "70", 0);
    // The balance is 0 + 100 - 30 = 70: the repetition "*" does not count its 100 again. The last
    // number stays 6 although later rows carry 5 and 0.
    auto e = Estado();
    EXPECT_EQ(e.situacao, QStringLiteral("A"));
    EXPECT_EQ(e.saldo, Decimal::Parse(u"70"));
    EXPECT_EQ(e.ultimoSequencial, 6);
    Linha("F", "70", 6);
    e = Estado();
    EXPECT_EQ(e.situacao, QStringLiteral("F"));
    EXPECT_EQ(e.saldo, Decimal());
    // A new opening starts its numbers again.
    Linha("A", "0", 0);
    EXPECT_EQ(Estado().ultimoSequencial, 0);
}

TEST_F(CaixaTeste, TitulosNumeradosSobATravaDaConta)
{
    Linha("A", "0", 0);
    Linha("+", "10", 41);
    CaixaLiquidacao caixa(korva::BancoCompartilhado());
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        // The header row "C" carries number 0 and takes none from the series, so the titles follow
        // 41 with 42, 43 and 44.
        caixa.RegistraCabecalho(t, 10, QStringLiteral("12345"), QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        for (qint64 titulo : {1, 2, 3}) {
            CamposAutenticacao c = Exemplo();
            c.titulo = titulo;
            const Autenticacao a = caixa.AutenticaTitulo(t, 10, c);
            EXPECT_EQ(a.numero, 41 + titulo);
            EXPECT_EQ(a.linha, a.linhaGravada);
        }
        t.Commit();
    }
    EXPECT_EQ(Valor("SELECT string_agg(tipo || sequencial || ':' || valor, ' ' ORDER BY id_caixa_financeira) "
                    "FROM korva_fin.caixa_financeira WHERE tipo <> 'A' AND sequencial <> 41"),
              QStringLiteral("C0:0.00 +42:1234.50 +43:1234.50 +44:1234.50"));
    EXPECT_EQ(Valor("SELECT usuario FROM korva_fin.caixa_financeira WHERE tipo = 'C'"), QStringLiteral("POSTGRES"));

    // A repetition keeps the number and stores "*".
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        CamposAutenticacao c = Exemplo();
        // The last argument marks the repetition. The number stays the 42 already in the fields,
        // and the paper still shows "+" while the stored line and row show "*".
        const Autenticacao a = caixa.RegistraTitulo(t, 10, c, true);
        EXPECT_TRUE(a.linhaGravada.endsWith(QStringLiteral("*") + kEsc + "P"));
        EXPECT_TRUE(a.linha.endsWith(QStringLiteral("+") + kEsc + "P"));
        t.Commit();
    }
    EXPECT_EQ(Valor("SELECT tipo || sequencial FROM korva_fin.caixa_financeira ORDER BY id_caixa_financeira DESC LIMIT 1"),
              QStringLiteral("*42"));
}

// While another cashier's transaction holds the account, no number is handed
// out; once it commits, the next one follows its number.
TEST_F(CaixaTeste, DoisCaixasNuncaDividemUmNumero)
{
    Linha("A", "0", 0);
    PGconn* outro = korva::test::Connect();
    PQclear(PQexec(outro, "BEGIN"));
    // The lock is taken inside the other connection's open transaction and lasts until its COMMIT.
    PQclear(PQexec(outro, "SELECT pkg_caixa_financeira.trava(10)"));
    PQclear(PQexec(outro, "INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, "
                          "tipo, linha_impressa, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), 10, 1, '+', 'x', 1)"));
    CaixaLiquidacao caixa(korva::BancoCompartilhado());
    // Both connections are driven by this one thread, so without a timeout ProximoNumero would
    // wait for a COMMIT that could not come.
    NaSessao(QStringLiteral("SET lock_timeout = '300ms'"));
    {
        // This transaction needs its own scope: PostgreSQL accepts no further queries in a
        // transaction after one has failed.
        platform::db::Transaction t(korva::BancoCompartilhado());
        EXPECT_ANY_THROW(caixa.ProximoNumero(t, 10));
    }
    PQclear(PQexec(outro, "COMMIT"));
    PQfinish(outro);
    platform::db::Transaction t(korva::BancoCompartilhado());
    EXPECT_EQ(caixa.ProximoNumero(t, 10), 2);
    NaSessao(QStringLiteral("SET lock_timeout = 0"));
}

TEST_F(CaixaTeste, TransferenciaReaberturaEPeriodoFiscal)
{
    CaixaLiquidacao caixa(korva::BancoCompartilhado());
    korva::registros::TransferenciaCaixa tr{QStringLiteral("12345"), QStringLiteral("999"), 7, QStringLiteral("D1"),
                                            QString(50, u'c'), Decimal::Parse(u"25.5"), 1};
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        caixa.Caixa().Transferencia(t, tr);
        t.Commit();
    }
    // The account numbers became keys, 12345 to 10 and 999 to 12, and the 50-character complement
    // was cut to 40.
    EXPECT_EQ(Valor("SELECT sequencial_conta_origem || '>' || sequencial_conta_destino || ' ' || valor || ' ' || tipo || ' ' "
                    "|| length(complemento) FROM korva_fin.transferencia_bancaria"),
              QStringLiteral("10>12 25.50 1 40"));
    // A history not offered for transfers is refused, nothing written.
    tr.historico = 8;
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        EXPECT_ANY_THROW(caixa.Caixa().Transferencia(t, tr));
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.transferencia_bancaria"), QStringLiteral("1"));

    // A transaction made while the cash is open belongs to that opening; the
    // total closing closes it; the reopening gives it back.
    Linha("A", "0", 0);
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, codigo_empresa, "
                           "sequencial_conta_corrente, data) VALUES (345, 1, 10, DATE '2024-03-05')"));
    Linha("F", "0", 3);
    // Neither statement names these two columns; the database fills them in. The table holds just
    // the opening and the closing row, so min and max are their keys.
    EXPECT_EQ(Valor("SELECT id_caixa_abertura || '/' || id_caixa_fechamento FROM korva_fin.transacao_liquidacao"),
              Valor("SELECT min(id_caixa_financeira) || '/' || max(id_caixa_financeira) FROM korva_fin.caixa_financeira"));
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        caixa.Caixa().Reabre(t, 345);
        t.Commit();
    }
    EXPECT_EQ(Estado().situacao, QStringLiteral("A"));
    // Number 3 was carried by the closing row alone, so the reopened register must not lose it.
    EXPECT_EQ(Estado().ultimoSequencial, 3);
    EXPECT_EQ(Valor("SELECT coalesce(id_caixa_fechamento::text, 'aberta') FROM korva_fin.transacao_liquidacao"),
              QStringLiteral("aberta"));

    // March 2024 is closed for company 1: 5 March falls inside and is refused, 1 April is the
    // first day past it.
    Executa(QStringLiteral("INSERT INTO korva_fis.apuracao_icms VALUES (1, 1, DATE '2024-03-01', DATE '2024-03-31', "
                           "DATE '2024-04-10')"));
    platform::db::Transaction t(korva::BancoCompartilhado());
    EXPECT_ANY_THROW(ConfereFechamentoFiscal(t, 1, QDateTime(QDate(2024, 3, 5), QTime()), 345));
    platform::db::Transaction t2(korva::BancoCompartilhado());
    EXPECT_NO_THROW(ConfereFechamentoFiscal(t2, 1, QDateTime(QDate(2024, 4, 1), QTime()), 345));
}

}  // namespace
