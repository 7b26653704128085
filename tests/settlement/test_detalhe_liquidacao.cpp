#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "tests/receivables/TituloReceberFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace platform::ui;
using platform::Decimal;

namespace {

class OrigemJanela : public korva::liquidacao::OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

// Title 5001: 1,000.00 with a fine of 30.00 due 01/05 (1,030.00 on 10/05);
// 5002: 500.00 not yet due; both in list 2.
class DetalheLiquidacaoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE"));
        GravaTitulo(5001, QStringLiteral("DATE '2024-05-01'"), QStringLiteral("NULL"), QStringLiteral("multa = 30"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    }

    void TearDown() override
    {
        janela_.reset();
        TituloReceberFixture::TearDown();
    }

    QString Conta(const QString& tabela) { return Valor(QStringLiteral("SELECT count(*) FROM korva_fin.%1").arg(tabela)); }

    OrigemJanela origem_;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> janela_;
    platform::ui::testing::ScriptedDialogs dialogos_;
};

}  // namespace

TEST_F(DetalheLiquidacaoTeste, AbreComOsTitulosDaLista2ETotalECancelaNaoDeixaTransacao)
{
    EXPECT_EQ(janela_->windowTitle(), QStringLiteral("Liquidação de Títulos"));
    janela_->validarTitulos();
    ASSERT_NE(janela_->IdTransacao(), 0);
    EXPECT_EQ(janela_->Q_Transacao_Titulo_Receber.RecordCount(), 2);
    EXPECT_EQ(janela_->Q_Transacao_Titulo_Receber.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), 5002)
        << "the cursor stays on the last title";
    EXPECT_EQ(janela_->Lbl_Total_Titulos->text(), QStringLiteral("1.530,00"));
    EXPECT_FALSE(janela_->GroupBox_Adiantamentos->isVisibleTo(janela_.get()));
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1")) << "committed";

    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_Cancela->click();
        return f.GetModalResult();
    });
    EXPECT_EQ(janela_->ShowModal(), mrCancel);
    EXPECT_EQ(janela_->IdTransacao(), 0);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_titulo_receber")), QStringLiteral("0"));
}

TEST_F(DetalheLiquidacaoTeste, GeracaoQueFalhaNaoDeixaCabecalhoNemTituloNemJanela)
{
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_titulo_receber ADD CONSTRAINT teste_recusa "
                           "CHECK (valor_bruto < 900) NOT VALID"));
    EXPECT_ANY_THROW(janela_->validarTitulos());
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_titulo_receber DROP CONSTRAINT teste_recusa"));
    EXPECT_EQ(janela_->IdTransacao(), 0);
    EXPECT_FALSE(janela_->isVisible());
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_titulo_receber")), QStringLiteral("0"));
}

TEST_F(DetalheLiquidacaoTeste, ModoCancelamentoMostraOEspelhoSemGerarEOCancelaAoSair)
{
    NaSessao(QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_liquidacao(4321, 1, 1, '2024-05-10')"));
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 2"));
    janela_->Set_ID_TRANSACAO_LIQUIDACAO(4321);
    janela_->validarTitulos();
    EXPECT_TRUE(janela_->Cancelamento());
    EXPECT_EQ(janela_->IdTransacao(), 4321);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1")) << "nothing generated";
    EXPECT_EQ(janela_->Q_Transacao_Titulo_Receber.RecordCount(), 2);

    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_Cancela->click();
        return f.GetModalResult();
    });
    EXPECT_EQ(janela_->ShowModal(), mrCancel);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
}

TEST_F(DetalheLiquidacaoTeste, LinhaDeTituloConfereContasEValorBrutoAntesDeGravar)
{
    Executa(QStringLiteral("INSERT INTO korva_fis.pais (codigo_pais, nome, id_pais) VALUES (55, 'Brasil', 1), (595, 'Paraguai', 2);"
                           "UPDATE korva_fis.empresa SET id_pais = 1 WHERE codigo_empresa = 1"));
    janela_->validarTitulos();
    auto& q = janela_->Q_Transacao_Titulo_Receber;
    auto tenta = [&](const char* campo, const char* valor) -> QString {
        q.Edit();
        q.FieldByName(QLatin1String(campo))->SetAsDecimal(Decimal::Parse(QString::fromLatin1(valor)));
        try {
            q.Post();
        } catch (const std::exception& erro) {
            const QString texto = QString::fromUtf8(erro.what());
            q.Cancel();
            return texto;
        }
        return {};
    };
    EXPECT_EQ(tenta("DESCONTO1", "0.01"), QStringLiteral("Falta Conta Desconto 1 !"));
    EXPECT_EQ(tenta("DESCONTO1", "0.00"), QString());
    EXPECT_EQ(tenta("VALOR_BRUTO", "500.01"), QStringLiteral("Total de Valor Bruto maior que Valor do Título!"));
    EXPECT_EQ(tenta("VALOR_BRUTO", "499.99"), QString());

    Executa(QStringLiteral("UPDATE korva_fis.empresa SET id_pais = 2 WHERE codigo_empresa = 1"));
    EXPECT_EQ(tenta("VALOR_BRUTO", "500.49"), QString()) << "whole units outside country 55";
    EXPECT_EQ(tenta("VALOR_BRUTO", "500.51"), QStringLiteral("Total de Valor Bruto maior que Valor do Título!"));

    q.Edit();
    q.FieldByName("ACRESCIMO1")->SetAsDecimal(Decimal::Parse(u"2.50"));
    q.FieldByName("CONTA_CA1")->SetAsString(QStringLiteral("3101"));
    q.FieldByName("ACRESCIMO2")->SetAsDecimal(Decimal::Parse(u"0"));
    q.Post();
    EXPECT_EQ(q.FieldByName("ACRESCIMOS")->AsDecimal(), Decimal::Parse(u"2.50"));
}

TEST_F(DetalheLiquidacaoTeste, CaixaEmUsoMostraSaldoEEscolaTravaCabecalho)
{
    Executa(QStringLiteral(
        "UPDATE korva.config_korva SET utiliza_caixa_financeira = 1, permite_alterar_data_baixa = 0;"
        "UPDATE korva_fis.empresa SET ramo_atividade = 'ESCO' WHERE codigo_empresa = 1;"
        "INSERT INTO korva_fin.saldo_conta (sequencial_conta_corrente, data, valor_debito, valor_credito) VALUES "
        "(10, DATE '2024-05-09', 100, 300), (10, DATE '2024-05-10', 50, 20)"));
    janela_->validarTitulos();
    EXPECT_TRUE(janela_->Panel_Saldo->isVisibleTo(janela_.get()));
    EXPECT_FALSE(janela_->Label_Troco->isHidden());
    EXPECT_FALSE(janela_->Edt_Data_Baixa->isEnabled());
    EXPECT_EQ(janela_->v_ramo_atividade, QStringLiteral("ESCO"));
    for (auto* edit : janela_->Panel_Cabecalho->findChildren<QLineEdit*>())
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();

    janela_->Q_Transacao_Liquidacao.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(10);
    janela_->AtualizaSaldo();
    EXPECT_EQ(janela_->Lbl_Saldo_Anterior->text(), QStringLiteral("200,00"));
    EXPECT_EQ(janela_->Lbl_Debito->text(), QStringLiteral("50,00"));
    EXPECT_EQ(janela_->Lbl_Credito->text(), QStringLiteral("20,00"));
    EXPECT_EQ(janela_->Lbl_Saldo_Atual->text(), QStringLiteral("170,00"));
}

TEST_F(DetalheLiquidacaoTeste, SemCaixaEscondeSaldoEOutroRamoLiberaCabecalho)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 0, permite_alterar_data_baixa = 1"));
    janela_->validarTitulos();
    EXPECT_FALSE(janela_->Panel_Saldo->isVisibleTo(janela_.get()));
    EXPECT_FALSE(janela_->Panel_Caixa->isVisibleTo(janela_.get()));
    EXPECT_TRUE(janela_->Label_Troco->isHidden());
    EXPECT_TRUE(janela_->Edt_Data_Baixa->isEnabled());
    for (auto* edit : janela_->Panel_Cabecalho->findChildren<QLineEdit*>())
        EXPECT_FALSE(edit->isReadOnly()) << edit->objectName().toStdString();
}
