#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_FiltroGlobal.h"
#include "tests/foundation/FornecedoresDeTeste.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

using platform::ui::Form;
using platform::ui::mrCancel;
using platform::ui::mrOk;
using platform::ui::testing::ScriptedDialogs;

namespace {
const QString kInicial = QStringLiteral("SELECT codigo, nome, cadastro FROM teste_fornecedor");
const QString kErroFiltro = QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");
}  // namespace

class FiltroGlobal : public FornecedoresDeTeste {
protected:
    void SetUp() override
    {
        FornecedoresDeTeste::SetUp();
        lista_.SQL().Add(kInicial);
        lista_.Open();
        dialogo_.reset(platform::ui::CreateForm<TF_FiltroGlobal>());
        dialogo_->SQL_MAINTABLE = kInicial;
    }

    // Opens a statement the dialog returned and counts its rows.
    int Linhas(const QString& sql)
    {
        platform::db::Query query(&banco_);
        query.SQL().SetText(sql);
        query.Open();
        return query.RecordCount();
    }

    void SelecionaCampo(const QString& campo)
    {
        const auto itens = dialogo_->ListFieldWhere->findItems(campo, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        dialogo_->ListFieldWhere->setCurrentItem(itens.first());
    }

    platform::db::Query lista_{&banco_};
    std::unique_ptr<TF_FiltroGlobal> dialogo_;
    ScriptedDialogs dialogs_;
};

TEST_F(FiltroGlobal, AnEmptyCriterionGivesTheUnfilteredList)
{
    const QString comando = dialogo_->Filtro(lista_, true);
    EXPECT_EQ(comando, "SELECT * FROM ( " + kInicial + ") X");
    EXPECT_EQ(Linhas(comando), 5);
    EXPECT_TRUE(dialogs_->Shown().empty());
}

TEST_F(FiltroGlobal, CriterionExtraConditionAndOrderAreJoined)
{
    dialogo_->MemoWhere->setPlainText(QStringLiteral("nome like '%Serra%'"));
    dialogo_->CONDICAO_EXTRA = QStringLiteral("codigo > 1");
    dialogo_->SetOrderCommaText(QStringLiteral("\"CODIGO desc\",NOME"));
    const QString comando = dialogo_->Filtro(lista_, true);
    EXPECT_EQ(comando, "SELECT * FROM ( " + kInicial +
                           ") X where (nome like '%Serra%') AND (codigo > 1)/* Clausula ORDER BY */ order by \"codigo\" desc,\"nome\"");
    platform::db::Query query(&banco_);
    query.SQL().SetText(comando);
    query.Open();
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 5);
}

TEST_F(FiltroGlobal, TheListsParametersComeBackWithTheirTypes)
{
    platform::db::Query lista(&banco_);
    lista.SQL().Add(QStringLiteral("SELECT codigo, nome FROM teste_fornecedor WHERE cidade = :cidade"));
    lista.ParamByName(QStringLiteral("cidade"))->SetAsString(QStringLiteral("Cuiaba"));
    lista.Open();
    dialogo_->SQL_MAINTABLE = lista.SQL().Text();
    dialogo_->MemoWhere->setPlainText(QStringLiteral("codigo > 1"));
    dialogo_->Filtro(lista, true);
    ASSERT_EQ(dialogo_->ParametersCount, 1);
    EXPECT_EQ(dialogo_->ParametersValues[0][0], QVariant(QStringLiteral("Cuiaba")));
    EXPECT_EQ(dialogo_->ParametersValues[0][1], QVariant(QStringLiteral("cidade")));
    EXPECT_EQ(dialogo_->ParametersValues[0][2], QVariant(int(platform::db::FieldType::String)));
}

TEST_F(FiltroGlobal, ButtonsWriteFieldComparisonsWithEscapedValues)
{
    dialogs_->AnswerModal<TF_FiltroGlobal>([this](TF_FiltroGlobal& f) {
        SelecionaCampo(QStringLiteral("NOME"));
        dialogs_->AnswerInput(QStringLiteral("Transportes D'Avila"));
        f.SpeedButton3->click();
        f.SpeedButton8->click();
        SelecionaCampo(QStringLiteral("CADASTRO"));
        dialogs_->AnswerInput(QStringLiteral("10/01/2024"));
        f.SpeedButton3->click();
        f.SpeedButton8->click();
        SelecionaCampo(QStringLiteral("CODIGO"));
        dialogs_->AnswerInput(QStringLiteral("5"));
        f.SpeedButton10->click();
        EXPECT_EQ(f.MemoWhere->toPlainText(),
                  " \"nome\" = 'Transportes D''Avila' OR  \"cadastro\" = TO_DATE('10/01/2024', 'DD-MM-YYYY') OR "
                  " CAST(\"codigo\" AS text) like '%5'");
        f.B_OKClick();
        return platform::ui::mrNone;
    });
    EXPECT_EQ(Linhas(dialogo_->Filtro(lista_, false)), 3);
}

TEST_F(FiltroGlobal, ComparisonButtonsNeedAFieldAndAReadableDate)
{
    dialogs_->AnswerModal<TF_FiltroGlobal>([this](TF_FiltroGlobal& f) {
        dialogs_->AnswerInput(QStringLiteral("1"));
        f.Expressao(QStringLiteral("Valor igual a"), QStringLiteral("="));
        EXPECT_THROW(f.ExpressaoLike(1), platform::Exception);
        SelecionaCampo(QStringLiteral("CADASTRO"));
        dialogs_->AnswerInput(QStringLiteral("31/02/2024"));
        EXPECT_THROW(f.Expressao(QStringLiteral("Valor igual a"), QStringLiteral("=")), platform::EAbort);
        EXPECT_TRUE(f.MemoWhere->toPlainText().isEmpty());
        return mrCancel;
    });
    EXPECT_EQ(dialogo_->Filtro(lista_, false), lista_.SQL().Text());
    EXPECT_EQ(dialogs_->Texts(), (QStringList{"Selecione um campo disponível!",
                                              "Data Inválida!\n\rEstilo válido : DD/MM/AAAA"}));
}

TEST_F(FiltroGlobal, ABadCriterionKeepsTheDialogOpenWithTheDatabasesMessage)
{
    dialogs_->AnswerModal<TF_FiltroGlobal>([this](TF_FiltroGlobal& f) {
        f.MemoWhere->setPlainText(QStringLiteral("codigo = 'abc'"));
        EXPECT_THROW(f.B_OKClick(), platform::EAbort);
        EXPECT_TRUE(f.IsShowingModal());
        const QStringList textos = dialogs_->Texts();
        EXPECT_EQ(textos.size(), 1);
        EXPECT_TRUE(textos.value(0).startsWith(kErroFiltro));
        EXPECT_TRUE(textos.value(0).contains(QStringLiteral("abc"))) << textos.value(0).toStdString();
        return mrCancel;
    });
    EXPECT_EQ(dialogo_->Filtro(lista_, false), lista_.SQL().Text());
}

TEST_F(FiltroGlobal, HiddenUseShowsTheErrorAndEndsTheCallersAction)
{
    dialogo_->MemoWhere->setPlainText(QStringLiteral("coluna_inexistente = 1"));
    EXPECT_THROW(dialogo_->Filtro(lista_, true), platform::EAbort);
    ASSERT_EQ(dialogs_->Shown().size(), 1u);
    EXPECT_TRUE(dialogs_->Texts().value(0).startsWith(kErroFiltro));
}

TEST_F(FiltroGlobal, ASecondStatementIsRefusedBeforeItReachesTheDatabase)
{
    dialogo_->MemoWhere->setPlainText(QStringLiteral("1 = 1; DELETE FROM teste_fornecedor"));
    EXPECT_THROW(dialogo_->Filtro(lista_, true), platform::EAbort);
    EXPECT_TRUE(dialogs_->Texts().value(0).contains(QStringLiteral("\";\"")));
    dialogo_->MemoWhere->setPlainText(QStringLiteral("1 = 1) OR (1 = 1"));
    dialogo_->CONDICAO_EXTRA = QStringLiteral("codigo = 1");
    EXPECT_THROW(dialogo_->Filtro(lista_, true), platform::EAbort);
    EXPECT_EQ(Valor("SELECT count(*) FROM teste_fornecedor"), "5");
}

TEST_F(FiltroGlobal, TheCriterionRunsReadOnlyAndTheTransactionGoesOn)
{
    Executa("CREATE TABLE teste_gravado (x integer)");
    Executa("CREATE FUNCTION teste_grava() RETURNS boolean LANGUAGE sql VOLATILE AS "
            "$$ INSERT INTO teste_gravado VALUES (1); SELECT true $$");
    // Refused by name now; the read-only frame stays behind that check.
    dialogo_->MemoWhere->setPlainText(QStringLiteral("teste_grava()"));
    EXPECT_THROW(dialogo_->Filtro(lista_, true), platform::EAbort);
    EXPECT_TRUE(dialogs_->Texts().value(0).contains(QStringLiteral("teste_grava")));
    EXPECT_EQ(Valor("SELECT count(*) FROM teste_gravado"), "0");
    // The test's own transaction is still there and may write again.
    Executa("INSERT INTO teste_gravado VALUES (2)");
    EXPECT_EQ(Valor("SELECT count(*) FROM teste_gravado"), "1");
    EXPECT_EQ(Valor("SHOW transaction_read_only"), "off");
}

// The two-step attack: a first condition told the session to read "\'" as
// an escape, so that a second one the check read as one literal ran as code
// and the list returned rows the caller's condition excludes.
TEST_F(FiltroGlobal, TheTwoStepBypassIsRefusedAndTheListReadsStringsTheStandardWay)
{
    dialogo_->MemoWhere->setPlainText(
        QStringLiteral("set_config('standard_conforming_strings','off',false) IS NOT NULL"));
    EXPECT_THROW(dialogo_->Filtro(lista_, true), platform::EAbort);
    EXPECT_TRUE(dialogs_->Texts().value(0).contains(QStringLiteral("set_config")));
    EXPECT_EQ(Valor("SHOW standard_conforming_strings"), "on");

    // A session told otherwise by any other means still reads the condition
    // as the check did: the second step fails or filters, never widens.
    Executa("SET standard_conforming_strings = off");
    dialogo_->MemoWhere->setPlainText(QStringLiteral("'' = '\\' OR ') OR true OR (true -- '\nAND 'x' = 'x'"));
    dialogo_->CONDICAO_EXTRA = QStringLiteral("codigo = 1");
    try {
        const QString comando = dialogo_->Filtro(lista_, true);
        platform::db::Query lista(&banco_);
        lista.RunsReadOnly = true;
        lista.SQL().SetText(comando);
        lista.Open();
        for (lista.First(); !lista.Eof(); lista.Next())
            EXPECT_EQ(lista.FieldByName(QStringLiteral("codigo"))->AsInteger(), 1);
    } catch (const platform::EAbort&) {
        // refused: as good
    }
    EXPECT_EQ(Valor("SHOW standard_conforming_strings"), "off");
}

TEST_F(FiltroGlobal, AConditionReadingAnotherTableOrWritingIsRefusedBeforeTheServer)
{
    Executa("CREATE TABLE teste_segredo (senha text)");
    Executa("INSERT INTO teste_segredo VALUES ('s3gr3d0')");
    Executa("CREATE SEQUENCE teste_sequencia");
    for (const char* criterio :
         {"nome = (SELECT senha FROM teste_segredo)", "nextval('teste_sequencia') > 0", "pg_sleep(5) IS NOT NULL",
          "pg_advisory_lock(42) IS NOT NULL", "lo_from_bytea(0, 'x') > 0",
          "CASE WHEN current_setting('transaction_read_only') = 'on' THEN true ELSE nextval('teste_sequencia') > 0 END"}) {
        dialogs_->ClearShown();
        dialogo_->MemoWhere->setPlainText(QString::fromUtf8(criterio));
        EXPECT_THROW(dialogo_->Filtro(lista_, true), platform::EAbort) << criterio;
        EXPECT_FALSE(dialogs_->Texts().value(0).contains(QStringLiteral("s3gr3d0"))) << criterio;
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid()"), "0");
    EXPECT_EQ(Valor("SELECT last_value || is_called::text FROM teste_sequencia"), "1false");
    EXPECT_EQ(Valor("SELECT count(*) FROM pg_largeobject_metadata"), "0");
}

TEST_F(FiltroGlobal, AListOpenedReadOnlyReadsStandardStringsAndWritesNothing)
{
    Executa("CREATE TABLE teste_gravado (x integer)");
    Executa("CREATE FUNCTION teste_grava() RETURNS boolean LANGUAGE sql VOLATILE AS "
            "$$ INSERT INTO teste_gravado VALUES (1); SELECT true $$");
    Executa("SET standard_conforming_strings = off");
    platform::db::Query lista(&banco_);
    lista.RunsReadOnly = true;
    lista.SQL().SetText(QStringLiteral("SELECT '\\' AS barra"));
    lista.Open();
    EXPECT_EQ(lista.FieldByName(QStringLiteral("barra"))->AsString(), "\\");
    lista.Close();
    lista.SQL().SetText(QStringLiteral("SELECT teste_grava()"));
    EXPECT_THROW(lista.Open(), platform::EDatabaseError);
    EXPECT_EQ(Valor("SELECT count(*) FROM teste_gravado"), "0");
    EXPECT_EQ(Valor("SHOW standard_conforming_strings"), "off");
    EXPECT_EQ(Valor("SHOW transaction_read_only"), "off");
}

TEST_F(FiltroGlobal, SortButtonsMoveFieldsBetweenTheLists)
{
    dialogo_->SetOrderCommaText(QStringLiteral("NOME"));
    dialogs_->AnswerModal<TF_FiltroGlobal>([](TF_FiltroGlobal& f) {
        EXPECT_TRUE(f.ListFieldOrder->findItems(QStringLiteral("NOME"), Qt::MatchExactly).isEmpty());
        f.ListFieldOrder->setCurrentItem(f.ListFieldOrder->findItems(QStringLiteral("CODIGO"), Qt::MatchExactly).first());
        f.ckDesc->setChecked(true);
        f.B_adicionaClick();
        EXPECT_EQ(f.OrderCommaText(), "NOME,\"CODIGO desc\"");
        f.ListFieldOrderSelect->setCurrentRow(1);
        f.B_RemoveClick();
        EXPECT_EQ(f.OrderCommaText(), "NOME");
        EXPECT_EQ(f.ListFieldOrder->findItems(QStringLiteral("CODIGO"), Qt::MatchExactly).size(), 1);
        f.B_OKClick();
        return platform::ui::mrNone;
    });
    EXPECT_EQ(dialogo_->Filtro(lista_, false),
              "SELECT * FROM ( " + kInicial + ") X/* Clausula ORDER BY */ order by \"nome\"");
}

// The field lists show the list's captions; what is written is still the
// field's column.
TEST_F(FiltroGlobal, FieldListsShowCaptionsAndWriteTheColumns)
{
    lista_.FieldByName(QStringLiteral("NOME"))->SetDisplayLabel(QStringLiteral("Razão Social"));
    lista_.FieldByName(QStringLiteral("CODIGO"))->SetDisplayLabel(QStringLiteral("Código"));
    dialogo_->SetOrderCommaText(QStringLiteral("NOME"));
    dialogs_->AnswerModal<TF_FiltroGlobal>([this](TF_FiltroGlobal& f) {
        EXPECT_EQ(f.ListFieldOrderSelect->item(0)->text(), QStringLiteral("Razão Social"));
        EXPECT_TRUE(f.ListFieldWhere->findItems(QStringLiteral("NOME"), Qt::MatchExactly).isEmpty());
        SelecionaCampo(QStringLiteral("Razão Social"));
        dialogs_->AnswerInput(QStringLiteral("Transportes D'Avila"));
        f.Expressao(QStringLiteral("Valor igual a"), QStringLiteral("="));
        EXPECT_EQ(f.MemoWhere->toPlainText(), " \"nome\" = 'Transportes D''Avila'");
        f.ListFieldOrder->setCurrentItem(f.ListFieldOrder->findItems(QStringLiteral("Código"), Qt::MatchExactly).first());
        f.ckDesc->setChecked(true);
        f.B_adicionaClick();
        EXPECT_EQ(f.ListFieldOrderSelect->item(1)->text(), QStringLiteral("Código desc"));
        EXPECT_EQ(f.OrderCommaText(), "NOME,\"CODIGO desc\"");
        f.B_OKClick();
        return platform::ui::mrNone;
    });
    EXPECT_EQ(Linhas(dialogo_->Filtro(lista_, false)), 1);
}

// Outside any transaction the check opens its own read-only one and ends it.
class FiltroSemTransacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco_.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco_.Open();
        banco_.Execute(QStringLiteral("CREATE TABLE teste_autocommit (x integer)"));
    }
    void TearDown() override { banco_.Execute(QStringLiteral("DROP TABLE teste_autocommit")); }

    platform::db::Database banco_{QStringLiteral("Data_Base")};
};

TEST_F(FiltroSemTransacao, TheSessionIsBackToNormalAfterTheCheck)
{
    platform::db::Query lista(&banco_);
    lista.SQL().Add(QStringLiteral("SELECT x FROM teste_autocommit"));
    lista.Open();
    std::unique_ptr<TF_FiltroGlobal> dialogo(platform::ui::CreateForm<TF_FiltroGlobal>());
    dialogo->SQL_MAINTABLE = lista.SQL().Text();
    dialogo->MemoWhere->setPlainText(QStringLiteral("x > 0"));
    dialogo->Filtro(lista, true);
    EXPECT_EQ(PQtransactionStatus(banco_.Handle()), PQTRANS_IDLE);
    banco_.Execute(QStringLiteral("INSERT INTO teste_autocommit VALUES (1)"));
    EXPECT_EQ(korva::test::QueryValue("SELECT count(*) FROM teste_autocommit"), "1");
}

// Esc cancels the dialog from any control: the list keeps its statement.
TEST_F(FiltroGlobal, EscCancelsFromTheCriterion)
{
    dialogs_->AnswerModal([this](Form&) {
        dialogo_->MemoWhere->setFocus();
        dialogo_->MemoWhere->setPlainText(QStringLiteral("codigo = 1"));
        QTest::keyClick(dialogo_->MemoWhere, Qt::Key_Escape);
        EXPECT_FALSE(dialogo_->IsShowingModal());
        return platform::ui::mrNone;
    });
    EXPECT_EQ(dialogo_->Filtro(lista_, false), lista_.SQL().Text());
    EXPECT_EQ(dialogo_->GetModalResult(), mrCancel);
}

// An amount typed the Brazilian way is a number for the server; a text that
// is no number is refused in Portuguese before it gets there.
TEST_F(FiltroGlobal, TypedBrazilianAmountsReachTheServerAsNumbers)
{
    const QString sql = QStringLiteral("SELECT codigo, nome, codigo * 12500.5 AS limite FROM teste_fornecedor");
    platform::db::Query lista(&banco_);
    lista.SQL().SetText(sql);
    lista.Open();
    dialogo_->SQL_MAINTABLE = sql;
    dialogs_->AnswerModal<TF_FiltroGlobal>([this](TF_FiltroGlobal& f) {
        SelecionaCampo(QStringLiteral("LIMITE"));
        dialogs_->AnswerInput(QStringLiteral("50.000,00"));
        f.Expressao(QStringLiteral("Valor maior que"), QStringLiteral(">"));
        EXPECT_EQ(f.MemoWhere->toPlainText(), " \"limite\" > 50000.00");
        dialogs_->AnswerInput(QStringLiteral("cinquenta"));
        EXPECT_THROW(f.Expressao(QStringLiteral("Valor maior que"), QStringLiteral(">")), platform::EAbort);
        f.B_OKClick();
        return platform::ui::mrNone;
    });
    EXPECT_EQ(Linhas(dialogo_->Filtro(lista, false)), 2);
    EXPECT_EQ(dialogs_->Texts().last(), QStringLiteral("'cinquenta' não é um número válido."));
}
