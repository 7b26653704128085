/*
 * Tests how undefined bank credits are identified by titles, cheques and returns, from the SQL
 * functions up to the windows, on one seeded set of eight credits. The fixtures build on each
 * other: seeded credits, then either the list window or the detail window over one credit, then a
 * title with fine and interest. The windows are modal, so a test first queues handlers and answers
 * and then triggers the action that opens them. Outcomes are read from the database and from the
 * texts shown; injected failures and a second session cover rollback and locking.
 */
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/SQLIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoCreditoDetalhe.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"
#include "tests/platform/report/PdfText.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/ClausulaIn.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/settlement/CreditoUnico.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe_Devolucao.h"
#include "src/settlement/U_Identificacao_Credito_Cheque.h"
#include "src/settlement/U_Identificacao_Credito_Titulo.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/settlement/RegrasIdentificacaoTitulo.h"
#include "src/settlement/RelatoriosIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoTitulo.h"
#include "src/settlement/U_DataMovimentoCheque.h"
#include "src/settlement/U_Identificacao_Credito.h"
#include "src/settlement/U_Rel_Identificacao_credito.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QToolButton>

#include <functional>
#include <map>

using namespace korva::liquidacao::credito;
using platform::Decimal;

namespace {

// Company 1, account 10, bank kind 2. Credits (movement = 9000 + credit):
// 1 pending 100.00 with nothing linked; 2 pending 300.00 with a 50.00 title
// receipt and a 20.00 return; 3 identified 80.00; 4 reversed 40.00; 5 pending
// with a linked cheque; 6 on account 13; 7 without a settlement kind (never
// listed); 8 on 01/04/2024, outside the period.
const char* const kCreditos = R"SQL(
TRUNCATE korva_fin.credito_indefinido, korva_fin.credito_identificado, korva_fin.credito_identificado_cheque,
         korva_fin.credito_identificado_devolucao, korva_fin.movimento_bancario, korva_fin.recebimento_titulo, korva_fin.cheque_pre,
         korva_fin.movimento_cheque_pre,
         korva_fin.tipo_baixa, korva_fin.especie_movimento CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'Banco', 'B', 1);
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES (5, 'Depósito', 'C'), (6, 'Tarifa', 'D');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          gera_credito_indefinido, transferencia, codigo_empenho, codigo_objeto_custo)
     VALUES (30, 'Recebimento', 5, 0, 0, '3101', 7), (31, 'Tarifa', 6, 0, 0, NULL, NULL),
            (32, 'Indefinido', 5, 1, 0, NULL, NULL), (34, 'Transferência', 5, 0, 1, NULL, NULL);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, codigo_empresa)
     SELECT 9000 + n, CASE WHEN n = 6 THEN 13 ELSE 10 END,
            CASE WHEN n = 8 THEN DATE '2024-04-01' WHEN n = 1 THEN DATE '2024-05-01' ELSE DATE '2024-05-10' END,
            100, 30, 1 FROM generate_series(1, 8) n;
INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, sequencial_movimento_bancario, valor,
                                          codigo_tipo_baixa, origem, data_identificacao, usuario_estorno, data_estorno)
     VALUES (1, 'I', 9001, 100.00, 2, 'M', NULL, NULL, NULL),
            (2, 'I', 9002, 300.00, 2, 'R', NULL, NULL, NULL),
            (3, 'I', 9003, 80.00, 2, 'M', TIMESTAMP '2024-05-09 00:00:00', NULL, NULL),
            (4, 'I', 9004, 40.00, 2, 'M', NULL, 'ANA', TIMESTAMP '2024-05-08 09:00:00'),
            (5, 'I', 9005, 60.00, 2, 'M', NULL, NULL, NULL),
            (6, 'I', 9006, 10.00, 2, 'M', NULL, NULL, NULL),
            (7, 'I', 9007, 10.00, NULL, 'M', NULL, NULL, NULL),
            (8, 'I', 9008, 10.00, 2, 'M', NULL, NULL, NULL);
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
                                          sequencial_movimento_bancario, valor_liquido) VALUES (700, 1, 9002, 50.00);
INSERT INTO korva_fin.credito_identificado VALUES (1, 2, 700);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor, origem)
     VALUES (9100, 10, DATE '2024-05-10', 20.00, 'R');
INSERT INTO korva_fin.credito_identificado_devolucao VALUES (1, 2, 9100);
INSERT INTO korva_fin.credito_identificado_cheque VALUES (1, 5, 55, 60.00);
)SQL";

// Seeds the credits again before each test, so a test may change or delete them freely. The tests
// count on the fixed keys, such as movement 9000 + credit.
class IdentificacaoCreditoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        // The base fixture runs first: the seed puts its movements on accounts 10 and 13 of
        // company 1, which it does not create itself.
        TituloReceberFixture::SetUp();
        Executa(QString::fromUtf8(kCreditos));
    }

    // Runs the list's query for company 1 from 01/05 to 10/05/2024 and returns the keys in
    // ascending order, so the tests compare which credits came and not how they were sorted. For
    // conta and chave the value 0 means no restriction.
    std::vector<qint64> Chaves(const CaixasSituacao& caixas, qint64 conta = 0, qint64 chave = 0)
    {
        sql::FiltroCreditos f{1, conta, QDate(2024, 5, 1), QDate(2024, 5, 10), chave, caixas};
        std::vector<qint64> chaves;
        for (const auto& c : sql::ConsultaCreditos(f))
            chaves.push_back(c.id);
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }
};

TEST_F(IdentificacaoCreditoTeste, AsSeteCombinacoesDasCaixasDaoOsCreditosCertos)
{
    struct Caso {
        CaixasSituacao caixas;
        std::vector<qint64> chaves;
    };
    // Credits 1, 2, 5 and 6 are pending, 3 is identified and 4 reversed; each combination gives
    // the union of its situations. Credit 7 is absent for want of a settlement kind and 8 because
    // of its date. The combination with no box checked is not tried here; the window turns another
    // box on when the last one is cleared.
    const Caso casos[] = {
        {{true, false, false}, {1, 2, 5, 6}}, {{false, true, false}, {3}},       {{false, false, true}, {4}},
        {{true, true, false}, {1, 2, 3, 5, 6}}, {{true, false, true}, {1, 2, 4, 5, 6}}, {{false, true, true}, {3, 4}},
        {{true, true, true}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Chaves(c.caixas), c.chaves) << c.caixas.pendentes << c.caixas.identificados << c.caixas.estornados;
}

TEST_F(IdentificacaoCreditoTeste, ContaChaveESomasIdentificadas)
{
    // Restricting to account 10 drops credit 6, whose movement is on account 13.
    EXPECT_EQ(Chaves({true, true, true}, 10), (std::vector<qint64>{1, 2, 3, 4, 5}));
    // The key narrows the result further but does not replace the other conditions: the situation
    // still has to match, as the next check shows with the identified credit 3.
    EXPECT_EQ(Chaves({true, false, false}, 10, 2), (std::vector<qint64>{2}));
    // Only pending: the one-credit open finds nothing for an identified credit.
    EXPECT_TRUE(Chaves({true, false, false}, 10, 3).empty());

    sql::FiltroCreditos f{1, 10, QDate(2024, 5, 1), QDate(2024, 5, 10), 0, {true, true, true}};
    const auto lista = sql::ConsultaCreditos(f);
    const auto dois = std::find_if(lista.begin(), lista.end(), [](const auto& c) { return c.id == 2; });
    // ASSERT ends the test before the end iterator would be dereferenced. The credit is searched
    // by its key because the order of the list is not assumed.
    ASSERT_NE(dois, lista.end());
    EXPECT_EQ(dois->totalTitulos, Decimal::Parse(u"50.00"));
    EXPECT_EQ(dois->totalDevolucoes, Decimal::Parse(u"20.00"));
    // With no cheque linked the total is absent, not zero, although the pending value is still
    // calculated.
    EXPECT_FALSE(dois->totalCheques.has_value());
    // 300.00 less the title's 50.00 and the return's 20.00 leaves 230.00.
    EXPECT_EQ(dois->pendente, Decimal::Parse(u"230.00"));
    // Origin code R is shown as Recebimento; code M of credit 1 below is shown as Manual.
    EXPECT_EQ(dois->descricaoOrigem, QStringLiteral("Recebimento"));
    const auto um = std::find_if(lista.begin(), lista.end(), [](const auto& c) { return c.id == 1; });
    EXPECT_EQ(um->pendente, Decimal::Parse(u"100.00"));
    EXPECT_EQ(um->descricaoOrigem, QStringLiteral("Manual"));
    EXPECT_EQ(um->situacao, Situacao::Pendente);
}

// A reversal while another clerk identifies the credit: here waits for the
// credit and, once the other commits, finds it linked and reverses nothing.
TEST_F(IdentificacaoCreditoTeste, EstornoEnquantoOutroIdentificaNaoEstorna)
{
    // True before the other session starts, so the refusal further down comes from looking again
    // once the lock is granted and not from how the credit stood at first.
    ASSERT_TRUE(sql::CreditoSemVinculo(1));
    korva::test::SessaoConcorrente outro;
    // The other session locks credit 1, writes a receipt and links it, but keeps its transaction
    // open. Until it commits, a plain read here would still find the credit without links.
    outro.Executa("BEGIN; SELECT 1 FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 1 FOR UPDATE;"
                  "INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,"
                  " sequencial_movimento_bancario, valor_liquido) VALUES (99001, 5001, 9001, 10);"
                  "INSERT INTO korva_fin.credito_identificado VALUES (99001, 1, 99001)");
    // The COMMIT is sent once this connection is seen waiting, which fixes the order without any
    // pause: Estorna blocks, the other commits, Estorna goes on and finds the link. It has to be
    // arranged beforehand, because Estorna does not return while it waits.
    outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
    EXPECT_FALSE(sql::Estorna(1, true));
    // An empty text means that the other session's statements ran without an error; otherwise the
    // refusal above might have had another cause.
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the reversal did not wait for the credit";
    EXPECT_EQ(Valor("SELECT coalesce(usuario_estorno, '-') FROM korva_fin.credito_indefinido"
                    " WHERE sequencial_credito_indefinido = 1"),
              "-");
}

TEST_F(IdentificacaoCreditoTeste, EstornoSoDePendenteSemVinculoEComDireito)
{
    EXPECT_FALSE(sql::CreditoSemVinculo(2));  // a title receipt is linked
    EXPECT_TRUE(sql::CreditoSemVinculo(1));
    EXPECT_FALSE(sql::CreditoSemVinculo(5));  // a cheque is linked

    // The second argument is the user's right to reverse. Without it nothing changes, and the
    // count below stays at 1, the reversal that credit 4 has in the seed.
    EXPECT_FALSE(sql::Estorna(1, false));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido WHERE usuario_estorno IS NOT NULL"), "1");
    EXPECT_FALSE(sql::Estorna(5, true));  // linked since the button was drawn
    EXPECT_FALSE(sql::Estorna(3, true));  // identified
    // The same credit, now with the right, and accepted because nothing is linked. Repeating it
    // further down is refused, since a reversed credit is no longer pending.
    EXPECT_TRUE(sql::Estorna(1, true));
    EXPECT_FALSE(Valor("SELECT usuario_estorno FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 1")
                     .isEmpty());
    EXPECT_FALSE(sql::Estorna(1, true));  // already reversed

    EXPECT_FALSE(sql::DesfazEstorno(4, false));
    EXPECT_FALSE(sql::DesfazEstorno(2, true));  // was never reversed
    EXPECT_TRUE(sql::DesfazEstorno(4, true));
    // Undoing a reversal clears the user but keeps a date: data_estorno moves on from the seeded
    // 08/05/2024 09:00 to the moment of the undoing. Whether a credit counts as reversed can
    // therefore not be told from the date.
    EXPECT_EQ(Valor("SELECT usuario_estorno IS NULL AND data_estorno > TIMESTAMP '2024-05-08 09:00:00'"
                    "  FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 4"),
              "t");
}

TEST_F(IdentificacaoCreditoTeste, HistoricoEEspecieDoNovoCredito)
{
    struct Caso {
        std::optional<qint64> historico;
        std::optional<QString> recusa;
    };
    // History 30 is an ordinary credit and passes. 31 is a debit, 99 does not exist and the empty
    // one was not given; these three get the same refusal. 32 makes undefined credits on its own
    // and 34 is a transfer, each with a message of its own.
    const Caso casos[] = {{30, std::nullopt}, {31, kHistoricoDebito}, {99, kHistoricoDebito},
                          {std::nullopt, kHistoricoDebito}, {32, kHistoricoGeraCredito}, {34, kHistoricoTransferencia}};
    for (const auto& c : casos) {
        // Species 5 is a credit species, so in these cases the history alone decides. The case
        // after the loop turns it round: the good history 30 with the debit species 6.
        CreditoAGravar g{true, "I", "", false, sql::LeHistorico(c.historico), sql::TipoEspecie("5")};
        EXPECT_EQ(RecusaAoGravar(g), c.recusa) << c.historico.value_or(-1);
    }
    CreditoAGravar debito{true, "I", "", false, sql::LeHistorico(30), sql::TipoEspecie("6")};
    EXPECT_EQ(RecusaAoGravar(debito), kEspecieDebito);
}

TEST_F(IdentificacaoCreditoTeste, MovimentoDeDevolucaoPeloGateway)
{
    // The data of the return as the detail window would pass it: account, company, date, history,
    // species, document and amount.
    const sql::DevolucaoCredito d{10, 1, QDate(2024, 5, 10), 30, QStringLiteral("5"), QStringLiteral("DV1"),
                                  Decimal::Parse(u"25.00")};
    {
        // The function writes in the transaction that the caller hands in and leaves the commit to
        // the caller, so a credit can be saved together with its return movement.
        platform::db::Transaction t(Data_Base());
        const qint64 chave = sql::GeraMovimentoDevolucao(t, d);
        t.Commit();
        // Part of the row was not passed in: commitment 3101 and cost object 7 come from history
        // 30, while origin B and the complement are set by the function itself.
        EXPECT_EQ(Valor(QStringLiteral("SELECT origem || '|' || valor || '|' || complemento || '|' || codigo_empenho"
                                       " || '|' || codigo_objeto_custo || '|' || documento"
                                       "  FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = %1")
                            .arg(chave)),
                  QStringLiteral("B|25.00|Crédito Indevido|3101|7|DV1"));
    }
    const QString antes = Valor("SELECT count(*) FROM korva_fin.movimento_bancario");
    {
        // The insert is refused and the exception passes through; t then goes out of scope without
        // a Commit. The count taken before shows that no movement is left.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.movimento_bancario"));
        platform::db::Transaction t(Data_Base());
        EXPECT_ANY_THROW(sql::GeraMovimentoDevolucao(t, d));
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), antes);
}

TEST_F(IdentificacaoCreditoTeste, OBancoFazESegueOMovimentoDoCredito)
{
    // The insert of a credit names no account, date or history: these are handed over through the
    // package first. Clearing, setting and inserting have to follow in this order on the same
    // session, otherwise the database would have no data, or old data, to make the movement from.
    NaSessao("CALL pkg_credito_indefinido.clear_movimento_bancario()");
    NaSessao("CALL pkg_credito_indefinido.set_movimento_bancario(10, DATE '2024-05-10', 30, '5', 'NOVO', 1)");
    NaSessao("INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, valor, codigo_tipo_baixa,"
             " origem) VALUES (20, 'I', 45.00, 2, 'M')");
    // That the query finds credit 20 by account and period shows that the insert made a movement
    // and linked it.
    EXPECT_EQ(Chaves({true, false, false}, 10, 20), (std::vector<qint64>{20}));
    NaSessao("CALL pkg_credito_indefinido.clear_movimento_bancario()");
    // For a change the data is handed over again before the update. The existing movement is
    // changed, not replaced: document and date come from this call and the value of 46.00 from the
    // credit itself.
    NaSessao("CALL pkg_credito_indefinido.set_movimento_bancario(10, DATE '2024-05-09', 30, '5', 'MUDOU', 1)");
    NaSessao("UPDATE korva_fin.credito_indefinido SET valor = 46.00 WHERE sequencial_credito_indefinido = 20");
    EXPECT_EQ(Valor("SELECT m.documento || '|' || m.data || '|' || m.valor FROM korva_fin.credito_indefinido c"
                    " JOIN korva_fin.movimento_bancario m USING (sequencial_movimento_bancario)"
                    " WHERE c.sequencial_credito_indefinido = 20"),
              QStringLiteral("MUDOU|2024-05-09|46.00"));
}

TEST_F(IdentificacaoCreditoTeste, UmCreditoSoEnquantoPendente)
{
    platform::db::Query creditos(&Data_Base());
    struct Caso {
        qint64 conta, chave, empresa;
        int linhas;
    };
    // Credit 1 opens. 3 is identified and 4 reversed, and the last case asks for credit 1 in
    // company 2; each of these three leaves an open query with no rows and no error.
    const Caso casos[] = {{10, 1, 1, 1}, {10, 3, 1, 0}, {10, 4, 1, 0}, {10, 1, 2, 0}};
    for (const auto& c : casos) {
        // Credit 1 is dated 01/05 and the others 10/05. The right date is passed for each, so that
        // no rows means the wrong situation and not merely the wrong day.
        const QDate data = c.chave == 1 ? QDate(2024, 5, 1) : QDate(2024, 5, 10);
        AbreCreditoUnico(creditos, c.empresa, c.conta, data, c.chave);
        EXPECT_EQ(creditos.RecordCount(), c.linhas) << c.chave << " " << c.empresa;
    }
}

TEST_F(IdentificacaoCreditoTeste, DetalheSomenteLeituraSoDeixaSair)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    platform::db::Query creditos(&Data_Base());
    platform::db::DataSource ds;
    ds.SetDataSet(&creditos);
    AbreCreditoUnico(creditos, 1, 10, QDate(2024, 5, 1), 1);
    // Built on a data source whose query already stands on the credit to show. The window has no
    // parent, so the test deletes it at the end.
    auto* janela = new TF_Identificacao_Credito_Detalhe(ds);
    // The flags start with the opposite of what is expected, so the checks after the call fail if
    // the handler did not run.
    bool novo = true, grava = true, sair = false, valorEditavel = true;
    QString valor;
    // The handler runs while the window is open and sees it as the user would; the value it
    // returns closes it. It is queued first because MostraSomenteLeitura does not come back before
    // that.
    dialogos->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // Button visible, button enabled or menu item enabled: any one of them would let the user
        // add a credit, so one is enough to make the flag true. Saving is judged in the same way
        // below.
        novo = f.B_Novo->isVisible() || f.B_Novo->isEnabled() || f.Novo1->isEnabled();
        grava = f.B_Grava->isVisible() || f.B_Grava->isEnabled() || f.Grava1->isEnabled();
        sair = f.B_Sair->isEnabled() && f.Sair1->isEnabled();
        auto* edit = f.findChild<QLineEdit*>(QStringLiteral("DBEditValor"));
        valorEditavel = edit && !edit->isReadOnly() && edit->isEnabled();
        valor = edit ? edit->text() : QString();
        // Nothing identified can be added or taken out either.
        for (QPushButton* b : {f.B_Baixar, f.B_ExcluiTitulo, f.B_BaixarCheque, f.B_ExcluiCheque, f.B_AdicionaDevolucao,
                               f.B_ExcluiDevolucao})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f.edPesquisaTitulo->isReadOnly() || !f.edPesquisaTitulo->isEnabled());
        return platform::ui::mrCancel;
    });
    janela->MostraSomenteLeitura(creditos);
    EXPECT_FALSE(novo);
    EXPECT_FALSE(grava);
    EXPECT_TRUE(sair);
    EXPECT_FALSE(valorEditavel);
    EXPECT_TRUE(valor.startsWith(QStringLiteral("100"))) << valor.toStdString();
    delete janela;
}

TEST_F(IdentificacaoCreditoTeste, DataDeIdentificacaoSegueOTotal)
{
    // Credit 1 (100.00): a 100.00 cheque identifies it, today; the cheque
    // going clears it again.
    Executa("INSERT INTO korva_fin.credito_identificado_cheque VALUES (2, 1, 56, 100.00)");
    // The cheque of 100.00 covers the credit exactly, which is enough to mark it: the total has to
    // reach the value, not pass it.
    EXPECT_EQ(sql::TotalIdentificado(1), Decimal::Parse(u"100.00"));
    // Total reached and no date yet: the credit is marked with the day of the tests, 10/05/2024.
    // Asked again with nothing changed, the answer is Manter, and once the cheque is gone the
    // total is 0 and the date is cleared.
    EXPECT_EQ(sql::AtualizaDataIdentificacao(1), DataIdentificacao::Marcar);
    EXPECT_EQ(Valor("SELECT data_identificacao::date FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 1"),
              "2024-05-10");
    EXPECT_EQ(sql::AtualizaDataIdentificacao(1), DataIdentificacao::Manter);
    Executa("DELETE FROM korva_fin.credito_identificado_cheque WHERE id_credito_identificado_cheque = 2");
    EXPECT_EQ(sql::AtualizaDataIdentificacao(1), DataIdentificacao::Limpar);
    EXPECT_EQ(Valor("SELECT data_identificacao IS NULL FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 1"),
              "t");
}

TEST_F(IdentificacaoCreditoTeste, DetalheNaoFechaComTotalAcimaDoCredito)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    platform::db::Query creditos(&Data_Base());
    platform::db::DataSource ds;
    ds.SetDataSet(&creditos);
    AbreCreditoUnico(creditos, 1, 10, QDate(2024, 5, 1), 1);
    auto* janela = new TF_Identificacao_Credito_Detalhe(ds);
    // The window is not opened here, so the table it works on is given to it directly before the
    // check is called.
    janela->MainTable = &creditos;
    Executa("INSERT INTO korva_fin.credito_identificado_cheque VALUES (2, 1, 56, 100.00)");
    // The answer is true when the total is too high. 100.00 against a credit of 100.00 passes
    // without a message; one cent more, 100.01, is stopped with the text of kTotalUltrapassa.
    EXPECT_FALSE(janela->ValidaTotalCredito());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    Executa("UPDATE korva_fin.credito_identificado_cheque SET valor_liquido = 100.01 WHERE id_credito_identificado_cheque = 2");
    EXPECT_TRUE(janela->ValidaTotalCredito());
    EXPECT_EQ(dialogos->Texts(), QStringList{kTotalUltrapassa});
    delete janela;
}

TEST_F(IdentificacaoCreditoTeste, RaizENRedeDoCliente)
{
    // 100 and 102 share root R1; 103 (root R2) assigns titles and is the client
    // of title 6003, whose assignor is 100; 104 has no root.
    Executa(R"SQL(
UPDATE korva_fin.cliente SET cgc_matriz = '11222333' WHERE codigo_cliente IN (100, 102);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc_matriz) VALUES (103, 'Cedente Rede', '44555666'),
                                                                                 (104, 'Sem Raiz', NULL);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_cliente,
                                      codigo_cedente, data_baixa) VALUES
    (6001, 'N6001', 'B6001', 100, NULL, NULL), (6002, 'N6002', 'B6002', 102, NULL, NULL),
    (6003, 'N6003', 'B6003', 103, 100, NULL), (6004, 'N6004', 'B6004', 104, 103, NULL),
    (6005, 'N6005', 'B6005', 104, NULL, TIMESTAMP '2024-05-01 00:00:00'), (6006, 'N6006', 'B6006', 104, 100, NULL);
)SQL");
    struct Caso {
        qint64 titulo;
        bool aceito;
    };
    // All judged for client 100. 6001 is its own, 6002 belongs to 102 of the same root, and 6003
    // and 6006 name 100 as assignor. 6004 is assigned by 103, who is tied to 100 through title
    // 6003. 6005 belongs to 104 without an assignor, so nothing connects it.
    const Caso casos[] = {{6001, true}, {6002, true}, {6003, true}, {6004, true}, {6005, false}, {6006, true}};
    for (const auto& c : casos) {
        // The titles to judge are passed in list 2. It is emptied for each case, so that a title
        // from the case before does not decide the answer.
        korva::LimpaClausulaIn(2);
        korva::InsereClausulaIn(2, c.titulo);
        EXPECT_EQ(sql::ClienteTitulosAceitos(100, sql::ChaveTitulo::Sequencial), c.aceito) << c.titulo;
    }
    // A customer without a root, or a code no customer has, shares it with
    // nobody: another customer's title is refused, its own accepted.
    struct CasoSemRaiz {
        qint64 cliente, titulo;
        bool aceito;
    };
    // 104 has a NULL root, which is not taken as equal to any other: 6001 and 6002 are refused,
    // while its own 6004 and 6006 pass. Client 999 does not exist, so even 6005, whose client has
    // no root either, is refused.
    const CasoSemRaiz semRaiz[] = {{104, 6001, false}, {104, 6002, false}, {104, 6004, true},
                                   {104, 6006, true},  {999, 6001, false}, {999, 6005, false}};
    for (const auto& c : semRaiz) {
        korva::LimpaClausulaIn(2);
        korva::InsereClausulaIn(2, c.titulo);
        EXPECT_EQ(sql::ClienteTitulosAceitos(c.cliente, sql::ChaveTitulo::Sequencial), c.aceito)
            << c.cliente << " " << c.titulo;
    }
    // The same entry B6005 is read in two ways. As a bank number it finds title 6005, which is
    // outside the network. As a title number it finds nothing, and a list without titles has
    // nothing to refuse.
    korva::LimpaClausulaIn(2);
    korva::InsereClausulaIn(2, QStringLiteral("B6005"));
    EXPECT_FALSE(sql::ClienteTitulosAceitos(100, sql::ChaveTitulo::NumeroBanco));
    EXPECT_TRUE(sql::ClienteTitulosAceitos(100, sql::ChaveTitulo::Numero));  // no title numbered B6005

    // This function answers for one pair of clients, and true means outside. The first argument
    // turns the check on; with false the pair 100 and 104, refused just before, is let through.
    EXPECT_FALSE(sql::TituloForaDaRede(true, 100, 102, 0));  // same root
    EXPECT_TRUE(sql::TituloForaDaRede(true, 100, 104, 0));
    EXPECT_FALSE(sql::TituloForaDaRede(false, 100, 104, 0));  // advances accept every pair
    // Title 6001 of client 100 is settled on the day of the tests. The pair 100 and 104, refused
    // above with the same arguments, is then accepted.
    Executa("UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-10 08:00:00' WHERE sequencial_titulo_receber = 6001");
    EXPECT_FALSE(sql::TituloForaDaRede(true, 100, 104, 0));  // a title of the base client settled today
}

// The list window itself, on the credits above (period 01/05 to 10/05/2024).
class JanelaIdentificacaoCredito : public IdentificacaoCreditoTeste {
protected:
    void SetUp() override
    {
        IdentificacaoCreditoTeste::SetUp();
        // Created but not shown. Showing it would set both dates to the server's day and run the
        // query, so here the period of the seed is filled in by hand.
        janela_.reset(platform::ui::CreateForm<TF_Identificacao_Credito>(nullptr));
        janela_->DateEdit1->SetDate(QDate(2024, 5, 1));
        janela_->DateEdit2->SetDate(QDate(2024, 5, 10));
    }
    void TearDown() override
    {
        // The window goes first, as its query still holds on to the database that the base fixture
        // then tidies up.
        janela_.reset();
        IdentificacaoCreditoTeste::TearDown();
    }

    // Fills the filter as a user would and calls the button's handler directly, so the window need
    // not be visible. An empty account lists all accounts of the company. By default the three
    // situations are checked, unlike in a window just opened, where only the pending ones are.
    void Filtra(const QString& conta, const CaixasSituacao& caixas = {true, true, true})
    {
        janela_->Edit2->setText(conta);
        janela_->cbPendentes->setChecked(caixas.pendentes);
        janela_->cbIdentificados->setChecked(caixas.identificados);
        janela_->cbEstornados->setChecked(caixas.estornados);
        janela_->b_executaClick();
    }
    // Reads the keys from the window's own query and sorts them. The cursor ends after the last
    // row, so a test that goes on to use a row has to call VaiPara first.
    std::vector<qint64> Listados()
    {
        std::vector<qint64> chaves;
        auto& q = janela_->Q_Identificao_Credito;
        for (q.First(); !q.Eof(); q.Next())
            chaves.push_back(q.FieldByName("SEQUENCIAL_CREDITO_INDEFINIDO")->AsLargeInt());
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }
    // Puts the list on that credit, which is also the row that the buttons act on. FAIL leaves
    // just this helper and not the test that called it, which then goes on with the cursor past
    // the last row.
    void VaiPara(qint64 chave)
    {
        auto& q = janela_->Q_Identificao_Credito;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("SEQUENCIAL_CREDITO_INDEFINIDO")->AsLargeInt() == chave)
                return;
        FAIL() << "credit " << chave << " not listed";
    }
    // A new manual credit typed into the detail window and saved there.
    void RegistraCredito(const char* tipo, qint64 historico, const QString& especie = QStringLiteral("5"))
    {
        // Queued before B_NovoClick, which returns after the detail window has closed. The handler
        // plays the user: it fills the row, saves and leaves.
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            // The detail edits the row of the list's own query, so the values are written there.
            // The account is not set, because the new credit takes it from the filter.
            auto& q = janela_->Q_Identificao_Credito;
            q.FieldByName("TIPO")->SetAsString(QString::fromLatin1(tipo));
            q.FieldByName("CODIGO_TIPO_BAIXA")->SetAsInteger(2);
            q.FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"75.00"));
            q.FieldByName("CODIGO_HISTORICO")->SetAsInteger(historico);
            q.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetAsString(especie);
            q.FieldByName("DOCUMENTO")->SetAsString(QStringLiteral("DEP9"));
            // History and species of the return are given for both types tried. They come into
            // play for type V, whose save also makes a return movement.
            q.FieldByName("HISTORICO_BANCARIO_DEVOLUCAO")->SetAsInteger(30);
            q.FieldByName("ESPECIE_MOVIMENTO_DEVOLUCAO")->SetAsString(QStringLiteral("5"));
            try {
                // A refused save shows its message and ends in EAbort. The row is then dropped
                // with Cancel and CancelUpdates; left pending, it would bring up the question
                // about changed data on closing and get in the way of the next new credit.
                f.Grava();
            } catch (const platform::EAbort&) {
                q.Cancel();
                q.CancelUpdates();
            }
            return platform::ui::mrCancel;
        });
        janela_->B_NovoClick();
    }

    // Holds the queued handlers and answers and collects the texts shown. A dialog nobody queued a
    // handler for counts as a failure, so tests can also show that something did not open.
    platform::ui::testing::ScriptedDialogs dialogos_;
    std::unique_ptr<TF_Identificacao_Credito> janela_;
};

TEST_F(JanelaIdentificacaoCredito, CaixasContaEPeriodoEscolhemOsCreditos)
{
    struct Caso {
        CaixasSituacao caixas;
        std::vector<qint64> chaves;
    };
    const Caso casos[] = {
        {{true, false, false}, {1, 2, 5}},    {{false, true, false}, {3}},          {{false, false, true}, {4}},
        {{true, true, false}, {1, 2, 3, 5}},  {{true, false, true}, {1, 2, 4, 5}},  {{false, true, true}, {3, 4}},
        {{true, true, true}, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : casos) {
        Filtra(QStringLiteral("12345"), c.caixas);
        EXPECT_EQ(Listados(), c.chaves) << c.caixas.pendentes << c.caixas.identificados << c.caixas.estornados;
    }
    // The number typed is 12345; what the window keeps is the key of the account, 10, and its name
    // beside the edit.
    EXPECT_EQ(janela_->sequencial_conta_corrente, 10);
    EXPECT_EQ(janela_->Label14->text(), QStringLiteral("Itaú Movimento"));
    // No account: every account of the company (credit 6 is on account 13).
    Filtra(QString());
    EXPECT_EQ(Listados(), (std::vector<qint64>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(janela_->Label14->text(), QStringLiteral("< Todas >"));
    // 0 stands for all accounts. It differs from the -1 of an account that was not found, and a
    // new credit needs a key above both.
    EXPECT_EQ(janela_->sequencial_conta_corrente, 0);
    // The period's ends are included.
    janela_->DateEdit1->SetDate(QDate(2024, 5, 2));
    // With the start moved to 02/05, credit 1 of 01/05 drops out. The credits of 10/05 stay,
    // although that is the last day of the period.
    Filtra(QStringLiteral("12345"));
    EXPECT_EQ(Listados(), (std::vector<qint64>{2, 3, 4, 5}));
    // Two agencies share 777: the first account found.
    Filtra(QStringLiteral("777"));
    // A number typed by hand is resolved to the first account that has it. Account 14 has the
    // number 777 too and can be reached through the lookup.
    EXPECT_EQ(janela_->sequencial_conta_corrente, 13);
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
}

TEST_F(JanelaIdentificacaoCredito, UltimaCaixaDesmarcadaVoltaOutra)
{
    Filtra(QStringLiteral("12345"), {true, false, false});
    // click() and not setChecked, so that the clicked signal is sent as it is for a user. Clearing
    // the last box brings another one up: pending gives identified, identified gives pending, and
    // reversed, at the end, gives pending.
    janela_->cbPendentes->click();
    EXPECT_TRUE(janela_->cbIdentificados->isChecked());
    EXPECT_FALSE(janela_->cbPendentes->isChecked());
    janela_->cbIdentificados->click();
    EXPECT_TRUE(janela_->cbPendentes->isChecked());
    janela_->cbEstornados->click();
    // Two boxes are on at this moment, so pending can be cleared without a replacement, leaving
    // reversed alone.
    janela_->cbPendentes->click();
    EXPECT_EQ(janela_->Caixas(), (CaixasSituacao{false, false, true}));
    janela_->cbEstornados->click();
    EXPECT_EQ(janela_->Caixas(), (CaixasSituacao{true, false, false}));
}

TEST_F(JanelaIdentificacaoCredito, ContaInvalidaEFiltroSemContaRecusamNovoEAltera)
{
    // No account has the number 4444: the message appears, the key becomes -1 and the name is a
    // dash.
    Filtra(QStringLiteral("4444"));
    EXPECT_EQ(dialogos_->Texts(), QStringList{kContaInvalida});
    EXPECT_EQ(janela_->sequencial_conta_corrente, -1);
    EXPECT_EQ(janela_->Label14->text(), QStringLiteral("-"));
    // An inactive account of the same number is not taken either (15 is inactive, of another agency).
    Filtra(QString());
    // With all accounts in the filter there is no single account to put a credit on, so both a new
    // credit and a change are refused. The message for a change also speaks of a reversed credit,
    // since one text covers both reasons.
    janela_->B_NovoClick();
    VaiPara(1);
    janela_->B_AlteraClick();
    // The first text belongs to the unknown account 4444 above, the other two to the attempts
    // without an account.
    EXPECT_EQ(dialogos_->Texts(), (QStringList{kContaInvalida, kContaInvalida, kContaInvalidaOuEstornado}));
    // One account, but a reversed credit.
    Filtra(QStringLiteral("12345"));
    VaiPara(4);
    janela_->B_AlteraClick();
    EXPECT_EQ(dialogos_->Texts().last(), kContaInvalidaOuEstornado);
    // Still the eight credits of the seed: none of the refused attempts left a row.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido"), "8");
}

TEST_F(JanelaIdentificacaoCredito, EstornarSegueOsVinculosEDesfaz)
{
    // Credit 1 gets a return only: still reversible.
    Executa("INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor)"
            " VALUES (9101, 10, DATE '2024-05-10', 5.00);"
            "INSERT INTO korva_fin.credito_identificado_devolucao VALUES (2, 1, 9101)");
    Filtra(QStringLiteral("12345"));
    struct Caso {
        qint64 chave;
        bool habilitado;
        QString legenda;
    };
    // Credit 1 has a return and nothing else, which does not stand in the way. 2 has a title
    // receipt, 5 a cheque and 3 is identified, so the button is off. 4 is already reversed, and
    // there the same button offers to undo it.
    const Caso casos[] = {{1, true, QStringLiteral("Esto&rnar")}, {2, false, QStringLiteral("Esto&rnar")},
                          {5, false, QStringLiteral("Esto&rnar")}, {3, false, QStringLiteral("Esto&rnar")},
                          {4, true, QStringLiteral("Desfazer Estorno")}};
    for (const auto& c : casos) {
        VaiPara(c.chave);
        EXPECT_EQ(janela_->bEstornar->isEnabled(), c.habilitado) << c.chave;
        EXPECT_EQ(janela_->bEstornar->text(), c.legenda) << c.chave;
    }
    VaiPara(1);
    // Goes through the button and not its handler, so it also shows that the button is enabled and
    // connected.
    janela_->bEstornar->click();
    EXPECT_EQ(Valor("SELECT usuario_estorno IS NOT NULL FROM korva_fin.credito_indefinido"
                    " WHERE sequencial_credito_indefinido = 1"),
              "t");
    // The credit is looked up again, because the test does not count on the list still standing on
    // it after the reversal. The caption then has to match the new situation.
    VaiPara(1);
    EXPECT_EQ(janela_->bEstornar->text(), QStringLiteral("Desfazer Estorno"));
    janela_->bEstornar->click();
    EXPECT_EQ(Valor("SELECT usuario_estorno IS NULL AND data_estorno IS NOT NULL FROM korva_fin.credito_indefinido"
                    " WHERE sequencial_credito_indefinido = 1"),
              "t");
}

TEST_F(JanelaIdentificacaoCredito, NovoCreditoGravadoPeloDetalheGanhaMovimento)
{
    Filtra(QStringLiteral("12345"));
    RegistraCredito("I", 30);
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
    EXPECT_EQ(Valor("SELECT c.origem || c.tipo || c.tipo_criacao || '|' || m.documento || '|' || m.valor || '|' ||"
                    "       m.sequencial_conta_corrente || '|' || m.codigo_historico"
                    "  FROM korva_fin.credito_indefinido c JOIN korva_fin.movimento_bancario m USING (sequencial_movimento_bancario)"
                    " WHERE c.documento_devolucao IS NULL AND c.origem = 'M' AND c.valor = 75"),
              QStringLiteral("MII|DEP9|75.00|10|30"));

    // A debit history or a debit species: refused, nothing written.
    const QString antes = Valor("SELECT count(*) FROM korva_fin.credito_indefinido");
    // 31 is a debit history; the second attempt has the good history 30 with the debit species 6.
    // Each gives its own message, and the count stays as it was after the first credit.
    RegistraCredito("I", 31);
    RegistraCredito("I", 30, QStringLiteral("6"));
    EXPECT_EQ(dialogos_->Texts(), (QStringList{kHistoricoDebito, kEspecieDebito}));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido"), antes);
}

TEST_F(JanelaIdentificacaoCredito, MudancaDeTipoPedeADataDeAlteracao)
{
    Filtra(QStringLiteral("12345"));
    RegistraCredito("I", 30);
    // The credit just saved has the highest key, since new keys come from the sequence.
    const qint64 novo = Valor("SELECT max(sequencial_credito_indefinido) FROM korva_fin.credito_indefinido").toLongLong();
    VaiPara(novo);
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        auto& q = janela_->Q_Identificao_Credito;
        q.FieldByName("TIPO")->SetAsString(QStringLiteral("A"));
        EXPECT_THROW(f.Grava(), platform::EAbort);
        q.FieldByName("DATA_ALTERACAO_TIPO")->SetAsDateTime(QDateTime(QDate(2024, 5, 10), QTime()));
        EXPECT_NO_THROW(f.Grava());
        return platform::ui::mrCancel;
    });
    janela_->B_AlteraClick();
    EXPECT_EQ(dialogos_->Texts(), QStringList{kAlteracaoTipoSemData});
    // The type is now A while the creation type is still I: saving a change does not rewrite it,
    // and the difference between the two is what calls for the date.
    EXPECT_EQ(Valor(QStringLiteral("SELECT tipo || tipo_criacao || to_char(data_alteracao_tipo, 'DD/MM/YYYY')"
                                   "  FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = %1")
                        .arg(novo)),
              QStringLiteral("AI10/05/2024"));
}

TEST_F(JanelaIdentificacaoCredito, DevolucaoUmaSoVezMesmoAposFalha)
{
    Filtra(QStringLiteral("12345"));
    // The number of movements before any attempt; each refused save has to bring the table back to
    // it.
    const QString movimentos = Valor("SELECT count(*) FROM korva_fin.movimento_bancario");
    {
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.movimento_bancario"));
        // Type V makes its return movement as part of the save. With that insert refused, the user
        // gets a message about the movement and the credit is not stored either.
        RegistraCredito("V", 30);
    }
    EXPECT_EQ(dialogos_->Texts(), QStringList{kFalhaMovimentoDevolucao});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), movimentos);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido WHERE tipo = 'V'"), "0");

    // The credit row refused after its return movement was made: nothing
    // stays, and the next save makes the movement again, once.
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        auto& q = janela_->Q_Identificao_Credito;
        q.FieldByName("TIPO")->SetAsString(QStringLiteral("V"));
        q.FieldByName("CODIGO_TIPO_BAIXA")->SetAsInteger(2);
        q.FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"75.00"));
        q.FieldByName("CODIGO_HISTORICO")->SetAsInteger(30);
        q.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetAsString(QStringLiteral("5"));
        q.FieldByName("HISTORICO_BANCARIO_DEVOLUCAO")->SetAsInteger(30);
        q.FieldByName("ESPECIE_MOVIMENTO_DEVOLUCAO")->SetAsString(QStringLiteral("5"));
        {
            // This time the movement can be written and the credit itself is refused, that is,
            // after the return movement was made. The movement has to go with it.
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_indefinido"));
            EXPECT_ANY_THROW(f.Grava());
        }
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), movimentos);
        // The key of the rolled back movement has to leave the row as well. If it stayed, the next
        // save would take the return for done and the credit would point to a movement that does
        // not exist.
        EXPECT_TRUE(q.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO")->IsNull());
        EXPECT_NO_THROW(f.Grava());
        // Saved twice: one return movement.
        q.Edit();
        q.FieldByName("DOCUMENTO")->SetAsString(QStringLiteral("DEP10"));
        EXPECT_NO_THROW(f.Grava());
        return platform::ui::mrCancel;
    });
    janela_->B_NovoClick();
    // Origin B marks the return movements. One refused save, one good save and one more after a
    // change leave a single one.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario WHERE origem = 'B'"), "1");
    // The second save moved the credit's own movement to its new document.
    EXPECT_EQ(Valor("SELECT m.documento FROM korva_fin.credito_indefinido c JOIN korva_fin.movimento_bancario m"
                    "    USING (sequencial_movimento_bancario) WHERE c.tipo = 'V'"),
              QStringLiteral("DEP10"));
    // Joins through the credit's return key, so it also shows that the key stored belongs to a
    // movement that exists.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido c JOIN korva_fin.movimento_bancario m"
                    "    ON m.sequencial_movimento_bancario = c.sequencial_movimento_devolucao WHERE c.tipo = 'V'"),
              "1");
}

TEST_F(JanelaIdentificacaoCredito, ContaEscolhidaNaPesquisaFicaAteONumeroMudar)
{
    QStringList listadas;
    // The lookup hands back column 4, the account's number, so the number alone would not tell
    // accounts 13 and 14 apart.
    dialogos_->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        EXPECT_EQ(p.ResultField, 4);
        // The typed word is a parameter of the lookup's query, and % matches all rows. The query
        // is closed before the parameter changes and opened again below; a lookup without that
        // parameter is just opened.
        if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
            p.Query.Close();
            palavra->SetAsString(QStringLiteral("%"));
        }
        if (!p.Query.Active())
            p.Query.Open();
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            listadas << p.Query.FieldByName(QStringLiteral("ID"))->AsString();
        EXPECT_TRUE(p.Query.Locate(QStringLiteral("ID"), 14));
        return platform::ui::mrOk;
    });
    janela_->b_ContaClick();
    listadas.sort();
    // Active accounts of company 1 only.
    EXPECT_EQ(listadas, (QStringList{"10", "11", "13", "14"}));
    // The edit shows the shared number 777, but the window remembers that key 14 was chosen and
    // runs the query with it, not with the first account of that number.
    EXPECT_EQ(janela_->Edit2->text(), QStringLiteral("777"));
    janela_->b_executaClick();
    EXPECT_EQ(janela_->sequencial_conta_corrente, 14);
    EXPECT_EQ(janela_->Label14->text(), QStringLiteral("Itaú Sete B"));
    // Another number typed in between drops the remembered key. Typed again by hand, 777 is
    // resolved afresh to account 13.
    Filtra(QStringLiteral("12345"));
    Filtra(QStringLiteral("777"));
    EXPECT_EQ(janela_->sequencial_conta_corrente, 13);
}

// A lookup's rows in one column (all of them, whatever the word typed), then
// the row whose "Código" is `escolhe` taken (none: cancelled).
std::function<platform::ui::ModalResult(TF_PesquisaGlobal&)> Pesquisa(QStringList& linhas, const char* coluna,
                                                                      const QVariant& escolhe)
{
    // The handler runs later, when the lookup opens: linhas is held by reference and has to live
    // until then, while escolhe is copied. The column serves both for collecting and for finding
    // the row to take.
    return [&linhas, coluna, escolhe](TF_PesquisaGlobal& p) {
        if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
            p.Query.Close();
            palavra->SetAsString(QStringLiteral("%"));
        }
        if (!p.Query.Active())
            p.Query.Open();
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            linhas << p.Query.FieldByName(QString::fromUtf8(coluna))->AsString();
        // An invalid QVariant stands for no choice: the rows have been collected, and the lookup
        // is cancelled.
        if (!escolhe.isValid())
            return platform::ui::mrCancel;
        EXPECT_TRUE(p.Query.Locate(QString::fromUtf8(coluna), escolhe));
        return platform::ui::mrOk;
    };
}

TEST_F(JanelaIdentificacaoCredito, NovoCreditoTomaHistoricoEspecieETipoBaixaDasPesquisasSoEnquantoNovo)
{
    // Settlement kinds 3 (bank, paying) and 4 (not bank) are never offered.
    Executa("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES"
            " (3, 'Banco Pagar', 'B', 0), (4, 'Dinheiro', 'D', 1);"
            "UPDATE korva_fin.historico_bancario SET transferencia_automatica = 0");
    // One account is chosen, which a new credit needs. The three lists below collect what each
    // lookup offers.
    Filtra(QStringLiteral("12345"));
    QStringList historicos, especies, tipos, editaveis;
    QString descricao, especie, descricaoTipo, transferencia, tipoInvalido;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        auto& q = janela_->Q_Identificao_Credito;
        // Notes the names of the edits that accept input, so a failed comparison shows which one
        // differs and not just that the number is wrong.
        for (const char* nome : {"DBEditHistorico", "DBEditEspecie", "DBEditDocumento", "DBEditValor", "DBEditTipoBaixa",
                                 "DBEditData"}) {
            auto* e = f.findChild<QLineEdit*>(QLatin1String(nome));
            if (e->isEnabled() && !e->isReadOnly())
                editaveis << QLatin1String(nome);
        }
        for (QToolButton* b : {f.b_Historico, f.b_Especie, f.b_TipoBaixa})
            if (b->isEnabled())
                editaveis << b->objectName();
        // Credit histories that neither transfer nor make credits of their own.
        dialogos_->AnswerModal<TF_PesquisaGlobal>(Pesquisa(historicos, "Código", 30));
        f.b_Historico->click();
        // Taking history 30 brings its description and its species 5 into the row without their
        // being typed.
        descricao = q.FieldByName("DESCRICAO_HISTORICO")->AsString();
        especie = q.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString();
        // A transfer history typed in: nothing to bring.
        q.FieldByName("CODIGO_HISTORICO")->SetAsInteger(34);
        // Setting the field does not leave the edit, so the signal that its exit handler waits for
        // is sent by hand. The same is done for the settlement kind further down.
        emit f.findChild<QLineEdit*>(QStringLiteral("DBEditHistorico"))->editingFinished();
        // Description and species joined by a bar: a bare bar means that history 34, a transfer,
        // cleared what history 30 had brought.
        transferencia = q.FieldByName("DESCRICAO_HISTORICO")->AsString() + u'|'
                        + q.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString();
        dialogos_->AnswerModal<TF_PesquisaGlobal>(Pesquisa(especies, "Espécie", {}));
        f.b_Especie->click();
        dialogos_->AnswerModal<TF_PesquisaGlobal>(Pesquisa(tipos, "Código", 2));
        f.b_TipoBaixa->click();
        descricaoTipo = q.FieldByName("DESCRICAO_TIPO_BAIXA")->AsString();
        // Kind 4 exists but is no bank kind, so the exit handler brings no description, just as
        // for a kind that cannot be used.
        q.FieldByName("CODIGO_TIPO_BAIXA")->SetAsInteger(4);
        emit f.findChild<QLineEdit*>(QStringLiteral("DBEditTipoBaixa"))->editingFinished();
        tipoInvalido = q.FieldByName("DESCRICAO_TIPO_BAIXA")->AsString();
        dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados...": not kept
        return platform::ui::mrCancel;
    });
    janela_->B_NovoClick();
    // In a new credit the six edits and the three lookup buttons are open. For the saved credit 1
    // further down the same walk has to find none of them.
    EXPECT_EQ(editaveis, (QStringList{"DBEditHistorico", "DBEditEspecie", "DBEditDocumento", "DBEditValor",
                                      "DBEditTipoBaixa", "DBEditData", "b_Historico", "b_Especie", "b_TipoBaixa"}));
    EXPECT_EQ(historicos, QStringList{"30"});
    EXPECT_EQ(descricao, QStringLiteral("Recebimento"));
    EXPECT_EQ(especie, QStringLiteral("5"));
    EXPECT_EQ(transferencia, QStringLiteral("|"));
    EXPECT_EQ(especies, QStringList{"5"});  // credit species only; cancelled
    EXPECT_EQ(tipos, QStringList{"2"});
    EXPECT_EQ(descricaoTipo, QStringLiteral("Banco"));
    EXPECT_TRUE(tipoInvalido.isEmpty());

    // A saved credit: its movement data stays, the type and customer may change.
    VaiPara(1);
    QStringList editaveisDepois;
    bool tipoEditavel = false;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        for (const char* nome : {"DBEditHistorico", "DBEditEspecie", "DBEditDocumento", "DBEditValor", "DBEditTipoBaixa",
                                 "DBEditData"}) {
            auto* e = f.findChild<QLineEdit*>(QLatin1String(nome));
            if (e->isEnabled() && !e->isReadOnly())
                editaveisDepois << QLatin1String(nome);
        }
        for (QToolButton* b : {f.b_Historico, f.b_Especie, f.b_TipoBaixa})
            if (b->isEnabled())
                editaveisDepois << b->objectName();
        // Type and customer do not belong to the movement, so they stay open on a saved credit;
        // the radio button and the customer lookup are checked as samples.
        tipoEditavel = f.findChild<QRadioButton*>(QStringLiteral("rbAdiantamento"))->isEnabled()
                       && f.b_Cliente->isEnabled();
        return platform::ui::mrCancel;
    });
    janela_->B_AlteraClick();
    EXPECT_TRUE(editaveisDepois.isEmpty()) << editaveisDepois.join(u' ').toStdString();
    EXPECT_TRUE(tipoEditavel);
    EXPECT_TRUE(dialogos_->Failures().isEmpty()) << dialogos_->Failures().join(u'\n').toStdString();
}

TEST_F(JanelaIdentificacaoCredito, CabecalhoMostraContaBancoAgenciaEIndice)
{
    Executa("UPDATE korva_fin.agencia SET nome = 'Centro' WHERE sequencial_agencia = 1;"
            "UPDATE korva_fin.conta_corrente SET codigo_indice = 1 WHERE sequencial_conta_corrente = 10");
    Filtra(QStringLiteral("12345"));
    VaiPara(1);
    QStringList textos;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // Shown only, even with the credit in edit.
        for (const char* nome : {"DBEditConta", "DBEditNomeConta", "DBEditCodigoBanco", "DBEditNomeBanco",
                                 "DBEditCodigoAgencia", "DBEditNomeAgencia", "DBEditIndice", "DBEditDescricaoHistorico",
                                 "DBEditDescricaoTipoBaixa", "DBEditRazaoSocial"}) {
            auto* e = f.findChild<QLineEdit*>(QLatin1String(nome));
            // An edit that is missing shows as ? in the comparison instead of ending the test with
            // a null pointer.
            textos << (e ? e->text() : QStringLiteral("?"));
            if (!e || !e->isReadOnly())
                EXPECT_TRUE(false) << nome;
        }
        return platform::ui::mrCancel;
    });
    janela_->B_AlteraClick();
    // The first eight names are compared with their texts. The last two, settlement kind and
    // customer name, are just checked for being read only.
    EXPECT_EQ(textos.mid(0, 8), (QStringList{"12345", "Itaú Movimento", "341", "Itaú", "0001", "Centro", "Real",
                                             "Recebimento"}));
}

// A row added to a new or changed credit saves the credit first; the row
// then hangs on the movement the database gave it, and the credit is back in
// edit.
TEST_F(JanelaIdentificacaoCredito, LinhaNoCreditoNovoOuAlteradoGravaOCreditoAntes)
{
    // The seed stored its cheque link with a fixed key and not from the sequence. Moving the
    // sequence to 100 keeps the keys drawn in this test apart from it.
    Executa("INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa) VALUES"
            " (81, '000081', 75.00, 1), (83, '000083', 10.00, 1);"
            "SELECT setval('korva_fin.sq_credito_identificado_cheque', 100)");
    Filtra(QStringLiteral("12345"));
    // Tab 1 holds the cheques. The key is typed and the button clicked, as for any quick add; the
    // values of the cheque are read by the window.
    const auto baixaCheque = [](TF_Identificacao_Credito_Detalhe& f, const char* chave) {
        f.pcIdentificacao->setCurrentIndex(1);
        f.edPesquisaCheque->setText(QLatin1String(chave));
        f.B_BaixarCheque->click();
    };
    // The key that the new credit is going to get, taken as the next one of the sequence before
    // the window opens. The test needs it to look for a credit that may not have been saved.
    const QString credito = QString::number(Valor("SELECT last_value + 1 FROM korva_fin.sq_credito_indefinido").toLongLong());
    // Two counts side by side, the credit and then the link of cheque 81: 00 means that nothing
    // was written and 11 that both were.
    const auto salvos = [&] {
        return Valor(QStringLiteral("SELECT count(*) FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = %1")
                         .arg(credito))
               + Valor("SELECT count(*) FROM korva_fin.credito_identificado_cheque WHERE sequencial_cheque_pre = 81");
    };
    QString movimentoNaLinha, estado, falhou;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        auto& q = janela_->Q_Identificao_Credito;
        q.FieldByName("CODIGO_TIPO_BAIXA")->SetAsInteger(2);
        q.FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"75.00"));
        q.FieldByName("CODIGO_HISTORICO")->SetAsInteger(30);
        q.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetAsString(QStringLiteral("5"));
        q.FieldByName("DOCUMENTO")->SetAsString(QStringLiteral("DEP9"));
        {
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_indefinido"));
            baixaCheque(f, "81");
        }
        falhou = salvos();
        // The same click in the same window once the failure is lifted: what was typed is still
        // there, and the credit is saved ahead of the link.
        baixaCheque(f, "81");
        movimentoNaLinha = q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsString();
        // The state and the protection of the movement's data go into one text: after the save the
        // credit is in edit again, but value and history are closed, since its movement now
        // exists.
        estado = q.State() == platform::db::DataSetState::Edit ? QStringLiteral("Edit") : QStringLiteral("?");
        if (f.b_Historico->isEnabled() || !f.findChild<QLineEdit*>(QStringLiteral("DBEditValor"))->isReadOnly())
            estado += QStringLiteral(" com o movimento editável");
        // The credit was left in edit, so closing the window can ask about saving; the answer is
        // queued for that.
        dialogos_->Answer(platform::ui::mrNo);
        return platform::ui::mrCancel;
    });
    janela_->B_NovoClick();
    EXPECT_EQ(falhou, QStringLiteral("00")) << "a failed save writes neither the credit nor the row";
    EXPECT_EQ(dialogos_->Texts().value(0), QStringLiteral("Erro! Não foi possível efetuar a baixa!"));
    EXPECT_EQ(salvos(), "11");
    EXPECT_EQ(estado, QStringLiteral("Edit"));
    EXPECT_FALSE(movimentoNaLinha.isEmpty());
    EXPECT_EQ(movimentoNaLinha, Valor(QStringLiteral("SELECT sequencial_movimento_bancario FROM korva_fin.credito_indefinido"
                                                     " WHERE sequencial_credito_indefinido = %1")
                                          .arg(credito)));

    // A saved credit changed: its change is saved (the movement follows) before the row.
    VaiPara(1);
    QString estadoAlterado;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        auto& q = janela_->Q_Identificao_Credito;
        q.FieldByName("CODIGO_CLIENTE")->SetAsInteger(100);
        baixaCheque(f, "83");
        estadoAlterado = q.State() == platform::db::DataSetState::Edit ? QStringLiteral("Edit") : QStringLiteral("?");
        return platform::ui::mrCancel;
    });
    janela_->B_AlteraClick();
    EXPECT_EQ(estadoAlterado, QStringLiteral("Edit"));
    // The customer was typed but not saved by the test itself. That 100 is stored shows that
    // adding cheque 83 saved the credit first.
    EXPECT_EQ(Valor("SELECT codigo_cliente || '/' || (SELECT count(*) FROM korva_fin.credito_identificado_cheque x"
                    "  WHERE x.sequencial_credito_indefinido = 1 AND x.sequencial_cheque_pre = 83)"
                    "  FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 1"),
              "100/1");
    EXPECT_TRUE(dialogos_->Failures().isEmpty()) << dialogos_->Failures().join(u'\n').toStdString();
}

// The database gave the saved credit no movement: the list is read again,
// and with none there either nothing hangs on the credit.
TEST_F(JanelaIdentificacaoCredito, CreditoGravadoSemMovimentoNaoRecebeALinha)
{
    // PostgreSQL fires triggers of the same kind in the order of their names, so this one, named
    // with zz, comes after those that make the movement and takes its key out of the row again.
    Executa(R"SQL(
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa) VALUES (81, '000081', 75.00, 1);
CREATE FUNCTION public.teste_sem_movimento() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN NEW.sequencial_movimento_bancario := NULL; RETURN NEW; END $$;
CREATE TRIGGER zz_sem_movimento BEFORE INSERT ON korva_fin.credito_indefinido
    FOR EACH ROW EXECUTE FUNCTION public.teste_sem_movimento();
)SQL");
    Filtra(QStringLiteral("12345"));
    // The number listed before the new credit. After the failed add the window has read the list
    // again, and a credit without a movement does not appear in it.
    const int listados = janela_->Q_Identificao_Credito.RecordCount();
    int depois = -1;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        auto& q = janela_->Q_Identificao_Credito;
        q.FieldByName("CODIGO_TIPO_BAIXA")->SetAsInteger(2);
        q.FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"75.00"));
        q.FieldByName("CODIGO_HISTORICO")->SetAsInteger(30);
        q.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetAsString(QStringLiteral("5"));
        f.pcIdentificacao->setCurrentIndex(1);
        f.edPesquisaCheque->setText(QStringLiteral("81"));
        f.B_BaixarCheque->click();
        depois = q.RecordCount();
        return platform::ui::mrCancel;
    });
    janela_->B_NovoClick();
    // Dropped ahead of the checks. Emptying the tables does not remove a trigger, so if it stayed,
    // other tests would get credits without movements.
    Executa("DROP TRIGGER zz_sem_movimento ON korva_fin.credito_indefinido; DROP FUNCTION public.teste_sem_movimento()");
    EXPECT_EQ(dialogos_->Texts().value(0), QStringLiteral("Erro! Não foi possível efetuar a baixa!"));
    EXPECT_EQ(depois, listados) << "read again: the credit without a movement is not listed";
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_identificado_cheque WHERE sequencial_cheque_pre = 81"), "0");
}

TEST_F(JanelaIdentificacaoCredito, UmCreditoNoConjuntoDaLista)
{
    // Uses the list's own query for a single credit, given by account, date and key. Credit 3
    // below is found by neither, since it is no longer pending.
    janela_->AbreUmCredito(10, QDate(2024, 5, 1), 1);
    EXPECT_EQ(Listados(), std::vector<qint64>{1});
    janela_->AbreUmCredito(10, QDate(2024, 5, 10), 3);  // identified
    EXPECT_TRUE(Listados().empty());
}

TEST_F(JanelaIdentificacaoCredito, SoCreditoManualSeExcluiEUmaContaAbreODetalhe)
{
    Filtra(QStringLiteral("12345"));
    VaiPara(2);  // came from a receipt
    EXPECT_FALSE(janela_->B_Exclui->isEnabled());
    // The handler is called directly, past the disabled button, and has to refuse by itself. It
    // does so without a question: the two questions counted below both belong to credit 1.
    janela_->B_ExcluiClick();
    VaiPara(1);
    EXPECT_TRUE(janela_->B_Exclui->isEnabled());
    // Answers are queued before the click that asks for them. No leaves both credits in place; the
    // Yes further down deletes credit 1.
    dialogos_->Answer(platform::ui::mrNo);
    janela_->B_ExcluiClick();
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido IN (1, 2)"),
              "2");
    VaiPara(1);
    dialogos_->Answer(platform::ui::mrYes);
    janela_->B_ExcluiClick();
    EXPECT_EQ(dialogos_->Texts(), (QStringList{QStringLiteral("Deseja excluir registro?"),
                                               QStringLiteral("Deseja excluir registro?")}));
    // The aggregate lists what is left of the pair: 2, so credit 1 is gone and the credit from a
    // receipt is untouched.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_credito_indefinido::text, ',') FROM korva_fin.credito_indefinido"
                    " WHERE sequencial_credito_indefinido IN (1, 2)"),
              "2");

    // With one account in the filter a pending credit opens in the detail window.
    qint64 aberto = 0;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe&) {
        // Read while the detail is open, it names the credit that the window was opened on.
        aberto = janela_->Q_Identificao_Credito.FieldByName("SEQUENCIAL_CREDITO_INDEFINIDO")->AsLargeInt();
        return platform::ui::mrCancel;
    });
    VaiPara(5);
    janela_->B_AlteraClick();
    EXPECT_EQ(aberto, 5);
}

TEST_F(JanelaIdentificacaoCredito, RelatoriosSinteticoPorPadraoEAnaliticoSoComLinhas)
{
    GravaTitulo(1, QStringLiteral("DATE '2024-05-30'"));
    Executa("INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor) VALUES (55, '000123', 60.00)");
    Filtra(QStringLiteral("12345"), {true, false, false});  // credits 1, 2 (a title) and 5 (a cheque)
    // Walks the pages as laid out and collects the texts; lines, boxes and other items are passed
    // over, because get_if gives null for them.
    const auto textos = [](platform::report::Report& r) {
        QStringList t;
        for (int p = 0; p < r.PageCount(); ++p)
            for (const auto& item : r.LaidOut(p).items)
                if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
                    t << texto->text;
        return t;
    };
    // Imprime opens the report window (and prints no listing of the grid).
    bool abriu = false;
    // The handler notes how the report window starts: the synthetic report is chosen and the
    // analytic one is not.
    dialogos_->AnswerModal<TF_Rel_Identificacao_credito>([&](TF_Rel_Identificacao_credito& f) {
        abriu = f.RbSintetico->isChecked() && !f.RbAnalitico->isChecked();
        return platform::ui::mrCancel;
    });
    EXPECT_TRUE(janela_->B_Print->isEnabled());
    janela_->B_PrintClick();
    EXPECT_TRUE(abriu);
    QStringList vistos;
    dialogos_->AnswerModal<TF_Preview>([&](TF_Preview& f) {
        // The cast gives null if the viewer shows something other than a report. The check then
        // records that, and the texts stay empty.
        auto* r = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document());
        EXPECT_NE(r, nullptr);
        if (r)
            vistos = textos(*r);
        return platform::ui::mrCancel;
    });
    // The report window works on the list's own reports, so it shows the credits as filtered
    // above.
    TF_Rel_Identificacao_credito rel(janela_->Relatorios());
    rel.B_VisualizaClick();
    EXPECT_TRUE(vistos.contains(QStringLiteral("Identificação de Créditos - Sintético")));
    EXPECT_FALSE(vistos.contains(QStringLiteral("Devoluções Créditos")));
    EXPECT_TRUE(vistos.contains(QStringLiteral("12345 - Itaú Movimento")));
    EXPECT_TRUE(vistos.contains(QStringLiteral("01/05/2024 à 10/05/2024")));
    EXPECT_TRUE(vistos.contains(QStringLiteral("460,00")));  // 100 + 300 + 60

    // In the analytic report the heading for titles appears once, for credit 2, and that for
    // cheques once, for credit 5. The one for returns comes up for each of the three credits
    // listed.
    rel.RbAnalitico->setChecked(true);
    const QStringList analitico = textos(rel.Escolhido());
    EXPECT_TRUE(analitico.contains(QStringLiteral("Identificação de Créditos - Analítico")));
    EXPECT_EQ(analitico.count(QStringLiteral("Títulos")), 1);
    EXPECT_EQ(analitico.count(QStringLiteral("Cheques")), 1);
    EXPECT_EQ(analitico.count(QStringLiteral("Devoluções Créditos")), 3);
    EXPECT_TRUE(analitico.contains(QStringLiteral("T1")));
    EXPECT_TRUE(analitico.contains(QStringLiteral("000123")));
}

TEST_F(JanelaIdentificacaoCredito, DataDeIdentificacaoSegueOCreditoGravado)
{
    Filtra(QStringLiteral("12345"));
    // New credits of 75.00 with nothing identified: a 'V' one is identified
    // by its return movement as it is saved, an 'I' one stays pending.
    RegistraCredito("V", 30);
    RegistraCredito("I", 30);
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
    EXPECT_EQ(Valor("SELECT string_agg(tipo || ':' || coalesce(data_identificacao::date::text, '-'), ',' ORDER BY tipo)"
                    "  FROM korva_fin.credito_indefinido WHERE origem = 'M' AND valor = 75"),
              QStringLiteral("I:-,V:2024-05-10"));
    VaiPara(Valor("SELECT sequencial_credito_indefinido FROM korva_fin.credito_indefinido WHERE tipo = 'V'").toLongLong());
    // The date was written to the table after the row had been saved, so the list has to show it
    // as well and not the empty value that was typed.
    EXPECT_EQ(janela_->Q_Identificao_Credito.FieldByName("DATA_IDENTIFICACAO")->AsDateTime().date(), QDate(2024, 5, 10));

    // Credit 1 (100.00), fully identified by a cheque but never marked: saving
    // it marks it; a value above what is identified clears the mark, and a
    // save refused at that write leaves value and date as they were.
    Executa("INSERT INTO korva_fin.credito_identificado_cheque VALUES (2, 1, 56, 100.00)");
    const auto gravado = [&] {
        return Valor("SELECT valor || '|' || coalesce(data_identificacao::date::text, '-') FROM korva_fin.credito_indefinido"
                     " WHERE sequencial_credito_indefinido = 1");
    };
    QStringList naLinha;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        auto& q = janela_->Q_Identificao_Credito;
        // The date as the window's row has it, next to gravado, which reads the table. Both are
        // collected after each save, since one could change without the other.
        const auto linha = [&] { return q.FieldByName("DATA_IDENTIFICACAO")->AsDateTime().date().toString(Qt::ISODate); };
        // Saved with nothing changed: the total of 100.00 equals the value, so the missing mark is
        // made up for.
        EXPECT_NO_THROW(f.Grava());
        naLinha << gravado() << linha();
        q.Edit();
        q.FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"120.00"));
        {
            // The condition lets the other updates of the save pass and refuses just the one that
            // clears the date. By then the value of 120.00 has been written, so finding 100.00 and
            // the old date afterwards shows that both are one transaction.
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_indefinido"),
                                             QStringLiteral("OLD.data_identificacao IS NOT NULL"
                                                            " AND NEW.data_identificacao IS NULL"));
            EXPECT_ANY_THROW(f.Grava());
        }
        naLinha << gravado();
        EXPECT_NO_THROW(f.Grava());
        naLinha << gravado() << linha();
        return platform::ui::mrCancel;
    });
    VaiPara(1);
    janela_->B_AlteraClick();
    // In order: marked in the table and in the row, unchanged after the refused save, then 120.00
    // without a date in the table and an empty date in the row.
    EXPECT_EQ(naLinha, (QStringList{"100.00|2024-05-10", "2024-05-10", "100.00|2024-05-10", "120.00|-", ""}));
}

TEST_F(JanelaIdentificacaoCredito, AoAbrirDataDoServidorConfiguracaoEFocoNaConta)
{
    Executa("UPDATE korva.config_korva SET plano_contas_unificado = 1");
    struct Caso {
        bool chamadaDoAcertoPasta;
        bool focoNaConta;
    };
    for (const Caso c : {Caso{false, true}, Caso{true, false}}) {
        SCOPED_TRACE(c.chamadaDoAcertoPasta);
        // A fresh window for each case, because the flag has to be set before the first Show,
        // which decides where the focus goes.
        janela_.reset(platform::ui::CreateForm<TF_Identificacao_Credito>(nullptr));
        // Before the first query the account is -1, as for an account that was not found. The
        // query run by Show turns it into 0, all accounts.
        EXPECT_EQ(janela_->sequencial_conta_corrente, -1);
        janela_->chamadaDoAcertoPasta = c.chamadaDoAcertoPasta;
        janela_->Show();
        QApplication::setActiveWindow(janela_.get());
        // The focus is reported for an active window, so without this wait hasFocus below would
        // say nothing about the form's own choice.
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela_.get()));
        EXPECT_EQ(janela_->DateEdit1->Date(), QDate(2024, 5, 10));
        EXPECT_EQ(janela_->DateEdit2->Date(), QDate(2024, 5, 10));
        EXPECT_EQ(janela_->plano_contas_unificado, 1);
        // The query ran with no account: the day's pending credits of every account.
        EXPECT_EQ(janela_->sequencial_conta_corrente, 0);
        EXPECT_EQ(janela_->Label14->text(), QStringLiteral("< Todas >"));
        // The period is the single day 10/05/2024 and only pending credits are checked: 1 is of
        // 01/05, 3 is identified, 4 reversed, and 7 has no settlement kind. 6 is there because no
        // account restricts the list.
        EXPECT_EQ(Listados(), (std::vector<qint64>{2, 5, 6}));
        // Called from the other screen, the form leaves the focus elsewhere; opened by itself, it
        // puts it on the account.
        EXPECT_EQ(janela_->Edit2->hasFocus(), c.focoNaConta);
    }
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
}

TEST_F(JanelaIdentificacaoCredito, F3NaContaPesquisaEF9Executa)
{
    janela_->Show();
    QApplication::setActiveWindow(janela_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela_.get()));
    int pesquisas = 0;
    dialogos_->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        ++pesquisas;
        EXPECT_EQ(p.ResultField, 4);
        return platform::ui::mrCancel;
    });
    // The key goes to the account's edit and the lookup opens inside this call, so its handler had
    // to be queued before.
    QTest::keyClick(janela_->Edit2, Qt::Key_F3);
    EXPECT_EQ(pesquisas, 1);
    EXPECT_TRUE(janela_->Edit2->text().isEmpty()) << "nothing chosen";

    janela_->Edit2->setText(QStringLiteral("12345"));
    janela_->DateEdit1->SetDate(QDate(2024, 5, 1));
    QApplication::setActiveWindow(janela_.get());  // the lookup was the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela_.get()));
    // Sent to the window and not to an edit: F9 has to work wherever the focus is.
    QTest::keyClick(janela_.get(), Qt::Key_F9);
    EXPECT_EQ(janela_->sequencial_conta_corrente, 10);
    // A window just opened has the pending box alone checked, so credits 3 and 4 do not appear.
    EXPECT_EQ(Listados(), (std::vector<qint64>{1, 2, 5}));
}

TEST_F(JanelaIdentificacaoCredito, CorDaLinhaPelaSituacaoEBrancaNaSelecionada)
{
    janela_->Show();
    QApplication::setActiveWindow(janela_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela_.get()));
    Filtra(QStringLiteral("12345"));
    auto& q = janela_->Q_Identificao_Credito;
    // The keys in the order of the query, which is also the order of the grid's rows; the colours
    // are looked up through it.
    std::vector<qint64> ordem;
    for (q.First(); !q.Eof(); q.Next())
        ordem.push_back(q.FieldByName("SEQUENCIAL_CREDITO_INDEFINIDO")->AsLargeInt());
    // Pending credits are red, identified ones blue and reversed ones dark grey.
    const QColor pendente(Qt::red), identificado(Qt::blue), estornado(0x40, 0x40, 0x40);
    const std::map<qint64, QColor> cor{
        {1, pendente}, {2, pendente}, {3, identificado}, {4, estornado}, {5, pendente}};
    VaiPara(3);
    // The query counts its records from 1, the grid its rows from 0.
    const int atual = q.RecNo() - 1;
    auto* grade = janela_->DBGrid1;
    grade->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(grade->hasFocus());
    // Three columns are tried as samples for the whole row. White is used on the selected row
    // while the grid has the focus; below, without the focus, the same row goes back to the blue
    // of credit 3.
    for (int linha = 0; linha < int(ordem.size()); ++linha)
        for (int coluna : {0, 7, 10})
            EXPECT_EQ(grade->CellStyleAt(linha, coluna).Foreground, linha == atual ? QColor(Qt::white) : cor.at(ordem[linha]))
                << ordem[linha] << " " << coluna;
    // Without the focus the selected row shows its situation.
    janela_->Edit2->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(grade->hasFocus());
    EXPECT_EQ(grade->CellStyleAt(atual, 0).Foreground, identificado);
}

TEST_F(JanelaIdentificacaoCredito, ValorEPendenteComMilharEDuasCasas)
{
    Executa("UPDATE korva_fin.credito_indefinido SET valor = 1234.5 WHERE sequencial_credito_indefinido = 1");
    Filtra(QStringLiteral("12345"), {true, false, false});
    auto& q = janela_->Q_Identificao_Credito;
    for (const char* campo : {"VALOR", "VL_PENDENTE"})
        EXPECT_EQ(q.FieldByName(campo)->DisplayFormat, QStringLiteral(",0.00")) << campo;
    const auto* modelo = janela_->DBGrid1->model();
    // What the grid shows in the query's current row, as text with the display format applied.
    const auto celula = [&](int coluna) { return modelo->data(modelo->index(q.RecNo() - 1, coluna)).toString(); };
    struct Caso {
        qint64 chave;
        QString valor, pendente;
    };
    // 1234.5 has to appear as 1.234,50, and its pending value is the same because nothing is
    // identified. Credit 2 shows 300,00 and, after 50.00 and 20.00, 230,00.
    const Caso casos[] = {{1, QStringLiteral("1.234,50"), QStringLiteral("1.234,50")},
                          {2, QStringLiteral("300,00"), QStringLiteral("230,00")}};
    for (const auto& c : casos) {
        VaiPara(c.chave);
        // Column 7 holds the value and column 10 the pending value.
        EXPECT_EQ(celula(7), c.valor) << c.chave;
        EXPECT_EQ(celula(10), c.pendente) << c.chave;
    }
}

TEST_F(JanelaIdentificacaoCredito, NovoCreditoDoAcertoEAdiantamentoDoCliente)
{
    Filtra(QStringLiteral("12345"));
    struct Caso {
        bool chamadaDoAcertoPasta;
        QVariant cliente;
        QString esperado;
    };
    const Caso casos[] = {
        {false, QVariant(), QStringLiteral("I|M||10/05/2024 10:00|10/05/2024|12345|Itaú Movimento|10")},
        {true, QVariant(qint64(102)), QStringLiteral("A|M|102|10/05/2024 10:00|10/05/2024|12345|Itaú Movimento|10")}};
    for (const auto& c : casos) {
        janela_->chamadaDoAcertoPasta = c.chamadaDoAcertoPasta;
        janela_->codigoCliente = c.cliente;
        QString linha;
        bool semValor = false, comChave = false;
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe&) {
            auto& q = janela_->Q_Identificao_Credito;
            // The row is already in insert when the window opens, so these are the defaults and
            // nothing the user typed.
            EXPECT_EQ(q.State(), platform::db::DataSetState::Insert);
            QStringList campos;
            for (const char* campo : {"TIPO", "ORIGEM", "CODIGO_CLIENTE"})
                campos << q.FieldByName(campo)->AsString();
            campos << q.FieldByName("DATA_DEVOLUCAO")->AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))
                   << q.FieldByName("DATA")->AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
            for (const char* campo : {"NUMERO_CONTA", "NOME_CONTA", "SEQUENCIAL_CONTA_CORRENTE"})
                campos << q.FieldByName(campo)->AsString();
            linha = campos.join(u'|');
            semValor = q.FieldByName("VALOR")->AsDecimal() == Decimal();
            // The seed uses keys 1 to 8. A higher key in the row shows that it was drawn from the
            // sequence before the first save.
            comChave = q.FieldByName("SEQUENCIAL_CREDITO_INDEFINIDO")->AsLargeInt() > 8;
            return platform::ui::mrCancel;
        });
        dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
        janela_->B_NovoClick();
        EXPECT_EQ(linha, c.esperado);
        EXPECT_TRUE(semValor);
        EXPECT_TRUE(comChave);
    }
    // Answering No discards both new rows, so the seed's eight credits are all there is.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido"), "8");
}

TEST_F(JanelaIdentificacaoCredito, ImprimeEmArquivoEALinhaDaListaFicaOndeEstava)
{
    GravaTitulo(1, QStringLiteral("DATE '2024-05-30'"));
    Executa("INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor) VALUES (55, '000123', 60.00)");
    Filtra(QStringLiteral("12345"), {true, false, false});  // credits 1, 2 (a title) and 5 (a cheque)
    auto& q = janela_->Q_Identificao_Credito;
    const auto atual = [&] { return q.FieldByName("SEQUENCIAL_CREDITO_INDEFINIDO")->AsLargeInt(); };
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("creditos.pdf"));
    TF_Rel_Identificacao_credito rel(janela_->Relatorios());
    // The print is sent to a file, so the test needs no printer and can read the result.
    rel.PrintDialog1.Options.destino = {platform::dotmatrix::Destino::Tipo::Arquivo, arquivo};

    // "&Imprime" on the analytic report, the list on its first row.
    q.First();
    // Printing goes through the same list of credits, so the row it stands on is noted and
    // compared afterwards.
    const qint64 primeiro = atual();
    rel.RbAnalitico->setChecked(true);
    rel.B_Imprime->click();
    ASSERT_TRUE(QFile::exists(arquivo));
    // simplified() turns line breaks and runs of blanks into single blanks, so the layout of the
    // page does not affect the search for the texts.
    const QString texto = korva::test::PdfToText(arquivo).simplified();
    // (The PDF's text joins "fi" into one glyph.)
    for (const char* esperado : {"de Créditos - Analítico", "Títulos", "Cheques", "Devoluções Créditos",
                                 "T1", "000123", "12345 - Itaú Movimento", "460,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_EQ(atual(), primeiro);

    // A preview leaves the list on its row too, with the row's reversal state.
    VaiPara(1);
    // Holds before the preview, so the same check afterwards shows that the button still follows
    // the row of credit 1.
    ASSERT_TRUE(janela_->bEstornar->isEnabled());
    dialogos_->AnswerModal<TF_Preview>([](TF_Preview&) { return platform::ui::mrCancel; });
    rel.RbSintetico->setChecked(true);
    rel.B_Visualiza->click();
    EXPECT_EQ(atual(), 1);
    EXPECT_TRUE(janela_->bEstornar->isEnabled());
    // The grid's selected row has to agree with the query's record, counted from 0 on one side and
    // from 1 on the other.
    EXPECT_EQ(janela_->DBGrid1->currentIndex().row(), q.RecNo() - 1);
}

}  // namespace

// The detail window over the list's credits, whatever their situation.
class DetalheCreditoTeste : public IdentificacaoCreditoTeste {
protected:
    void SetUp() override
    {
        IdentificacaoCreditoTeste::SetUp();
        // 100 and 102 share a root; 104 has none. Titles 6101 (of 100),
        // 6102 (of 102) and 6104 (of 104).
        Executa(R"SQL(
UPDATE korva_fin.cliente SET cgc_matriz = '11222333' WHERE codigo_cliente IN (100, 102);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc_matriz) VALUES (104, 'Sem Raiz', NULL);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente) VALUES
    (6101, 'N6101', 100), (6102, 'N6102', 102), (6104, 'N6104', 104);
UPDATE korva_fin.recebimento_titulo SET sequencial_titulo_receber = 6101, valor_bruto = 50.00
 WHERE sequencial_recebimento_titulo = 700;
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
)SQL");
        // Query, data source and window are tied together in this order, since the window is built
        // on the data source. The query stays closed until AbreCredito chooses a credit.
        creditos_.SetDatabase(&Data_Base());
        ds_.SetDataSet(&creditos_);
        janela_ = std::make_unique<TF_Identificacao_Credito_Detalhe>(ds_);
    }

    // Opens the list's query on one credit of account 10 with all three situations allowed, so
    // identified and reversed credits can be opened too. A credit outside the period or on another
    // account gives no row, and the ASSERT reports it; it leaves this helper and not the test.
    void AbreCredito(qint64 chave)
    {
        creditos_.Close();
        creditos_.SQL().SetText(sql::TextoConsultaCreditos(CaixasSituacao{true, true, true}));
        for (const auto& [nome, valor] : {std::pair<const char*, QVariant>{"codigo_empresa", 1},
                                          {"sequencial_conta_corrente", 10},
                                          {"data_inicial", QDate(2024, 5, 1)},
                                          {"data_final", QDate(2024, 5, 10)},
                                          {"chave", chave}})
            creditos_.ParamByName(QLatin1String(nome))->SetValue(valor);
        creditos_.Open();
        ASSERT_EQ(creditos_.RecordCount(), 1);
    }

    // A receipt of that title on the credit's movement, linked to the credit.
    void Identifica(qint64 credito, qint64 recebimento, qint64 titulo, const char* valor)
    {
        // The receipt's key serves for the link as well, and the movement is 9000 + credit as in
        // the seed. The first and third placeholders are used twice; the arguments follow in the
        // order receipt, title, credit, value.
        Executa(QStringLiteral("INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo,"
                               " sequencial_titulo_receber, sequencial_movimento_bancario, valor_liquido)"
                               " VALUES (%1, %2, 9000 + %3, %4);"
                               "INSERT INTO korva_fin.credito_identificado VALUES (%1, %3, %1)")
                    .arg(recebimento)
                    .arg(titulo)
                    .arg(credito)
                    .arg(QLatin1String(valor)));
    }

    QString DoCredito(const char* coluna, qint64 credito)
    {
        // A dash stands for NULL. The column goes into the SQL as text, so an expression such as
        // data_identificacao::date works as well.
        return Valor(QStringLiteral("SELECT coalesce(%1::text, '-') FROM korva_fin.credito_indefinido"
                                    " WHERE sequencial_credito_indefinido = %2")
                         .arg(QLatin1String(coluna))
                         .arg(credito));
    }

    platform::ui::testing::ScriptedDialogs dialogos_;
    platform::db::Query creditos_;
    platform::db::DataSource ds_;
    // Declared last and so destroyed first: the window goes before the data source and the query
    // it reads from.
    std::unique_ptr<TF_Identificacao_Credito_Detalhe> janela_;
};

TEST_F(DetalheCreditoTeste, AsTresListasComSeusTotaisEOPendente)
{
    // Credit 2 (300.00): a 50.00 title and a 20.00 return.
    AbreCredito(2);
    // -1 cannot be a number of rows, so it shows that the handler did not run or the list was not
    // read.
    int titulos = -1, devolucoes = -1, cheques = -1;
    QString totalTitulos, totalDevolucoes, pendente;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        titulos = f.Q_Titulo.RecordCount();
        totalTitulos = f.lbTotalTitulos->text();
        pendente = f.lbValorPendente->text();
        // Tab 2 holds the returns and tab 1 the cheques. The lists are read after their tab is
        // shown.
        f.pcIdentificacao->setCurrentIndex(2);
        devolucoes = f.Q_DevolucaoCredito.RecordCount();
        totalDevolucoes = f.lbTotalDevolucoes->text();
        f.pcIdentificacao->setCurrentIndex(1);
        cheques = f.Q_Cheque.RecordCount();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(titulos, 1);
    EXPECT_EQ(totalTitulos, QStringLiteral("50,00"));
    EXPECT_EQ(devolucoes, 1);
    EXPECT_EQ(totalDevolucoes, QStringLiteral("20,00"));
    EXPECT_EQ(cheques, 0);
    // 300.00 less 50.00 and 20.00, as the list calculates it too.
    EXPECT_EQ(pendente, QStringLiteral("230,00"));
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join(u'|').toStdString();
}

TEST_F(DetalheCreditoTeste, TituloMostraAUltimaOrdemDeVendaDaSuaNota)
{
    // Credit 2's title 6101 came out on note 5001, whose two containers reach
    // orders 11 and 12; title 6102 (also on the credit) has no note.
    Executa(R"SQL(
INSERT INTO korva_ven.ordem_venda (id_ordem_venda, descricao, numero_referencia_frigorifico, numero_referencia_cliente)
     VALUES (11, 'OV 11', 'FRG-11', 'CLI-11'), (12, 'OV 12', 'FRG-12', 'CLI-12');
INSERT INTO korva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (21, 'INV21', 11), (22, 'INV22', 12);
INSERT INTO korva_ven.container (id_container, sequencial_nota_saida, id_invoice) VALUES (31, 5001, 22), (32, 5001, 21);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (41, 6101, 5001);
)SQL");
    // A second title on the same credit, without a note. It has to stay in the list with empty
    // columns and not drop out.
    Identifica(2, 801, 6102, "10.00");
    AbreCredito(2);
    QStringList titulos, linhas;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        auto* modelo = f.grdTitulos->Model();
        // The sales order columns start at 9. Their headings are compared first, so a shifted
        // column is noticed before the contents.
        for (int c = 9; c < modelo->columnCount(); ++c)
            titulos << modelo->headerData(c, Qt::Horizontal).toString();
        for (int l = 0; l < modelo->rowCount(); ++l) {
            QStringList linha;
            for (int c = 0; c < modelo->columnCount(); ++c)
                if (c == 0 || c >= 9)
                    linha << modelo->index(l, c).data().toString();
            linhas << linha.join(u'|');
        }
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(titulos, (QStringList{"Ordem Venda", "No. Referência Frigorífico", "No. Referência Cliente"}));
    // Both containers belong to note 5001, but the title gives one row, with order 12. It is the
    // higher order that counts, not the container entered last, which leads to order 11.
    EXPECT_EQ(linhas, (QStringList{"6101|12|FRG-12|CLI-12", "6102|||"}));
}

TEST_F(DetalheCreditoTeste, CreditoCompletoGanhaADataEPerdeAoSairUmaLinha)
{
    // Credit 1 (100.00) fully identified by one 100.00 title of client 100.
    Identifica(1, 701, 6101, "100.00");
    // The first client is set by hand, because Identifica writes the receipt and its link but not
    // this column.
    Executa("UPDATE korva_fin.credito_indefinido SET cliente_primeira_identificacao = 100"
            " WHERE sequencial_credito_indefinido = 1");
    AbreCredito(1);
    QString dataNaLinha, dataDepois, pendente;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // 100.00 identified of 100.00: the date appears in the row on display as well as in the
        // table.
        f.AtualizaDataIdentificacao();
        dataNaLinha = f.MainTable->FieldByName(QStringLiteral("DATA_IDENTIFICACAO"))->AsDateTime().date().toString(Qt::ISODate);
        // No: nothing goes.
        dialogos_->Answer(platform::ui::mrNo);
        f.B_ExcluiTitulo->click();
        EXPECT_EQ(f.Q_Titulo.RecordCount(), 1);
        // A failing removal leaves the link and the receipt.
        {
            // The receipt's deletion is refused after the user said Yes. The link is still there
            // afterwards, so both deletions belong to one transaction.
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.recebimento_titulo"));
            dialogos_->Answer(platform::ui::mrYes);
            f.B_ExcluiTitulo->click();
        }
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_identificado WHERE id_credito_identificado = 701"), "1");
        dialogos_->Answer(platform::ui::mrYes);
        f.B_ExcluiTitulo->click();
        EXPECT_TRUE(f.Q_Titulo.IsEmpty());
        // A dash for no date. It has to be gone from the row on display at once, without reopening
        // the credit.
        dataDepois = f.MainTable->FieldByName(QStringLiteral("DATA_IDENTIFICACAO"))->IsNull() ? QStringLiteral("-")
                                                                                               : QStringLiteral("?");
        pendente = f.lbValorPendente->text();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(dataNaLinha, QStringLiteral("2024-05-10"));
    EXPECT_EQ(dataDepois, QStringLiteral("-"));
    EXPECT_EQ(pendente, QStringLiteral("100,00"));
    EXPECT_EQ(DoCredito("data_identificacao", 1), "-");
    // With the last title gone the credit has no first client any more, so the next title may come
    // from anyone.
    EXPECT_EQ(DoCredito("cliente_primeira_identificacao", 1), "-");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo WHERE sequencial_recebimento_titulo = 701"), "0");
    // Taken out already: the routine changes nothing and says so.
    EXPECT_FALSE(sql::ExcluiTituloIdentificado(701, 701));
}

TEST_F(DetalheCreditoTeste, ChequeEDevolucaoSaemSoPeloVinculo)
{
    // Credit 5 (60.00) by a 60.00 cheque; credit 2's 20.00 return.
    Executa("UPDATE korva_fin.credito_indefinido SET data_identificacao = TIMESTAMP '2024-05-09 00:00:00'"
            " WHERE sequencial_credito_indefinido = 5");
    AbreCredito(5);
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(1);
        dialogos_->Answer(platform::ui::mrYes);
        // The click asks before deleting, which is what the answer queued above is for.
        f.B_ExcluiCheque->click();
        EXPECT_TRUE(f.Q_Cheque.IsEmpty());
        // The cheque was all that identified credit 5, so its whole 60.00 are pending again and
        // the date is cleared.
        EXPECT_EQ(f.lbValorPendente->text(), QStringLiteral("60,00"));
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(DoCredito("data_identificacao", 5), "-");

    AbreCredito(2);
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(2);
        dialogos_->Answer(platform::ui::mrYes);
        // Removing the return takes its link; the database reacts by deleting the debit movement,
        // as the last check shows.
        f.B_ExcluiDevolucao->click();
        EXPECT_TRUE(f.Q_DevolucaoCredito.IsEmpty());
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_identificado_devolucao"), "0");
    // The database takes the return's debit movement with its link: no orphan debit stays.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 9100"), "0");
}

TEST_F(DetalheCreditoTeste, LinkDeUmaDevolucaoLevaSoOMovimentoDaDevolucao)
{
    // A link to a movement that is not a return's (the credit's own, ORIGEM
    // other than 'R') leaves that movement; a return's goes with its link.
    struct Caso {
        const char* origem;
        const char* restam;
    };
    // R is the origin of a return's movement, which goes with its link, so 0 stay. With B or M the
    // movement belongs to something else and has to stay.
    for (const Caso c : {Caso{"R", "0"}, Caso{"B", "1"}, Caso{"M", "1"}}) {
        SCOPED_TRACE(c.origem);
        // Movement, link and the deletion of the link in one call: what is tested is the
        // database's reaction to the deletion and not a function of the program.
        Executa(QStringLiteral("INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario,"
                               " sequencial_conta_corrente, data, valor, origem) VALUES (9200, 10, DATE '2024-05-10', 5.00, '%1');"
                               "INSERT INTO korva_fin.credito_identificado_devolucao VALUES (9200, 2, 9200);"
                               "DELETE FROM korva_fin.credito_identificado_devolucao WHERE id_credito_identificado_devolucao = 9200")
                    .arg(QLatin1String(c.origem)));
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 9200"),
                  c.restam);
        // Removes the movement that stays in the cases B and M, so the next case can use key 9200
        // again.
        Executa("DELETE FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 9200");
    }
}

TEST_F(DetalheCreditoTeste, ClienteForaDaRaizEDaRedeBloqueiaGravaESair)
{
    struct Caso {
        const char* tipo;
        const char* cliente;      // the credit's customer, NULL for none
        qint64 outroTitulo;       // a second identified title
        bool recusa;
        bool limpaCliente;
    };
    // Credit 2 already holds title 6101 of client 100; each case adds a second title. With a
    // customer on the credit, both titles are judged against that customer; without one, the
    // titles are compared with each other.
    const Caso casos[] = {
        {"A", "100", 6104, true, false},   // 104 outside 100's root and network
        {"A", "100", 6102, false, false},  // 102 shares the root
        {"A", "104", 6104, true, false},   // no root: 6101 of 100 is another's
        {"I", "NULL", 6104, true, true},   // pairwise: 100 and 104 share nothing
        {"I", "NULL", 6102, false, false},
    };
    // Counted up for each case, because the receipts of earlier cases stay in the table and just
    // their links are removed.
    qint64 recebimento = 800;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.outroTitulo) + c.tipo);
        // The creation type is set together with the type. Otherwise the credit would look changed
        // from one type to another, and saving would ask for the date of the change.
        Executa(QStringLiteral("DELETE FROM korva_fin.credito_identificado WHERE sequencial_credito_indefinido = 2"
                               " AND id_credito_identificado <> 1;"
                               "UPDATE korva_fin.credito_indefinido SET tipo = '%1', tipo_criacao = '%1', codigo_cliente = %2"
                               " WHERE sequencial_credito_indefinido = 2")
                    .arg(QLatin1String(c.tipo), QLatin1String(c.cliente)));
        Identifica(2, ++recebimento, c.outroTitulo, "10.00");
        AbreCredito(2);
        // The texts add up over the cases, so each case looks at those that came after this point.
        const qsizetype antes = dialogos_->Texts().size();
        QStringList textosGrava, textosSair;
        QString clienteDepois;
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            if (c.recusa) {
                f.B_Grava->click();
                textosGrava = dialogos_->Texts().mid(antes);
                clienteDepois = f.MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsString();
                // Where the refusal has emptied the customer, leaving is not tried; in the other
                // refused cases the exit is stopped by the same text.
                if (!c.limpaCliente) {
                    f.B_Sair->click();
                    textosSair = dialogos_->Texts().mid(antes + textosGrava.size());
                }
                return platform::ui::mrCancel;
            }
            // An accepted case goes out through the exit button, which makes the same check as
            // saving, and no network text may appear.
            f.B_Sair->click();
            textosGrava = dialogos_->Texts().mid(antes);
            return platform::ui::mrCancel;
        });
        janela_->AlteraRegistro(creditos_);
        if (c.recusa) {
            // The text has to be the last one shown. value() gives an empty string if none was
            // shown, so the check fails instead of reading outside the list.
            EXPECT_EQ(textosGrava.value(textosGrava.size() - 1), kForaDaRede);
            if (c.limpaCliente)
                EXPECT_TRUE(clienteDepois.isEmpty());
            else
                EXPECT_EQ(textosSair.value(textosSair.size() - 1), kForaDaRede);
        } else {
            EXPECT_FALSE(textosGrava.contains(kForaDaRede));
        }
    }
}

TEST_F(DetalheCreditoTeste, TrocaDeTipoMostraDataDeAlteracaoEClienteSoEmAdiantamento)
{
    Executa("UPDATE korva_fin.credito_indefinido SET tipo_criacao = 'I' WHERE sequencial_credito_indefinido = 1");
    AbreCredito(1);
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        auto* adiantamento = f.findChild<QRadioButton*>(QStringLiteral("rbAdiantamento"));
        auto* indefinido = f.findChild<QRadioButton*>(QStringLiteral("rbIndefinido"));
        // isHidden tells whether the panel itself was hidden; isVisible would also depend on the
        // windows around it.
        EXPECT_TRUE(f.PanelCliente->isHidden());
        EXPECT_TRUE(f.PanelDataAlteracao->isHidden());
        adiantamento->click();
        EXPECT_FALSE(f.PanelCliente->isHidden());
        EXPECT_FALSE(f.PanelDataAlteracao->isHidden());
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("TIPO"))->AsString(), QStringLiteral("A"));
        // The date of the change is filled in by the click, so the user does not start with the
        // refusal that an empty date brings.
        EXPECT_FALSE(f.MainTable->FieldByName(QStringLiteral("DATA_ALTERACAO_TIPO"))->IsNull());
        f.MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsString(QStringLiteral("100"));
        // Setting the field is not leaving the edit, so the exit handler is called by hand; it
        // brings the customer's name.
        f.e_ClienteExit();
        EXPECT_FALSE(f.MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))->AsString().isEmpty());
        // Back to the type the credit was created with: there is no change left to date, and an
        // undefined credit has no customer, so both fields are emptied and not just hidden.
        indefinido->click();
        EXPECT_TRUE(f.PanelCliente->isHidden());
        EXPECT_TRUE(f.PanelDataAlteracao->isHidden());
        EXPECT_TRUE(f.MainTable->FieldByName(QStringLiteral("DATA_ALTERACAO_TIPO"))->IsNull());
        EXPECT_TRUE(f.MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->IsNull());
        // A saved credit keeps its movement data.
        EXPECT_FALSE(f.b_Historico->isEnabled());
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
}

TEST_F(DetalheCreditoTeste, FecharComTotalAcimaDoCreditoDeixaAJanelaAberta)
{
    // One cent above the 100.00 of credit 1, enough for the ceiling to be passed.
    Executa("INSERT INTO korva_fin.credito_identificado_cheque VALUES (2, 1, 56, 100.01)");
    AbreCredito(1);
    bool fechou = true;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // close() returns whether the window was closed. The total is too high, so it stays open
        // and false comes back.
        fechou = f.close();
        EXPECT_EQ(f.lbValorPendente->text(), QStringLiteral("-0,01"));
        // The hidden "Novo" is held to the same ceiling.
        EXPECT_THROW(f.Novo(), platform::EAbort);
        EXPECT_NE(f.MainTable->State(), platform::db::DataSetState::Insert);
        // Brought back to the credit's value, so that the window can be closed when the handler
        // returns.
        Executa("UPDATE korva_fin.credito_identificado_cheque SET valor_liquido = 100.00 WHERE id_credito_identificado_cheque = 2");
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_FALSE(fechou);
    EXPECT_EQ(dialogos_->Texts().value(0), kTotalUltrapassa);
}

TEST_F(DetalheCreditoTeste, MoedaDoTituloNaoFechaATransacaoDeOutro)
{
    // Reads through the shared connection, and so also sees rows that an open transaction on it
    // has written but not committed. A dash means that there is no row.
    auto moeda = [&] {
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(QStringLiteral("SELECT coalesce(max(moeda)::text, '-') m FROM korva_fin.temp_moeda_liquidacao"
                                       " WHERE chave = 6101"));
        q.Open();
        return q.FieldByName(QStringLiteral("M"))->AsString();
    };
    {
        platform::db::Transaction aberta(Data_Base());
        // With a transaction already open on the connection, the function joins it and leaves the
        // commit to its owner. The value can be read at once and is gone when aberta ends without
        // a Commit.
        janela_->AtualizaMoeda(6101, 3);
        EXPECT_EQ(moeda(), "3");
    }  // rolled back by its owner: the currency goes with it
    EXPECT_EQ(moeda(), "-");
    janela_->AtualizaMoeda(6101, 3);
    // With no transaction open the value stays, and a second call for the same title makes the
    // newer currency, 4, the one found.
    janela_->AtualizaMoeda(6101, 4);
    EXPECT_EQ(moeda(), "4");
}

TEST_F(DetalheCreditoTeste, BaixarIdentificaOTituloDaChaveEmUmaTransacao)
{
    // Credit 1 (100.00): title 6105 worth 100.00, 6106 worth 120.00, both of client 100.
    Executa("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente,"
            " codigo_empresa, valor) VALUES (6105, 'N6105', 100, 1, 100.00), (6106, 'N6106', 100, 1, 120.00)");
    AbreCredito(1);
    // Two counts side by side: receipts of the two titles and links of credit 1. 00 means that an
    // attempt left nothing.
    const auto recebimentos = [&] {
        return Valor("SELECT count(*) FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber IN (6105, 6106)")
               + Valor("SELECT count(*) FROM korva_fin.credito_identificado WHERE sequencial_credito_indefinido = 1");
    };
    QStringList recusas;
    QString pendente;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // Nothing typed yet, so the button is off.
        EXPECT_FALSE(f.B_Baixar->isEnabled());
        // Title 9999 does not exist, and 6106 is worth 120.00, more than the credit's 100.00. Each
        // is refused with its own text before anything is written.
        for (const char* chave : {"9999", "6106"}) {
            f.edPesquisaTitulo->setText(QLatin1String(chave));
            f.B_Baixar->click();
            EXPECT_EQ(recebimentos(), "00") << chave;
        }
        recusas = dialogos_->Texts();
        {
            // The receipt goes in before the link. With the link refused, the receipt has to
            // disappear too, and the window's list stays empty.
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_identificado"));
            f.edPesquisaTitulo->setText(QStringLiteral("6105"));
            f.B_Baixar->click();
        }
        EXPECT_EQ(recebimentos(), "00");
        EXPECT_TRUE(f.Q_Titulo.IsEmpty());
        f.edPesquisaTitulo->setText(QStringLiteral("6105"));
        // The same key once the failure is lifted. 6105 is worth exactly the 100.00 of the credit,
        // so the pending value falls to 0,00 and the edit is emptied for the next key.
        f.B_Baixar->click();
        EXPECT_EQ(f.Q_Titulo.RecordCount(), 1);
        EXPECT_TRUE(f.edPesquisaTitulo->text().isEmpty());
        pendente = f.lbValorPendente->text();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(recusas.value(0), QStringLiteral("Título receber inexistente nesta empresa!"));
    EXPECT_EQ(recusas.value(1), kTotalUltrapassa);
    EXPECT_EQ(pendente, QStringLiteral("0,00"));
    // The receipt takes the credit's movement 9001 and the day of the identification, 10/05/2024,
    // not the day of the credit, 01/05.
    EXPECT_EQ(Valor("SELECT valor_bruto || '/' || valor_liquido || '/' || sequencial_movimento_bancario || '/' || data"
                    "  FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 6105"),
              "100.00/100.00/9001/2024-05-10");
    EXPECT_EQ(DoCredito("data_identificacao::date", 1), "2024-05-10");
    // Client 100 of the first title is kept on the credit, which narrows the titles offered from
    // then on.
    EXPECT_EQ(DoCredito("cliente_primeira_identificacao", 1), "100");
}

// Credit 1 raised to 2,000.00; title 6110 of client 100 (1,000.00, due
// 01/05/2024, fine 21.00, 1.00 a day): on 10/05/2024 it is worth 1,030.00.
class BaixaRapidaTituloTeste : public DetalheCreditoTeste {
protected:
    void SetUp() override
    {
        DetalheCreditoTeste::SetUp();
        // From 01/05 to 10/05 are nine days at 1.00, which with the fine of 21.00 makes 30.00: the
        // title is worth 1,030.00. The credit and its movement are raised together to 2,000.00, so
        // the title fits and the two agree.
        Executa(R"SQL(
UPDATE korva_fin.credito_indefinido SET valor = 2000.00 WHERE sequencial_credito_indefinido = 1;
UPDATE korva_fin.movimento_bancario SET valor = 2000.00 WHERE sequencial_movimento_bancario = 9001;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente, codigo_empresa,
                                      codigo_empresa_local, valor, data_vencimento, data_vencimento_original,
                                      multa, mora_diaria)
     VALUES (6110, 'N6110', 100, 1, 1, 1000.00, DATE '2024-05-01', DATE '2024-05-01', 21.00, 1.00);
)SQL");
    }

    // Types the key and clicks "&Baixar" in the open detail.
    // answer: to a question the add asks.
    void Baixa(const QString& chave, std::optional<platform::ui::ModalResult> resposta = std::nullopt)
    {
        // The handler for the window is queued first, then the answer to a question that may come
        // while it clicks, and the window is opened last. The handler runs inside AlteraRegistro.
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            f.edPesquisaTitulo->setText(chave);
            f.B_Baixar->click();
            return platform::ui::mrCancel;
        });
        if (resposta)
            dialogos_->Answer(*resposta);
        // Opened again for each add, so the credit on display includes what earlier adds wrote.
        AbreCredito(1);
        janela_->AlteraRegistro(creditos_);
    }

    QString Recebimento(qint64 titulo)
    {
        // Gross, surcharges 1 and 2, discounts 1 and 2, net and, at the end, the number of links
        // that point to the receipt. 1030.00/1 at the end thus means one receipt linked once; a
        // dash means that the title has no receipt.
        return Valor(QStringLiteral("SELECT coalesce(string_agg(r.valor_bruto || '/' || r.acrescimo1 || '/' || r.acrescimo2"
                                    " || '/' || r.desconto1 || '/' || r.desconto2 || '/' || r.valor_liquido || '/' ||"
                                    " (SELECT count(*) FROM korva_fin.credito_identificado ci"
                                    "   WHERE ci.id_recebimento_titulo = r.sequencial_recebimento_titulo), ';'), '-')"
                                    "  FROM korva_fin.recebimento_titulo r WHERE r.sequencial_titulo_receber = %1")
                         .arg(titulo));
    }
};

TEST_F(BaixaRapidaTituloTeste, ParametrosRepartemMultaEMoraEOAtualizadoEOLiquido)
{
    struct Caso {
        const char* bandeiras;  // set to 1 in company 1's parameters
        const char* recebimento;
    };
    // The 30.00 consist of 21.00 of fine and 9.00 of interest. With both flags set they are kept
    // apart as 21.00 and 9.00; without a flag for them both go into surcharge 1. The net is
    // 1,030.00 either way.
    const Caso casos[] = {
        {"rec_desconto1_abatimento", "1000.00/30.00/0.00/0.00/0.00/1030.00/1"},  // none that applies: all in surcharge 1
        {"rec_acrescimo1_multa = 1, rec_acrescimo2_mora", "1000.00/21.00/9.00/0.00/0.00/1030.00/1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bandeiras);
        // Reopens the title and builds the parameter row anew from its defaults, so a flag of the
        // case before does not carry over. The text of bandeiras is followed by = 1, which is why
        // the second case sets its first flag itself and ends with the bare name of the second.
        Executa(QStringLiteral("DELETE FROM korva_fin.credito_identificado WHERE sequencial_credito_indefinido = 1;"
                               "DELETE FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 6110;"
                               "UPDATE korva_fin.titulo_receber SET valor_recebido = NULL, data_baixa = NULL,"
                               " codigo_tipo_baixa = NULL, usuario_baixa = NULL WHERE sequencial_titulo_receber = 6110;"
                               "DELETE FROM korva_fin.parametros WHERE codigo_empresa = 1;"
                               "INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1);"
                               "UPDATE korva_fin.parametros SET %1 = 1 WHERE codigo_empresa = 1")
                    .arg(QLatin1String(c.bandeiras)));
        AbreCredito(1);
        Baixa(QStringLiteral("6110"));
        EXPECT_EQ(Recebimento(6110), QLatin1String(c.recebimento));
    }
}

TEST_F(BaixaRapidaTituloTeste, RecusasNaoGravamNada)
{
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente,"
            " codigo_empresa, codigo_empresa_local, valor, situacao_aprovacao)"
            " VALUES (6111, 'N6111', 100, 1, 1, 50.00, 'P'), (6112, 'N6112', 100, 1, 2, 50.00, NULL)");
    struct Caso {
        const char* chave;
        std::optional<platform::ui::ModalResult> resposta;  // to the local company question
        const char* mensagem;                              // nullptr: a silent abort
    };
    // 61a0 is not a number and counts as a title that does not exist. 6111 comes from a note still
    // awaiting approval. 6112 belongs to local company 2, and the user declines to move it.
    const Caso casos[] = {
        {"61a0", std::nullopt, "Título receber inexistente nesta empresa!"},
        {"6111", std::nullopt,
         "Atenção! Não é permitido incluir Títulos a Receber originados de Notas de Saída não autorizada!"},
        {"6112", platform::ui::mrNo, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        // Emptied for each case, so that the first text belongs to this case.
        dialogos_->ClearShown();
        AbreCredito(1);
        Baixa(QLatin1String(c.chave), c.resposta);
        const QStringList textos = dialogos_->Texts();
        if (c.mensagem) {
            EXPECT_EQ(textos.value(0), QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_EQ(textos.value(0), QStringLiteral("O Título não pertence a mesma empresa da conta seleciona.Deseja "
                                                      "alterar a empresa local (2) para a mesma empresa da conta (1)?"));
            // After No nothing more is shown: the add ends without a further message.
            EXPECT_EQ(textos.size(), 1);
        }
        // Receipts of the titles above 6110 and links of credit 1, side by side; 00 after each
        // refusal.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber > 6110")
                      + Valor("SELECT count(*) FROM korva_fin.credito_identificado WHERE sequencial_credito_indefinido = 1"),
                  "00");
    }
    // Yes: the title moves to the account's company with its receipt.
    dialogos_->ClearShown();
    AbreCredito(1);
    Baixa(QStringLiteral("6112"), platform::ui::mrYes);
    // The title's local company is changed as part of the add, and the receipt of 50.00 is linked
    // to the credit.
    EXPECT_EQ(Valor("SELECT codigo_empresa_local FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 6112"), "1");
    EXPECT_EQ(Recebimento(6112), "50.00/0.00/0.00/0.00/0.00/50.00/1");
}

TEST_F(BaixaRapidaTituloTeste, CriterioAchaOTituloPorChaveNumeroOuCodigoDeBarras)
{
    // Bank 999 keeps its number at 4 for 8 characters; bank 998 has no such settings.
    Executa("INSERT INTO korva_fin.banco (codigo_banco, nome, pos_id_titulo_codigo_barra, tam_id_titulo_codigo_barra)"
            " VALUES (999, 'Com posição', 4, 8), (998, 'Sem posição', NULL, NULL);"
            "UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '00012345' WHERE sequencial_titulo_receber = 6110;"
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco,"
            " codigo_cliente, codigo_empresa, valor) VALUES (6114, 'N6114', '99800012345', 100, 1, 10.00)");
    struct Caso {
        CriterioTitulo criterio;
        const char* texto;
        std::optional<qint64> titulo;
    };
    // The key and the title number have to match in full, so N61 finds nothing. A bar code is
    // trimmed and its first three digits taken as the bank: for 999, eight characters from
    // position 4 of 9990001234599 are 00012345, the bank number of 6110. Where the bank has no
    // position, or is unknown, the whole code is compared.
    const Caso casos[] = {
        {CriterioTitulo::Chave, "6110", 6110},
        {CriterioTitulo::Chave, "61x0", std::nullopt},
        {CriterioTitulo::Numero, "N6110", 6110},
        {CriterioTitulo::Numero, "N61", std::nullopt},
        {CriterioTitulo::CodigoBarras, " 9990001234599 ", 6110},  // the bank's number out of the code
        {CriterioTitulo::CodigoBarras, "99800012345", 6114},      // no settings: the whole code
        {CriterioTitulo::CodigoBarras, "00012345", 6110},         // bank 000 unknown: the whole code
    };
    for (const auto& c : casos)
        EXPECT_EQ(sql::TituloPeloCriterio(c.criterio, QLatin1String(c.texto)), c.titulo) << c.texto;

    // Through the tab: "Número Título" chosen in "&Critério".
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING");
    AbreCredito(1);
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // Entry 1 of the list is the title number; entry 0, the key, is what the other tests use.
        f.findChild<QComboBox*>(QStringLiteral("cbCriterioTitulo"))->setCurrentIndex(1);
        f.edPesquisaTitulo->setText(QStringLiteral("N6114"));
        f.B_Baixar->click();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(Recebimento(6114), "10.00/0.00/0.00/0.00/0.00/10.00/1");
}

TEST_F(BaixaRapidaTituloTeste, ContaPadraoDoAcrescimoSoFolhaAtivaDaEmpresa)
{
    // 501 a leaf of company 1; 502 has a child (503); 504 inactive; 505 of company 7.
    Executa("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa,"
            " codigo_conta_pai) VALUES (501, 1, '31101', 'Juros recebidos', 1, NULL), (502, 1, '311', 'Receitas', 1, NULL),"
            " (503, 1, '31102', 'Outras', 1, 502), (504, 1, '31103', 'Inativa', 0, NULL),"
            " (505, 7, '31104', 'De outra empresa', 1, NULL)");
    struct Caso {
        int conta;
        const char* mensagem;  // nullptr: written with that account
    };
    // 502 has a child and so is not of the last level, 504 is inactive, and 505 belongs to company
    // 7, which is reported as not active. Only 501 is accepted.
    const Caso casos[] = {
        {502, "A conta acréscimo 1 não é do último nível !"},
        {504, "A conta acréscimo 1 não está ativa !"},
        {505, "A conta acréscimo 1 não está ativa !"},
        {501, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta);
        // Each case makes another account the default of surcharge 1. The default of discount 2 is
        // the inactive 504 throughout.
        Executa(QStringLiteral("DELETE FROM korva_fin.parametros WHERE codigo_empresa = 1;"
                               "INSERT INTO korva_fin.parametros (codigo_empresa, rec_acrescimo1, rec_desconto2)"
                               " VALUES (1, %1, 504)")
                    .arg(c.conta));
        dialogos_->ClearShown();
        AbreCredito(1);
        // 6110 brings 30.00 of surcharge 1, so its account is needed and checked; a refused
        // account leaves the title without a receipt.
        Baixa(QStringLiteral("6110"));
        if (c.mensagem) {
            EXPECT_EQ(dialogos_->Texts().value(0), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(Recebimento(6110), "-");
        } else {
            EXPECT_TRUE(dialogos_->Texts().isEmpty());
            // Discount 2 is 0: its (inactive) account is not asked for.
            EXPECT_EQ(Valor("SELECT coalesce(conta_acrescimo1::text, '-') || '/' || coalesce(conta_acrescimo2::text, '-')"
                            " || '/' || coalesce(conta_desconto2::text, '-')"
                            "  FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 6110"),
                      "501/-/-");
        }
    }
}

TEST_F(BaixaRapidaTituloTeste, FalhaAposORecebimentoNaoDeixaEmpresaMoedaRecebimentoNemVinculo)
{
    // 6110 moved from local company 2 on Yes; the currency row asked for by the configuration.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
            "UPDATE korva_fin.titulo_receber SET codigo_empresa_local = 2 WHERE sequencial_titulo_receber = 6110;"
            "UPDATE korva.config_korva SET conta_moeda_internacional = 1;"
            "UPDATE korva_fin.conta_corrente SET codigo_indice = 1 WHERE sequencial_conta_corrente = 10");
    // Counts the rows that hold the title's currency for its settlement.
    const auto moedas = [&] {
        return Valor("SELECT count(*) FROM korva_fin.temp_moeda_liquidacao_dados WHERE chave = 6110");
    };
    AbreCredito(1);
    bool listaVazia = false;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // The link is the last row written. When it is refused, the company, the currency and the
        // receipt have been written, and each of them is checked below.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_identificado"));
        f.edPesquisaTitulo->setText(QStringLiteral("6110"));
        f.B_Baixar->click();
        listaVazia = f.Q_Titulo.IsEmpty();
        return platform::ui::mrCancel;
    });
    // Answers the question about moving the title to the account's company. It is queued before
    // the window opens, though it is asked during the click.
    dialogos_->Answer(platform::ui::mrYes);
    janela_->AlteraRegistro(creditos_);
    EXPECT_TRUE(listaVazia);
    EXPECT_EQ(Recebimento(6110), "-");
    EXPECT_EQ(Valor("SELECT codigo_empresa_local FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 6110"), "2");
    EXPECT_EQ(moedas(), "0");
    // Without the failure all of it is written, with the rate of the title's
    // currency (that of the account here) and the account's currency.
    Executa("UPDATE korva_fin.titulo_receber SET codigo_indice = 1 WHERE sequencial_titulo_receber = 6110");
    AbreCredito(1);
    Baixa(QStringLiteral("6110"), platform::ui::mrYes);
    EXPECT_EQ(Recebimento(6110), "1000.00/30.00/0.00/0.00/0.00/1030.00/1");
    // Rate 1.000000, because title and account share currency 1, and the account's currency as the
    // one received.
    EXPECT_EQ(Valor("SELECT valor_cotacao || '/' || moeda_recebimento FROM korva_fin.recebimento_titulo"
                    " WHERE sequencial_titulo_receber = 6110"),
              "1.000000/1");
    // Company and currency row, rolled back above, are now stored together with the receipt.
    EXPECT_EQ(Valor("SELECT codigo_empresa_local FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 6110"), "1");
    EXPECT_EQ(moedas(), "1");
}

TEST_F(BaixaRapidaTituloTeste, TituloRegistradoNoBancoGanhaARetiradaEExcluiReabre)
{
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente,"
            " codigo_empresa, codigo_empresa_local, valor) VALUES (6113, 'N6113', 100, 1, 1, 40.00);"
            // 6110's registration went out; 6113's was never sent.
            "INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
            " codigo_instrucao_cobranca, sequencial_remessa) VALUES (96110, 6110, 1, 5), (96113, 6113, 1, NULL)");
    // Instruction 2 is the withdrawal that tells the bank to drop a registered title. The two
    // counts are for 6110 and 6113.
    const auto retiradas = [&] {
        return Valor("SELECT count(*) FILTER (WHERE sequencial_titulo_receber = 6110) || '/' ||"
                     "       count(*) FILTER (WHERE sequencial_titulo_receber = 6113)"
                     "  FROM korva_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 2");
    };
    AbreCredito(1);
    Baixa(QStringLiteral("6110"));
    // The registration of 6110 carries a remittance number, so it went out and has to be
    // withdrawn.
    EXPECT_EQ(retiradas(), "1/0");
    EXPECT_EQ(DoCredito("cliente_primeira_identificacao", 1), "100");
    Baixa(QStringLiteral("6113"));
    // The registration of 6113 has no remittance number: the bank does not know the title, and no
    // withdrawal is made for it.
    EXPECT_EQ(retiradas(), "1/0");
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join(QLatin1Char('|')).toStdString();

    // Both taken out again: the titles are open, the first client cleared.
    for (int i = 0; i < 2; ++i) {
        // Each pass opens the credit again and removes the title on which the list stands; two
        // passes empty it. Each removal asks once, hence the answer queued in the loop.
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            f.B_ExcluiTitulo->click();
            return platform::ui::mrCancel;
        });
        dialogos_->Answer(platform::ui::mrYes);
        AbreCredito(1);
        janela_->AlteraRegistro(creditos_);
    }
    EXPECT_EQ(Recebimento(6110) + Recebimento(6113), "--");
    // The first client goes with the last title, as it was set by the first.
    EXPECT_EQ(DoCredito("cliente_primeira_identificacao", 1), "-");
}

TEST_F(DetalheCreditoTeste, PesquisaDeTitulosSoDoClienteDaSuaRaizOuRede)
{
    // 6120 is 104's, assigned by 100; 6121 is 100's but its invoice is not
    // authorised; 6122 is 100's and settled.
    Executa("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente,"
            " codigo_cedente, situacao_aprovacao, data_baixa) VALUES"
            " (6120, 'N6120', 104, 100, NULL, NULL), (6121, 'N6121', 100, NULL, 'P', NULL),"
            " (6122, 'N6122', 100, NULL, NULL, DATE '2024-05-01')");
    struct Caso {
        QVariant cliente;
        QList<qint64> titulos;
    };
    // 6121 comes from a note not yet authorised and 6122 is settled, so neither is offered in any
    // case. A client gets the titles of its root and those it assigned; with no client all the
    // open ones are offered.
    const Caso casos[] = {
        {qint64(100), {6101, 6102, 6120}},  // its own, its root's (102) and the one it assigned
        {qint64(104), {6104, 6120}},        // no root: its own only
        {QVariant(), {6101, 6102, 6104, 6120}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cliente.toString().toStdString());
        platform::db::Query q;
        q.SetDatabase(&Data_Base());
        q.SQL().SetText(sql::TextoPesquisaTitulosCredito());
        q.ParamByName(QStringLiteral("cliente"))->SetValue(c.cliente);
        // The pattern keeps to the numbers that begin with N61, so other titles of the fixture do
        // not enter the comparison.
        q.ParamByName(QStringLiteral("WordSearch"))->SetValue(QStringLiteral("N61%"));
        q.Open();
        QList<qint64> achados;
        for (; !q.Eof(); q.Next())
            achados << q.FieldByName(QStringLiteral("Chave"))->AsLargeInt();
        // Compared as lists, so the order by key counts too.
        EXPECT_EQ(achados, c.titulos);
        // Each criterion is answered by its own column.
        const std::pair<CriterioTitulo, const char*> colunas[] = {{CriterioTitulo::Chave, "Chave"},
                                                                   {CriterioTitulo::Numero, "Número Título"},
                                                                   {CriterioTitulo::CodigoBarras, "Número Título Banco"}};
        // The function counts the lookup's columns from 1 and Fields counts from 0, hence the - 1.
        // The names are compared in upper case, so the case in which the database returns them
        // does not matter.
        for (const auto& [criterio, nome] : colunas)
            EXPECT_EQ(q.Fields(ColunaDaPesquisaPeloCriterio(criterio) - 1)->FieldName().toUpper(),
                      QString::fromUtf8(nome).toUpper());
    }
}

TEST_F(DetalheCreditoTeste, F3NaPesquisaDeTitulosOfereceOsDoClienteDaPrimeiraIdentificacao)
{
    // 104 has no root, which leaves its own title. Title 6102 of client 102 and 6101 of client 100
    // begin with N61 as well and must not be offered.
    Executa("UPDATE korva_fin.credito_indefinido SET cliente_primeira_identificacao = 104"
            " WHERE sequencial_credito_indefinido = 1");
    AbreCredito(1);
    QList<qint64> oferecidos;
    QString escolhido;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // Queued from inside the detail's handler, since the lookup opens on top of the detail
        // while that handler is running.
        dialogos_->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("N61%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidos << p.Query.FieldByName(QStringLiteral("Chave"))->AsLargeInt();
            EXPECT_TRUE(p.Query.Locate(QStringLiteral("Chave"), 6104));
            return platform::ui::mrOk;
        });
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // sendEvent delivers the key at once and returns after the lookup has closed, so the edit
        // can be read on the next line.
        QCoreApplication::sendEvent(f.edPesquisaTitulo, &f3);
        escolhido = f.edPesquisaTitulo->text();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(oferecidos, QList<qint64>{6104});
    EXPECT_EQ(escolhido, QStringLiteral("6104"));
}

TEST_F(DetalheCreditoTeste, DataDeIdentificacaoDeHojeOuDaEntradaDoCredito)
{
    Executa("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente,"
            " codigo_empresa, valor) VALUES (6105, 'N6105', 100, 1, 40.00)");
    struct Caso {
        const char* parametro;  // data_identificacao_ci of company 1; NULL: no row
        bool habilitada;
        QDate data;
    };
    // Without the parameter the identification is dated today, 10/05/2024, and may be changed.
    // With E it takes the day the credit came in, 01/05/2024, and the edits for titles and cheques
    // are closed.
    const Caso casos[] = {{"NULL", true, QDate(2024, 5, 10)}, {"'E'", false, QDate(2024, 5, 1)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parametro);
        Executa(QStringLiteral("DELETE FROM korva_fin.parametros WHERE codigo_empresa = 1;"
                               "INSERT INTO korva_fin.parametros (codigo_empresa, data_identificacao_ci) VALUES (1, %1)")
                    .arg(QLatin1String(c.parametro)));
        AbreCredito(1);
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            EXPECT_EQ(f.edDataIdentificacao->isEnabled(), c.habilitada);
            EXPECT_EQ(f.edDataIdentificacaoCheque->isEnabled(), c.habilitada);
            EXPECT_EQ(f.edDataIdentificacao->Date(), c.data);
            EXPECT_EQ(f.edDataIdentificacaoCheque->Date(), c.data);
            return platform::ui::mrCancel;
        });
        janela_->AlteraRegistro(creditos_);
    }
    // An identification dated before the credit came in is refused.
    AbreCredito(1);
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // One day before the credit's 01/05/2024. Title 6105 would otherwise fit, so the date
        // alone is the reason for the refusal.
        f.edDataIdentificacao->SetDate(QDate(2024, 4, 30));
        f.edPesquisaTitulo->setText(QStringLiteral("6105"));
        f.B_Baixar->click();
        EXPECT_TRUE(f.Q_Titulo.IsEmpty());
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(dialogos_->Texts().value(0),
              QStringLiteral("Data da Identificação não pode ser menor que a data de entrada do crédito!"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 6105"), "0");
    // So is one the system cannot hold, by either button.
    AbreCredito(1);
    // Emptied, so that the two texts compared at the end belong to the two buttons.
    dialogos_->ClearShown();
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // The quick add and the one with details check the date in the same way; the second may
        // not even open its dialog, which has no handler queued here. Date and key are filled in
        // again for each.
        for (QPushButton* b : {f.B_Baixar, f.B_BaixarDetalhes}) {
            f.edDataIdentificacao->SetDate(QDate(2100, 1, 1));
            f.edPesquisaTitulo->setText(QStringLiteral("6105"));
            b->click();
            EXPECT_TRUE(f.Q_Titulo.IsEmpty()) << b->objectName().toStdString();
        }
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(dialogos_->Texts().mid(0, 2), QStringList(2, korva::liquidacao::kDataInvalida));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 6105"), "0");
}

TEST_F(DetalheCreditoTeste, DevolucaoPelaContaDigitadaEContaContabilNoPlanoUnificado)
{
    // Company 1 keeps commitment 3101 as a leaf ledger account once 7101 exists;
    // 5101 is inactive.
    Executa("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)"
            " VALUES ('5101', 'Inativo', 0, 1, 1) ON CONFLICT DO NOTHING");
    Executa("SELECT setval('korva_fin.sq_credito_identificado_devolucao', 100)");  // past the fixture's link
    // The dialog is used by itself, without the detail window, so the values that the detail would
    // pass are set here before ShowModal.
    TF_Identificacao_Credito_Detalhe_Devolucao dialogo;
    dialogo.Credito = 1;
    dialogo.ContaCorrente = 10;
    dialogo.NumeroConta = QStringLiteral("12345");
    dialogo.Data = QDate(2024, 5, 10);
    // With the unified chart the commitment has to be a ledger account of the company, and the
    // label and messages speak of an account.
    dialogo.PlanoContasUnificado = true;
    QString rotulo, contaGravada;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe_Devolucao>([&](TF_Identificacao_Credito_Detalhe_Devolucao& d) {
        rotulo = d.lbRotuloEmpenho->text();
        // Typed key by key, because the change to capitals happens on input; setText alone might
        // not show it.
        QTest::keyClicks(d.e_Nominal, QStringLiteral("silva"));
        EXPECT_EQ(d.e_Nominal->text(), QStringLiteral("SILVA"));
        // The account exit: empty clears all, unknown keeps the number only, known takes it.
        struct Caso {
            const char* numero;
            bool recusa;
            qint64 conta;
            const char* fica;
        };
        // An empty number clears the account. An unknown one is refused: the text stays for
        // correction, but the key is 0, so no account chosen earlier is used by mistake. 12345
        // gives key 10.
        for (const Caso c : {Caso{"", false, 0, ""}, Caso{"99999", true, 0, "99999"}, Caso{"12345", false, 10, "12345"}}) {
            SCOPED_TRACE(c.numero);
            d.e_Conta->setText(QLatin1String(c.numero));
            if (c.recusa)
                EXPECT_THROW(d.e_ContaExit(), platform::EAbort);
            else
                d.e_ContaExit();
            EXPECT_EQ(d.ContaCorrente, c.conta);
            EXPECT_EQ(d.e_Conta->text(), QLatin1String(c.fica));
        }
        // 5101 is inactive and refused on leaving the edit.
        d.e_Empenho->setText(QStringLiteral("5101"));
        EXPECT_THROW(d.e_EmpenhoExit(), platform::EAbort);
        d.e_Historico->setText(QStringLiteral("31"));
        d.e_Especie->setText(QStringLiteral("6"));
        d.e_Valor->setText(QStringLiteral("10,00"));
        d.e_Empenho->setText(QString());
        // The commitment is empty at this point, so the OK is refused and the dialog stays open
        // for the next attempts.
        d.B_OKClick();
        d.e_Empenho->setText(QStringLiteral("3101"));
        d.B_OKClick();  // no such ledger account of the company
        Executa("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)"
                " VALUES (7101, 1, '3101', 'Devoluções')");
        // The ledger account 3101 now exists for company 1, so the same input as before is
        // accepted.
        d.B_OKClick();
        contaGravada = Valor("SELECT sequencial_conta_corrente || '/' || valor FROM korva_fin.movimento_bancario"
                             " WHERE origem = 'R' AND codigo_empenho = '3101' AND sequencial_movimento_bancario <> 9100");
        // The result that the successful OK set on the dialog; returning it lets ShowModal below
        // give mrOk.
        return d.GetModalResult();
    });
    EXPECT_EQ(dialogo.ShowModal(), platform::ui::mrOk);
    EXPECT_EQ(rotulo, QStringLiteral("Conta Contábil"));
    // The refusals in order: the unknown account, the inactive commitment, OK without a commitment
    // and OK with one that was no ledger account yet.
    const QStringList esperado{kContaInvalida, QStringLiteral("Conta contábil desativada !!"), kDevolucaoSemContaContabil,
                               kDevolucaoContaContabilInvalida};
    EXPECT_EQ(dialogos_->Texts(), esperado);
    EXPECT_EQ(contaGravada, QStringLiteral("10/10.00"));
}

TEST_F(DetalheCreditoTeste, DevolucaoSaiDaContaDoCreditoAteOValorDele)
{
    // Credit 1 (100.00) of account 10; history 31 is a debit ("Tarifa", species 6).
    // Movement 9100 is credit 2's return.
    Executa("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)"
            " VALUES ('5101', 'Inativo', 0, 1, 1), ('6101', 'Não financeiro', 1, 0, 1)");
    AbreCredito(1);
    // Links of credit 1 and movements of returns side by side. 9100 is left out because it belongs
    // to credit 2's return in the seed.
    const auto devolucoes = [&] {
        return Valor("SELECT count(*) FROM korva_fin.credito_identificado_devolucao WHERE sequencial_credito_indefinido = 1")
               + Valor("SELECT count(*) FROM korva_fin.movimento_bancario WHERE origem = 'R' AND sequencial_movimento_bancario <> 9100");
    };
    // Fills the dialog with valid data except for the history and the amount, which the attempts
    // vary. Species 6 fits the debit history 31.
    auto preenche = [](TF_Identificacao_Credito_Detalhe_Devolucao& d, const char* historico, const char* valor) {
        d.e_Historico->setText(QLatin1String(historico));
        d.e_Especie->setText(QStringLiteral("6"));
        d.e_Documento->setText(QStringLiteral("DEV1"));
        d.e_Empenho->setText(QStringLiteral("3101"));
        d.e_Nominal->setText(QStringLiteral("silva carnes"));
        d.e_Valor->setText(QString::fromUtf8(valor));
    };
    QString pendente;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(2);
        // A failing link writes nothing, not even the movement.
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe_Devolucao>([&](TF_Identificacao_Credito_Detalhe_Devolucao& d) {
            preenche(d, "31", "30,00");
            // The return's movement is written before its link. The link is refused, and 00 below
            // shows that the movement went with it.
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_identificado_devolucao"));
            EXPECT_ANY_THROW(d.B_OKClick());
            return platform::ui::mrCancel;
        });
        f.B_AdicionaDevolucao->click();
        EXPECT_EQ(devolucoes(), "00");
        // A date the system cannot hold is refused; the dialog stays.
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe_Devolucao>([&](TF_Identificacao_Credito_Detalhe_Devolucao& d) {
            preenche(d, "31", "30,00");
            d.e_Data->SetDate(QDate(2100, 1, 1));
            // The texts are emptied before and after this check, so that the list compared at the
            // end of the test holds only what the last dialog brought.
            dialogos_->ClearShown();
            d.B_OKClick();
            EXPECT_EQ(dialogos_->Texts(), QStringList{korva::liquidacao::kDataInvalida});
            // mrNone means that the OK did not close the dialog, so the user can correct the date.
            EXPECT_EQ(d.GetModalResult(), platform::ui::mrNone);
            dialogos_->ClearShown();
            return platform::ui::mrCancel;
        });
        f.B_AdicionaDevolucao->click();
        EXPECT_EQ(devolucoes(), "00");
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe_Devolucao>([&](TF_Identificacao_Credito_Detalhe_Devolucao& d) {
            // The account of the credit is filled in when the dialog opens.
            EXPECT_EQ(d.e_Conta->text(), QStringLiteral("12345"));
            // A typed history brings its species; one that does not exist clears it.
            d.e_Historico->setText(QStringLiteral("31"));
            // Leaving the edit brings species 6 of history 31; history 999 does not exist and
            // clears it, so no species of an earlier history stays behind.
            d.e_HistoricoExit();
            EXPECT_EQ(d.e_Especie->text(), QStringLiteral("6"));
            d.e_Historico->setText(QStringLiteral("999"));
            d.e_HistoricoExit();
            EXPECT_TRUE(d.e_Especie->text().isEmpty());
            // The lookup offers debit histories only; the one chosen brings its species.
            dialogos_->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
                if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                    p.Query.Close();
                    palavra->SetAsString(QStringLiteral("%"));
                }
                if (!p.Query.Active())
                    p.Query.Open();
                EXPECT_FALSE(p.Query.Locate(QStringLiteral("Código"), 30));
                EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), 31));
                return platform::ui::mrOk;
            });
            QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            QCoreApplication::sendEvent(d.e_Historico, &f3);
            // 31 from the history and 6 from the species, joined without a separator.
            EXPECT_EQ(d.e_Historico->text() + d.e_Especie->text(), QStringLiteral("316"));
            // The commitment's exit: its description, or the refusal of an inactive or non-financial one.
            struct Caso {
                const char* codigo;
                std::optional<QString> recusa;
            };
            // 3101 is active and financial, 5101 inactive, 6101 active but not financial. Each
            // refusal has its own text, and value(0) gives an empty string when none was shown.
            const Caso empenhos[] = {{"3101", std::nullopt},
                                     {"5101", QStringLiteral("Empenho desativado !!")},
                                     {"6101", QStringLiteral("Empenho não ativado para Financeiro !!")}};
            for (const auto& c : empenhos) {
                const qsizetype antes = dialogos_->Texts().size();
                d.e_Empenho->setText(QLatin1String(c.codigo));
                if (c.recusa)
                    EXPECT_THROW(d.e_EmpenhoExit(), platform::EAbort) << c.codigo;
                else
                    d.e_EmpenhoExit();
                EXPECT_EQ(dialogos_->Texts().mid(antes).value(0), c.recusa.value_or(QString())) << c.codigo;
            }
            // The description of the refused 6101 is still shown next to its code.
            EXPECT_EQ(d.lbEmpenho->text(), QStringLiteral("Não financeiro"));
            // History 30 is a credit, and a return has to be a debit. The next attempt has the
            // right history but asks for 120,00 of a credit of 100.00. Both leave the dialog open
            // and write nothing.
            preenche(d, "30", "30,00");  // a credit history
            d.B_OKClick();
            preenche(d, "31", "120,00");  // above the credit
            d.B_OKClick();
            EXPECT_EQ(devolucoes(), "00");
            preenche(d, "31", "30,00");
            d.B_OKClick();
            return d.GetModalResult();
        });
        f.B_AdicionaDevolucao->click();
        EXPECT_EQ(f.Q_DevolucaoCredito.RecordCount(), 1);
        // 100.00 less the return of 30.00.
        pendente = f.lbValorPendente->text();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    const QStringList esperado{QStringLiteral("Empenho desativado !!"),
                               QStringLiteral("Empenho não ativado para Financeiro !!"), kDevolucaoHistoricoCredito,
                               kTotalUltrapassa};
    EXPECT_EQ(dialogos_->Texts(), esperado);
    EXPECT_EQ(pendente, QStringLiteral("70,00"));
    // The movement is on the credit's account 10, has origin R, and the name is stored in capitals
    // as the dialog turned it.
    EXPECT_EQ(Valor("SELECT valor || '/' || sequencial_conta_corrente || '/' || codigo_historico || '/' || nominal"
                    "  FROM korva_fin.movimento_bancario WHERE origem = 'R' AND sequencial_movimento_bancario <> 9100"),
              "30.00/10/31/SILVA CARNES");
    // A return leaves the identification date alone.
    EXPECT_EQ(DoCredito("data_identificacao", 1), "-");
}

TEST_F(DetalheCreditoTeste, BaixarChequeIdentificaPeloValorDoCheque)
{
    // Credit 1 (100.00 of 01/05/2024); cheques 81 (100.00) and 82 (150.00) of
    // company 1; cheque 55 already settled by a movement on credit 5.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;"
            "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa) VALUES"
            " (81, '000081', 100.00, 1), (82, '000082', 150.00, 1), (55, '000055', 60.00, 1);"
            "INSERT INTO korva_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre,"
            " valor_bruto, valor_liquido, data) VALUES (9005, 55, 60.00, 60.00, DATE '2024-05-09')");
    // The database has settled cheque 55 from the movement inserted above. This is what makes 55
    // one of the refused keys below, so it is checked first.
    EXPECT_EQ(Valor("SELECT valor_baixado || '|' || data_baixa FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = 55"),
              "60.00|2024-05-09");
    AbreCredito(1);
    // Links of credit 1 to cheques; movimentos below counts the cheque movements on the credit's
    // bank movement. Both have to change together.
    const auto vinculos = [&] {
        return Valor("SELECT count(*) FROM korva_fin.credito_identificado_cheque WHERE sequencial_credito_indefinido = 1");
    };
    const auto movimentos = [&] {
        return Valor("SELECT count(*) FROM korva_fin.movimento_cheque_pre WHERE sequencial_movimento_bancario = 9001");
    };
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(1);
        // 999 does not exist, abc is no number and 55 is settled: all three are reported as a
        // cheque that does not exist. 82 exists, but its 150.00 pass the credit's 100.00.
        for (const char* chave : {"999", "abc", "55", "82"}) {
            f.edPesquisaCheque->setText(QLatin1String(chave));
            f.B_BaixarCheque->click();
            EXPECT_EQ(vinculos(), "0") << chave;
        }
        {
            // The link fails after the cheque's movement was written: neither stays.
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_identificado_cheque"));
            f.edPesquisaCheque->setText(QStringLiteral("81"));
            f.B_BaixarCheque->click();
            EXPECT_TRUE(f.Q_Cheque.IsEmpty());
        }
        EXPECT_EQ(vinculos(), "0");
        EXPECT_EQ(movimentos(), "0");
        f.edPesquisaCheque->setText(QStringLiteral("81"));
        // The cheque's 100.00 cover the whole credit, so nothing is pending, and the edit is
        // emptied for the next key.
        f.B_BaixarCheque->click();
        EXPECT_EQ(f.Q_Cheque.RecordCount(), 1);
        EXPECT_EQ(f.lbValorPendente->text(), QStringLiteral("0,00"));
        EXPECT_TRUE(f.edPesquisaCheque->text().isEmpty());
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    const QStringList esperado{QStringLiteral("Cheque Inexistente nesta empresa!"),
                               QStringLiteral("Cheque Inexistente nesta empresa!"),
                               QStringLiteral("Cheque Inexistente nesta empresa!"), kTotalUltrapassa};
    // The first four texts belong to the four refused keys. What the injected failure brought
    // comes after them and is not compared.
    EXPECT_EQ(dialogos_->Texts().mid(0, 4), esperado);
    EXPECT_EQ(vinculos(), "1");
    // The movement on the credit's bank movement at the identification date;
    // the database settles the cheque from it.
    EXPECT_EQ(Valor("SELECT m.valor_bruto || '|' || m.valor_liquido || '|' || m.data || '|' || m.tipo || '|' ||"
                    "       m.codigo_tipo_baixa || '|' || c.sequencial_movimento_bancario || '|' || c.valor_liquido"
                    "  FROM korva_fin.movimento_cheque_pre m JOIN korva_fin.credito_identificado_cheque c"
                    "    ON c.sequencial_cheque_pre = m.sequencial_cheque_pre WHERE m.sequencial_cheque_pre = 81"),
              "100.00|100.00|2024-05-10|1|2|9001|100.00");
    // The test wrote nothing on the cheque itself: value and date settled come from the movement.
    EXPECT_EQ(Valor("SELECT valor_baixado || '|' || data_baixa FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = 81"),
              "100.00|2024-05-10");
    EXPECT_EQ(DoCredito("data_identificacao::date", 1), "2024-05-10");
}

TEST_F(DetalheCreditoTeste, JuroDoChequeNaDataDoCreditoEExclusaoLevaOMovimento)
{
    // Cheque 84: 50.00 due 26/04/2024, 2.50 a day late: 12.50 at the credit's
    // 01/05/2024 (62.50 updated), whatever the identification date.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;"
            "UPDATE korva_fin.parametros SET rec_acrescimo1 = 501, rec_acrescimo2 = 502 WHERE codigo_empresa = 1;"
            "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa,"
            " data_vencimento, mora_diaria) VALUES (84, '000084', 50.00, 1, DATE '2024-04-26', 2.50)");
    // From 26/04 to 01/05 are five days at 2.50, that is 12.50 on top of the open 50.00.
    EXPECT_EQ(Valor("SELECT pkg_cheque_pre.valor_aberto(84, DATE '2024-05-01') || '|' ||"
                    "       pkg_cheque_pre.valor_atualizado(84, DATE '2024-05-01')"),
              "50.00|62.50");
    struct Caso {
        int calcular, moraNoAcrescimo1;
        const char* esperado;  // net|surcharge 1|its account|surcharge 2|its account
    };
    // With interest switched on for the kind, the 12.50 go into surcharge 1 or 2 with the default
    // account of that surcharge. With it off, the cheque is taken at its 50.00 and no account is
    // set, whatever the second flag says.
    const Caso casos[] = {
        {1, 1, "62.50|12.50|501|0.00|-"},
        {1, 0, "62.50|0.00|-|12.50|502"},
        {0, 1, "50.00|0.00|-|0.00|-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.calcular) + "/" + std::to_string(c.moraNoAcrescimo1));
        Executa(QStringLiteral("UPDATE korva_fin.tipo_baixa SET calcular_juro = %1 WHERE codigo_tipo_baixa = 2;"
                               "UPDATE korva_fin.parametros SET rec_acrescimo1_mora = %2 WHERE codigo_empresa = 1")
                    .arg(c.calcular)
                    .arg(c.moraNoAcrescimo1));
        AbreCredito(1);
        QString gravado, depoisDaExclusao;
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            f.pcIdentificacao->setCurrentIndex(1);
            f.edPesquisaCheque->setText(QStringLiteral("84"));
            f.B_BaixarCheque->click();
            // Read while the window is open, because the cheque is taken out again right after.
            gravado = Valor("SELECT valor_liquido || '|' || acrescimo1 || '|' || coalesce(conta_acrescimo1::text, '-')"
                            "  || '|' || acrescimo2 || '|' || coalesce(conta_acrescimo2::text, '-')"
                            "  FROM korva_fin.movimento_cheque_pre WHERE sequencial_cheque_pre = 84");
            dialogos_->Answer(platform::ui::mrYes);
            f.B_ExcluiCheque->click();
            // Cheque movements, links and the cheque's settlement date: with the link gone the
            // movement goes too, and the cheque is open for the next case.
            depoisDaExclusao = Valor("SELECT (SELECT count(*) FROM korva_fin.movimento_cheque_pre) || '|' ||"
                                     "       (SELECT count(*) FROM korva_fin.credito_identificado_cheque"
                                     "         WHERE sequencial_cheque_pre = 84) || '|' ||"
                                     "       coalesce((SELECT data_baixa::text FROM korva_fin.cheque_pre"
                                     "                  WHERE sequencial_cheque_pre = 84), 'aberto')");
            return platform::ui::mrCancel;
        });
        janela_->AlteraRegistro(creditos_);
        EXPECT_EQ(gravado, QLatin1String(c.esperado));
        EXPECT_EQ(depoisDaExclusao, QStringLiteral("0|0|aberto"));
    }
}

TEST_F(DetalheCreditoTeste, ChequeDeOutraMoedaOuMovidoDepoisNaoSeBaixaAlemDoQueResta)
{
    // Account 10 in currency 1; cheque 85 in currency 9; cheque 86 (100.00)
    // last moved on 11/05/2024 for 10.00 on credit 2's movement.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;"
            "UPDATE korva_fin.conta_corrente SET codigo_indice = 1 WHERE sequencial_conta_corrente = 10;"
            "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa, codigo_indice)"
            " VALUES (85, '000085', 40.00, 1, 9), (86, '000086', 100.00, 1, 1);"
            "INSERT INTO korva_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre,"
            " valor_bruto, valor_liquido, data) VALUES (9002, 86, 10.00, 10.00, DATE '2024-05-11')");
    AbreCredito(1);
    // Cheque movements on credit 1's bank movement, then its cheque links. 0|0 means that nothing
    // was identified.
    const auto naCredito = [&] {
        return Valor("SELECT count(*) FROM korva_fin.movimento_cheque_pre WHERE sequencial_movimento_bancario = 9001")
               + "|"
               + Valor("SELECT count(*) FROM korva_fin.credito_identificado_cheque WHERE sequencial_credito_indefinido = 1");
    };
    QString depoisDoNao;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(1);
        // Currency 9 against the account's currency 1: refused with a message, and the edit is
        // emptied.
        f.edPesquisaCheque->setText(QStringLiteral("85"));
        f.B_BaixarCheque->click();
        EXPECT_TRUE(f.edPesquisaCheque->text().isEmpty());
        EXPECT_EQ(naCredito(), QStringLiteral("0|0"));
        // Identified on 10/05, before its last movement: No gives up. Its values
    // are those at the credit's date, before that movement.
        f.edPesquisaCheque->setText(QStringLiteral("86"));
        dialogos_->Answer(platform::ui::mrNo);
        f.B_BaixarCheque->click();
        depoisDoNao = naCredito();
        // Yes asks the date: the day of the last movement passes.
        f.edPesquisaCheque->setText(QStringLiteral("86"));
        dialogos_->Answer(platform::ui::mrYes);
        // The dialog proposes the identification date of 10/05. The date entered, 11/05, is that
        // of the last movement: the same day is accepted, only an earlier one is not.
        dialogos_->AnswerModal<TF_DataMovimentoCheque>([](TF_DataMovimentoCheque& d) {
            EXPECT_EQ(d.e_Data->Date(), QDate(2024, 5, 10));
            d.e_Data->SetDate(QDate(2024, 5, 11));
            d.B_OKClick();
            return platform::ui::mrOk;
        });
        f.B_BaixarCheque->click();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    const QStringList textos = dialogos_->Texts();
    // ASSERT, since the texts are indexed below. The first four are the currency's message, the
    // question, the text after No and the question again for the second attempt.
    ASSERT_GE(textos.size(), 4);
    EXPECT_EQ(textos[0], QStringLiteral("Moeda do Cheque e da Conta Corrente devem ser iguais !"));
    EXPECT_EQ(textos[1], QStringLiteral("A última data de movimentação deste cheque (11/05/2024)\r"
                                        "é maior do que a data do crédito (10/05/2024)\r"
                                        "Deseja informar uma data válida ?"));
    EXPECT_EQ(textos[2], QStringLiteral("Data do movimento inválida. Baixa não efetuada."));
    EXPECT_EQ(textos[3], textos[1]);
    EXPECT_EQ(depoisDoNao, QStringLiteral("0|0"));
    // The date passes, but its value at the credit's date (100.00) is more
    // than is left of the cheque once its 10.00 of 11/05 is counted: held
    // under the cheque's lock, the movement is refused and nothing written.
    EXPECT_TRUE(textos.join('|').contains(QStringLiteral(
        "O valor do Cheque 000086 (R$ 100,00) ultrapassa o valor em aberto (R$ 90,00). Pesquise o cheque novamente.")))
        << textos.join('|').toStdString();
    // Still nothing on credit 1 after the attempt with the new date: 100.00 against the 90.00 left
    // of the cheque.
    EXPECT_EQ(naCredito(), QStringLiteral("0|0"));
}

TEST_F(DetalheCreditoTeste, F3SoPesquisaComOBotaoHabilitado)
{
    // An advance credit already saved: the customer may change, the movement's history may not.
    Executa("UPDATE korva_fin.credito_indefinido SET tipo = 'A', tipo_criacao = 'A' WHERE sequencial_credito_indefinido = 1");
    AbreCredito(1);
    QString cliente, razao;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // The history's button is off: F3 opens nothing (an unscripted lookup would fail the test).
        QCoreApplication::sendEvent(f.findChild<QLineEdit*>(QStringLiteral("DBEditHistorico")), &f3);
        dialogos_->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            // The lookup opens for the customer, whose button is enabled on an advance; 102 is the
            // customer taken.
            EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), 102));
            return platform::ui::mrOk;
        });
        QCoreApplication::sendEvent(f.findChild<QLineEdit*>(QStringLiteral("DBEditCliente")), &f3);
        cliente = f.MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsString();
        razao = f.MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))->AsString();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(cliente, QStringLiteral("102"));
    EXPECT_EQ(razao, QStringLiteral("MERCADO DA SILVA"));
}

namespace {

// Writes the field of the row directly, as the edit would. No exit handler runs, so a test that
// needs the other values calculated calls Atualiza_Valor or LiquidoExit after it.
void Define(platform::db::Query& linha, const char* campo, const char* valor)
{
    linha.FieldByName(QLatin1String(campo))->SetAsDecimal(Decimal::Parse(QString::fromLatin1(valor)));
}

// Joins the fields with a slash. The values come out as the row holds them, so a value read from
// the database shows as 1000.00 and one set here as 100.
QString Texto(const platform::db::Query& linha, std::initializer_list<const char*> campos)
{
    QStringList partes;
    for (const char* c : campos)
        partes << linha.FieldByName(QLatin1String(c))->AsString();
    return partes.join(QLatin1Char('/'));
}

}  // namespace

TEST_F(BaixaRapidaTituloTeste, BaixarDetalhesGravaOQueODialogoMostraComUmVinculo)
{
    // 6110 (1,000.00 open, 1,030.00 updated): the dialog shows the quick
    // add's values; typed there, gross 100 with surcharge 1 of 5 and discount
    // 2 of 2 is net 103, and net 103 back is gross 100.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
            "SELECT setval('korva_fin.sq_credito_identificado', 100)");  // past the fixture's link
    AbreCredito(1);
    QString mostrado, peloBruto, peloLiquido, sugestao;
    bool liquidoEditavel = true;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        dialogos_->AnswerModal<TF_Identificacao_Credito_Titulo>([&](TF_Identificacao_Credito_Titulo& d) {
            auto& l = *d.MainTable;
            // What the dialog proposes is what the quick add would write: gross 1,000.00,
            // surcharge 30.00 and net 1,030.00, with 1,000.00 open.
            mostrado = Texto(l, {"VALOR_BRUTO", "ACRESCIMO1", "DESCONTO1", "VALOR_LIQUIDO", "VALOR_ABERTO"});
            liquidoEditavel = d.DBEdit_Liquido->isEnabled();
            Define(l, "VALOR_BRUTO", "100");
            Define(l, "ACRESCIMO1", "5");
            Define(l, "DESCONTO2", "2");
            // 100 + 5 - 2 = 103. While the gross is the value typed, the net is calculated and its
            // edit is closed.
            d.Atualiza_Valor();
            peloBruto = l.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->AsString();
            // Turns the calculation round: now the net is typed. The gross is set to 0 first, so
            // that the 100 found afterwards must have been calculated, as 103 - 5 + 2.
            d.RB_Liquido->click();
            Define(l, "VALOR_BRUTO", "0");
            Define(l, "VALOR_LIQUIDO", "103");
            d.LiquidoExit();
            peloLiquido = l.FieldByName(QStringLiteral("VALOR_BRUTO"))->AsString();
            // The open 1,000.00 less the net of 103.00 leaves 897.00, which is proposed as a
            // discount.
            sugestao = d.Lbl_Sugerido->text() + QLatin1Char(' ') + d.Lbl_Valor_Sugerido->text();
            d.B_GravaClick();
            d.RB_Bruto->click();
            return platform::ui::mrOk;
        });
        f.edPesquisaTitulo->setText(QStringLiteral("6110"));
        f.B_BaixarDetalhes->click();
        EXPECT_TRUE(f.edPesquisaTitulo->text().isEmpty());
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(mostrado, QStringLiteral("1000.00/30.00/0/1030.00/1000.00"));
    EXPECT_FALSE(liquidoEditavel);
    EXPECT_EQ(peloBruto, QStringLiteral("103"));
    EXPECT_EQ(peloLiquido, QStringLiteral("100"));
    EXPECT_EQ(sugestao, QStringLiteral("Desconto Sugerido 897,00"));
    // What was typed is what is stored, with one link: 100.00 gross, 5.00 surcharge 1, 2.00
    // discount 2 and 103.00 net.
    EXPECT_EQ(Recebimento(6110), "100.00/5.00/0.00/0.00/2.00/103.00/1");
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(BaixaRapidaTituloTeste, DialogoDoTituloRecusaBrutoMaiorEFalhaNaoGravaNada)
{
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING");
    AbreCredito(1);
    QString depoisDaFalha;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        dialogos_->AnswerModal<TF_Identificacao_Credito_Titulo>([&](TF_Identificacao_Credito_Titulo& d) {
            auto& l = *d.MainTable;
            // One cent above the title's 1,000.00. The save is refused by EAbort and the dialog
            // stays open.
            Define(l, "VALOR_BRUTO", "1000.01");
            EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
            Define(l, "VALOR_BRUTO", "1000");
            {
                // The link fails after the receipt was written: neither stays.
                korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_identificado"));
                EXPECT_ANY_THROW(d.B_GravaClick());
            }
            // Read while the dialog is still open, right after the failed save; the dash shows
            // that the receipt was rolled back.
            depoisDaFalha = Recebimento(6110);
            // Tried again after the failure: the gross is still checked.
            Define(l, "VALOR_BRUTO", "1000.01");
            EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
            return platform::ui::mrCancel;
        });
        // The dialog is cancelled with a row not saved, so it asks; No discards the row.
        dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
        f.edPesquisaTitulo->setText(QStringLiteral("6110"));
        f.B_BaixarDetalhes->click();
        EXPECT_TRUE(f.Q_Titulo.IsEmpty());
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(dialogos_->Texts().value(0), QStringLiteral("Total de Valor Bruto maior que Valor do Título!"));
    // Exactly two: one before the failed save and one after it. With the check skipped on the
    // second round there would be one.
    EXPECT_EQ(dialogos_->Texts().count(QStringLiteral("Total de Valor Bruto maior que Valor do Título!")), 2);
    EXPECT_EQ(depoisDaFalha, "-");
    EXPECT_EQ(Recebimento(6110), "-");
}

TEST_F(BaixaRapidaTituloTeste, ModificaDoTituloSoTrocaAsContasSemOutroVinculo)
{
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa)"
            " VALUES (8601, 1, '91101', 'Juros recebidos', 1), (8604, 1, '91103', 'Inativa', 0);"
            "SELECT setval('korva_fin.sq_credito_identificado', 100)");  // past the fixture's link
    AbreCredito(1);
    Baixa(QStringLiteral("6110"));
    // The starting point of the change: the quick add wrote surcharge 1 without an account, since
    // the company has no default for it.
    ASSERT_EQ(Recebimento(6110), "1000.00/30.00/0.00/0.00/0.00/1030.00/1");
    bool valoresSomenteLeitura = false;
    QString contaAposFalha;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        dialogos_->AnswerModal<TF_Identificacao_Credito_Titulo>([&](TF_Identificacao_Credito_Titulo& d) {
            // Tag 1 marks a dialog opened on an identification that exists; for a new one it is 0.
            EXPECT_EQ(d.Tag(), 1);
            // Amounts are closed when changing, so the total identified cannot move; the accounts
            // are what is left to change.
            valoresSomenteLeitura = d.DBEdit_Bruto->ReadOnly() && d.DBEdit_Valores[0]->ReadOnly();
            auto& l = *d.MainTable;
            // The field takes the account's number, and the save turns it into the key. 91103 is
            // inactive and refused; 91101 is key 8601.
            l.FieldByName(QStringLiteral("CONTA_CA1"))->SetAsString(QStringLiteral("91103"));
            EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
            l.FieldByName(QStringLiteral("CONTA_CA1"))->SetAsString(QStringLiteral("91101"));
            {
                korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.recebimento_titulo"));
                EXPECT_ANY_THROW(d.B_GravaClick());
            }
            // After the refused update the receipt still has no account, so a failed change leaves
            // no half of it.
            contaAposFalha = Valor("SELECT coalesce(conta_acrescimo1::text, '-') FROM korva_fin.recebimento_titulo"
                                   " WHERE sequencial_titulo_receber = 6110");
            d.B_GravaClick();
            return platform::ui::mrOk;
        });
        f.B_ModificaTitulo->click();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_TRUE(valoresSomenteLeitura);
    EXPECT_EQ(contaAposFalha, "-");
    EXPECT_EQ(dialogos_->Texts().value(0), QStringLiteral("A conta acréscimo 1 não está ativa !"));
    // The same amounts as before and still one link: a change makes neither a second receipt nor a
    // second link.
    EXPECT_EQ(Recebimento(6110), "1000.00/30.00/0.00/0.00/0.00/1030.00/1");
    EXPECT_EQ(Valor("SELECT conta_acrescimo1 FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 6110"),
              "8601");
}

TEST_F(DetalheCreditoTeste, DialogoDoChequePedeContaDoDescontoPositivoEGravaUmVinculo)
{
    // Credit 1 (100.00 of 01/05/2024); cheque 87 of 50.00.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa)"
            " VALUES (8501, 1, '92101', 'Descontos', 1);"
            "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa)"
            " VALUES (87, '000087', 50.00, 1)");
    AbreCredito(1);
    // The cheque's movement as gross, discount 1, net and account, then the number of links after
    // the bar. -|0 means that neither is there.
    const auto gravado = [&] {
        return Valor("SELECT coalesce((SELECT string_agg(valor_bruto || '/' || desconto1 || '/' || valor_liquido || '/' ||"
                     "  coalesce(conta_desconto1::text, '-'), ';') FROM korva_fin.movimento_cheque_pre"
                     "  WHERE sequencial_cheque_pre = 87), '-') || '|' ||"
                     "  (SELECT count(*) FROM korva_fin.credito_identificado_cheque WHERE sequencial_cheque_pre = 87)");
    };
    QString depoisDaFalha, contaAposFalha;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(1);
        dialogos_->AnswerModal<TF_Identificacao_Credito_Cheque>([&](TF_Identificacao_Credito_Cheque& d) {
            EXPECT_EQ(d.Tag(), 0);
            auto& l = *d.MainTable;
            // A discount above zero needs an account, and the company has no default one, so the
            // save is refused.
            Define(l, "DESCONTO1", "5");
            EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
            // A negative discount is accepted without an account and raises the net: 50.00 + 5.00
            // = 55.00.
            Define(l, "DESCONTO1", "-5");
            {
                korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_identificado_cheque"));
                EXPECT_ANY_THROW(d.B_GravaClick());
            }
            depoisDaFalha = gravado();
            d.B_GravaClick();
            return platform::ui::mrOk;
        });
        f.edPesquisaCheque->setText(QStringLiteral("87"));
        f.B_BaixarChequeDetalhes->click();
        // Modifica: the accounts alone, no second link.
        dialogos_->AnswerModal<TF_Identificacao_Credito_Cheque>([&](TF_Identificacao_Credito_Cheque& d) {
            // Tag 1: the dialog now works on the identification just made and not on a new one.
            EXPECT_EQ(d.Tag(), 1);
            d.MainTable->FieldByName(QStringLiteral("CONTA_CD1"))->SetAsString(QStringLiteral("92101"));
            {
                korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.movimento_cheque_pre"));
                EXPECT_ANY_THROW(d.B_GravaClick());
            }
            // The update of the movement was refused, so the account is still missing while
            // amounts and link are as saved before.
            contaAposFalha = gravado();
            d.B_GravaClick();
            return platform::ui::mrOk;
        });
        f.B_ModificaCheque->click();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(dialogos_->Texts().value(0), QStringLiteral("Falta Conta Desconto 1 !"));
    EXPECT_EQ(depoisDaFalha, "-|0");
    EXPECT_EQ(contaAposFalha, "50.00/-5.00/55.00/-|1");
    // The change stored key 8501 for the number 92101 and left amounts and link alone.
    EXPECT_EQ(gravado(), "50.00/-5.00/55.00/8501|1");
}

TEST_F(DetalheCreditoTeste, DialogoDoChequeComDataAntesDoUltimoMovimentoNaoGrava)
{
    // Cheque 86 last moved on 11/05/2024; identified on 10/05: No gives up, the dialog stays.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;"
            "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa)"
            " VALUES (86, '000086', 100.00, 1);"
            "INSERT INTO korva_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre,"
            " valor_bruto, valor_liquido, data) VALUES (9002, 86, 10.00, 10.00, DATE '2024-05-11')");
    AbreCredito(1);
    bool abertoAposNao = false;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(1);
        dialogos_->AnswerModal<TF_Identificacao_Credito_Cheque>([&](TF_Identificacao_Credito_Cheque& d) {
            Define(*d.MainTable, "VALOR_BRUTO", "50");
            d.Atualiza_Valor();
            // Declines to give another date. The click on save then ends with a message and not
            // with an exception.
            dialogos_->Answer(platform::ui::mrNo);
            d.B_GravaClick();
            // The row still being in insert shows that nothing was saved and that the dialog kept
            // what was typed.
            abertoAposNao = d.MainTable->State() == platform::db::DataSetState::Insert;
            return platform::ui::mrCancel;
        });
        dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
        f.edPesquisaCheque->setText(QStringLiteral("86"));
        f.B_BaixarChequeDetalhes->click();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    const QStringList textos = dialogos_->Texts();
    ASSERT_GE(textos.size(), 2);
    EXPECT_EQ(textos[0], QStringLiteral("A última data de movimentação deste cheque (11/05/2024)\r"
                                        "é maior do que a data do crédito (10/05/2024)\r"
                                        "Deseja informar uma data válida ?"));
    EXPECT_EQ(textos[1], QStringLiteral("Data do movimento inválida. Baixa não efetuada."));
    EXPECT_TRUE(abertoAposNao);
    // Movement 9001 is credit 1's; the movement of 11/05 inserted above is on 9002 and does not
    // count.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_cheque_pre WHERE sequencial_movimento_bancario = 9001"), "0");
}

TEST_F(DetalheCreditoTeste, ChequePeloNumeroNaContaDigitadaOuPeloCodigoDeBarras)
{
    // 88 and 89 share the number 123 in two accounts of bank 1, agency 10; 90 has a bar code.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;"
            "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa,"
            " codigo_banco, codigo_agencia, conta, codigo_barra) VALUES"
            " (88, '000123', 10.00, 1, 1, '10', '55', NULL), (89, '000123', 20.00, 1, 1, '10', '66', NULL),"
            " (90, '000900', 30.00, 1, 2, '20', '77', '23412345678901234567890123')");
    // Criterion 0 takes the cheque's key, 1 its number together with bank, agency and account, and
    // 2 the bar code. achado is the key expected, or a dash for the refusal.
    struct Caso {
        int criterio;
        const char *texto, *banco, *agencia, *conta;
        const char* achado;  // "-": "Cheque Inexistente nesta empresa!"
    };
    // 123 finds number 000123, and the account tells 88 from 89: 66 gives 89. Another account or a
    // bank that is no number finds nothing. The last text is not a number either, so as a key it
    // is refused like any other text.
    const Caso casos[] = {
        {1, "123", "1", "10", "66", "89"},
        {1, "123", "1", "10", "99", "-"},  // the same number in another account
        {1, "123", "x", "10", "55", "-"},  // a bank that is no number
        {1, "abc", "1", "10", "55", "-"},
        {2, "23412345678901234567890123", "", "", "", "90"},
        {0, "1 OR 1=1", "", "", "", "-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Takes out what the case before identified; otherwise the credit's total would grow, and
        // the same cheque would already be settled.
        Executa("DELETE FROM korva_fin.credito_identificado_cheque WHERE sequencial_credito_indefinido = 1;"
                "DELETE FROM korva_fin.movimento_cheque_pre WHERE sequencial_movimento_bancario = 9001");
        dialogos_->ClearShown();
        AbreCredito(1);
        bool bancoVisivel = false;
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            f.pcIdentificacao->setCurrentIndex(1);
            f.cbCriterioCheque->setCurrentIndex(c.criterio);
            // isVisibleTo asks whether the edit would show in this window. Bank, agency and
            // account are shown for the search by number and hidden for the other two.
            bancoVisivel = f.edBancoCheque->isVisibleTo(&f);
            f.edPesquisaCheque->setText(QLatin1String(c.texto));
            f.edBancoCheque->setText(QLatin1String(c.banco));
            f.edAgenciaCheque->setText(QLatin1String(c.agencia));
            f.edContaCheque->setText(QLatin1String(c.conta));
            f.B_BaixarCheque->click();
            return platform::ui::mrCancel;
        });
        janela_->AlteraRegistro(creditos_);
        EXPECT_EQ(bancoVisivel, c.criterio == 1);
        EXPECT_EQ(Valor("SELECT coalesce(string_agg(sequencial_cheque_pre::text, ','), '-')"
                        "  FROM korva_fin.movimento_cheque_pre WHERE sequencial_movimento_bancario = 9001"),
                  QLatin1String(c.achado));
        EXPECT_EQ(dialogos_->Texts(), QString::fromLatin1(c.achado) == QLatin1String("-")
                                          ? QStringList{QStringLiteral("Cheque Inexistente nesta empresa!")}
                                          : QStringList{})
            << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(BaixaRapidaTituloTeste, AcimaDoCreditoOuForaDaRedeNaoGravaNada)
{
    // Credit 1 of 2,000.00; 6114 (100's) is worth 3,000.00; 6115 is 104's, outside 100's root and network.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente,"
            " codigo_empresa, codigo_empresa_local, valor) VALUES (6114, 'N6114', 100, 1, 1, 3000.00),"
            " (6115, 'N6115', 104, 1, 1, 10.00);"
            "SELECT setval('korva_fin.sq_credito_identificado', 100)");  // past the fixture's link
    AbreCredito(1);
    // 3,000.00 against a credit of 2,000.00.
    Baixa(QStringLiteral("6114"));
    EXPECT_EQ(dialogos_->Texts().value(0), kTotalUltrapassa);
    EXPECT_EQ(Recebimento(6114), "-");
    // This title fits and stays identified, so that the credit now belongs to client 100 when the
    // next one is tried.
    Baixa(QStringLiteral("6110"));
    ASSERT_EQ(Recebimento(6110), "1000.00/30.00/0.00/0.00/0.00/1030.00/1");
    dialogos_->ClearShown();
    // 10.00 would fit beside the 1,030.00 already identified, so the amount is not the reason: the
    // client of 6115 has no tie to client 100.
    Baixa(QStringLiteral("6115"));
    EXPECT_EQ(dialogos_->Texts().value(0),
              QStringLiteral("Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes"
                             " diferentes do Cliente ou Rede do Cliente da Identificação de Crédito! Por favor,"
                             " verifique."));
    EXPECT_EQ(Recebimento(6115), "-");
    // The one link is that of 6110; the refused titles added none.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_identificado WHERE sequencial_credito_indefinido = 1"), "1");
}

TEST_F(DetalheCreditoTeste, SomenteLeituraMostraAsTresAbasSemModificarNemExcluir)
{
    // Credit 2: a 50.00 title and a 20.00 return. Every add, change and
    // removal is off, the grids' double click and menus too (an unscripted
    // dialog or question would fail the test).
    AbreCredito(2);
    int titulos = -1, cheques = -1, devolucoes = -1;
    QStringList ligados;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        // Collects the names of buttons that are enabled by mistake, so a failure shows which
        // ones.
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 f.B_Baixar, f.B_BaixarDetalhes, f.B_ModificaTitulo, f.B_ExcluiTitulo, f.b_PesquisaTitulo,
                 f.B_BaixarCheque, f.B_BaixarChequeDetalhes, f.B_ModificaCheque, f.B_ExcluiCheque, f.b_PesquisaCheque,
                 f.B_AdicionaDevolucao, f.B_ExcluiDevolucao})
            if (b->isEnabled())
                ligados << b->objectName();
        titulos = f.Q_Titulo.RecordCount();
        // Sent by hand, since the double click and the menu could reach the same actions past the
        // disabled buttons. Both have to do nothing.
        emit f.grdTitulos->doubleClicked(f.grdTitulos->model()->index(0, 0));
        for (QAction* a : f.grdTitulos->actions())
            a->trigger();
        f.pcIdentificacao->setCurrentIndex(1);
        // RecordCount is read from an open list; -1 would tell that the tab's list was not opened
        // at all.
        cheques = f.Q_Cheque.Active() ? f.Q_Cheque.RecordCount() : -1;
        f.pcIdentificacao->setCurrentIndex(2);
        devolucoes = f.Q_DevolucaoCredito.RecordCount();
        for (QAction* a : f.grdDevolucoes->actions())
            a->trigger();
        return platform::ui::mrCancel;
    });
    janela_->MostraSomenteLeitura(creditos_);
    EXPECT_TRUE(ligados.isEmpty()) << ligados.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(titulos, 1);
    EXPECT_EQ(cheques, 0);
    EXPECT_EQ(devolucoes, 1);
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    // The link of the seed is still there after the double click and the menu actions.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_identificado WHERE sequencial_credito_indefinido = 2"), "1");
}

TEST_F(DetalheCreditoTeste, PesquisaDeChequesDaMoedaDaContaPreencheAsEdicoesPeloCriterio)
{
    // Account 10 in currency 1: cheque 85 (currency 9) is not offered; 88 is, with its values at the credit's date.
    Executa("UPDATE korva_fin.conta_corrente SET codigo_indice = 1 WHERE sequencial_conta_corrente = 10;"
            "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa, codigo_indice,"
            " codigo_banco, codigo_agencia, conta, codigo_barra) VALUES"
            " (85, '000085', 40.00, 1, 9, 1, '10', '55', NULL), (88, '000123', 10.00, 1, 1, 1, '10', '55', 'CB88')");
    AbreCredito(1);
    // Queues the lookup's handler: it tries to find cheque 85 and then takes the one asked for.
    // chave is copied, because the handler runs after this helper has returned; the two results
    // belong to the test and are reached by reference.
    const auto escolhe = [&](qint64 chave, bool& ofereceOutraMoeda, QString& aberto) {
        dialogos_->AnswerModal<TF_PesquisaGlobal>([&, chave](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            ofereceOutraMoeda = p.Query.Locate(QStringLiteral("Chave"), 85);
            EXPECT_TRUE(p.Query.Locate(QStringLiteral("Chave"), chave));
            aberto = p.Query.FieldByName(QStringLiteral("Valor Aberto"))->AsString();
            return platform::ui::mrOk;
        });
    };
    bool outraMoeda = true;
    QString aberto, numero, banco, agencia, conta, codigo, chave;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(1);
        // By number, the choice fills four edits: number, bank, agency and account, since the
        // number alone does not tell cheques apart.
        f.cbCriterioCheque->setCurrentIndex(1);
        escolhe(88, outraMoeda, aberto);
        f.b_PesquisaCheque->click();
        numero = f.edPesquisaCheque->text();
        banco = f.edBancoCheque->text();
        agencia = f.edAgenciaCheque->text();
        conta = f.edContaCheque->text();
        f.cbCriterioCheque->setCurrentIndex(2);
        // Just receive what the helper reports for the second and third lookups; the first one is
        // compared.
        bool ignorado = false;
        QString ignorada;
        escolhe(88, ignorado, ignorada);
        f.b_PesquisaCheque->click();
        codigo = f.edPesquisaCheque->text();
        f.cbCriterioCheque->setCurrentIndex(0);
        escolhe(88, ignorado, ignorada);
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // F3 in the edit opens the same lookup as the button, here for the key.
        QCoreApplication::sendEvent(f.edPesquisaCheque, &f3);
        chave = f.edPesquisaCheque->text();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_FALSE(outraMoeda);
    EXPECT_EQ(aberto, QStringLiteral("10.00"));
    EXPECT_EQ(QStringList({numero, banco, agencia, conta}).join(QLatin1Char('/')), QStringLiteral("000123/1/10/55"));
    EXPECT_EQ(codigo, QStringLiteral("CB88"));
    EXPECT_EQ(chave, QStringLiteral("88"));
    EXPECT_TRUE(dialogos_->Failures().isEmpty()) << dialogos_->Failures().join(QLatin1Char('\n')).toStdString();
}

namespace {

// Answers the next lookup with the row whose column holds that value; when
// asked, collects what the lookup offers under another column.
template <typename Dialogos>
void EscolheNaPesquisa(Dialogos& dialogos, const QString& coluna, const QVariant& valor, QStringList* oferecidos = nullptr,
                       const QString& colunaOferecida = QString())
{
    // Everything is copied into the handler, which runs after this function has returned.
    // oferecidos is a pointer, so its list has to live until the lookup was shown; null means that
    // nothing is collected.
    dialogos->template AnswerModal<TF_PesquisaGlobal>([=](TF_PesquisaGlobal& p) {
        if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
            p.Query.Close();
            palavra->SetAsString(QStringLiteral("%"));
        }
        if (!p.Query.Active())
            p.Query.Open();
        if (oferecidos) {
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                *oferecidos << p.Query.FieldByName(colunaOferecida)->AsString();
        }
        EXPECT_TRUE(p.Query.Locate(coluna, valor)) << coluna.toStdString() << " " << valor.toString().toStdString();
        return platform::ui::mrOk;
    });
}

// Sends the key straight to the edit, which needs neither the focus nor an active window. It
// returns after the lookup has closed.
void TeclaF3(QWidget* campo)
{
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(campo, &f3);
}

}  // namespace

TEST_F(DetalheCreditoTeste, DialogoDoChequeSegueOsParametrosETomaAContaPadrao)
{
    // Company 1: surcharge 1's account forbidden but its amount allowed;
    // discount 1 fully allowed with default account 92121; the rest off.
    Executa("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa)"
            " VALUES (8521, 1, '92121', 'Descontos', 1), (8522, 1, '92122', 'Abatimentos', 1);"
            "DELETE FROM korva_fin.parametros WHERE codigo_empresa = 1;"
            "INSERT INTO korva_fin.parametros (codigo_empresa, rec_desconto1, rec_acrescimo1_permite_conta,"
            " rec_acrescimo1_permite_valor, rec_desconto1_permite_conta, rec_desconto1_permite_valor)"
            " VALUES (1, 8521, 0, 1, 1, 1);"
            "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa)"
            " VALUES (87, '000087', 50.00, 1)");
    AbreCredito(1);
    QStringList ligados, oferecidas;
    QString padrao, zerado, pesquisada, desconhecida, sugestaoAntes, sugestaoDepois;
    int tagAposSair = -1;
    // Number and description of discount 1's account; a bare slash means that both are empty.
    const auto conta = [](platform::db::Query& l) {
        return l.FieldByName(QStringLiteral("CONTA_CD1"))->AsString() + QLatin1Char('/')
               + l.FieldByName(QStringLiteral("DESCRICAO_CONTA_CD1"))->AsString();
    };
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(1);
        dialogos_->AnswerModal<TF_Identificacao_Credito_Cheque>([&](TF_Identificacao_Credito_Cheque& d) {
            // Places 0 and 1 are surcharges 1 and 2, places 2 and 3 discounts 1 and 2. The names
            // count from 1, so conta3 is discount 1's account.
            for (int i = 0; i < 4; ++i) {
                if (d.DBEdit_Contas[i]->isEnabled())
                    ligados << QStringLiteral("conta%1").arg(i + 1);
                if (d.B_Contas[i]->isEnabled())
                    ligados << d.B_Contas[i]->objectName();
                if (d.DBEdit_Valores[i]->isEnabled())
                    ligados << QStringLiteral("valor%1").arg(i + 1);
            }
            auto& l = *d.MainTable;
            Define(l, "DESCONTO1", "5");
            // With a discount of 5 the default account 92121 is filled in together with its
            // description; set back to 0, the account is emptied again, since no amount needs it.
            d.Atualiza_Valor();
            padrao = conta(l);
            Define(l, "DESCONTO1", "0");
            d.Atualiza_Valor();
            zerado = conta(l);
            // F3 in discount 1's account: leaf active accounts of the company.
            Define(l, "DESCONTO1", "5");
            EscolheNaPesquisa(dialogos_, QStringLiteral("Conta Contábil"), QStringLiteral("92122"), &oferecidas,
                              QStringLiteral("Conta Contábil"));
            TeclaF3(d.DBEdit_Contas[2]);
            pesquisada = conta(l);
            l.FieldByName(QStringLiteral("CONTA_CD1"))->SetAsString(QStringLiteral("99999"));
            // An unknown number stays in the edit for correction, but the description goes, so the
            // old name does not stand beside the wrong number.
            d.ContaExit(2);
            desconhecida = conta(l);
            // The cheque's net exit recalculates only: the suggestion stays.
            d.Atualiza_Valor();
            // Suggestion before the change: 50.00 open less the net of 45.00 gives 5,00.
            d.RB_Liquido->click();
            sugestaoAntes = d.Lbl_Sugerido->text() + QLatin1Char(' ') + d.Lbl_Valor_Sugerido->text();
            // Net 40 with a discount of 5 gives gross 45. The suggestion still says 5,00, because
            // leaving the net does not work it out again.
            Define(l, "VALOR_LIQUIDO", "40");
            d.LiquidoExit();
            sugestaoDepois = d.Lbl_Sugerido->text() + QLatin1Char(' ') + d.Lbl_Valor_Sugerido->text();
            EXPECT_EQ(l.FieldByName(QStringLiteral("VALOR_BRUTO"))->AsString(), QStringLiteral("45"));
            d.RB_Bruto->click();
            // Set by hand to show that leaving puts it back to 0; a dialog opened later would
            // otherwise start as a change of an existing row.
            d.SetTag(1);
            dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
            d.B_SairClick();
            tagAposSair = d.Tag();
            return d.GetModalResult();
        });
        f.edPesquisaCheque->setText(QStringLiteral("87"));
        f.B_BaixarChequeDetalhes->click();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    // Surcharge 1 accepts an amount but no account; discount 1 accepts both, with its lookup
    // button. Nothing of surcharge 2 or discount 2 is open.
    EXPECT_EQ(ligados, QStringList({QStringLiteral("valor1"), QStringLiteral("conta3"), QStringLiteral("b_cd1"),
                                    QStringLiteral("valor3")}));
    EXPECT_EQ(padrao, QStringLiteral("92121/Descontos"));
    EXPECT_EQ(zerado, QStringLiteral("/"));
    EXPECT_TRUE(oferecidas.contains(QStringLiteral("92121")));
    EXPECT_EQ(pesquisada, QStringLiteral("92122/Abatimentos"));
    EXPECT_EQ(desconhecida, QStringLiteral("99999/"));
    EXPECT_EQ(sugestaoAntes, QStringLiteral("Desconto Sugerido 5,00"));
    EXPECT_EQ(sugestaoDepois, sugestaoAntes);
    EXPECT_EQ(tagAposSair, 0);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_cheque_pre WHERE sequencial_cheque_pre = 87"), "0");
}

TEST_F(BaixaRapidaTituloTeste, TituloEmOutraMoedaConvertidoComCotacaoDoDia)
{
    // Account 10 in reais (1), the dollar (2) at 5.00 since 01/05/2024 and the
    // first foreign currency configured: a title in dollars is identified in
    // reais, with "Cotação Dia" shown; one in reais, or without a foreign
    // currency configured, keeps its values and hides it.
    struct Caso {
        const char* indiceTitulo;
        const char* estrangeira1;
        bool cotacaoVisivel;
        const char* mostrado;  // open, open today, updated (net)
        const char* recebimento;
    };
    // In dollars: 1,000.00 at 5.00 is 5,000.00, and the 30.00 of fine and interest become 150.00.
    // A title in reais keeps its values. With no foreign currency configured the amounts stay as
    // they are, while the quotation is still expected to show for a title in currency 2.
    const Caso casos[] = {
        {"2", "2", true, "5000.00/5000.00/5150.00", "5000.00/150.00/0.00/0.00/0.00/5150.00/1"},
        {"1", "2", false, "1000.00/1000.00/1030.00", "1000.00/30.00/0.00/0.00/0.00/1030.00/1"},
        {"2", "NULL", true, "1000.00/1000.00/1030.00", "1000.00/30.00/0.00/0.00/0.00/1030.00/1"},
    };
    // 5,150.00 would not fit into the 2,000.00 of this fixture, so the credit and its movement are
    // raised to 9,000.00.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
            "UPDATE korva_fin.conta_corrente SET codigo_indice = 1 WHERE sequencial_conta_corrente = 10;"
            "UPDATE korva_fin.credito_indefinido SET valor = 9000.00 WHERE sequencial_credito_indefinido = 1;"
            "UPDATE korva_fin.movimento_bancario SET valor = 9000.00 WHERE sequencial_movimento_bancario = 9001;"
            "SELECT setval('korva_fin.sq_credito_identificado', 100)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indiceTitulo + std::string("/") + c.estrangeira1);
        // Undoes the case before and sets the title's currency and the configured foreign one.
        // Title and parameters are read when the dialog opens, so this comes before it.
        Executa(QStringLiteral("DELETE FROM korva_fin.credito_identificado WHERE sequencial_credito_indefinido = 1;"
                               "DELETE FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 6110;"
                               "UPDATE korva_fin.titulo_receber SET valor_recebido = NULL, data_baixa = NULL,"
                               " codigo_tipo_baixa = NULL, usuario_baixa = NULL WHERE sequencial_titulo_receber = 6110;"
                               "UPDATE korva_fin.titulo_receber SET codigo_indice = %1 WHERE sequencial_titulo_receber = 6110;"
                               "UPDATE korva.config_korva SET moeda_estrangeira1 = %2")
                    .arg(QLatin1String(c.indiceTitulo), QLatin1String(c.estrangeira1)));
        AbreCredito(1);
        // Starts with the opposite of what is expected, so the check fails if the dialog was not
        // shown.
        bool cotacaoVisivel = !c.cotacaoVisivel;
        QString mostrado;
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            dialogos_->AnswerModal<TF_Identificacao_Credito_Titulo>([&](TF_Identificacao_Credito_Titulo& d) {
                cotacaoVisivel = !d.Lbl_Cotacao->isHidden() && !d.DBEdit_Cotacao->isHidden();
                const auto valor = [&](const char* campo) {
                    // Goes through cents, so 1000 and 1000.00 give the same text, however many
                    // decimals the conversion left.
                    const auto centavos = d.MainTable->FieldByName(QLatin1String(campo))->AsDecimal().ToCents();
                    return QString::number(static_cast<double>(centavos) / 100.0, 'f', 2);
                };
                mostrado = valor("VALOR_ABERTO") + QLatin1Char('/') + valor("VALOR_ABERTO_DIA") + QLatin1Char('/')
                           + valor("VALOR_LIQUIDO");
                d.B_GravaClick();
                return platform::ui::mrOk;
            });
            f.edPesquisaTitulo->setText(QStringLiteral("6110"));
            f.B_BaixarDetalhes->click();
            return platform::ui::mrCancel;
        });
        janela_->AlteraRegistro(creditos_);
        EXPECT_EQ(cotacaoVisivel, c.cotacaoVisivel);
        EXPECT_EQ(mostrado, QLatin1String(c.mostrado));
        EXPECT_EQ(Recebimento(6110), QLatin1String(c.recebimento));
    }
}

TEST_F(BaixaRapidaTituloTeste, CreditoDeOrdemDePagamentoComControleFinanceiroGravaAMoeda)
{
    // Without the international-account flag, the title's currency row is
    // written only for a credit from a payment-order item of a company whose
    // export parameters control the orders financially.
    struct Caso {
        const char* item;
        const char* controle;  // ativa_controle_financeiro_op of company 1; "-": no row
        const char* moedas;
    };
    // The row is written with both conditions met: a movement from an order item and the control
    // switched on. With the control off, without export parameters, or without an item, there is
    // none.
    const Caso casos[] = {{"77", "1", "1"}, {"77", "0", "0"}, {"77", "-", "0"}, {"NULL", "1", "0"}};
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
            "UPDATE korva.config_korva SET conta_moeda_internacional = 0;"
            "UPDATE korva_fin.conta_corrente SET codigo_indice = 1 WHERE sequencial_conta_corrente = 10");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item + std::string("/") + c.controle);
        // Besides the title, the currency rows and the export parameters are emptied, since the
        // cases differ in just these. The item is set on the credit's own movement 9001.
        Executa(QStringLiteral("DELETE FROM korva_fin.credito_identificado WHERE sequencial_credito_indefinido = 1;"
                               "DELETE FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 6110;"
                               "UPDATE korva_fin.titulo_receber SET valor_recebido = NULL, data_baixa = NULL,"
                               " codigo_tipo_baixa = NULL, usuario_baixa = NULL WHERE sequencial_titulo_receber = 6110;"
                               "DELETE FROM korva_fin.temp_moeda_liquidacao_dados;"
                               "DELETE FROM korva_ven.parametro_exportacao;"
                               "UPDATE korva_fin.movimento_bancario SET id_ordem_pagamento_item = %1"
                               " WHERE sequencial_movimento_bancario = 9001")
                    .arg(QLatin1String(c.item)));
        if (QLatin1String(c.controle) != QLatin1String("-"))
            Executa(QStringLiteral("INSERT INTO korva_ven.parametro_exportacao VALUES (1, %1)").arg(QLatin1String(c.controle)));
        AbreCredito(1);
        Baixa(QStringLiteral("6110"));
        // The receipt is the same in the four cases; the currency row is the one difference.
        EXPECT_EQ(Recebimento(6110), "1000.00/30.00/0.00/0.00/0.00/1030.00/1");
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.temp_moeda_liquidacao_dados WHERE chave = 6110"),
                  QLatin1String(c.moedas));
    }
}

TEST_F(DetalheCreditoTeste, DevolucaoMostraOHistoricoEPesquisaEspecieEmpenhoEConta)
{
    // 3201 is active and financial, 3202 inactive; account 10 is number 12345.
    Executa("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)"
            " VALUES ('3201', 'Devoluções', 1, 1, 1), ('3202', 'Antigo', 0, 1, 1), ('3203', 'Sem conta', 1, 1, 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)"
            " VALUES (7201, 1, '3201', 'Devoluções');"
            "INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES (7, 'Estorno', 'D')");
    TF_Identificacao_Credito_Detalhe_Devolucao dialogo;
    dialogo.Credito = 1;
    dialogo.ContaCorrente = 10;
    dialogo.Data = QDate(2024, 5, 10);
    QStringList historicos, especies, empenhos, unificados;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe_Devolucao>([&](TF_Identificacao_Credito_Detalhe_Devolucao& d) {
        // 31 brings its description and species. A history that does not exist and a text that is
        // no number clear both, without a message.
        for (const auto& [codigo, mostra] : {std::pair<const char*, const char*>{"31", "Tarifa/6"}, {"999", "/"},
                                             {"x", "/"}}) {
            d.e_Historico->setText(QLatin1String(codigo));
            d.e_HistoricoExit();
            historicos << d.lbHistorico->text() + QLatin1Char('/') + d.e_Especie->text();
            EXPECT_EQ(historicos.last(), QLatin1String(mostra)) << codigo;
        }
        // Collects the types of the species offered, not their codes, to show below that no credit
        // species is among them.
        EscolheNaPesquisa(dialogos_, QStringLiteral("Espécie"), QStringLiteral("7"), &especies, QStringLiteral("Tipo"));
        TeclaF3(d.e_Especie);
        EXPECT_EQ(d.e_Especie->text(), QStringLiteral("7"));
        QStringList codigos;
        EscolheNaPesquisa(dialogos_, QStringLiteral("Código"), QStringLiteral("3201"), &codigos, QStringLiteral("Código"));
        TeclaF3(d.e_Empenho);
        empenhos = codigos;
        EXPECT_EQ(d.e_Empenho->text(), QStringLiteral("3201"));
        EXPECT_EQ(d.lbEmpenho->text(), QStringLiteral("Devoluções"));
        // Under a unified chart: only commitments that are leaf ledger accounts of the company.
        d.PlanoContasUnificado = true;
        // The same lookup under the unified chart. 3203 was offered before and must now be
        // missing, as no ledger account has that number.
        EscolheNaPesquisa(dialogos_, QStringLiteral("Código"), QStringLiteral("3201"), &unificados, QStringLiteral("Código"));
        d.b_empenho->click();
        EscolheNaPesquisa(dialogos_, QStringLiteral("Conta"), QStringLiteral("12345"));
        // Edit and key are emptied first, so that account 10 afterwards can come from the lookup
        // alone.
        d.e_Conta->clear();
        d.ContaCorrente = 0;
        TeclaF3(d.e_Conta);
        EXPECT_EQ(d.ContaCorrente, 10);
        EXPECT_FALSE(d.lbConta->text().isEmpty());
        return platform::ui::mrCancel;
    });
    dialogo.ShowModal();
    EXPECT_FALSE(especies.isEmpty());
    EXPECT_FALSE(especies.contains(QStringLiteral("C")));
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    // 3202 is inactive and not offered; 3203 is active and financial, and without the unified
    // chart that is enough.
    EXPECT_FALSE(empenhos.contains(QStringLiteral("3202")));
    EXPECT_TRUE(empenhos.contains(QStringLiteral("3203")));
    EXPECT_TRUE(unificados.contains(QStringLiteral("3201")));
    EXPECT_FALSE(unificados.contains(QStringLiteral("3203")));  // no ledger account of that number
    EXPECT_TRUE(dialogos_->Failures().isEmpty()) << dialogos_->Failures().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DetalheCreditoTeste, MenuDaGradeDeDevolucoesAdicionaEExclui)
{
    // Credit 2 holds a 20.00 return.
    AbreCredito(2);
    QStringList itens;
    bool dialogoAberto = false;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        f.pcIdentificacao->setCurrentIndex(2);
        // Text and shortcut of each entry, compared in the order of the menu.
        for (QAction* a : f.grdDevolucoes->actions())
            itens << a->text() + QLatin1Char('=') + a->shortcut().toString();
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe_Devolucao>([&](TF_Identificacao_Credito_Detalhe_Devolucao&) {
            dialogoAberto = true;
            return platform::ui::mrCancel;
        });
        // The number is checked before the entries are used by index. Leaving early avoids reading
        // past the end, and the comparison after the window names the difference.
        const QList<QAction*> menu = f.grdDevolucoes->actions();
        if (menu.size() != 2)
            return platform::ui::mrCancel;  // the item list below says what is missing
        menu[0]->trigger();
        // The second entry asks before deleting. No keeps the return, so the count at the end is
        // still 1, while the question shows that the entry is connected.
        dialogos_->Answer(platform::ui::mrNo);  // "Deseja excluir registro?"
        menu[1]->trigger();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(creditos_);
    EXPECT_EQ(itens, QStringList({QStringLiteral("Adiciona=Ins"), QStringLiteral("Exclui=Ctrl+Del")}));
    EXPECT_TRUE(dialogoAberto);
    EXPECT_TRUE(dialogos_->Texts().contains(QStringLiteral("Deseja excluir registro?")))
        << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_identificado_devolucao WHERE sequencial_credito_indefinido = 2"),
              "1");
}

TEST_F(DetalheCreditoTeste, ChequeSemParametrosOuComDataAntesDoCreditoNaoSeBaixa)
{
    // Credit 1 of 01/05/2024; cheque 81 of 100.00. Quick and detailed adds
    // alike are refused before anything is written.
    Executa("INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa)"
            " VALUES (81, '000081', 100.00, 1)");
    struct Caso {
        bool parametros;
        QDate identificacao;
        const char* mensagem;
    };
    // Without a parameter row no cheque is identified at all. The second date is one day before
    // the credit's 01/05/2024, and the third is outside the years that the system holds.
    const Caso casos[] = {
        {false, QDate(2024, 5, 10), "Atenção! É preciso configurar a tabela de parâmetros financeiros!"},
        {true, QDate(2024, 4, 30), "Data da Identificação não pode ser menor que a data de entrada do crédito!"},
        {true, QDate(2100, 1, 1), "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Executa(c.parametros ? "INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING"
                             : "DELETE FROM korva_fin.parametros WHERE codigo_empresa = 1");
        AbreCredito(1);
        dialogos_->ClearShown();
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            f.pcIdentificacao->setCurrentIndex(1);
            // Both buttons have to refuse with the same text. The one with details must do so
            // before its dialog opens, since no handler is queued for it.
            for (QPushButton* b : {f.B_BaixarCheque, f.B_BaixarChequeDetalhes}) {
                f.edDataIdentificacaoCheque->SetDate(c.identificacao);
                f.edPesquisaCheque->setText(QStringLiteral("81"));
                b->click();
                EXPECT_TRUE(f.Q_Cheque.IsEmpty()) << b->objectName().toStdString();
            }
            return platform::ui::mrCancel;
        });
        janela_->AlteraRegistro(creditos_);
        // One text for each button; whatever else might follow is not compared.
        EXPECT_EQ(dialogos_->Texts().mid(0, 2), QStringList({QString::fromUtf8(c.mensagem), QString::fromUtf8(c.mensagem)}));
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_cheque_pre WHERE sequencial_cheque_pre = 81") + "/"
                      + Valor("SELECT count(*) FROM korva_fin.credito_identificado_cheque WHERE sequencial_cheque_pre = 81"),
                  "0/0");
    }
}

// A manual credit of a negative value, or dated outside the years the
// system holds, is refused by the list's post: nothing written.
TEST_F(JanelaIdentificacaoCredito, CreditoNegativoOuForaDoIntervaloNaoGrava)
{
    Filtra(QStringLiteral("12345"));
    // Counted before the attempts; each refused save has to leave this number.
    const QString antes = Valor("SELECT count(*) FROM korva_fin.credito_indefinido");
    struct Caso {
        const char* campo;
        QVariant valor;
        const char* mensagem;
    } casos[] = {{"VALOR", -10, "O valor do crédito não pode ser negativo!"},
                 {"DATA", QDate(1899, 12, 31), "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."},
                 {"DATA_ALTERACAO_TIPO", QDate(2100, 1, 1),
                  "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        dialogos_->ClearShown();
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
            auto& q = janela_->Q_Identificao_Credito;
            q.FieldByName("TIPO")->SetAsString(QStringLiteral("I"));
            q.FieldByName("CODIGO_TIPO_BAIXA")->SetAsInteger(2);
            q.FieldByName("CODIGO_HISTORICO")->SetAsInteger(30);
            q.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetAsString(QStringLiteral("5"));
            q.FieldByName("DOCUMENTO")->SetAsString(QStringLiteral("DEP9"));
            // A valid value first. The field of the case is overwritten after it, so in the two
            // date cases the date is the one thing wrong.
            q.FieldByName("VALOR")->SetAsDecimal(platform::Decimal::Parse(u"75"));
            auto* campo = q.FieldByName(QLatin1String(c.campo));
            // The variant holds either a date or a number, and the field needs the matching
            // setter; a date is taken at the start of its day.
            if (c.valor.typeId() == QMetaType::QDate)
                campo->SetAsDateTime(c.valor.toDate().startOfDay());
            else
                campo->SetAsDecimal(platform::Decimal::Parse(c.valor.toString()));
            EXPECT_THROW(f.Grava(), platform::EAbort);
            // Drops the refused row, so that closing does not ask about it and the next case
            // starts with a new one.
            q.Cancel();
            q.CancelUpdates();
            return platform::ui::mrCancel;
        });
        janela_->B_NovoClick();
        EXPECT_EQ(dialogos_->Texts().value(0), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido"), antes);
    }
}

// Two clerks on one title or one credit: the other session identifies title
// 6110 against credit 2 (or spends credit 1 on another title) and holds its
// transaction while "&Baixar" here identifies 6110 against credit 1. Here
// waits for the lock, reads again and is refused with what the other did;
// the title is received once, the credit never passes its value.
TEST_F(BaixaRapidaTituloTeste, DoisCaixasNoMesmoTituloOuCreditoSoUmIdentifica)
{
    // The other clerk's title in the second case: 1,500.00 of credit 1's 2,000.00 leave 500.00,
    // too little for the 1,030.00 of title 6110.
    Executa("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente,"
            " codigo_empresa, codigo_empresa_local, valor) VALUES (6121, 'N6121', 100, 1, 1, 1500.00)");
    // outro takes its lock and writes a receipt with its link but does not commit; recusa is what
    // the user here has to read after waiting.
    struct Caso {
        const char* nome;
        const char* outro;  // the other clerk's identification, held open
        const char* recusa;
    } casos[] = {
        {"same title",
         "BEGIN; SELECT 1 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 6110 FOR NO KEY UPDATE;"
         "INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,"
         " sequencial_movimento_bancario, data, valor_bruto, valor_liquido) VALUES (99001, 6110, 9002, DATE '2024-05-10',"
         " 1000, 1000);"
         "INSERT INTO korva_fin.credito_identificado VALUES (99001, 2, 99001)",
         "O valor do Título N6110 (R$ 1.000,00) ultrapassa o valor em aberto (R$ 0,00). Pesquise o título novamente."},
        {"same credit",
         "BEGIN; SELECT 1 FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 1 FOR UPDATE;"
         "INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,"
         " sequencial_movimento_bancario, data, valor_bruto, valor_liquido) VALUES (99002, 6121, 9001, DATE '2024-05-10',"
         " 1500, 1500);"
         "INSERT INTO korva_fin.credito_identificado VALUES (99002, 1, 99002)",
         "ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do crédito!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes what the case before committed, by either session: the links above 99000 and
        // those of credit 1, then the receipts of both titles.
        Executa("DELETE FROM korva_fin.credito_identificado WHERE id_credito_identificado >= 99000"
                " OR sequencial_credito_indefinido = 1;"
                "DELETE FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber IN (6110, 6121);");
        korva::test::SessaoConcorrente outro;
        dialogos_->ClearShown();
        AbreCredito(1);
        // Runs before the add below. The other's rows are not committed, so the credit opened here
        // shows nothing of them, and the refusal has to come from the second look under the lock.
        outro.Executa(c.outro);
        // Commits the other transaction when this connection is found waiting for it; arranged
        // first, because the add blocks this thread.
        outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
        Baixa(QStringLiteral("6110"));
        EXPECT_EQ(outro.Aguarda(), "");
        EXPECT_TRUE(outro.ViuBloqueio()) << "here did not wait for the other clerk";
        EXPECT_TRUE(dialogos_->Texts().join('|').contains(QString::fromUtf8(c.recusa)))
            << dialogos_->Texts().join('|').toStdString();
        // Receipts of 6110, then links of credit 1. In the first case the title has the other
        // clerk's receipt and credit 1 no link; in the second the title has none and the credit
        // holds the other's link.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 6110")
                      + "/" + Valor("SELECT count(*) FROM korva_fin.credito_identificado WHERE sequencial_credito_indefinido = 1"),
                  QString::fromLatin1(qstrcmp(c.nome, "same title") == 0 ? "1/0" : "0/1"));
    }
}
