// One file per payment: a run locks the payment and checks it is still
// approved before writing, writes under a temporary name, and gives the file
// its name only after the payment is marked sent; any failure before leaves
// the folder as it was and the payment unsent.
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "platform/core/ConexaoPerdida.h"
#include "platform/core/Exceptions.h"
#include "platform/db/SessaoPerdida.h"
#include "src/bankfiles/remessa/ArquivoRemessa.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoEncerrada.h"
#include "tests/support/TestDatabase.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

const QString kNaoGerado = QStringLiteral(" não foi gerado: o pagamento 9001 não pôde ser marcado como enviado.\r");

class EnvioUnico : public RemessaFixture {
protected:
    QString Situacao() { return Valor("SELECT situacao FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001"); }
    QString Contador() { return Valor("SELECT sequencial_paga_eletronico FROM korva_fin.parametro_pagamento_eletronico WHERE sequencial_conta_corrente = 10"); }

    // The payment, its account and the folder exactly as before the run.
    void EsperaNadaEnviado()
    {
        EXPECT_EQ(ArquivosNaPasta(), QStringList{});
        EXPECT_EQ(Situacao(), "A");
        EXPECT_EQ(Contador(), "0");
        EXPECT_EQ(Valor("SELECT coalesce(nome_arquivo, '-') FROM korva_fin.pagamento_eletronico"
                        " WHERE sequencial_pagamento = 9001"),
                  "-");
    }
};

// Two windows list payment 9001; the second sends from its stale list after
// the first sent it.
TEST_F(EnvioUnico, ListaDesatualizadaERecusadaSemSegundoArquivo)
{
    InsereItemTitulo(1);
    JanelaEnvioDeTeste outraJanela{banco_};
    outraJanela.Abre(9001);

    Gera();
    ASSERT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("PG180300.REM")});
    dialogos_->ClearShown();

    korva::host::TF_Enviar_Pagamento_Banco* envio = &outraJanela;
    EXPECT_THROW(GeraPagamentoEletronicoCNAB240(&envio, &senha_), platform::EAbort);
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("O pagamento 9001 já foi enviado no arquivo PG180300. Nenhum arquivo foi gerado.")});
    EXPECT_EQ(dialogos_->Shown()[0].type, platform::ui::mtWarning);
    EXPECT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("PG180300.REM")});
    EXPECT_EQ(Situacao(), "E");
    EXPECT_EQ(Contador(), "1");
}

// Another run holds the payment (its file being written): this one is
// refused at once instead of waiting or writing a second file.
TEST_F(EnvioUnico, PagamentoPresoPorOutraExecucaoERecusado)
{
    InsereItemTitulo(1);
    PGconn* outra = korva::test::Connect();
    PQclear(PQexec(outra, "BEGIN"));
    PGresult* trava = PQexec(outra, "SELECT 1 FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001"
                                    " FOR UPDATE");
    ASSERT_EQ(PQresultStatus(trava), PGRES_TUPLES_OK);
    PQclear(trava);

    GeraEsperandoAbort();
    PQclear(PQexec(outra, "ROLLBACK"));
    PQfinish(outra);

    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral(
                  "O pagamento 9001 está sendo enviado por outro usuário neste momento. Nenhum arquivo foi gerado.")});
    EsperaNadaEnviado();
    EXPECT_FALSE(banco_.InTransaction());
}

// A payment no longer approved (taken back by another user) is not sent.
TEST_F(EnvioUnico, PagamentoQueDeixouDeEstarAprovadoNaoEEnviado)
{
    InsereItemTitulo(1);
    janela_.Abre(9001);
    Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET situacao = 'C'"));
    korva::host::TF_Enviar_Pagamento_Banco* envio = &janela_;
    EXPECT_THROW(GeraPagamentoEletronicoCNAB240(&envio, &senha_), platform::EAbort);
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral(
                                      "O pagamento 9001 não está mais aprovado para envio. Nenhum arquivo foi gerado.")});
    EXPECT_EQ(ArquivosNaPasta(), QStringList{});
    EXPECT_EQ(Contador(), "0");
}

// Marking the payment sent fails after the file was written: nothing is left
// under any name, and nothing of the marking stays.
TEST_F(EnvioUnico, FalhaAoMarcarEnviadoNaoDeixaArquivo)
{
    InsereItemTitulo(1);
    korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_fin.pagamento_eletronico"));
    GeraEsperandoAbort();

    const QString caminho = Caminho(QStringLiteral("PG180300.REM"));
    ASSERT_EQ(dialogos_->Texts().size(), 1);
    EXPECT_EQ(dialogos_->Texts()[0], QStringLiteral("O arquivo ") + caminho + kNaoGerado + falha.Mensagem());
    EXPECT_EQ(dialogos_->Shown()[0].type, platform::ui::mtError);
    EsperaNadaEnviado();
}

// The session ends while the payment is being marked: the file goes, the
// server kept nothing, and the one message is the lost connection's.
TEST_F(EnvioUnico, SessaoEncerradaAoMarcarEnviadoNaoDeixaArquivo)
{
    InsereItemTitulo(1);
    {
        korva::test::EncerramentoInjetado encerramento(QStringLiteral("korva_fin.pagamento_eletronico"));
        janela_.Abre(9001);
        korva::host::TF_Enviar_Pagamento_Banco* envio = &janela_;
        try {
            GeraPagamentoEletronicoCNAB240(&envio, &senha_);
            ADD_FAILURE() << "the run went on";
        } catch (const platform::EConexaoPerdida& erro) {
            EXPECT_EQ(erro.Message(), platform::EConexaoPerdida::Mensagem());
            EXPECT_TRUE(erro.Message().startsWith(QStringLiteral("A conexão com o banco de dados foi perdida.")));
        }
    }
    EXPECT_TRUE(platform::db::SessaoPerdida(banco_));
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
    banco_.Close();
    banco_.Open();
    EsperaNadaEnviado();
}

// The disk refuses the file (full, or past the size the process may write):
// no file under any name, the reason in Portuguese.
TEST_F(EnvioUnico, DiscoQueRecusaOArquivoNaoDeixaArquivo)
{
    struct Caso {
        const char* nome;
        std::function<void(int)> aoCriar;
        QString motivo;
    };
    rlimit limiteOriginal{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limiteOriginal), 0);
    const Caso casos[] = {
        {"disco cheio",
         [](int fd) {
             const int cheio = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
             ASSERT_GE(cheio, 0);
             ::dup2(cheio, fd);
             ::close(cheio);
         },
         QStringLiteral("não há espaço livre no disco")},
        {"tamanho máximo",
         [limiteOriginal](int) {
             rlimit limite = limiteOriginal;
             limite.rlim_cur = 100;
             setrlimit(RLIMIT_FSIZE, &limite);
         },
         QStringLiteral("o arquivo passou do tamanho máximo permitido")},
    };
    const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    InsereItemTitulo(1);
    for (const Caso& caso : casos) {
        dialogos_->ClearShown();
        korva::remessa::TArquivoRemessa::AoCriarParaTeste() = caso.aoCriar;
        GeraEsperandoAbort();
        korva::remessa::TArquivoRemessa::AoCriarParaTeste() = {};
        setrlimit(RLIMIT_FSIZE, &limiteOriginal);

        const QString caminho = Caminho(QStringLiteral("PG180300.REM"));
        ASSERT_FALSE(dialogos_->Texts().isEmpty()) << caso.nome;
        EXPECT_EQ(dialogos_->Texts()[0], QStringLiteral("Erro na gravação do arquivo ") + caminho
                                             + QStringLiteral(":\rErro de E/S ao gravar o arquivo ") + caminho
                                             + QStringLiteral(": ") + caso.motivo)
            << caso.nome;
        EsperaNadaEnviado();
    }
    std::signal(SIGXFSZ, sinalAnterior);
}

// Two processes press "Enviar" on the same payment at the same moment, twenty
// times over: each time exactly one file and one sent payment; the other
// process is refused.
TEST_F(EnvioUnico, DuasExecucoesAoMesmoTempoGeramUmSoArquivo)
{
    InsereItemTitulo(1);
    InsereItemTitulo(2);
    const QString programa = QStringLiteral(KORVA_REMESSA_CONCORRENTE);
    const QString conexao = QString::fromStdString(korva::test::ConnInfo());
    PGconn* barreira = korva::test::Connect();
    for (int rodada = 1; rodada <= 20; ++rodada) {
        SCOPED_TRACE(rodada);
        Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL"));
        Executa(QStringLiteral("UPDATE korva_fin.parametro_pagamento_eletronico SET sequencial_paga_eletronico = 0"));
        for (const QString& arquivo : ArquivosNaPasta())
            QFile::remove(Caminho(arquivo));

        PQclear(PQexec(barreira, "SELECT pg_advisory_lock(4747)"));
        QProcess processos[2];
        for (QProcess& processo : processos)
            processo.start(programa, {conexao});
        // Both wait at the barrier, their lists read: then both go at once.
        for (int espera = 0; espera < 3000; ++espera) {
            if (korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND objid = 4747"
                                        " AND NOT granted AND database = (SELECT oid FROM pg_database"
                                        " WHERE datname = current_database())")
                == "2")
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        PQclear(PQexec(barreira, "SELECT pg_advisory_unlock(4747)"));

        int enviados = 0;
        int recusados = 0;
        for (QProcess& processo : processos) {
            ASSERT_TRUE(processo.waitForFinished(60000));
            const QString saida = QString::fromUtf8(processo.readAllStandardOutput());
            EXPECT_EQ(processo.exitCode(), 0) << saida.toStdString();
            if (saida.contains(QStringLiteral(" gerado !")))
                ++enviados;
            else if (saida.contains(QStringLiteral("ABORT"))
                     && (saida.contains(QStringLiteral("está sendo enviado por outro usuário"))
                         || saida.contains(QStringLiteral("já foi enviado no arquivo PG180300"))))
                ++recusados;
            else
                ADD_FAILURE() << saida.toStdString();
        }
        EXPECT_EQ(enviados, 1);
        EXPECT_EQ(recusados, 1);
        EXPECT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("PG180300.REM")});
        EXPECT_EQ(Situacao(), "E");
        EXPECT_EQ(Contador(), "1");
    }
    PQfinish(barreira);
}

}  // namespace
