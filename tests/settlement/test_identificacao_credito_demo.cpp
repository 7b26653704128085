// "Identificação de Créditos" as the host's form opens it, on the demo rows
// loaded as on a new installation: today's credits in each situation, the
// situation boxes, and "Por &Título / Cheque" opening the identification by
// title or cheque on the list's filter.
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/frame/host_windows/JanelasIdentificacaoCredito.h"
#include "src/settlement/U_Identificacao_Credito.h"
#include "src/settlement/U_Identificacao_Credito_Por_Titulo.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace platform::ui;

namespace {

// Runs against the demo rows, which are loaded once for the suite. Each test then gets a
// connection of its own, so session settings don't pass from one test to the next.
class IdentificacaoCreditoDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // This connection serves the load alone and is closed at once. A failed load is reported
        // by EXPECT, which doesn't stop the suite.
        PGconn* conexao = korva::test::Connect();
        EXPECT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
    }

    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        // Data_Base() must have the handle before the two CALLs below, which go through it and
        // have to run on the connection the windows will use.
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        Data_Base().Execute(QStringLiteral("CALL pkg_korva.set_empresa(1)"));
    }

    void TearDown() override
    {
        // LibExit comes before PQfinish, so the connection is still open while the frame shuts
        // down.
        frame::LibExit();
        PQfinish(conexao_);
    }

    // The keys listed, in key order.
    static QList<qint64> Creditos(TF_Identificacao_Credito& j)
    {
        QList<qint64> chaves;
        auto& q = j.Q_Identificao_Credito;
        for (q.First(); !q.Eof(); q.Next())
            chaves << q.FieldByName(QStringLiteral("SEQUENCIAL_CREDITO_INDEFINIDO"))->AsLargeInt();
        // Sorting makes the comparison independent of the order the list shows. The walk leaves
        // the query's cursor at the end.
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }

    PGconn* conexao_ = nullptr;
    platform::ui::testing::ScriptedDialogs dialogos_;
};

TEST_F(IdentificacaoCreditoDemo, AbreComOsCreditosDeHojeEPorTituloAbreAIdentificacaoPorTitulo)
{
    // Checks inside a handler that never runs would pass unnoticed; this flag proves that the
    // inner window opened.
    bool abriuPorTitulo = false;
    // Registered before the window opens, because the modal call further down returns only after
    // this handler has answered it.
    dialogos_->AnswerModal<TF_Identificacao_Credito>([&](TF_Identificacao_Credito& j) {
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Identificação de Créditos"));
        // Pending only, at start, on today's date, every account of the company.
        EXPECT_EQ(Creditos(j), (QList<qint64>{156001}));
        EXPECT_EQ(j.Q_Identificao_Credito.FieldByName(QStringLiteral("SITUACAO"))->AsString(), QStringLiteral("PENDENTE"));
        // Both clicks add a situation to the pending one. The list is read again after b_executa,
        // and goes from one credit to three.
        j.cbIdentificados->click();
        j.cbEstornados->click();
        j.b_executa->click();
        EXPECT_EQ(Creditos(j), (QList<qint64>{156001, 156002, 156003}));
        QStringList situacoes;
        for (j.Q_Identificao_Credito.First(); !j.Q_Identificao_Credito.Eof(); j.Q_Identificao_Credito.Next())
            situacoes << j.Q_Identificao_Credito.FieldByName(QStringLiteral("SITUACAO"))->AsString();
        situacoes.sort();
        EXPECT_EQ(situacoes, (QStringList{QStringLiteral("ESTORNADO"), QStringLiteral("IDENTIFICADO"),
                                          QStringLiteral("PENDENTE")}));
        // The account is typed without running the list again: the button must hand over what the
        // edit holds now.
        j.Edit2->setText(QStringLiteral("26010"));
        dialogos_->AnswerModal<TF_Identificacao_Credito_Por_Titulo>([&](TF_Identificacao_Credito_Por_Titulo& p) {
            abriuPorTitulo = true;
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Identificação de Crédito por Título / Cheque"));
            EXPECT_EQ(p.Edit_Conta->text(), QStringLiteral("26010"));
            // The credits still to identify of that account on today's date.
            QList<qint64> livres;
            for (p.qryCreditoIndefinido.First(); !p.qryCreditoIndefinido.Eof(); p.qryCreditoIndefinido.Next())
                livres << p.qryCreditoIndefinido.FieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))->AsLargeInt();
            // The identified 156002 and the reversed 156003, listed a moment ago, don't appear
            // here.
            EXPECT_EQ(livres, (QList<qint64>{156001}));
            return mrCancel;
        });
        j.btnPorTitulo->click();
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreIdentificacaoCreditos(nullptr, true);
    EXPECT_TRUE(abriuPorTitulo) << dialogos_->Texts().join(u'|').toStdString();
    // An answer left over would mean that an expected window never opened.
    EXPECT_TRUE(dialogos_->PendingAnswerNames().isEmpty());
}

}  // namespace
