#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/PainelTiposBaixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "tests/settlement/TiposBaixaFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QPushButton>
#include <QStackedWidget>
#include "platform/ui/data/DBGrid.h"

using namespace platform::ui;
using platform::Decimal;

namespace {

class OrigemTipos : public korva::liquidacao::OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

// The detail window opened on titles 5001 and 5002 (1,000.00 each, not yet due).
class DetalheTiposBaixaTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE"));
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    }
    void TearDown() override
    {
        janela_.reset();
        TiposBaixaFixture::TearDown();
    }

    OrigemTipos origem_;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> janela_;
    platform::ui::testing::ScriptedDialogs dialogos_;
};

}  // namespace

TEST_F(DetalheTiposBaixaTeste, JanelaListaOsTiposEOkSoNoTotalDosTitulos)
{
    janela_->validarTitulos();
    ASSERT_NE(janela_->IdTransacao(), 0);
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    ASSERT_NE(painel, nullptr);
    EXPECT_TRUE(painel->isVisibleTo(janela_.get()));
    EXPECT_EQ(painel->Grade()->Model()->rowCount(), 6);
    EXPECT_FALSE(janela_->B_OK->isEnabled());

    const int dinheiro = painel->Tipos().Procura(1);
    QWidget* moeda = janela_->findChild<QWidget*>(QStringLiteral("Edt_Moeda"));
    ASSERT_NE(moeda, nullptr);
    EXPECT_TRUE(moeda->isEnabled());
    painel->DigitaValor(dinheiro, QStringLiteral("1.999,99"));
    EXPECT_FALSE(janela_->B_OK->isEnabled());
    EXPECT_FALSE(moeda->isEnabled()) << "something came in: the currency stays";
    painel->DigitaValor(dinheiro, QStringLiteral("2.000,00"));
    EXPECT_TRUE(janela_->B_OK->isEnabled());
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor FROM korva_fin.transacao_tipo_baixa WHERE id_transacao_liquidacao = %1")
                        .arg(janela_->IdTransacao())),
              QStringLiteral("2000.00"));
    painel->DigitaValor(dinheiro, QStringLiteral("0"));
    EXPECT_TRUE(moeda->isEnabled());
    EXPECT_FALSE(janela_->B_OK->isEnabled());
}

TEST_F(DetalheTiposBaixaTeste, CadaTipoMostraSeuPainel)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    struct Caso {
        qint64 codigo;
        const char* pagina;
    };
    for (const Caso& c : {Caso{2, "Painel_Banco"}, Caso{3, "Painel_Cheque"}, Caso{4, "Painel_Cancelamento"},
                          Caso{10, "Painel_Conversao"}, Caso{8, "Painel_Titulos_Pagar"}, Caso{1, "Painel_Vazio"}}) {
        SCOPED_TRACE(c.pagina);
        painel->Seleciona(painel->Tipos().Procura(c.codigo));
        EXPECT_EQ(janela_->Paineis_Tipo_Baixa->currentWidget()->objectName(), QString::fromLatin1(c.pagina));
    }
}

TEST_F(DetalheTiposBaixaTeste, TipoRecusadoNaJanelaFicaEmEdicaoSemNadaGravado)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int dinheiro = painel->Tipos().Procura(1);
    {
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_tipo_baixa"));
        painel->DigitaValor(dinheiro, QStringLiteral("2.000,00"));
    }
    EXPECT_EQ(dialogos_->Shown().size(), 1u);
    EXPECT_TRUE(painel->Tipos().Linhas()[dinheiro].emEdicao);
    EXPECT_FALSE(janela_->B_OK->isEnabled());
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_tipo_baixa")), QStringLiteral("0"));
}

TEST_F(DetalheTiposBaixaTeste, PainelDoTipoAbreComValorEFechaDeNovoEmZero)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int cheque = painel->Tipos().Procura(3);
    painel->Seleciona(cheque);
    QWidget* pagina = janela_->Paineis_Tipo_Baixa->currentWidget();
    EXPECT_FALSE(pagina->isEnabled());
    painel->DigitaValor(cheque, QStringLiteral("10,00"));
    EXPECT_TRUE(janela_->Paineis_Tipo_Baixa->currentWidget()->isEnabled());
    painel->DigitaValor(cheque, QStringLiteral("0"));
    EXPECT_FALSE(janela_->Paineis_Tipo_Baixa->currentWidget()->isEnabled());

    QWidget* imprime = janela_->findChild<QWidget*>(QStringLiteral("B_Imprime"));
    ASSERT_NE(imprime, nullptr);
    const int conversao = painel->Tipos().Procura(10);
    painel->Seleciona(conversao);
    EXPECT_TRUE(imprime->isEnabled()) << "closed panel: the note prints";
    painel->DigitaValor(conversao, QStringLiteral("10,00"));
    EXPECT_FALSE(imprime->isEnabled());
}
