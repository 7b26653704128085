// The demo payments of banks 033, 356, 409, 422 and 745 go through their
// generators as the host's remittance window sends them.
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCitiBank.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoReal.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSafra.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSantander.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoUnibanco.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>

namespace {

// Adds nothing to the fixture; the name only groups the test, which picks a generator for each
// payment itself.
class LeiautesDemo : public RemessaFixture {};

TEST_F(LeiautesDemo, PagamentosDeDemonstracaoSaoEnviados)
{
    // The demo scripts bring their own rows, so those of the fixture have to go first or they
    // could collide.
    EsvaziaTabelas();
    PGconn* conexao = korva::test::Connect();
    const QDir demo(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/demo"));
    // Sorted by name, so the scripts run in a fixed order and later ones can rely on rows of
    // earlier ones.
    for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(demo.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        // PQexec runs a whole script but returns only the last result, so a script must end in a
        // statement without rows to give PGRES_COMMAND_OK.
        PGresult* resultado = PQexec(conexao, arquivo.readAll().constData());
        EXPECT_EQ(PQresultStatus(resultado), PGRES_COMMAND_OK) << nome.toStdString() << PQerrorMessage(conexao);
        PQclear(resultado);
    }
    PQfinish(conexao);
    // Has to follow the scripts, because the parameter row comes from them; it turns the output to
    // the test's own folder.
    Executa(QStringLiteral("UPDATE korva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = '%1'")
                .arg(Diretorio()));

    const struct {
        int pagamento;
        korva::host::RemittanceFn gerador;
        const char* arquivo;
        int linhas;
    } casos[] = {
        {9033, GeraPagamentoEletronicoSantander, "PG180300.TXT", 10},
        {9356, GeraPagamentoEletronicoReal, "PG180301.REM", 9},
        {9409, GeraPagamentoEletronicoUnibanco, "PG180302.REM", 4},
        {9422, GeraPagamentoEletronicoSafra, "PG180303.REM", 4},
        {9745, GeraPagamentoEletronicoCitiBank, "PG180304.REM", 3},
    };
    for (const auto& caso : casos) {
        // The check below compares the full list of dialogs, so messages of the previous payment
        // must be gone.
        dialogos_->ClearShown();
        janela_.Abre(caso.pagamento);
        // The generator takes the address of a window pointer, which needs a variable of its own.
        korva::host::TF_Enviar_Pagamento_Banco* envio = &janela_;
        caso.gerador(&envio, &senha_);
        const QString nome = QString::fromLatin1(caso.arquivo);
        EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Arquivo ") + Caminho(nome) + QStringLiteral(" gerado !")})
            << caso.pagamento;
        EXPECT_EQ(Linhas(nome).size(), caso.linhas) << caso.pagamento;
        // Status E marks the payment as sent.
        EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = %1")
                            .arg(caso.pagamento)),
                  "E");
    }
}

}  // namespace
