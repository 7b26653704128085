// The title's rules on the list's dataset without any window: defaults,
// refusals before a post and the account check.
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/receivables/ContaCorrenteTitulo.h"
#include "src/receivables/PesquisaTituloReceber.h"
#include "src/receivables/RegrasTituloReceber.h"
#include "src/receivables/SQLTituloReceber.h"

#include <memory>

using namespace teste_titulo_receber;
using namespace korva::titulo_receber;
using platform::ui::testing::ScriptedDialogs;

namespace {

class RegrasTituloTest : public TituloReceberFixture {
protected:
    struct Lista : ContextoLista {
        qint64 empresa = 0;
        qint64 EmpresaSelecionada() const override { return empresa; }
    };

    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        q_ = std::make_unique<platform::db::Query>(&Data_Base());
        q_->SQL().SetText(SQLListaTituloReceber());
        q_->BeforeOpen = [this](platform::db::DataSet&) { PreparaAbertura(*q_, {}); };
        regras_ = std::make_unique<TRegrasTitulo>(*q_, lista_);
    }

    void TearDown() override
    {
        regras_.reset();
        q_.reset();
        TituloReceberFixture::TearDown();
    }

    void Abre(qint64 chave)
    {
        q_->Close();
        q_->ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        q_->ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q_->ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q_->Open();
    }

    platform::db::Field* Campo(const char* nome) { return q_->FieldByName(QLatin1String(nome)); }

    void Grava()
    {
        platform::db::Transaction transacao(Data_Base());
        q_->Post();
        q_->ApplyUpdates();
        transacao.Commit();
        q_->CommitUpdates();
    }

    Lista lista_;
    std::unique_ptr<platform::db::Query> q_;
    std::unique_ptr<TRegrasTitulo> regras_;
};

TEST_F(RegrasTituloTest, EmpresaEscolhidaNaListaVaiParaONovoTitulo)
{
    lista_.empresa = 2;
    Abre(0);
    q_->Insert();
    EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 2);
    EXPECT_EQ(Campo("CODIGO_EMPRESA_LOCAL")->AsInteger(), 2);
    EXPECT_EQ(Campo("RAZAO_SOCIAL_EMPRESA_ORIGEM")->AsString(), QStringLiteral("Frigorífico Oriental SA"));
    q_->Cancel();
}

TEST_F(RegrasTituloTest, PrevisaoGravaManualZeroEAprovacaoDaCriacao)
{
    Abre(0);
    q_->Insert();
    Campo("ORIGEM")->SetAsString(QStringLiteral("P"));
    Campo("CODIGO_EMPENHO")->SetAsString(QStringLiteral("3101"));
    Campo("CODIGO_ESPECIE")->SetAsString(QStringLiteral("DM"));
    Campo("VALOR")->SetAsInteger(70);
    Campo("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(QDate(2024, 5, 12), QTime(0, 0)));  // a Sunday
    Campo("USUARIO_CRIACAO")->SetAsString(QStringLiteral("POSTGRES"));
    Grava();
    EXPECT_EQ(Valor("SELECT manual || '/' || sequencial_especie_titulo || '/' || "
                    "to_char(data_vencimento, 'DD/MM/YYYY') FROM korva_fin.titulo_receber"),
              QStringLiteral("0/1/13/05/2024"));
    EXPECT_EQ(Campo("USUARIO_APROVA")->AsString(), QStringLiteral("POSTGRES"));
}

TEST_F(RegrasTituloTest, RecusaDeixaALinhaEmEdicaoENadaGrava)
{
    Abre(0);
    ScriptedDialogs dialogos;
    q_->Insert();
    Campo("CODIGO_EMPENHO")->SetAsString(QStringLiteral("4101"));
    Campo("VALOR")->SetAsInteger(100);
    EXPECT_THROW(Grava(), platform::EAbort);
    EXPECT_EQ(q_->State(), platform::db::DataSetState::Insert);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber"), QStringLiteral("0"));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo "
                                                            "'Receitas' ou 'Não Operacionais' !")});
    q_->Cancel();
}

// A title of no value, or a date a slip of the keyboard put outside
// 1900-2099, is refused before anything else and nothing is written; the
// years 1900 and 2099 themselves pass.
TEST_F(RegrasTituloTest, ValorNaoPositivoOuDataForaDe1900a2099Recusados)
{
    const QString valor = QStringLiteral("O valor do título deve ser maior que zero!");
    const QString data = QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.");
    const struct {
        const char* nome;
        const char* campo;  // null: VALOR
        QVariant conteudo;
        QString recusa;     // empty: stored
    } casos[] = {
        {"sem valor", nullptr, QVariant(), valor},
        {"zero", nullptr, QVariant(0), valor},
        {"negativo", nullptr, QVariant(-0.01), valor},
        {"vencimento 0001", "DATA_VENCIMENTO", QDate(1, 1, 1), data},
        {"vencimento 9999", "DATA_VENCIMENTO", QDate(9999, 12, 31), data},
        {"original 1899", "DATA_VENCIMENTO_ORIGINAL", QDate(1899, 12, 31), data},
        {"emissão 2100", "DATA_EMISSAO", QDate(2100, 1, 1), data},
        {"desconto 0001", "DATA_DESCONTO", QDate(1, 1, 1), data},
        {"vencimento 1900", "DATA_VENCIMENTO", QDate(1900, 1, 1), QString()},
        {"vencimento 2099", "DATA_VENCIMENTO", QDate(2099, 12, 31), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa("TRUNCATE korva_fin.titulo_receber CASCADE");
        Abre(0);
        ScriptedDialogs dialogos;
        q_->Insert();
        Campo("ORIGEM")->SetAsString(QStringLiteral("P"));
        Campo("CODIGO_EMPENHO")->SetAsString(QStringLiteral("3101"));
        Campo("CODIGO_ESPECIE")->SetAsString(QStringLiteral("DM"));
        Campo("VALOR")->SetAsInteger(70);
        Campo("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(QDate(2024, 5, 20), QTime(0, 0)));
        if (!c.campo)
            Campo("VALOR")->SetValue(c.conteudo);
        else
            Campo(c.campo)->SetAsDateTime(QDateTime(c.conteudo.toDate(), QTime(0, 0)));
        if (c.recusa.isEmpty()) {
            Grava();
            EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
            EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber"), QStringLiteral("1"));
            continue;
        }
        EXPECT_THROW(Grava(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{c.recusa});
        EXPECT_EQ(q_->State(), platform::db::DataSetState::Insert);
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber"), QStringLiteral("0"));
        q_->Cancel();
    }
}

TEST_F(RegrasTituloTest, ContaDoBancoCorrespondenteSemJanela)
{
    GravaTitulo(30, "DATE '2024-06-01'", "NULL", "codigo_banco = 1, sequencial_conta_corrente = 11");
    Abre(30);
    q_->Edit();
    Campo("NUMERO_CONTA")->SetAsString(QStringLiteral("555"));
    EstadoConta estado;
    estado.nUtilizaEmpresaLocal = true;
    ValidaContaCorrente(*q_, estado, {});
    EXPECT_EQ(Campo("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 10);
    EXPECT_EQ(Campo("CODIGO_BANCO")->AsInteger(), 341);
    EXPECT_EQ(Campo("NUMERO_CONTA")->AsString(), QStringLiteral("12345"));
    EXPECT_EQ(Campo("SEQ_CONTA_CORRESPONDENTE")->AsInteger(), 11);
    EXPECT_EQ(Campo("BANCO_CORRESPONDENTE")->AsInteger(), 1);
    EXPECT_EQ(Campo("NOME_CONTA_CORRES")->AsString(), QStringLiteral("Parceiro Cobrança"));
    EXPECT_EQ(estado.old_conta.toInt(), 10);
    // Checked again with nothing changed: it stays.
    ValidaContaCorrente(*q_, estado, {});
    EXPECT_EQ(Campo("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 10);
    q_->Cancel();
}

TEST_F(RegrasTituloTest, TituloBaixadoNaoConfereAConta)
{
    GravaTitulo(31, "DATE '2024-05-01'", "DATE '2024-05-02'", "codigo_banco = 341, sequencial_conta_corrente = 12");
    Abre(31);
    q_->Edit();
    Campo("NUMERO_CONTA")->SetAsString(QStringLiteral("999"));
    EstadoConta estado;
    estado.nUtilizaEmpresaLocal = true;
    ScriptedDialogs dialogos;
    ValidaContaCorrente(*q_, estado, {});
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Campo("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 12);
    q_->Cancel();
}

}  // namespace
