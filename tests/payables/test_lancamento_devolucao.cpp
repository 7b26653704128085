// The title payable of a goods return launched through the real list and
// detail window, as the returns wizard launches it: the key it hands back.
#include "tests/payables/TituloPagarFixture.h"

#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/api/TituloPagarDevolucao.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using namespace teste_titulo_pagar;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

class LancamentoDevolucaoTest : public TituloPagarFixture {
protected:
    void SetUp() override
    {
        TituloPagarFixture::SetUp();
        // Titles of the company already there: a cancelled detail leaves the
        // list on one of them.
        GravaTitulo(1, QStringLiteral("DATE '2024-05-20'"));
        GravaTitulo(2, QStringLiteral("DATE '2024-05-25'"));
        titulo_.codigoEmpresa = 1;
        titulo_.fornecedor = 100;
        titulo_.valor = platform::Decimal::Parse(u"350.50");
    }

    static void Digita(QLineEdit* edit, const QString& texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        edit->clearFocus();
        QCoreApplication::processEvents();
    }

    double Lanca() { return korva::titulo_pagar::LancamentoTituloDevolucaoRegistrado().LancaTituloDevolucao(nullptr, titulo_); }

    korva::titulo_pagar::TituloDevolucao titulo_;
};

TEST_F(LancamentoDevolucaoTest, DetalheCanceladoNaoDevolveChave)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe&) {
        // The prefilled title is left without saving it.
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    EXPECT_EQ(Lanca(), 0);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_pagar"), QStringLiteral("2"));
}

TEST_F(LancamentoDevolucaoTest, TituloGravadoDevolveSuaChave)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        Digita(d.DBEdit1, QStringLiteral("DEV-9"));
        dialogos->Answer(mrNo);
        d.B_Grava->click();
        return mrNone;
    });
    const double chave = Lanca();
    EXPECT_EQ(QString::number(qint64(chave)),
              Valor("SELECT sequencial_titulo_pagar FROM korva_fin.titulo_pagar WHERE numero_titulo = 'DEV-9'"));
    EXPECT_GT(chave, 2);
}

}  // namespace
