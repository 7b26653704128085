#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payments/ImpressaoCheque.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace korva::pagamento;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

// A pseudo-terminal standing for the printer: the code writes to its slave
// path, the test reads what arrived at the master, byte for byte.
class Terminal {
public:
    Terminal()
    {
        mestre_ = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(mestre_);
        unlockpt(mestre_);
        caminho_ = QString::fromLocal8Bit(ptsname(mestre_));
        // Kept open and raw, so bytes pass untouched and none is lost when the printer side closes.
        escravo_ = ::open(ptsname(mestre_), O_RDWR | O_NOCTTY);
        termios modo{};
        tcgetattr(escravo_, &modo);
        cfmakeraw(&modo);
        tcsetattr(escravo_, TCSANOW, &modo);
    }
    ~Terminal()
    {
        ::close(escravo_);
        ::close(mestre_);
    }
    const QString& Caminho() const { return caminho_; }
    QByteArray Le()
    {
        QByteArray lido;
        pollfd p{mestre_, POLLIN, 0};
        while (::poll(&p, 1, 200) > 0 && (p.revents & POLLIN)) {
            char bloco[512];
            const ssize_t n = ::read(mestre_, bloco, sizeof bloco);
            if (n <= 0)
                break;
            lido.append(bloco, n);
        }
        return lido;
    }

private:
    int mestre_ = -1;
    int escravo_ = -1;
    QString caminho_;
};

class ImpressaoChequeTest : public teste_pagamento::PagamentoFixture {
protected:
    void SetUp() override
    {
        PagamentoFixture::SetUp();
        // Movement 500 of 03/06/2024 and a post-dated one, 501, good for 15/06/2024.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.banco (codigo_banco, nome, digito_impressora_cheque) VALUES (33, 'Santander', '01');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 33, '1234');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta)
VALUES (1, 1, 1, '98765');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
    documento, valor, nominal, data_vencimento) VALUES
    (500, 1, DATE '2024-06-03', 'CHE', '000123', 1234.56, 'Fazenda Boa Vista', NULL),
    (501, 1, DATE '2024-06-03', 'CHE', '000124', 1234.56, 'Fazenda Boa Vista', DATE '2024-06-15');
)SQL"));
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
