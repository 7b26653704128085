// The title detail's save against another clerk's change and with its cost
// rows: nothing lost, nothing half written.
#include "tests/payables/ComplementosFixture.h"

#include "platform/core/ConexaoPerdida.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/U_Erro.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoEncerrada.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

using namespace platform::ui;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

// Invoice 800 distributes 600 + 400 on two cost objects; title 10 of 1000
// is its, with rows of 500 + 500 typed before.
const char* const kNotaComRateio = R"SQL(
UPDATE korva.config_korva SET data_sistema_custo_ne = DATE '2024-01-01';
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao)
    VALUES (800, 1, 800, '1', 'A');
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                          codigo_objeto_custo, valor, origem)
    VALUES (1, 800, '7', 3, 600, 'M'), (2, 800, '7', 4, 400, 'M');
)SQL";

class GravacaoTituloTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        Executa(QStringLiteral("UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 0"));
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
    }
    void TearDown() override
    {
        delete lista_;
        ComplementosFixture::TearDown();
    }

    // The list on the one title `chave`, in any situation.
    void ListaNoTitulo(qint64 chave)
    {
        auto& q = lista_->Q_TituloPagar;
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        q.Open();
    }

    void NoDetalhe(qint64 chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& corpo)
    {
        ListaNoTitulo(chave);
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
            corpo(d);
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }

    platform::db::Field* Campo(const char* nome) { return lista_->Q_TituloPagar.FieldByName(QLatin1String(nome)); }

    void Altera(const char* campo, const QString& valor)
    {
        if (lista_->Q_TituloPagar.State() == platform::db::DataSetState::Browse)
            lista_->Q_TituloPagar.Edit();
        Campo(campo)->SetAsString(valor);
    }

    // The save, expected to be refused: its message.
    static QString Recusa(TF_Titulo_Pagar_Detalhe& d)
    {
        try {
            d.B_GravaClick();
        } catch (const std::exception& erro) {
            return QString::fromUtf8(erro.what());
        }
        return {};
    }

    QString Gravado(qint64 chave, const char* colunas)
    {
        return Valor(QStringLiteral("SELECT concat_ws('|', %1) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %2")
                         .arg(QLatin1String(colunas))
                         .arg(chave));
    }

    ScriptedDialogs dialogos_;
    TF_Titulo_Pagar* lista_ = nullptr;
};

// Another clerk moved the due date, approved or settled the title while this
// one had it open: the save is refused with the message, the other clerk's
// values stay and the window keeps the value typed.
TEST_F(GravacaoTituloTest, TituloAlteradoPorOutroUsuarioNaoEGravado)
{
    const struct {
        const char* nome;
        const char* outro;
        const char* esperado;  // due date, approval, settlement, amount
    } casos[] = {
        {"due date moved", "data_vencimento = DATE '2024-07-15'", "2024-07-15|N||1000.00"},
        {"approved", "situacao_aprovacao = 'A', usuario_aprovacao_pagto = 'JOANA'", "2024-06-10|A||1000.00"},
        {"settled", "data_baixa = DATE '2024-06-11', valor_pago = 1000", "2024-06-10|N|2024-06-11|1000.00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa(QStringLiteral("TRUNCATE korva_fin.titulo_pagar CASCADE"));
        Titulo(10, QStringLiteral("T-1"), QStringLiteral("1000"));
        NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
            Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = 10")
                        .arg(QLatin1String(caso.outro)));
            Altera("VALOR", QStringLiteral("1200"));
            EXPECT_TRUE(Recusa(d).startsWith(
                QStringLiteral("O registro foi alterado por outro usuário. Feche e abra novamente. Alterado por: ")));
            EXPECT_EQ(Campo("VALOR")->AsDecimal(), Decimal(1200));
            dialogos_->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
        });
        EXPECT_EQ(Gravado(10, "data_vencimento, situacao_aprovacao, coalesce(data_baixa::text, ''), valor"),
                  QLatin1String(caso.esperado));
    }
}

// A title of 1000 of invoice 800 saved at 1200 gets its cost rows from the
// 1200 being saved (720 + 480); a save that fails leaves 1000 and the rows
// it had.
TEST_F(GravacaoTituloTest, LinhasDeCustoSaemDoValorGravadoNaMesmaTransacao)
{
    Executa(QString::fromUtf8(kNotaComRateio));
    Titulo(10, QStringLiteral("T-1"), QStringLiteral("1000"), QStringLiteral("sequencial_nota_entrada = 800"));
    Custos(10, {QStringLiteral("500"), QStringLiteral("500")});
    {
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.titulo_pagar"),
                                         QStringLiteral("TG_OP = 'UPDATE' AND NEW.valor = 1200"));
        NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
            Altera("VALOR", QStringLiteral("1200"));
            EXPECT_TRUE(Recusa(d).contains(falha.Mensagem()));
            dialogos_->Answer(mrNo);
        });
    }
    EXPECT_EQ(Gravado(10, "valor"), "1000.00");
    EXPECT_EQ(CustosDe(10), "500 500");

    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        Altera("VALOR", QStringLiteral("1200"));
        d.B_GravaClick();
    });
    EXPECT_EQ(Gravado(10, "valor"), "1200.00");
    EXPECT_EQ(CustosDe(10), "720.00 480.00");
}

// A save that fails when it commits, after the cost rows were rebuilt from
// 1200 inside it: the grid shows the stored rows again (500 + 500), not the
// rolled-back 720 + 480, and a retry saves once.
TEST_F(GravacaoTituloTest, FalhaAoConfirmarDevolveAGradeDeCustoComoEstava)
{
    Executa(QStringLiteral("DELETE FROM korva_mat.nota_entrada_custo"));
    Executa(QString::fromUtf8(kNotaComRateio));
    Titulo(10, QStringLiteral("T-1"), QStringLiteral("1000"), QStringLiteral("sequencial_nota_entrada = 800"));
    Custos(10, {QStringLiteral("500"), QStringLiteral("500")});
    auto grade = [](TF_Titulo_Pagar_Detalhe& d) {
        std::vector<Decimal> valores;
        auto& custos = d.Q_Custo_Titulo_Pagar;
        for (custos.First(); !custos.Eof(); custos.Next())
            valores.push_back(custos.FieldByName("VALOR")->AsDecimal());
        std::sort(valores.begin(), valores.end());
        return valores;
    };
    {
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.custo_titulo_pagar"),
                                         QStringLiteral("TG_OP = 'INSERT'"),
                                         korva::test::FalhaInjetada::Momento::NoCommit);
        NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
            Altera("VALOR", QStringLiteral("1200"));
            EXPECT_TRUE(Recusa(d).contains(falha.Mensagem()));
            EXPECT_EQ(grade(d), (std::vector<Decimal>{Decimal(500), Decimal(500)}));
            dialogos_->Answer(mrNo);
        });
    }
    EXPECT_EQ(Gravado(10, "valor"), "1000.00");
    EXPECT_EQ(CustosDe(10), "500 500");

    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        Altera("VALOR", QStringLiteral("1200"));
        d.B_GravaClick();
    });
    EXPECT_EQ(CustosDe(10), "720.00 480.00");
}

// The server ends the session under the open title window, its value typed
// over: the clerk is told once, in Portuguese, and "Sair" closes the window
// with nothing written. After a save that failed for the loss it asks
// nothing more; left at once (the loss not yet seen), its one question is
// answered Yes and the save that fails closes the window too.
TEST_F(GravacaoTituloTest, SessaoEncerradaUmaMensagemEAJanelaFechaSemGravar)
{
    // As the library's DBSync routes them.
    Application::Instance().OnException = [](QObject* sender, const std::exception& erro) {
        F_Erro->Translate(sender, erro);
    };
    const struct {
        const char* nome;
        bool tentaGravar;
    } casos[] = {
        {"save tried, then Sair", true},
        {"Sair at once", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa(QStringLiteral("TRUNCATE korva_fin.titulo_pagar CASCADE"));
        Titulo(10, QStringLiteral("T-1"), QStringLiteral("1000"));
        QStringList mensagens;
        QStringList tecnicas;
        bool fechou = false;
        const int textosAntes = dialogos_->Texts().size();
        ListaNoTitulo(10);
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
            Altera("VALOR", QStringLiteral("1200"));
            korva::test::EncerraSessao(Data_Base());
            if (!caso.tentaGravar)
                dialogos_->Answer(mrYes);  // "Dados alterados. Deseja gravar o registro?"
            dialogos_->AnswerModal<TF_Erro>([&](TF_Erro& erro) {
                mensagens << erro.Memo1->toPlainText();
                tecnicas << erro.sMensagemTecnica;
                return mrOk;
            });
            if (caso.tentaGravar) {
                d.B_Grava->click();
                EXPECT_TRUE(d.IsShowingModal());
            }
            d.B_Sair->click();
            fechou = !d.IsShowingModal();
            return mrCancel;
        });
        // The list's own refresh after the window fails for the same reason, unseen.
        RunGuarded(lista_, [&] { lista_->B_AlteraClick(); });

        EXPECT_TRUE(fechou);
        EXPECT_EQ(mensagens, QStringList{platform::EConexaoPerdida::Mensagem()});
        ASSERT_EQ(tecnicas.size(), 1);
        // What the server said stays for "Copiar informações técnicas".
        EXPECT_FALSE(tecnicas[0].isEmpty());
        EXPECT_EQ(dialogos_->Texts().mid(textosAntes).count(QStringLiteral("Dados alterados. Deseja gravar o registro?")),
                  caso.tentaGravar ? 0 : 1);
        EXPECT_EQ(Gravado(10, "valor"), "1000.00");

        // The next case works on a session of its own, as after reconnecting.
        delete lista_;
        lista_ = nullptr;
        // Connected before the old one is freed: a new handle at the freed
        // address would look like the same, lost, session.
        PGconn* const antiga = conexao_;
        conexao_ = korva::test::Connect();
        Data_Base().SetHandle(conexao_);
        PQfinish(antiga);
        NaSessao(QStringLiteral("CALL korva.set_nls_parameters()"));
        NaSessao(QStringLiteral("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)"));
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
    }
    Application::Instance().OnException = nullptr;
}

}  // namespace
