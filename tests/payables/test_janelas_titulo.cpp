// The list driven unseen, as the other windows drive it, and the detail window.
#include "tests/payables/TituloPagarFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace teste_titulo_pagar;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

class JanelasTituloTest : public TituloPagarFixture {
protected:
    void SetUp() override
    {
        TituloPagarFixture::SetUp();
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
    }

    void TearDown() override
    {
        delete lista_;
        TituloPagarFixture::TearDown();
    }

    // As the invoice windows do: the list opened on one key.
    void AbreNaChave(qint64 chave)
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

    platform::db::Field* Campo(const char* nome) { return lista_->Q_TituloPagar.FieldByName(QLatin1String(nome)); }
    int Gravados() { return Valor("SELECT count(*) FROM korva_fin.titulo_pagar").toInt(); }

    // Types into an edit of the detail and leaves it.
    static void Digita(QLineEdit* edit, const QString& texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        edit->clearFocus();
        QCoreApplication::processEvents();
    }

    TF_Titulo_Pagar* lista_ = nullptr;
};

TEST_F(JanelasTituloTest, NovoTituloDigitadoEGravado)
{
    AbreNaChave(1);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.RG_Origem->Value(), QStringLiteral("D"));
        EXPECT_FALSE(d.RG_Origem->ButtonOf(QStringLiteral("A"))->isEnabled());
        Digita(d.DBEdit1, QStringLiteral("AÇÃO$1"));
        Digita(d.DBEdit2, QStringLiteral("100"));
        Digita(d.DBEdit7, QStringLiteral("1500"));
        Digita(d.dbMultaPerc, QStringLiteral("2"));
        Digita(d.DBDateEdit2, QStringLiteral("20/05/2024"));
        EXPECT_EQ(Campo("MULTA")->AsDecimal(), platform::Decimal(30));
        EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), QStringLiteral("Fazenda Boa Vista"));
        EXPECT_EQ(Campo("DATA_VENCIMENTO")->AsDateTime().date(), QDate(2024, 5, 20));
        d.B_Grava->click();
        return mrNone;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(Valor("SELECT numero_titulo || '/' || valor || '/' || multa || '/' || codigo_fornecedor || '/' || origem"
                    " FROM korva_fin.titulo_pagar"),
              QStringLiteral("AÇAO.1/1500.00/30.00/100/D"));
    EXPECT_FALSE(lista_->Detalhe()->nao_gravou);
}

TEST_F(JanelasTituloTest, RecusaDoSalvarMostraAMensagemENaoGrava)
{
    AbreNaChave(1);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        Digita(d.DBEdit1, QStringLiteral("77"));
        Digita(d.DBEdit2, QStringLiteral("100"));
        Campo("DESCONTO")->SetAsInteger(10);
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(lista_->Q_TituloPagar.State(), platform::db::DataSetState::Insert);
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Foi informado Desconto para este Título mas não foi "
                                                             "informado a Data Limite do Desconto. Por favor, verifique!"),
                                              QStringLiteral("Dados alterados. Deseja gravar o registro?")}));
    EXPECT_EQ(Gravados(), 0);
    EXPECT_TRUE(lista_->Detalhe()->nao_gravou);
}

TEST_F(JanelasTituloTest, CancelarNoFechamentoMantemAJanela)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        Digita(d.DBEdit7, QStringLiteral("1234"));
        dialogos->Answer(mrCancel);
        d.Close();
        EXPECT_TRUE(d.IsShowingModal());
        dialogos->Answer(mrYes);
        d.Close();
        EXPECT_FALSE(d.IsShowingModal());
        return mrNone;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_pagar"), QStringLiteral("1234.00"));
    EXPECT_FALSE(lista_->Detalhe()->nao_gravou);
}

TEST_F(JanelasTituloTest, FalhaNaGravacaoDeixaALinhaEmEdicaoENadaGravado)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    AbreNaChave(5);
    lista_->Detalhe()->OnCommit = [](bool) { throw platform::Exception(QStringLiteral("falha simulada")); };
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        Digita(d.DBEdit7, QStringLiteral("999"));
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(lista_->Q_TituloPagar.State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(Campo("VALOR")->AsDecimal(), platform::Decimal(999));
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("falha simulada.")));
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_pagar"), QStringLiteral("1000.00"));
}

TEST_F(JanelasTituloTest, AprovadoDeEmpresaQueNaoAlteraAbreSoParaVer)
{
    Executa("UPDATE korva.config_korva SET aprovacao_pagamento = 1");
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 0)");
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "situacao_aprovacao = 'A'");
    Executa("INSERT INTO korva_fin.titulo_pagar_aprovacao VALUES (5, 'A', 'CHEFE', now())");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.AtivaOuDesativa);
        EXPECT_EQ(lista_->Q_TituloPagar.State(), platform::db::DataSetState::Browse);
        for (QWidget* controle : std::initializer_list<QWidget*>{d.DBEdit1, d.DBEdit15, d.DBEdit2, d.DBDateEdit1,
                                                                 d.DBDateEdit2, d.DBDateEdit3, d.DBEdit7})
            EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
        EXPECT_TRUE(d.edmObservacao->ReadOnly());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(JanelasTituloTest, CapitalDeGiroSoOVencimentoMuda)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    AbreNaChave(5);
    lista_->vCapitalGiro = true;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.DBDateEdit3->ReadOnly());
        EXPECT_TRUE(d.DBDateEdit2->ReadOnly());
        EXPECT_TRUE(d.DBEdit7->ReadOnly());
        EXPECT_TRUE(d.DBEdit1->ReadOnly());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(JanelasTituloTest, ExclusaoBloqueadaPelaAprovacao)
{
    Executa("UPDATE korva.config_korva SET aprovacao_pagamento = 1");
    GravaTitulo(5, "DATE '2024-05-20'");
    Executa("INSERT INTO korva_fin.titulo_pagar_aprovacao VALUES (5, 'R', 'CHEFE', now())");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    lista_->B_Exclui->click();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Atenção! Não é permitido excluir um título reprovado!"));
    EXPECT_EQ(Gravados(), 1);
}

TEST_F(JanelasTituloTest, PesquisaPelasCaixas)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    GravaTitulo(6, "DATE '2024-05-01'");
    lista_->CheckBox1->setChecked(true);
    lista_->CheckBox2->setChecked(false);
    lista_->CheckBox3->setChecked(false);
    lista_->B_Pesquisa->click();
    EXPECT_EQ(lista_->Q_TituloPagar.RecordCount(), 1);
    lista_->CheckBox3->setChecked(true);
    lista_->B_Pesquisa->click();
    EXPECT_EQ(lista_->Q_TituloPagar.RecordCount(), 2);
}

}  // namespace
