/*
 * Checks the lookup dialogs TF_PesquisaGlobal2, TF_PesquisaGlobal5 and TF_PesquisaGlobal, and the
 * sorting done by OrdenaGrid, on a supplier table of five rows. In the dialog tests Open runs a
 * statement, shows the window and returns a value from the picked row, or an invalid QVariant if
 * none was picked. The AnswerModal callback plays the user in between, so it has to be registered
 * before Open, and the checks inside it see the live query. The first two dialogs get a statement
 * without a search clause; the third needs a parameter written into it by the caller.
 */
#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "tests/foundation/FornecedoresDeTeste.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using platform::ui::Form;
using platform::ui::ModalResult;
using platform::ui::mrCancel;
using platform::ui::mrNone;
using platform::ui::mrOk;
using platform::ui::testing::ScriptedDialogs;

namespace {

template <class T>
std::unique_ptr<T> Cria()
{
    // CreateForm hands back a raw pointer; the unique_ptr takes it over, so the form is destroyed
    // with the fixture.
    return std::unique_ptr<T>(platform::ui::CreateForm<T>());
}

// Lines of the statement that start with the text.
int Linhas(const platform::db::Query& query, const char* inicio)
{
    int linhas = 0;
    // The comparison is case-sensitive and wants the clause at the very start of a line. A count
    // of 1 for ORDER BY thus tells that a new order replaced the old one instead of being added to
    // it.
    for (const QString& linha : query.SQL().Lines())
        linhas += linha.startsWith(QString::fromUtf8(inicio)) ? 1 : 0;
    return linhas;
}

// Reads the current row, which is the first one after the list is reopened; the tests use it to
// see the sort order.
QString Nome(platform::db::Query& query) { return query.FieldByName(QStringLiteral("NOME"))->AsString(); }

}  // namespace

class PesquisaGlobal2 : public FornecedoresDeTeste {
protected:
    // Created while the fixture is constructed, before SetUp runs, so building the form cannot
    // count on anything that SetUp prepares.
    std::unique_ptr<TF_PesquisaGlobal2> dialogo_ = Cria<TF_PesquisaGlobal2>();
    ScriptedDialogs dialogs_;
};

TEST_F(PesquisaGlobal2, AWordWithAQuoteFindsItsRowAndNeverEntersTheStatement)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
        EXPECT_TRUE(f.Panel1->isVisibleTo(&f));
        EXPECT_EQ(f.ComboBox1->currentText(), "NOME");
        EXPECT_EQ(f.ComboBox2->currentText(), "Contendo");
        EXPECT_EQ(f.Query.RecordCount(), 5);  // the first list is not filtered
        // Lower case still finds D'Avila, because the column is put in capitals and so is the
        // word. The apostrophe cannot end an SQL string, since the word is bound to PESQUISA_VALOR
        // and not pasted into the text.
        f.Word_Search->setText(QStringLiteral("d'avila"));
        f.B_PesquisaClick();
        EXPECT_EQ(f.Query.RecordCount(), 1);
        EXPECT_FALSE(f.Query.SQL().Text().contains(QStringLiteral("AVILA"), Qt::CaseInsensitive));
        EXPECT_TRUE(f.Query.SQL().Text().contains(QStringLiteral("WHERE Upper(\"nome\") LIKE :PESQUISA_VALOR")));
        return mrOk;
    });
    // The first number is the result column, counted from 1: here codigo, which is 2 for the
    // matching supplier. The query is closed again by the time Open returns.
    EXPECT_EQ(dialogo_->Open(kFornecedores, 1, 2, 1, pgWordSearch), QVariant(2));
    EXPECT_FALSE(dialogo_->Query.Active());
}

TEST_F(PesquisaGlobal2, CancelAndOkOnAnEmptyListGiveNull)
{
    dialogs_->AnswerModal([](Form&) { return mrCancel; });
    EXPECT_FALSE(dialogo_->Open(kFornecedores, 1, 2, 1, pgWordSearch).isValid());

    dialogs_->AnswerModal([](Form&) { return mrOk; });
    // No code is above 100, so OK has no row to return and gives the same invalid value as a
    // cancel.
    EXPECT_FALSE(dialogo_->Open(kFornecedores + " WHERE codigo > 100", 1, 2, 1, pgWordSearch).isValid());
}

TEST_F(PesquisaGlobal2, CaseChoicesAndOperatorsNarrowTheList)
{
    struct Caso {
        const char* operador;
        const char* palavra;
        // A pointer to member, so that a table row can name a radio button without having the form
        // at hand.
        QRadioButton* TF_PesquisaGlobal2::*caixa;
        int linhas;
    };
    // With RadioIdentico the case counts: Serra finds two names and serra none. The other two
    // buttons ignore the case of the word. The last row is the complement of the one before it: 5
    // - 1 = 4.
    const Caso casos[] = {
        {"Iniciado", "serra", &TF_PesquisaGlobal2::RadioMaiuscula, 1},
        {"Finalizado", "AZUL", &TF_PesquisaGlobal2::RadioMinuscula, 1},
        {"Contendo", "Serra", &TF_PesquisaGlobal2::RadioIdentico, 2},
        {"Contendo", "serra", &TF_PesquisaGlobal2::RadioIdentico, 0},
        {"=", "curtume pantanal", &TF_PesquisaGlobal2::RadioMaiuscula, 1},
        {"<>", "CURTUME PANTANAL", &TF_PesquisaGlobal2::RadioMaiuscula, 4},
    };
    dialogs_->AnswerModal<TF_PesquisaGlobal2>([&casos](TF_PesquisaGlobal2& f) {
        // All cases run in one open dialog, so each search must replace the previous one: the
        // fourth leaves no rows, yet the fifth finds one.
        for (const Caso& caso : casos) {
            f.ComboBox2->setCurrentText(QString::fromUtf8(caso.operador));
            f.Word_Search->setText(QString::fromUtf8(caso.palavra));
            (f.*caso.caixa)->setChecked(true);
            f.B_PesquisaClick();
            EXPECT_EQ(f.Query.RecordCount(), caso.linhas) << caso.operador << " " << caso.palavra;
        }
        return mrCancel;
    });
    dialogo_->Open(kFornecedores, 1, 2, 1, pgWordSearch);
}

TEST_F(PesquisaGlobal2, NumbersAndDatesAreSearchedAsText)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
        f.ComboBox1->setCurrentText(QStringLiteral("CADASTRO"));
        // The operator is still Contendo, so this looks for the year, slash included, inside the
        // text form of the date.
        f.Word_Search->setText(QStringLiteral("/2024"));
        f.B_PesquisaClick();
        EXPECT_EQ(f.Query.RecordCount(), 2);
        f.ComboBox1->setCurrentText(QStringLiteral("CODIGO"));
        f.ComboBox2->setCurrentText(QStringLiteral("="));
        f.Word_Search->setText(QStringLiteral("3"));
        f.B_PesquisaClick();
        EXPECT_EQ(f.Query.RecordCount(), 1);
        return mrOk;
    });
    // Result column 2 is nome, so the supplier found by its code 3 comes back as a name.
    EXPECT_EQ(dialogo_->Open(QStringLiteral("SELECT codigo, nome, cadastro FROM teste_fornecedor"), 2, 3, 1, pgWordSearch),
              QVariant(QStringLiteral("Agropecuaria Boa Vista")));
}

TEST_F(PesquisaGlobal2, SingleStyleHasNoSearchButTitleClicksStillReorder)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
        EXPECT_FALSE(f.Panel1->isVisibleTo(&f));
        EXPECT_FALSE(f.B_Pesquisa->isVisibleTo(&f));
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        // F3 starts a search in the other style; here it must do nothing, so no WHERE line may
        // appear.
        QTest::keyClick(f.DBGrid1, Qt::Key_F3);
        EXPECT_EQ(Linhas(f.Query, "WHERE "), 0);
        // Sorting by name puts Agropecuaria on top. Sorting by code then puts supplier 1 first,
        // and that is the row OK returns.
        f.DBGrid1TitleClick(QStringLiteral("NOME"));
        EXPECT_EQ(Nome(f.Query), "Agropecuaria Boa Vista");
        f.DBGrid1TitleClick(QStringLiteral("CODIGO"));
        EXPECT_EQ(Linhas(f.Query, "ORDER BY "), 1);
        EXPECT_EQ(Nome(f.Query), "Frigorifico Serra Azul");
        return mrOk;
    });
    EXPECT_EQ(dialogo_->Open(kFornecedores, 1, 0, 0, pgSingle), QVariant(1));
}

TEST_F(PesquisaGlobal2, TheWordStaysForTheNextUseButTheFirstListIsWhole)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
        f.Word_Search->setText(QStringLiteral("serra"));
        f.B_PesquisaClick();
        EXPECT_EQ(f.Query.RecordCount(), 2);
        return mrOk;
    });
    dialogo_->Open(kFornecedores, 1, 2, 1, pgWordSearch);
    // Answers the second Open of the same dialog. The word is still in the box, but it filters
    // nothing until a search is started, hence all 5 rows.
    dialogs_->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
        EXPECT_EQ(f.Word_Search->text(), "serra");
        EXPECT_EQ(f.Query.RecordCount(), 5);
        return mrCancel;
    });
    dialogo_->Open(kFornecedores, 1, 2, 1, pgWordSearch);
}

TEST_F(PesquisaGlobal2, ABadStatementReachesTheCaller)
{
    EXPECT_THROW(dialogo_->Open(QStringLiteral("SELECT nada FROM tabela_inexistente"), 1, 1, 1, pgWordSearch),
                 platform::EDatabaseError);
    EXPECT_TRUE(dialogs_->Shown().empty());
}

// --- TF_PesquisaGlobal5 ---------------------------------------------------------

class PesquisaGlobal5 : public FornecedoresDeTeste {
protected:
    std::unique_ptr<TF_PesquisaGlobal5> dialogo_ = Cria<TF_PesquisaGlobal5>();
    ScriptedDialogs dialogs_;
};

TEST_F(PesquisaGlobal5, ASearchThatLeavesOneRowReturnsItAtOnce)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        EXPECT_EQ(f.ComboBox2->currentText(), "Contendo");
        // The button follows the text: off while the box is empty, on as soon as it holds
        // something.
        EXPECT_FALSE(f.B_Localiza->isEnabled());
        f.Word_Search->setText(QStringLiteral("pantanal"));
        EXPECT_TRUE(f.B_Localiza->isEnabled());
        f.B_LocalizaClick();
        // One row was left, so the dialog has already closed itself with that row; returning
        // mrNone lets its result stand.
        EXPECT_FALSE(f.IsShowingModal());
        return mrNone;
    });
    EXPECT_EQ(dialogo_->Open(kFornecedores, 1, 2, 3, pgWordSearch, QString()), QVariant(4));
}

TEST_F(PesquisaGlobal5, ASearchWithoutRowsLeavesTheDialogOpen)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        f.Word_Search->setText(QStringLiteral("inexistente"));
        f.B_LocalizaClick();
        EXPECT_TRUE(f.IsShowingModal());
        EXPECT_TRUE(f.Query.IsEmpty());
        // Zero rows do not trigger the shortcut for a single row, and this OK finds nothing to
        // return.
        return mrOk;
    });
    EXPECT_FALSE(dialogo_->Open(kFornecedores, 1, 2, 3, pgWordSearch, QString()).isValid());
}

TEST_F(PesquisaGlobal5, TheInitialOrderGivesWayToTheFirstTitleClick)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        EXPECT_EQ(Nome(f.Query), "Agropecuaria Boa Vista");
        // Two ORDER BY clauses would make the statement invalid, so the click has to replace the
        // order that was passed to Open.
        f.DBGrid1TitleClick(QStringLiteral("CIDADE"));
        EXPECT_EQ(Linhas(f.Query, "ORDER BY "), 1);
        EXPECT_EQ(f.Query.FieldByName(QStringLiteral("CIDADE"))->AsString(), "Caceres");
        return mrCancel;
    });
    // The order column comes with blanks around it and must sort all the same.
    dialogo_->Open(kFornecedores, 1, 2, 3, pgWordSearch, QStringLiteral(" NOME "));
}

TEST_F(PesquisaGlobal5, TheKeyboardAloneSearchesMovesAndPicks)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        // Two suppliers match, codes 1 and 5 in CODIGO order, so the dialog stays open. Down moves
        // to the second and Return in the grid picks it, which gives 5.
        QTest::keyClicks(f.Word_Search, QStringLiteral("serra"));
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
        EXPECT_EQ(f.Query.RecordCount(), 2);
        EXPECT_EQ(f.Query.RecNo(), 1);
        f.DBGrid1->setFocus();
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(f.Query.RecNo(), 2);
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
        EXPECT_FALSE(f.IsShowingModal());
        return mrNone;
    });
    EXPECT_EQ(dialogo_->Open(kFornecedores, 1, 2, 3, pgWordSearch, QStringLiteral("CODIGO")), QVariant(5));
}

TEST_F(PesquisaGlobal5, EscInTheGridCancelsAndF3Searches)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        // Two rows match, so the search does not close the dialog by itself and Esc still has
        // something to cancel.
        f.Word_Search->setText(QStringLiteral("azul"));
        QTest::keyClick(f.Word_Search, Qt::Key_F3);
        EXPECT_EQ(f.Query.RecordCount(), 2);
        QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(f.IsShowingModal());
        return mrNone;
    });
    EXPECT_FALSE(dialogo_->Open(kFornecedores, 1, 2, 3, pgWordSearch, QString()).isValid());
}

// Esc with the cursor in the search box cancels as it does in the grid.
TEST_F(PesquisaGlobal5, EscInTheSearchBoxCancels)
{
    dialogs_->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        f.Word_Search->setFocus();
        // This text has not been searched for yet: a single Esc must cancel the dialog even so,
        // not merely clear the box.
        f.Word_Search->setText(QStringLiteral("azul"));
        QTest::keyClick(f.Word_Search, Qt::Key_Escape);
        EXPECT_FALSE(f.IsShowingModal());
        EXPECT_EQ(f.GetModalResult(), mrCancel);
        return mrNone;
    });
    EXPECT_FALSE(dialogo_->Open(kFornecedores, 1, 2, 3, pgWordSearch, QString()).isValid());
}

// --- TF_PesquisaGlobal ----------------------------------------------------------

class PesquisaGlobal : public FornecedoresDeTeste {
protected:
    std::unique_ptr<TF_PesquisaGlobal> dialogo_ = Cria<TF_PesquisaGlobal>();
    ScriptedDialogs dialogs_;

    // Plays the caller, who writes the statement straight into Query for this dialog. With
    // wordSearch it carries the :wordsearch parameter that the dialog fills. The statement applies
    // upper() to the column alone, so the dialog has to put the word in capitals itself.
    void Prepara(bool wordSearch)
    {
        dialogo_->Query.SQL().Clear();
        dialogo_->Query.SQL().Add(QStringLiteral("SELECT codigo, nome FROM teste_fornecedor"));
        if (wordSearch)
            dialogo_->Query.SQL().Add(QStringLiteral(" WHERE upper(nome) like :wordsearch "));
        // Counted from 1, so Open returns column 2, nome.
        dialogo_->ResultField = 2;
        dialogo_->WordSearch = wordSearch;
    }
};

TEST_F(PesquisaGlobal, TheWordFillsTheCallersParameterByTheRadioChoice)
{
    Prepara(true);
    // Unlike TF_PesquisaGlobal2, this dialog empties the box when it opens.
    dialogo_->Word_Search->setText(QStringLiteral("left over"));
    dialogs_->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
        EXPECT_TRUE(f.Word_Search->text().isEmpty());
        EXPECT_TRUE(f.Pesquisar1->isEnabled());
        EXPECT_EQ(f.Query.RecordCount(), 5);
        // The blanks have to be trimmed: if they stayed in the pattern, a name that begins with
        // Serra would not match and the count would fall short of 2.
        f.Word_Search->setText(QStringLiteral(" serra "));
        f.B_PesquisaClick();
        EXPECT_EQ(f.Query.RecordCount(), 2);
        // The same word under the second choice matches one row instead of two.
        f.RadioButton2->setChecked(true);
        f.B_PesquisaClick();
        EXPECT_EQ(f.Query.RecordCount(), 1);
        f.Word_Search->setText(QStringLiteral("vista"));
        f.RadioButton3->setChecked(true);
        f.B_PesquisaClick();
        EXPECT_EQ(f.Query.RecordCount(), 1);
        return mrOk;
    });
    EXPECT_EQ(dialogo_->Open(), QVariant(QStringLiteral("Agropecuaria Boa Vista")));
    // Results keeps the whole picked row, one value for each selected column, and can be read
    // after the query is closed. GetResults also counts from 1, so 1 is codigo.
    EXPECT_EQ(dialogo_->GetResults(1), QVariant(3));
    EXPECT_EQ(dialogo_->Results.size(), 2);
    EXPECT_FALSE(dialogo_->Query.Active());
}

TEST_F(PesquisaGlobal, WithoutWordSearchTheStatementOpensAsItIs)
{
    Prepara(false);
    dialogs_->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
        EXPECT_FALSE(f.Panel1->isVisibleTo(&f));
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        EXPECT_EQ(f.Query.RecordCount(), 5);
        return mrCancel;
    });
    dialogo_->Results = {QVariant(7)};
    EXPECT_FALSE(dialogo_->Open().isValid());
    EXPECT_EQ(dialogo_->Results, QVariantList{QVariant(7)});  // untouched by a cancel
}

TEST_F(PesquisaGlobal, WithoutTheParameterTheStatementFailsToTheCaller)
{
    Prepara(false);
    // A word search is asked for, but the statement has no :wordsearch to fill. Open throws before
    // a window is shown and leaves the query closed.
    dialogo_->WordSearch = true;
    EXPECT_THROW(dialogo_->Open(), platform::EDatabaseError);
    EXPECT_TRUE(dialogs_->Shown().empty());
    EXPECT_FALSE(dialogo_->Query.Active());
}

// --- OrdenaGrid -------------------------------------------------------------------

class OrdenacaoGrade : public FornecedoresDeTeste {
protected:
    void SetUp() override
    {
        FornecedoresDeTeste::SetUp();
        // The parameter matters here: a reorder changes the SQL text and runs it again, and Cuiaba
        // must still be bound then. It matches two suppliers.
        query_.SQL().Add(QStringLiteral("SELECT codigo, nome FROM teste_fornecedor WHERE cidade = :cidade"));
        query_.ParamByName(QStringLiteral("cidade"))->SetAsString(QStringLiteral("Cuiaba"));
        query_.Open();
        grade_.SetDataSource(&fonte_);
    }

    platform::ui::GridColumn& Coluna(const QString& campo) { return *grade_.Columns().ColumnByFieldName(campo); }

    // query_ uses the base class's banco_ and fonte_ points to query_, so this order of
    // declaration keeps each one alive for as long as its user.
    platform::db::Query query_{&banco_};
    platform::db::DataSource fonte_{&query_};
    platform::ui::DBGrid grade_;
};

TEST_F(OrdenacaoGrade, ClicksAlternateAscendingAndDescendingAndKeepTheParameters)
{
    OrdenaGrid(grade_, Coluna(QStringLiteral("NOME")));
    // The trailing SQL comment shows the direction of the last sort. A second click on the same
    // column turns it to DESC, and a third goes back to ascending.
    EXPECT_TRUE(query_.SQL().Text().contains(QStringLiteral(" order by \"nome\" ASC /* ORDER ASC */")));
    EXPECT_EQ(query_.RecordCount(), 2);
    EXPECT_EQ(Nome(query_), "Agropecuaria Boa Vista");
    OrdenaGrid(grade_, Coluna(QStringLiteral("NOME")));
    EXPECT_EQ(Nome(query_), "Frigorifico Serra Azul");
    EXPECT_TRUE(query_.SQL().Text().contains(QStringLiteral("DESC /* ORDER DESC */")));
    OrdenaGrid(grade_, Coluna(QStringLiteral("NOME")));
    EXPECT_EQ(Nome(query_), "Agropecuaria Boa Vista");
    // Another column replaces the sort instead of being added to it. The clause keywords are in
    // lower case after the rewrite, hence the where in the check below.
    OrdenaGrid(grade_, Coluna(QStringLiteral("CODIGO")));
    EXPECT_EQ(query_.SQL().Text().count(QStringLiteral("order by")), 1);
    EXPECT_TRUE(query_.SQL().Text().contains(QStringLiteral(" where cidade = :cidade")));
    EXPECT_EQ(query_.RecordCount(), 2);
}

TEST_F(OrdenacaoGrade, AReorderThatFailsPutsTheStatementBack)
{
    query_.Close();
    // A calculated field exists only on the client, so the server rejects an ORDER BY on it; that
    // is how the failure is brought about.
    query_.AddCalcField(QStringLiteral("CALCULADO"), platform::db::FieldType::String, 10);
    query_.Open();
    const QString antes = query_.SQL().Text();
    ScriptedDialogs dialogs;
    // The user gets the message and the caller an EAbort. By then the old statement is back and
    // open again, so the grid still has its two rows.
    EXPECT_THROW(OrdenaGrid(grade_, Coluna(QStringLiteral("CALCULADO"))), platform::EAbort);
    EXPECT_EQ(dialogs->Texts(), QStringList{"Erro no filtro!"});
    EXPECT_EQ(query_.SQL().Text(), antes);
    EXPECT_TRUE(query_.Active());
    EXPECT_EQ(query_.RecordCount(), 2);
}
