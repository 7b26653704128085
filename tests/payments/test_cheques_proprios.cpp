/*
 * Exercises the splitting of one payment into several own cheques, from the bare arithmetic up to
 * the bookings in the database. The first tests call the rule functions directly. The next group
 * builds the write-off dialog by hand on a prepared window, types cheque values, and reads the
 * resulting rows back from the session's temp_pag_cheques table, which the split, the grid and the
 * sum check share. The last group runs the dialog modally through its OK button and compares the
 * bank movements, title payments and title states. Its scripted answers must be queued before the
 * click that opens the dialog, because that click returns only after the dialog has closed.
 */
#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/ChequesProprios.h"
#include "src/payments/RegrasChequesProprios.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "src/payments/CancelamentoPagamento.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/payables/LiquidacaoPagamento.h"
#include "tests/support/FalhaInjetada.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include <memory>

namespace {

using korva::pagamento::ChequeRateado;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

// Expected amounts are written with a decimal point and held as exact decimals, so a difference of
// one cent counts. The texts typed by the clerk use the other form, with a dot for thousands and a
// comma for decimals.
Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

// Rounding comes before the test for zero: "0,001" becomes 0.00 and so counts as no value, just
// like "0", an empty text or letters. A half cent goes up, so 2.500,005 reads as 2500.01, and
// blanks around the number are ignored.
TEST(RegrasChequesProprios, ValorDigitadoFicaComDuasCasasENadaOuZeroNaoEValor)
{
    struct Caso {
        const char* texto;
        // An empty optional marks a text that must be read as no value at all, which is a
        // different result from a value of zero.
        std::optional<const char*> valor;
    } casos[] = {{"1.234,567", "1234.57"}, {"1000", "1000"}, {" 2.500,005 ", "2500.01"},
                 {"0", std::nullopt},      {"0,001", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}};
    for (const auto& c : casos) {
        const auto lido = korva::pagamento::LeValorCheque(QString::fromUtf8(c.texto));
        if (c.valor)
            EXPECT_EQ(lido, D(*c.valor)) << c.texto;
        else
            EXPECT_FALSE(lido) << c.texto;
    }
}

// 2500 in cheques of 1000 gives two full cheques and a last one of 500. Ids run down while
// document numbers run up, so sorting by id in descending order lists the cheques in number order.
TEST(RegrasChequesProprios, RateioNumeraDoMaiorIdParaOMenorEOUltimoLevaOResto)
{
    auto r = korva::pagamento::RateiaCheques(D("2500"), D("1000"), QStringLiteral("1001"));
    ASSERT_EQ(r.size(), 3u);
    const std::pair<int, const char*> esperado[] = {{3, "1001"}, {2, "1002"}, {1, "1003"}};
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].id, esperado[i].first);
        EXPECT_EQ(r[i].documento, QLatin1String(esperado[i].second));
    }
    EXPECT_EQ(r[0].valor, D("1000"));
    EXPECT_EQ(r[2].valor, D("500"));

    // An exact multiple must not leave an extra cheque of zero: 3000 / 1000 is three full cheques,
    // and the last one's remainder is a whole 1000.
    r = korva::pagamento::RateiaCheques(D("3000"), D("1000"), QStringLiteral("77"));
    ASSERT_EQ(r.size(), 3u);
    for (const ChequeRateado& c : r)
        EXPECT_EQ(c.valor, D("1000"));

    // A document that is no number goes unchanged on every cheque.
    r = korva::pagamento::RateiaCheques(D("100"), D("30"), QStringLiteral("-"));
    ASSERT_EQ(r.size(), 4u);
    for (const ChequeRateado& c : r)
        EXPECT_EQ(c.documento, QStringLiteral("-"));
    // Three cheques of 30 cover 90 of the 100, so the fourth carries the remaining 10.
    EXPECT_EQ(r.back().valor, D("10"));
}

// The first argument is the payment total, the second the value typed for one cheque. Below the
// total means a split, equal means a single cheque, and one cent above is already too much.
// Trailing zeros make no difference: 2500 and 2500.00 are equal.
TEST(RegrasChequesProprios, DecisaoESomaEmCentavosExatos)
{
    using korva::pagamento::DecisaoCheques;
    EXPECT_EQ(korva::pagamento::DecideCheques(D("2500"), D("1000")), DecisaoCheques::Rateio);
    EXPECT_EQ(korva::pagamento::DecideCheques(D("2500"), D("2500.00")), DecisaoCheques::UmCheque);
    EXPECT_EQ(korva::pagamento::DecideCheques(D("2500"), D("2500.01")), DecisaoCheques::ValorMaior);
    EXPECT_TRUE(korva::pagamento::SomaChequesConfere(D("2500.00"), D("2500")));
    EXPECT_FALSE(korva::pagamento::SomaChequesConfere(D("2500.00"), D("2499.99")));
    // The sum is passed as a number and formatted by the function, 2400 becoming 2.400,00, while
    // the payment total is passed as text that is already formatted and appears unchanged.
    EXPECT_EQ(korva::pagamento::MensagemSomaCheques(D("2400"), QStringLiteral("2.500,00")),
              QStringLiteral("A somatória dos Cheques 2.400,00 deve ser igual ao valor total do Pagamento 2.500,00 . Por Favor verifique!"));
}

// The fixed keys below are what the tests refer to. The closing UPDATE switches on payment by
// several cheques and takes effect only if a parameter row for company 1 already exists, since it
// inserts none.
const char* const kContas = R"SQL(
TRUNCATE korva_fin.tipo_baixa_conta_default, korva_fin.tipo_baixa_conta_corrente, korva_fin.historico_bancario,
         korva_fin.especie_movimento, korva_fin.transacao_pagamento CASCADE;
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 1, '1234', 'Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES (10, 1, 1, '12345', 'Conta Movimento', 'S', 1);
UPDATE korva_fin.parametros SET liquida_varios_cheques = 1 WHERE codigo_empresa = 1;
)SQL";

// The write-off dialog of the real window on one prepared title, with the
// own-cheque split attached as "&Baixar" attaches it.
class ChequesPropriosTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    // Lets the window prepare a transaction for title 1 as usual, but keeps it from running the
    // dialog modally. The dialog is then created here, so each test can drive it step by step
    // without a modal loop.
    void SetUp() override
    {
        JanelaPagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kContas));
        Titulo(1, QStringLiteral("2024-06-03"));
        auto& janela = Abre(QStringLiteral("1"));
        EntregaBaixa entrega;
        // Replacing this hook makes the click below return at once with the hand-over recorded,
        // instead of stopping inside a modal dialog.
        janela.AbreDialogoBaixa = [&](const EntregaBaixa& e) { entrega = e; };
        {
            // The inner block ends this script before the test body starts one of its own, so
            // dialogs shown during preparation do not appear among the texts a test checks.
            ScriptedDialogs dialogos;
            DigitaChave(1);
            janela.SpeedButton3->click();
        }
        // The value starts out unset by the click, so a number other than zero shows that the hook
        // ran and a transaction exists. A failure here is fatal and the test body is not run.
        ASSERT_NE(entrega.transacao, 0);
        if (!janela.Q_Pagamento_Titulo.Active())
            janela.Q_Pagamento_Titulo.Open();
        dialogo_.reset(platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Baixa>(janela, nullptr));
        korva::pagamento::LigaChequesProprios(*dialogo_, janela);
        auto& c = janela.Q_TransacaoPag;
        // The header may already be in an editing state after the click. Edit is called only from
        // Browse, and the field assignment below needs the dataset to be editable.
        if (c.State() == platform::db::DataSetState::Browse)
            c.Edit();
        c.FieldByName(QStringLiteral("DOCUMENTO"))->SetAsString(QStringLiteral("1001"));
        // The total that the split works on is the text of this label. It is set by hand to
        // 2.500,00, so the expected cheques do not depend on the value of the one prepared title.
        dialogo_->Label9->setText(QStringLiteral("2.500,00"));
        dialogo_->pnlQtdeValorCheque->setVisible(true);
    }

    void TearDown() override
    {
        // The dialog was created on the window and tied to it by the split, so it is destroyed
        // before the base fixture cleans up.
        dialogo_.reset();
        JanelaPagamentoFixture::TearDown();
    }

    // Setting the text alone does not count as leaving the edit, and it is the exit that reads the
    // value and splits. sendEvent delivers the event synchronously, so rows, labels and messages
    // are in place when this returns, and no real keyboard focus is needed.
    void DigitaValor(const QString& texto)
    {
        dialogo_->EdtValor->setText(texto);
        QFocusEvent saida(QEvent::FocusOut);
        QCoreApplication::sendEvent(dialogo_->EdtValor, &saida);
    }

    // Gives id:document:value for each cheque, highest id first, which is document order for a
    // fresh split. With no rows string_agg yields NULL, which reads as an empty string, so
    // comparing with QString() means that nothing was split.
    QString Linhas()
    {
        // The session's own rows, as the dialog sees them.
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(id_temp_pag_cheques || ':' || documento || ':' || valor, ' ' "
                                                "ORDER BY id_temp_pag_cheques DESC) FROM korva_fin.temp_pag_cheques"))
            .toString();
    }

    // The rows as the dialog's grid holds them.
    platform::db::DataSet& Grade()
    {
        // The grid is looked up by its object name among the dialog's children, so the name
        // "cxCheques" must stay as it is for these tests to reach it.
        auto* grade = dialogo_->findChild<platform::ui::DBGrid*>(QStringLiteral("cxCheques"));
        EXPECT_NE(grade, nullptr);
        return *grade->DataSource()->GetDataSet();
    }

    bool ColunaVencimentoVisivel()
    {
        auto* grade = dialogo_->findChild<platform::ui::DBGrid*>(QStringLiteral("cxCheques"));
        auto* coluna = grade->Columns().ColumnByFieldName(QStringLiteral("DATA_VENCIMENTO"));
        EXPECT_NE(coluna, nullptr);
        return coluna && coluna->Visible();
    }

    // The header as a pre-dated cheque for `vencimento`, to `nominal`.
    void PreDatado(const QDate& vencimento, const QString& nominal)
    {
        auto& c = janela_->Q_TransacaoPag;
        if (c.State() == platform::db::DataSetState::Browse)
            c.Edit();
        c.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
        c.FieldByName(QStringLiteral("NOMINAL"))->SetAsString(nominal);
        // The payee goes both into the field and into the edit, so the two agree whichever of them
        // is read.
        dialogo_->dbNominal->setText(nominal);
        // Ticked last, when the header already holds its due date and payee.
        dialogo_->CbDtVencimento->setChecked(true);
    }

    // Owned by the fixture and released in TearDown.
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa> dialogo_;
};

TEST_F(ChequesPropriosTest, ValorAbaixoDoTotalDivideEmChequesNumerados)
{
    ScriptedDialogs dialogos;
    DigitaValor(QStringLiteral("1000"));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    // isHidden tells whether this widget itself was hidden. isVisible would not do here, because
    // it is also false while the dialog around it has never been shown.
    EXPECT_FALSE(dialogo_->grpCheques->isHidden());
    EXPECT_EQ(dialogo_->lblQtdCheques->text(), QStringLiteral("3"));
    // Leaving the edit also rewrites the typed 1000 in full money format.
    EXPECT_EQ(dialogo_->EdtValor->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(Linhas(), QStringLiteral("3:1001:1000.00 2:1002:1000.00 1:1003:500.00"));
    // The cheques add up: "&OK" may go on.
    ASSERT_TRUE(dialogo_->ConfereTotalCheques);
    // This is the hook the OK button relies on, called directly here: 1000 + 1000 + 500 matches
    // the label's 2.500,00, so it returns true and shows nothing.
    EXPECT_TRUE(dialogo_->ConfereTotalCheques(*dialogo_));
}

// A cheque for the whole amount needs no split, so the group with the grid stays hidden and the
// table stays empty.
TEST_F(ChequesPropriosTest, ValorIgualAoTotalEUmChequeSemLinhas)
{
    ScriptedDialogs dialogos;
    DigitaValor(QStringLiteral("2.500,00"));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(dialogo_->grpCheques->isHidden());
    EXPECT_EQ(Linhas(), QString());
}

TEST_F(ChequesPropriosTest, ValorMaiorZeroOuTextoRecusadosSemDividir)
{
    const std::pair<const char*, const char*> casos[] = {
        {"3.000,00", korva::pagamento::kValorChequeMaior},
        {"0", korva::pagamento::kInformeValorCheque},
        {"abc", korva::pagamento::kInformeValorCheque},
    };
    for (const auto& [texto, mensagem] : casos) {
        // A new script for each case, so the list compared below holds exactly the one message
        // caused by this text.
        ScriptedDialogs dialogos;
        DigitaValor(QString::fromUtf8(texto));
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(mensagem)}) << texto;
        EXPECT_EQ(Linhas(), QString()) << texto;
    }
}

TEST_F(ChequesPropriosTest, ChequeAlteradoNaGradeFazASomaDivergir)
{
    {
        ScriptedDialogs dialogos;
        DigitaValor(QStringLiteral("1000"));
    }
    // A grid edit, as the grid posts it: the row reaches the table at once.
    korva::sql::Executa(QStringLiteral("UPDATE korva_fin.temp_pag_cheques SET valor = 900 WHERE id_temp_pag_cheques = 3"));
    ScriptedDialogs dialogos;
    EXPECT_FALSE(dialogo_->ConfereTotalCheques(*dialogo_));
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("A somatória dos Cheques 2.400,00 deve ser igual ao valor total do Pagamento 2.500,00 . Por Favor verifique!")});
}

// With the box ticked and no due date in the header, leaving the value edit gives one warning and
// writes no rows, although 1000 would otherwise be split.
TEST_F(ChequesPropriosTest, PreDatadoSemVencimentoAvisaENaoDivide)
{
    dialogo_->CbDtVencimento->setChecked(true);
    ScriptedDialogs dialogos;
    DigitaValor(QStringLiteral("1000"));
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(korva::pagamento::kInformeVencimentoPre)});
    EXPECT_EQ(Linhas(), QString());
}

// The split uses the rounded value, the same one shown in the edit. Two cheques of 1234.57 make
// 2469.14, which leaves 30.86 for the last, and the three add up to exactly 2500.00.
TEST_F(ChequesPropriosTest, ValorComTresCasasFicaComDuasEDivide)
{
    ScriptedDialogs dialogos;
    DigitaValor(QStringLiteral("1.234,567"));
    EXPECT_EQ(dialogo_->EdtValor->text(), QStringLiteral("1.234,57"));
    EXPECT_EQ(Linhas(), QStringLiteral("3:1001:1234.57 2:1002:1234.57 1:1003:30.86"));
    EXPECT_EQ(dialogo_->lblQtdCheques->text(), QStringLiteral("3"));
}

// A grid edit posted through the grid's dataset reaches the table at once;
// "&OK"'s check posts an edit still pending and counts it.
TEST_F(ChequesPropriosTest, EdicaoDaGradeGravaAoPostarEAConferenciaPostaAPendente)
{
    {
        ScriptedDialogs dialogos;
        DigitaValor(QStringLiteral("1000"));
    }
    auto& grade = Grade();
    ASSERT_TRUE(grade.Locate(QStringLiteral("ID_TEMP_PAG_CHEQUES"), 2));
    grade.Edit();
    grade.FieldByName(QStringLiteral("VALOR"))->SetAsDecimal(D("1100"));
    grade.FieldByName(QStringLiteral("DOCUMENTO"))->SetAsString(QStringLiteral("2002"));
    // Posting a row does not compare the sum. The rows now add up to 2600 and are stored all the
    // same; the total is only judged by the check behind OK.
    grade.Post();
    EXPECT_EQ(Linhas(), QStringLiteral("3:1001:1000.00 2:2002:1100.00 1:1003:500.00"));

    ASSERT_TRUE(grade.Locate(QStringLiteral("ID_TEMP_PAG_CHEQUES"), 1));
    grade.Edit();
    // Left unposted on purpose. With 400 the sum is 1000 + 1100 + 400 = 2500, while the stored 500
    // would give 2600, so the check can succeed only if it posts this edit first.
    grade.FieldByName(QStringLiteral("VALOR"))->SetAsDecimal(D("400"));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(dialogo_->ConfereTotalCheques(*dialogo_));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    // Back in Browse, so the check has posted the row and not merely read the pending value.
    EXPECT_EQ(grade.State(), platform::db::DataSetState::Browse);
    EXPECT_EQ(Linhas(), QStringLiteral("3:1001:1000.00 2:2002:1100.00 1:1003:400.00"));

    // A pending edit that breaks the sum is posted and refused by the check.
    ASSERT_TRUE(grade.Locate(QStringLiteral("ID_TEMP_PAG_CHEQUES"), 3));
    grade.Edit();
    grade.FieldByName(QStringLiteral("VALOR"))->SetAsDecimal(D("900"));
    // The sum is now 900 + 1100 + 400 = 2400. The refusal does not roll the edit back: the 900
    // stays in the table, as the rows compared below show.
    EXPECT_FALSE(dialogo_->ConfereTotalCheques(*dialogo_));
    EXPECT_EQ(dialogos->Texts().last(),
              QStringLiteral("A somatória dos Cheques 2.400,00 deve ser igual ao valor total do Pagamento 2.500,00 . Por Favor verifique!"));
    EXPECT_EQ(Linhas(), QStringLiteral("3:1001:900.00 2:2002:1100.00 1:1003:400.00"));
}

// Pre-dated: every cheque of the split carries the header's due date and
// payee, the due-date column shows only while the box is ticked, and a row
// left without a due date is refused on post and by "&OK"'s check.
TEST_F(ChequesPropriosTest, PreDatadoLevaVencimentoENominalERecusaLinhaSemVencimento)
{
    {
        ScriptedDialogs dialogos;
        DigitaValor(QStringLiteral("2.500,00"));
    }
    // The box is not ticked yet, so the column has to be hidden.
    EXPECT_FALSE(ColunaVencimentoVisivel());
    PreDatado(QDate(2024, 7, 15), QStringLiteral("Fazenda Boa Vista"));
    {
        ScriptedDialogs dialogos;
        DigitaValor(QStringLiteral("1000"));
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(ColunaVencimentoVisivel());
    // Joining text with a NULL gives NULL, and string_agg skips it, so a cheque lacking its payee
    // or due date would be missing from this list altogether. Finding all three ids proves that
    // both were filled in.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(id_temp_pag_cheques || ':' || nominal || ':' || "
                                               "to_char(data_vencimento, 'DD/MM/YYYY'), ' ' ORDER BY id_temp_pag_cheques) "
                                               "FROM korva_fin.temp_pag_cheques"))
                  .toString(),
              QStringLiteral("1:Fazenda Boa Vista:15/07/2024 2:Fazenda Boa Vista:15/07/2024 3:Fazenda Boa Vista:15/07/2024"));

    const QString semVencimento = QString::fromUtf8(korva::pagamento::kVencimentoPreNaoInformado);
    // Pins the wording itself; the comparisons below use the constant and would follow any change
    // made to it.
    ASSERT_EQ(semVencimento, QStringLiteral("Atenção! Data de vencimento do Cheque Pré não informada!"));
    auto& grade = Grade();
    ASSERT_TRUE(grade.Locate(QStringLiteral("ID_TEMP_PAG_CHEQUES"), 2));
    {
        ScriptedDialogs dialogos;
        grade.Edit();
        grade.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Clear();
        // The refusal shows its message and then aborts the post, so the row is still being edited
        // afterwards and nothing has been written.
        EXPECT_THROW(grade.Post(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{semVencimento});
        // Drops the refused change, so that the edit further down starts again from the stored row
        // with its due date.
        grade.Cancel();
    }
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.temp_pag_cheques WHERE data_vencimento IS NULL"))
                  .toInt(),
              0);

    // Without the box the same edit posts; ticked again, "&OK"'s check refuses it.
    dialogo_->CbDtVencimento->setChecked(false);
    grade.Edit();
    grade.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Clear();
    grade.Post();
    dialogo_->CbDtVencimento->setChecked(true);
    ScriptedDialogs dialogos;
    // The values were not touched and still add up to 2500, so the missing due date is the sole
    // reason for this refusal.
    EXPECT_FALSE(dialogo_->ConfereTotalCheques(*dialogo_));
    EXPECT_EQ(dialogos->Texts(), QStringList{semVencimento});
}

// Account 12345, history 1 on the debit species 1 (the species may be
// changed, e.g. to the company cheque "CHE"), several cheques allowed, and
// nothing settled yet.
const char* const kContasBaixa = R"SQL(
TRUNCATE korva_fin.tipo_baixa_conta_default, korva_fin.tipo_baixa_conta_corrente, korva_fin.historico_bancario,
         korva_fin.especie_movimento, korva_fin.transacao_pagamento, korva_fin.transacao_titulo_pagar,
         korva_fin.pagamento_titulo, korva_fin.transacao_pagar_efetuada CASCADE;
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 1, '1234', 'Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES (10, 1, 1, '12345', 'Conta Movimento', 'S', 1);
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo)
VALUES (1, 'Débito', 'D'), ('CHE', 'Cheque da empresa', 'D');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie, gera_credito_indefinido)
VALUES (1, 'Pagamento a fornecedor', 1, 1, 0);
UPDATE korva_fin.parametros SET liquida_varios_cheques = 1 WHERE codigo_empresa = 1;
)SQL";

// Types `texto` over an edit of the dialog and leaves it with Tab, as the
// clerk does.
void DigitaESai(QLineEdit* edit, const QString& texto)
{
    // Selecting everything first makes the keys replace the old text instead of adding to it.
    // Typed keys also raise the edit's user-input signals, which setText does not.
    edit->selectAll();
    QTest::keyClicks(edit, texto);
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &saida);
}

// "&OK" of the real modal write-off dialog on titles 1 (1.500,00) and 2
// (1.000,00), paid from account 12345 with document 1001 to "Fazenda Boa
// Vista" by company cheque (species "CHE" typed over the history's), after
// typing each of `valores` in "Valor Cheque"; a settlement that goes
// through asks whether to print the cheques (no).
class ChequesPropriosBaixaTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    // The two titles together make the 2.500,00 that the tests split. The third argument overrides
    // the value of title 1; title 2 keeps the fixture's default.
    void SetUp() override
    {
        JanelaPagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kContasBaixa));
        Titulo(1, QStringLiteral("2024-06-03"), QStringLiteral("valor = 1500"));
        Titulo(2, QStringLiteral("2024-06-03"));
    }

    // Runs one whole settlement and leaves what the dialog showed in the members below. Pass false
    // for `liquida` when the settlement is meant to fail: the print question then never comes and
    // must not have an answer waiting.
    void Paga(const QStringList& valores, bool liquida = true)
    {
        auto& janela = Abre(QStringLiteral("1"));
        // This is only queued here and runs inside the click at the end, while the dialog is open.
        // The captured references are still valid then, because Paga has not returned.
        dialogos_->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            auto& c = janela.Q_TransacaoPag;
            c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
            d.dbHistBanc->setText(QStringLiteral("1"));
            // The history's exit brings its own species, so it has to run before "CHE" is typed;
            // the other way round, the history could replace the typed species.
            d.dbHistBancExit(d.dbHistBanc);
            c.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(QStringLiteral("12345"));
            d.dbNumeroConta->setText(QStringLiteral("12345"));
            d.dbNumeroContaExit(d.dbNumeroConta);
            c.FieldByName(QStringLiteral("DOCUMENTO"))->SetAsString(QStringLiteral("1001"));
            c.FieldByName(QStringLiteral("NOMINAL"))->SetAsString(QStringLiteral("Fazenda Boa Vista"));
            d.dbNominal->setText(QStringLiteral("Fazenda Boa Vista"));
            // Read while the dialog is open, since the tests look at it after the dialog has
            // closed.
            total_ = d.Label9->text();
            DigitaESai(d.dbEspMov, QStringLiteral("CHE"));
            especie_ = c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString();
            valorChequeOferecido_ = !d.pnlQtdeValorCheque->isHidden() && !d.EdtValor->isHidden();
            // Each value is entered and left in turn, so a later one acts on the state left by the
            // earlier one. An empty list leaves the offered value untouched.
            for (const QString& valor : valores) {
                d.EdtValor->setText(valor);
                QFocusEvent saida(QEvent::FocusOut);
                QCoreApplication::sendEvent(d.EdtValor, &saida);
            }
            emCheques_ = !d.grpCheques->isHidden();
            d.B_OK->click();
            // A failed settlement leaves the dialog open; the clerk then leaves it.
            abertoAposOk_ = d.GetModalResult() == platform::ui::mrNone;
            return abertoAposOk_ ? platform::ui::mrCancel : d.GetModalResult();
        });
        dialogos_->Answer(platform::ui::mrYes);  // "Confirma baixa do título!"
        if (liquida)
            dialogos_->Answer(platform::ui::mrNo);  // "Deseja imprimir o Cheque?"
        DigitaChave(1);
        DigitaChave(2);
        janela.SpeedButton3->click();
    }

    // coalesce keeps a movement without a payee in the list; without it the joined text would be
    // NULL and the row would silently drop out.
    QString Movimentos()
    {
        return Valor(QStringLiteral("SELECT string_agg(especie || ':' || documento || ':' || valor || ':' || coalesce(nominal, ''), "
                                    "' ' ORDER BY documento) FROM korva_fin.movimento_bancario"));
    }

    // Which movement paid how much of which title.
    QString Pagamentos()
    {
        return Valor(QStringLiteral("SELECT string_agg(m.documento || '>' || p.sequencial_titulo_pagar || ':' || p.valor_pago, ' ' "
                                    "ORDER BY m.documento, p.sequencial_titulo_pagar) FROM korva_fin.pagamento_titulo p "
                                    "JOIN korva_fin.movimento_bancario m USING (sequencial_movimento_bancario)"));
    }

    // Gives title:paid value:settled for each title, where settled means that a write-off date is
    // set. A title with a part payment therefore reads like 1:1000.00:false.
    QString Titulos()
    {
        return Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_pagar || ':' || coalesce(valor_pago, 0) || ':' || "
                                    "(data_baixa IS NOT NULL), ' ' ORDER BY sequencial_titulo_pagar) FROM korva_fin.titulo_pagar"));
    }

    // A member, not a local of Paga, so the tests can still read the messages after the settlement
    // has ended.
    ScriptedDialogs dialogos_;
    QString total_;
    bool emCheques_ = false;
    bool abertoAposOk_ = false;
    QString especie_;
    bool valorChequeOferecido_ = false;
};

// The species typed over the history's is the company cheque: "Valor Cheque"
// is offered with the payment's total, one cheque.
TEST_F(ChequesPropriosBaixaTest, EspecieCheDigitadaOfereceValorCheque)
{
    Paga({});
    EXPECT_EQ(especie_, QStringLiteral("CHE"));
    EXPECT_TRUE(valorChequeOferecido_);
    EXPECT_FALSE(emCheques_);
    EXPECT_TRUE(dialogos_->Texts().contains(QStringLiteral("Deseja imprimir o Cheque?")))
        << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    // One movement of the whole, booked under the company cheque species.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_especie_movimento || ':' || documento || ':' || valor, ' ') "
                                   "FROM korva_fin.movimento_bancario")),
              QStringLiteral("CHE:1001:2500.00"));
    EXPECT_EQ(Titulos(), QStringLiteral("1:1500.00:true 2:1000.00:true"));
}

// With neither species nor history, the account's exit takes the company
// cheque as the species and offers "Valor Cheque" with the total; without a
// species "CHE" both stay empty and nothing is offered.
TEST_F(ChequesPropriosBaixaTest, ContaSemEspecieTrazChequeComoPadrao)
{
    struct Caso {
        bool comCheque;
        const char* especie;
        bool oferecido;
        const char* valor;
    };
    // The order matters: the second case deletes the species "CHE", which the first one needs.
    for (const Caso& caso : {Caso{true, "CHE", true, "2.500,00"}, Caso{false, "", false, nullptr}}) {
        SCOPED_TRACE(caso.comCheque ? "com CHE" : "sem CHE");
        if (!caso.comCheque)
            Executa(QStringLiteral("DELETE FROM korva_fin.especie_movimento WHERE codigo_especie_movimento = 'CHE'"));
        auto& janela = Abre(QStringLiteral("1"));
        QString especie, rotulo, valor;
        // Starts as the opposite of what is expected, so the comparison fails if the dialog never
        // opens and the callback does not run.
        bool oferecido = !caso.oferecido;
        dialogos_->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
            auto& c = janela.Q_TransacaoPag;
            // Makes sure that a species found after the account's exit was put there by that exit.
            EXPECT_TRUE(c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString().isEmpty());
            DigitaESai(d.dbNumeroConta, QStringLiteral("12345"));
            especie = c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString();
            oferecido = !d.pnlQtdeValorCheque->isHidden();
            if (auto* r = d.findChild<QLabel*>(QStringLiteral("LabelValorCheque")))
                rotulo = r->text();
            valor = d.EdtValor->text();
            // Cancelling books nothing, so both titles are still open for the second case.
            return platform::ui::mrCancel;
        });
        DigitaChave(1);
        DigitaChave(2);
        janela.SpeedButton3->click();
        EXPECT_EQ(especie, QString::fromLatin1(caso.especie));
        EXPECT_EQ(oferecido, caso.oferecido);
        EXPECT_EQ(rotulo, QStringLiteral("Valor Cheque"));
        if (caso.valor)
            EXPECT_EQ(valor, QString::fromLatin1(caso.valor));
        EXPECT_TRUE(dialogos_->Failures().isEmpty()) << dialogos_->Failures().join(QLatin1Char('\n')).toStdString();
        // Closes this window so the next case opens a fresh one. The pointer is cleared so that
        // the fixture does not keep the address of a deleted window; the local reference must not
        // be used after this.
        delete janela_;
        janela_ = nullptr;
    }
}

// A split of three cheques is what the settlement books: one cheque movement
// per cheque with its value, number and payee; the titles paid by them in
// order, title 1 by the first two, title 2 by the last two.
TEST_F(ChequesPropriosBaixaTest, OkComTresChequesLancaUmMovimentoPorCheque)
{
    Paga({QStringLiteral("1000")});
    EXPECT_EQ(total_, QStringLiteral("2.500,00"));
    EXPECT_TRUE(emCheques_);
    EXPECT_FALSE(abertoAposOk_);
    EXPECT_EQ(Movimentos(), QStringLiteral("CHE:1001:1000.00:Fazenda Boa Vista CHE:1002:1000.00:Fazenda Boa Vista "
                                           "CHE:1003:500.00:Fazenda Boa Vista"))
        << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    // Title 1 needs 1500: all of cheque 1001 and 500 of 1002. Title 2 needs 1000: the other 500 of
    // 1002 and all of 1003. Cheque 1002 therefore appears twice, and three cheques make four
    // payment rows.
    EXPECT_EQ(Pagamentos(), QStringLiteral("1001>1:1000.00 1002>1:500.00 1002>2:500.00 1003>2:500.00"));
    EXPECT_EQ(Titulos(), QStringLiteral("1:1500.00:true 2:1000.00:true"));
    // The print list of the settlement: the three cheques in number order.
    const qint64 transacao = Valor(QStringLiteral("SELECT max(id_transacao_pagamento) FROM korva_fin.transacao_pagar_efetuada")).toLongLong();
    QStringList impressos;
    for (const auto& m : korva::registros::pagar::MovimentosChequeTransacao(transacao))
        impressos << m.documento;
    EXPECT_EQ(impressos, (QStringList{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003")}));
}

// The cheques of a split are payments of their own in the paid titles: the
// second cheque lists both titles it paid a part of, and cancelling title 1
// there leaves the cheque at title 2's part and title 1 open by that part.
TEST_F(ChequesPropriosBaixaTest, ChequesDoRateioSeCancelamUmAUmNosTitulosPagos)
{
    Paga({QStringLiteral("1000")});
    // The rest relies on the split having been booked, so the test stops here if there are not
    // exactly three movements.
    ASSERT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario")), QStringLiteral("3"));
    Executa(QStringLiteral("INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES ('POSTGRES', 1)"));
    // The window used for paying is replaced by a new one, opened after the bookings and the
    // user's cancel flag are in the database.
    delete janela_;
    janela_ = nullptr;
    auto& janela = Abre(QStringLiteral("1"));
    janela.PageControl1->setCurrentWidget(janela.TabSheet2);
    janela.PageControl1Change();
    auto& aba = *janela.TitulosPagos;
    ASSERT_TRUE(aba.Q_Cheque.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("1002")));
    // Called explicitly so that the list of titles belongs to cheque 1002 before it is counted and
    // searched.
    aba.Q_ChequeAfterScroll();
    EXPECT_EQ(aba.Q_Titulo.RecordCount(), 2);
    ASSERT_TRUE(aba.Q_Titulo.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
    int justificativas = 0;
    // Stands in for the question about the reason. Returning true lets the cancellation go on, and
    // the counter shows that it was asked exactly once for the one title cancelled.
    aba.JustificaCancelamentoCheque = [&justificativas](platform::db::Transaction&, const korva::pagamento::LinhaPagamento&) {
        ++justificativas;
        return true;
    };
    ScriptedDialogs dialogos;
    aba.SpeedButton4->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(justificativas, 1);
    // Only the 500 that cheque 1002 paid on title 1 is taken back, so the cheque drops from 1000
    // to 500 and its neighbours keep their values.
    EXPECT_EQ(Movimentos(), QStringLiteral("CHE:1001:1000.00:Fazenda Boa Vista CHE:1002:500.00:Fazenda Boa Vista "
                                           "CHE:1003:500.00:Fazenda Boa Vista"));
    // Title 1 goes from 1500 to 1000 paid and loses its write-off date, while title 2 stays fully
    // settled.
    EXPECT_EQ(Titulos(), QStringLiteral("1:1000.00:false 2:1000.00:true"));
}

// Value back at the total: one payment for the whole, as without a split; the
// rows of the earlier split stay unused.
TEST_F(ChequesPropriosBaixaTest, OkSemRateioLancaUmMovimentoDoTotal)
{
    // The first value creates three cheque rows, the second returns to a single cheque. The
    // settlement must follow the current choice and not the rows that were created before.
    Paga({QStringLiteral("1000"), QStringLiteral("2.500,00")});
    EXPECT_FALSE(emCheques_);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) || ':' || sum(valor) || ':' || min(documento) FROM korva_fin.movimento_bancario")),
              QStringLiteral("1:2500.00:1001"))
        << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Pagamentos(), QStringLiteral("1001>1:1500.00 1001>2:1000.00"));
    EXPECT_EQ(Titulos(), QStringLiteral("1:1500.00:true 2:1000.00:true"));
}

// A refusal while the second cheque's payments are written undoes the whole
// settlement: no movement, no payment, the titles open, the error shown.
TEST_F(ChequesPropriosBaixaTest, FalhaNoSegundoChequeNaoGravaNada)
{
    // The payment rows are written in the order 1001 on title 1, 1002 on title 1, 1002 on title 2,
    // so the third row fails when the first cheque is complete and the second half done. The
    // failure has to be set up before Paga starts.
    korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.pagamento_titulo"),
                                     korva::test::NaEnesimaLinha(3));
    Paga({QStringLiteral("1000")}, false);
    EXPECT_TRUE(abertoAposOk_);
    // Exactly one message carries the injected error, so it reaches the clerk and is not shown
    // twice.
    EXPECT_EQ(dialogos_->Texts().filter(falha.Mensagem()).size(), 1) << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_titulo")), QStringLiteral("0"));
    EXPECT_EQ(Titulos(), QStringLiteral("1:0:false 2:0:false"));
}

}  // namespace
