#include "tests/payments/PagamentoFixture.h"
#include "tests/payments/TerminalFalso.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payments/ImpressaoCheque.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>


namespace {

using namespace korva::pagamento;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;
using teste_pagamento::Terminal;

class ImpressaoChequeTest : public teste_pagamento::PagamentoFixture {
protected:
    void SetUp() override
    {
        PagamentoFixture::SetUp();
        Executa(QString::fromUtf8(teste_pagamento::kChequesBase));
    }
};

TEST_F(ImpressaoChequeTest, MarcaEscapeEnviaAsSequenciasEmOrdem)
{
    Terminal impressora;
    Impressao_Cheque(500, {QStringLiteral("TSP"), impressora.Caminho()}, QStringLiteral("Campo Grande"), QStringLiteral("Dourados"));
    EXPECT_EQ(impressora.Le(), QByteArray("\x1b@"
                                          "\x1bmREAL$REAIS$"
                                          "\x1b" "B01"
                                          "\x1bNFazenda Boa Vista$"
                                          "\x1b" "CCampo Grande$"
                                          "\x1b" "D030624"
                                          "\x1bv123456$"));
}

TEST_F(ImpressaoChequeTest, MarcaDesconhecidaOuMovimentoInexistenteNaoImprimem)
{
    Terminal impressora;
    for (const char* marca : {"tsp", "Bematech", "EPSON", ""})
        Impressao_Cheque(500, {QLatin1String(marca), impressora.Caminho()}, QStringLiteral("Campo Grande"), QString());
    Impressao_Cheque(999, {QStringLiteral("TSP"), impressora.Caminho()}, QStringLiteral("Campo Grande"), QString());
    EXPECT_TRUE(impressora.Le().isEmpty());
}

TEST_F(ImpressaoChequeTest, PortaInexistenteFalhaSemCriarArquivo)
{
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(QStringLiteral("ttyCHEQUE"));
    EXPECT_THROW(Impressao_Cheque(500, {QStringLiteral("TSP"), porta}, QStringLiteral("Campo Grande"), QString()),
                 platform::Exception);
    EXPECT_FALSE(QFileInfo::exists(porta));

    // The library families report the port and the failed print; no file either.
    ScriptedDialogs dialogos;
    Impressao_Cheque(500, {QStringLiteral("BEMATECH"), porta}, QString(), QStringLiteral("Dourados"));
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("ERRO ao abrir a Porta ") + porta + QStringLiteral(". Verifique!"),
                                              QStringLiteral("Erro de comunicação com a Impressora. Verifique!")}));
    EXPECT_FALSE(QFileInfo::exists(porta));
}

// Records the library calls and answers with the results the test chose.
class BematechGravado : public BibliotecaBematech {
public:
    int IniciaPorta(const QString& porta) override
    {
        chamadas << QStringLiteral("IniciaPorta ") + porta;
        return resultadoPorta;
    }
    int ImprimeCheque(const QString& banco, const QString& valor, const QString& favorecido, const QString& cidade,
                      const QString& data, const QString& mensagem) override
    {
        chamadas << QStringList{QStringLiteral("ImprimeCheque"), banco, valor, favorecido, cidade, data, mensagem}.join(u'|');
        return resultadoCheque;
    }
    QStringList chamadas;
    int resultadoPorta = 1;
    int resultadoCheque = 1;
};

TEST_F(ImpressaoChequeTest, BematechRecebeValorFormatadoEMostraCadaFalha)
{
    const auto dados = LeDadosCheque(500);
    ASSERT_TRUE(dados.has_value());
    const struct {
        int porta;
        int cheque;
        QStringList mensagens;
    } casos[] = {
        {1, 1, {}},
        {1, 5, {}},
        {1, 0, {QStringLiteral("Erro de comunicação com a Impressora. Verifique!")}},
        {1, -2, {QStringLiteral("Parâmetro Inválido. Verifique!")}},
        {1, -3, {QStringLiteral("Banco não encontrado no arquivo de bancos. Verifique!")}},
        {0, 1, {QStringLiteral("ERRO ao abrir a Porta COM1. Verifique!")}},
    };
    for (const auto& c : casos) {
        BematechGravado biblioteca;
        biblioteca.resultadoPorta = c.porta;
        biblioteca.resultadoCheque = c.cheque;
        ScriptedDialogs dialogos;
        ImpressoraChequeBematech(QStringLiteral("COM1"), biblioteca).Imprime(*dados, QStringLiteral("Dourados"));
        EXPECT_EQ(dialogos->Texts(), c.mensagens) << c.porta << ' ' << c.cheque;
        // The cheque is sent even when the port did not open.
        EXPECT_EQ(biblioteca.chamadas,
                  (QStringList{QStringLiteral("IniciaPorta COM1"),
                               QStringLiteral("ImprimeCheque|033|1.234,56|Fazenda Boa Vista|Dourados|030624|")}));
    }
}

class SchalterGravado : public BibliotecaSchalter {
public:
    void ChangePort(int indice) override { chamadas << QStringLiteral("ChangePort %1").arg(indice); }
    int SendBank(const QString& banco) override { return Grava(QStringLiteral("Bank ") + banco); }
    int SendCity(const QString& cidade) override { return Grava(QStringLiteral("City ") + cidade); }
    int SendDate(int zero, const QString& dia, const QString& mes, const QString& ano) override
    {
        return Grava(QStringLiteral("Date %1 %2 %3 %4").arg(zero).arg(dia, mes, ano));
    }
    int SendName(const QString& favorecido) override { return Grava(QStringLiteral("Name ") + favorecido); }
    int SendValor(const QString& valor) override
    {
        Grava(QStringLiteral("Valor ") + valor);
        return resultadoValor;
    }
    int Grava(const QString& chamada)
    {
        chamadas << chamada;
        return 0;  // only the value's result counts
    }
    QStringList chamadas;
    int resultadoValor = 1;
};

TEST_F(ImpressaoChequeTest, SchalterRecebeCentavosDataBomParaECidadeCortada)
{
    const auto predatado = LeDadosCheque(501);
    ASSERT_TRUE(predatado.has_value());
    SchalterGravado biblioteca;
    ScriptedDialogs dialogos;
    ImpressoraChequeSchalter(QStringLiteral("COM3"), biblioteca)
        .Imprime(*predatado, QStringLiteral("São José do Rio Preto - SP"));
    EXPECT_EQ(biblioteca.chamadas, (QStringList{QStringLiteral("ChangePort 2"), QStringLiteral("Bank 033"),
                                                QStringLiteral("City São José do Rio Pret"),
                                                QStringLiteral("Date 0 15 06 24"), QStringLiteral("Name Fazenda Boa Vista"),
                                                QStringLiteral("Valor 00000000123456")}));
    EXPECT_TRUE(dialogos->Texts().isEmpty());

    SchalterGravado falha;
    falha.resultadoValor = 0;
    ImpressoraChequeSchalter(QStringLiteral("/dev/ttyS9"), falha).Imprime(*LeDadosCheque(500), QStringLiteral("Dourados"));
    EXPECT_EQ(falha.chamadas.first(), QStringLiteral("ChangePort 0"));
    EXPECT_EQ(falha.chamadas.at(3), QStringLiteral("Date 0 03 06 24"));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Erro de comunicação com a Impressora. Verifique!")});
}

TEST_F(ImpressaoChequeTest, FamiliasDeBibliotecaEscrevemSuasChamadasNaPorta)
{
    Terminal impressora;
    Impressao_Cheque(500, {QStringLiteral("BEMATECH"), impressora.Caminho()}, QStringLiteral("Campo Grande"),
                     QStringLiteral("Dourados"));
    EXPECT_EQ(QString::fromLatin1(impressora.Le()),
              QStringLiteral("Bematech_DP_IniciaPorta(") + impressora.Caminho() +
                  QStringLiteral(")\r\nBematech_DP_ImprimeCheque(033;1.234,56;Fazenda Boa Vista;Dourados;030624;)\r\n"));

    Impressao_Cheque(501, {QStringLiteral("SCHALTER"), impressora.Caminho()}, QString(), QStringLiteral("Dourados"));
    EXPECT_EQ(QString::fromLatin1(impressora.Le()),
              QStringLiteral("NSCheq_ChangePort(0)\r\ncmdsSendBank(033)\r\ncmdsSendCity(Dourados)\r\n"
                             "cmdsSendDate(0;15;06;24)\r\ncmdsSendName(Fazenda Boa Vista)\r\n"
                             "cmdsSendValor(00000000123456)\r\n"));
}

TEST(FamiliaChequeTest, MarcaComparadaExatamente)
{
    const std::pair<const char*, FamiliaCheque> casos[] = {
        {"TSP", FamiliaCheque::Escape},       {"BEMATECH", FamiliaCheque::Bematech}, {"SCHALTER", FamiliaCheque::Schalter},
        {"tsp", FamiliaCheque::Nenhuma},      {"TSP ", FamiliaCheque::Nenhuma},     {"Schalter", FamiliaCheque::Nenhuma},
    };
    for (const auto& [marca, familia] : casos)
        EXPECT_EQ(FamiliaDaMarca(QLatin1String(marca)), familia) << marca;
    EXPECT_EQ(IndicePortaSchalter(QStringLiteral("COM1")), 0);
    EXPECT_EQ(IndicePortaSchalter(QStringLiteral("COM4")), 3);
    EXPECT_EQ(IndicePortaSchalter(QStringLiteral("com2")), 0);
}

}  // namespace
