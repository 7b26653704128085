#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/ListaRecebimentos.h"
#include "src/settlement/PainelRecebimentoBanco.h"
#include "src/settlement/PainelRetencao.h"
#include "src/settlement/PainelTiposBaixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Cheque.h"
#include "tests/settlement/TiposBaixaFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QLineEdit>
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
    // The first cheque of the kind is asked for at once; left without one.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque&) { return platform::ui::mrCancel; });
    dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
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

TEST_F(DetalheTiposBaixaTeste, AvisoDeAdiantamentosApareceESomeComOTipoQueOPede)
{
    Executa(QStringLiteral(
        "DELETE FROM korva_fin.credito_indefinido;"
        "UPDATE korva_fin.tipo_baixa SET exibir_alerta_adiantamento = 1 WHERE codigo_tipo_baixa = 1;"
        "INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, codigo_cliente, valor) "
        "SELECT 1, 'A', codigo_cliente, 10 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001"));
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    EXPECT_TRUE(janela_->GroupBox_Adiantamentos->isHidden());
    // The first cheque of the kind is asked for at once; left without one.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque&) { return platform::ui::mrCancel; });
    dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
    painel->DigitaValor(painel->Tipos().Procura(3), QStringLiteral("5,00"));
    EXPECT_TRUE(janela_->GroupBox_Adiantamentos->isHidden()) << "the cheque kind does not ask for it";
    painel->DigitaValor(painel->Tipos().Procura(1), QStringLiteral("10,00"));
    EXPECT_FALSE(janela_->GroupBox_Adiantamentos->isHidden());
    painel->DigitaValor(painel->Tipos().Procura(1), QStringLiteral("0"));
    EXPECT_TRUE(janela_->GroupBox_Adiantamentos->isHidden());
}

TEST_F(DetalheTiposBaixaTeste, TrocoDosChequesSoComCaixaEChegaAoTipo)
{
    struct Caso {
        int caixa;
        bool trocoVisivel;
    };
    for (const Caso& c : {Caso{0, false}, Caso{1, true}}) {
        SCOPED_TRACE(c.caixa);
        Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = %1").arg(c.caixa));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->validarTitulos();
        EXPECT_EQ(!janela_->Lista_Cheques->Troco()->isHidden(), c.trocoVisivel);
    }
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int cheque = painel->Tipos().Procura(3);
    // The first cheque of the kind is asked for at once; left without one.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque&) { return platform::ui::mrCancel; });
    dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
    painel->DigitaValor(cheque, QStringLiteral("120,00"));
    dialogos_->ClearShown();
    painel->Seleciona(cheque);
    ASSERT_EQ(janela_->Paineis_Tipo_Baixa->currentWidget()->objectName(), QStringLiteral("Painel_Cheque"));
    QLineEdit* troco = janela_->Lista_Cheques->Troco();
    troco->setText(QStringLiteral("20,00"));
    emit troco->editingFinished();
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor || '/' || valor_troco_cheque FROM korva_fin.transacao_tipo_baixa "
                                   "WHERE codigo_tipo_baixa = 3")),
              QStringLiteral("120.00/20.00"));
    EXPECT_TRUE(dialogos_->Shown().empty());
}

TEST_F(DetalheTiposBaixaTeste, ComprovanteDeRetencaoDigitadoNaJanelaChegaAoTipo)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                           "VALUES (11, 'Retenção', 'R', 1)"));
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int retencao = painel->Tipos().Procura(11);
    ASSERT_GE(retencao, 0);
    painel->DigitaValor(retencao, QStringLiteral("10,00"));
    painel->Seleciona(retencao);
    ASSERT_EQ(janela_->Paineis_Tipo_Baixa->currentWidget()->objectName(), QStringLiteral("Painel_Retencao"));
    korva::liquidacao::PainelRetencao* voucher = janela_->Painel_Comprovante_Retencao;
    voucher->Comprovante()->setText(QStringLiteral("CR-9"));
    voucher->DataPagamento()->setText(QStringLiteral("03/06/2024"));
    voucher->Fatura()->setText(QStringLiteral("F-1"));
    emit voucher->Fatura()->editingFinished();
    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT concat_ws('|', numero_comprovante_retencao, to_char(data_pagamento, 'DD/MM/YYYY'), numero_fatura) "
                  "FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 11")),
              QStringLiteral("CR-9|03/06/2024|F-1"));

    // Back on the kind, the panel shows the stored voucher.
    painel->Seleciona(painel->Tipos().Procura(1));
    painel->Seleciona(retencao);
    EXPECT_EQ(voucher->Comprovante()->text(), QStringLiteral("CR-9"));
    EXPECT_EQ(voucher->Fatura()->text(), QStringLiteral("F-1"));
}

TEST_F(DetalheTiposBaixaTeste, SairDoBancoGravaORecebimentoDigitadoNoPainel)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int banco = painel->Tipos().Procura(2);
    painel->DigitaValor(banco, QStringLiteral("10,00"));
    painel->Seleciona(banco);
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << "staying on the kind stores nothing";
    korva::liquidacao::PainelRecebimentoBanco* recebimento = janela_->Painel_Recebimento_Banco;
    ASSERT_EQ(janela_->Paineis_Tipo_Baixa->currentWidget()->objectName(), QStringLiteral("Painel_Banco"));
    ASSERT_FALSE(recebimento->Travado()) << "the new kind B has its receipt";
    const QString documento = QStringLiteral(
        "SELECT r.documento FROM korva_fin.transacao_recebimento r JOIN korva_fin.transacao_tipo_baixa t "
        "ON t.id_transacao_tipo_baixa = r.id_transacao_tipo_baixa WHERE t.codigo_tipo_baixa = 2");
    const QString gravado = Valor(documento);
    EXPECT_EQ(recebimento->Documento()->text(), gravado);

    recebimento->Documento()->setText(QStringLiteral("DOC-7"));
    painel->Seleciona(banco);
    EXPECT_EQ(Valor(documento), gravado) << "stored only when the kind is left";
    painel->Seleciona(painel->Tipos().Procura(1));
    EXPECT_EQ(Valor(documento), QStringLiteral("DOC-7"));
    EXPECT_TRUE(dialogos_->Texts().isEmpty());

    // Back on the kind, the stored document shows; a refused write keeps the old one.
    painel->Seleciona(banco);
    EXPECT_EQ(recebimento->Documento()->text(), QStringLiteral("DOC-7"));
    recebimento->Documento()->setText(QStringLiteral("DOC-8"));
    {
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_recebimento"));
        painel->Seleciona(painel->Tipos().Procura(1));
    }
    EXPECT_EQ(Valor(documento), QStringLiteral("DOC-7"));
    EXPECT_EQ(dialogos_->Texts().size(), 1);
}
