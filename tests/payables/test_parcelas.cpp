/*
 * Tests how instalments are generated from a payable title, and how a title's cost split is
 * checked against its value. The pure helpers for number, count and due date are called directly.
 * The database tests insert a source title with Titulo and Custos, build a request with Pedido,
 * run GeraParcelas and read the new rows back with SQL. New titles are told apart by a key above
 * 1000, so the first one expected is 1001. Refusals show up as an EAbort plus a text recorded by
 * ScriptedDialogs, which has to exist before the call that refuses.
 */
#include "tests/payables/ComplementosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payables/ParcelasTitulo.h"
#include "src/payables/RateioTitulo.h"

namespace {

using namespace korva::titulo_pagar;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

struct CasoNumero {
    const char* origem;
    int parcela;
    bool contrato;
    const char* numero;
};

TEST(NumeroParcela, SeparaPrefixoParcelaESufixo)
{
    // The piece after the first separator is the instalment number, and parcela is added to it:
    // 1234-1/3 with 2 gives 1234-3/3. With no separator the prefix is empty but the hyphen is
    // still written, so 1234 becomes -1235. A piece that is not a number, such as A, counts as 0,
    // or as 1 for a contract; an empty piece counts as 1. What follows the number returns after a
    // slash with its own hyphens kept, as in A-2/B-C.
    const CasoNumero casos[] = {
        {"1234-1/3", 1, false, "1234-2/3"}, {"1234-1/3", 2, false, "1234-3/3"}, {"1234", 1, false, "-1235"},
        {"NF10-A", 1, false, "NF10-1"},     {"NF10-A", 2, false, "NF10-2"},     {"NF10-A", 1, true, "NF10-2"},
        {"NF10-", 1, false, "NF10-2"},      {"7/2", 1, false, "7-3"},           {"A-1-B-C", 1, false, "A-2/B-C"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(NumeroParcela(QLatin1String(caso.origem), caso.parcela, caso.contrato), QLatin1String(caso.numero))
            << caso.origem << " " << caso.parcela;
}

TEST(QuantidadeContrato, ArredondaOTotalSobreOValor)
{
    // 1000/300 is 3.33 and gives 3; 1000/400 is exactly 2.5 and goes up to 3. A zero value yields
    // 0 instead of a division by zero.
    EXPECT_EQ(QuantidadeContrato(Decimal(1000), Decimal(300)), 3);
    EXPECT_EQ(QuantidadeContrato(Decimal(1000), Decimal(400)), 3);
    EXPECT_EQ(QuantidadeContrato(Decimal(1000), Decimal(0)), 0);
}

class ParcelasTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    // Leaves the term and the interval at their defaults, which the tests below see as steps of 30
    // days: from 10/06/2024 the due dates are 10/07 and 09/08.
    PedidoParcelas Pedido(qint64 origem, const char* valor, int quantidade)
    {
        PedidoParcelas pedido;
        pedido.sequencialOrigem = origem;
        pedido.valor = Decimal::Parse(QString::fromLatin1(valor));
        pedido.quantidade = quantidade;
        pedido.dataBase = QDate(2024, 6, 10);
        return pedido;
    }

    // The result is lost when GeraParcelas throws, so tests that look at it after a refusal call
    // GeraParcelas themselves. The empty callback lets each instalment through.
    ResultadoParcelas Gera(const PedidoParcelas& pedido)
    {
        ResultadoParcelas resultado;
        GeraParcelas(pedido, [] {}, resultado);
        return resultado;
    }

    // Number, due date, value and origin of the titles after the source, in key order.
    std::string Criados(qint64 depoisDe)
    {
        // string_agg over no rows is NULL, which the tests read as an empty string when nothing
        // was created.
        return Valor(QStringLiteral("SELECT string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY') "
                                    "|| ' ' || valor || ' ' || origem, '; ' ORDER BY sequencial_titulo_pagar) "
                                    "FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar > %1")
                         .arg(depoisDe))
            .toStdString();
    }
};

TEST_F(ParcelasTest, VencimentosDeCadaPrazo)
{
    // The 31st is cut to the last day of a shorter month, but each date is counted from the base
    // and not from the previous instalment, so the second one is back on 31/03 after 28/02.
    // ProjecaoDias adds 2 x 30 = 60 days, giving 01/04, and DataFixa ignores both the number and
    // the interval.
    const QDate janeiro(2025, 1, 31);
    EXPECT_EQ(VencimentoParcela(PrazoParcelas::DiaFixo, janeiro, 1, 0), QDate(2025, 2, 28));
    EXPECT_EQ(VencimentoParcela(PrazoParcelas::DiaFixo, janeiro, 2, 0), QDate(2025, 3, 31));
    EXPECT_EQ(VencimentoParcela(PrazoParcelas::DiaFixo, QDate(2024, 1, 31), 1, 0), QDate(2024, 2, 29));
    EXPECT_EQ(VencimentoParcela(PrazoParcelas::ProjecaoDias, janeiro, 2, 30), QDate(2025, 4, 1));
    EXPECT_EQ(VencimentoParcela(PrazoParcelas::DataFixa, janeiro, 3, 30), janeiro);
}

TEST_F(ParcelasTest, CopiaOTituloComNumeroVencimentoECustos)
{
    Titulo(10, QStringLiteral("1234-1/3"), QStringLiteral("250"));
    Custos(10, {QStringLiteral("150"), QStringLiteral("100")});

    const auto resultado = Gera(Pedido(10, "250", 2));

    EXPECT_EQ(Criados(1000), std::string("1234-2/3 10/07/2024 250.00 D; 1234-3/3 09/08/2024 250.00 D"));
    EXPECT_EQ(resultado.ultimaChave, 1002);
    EXPECT_EQ(CustosDe(1001), QStringLiteral("150 100"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar > 1000 "
                                   "AND codigo_fornecedor = 100 AND sequencial_especie_titulo = 1 "
                                   "AND codigo_empresa = 1 AND usuario_criacao = 'POSTGRES'")),
              QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.custo_titulo_pagar WHERE observacao IS NOT NULL")),
              QStringLiteral("2"));
}

TEST_F(ParcelasTest, ContratoFazUmaParcelaAMenosEAUltimaLevaADiferenca)
{
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    Custos(10, {QStringLiteral("100"), QStringLiteral("200")});
    // The count of 3 includes the source title, so two titles are created. The last one takes what
    // is left of the contract: 1000 - 300 - 300 = 400. Its extra 100 goes to the cost of 200,
    // making the costs 300 and 100.
    auto pedido = Pedido(10, "300", QuantidadeContrato(Decimal(1000), Decimal(300)));
    pedido.contrato = true;
    pedido.valorContrato = Decimal(1000);
    pedido.prazo = PrazoParcelas::DataFixa;

    Gera(pedido);

    EXPECT_EQ(Criados(1000), std::string("C-2 10/06/2024 300.00 D; C-3 10/06/2024 400.00 D"));
    // The difference goes to the largest row, whatever order the rows are read in.
    EXPECT_EQ(CustosDe(1002), QStringLiteral("300 100"));
}

TEST_F(ParcelasTest, UltimaParcelaLevaORestoDaNota)
{
    struct Caso {
        const char* totalNota;
        const char* ultima;
    };
    // The source and the first two copies take 3 x 250 = 750 of the note. A total of 1000 leaves
    // 250 and 1100 leaves 350, while 500 would leave a negative rest, so the last instalment keeps
    // its 250.
    for (const Caso caso : {Caso{"1000", "250.00"}, Caso{"500", "250.00"}, Caso{"1100", "350.00"}}) {
        // Each round reuses key 10 and number N-1, so the old rows must go first. Setting the
        // sequence to 1000 makes the next key 1001 again, which the filter on new titles relies
        // on.
        Executa(QStringLiteral("TRUNCATE korva_fin.titulo_pagar, korva_mat.nota_entrada CASCADE;"
                               "SELECT setval('korva_fin.sq_titulo_pagar', 1000);"
                               "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (5, %1)")
                    .arg(QLatin1String(caso.totalNota)));
        Titulo(10, QStringLiteral("N-1"), QStringLiteral("250"), QStringLiteral("sequencial_nota_entrada = 5"));

        Gera(Pedido(10, "250", 3));

        EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(valor::text, ' ' ORDER BY sequencial_titulo_pagar) "
                                       "FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar > 1000")),
                  QStringLiteral("250.00 250.00 %1").arg(QLatin1String(caso.ultima)))
            << caso.totalNota;
    }
}

TEST_F(ParcelasTest, PrevisaoUsaEmpresaEEmissaoDoDialogoSemResto)
{
    // With this note an ordinary run would give the last of two instalments 1000 - 500 = 500. A
    // forecast leaves it at 250 and marks its titles with origin P instead of D.
    Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (5, 1000)"));
    Titulo(10, QStringLiteral("P-1"), QStringLiteral("250"), QStringLiteral("sequencial_nota_entrada = 5"));
    auto pedido = Pedido(10, "250", 2);
    pedido.previsao = true;
    pedido.empresaLocal = 2;
    pedido.emissao = QDate(2024, 5, 20);

    Gera(pedido);

    EXPECT_EQ(Criados(1000), std::string("P-2 10/07/2024 250.00 P; P-3 09/08/2024 250.00 P"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT DISTINCT codigo_empresa_local || ' ' || data_emissao FROM "
                                   "korva_fin.titulo_pagar WHERE sequencial_titulo_pagar > 1000")),
              QStringLiteral("2 2024-05-20"));

    ScriptedDialogs dialogos;
    pedido.empresaLocal = QVariant();
    EXPECT_THROW(Gera(pedido), platform::EAbort);
    // The company is put back so that the second refusal can come just from the missing issue
    // date. Both refusals happen before any insert, which is why the count stays at the two titles
    // made earlier.
    pedido.empresaLocal = 2;
    pedido.emissao = QDate();
    EXPECT_THROW(Gera(pedido), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("É necessário informar a Empresa Local!  "),
                                              QStringLiteral("É necessário informar data de Emissão!  ")}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar > 1000")),
              QStringLiteral("2"));
}

TEST_F(ParcelasTest, NumeroUsadoParaMasMantemAsParcelasAnteriores)
{
    Titulo(10, QStringLiteral("1234-1/3"), QStringLiteral("250"));
    // Takes the number that the second of the three instalments would get. The first is already
    // stored by then and is not undone, and the third is never tried.
    Titulo(20, QStringLiteral("1234-3/3"), QStringLiteral("250"));
    ScriptedDialogs dialogos;
    ResultadoParcelas resultado;

    EXPECT_THROW(GeraParcelas(Pedido(10, "250", 3), [] {}, resultado), platform::EAbort);

    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Operação não permitida! Já existe um título a pagar com "
                                                            "este mesmo número, fornecedor, espécie e empresa!")});
    EXPECT_EQ(Criados(1000), std::string("1234-2/3 10/07/2024 250.00 D"));
    // The last title really made, not the key drawn for the refused one.
    EXPECT_EQ(resultado.ultimaChave, 1001);
}

TEST_F(ParcelasTest, TituloECustosGravamJuntos)
{
    Titulo(10, QStringLiteral("X-1"), QStringLiteral("300"));
    Custos(10, {QStringLiteral("300"), QStringLiteral("0")});
    // NOT VALID skips the zero cost already stored for the source but still checks new rows. The
    // copy of that cost therefore fails, and the new title must vanish with it.
    Executa(QStringLiteral("ALTER TABLE korva_fin.custo_titulo_pagar ADD CONSTRAINT teste_positivo CHECK (valor > 0) NOT VALID"));
    ResultadoParcelas resultado;
    // A leftover value shows that the key is reset to 0 even when no title gets made.
    resultado.ultimaChave = 99;

    EXPECT_ANY_THROW(GeraParcelas(Pedido(10, "300", 2), [] {}, resultado));
    Executa(QStringLiteral("ALTER TABLE korva_fin.custo_titulo_pagar DROP CONSTRAINT teste_positivo"));

    EXPECT_EQ(Criados(1000), std::string());
    EXPECT_EQ(resultado.ultimaChave, 0);
}

TEST_F(ParcelasTest, RateioDivergenteParaAntesDeCadaParcela)
{
    Titulo(10, QStringLiteral("R-1"), QStringLiteral("300"));
    int verificacoes = 0;
    ResultadoParcelas resultado;
    EXPECT_THROW(GeraParcelas(
                     Pedido(10, "300", 3),
                     [&] {
                         // The callback runs before each instalment, so aborting on its second
                         // call leaves exactly one title. A single check ahead of the loop would
                         // never reach 2.
                         if (++verificacoes == 2)
                             platform::Abort();
                     },
                     resultado),
                 platform::EAbort);
    EXPECT_EQ(Criados(1000), std::string("R-2 10/07/2024 300.00 D"));
}

class RateioTest : public teste_titulo_pagar::ComplementosFixture {};

TEST_F(RateioTest, TotalDoRateioContraOValor)
{
    struct Caso {
        QStringList custos;
        const char* valor;
        const char* especie;
        bool emEdicao;
        const char* mensagem;
    };
    const QString recusa = QStringLiteral("O total do rateio custo ( 99,99 ) não confere com o \n"
                                          "valor do título ( 100,00 ) !");
    // The first split adds up to 99.99 and is refused against 100, while 100.004 is accepted as
    // equal. A zero value, species TIT or a title not being edited turns the check off. No cost
    // rows at all count as a total of 0,00. A null mensagem means no divergence, and "recusa"
    // stands for the shared text above.
    const Caso casos[] = {
        {{"33.33", "33.33", "33.33"}, "100", "DUP", true, "recusa"},
        {{"33.334", "33.335", "33.335"}, "100", "DUP", true, nullptr},
        {{"33.33", "33.33", "33.33"}, "0", "DUP", true, nullptr},
        {{"33.33", "33.33", "33.33"}, "100", "TIT", true, nullptr},
        {{"33.33", "33.33", "33.33"}, "100", "DUP", false, nullptr},
        {{}, "1234567.5", "DUP", true, "O total do rateio custo ( 0,00 ) não confere com o \n"
                                       "valor do título ( 1.234.567,50 ) !"},
    };
    for (const auto& caso : casos) {
        // All the cases put their costs under key 10, so rows left from the previous round would
        // add to the total.
        Executa(QStringLiteral("TRUNCATE korva_fin.custo_titulo_pagar"));
        Custos(10, caso.custos);
        const auto divergencia =
            DivergenciaRateio(TituloEmRateio{caso.emEdicao, 10, QString::fromLatin1(caso.especie), Decimal::Parse(QString::fromLatin1(caso.valor))});
        const QString esperado = !caso.mensagem ? QString()
                                 : QLatin1String(caso.mensagem) == QLatin1String("recusa") ? recusa
                                                                                            : QString::fromUtf8(caso.mensagem);
        EXPECT_EQ(divergencia.value_or(QString()), esperado) << caso.custos.join(QLatin1Char(' ')).toStdString();
    }
}

}  // namespace
