/*
 * Drives the dialog that offers titles whose number begins with a typed text, using a real form
 * over a seeded database. Abre runs the search and tells whether anything was found; the user then
 * marks rows, and OK adds the marked keys to lists 1 and 11 while Cancel adds nothing. The modal
 * tests script the user's clicks before calling ShowModal, since that call returns only once the
 * dialog is closed.
 */
#include "platform/ui/Application.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/settlement/SelecaoTitulos.h"
#include "src/settlement/U_Liquidacao_Titulo_Seleciona_Titulo.h"
#include "tests/receivables/TituloReceberFixture.h"

#include <QPushButton>
#include <QToolButton>

using namespace platform::ui;

namespace {

// NF10-1 and NF10-2 open and approved, NF10-3 unapproved, NF10-4 settled,
// NF10-5 of local company 2, NF20 another number.
class SelecionaTituloTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        const char* const vence = "DATE '2024-06-01'";
        // The third argument is the settlement date: NULL leaves a title open, and 5004 is the one
        // that has a date. Each title the dialog must hide fails just one condition.
        GravaTitulo(5001, QLatin1String(vence), QStringLiteral("NULL"), QStringLiteral("numero_titulo = 'NF10-1', situacao_aprovacao = 'A'"));
        GravaTitulo(5002, QLatin1String(vence), QStringLiteral("NULL"), QStringLiteral("numero_titulo = 'NF10-2', situacao_aprovacao = 'A'"));
        GravaTitulo(5003, QLatin1String(vence), QStringLiteral("NULL"), QStringLiteral("numero_titulo = 'NF10-3'"));
        GravaTitulo(5004, QLatin1String(vence), QStringLiteral("DATE '2024-05-02'"), QStringLiteral("numero_titulo = 'NF10-4', situacao_aprovacao = 'A'"));
        GravaTitulo(5005, QLatin1String(vence), QStringLiteral("NULL"), QStringLiteral("numero_titulo = 'NF10-5', situacao_aprovacao = 'A', codigo_empresa_local = 2"));
        GravaTitulo(5006, QLatin1String(vence), QStringLiteral("NULL"), QStringLiteral("numero_titulo = 'NF20', situacao_aprovacao = 'A'"));
        // Titles already gathered are left out of the search, so a leftover key would hide rows
        // the tests expect.
        korva::liquidacao::SelecaoTitulos::LimpaListas();
        dialogo_.reset(CreateForm<TF_Liquidacao_Titulo_Seleciona_Titulo>(nullptr));
    }

    void TearDown() override
    {
        // The form owns the search query, so it is destroyed before the fixture cleans up beneath
        // it.
        dialogo_.reset();
        TituloReceberFixture::TearDown();
    }

    static QString Lista(int n)
    {
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) "
                                                "FROM korva.clausula_in WHERE chave = :N"),
                                 {{"N", n}})
            .toString();
    }

    QStringList Chaves()
    {
        QStringList chaves;
        auto& q = dialogo_->Q_Pesquisa_titulo;
        for (q.First(); !q.Eof(); q.Next())
            chaves << q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString();
        // Puts the cursor back on the first row after the walk.
        q.First();
        return chaves;
    }

    std::unique_ptr<TF_Liquidacao_Titulo_Seleciona_Titulo> dialogo_;
    platform::ui::testing::ScriptedDialogs dialogos_;
};

}  // namespace

TEST_F(SelecionaTituloTeste, MostraSoOsAbertosAprovadosQueComecamComOTextoEAindaNaoJuntados)
{
    EXPECT_EQ(dialogo_->windowTitle(), QStringLiteral("Selecionar Título"));
    EXPECT_EQ(dialogo_->B_OK->text(), QStringLiteral("&Ok"));
    ASSERT_TRUE(dialogo_->Abre(QDate(2024, 5, 10), 0, 1, QStringLiteral("NF10")));
    EXPECT_EQ(Chaves(), (QStringList{"5001", "5002"}));

    // Once 5001 is gathered, the next search offers only 5002.
    ASSERT_FALSE(korva::liquidacao::SelecaoTitulos::AdicionaPorChave(5001, 0, 1).recusa);
    ASSERT_TRUE(dialogo_->Abre(QDate(2024, 5, 10), 1, 1, QStringLiteral("NF10")));
    EXPECT_EQ(Chaves(), QStringList{"5002"});
    EXPECT_FALSE(dialogo_->Abre(QDate(2024, 5, 10), 2, 1, QStringLiteral("NF10"))) << "another company";
    // Numbers match from their start: NF10-3 does not begin with NF3. With no rows Abre returns
    // false.
    EXPECT_FALSE(dialogo_->Abre(QDate(2024, 5, 10), 0, 1, QStringLiteral("NF3")));
}

TEST_F(SelecionaTituloTeste, OkJuntaSoOsMarcados)
{
    // The shorter prefix lists 5001, 5002 and 5006, so marking one row shows that the other two
    // stay out.
    ASSERT_TRUE(dialogo_->Abre(QDate(2024, 5, 10), 0, 1, QStringLiteral("NF")));
    auto& q = dialogo_->Q_Pesquisa_titulo;
    // The mark goes to the current row, so the cursor must be on 5006 before Edit; Post then keeps
    // the mark in the row for OK to read.
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 5006));
    q.Edit();
    q.FieldByName("CHECADO")->SetAsInteger(1);
    q.Post();
    // Must be registered before ShowModal, which blocks until the handler has clicked a button.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Seleciona_Titulo>([](TF_Liquidacao_Titulo_Seleciona_Titulo& f) {
        f.B_OK->click();
        return f.GetModalResult();
    });
    EXPECT_EQ(dialogo_->ShowModal(), mrOk);
    EXPECT_EQ(Lista(1), QStringLiteral("5006"));
    EXPECT_EQ(Lista(11), QStringLiteral("5006"));
}

TEST_F(SelecionaTituloTeste, SelecionarTodosMarcaTudoECancelaNaoJuntaNada)
{
    ASSERT_TRUE(dialogo_->Abre(QDate(2024, 5, 10), 0, 1, QStringLiteral("NF")));
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Seleciona_Titulo>([](TF_Liquidacao_Titulo_Seleciona_Titulo& f) {
        f.b_selecionar_todos->click();
        f.B_Cancela->click();
        return f.GetModalResult();
    });
    EXPECT_EQ(dialogo_->ShowModal(), mrCancel);
    // Every row was marked when Cancel was clicked, yet no key was gathered.
    EXPECT_EQ(Lista(1), QString());
    // Used outside ShowModal this time. Clicking the button again still ends with all rows marked,
    // and OK gathers all three.
    dialogo_->b_selecionar_todos->click();
    dialogo_->B_OK->click();
    EXPECT_EQ(Lista(1), QStringLiteral("5001,5002,5006"));
    // All six seeded titles are counted, including the three the dialog never offered: neither
    // Cancel nor OK adds or removes a title row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo LIKE 'NF%'")),
              QStringLiteral("6"))
        << "the checks are never written";
}
