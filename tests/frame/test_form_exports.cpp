// A window entry point of the financial library as the host calls it: from
// the loaded library, on the session the host handed over.
#include "host/host_api.h"
#include "tests/support/LoadedLibrary.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

namespace {

using korva::host::FormExportFn;

const QString kPagamento = QStringLiteral("Pagamento Título");

void* Biblioteca() { return korva::test::LoadedLibrary(KORVA_LIBTARQUEL); }

QList<QWidget*> JanelasVisiveis(const QString& titulo)
{
    QList<QWidget*> janelas;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->windowTitle() == titulo && janela->isVisible())
            janelas << janela;
    return janelas;
}

class ExportsDeJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Biblioteca(), nullptr) << dlerror();
        conexao_ = korva::test::Connect();
        auto dbSync = reinterpret_cast<korva::host::DBSyncFn>(dlsym(Biblioteca(), "DBSync"));
        ASSERT_NE(dbSync, nullptr);
        dbSync(nullptr, conexao_, nullptr);
        abre_ = reinterpret_cast<FormExportFn>(dlsym(Biblioteca(), "ex_pagamento_titulo"));
        ASSERT_NE(abre_, nullptr);
    }

    void TearDown() override
    {
        for (QWidget* janela : JanelasVisiveis(kPagamento))
            delete janela;
        PQfinish(conexao_);
    }

    void NaSessao(const char* sql)
    {
        PGresult* resultado = PQexec(conexao_, sql);
        EXPECT_EQ(PQresultStatus(resultado), PGRES_TUPLES_OK) << PQerrorMessage(conexao_);
        PQclear(resultado);
    }

    PGconn* conexao_ = nullptr;
    FormExportFn abre_ = nullptr;
};

}  // namespace

TEST_F(ExportsDeJanela, AModelessWindowStaysOpenAndEachCallOpensAnother)
{
    abre_(nullptr, false);
    // Back from the entry point with the window on the screen.
    const QList<QWidget*> primeira = JanelasVisiveis(kPagamento);
    ASSERT_EQ(primeira.size(), 1);

    abre_(nullptr, false);
    const QList<QWidget*> ambas = JanelasVisiveis(kPagamento);
    ASSERT_EQ(ambas.size(), 2);
    EXPECT_TRUE(ambas.contains(primeira.front()));
}

TEST_F(ExportsDeJanela, AModalWindowIsRefusedWhenTheServersClockIsADayAway)
{
    NaSessao("SELECT set_config('korva.agora', (now() - interval '1 day')::text, false)");
    QString aviso;
    // The library's own warning box, answered as the clerk does.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&aviso] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            aviso = caixa->text();
            caixa->accept();
        }
    });
    timer.start(20);

    abre_(nullptr, true);

    EXPECT_EQ(aviso, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_TRUE(JanelasVisiveis(kPagamento).isEmpty());
    for (QWidget* janela : QApplication::topLevelWidgets())
        EXPECT_NE(janela->windowTitle(), kPagamento) << "the refused window is freed";
    NaSessao("SELECT set_config('korva.agora', '', false)");
}

TEST_F(ExportsDeJanela, TheCustomerChequeWindowOpensOnTheSession)
{
    auto abreCheques = reinterpret_cast<FormExportFn>(dlsym(Biblioteca(), "ex_impressao_cheque_travisol"));
    ASSERT_NE(abreCheques, nullptr);
    const QString titulo = QStringLiteral("Impressão dos Cheques");
    abreCheques(nullptr, false);
    const QList<QWidget*> janelas = JanelasVisiveis(titulo);
    ASSERT_EQ(janelas.size(), 1);
    // Its size fits the smallest screen the windows are made for.
    EXPECT_LE(janelas.front()->width(), 1366);
    EXPECT_LE(janelas.front()->height(), 768);
    for (QWidget* janela : janelas)
        delete janela;
}
