/*
 * Runs the lookup dialog against the five rows of teste_fornecedor and checks what Open() hands
 * back. A test first fills parametrosPesquisa, then queues with AnswerModal a callback that plays
 * the user, and only then calls Open(), which runs that callback while it is executing. The
 * callback's return value is the modal result, so an empty optional means cancelled or failed,
 * while an empty list means OK with nothing chosen. Open() puts the request back to its defaults
 * on the success, cancel and failure paths tested here, so a request has to be filled again before
 * each use.
 */
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal5Report.h"
#include "tests/foundation/FornecedoresDeTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using platform::ui::Form;
using platform::ui::mrCancel;
using platform::ui::mrNone;
using platform::ui::mrOk;
using platform::ui::testing::ScriptedDialogs;

class PesquisaRelatorio : public FornecedoresDeTeste {
protected:
    void SetUp() override
    {
        // GoogleTest runs only the most derived SetUp, so the base one has to be called by hand.
        FornecedoresDeTeste::SetUp();
        dialogo_.reset(platform::ui::CreateForm<TF_PesquisaGlobal5Report>());
    }

    // Asks for a list with tick boxes: the constant 0 named SEL supplies the tick column. ORDER BY
    // codigo matters to the tests, because with codes 1 to 5 grid row n then holds code n + 1.
    // ResultField is left alone, and the values expected back are codes, the first column after
    // SEL.
    void Multipla()
    {
        dialogo_->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, codigo, nome FROM teste_fornecedor ORDER BY codigo");
        dialogo_->parametrosPesquisa.utilizaMultiplasSelecao = true;
        dialogo_->parametrosPesquisa.DefaultField = 2;
    }

    // Ticks a row's box through the grid, as a click would.
    static void Marca(TF_PesquisaGlobal5Report& f, int linha)
    {
        auto* modelo = f.DBGrid1->Model();
        // A failed ASSERT leaves only this helper, not the test that called it, so later checks
        // still run.
        ASSERT_TRUE(modelo->setData(modelo->index(linha, 0), Qt::Checked, Qt::CheckStateRole));
    }

    static bool Marcada(TF_PesquisaGlobal5Report& f, int linha)
    {
        auto* modelo = f.DBGrid1->Model();
        // A cell without a check state gives an invalid QVariant, whose toInt() is 0, the same as
        // Qt::Unchecked.
        return modelo->data(modelo->index(linha, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    std::unique_ptr<TF_PesquisaGlobal5Report> dialogo_;
    ScriptedDialogs dialogs_;
};

TEST_F(PesquisaRelatorio, SingleSelectionReturnsTheChosenValueAndResetsTheRequest)
{
    dialogo_->parametrosPesquisa.Sql = QStringLiteral("SELECT codigo \"Código\", nome \"Razão Social\" FROM teste_fornecedor");
    // Fields count from 1, so 2 returns nome although the row is located by its code: code 4 comes
    // back as "Curtume Pantanal".
    dialogo_->parametrosPesquisa.ResultField = 2;
    dialogs_->AnswerModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        EXPECT_FALSE(f.pnlAtivo->isVisibleTo(&f));
        EXPECT_FALSE(f.pnlMultiplasSelecao->isVisibleTo(&f));
        EXPECT_EQ(f.ComboBox1->currentText(), "Razão Social");
        EXPECT_EQ(f.ComboBox2->currentText(), "Contendo");
        EXPECT_EQ(f.Query.RecordCount(), 5);
        EXPECT_TRUE(f.Query.Locate(QStringLiteral("Código"), 4));
        return mrOk;
    });
    const auto escolhidos = dialogo_->Open();
    ASSERT_TRUE(escolhidos.has_value());
    EXPECT_EQ(*escolhidos, QStringList{"Curtume Pantanal"});
    EXPECT_TRUE(dialogo_->parametrosPesquisa.Sql.isEmpty());
    EXPECT_EQ(dialogo_->parametrosPesquisa.ResultField, QVariant(1));
}

TEST_F(PesquisaRelatorio, ACancelGivesNothingAndTheNextUseStartsFromTheDefaults)
{
    Multipla();
    dialogo_->parametrosPesquisa.nomeCampoAtivo = QStringLiteral("X");
    dialogs_->AnswerModal([](Form&) { return mrCancel; });
    dialogo_->parametrosPesquisa.nomeCampoAtivo.clear();
    EXPECT_FALSE(dialogo_->Open().has_value());
    // The reference reads the dialog's own member, so these checks see the values Open() left
    // there, not a copy taken earlier.
    const TParametrosPesquisa& p = dialogo_->parametrosPesquisa;
    EXPECT_TRUE(p.Sql.isEmpty());
    EXPECT_EQ(p.ResultField, QVariant(1));
    EXPECT_EQ(p.DefaultField, QVariant(2));
    EXPECT_EQ(p.DefaultOperator, QVariant(3));
    EXPECT_TRUE(p.nomeCampoAtivo.isEmpty());
    EXPECT_FALSE(p.utilizaMultiplasSelecao);
}

TEST_F(PesquisaRelatorio, OkOnAnEmptyListGivesAnEmptyList)
{
    // No code is above 100, so the grid opens empty. OK must still give an optional that holds a
    // value, which keeps it apart from a cancel.
    dialogo_->parametrosPesquisa.Sql = kFornecedores + " WHERE codigo > 100";
    dialogs_->AnswerModal([](Form&) { return mrOk; });
    const auto escolhidos = dialogo_->Open();
    ASSERT_TRUE(escolhidos.has_value());
    EXPECT_TRUE(escolhidos->isEmpty());
}

TEST_F(PesquisaRelatorio, MultipleSelectionWithNothingTickedGivesAnEmptyList)
{
    // Five rows are listed and none is ticked. The current row is not taken as the choice here,
    // unlike in single selection.
    Multipla();
    dialogs_->AnswerModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        EXPECT_TRUE(f.pnlMultiplasSelecao->isVisibleTo(&f));
        // SEL is a working column: it is the grid's first, drawn as a check box, but cannot be
        // picked as a field to search in.
        EXPECT_EQ(f.ComboBox1->findText(QStringLiteral("SEL")), -1);
        EXPECT_EQ(f.DBGrid1->Columns()[0]->FieldName(), "SEL");
        EXPECT_TRUE(f.DBGrid1->Columns()[0]->CheckBox());
        return mrOk;
    });
    const auto escolhidos = dialogo_->Open();
    ASSERT_TRUE(escolhidos.has_value());
    EXPECT_TRUE(escolhidos->isEmpty());
}

TEST_F(PesquisaRelatorio, TicksSurviveScrollingAndComeBackInRowOrder)
{
    Multipla();
    dialogs_->AnswerModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        // Ticked in the order 3, 1 on purpose: the result is "2", "4", so it follows the rows and
        // not the clicks.
        Marca(f, 3);
        Marca(f, 1);
        // Moves both the current record and the visible part of the grid, so a tick tied to either
        // would be lost here.
        f.Query.Last();
        f.DBGrid1->scrollToBottom();
        f.Query.First();
        f.DBGrid1->scrollToTop();
        EXPECT_TRUE(Marcada(f, 1));
        EXPECT_TRUE(Marcada(f, 3));
        EXPECT_FALSE(Marcada(f, 0));
        return mrOk;
    });
    const auto escolhidos = dialogo_->Open();
    ASSERT_TRUE(escolhidos.has_value());
    EXPECT_EQ(*escolhidos, (QStringList{"2", "4"}));
}

TEST_F(PesquisaRelatorio, SelectAllUnselectAllAndInvert)
{
    Multipla();
    dialogs_->AnswerModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        f.b_SelecionarTodos->click();
        for (int linha = 0; linha < 5; ++linha)
            EXPECT_TRUE(Marcada(f, linha));
        f.b_DesmarcarTodos->click();
        for (int linha = 0; linha < 5; ++linha)
            EXPECT_FALSE(Marcada(f, linha));
        f.Query.SetRecNo(3);
        Marca(f, 0);
        // Positioned again after the tick, so the RecNo check below measures the inversion alone.
        // Only row 0 is ticked at this point, and inverting leaves rows 1 to 4, codes 2 to 5.
        f.Query.SetRecNo(3);
        f.b_InverterSelecao->click();
        EXPECT_EQ(f.Query.RecNo(), 3);  // back where it was
        return mrOk;
    });
    const auto escolhidos = dialogo_->Open();
    ASSERT_TRUE(escolhidos.has_value());
    EXPECT_EQ(*escolhidos, (QStringList{"2", "3", "4", "5"}));
}

TEST_F(PesquisaRelatorio, ASearchLeavingOneRowReturnsItEvenUnticked)
{
    Multipla();
    dialogs_->AnswerModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        f.Word_Search->setText(QStringLiteral("pantanal"));
        // The lower-case word still finds "Curtume Pantanal", the only match, and the dialog
        // accepts it by itself. The modal state has therefore ended before the callback returns,
        // and mrNone adds no answer of its own.
        f.B_LocalizaClick();
        EXPECT_FALSE(f.IsShowingModal());
        return mrNone;
    });
    const auto escolhidos = dialogo_->Open();
    ASSERT_TRUE(escolhidos.has_value());
    EXPECT_EQ(*escolhidos, QStringList{"4"});
}

TEST_F(PesquisaRelatorio, TheActiveFlagFiltersAndColoursTheRows)
{
    dialogo_->parametrosPesquisa.Sql = QStringLiteral("SELECT codigo, nome, ativo FROM teste_fornecedor ORDER BY codigo");
    dialogs_->AnswerModal<TF_PesquisaGlobal5Report>([this](TF_PesquisaGlobal5Report& f) {
        EXPECT_TRUE(f.pnlAtivo->isVisibleTo(&f));
        EXPECT_EQ(f.ComboBox1->findText(QStringLiteral("ATIVO")), -1);
        EXPECT_EQ(f.DBGrid1->Columns().ColumnByFieldName(QStringLiteral("ATIVO")), nullptr);
        EXPECT_EQ(f.Query.RecordCount(), 3);  // only the active ones at first
        // The two boxes add up: active only gives 3 rows, this click adds the inactive ones for 5,
        // and clearing the active box next leaves 2.
        f.chkInativos->click();
        EXPECT_EQ(f.Query.RecordCount(), 5);
        f.chkAtivos->click();
        EXPECT_EQ(f.Query.RecordCount(), 2);
        EXPECT_EQ(f.DBGrid1->CellStyleAt(1, 0).Foreground, QColor(Qt::red));
        // Both remaining rows are inactive, but row 0 is the current one, and its highlight
        // colours win over the red.
        const auto atual = f.DBGrid1->CellStyleAt(0, 0);
        EXPECT_EQ(atual.Background, QColor::fromRgb(10, 36, 106));
        EXPECT_EQ(atual.Foreground, QColor(Qt::white));

        f.chkInativos->click();  // neither: refused, the list stays
        EXPECT_EQ(dialogs_->Texts(), QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
        EXPECT_EQ(f.Query.RecordCount(), 2);
        return mrCancel;
    });
    EXPECT_FALSE(dialogo_->Open().has_value());
}

TEST_F(PesquisaRelatorio, AStatementThatFailsEndsTheLookupWithoutAWord)
{
    // The statement fails before any window is shown, so no answer is queued and Shown() stays
    // empty.
    dialogo_->parametrosPesquisa.Sql = QStringLiteral("SELECT nada FROM tabela_inexistente");
    EXPECT_FALSE(dialogo_->Open().has_value());
    EXPECT_TRUE(dialogs_->Shown().empty());
    EXPECT_TRUE(dialogo_->parametrosPesquisa.Sql.isEmpty());

    // ATIVO only inside another word still asks for the flag column, which
    // is not there: the first search fails as the window opens.
    dialogo_->parametrosPesquisa.Sql = QStringLiteral("SELECT codigo, 'INATIVO' situacao FROM teste_fornecedor");
    // Here the window does get shown, so an answer must be queued, but the failed search has
    // already ended the modal state when the callback runs.
    dialogs_->AnswerModal([](Form& f) {
        EXPECT_FALSE(f.IsShowingModal());
        return mrNone;
    });
    EXPECT_FALSE(dialogo_->Open().has_value());
    EXPECT_TRUE(dialogs_->Texts().isEmpty());
    EXPECT_TRUE(dialogo_->parametrosPesquisa.Sql.isEmpty());
}
