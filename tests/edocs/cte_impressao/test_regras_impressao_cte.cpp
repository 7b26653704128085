// The window-free rules of the freight letters, the DACTE conference and the fuel orders.
#include "src/edocs/cte_impressao/RegrasCartaFrete.h"
#include "src/edocs/cte_impressao/RegrasDacte.h"

#include <gtest/gtest.h>

using namespace korva::edoc::cte_impressao;
using platform::Decimal;

// Checks the printing rules as plain functions: how a selection is split, what a reprint answer
// leads to, which texts a letter carries and how DACTE and fuel order values are worked out. Most
// tests feed small tables of literals and compare results, with no window, database or shared
// state. The printing classes tested elsewhere in this directory show the same wording and
// decisions in their steps.
TEST(RegrasCartaFrete, SelecaoSeparadaPorSituacaoFormaEImpressao)
{
    // The fields are id, number, situation, form and printed before. Form 1 needs situation A,
    // while form 5 passes with D. The last row was printed before and is still refused, so the
    // situation is tested ahead of the printed flag.
    const QList<CTeParaCartaFrete> selecao{
        {1, 12, QStringLiteral("D"), 1, false},  // normal, not authorised: skipped
        {2, 13, QStringLiteral("D"), 5, false},  // FS-DA, not yet authorised: gets its letter
        {3, 14, QStringLiteral("A"), 1, true},   // printed before
        {4, 15, QStringLiteral("A"), 1, false},
        {5, 16, QStringLiteral("C"), 1, true},   // cancelled in normal form: skipped too
    };
    const auto destino = SeparaCTeCartaFrete(selecao);
    // The lists hold ids, while the warnings name CT-e numbers: id 1 is warned about as CT-e 12.
    EXPECT_EQ(destino.primeiraImpressao, (QList<qint64>{2, 4}));
    EXPECT_EQ(destino.reimpressao, (QList<qint64>{3}));
    EXPECT_EQ(destino.avisos,
              (QStringList{QStringLiteral("O CT-e 12 Não esta com situação Autorizada! Por favor Verifique."),
                           QStringLiteral("O CT-e 16 Não esta com situação Autorizada! Por favor Verifique.")}));
}

TEST(RegrasCartaFrete, PerguntaListaOsNumerosNaOrdem)
{
    EXPECT_EQ(PerguntaReimpressao({12, 7}),
              QStringLiteral("Carta Frete  Nº [12, 7] já impressa.\rDeseja reimprimir?"));
    // A single number stands without the brackets that enclose several.
    EXPECT_EQ(ListaNumerosCartas({5}), QStringLiteral("5"));
}

TEST(RegrasCartaFrete, RespostasDaReimpressao)
{
    // A user without permission gets the same outcome as yes with draft in the table below:
    // printed, without value, not recorded.
    const auto semPermissao = DecideSemPermissao();
    EXPECT_TRUE(semPermissao.imprime);
    EXPECT_TRUE(semPermissao.semValor);
    EXPECT_FALSE(semPermissao.registraEmissoes);

    // Each row is the answer, the draft box and then the three expected results. After a no the
    // box makes no difference. After a yes, exactly one of without value and recorded is true.
    const struct {
        bool sim, rascunho, imprime, semValor, registra;
    } casos[] = {
        {false, true, false, false, false},
        {false, false, false, false, false},
        {true, true, true, true, false},
        {true, false, true, false, true},
    };
    for (const auto& c : casos) {
        const auto d = DecideResposta(c.sim, c.rascunho);
        EXPECT_EQ(d.imprime, c.imprime) << c.sim << c.rascunho;
        EXPECT_EQ(d.semValor, c.semValor) << c.sim << c.rascunho;
        EXPECT_EQ(d.registraEmissoes, c.registra) << c.sim << c.rascunho;
    }
}

TEST(RegrasCartaFrete, TextosComESemCIOT)
{
    const auto comCiot = TextosPorCIOT(QStringLiteral("123456789012"));
    EXPECT_EQ(comCiot.titulo, QStringLiteral("CONTRATO DE TRANSPORTES"));
    EXPECT_EQ(comCiot.label278, QStringLiteral("RODOVIÁRIO DE BENS"));
    // value(2) is the third line and gives an empty string when the memo is shorter, so a missing
    // line fails the comparison instead of reading out of range.
    EXPECT_EQ(comCiot.memo3.value(2), QStringLiteral("REGISTRO NO CIOT: 123456789012"));
    EXPECT_EQ(comCiot.memo1, comCiot.memo3);
    EXPECT_EQ(comCiot.memo2, comCiot.memo3);

    // Spaces alone count as no CIOT.
    const auto semCiot = TextosPorCIOT(QStringLiteral("  "));
    EXPECT_EQ(semCiot.titulo, QStringLiteral("CARTA FRETE"));
    EXPECT_TRUE(semCiot.label278.isEmpty());
    EXPECT_EQ(semCiot.memo2, (QStringList{QStringLiteral("A T E N Ç Ã O"),
                                          QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")}));
    EXPECT_EQ(semCiot.memo3.value(2), QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO"));
    EXPECT_EQ(semCiot.memo1.value(2), QStringLiteral("PLACA E DADOS DO MOTORISTA"));
}

// Each copy's memo, line by line as the letter prints it.
TEST(RegrasCartaFrete, MemosDasTresViasLinhaALinha)
{
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    const QStringList ciot{atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                           QStringLiteral("REGISTRO NO CIOT: 55")};
    // With a CIOT all three copies carry the same memo; without one each copy has its own, and the
    // second has two lines instead of three.
    const auto com = TextosPorCIOT(QStringLiteral("55"));
    const auto sem = TextosPorCIOT(QString());
    const struct {
        QStringList obtido, esperado;
    } casos[] = {
        {com.memo1, ciot},
        {com.memo2, ciot},
        {com.memo3, ciot},
        {sem.memo1, {atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
                     QStringLiteral("PLACA E DADOS DO MOTORISTA")}},
        {sem.memo2, {atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")}},
        {sem.memo3, {atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
                     QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado) << c.esperado.join(u'|').toStdString();
}

TEST(RegrasCartaFrete, CabecalhoRetiradoSomenteSemCIOT)
{
    // When the first argument is false the header stays as designed. When it is true the CIOT
    // decides: 99 shows the header, an empty one hides it.
    EXPECT_EQ(VisibilidadeCabecalho(false, QString()), CabecalhoCartaFrete::ComoDesenhado);
    EXPECT_EQ(VisibilidadeCabecalho(true, QStringLiteral("99")), CabecalhoCartaFrete::Visivel);
    EXPECT_EQ(VisibilidadeCabecalho(true, QString()), CabecalhoCartaFrete::Oculto);
    EXPECT_FALSE(TituloVisivel(true));
    EXPECT_TRUE(TituloVisivel(false));
}

TEST(RegrasDacte, TarifaPorUnidade)
{
    // Quantities are summed per unit, and unit 01 is divided by 1000 first: 20000 becomes 20, and
    // 1000 / 20 = 50. Two loads of 10000 also make 20 and give 50, not 100 twice. With mixed units
    // each has its own quotient and these are added: 1000 / 20 + 1000 / 10 = 150.
    const struct {
        const char* total;
        QList<CargaCTe> cargas;
        const char* tarifa;
    } casos[] = {
        {"1000.00", {{QStringLiteral("01"), Decimal::Parse(u"20000")}}, "50"},
        {"1000.00", {{QStringLiteral("01"), Decimal::Parse(u"10000")}, {QStringLiteral("01"), Decimal::Parse(u"10000")}}, "50"},
        {"1000.00", {{QStringLiteral("02"), Decimal::Parse(u"20")}}, "50"},
        {"1000.00", {{QStringLiteral("01"), Decimal::Parse(u"20000")}, {QStringLiteral("02"), Decimal::Parse(u"10")}}, "150"},
        {"1000.00", {{QStringLiteral("01"), Decimal::Parse(u"0")}}, "0"},       // zero quantity gives 0
        {"1000.00", {{QStringLiteral("03"), Decimal::Parse(u"20")}}, "0"},      // other units left out
        {"1000.00", {}, "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TarifaDacte(Decimal::Parse(QString::fromLatin1(c.total)), c.cargas), Decimal::Parse(QString::fromLatin1(c.tarifa)))
            << c.tarifa;
}

TEST(RegrasDacte, PaginasDocumentosEVeiculos)
{
    // The number after the slash is the running page, not a total.
    EXPECT_EQ(RotuloPaginaDacte(1), QStringLiteral("1/1"));
    EXPECT_EQ(RotuloPaginaDacte(2), QStringLiteral("1/2"));

    const QString chave = QStringLiteral("35240112345678000190550010000001231000001230");
    const auto comChave = DescreveDocumento(chave);
    // The NF number is cut from digits 26 to 34 of the 44-digit key, and its leading zeros stay.
    EXPECT_EQ(comChave.descricao, QStringLiteral("CHAVE: ") + chave + QStringLiteral(" NF 000000123"));
    EXPECT_EQ(comChave.tipo, QStringLiteral("NFe"));
    const auto semChave = DescreveDocumento(QString());
    EXPECT_TRUE(semChave.descricao.isEmpty());
    EXPECT_EQ(semChave.tipo, QStringLiteral("NF"));

    // The repeated CAV0001 is dropped and type 03 goes ahead of type 00, so the input's first row
    // ends up last.
    const auto ordem = OrdenaVeiculos({{QStringLiteral("00"), QStringLiteral("REB1234")},
                                       {QStringLiteral("03"), QStringLiteral("CAV0001")},
                                       {QStringLiteral("03"), QStringLiteral("CAV0001")}});
    ASSERT_EQ(ordem.size(), 2);
    EXPECT_EQ(ordem[0].placa, QStringLiteral("CAV0001"));
    EXPECT_EQ(TipoVeiculo(ordem[0].tipoRodado), QStringLiteral("Tração"));
    EXPECT_EQ(TipoVeiculo(ordem[1].tipoRodado), QStringLiteral("Reboque"));
    EXPECT_EQ(DescricaoRodado(QStringLiteral("03")), QStringLiteral("Cavalo Mecânico"));
    EXPECT_EQ(DescricaoRodado(QStringLiteral("00")), QStringLiteral("Não Aplicável"));
}

TEST(RegrasDacte, OrdensDeAbastecimento)
{
    // With the first argument true the quantity is left out of the text, here a zero.
    EXPECT_EQ(QuantidadeAbastecimento(true, Decimal(0)), QStringLiteral("COMPLETAR O TANQUE"));
    // A decimal comma is used and the trailing zero is dropped: 150.50 prints as 150,5.
    EXPECT_EQ(QuantidadeAbastecimento(false, Decimal::Parse(u"150.50")), QStringLiteral("150,5 LITROS"));
    // Three orders: the line after the first and the third.
    EXPECT_TRUE(LinhaDivisoriaAposLinha(1));
    EXPECT_FALSE(LinhaDivisoriaAposLinha(2));
    EXPECT_TRUE(LinhaDivisoriaAposLinha(3));
}
