/*
 * Exercises the list windows TF_EntryGrid2 and TF_EntryGrid5: which buttons a user's rights and
 * the rows allow, how title clicks and filters rewrite the SQL text of the query, and how a row is
 * read again or printed. The first kind works on a query lent by the fixture, the second on a
 * MainTable of its own that receives its SQL at construction. Show comes before the clicks because
 * it opens the query. Filter answers are queued before B_Filtro is clicked, since the dialog is
 * modal, and the outcome is read from the rows, the SQL text and the remembered criteria.
 */
#include "JanelasBaseFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/foundation/forms/C_EntryGrid5.h"
#include "src/foundation/forms/C_FiltroGlobal.h"
#include "src/foundation/forms/C_FiltroGlobal2.h"
#include "src/foundation/data/LogAuditoria.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace platform::ui;

namespace {

// A list window as the system's are: its query, a grid that sorts on title clicks.
class Lista2 : public TF_EntryGrid2 {
public:
    // The query and the source belong to the caller and have to outlive the window, whose teardown
    // still works on the query.
    explicit Lista2(platform::db::Query& query, platform::db::DataSource& ds) : TF_EntryGrid2(nullptr)
    {
        SetCaption(QStringLiteral("Cadastro de Teste"));
        MainTable = &query;
        Grade = new DBGrid(this);
        Grade->SetDataSource(&ds);
        // Tests call this handler directly, which stands for a click on the column title.
        Grade->OnTitleClick = [this](GridColumn& coluna) { OnCliqueTitulo(coluna); };
        layout()->addWidget(Grade);
    }
    // Called here, the cleanup still finds Grade alive: Qt deletes child widgets later, in the
    // base destructor. The test of rights expects Q to be closed once the window is gone.
    ~Lista2() override { FormDestroy(); }
    DBGrid* Grade = nullptr;
};

// Its grid has no title handler, so the ordering test calls CliqueTitulo itself.
class Lista5 : public TF_EntryGrid5 {
public:
    explicit Lista5(const QString& sql) : TF_EntryGrid5(nullptr)
    {
        MainTable.SQL().SetText(sql);
        Grade = new DBGrid(this);
        Grade->SetDataSource(&DS_MainTable);
        layout()->addWidget(Grade);
    }
    DBGrid* Grade = nullptr;
};

// Returns the names in the dataset's current order, which is how the tests see sorting and
// filtering. It leaves the dataset at its end, so a test that needs a certain row afterwards must
// move there.
QStringList Nomes(platform::db::DataSet& dados)
{
    QStringList nomes;
    for (dados.First(); !dados.Eof(); dados.Next())
        nomes << dados.FieldByName("NOME")->AsString();
    return nomes;
}

using EntryGrid2 = JanelasBase;

// Esc in the grid leaves the list, in both generations.
TEST_F(EntryGrid2, EscNaGradeFechaAsListasDasDuasGeracoes)
{
    std::unique_ptr<Lista2> f2(CreateForm<Lista2>(Q, DS));
    std::unique_ptr<Lista5> f5(CreateForm<Lista5>(QStringLiteral("SELECT codigo, nome FROM korva.base_teste")));
    // Pointers to the common Form base let one loop cover both generations.
    const std::pair<Form*, DBGrid*> listas[] = {{f2.get(), f2->Grade}, {f5.get(), f5->Grade}};
    for (const auto& [lista, grade] : listas) {
        lista->Show();
        // Qt gives a widget the keyboard focus only within the active window, so this has to
        // precede setFocus.
        QApplication::setActiveWindow(lista);
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_Escape);
        EXPECT_FALSE(lista->isVisible()) << lista->Name().toStdString();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// The menu offers only entries that act.
TEST_F(EntryGrid2, MenuSoTemItensQueAgem)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    QStringList itens;
    for (const QAction* item : f->PopupMenu1->actions())
        if (!item->isSeparator())
            itens << item->text();
    // Compares texts and order exactly; the & marks the shortcut letter and is part of the text.
    // Separators were left out above.
    EXPECT_EQ(itens, (QStringList{"&Novo", "&Altera", "&Exclui", "&Filtro", "&Imprime", "&Sair"}));
}

TEST_F(EntryGrid2, CriarAJanelaMarcaQueExisteUmaLista)
{
    // The mark is shared by the whole program and an earlier test may have set it, so it is
    // cleared first to show that creating the window sets it.
    korva::DefineJanelaListaCriada(false);
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    EXPECT_TRUE(korva::JanelaListaCriada());
}

// The three numbers go to Direitos in this order; the rest is what the window should then show.
// altera is a caption and not a flag because the button stays enabled without the right to change,
// and turns into "&Visualiza".
struct CasoDireitos {
    int noInsert, noUpdate, noDelete;
    bool novo;
    const char* altera;
    bool exclui;
};

// The fixture plus a parameter: each case gets its own database setup and window.
class EntryGrid2Direitos : public JanelasBase, public ::testing::WithParamInterface<CasoDireitos> {};

TEST_P(EntryGrid2Direitos, BotoesSeguemOsDireitosDaTela)
{
    const CasoDireitos caso = GetParam();
    Direitos(caso.noInsert, caso.noUpdate, caso.noDelete);
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(f->B_Novo->isEnabled(), caso.novo);
    EXPECT_EQ(f->B_Altera->text(), QString::fromUtf8(caso.altera));
    EXPECT_TRUE(f->B_Altera->isEnabled());
    EXPECT_EQ(f->B_Exclui->isEnabled(), caso.exclui);
    EXPECT_EQ(f->Novo1->isEnabled(), caso.novo);
    EXPECT_EQ(f->Exclui1->isEnabled(), caso.exclui);
    EXPECT_TRUE(Q.Active());
    // Opening the list must not alter the query: the SQL remembered as the principal one equals
    // the current text.
    EXPECT_EQ(f->GetSQLPrincipal(), Q.SQL().Text());
    f->Close();
    // Close only hides or ends the window; destroying it is what the last check is about, and Q
    // must then be inactive.
    f.reset();
    EXPECT_FALSE(Q.Active());
}

// Only 1 withholds a right. In the last case, noInsert 2 leaves B_Novo enabled while noDelete 1
// disables B_Exclui.
INSTANTIATE_TEST_SUITE_P(Casos, EntryGrid2Direitos,
                         ::testing::Values(CasoDireitos{0, 0, 0, true, "&Altera", true},
                                           CasoDireitos{1, 1, 1, false, "&Visualiza", false},
                                           CasoDireitos{0, 2, 0, true, "&Altera", true},
                                           CasoDireitos{2, 0, 1, true, "&Altera", false}));

// Repeated clicks on one column alternate the direction: ascending, descending, ascending.
TEST_F(EntryGrid2, TresCliquesNoTituloOrdenamAscendenteDescendenteAscendente)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    GridColumn& nome = *f->Grade->Columns().ColumnByFieldName("NOME");

    f->Grade->OnTitleClick(nome);
    EXPECT_EQ(Nomes(Q), (QStringList{"Alfa", "Beta", "Gama"}));
    // The direction appears twice, as the SQL keyword and in the comment after it, and both have
    // to change together.
    EXPECT_TRUE(Q.SQL().Text().contains("ORDER BY \"nome\" ASC /* ORDER ASC */"));
    f->Grade->OnTitleClick(nome);
    EXPECT_EQ(Nomes(Q), (QStringList{"Gama", "Beta", "Alfa"}));
    EXPECT_TRUE(Q.SQL().Text().contains("ORDER BY \"nome\" DESC /* ORDER DESC */"));
    f->Grade->OnTitleClick(nome);
    EXPECT_EQ(Nomes(Q), (QStringList{"Alfa", "Beta", "Gama"}));

    // Wrapped once; later clicks replace only the ordering lines.
    EXPECT_EQ(Q.SQL().Text().count("SELECT * FROM ("), 1);
    EXPECT_EQ(Q.SQL().Text().count("/* Clausula ORDER BY */"), 1);
    // The remembered order keeps the field name in capitals, while the SQL text quotes the column
    // in lower case.
    EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
}

// A query that already has the ordering mark is not wrapped in an outer SELECT. The click replaces
// what follows the mark, so its own "codigo DESC" disappears.
TEST_F(EntryGrid2, ConsultaComMarcaDeOrdemNaoEEmbrulhada)
{
    Q.SQL().SetText(QStringLiteral("SELECT codigo, nome, valor FROM korva.base_teste\n/* Clausula ORDER BY */\nORDER BY codigo DESC"));
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    // Codes 3, 2, 1: the query's own order holds until the first click.
    EXPECT_EQ(Nomes(Q), (QStringList{"Gama", "Beta", "Alfa"}));
    f->Grade->OnTitleClick(*f->Grade->Columns().ColumnByFieldName("NOME"));
    EXPECT_EQ(Nomes(Q), (QStringList{"Alfa", "Beta", "Gama"}));
    EXPECT_FALSE(Q.SQL().Text().contains("SELECT * FROM ("));
    EXPECT_FALSE(Q.SQL().Text().contains("codigo DESC"));
}

// This function, unlike the title click, writes no ASC or DESC, so the text ends right after the
// column name. It finds the list from the grid and updates the order remembered there.
TEST_F(EntryGrid2, OrdenaPorColunaOrdenaSemDirecaoELembraAOrdemDaLista)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    OrdenaPorColuna(f->Grade, *f->Grade->Columns().ColumnByFieldName("VALOR"));
    EXPECT_TRUE(Q.SQL().Text().endsWith("/* Clausula ORDER BY */\nORDER BY \"valor\"\n"));
    EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "\"VALOR\"");
}

TEST_F(EntryGrid2, FiltroAplicaOCriterioEOLembra)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    // The template argument gives the callback the dialog in its own type, so it can reach the
    // memo and the button. mrNone leaves the closing to B_OK.
    dialogs->AnswerModal<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->setPlainText(QStringLiteral("\"codigo\" > 1"));
        filtro.B_OK->click();
        return mrNone;
    });
    f->B_Filtro->click();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Nomes(Q), (QStringList{"Beta", "Gama"}));
    EXPECT_EQ(f->GetCriterioFiltro(), "\"codigo\" > 1");

    // Cancelled: nothing changes, nothing is reopened.
    const QString sql = Q.SQL().Text();
    dialogs->AnswerModal<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->setPlainText(QStringLiteral("\"codigo\" = 3"));
        return mrCancel;
    });
    f->B_Filtro->click();
    EXPECT_EQ(Q.SQL().Text(), sql);
    EXPECT_EQ(f->GetCriterioFiltro(), "\"codigo\" > 1");
    EXPECT_EQ(Q.RecordCount(), 2);
}

// The list with a condition the user typed opens read-only and reads its
// strings the standard way, whatever the session was told: "'\\'" is one
// backslash, as the check read it, not an open quote.
TEST_F(EntryGrid2, ListaComCriterioDigitadoAbreSomenteLeituraComTextosPadrao)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    // With this off, PostgreSQL reads a backslash inside quotes as an escape, so the condition
    // typed below would have its closing quote swallowed.
    banco.Execute(QStringLiteral("SET standard_conforming_strings = off"));
    dialogs->AnswerModal<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->setPlainText(QStringLiteral("nome <> '\\'"));
        filtro.B_OK->click();
        return mrNone;
    });
    f->B_Filtro->click();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The flag stays on the query for as long as a typed condition is in it; emptying the filter
    // further down turns it off again.
    EXPECT_TRUE(Q.RunsReadOnly);
    EXPECT_EQ(Nomes(Q), (QStringList{"Alfa", "Beta", "Gama"}));
    Q.Close();
    Q.Open();  // every opening, not only the first
    EXPECT_EQ(Q.RecordCount(), 3);

    dialogs->AnswerModal<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->clear();
        filtro.B_OK->click();
        return mrNone;
    });
    f->B_Filtro->click();
    EXPECT_FALSE(Q.RunsReadOnly);
    // Puts the session back to reading strings the standard way.
    banco.Execute(QStringLiteral("SET standard_conforming_strings = on"));
}

// The condition arrives as an argument, is applied at once and is remembered apart from the
// criterion typed in the dialog.
TEST_F(EntryGrid2, AplicaFiltroUsaACondicaoExtraSemMostrarODialogo)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    f->AplicaFiltro(QStringLiteral("codigo = 3"));
    EXPECT_EQ(Nomes(Q), QStringList{"Gama"});
    EXPECT_EQ(f->ULTIMA_CONDICAO_EXTRA, "codigo = 3");
    EXPECT_TRUE(dialogs->Shown().empty());
}

// The row is changed behind the query's back and read again without reopening the list. The new
// values must count as stored, not as edits: nothing pending, OldValue equal to the new name and
// the same update object as before.
TEST_F(EntryGrid2, AtualizaValueFieldsReleORegistroComoGravado)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    // The call reads the current row again, using CODIGO as its key, so the row has to be selected
    // first.
    Q.Locate("CODIGO", 2);
    korva::test::ExecSql("UPDATE korva.base_teste SET nome = 'Beta Nova', valor = 21 WHERE codigo = 2");
    f->AtualizaValueFields(QStringLiteral("CODIGO"));
    EXPECT_EQ(Q.FieldByName("NOME")->AsString(), "Beta Nova");
    EXPECT_EQ(Q.FieldByName("VALOR")->AsFloat(), 21.0);
    EXPECT_FALSE(Q.UpdatesPending());
    // Checked after each outcome, with a row found, none found and a refusal, because losing the
    // update object would break later saves from this list.
    EXPECT_EQ(Q.UpdateObject, &upd);
    EXPECT_EQ(Q.FieldByName("NOME")->OldValue().toString(), "Beta Nova");

    // A key that no longer finds a row changes nothing.
    korva::test::ExecSql("DELETE FROM korva.base_teste WHERE codigo = 2");
    f->AtualizaValueFields(QStringLiteral("CODIGO"));
    EXPECT_EQ(Q.FieldByName("NOME")->AsString(), "Beta Nova");
    EXPECT_EQ(Q.UpdateObject, &upd);
}

// Reading the row again would overwrite the user's pending value, so the call throws and leaves
// both the change and the update object alone.
TEST_F(EntryGrid2, AtualizaValueFieldsRecusaAlteracoesNaoGravadas)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    Q.Edit();
    Q.FieldByName("NOME")->SetAsString(QStringLiteral("Pendente"));
    Q.Post();
    EXPECT_THROW(f->AtualizaValueFields(QStringLiteral("CODIGO")), platform::Exception);
    EXPECT_TRUE(Q.UpdatesPending());
    EXPECT_EQ(Q.UpdateObject, &upd);
}

// The filter lists the list's fields under the titles its grid shows.
TEST_F(EntryGrid2, OFiltroMostraOsCamposPelosTitulosDaGrade)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    // The filter takes its titles from Grid, the base window's pointer; Grade is this test's own
    // member and has to be assigned to it.
    f->Grid = f->Grade;
    f->Grade->Columns().Add()->SetFieldName(QStringLiteral("NOME"));
    f->Grade->Columns()[0]->Title().SetCaption(QStringLiteral("Descrição"));
    f->Show();
    QStringList campos;
    dialogs->AnswerModal<TF_FiltroGlobal>([&campos](TF_FiltroGlobal& filtro) {
        for (int i = 0; i < filtro.ListFieldWhere->count(); ++i)
            campos << filtro.ListFieldWhere->item(i)->text();
        return mrCancel;
    });
    f->B_Filtro->click();
    EXPECT_TRUE(campos.contains(QStringLiteral("Descrição"))) << campos.join(u',').toStdString();
    // The raw field name must not appear next to the title: "Descrição" replaces it.
    EXPECT_FALSE(campos.contains(QStringLiteral("NOME")));
}

// Printing works from Grid and not from Grade: with Grid unset nothing opens, and once it is
// assigned a single modal window appears.
TEST_F(EntryGrid2, ImprimeMostraAListagemDaGradeENadaSemGrade)
{
    std::unique_ptr<Lista2> f(CreateForm<Lista2>(Q, DS));
    f->Show();
    f->B_PrintClick();  // no grid set: nothing
    EXPECT_TRUE(dialogs->Shown().empty());

    f->Grid = f->Grade;
    dialogs->AnswerModal([](Form&) { return mrCancel; });
    f->B_PrintClick();
    // ASSERT stops the test here, because the next line reads element 0.
    ASSERT_EQ(dialogs->Shown().size(), 1u);
    EXPECT_EQ(dialogs->Shown()[0].kind, DialogKind::ShowModal);
}

using EntryGrid5 = JanelasBase;

// Rights and the presence of rows go in; the expected state of the four buttons comes out.
struct CasoBotoes5 {
    int noInsert, noDelete;
    bool comLinhas;
    bool novo, altera, exclui, imprime;
};

class EntryGrid5Botoes : public JanelasBase, public ::testing::WithParamInterface<CasoBotoes5> {};

TEST_P(EntryGrid5Botoes, BotoesSeguemDireitosELinhas)
{
    const CasoBotoes5 caso = GetParam();
    Direitos(caso.noInsert, 0, caso.noDelete);
    // The test rows have codes 1 to 3, so the condition below zero gives an open but empty list.
    const QString sql = caso.comLinhas ? QStringLiteral("SELECT codigo, nome FROM korva.base_teste")
                                       : QStringLiteral("SELECT codigo, nome FROM korva.base_teste WHERE codigo < 0");
    std::unique_ptr<Lista5> f(CreateForm<Lista5>(sql));
    f->Show();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(f->B_Novo->isEnabled(), caso.novo);
    EXPECT_EQ(f->B_Altera->isEnabled(), caso.altera);
    EXPECT_EQ(f->B_Exclui->isEnabled(), caso.exclui);
    EXPECT_EQ(f->B_Print->isEnabled(), caso.imprime);
    EXPECT_EQ(f->Exclui1->isEnabled(), caso.exclui);
    EXPECT_EQ(f->Novo1->isEnabled(), caso.novo);
    EXPECT_EQ(f->B_Altera->text(), "&Altera");
    f->Close();
}

// Without rows there is nothing to change, delete or print, whatever the rights say, but a new
// record is still possible. With rows, the first two numbers decide about B_Novo and B_Exclui.
INSTANTIATE_TEST_SUITE_P(Casos, EntryGrid5Botoes,
                         ::testing::Values(CasoBotoes5{0, 0, true, true, true, true, true},
                                           CasoBotoes5{1, 1, true, false, true, false, true},
                                           CasoBotoes5{0, 0, false, true, false, false, false},
                                           CasoBotoes5{0, 1, false, true, false, false, false}));

// The buttons follow the rows while the list is open: deleting the single row disables them with
// no reopening.
TEST_F(EntryGrid5, ExcluirAUltimaLinhaDesabilitaOsBotoes)
{
    std::unique_ptr<Lista5> f(CreateForm<Lista5>(QStringLiteral("SELECT codigo, nome FROM korva.base_teste WHERE codigo = 1")));
    f->Show();
    EXPECT_TRUE(f->B_Exclui->isEnabled());
    f->MainTable.Delete();
    EXPECT_FALSE(f->B_Exclui->isEnabled());
    EXPECT_FALSE(f->B_Altera->isEnabled());
}

// Lista5 fills Grade but not Grid, so printing has nothing to work from.
TEST_F(EntryGrid5, ImprimirSemGradeNaoFazNada)
{
    std::unique_ptr<Lista5> f(CreateForm<Lista5>(QStringLiteral("SELECT codigo, nome FROM korva.base_teste")));
    f->Show();
    f->B_PrintClick();
    EXPECT_TRUE(dialogs->Shown().empty());
}

// Here a second click on the same title keeps the ascending order instead of reversing it. The
// marks are counted because a second click that added them again would pile up clauses in the
// text.
TEST_F(EntryGrid5, CliqueNoTituloOrdenaEMarcaOWhereUmaVez)
{
    std::unique_ptr<Lista5> f(CreateForm<Lista5>(QStringLiteral("SELECT codigo, nome FROM korva.base_teste")));
    f->Show();
    GridColumn& nome = *f->Grade->Columns().ColumnByFieldName("NOME");
    f->CliqueTitulo(nome);
    f->CliqueTitulo(nome);
    EXPECT_EQ(Nomes(f->MainTable), (QStringList{"Alfa", "Beta", "Gama"}));
    const QString sql = f->MainTable.SQL().Text();
    EXPECT_EQ(sql.count("/* Clausula WHERE */"), 1);
    EXPECT_EQ(sql.count("/* Clausula ORDER BY */"), 1);
    EXPECT_TRUE(sql.endsWith("ORDER BY \"nome\"\n"));
}

// The criterion is already posted in the dialog's own dataset when Esc is pressed; it must not be
// copied to the list, whose remembered criteria stay empty.
TEST_F(EntryGrid5, EscCancelaOFiltroSemMudarALista)
{
    std::unique_ptr<Lista5> f(CreateForm<Lista5>(QStringLiteral("SELECT codigo, nome FROM korva.base_teste")));
    f->Show();
    dialogs->AnswerModal<TF_FiltroGlobal2>([](TF_FiltroGlobal2& filtro) {
        filtro.Q_Criterio.Append();
        filtro.Q_Criterio.FieldByName("CAMPO")->SetAsString(QStringLiteral("CODIGO"));
        filtro.Q_Criterio.FieldByName("OPERADOR")->SetAsString(QStringLiteral("IGUAL"));
        filtro.Q_Criterio.FieldByName("VALOR1")->SetAsString(QStringLiteral("2"));
        filtro.Q_Criterio.Post();
        filtro.DBEdit1->setFocus();
        QTest::keyClick(filtro.DBEdit1, Qt::Key_Escape);
        // Esc has closed the dialog by this point, inside the callback, so the mrNone returned
        // below has nothing left to close.
        EXPECT_FALSE(filtro.IsShowingModal());
        return mrNone;
    });
    f->B_Filtro->click();
    EXPECT_EQ(Nomes(f->MainTable), (QStringList{"Alfa", "Beta", "Gama"}));
    EXPECT_EQ(f->Q_Criterio_Filtro2.RecordCount(), 0);
}

TEST_F(EntryGrid5, FiltroRecusadoMantemOsCriteriosLembrados)
{
    std::unique_ptr<Lista5> f(CreateForm<Lista5>(QStringLiteral("SELECT codigo, nome FROM korva.base_teste")));
    f->Show();
    // Builds the callback for a given value. The value is captured by copy because the callback
    // runs later, when the argument of this call no longer exists.
    auto criterio = [](const QString& valor) {
        return [valor](TF_FiltroGlobal2& filtro) {
            filtro.Q_Criterio.Append();
            filtro.Q_Criterio.FieldByName("CAMPO")->SetAsString(QStringLiteral("CODIGO"));
            filtro.Q_Criterio.FieldByName("OPERADOR")->SetAsString(QStringLiteral("IGUAL"));
            filtro.Q_Criterio.FieldByName("VALOR1")->SetAsString(valor);
            filtro.Q_Criterio.Post();
            filtro.B_OK->click();
            return mrNone;
        };
    };
    dialogs->AnswerModal<TF_FiltroGlobal2>(criterio(QStringLiteral("2")));
    f->B_Filtro->click();
    EXPECT_EQ(Nomes(f->MainTable), QStringList{"Beta"});
    // The refusal below is measured against this one remembered row, so the test stops if it is
    // missing.
    ASSERT_EQ(f->Q_Criterio_Filtro2.RecordCount(), 1);

    // The rows come back into the dialog; the one added now is refused.
    int linhasRecebidas = -1;
    dialogs->AnswerModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& filtro) {
        // Counted before the new row is appended, so it shows what the list handed back: 1.
        linhasRecebidas = filtro.Q_Criterio.RecordCount();
        return criterio(QStringLiteral("não é número"))(filtro);
    });
    f->B_Filtro->click();
    EXPECT_EQ(linhasRecebidas, 1);
    EXPECT_TRUE(dialogs->Texts().contains("Erro no Critério de Seleção!"));
    // The dialog held two rows, but the text is no number for CODIGO; the list keeps the single
    // accepted criterion and the rows it selected.
    EXPECT_EQ(f->Q_Criterio_Filtro2.RecordCount(), 1);
    EXPECT_EQ(Nomes(f->MainTable), QStringList{"Beta"});
}

}  // namespace
