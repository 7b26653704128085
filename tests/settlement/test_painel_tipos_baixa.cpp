/*
 * Drives the payment-kinds panel against the fixture's database and checks the grid text, the
 * stored rows, the emitted signals and the dialogs raised. A test opens the panel with one
 * transaction, finds a row by kind code through Procura, types into it with DigitaValor, and then
 * reads the table back with SQL. Dialogs go to a scripted service that records them, so a refusal
 * is checked by its text and a success by an empty list. Rows that a test adds or changes in the
 * database beforehand are written before Abre.
 */
#include "platform/ui/ScriptedDialogService.h"
#include "src/settlement/PainelTiposBaixa.h"
#include "tests/settlement/TiposBaixaFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBGrid.h"

using namespace korva::liquidacao;
using namespace korva::liquidacao::tipos;

namespace {

class PainelTiposBaixaTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    // The base fixture is set up first and the dialog scope is put on top of it. TearDown undoes
    // the two in the opposite order.
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        escopo_ = std::make_unique<platform::ui::DialogServiceScope>(dialogos_);
    }
    void TearDown() override
    {
        escopo_.reset();
        TiposBaixaFixture::TearDown();
    }

    // Two titles and no last title number: this is what makes a new bank receipt carry the
    // document DIVERSOS further down. Currency index 1 matters too, since the cancellation test
    // sets a title to index 2 to make them differ.
    TransacaoDosTipos Transacao()
    {
        TransacaoDosTipos t;
        t.idTransacaoLiquidacao = 900;
        t.codigoEmpresa = 1;
        t.codigoIndice = 1;
        t.temMoedaEstrangeira1 = true;
        t.contaTransacao = 10;
        t.quantidadeTitulos = 2;
        return t;
    }

    // Folds the stored kinds into one string in code order, such as "1=1529.99". The coalesce
    // turns "no rows" into an empty string, so comparing with QString() means that nothing is
    // stored. There is no filter by transaction: a row of any transaction would show up here.
    QString Guardado() { return Valor(QStringLiteral("SELECT coalesce(string_agg(codigo_tipo_baixa || '=' || valor, ',' "
                                                     "ORDER BY codigo_tipo_baixa), '') FROM korva_fin.transacao_tipo_baixa")); }

    // Declared before the scope that is built on it. Members are destroyed in reverse order, so
    // the service outlives the scope even if TearDown did not run.
    platform::ui::ScriptedDialogService dialogos_;
    std::unique_ptr<platform::ui::DialogServiceScope> escopo_;
};

}  // namespace

TEST_F(PainelTiposBaixaTeste, ValorDigitadoFicaGravadoEOkAcendeNoTotalExato)
{
    PainelTiposBaixa painel;
    // Connected before Abre so that signals sent while opening are recorded as well; last() needs
    // at least one entry.
    QSignalSpy ok(&painel, &PainelTiposBaixa::okHabilitadoMudou);
    painel.Abre(Transacao(), FiltroTipos::Todos);
    EXPECT_EQ(painel.title(), QStringLiteral(" Tipos de &Baixa "));
    ASSERT_EQ(painel.Grade()->Model()->rowCount(), 6);
    EXPECT_EQ(painel.Grade()->Columns()[2]->Title().Caption(), QStringLiteral("Valor"));
    EXPECT_TRUE(painel.Grade()->Columns()[0]->ReadOnly());
    EXPECT_FALSE(painel.Grade()->Columns()[2]->ReadOnly());

    // Procura turns a kind code into a row index, the same index that DigitaValor, ValorMostrado
    // and Linhas() take.
    const int dinheiro = painel.Tipos().Procura(1);
    // Typed in Brazilian form: the dot groups thousands and the comma starts the cents, so the
    // table gets 1529.99. That is one cent short of the 1.530,00 that lights OK in the next step,
    // so OK must stay off.
    painel.DigitaValor(dinheiro, QStringLiteral("1.529,99"));
    EXPECT_EQ(Guardado(), QStringLiteral("1=1529.99"));
    EXPECT_EQ(painel.Total()->text(), QStringLiteral("1.529,99"));
    EXPECT_FALSE(ok.last().at(0).toBool());

    painel.DigitaValor(dinheiro, QStringLiteral("1530"));
    // The plain "1530" is accepted and then shown again in full format, with the thousands dot and
    // two decimals.
    EXPECT_EQ(painel.ValorMostrado(dinheiro), QStringLiteral("1.530,00"));
    EXPECT_TRUE(ok.last().at(0).toBool());
    EXPECT_TRUE(painel.OkHabilitado());
    EXPECT_TRUE(dialogos_.Shown().empty());
}

TEST_F(PainelTiposBaixaTeste, GravacaoRecusadaMostraOErroENadaFicaGravado)
{
    PainelTiposBaixa painel;
    painel.Abre(Transacao(), FiltroTipos::Todos);
    const int dinheiro = painel.Tipos().Procura(1);
    {
        // Writes to the table are refused while this object lives. The braces end the refusal
        // before the checks, which query the same table.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_tipo_baixa"));
        painel.DigitaValor(dinheiro, QStringLiteral("100,00"));
    }
    ASSERT_EQ(dialogos_.Shown().size(), 1u);
    EXPECT_EQ(dialogos_.Shown()[0].type, platform::ui::mtError);
    EXPECT_TRUE(dialogos_.Texts().at(0).contains(QStringLiteral("gravação recusada")));
    // A refused write keeps the typed text: the row stays in edit state and still shows 100,00, so
    // the user can try again. The total remains 0,00 because it does not take in an amount that
    // was not stored.
    EXPECT_TRUE(painel.Tipos().Linhas()[dinheiro].emEdicao);
    EXPECT_EQ(painel.Linhas().State(), platform::db::DataSetState::Edit);
    EXPECT_EQ(painel.ValorMostrado(dinheiro), QStringLiteral("100,00"));
    EXPECT_EQ(Guardado(), QString());
    EXPECT_EQ(painel.Total()->text(), QStringLiteral("0,00"));
}

TEST_F(PainelTiposBaixaTeste, TextoQueNaoEValorNaoGrava)
{
    PainelTiposBaixa painel;
    painel.Abre(Transacao(), FiltroTipos::Todos);
    painel.DigitaValor(painel.Tipos().Procura(1), QStringLiteral("12x"));
    // value(0) gives an empty string when no dialog was raised, so the comparison fails cleanly
    // where at(0) would be out of range.
    EXPECT_EQ(dialogos_.Texts().value(0), QStringLiteral("'12x' não é um valor numérico válido"));
    EXPECT_EQ(Guardado(), QString());
}

TEST_F(PainelTiposBaixaTeste, NovoChequeEBancoAvisamAJanela)
{
    PainelTiposBaixa painel;
    QSignalSpy cheque(&painel, &PainelTiposBaixa::chequeNovo);
    std::vector<NovoRecebimentoBanco> banco;
    // A lambda gathers the receipts as plain structs, so their fields can be read directly without
    // unpacking a QVariant as with a signal spy.
    QObject::connect(&painel, &PainelTiposBaixa::recebimentoBancoNovo,
                     [&](const NovoRecebimentoBanco& r) { banco.push_back(r); });
    painel.Abre(Transacao(), FiltroTipos::Todos);

    painel.DigitaValor(painel.Tipos().Procura(3), QStringLiteral("10,00"));
    EXPECT_EQ(painel.PainelAtual(), Painel::Cheque);
    ASSERT_EQ(cheque.size(), 1);
    // The signal carries the id of the stored row, not the kind code 3. The row is read after
    // DigitaValor, when it already has that id.
    EXPECT_EQ(cheque.at(0).at(0).toLongLong(), painel.Tipos().Linhas()[painel.Tipos().Procura(3)].idTransacaoTipoBaixa);
    // a changed amount is not a new cheque kind
    painel.DigitaValor(painel.Tipos().Procura(3), QStringLiteral("20,00"));
    EXPECT_EQ(cheque.size(), 1);

    painel.DigitaValor(painel.Tipos().Procura(2), QStringLiteral("30,00"));
    EXPECT_EQ(painel.PainelAtual(), Painel::Banco);
    ASSERT_EQ(banco.size(), 1u);
    // The transaction covers two titles, so no single title number can serve as the document.
    EXPECT_EQ(banco.at(0).documento, QStringLiteral("DIVERSOS"));
}

TEST_F(PainelTiposBaixaTeste, CancelamentoEmOutraMoedaAvisaEVoltaAZero)
{
    // Title 5002 moves to currency index 2 while the transaction stays in index 1. That mismatch
    // is what kind 4, the cancellation, refuses.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_indice = 2 WHERE sequencial_titulo_receber = 5002"));
    PainelTiposBaixa painel;
    painel.Abre(Transacao(), FiltroTipos::Todos);
    const int cancelamento = painel.Tipos().Procura(4);
    painel.DigitaValor(cancelamento, QStringLiteral("100,00"));
    ASSERT_EQ(dialogos_.Shown().size(), 1u);
    EXPECT_EQ(dialogos_.Shown()[0].type, platform::ui::mtError);
    EXPECT_EQ(dialogos_.Texts().at(0),
              QStringLiteral("Atenção! A moeda do cancelamento deve ser igual a moeda do(s) título(s) selecionado(s)!"));
    // Unlike a failed write, which leaves the typed amount on screen, this refusal puts the row
    // back to 0,00.
    EXPECT_EQ(painel.ValorMostrado(cancelamento), QStringLiteral("0,00"));
    EXPECT_EQ(Guardado(), QString());
}

TEST_F(PainelTiposBaixaTeste, OrdenadaPeloTituloAindaGravaNoTipoCerto)
{
    PainelTiposBaixa painel;
    painel.Abre(Transacao(), FiltroTipos::Todos);
    platform::db::DataSet& linhas = painel.Linhas();
    platform::ui::GridColumn& descricao = *painel.Grade()->Columns()[1];
    // The first click on the title sorts ascending, bringing Banco to the top; the second, below,
    // reverses the order and brings Dinheiro up.
    painel.Grade()->OnTitleClick(descricao);
    linhas.First();
    EXPECT_EQ(linhas.FieldByName("DESCRICAO")->AsString(), QStringLiteral("Banco"));
    painel.Grade()->OnTitleClick(descricao);
    linhas.First();
    EXPECT_EQ(linhas.FieldByName("DESCRICAO")->AsString(), QStringLiteral("Dinheiro"));

    // The grid is now in descending order, yet the index from Procura must still reach kind 3. The
    // expected "3=40.00" shows that the amount did not go to whichever row sits at that position
    // on screen. The dataset cursor must also end on the edited row, which the last check reads.
    painel.DigitaValor(painel.Tipos().Procura(3), QStringLiteral("40,00"));
    EXPECT_EQ(Guardado(), QStringLiteral("3=40.00"));
    EXPECT_EQ(linhas.FieldByName("DESCRICAO")->AsString(), QStringLiteral("Cheque"));
}

TEST_F(PainelTiposBaixaTeste, NenhumTipoSeAcrescentaNemSeApagaPelaGrade)
{
    PainelTiposBaixa painel;
    painel.Abre(Transacao(), FiltroTipos::Todos);
    // EAbort stops the insertion without a message, which is why the dialog list is still expected
    // to be empty at the end.
    EXPECT_THROW(painel.Linhas().Append(), platform::EAbort);
    QTest::keyClick(painel.Grade(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(painel.Grade()->Model()->rowCount(), 6);
    // the focus always lands on the amount
    painel.Grade()->SetSelectedIndex(0);
    EXPECT_EQ(painel.Grade()->SelectedIndex(), 2);
    EXPECT_TRUE(dialogos_.Shown().empty());
}

TEST_F(PainelTiposBaixaTeste, TrocoERetencaoChegamAoTipoGravado)
{
    // Added before the panel opens so that Abre loads kind 11 along with the others.
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                           "VALUES (11, 'Retenção', 'R', 1)"));
    PainelTiposBaixa painel;
    painel.Abre(Transacao(), FiltroTipos::Todos);
    const int cheque = painel.Tipos().Procura(3);
    painel.DigitaValor(cheque, QStringLiteral("120,00"));
    // The change is kept in its own column and is not taken off the amount: a cheque of 120,00
    // with 20,00 back is stored as 120.00/20.00.
    EXPECT_TRUE(painel.DigitaTroco(cheque, platform::Decimal::Parse(u"20.00")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor || '/' || valor_troco_cheque FROM korva_fin.transacao_tipo_baixa "
                                   "WHERE codigo_tipo_baixa = 3")),
              QStringLiteral("120.00/20.00"));

    const int retencao = painel.Tipos().Procura(11);
    // Stops the test here if kind 11 was not loaded, before a negative index is used below.
    ASSERT_GE(retencao, 0);
    // The amount comes first so that kind 11 has a stored row to receive the voucher details.
    painel.DigitaValor(retencao, QStringLiteral("10,00"));
    {
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_tipo_baixa"));
        EXPECT_FALSE(painel.DigitaRetencao(retencao, QStringLiteral("CR-9"), QDate(2024, 6, 3), QStringLiteral("F-1")));
    }
    ASSERT_EQ(dialogos_.Shown().size(), 1u);
    // concat_ws skips nulls, so three unset columns read as an empty string. Once filled they read
    // as CR-9|03/06/2024|F-1.
    const QString voucher = QStringLiteral(
        "SELECT concat_ws('|', numero_comprovante_retencao, to_char(data_pagamento, 'DD/MM/YYYY'), numero_fatura) "
        "FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 11");
    EXPECT_EQ(Valor(voucher), QString());
    EXPECT_TRUE(painel.DigitaRetencao(retencao, QStringLiteral("CR-9"), QDate(2024, 6, 3), QStringLiteral("F-1")));
    EXPECT_EQ(Valor(voucher), QStringLiteral("CR-9|03/06/2024|F-1"));
}

TEST_F(PainelTiposBaixaTeste, AvisoDeAdiantamentoSoComTipoQuePedeEAdiantamentoAbertoDoCliente)
{
    // Flags kind 1 to ask for the warning, then adds three credits that must not raise it: one
    // with an identification date, one of type I, and one for a different client code. The cast in
    // the first SELECT gives the NULL column a timestamp type for the whole UNION.
    Executa(QStringLiteral(R"SQL(
DELETE FROM korva_fin.credito_indefinido;
UPDATE korva_fin.tipo_baixa SET exibir_alerta_adiantamento = 1 WHERE codigo_tipo_baixa = 1;
INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, codigo_cliente, valor, data_identificacao,
                                          data_estorno)
SELECT 1, 'A', codigo_cliente, 10, DATE '2024-06-01', CAST(NULL AS timestamp) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001
UNION ALL
SELECT 2, 'I', codigo_cliente, 10, NULL, NULL FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001
UNION ALL
SELECT 3, 'A', codigo_cliente + 1000, 10, NULL, NULL FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001;
)SQL"));
    PainelTiposBaixa painel;
    QSignalSpy aviso(&painel, &PainelTiposBaixa::adiantamentosMudou);
    painel.Abre(Transacao(), FiltroTipos::Todos);

    // identified, unidentified or another client's: no warning
    painel.DigitaValor(painel.Tipos().Procura(1), QStringLiteral("10,00"));
    // The spy was connected before Abre, so a size of one means that opening sent nothing and only
    // the typed amount did.
    ASSERT_EQ(aviso.size(), 1);
    EXPECT_FALSE(aviso.last().at(0).toBool());

    Executa(QStringLiteral("INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, codigo_cliente, valor) "
                           "SELECT 4, 'A', codigo_cliente, 10 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5002"));
    // a kind that does not ask for it: no warning either, while cash has no row
    painel.DigitaValor(painel.Tipos().Procura(1), QString());
    // Clearing the cash amount just above matters: with kind 1 still holding a value, its flag
    // would count again and the cheque alone would not be tested.
    painel.DigitaValor(painel.Tipos().Procura(3), QStringLiteral("5,00"));
    EXPECT_FALSE(aviso.last().at(0).toBool());

    // Credit 4 is open and belongs to the client of title 5002. With the flagged kind back in use,
    // both conditions hold and the warning turns on.
    painel.DigitaValor(painel.Tipos().Procura(1), QStringLiteral("10,00"));
    EXPECT_TRUE(aviso.last().at(0).toBool());
}

TEST_F(PainelTiposBaixaTeste, SairDeBancoComValorPedeAGravacaoDoRecebimento)
{
    PainelTiposBaixa painel;
    painel.Abre(Transacao(), FiltroTipos::Todos);
    // Connected after Abre, so only the row changes made below are counted.
    QSignalSpy saindo(&painel, &PainelTiposBaixa::saindoDeBancoComValor);
    const int banco = painel.Tipos().Procura(2);
    painel.Seleciona(banco);
    painel.Seleciona(painel.Tipos().Procura(1));
    EXPECT_EQ(saindo.size(), 0);  // no amount: nothing to store

    // Typing also makes the bank row current, so selecting cash next counts as leaving it.
    painel.DigitaValor(banco, QStringLiteral("10,00"));
    painel.Seleciona(painel.Tipos().Procura(1));
    ASSERT_EQ(saindo.size(), 1);
    EXPECT_EQ(saindo.at(0).at(0).toLongLong(), painel.Tipos().Linhas()[banco].idTransacaoTipoBaixa);
}
