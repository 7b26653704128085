#include "tests/receivables/EstadosDoBotao.h"
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/receivables/ParcelasTituloReceber.h"
#include "src/receivables/U_GerarParcelasContasReceber.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

using platform::ui::mrNo;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;
using namespace korva::titulo_receber;

const char* const kAvisoNumeroUsado = "Operação não permitida! Já existe um título a receber com este mesmo número, "
                                      "cliente, data emissão, espécie e empresa!";

class ParcelasTituloTest : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa("UPDATE korva_fin.parametros SET separador_sufixo_parcela = '/'");
        // A settled title: its instalments must not inherit the settlement.
        GravaTitulo(10, QStringLiteral("DATE '2025-01-10'"), QStringLiteral("TIMESTAMP '2025-01-12 00:00:00'"),
                    QStringLiteral("numero_titulo = '5001/01', valor_recebido = 1000, usuario_baixa = 'ANA', "
                                   "codigo_tipo_baixa = 3, sequencial_bordero = 7, multa = 2, observacao = 'lote 9'"));
    }

    QString Parcelas()
    {
        return Valor(QStringLiteral(
            "SELECT string_agg(concat_ws(' ', numero_titulo, to_char(data_vencimento, 'DD/MM/YYYY'), "
            "to_char(data_vencimento_original, 'DD/MM/YYYY'), valor, multa, observacao, codigo_cliente, "
            "coalesce(data_baixa::text, 'aberto'), valor_recebido, coalesce(usuario_baixa, '-'), "
            "coalesce(codigo_tipo_baixa::text, '-'), coalesce(sequencial_bordero::text, '-')), '; ' "
            "ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"));
    }

    qint64 ultima_ = -1;
    QString numero_;
};

TEST_F(ParcelasTituloTest, ProjecaoDeTrintaDiasCriaParcelasAbertasComONumeroSeguinte)
{
    GeraParcelas({10, 3, RegraVencimento::ProjecaoDias, 30}, ultima_, numero_);

    EXPECT_EQ(Parcelas(), QStringLiteral("5001/02 09/02/2025 09/02/2025 1000.00 2.00 lote 9 100 aberto 0.00 - - -; "
                                         "5001/03 11/03/2025 11/03/2025 1000.00 2.00 lote 9 100 aberto 0.00 - - -; "
                                         "5001/04 10/04/2025 10/04/2025 1000.00 2.00 lote 9 100 aberto 0.00 - - -"));
    EXPECT_EQ(ultima_, 5003);
    EXPECT_EQ(numero_, QStringLiteral("5001/04"));
    // The list reads the made keys on the library's own session.
    platform::db::Query lista(&korva::BancoCompartilhado());
    lista.SQL() << QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) AS chaves "
                                  "FROM korva.clausula_in WHERE chave = 33");
    lista.Open();
    EXPECT_EQ(lista.FieldByName("chaves")->AsString(), QStringLiteral("5001,5002,5003"));
}

TEST_F(ParcelasTituloTest, FixoDaATodasOVencimentoOriginal)
{
    GeraParcelas({10, 2, RegraVencimento::Fixo, 30}, ultima_, numero_);
    EXPECT_EQ(Valor("SELECT string_agg(DISTINCT to_char(data_vencimento, 'DD/MM/YYYY'), ',') FROM "
                    "korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"),
              QStringLiteral("10/01/2025"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"),
              QStringLiteral("2"));
}

TEST_F(ParcelasTituloTest, NumeroUsadoParaAVoltaEMantemAsAnteriores)
{
    GravaTitulo(20, QStringLiteral("DATE '2025-06-01'"), QStringLiteral("NULL"),
                QStringLiteral("numero_titulo = '5001/03'"));
    ScriptedDialogs dialogos;
    EXPECT_THROW(GeraParcelas({10, 3, RegraVencimento::ProjecaoDias, 30}, ultima_, numero_), platform::EAbort);

    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kAvisoNumeroUsado)});
    EXPECT_EQ(Valor("SELECT string_agg(numero_titulo, ',') FROM korva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber > 5000"),
              QStringLiteral("5001/02"));
    // The last title that exists, not the key drawn for the refused one.
    EXPECT_EQ(ultima_, 5001);
}

TEST_F(ParcelasTituloTest, MesmoNumeroDeOutroClienteNaoImpede)
{
    GravaTitulo(20, QStringLiteral("DATE '2025-06-01'"), QStringLiteral("NULL"),
                QStringLiteral("numero_titulo = '5001/02', codigo_cliente = 102"));
    GeraParcelas({10, 1, RegraVencimento::ProjecaoDias, 30}, ultima_, numero_);
    EXPECT_EQ(ultima_, 5001);
}

TEST_F(ParcelasTituloTest, FalhaNaGravacaoZeraAChaveEMantemAsAnteriores)
{
    // The second instalment's key is already taken: its insert fails.
    GravaTitulo(5002, QStringLiteral("DATE '2025-06-01'"), QStringLiteral("NULL"),
                QStringLiteral("numero_titulo = 'X', codigo_cliente = 102"));
    EXPECT_ANY_THROW(GeraParcelas({10, 3, RegraVencimento::ProjecaoDias, 30}, ultima_, numero_));
    EXPECT_EQ(ultima_, 0);
    EXPECT_EQ(Valor("SELECT string_agg(numero_titulo, ',' ORDER BY 1) FROM korva_fin.titulo_receber "
                    "WHERE codigo_cliente = 100 AND sequencial_titulo_receber > 5000"),
              QStringLiteral("5001/02"));
}

class JanelaParcelasReceberTest : public ParcelasTituloTest {
protected:
    void SetUp() override
    {
        ParcelasTituloTest::SetUp();
        janela_ = platform::ui::CreateForm<TF_GerarParcelasContasReceber>(nullptr);
        janela_->Prepara(10, platform::Decimal(1000), QDate(2025, 1, 10), [this] { ++gravacoes_; });
    }
    void TearDown() override
    {
        delete janela_;
        ParcelasTituloTest::TearDown();
    }
    TF_GerarParcelasContasReceber* janela_ = nullptr;
    int gravacoes_ = 0;
};

TEST_F(JanelaParcelasReceberTest, AbreComUmaParcelaEmProjecaoEAlternaOsCampos)
{
    EXPECT_EQ(janela_->Caption(), QStringLiteral("Gerar Parcelas Contas Receber"));
    EXPECT_EQ(janela_->Edit1->text(), QStringLiteral("1"));
    EXPECT_TRUE(janela_->rbProjecaoDias->isChecked());
    EXPECT_EQ(janela_->Edit2->text(), QStringLiteral("30"));
    EXPECT_EQ(janela_->Label7->text(), QStringLiteral("1.000,00"));
    EXPECT_TRUE(janela_->Label6->isHidden());
    EXPECT_TRUE(janela_->Label3->isHidden());
    janela_->rbFixo->click();
    EXPECT_FALSE(janela_->Label3->isHidden());
    EXPECT_TRUE(janela_->Edit2->isHidden());
    EXPECT_EQ(janela_->Label3->text(), QStringLiteral("10/01/2025"));
}

TEST_F(JanelaParcelasReceberTest, ConfirmadoGravaOTituloECriaAsParcelas)
{
    janela_->Edit1->setText(QStringLiteral("3"));
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    EstadosDoBotao ok(janela_->B_OK);
    janela_->B_OK->click();
    EXPECT_EQ(ok.estados, (QList<bool>{false, true}));  // off while the instalments were written

    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Confirma a criação das parcelas?"),
                                              QStringLiteral("Parcelas geradas com sucesso !")}));
    EXPECT_EQ(gravacoes_, 1);
    EXPECT_EQ(janela_->v_new_sequencial, 5003);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"),
              QStringLiteral("3"));
}

TEST_F(JanelaParcelasReceberTest, NaoNaConfirmacaoNaoCriaNadaNemAvisa)
{
    ScriptedDialogs dialogos;
    dialogos->Answer(mrNo);
    janela_->B_OK->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Confirma a criação das parcelas?")});
    EXPECT_EQ(gravacoes_, 0);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber"), QStringLiteral("1"));
}

TEST_F(JanelaParcelasReceberTest, QuantidadeQueNaoEInteiraEVazia)
{
    ScriptedDialogs dialogos;
    for (const char* texto : {"2,5", "dois", ""}) {
        janela_->Edit1->setText(QString::fromUtf8(texto));
        EXPECT_THROW(janela_->B_OKClick(), platform::EConvertError) << texto;
    }
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    janela_->Edit1->clear();
    janela_->Edit1Exit();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Digite a quantidade de parcelas !")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber"), QStringLiteral("1"));
}

TEST_F(JanelaParcelasReceberTest, QuantidadeZeroOuNegativaNaoCriaNadaMasAvisaSucesso)
{
    for (const char* texto : {"0", "-2"}) {
        janela_->Edit1->setText(QString::fromUtf8(texto));
        janela_->Edit2->setText(QStringLiteral("nada"));  // not read when nothing is made
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        janela_->B_OKClick();
        EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Confirma a criação das parcelas?"),
                                                  QStringLiteral("Parcelas geradas com sucesso !")}))
            << texto;
        EXPECT_EQ(janela_->v_new_sequencial, 0) << texto;
    }
    EXPECT_EQ(gravacoes_, 2);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber"), QStringLiteral("1"));
}

TEST_F(JanelaParcelasReceberTest, PrazoQueNaoEInteiroFalhaDepoisDeGravarSemCriarParcelas)
{
    janela_->Edit1->setText(QStringLiteral("2"));
    janela_->Edit2->setText(QStringLiteral("7,5"));
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    EXPECT_THROW(janela_->B_OKClick(), platform::EConvertError);
    EXPECT_EQ(gravacoes_, 1);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Confirma a criação das parcelas?")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber"), QStringLiteral("1"));
    // "Fixo" does not read the term at all.
    janela_->rbFixo->click();
    dialogos->Answer(mrYes);
    janela_->B_OKClick();
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber"), QStringLiteral("3"));
}

TEST_F(JanelaParcelasReceberTest, CadaAberturaZeraAUltimaChave)
{
    janela_->v_new_sequencial = 5003;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber& p) {
        EXPECT_EQ(p.v_new_sequencial, 0);
        return platform::ui::mrCancel;
    });
    janela_->ShowModal();
    EXPECT_EQ(janela_->v_new_sequencial, 0);
}

TEST_F(JanelaParcelasReceberTest, QuantidadePreenchidaMostraOValorDaParcela)
{
    janela_->Label4->hide();
    janela_->Edit1->setText(QStringLiteral("4"));
    ScriptedDialogs dialogos;
    janela_->Edit1Exit();
    EXPECT_FALSE(janela_->Label4->isHidden());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

}  // namespace
