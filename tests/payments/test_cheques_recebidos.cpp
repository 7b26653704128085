// Paying titles with cheques received from customers: the cheque dialog's
// searches, ticks and reader, the chosen-cheque list and the settlement.
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/payments/ChequesSelecionados.h"
#include "src/payments/PagamentoChequesRecebidos.h"
#include "src/payments/RegrasChequesTerceiro.h"
#include "src/payments/RetencaoIva.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"
#include "src/records/payables/LiquidacaoChequesRecebidos.h"
#include "tests/payments/PagamentoFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"
#include "tests/support/Pty.h"

#include "platform/db/Transaction.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSerialPort>
#include <QTest>
#include <QToolButton>


using namespace korva::pagamento;
using namespace korva::pagamento::cheques_terceiro;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The cut is purely by position in the 32-character line, counted from 0: bank 0-2, agency 3-6,
// cheque number 12-17, account 25-30. The characters around them, among them "<" at 8, ">" at 19
// and the final digit, land in no field.
TEST(RegrasChequesTerceiro, PacoteCmc7CortadoNasPosicoes)
{
    // The line between STX "<" and ":" ETX.
    const auto campos = CortaPacoteCheque(QStringLiteral("23712340<0180012345>700123456789"));
    // ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(campos);
    EXPECT_EQ(campos->banco, QStringLiteral("237"));
    EXPECT_EQ(campos->agencia, QStringLiteral("1234"));
    EXPECT_EQ(campos->cheque, QStringLiteral("001234"));
    EXPECT_EQ(campos->conta, QStringLiteral("345678"));
    // Two characters shorter than the line above, so it stops at position 29, before the end of
    // the account. A short line gives no value instead of partly filled fields.
    EXPECT_FALSE(CortaPacoteCheque(QStringLiteral("23712340<0180012345>7001234567")));
}

// The two cleaners differ in what they drop, and UsuarioMarca tells the modes in which the user
// ticks the rows from those in which a found cheque comes ticked.
TEST(RegrasChequesTerceiro, CaracteresDeMoldura)
{
    // Besides the frame marks "<", ">" and ":", this cleaner drops "!", "?" and both cases of "Ç",
    // leaving the digits in their order.
    EXPECT_EQ(RemoveCaracteresCMC7(QStringLiteral("<237!12:34>?Çç5")), QStringLiteral("23712345"));
    // Only "<" and ">" go here; the colon stays in the result. The dialog's own bar-code entry is
    // tested further down with a colon and blanks as well.
    EXPECT_EQ(LimpaPacoteCodigoBarras(QStringLiteral("<2371>23:")), QStringLiteral("237123:"));
    EXPECT_TRUE(UsuarioMarca(ModoPesquisa::Cliente));
    EXPECT_TRUE(UsuarioMarca(ModoPesquisa::Periodo));
    // A key or a bar code names the cheque wanted, so ticking is not left to the user; a customer
    // or a period may list cheques nobody asked for.
    EXPECT_FALSE(UsuarioMarca(ModoPesquisa::Chave));
    EXPECT_FALSE(UsuarioMarca(ModoPesquisa::CodigoBarras));
}

// Received cheques of company 1, local 1 for customers 500 and 501; 16 is
// written off, 17 belongs to local 2; 14 and 15 share bank, agency, account
// and number; 13 has neither agency nor account.
const char* const kCheques = R"SQL(
TRUNCATE korva_fin.cheque_pre, korva_fin.cliente, korva_pcp.parametro_balanca, korva_fin.transacao_liquidacao_cheque,
         korva_fin.transacao_liquidacao_cheque_pre, korva_fin.transacao_tipo_baixa_cheque CASCADE;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (500, 'Açougue Central'), (501, 'Mercado Sul'), (502, 'Sem Cheques');
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_banco,
                                  codigo_agencia, conta, numero_cheque, valor, data_vencimento, codigo_barra, data_baixa)
VALUES (11, 1, 1, 500, 237, '1234', '345678', '001234', 300.00, DATE '2024-06-20', '237123400180012345700123456789', NULL),
       (12, 1, 1, 500, 1, '0001', '111111', '000555', 700.00, DATE '2024-07-01', NULL, NULL),
       (13, 1, 1, 501, 1, NULL, NULL, '000555', 50.00, DATE '2024-07-01', NULL, NULL),
       (14, 1, 1, 501, 341, '0500', '222222', '000777', 100.00, DATE '2024-08-01', NULL, NULL),
       (15, 1, 1, 501, 341, '0500', '222222', '000777', 200.00, DATE '2024-08-02', NULL, NULL),
       (16, 1, 1, 501, 237, '1234', '999999', '009999', 80.00, DATE '2024-06-20', NULL, DATE '2024-06-01'),
       (17, 1, 2, 501, 237, '1234', '888888', '008888', 90.00, DATE '2024-06-20', NULL, NULL);
)SQL";

// Gives a test the seeded cheques and a dialog object that is not shown modally. Tests drive it by
// calling its event handlers directly, then read the outcome from its query through Listados() or
// from the connection's key lists through Lista().
class ChequesRecebidosTest : public teste_pagamento::PagamentoFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because Executa() below is inherited from it and needs what
        // it prepares.
        PagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kCheques));
        // Names the workstation. The reader's settings are stored per company and station, so this
        // must equal the 'CAIXA1' in the parametro_balanca rows that the reader tests insert.
        qputenv("ClientName", "CAIXA1");
        // Key lists belong to the connection, not to the dialog, so keys could outlive a test.
        // List 1 serves the dialog's searches and list 9 holds the cheques chosen for the
        // settlement; a leftover 9 would make a search refuse a cheque as already selected.
        korva::LimpaClausulaIn(1);
        korva::LimpaClausulaIn(9);
        dialogo_ = std::make_unique<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro>();
        // Set by hand because no caller opens the dialog here. The searches are limited to this
        // company and local, which is why cheque 17 of local 2 is not found.
        dialogo_->codigo_empresa = 1;
        dialogo_->codigo_empresa_local = 1;
    }

    void TearDown() override
    {
        // The dialog holds a query of its own, so it is destroyed before the base fixture takes
        // its environment down.
        dialogo_.reset();
        qunsetenv("ClientName");
        PagamentoFixture::TearDown();
    }

    // Runs the show handler under a private ScriptedDialogs, whose recorded boxes go away with it.
    // A test's own ScriptedDialogs, created afterwards, therefore starts with no texts. Tests that
    // check what FormShow says call it directly instead.
    void Mostra()
    {
        ScriptedDialogs semCaixas;
        dialogo_->FormShow();
    }

    // Switches the search mode as a click would. setChecked() emits no clicked(), so the handler
    // that reads the radio buttons is called explicitly.
    void Modo(QRadioButton* rb)
    {
        rb->setChecked(true);
        dialogo_->validarRadiosGroup();
    }

    // Walks the dialog's query from the first row and returns the keys in the query's order,
    // optionally only the ticked ones. It leaves the cursor past the last row, so a caller that
    // needs a current row must position it again.
    std::vector<qint64> Listados(bool soMarcados = false)
    {
        std::vector<qint64> chaves;
        auto& q = dialogo_->Q_ChequesTerceiro;
        // A closed query gives an empty vector, the same as an open one without rows; tests that
        // care about the difference check Active() themselves.
        if (!q.Active())
            return chaves;
        for (q.First(); !q.Eof(); q.Next())
            if (!soMarcados || q.FieldByName(QStringLiteral("FLAG"))->AsInteger() == 1)
                chaves.push_back(q.FieldByName(QStringLiteral("CHAVE"))->AsLargeInt());
        return chaves;
    }

    // Returns the numeric members of one key list, sorted, so expectations do not depend on
    // insertion order. Rows holding text instead of a number are left out, which matters for list
    // 9, where both kinds can stand together.
    std::vector<qint64> Lista(int chave)
    {
        std::vector<qint64> chaves;
        // Read on the library's session: the key lists are the connection's own.
        auto q = std::make_unique<platform::db::Query>(&Data_Base());
        q->SQL().SetText(QStringLiteral("SELECT numero FROM korva.clausula_in WHERE chave = %1 AND numero IS NOT NULL ORDER BY numero").arg(chave));
        q->Open();
        for (; !q->Eof(); q->Next())
            chaves.push_back(q->Fields(0)->AsLargeInt());
        return chaves;
    }

    // Created anew in SetUp() and released in TearDown(), so mode, fields and query state do not
    // pass from one test to the next.
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro> dialogo_;
};

// Key mode is the one the dialog opens in. A found key is added to those already listed, comes
// ticked, and leaves the field empty for the next key; OK is enabled once there is something to
// add.
TEST_F(ChequesRecebidosTest, ChavePesquisadaVemMarcadaEAEdicaoLimpa)
{
    Mostra();
    EXPECT_TRUE(dialogo_->rbChave->isChecked());
    EXPECT_FALSE(dialogo_->B_OK->isEnabled());
    ScriptedDialogs dialogos;
    // 12 is typed before 11 on purpose: the list comes back as 11, 12, so its order is not the
    // order of typing.
    dialogo_->Edit1->setText(QStringLiteral("12"));
    EXPECT_TRUE(dialogo_->Edit1Exit());
    dialogo_->Edit1->setText(QStringLiteral("11"));
    EXPECT_TRUE(dialogo_->Edit1Exit());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Listados(true), (std::vector<qint64>{11, 12}));
    EXPECT_TRUE(dialogo_->Edit1->text().isEmpty());
    EXPECT_TRUE(dialogo_->B_OK->isEnabled());
    // Column 0 is the tick column. It is hidden here because in this mode the user does not tick,
    // and it appears when the mode changes to customer.
    EXPECT_FALSE(dialogo_->View_Cheques->Columns()[0]->Visible());
}

// Runs one dialog through five refusals. A refusal returns false from the exit handler, shows
// exactly one message, empties the field and leaves key list 1 without the refused key.
TEST_F(ChequesRecebidosTest, ChaveRecusadaDizPorque)
{
    struct Caso {
        // SQL run through NaSessao() rather than Executa(), because the first case fills a key
        // list and must do so on the connection the dialog reads. "SELECT 1" stands where nothing
        // needs preparing.
        const char* preparo;
        const char* chave;
        const char* mensagem;
    };
    // Being in list 9 has its own message. The other four share one: written off by date, settled
    // in full by value although without a date, belonging to another local (17), and not existing
    // (99).
    const Caso casos[] = {
        {"INSERT INTO korva.clausula_in (chave, numero) VALUES (9, 12)", "12",
         "A Chave 12 já foi selecionado pra esta liquidação.!"},
        {"UPDATE korva_fin.cheque_pre SET data_baixa = DATE '2024-06-01' WHERE sequencial_cheque_pre = 12", "12",
         "A Chave 12 inexistente ou já foi liquidado.!"},
        {"UPDATE korva_fin.cheque_pre SET valor_baixado = valor WHERE sequencial_cheque_pre = 12", "12",
         "A Chave 12 inexistente ou já foi liquidado.!"},
        {"SELECT 1", "17", "A Chave 17 inexistente ou já foi liquidado.!"},
        {"SELECT 1", "99", "A Chave 99 inexistente ou já foi liquidado.!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Seeds again in each round, since the cases before may have given cheque 12 a date or a
        // settled value, and the DELETE below takes out the 12 that the first case put into list
        // 9.
        Executa(QString::fromUtf8(kCheques));
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in"));
        NaSessao(QString::fromUtf8(c.preparo));
        Mostra();
        // Created inside the loop and after Mostra(), so the exact comparison below sees only the
        // message of this case.
        ScriptedDialogs dialogos;
        dialogo_->Edit1->setText(QString::fromUtf8(c.chave));
        EXPECT_FALSE(dialogo_->Edit1Exit());
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(dialogo_->Edit1->text().isEmpty());
        EXPECT_TRUE(Lista(1).empty());
    }
}

// Searches by bank, agency, account and number together. The number alone does not identify a
// cheque, and even the four together may match more than one row, in which case the dialog lists
// and ticks them all.
TEST_F(ChequesRecebidosTest, NumeroDoChequeComDadosDoBanco)
{
    Mostra();
    Modo(dialogo_->rbNumeroCheque);
    ScriptedDialogs dialogos;
    // Two cheques with the same bank data are both listed.
    dialogo_->Edt_Banco->setText(QStringLiteral("341"));
    dialogo_->Edt_Agencia->setText(QStringLiteral("0500"));
    dialogo_->Edt_Conta->setText(QStringLiteral("222222"));
    dialogo_->Edt_Cheque->setText(QStringLiteral("000777"));
    // Leaving the last of the four fields starts the search; the other three are only read by it.
    EXPECT_TRUE(dialogo_->Edt_ChequeExit());
    EXPECT_EQ(Listados(true), (std::vector<qint64>{14, 15}));
    // A successful search empties the fields. The next step relies on this, as it types only bank
    // and number and needs agency and account blank.
    EXPECT_TRUE(dialogo_->Edt_Banco->text().isEmpty());
    EXPECT_TRUE(dialogo_->Edt_Cheque->text().isEmpty());
    // Empty agency and account match only the cheque without them.
    dialogo_->Edt_Banco->setText(QStringLiteral("001"));
    // Cheques 12 and 13 both have number 000555 at bank 1, and the typed "001" matches the stored
    // number 1. Cheque 12 has agency 0001 and account 111111, so with those fields blank only 13
    // matches.
    dialogo_->Edt_Cheque->setText(QStringLiteral("000555"));
    EXPECT_TRUE(dialogo_->Edt_ChequeExit());
    // 13 joins the 14 and 15 found before: a further search in the same mode adds to the list and
    // does not replace it.
    EXPECT_EQ(Listados(), (std::vector<qint64>{13, 14, 15}));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    // A number of no open cheque.
    dialogo_->Edt_Banco->setText(QStringLiteral("237"));
    dialogo_->Edt_Agencia->setText(QStringLiteral("1234"));
    dialogo_->Edt_Conta->setText(QStringLiteral("999999"));
    dialogo_->Edt_Cheque->setText(QStringLiteral("009999"));
    // These are the exact bank data of cheque 16, which has a write-off date. The row exists, but
    // the search covers open cheques only and answers as if it did not.
    EXPECT_FALSE(dialogo_->Edt_ChequeExit());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Cheque 009999 inexistente ou já foi liquidado.!")});
}

// The typed line is stripped of blanks, "<", ">" and ":" before it is compared with the stored bar
// code, so a line copied from the reader and a plain row of digits find the same cheque.
TEST_F(ChequesRecebidosTest, CodigoDeBarrasLimpoDosCaracteresDeMoldura)
{
    Mostra();
    Modo(dialogo_->rbCodigoBarras);
    ScriptedDialogs dialogos;
    // Without its frame marks this is 237123400180012345700123456789, thirty digits, the bar code
    // seeded for cheque 11.
    dialogo_->Edit8->setText(QStringLiteral(" <23712340<0180012345>700123456789: "));
    EXPECT_TRUE(dialogo_->Edit8Exit());
    EXPECT_EQ(Listados(true), (std::vector<qint64>{11}));
    // Puts the cheque just found into the chosen list, so that the same bar code must now be
    // refused as already selected.
    NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (9, 11)"));
    dialogo_->Edit8->setText(QStringLiteral("237123400180012345700123456789"));
    EXPECT_FALSE(dialogo_->Edit8Exit());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Esse Código de Barras 237123400180012345700123456789 já foi "
                                                            "selecionado pra esta liquidação.!")});
    // Unlike a refused key, a refused bar code stays in the field.
    EXPECT_EQ(dialogo_->Edit8->text(), QStringLiteral("237123400180012345700123456789"));
}

// Customer and period searches return rows the user has not singled out, so they show the tick
// column and list the cheques unticked.
TEST_F(ChequesRecebidosTest, ClienteEPeriodoListamParaMarcar)
{
    Mostra();
    Modo(dialogo_->rbCliente);
    EXPECT_TRUE(dialogo_->View_Cheques->Columns()[0]->Visible());
    ScriptedDialogs dialogos;
    dialogo_->Edt_Cliente->setText(QStringLiteral("500"));
    EXPECT_TRUE(dialogo_->Edt_ClienteExit());
    EXPECT_EQ(dialogo_->Lbl_Cliente->text(), QStringLiteral("Açougue Central"));
    // Both of customer 500's cheques are listed, and the next line shows that none of them is
    // ticked yet.
    EXPECT_EQ(Listados(), (std::vector<qint64>{11, 12}));
    EXPECT_TRUE(Listados(true).empty());
    // Customer 502 exists but has no cheque. The refusal still resolves the name, since the
    // message carries both code and name.
    dialogo_->Edt_Cliente->setText(QStringLiteral("502"));
    EXPECT_FALSE(dialogo_->Edt_ClienteExit());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não foi encontrado cheque para o cliente 502-Sem Cheques ou o "
                                                            "cheque já foi liquidados.!")});

    // Drops the customer message, so the exact comparisons below see only what the period search
    // says.
    dialogos->ClearShown();
    Modo(dialogo_->rbPeriodo);
    EXPECT_EQ(dialogo_->Edt_DataInicio->Date(), QDate(2024, 6, 3));
    dialogo_->Edt_DataInicio->SetDate(QDate(2024, 7, 1));
    dialogo_->Edt_DataFinal->SetDate(QDate(2024, 6, 30));
    // The inverted range is refused before any search: the message is about the dates, and the
    // query is still closed afterwards.
    EXPECT_FALSE(dialogo_->Edt_DataFinalExit());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Data Inicial não pode ser maior que Data Final !")});
    EXPECT_FALSE(dialogo_->Q_ChequesTerceiro.Active());
    // Both ends of the range count. From 2024-07-01 to 2024-08-01, cheques 12 and 13 fall on the
    // first day and 14 on the last; 15, due on 2024-08-02, and 11, due on 2024-06-20, stay out.
    dialogo_->Edt_DataFinal->SetDate(QDate(2024, 8, 1));
    EXPECT_TRUE(dialogo_->Edt_DataFinalExit());
    EXPECT_EQ(Listados(), (std::vector<qint64>{12, 13, 14}));
    dialogos->ClearShown();
    // A valid range with no cheque due in it gives a different message from the inverted one.
    dialogo_->Edt_DataInicio->SetDate(QDate(2025, 1, 1));
    dialogo_->Edt_DataFinal->SetDate(QDate(2025, 2, 1));
    EXPECT_FALSE(dialogo_->Edt_DataFinalExit());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não foi encontrado cheque no período selecionado ou já foram "
                                                            "liquidados. Por favor verifique.")});
}

// Choosing a customer in the search window does the whole job: it fills the code and the name and
// lists the cheques, without the exit handler being called by the test.
TEST_F(ChequesRecebidosTest, ClienteEscolhidoNaPesquisaListaSeusCheques)
{
    Mostra();
    Modo(dialogo_->rbCliente);
    ScriptedDialogs dialogos;
    // Shared, because the answer is a lambda that captures by copy: its copy of the pointer fills
    // the same list that the test reads after the window has closed.
    auto oferecidos = std::make_shared<QStringList>();
    dialogos->AnswerModal<TF_PesquisaGlobal2>([=](TF_PesquisaGlobal2& p) {
        auto& q = p.Query;
        for (q.First(); !q.Eof(); q.Next())
            *oferecidos << q.Fields(1)->AsString();
        // Leaves the window's cursor on customer 501 before answering OK; the dialog takes over
        // the row that is current then.
        EXPECT_TRUE(q.Locate(QStringLiteral("Código"), 501));
        return platform::ui::mrOk;
    });
    dialogo_->b_clienteClick();
    // Customer 502 is offered although it has no cheque: the window does not filter by open
    // cheques.
    EXPECT_EQ(*oferecidos, (QStringList{QStringLiteral("500"), QStringLiteral("501"), QStringLiteral("502")}));
    EXPECT_EQ(dialogo_->Edt_Cliente->text(), QStringLiteral("501"));
    EXPECT_EQ(dialogo_->Lbl_Cliente->text(), QStringLiteral("Mercado Sul"));
    EXPECT_EQ(Listados(), (std::vector<qint64>{13, 14, 15}));
}

// Follows the chosen cheques from the ticks to list 9 and on to the list that the write-off dialog
// shows. A text row is kept in list 9 throughout, to show that neither adding nor removing cheques
// touches it.
TEST_F(ChequesRecebidosTest, OkAdicionaOsMarcadosAListaNove)
{
    Mostra();
    Modo(dialogo_->rbCliente);
    // The suppliers' tax numbers of the write-off live in the same list.
    korva::InsereClausulaIn(9, QStringLiteral("22333444000190"));
    dialogo_->Edt_Cliente->setText(QStringLiteral("501"));
    {
        ScriptedDialogs dialogos;
        ASSERT_TRUE(dialogo_->Edt_ClienteExit());
        // Nothing is ticked yet, so OK warns and adds nothing.
        dialogo_->B_OKClick();
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("ATENÇÃO! Nenhum cheque foi selecionado. Por favor verifique.")});
    }
    // Lista() reads numbers only, so the tax number inserted above does not count here.
    EXPECT_TRUE(Lista(9).empty());
    // Ticks 14 and 15 through the dataset, as the grid would, and leaves 13 unticked. Each change
    // is posted, so that OK finds it in the rows.
    auto& q = dialogo_->Q_ChequesTerceiro;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("CHAVE"))->AsLargeInt() != 13) {
            q.Edit();
            q.FieldByName(QStringLiteral("FLAG"))->SetAsInteger(1);
            q.Post();
        }
    int releituras = 0;
    // The hook through which the caller learns that list 9 has changed and can read it again. It
    // must fire once per OK, not once per cheque.
    dialogo_->AoAdicionar = [&] { ++releituras; };
    dialogo_->B_OKClick();
    EXPECT_EQ(releituras, 1);
    EXPECT_EQ(Lista(9), (std::vector<qint64>{14, 15}));

    // The list of the write-off dialog: the added cheques, their total; a
    // removal takes only its own row.
    ChequesSelecionados lista;
    // A separate object that shares nothing with the dialog but list 9 on the same connection; it
    // needs the company and local before it can read the cheques.
    lista.DefineEmpresas(1, 1);
    lista.Reabre();
    EXPECT_EQ(lista.Quantidade(), 2);
    // 100.00 of cheque 14 plus 200.00 of cheque 15.
    EXPECT_EQ(lista.TotalValor(), Decimal::Parse(u"300.00"));
    // Exclui() works on the current row, so the cursor is put on 14 first.
    lista.Q_ChequesSelecionados.First();
    {
        ScriptedDialogs dialogos;
        // The answer is given before the call, because the question comes up inside Exclui(),
        // which does not return until it is answered.
        dialogos->Answer(platform::ui::mrYes);
        lista.Exclui();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    }
    EXPECT_EQ(lista.Chaves(), (std::vector<qint64>{15}));
    // The text row under key 9 must still be there: removing a cheque may delete only its own
    // number, not everything under the key.
    auto texto = std::make_unique<platform::db::Query>(&Data_Base());
    texto->SQL().SetText(QStringLiteral("SELECT caracter FROM korva.clausula_in WHERE chave = 9 AND caracter IS NOT NULL"));
    texto->Open();
    ASSERT_FALSE(texto->Eof());
    EXPECT_EQ(texto->Fields(0)->AsString(), QStringLiteral("22333444000190"));
}

// A pseudo-terminal plays the serial reader, and the dialog is opened modally by the same call the
// application uses. One opening covers ignored, found, refused and bar-code packets, then the
// closing of the port.
TEST_F(ChequesRecebidosTest, PacoteDoLeitorPelaPtyNaJanelaReal)
{
    korva::test::Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    // Must be in place before the dialog opens, as the reader is already connected when the modal
    // handler starts. The pseudo-terminal's path goes in as the reader's port.
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1;"
                           "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor, "
                           "bits_segundos_leitor, bits_parada_leitor, paridade_leitor) "
                           "VALUES (1, 'CAIXA1', '%1', 'S', 57600, '1', 'Nenhum')")
                .arg(pty.Caminho()));
    ScriptedDialogs dialogos;
    bool aberto = false;
    // Only registers the handler. Its body runs later, inside lista.Adiciona() below, while the
    // modal dialog is open.
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro>(
        [&](TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro& d) -> platform::ui::ModalResult {
            // Proves that the handler ran. Without it the expectations inside could be skipped
            // without anyone noticing.
            aberto = true;
            EXPECT_TRUE(d.Leitor.Conectado());
            EXPECT_EQ(d.ComLed1->toolTip(), QStringLiteral("Leitor Ativado"));
            // An unlisted rate keeps the reader's own.
            EXPECT_EQ(d.Leitor.Porta().baudRate(), 2400);
            // In customer mode a packet is ignored.
            d.rbCliente->setChecked(true);
            d.validarRadiosGroup();
            // A packet runs from STX to ETX. Between the leading "<" and the trailing ":" lies the
            // 32-character line that is cut by position in number mode.
            pty.Envia("\x02<23712340<0180012345>700123456789:\x03");
            // A fixed wait, because there is no event to wait for when nothing is expected to
            // happen. It also runs the event loop; without that, the packet would be unread and
            // not ignored.
            QTest::qWait(200);
            EXPECT_FALSE(d.Q_ChequesTerceiro.Active());
            d.rbNumeroCheque->setChecked(true);
            d.validarRadiosGroup();
            pty.Envia("\x02<23712340<0180012345>700123456789:\x03");
            // Polls for up to 3 seconds (300 times 10 ms) instead of sleeping for a fixed time,
            // and runs the event loop so that the port can deliver its data.
            for (int i = 0; i < 300 && !d.Q_ChequesTerceiro.Active(); ++i)
                QTest::qWait(10);
            EXPECT_TRUE(d.Q_ChequesTerceiro.Active());
            // A cheque of no open row: its fields stay, the reading fails.
            pty.Envia("\x02<23712340<0180099999>700000999999:\x03");
            // Waits for two messages because a packet that finds nothing gives two: the search's
            // own and then the reading error.
            for (int i = 0; i < 300 && dialogos->Texts().size() < 2; ++i)
                QTest::qWait(10);
            // The fields keep the cut values, so the user can see what was read: bank 237, agency
            // 1234 and account 099999, from positions 25-30 of this line.
            EXPECT_EQ(d.Edt_Banco->text(), QStringLiteral("237"));
            EXPECT_EQ(d.Edt_Agencia->text(), QStringLiteral("1234"));
            EXPECT_EQ(d.Edt_Conta->text(), QStringLiteral("099999"));
            // In bar-code mode the same line, without "<" and ">", is the bar code.
            d.rbCodigoBarras->setChecked(true);
            d.validarRadiosGroup();
            pty.Envia("\x02<23712340<0180012345>700123456789:\x03");
            for (int i = 0; i < 300 && !d.Q_ChequesTerceiro.Active(); ++i)
                QTest::qWait(10);
            EXPECT_TRUE(d.Q_ChequesTerceiro.Locate(QStringLiteral("CHAVE"), 11));
            // Closing the dialog must release the port, or the next opening could find it in use.
            d.Close();
            EXPECT_FALSE(d.Leitor.Conectado());
            return platform::ui::mrCancel;
        });
    ChequesSelecionados lista;
    lista.DefineEmpresas(1, 1);
    // Opens the cheque dialog and returns only after the handler above has closed it.
    lista.Adiciona(nullptr);
    EXPECT_TRUE(aberto);
    // The complete list in order: the packet ignored in customer mode and the two that found
    // cheque 11 added no message.
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Cheque 009999 inexistente ou já foi liquidado.!"),
                                              QStringLiteral("Erro na leitura do cheque.!")}));
}

// The stored stop bits are a number in either decimal writing.
TEST_F(ChequesRecebidosTest, BitsDeParadaDoLeitorLidosComoNumero)
{
    korva::test::Pty pty;
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1"));
    // Point and comma are both accepted as the decimal sign, and "1.0" equals "1". Text that is no
    // number, such as "x", ends as two stop bits.
    const std::pair<const char*, QSerialPort::StopBits> casos[] = {
        {"1.5", QSerialPort::OneAndHalfStop}, {"1,5", QSerialPort::OneAndHalfStop}, {"1", QSerialPort::OneStop},
        {"1.0", QSerialPort::OneStop},        {"2", QSerialPort::TwoStop},          {"x", QSerialPort::TwoStop},
    };
    ScriptedDialogs dialogos;
    for (const auto& [armazenado, esperado] : casos) {
        // Replaces the station's row, so that exactly one setting applies in each round.
        Executa(QStringLiteral("DELETE FROM korva_pcp.parametro_balanca;"
                               "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor, "
                               "bits_segundos_leitor, bits_parada_leitor, paridade_leitor) "
                               "VALUES (1, 'CAIXA1', '%1', 'S', 9600, '%2', 'Par')")
                    .arg(pty.Caminho(), QLatin1String(armazenado)));
        // Puts the port on a different value first, so a match below can only come from
        // configuraLeitor() and not from what the round before left there. For an expected two
        // stop bits it starts from one, otherwise from two.
        dialogo_->Leitor.Porta().setStopBits(esperado == QSerialPort::TwoStop ? QSerialPort::OneStop : QSerialPort::TwoStop);
        dialogo_->configuraLeitor();
        EXPECT_EQ(dialogo_->Leitor.Porta().stopBits(), esperado) << armazenado;
        // Unlike the unlisted 57600 of the test before, 9600 is taken over from the row, and the
        // stored "Par" becomes even parity.
        EXPECT_EQ(dialogo_->Leitor.Porta().baudRate(), 9600);
        EXPECT_EQ(dialogo_->Leitor.Porta().parity(), QSerialPort::EvenParity);
    }
    // Closes the port while the pseudo-terminal still exists: it is local to this test and goes
    // before TearDown() releases the dialog.
    dialogo_->Leitor.Fecha();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
}

// A reader that fails to open must not block the dialog: one message says where to configure it,
// the reader button is offered, and typed searches go on working.
TEST_F(ChequesRecebidosTest, LeitorQueNaoAbreDizOndeConfigurarEODialogoSegueDigitavel)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1;"
                           "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor, "
                           "bits_parada_leitor) VALUES (1, 'CAIXA1', '/dev/nao-existe-leitor', 'S', '1')"));
    ScriptedDialogs dialogos;
    // Called directly and not through Mostra(), which would discard the message checked here.
    dialogo_->FormShow();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\r"
                                                            "Verifique as suas configurações no cadastro de parâmetros ou "
                                                            "no botão \"Leitor\" desta Tela.!")});
    // isVisibleTo() asks whether the button would show if the dialog did; isVisible() would be
    // false because the dialog is never put on the screen.
    EXPECT_TRUE(dialogo_->SB_Leitor->isVisibleTo(dialogo_.get()));
    EXPECT_FALSE(dialogo_->Leitor.Conectado());
    dialogo_->Edit1->setText(QStringLiteral("11"));
    EXPECT_TRUE(dialogo_->Edit1Exit());
    dialogo_->FormClose();
    // Closing clears both codes, so a caller that reuses the dialog must set company and local
    // again before showing it.
    EXPECT_EQ(dialogo_->codigo_empresa, 0);
    EXPECT_EQ(dialogo_->codigo_empresa_local, 0);
}

TEST_F(ChequesRecebidosTest, BuscaPeloNumeroAchaUmEntreCemMilCheques)
{
    // Row g gets key 1000 + g, and g zero-padded to six digits serves as both account and number,
    // so these are unique up to 100000. Bank and agency repeat, as they come from remainders.
    // ANALYZE refreshes the planner's statistics after the bulk load.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_banco,
                                  codigo_agencia, conta, numero_cheque, valor, data_vencimento, codigo_barra)
SELECT 1000 + g, 1, 1, 600 + g % 500, 1 + g % 7, lpad((g % 900)::text, 4, '0'), lpad(g::text, 6, '0'),
       lpad(g::text, 6, '0'), 10 + g % 1000, DATE '2024-06-01' + (g % 365), lpad(g::text, 30, '0')
  FROM generate_series(1, 100000) g;
ANALYZE korva_fin.cheque_pre;)SQL"));
    Mostra();
    Modo(dialogo_->rbNumeroCheque);
    ScriptedDialogs dialogos;
    // The same formulas as in the INSERT, for g = 54321: bank 1 + 1 = 2, agency 0321, account and
    // number 054321. The key is therefore 1000 + 54321 = 55321.
    dialogo_->Edt_Banco->setText(QString::number(1 + 54321 % 7));
    dialogo_->Edt_Agencia->setText(QStringLiteral("%1").arg(54321 % 900, 4, 10, QLatin1Char('0')));
    dialogo_->Edt_Conta->setText(QStringLiteral("054321"));
    dialogo_->Edt_Cheque->setText(QStringLiteral("054321"));
    EXPECT_TRUE(dialogo_->Edt_ChequeExit());
    EXPECT_EQ(Listados(), (std::vector<qint64>{55321}));
}

// Kind 'T': two titles of 1.000,00 paid by cheques 14 and 15.
class LiquidacaoChequesTest : public ChequesRecebidosTest {
protected:
    // Prepares the database and returns the matching request. Nothing is paid yet: the caller may
    // still change the request or arrange a failure before settling it.
    PagamentoComCheques Pagamento()
    {
        Titulo(801);
        Titulo(802);
        // Raises cheques 14 and 15 from 100.00 and 200.00 to 1000.00 each, so that they cover the
        // two titles exactly and no change is due. Emptying the payment tables makes the later
        // counts those of this settlement alone.
        Executa(QStringLiteral("UPDATE korva_fin.cheque_pre SET valor = 1000.00 WHERE sequencial_cheque_pre IN (14, 15);"
                               "TRUNCATE korva_fin.pagamento_fatura, korva_fin.transacao_pagar_efetuada, "
                               "korva_fin.transacao_titulo_pagar;"));
        PagamentoComCheques p;
        p.idTransacaoPagamento = 7001;
        p.empresa = 1;
        p.empresaLocal = 1;
        p.cheques = {14, 15};
        p.totalValor = Decimal::Parse(u"2000.00");
        p.codigoTipoBaixa = 4;
        p.dataBase = QDate(2024, 6, 3);
        for (qint64 titulo : {801, 802}) {
            TituloPagoComCheques t;
            // Gives ids that can be told from the title numbers: 801 becomes 90801 and 802 becomes
            // 90802.
            t.titulo.idTransacaoTituloPagar = 90000 + titulo;
            t.titulo.sequencialTituloPagar = titulo;
            t.titulo.codigoTipoBaixa = 4;
            t.titulo.valorBruto = Decimal::Parse(u"1000.00");
            t.titulo.valorLiquido = Decimal::Parse(u"1000.00");
            t.data = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
            p.titulos.push_back(t);
        }
        return p;
    }

    // The count comes back as text, as Valor() returns it, so expectations compare with "2" and
    // not with 2.
    QString Conta(const char* tabela) { return Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))); }
};

// The successful settlement writes one payment row per title but a single settlement for the
// cheques together, and reports it without any message.
TEST_F(LiquidacaoChequesTest, DoisTitulosPagosEUmaLiquidacaoDosCheques)
{
    const PagamentoComCheques p = Pagamento();
    ScriptedDialogs dialogos;
    EXPECT_TRUE(ConfirmaComChequesRecebidos(p));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), QStringLiteral("2"));
    // No bank movement is linked, as the titles are paid with cheques and not from an account; the
    // link to the payment row must be there.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_pagar_efetuada WHERE id_transacao_pagamento = 7001 "
                                   "AND sequencial_movimento_bancario IS NULL AND id_pagamento_fatura IS NOT NULL")),
              QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_transacao_titulo_pagar::text, ',' ORDER BY 1) "
                                   "FROM korva_fin.transacao_titulo_pagar WHERE id_transacao_pagamento = 7001")),
              QStringLiteral("90801,90802"));
    // One row for the whole payment: 2 times 1000.00 makes 2000.00, with no change, under
    // write-off kind 4.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) || ';' || max(valor) || ';' || max(valor_troco_cheque) || ';' || max(codigo_tipo_baixa) "
                                   "FROM korva_fin.transacao_tipo_baixa_cheque")),
              QStringLiteral("1;2000.00;0.00;4"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao_cheque WHERE id_transacao_pagamento = 7001")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_cheque_pre || ':' || data_baixa || ':' || valor_baixado, ',' "
                                   "ORDER BY 1) FROM korva_fin.cheque_pre WHERE data_baixa = DATE '2024-06-03'")),
              QStringLiteral("14:2024-06-03:1000.00,15:2024-06-03:1000.00"));
    // After success the session's list 2 holds the settled cheques and list 10 the payment's id;
    // the failure test below expects both to be empty.
    EXPECT_EQ(Lista(2), (std::vector<qint64>{14, 15}));
    EXPECT_EQ(Lista(10), (std::vector<qint64>{7001}));
    // The titles are paid by the cheques: settled on the payment's date.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_pagar || ':' || valor_pago || ':' || data_baixa, ',' "
                                   "ORDER BY sequencial_titulo_pagar) FROM korva_fin.titulo_pagar "
                                   "WHERE sequencial_titulo_pagar IN (801, 802)")),
              QStringLiteral("801:1000.00:2024-06-03,802:1000.00:2024-06-03"));
}

// Another clerk pays title 802 while these cheques are handed over: his
// payment holds the title until he commits; this settlement waits and is
// refused with what is open then, nothing of it written, the cheques still
// open.
TEST_F(LiquidacaoChequesTest, TituloPagoPorOutroUsuarioNaoEPagoDeNovo)
{
    const PagamentoComCheques p = Pagamento();
    // A second database session, needed because a lock held by the settlement's own session would
    // not make it wait.
    korva::test::SessaoConcorrente outro;
    const int pid = korva::test::PidDe(korva::BancoCompartilhado());
    // Pays title 802 in full and leaves the transaction open, so the title stays locked until the
    // COMMIT.
    outro.Executa("BEGIN; SELECT pkg_titulo_pagar.baixa_pagamento_fatura(802, 1000, 1, DATE '2024-06-03', 1)");
    // Arranged before the settlement starts, because that call blocks this thread: the other
    // session commits once it sees the given backend waiting.
    outro.AoBloquear(pid, "COMMIT");
    ScriptedDialogs dialogos;
    EXPECT_FALSE(ConfirmaComChequesRecebidos(p));
    // Collects the other session's outcome; an empty text means that its COMMIT went through
    // without an error.
    EXPECT_EQ(outro.Aguarda(), "");
    // Guards the test itself: without a real wait, the refusal would not show that the balance is
    // read after the lock is obtained.
    EXPECT_TRUE(outro.ViuBloqueio()) << "the settlement did not wait for the title";
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(dialogos->Shown()[0].text,
              QStringLiteral("O Valor da Baixa do Título NF-802 ultrapassa o Valor Aberto! O Saldo disponível é R$ 0,00"));
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), QStringLiteral("0"));
    // Title 801 was free to be paid, but it must not stay paid when 802 is refused: both belong to
    // one transaction.
    EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(valor_pago, 0) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 801")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.cheque_pre WHERE data_baixa = DATE '2024-06-03'")),
              QStringLiteral("0"));
}

TEST_F(LiquidacaoChequesTest, FalhaNoSegundoTituloNaoGravaNada)
{
    const PagamentoComCheques p = Pagamento();
    // Stale keys in both lists, to show that a failed settlement leaves neither old keys nor its
    // own behind.
    NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 99), (10, 99)"));
    // Fails on the second row, when the payment of the first title has already been written. Only
    // a rollback of the whole can then leave the tables empty.
    korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.pagamento_fatura"),
                                     korva::test::NaEnesimaLinha(2));
    ScriptedDialogs dialogos;
    EXPECT_FALSE(ConfirmaComChequesRecebidos(p));
    // ASSERT, because the next lines index the first box shown.
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_TRUE(dialogos->Shown()[0].text.contains(falha.Mensagem()));
    for (const char* tabela : {"korva_fin.pagamento_fatura", "korva_fin.transacao_pagar_efetuada",
                               "korva_fin.transacao_titulo_pagar", "korva_fin.transacao_liquidacao_cheque",
                               "korva_fin.transacao_tipo_baixa_cheque"})
        EXPECT_EQ(Conta(tabela), QStringLiteral("0")) << tabela;
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.cheque_pre WHERE data_baixa = DATE '2024-06-03'")),
              QStringLiteral("0"));
    EXPECT_TRUE(Lista(2).empty());
    EXPECT_TRUE(Lista(10).empty());
}

TEST_F(LiquidacaoChequesTest, FalhaNaBaixaDosChequesNaoGravaNada)
{
    const PagamentoComCheques p = Pagamento();
    // Created after Pagamento(), which itself updates cheque_pre and would otherwise run into the
    // failure. It strikes when the cheques are written off, and the titles' payment rows must be
    // undone with them.
    korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.cheque_pre"),
                                     QStringLiteral("TG_OP = 'UPDATE'"));
    ScriptedDialogs dialogos;
    EXPECT_FALSE(ConfirmaComChequesRecebidos(p));
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), QStringLiteral("0"));
    EXPECT_EQ(Conta("korva_fin.transacao_liquidacao_cheque"), QStringLiteral("0"));
}

// Cancelling takes away the settlement and its write-off kind row and reopens the cheques. Key 0
// stands for no settlement and must do nothing.
TEST_F(LiquidacaoChequesTest, CancelamentoDesfazALiquidacaoENadaParaAChaveZero)
{
    const PagamentoComCheques p = Pagamento();
    // The variant that returns the settlement's key, needed for the cancellation, where
    // ConfirmaComChequesRecebidos() only tells success or refusal.
    const qint64 liquidacao = LiquidaComChequesRecebidos(p);
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        korva::registros::pagar::CancelaLiquidacaoCheques(t, 0);
        // Committed, so that the settlement still counted below is not merely the effect of a
        // rollback.
        t.Commit();
    }
    EXPECT_EQ(Conta("korva_fin.transacao_liquidacao_cheque"), QStringLiteral("1"));
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        korva::registros::pagar::CancelaLiquidacaoCheques(t, liquidacao);
        t.Commit();
    }
    EXPECT_EQ(Conta("korva_fin.transacao_liquidacao_cheque"), QStringLiteral("0"));
    EXPECT_EQ(Conta("korva_fin.transacao_tipo_baixa_cheque"), QStringLiteral("0"));
    // The cheques go back to NULL in both columns, not to a settled value of zero.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.cheque_pre WHERE data_baixa IS NULL "
                                   "AND valor_baixado IS NULL AND sequencial_cheque_pre IN (14, 15)")),
              QStringLiteral("2"));
}

// Cheque 14 was partly identified against a credit (400,00) before the
// payment took its other 600,00: undoing either keeps what the other settled.
TEST_F(LiquidacaoChequesTest, IdentificacaoEPagamentoDoMesmoChequeSomamSemSeDesfazer)
{
    const PagamentoComCheques p = Pagamento();
    // Sums up cheque 14 as "settled|date|open", with "-" for no settled value and "aberto" for no
    // date. The open value is asked for a day later than the dates used here, 1 and 3 June.
    const auto cheque14 = [&] {
        return Valor(QStringLiteral("SELECT coalesce(valor_baixado::text, '-') || '|' || coalesce(data_baixa::text, 'aberto') || '|' || "
                                    "pkg_cheque_pre.valor_aberto(14, DATE '2024-06-10') FROM korva_fin.cheque_pre "
                                    "WHERE sequencial_cheque_pre = 14"));
    };
    // The insert alone moves the cheque's totals; no application code is called. 400.00 of 1000.00
    // is settled, 600.00 stays open and no write-off date is set.
    Executa(QStringLiteral("INSERT INTO korva_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre, "
                           "valor_bruto, valor_liquido, data) VALUES (9301, 14, 400.00, 400.00, DATE '2024-06-01')"));
    EXPECT_EQ(cheque14(), QStringLiteral("400.00|aberto|600.00"));
    const qint64 liquidacao = LiquidaComChequesRecebidos(p);
    // The settlement records what it took from the cheque, 600.00, and not its face value.
    // Cancelling can then give back exactly that part.
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor_baixado FROM korva_fin.transacao_liquidacao_cheque_pre "
                                   "WHERE sequencial_cheque_pre = 14")),
              QStringLiteral("600.00"));
    // 400.00 plus 600.00 reaches the face value, and only now does the cheque get its write-off
    // date.
    EXPECT_EQ(cheque14(), QStringLiteral("1000.00|2024-06-03|0"));

    // Undoes the older of the two parts first: 1000.00 minus 400.00 leaves 600.00 settled, and the
    // cheque loses its date because it is open again.
    Executa(QStringLiteral("DELETE FROM korva_fin.movimento_cheque_pre WHERE sequencial_movimento_bancario = 9301"));
    EXPECT_EQ(cheque14(), QStringLiteral("600.00|aberto|400.00")) << "the 600,00 handed to the supplier stays settled";

    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        korva::registros::pagar::CancelaLiquidacaoCheques(t, liquidacao);
        t.Commit();
    }
    // With both parts undone, the settled value is NULL again and the full 1000.00 is open.
    EXPECT_EQ(cheque14(), QStringLiteral("-|aberto|1000.00"));
}

TEST_F(LiquidacaoChequesTest, ChequeJaBaixadoRecusaALiquidacao)
{
    PagamentoComCheques p = Pagamento();
    // Cheque 16 is seeded with a write-off date. One unavailable cheque refuses the whole
    // settlement, although 14 is open.
    p.cheques = {14, 16};
    ScriptedDialogs dialogos;
    EXPECT_FALSE(ConfirmaComChequesRecebidos(p));
    EXPECT_TRUE(dialogos->Texts().join(QString()).contains(QStringLiteral("O cheque 16 não está disponível")));
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), QStringLiteral("0"));
}

// Kind 'T' through the payment window and the real write-off dialog: two
// titles of 1.000,00 paid with cheques 14 and 15 of 1.000,00 each.
class ChequesNoDialogoDeBaixaTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    void SetUp() override
    {
        JanelaPagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kCheques));
        // The receipt option is switched on so that the absence of the receipt question means
        // something. The reader is off so that opening the dialogs does not try a port.
        Executa(QStringLiteral("UPDATE korva_fin.cheque_pre SET valor = 1000.00 WHERE sequencial_cheque_pre IN (14, 15);"
                               "UPDATE korva.config_korva SET imprime_recibo_liq_pagar = 1, utiliza_leitor_cheque = 0;"
                               "TRUNCATE korva_fin.pagamento_fatura, korva_fin.transacao_pagar_efetuada, "
                               "korva_fin.transacao_titulo_pagar, korva_fin.transacao_pagamento CASCADE;"));
        Titulo(801, QStringLiteral("2024-06-03"));
        Titulo(802, QStringLiteral("2024-06-03"));
    }

    // The cheque dialog, opened by "Adicionar", adds 14 and 15 by key.
    void AdicionaPelaChave(ScriptedDialogs& dialogos)
    {
        // Only registers the answer; it runs when the "Adicionar" button opens the cheque dialog,
        // so this must be called before the payment window's button is clicked.
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro>(
            [](TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro& c) -> platform::ui::ModalResult {
                for (const char* chave : {"14", "15"}) {
                    c.Edit1->setText(QString::fromLatin1(chave));
                    // setText() moves no focus, so the exit handler that runs the search is called
                    // by hand.
                    c.Edit1Exit();
                }
                c.B_OK->click();
                // Returns what the OK button has set, so the caller sees the dialog's own
                // decision.
                return c.GetModalResult();
            });
    }

    QString Conta(const char* tabela) { return Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))); }
};

TEST_F(ChequesNoDialogoDeBaixaTest, AdicionarEOkPaganOsTitulosComOsCheques)
{
    // Code 4 is the kind 'T' that makes the write-off dialog show its panel of chosen cheques.
    auto& janela = Abre(QStringLiteral("4"));
    ScriptedDialogs dialogos;
    // Starts at -1, so a handler that did not run is not taken for an empty list.
    int cheques = -1;
    // Runs while the write-off dialog is open. The click on the add button opens the cheque dialog
    // inside it, answered by the handler that AdicionaPelaChave() registers below.
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) -> platform::ui::ModalResult {
        EXPECT_TRUE(d.Pn_ChequesSelecionados->isVisibleTo(&d));
        d.findChild<QToolButton*>(QStringLiteral("btn_AdicionaCheque"))->click();
        cheques = d.ChequesSelecionados(d).quantidade;
        d.B_OK->click();
        return d.GetModalResult();
    });
    AdicionaPelaChave(dialogos);
    DigitaChave(801);
    DigitaChave(802);
    // Starts the whole chain of dialogs, and returns when both have closed.
    janela.SpeedButton3->click();
    EXPECT_EQ(cheques, 2);
    // No receipt question: the settlement by cheques is no ordinary payment.
    EXPECT_FALSE(dialogos->Texts().contains(QStringLiteral("Deseja Imprimir recibo?")));
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), QStringLiteral("2")) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(Conta("korva_fin.transacao_titulo_pagar"), QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(DISTINCT data::date::text, ',') FROM korva_fin.pagamento_fatura")),
              QStringLiteral("2024-06-03"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(DISTINCT valor_liquido::text, ',') FROM korva_fin.transacao_titulo_pagar")),
              QStringLiteral("1000.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_pagar_efetuada WHERE sequencial_movimento_bancario IS NULL")),
              QStringLiteral("2"));
    // The aggregate would join further rows with a comma, so this also checks that there is only
    // one.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(valor::text || '/' || valor_troco_cheque::text, ',') FROM korva_fin.transacao_tipo_baixa_cheque")),
              QStringLiteral("2000.00/0.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.cheque_pre WHERE data_baixa IS NOT NULL AND sequencial_cheque_pre IN (14, 15)")),
              QStringLiteral("2"));
}

// When the write fails, the dialog stays open for another try: the transaction record is still
// being edited, nothing is stored, and the receipt and title lists are put back to a known state.
TEST_F(ChequesNoDialogoDeBaixaTest, FalhaNoSegundoTituloDeixaODialogoAbertoESemNada)
{
    auto& janela = Abre(QStringLiteral("4"));
    ScriptedDialogs dialogos;
    bool aberto = false;
    // Lives outside the handler but is filled inside it, so the failure applies only from the
    // moment just before OK.
    std::unique_ptr<korva::test::FalhaInjetada> falha;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) -> platform::ui::ModalResult {
        d.findChild<QToolButton*>(QStringLiteral("btn_AdicionaCheque"))->click();
        // A withholding receipt being typed, and the titles list on its last row.
        AbreComprovante(d.Q_ComprovanteRetencao, d.UPd_ComprovanteRetencao, 1);
        NovoComprovante(d.Q_ComprovanteRetencao);
        d.Q_ComprovanteRetencao.FieldByName(QStringLiteral("NUMERO_COMPROVANTE_RETENCAO"))->SetAsString(QStringLiteral("001-001-0000077"));
        // Moves to row 2 on purpose; otherwise the return to row 1 checked below would prove
        // nothing.
        janela.Q_Pagamento_Titulo.Last();
        EXPECT_EQ(janela.Q_Pagamento_Titulo.RecNo(), 2);
        falha = std::make_unique<korva::test::FalhaInjetada>(korva::BancoCompartilhado(),
                                                             QStringLiteral("korva_fin.transacao_pagar_efetuada"),
                                                             korva::test::NaEnesimaLinha(2));
        d.B_OK->click();
        // mrNone means that OK did not close the dialog.
        aberto = d.GetModalResult() == platform::ui::mrNone;
        EXPECT_EQ(janela.Q_TransacaoPag.State(), platform::db::DataSetState::Edit);
        // The receipt being typed is dropped; the list is back on its first title.
        EXPECT_EQ(d.Q_ComprovanteRetencao.State(), platform::db::DataSetState::Browse);
        EXPECT_TRUE(d.Q_ComprovanteRetencao.IsEmpty());
        EXPECT_EQ(janela.Q_Pagamento_Titulo.RecNo(), 1);
        // Lifted before the dialog is cancelled, so that the closing runs against the database as
        // it normally is.
        falha.reset();
        return platform::ui::mrCancel;
    });
    AdicionaPelaChave(dialogos);
    DigitaChave(801);
    DigitaChave(802);
    janela.SpeedButton3->click();
    EXPECT_TRUE(aberto);
    bool advertencia = false;
    // Searches the boxes instead of indexing one, because the test does not fix how many are
    // shown.
    for (const auto& mostrado : dialogos->Shown())
        advertencia = advertencia || (mostrado.caption == QStringLiteral(".:: Advertência ::.") &&
                                      mostrado.text.contains(QStringLiteral("gravação recusada")));
    EXPECT_TRUE(advertencia) << dialogos->Texts().join(u'|').toStdString();
    for (const char* tabela : {"korva_fin.pagamento_fatura", "korva_fin.transacao_pagar_efetuada",
                               "korva_fin.transacao_titulo_pagar", "korva_fin.transacao_liquidacao_cheque"})
        EXPECT_EQ(Conta(tabela), QStringLiteral("0")) << tabela;
}

// The write-off dialog's own reader (kinds other than 'T'): opened from the
// workstation's row, its packets and a typed bar code reach the dialog's
// packet handler, closed with the dialog.
TEST_F(ChequesNoDialogoDeBaixaTest, LeitorDoDialogoDeBaixaEntregaPacotesEFechaAoSair)
{
    korva::test::Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    // Set and unset in the test itself, as this fixture, unlike the cheque dialog's, does not do
    // it. It must come before the dialog opens and looks up the station's row.
    qputenv("ClientName", "CAIXA1");
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1;"
                           "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor, "
                           "bits_parada_leitor, paridade_leitor) VALUES (%1, 'CAIXA1', '%2', 'S', '1', 'Nenhum')")
                .arg(korva::RetornaEmpresa().toLongLong())
                .arg(pty.Caminho()));
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    QString depoisDeFechar;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) -> platform::ui::ModalResult {
        EXPECT_TRUE(d.B_Porta->isVisibleTo(&d));
        EXPECT_EQ(d.ComLed1->toolTip(), QStringLiteral("Leitor Ativado"));
        pty.Envia("\x02<99900000<0180012345>700123456789:\x03");
        // Waits up to 3 seconds for the message that the packet causes; only then is the typed bar
        // code tried, so the two do not mix.
        for (int i = 0; i < 300 && dialogos->Texts().isEmpty(); ++i)
            QTest::qWait(10);
        // Asks for a bar code by keyboard; the reply is the AnswerInput() registered below, the
        // same line without its control characters and frame.
        d.b_CodBarManual->click();
        d.Close();
        // Copied while the dialog still exists, as the reference is of no use once the modal call
        // has returned.
        depoisDeFechar = d.ComLed1->toolTip();
        return platform::ui::mrCancel;
    });
    dialogos->AnswerInput(QStringLiteral("99900000<0180012345>700123456789"));
    DigitaChave(801);
    janela.SpeedButton3->click();
    qunsetenv("ClientName");
    // The same text twice, once for the packet and once for the typed line: both ways end in the
    // same handler. Other messages are filtered out.
    EXPECT_EQ(dialogos->Texts().filter(QStringLiteral("Conta Corrente")),
              (QStringList{QStringLiteral("Conta Corrente não encontrada."), QStringLiteral("Conta Corrente não encontrada.")}))
        << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(depoisDeFechar, QStringLiteral("Leitor Desativado"));
}

// The list's pop-up menu: "&Adcionar" (Enter) opens the cheque dialog,
// "&Exclui" (Ctrl+Del) removes the current cheque.
TEST_F(ChequesNoDialogoDeBaixaTest, MenuDaListaAdicionaEExclui)
{
    auto& janela = Abre(QStringLiteral("4"));
    ScriptedDialogs dialogos;
    std::vector<int> quantidades;
    QStringList contagens;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) -> platform::ui::ModalResult {
        auto* grade = d.findChild<platform::ui::DBGrid*>(QStringLiteral("Grid_Cheques"));
        EXPECT_NE(grade, nullptr);
        // A hand-written check, because ASSERT_NE returns without a value and cannot be used in a
        // lambda that returns a result.
        if (!grade)
            return platform::ui::mrCancel;
        QStringList textos;
        for (QAction* a : grade->actions())
            textos << a->text() + u'=' + a->shortcut().toString();
        EXPECT_EQ(textos, (QStringList{QStringLiteral("&Adcionar=Return"), QStringLiteral("&Exclui=Ctrl+Del")}));
        // The "Chave" column counts the chosen cheques in the footer.
        const auto contagem = [grade] {
            return grade->Footer().Text(grade->Columns().ColumnByFieldName("SEQUENCIAL_CHEQUE_PRE")->Index());
        };
        contagens << contagem();
        // Triggers the first menu action, which opens the cheque dialog; 14 and 15 are in the list
        // when it returns.
        grade->actions()[0]->trigger();
        quantidades.push_back(d.ChequesSelecionados(d).quantidade);
        contagens << contagem();
        // Removes the current cheque; the question that comes up is answered by the Yes given
        // below.
        grade->actions()[1]->trigger();
        quantidades.push_back(d.ChequesSelecionados(d).quantidade);
        contagens << contagem();
        return platform::ui::mrCancel;
    });
    AdicionaPelaChave(dialogos);
    dialogos->Answer(platform::ui::mrYes);
    DigitaChave(801);
    janela.SpeedButton3->click();
    EXPECT_EQ(quantidades, (std::vector<int>{2, 1}));
    // The footer must follow the list by itself: 0 before, 2 after adding, 1 after removing.
    EXPECT_EQ(contagens, (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1")}));
}

}  // namespace
