// The detail's side of the list's "&Boleto" run: the ticked titles without a
// boleto, checked and issued through the real issue window.
#include "tests/receivables/BoletosDuplos.h"
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/receivables/RegrasBoletoTitulo.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace teste_titulo_receber;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
namespace b = korva::titulo_receber::boleto;
using Janela = TF_Titulo_Receber_Novo_Detalhe_Boleto;

namespace {

// Boleto printing homologated for Itaú account 10 (12345) and kind 1; kind 7
// ("CO" too) is not.
class LoteDetalheTest : public TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa("TRUNCATE korva_fin.titulo_receber_boleto, korva_fin.titulo_receb_inconsistencia, "
                "korva_fin.homologacao_boleto, korva_fin.recebimento_titulo, korva_fin.recebimento_titulo_cheque, "
                "korva_fin.instrucao_titulo CASCADE;"
                "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) "
                "VALUES (7, 'Cobrança Sete', 'CO', 341);"
                "INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
                "VALUES (1, 10, 1)");
        lista_ = CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        lista_->CheckBox2->setChecked(true);
        lista_->OrdenacaoCxGrid = QStringLiteral("CHAVE ASC");
    }
    void TearDown() override
    {
        delete lista_;
        TituloReceberFixture::TearDown();
    }

    void Titulo(qint64 chave, int especie = 1, const char* conta = "10")
    {
        GravaTitulo(chave, "DATE '2024-05-20'", QStringLiteral("NULL"),
                    QStringLiteral("id_especie_cobranca = %1, codigo_banco = 341, sequencial_conta_corrente = %2")
                        .arg(especie)
                        .arg(QLatin1String(conta)));
    }

    void ListaEMarca(std::initializer_list<qint64> chaves)
    {
        lista_->B_PesquisaClick();
        auto& q = lista_->Q_Titulo_Receber;
        for (qint64 c : chaves) {
            ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), c)) << c;
            q.Edit();
            q.FieldByName("CHECK")->SetAsInteger(1);
            lista_->Regras.vSelecao = true;
            q.Post();
        }
    }

    QString Mensagens(qint64 chave)
    {
        return Valor(QStringLiteral("SELECT coalesce(string_agg(mensagem, '|' ORDER BY id_titulo_receb_inconsistencia), '') "
                                    "FROM korva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = %1")
                         .arg(chave));
    }

    int Geracoes() const { return int(impressao.chamadas.filter(QStringLiteral("GerarBoleto(")).size()); }

    // The window as the user fills it, once.
    void VisualizaNaJanela(ScriptedDialogs& dialogos, const std::function<void()>& depois = {})
    {
        dialogos->AnswerModal<Janela>([this, depois](Janela& j) {
            ++janelasMostradas;
            j.mmJustificativa->setPlainText(QStringLiteral("emissão do lote"));
            j.B_Visualiza->click();
            if (depois)
                depois();
            return mrNone;
        });
    }

    TF_Titulo_Receber_Novo* lista_ = nullptr;
    ImpressaoGravada impressao;
    ServicoWebGravado servico;
    int janelasMostradas = 0;
};

// Of three without a boleto the second is not "CO": it gets the message, the
// window shows once and the third is issued with its choices.
TEST_F(LoteDetalheTest, TresSemBoletoJanelaUmaVezEOSegundoNaoCobranca)
{
    Titulo(1);
    Titulo(2, 2);
    Titulo(3);
    ListaEMarca({1, 2, 3});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    VisualizaNaJanela(dialogos);
    lista_->b_BoletoClick();
    EXPECT_EQ(janelasMostradas, 1);
    EXPECT_EQ(Geracoes(), 2);
    EXPECT_EQ(impressao.chamadas.filter(QStringLiteral("emissão do lote")).size(), 2);
    EXPECT_EQ(Mensagens(1), QString());
    EXPECT_EQ(Mensagens(2), b::kSomenteCobranca);
    EXPECT_EQ(Mensagens(3), QString());
    EXPECT_TRUE(lista_->Detalhe()->vMostrouTelaImpressaoBoleto);
}

// Kind 7 on account 12345 is not homologated; a title without an account is
// refused; both get their message and the others go on; the report comes once.
TEST_F(LoteDetalheTest, SemHomologacaoESemContaViramInconsistencias)
{
    Titulo(1, 7);
    Titulo(2, 1, "NULL");
    Titulo(3);
    ListaEMarca({1, 2, 3});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    VisualizaNaJanela(dialogos);
    lista_->b_BoletoClick();
    EXPECT_EQ(Mensagens(1),
              QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 12345 \", espécie de "
                             "cobrança 00007 e não será possível a emissão do boleto, por favor, contacte o "
                             "administrador do sistema!"));
    EXPECT_EQ(Mensagens(2), QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!"));
    EXPECT_EQ(Mensagens(3), QString());
    EXPECT_EQ(Geracoes(), 1);
}

// The first title fails inside the window: it gets the message, and the next
// title is issued by a new window with the choices made.
TEST_F(LoteDetalheTest, FalhaNaJanelaNaoImpedeOProximoTitulo)
{
    Titulo(1);
    Titulo(2);
    ListaEMarca({1, 2});
    impressao.falhaGeracao = "Carteira sem convênio.";
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    VisualizaNaJanela(dialogos, [this] { impressao.falhaGeracao = nullptr; });
    lista_->b_BoletoClick();
    EXPECT_EQ(Mensagens(1), QStringLiteral("Carteira sem convênio."));
    EXPECT_EQ(Mensagens(2), QString());
    EXPECT_EQ(Geracoes(), 2);
    EXPECT_EQ(janelasMostradas, 1);
}

// Receipts on a ticked title end the whole run.
TEST_F(LoteDetalheTest, RecebimentoEncerraOLote)
{
    Titulo(1);
    Titulo(2);
    Executa("INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
            "data, valor_bruto) VALUES (1, 1, DATE '2024-05-05', 100)");
    ListaEMarca({1, 2});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    EXPECT_THROW(lista_->b_BoletoClick(), platform::Exception);
    EXPECT_EQ(Geracoes(), 0);
    EXPECT_FALSE(lista_->Detalhe()->ImpressaoBoletoPelaTelaTituloReceber);
}

// The complementary dialog's print of a stored boleto of a "PM" account goes
// to the boleto web service: registered with the boleto observation (the
// account's own when it uses one, else the bank's), then printed.
TEST_F(LoteDetalheTest, ImpressaoDeBoletoGuardadoDeContaPMVaiAoServicoWeb)
{
    struct ComObservacao : ServicoWebGravado {
        void IncluirBoletosPlugBoleto(platform::db::DataSet& t, platform::db::DataSet* obs, QTextEdit* log) override
        {
            observacoes << (obs && obs->Active() && !obs->IsEmpty() ? obs->FieldByName("OBSERVACAO_BOLETO")->AsString()
                                                                    : QStringLiteral("<nenhuma>"));
            ServicoWebGravado::IncluirBoletosPlugBoleto(t, obs, log);
        }
        QStringList observacoes;
    } web;
    Titulo(1);
    Executa("UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PM', utiliza_observacao_boleto = 1, "
            "observacao_boleto = 'Obs da conta' WHERE sequencial_conta_corrente = 10;"
            "UPDATE korva_fin.banco SET observacao_boleto = 'Obs do banco' WHERE codigo_banco = 341;"
            "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
            "sequencial_titulo_origem, sequencial_titulo_destino, origem) VALUES (1, 1, 22, 1, 'B');"
            "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
            "nome_arquivo, origem) VALUES (1, 1, 'b1.pdf', 'M')");
    ScriptedDialogs dialogos;
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> c(
        CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(nullptr));
    c->Origem.chave = 22;
    c->b_imprimeClick();
    Executa("UPDATE korva_fin.conta_corrente SET utiliza_observacao_boleto = 0 WHERE sequencial_conta_corrente = 10");
    c->b_imprimeClick();
    EXPECT_TRUE(impressao.chamadas.isEmpty());
    ASSERT_EQ(web.chamadas.size(), 4);
    EXPECT_TRUE(web.chamadas[0].startsWith(QStringLiteral("Incluir(1,"))) << web.chamadas[0].toStdString();
    EXPECT_TRUE(web.chamadas[0].endsWith(QStringLiteral("obs=1)")));
    EXPECT_EQ(web.chamadas[1], QStringLiteral("Imprimir(Print)"));
    EXPECT_EQ(web.observacoes, (QStringList{QStringLiteral("Obs da conta"), QStringLiteral("Obs do banco")}));
}

}  // namespace
