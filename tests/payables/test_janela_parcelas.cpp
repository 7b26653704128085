/*
 * Exercises the window that splits a payable title into installments, checking both its controls
 * and the rows it leaves in the title table. Tests that look at rows first store title 10 through
 * the fixture; the window then receives a detail object and an in-memory title through Prepara,
 * and the test acts on its controls. Replies to questions are queued before the click that asks
 * them, and the texts shown are read afterwards. Stored row and in-memory title are built
 * separately, so their number and amount have to be kept equal by hand.
 */
#include "tests/payables/ComplementosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payables/RateioTitulo.h"
#include "src/payables/U_GerarParcelasContasPagar.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

using platform::Decimal;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;

// The detail window as the dialog sees it: a stored title, checked against
// its stored distribution.
class DetalheDeTeste : public DetalheParcelas {
public:
    bool AtivaOuDesativa() const override { return true; }
    bool TituloPendente() const override { return pendente; }
    void Grava() override { ++gravacoes; }
    // Runs the real distribution check for title 10 with the amount in valor, and turns a mismatch
    // into an error box followed by Abort(), so the window's OK flow stops at that point.
    void Verifica_Rateio() override
    {
        if (const auto divergencia = korva::titulo_pagar::DivergenciaRateio({true, 10, QStringLiteral("DUP"), valor})) {
            platform::ui::MessageDlg(*divergencia, platform::ui::mtError, {platform::ui::mbOK});
            platform::Abort();
        }
    }
    bool pendente = false;
    int gravacoes = 0;
    Decimal valor = Decimal(300);
};

class JanelaParcelasTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        janela_ = platform::ui::CreateForm<TF_GerarParcelasContasPagar>(nullptr);
    }
    void TearDown() override
    {
        // Prepara was given detalhe_ by reference; being a fixture member, it is destroyed after
        // TearDown and so outlives the window deleted here.
        delete janela_;
        ComplementosFixture::TearDown();
    }

    TituloParcelado Titulo300(bool contrato)
    {
        TituloParcelado titulo;
        titulo.sequencial = 10;
        titulo.valor = Decimal(300);
        titulo.primeiroVencimento = QDate(2024, 6, 10);
        titulo.contrato = contrato;
        titulo.valorContrato = Decimal(1000);
        return titulo;
    }

    TF_GerarParcelasContasPagar* janela_ = nullptr;
    DetalheDeTeste detalhe_;
};

TEST_F(JanelaParcelasTest, ContratoPropoeAQuantidadeEGeraComADiferenca)
{
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    Custos(10, {QStringLiteral("300")});
    // With 300 per title and a contract of 1000, the window proposes 3 installments. Title 10
    // counts as the first, so two rows are created and the last takes the difference: 300 + 300 +
    // 400 = 1000.
    janela_->Prepara(detalhe_, Titulo300(true));
    EXPECT_EQ(janela_->Edit1->text(), QStringLiteral("3"));
    EXPECT_TRUE(janela_->rbDataFixa->isChecked());
    EXPECT_FALSE(janela_->Label6->isHidden());
    detalhe_.pendente = true;

    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    janela_->B_OK->click();

    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Confirma a criação das parcelas?"),
                                              QStringLiteral("Parcelas geradas com sucesso !")}));
    EXPECT_EQ(detalhe_.gravacoes, 1);
    EXPECT_EQ(janela_->v_new_sequencial, 1002);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(numero_titulo || ' ' || valor, '; ' ORDER BY 1) FROM "
                                   "korva_fin.titulo_pagar WHERE sequencial_titulo_pagar > 1000")),
              QStringLiteral("C-2 300.00; C-3 400.00"));
}

TEST_F(JanelaParcelasTest, RateioDivergenteZeraOUltimoTituloENaoCria)
{
    Titulo(10, QStringLiteral("R-1"), QStringLiteral("300"));
    // Two costs of 100 add up to 200 against a title of 300, which makes Verifica_Rateio abort.
    Custos(10, {QStringLiteral("100"), QStringLiteral("100")});
    janela_->Prepara(detalhe_, Titulo300(false));
    EXPECT_EQ(janela_->Edit1->text(), QStringLiteral("1"));
    EXPECT_TRUE(janela_->rbProjecaoDias->isChecked());
    // A non-zero seed, so that the 0 expected below proves the window reset it.
    janela_->v_new_sequencial = 55;

    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    janela_->B_OK->click();

    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("O total do rateio custo ( 200,00 ) não confere com o \n"
                                                       "valor do título ( 300,00 ) !"));
    EXPECT_EQ(janela_->v_new_sequencial, 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar")), QStringLiteral("1"));
}

TEST_F(JanelaParcelasTest, QuantidadeVaziaOuFracionaria)
{
    Titulo(10, QStringLiteral("Q-1"), QStringLiteral("300"));
    janela_->Prepara(detalhe_, Titulo300(false));

    ScriptedDialogs dialogos;
    janela_->Edit1->setText(QStringLiteral("2,5"));
    // Called directly instead of through click(), so that the exception reaches EXPECT_THROW.
    EXPECT_THROW(janela_->B_OKClick(), platform::EConvertError);

    janela_->Edit1->clear();
    dialogos->Answer(mrYes);
    janela_->B_OKClick();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Digite a quantidade de parcelas !"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar")), QStringLiteral("1"));
}

TEST_F(JanelaParcelasTest, PrevisaoMostraLocalEEmissaoDoTitulo)
{
    auto titulo = Titulo300(false);
    titulo.empresaLocal = 2;
    titulo.razaoSocialLocal = QStringLiteral("Frigorífico Oriental SA");
    titulo.emissao = QDate(2024, 5, 1);
    janela_->Prepara(detalhe_, titulo);
    // isHidden() reads the panel's own hidden flag, whereas isVisible() would also depend on the
    // window being on screen.
    EXPECT_TRUE(janela_->Panel2->isHidden());

    janela_->rbPrevisao->click();
    EXPECT_FALSE(janela_->Panel2->isHidden());
    EXPECT_EQ(janela_->EditEmpresaLocal->text(), QStringLiteral("2"));
    EXPECT_EQ(janela_->cxDateEdit2->date(), QDate(2024, 5, 1));

    janela_->EditEmpresaLocal->setText(QStringLiteral("1"));
    // setText() moves no focus, so the exit handler that looks up the company name has to be
    // called by hand.
    janela_->EditEmpresaLocalExit();
    EXPECT_EQ(janela_->Label10->text(), QStringLiteral("Frigorífico Teste Ltda"));

    janela_->rbDiaFixo->click();
    EXPECT_TRUE(janela_->cxDateEdit1->isHidden());
}

}  // namespace
