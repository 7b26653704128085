// The homologation check on the titles-receivable road: the key stored while
// the account is in homologation, the divergences once it is homologated,
// the run that stops on them, and their report.
#include "tests/printing/BoletoFixture.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/core/Criptografia.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "src/printing/U_Rel_DivergenciaHomologacao.h"
#include "src/printing/U_ValidacaoHomologacaoBoleto.h"
#include "src/printing/api/ServicoBoletosWeb.h"

#include <libpq-fe.h>

using namespace korva::test;
using platform::ui::CreateForm;
namespace homologacao = korva::impressao::homologacao;

namespace {

const QString kEmHomologacao = QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!");
const QString kChaveInvalida =
    QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");

class Homologacao : public BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        Exec(QStringLiteral("TRUNCATE korva_fin.homologacao_boleto, korva_fin.historico_homologacao, korva_fin.divergencia_homologacao_dados; "
                            "INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, "
                            "homologado) VALUES (1, 1, 1, NULL); "
                            "UPDATE korva_fin.titulo_receber SET sequencial_conta_corrente = 1; "
                            "UPDATE korva_fin.banco SET observacao_boleto = 'Pague em dia.'"));
    }

    // One title through the titles-receivable run; the exception text, empty when it went through.
    QString Gera(qint64 titulo)
    {
        ListaTitulos({titulo});
        std::unique_ptr<TF_eDocImpressaoBoleto> f(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->ImpressaoBoletoPelaTelaTituloReceber = true;
        f->Imprimir = 0;
        f->MostraMensagemFaixa = [](const QString&) {};
        try {
            f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), false, false, false);
        } catch (const platform::Exception& e) {
            divergencia = f->VDivergenciaHomologacao;
            return QString::fromUtf8(e.what());
        }
        divergencia = f->VDivergenciaHomologacao;
        return {};
    }
    QString ChaveArmazenada()
    {
        return korva::Criptografa(QStringLiteral("D"), Valor(QStringLiteral("SELECT chave_boleto FROM korva_fin.homologacao_boleto")), QString());
    }
    // The key of title 501 stored in homologation, then the account homologated.
    void Homologa()
    {
        ASSERT_EQ(Gera(501), QString());
        Exec(QStringLiteral("UPDATE korva_fin.homologacao_boleto SET homologado = 1; DELETE FROM korva_fin.titulo_receber_boleto"));
        dialogos->ClearShown();
        shell.abertos.clear();
    }
    QString Divergencias()
    {
        return Valor(QStringLiteral("SELECT string_agg(campo_alterado || '=' || coalesce(valor_antigo, '') || '>' || coalesce(valor_novo, '') "
                                    "|| '@' || sequencial_conta_corrente || '/' || id_especie_cobranca || '/' || sequencial_titulo_receber, "
                                    "';' ORDER BY campo_alterado) FROM korva_fin.divergencia_homologacao_boleto"));
    }
    bool divergencia = false;
};

}  // namespace

TEST_F(Homologacao, AnAccountInHomologationStoresItsKeyAndHistory)
{
    const QString erro = Gera(501);
    EXPECT_EQ(erro, QString()) << erro.toStdString();
    EXPECT_EQ(dialogos->Texts(), QStringList{kEmHomologacao});
    EXPECT_EQ(dialogos->Shown().front().caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(Valor(QStringLiteral("SELECT homologado || '|' || versao_chave_boleto || '|' || (usuario_chave_boleto = korva.usuario()) || '|' || "
                                   "to_char(data_chave_boleto, 'YYYY') FROM korva_fin.homologacao_boleto")),
              QStringLiteral("0|1|true|") + QString::number(QDate::currentDate().year()));
    const QStringList campos = ChaveArmazenada().split(u'|');
    ASSERT_EQ(campos.size(), homologacao::kCamposChaveHomologacao);
    EXPECT_EQ(campos[42], QStringLiteral("Pague em dia."));
    EXPECT_EQ(campos[25], QStringLiteral("12345"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT tipo || '|' || sequencial_titulo_receber || '|' || sequencial_conta_corrente || '|' || id_especie_cobranca "
                                   "FROM korva_fin.historico_homologacao")),
              QStringLiteral("B|501|1|1"));
    // The boleto itself goes on.
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 1);
    EXPECT_TRUE(homologacao::HomologacaoBoletoAtual().Chave_boleto.isEmpty());
}

TEST_F(Homologacao, EqualKeysWriteNothing)
{
    Homologa();
    const QString antes = Valor(QStringLiteral("SELECT chave_boleto FROM korva_fin.homologacao_boleto"));
    EXPECT_EQ(Gera(502), QString());
    EXPECT_FALSE(divergencia);
    EXPECT_EQ(Divergencias(), QString());
    EXPECT_FALSE(homologacao::ExisteDivergenciaHomologacao());
    EXPECT_TRUE(dialogos->Shown().empty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT chave_boleto FROM korva_fin.homologacao_boleto")), antes);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.historico_homologacao")), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 1);
}

TEST_F(Homologacao, AChangedObservationStopsTheRunWithOneRow)
{
    Homologa();
    Exec(QStringLiteral("UPDATE korva_fin.banco SET observacao_boleto = 'Pague até o dia.'"));
    EXPECT_EQ(Gera(502), kChaveInvalida);
    EXPECT_TRUE(divergencia);
    EXPECT_EQ(Divergencias(), QStringLiteral("Observação=Pague em dia.>Pague até o dia.@1/1/502"));
    EXPECT_TRUE(homologacao::ExisteDivergenciaHomologacao());
    // The diverging title is neither rendered nor stored.
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
    EXPECT_TRUE(shell.abertos.isEmpty());

    // The next check starts afresh.
    Exec(QStringLiteral("UPDATE korva_fin.banco SET observacao_boleto = 'Pague em dia.'"));
    EXPECT_EQ(Gera(503), QString());
    EXPECT_FALSE(homologacao::ExisteDivergenciaHomologacao());
}

TEST_F(Homologacao, AnEmptyStoredKeyIsACountChange)
{
    Exec(QStringLiteral("UPDATE korva_fin.homologacao_boleto SET homologado = 1, chave_boleto = NULL, versao_chave_boleto = 1"));
    EXPECT_EQ(Gera(501), kChaveInvalida);
    EXPECT_EQ(Divergencias(), QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE=-1>57@1/1/501"));
    ASSERT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!")});
    EXPECT_EQ(dialogos->Shown().front().caption, QStringLiteral(".:: Erro ::."));
}

TEST_F(Homologacao, AnotherKeyVersionStoresNoKeyAndComparesNothing)
{
    Exec(QStringLiteral("UPDATE korva_fin.homologacao_boleto SET homologado = 0, versao_chave_boleto = 2, chave_boleto = 'velha'"));
    EXPECT_EQ(Gera(501), QString());
    EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(chave_boleto, '') || '|' || versao_chave_boleto FROM korva_fin.homologacao_boleto")),
              QStringLiteral("|2"));
    Exec(QStringLiteral("UPDATE korva_fin.homologacao_boleto SET homologado = 1"));
    dialogos->ClearShown();
    EXPECT_EQ(Gera(502), QString());
    EXPECT_EQ(Divergencias(), QString());
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(Homologacao, AnAccountWithoutHomologationRowIsNotChecked)
{
    Exec(QStringLiteral("TRUNCATE korva_fin.homologacao_boleto"));
    EXPECT_EQ(Gera(501), QString());
    EXPECT_TRUE(dialogos->Shown().empty());
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.historico_homologacao")), 0);
}

TEST_F(Homologacao, AStoredKeyThatIsNoCipherFailsAndLeavesNothingUnderCheck)
{
    Exec(QStringLiteral("UPDATE korva_fin.homologacao_boleto SET homologado = 1, chave_boleto = 'não é cifra', versao_chave_boleto = 1"));
    EXPECT_NE(Gera(501), QString());
    EXPECT_TRUE(homologacao::HomologacaoBoletoAtual().Chave_boleto.isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
}

TEST_F(Homologacao, DivergencesAreTheConnectionsOwn)
{
    Homologa();
    Exec(QStringLiteral("UPDATE korva_fin.banco SET observacao_boleto = 'Outra.'"));
    EXPECT_EQ(Gera(502), kChaveInvalida);
    // Another workstation sees none of them, and its check leaves them alone.
    platform::db::Database outra(QStringLiteral("OutraEstacao"));
    outra.SetConnInfo(QString::fromStdString(ConnInfo()));
    outra.Open();
    const auto linhas = outra.Execute(QStringLiteral("SELECT count(*) FROM korva_fin.divergencia_homologacao_boleto"));
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(linhas.get(), 0, 0)), QStringLiteral("0"));
    outra.Execute(QStringLiteral("DELETE FROM korva_fin.divergencia_homologacao_boleto"));
    outra.Close();
    EXPECT_TRUE(homologacao::ExisteDivergenciaHomologacao());
}

TEST_F(Homologacao, TheReportShowsTheDivergencesInThePreview)
{
    Homologa();
    Exec(QStringLiteral("UPDATE korva_fin.banco SET observacao_boleto = 'Outra.'"));
    EXPECT_EQ(Gera(502), kChaveInvalida);
    int vistos = 0;
    dialogos->AnswerModal<TF_Preview>([&vistos](TF_Preview& previa) {
        EXPECT_TRUE(previa.Executed());
        ++vistos;
        return platform::ui::mrCancel;
    });
    std::unique_ptr<TF_Rel_DivergenciaHomologacao> relatorio(CreateForm<TF_Rel_DivergenciaHomologacao>(nullptr));
    relatorio->Pr_ImprimeDivergenciaHomologacao();
    EXPECT_EQ(vistos, 1);
    EXPECT_FALSE(relatorio->Q_Divergencias->Active());
    // The same through the subsystem's interface.
    EXPECT_TRUE(korva::impressao::DivergenciasHomologacaoRegistradas().ExisteDivergenciaHomologacao());
}
