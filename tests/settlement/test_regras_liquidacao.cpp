/*
 * Covers the rules behind the title settlement window: the search criteria and the controls and
 * query blocks each one turns on, date ranges, barcode cutting, refusals with their messages, and
 * the printer name. The functions under test take plain values and return a result or an optional
 * refusal, so the tests need no window or database. Message texts are compared in full, which
 * makes any change of wording, spacing or accent fail here.
 */
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/RegrasLiquidacaoTitulo.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao;

TEST(RegrasLiquidacao, ConvenioSoEntraComParametrosDePdv)
{
    EXPECT_EQ(ItensCriterio(false).size(), 9);
    EXPECT_FALSE(ItensCriterio(false).contains(QStringLiteral("Convênio")));
    // The enum value doubles as the index into the list, so the order of the items and the order
    // of Criterio must change together.
    EXPECT_EQ(ItensCriterio(true).at(int(Criterio::Convenio)), QStringLiteral("Convênio"));
    EXPECT_EQ(ItensCriterio(true).at(int(Criterio::CodigoBarras)), QStringLiteral("Código Barras"));
}

TEST(RegrasLiquidacao, CadaCriterioMostraSeusControlesELigaSeusBlocos)
{
    struct Caso {
        Criterio criterio;
        bool chave, texto, codigo, datas, mes, executar;
        QStringList blocos;
    };
    // Criteria that look up one title by key or text all use the CHAVE block and have no execute
    // button. The broader ones have it, and narrow by month or by dates, not both; the dates bring
    // in the VENCIMENTO block.
    const Caso casos[] = {
        {Criterio::Chave, true, false, false, false, false, false, {"CHAVE"}},
        {Criterio::NumeroTitulo, false, true, false, false, false, false, {"CHAVE"}},
        {Criterio::CodigoBarras, false, true, false, false, false, false, {"CHAVE"}},
        {Criterio::ReferenciaCliente, false, true, false, false, false, false, {"CHAVE"}},
        {Criterio::Cliente, false, false, true, false, true, true, {"CLIENTE"}},
        {Criterio::Representante, false, false, true, false, true, true, {"REPRESENTANTE"}},
        {Criterio::Convenio, false, false, true, true, false, true, {"CONVENIO", "VENCIMENTO"}},
        {Criterio::Periodo, false, false, false, true, false, true, {"VENCIMENTO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.criterio));
        const ControlesCriterio r = ControlesDoCriterio(c.criterio);
        EXPECT_EQ(r.chave, c.chave);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.codigo, c.codigo);
        EXPECT_EQ(r.datas, c.datas);
        EXPECT_EQ(r.mes, c.mes);
        EXPECT_EQ(r.executar, c.executar);
        EXPECT_EQ(r.blocos, c.blocos);
    }
}

TEST(RegrasLiquidacao, PeriodoAoContrarioERecusadoDiaUnicoPassa)
{
    // value_or turns a missing refusal into an empty text, so the comparison fails cleanly instead
    // of reading an empty optional.
    EXPECT_EQ(RecusaPeriodo(QDate(2024, 3, 10), QDate(2024, 3, 9)).value_or(QString()),
              QStringLiteral("Data Inicial não pode ser maior que Data Final !"));
    EXPECT_FALSE(RecusaPeriodo(QDate(2024, 3, 10), QDate(2024, 3, 10)));
}

TEST(RegrasLiquidacao, MesVaiDoPrimeiroAoUltimoDiaNoAnoDaDataBase)
{
    // Just the year of the base date counts, not its month or day: month 2 with a date in November
    // 2024 gives February 2024, whose last day is the 29th because of the leap year.
    EXPECT_EQ(FaixaDoMes(2, QDate(2024, 11, 5)), std::make_pair(QDate(2024, 2, 1), QDate(2024, 2, 29)));
    EXPECT_EQ(FaixaDoMes(12, QDate(2023, 1, 1)), std::make_pair(QDate(2023, 12, 1), QDate(2023, 12, 31)));
}

TEST(RegrasLiquidacao, CorteDoCodigoDeBarras)
{
    // Built from pieces of 25, 11 and 5 characters, so the middle piece begins at character 26,
    // which is index 25.
    const QString codigo = QStringLiteral("2379000000000000000000000" "01234567890" "12345");
    struct Caso {
        QString codigo;
        std::optional<int> posicao, tamanho;
        QString esperado;
    };
    // Outer spaces go before the cut; otherwise the two leading ones would shift it. A cut from 26
    // of size 11 needs 36 characters, so a code of 30 comes back whole, as it does when the
    // position is missing or 0.
    const Caso casos[] = {
        {codigo, 26, 11, codigo.mid(25, 11)},                        // characters 26 to 36
        {QStringLiteral("  ") + codigo + QStringLiteral(" "), 26, 11, codigo.mid(25, 11)},
        {codigo.left(30), 26, 11, codigo.left(30)},                  // too short: whole
        {codigo, std::nullopt, 11, codigo},                          // bank without a cut
        {codigo, 0, 11, codigo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        EXPECT_EQ(CorteCodigoBarras(c.codigo, c.posicao, c.tamanho), c.esperado);
    }
    // Ties the slice used as the expected value above to a literal; without it, a wrong sample
    // code could go unnoticed.
    EXPECT_EQ(codigo.mid(25, 11), QStringLiteral("01234567890"));
    // The bank is read from the first three characters, "237" here; "AB7" is not a number and
    // gives 0.
    EXPECT_EQ(BancoDoCodigoBarras(codigo), 237);
    EXPECT_EQ(BancoDoCodigoBarras(QStringLiteral("AB7123")), 0);
}

TEST(RegrasLiquidacao, Pais5860ExigeUmClienteEUmIndice)
{
    const QString clientes = QStringLiteral("ATENÇÃO: Exístem títulos selecionados que pertencem a mais de um cliente. "
                                            "Por favor selecione apenas títulos do mesmo cliente!\"");
    const QString indices = QStringLiteral("ATENÇÃO: Exístem títulos selecionados que contém índices diferentes. "
                                           "Por favor selecione apenas títulos que contenham o mesmo indice!\"");
    struct Caso {
        std::vector<TituloMarcado> titulos;
        std::optional<QString> esperado;
    };
    // Clients are told apart by the CGC text, not by the number or name in front of it: 1 and 2
    // with the same "111" pass. A blank CGC is skipped, so two blanks cannot clash and the index
    // check decides.
    const Caso casos[] = {
        {{{1, "A", "111", 1}, {2, "B", "111", 1}}, std::nullopt},
        {{{1, "A", "111", 1}, {2, "B", "222", 1}}, clientes},
        {{{1, "A", "", 1}, {2, "B", "222", 1}, {3, "C", "222", 1}}, std::nullopt},  // first CGC found is the one
        {{{1, "A", "111", 1}, {2, "B", "111", 2}}, indices},
        {{{1, "A", "", 1}, {2, "B", "", 2}}, indices},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulos.size());
        EXPECT_EQ(RecusaPais5860(c.titulos), c.esperado);
    }
}

TEST(RegrasLiquidacao, MensagensNasPalavrasDaJanela)
{
    EXPECT_EQ(MensagemNaoAutorizado(QStringLiteral("777")),
              QStringLiteral("Não é permitdo realizar a Liquidação do Título 777 porque a Nota de Saída vinculada a "
                             "ele não está Autorizada!"));
    EXPECT_EQ(MensagemBaixaPendente(123),
              QStringLiteral("Atenção! Operação não permitida! O  título com Chave \"123\" possui uma baixa por "
                             "cancelamento pendente de aprovação."));
    EXPECT_EQ(MensagemViagemAberta(QStringLiteral("777"), QStringLiteral("55")),
              QStringLiteral("Atenção! Não é permitido liquidar o título 777, pois o Fechamento da Viagem do "
                             "Romaneio 55 não foi FECHADO!"));
}

// The result is eight characters wide: "HP" gets six spaces in front, and a longer name keeps its
// first eight characters. An empty name stays empty and is not padded.
TEST(RegrasLiquidacao, ImpressoraPadraoAlinhadaADireitaECortadaEmOito)
{
    EXPECT_EQ(ImpressoraPadrao(QStringLiteral("bematech")), QStringLiteral("bematech"));
    EXPECT_EQ(ImpressoraPadrao(QStringLiteral("bematech_mp4200")), QStringLiteral("bematech"));
    EXPECT_EQ(ImpressoraPadrao(QStringLiteral("HP")), QStringLiteral("      HP"));
    EXPECT_EQ(ImpressoraPadrao(QString()), QString());
}
