// The detail window of a title receivable driven headless through the list.
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_GerarParcelasContasReceber.h"
#include "src/receivables/PaginaComentarios.h"
#include "src/receivables/PaginaHistorico.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "tests/receivables/EstadosDoBotao.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>

using namespace teste_titulo_receber;
using namespace platform::ui;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;
using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

namespace {

// Tests register a script for the modal detail first and then press a list button (B_NovoClick or
// B_AlteraClick), which blocks until that script has run and the window has closed. The script's
// return value is the modal result; mrNone is returned where the window has already closed itself,
// for instance after a save. Window and list work on one query, so a script can read and write the
// record through Campo while the window is open.
class DetalheTituloTest : public TituloReceberFixture {
protected:
    // The base fixture goes first because the list form and its query work on what it sets up. The
    // query is left open, so tests of a new title can call B_NovoClick without opening anything
    // themselves.
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        lista_ = CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        AbreNaChave(0);
    }

    // Reverse order of SetUp: the form, with its open query, is deleted while the base fixture is
    // still up.
    void TearDown() override
    {
        delete lista_;
        TituloReceberFixture::TearDown();
    }

    // Reopens the list's query on one title. A test that stores a title with GravaTitulo calls
    // this afterwards, since the query opened in SetUp was read before that row existed. The
    // parameters are set between Close and Open, so the new key takes effect with the reopening.
    void AbreNaChave(qint64 chave)
    {
        auto& q = lista_->Q_Titulo_Receber;
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
        // All three states are asked for, so the key alone decides what is found: title 13,
        // already settled, is opened by the same helper as titles that are still open.
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.Open();
    }

    // Reaches the list's query, which is also the record the detail edits. Setting a value here
    // skips the typing and the leaving of the field; tests that need the leave logic use Digita or
    // call the Saida method themselves.
    platform::db::Field* Campo(const char* nome) { return lista_->Q_Titulo_Receber.FieldByName(QLatin1String(nome)); }
    // Counts the whole table, so titles put there by GravaTitulo count too: with title 40 stored
    // beforehand, a refused deletion leaves 1, not 0.
    int Gravados() { return Valor("SELECT count(*) FROM korva_fin.titulo_receber").toInt(); }

    // Types as a clerk does. selectAll makes the keys replace the old text instead of adding to
    // it, clearFocus makes the edit lose the focus so that the logic for leaving the field runs,
    // and processEvents delivers whatever that queued before the test looks at the result.
    static void Digita(QLineEdit* edit, const QString& texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        edit->clearFocus();
        QCoreApplication::processEvents();
    }

    // The fields a new title needs to pass the checks.
    void PreencheNovo(Detalhe& d, const QString& vencimento = QStringLiteral("20/05/2024"))
    {
        // Client 100 and commitment 3101 have to be known to the database, because leaving their
        // fields looks them up: the client's leave also fills the name, the assignor and the CNPJ
        // label that NovoTituloTemOsPadroesEGrava checks.
        Digita(d.Edit("NUMERO_TITULO"), QStringLiteral("NF-1"));
        Digita(d.Edit("CODIGO_CLIENTE"), QStringLiteral("100"));
        Digita(d.Edit("CODIGO_EMPENHO"), QStringLiteral("3101"));
        Digita(d.Edit("VALOR"), QStringLiteral("1000"));
        // The text must follow the mask: "20/05/2024" gives 20 May, while a text in another layout
        // gives an invalid date. Both due dates get the same day, written to the fields directly
        // without leaving the date edits.
        const QDateTime data(QDate::fromString(vencimento, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
        Campo("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(data);
        Campo("DATA_VENCIMENTO")->SetAsDateTime(data);
    }

    // A new title typed and saved; `antes` runs before the save.
    QStringList NovoGravado(const std::function<void(Detalhe&)>& antes, bool esperaFechar = true)
    {
        // Returns the texts of the dialogs shown, so the caller can tell a silent save from a
        // refused one. The script captures locals by reference, which holds because B_NovoClick
        // runs it before this method returns.
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            PreencheNovo(d);
            // An empty function is allowed, as in NovoGravado({}); calling it unchecked would
            // throw std::bad_function_call.
            if (antes)
                antes(d);
            // A refused save can come out of the click as EAbort. It is swallowed here because the
            // outcome is judged by whether the window is still open, and by the texts and row
            // count the caller compares.
            try {
                d.B_Grava->click();
            } catch (const platform::EAbort&) {
            }
            // A window still open means that the save did not go through. Cancela drops the typed
            // title, so closing adds no question to the texts: RecusasTest relies on this when it
            // expects the refusal and nothing else.
            if (d.IsShowingModal()) {
                EXPECT_FALSE(esperaFechar);
                d.Cancela();
                return mrCancel;
            }
            // The save has closed the window and set its result, so the script adds none of its
            // own.
            return mrNone;
        });
        lista_->B_NovoClick();
        QStringList textos = dialogos->Texts();
        return textos;
    }

    // Created in SetUp without a parent and deleted in TearDown, so each test has its own list and
    // its own detail window.
    TF_Titulo_Receber_Novo* lista_ = nullptr;
};

// The detail fits a 1366x768 screen, shown as a clerk opens it.
TEST_F(DetalheTituloTest, ODetalheCabeNumaTelaDe1366x768)
{
    ScriptedDialogs dialogos;
    // Set inside the script and checked after it: the size checks sit in the lambda, and without
    // this flag a window that did not open would let the test pass with nothing measured.
    bool medido = false;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // The larger of the layout's minimum and the explicit one, taken for width and height
        // separately: a hint of 1200x800 with a minimum of 1300x700 counts as 1300x800. The frame
        // is checked as well, since title bar and borders take screen space too.
        const QSize minima = d.minimumSizeHint().expandedTo(d.minimumSize());
        EXPECT_LE(minima.width(), 1366);
        EXPECT_LE(minima.height(), 768);
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 768);
        medido = true;
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_TRUE(medido);
}

// Covers a new title from its defaults to the stored row: first what the insert fills in by
// itself, then what leaving the client field adds, then the save and the columns it writes.
TEST_F(DetalheTituloTest, NovoTituloTemOsPadroesEGrava)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // The key is given when the insert starts, before anything is saved. Keys made by the
        // program start at 5001 here, which is why other tests pick its titles with "> 5000" and
        // store their own under small numbers.
        EXPECT_EQ(Campo("CHAVE")->AsLargeInt(), 5001);
        EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 1);  // "<Todas>": the connection's company
        EXPECT_EQ(Campo("CODIGO_EMPRESA_LOCAL")->AsInteger(), 1);
        EXPECT_EQ(Campo("ORIGEM")->AsString(), QStringLiteral("D"));
        EXPECT_EQ(Campo("MANUAL")->AsInteger(), 1);
        EXPECT_EQ(Campo("DESCRICAO_SITUACAO_APROVACAO")->AsString(), QStringLiteral("Pendente"));
        EXPECT_EQ(Campo("NUMERO_TITULO_BANCO")->AsString(), QStringLiteral("."));
        // 10/05/2024 is the working day of these tests; the limits of the issue date and the name
        // of the approval report are counted from it as well.
        EXPECT_EQ(Campo("DATA_EMISSAO")->AsDateTime().date(), QDate(2024, 5, 10));
        EXPECT_EQ(Campo("CODIGO_ESPECIE")->AsString(), QStringLiteral("DP"));
        EXPECT_EQ(Campo("CODIGO_INDICE")->AsInteger(), 1);
        EXPECT_EQ(Campo("CIFRA_MOEDA_NACIONAL")->AsString(), QStringLiteral("R$"));
        QStringList habilitadas;
        // Goes through the origins by their stored letters and collects those a clerk may choose.
        // Comparing the whole list also catches an origin that becomes available by mistake, which
        // a check on D and P alone would miss.
        for (const char* origem : {"D", "P", "F", "T", "A", "O"})
            if (d.VarezuDBRadioGroup1->ButtonOf(QLatin1String(origem))->isEnabled())
                habilitadas << QLatin1String(origem);
        EXPECT_EQ(habilitadas, (QStringList{"D", "P"}));
        EXPECT_FALSE(d.VarezuDBDateTimeEdit1->ReadOnly());
        PreencheNovo(d);
        // These three come from the leave of the client field in PreencheNovo: the name, the
        // assignor, which follows the client, and the CNPJ label.
        EXPECT_EQ(Campo("RAZAO_SOCIAL_CLIENTE")->AsString(), QStringLiteral("SILVA CARNES LTDA"));
        EXPECT_EQ(Campo("CODIGO_CEDENTE")->AsInteger(), 100);
        EXPECT_EQ(d.lbValorCNPJ->text(), QStringLiteral("11222333000181"));
        // Created before the click so that it records the button's changes during the save. The
        // list {false, true} means disabled once and enabled again once, in that order.
        EstadosDoBotao grava(d.B_Grava);
        d.B_Grava->click();
        EXPECT_EQ(grava.estados, (QList<bool>{false, true}));  // off while it saved
        return mrNone;
    });
    lista_->B_NovoClick();
    // One string checks six columns: key 5001, manual 1, origin D, value 1000.00, species 2 and
    // company 1. The species is stored by its sequence number 2, while the window shows it by its
    // code "DP".
    EXPECT_EQ(Valor("SELECT sequencial_titulo_receber || '/' || manual || '/' || origem || '/' || valor || '/' || "
                    "sequencial_especie_titulo || '/' || codigo_empresa FROM korva_fin.titulo_receber"),
              QStringLiteral("5001/1/D/1000.00/2/1"));
}

// One issue date and whether the save must take it; the date is judged against the working day
// 10/05/2024.
struct CasoEmissao {
    QDate emissao;
    bool aceita;
};

class JanelaEmissaoTest : public DetalheTituloTest, public ::testing::WithParamInterface<CasoEmissao> {};

TEST_P(JanelaEmissaoTest, CincoDiasAntesDeHoje)
{
    const CasoEmissao& c = GetParam();
    // The date is written after PreencheNovo and just before the click, so it replaces the default
    // issue date. The expected outcome is also passed on, so that a window left open in an
    // accepted case fails inside NovoGravado.
    const QStringList textos = NovoGravado(
        [&](Detalhe&) { Campo("DATA_EMISSAO")->SetAsDateTime(QDateTime(c.emissao, QTime(0, 0))); }, c.aceita);
    if (c.aceita) {
        EXPECT_TRUE(textos.isEmpty()) << textos.join(u'|').toStdString();
        EXPECT_EQ(Gravados(), 1);
    } else {
        // The message spells out the window: from five days before the working day up to that day
        // itself, 05/05/2024 to 10/05/2024. The "\r" is part of the text and has to match.
        EXPECT_EQ(textos, QStringList{QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre "
                                                     "05/05/2024 e 10/05/2024")});
        EXPECT_EQ(Gravados(), 0);
    }
}

// Both ends are accepted and the first day outside is refused, so an off-by-one at the lower end
// shows: 5 May passes, 4 May does not.
INSTANTIATE_TEST_SUITE_P(Limites, JanelaEmissaoTest,
                         ::testing::Values(CasoEmissao{QDate(2024, 5, 5), true}, CasoEmissao{QDate(2024, 5, 10), true},
                                           CasoEmissao{QDate(2024, 5, 4), false}));

// The limit on the issue date hangs on a row of parametro_contabil. With the table empty, a date
// more than four years back is saved, although the same rule refuses 4 May 2024 in
// JanelaEmissaoTest.
TEST_F(DetalheTituloTest, SemParametroQualquerEmissaoServe)
{
    Executa("DELETE FROM korva_fis.parametro_contabil");
    NovoGravado([&](Detalhe&) { Campo("DATA_EMISSAO")->SetAsDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0))); });
    EXPECT_EQ(Gravados(), 1);
}

// 11/05/2024 is a Saturday, so the stored due date moves two days on, to Monday 13/05/2024. The
// check reads the table because the stored date is what counts.
TEST_F(DetalheTituloTest, VencimentoNoSabadoVaiParaSegunda)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PreencheNovo(d, QStringLiteral("11/05/2024"));
        d.B_Grava->click();
        return mrNone;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(Valor("SELECT to_char(data_vencimento, 'DD/MM/YYYY') FROM korva_fin.titulo_receber"),
              QStringLiteral("13/05/2024"));
}

// One reason for which the save must refuse a title that is otherwise complete. The name is just
// for failure output; the message has to be the one text shown.
struct Recusa {
    const char* nome;
    // Gets the list's query as an argument because Campo is a protected member of the fixture and
    // the lambdas of the cases are written outside the class.
    std::function<void(DetalheTituloTest&, platform::db::Query&)> prepara;
    // Accented text in a narrow literal, so it is converted with fromUtf8; read as Latin-1, each
    // accented letter would become two characters and the comparison would fail.
    const char* mensagem;
};

class RecusasTest : public DetalheTituloTest, public ::testing::WithParamInterface<Recusa> {};

// The case spoils one thing in a valid title just before the save. Comparing the complete list of
// texts proves that there was one message and no question on closing, and the row count proves
// that nothing was written.
TEST_P(RecusasTest, NadaGravadoEAJanelaFicaAberta)
{
    const Recusa& r = GetParam();
    const QStringList textos =
        NovoGravado([&](Detalhe&) { r.prepara(*this, lista_->Q_Titulo_Receber); }, false);
    EXPECT_EQ(textos, QStringList{QString::fromUtf8(r.mensagem)}) << r.nome;
    EXPECT_EQ(Gravados(), 0) << r.nome;
}

// The cases write the fields directly and do not leave them, so the refusal has to come from the
// checks of the save itself and not from those made when a field is left.
INSTANTIATE_TEST_SUITE_P(
    Mensagens, RecusasTest,
    ::testing::Values(
        Recusa{"faturamento",
               [](DetalheTituloTest&, platform::db::Query& q) { q.FieldByName("ORIGEM")->SetAsString("F"); },
               "Não é possível incluir títulos com a Origem Faturamento!"},
        Recusa{"despesa",
               [](DetalheTituloTest&, platform::db::Query& q) { q.FieldByName("CODIGO_EMPENHO")->SetAsString("4101"); },
               "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
        Recusa{"outra empresa",
               [](DetalheTituloTest&, platform::db::Query& q) {
                   // Account 12 belongs to company 2, while a new title here is of company 1.
                   q.FieldByName("CODIGO_BANCO")->SetAsInteger(341);
                   q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(12);
                   q.FieldByName("NUMERO_CONTA")->SetAsString("999");
               },
               "A Conta Corrente informada pertence a outra empresa. Por favor verifique!"},
        Recusa{"conta de outro banco",
               [](DetalheTituloTest&, platform::db::Query& q) {
                   // Account 11 is not one of bank 341.
                   // BancoCorrespondenteGuardaAContaDoCorrespondente uses the same account and
                   // number with bank 1, where it is accepted.
                   q.FieldByName("CODIGO_BANCO")->SetAsInteger(341);
                   q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(11);
                   q.FieldByName("NUMERO_CONTA")->SetAsString("555");
               },
               "Conta corrente inválida ou não pertence ao banco informado!"},
        Recusa{"cliente inativo",
               [](DetalheTituloTest&, platform::db::Query& q) {
                   // The inactive client 101 is also refused when its field is left; here the
                   // field is set without leaving it, so the save has to notice by itself.
                   q.FieldByName("CODIGO_CLIENTE")->SetAsInteger(101);
                   q.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("Açougue Inativo");
               },
               "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}),
    [](const ::testing::TestParamInfo<Recusa>& info) {
        // The index is used because GoogleTest takes only letters, digits and underscores in these
        // names, and case names such as "outra empresa" contain spaces.
        return std::to_string(info.index);
    });

// The search is a second modal window opened from inside the first, so its script is registered
// within the detail's script and before the click that opens it.
TEST_F(DetalheTituloTest, PesquisaDoClientePreencheEConfere)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        dialogos->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
            // The search is rerun with "%", which matches every name, and must offer three
            // entities. Locate then moves to the row of code 102, and mrOk hands the current row
            // back to the detail.
            p.Query.Close();
            p.Query.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%"));
            p.Query.Open();
            EXPECT_EQ(p.Query.RecordCount(), 3);
            p.Query.Locate(QStringLiteral("Código"), 102);
            return mrOk;
        });
        d.findChild<QToolButton*>(QStringLiteral("b_cliente"))->click();
        // The pick fills the same fields as typing the code would: the code, the name and the
        // assignor, which takes the client's code.
        EXPECT_EQ(Campo("CODIGO_CLIENTE")->AsInteger(), 102);
        EXPECT_EQ(Campo("RAZAO_SOCIAL_CLIENTE")->AsString(), QStringLiteral("MERCADO DA SILVA"));
        EXPECT_EQ(Campo("CODIGO_CEDENTE")->AsInteger(), 102);
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
}

// The discount date has a meaning only beside a discount: a value of 10 unlocks it, and going back
// to 0 both empties and locks it.
TEST_F(DetalheTituloTest, DescontoZeradoLimpaATravaData)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto* data = d.findChild<DBDateEdit*>(QStringLiteral("edDataDesconto"));
        Digita(d.Edit("DESCONTO"), QStringLiteral("10"));
        EXPECT_FALSE(data->ReadOnly());
        // A date is put in before the discount returns to zero; without it the field would be null
        // anyway and the IsNull check would prove nothing.
        Campo("DATA_DESCONTO")->SetAsDateTime(QDateTime(QDate(2024, 5, 15), QTime(0, 0)));
        Digita(d.Edit("DESCONTO"), QStringLiteral("0"));
        EXPECT_TRUE(Campo("DATA_DESCONTO")->IsNull());
        EXPECT_TRUE(data->ReadOnly());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
}

// Index 2 is the dollar, worth 5.00 here: 100 typed gives 100 x 5.00 = 500 as the converted value,
// while the converted total stays in the foreign currency at 100.
TEST_F(DetalheTituloTest, ValorEmDolarMostraOConvertido)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Campo("CODIGO_INDICE")->SetAsInteger(2);
        Digita(d.Edit("VALOR"), QStringLiteral("100"));
        EXPECT_EQ(Campo("VALOR_CONVERTIDO")->AsDecimal(), Decimal(500));
        EXPECT_EQ(Campo("VALOR_TOTAL_CONVERTIDO")->AsDecimal(), Decimal(100));
        // The foreign-currency summary shows, captioned with the index's symbol.
        // (on page "Histórico Recebimento", not the page shown)
        EXPECT_FALSE(d.paginaHistorico->pnMoedaEstrangeira->isHidden());
        EXPECT_EQ(d.paginaHistorico->pnMoedaEstrangeira->title(), QStringLiteral("US$"));
        // Back to the national index. The value is typed again because leaving it is what
        // recalculates the conversion and decides on the two panels.
        Campo("CODIGO_INDICE")->SetAsInteger(1);
        Digita(d.Edit("VALOR"), QStringLiteral("100"));
        EXPECT_TRUE(d.paginaHistorico->pnMoedaEstrangeira->isHidden());
        EXPECT_TRUE(d.paginaHistorico->pnCotacao->isHidden());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
}

// Leaving the value of a new title shows the rates of its issue date (the
// rate query), while the converted value goes by today's rate.
TEST_F(DetalheTituloTest, ValorDeixadoMostraAsCotacoesDaEmissao)
{
    // Adds a rate of 4.5 for 1 April. The issue date used below, 20 April, has no rate of its own
    // and takes this one, the latest before it, while today's rate stays at 5.00.
    Executa("INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2024-04-01', 4.5)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Campo("CODIGO_INDICE")->SetAsInteger(2);
        Campo("DATA_EMISSAO")->SetAsDateTime(QDateTime(QDate(2024, 4, 20), QTime(0, 0)));
        Digita(d.Edit("VALOR"), QStringLiteral("100"));
        // Two rates are at work on the same value: the conversion takes today's, 100 x 5.00 = 500,
        // and both rate fields, COTACAO_HOJE included, hold the 4.5 of the issue date.
        EXPECT_EQ(Campo("VALOR_CONVERTIDO")->AsDecimal(), Decimal(500));
        EXPECT_EQ(Campo("VALOR_CAMBIO")->AsDecimal(), Decimal::Parse(u"4.5"));
        EXPECT_EQ(Campo("COTACAO_HOJE")->AsDecimal(), Decimal::Parse(u"4.5"));
        // The receipt history's rate panel shows them at once.
        EXPECT_EQ(d.paginaHistorico->edCotacaoHoje->text(), QStringLiteral("4,5000"));
        EXPECT_EQ(d.paginaHistorico->edValorCambio->text(), QStringLiteral("4,5000"));
        EXPECT_EQ(d.paginaHistorico->edTotalConvertido->text(), QStringLiteral("100,00"));
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
}

// The agent search runs once with the setting off and once with it on. With it off both agents are
// offered; with it on, just agent 200, the one linked to client 100.
TEST_F(DetalheTituloTest, PesquisaDoAgenteSoDoClienteQuandoConfigurada)
{
    Executa("INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade) "
            "VALUES (201, 'Outro Agente', 10)");
    // Links client 100 to agent 200 and leaves agent 201 without a client, so the filter has
    // something to drop.
    Executa("INSERT INTO korva_fin.cliente_representante VALUES (100, 200)");
    for (const int filtra : {0, 1}) {
        Executa(QStringLiteral("UPDATE korva.config_korva SET filtra_agente_titulo_receber = %1").arg(filtra));
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            // The client is set before the search is opened, since the filtered list depends on
            // it.
            Campo("CODIGO_CLIENTE")->SetAsInteger(100);
            dialogos->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                p.Query.Close();
                p.Query.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%"));
                p.Query.Open();
                EXPECT_EQ(p.Query.RecordCount(), filtra ? 1 : 2);
                return mrCancel;
            });
            d.findChild<QToolButton*>(QStringLiteral("b_agente"))->click();
            d.Cancela();
            return mrCancel;
        });
        lista_->B_NovoClick();
    }
}

// Checks the refusal made on leaving the client field, apart from the one made by the save in
// RecusasTest.
TEST_F(DetalheTituloTest, ClienteInativoRecusadoNaSaida)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // Edit and field get the same code, as after typing, and SaidaCliente is then called
        // directly so that its EAbort reaches EXPECT_THROW.
        d.Edit("CODIGO_CLIENTE")->setText(QStringLiteral("101"));
        Campo("CODIGO_CLIENTE")->SetAsInteger(101);
        EXPECT_THROW(d.SaidaCliente(), platform::EAbort);
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. "
                                                            "Verificar o Cadastro de Entidades! ")});
}

// The parameter pairs the value typed with whether the save must accept it.
class AdiantamentoTest : public DetalheTituloTest, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(AdiantamentoTest, RessarcimentosAteOValorDoAdiantamento)
{
    // Advance of 1500.00: 300.00 already offset, another title of 200.00;
    // this one may take 1000.00, not a cent more.
    Executa("INSERT INTO korva_fin.adiantamento_fornecedor VALUES (1, 900, 1500, DATE '2024-04-02')");
    Executa("INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) VALUES (1, 900, 300)");
    // Titles 7 and 8 both pay back advance 1; title 8, with the fixture's value of 1000.00, is the
    // one edited. The limit is checked on the sum: 200.00 + 1000.00 + 300.00 already offset =
    // 1500.00, exactly the advance.
    GravaTitulo(7, "DATE '2024-06-01'", "NULL", "valor = 200");
    GravaTitulo(8, "DATE '2024-06-01'");
    Executa("INSERT INTO korva_fin.adiantamento_resarcimento VALUES (1, 7), (1, 8)");
    AbreNaChave(8);
    const auto& caso = GetParam();
    const auto& valor = std::get<0>(caso);
    const bool aceita = std::get<1>(caso);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // Written as text with a decimal point so that the cent is exact; no binary fraction is
        // involved at the limit being tested.
        Campo("VALOR")->SetAsString(QLatin1String(valor));
        try {
            d.B_Grava->click();
        } catch (const platform::EAbort&) {
        }
        // An accepted value closes the window and a refused one leaves it open. The two outcomes
        // are told apart here, because the stored value reads 1000.00 in both.
        EXPECT_EQ(d.IsShowingModal(), !aceita);
        if (d.IsShowingModal()) {
            d.Cancela();
            return mrCancel;
        }
        return mrNone;
    });
    lista_->B_AlteraClick();
    if (aceita) {
        EXPECT_TRUE(dialogos->Texts().isEmpty());
        EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 8"),
                  QStringLiteral("1000.00"));
    } else {
        // The message gives the two parts of the sum apart: 200.00 + 1000.01 = 1200.01 of
        // repayments and 300.00 offset, together 1500.01 against the 1500.00 of the advance.
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia 02/04/2024.A "
                                             "somatória dos ressarcimentos: 1200,01 com valor compensado :300,00, "
                                             "ultrapassa o valor do adiantamento:1500,00. Por Favor, verifique!")});
        EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 8"),
                  QStringLiteral("1000.00"));
    }
}

// The last value that fits and the next cent above it, so a comparison with ">=" in place of ">"
// would fail the first case.
INSTANTIATE_TEST_SUITE_P(UmCentavo, AdiantamentoTest,
                         ::testing::Values(std::pair{"1000.00", true}, std::pair{"1000.01", false}));

// A method of calculation with the daily interest and the fine expected for a value of 1000. The
// amounts are texts so that they are parsed into exact decimals.
struct CasoEspecie {
    const char* metodo;
    const char* mora;
    const char* multa;
};

class EspecieCobrancaTest : public DetalheTituloTest, public ::testing::WithParamInterface<CasoEspecie> {};

// Choosing a collection species takes over part of the window: it fills the bank and disables its
// field, and it works out interest and fine, which become read-only.
TEST_P(EspecieCobrancaTest, TaxasDaEspecieCO)
{
    const CasoEspecie& c = GetParam();
    // One arg call fills both places, since QString::arg replaces every occurrence of the same
    // marker.
    Executa(QStringLiteral("UPDATE korva.config_korva SET calculo_mora = '%1', calculo_multa = '%1'").arg(c.metodo));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Digita(d.Edit("ID_ESPECIE_COBRANCA"), QStringLiteral("1"));
        EXPECT_EQ(Campo("CODIGO_BANCO")->AsInteger(), 341);
        EXPECT_EQ(Campo("NOME_BANCO")->AsString(), QStringLiteral("Itaú"));
        EXPECT_FALSE(d.Edit("CODIGO_BANCO")->isEnabled());
        // The value is typed after the species, so its leave works out interest and fine with the
        // species already known.
        Digita(d.Edit("VALOR"), QStringLiteral("1000"));
        EXPECT_EQ(Campo("MORA_DIARIA")->AsDecimal(), Decimal::Parse(QString::fromLatin1(c.mora)));
        EXPECT_EQ(Campo("MULTA")->AsDecimal(), Decimal::Parse(QString::fromLatin1(c.multa)));
        EXPECT_TRUE(d.Edit("MORA_DIARIA")->ReadOnly());
        EXPECT_TRUE(d.Edit("MULTA")->ReadOnly());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
}

// The same species and value give different amounts by method: METODO_C expects 0.033 of interest
// and 20 of fine, METODO_A 0.33 and 2.
INSTANTIATE_TEST_SUITE_P(Metodos, EspecieCobrancaTest,
                         ::testing::Values(CasoEspecie{"METODO_C", "0.033", "20"}, CasoEspecie{"METODO_A", "0.33", "2"}));

// A correspondent bank is swapped on saving: the clerk enters bank 1 with account 11, and the
// title is stored under bank 341 and account 10, the entered pair going to the correspondent
// columns.
TEST_F(DetalheTituloTest, BancoCorrespondenteGuardaAContaDoCorrespondente)
{
    NovoGravado([&](Detalhe&) {
        Campo("CODIGO_BANCO")->SetAsInteger(1);
        Campo("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(11);
        Campo("NUMERO_CONTA")->SetAsString(QStringLiteral("555"));
    });
    EXPECT_EQ(Valor("SELECT codigo_banco || '/' || sequencial_conta_corrente || '/' || banco_correspondente || '/' || "
                    "seq_conta_correspondente FROM korva_fin.titulo_receber"),
              QStringLiteral("341/10/1/11"));
}

// With the unified chart the commitment code is looked up as an accounting account. Account 900
// carries the code 3101, demands a cost centre and has a single cost object, so there is nothing
// to choose: object 50 is filled in and locked.
TEST_F(DetalheTituloTest, PlanoUnificadoComUmObjetoDeCustoPreencheETrava)
{
    Executa("UPDATE korva.config_korva SET plano_contas_unificado = 1");
    Executa("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (50, 'Desossa', 1)");
    Executa("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
            "VALUES (900, 1, '3101', 1)");
    // The link that makes object 50 the account's one cost object.
    Executa("INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (900, 50)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        EXPECT_EQ(d.lbEmpenho->text(), QStringLiteral("Conta Contábil"));
        // Typing and leaving commitment 3101 in this helper is what brings in the cost object
        // checked next.
        PreencheNovo(d);
        EXPECT_EQ(Campo("CODIGO_OBJETO_CUSTO")->AsInteger(), 50);
        EXPECT_TRUE(d.Edit("CODIGO_OBJETO_CUSTO")->ReadOnly());
        d.B_Grava->click();
        return mrNone;
    });
    lista_->B_NovoClick();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(Valor("SELECT codigo_objeto_custo FROM korva_fin.titulo_receber"), QStringLiteral("50"));
}

TEST_F(DetalheTituloTest, NumeroDigitadoSoEntreAsContasDoBanco)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // The bank comes before the number, because the typed number is searched among the
        // accounts of the bank in the record.
        Campo("CODIGO_BANCO")->SetAsInteger(341);
        Digita(d.Edit("NUMERO_CONTA"), QStringLiteral("12345"));
        // Bank 1's account 15 shares the number: only Itaú's counts.
        EXPECT_EQ(Campo("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 10);
        EXPECT_EQ(Campo("NOME_CONTA_CORRENTE")->AsString(), QStringLiteral("Itaú Movimento"));
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// Number 777 belongs to more than one account of bank 341, so the window cannot choose by itself:
// it says so and opens the account search.
TEST_F(DetalheTituloTest, DuasContasComOMesmoNumeroPedemAPesquisa)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Campo("CODIGO_BANCO")->SetAsInteger(341);
        // Registered before the number is typed, since the search opens while the field is being
        // left, inside Digita.
        dialogos->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
            EXPECT_EQ(p.ResultField, 5);
            return mrCancel;
        });
        Digita(d.Edit("NUMERO_CONTA"), QStringLiteral("777"));
        // Cancelling the search leaves no account chosen, so the typed number goes too; otherwise
        // the record would keep a number tied to no account.
        EXPECT_TRUE(Campo("NUMERO_CONTA")->IsNull());
        EXPECT_TRUE(Campo("NOME_CONTA_CORRENTE")->IsNull());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(dialogos->Texts().first(), QStringLiteral("Existem várias contas correntes com o número informado..\r "
                                                        "Informe a conta corrente desejada na pesquisa a seguir!"));
}

// The key of the account is changed while its number stays as it was, so a check that looked at
// the number alone would miss it. Account 15 is refused and its key cleared; account 10 passes
// without a message.
TEST_F(DetalheTituloTest, ContaInativaRecusadaQuandoSoAChaveMuda)
{
    GravaTitulo(9, "DATE '2024-06-01'", "NULL", "banco_correspondente = 1");
    AbreNaChave(9);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Campo("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(15);
        // Called directly, so the refusal is seen as EAbort and the cleared key can be checked
        // straight away.
        EXPECT_THROW(d.ValidaContaCorrente(), platform::EAbort);
        EXPECT_TRUE(Campo("SEQUENCIAL_CONTA_CORRENTE")->IsNull());
        // An active one passes.
        Campo("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(10);
        d.ValidaContaCorrente();
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Número da conta inválido! Verifique!")});
}

// A title that came from billing (origin F, not manual) opens with number, client, value and
// original due date read-only, and the bank still open to change.
TEST_F(DetalheTituloTest, PerfilDoFaturamentoDeixaSoOBanco)
{
    GravaTitulo(10, "DATE '2024-06-01'", "NULL", "origem = 'F', manual = 0");
    AbreNaChave(10);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        for (const char* coluna : {"NUMERO_TITULO", "CODIGO_CLIENTE", "VALOR"})
            EXPECT_TRUE(d.Edit(coluna)->ReadOnly()) << coluna;
        EXPECT_TRUE(d.VarezuDBDateTimeEdit2->ReadOnly());
        EXPECT_FALSE(d.Edit("CODIGO_BANCO")->ReadOnly());
        // Even the button of the title's own origin is disabled, so the origin cannot be changed
        // at all.
        for (const char* origem : {"D", "P", "F"})
            EXPECT_FALSE(d.VarezuDBRadioGroup1->ButtonOf(QLatin1String(origem))->isEnabled()) << origem;
        // Nothing was changed, so the script can return mrCancel without calling Cancela first.
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// The right to change titles is taken away and an ordinary title is opened: value, client,
// original due date and index must all be locked.
TEST_F(DetalheTituloTest, DiversosSemDireitoTravaValorDatasClienteEIndice)
{
    // Without a WHERE the right goes from every employee, so the test does not depend on which row
    // is the user's.
    Executa("UPDATE korva_rh.funcionario SET alterar_titulo = '0'");
    GravaTitulo(11, "DATE '2024-06-01'");
    AbreNaChave(11);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        for (const char* coluna : {"VALOR", "CODIGO_CLIENTE"})
            EXPECT_TRUE(d.Edit(coluna)->ReadOnly()) << coluna;
        EXPECT_TRUE(d.VarezuDBDateTimeEdit2->ReadOnly());
        EXPECT_TRUE(d.Edit("CODIGO_INDICE")->ReadOnly());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// One receipt is enough to fix the currency of a title: the index is disabled, but the value can
// still be edited.
TEST_F(DetalheTituloTest, TituloRecebidoTravaOIndice)
{
    GravaTitulo(12, "DATE '2024-06-01'");
    Executa("INSERT INTO korva_fin.recebimento_fatura VALUES (1, 12, 100)");
    AbreNaChave(12);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        EXPECT_FALSE(d.Edit("CODIGO_INDICE")->isEnabled());
        EXPECT_FALSE(d.Edit("VALOR")->ReadOnly());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// A settled title still shows the approval button; the refusal comes with the click, as a message
// followed by EAbort.
TEST_F(DetalheTituloTest, AprovacaoDeTituloBaixadoRecusada)
{
    GravaTitulo(13, "DATE '2024-05-01'", "DATE '2024-05-05'");
    AbreNaChave(13);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        EXPECT_TRUE(d.B_EnviarAprovacao->isVisible());
        EXPECT_THROW(d.B_EnviarAprovacaoClick(), platform::EAbort);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Operação não permitida! O Título já foi baixado.")});
}

// The approval button follows the situation: on an approved title it reads "Retornar Edição" and
// takes the approval back, after which it offers sending again.
TEST_F(DetalheTituloTest, AprovadoVoltaAPendenteSemAprovador)
{
    GravaTitulo(14, "DATE '2024-06-01'", "NULL",
                "situacao_aprovacao = 'A', usuario_aprovacao = 'CHEFE', data_aprovacao = DATE '2024-05-02'");
    AbreNaChave(14);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        EXPECT_EQ(d.B_EnviarAprovacao->text(), QStringLiteral("Retornar Edição"));
        // The answer is queued before the call because the question is asked, and waits, inside
        // it.
        dialogos->Answer(mrYes);
        d.B_EnviarAprovacaoClick();
        EXPECT_EQ(d.B_EnviarAprovacao->text(), QStringLiteral("Enviar Aprovação"));
        EXPECT_EQ(Campo("DESCRICAO_SITUACAO_APROVACAO")->AsString(), QStringLiteral("Pendente"));
        EXPECT_TRUE(Campo("USUARIO_APROVA")->IsNull());
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")});
    // In SQL a null would turn the whole concatenated text into null, so coalesce writes "-" for
    // it: "P/-/-" means pending, with neither approver nor date left.
    EXPECT_EQ(Valor("SELECT situacao_aprovacao || '/' || coalesce(usuario_aprovacao, '-') || '/' || "
                    "coalesce(data_aprovacao::text, '-') FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 14"),
              QStringLiteral("P/-/-"));
}

// Sending changes the situation to 'N' and locks the value at once, without reopening the window.
TEST_F(DetalheTituloTest, EnviarParaAprovacaoTravaOTitulo)
{
    GravaTitulo(15, "DATE '2024-06-01'");
    AbreNaChave(15);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // One Yes for one question: the second click below asks nothing, it is refused with a
        // message of its own.
        dialogos->Answer(mrYes);
        d.B_EnviarAprovacaoClick();
        EXPECT_EQ(Campo("DESCRICAO_SITUACAO_APROVACAO")->AsString(), QStringLiteral("Aguardando Aprovação"));
        EXPECT_TRUE(d.Edit("VALOR")->ReadOnly());
        // Awaiting approval: returning is refused until it is decided.
        EXPECT_THROW(d.B_EnviarAprovacaoClick(), platform::EAbort);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(dialogos->Texts().first(), QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?"));
    EXPECT_TRUE(dialogos->Texts().last().startsWith(QStringLiteral("Existem Solicitações Pendentes")));
    EXPECT_EQ(Valor("SELECT situacao_aprovacao FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 15"),
              QStringLiteral("N"));
}

// A title typed by hand, with approval required for the company (1): it is
// stored pending, so it opens as "Pendente", editable, with "Enviar
// Aprovação", and sending it moves it to 'N' (a title stored without the
// situation would read "Aprovado" and skip the approval).
TEST_F(DetalheTituloTest, TituloManualNovoFicaPendenteEVaiParaAprovacao)
{
    // No extra step before the save: the situation stored has to come from the defaults of a new
    // title.
    NovoGravado({});
    // ASSERT stops here if the title was not stored, since the rest of the test opens 5001.
    ASSERT_EQ(Gravados(), 1);
    EXPECT_EQ(Valor("SELECT situacao_aprovacao FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001"),
              QStringLiteral("P"));
    AbreNaChave(5001);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        EXPECT_EQ(Campo("DESCRICAO_SITUACAO_APROVACAO")->AsString(), QStringLiteral("Pendente"));
        EXPECT_FALSE(d.B_EnviarAprovacao->isHidden());
        EXPECT_EQ(d.B_EnviarAprovacao->text(), QStringLiteral("Enviar Aprovação"));
        EXPECT_FALSE(d.Edit("VALOR")->ReadOnly());
        EXPECT_FALSE(d.Edit("CODIGO_CLIENTE")->ReadOnly());
        // Queued ahead of the click for the question it asks. The recorder on the next line is
        // also made first, or it would miss the moment the button goes off.
        dialogos->Answer(mrYes);
        EstadosDoBotao envia(d.B_EnviarAprovacao);
        d.B_EnviarAprovacaoClick();
        EXPECT_EQ(envia.estados, (QList<bool>{false, true}));  // off while it wrote the request
        EXPECT_TRUE(d.Edit("VALOR")->ReadOnly());
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?")});
    EXPECT_EQ(Valor("SELECT situacao_aprovacao FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001"),
              QStringLiteral("N"));
}

// When the write fails, the title has to stay pending on three sides: in the open record, on the
// button and in the table.
TEST_F(DetalheTituloTest, FalhaNaAprovacaoNaoMudaNada)
{
    GravaTitulo(16, "DATE '2024-06-01'");
    AbreNaChave(16);
    // Set up after GravaTitulo, which writes to the same table, and kept until the end of the
    // test.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.titulo_receber"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        dialogos->Answer(mrYes);
        // No exception is expected here: unlike a refusal, the failed write is reported in a
        // dialog and the window goes on.
        d.B_EnviarAprovacaoClick();
        EXPECT_EQ(Campo("SITUACAO_APROVACAO")->AsString(), QStringLiteral("P"));
        EXPECT_EQ(d.B_EnviarAprovacao->text(), QStringLiteral("Enviar Aprovação"));
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // The question and then the failure. The size is asserted first because the next checks read
    // the second text by its index.
    ASSERT_EQ(dialogos->Texts().size(), 2);
    EXPECT_TRUE(dialogos->Texts()[1].startsWith(
        QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ")));
    EXPECT_TRUE(dialogos->Texts()[1].contains(falha.Mensagem()));
    EXPECT_EQ(Valor("SELECT situacao_aprovacao FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 16"),
              QStringLiteral("P"));
}

// Instalments are worked out from the value, so a new title without one is refused before anything
// is made.
TEST_F(DetalheTituloTest, GerarParcelasSemValor)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        EXPECT_THROW(d.b_parcelaClick(), platform::EAbort);
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Valor deve ser digitado !")});
    EXPECT_EQ(Gravados(), 0);
}

// Follows the whole path of the instalments button: the dialog opened from the detail, the titles
// it makes, the detail moved on to the last of them, and the list searched again once the window
// closes.
TEST_F(DetalheTituloTest, GerarParcelasPeloBotaoCriaAsParcelasDoTituloAberto)
{
    Executa("UPDATE korva_fin.parametros SET separador_sufixo_parcela = '/'");
    // The separator tells the instalment suffix from the number: "7001/01" is followed by
    // "7001/02" and "7001/03".
    GravaTitulo(19, "DATE '2024-06-01'", "NULL", "numero_titulo = '7001/01'");
    AbreNaChave(19);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        dialogos->AnswerModal<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber& p) {
            // The dialog starts from the value of the open title. Two instalments are then asked
            // for, and the Yes is queued for the question inside B_OKClick.
            EXPECT_EQ(p.Label7->text(), QStringLiteral("1.000,00"));
            p.Edit1->setText(QStringLiteral("2"));
            dialogos->Answer(mrYes);
            p.B_OKClick();
            return mrOk;
        });
        d.b_parcelaClick();
        // The list is re-read on the last instalment made, in edit, on its first page.
        EXPECT_EQ(lista_->Q_Titulo_Receber.RecordCount(), 1);
        EXPECT_EQ(Campo("NUMERO_TITULO")->AsString(), QStringLiteral("7001/03"));
        EXPECT_EQ(Campo("CHAVE")->AsLargeInt(),
                  Valor("SELECT max(sequencial_titulo_receber) FROM korva_fin.titulo_receber").toLongLong());
        EXPECT_EQ(lista_->Q_Titulo_Receber.State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(d.PageControl1->currentWidget()->objectName(), QStringLiteral("tsDocumento"));
        // Marks that the instalments button was used. The test below expects 1 even when the
        // dialog is cancelled, so it does not tell whether any were made.
        EXPECT_EQ(d.gerou_parcela, 1);
        // Now the original due date also sets the due date, as for a new title.
        d.VarezuDBDateTimeEdit2Exit();
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("edVencimento"))->isEnabled());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // Closing searches the list again for open titles of every company.
    EXPECT_EQ(lista_->Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE"))->AsInteger(), 0);
    // The filters of the list are put back as well, including an empty search text, so no earlier
    // search narrows what the clerk sees on returning.
    EXPECT_TRUE(lista_->CheckBox1->isChecked());
    EXPECT_FALSE(lista_->CheckBox2->isChecked());
    EXPECT_TRUE(lista_->Word_Search->text().isEmpty());
    // "> 5000" leaves out title 19, stored by the test itself. The dates run in steps of 30 days
    // from 01/06/2024: 01/07/2024, then 31/07/2024, not the first of each month.
    EXPECT_EQ(Valor("SELECT string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY'), '; ' "
                    "ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"),
              QStringLiteral("7001/02 01/07/2024; 7001/03 31/07/2024"));
}

// With the dialog cancelled there is no last instalment to move to, so the detail is read again on
// its own title, 19.
TEST_F(DetalheTituloTest, GerarParcelasSemNenhumaFeitaVoltaAoProprioTitulo)
{
    GravaTitulo(19, "DATE '2024-06-01'", "NULL", "numero_titulo = '7001/01'");
    AbreNaChave(19);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        dialogos->AnswerModal<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber&) { return mrCancel; });
        d.b_parcelaClick();
        EXPECT_EQ(Campo("CHAVE")->AsLargeInt(), 19);
        EXPECT_EQ(lista_->Q_Titulo_Receber.RecordCount(), 1);
        EXPECT_EQ(d.gerou_parcela, 1);
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000").toInt(), 0);
}

// A save that fails in the database, as opposed to one refused by a check: the error is shown in a
// dialog, the window stays open and no row remains.
TEST_F(DetalheTituloTest, FalhaNaGravacaoNadaGravadoJanelaAberta)
{
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.titulo_receber"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PreencheNovo(d, QStringLiteral("11/05/2024"));
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal());
        // The record is still being edited after the failure, so the clerk's input is not lost and
        // the save can be tried again.
        EXPECT_EQ(lista_->Q_Titulo_Receber.State(), platform::db::DataSetState::Edit);
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_TRUE(dialogos->Texts().join(u'|').contains(falha.Mensagem()));
    EXPECT_EQ(Gravados(), 0);
}

// Another clerk changed the title while this one had it open: the save is
// refused naming who, the other clerk's values stay, nothing of this one's
// is written and the window keeps the value typed; deleting the stale title
// from the list is refused the same way.
TEST_F(DetalheTituloTest, TituloAlteradoPorOutroUsuarioNaoEGravadoNemExcluido)
{
    const QString alterado =
        QStringLiteral("O registro foi alterado por outro usuário. Feche e abra novamente. Alterado por: POSTGRES.");
    GravaTitulo(40, "DATE '2024-06-01'");
    AbreNaChave(40);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // Runs after the window has read the title, so the record it holds is now older than the
        // row. The two columns changed are not the one typed below, so the refusal cannot depend
        // on both clerks touching the same column.
        Executa("UPDATE korva_fin.titulo_receber SET desconto = 7, observacao = 'de B' WHERE sequencial_titulo_receber = 40");
        Digita(d.Edit("VALOR"), QStringLiteral("1500"));
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(Campo("VALOR")->AsDecimal(), Decimal(1500));
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(dialogos->Texts().contains(alterado)) << dialogos->Texts().join(u'|').toStdString();
    // Joins the three columns into one text, so a single read shows both that the other clerk's
    // values are there and that the typed 1500 is not.
    const QString gravado = QStringLiteral("SELECT concat_ws('|', valor, desconto, observacao) FROM korva_fin.titulo_receber "
                                           "WHERE sequencial_titulo_receber = 40");
    const QString doOutro = Valor(gravado);
    EXPECT_TRUE(doOutro.endsWith(QStringLiteral("|7.00|de B"))) << doOutro.toStdString();
    EXPECT_FALSE(doOutro.startsWith(QStringLiteral("1500"))) << doOutro.toStdString();

    // The list still holds the title as first read.
    Executa("UPDATE korva_fin.titulo_receber SET observacao = 'de B de novo' WHERE sequencial_titulo_receber = 40");
    // A script of its own keeps the texts of the save out of the deletion. The Yes gets past the
    // question, so the refusal comes from the changed row.
    ScriptedDialogs exclusao;
    exclusao->Answer(mrYes);
    QString recusa;
    // The deletion reports the conflict by throwing, where the save showed it in a dialog, so the
    // message is taken from the exception.
    try {
        lista_->B_ExcluiClick();
    } catch (const platform::Exception& e) {
        recusa = e.Message();
    }
    EXPECT_EQ(recusa, alterado);
    EXPECT_EQ(Gravados(), 1);
}

// Two clerks save the same title: the other clerk's save still holds the
// row while this one's "Grava" runs; this one waits for it and is then
// refused by the row version, nothing of it written.
TEST_F(DetalheTituloTest, DoisFuncionariosGravandoOMesmoTituloOSegundoERecusado)
{
    const QString alterado =
        QStringLiteral("O registro foi alterado por outro usuário. Feche e abra novamente. Alterado por: POSTGRES.");
    GravaTitulo(57, "DATE '2024-06-01'");
    AbreNaChave(57);
    // A second session on the database, needed because two statements of one connection would not
    // wait for each other.
    korva::test::SessaoConcorrente outro;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Digita(d.Edit("VALOR"), QStringLiteral("1500"));
        // The transaction stays open after the UPDATE, so the row remains locked until the COMMIT
        // arranged below.
        outro.Executa("BEGIN");
        outro.Executa("UPDATE korva_fin.titulo_receber SET valor = 1200, observacao = 'do outro' "
                      "WHERE sequencial_titulo_receber = 57");
        // Arranged before the click: once the window's connection is seen waiting, the other
        // session commits. The click blocks this thread, so a COMMIT written after it would not be
        // reached while the lock lasts.
        outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // Waits for the other session to finish, and an empty text means it had no error. This comes
    // before the table is read.
    EXPECT_EQ(outro.Aguarda(), "");
    // Proves that the save really waited for the lock. Without it the test would also pass if the
    // other clerk had committed first, which is the case of the test above.
    EXPECT_TRUE(outro.ViuBloqueio());
    EXPECT_TRUE(dialogos->Texts().contains(alterado)) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(Valor("SELECT valor || '|' || observacao FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 57"),
              QStringLiteral("1200.00|do outro"));
}

// The query holds title 17 alone, with 18 beside it in the table to show that the deletion takes
// just the open one. No leaves both rows, Yes leaves 18.
TEST_F(DetalheTituloTest, ExcluirPerguntaEApaga)
{
    GravaTitulo(17, "DATE '2024-06-01'");
    GravaTitulo(18, "DATE '2024-06-01'");
    AbreNaChave(17);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrNo);
    lista_->B_ExcluiClick();
    EXPECT_EQ(Gravados(), 2);
    dialogos->Answer(mrYes);
    lista_->B_ExcluiClick();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Deseja excluir registro?"),
                                              QStringLiteral("Deseja excluir registro?")}));
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM korva_fin.titulo_receber"),
              QStringLiteral("18"));
}

// Reading the title again must bring in what a dialog stored, the bank's name included, and must
// not count as a change by the clerk.
TEST_F(DetalheTituloTest, AtualizaTituloLeDoBancoSemGravar)
{
    GravaTitulo(32, "DATE '2024-06-01'");
    AbreNaChave(32);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // A dialog changed the stored title.
        Executa("UPDATE korva_fin.titulo_receber SET desconto = 5, codigo_banco = 341 WHERE sequencial_titulo_receber = 32");
        d.AtualizaTituloReceber();
        EXPECT_EQ(Campo("DESCONTO")->AsDecimal(), Decimal(5));
        EXPECT_EQ(Campo("NOME_BANCO")->AsString(), QStringLiteral("Itaú"));
        // The record is back in edit with nothing pending, so the clerk can go on typing, while
        // closing right away asks nothing.
        EXPECT_EQ(lista_->Q_Titulo_Receber.State(), platform::db::DataSetState::Edit);
        EXPECT_FALSE(lista_->Q_Titulo_Receber.UpdatesPending());
        return mrCancel;  // nothing to save: no question
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// The open amount is the value less the rebate, 1000.00 - 100.00 = 900.00, and at 5.00 a unit the
// field holds 4500.00.
TEST_F(DetalheTituloTest, IndiceDeLucroEPerdaValeOAbertoNaTaxaDoVencimento)
{
    GravaTitulo(33, "DATE '2024-06-01'", "NULL", "abatimento = 100");
    AbreNaChave(33);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Campo("CODIGO_INDICE_LUCRO_PERDA")->SetAsInteger(2);
        d.SaidaIndiceLucroPerda();
        // 900.00 open at 5.00 a unit.
        EXPECT_EQ(Campo("VALOR_LUCRO_PERDA")->AsDecimal(), Decimal(4500));
        EXPECT_EQ(d.CifraIndice(2), QStringLiteral("US$"));
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(DetalheTituloTest, PaginasConformeInstalacaoETitulo)
{
    // The bordero goes in before title 34, which refers to it; that reference is what makes the
    // "Negociação" page appear.
    Executa("INSERT INTO korva_fin.bordero (sequencial_bordero) VALUES (3)");
    GravaTitulo(34, "DATE '2024-06-01'", "NULL", "sequencial_bordero = 3");
    GravaTitulo(35, "DATE '2024-06-01'");
    // Opens the given title and returns the captions of the visible pages. Each call opens the
    // detail again, so a changed setting is picked up by the next call.
    auto visiveis = [this](qint64 chave) {
        AbreNaChave(chave);
        QStringList paginas;
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            // count() includes hidden tabs, so each one is asked whether it is visible.
            for (int i = 0; i < d.PageControl1->count(); ++i)
                if (d.PageControl1->isTabVisible(i))
                    paginas << d.PageControl1->tabText(i);
            return mrCancel;
        });
        lista_->B_AlteraClick();
        return paginas;
    };
    EXPECT_FALSE(visiveis(35).contains(QStringLiteral("Negociação")));
    EXPECT_FALSE(visiveis(35).contains(QStringLiteral("Observações")));
    EXPECT_TRUE(visiveis(34).contains(QStringLiteral("Negociação")));
    // The same title 35 is opened again after the change, so the two additional pages can only
    // come from the settings.
    Executa("UPDATE korva.config_korva SET codigo_cooperativa = 7, controla_lucro_perda = 1");
    const QStringList todas = visiveis(35);
    EXPECT_TRUE(todas.contains(QStringLiteral("Observações")));
    EXPECT_TRUE(todas.contains(QStringLiteral("Lucros e Perdas")));
}

// "Novo" inside the window saves the current title and starts the next one without closing: one
// row is stored while the record is already an insert with key 5002.
TEST_F(DetalheTituloTest, NovoNaJanelaGravaEComecaOutro)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PreencheNovo(d);
        d.B_Novo->click();
        EXPECT_EQ(Gravados(), 1);
        EXPECT_EQ(lista_->Q_Titulo_Receber.State(), platform::db::DataSetState::Insert);
        EXPECT_EQ(Campo("CHAVE")->AsLargeInt(), 5002);
        EXPECT_TRUE(d.b_parcela->isEnabled());
        // What belonged to the title before must not carry over: the CNPJ label is empty again and
        // the company can be chosen.
        EXPECT_TRUE(d.lbValorCNPJ->text().isEmpty());
        EXPECT_FALSE(d.Edit("CODIGO_EMPRESA")->ReadOnly());
        // Drops the second title, still without data, so the count after the window closes remains
        // 1.
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(Gravados(), 1);
}

TEST_F(DetalheTituloTest, ModoDevolucaoGravaNaTransacaoDaJanela)
{
    // The mode is set on the list's own detail before it is opened, and the opening has to respect
    // it.
    lista_->Detalhe()->titulo_devolucao = true;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PreencheNovo(d);
        d.B_Grava->click();
        EXPECT_FALSE(d.IsShowingModal());
        return mrNone;
    });
    lista_->B_NovoClick();
    // Another dialog's rollback afterwards keeps the title.
    {
        // The delete is undone when this object goes out of scope without a commit. A title still
        // waiting in an open transaction would be lost with it; finding one row proves that it was
        // already stored for good.
        platform::db::Transaction outra(Data_Base());
        Data_Base().Execute(QStringLiteral("DELETE FROM korva_fin.titulo_receber"));
    }
    EXPECT_EQ(Gravados(), 1);
}

// One commitment code judged when its field is left, with the chart of accounts unified (1) or not
// (0).
struct CasoEmpenho {
    const char* nome;
    int unificado;
    // SQL run before the window opens; an empty text means the case needs none.
    const char* prepara;
    const char* codigo;
    const char* mensagem;  // empty: accepted
};

class SaidaEmpenhoTest : public DetalheTituloTest, public ::testing::WithParamInterface<CasoEmpenho> {};

TEST_P(SaidaEmpenhoTest, ConfereAContaAoSair)
{
    const CasoEmpenho& c = GetParam();
    Executa(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = %1").arg(c.unificado));
    // Clears the chart so each case has exactly the accounts it inserts. The links to cost objects
    // go first, as they refer to the accounts.
    Executa("DELETE FROM korva_fis.conta_contabil_objeto_custo; DELETE FROM korva_fis.conta_contabil");
    if (*c.prepara)
        Executa(QString::fromUtf8(c.prepara));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // The code is set without leaving the field, and SaidaEmpenho is called below, so its
        // exception can be caught by the check.
        Campo("CODIGO_EMPENHO")->SetAsString(QString::fromLatin1(c.codigo));
        if (*c.mensagem) {
            EXPECT_THROW(d.SaidaEmpenho(), platform::EAbort) << c.nome;
        } else {
            d.SaidaEmpenho();
            EXPECT_EQ(Campo("DESCRICAO_EMPENHO")->AsString(), QStringLiteral("Venda de carnes")) << c.nome;
        }
        // The typed code stays for the user to correct.
        EXPECT_EQ(Campo("CODIGO_EMPENHO")->AsString(), QString::fromLatin1(c.codigo)) << c.nome;
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    // An accepted code must show nothing at all, so the expected list is empty and not a list with
    // one empty text.
    const QStringList esperado = *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{};
    EXPECT_EQ(dialogos->Texts(), esperado) << c.nome;
}

// Without the unified chart the commitment itself has to exist, be active and be allowed for
// finance. With it, the code also needs an account of the title's company that has no child
// accounts: in "conta com filhas" account 902 names 901 as its parent, so 3101 is not of the last
// level.
INSTANTIATE_TEST_SUITE_P(
    Casos, SaidaEmpenhoTest,
    ::testing::Values(
        CasoEmpenho{"ativo", 0, "", "3101", ""},
        CasoEmpenho{"sem cadastro", 0, "", "9999", "Empenho Desativado!!"},
        CasoEmpenho{"inativo", 0, "UPDATE korva_ger.empenho SET ativo = 0 WHERE codigo_empenho = '3101'", "3101",
                    "Empenho Desativado!!"},
        CasoEmpenho{"fora do financeiro", 0,
                    "UPDATE korva_ger.empenho SET tipo_empenho_financeiro = 0 WHERE codigo_empenho = '3101'", "3101",
                    "Empenho não ativado para Financeiro!!"},
        CasoEmpenho{"conta da empresa", 1,
                    "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
                    "possui_centro_custo) VALUES (901, 1, '3101', 0)",
                    "3101", ""},
        CasoEmpenho{"conta com filhas", 1,
                    "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
                    "possui_centro_custo, codigo_conta_pai) VALUES (901, 1, '3101', 0, NULL), (902, 1, '3101.1', 0, 901)",
                    "3101", "Não pode haver lançamentos para conta 3101 porque ela não é do Ultimo Nível"},
        CasoEmpenho{"conta de outra empresa", 1,
                    "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
                    "possui_centro_custo) VALUES (901, 2, '3101', 0)",
                    "3101", "Conta Contábil Desativada!!"},
        CasoEmpenho{"conta fora do financeiro", 1,
                    "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
                    "possui_centro_custo) VALUES (901, 1, '3101', 0); UPDATE korva_ger.empenho SET "
                    "tipo_empenho_financeiro = 0 WHERE codigo_empenho = '3101'",
                    "3101", "Conta Contábil não ativada para Financeiro!!"}),
    [](const ::testing::TestParamInfo<CasoEmpenho>& info) { return std::to_string(info.index); });

// Object 61 is inactive and 62 does not exist; both are refused with the same message, so the
// clerk is not told which of the two it was. Object 60 passes and fills its description.
TEST_F(DetalheTituloTest, ObjetoDeCustoInativoOuSemCadastroRecusado)
{
    // Starts from an empty table so that 62 is certain to have no row.
    Executa("DELETE FROM korva_ger.objeto_custo");
    Executa("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES "
            "(60, 'Abate', 1), (61, 'Antigo', 0)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Campo("CODIGO_OBJETO_CUSTO")->SetAsInteger(60);
        d.SaidaObjetoCusto();
        EXPECT_EQ(Campo("DESCRICAO_OBJETO_CUSTO")->AsString(), QStringLiteral("Abate"));
        for (const int codigo : {61, 62}) {
            Campo("CODIGO_OBJETO_CUSTO")->SetAsInteger(codigo);
            EXPECT_THROW(d.SaidaObjetoCusto(), platform::EAbort) << codigo;
        }
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("Objeto de Custo Desativado!!"), QStringLiteral("Objeto de Custo Desativado!!")}));
}

// Lets one test cover three roles: the code field, the method that checks it on leaving, the field
// that receives the name, and the role's own message.
struct CasoPapel {
    const char* campo;
    // A pointer to a member of the window; the test calls it on the open detail as (d.*c.saida)().
    void (Detalhe::*saida)();
    const char* nome;
    const char* mensagem;
};

class PapelInativoTest : public DetalheTituloTest, public ::testing::WithParamInterface<CasoPapel> {};

TEST_P(PapelInativoTest, EntidadeInativaRecusadaNaSaida)
{
    const CasoPapel& c = GetParam();
    // Agent 202 points to entity 11, and it is from there that the agent counts as inactive: the
    // row inserted here carries no state of its own.
    Executa("INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade) "
            "VALUES (202, 'Agente Inativo', 11)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // Agents have their own codes, so that role uses 202; assignor and issuer share the
        // clients' codes and use the inactive 101.
        const int inativo = QLatin1String(c.campo) == QLatin1String("CODIGO_REPRESENTANTE") ? 202 : 101;
        Campo(c.campo)->SetAsInteger(inativo);
        EXPECT_THROW((d.*c.saida)(), platform::EAbort);
        // The name is filled in although the code is refused, so the clerk sees whom the message
        // is about.
        EXPECT_EQ(Campo(c.nome)->AsString(),
                  inativo == 202 ? QStringLiteral("Agente Inativo") : QStringLiteral("Açougue Inativo"));
        // An active one passes.
        Campo(c.campo)->SetAsInteger(inativo == 202 ? 200 : 100);
        (d.*c.saida)();
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    // A single text for two leaves: the inactive code gave the message, the active one none.
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
}

INSTANTIATE_TEST_SUITE_P(
    Papeis, PapelInativoTest,
    ::testing::Values(
        CasoPapel{"CODIGO_CEDENTE", &Detalhe::SaidaCedente, "RAZAO_SOCIAL_CEDENTE",
                  "Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoPapel{"CODIGO_CLIENTE_EMITENTE", &Detalhe::SaidaEmitente, "EMITENTE",
                  "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        CasoPapel{"CODIGO_REPRESENTANTE", &Detalhe::SaidaAgente, "RAZAO_SOCIAL_REPRESENTANTE",
                  "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}),
    [](const ::testing::TestParamInfo<CasoPapel>& info) { return std::to_string(info.index); });

// Choosing a bank brings its default account, under two conditions shown in turn: the bank has
// really changed, and the account belongs to the title's company.
TEST_F(DetalheTituloTest, BancoNovoTrazAContaPadraoDaEmpresa)
{
    Executa("UPDATE korva_fin.banco SET sequencial_conta_corrente = 10 WHERE codigo_banco = 341");
    Executa("UPDATE korva_fin.banco SET sequencial_conta_corrente = 12 WHERE codigo_banco = 1");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // Called on entering so that SaidaBanco can compare: the bank held at this point decides
        // whether leaving counts as a change. The pair has to be called in this order.
        d.EntradaBanco();
        Campo("CODIGO_BANCO")->SetAsInteger(341);
        d.SaidaBanco();
        EXPECT_EQ(Campo("NOME_BANCO")->AsString(), QStringLiteral("Itaú"));
        EXPECT_EQ(Campo("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 10);
        EXPECT_EQ(Campo("NUMERO_CONTA")->AsString(), QStringLiteral("12345"));
        // Leaving the same bank keeps the account the user chose.
        Campo("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(13);
        Campo("NUMERO_CONTA")->SetAsString(QStringLiteral("777"));
        // Entered and left with bank 341 unchanged, so account 13 stays although the bank's
        // default is 10.
        d.EntradaBanco();
        d.SaidaBanco();
        EXPECT_EQ(Campo("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 13);
        // Bank 1's default account is company 2's: not offered to company 1.
        d.EntradaBanco();
        Campo("CODIGO_BANCO")->SetAsInteger(1);
        d.SaidaBanco();
        // Bank 1's default, 12, is not taken, and the account already in the title is left as it
        // was, not cleared.
        EXPECT_EQ(Campo("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 13);
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// The same bank with the same default account as in the test above, but with accounts per title
// switched off: the bank's name is still filled in and the account stays empty.
TEST_F(DetalheTituloTest, SemContaPorTituloOBancoNaoTrocaAConta)
{
    Executa("UPDATE korva.config_korva SET conta_corrente_titulo_receber = 0");
    Executa("UPDATE korva_fin.banco SET sequencial_conta_corrente = 10 WHERE codigo_banco = 341");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        d.EntradaBanco();
        Campo("CODIGO_BANCO")->SetAsInteger(341);
        d.SaidaBanco();
        EXPECT_EQ(Campo("NOME_BANCO")->AsString(), QStringLiteral("Itaú"));
        EXPECT_TRUE(Campo("SEQUENCIAL_CONTA_CORRENTE")->IsNull());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
}

// An instruction given for a title locks the field it modifies: 'T' the discount together with its
// date, 'L' the local company together with its search button. Each title has one of the two, and
// the other group must stay free.
TEST_F(DetalheTituloTest, InstrucaoDoTituloTravaDescontoOuEmpresaLocal)
{
    // The instructions of the titles go first, since they refer to the kinds of instruction.
    Executa("DELETE FROM korva_fin.instrucao_titulo; DELETE FROM korva_fin.instrucao_cobranca");
    Executa("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao) "
            "VALUES (1, 'Concessão de desconto', 'T'), (2, 'Troca de filial', 'L')");
    GravaTitulo(40, "DATE '2024-06-01'");
    GravaTitulo(41, "DATE '2024-06-01'");
    Executa("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
            "codigo_instrucao_cobranca) VALUES (1, 40, 1), (2, 41, 2)");
    // The two flags say what has to be enabled, not what is locked.
    struct Caso {
        qint64 chave;
        bool desconto;
        bool empresaLocal;
    };
    for (const Caso& c : {Caso{40, false, true}, Caso{41, true, false}}) {
        AbreNaChave(c.chave);
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            EXPECT_EQ(d.Edit("DESCONTO")->isEnabled(), c.desconto) << c.chave;
            EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("edDataDesconto"))->isEnabled(), c.desconto) << c.chave;
            EXPECT_EQ(d.Edit("CODIGO_EMPRESA_LOCAL")->isEnabled(), c.empresaLocal) << c.chave;
            EXPECT_EQ(d.findChild<QToolButton*>(QStringLiteral("b_local"))->isEnabled(), c.empresaLocal) << c.chave;
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
}

// A title that comes from a load list has origin, client and both companies fixed, with the search
// buttons disabled too; otherwise a search could change what typing cannot.
TEST_F(DetalheTituloTest, TituloDoRomaneioTravaOrigemClienteEEmpresas)
{
    GravaTitulo(42, "DATE '2024-06-01'", "NULL", "sequencial_romaneio = 7");
    GravaTitulo(43, "DATE '2024-06-01'");
    // "livre" is the enabled state expected of all the controls checked, since they are locked and
    // freed together.
    struct Caso {
        qint64 chave;
        bool livre;
    };
    // The same window opens a title of no load list afterwards: all free again.
    for (const Caso& c : {Caso{42, false}, Caso{43, true}}) {
        AbreNaChave(c.chave);
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            EXPECT_EQ(d.VarezuDBRadioGroup1->isEnabled(), c.livre) << c.chave;
            for (const char* coluna : {"CODIGO_CLIENTE", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA"})
                EXPECT_EQ(d.Edit(coluna)->isEnabled(), c.livre) << c.chave << coluna;
            for (const char* botao : {"b_cliente", "b_local", "b_empresa"})
                EXPECT_EQ(d.findChild<QToolButton*>(QLatin1String(botao))->isEnabled(), c.livre) << c.chave << botao;
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
}

// A billed title shows the invoice it comes from; another origin hides it.
TEST_F(DetalheTituloTest, TituloFaturadoMostraODocumentoDeOrigem)
{
    GravaTitulo(51, "DATE '2024-06-01'", "NULL", "origem = 'F'");
    GravaTitulo(52, "DATE '2024-06-01'");
    // Both titles are linked to this same invoice, so title 52 hides the document because of its
    // origin and not for lack of an invoice. The text shown joins number and series: 5120 and 1
    // give "5120/1".
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie) "
            "VALUES (9051, 5120, 1, '1')");
    Executa("INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
            "sequencial_titulo_receber, sequencial_nota_saida) VALUES (9051, 51, 9051), (9052, 52, 9051)");
    struct Caso {
        qint64 chave;
        bool mostra;
        const char* documento;
    };
    for (const Caso& c : {Caso{51, true, "5120/1"}, Caso{52, false, ""}}) {
        AbreNaChave(c.chave);
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            auto* documento = d.findChild<QLineEdit*>(QStringLiteral("edDocumentoOrigem"));
            // Asks whether the box would show with the window, regardless of whether the page it
            // sits on is the current one.
            EXPECT_EQ(documento->isVisibleTo(&d), c.mostra) << c.chave;
            EXPECT_EQ(documento->text(), QLatin1String(c.documento)) << c.chave;
            EXPECT_TRUE(documento->isReadOnly());
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
}

// Each opening of the detail makes its own follow-up dialog, owned by the
// window; the one of the opening before is gone.
TEST_F(DetalheTituloTest, CadaAberturaTemSeuDialogoDeAcompanhamento)
{
    GravaTitulo(56, "DATE '2024-06-01'");
    // QPointer turns null when its object is destroyed, so the dialogs can be looked at after
    // their window has closed without touching freed memory.
    QList<QPointer<QObject>> dialogosVistos;
    for (int vez = 0; vez < 2; ++vez) {
        AbreNaChave(56);
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            QObject* acompanhamento = d.paginaComentarios->F_Acompanhamento_Titulo_Receber.get();
            // The failure is recorded and the parent is checked only for a real pointer, so a
            // missing dialog fails the test instead of crashing the program.
            EXPECT_NE(acompanhamento, nullptr);
            if (acompanhamento)
                EXPECT_EQ(acompanhamento->parent(), &d);
            dialogosVistos << QPointer<QObject>(acompanhamento);
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
    ASSERT_EQ(dialogosVistos.size(), 2);
    // The second opening destroyed the first dialog. The second one is still alive, since the
    // window is kept by the list after closing and goes with it in TearDown.
    EXPECT_TRUE(dialogosVistos[0].isNull());
    EXPECT_FALSE(dialogosVistos[1].isNull());
}

// "Documento Origem" follows the origin item: shown for "Faturamento",
// hidden as soon as another origin is chosen, shown again with it.
TEST_F(DetalheTituloTest, DocumentoDeOrigemSegueAOrigemEscolhida)
{
    GravaTitulo(53, "DATE '2024-06-01'", "NULL", "origem = 'F'");
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie) "
            "VALUES (9053, 5130, 1, '1')");
    Executa("INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
            "sequencial_titulo_receber, sequencial_nota_saida) VALUES (9053, 53, 9053)");
    AbreNaChave(53);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto* documento = d.findChild<QLineEdit*>(QStringLiteral("edDocumentoOrigem"));
        EXPECT_TRUE(documento->isVisibleTo(&d));
        QStringList vistos;
        for (int item : {0, 1, 2}) {  // Diversos, Previsões, Faturamento
            // The item is set by the program, and OrigemAlterada is then called as the step that
            // follows a choice, so each round sees the box already updated.
            d.VarezuDBRadioGroup1->SetItemIndex(item);
            d.OrigemAlterada();
            // A bool passed to arg is written as 0 or 1, so "F:1" reads as origin F with the box
            // shown.
            vistos << QStringLiteral("%1:%2").arg(d.VarezuDBRadioGroup1->Value()).arg(documento->isVisibleTo(&d));
        }
        EXPECT_EQ(vistos, (QStringList{"D:0", "P:0", "F:1"}));
        // Hiding did not empty the box: the invoice is still there when the origin returns to F.
        EXPECT_EQ(documento->text(), QStringLiteral("5130/1"));
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// Leaving the index: the national symbols beside the amounts show only for
// another currency, in any state, and the amounts take the value's format.
TEST_F(DetalheTituloTest, SaidaDoIndiceMostraAsCifrasEOFormatoDoValor)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto* cifra = d.findChild<QLabel*>(QStringLiteral("lbCifraValorAtualizado"));
        QStringList vistos;
        // Foreign, national and foreign again: the third step shows that the symbol comes back
        // after it was hidden.
        for (const char* indice : {"2", "1", "2"}) {
            Digita(d.Edit("CODIGO_INDICE"), QLatin1String(indice));
            vistos << QStringLiteral("%1:%2:%3").arg(QLatin1String(indice)).arg(cifra->isVisibleTo(&d)).arg(cifra->text());
        }
        // The symbol keeps its text "R$" throughout; leaving the index changes just its
        // visibility.
        EXPECT_EQ(vistos, (QStringList{"2:1:R$", "1:0:R$", "2:1:R$"}));
        EXPECT_EQ(Campo("DESCRICAO_INDICE")->AsString(), QStringLiteral("Dólar"));
        // A format unlike the usual one is given to the value alone, so finding it on the other
        // five fields proves that SaidaIndice copied it.
        Campo("VALOR")->DisplayFormat = QStringLiteral(",0.000");
        d.SaidaIndice();
        for (const char* nome : {"MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
            EXPECT_EQ(Campo(nome)->DisplayFormat, QStringLiteral(",0.000")) << nome;
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
}

// Leaving the original due date of a new title copies it into the due date,
// locks that and puts the clerk on the index.
TEST_F(DetalheTituloTest, VencimentoOriginalLevaOFocoAoIndice)
{
    ScriptedDialogs dialogos;
    QWidget* foco = nullptr;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // Qt reports a focus widget only for the active window, so the window is activated and the
        // event handled before the focus is tested.
        d.activateWindow();
        QCoreApplication::processEvents();
        Campo("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(QDateTime(QDate(2024, 6, 3), QTime(0, 0)));
        d.VarezuDBDateTimeEdit2->setFocus();
        // Called with the focus still on the date. The events are processed afterwards because the
        // move of the focus may still be queued.
        d.VarezuDBDateTimeEdit2Exit();
        QCoreApplication::processEvents();
        foco = QApplication::focusWidget();
        EXPECT_EQ(Campo("DATA_VENCIMENTO")->AsDateTime().date(), QDate(2024, 6, 3));
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("edVencimento"))->isEnabled());
        EXPECT_EQ(foco, d.Edit("CODIGO_INDICE"));
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
    // The pointer stays null if the script did not run or nothing had the focus, so this also
    // guards the checks made inside the script.
    EXPECT_NE(foco, nullptr);
}

// With the unified chart of accounts the commitment look-up offers only the
// accounts of the title's company (1) or of its head company (2), of the last
// level (3103 has a child account; 3102 is of company 3); without it, every
// active revenue commitment.
TEST_F(DetalheTituloTest, PesquisaDoEmpenhoPeloPlanoUnificado)
{
    // One account for each rule: 3101 is of company 1, 3102 of company 3, 3103 has the child
    // 3103.1, and 3104 is of company 2, which the row in filial makes the head of company 1.
    Executa(R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (3, 'Curtume Parceiro Ltda', 1);
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
    ('3102', 'Venda de couro', 1, 1, 1), ('3103', 'Receitas diversas', 1, 1, 1), ('3104', 'Venda da matriz', 1, 1, 1);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, codigo_conta_pai) VALUES
    (901, 1, '3101', NULL), (902, 3, '3102', NULL), (903, 1, '3103', NULL), (904, 1, '3103.1', 903),
    (905, 2, '3104', NULL);
INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1);
)SQL");
    // Opens a new title with the chart unified or not and returns the codes offered by the
    // commitment search, in the order of its rows. Both windows are cancelled, so nothing is
    // stored between the two calls.
    const auto oferecidos = [&](int unificado) {
        Executa(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = %1").arg(unificado));
        QStringList codigos;
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            dialogos->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                p.Query.Close();
                p.Query.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%"));
                p.Query.Open();
                for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                    codigos << p.Query.FieldByName(QStringLiteral("Código"))->AsString();
                return mrCancel;
            });
            d.findChild<QToolButton*>(QStringLiteral("b_empenho"))->click();
            d.Cancela();
            return mrCancel;
        });
        lista_->B_NovoClick();
        return codigos;
    };
    // 3102 is missing because of its company and 3103 because of its child account; both come back
    // below, where the accounts play no part.
    EXPECT_EQ(oferecidos(1), (QStringList{"3101", "3104"}));
    EXPECT_EQ(oferecidos(0), (QStringList{"3101", "3102", "3103", "3104"}));
    // The program's later tests share the database: the chart goes again.
    Executa("DELETE FROM korva_fis.filial; DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil "
            "BETWEEN 901 AND 905; DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3");
}

// The invoice fields carry the account number's handlers: F3 in any of them
// opens the account look-up.
TEST_F(DetalheTituloTest, CamposDaNotaTemAsTeclasDoNumeroDaConta)
{
    // The title has a bank, so the account search has one to look in.
    GravaTitulo(55, "DATE '2024-06-01'", "NULL", "codigo_banco = 341");
    AbreNaChave(55);
    ScriptedDialogs dialogos;
    int pesquisas = 0;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        for (const char* coluna : {"NUMERO_CONTA", "NOTA_SAIDA", "ESPECIE_NOTA", "SERIE_NOTA"}) {
            // Registered again in each round, right before the key press that opens the search, so
            // there is one script for each opening.
            dialogos->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal&) {
                ++pesquisas;
                return mrCancel;
            });
            QTest::keyClick(d.Edit(coluna), Qt::Key_F3);
        }
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // One opening for each of the four fields; a field without the handler would leave the count
    // short.
    EXPECT_EQ(pesquisas, 4);
}

// A stored title opened from the list shows its client's long name from its
// start in the narrow name box, as the clerk reads it.
TEST_F(DetalheTituloTest, NomeLongoDoClienteApareceDoComeco)
{
    Executa(QStringLiteral("UPDATE korva_fin.cliente SET razao_social = 'Churrascaria e Distribuidora de Carnes Fogo Alto Ltda' "
                           "WHERE codigo_cliente = 100"));
    GravaTitulo(11, "DATE '2024-06-01'");
    AbreNaChave(11);
    ScriptedDialogs dialogos;
    // Starts at -1, a position no edit reports, so that the 0 expected below can only come from
    // the box itself.
    int cursor = -1;
    QString nome;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto* caixa = d.findChild<QLineEdit*>(QStringLiteral("edNomeCliente"));
        // Queued events are handled first, so the name and the cursor are read as they stand once
        // the window has settled.
        QCoreApplication::processEvents();
        nome = caixa->text();
        cursor = caixa->cursorPosition();
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(nome, QStringLiteral("Churrascaria e Distribuidora de Carnes Fogo Alto Ltda"));
    // A line edit scrolls to keep its cursor in view, and setting a text leaves the cursor at the
    // end. Position 0 therefore means that the beginning of the name is what shows.
    EXPECT_EQ(cursor, 0);
}


// The approvers' report is filed with the sending, or neither stays.
TEST_F(DetalheTituloTest, EnvioParaAprovacaoArquivaORelatorioDoTitulo)
{
    GravaTitulo(17, "DATE '2024-06-01'");
    AbreNaChave(17);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        dialogos->Answer(mrYes);
        d.B_EnviarAprovacaoClick();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // One report, with a name made of the title's key 17, the working day 10052024 and the time
    // 100000. The exact match depends on the clock of the tests being fixed.
    EXPECT_EQ(Valor("SELECT count(*) || ' ' || max(nome_relatorio) FROM korva_fin.titulo_receber_anexo "
                    "WHERE sequencial_titulo_receber = 17"),
              QStringLiteral("1 TR17_10052024_100000.PDF"));
}

// The failure hits the table of attachments and not that of the titles, yet the title must stay
// pending: "P 0" means situation P and no report filed.
TEST_F(DetalheTituloTest, FalhaAoArquivarORelatorioNaoEnvia)
{
    GravaTitulo(18, "DATE '2024-06-01'");
    AbreNaChave(18);
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.titulo_receber_anexo"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        dialogos->Answer(mrYes);
        d.B_EnviarAprovacaoClick();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // The question and then the failure; asserted first because the second text is read by its
    // index.
    ASSERT_EQ(dialogos->Texts().size(), 2);
    EXPECT_TRUE(dialogos->Texts()[1].contains(falha.Mensagem()));
    EXPECT_EQ(Valor("SELECT situacao_aprovacao || ' ' || (SELECT count(*) FROM korva_fin.titulo_receber_anexo) "
                    "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 18"),
              QStringLiteral("P 0"));
}

}  // namespace

namespace {

// Esc typed with the cursor in a field of the window, as a clerk types it.
void TeclaEsc(Detalhe& janela)
{
    // The window is made active first so that the field can really take the focus. The key goes to
    // the field and not to the window, which shows that an edit with the cursor in it does not
    // keep Esc to itself.
    QApplication::setActiveWindow(&janela);
    QLineEdit* campo = janela.Edit("VALOR");
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Escape);
}

// Esc leaves the detail as "Sair" does: a typed title asks first ("Cancelar"
// stays, "Não" closes without saving), an unchanged one closes at once.
TEST_F(DetalheTituloTest, EscFechaODetalhePerguntandoSeHaAlteracoes)
{
    ScriptedDialogs dialogos;
    bool abertaAposCancelar = false, fechada = false;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PreencheNovo(d);
        // Each answer is queued right before its Esc, since the question is asked while the key is
        // being handled. Cancel must leave the window open for the second Esc.
        dialogos->Answer(mrCancel);
        TeclaEsc(d);
        abertaAposCancelar = d.IsShowingModal();
        dialogos->Answer(mrNo);
        TeclaEsc(d);
        fechada = !d.IsShowingModal();
        // The second Esc has already closed the window, so the script gives no result of its own.
        return mrNone;
    });
    lista_->B_NovoClick();
    EXPECT_TRUE(abertaAposCancelar);
    EXPECT_TRUE(fechada);
    const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
    // Asked once for each Esc: answering Cancel does not make the window forget that there are
    // changes.
    EXPECT_EQ(dialogos->Texts(), QStringList({pergunta, pergunta}));
    EXPECT_EQ(Gravados(), 0);

    // Second half, a stored title that is not touched: Esc must close it without asking.
    GravaTitulo(8, "DATE '2024-06-01'");
    AbreNaChave(8);
    // Drops the two questions of the first half, so the empty list at the end speaks for the
    // second window alone.
    dialogos->ClearShown();
    fechada = false;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        TeclaEsc(d);
        fechada = !d.IsShowingModal();
        return mrNone;
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(fechada);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u" | ").toStdString();
}

}  // namespace
