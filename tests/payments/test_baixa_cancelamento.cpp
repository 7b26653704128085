/*
 * Drives the payment window through cancellation write-offs of payable titles, plus one receipt
 * test, and checks the outcome in the database. A test seeds rows and settings, opens the window
 * with Abre, enters titles with DigitaChave and queues lambdas that play the user in the modal
 * detail. SpeedButton3Click then runs the whole exchange, so answers have to be queued before it
 * is called. The detail either saves through B_GravaClick or leaves through B_SairClick, and the
 * tests then compare tables, dialog texts and exceptions. Depending on a setting, a save is filed
 * for approval in pagamento_fatura_wf or posted at once to pagamento_fatura and the transaction
 * tables.
 */
#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/C_PesquisaGlobalBase.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payables/api/ReciboPagamentoTitulos.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include "platform/pdf/PdfPaginas.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using platform::ui::mrCancel;
using platform::ui::mrOk;
using platform::ui::testing::ScriptedDialogs;
using Detalhe = TF_Pagamento_Titulo_Novo_Baixa_Detalhe;

// Emptying these tables lets the tests compare absolute row counts. Accounts 11 and 13 become the
// defaults of surcharge 1 and discount 1; the tests see them by their conta text, so 11 shows up
// as 3101. The UPDATE changes nothing unless parametros already has a row for company 1.
const char* const kPreparo = R"SQL(
TRUNCATE korva_fis.conta_contabil, korva_fis.filial, korva_ger.pagamento_fatura_wf, korva_fin.transacao_pagamento,
         korva_fin.temp_transacao_titulo_pagar_dados, korva_fin.pagamento_fatura, korva_fin.transacao_pagar_efetuada,
         korva_fin.transacao_titulo_pagar, korva_fin.pagamento_titulo, korva_fin.credito_pagar_identificado;
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa) VALUES
    (11, 1, '3101', 'Juros e multas pagos', 1), (13, 1, '4101', 'Descontos obtidos', 1);
UPDATE korva_fin.parametros
   SET pag_acrescimo1 = 11, pag_desconto1 = 13, pag_acrescimo1_multa = 1, pag_acrescimo1_permite_valor = 1,
       pag_acrescimo1_permite_conta = 1
 WHERE codigo_empresa = 1;
)SQL";

// Records what the receipt was asked to print and the key lists it found.
class ReciboGravado : public korva::titulo_pagar::ReciboPagamentoTitulos {
public:
    // Registration hands over a raw pointer to this object, so it has to stay alive while the
    // window can print. The destructor registers null and does not put back an earlier receipt, so
    // two of these should not overlap.
    ReciboGravado() { korva::titulo_pagar::RegistraReciboPagamentoTitulos(this); }
    ~ReciboGravado() override { korva::titulo_pagar::RegistraReciboPagamentoTitulos(nullptr); }
    void Imprime(const korva::titulo_pagar::PedidoRecibo& pedido) override
    {
        // Requests pile up across calls, while listas keeps just the state found by the latest
        // one.
        pedidos.push_back(pedido);
        // Read inside the call, so it shows clausula_in as it stands at the moment of printing. A
        // filtered count gives 0 and not null, so concat_ws yields three numbers even when a key
        // has no rows.
        listas = korva::sql::Valor(QStringLiteral("SELECT concat_ws(',', count(*) FILTER (WHERE chave = 0), "
                                                  "count(*) FILTER (WHERE chave = 99), count(*) FILTER (WHERE chave = 12)) "
                                                  "FROM korva.clausula_in"))
                     .toString();
    }
    std::vector<korva::titulo_pagar::PedidoRecibo> pedidos;
    QString listas;
};

class BaixaCancelamentoTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the seed and the titles build on what is already in the
        // database.
        JanelaPagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kPreparo));
        // Late since 31/05 with a fine of 20,00.
        Titulo(1, QStringLiteral("2024-05-31"), QStringLiteral("multa = 20"));
        // Equally late but without a fine, so its net stays at 1000.00. Tests that need a
        // write-off without surcharge use this title.
        Titulo(2, QStringLiteral("2024-05-31"));
    }

    // The table name goes into the SQL text as it is, which lets callers pass a schema-qualified
    // name such as korva_fin.pagamento_fatura.
    int Conta(const char* tabela)
    {
        return korva::sql::Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))).toInt();
    }

    // A null result comes back as an empty string; the test of negative values and dates relies on
    // that.
    QString NaLib(const QString& sql) { return korva::sql::Valor(sql).toString(); }
};

TEST_F(BaixaCancelamentoTest, AprovacaoGuardaOPedidoComORelatorioERecusaASegundaBaixa)
{
    // Set before the window opens, so the value is in place whenever the window reads it.
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET aprovacao_liq_cancel_pagar = 1 WHERE codigo_empresa = 1"));
    auto& janela = Abre(QStringLiteral("2"));
    ScriptedDialogs dialogos;
    DigitaChave(1);
    DigitaChave(2);
    // Both titles are in the payment, but the write-off takes the row under the cursor. This
    // Locate is what makes title 1 the one filed.
    janela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1);
    // The lambda runs when the detail opens inside SpeedButton3Click, and its return value is the
    // modal result. It can use EXPECT but not ASSERT, which needs a function returning void.
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        EXPECT_TRUE(d.Pn_Criterio->isHidden());
        // Disabled because permite_alterar_data_baixa is not turned on here; tests that set it to
        // 1 expect the editor enabled.
        EXPECT_FALSE(d.VarezuDBDateTimeEdit1->isEnabled());
        // The fine went to surcharge 1 with its default account.
        EXPECT_EQ(d.DBEdit7->text(), QStringLiteral("20,00"));
        EXPECT_EQ(d.DBEdit11->text(), QStringLiteral("3101"));
        EXPECT_EQ(d.DBText6->text(), QStringLiteral("Juros e multas pagos"));
        // Written to the field behind the editor, then expected as numero_recibo in the filed row.
        d.DBEdit1->Field()->SetAsString(QStringLiteral("777"));
        d.B_GravaClick();
        return mrOk;
    });
    // The filed row should hold gross 1000.00 plus the fine of 20.00, net 1020.00, with account
    // 11. Since concat_ws skips nulls, a column left null shortens the list and fails the
    // comparison.
    janela.SpeedButton3Click();
    // Proves the detail really opened. Otherwise the checks inside the lambda would never run and
    // would fail nothing.
    EXPECT_EQ(dialogos->PendingAnswers(), 0);
    // Only the current title, filed and not posted.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(';', sequencial_titulo_pagar, situacao, valor_bruto, acrescimo1, "
                                   "valor_liquido, conta_acrescimo1, numero_recibo, usuario_criacao, "
                                   "to_char(data_base, 'DD/MM/YYYY')) FROM korva_ger.pagamento_fatura_wf")),
              QStringLiteral("1;P;1000.00;20.00;1020.00;11;777;POSTGRES;03/06/2024"));
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), 0);
    const std::string pdf =
        korva::test::QueryValue("SELECT encode(relatorio_liquidacao, 'base64') FROM korva_ger.pagamento_fatura_wf");
    // PostgreSQL breaks long base64 output into lines; fromBase64 skips those line breaks by
    // default, so the text needs no cleaning first.
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(pdf));
    // Stops the test here if the stored bytes are no PDF, before they reach the page counter.
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(platform::pdf::ContaPaginas(bytes), 1);

    // The pending row refuses another write-off of the title.
    DigitaChave(1);
    // No detail answer is queued, because the refusal is expected before the detail opens. The
    // reason is shown as a dialog, so it is read from Texts().
    EXPECT_THROW(janela.SpeedButton3Click(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts().last(),
              QStringLiteral("Atenção! Operação não permitida! Este título possui uma baixa por cancelamento pendente "
                             "de aprovação."));
    EXPECT_EQ(Conta("korva_ger.pagamento_fatura_wf"), 1);
}

TEST_F(BaixaCancelamentoTest, SemAprovacaoLancaALiquidacaoSemMovimento)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET permite_alterar_data_baixa = 1"));
    auto& janela = Abre(QStringLiteral("2"));
    ScriptedDialogs dialogos;
    DigitaChave(2);
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        EXPECT_TRUE(d.VarezuDBDateTimeEdit1->isEnabled());
        d.B_GravaClick();
        return mrOk;
    });
    janela.SpeedButton3Click();
    // The key is generated, so it is read back and joined into the expected text below.
    const QString transacao = Valor(QStringLiteral("SELECT id_transacao_pagamento FROM korva_fin.transacao_pagamento"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(';', sequencial_titulo_pagar, valor_bruto, valor_liquido, "
                                   "codigo_tipo_baixa) FROM korva_fin.pagamento_fatura")),
              QStringLiteral("2;1000.00;1000.00;2"));
    // A null movement would vanish from concat_ws, so coalesce turns it into a visible -1. The
    // subqueries compare keys across tables and also fail with an error if either table holds more
    // than one row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(';', id_transacao_pagamento, sequencial_titulo_pagar, "
                                   "coalesce(sequencial_movimento_bancario, -1), "
                                   "id_pagamento_fatura = (SELECT id_pagamento_fatura FROM korva_fin.pagamento_fatura), "
                                   "id_transacao_titulo_pagar = (SELECT id_transacao_titulo_pagar FROM korva_fin.transacao_titulo_pagar)) "
                                   "FROM korva_fin.transacao_pagar_efetuada")),
              transacao + QStringLiteral(";2;-1;t;t"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(';', moeda_pagamento, valor_cotacao, valor_liquido) "
                                   "FROM korva_fin.transacao_titulo_pagar")),
              QStringLiteral("1;1.000000;1000.00"));
    EXPECT_EQ(Conta("korva_ger.pagamento_fatura_wf"), 0);
    // The title is paid by it: settled on the write-off date, and off the list.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(';', valor_pago, data_baixa, codigo_tipo_baixa) FROM korva_fin.titulo_pagar "
                                   "WHERE sequencial_titulo_pagar = 2")),
              QStringLiteral("1000.00;2024-06-03;2"));
    // The window has to refresh its list of open titles after posting, not just the database.
    EXPECT_FALSE(janela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 2));
}

// Another clerk pays the title while this cancellation is saved: his posting
// holds the title until he commits; this one waits for it and is refused
// with what is open then, writing nothing. The same for a request filed for
// approval while his request for the title is still open.
TEST_F(BaixaCancelamentoTest, DuasBaixasPorCancelamentoDoMesmoTituloBaixamUmaVez)
{
    // One second session serves both cases, so what it commits in the first is still there when
    // the second starts.
    korva::test::SessaoConcorrente outro;
    // The backend pid of the application's own connection lets the other session tell when this
    // one is stuck on a lock.
    const int pid = korva::test::PidDe(korva::BancoCompartilhado());
    const struct {
        const char* nome;
        // Does double duty: it is the value of the approval setting and also the number of
        // requests expected at the end. With 1, the surviving row is the other clerk's 999, not
        // one from this window.
        int aprovacao;
        // The first case pays the full 1000, so 1000 - 1000 leaves the 0,00 quoted in the refusal.
        // The second locks the title row before inserting, because an uncommitted request is
        // invisible to other sessions; the lock is what makes this window wait until it can be
        // seen.
        std::string dele;
        QString recusa;
    } casos[] = {
        {"lançamento", 0, "BEGIN; SELECT pkg_titulo_pagar.baixa_pagamento_fatura(2, 1000, 1, DATE '2024-06-03', 2)",
         QStringLiteral("O Valor da Baixa do Título NF-2 ultrapassa o Valor Aberto! O Saldo disponível é R$ 0,00")},
        {"aprovação", 1,
         "BEGIN; SELECT 1 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2 FOR NO KEY UPDATE; "
         "INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, situacao) "
         "VALUES (999, 2, 'P')",
         QStringLiteral("Atenção! Operação não permitida! Este título possui uma baixa por cancelamento pendente de "
                        "aprovação.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The other clerk's commit outlives its case, so title 2 is put back to unpaid and the
        // requests are emptied before each one.
        Executa(QStringLiteral("DELETE FROM korva_ger.pagamento_fatura_wf;"
                               "UPDATE korva_fin.titulo_pagar SET valor_pago = NULL, data_baixa = NULL "
                               "WHERE sequencial_titulo_pagar = 2;"
                               "UPDATE korva_fin.parametros SET aprovacao_liq_cancel_pagar = %1 WHERE codigo_empresa = 1")
                    .arg(c.aprovacao));
        // A new window starts each case with its setting and open titles as just reset. The
        // pointer is cleared at once so the fixture never holds a deleted window, even if Abre
        // throws.
        delete janela_;
        janela_ = nullptr;
        auto& janela = Abre(QStringLiteral("2"));
        ScriptedDialogs dialogos;
        DigitaChave(2);
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            // Started with the detail already open, so the window's earlier steps meet no lock and
            // the conflict falls on the save.
            outro.Executa(c.dele);
            // Has to be armed before the save, since the save blocks this thread and nothing here
            // could then release the other session.
            outro.AoBloquear(pid, "COMMIT");
            d.B_GravaClick();
            return mrOk;
        });
        // Stays empty if the click goes through, so a write-off that is not refused fails the
        // comparison with the expected text.
        QString erro;
        try {
            janela.SpeedButton3Click();
        } catch (const platform::Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(outro.Aguarda(), "");
        // Without this check the case could pass merely because the other session finished first,
        // never testing the wait.
        EXPECT_TRUE(outro.ViuBloqueio()) << "the posting did not wait for the other clerk's";
        EXPECT_EQ(erro, c.recusa);
        EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), 0);
        EXPECT_EQ(Conta("korva_fin.transacao_titulo_pagar"), 0);
        EXPECT_EQ(Conta("korva_ger.pagamento_fatura_wf"), c.aprovacao);
    }
}

TEST_F(BaixaCancelamentoTest, FalhaAoLancarNaoDeixaLiquidacao)
{
    auto& janela = Abre(QStringLiteral("2"));
    ScriptedDialogs dialogos;
    DigitaChave(2);
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        d.B_GravaClick();
        return mrOk;
    });
    {
        // The failure hits one of several tables written by the posting, so the zero counts below
        // show that the rows of the others were undone too. The inner block ends the injection
        // before the retry.
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.transacao_pagar_efetuada"));
        EXPECT_THROW(janela.SpeedButton3Click(), platform::Exception);
    }
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), 0);
    EXPECT_EQ(Conta("korva_fin.transacao_pagar_efetuada"), 0);
    EXPECT_EQ(Conta("korva_fin.transacao_titulo_pagar"), 0);
    // Rows still buffered after the failure could go out with the next save and turn the retry
    // into a double posting.
    EXPECT_FALSE(janela.Q_Transacao.UpdatesPending());

    // Trying again posts once.
    DigitaChave(2);
    // The first answer was used up by the failed attempt, so the retry needs its own.
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        d.B_GravaClick();
        return mrOk;
    });
    janela.SpeedButton3Click();
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), 1);
    EXPECT_EQ(Conta("korva_fin.transacao_pagar_efetuada"), 1);
    EXPECT_EQ(Conta("korva_fin.transacao_titulo_pagar"), 1);
}

TEST_F(BaixaCancelamentoTest, SairDoDetalheNaoLancaNemPedeAprovacao)
{
    // With receipts turned on, the empty dialog list at the end means something: leaving the
    // detail must suppress the offer, not the setting.
    Executa(QStringLiteral("UPDATE korva.config_korva SET imprime_recibo_liq_pagar = 1"));
    auto& janela = Abre(QStringLiteral("2"));
    ScriptedDialogs dialogos;
    DigitaChave(2);
    // Starts at a value the detail is not expected to give, so a detail that never opened fails
    // the check for 0.
    int tag = -1;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        d.B_SairClick();
        // Read here because the detail is only at hand inside the lambda. Tag is 0 after leaving
        // and 1 after a successful save, as the next test checks.
        tag = int(d.Tag());
        return mrCancel;
    });
    janela.SpeedButton3Click();
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), 0);
    EXPECT_EQ(Conta("korva_ger.pagamento_fatura_wf"), 0);
    // No receipt offered.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(BaixaCancelamentoTest, DetalheRecusaValorSemContaCriterioVazioTituloRepetidoEChaveZero)
{
    auto& janela = Abre(QStringLiteral("2"));
    ScriptedDialogs dialogos;
    // Title 1 is used because its fine brings a surcharge of 20,00; emptying the account is then
    // enough to make the save refuse.
    DigitaChave(1);
    QStringList vistos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // A surcharge without its account.
        d.DBEdit11->Field()->SetAsString(QString());
        EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
        // Searching without a criterion, a title already in the payment, and keys that name no title.
        d.Edt_Criterio->setText(QStringLiteral("1"));
        // No criterion is chosen yet, so the 1 typed is refused before it is looked up. With the
        // first criterion selected, the same text finds title 1, which is already in the payment.
        EXPECT_THROW(d.Edt_CriterioExit(), platform::EAbort);
        d.CBox_Criterio->setCurrentIndex(0);
        EXPECT_THROW(d.Edt_CriterioExit(), platform::EAbort);
        // Zero and text that is no number must end in the same refusal as an unknown title.
        for (const char* nenhum : {"0", "abc"}) {
            d.Edt_Criterio->setText(QLatin1String(nenhum));
            EXPECT_THROW(d.Edt_CriterioExit(), platform::EAbort) << nenhum;
        }
        d.CBox_Criterio->setCurrentIndex(1);
        d.Edt_Criterio->setText(QStringLiteral("0"));
        EXPECT_THROW(d.Edt_CriterioExit(), platform::EAbort);
        // Copied before the successful save, so messages from that save cannot mix with the six
        // refusals. The same detail then saves, which shows that the refusals left it usable.
        vistos = dialogos->Texts();
        d.DBEdit11->Field()->SetAsString(QStringLiteral("3101"));
        d.B_GravaClick();
        EXPECT_EQ(d.Tag(), 1);
        return mrOk;
    });
    janela.SpeedButton3Click();
    // Taken from the same database function, so the expected message does not depend on the
    // payee's name in the test data.
    const QString favorecido = Valor(QStringLiteral("SELECT substr(korva_fin.descricao_titulo(1), 1, 40)"));
    const QString inexistente = QStringLiteral("Título pagar inexistente nesta empresa !\r Já liquidado, ou já enviado "
                                               "para pagamento eletrônico!");
    // In order: one from the save, one for the missing criterion, one for the repeated title, then
    // three for the keys 0, abc and 0 under the second criterion.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Falta Conta Acréscimo 1 !"),
                                   QStringLiteral("Critério deve ser informado."),
                                   QStringLiteral("O Título Nº NF-1 para o Favorecido ") + favorecido +
                                       QStringLiteral(" já existe nesta Liquidação! "),
                                   inexistente, inexistente, inexistente}));
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), 1);
}

TEST_F(BaixaCancelamentoTest, PesquisaDeContaOfereceSoFolhasAtivasDaEmpresa)
{
    // Each extra account tests one rule: 20 has a child and is no leaf, 22 is inactive and 23
    // belongs to company 2. That leaves 3901 beside the seeded 3101 and 4101.
    Executa(QStringLiteral("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
                           "codigo_conta_pai, ativa) VALUES (20, 1, '39', 'Grupo', NULL, 1), (21, 1, '3901', 'Filha', 20, 1), "
                           "(22, 1, '3999', 'Encerrada', NULL, 0), (23, 2, '5101', 'Outra empresa', NULL, 1)"));
    auto& janela = Abre(QStringLiteral("2"));
    ScriptedDialogs dialogos;
    DigitaChave(2);
    QStringList oferecidas;
    QString escolhida, descricao;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // Queued from within the detail's own answer, because the search opens on top of it when
        // b_ca1 is clicked.
        dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& pesquisa) {
            // A bare wildcard keeps the search text from narrowing the result, so the list shows
            // what the query itself leaves out.
            pesquisa.Word_Search->setText(QStringLiteral("%"));
            pesquisa.B_PesquisaClick();
            auto& q = pesquisa.Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidas << q.Fields(1)->AsString();
            // The loop ends past the last row, so the cursor has to be moved to the account that
            // mrOk is to bring back.
            q.Locate(QStringLiteral("Conta Contábil"), QStringLiteral("3901"));
            return mrOk;
        });
        d.b_ca1->click();
        escolhida = d.DBEdit11->text();
        descricao = d.DBText6->text();
        // The chosen account changed the row, so leaving now asks a question, and its answer must
        // be waiting before the click. Leaving an untouched detail shows no dialog.
        dialogos->Answer(platform::ui::mrNo);
        d.B_SairClick();
        return mrCancel;
    });
    janela.SpeedButton3Click();
    // The order of the offer is not under test, so it is sorted before comparing.
    oferecidas.sort();
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("3101"), QStringLiteral("3901"), QStringLiteral("4101")}));
    EXPECT_EQ(escolhida, QStringLiteral("3901"));
    EXPECT_EQ(descricao, QStringLiteral("Filha"));
}

TEST_F(BaixaCancelamentoTest, TetoRecusaLiquidoMaiorNaEdicao)
{
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET bloquea_pagamento_valor_maior = 1 WHERE codigo_empresa = 1"));
    auto& janela = Abre(QStringLiteral("2"));
    ScriptedDialogs dialogos;
    DigitaChave(2);
    QString recusa;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // A surcharge of 5 raises the net from 1000 to 1005, above the ceiling of 1.000,00.
        d.DBEdit7->Field()->SetAsString(QStringLiteral("5"));
        // The account is filled in so that the save is not refused for a missing one instead.
        d.DBEdit11->Field()->SetAsString(QStringLiteral("3101"));
        // Caught inside the lambda so that the detail can still be left through B_SairClick, as a
        // user would after the refusal.
        try {
            d.B_GravaClick();
        } catch (const platform::Exception& e) {
            recusa = e.Message();
        }
        d.B_SairClick();
        return mrCancel;
    });
    // Answers the question raised by B_SairClick over the unsaved edit. The net of 1000.00 checked
    // below shows that the edit was dropped.
    dialogos->Answer(platform::ui::mrNo);
    janela.SpeedButton3Click();
    EXPECT_EQ(recusa, QStringLiteral("Operação não permitida! O valor líquido do título não pode ser maior que o valor "
                                     "calculado R$ 1.000,00!"));
    EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), 0);
    EXPECT_EQ(NaLib(QStringLiteral("SELECT valor_liquido::text FROM korva_fin.temp_transacao_titulo_pagar")),
              QStringLiteral("1000.00"));
}

// In the detail of a cancellation, a negative value or an impossible write-off
// date is refused at the save, named; nothing is filed or posted and the
// work row keeps what it had.
TEST_F(BaixaCancelamentoTest, DetalheRecusaValorNegativoEDataForaDoIntervalo)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET permite_alterar_data_baixa = 1"));
    const QString dataInvalida = QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.");
    // The values sit on the wrong side of each limit: -0.01 is just under zero and 01/01/2100 is
    // one day past 31/12/2099, while year 1 lies far below 1900.
    const struct {
        const char* campo;
        QVariant valor;
        QString recusa;
    } casos[] = {
        {"VALOR_BRUTO", QStringLiteral("-1"), QStringLiteral("O Valor Bruto da baixa não pode ser negativo!")},
        {"DESCONTO2", QStringLiteral("-0.01"), QStringLiteral("O Desconto 2 da baixa não pode ser negativo!")},
        {"DATA", QDateTime(QDate(1, 1, 1), QTime(0, 0)), dataInvalida},
        {"DATA", QDateTime(QDate(2100, 1, 1), QTime(0, 0)), dataInvalida},
    };
    auto& janela = Abre(QStringLiteral("2"));
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor.toString().toStdString());
        // Made anew for each case, so recorded texts and unused answers do not carry over, while
        // the window itself is shared by all cases.
        ScriptedDialogs dialogos;
        DigitaChave(2);
        QString recusa;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            EXPECT_TRUE(d.VarezuDBDateTimeEdit1->isEnabled());
            // The detail edits the window's own query, so setting the field here equals typing in
            // the detail, including for columns whose editor is not named.
            auto* f = janela.Q_Pagamento_Titulo.FieldByName(QLatin1String(c.campo));
            // The type held by the QVariant picks the setter, so dates are passed as dates and do
            // not depend on text parsing.
            if (c.valor.typeId() == QMetaType::QDateTime)
                f->SetAsDateTime(c.valor.toDateTime());
            else
                f->SetAsString(c.valor.toString());
            try {
                d.B_GravaClick();
            } catch (const platform::Exception& e) {
                recusa = e.Message();
            }
            d.B_SairClick();
            return mrCancel;
        });
        dialogos->Answer(platform::ui::mrNo);
        janela.SpeedButton3Click();
        EXPECT_EQ(recusa, c.recusa);
        EXPECT_EQ(Conta("korva_fin.pagamento_fatura"), 0);
        EXPECT_EQ(Conta("korva_ger.pagamento_fatura_wf"), 0);
        // Collects just the rows that break a limit. With none, string_agg gives null, which
        // arrives as an empty string; otherwise the failure message shows the offending values.
        EXPECT_EQ(NaLib(QStringLiteral("SELECT string_agg(valor_bruto || '/' || coalesce(desconto2, 0) || '/' || "
                                       "to_char(data, 'YYYY-MM-DD'), ',') FROM korva_fin.temp_transacao_titulo_pagar "
                                       "WHERE valor_bruto < 0 OR desconto2 < 0 OR data < DATE '1900-01-01' "
                                       "OR data > DATE '2099-12-31'")),
                  QString());
    }
}

TEST_F(BaixaCancelamentoTest, ReciboRecebeAsListasDosTitulosPagos)
{
    Titulo(3, QStringLiteral("2024-05-31"));
    // Created before the window is used and alive until the test ends, so both clicks find it
    // registered.
    ReciboGravado recibo;
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    for (qint64 chave : {1, 2, 3})
        DigitaChave(chave);
    // Replaces the settlement dialog: the click calls this instead, and the receipt is printed at
    // the point where the dialog would open.
    janela.AbreDialogoBaixa = [&](const EntregaBaixa&) { janela.ImprimeReciboPagamento(); };
    janela.SpeedButton3Click();
    // An ASSERT, because front() on an empty vector below would be undefined.
    ASSERT_EQ(recibo.pedidos.size(), 1u);
    // Three titles give three rows under key 0, three under 99 and one under 12.
    EXPECT_EQ(recibo.listas, QStringLiteral("3,3,1"));
    EXPECT_EQ(recibo.pedidos.front().empresa.toLongLong(), 1);
    EXPECT_EQ(recibo.pedidos.front().leiaute, QString());

    // Layout C needs a payment of the last title.
    Executa(QStringLiteral("UPDATE korva.config_korva SET imprime_recibo_pagar = 'LAYOUT_C'"));
    for (qint64 chave : {1, 2, 3})
        DigitaChave(chave);
    // The exception is consumed inside the callback, so the click returns normally and the message
    // can be checked afterwards.
    janela.AbreDialogoBaixa = [&](const EntregaBaixa&) {
        EXPECT_THROW(janela.ImprimeReciboPagamento(), platform::EAbort);
    };
    janela.SpeedButton3Click();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Não existe Pagamento nesta data!"));
    // Still one request, from the first click: the refusal comes before Imprime is called.
    EXPECT_EQ(recibo.pedidos.size(), 1u);
}

}  // namespace
