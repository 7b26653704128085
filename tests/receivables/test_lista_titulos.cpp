// The titles list: what a search lists, binds and colours.
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/api/ListaTitulosReceber.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

using namespace teste_titulo_receber;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Runs the titles list on its real window against five titles placed around a fixed today,
// 10/05/2024, and checks what a search lists, binds, calculates, colours, marks and sorts. Tests
// set the boxes with Situacao or the criteria with Pesquisa, run the search, and read the result
// from Q_Titulo_Receber, often as sorted keys through Listados. That dataset is shared with the
// window, so reading it moves its cursor. Most tests call B_PesquisaClick directly, which lets an
// exception reach them, whereas a click on the button itself turns it into a dialog.
class ListaTitulosTest : public TituloReceberFixture {
protected:
    // The titles are stored before the window is created. Their due and settlement dates were
    // picked so that each of the five meets the boxes in a different way; tests that need another
    // case add title 6 or update a row.
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // Today is 10/05/2024: open and due later, open and past due, settled
        // after its due date, settled before it, open and due today.
        GravaTitulo(1, "DATE '2024-05-20'");
        GravaTitulo(2, "DATE '2024-05-01'");
        GravaTitulo(3, "DATE '2024-05-03'", "DATE '2024-05-05'");
        GravaTitulo(4, "DATE '2024-05-25'", "DATE '2024-05-08'");
        GravaTitulo(5, "DATE '2024-05-10'");
        lista_ = CreateForm<TF_Titulo_Receber_Novo>(nullptr);
    }

    // lista_ is an owning raw pointer, deleted before the base fixture goes so that the window
    // does not outlive what that fixture provides.
    void TearDown() override
    {
        delete lista_;
        TituloReceberFixture::TearDown();
    }

    // setChecked does not emit Qt's clicked signal, so the state with all three boxes off can be
    // set here, although CliqueCheck would turn one on again.
    void Situacao(bool aberto, bool liquidado, bool vencido)
    {
        lista_->CheckBox1->setChecked(aberto);
        lista_->CheckBox2->setChecked(liquidado);
        lista_->CheckBox3->setChecked(vencido);
    }

    // Returns the keys in ascending order, so callers compare which titles are listed and not
    // their order. The cursor is left at the end: call First or Locate before reading a field
    // afterwards.
    QList<qint64> Listados()
    {
        auto& q = lista_->Q_Titulo_Receber;
        QList<qint64> chaves;
        for (q.First(); !q.Eof(); q.Next())
            chaves << q.FieldByName("CHAVE")->AsLargeInt();
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }

    // The field is chosen before the operator because the operators on offer may depend on it, and
    // a combo box that is not editable ignores a text it does not list.
    void Pesquisa(int campo, const QString& operador, const QString& texto)
    {
        lista_->ComboBox1->setCurrentIndex(campo);
        lista_->ComboBox2->setCurrentText(operador);
        lista_->Word_Search->setText(texto);
        lista_->B_PesquisaClick();
    }

    TF_Titulo_Receber_Novo* lista_ = nullptr;
};

// One state of the three boxes and the titles it must list; the keys are written in ascending
// order because Listados sorts them.
struct Combinacao {
    bool aberto, liquidado, vencido;
    QList<qint64> titulos;
};

class SituacaoTest : public ListaTitulosTest, public ::testing::WithParamInterface<Combinacao> {};

TEST_P(SituacaoTest, AsCaixasEscolhemOsTitulos)
{
    const Combinacao& c = GetParam();
    Situacao(c.aberto, c.liquidado, c.vencido);
    lista_->B_PesquisaClick();
    EXPECT_EQ(Listados(), c.titulos) << c.aberto << c.liquidado << c.vencido;
}

// Open alone gives 1 and 5, so a title due today is not overdue. Settled alone gives 3 and 4; with
// overdue added it gives 2 and 3, the open one past its date and the one settled late, while 4,
// settled early, drops out. No box at all filters nothing and lists all five, just as three boxes
// do.
INSTANTIATE_TEST_SUITE_P(OitoCombinacoes, SituacaoTest,
                         ::testing::Values(Combinacao{true, false, false, {1, 5}},
                                           Combinacao{true, true, false, {1, 3, 4, 5}},
                                           Combinacao{true, false, true, {1, 2, 5}},
                                           Combinacao{false, true, false, {3, 4}},
                                           Combinacao{false, true, true, {2, 3}},
                                           Combinacao{false, false, true, {2}},
                                           Combinacao{true, true, true, {1, 2, 3, 4, 5}},
                                           Combinacao{false, false, false, {1, 2, 3, 4, 5}}));

// Asks the query for a key without going through the search button. Title 3 must come alone with
// the three situations at S and again at N, so the key decides and the boxes do not widen the
// result.
TEST_F(ListaTitulosTest, AChaveListaUmTituloQuaisquerQueSejamAsCaixas)
{
    auto& q = lista_->Q_Titulo_Receber;
    for (const char* situacao : {"S", "N"}) {
        // The query is still open from the first round, so it is closed before its parameters are
        // set again.
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(3);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QLatin1String(situacao));
        q.Open();
        EXPECT_EQ(Listados(), QList<qint64>{3}) << situacao;
    }
}

TEST_F(ListaTitulosTest, FavorecidoIniciadoEmMaiusculas)
{
    Executa("UPDATE korva_fin.titulo_receber SET codigo_cliente = 102 WHERE sequencial_titulo_receber = 5");
    lista_->RadioMaiuscula->setChecked(true);
    // The text is trimmed, put in capitals and given a closing "%", so " silva" is bound as
    // "SILVA%". It goes in as a parameter and the SQL holds just the condition.
    Pesquisa(4, QStringLiteral("Iniciado"), QStringLiteral(" silva"));
    EXPECT_EQ(lista_->Q_Titulo_Receber.ParamByName(QStringLiteral("FAVORECIDO"))->AsString(), QStringLiteral("SILVA%"));
    EXPECT_TRUE(lista_->Q_Titulo_Receber.SQL().Text().contains(QStringLiteral("cli.razao_social LIKE :FAVORECIDO")));
    // Title 5 was moved to client 102 and no longer matches. Titles 2, 3 and 4 are missing because
    // the boxes stand as the window opens them, which leaves out overdue and settled titles.
    EXPECT_EQ(Listados(), QList<qint64>{1});
}

// Unlike the fields in TextoQueNaoConverteMantemALista, this one does not raise an error for text
// that is no number: "abc" is bound as 0, which no title here carries, and the list comes back
// empty.
TEST_F(ListaTitulosTest, BorderoQueNaoENumeroLigaZero)
{
    Executa("INSERT INTO korva_fin.bordero (sequencial_bordero) VALUES (7)");
    Executa("UPDATE korva_fin.titulo_receber SET sequencial_bordero = 7 WHERE sequencial_titulo_receber = 1");
    Pesquisa(14, QStringLiteral("="), QStringLiteral("abc"));
    EXPECT_EQ(lista_->Q_Titulo_Receber.ParamByName(QStringLiteral("BORDERO"))->AsString(), QStringLiteral("0"));
    EXPECT_TRUE(Listados().isEmpty());
    Pesquisa(14, QStringLiteral("="), QStringLiteral("7"));
    EXPECT_EQ(Listados(), QList<qint64>{1});
}

TEST_F(ListaTitulosTest, TextoQueNaoConverteMantemALista)
{
    lista_->B_PesquisaClick();
    const QList<qint64> antes = Listados();
    // Three ways to fail: a number with an operator that does not fit the field, a word where a
    // number is needed, and a date that does not exist.
    for (const auto& [campo, operador, texto] :
         {std::tuple{11, "Contendo", "10"}, std::tuple{11, "=", "dez"}, std::tuple{7, ">", "31/02/2024"}}) {
        lista_->ComboBox1->setCurrentIndex(campo);
        // The operator may not be offered for the field, and a combo box that is not editable
        // would then keep its old one. Adding it makes sure that the search meets the intended
        // combination.
        if (lista_->ComboBox2->findText(QLatin1String(operador)) < 0)
            lista_->ComboBox2->addItem(QLatin1String(operador));
        lista_->ComboBox2->setCurrentText(QLatin1String(operador));
        lista_->Word_Search->setText(QLatin1String(texto));
        EXPECT_THROW(lista_->B_PesquisaClick(), platform::EConvertError) << texto;
        // A failed search must leave the earlier result open and complete, so the user does not
        // lose the list to a typing mistake.
        EXPECT_TRUE(lista_->Q_Titulo_Receber.Active());
        EXPECT_EQ(Listados(), antes);
    }
}

TEST_F(ListaTitulosTest, BotaoMostraOErroDeConversao)
{
    lista_->B_PesquisaClick();
    const QList<qint64> antes = Listados();
    lista_->ComboBox1->setCurrentIndex(1);
    lista_->ComboBox2->setCurrentText(QStringLiteral("="));
    lista_->Word_Search->setText(QStringLiteral("doze"));
    ScriptedDialogs dialogos;
    // The click takes the route through the application's error handling, so the conversion error
    // is shown as a message and does not reach the test as an exception. The scripted dialogs must
    // exist before it.
    lista_->B_Pesquisa->click();
    // The text as searched: in capitals.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("'DOZE' não é um valor numérico válido.")});
    EXPECT_EQ(Listados(), antes);
}

TEST_F(ListaTitulosTest, ValorEDataConvertidos)
{
    Executa("UPDATE korva_fin.titulo_receber SET valor = 1250.5 WHERE sequencial_titulo_receber = 2");
    Situacao(true, true, true);
    // Removing the thousands point leaves "1250,50", read with a decimal comma. Title 2 is worth
    // exactly that, so the comparison also covers the equal side of >=.
    Pesquisa(11, QStringLiteral(">="), QStringLiteral("1.250,50").remove(QLatin1Char('.')));
    EXPECT_EQ(Listados(), QList<qint64>{2});
    // Title 2 is due on 01/05. Title 3, due on 03/05 itself, shows that < leaves the given day
    // out.
    Pesquisa(8, QStringLiteral("<"), QStringLiteral("03/05/2024"));
    EXPECT_EQ(Listados(), QList<qint64>{2});
}

TEST_F(ListaTitulosTest, CoresPorVencimento)
{
    // Due yesterday, the nearest date that counts as late; title 5, due today, stands on the other
    // side of the limit.
    GravaTitulo(6, "DATE '2024-05-09'");
    Situacao(true, true, true);
    lista_->B_PesquisaClick();
    auto& q = lista_->Q_Titulo_Receber;
    DBGrid* grade = lista_->grd_TituloReceber;
    const int linhas = q.RecordCount();
    ASSERT_EQ(linhas, 6);
    // Due later or today blue, due yesterday or before red, settled black;
    // each row read while the cursor stands on another.
    const QMap<qint64, QColor> esperadas{{1, Qt::blue}, {2, Qt::red},  {3, Qt::black},
                                         {4, Qt::black}, {5, Qt::blue}, {6, Qt::red}};
    for (int linha = 0; linha < linhas; ++linha) {
        // Row 0 is read with the cursor on the last row and the others with it on the first. A
        // style taken from the current record would therefore show the colour of the wrong title.
        if (linha == 0)
            q.Last();
        else
            q.First();
        // The key comes from the model's own row, so the expected colour does not depend on the
        // order of the list.
        const qint64 chave = grade->Model()->index(linha, 1).data().toLongLong();
        EXPECT_EQ(grade->CellStyleAt(linha, 1).Foreground, esperadas.value(chave)) << chave;
    }
}

TEST_F(ListaTitulosTest, ValoresCalculadosDaLinha)
{
    // Title 1 is put in currency 2 with a value of 200, which the expected 1000 converts at 5 to
    // one. It has no receipt rows, so its own 50 is what the received column shows.
    Executa("UPDATE korva_fin.titulo_receber SET codigo_indice = 2, valor = 200, valor_recebido = 50 "
            "WHERE sequencial_titulo_receber = 1");
    Executa("UPDATE korva_fin.titulo_receber SET multa = 20, mora_diaria = 1.5 WHERE sequencial_titulo_receber = 2");
    Executa("INSERT INTO korva_fin.titulo_receb_inconsistencia VALUES (1, 5, 'sem conta')");
    Situacao(true, true, true);
    lista_->B_PesquisaClick();
    auto& q = lista_->Q_Titulo_Receber;
    // Reads the record the cursor is on at the moment of the call, so each group of checks starts
    // with a Locate.
    auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)); };
    ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), 2));
    // Nine days late: the fine and 9 × 1.50.
    EXPECT_EQ(campo("VALOR_ATUALIZADO")->AsDecimal(), platform::Decimal::Parse(u"1033.50"));
    EXPECT_EQ(campo("DESCRICAO_SITUACAO_APROVACAO")->AsString(), QStringLiteral("Pendente"));
    EXPECT_EQ(campo("FAVORECIDO")->AsString(), QStringLiteral("SILVA CARNES LTDA"));
    ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), 1));
    EXPECT_EQ(campo("VALOR_CONVERTIDO")->AsDecimal(), platform::Decimal(1000));
    EXPECT_EQ(campo("VALOR_RECEBIDO_GRID")->AsDecimal(), platform::Decimal(50));
    // Compares the first 13 characters, the date and the dash; the quotation after them is not
    // checked here.
    EXPECT_EQ(campo("COTACAO_DIA")->AsString().left(13), QStringLiteral("10/05/2024 - "));
    ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), 5));
    EXPECT_EQ(campo("QTDE_INCONSISTENCIAS")->AsInteger(), 1);
    EXPECT_EQ(campo("GERADO")->AsString(), QStringLiteral("Não"));
}

// The package's values of each title, on the open titles' list and on the
// whole list: open and updated value, and what the receipts took (the sum of
// its receipt rows, else the title's own received value).
TEST_F(ListaTitulosTest, ValoresDoPacoteEmCadaTituloListado)
{
    // Rows already in these tables would change the sums and counts, so they are emptied first.
    // Title 1 gets both receipts and a received value of its own, which shows that the receipts
    // win: 100 + 25.50 = 125.50 and not 50. Its open value is 1000 - 30 - 125.50 = 844.50.
    Executa("TRUNCATE korva_fin.titulo_receb_inconsistencia, korva_fin.titulo_receber_boleto, "
            "  korva_fin.recebimento_fatura CASCADE;"
            "UPDATE korva_fin.titulo_receber SET abatimento = 30, desconto = 20, valor_recebido = 50 "
            "WHERE sequencial_titulo_receber = 1;"
            "UPDATE korva_fin.titulo_receber SET multa = 20, mora_diaria = 1.5, valor_recebido = 40 "
            "WHERE sequencial_titulo_receber = 2;"
            "UPDATE korva_fin.titulo_receber SET valor_recebido = NULL WHERE sequencial_titulo_receber = 5;"
            "INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, "
            "  valor_bruto) VALUES (1, 1, 100, 100), (2, 1, 25.50, 25.50), (3, 3, 1000, 1000);"
            "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber) "
            "  VALUES (1, 5)");
    struct Esperado {
        qint64 chave;
        const char *aberto, *atualizado, *recebido;
        int boletos;
        const char* gerado;
    };
    // Today is 10/05/2024. 1: due later, rebate and the receipts' gross off
    // (the discount is a percentage a receipt grants, no amount); 2: nine
    // days late, fine 20 and 9 x 1.50; 5: due today, nothing late; 3: settled.
    const Esperado casos[] = {
        {1, "844.50", "844.50", "125.50", 0, "Não"},
        {2, "1000", "1033.50", "40", 0, "Não"},
        {5, "1000", "1000", "0", 1, "Sim"},
        {3, "0", "0", "1000", 0, "Não"},
    };
    auto& q = lista_->Q_Titulo_Receber;
    // Parsed from text so that the amounts are compared as exact decimals, with no binary
    // rounding.
    const auto decimal = [](const char* texto) { return platform::Decimal::Parse(QString::fromLatin1(texto)); };
    // The same figures are expected from both lists. With the settled box off title 3 is not
    // listed, so its case is skipped in that round.
    for (bool todos : {false, true}) {
        Situacao(true, todos, true);
        lista_->B_PesquisaClick();
        EXPECT_EQ(Listados(), todos ? (QList<qint64>{1, 2, 3, 4, 5}) : (QList<qint64>{1, 2, 5}));
        for (const Esperado& e : casos) {
            if (!todos && e.chave == 3)
                continue;
            ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), e.chave)) << e.chave;
            EXPECT_EQ(q.FieldByName("VALOR_ABERTO")->AsDecimal(), decimal(e.aberto))
                << e.chave;
            EXPECT_EQ(q.FieldByName("VALOR_ATUALIZADO")->AsDecimal(),
                      decimal(e.atualizado))
                << e.chave;
            EXPECT_EQ(q.FieldByName("VALOR_RECEBIDO_GRID")->AsDecimal(),
                      decimal(e.recebido))
                << e.chave;
            EXPECT_EQ(q.FieldByName("QTDE_BOLETOS")->AsInteger(), e.boletos) << e.chave;
            EXPECT_EQ(q.FieldByName("GERADO")->AsString(), QString::fromUtf8(e.gerado)) << e.chave;
        }
    }
}

// Marks all the listed rows and then inverts them, which must bring each from 1 back to 0. No
// message may appear on the way, even though the commitment set here is one the checks refuse.
TEST_F(ListaTitulosTest, MarcaDoBoletoNaoPassaPelasChecagens)
{
    // A title the checks would refuse (expense commitment) is still marked.
    Executa("UPDATE korva_fin.titulo_receber SET codigo_empenho = '4101'");
    lista_->B_PesquisaClick();
    // Created before the first mark, so that a refusal would be recorded in Texts.
    ScriptedDialogs dialogos;
    lista_->b_SelecionarTodosClick();
    auto& q = lista_->Q_Titulo_Receber;
    for (q.First(); !q.Eof(); q.Next())
        EXPECT_EQ(q.FieldByName("CHECK")->AsInteger(), 1);
    lista_->b_InverterSelecaoClick();
    for (q.First(); !q.Eof(); q.Next())
        EXPECT_EQ(q.FieldByName("CHECK")->AsInteger(), 0);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_FALSE(lista_->Regras.vSelecao);
}

// Goes through the registered interface, which opens a window of its own and not lista_. Title 3
// is settled and so absent from the list as it first opens; here it is the one row, with new and
// search disabled and the way out still enabled.
TEST_F(ListaTitulosTest, OutroSubsistemaMostraUmTituloSoParaLeitura)
{
    ScriptedDialogs dialogos;
    // Must be queued before the call below, which is modal and returns once this handler has
    // closed the window.
    dialogos->AnswerModal<TF_Titulo_Receber_Novo>([](TF_Titulo_Receber_Novo& l) {
        auto& q = l.Q_Titulo_Receber;
        EXPECT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("CHAVE")->AsLargeInt(), 3);
        EXPECT_FALSE(l.B_Novo->isEnabled());
        EXPECT_FALSE(l.B_Pesquisa->isEnabled());
        EXPECT_TRUE(l.B_Sair->isEnabled());
        return mrCancel;
    });
    korva::titulo_receber::ListaTitulosReceberRegistrada().MostraTituloSomenteLeitura(nullptr, 3);
}

TEST_F(ListaTitulosTest, MarcaNaGradeGravaNaHoraSemChecagens)
{
    Executa("UPDATE korva_fin.titulo_receber SET codigo_empenho = '4101'");
    lista_->B_PesquisaClick();
    auto& q = lista_->Q_Titulo_Receber;
    ScriptedDialogs dialogos;
    q.First();
    q.Edit();
    q.FieldByName("CHECK")->SetAsInteger(1);
    // Nothing here posts the record. Once the pending events have run, the dataset is back in
    // Browse with the mark kept, so the change of CHECK saved itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(q.State(), platform::db::DataSetState::Browse);
    EXPECT_EQ(q.FieldByName("CHECK")->AsInteger(), 1);
    EXPECT_FALSE(lista_->Regras.vSelecao);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// The argument is the box just clicked, counted from 0. When that leaves none checked, another is
// turned on: the second after the first, and the first after the third.
TEST_F(ListaTitulosTest, UltimaCaixaDesmarcadaMarcaOutra)
{
    Situacao(false, false, false);
    lista_->CliqueCheck(0);
    EXPECT_TRUE(lista_->CheckBox2->isChecked());
    Situacao(false, false, false);
    lista_->CliqueCheck(2);
    EXPECT_TRUE(lista_->CheckBox1->isChecked());
}

// Without a sort chosen the list keeps one order, the titles' keys, however
// the rows were changed between two readings (a detail saved, a boleto run).
TEST_F(ListaTitulosTest, SemOrdenacaoEscolhidaAListaVoltaNaMesmaOrdem)
{
    Situacao(true, true, true);
    lista_->B_PesquisaClick();
    // Reads the rows as they come. Listados would sort the keys and so hide the very order under
    // test.
    const auto ordem = [this] {
        QList<qint64> chaves;
        auto& q = lista_->Q_Titulo_Receber;
        for (q.First(); !q.Eof(); q.Next())
            chaves << q.FieldByName("CHAVE")->AsLargeInt();
        return chaves;
    };
    EXPECT_EQ(ordem(), (QList<qint64>{1, 2, 3, 4, 5}));
    // Updated rows move in the table's storage; the list does not follow them.
    Executa("UPDATE korva_fin.titulo_receber SET observacao = 'alterado' WHERE sequencial_titulo_receber IN (1, 3)");
    lista_->B_PesquisaClick();
    EXPECT_EQ(ordem(), (QList<qint64>{1, 2, 3, 4, 5}));
}

TEST_F(ListaTitulosTest, OrdenacaoDeDuasColunas)
{
    Situacao(true, true, true);
    // The last argument says whether the column joins the sort already there. VALOR starts one,
    // DATA_VENCIMENTO is added as ascending, and the repeated call turns it to descending without
    // listing it twice.
    lista_->OrdenaPorTitulo(QStringLiteral("VALOR"), false);
    lista_->OrdenaPorTitulo(QStringLiteral("DATA_VENCIMENTO"), true);
    lista_->OrdenaPorTitulo(QStringLiteral("DATA_VENCIMENTO"), true);
    EXPECT_EQ(lista_->OrdenacaoCxGrid, QStringLiteral("VALOR ASC,DATA_VENCIMENTO DESC "));
    EXPECT_EQ(Listados().size(), 5);
    auto& q = lista_->Q_Titulo_Receber;
    // Listados left the cursor at the end, so it is brought back first. The titles were stored
    // without a value of their own and tie on VALOR, which leaves the due date to decide.
    q.First();
    EXPECT_EQ(q.FieldByName("CHAVE")->AsLargeInt(), 4);  // due 25/05, latest first
}

}  // namespace
