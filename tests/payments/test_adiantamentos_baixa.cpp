/*
 * Drives the payment write-off dialog and its helper groups against a real database: advances,
 * credits and receivable offsets. A test seeds rows with SQL, calls Prepara to key the titles in
 * and build the dialog, queues answers on a ScriptedDialogs and then clicks the dialog's buttons.
 * Results are read from the widgets and also through fresh queries on the work tables, so that an
 * edit which stays in a dataset does not pass for a stored one. Answers must be queued before the
 * click that opens the form, because the click runs the modal form to its end. The two rule tests
 * at the top need no window or database and fix the rounding and limits that the dialog tests rely
 * on.
 */
#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/AdiantamentosDaBaixa.h"
#include "src/payments/RegrasAdiantamentosBaixa.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Credito.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"
#include "tests/support/FalhaInjetada.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include <memory>

namespace {

using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;
namespace adiantamentos = korva::pagamento::adiantamentos;

// Due date given to the titles being paid. The receivables made by Receber fall due later in the
// same month.
const QString kVencimento = QStringLiteral("2024-06-03");

// Supplier 100 (entity 500) and supplier 200 of another entity; customers 7
// (entity 500) and 8 (entity 501); no receivable, no advance yet.
const char* const kDados = R"SQL(
TRUNCATE korva_fin.tipo_baixa_conta_default, korva_fin.historico_bancario, korva_fin.especie_movimento,
         korva_fin.transacao_pagamento, korva_fin.titulo_receber, korva_fin.cliente, korva_fin.historico_ocorrencia,
         korva_fin.adiantamento_fornecedor CASCADE;
UPDATE korva_mat.fornecedor SET id_entidade = 500 WHERE codigo_fornecedor = 100;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade)
VALUES (200, 'Fazenda Outra', '55666777000190', 501);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES
    (7, 'Fazenda Boa Vista', 500), (8, 'Outro Cliente', 501);
)SQL";

// Fixture with a detached write-off dialog: Prepara captures what the payment window would hand to
// the dialog, then builds the dialog itself, so that a test can work on it outside a modal loop.
// The helpers for rows and keys read the database, not the dialog's datasets.
class AdiantamentosBaixaTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    // The base runs first because the seed updates supplier 100 instead of inserting it, and so
    // needs that row in place. The seed's TRUNCATE uses CASCADE, which also empties the tables
    // that reference the listed ones.
    void SetUp() override
    {
        JanelaPagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kDados));
    }

    // The dialog was created on top of the payment window, so it is destroyed before the base
    // tears that window down.
    void TearDown() override
    {
        dialogo_.reset();
        JanelaPagamentoFixture::TearDown();
    }

    // An advance title of `fornecedor` worth `valor`, paid or still open.
    void Adiantamento(qint64 chave, int valor, qint64 fornecedor = 100, bool pago = false, int empresa = 1)
    {
        // Each arg() fills the lowest marker still left, in all its places, so the chain must keep
        // the order key, value, supplier, settlement date, company: %1 goes into both the key and
        // the number 'AD-901', %5 into both company columns. A paid advance has a data_baixa, an
        // open one has NULL there.
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, "
                               "codigo_empresa_local, codigo_fornecedor, codigo_indice, valor, data_emissao, "
                               "data_vencimento, data_baixa, origem) VALUES (%1, 'AD-%1', %5, %5, %3, 1, %2, "
                               "DATE '2024-05-01', DATE '2024-05-10', %4, 'A')")
                    .arg(chave)
                    .arg(valor)
                    .arg(fornecedor)
                    .arg(pago ? QStringLiteral("DATE '2024-05-10'") : QStringLiteral("NULL"))
                    .arg(empresa));
    }

    // An open receivable of `cliente` in company 1. The due day is 10 plus the last digit of the
    // key, which keeps it at two digits (10 to 19) and makes due dates rise with the key: 70 falls
    // due on the 10th, 71 on the 11th, 72 on the 12th.
    void Receber(qint64 chave, qint64 cliente, int valor)
    {
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, "
                               "numero_titulo, valor, codigo_indice, data_emissao, data_vencimento) "
                               "VALUES (%1, 1, %2, 'R-%1', %3, 1, DATE '2024-05-01', DATE '2024-06-%4')")
                    .arg(chave)
                    .arg(cliente)
                    .arg(valor)
                    .arg(10 + chave % 10));
    }

    // The titles keyed in on kind `tipo`, prepared, and the dialog shown on them.
    TF_Pagamento_Titulo_Novo_Baixa& Prepara(const QString& tipo, std::initializer_list<qint64> chaves)
    {
        // Replacing AbreDialogoBaixa makes the button deliver the hand-over data to `entrega` and
        // open no dialog. The tests that need the real modal path call Abre themselves and leave
        // this callback alone.
        auto& janela = Abre(tipo);
        EntregaBaixa entrega;
        janela.AbreDialogoBaixa = [&](const EntregaBaixa& e) { entrega = e; };
        {
            // These scripted dialogs cover the keying and the button, where no message is
            // expected. They end before FormShow below, so prompts raised while the dialog shows,
            // such as the offer of an offset, go to the ScriptedDialogs that the calling test
            // holds.
            ScriptedDialogs dialogos;
            for (qint64 c : chaves)
                DigitaChave(c);
            janela.SpeedButton3->click();
            EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
        }
        // A transaction of zero means that the button brought no usable hand-over, and the rest of
        // the preparation would then have no titles to work on.
        EXPECT_NE(entrega.transacao, 0);
        if (!janela.Q_Pagamento_Titulo.Active())
            janela.Q_Pagamento_Titulo.Open();
        // reset() receives the new dialog already built, so a dialog left from an earlier call is
        // destroyed after the new one is constructed.
        dialogo_.reset(platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Baixa>(janela, nullptr));
        // The total of the titles travels as text. It fills both the gross label and the net
        // label, so before any offset the two agree, 1.000,00 for one title of 1000. The labels
        // are set ahead of FormShow, which is called by hand because no modal loop shows this
        // dialog.
        dialogo_->Label9->setText(entrega.Label9);
        dialogo_->lblLiquidoValor->setText(entrega.Label9);
        dialogo_->FormShow();
        return *dialogo_;
    }

    // Needs Prepara to have run: the helper is looked up among the dialog's Qt children and
    // dereferenced unchecked. A reference kept from here ends with the dialog, so tests that
    // replace dialogo_ ask again.
    AdiantamentosDaBaixa& Adiantamentos() { return *dialogo_->findChild<AdiantamentosDaBaixa*>(); }
    CompensacaoDaBaixa& Compensacao() { return *dialogo_->findChild<CompensacaoDaBaixa*>(); }

    // "Adicionar" of the advances group, picking the advance `chave`.
    void AdicionaAdiantamento(qint64 chave, ScriptedDialogs& dialogos)
    {
        // The picker has two modes. Here the advances grid is shown and DBGrid1 hidden, the
        // reverse of what the reminder test expects. The handler places the cursor on the wanted
        // advance first, since "Adicionar" works from the list as it stands, and returns mrNone so
        // as to add no result of its own to the button's.
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>([chave](TF_Pagamento_Titulo_Novo_Baixa_Adiantamento& a) {
            EXPECT_FALSE(a.grdAdiantamentosTV->isHidden());
            EXPECT_TRUE(a.DBGrid1->isHidden());
            EXPECT_TRUE(a.Q_TitulosAdiantamento.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
            a.btnAdicionar->click();
            return platform::ui::mrNone;
        });
        Adiantamentos().b_add_receber->click();
    }

    // The session's advance rows as "advance:value" in row order.
    QStringList LinhasAdiantamento()
    {
        // Entries have four parts: the advance, the value applied, the advance's open value and
        // the title being paid. "902:400.00:700.00:1" is advance 902 giving 400 of its 700 to
        // title 1. Ordering by the row id gives the order in which the rows were added.
        QStringList linhas;
        auto q = korva::sql::Abre(QStringLiteral("SELECT sequencial_titulo_adiantamento, valor, valor_aberto_adiantamento, "
                                                 "sequencial_titulo_pagar FROM korva_fin.temp_pag_adiantamentos "
                                                 "ORDER BY id_temp_pag_adiantamentos"));
        for (q->First(); !q->Eof(); q->Next())
            linhas << q->Fields(0)->AsString() + QLatin1Char(':') + q->Fields(1)->AsDecimal().ToString() + QLatin1Char(':') +
                          q->Fields(2)->AsDecimal().ToString() + QLatin1Char(':') + q->Fields(3)->AsString();
        return linhas;
    }

    // Types a value into the current advance row, as the grid posts it.
    void DigitaValor(const char* valor)
    {
        // Works on the row under the cursor, so with several advances the caller must locate one
        // first. Setting the field may already end the edit, for instance when the value is
        // refused, and Post is therefore called only while the dataset is still in Edit.
        auto& q = Adiantamentos().Q_Adiantamentos;
        q.Edit();
        q.FieldByName(QStringLiteral("VALOR"))->SetAsDecimal(Decimal::Parse(QString::fromLatin1(valor)));
        if (q.State() == platform::db::DataSetState::Edit)
            q.Post();
    }

    // The receivables chosen for the offset, as stored in the shared key list under key 7, sorted
    // by number. An empty list means that nothing is chosen.
    QStringList Chaves7()
    {
        QStringList chaves;
        auto q = korva::sql::Abre(QStringLiteral("SELECT numero FROM korva.clausula_in WHERE chave = 7 ORDER BY numero"));
        for (q->First(); !q->Eof(); q->Next())
            chaves << q->Fields(0)->AsString();
        return chaves;
    }

    // Owned here and not by the payment window, which must outlive it. Tests that swap the window
    // reset this pointer first.
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa> dialogo_;
};

// --- Rules ---

TEST(RegrasAdiantamentos, ValorDoAdiantamentoNuncaPassaDoRestante)
{
    struct Caso {
        int aberto, restante, esperado;
    };
    // The result is the smaller of the open value and what remains to be paid, with a floor of
    // zero. 700 open against 400 remaining gives 400, and 500 open against -100, titles already
    // more than covered, gives 0 instead of a negative payment.
    for (const Caso& c : {Caso{600, 1000, 600}, Caso{700, 400, 400}, Caso{500, 0, 0}, Caso{500, -100, 0}, Caso{400, 400, 400}})
        EXPECT_EQ(adiantamentos::ValorDoAdiantamento(Decimal(c.aberto), Decimal(c.restante)), Decimal(c.esperado))
            << c.aberto << " / " << c.restante;
}

// An empty optional means that the value is accepted. The typed value is brought to whole cents
// before it is compared with the open value, so a fraction of a cent above the limit is no reason
// for refusal.
TEST(RegrasAdiantamentos, ValorDigitadoEmCentavosAteOAberto)
{
    const Decimal aberto = Decimal::Parse(u"600.00");
    // 600.005 sits exactly between two cents and is accepted, which requires it to become 600.00.
    // With 600.015 becoming 600.02 below, ties go to the even cent. Rounding halves up would turn
    // 600.005 into 600.01 and refuse it.
    for (const char* aceito : {"600.004", "600.00", "600.005", "0"})
        EXPECT_FALSE(adiantamentos::RecusaValorAdiantamento(Decimal::Parse(QString::fromLatin1(aceito)), aberto)) << aceito;
    EXPECT_EQ(adiantamentos::EmCentavos(Decimal::Parse(u"600.004")), Decimal::Parse(u"600.00"));
    EXPECT_EQ(adiantamentos::EmCentavos(Decimal::Parse(u"600.015")), Decimal::Parse(u"600.02"));
    // 600.01 is the smallest amount in cents above the limit. The message is compared in full, so
    // its wording, its line break and the Brazilian format of the amount (600,00) are fixed by
    // this test.
    const auto recusa = adiantamentos::RecusaValorAdiantamento(Decimal::Parse(u"600.01"), aberto);
    ASSERT_TRUE(recusa);
    EXPECT_EQ(*recusa, QStringLiteral("ATENÇÃO! O Valor em aberto do Título de Adiantamento é de R$ 600,00\n"
                                      "O Valor do pagamento não poderá exeder este valor. Por favor verifique."));
    // A negative value is refused, named; less than half a cent below zero is 0.
    EXPECT_EQ(adiantamentos::RecusaValorAdiantamento(Decimal::Parse(u"-0.01"), aberto),
              std::optional<QString>(QStringLiteral("O valor do adiantamento não pode ser negativo!")));
    EXPECT_FALSE(adiantamentos::RecusaValorAdiantamento(Decimal::Parse(u"-0.004"), aberto));
}

// --- Advances in the dialog ---

TEST_F(AdiantamentosBaixaTest, AdiantamentosPagamAteORestanteDosTitulos)
{
    // Title 1 is worth 1000. The advances are applied in the order in which they are added, each
    // up to what the earlier ones left: 901 gives its 600, 902 gives 400 of its 700, and nothing
    // remains for 903.
    Titulo(1, kVencimento);
    Adiantamento(901, 600);
    Adiantamento(902, 700);
    Adiantamento(903, 200);
    Adiantamento(904, 900, 200);  // another supplier's group
    auto& d = Prepara(QStringLiteral("3"), {1});
    // isHidden tells the widget's own state even when its window is not on screen. That matters
    // for a dialog from Prepara, where isVisible would also depend on the window being shown.
    ASSERT_FALSE(d.gbAdiantamentos->isHidden());
    ScriptedDialogs dialogos;
    AdicionaAdiantamento(901, dialogos);
    AdicionaAdiantamento(902, dialogos);
    // The titles are covered: a further advance pays nothing.
    AdicionaAdiantamento(903, dialogos);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    // 903 still gets a row, with value 0.00 and its open value of 200.00, so the total below is
    // 600 + 400 + 0 = 1000.
    EXPECT_EQ(LinhasAdiantamento(), (QStringList{QStringLiteral("901:600.00:600.00:1"), QStringLiteral("902:400.00:700.00:1"),
                                                 QStringLiteral("903:0.00:200.00:1")}));
    EXPECT_EQ(Adiantamentos().TotalAdiantamentos(), Decimal(1000));
    EXPECT_EQ(d.idPagamentoAdiantamento, 3);

    // The pick list leaves out advances already in the write-off and other groups.
    ScriptedDialogs lista;
    QStringList oferecidos;
    lista->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>([&](TF_Pagamento_Titulo_Novo_Baixa_Adiantamento& a) {
        for (a.Q_TitulosAdiantamento.First(); !a.Q_TitulosAdiantamento.Eof(); a.Q_TitulosAdiantamento.Next())
            oferecidos << a.Q_TitulosAdiantamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString();
        return platform::ui::mrCancel;
    });
    Adiantamentos().b_add_receber->click();
    // 901 to 903 are already in the write-off, and a value of zero does not bring 903 back into
    // the list. 904 belongs to supplier 200, whose group is another one, so nothing is left to
    // offer. The three rows stay as they were after the cancel.
    EXPECT_EQ(oferecidos, QStringList());
    EXPECT_EQ(LinhasAdiantamento().size(), 3);
}

// The pick list reaches the supplier's whole group (its head office, the
// head office's other branches and its own branches) in the related
// companies (the head company of the payment's and that head's other
// branches), each at its value less what invoices consumed, what was offset
// and what was reimbursed; the reimbursement still open is shown apart.
TEST_F(AdiantamentosBaixaTest, ListaDeAdiantamentosDoGrupoDoFornecedorNasEmpresasLigadasPeloAberto)
{
    // Suppliers are linked through cgc_matriz: 100 and 301 both name the cgc of 300, their head
    // office, while 302 names a different cgc and joins as a branch of supplier 100. Companies are
    // linked through filial: 3 heads both 1 and 4, while 2 hangs under 5 and stays unrelated to
    // the payment's company 1. The tables are emptied first so that no other link or consumption
    // counts.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.filial, korva_mat.vencimentos_nota, korva_fin.pagamento_tit_com_adiantamento;
UPDATE korva_mat.fornecedor SET cgc_matriz = '22333444000108' WHERE codigo_fornecedor = 100;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES
    (300, 'Fazenda Boa Vista Matriz', '22333444000108', NULL),
    (301, 'Fazenda Boa Vista Filial Sul', '22333444000270', '22333444000108'),
    (302, 'Posto da Fazenda Boa Vista', '22333444000351', '22333444000190');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES
    (3, 'Frigorífico Matriz SA'), (4, 'Frigorífico Filial Norte'), (5, 'Frigorífico Alheio');
INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial, coligada) VALUES (3, 1, 0), (3, 4, 0), (5, 2, 0);
)SQL"));
    Titulo(1, kVencimento);
    Adiantamento(901, 100);          // the supplier itself
    Adiantamento(902, 200, 300);     // its head office
    Adiantamento(903, 300, 301);     // the head office's other branch
    Adiantamento(904, 400, 302);     // its own branch
    Adiantamento(905, 500, 200);     // another group
    // `pago` is passed as its default only to reach the company argument. These three advances
    // belong to the supplier itself and differ in company, so whether they are listed depends on
    // the company links alone.
    Adiantamento(906, 600, 100, false, 3);  // the head company
    Adiantamento(907, 700, 100, false, 4);  // the head company's other branch
    Adiantamento(908, 800, 100, false, 2);  // an unrelated company
    // 909: 1.000,00 less 300,00 taken by an invoice, 100,00 offset and 150,00
    // reimbursed (a settled receivable); 80,00 of reimbursement still open.
    Adiantamento(909, 1000);
    // 910: wholly taken by an invoice.
    Adiantamento(910, 500);
    // For 909 the list must show 1000 - 300 - 100 - 150 = 450. Receivable 61 has a settlement date
    // and reduces the open value; 62 has none, so its 80 leaves the open value alone and appears
    // as open reimbursement. Both reach 909 through the adiantamento_fornecedor row 1. For 910,
    // 500 - 500 leaves nothing, and it drops out.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)
    VALUES (71, 909, 300), (72, 910, 500);
INSERT INTO korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor_pago, data)
    VALUES (55, 909, 100, DATE '2024-05-20');
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor,
                                      codigo_indice, data_emissao, data_vencimento, data_baixa) VALUES
    (61, 1, 7, 'RS-61', 150, 1, DATE '2024-05-01', DATE '2024-05-20', DATE '2024-05-20'),
    (62, 1, 7, 'RS-62', 80, 1, DATE '2024-05-01', DATE '2024-06-20', NULL);
INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, valor_adiantamento)
    VALUES (1, 909, 1000);
INSERT INTO korva_fin.adiantamento_resarcimento (id_adiantamento_fornecedor, sequencial_titulo_receber) VALUES (1, 61), (1, 62);
)SQL"));
    Prepara(QStringLiteral("3"), {1});
    ScriptedDialogs dialogos;
    QStringList oferecidos;
    // The handler copies the list into text while the picker is alive, since its dataset goes with
    // the form, and then cancels.
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>([&](TF_Pagamento_Titulo_Novo_Baixa_Adiantamento& a) {
        auto& q = a.Q_TitulosAdiantamento;
        for (q.First(); !q.Eof(); q.Next())
            oferecidos << QStringLiteral("%1 empresa %2: %3 aberto %4 ressarcimento %5")
                              .arg(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString(),
                                   q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsString(),
                                   q.FieldByName(QStringLiteral("VALOR"))->AsDecimal().ToString(),
                                   q.FieldByName(QStringLiteral("VALOR_ABERTO"))->AsDecimal().ToString(),
                                   q.FieldByName(QStringLiteral("RESSARCIMENTO_ABERTO"))->AsDecimal().ToString());
        return platform::ui::mrCancel;
    });
    Adiantamentos().b_add_receber->click();
    // The order of the list is not under test. Every entry starts with a three-digit key, so
    // sorting the texts sorts by advance.
    oferecidos.sort();
    // Missing on purpose are 905 (another group), 908 (an unrelated company) and 910 (used up).
    // Advances without reimbursement read "0" and not "0.00", as AsDecimal().ToString() gives
    // them.
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("901 empresa 1: 100.00 aberto 100.00 ressarcimento 0"),
                                       QStringLiteral("902 empresa 1: 200.00 aberto 200.00 ressarcimento 0"),
                                       QStringLiteral("903 empresa 1: 300.00 aberto 300.00 ressarcimento 0"),
                                       QStringLiteral("904 empresa 1: 400.00 aberto 400.00 ressarcimento 0"),
                                       QStringLiteral("906 empresa 3: 600.00 aberto 600.00 ressarcimento 0"),
                                       QStringLiteral("907 empresa 4: 700.00 aberto 700.00 ressarcimento 0"),
                                       QStringLiteral("909 empresa 1: 1000.00 aberto 450.00 ressarcimento 80.00")}))
        << oferecidos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(LinhasAdiantamento().isEmpty());
}

// "&Baixar" of kind 'A' opens the dialog with its advances group, whose
// "Adicionar" works there as the clerk clicks it.
TEST_F(AdiantamentosBaixaTest, BaixarPorAdiantamentoMostraOGrupoNaJanelaReal)
{
    // Goes through the real path: AbreDialogoBaixa is not replaced, so the button itself opens the
    // dialog modally. The picker opens from inside the dialog's handler, which is why both answers
    // are queued before the button is pressed.
    Titulo(1, kVencimento);
    Adiantamento(901, 600);
    auto& janela = Abre(QStringLiteral("3"));
    ScriptedDialogs dialogos;
    // Starts false, and `total` starts empty, so that the checks after the click fail if the
    // dialog does not open and its handler does not run.
    bool grupo = false;
    QString total;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        grupo = !d.gbAdiantamentos->isHidden() && !d.Pn_CompensacaoFinanceira->isVisible();
        auto& a = *d.findChild<AdiantamentosDaBaixa*>();
        a.b_add_receber->click();
        total = a.TotalAdiantamentos().ToString();
        return platform::ui::mrCancel;
    });
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>([](TF_Pagamento_Titulo_Novo_Baixa_Adiantamento& a) {
        a.btnAdicionar->click();
        return platform::ui::mrNone;
    });
    DigitaChave(1);
    janela.SpeedButton3->click();
    EXPECT_TRUE(grupo);
    EXPECT_EQ(total, QStringLiteral("600.00"));
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('|')).toStdString();
}

// A refused value must return to the last value stored and not to the one the advance came in
// with. The steps are 600, 500, 600.004 stored as 600.00, 450, and then 600.01, refused and back
// to 450.
TEST_F(AdiantamentosBaixaTest, ValorDigitadoAcimaDoAbertoVoltaAoAnterior)
{
    Titulo(1, kVencimento);
    Adiantamento(901, 600);
    auto& d = Prepara(QStringLiteral("3"), {1});
    (void)d;
    ScriptedDialogs dialogos;
    AdicionaAdiantamento(901, dialogos);
    // Moving to 500 first makes the next check meaningful: 600.00 in the table can then only come
    // from the 600.004 typed afterwards, not from the value the row started with.
    DigitaValor("500");
    DigitaValor("600.004");
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(LinhasAdiantamento(), QStringList{QStringLiteral("901:600.00:600.00:1")});
    DigitaValor("450");
    DigitaValor("600.01");
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("ATENÇÃO! O Valor em aberto do Título de Adiantamento é de R$ 600,00\n"
                                         "O Valor do pagamento não poderá exeder este valor. Por favor verifique.")});
    // Both the dataset and the table must hold 450, so that the grid does not go on showing a
    // value that was refused.
    EXPECT_EQ(Adiantamentos().Q_Adiantamentos.FieldByName(QStringLiteral("VALOR"))->AsDecimal(), Decimal(450));
    EXPECT_EQ(LinhasAdiantamento(), QStringList{QStringLiteral("901:450.00:600.00:1")});
}

// Removal works on the current row. With no rows it gives a message and changes nothing. The two
// advances together, 500, stay below the title's 1000, so each enters at its full open value.
TEST_F(AdiantamentosBaixaTest, ExcluirTiraSoALinhaAtualEAvisaSemLinhas)
{
    Titulo(1, kVencimento);
    Adiantamento(901, 300);
    Adiantamento(902, 200);
    Prepara(QStringLiteral("3"), {1});
    ScriptedDialogs dialogos;
    Adiantamentos().b_exclui_receber->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("ATENÇÃO! Não existem adiantamentos lançados!")});
    AdicionaAdiantamento(901, dialogos);
    AdicionaAdiantamento(902, dialogos);
    // After two additions the cursor need not be on 901, so it is placed there before the removal.
    ASSERT_TRUE(Adiantamentos().Q_Adiantamentos.Locate(QStringLiteral("SEQUENCIAL_TITULO_ADIANTAMENTO"), 901));
    Adiantamentos().b_exclui_receber->click();
    EXPECT_EQ(LinhasAdiantamento(), QStringList{QStringLiteral("902:200.00:200.00:1")});
    EXPECT_EQ(Adiantamentos().TotalAdiantamentos(), Decimal(200));
}

// A failed write must leave the stored rows as they were, both when a value is changed and when an
// advance is added. The failure is bound to the object `falha`, so the checks on the table come
// after its scope has ended.
TEST_F(AdiantamentosBaixaTest, FalhaAoGravarOValorNaoGravaNada)
{
    Titulo(1, kVencimento);
    Adiantamento(901, 600);
    Prepara(QStringLiteral("3"), {1});
    ScriptedDialogs dialogos;
    AdicionaAdiantamento(901, dialogos);
    {
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.temp_pag_adiantamentos_dados"));
        EXPECT_THROW(DigitaValor("100"), platform::Exception);
        // Drops the change that could not be written, so that the dataset is not left holding 100
        // while the table still has 600.
        Adiantamentos().Q_Adiantamentos.CancelUpdates();
    }
    EXPECT_EQ(LinhasAdiantamento(), QStringList{QStringLiteral("901:600.00:600.00:1")});
    {
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.temp_pag_adiantamentos_dados"));
        // Creates a second advance for the picker to offer. The failure is set on another table,
        // so this insert goes through.
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, "
                               "codigo_fornecedor, valor, data_baixa, origem) VALUES (902, 'AD-902', 1, 100, 50, "
                               "DATE '2024-05-10', 'A')"));
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>([](TF_Pagamento_Titulo_Novo_Baixa_Adiantamento& a) {
            a.btnAdicionar->click();
            return platform::ui::mrNone;
        });
        // Calls the handler directly instead of clicking, so that the exception reaches
        // EXPECT_THROW without having to pass through Qt's signal delivery.
        EXPECT_THROW(Adiantamentos().b_add_receberClick(), platform::Exception);
    }
    // No row for 902 remains from the failed addition, and 901 keeps its value.
    EXPECT_EQ(LinhasAdiantamento(), QStringList{QStringLiteral("901:600.00:600.00:1")});
}

// Opening a new write-off must start with no advances. If rows from the abandoned one stayed in
// the work table, they would count towards the new total and pay titles they were not chosen for.
TEST_F(AdiantamentosBaixaTest, AdiantamentosDeUmaBaixaAnteriorNaoChegamANova)
{
    Titulo(1, kVencimento);
    Adiantamento(901, 600);
    Prepara(QStringLiteral("3"), {1});
    ScriptedDialogs dialogos;
    AdicionaAdiantamento(901, dialogos);
    ASSERT_EQ(LinhasAdiantamento().size(), 1);
    // Between the two checks there is only the creation of the new dialog and the destruction of
    // the old one. FormShow is not called, so the clearing cannot depend on it.
    dialogo_.reset(platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Baixa>(*janela_, nullptr));
    EXPECT_EQ(LinhasAdiantamento(), QStringList());
    EXPECT_EQ(Adiantamentos().TotalAdiantamentos(), Decimal(0));
}

// The reminder reads the suppliers of the transaction's own titles; an
// advance closed by the company's advance occurrence is left out.
TEST_F(AdiantamentosBaixaTest, LembreteDosAdiantamentosDosFornecedoresDaTransacao)
{
    // The reminder needs the alert switched on for the kind of payment, here 1, and 77 becomes the
    // company's advance occurrence, which the history row below gives to advance 902.
    Executa(QStringLiteral("UPDATE korva_fin.tipo_baixa SET exibir_alerta_adiantamento = 1 WHERE codigo_tipo_baixa = 1;"
                           "UPDATE korva_fin.parametros SET ocorrencia_adiantamento = 77 WHERE codigo_empresa = 1;"));
    Titulo(1, kVencimento);
    // Each of the others fails one condition: 902 carries occurrence 77, 903 belongs to supplier
    // 200 and 904 has no settlement date. Only 901 may be listed. The reminder wants paid
    // advances, whereas the pick list of the tests above also offers unpaid ones.
    Adiantamento(901, 600, 100, true);
    Adiantamento(902, 300, 100, true);
    Adiantamento(903, 500, 200, true);
    Adiantamento(904, 400);  // not paid yet
    Executa(QStringLiteral("INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
                           "codigo_ocorrencia) VALUES (1, 902, 77)"));
    auto& d = Prepara(QStringLiteral("1"), {1});
    EXPECT_FALSE(d.PanelAdiantamento->isHidden());
    ScriptedDialogs dialogos;
    QStringList listados;
    QString detalhe;
    // The same form as the picker, here for reading: it lists Q_Titulo in DBGrid1 and hides the
    // grid and the button that add advances.
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>([&](TF_Pagamento_Titulo_Novo_Baixa_Adiantamento& a) {
        EXPECT_TRUE(a.grdAdiantamentosTV->isHidden());
        EXPECT_TRUE(a.btnAdicionar->isHidden());
        EXPECT_FALSE(a.DBGrid1->isHidden());
        for (a.Q_Titulo.First(); !a.Q_Titulo.Eof(); a.Q_Titulo.Next())
            listados << a.Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString();
        // The loop leaves the dataset past its last row, and the details button needs a current
        // row, so the cursor goes back to the first.
        a.Q_Titulo.First();
        a.b_detalhes->click();
        return platform::ui::mrCancel;
    });
    // Takes whatever form comes next, without naming its type, and records its name. It answers
    // the details form that opens while the reminder is still showing.
    dialogos->AnswerModal([&](platform::ui::Form& f) {
        detalhe = f.Name();
        return platform::ui::mrCancel;
    });
    d.MostraAdiantamentos(d);
    EXPECT_EQ(listados, QStringList{QStringLiteral("901")});
    EXPECT_EQ(detalhe, QStringLiteral("F_Titulo_Pagar_Detalhe"));
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('|')).toStdString();
}

// The alert is switched on and a paid advance exists, so the panel stays hidden for one reason
// only: the advance belongs to supplier 200, who has no title in the transaction.
TEST_F(AdiantamentosBaixaTest, SemAdiantamentoDosFornecedoresNaoHaLembrete)
{
    Executa(QStringLiteral("UPDATE korva_fin.tipo_baixa SET exibir_alerta_adiantamento = 1 WHERE codigo_tipo_baixa = 1"));
    Titulo(1, kVencimento);
    Adiantamento(903, 500, 200, true);
    auto& d = Prepara(QStringLiteral("1"), {1});
    EXPECT_TRUE(d.PanelAdiantamento->isHidden());
}

// "&OK" in advance mode compares the advances applied with the titles.
TEST_F(AdiantamentosBaixaTest, OkComparaOsAdiantamentosComOsTitulos)
{
    // Advances of 600 against titles of 1000, so OK must report the difference. The test looks for
    // this message among all the texts and does not demand that it be the only one.
    Titulo(1, kVencimento);
    Adiantamento(901, 600);
    auto& d = Prepara(QStringLiteral("3"), {1});
    ScriptedDialogs dialogos;
    AdicionaAdiantamento(901, dialogos);
    d.B_OK->click();
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral(
        "ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor Total dos Títulos. Por favor verifique.")))
        << dialogos->Texts().join(QLatin1Char('|')).toStdString();
}

// --- Credits ---

// Supplier 100 has a credit of 800,00 from return 5001 with 150,00 already
// identified, and one already identified; supplier 200, outside the
// transaction, one more.
TEST_F(AdiantamentosBaixaTest, LembreteDosCreditosDosFornecedoresDaTransacao)
{
    // Credit 51 is open for 800 - 150 = 650: the 150 is the net value of payment 61, tied to it by
    // row 71. Credit 52 has an identification date and drops out; 53 belongs to supplier 200. The
    // document 5001 is reached from the credit through return 41 and invoice 31.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.credito_pagar, korva_fin.credito_pagar_identificado, korva_mat.nota_devolucao, korva_mat.nota_saida CASCADE;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_indice) VALUES (31, 5001, 1, 1);
INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, numero_nota, sequencial_nota_saida) VALUES (41, 5001, 31);
INSERT INTO korva_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, data, valor, id_nota_devolucao, data_identificacao)
VALUES (51, 100, DATE '2024-05-20', 800, 41, NULL), (52, 100, DATE '2024-05-21', 300, NULL, DATE '2024-05-25'),
       (53, 200, DATE '2024-05-22', 400, NULL, NULL);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, valor_liquido) VALUES (61, 1, 150);
INSERT INTO korva_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura)
VALUES (71, 51, 61);
)SQL"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    EXPECT_FALSE(d.PanelCredito->isHidden());
    ScriptedDialogs dialogos;
    QStringList linhas;
    QString detalhe;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Credito>([&](TF_Pagamento_Titulo_Novo_Baixa_Credito& c) {
        EXPECT_EQ(c.windowTitle(), QStringLiteral("Créditos"));
        auto& q = c.Q_Credito;
        // Rows are read as credit, document, currency sign and pending value, which gives
        // "51:5001:R$:650.00" for the single credit expected.
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName(QStringLiteral("ID_CREDITO_PAGAR"))->AsString() + QLatin1Char(':') +
                          q.FieldByName(QStringLiteral("DOCUMENTO"))->AsString() + QLatin1Char(':') +
                          q.FieldByName(QStringLiteral("CIFRA_INDICE"))->AsString() + QLatin1Char(':') +
                          q.FieldByName(QStringLiteral("VALOR_PENDENTE"))->AsDecimal().ToString();
        q.First();
        c.b_detalhes->click();
        return platform::ui::mrCancel;
    });
    dialogos->AnswerModal([&](platform::ui::Form& f) {
        detalhe = f.Name();
        return platform::ui::mrCancel;
    });
    d.MostraCreditos(d);
    EXPECT_EQ(linhas, QStringList{QStringLiteral("51:5001:R$:650.00")});
    EXPECT_EQ(detalhe, QStringLiteral("F_IdentificacaoCreditoPagarDetalhe"));
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('|')).toStdString();
}

TEST_F(AdiantamentosBaixaTest, SemCreditoDosFornecedoresNaoHaLembrete)
{
    // The table is emptied and refilled with one open credit of supplier 200, so a panel that
    // ignored the supplier would show up here.
    Executa(QStringLiteral("TRUNCATE korva_fin.credito_pagar CASCADE; INSERT INTO korva_fin.credito_pagar "
                           "(id_credito_pagar, codigo_fornecedor, data, valor) VALUES (53, 200, DATE '2024-05-22', 400)"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    EXPECT_TRUE(d.PanelCredito->isHidden());
}

// --- Offsets ---

TEST_F(AdiantamentosBaixaTest, CompensacaoSoComRecebiveisDaMesmaEntidade)
{
    // Supplier 100 and customer 7 share entity 500, so receivables 70 and 71 qualify. Receivable
    // 80 belongs to customer 8 of entity 501 and must not be offered.
    Titulo(1, kVencimento);
    Receber(70, 7, 300);
    Receber(71, 7, 1200);
    Receber(80, 8, 900);
    auto& d = Prepara(QStringLiteral("5"), {1});
    ASSERT_FALSE(d.Pn_CompensacaoFinanceira->isHidden());
    // A pure offset pays with receivables alone, so OK stays disabled until they cover the titles.
    EXPECT_FALSE(d.B_OK->isEnabled());
    ScriptedDialogs dialogos;
    QStringList oferecidos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>(
        [&](TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao& c) {
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Adicionar Títulos a Receber"));
            EXPECT_EQ(c.vValorTotalTituloSelecionados, Decimal(1000));
            auto& q = c.Q_Titulo_Compensacao;
            for (q.First(); !q.Eof(); q.Next())
                oferecidos << q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
            // Nothing ticked: refused, the dialog stays open.
            try {
                // Only the message and the form staying open matter here, so an exception raised
                // by the refusal is swallowed and the same handler goes on to the accepted case.
                c.btnAdiciona->click();
            } catch (...) {
            }
            EXPECT_TRUE(c.IsShowingModal());
            c.b_MarcarTodos->click();
            c.btnAdiciona->click();
            return platform::ui::mrNone;
        });
    Compensacao().btn_AdicionaCompensacao->click();
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("70"), QStringLiteral("71")}));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não há Títulos selecionados!")});
    EXPECT_EQ(Chaves7(), (QStringList{QStringLiteral("70"), QStringLiteral("71")}));
    // 1.500,00 against 1.000,00: nothing left, and a pure offset may confirm.
    EXPECT_EQ(d.lblLiquidoValor->text(), QStringLiteral("0,00"));
    // The receivables add up to 1500, but the offset counts for no more than the 1000 of the
    // titles, so this label stops at 1.000,00 and the net does not go below zero.
    EXPECT_EQ(d.lblTotalCompValor->text(), QStringLiteral("1.000,00"));
    EXPECT_TRUE(d.B_OK->isEnabled());
    EXPECT_EQ(Compensacao().Q_Titulo_Compensacao.RecordCount(), 2);

    // Removing one keeps the other and recomputes the net.
    ASSERT_TRUE(Compensacao().Q_Titulo_Compensacao.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 71));
    // The confirmation is answered in advance. Removing 71 leaves 300 of offset, so the net
    // becomes 1000 - 300 = 700, and OK is disabled again because the titles are no longer covered.
    dialogos->Answer(platform::ui::mrYes);
    Compensacao().btn_ExcluiCompensacao->click();
    EXPECT_EQ(Chaves7(), QStringList{QStringLiteral("70")});
    EXPECT_EQ(d.lblLiquidoValor->text(), QStringLiteral("700,00"));
    EXPECT_FALSE(d.B_OK->isEnabled());
    // Answering No keeps it.
    dialogos->Answer(platform::ui::mrNo);
    Compensacao().btn_ExcluiCompensacao->click();
    EXPECT_EQ(Chaves7(), QStringList{QStringLiteral("70")});
}

// Titles of another supplier, company or currency among those being paid:
// refused before the picker opens.
TEST_F(AdiantamentosBaixaTest, CompensacaoRecusaTitulosDeOutroFornecedorEmpresaOuMoeda)
{
    // One difference per case, with the message it must produce. `mudanca` is a piece of SQL
    // placed in the SET clause.
    struct Caso {
        const char* mudanca;
        const char* texto;
    };
    const Caso casos[] = {
        {"codigo_fornecedor = 200", "Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!"},
        {"codigo_empresa = 2", "Operação não permitida! Os Títulos selecionados não são da mesma Empresa!"},
        {"codigo_indice = 2", "Operação não permitida! Os Títulos selecionados não são da mesma Moeda!"}};
    Titulo(1, kVencimento);
    Titulo(2, kVencimento);
    Receber(70, 7, 300);
    Prepara(QStringLiteral("5"), {1, 2});
    for (const Caso& c : casos) {
        // Title 2 is first put back to match title 1 and then changed in one column, so that the
        // change of the previous case cannot cause the refusal of this one.
        Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET codigo_fornecedor = 100, codigo_empresa = 1, codigo_indice = 1 "
                               "WHERE sequencial_titulo_pagar = 2; UPDATE korva_fin.titulo_pagar SET %1 "
                               "WHERE sequencial_titulo_pagar = 2")
                    .arg(QLatin1String(c.mudanca)));
        // The UPDATE goes straight to the database. Reopening the payment window's dataset loads
        // the changed title, otherwise the dialog would work on the old rows.
        janela_->Q_Pagamento_Titulo.Close();
        janela_->Q_Pagamento_Titulo.Open();
        ScriptedDialogs dialogos;
        Compensacao().btn_AdicionaCompensacao->click();
        // No answer for the picker is queued: the refusal has to come before it opens, with this
        // single message, and no key is stored.
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(c.texto)}) << c.mudanca;
        EXPECT_EQ(Chaves7(), QStringList()) << c.mudanca;
    }
}

// With nothing to offer, the button gives a message and leaves the selection as it was, here
// empty, and the net at the full 1.000,00.
TEST_F(AdiantamentosBaixaTest, SemRecebiveisDoFornecedorAvisaEMantemAChave7)
{
    Titulo(1, kVencimento);
    Receber(80, 8, 900);  // another entity's
    auto& d = Prepara(QStringLiteral("5"), {1});
    ScriptedDialogs dialogos;
    Compensacao().btn_AdicionaCompensacao->click();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Não há títulos a receber desse fornecedor para realizar a compensação financeira!")});
    EXPECT_EQ(Chaves7(), QStringList());
    EXPECT_EQ(d.lblLiquidoValor->text(), QStringLiteral("1.000,00"));
}

// Inverting acts on every row, so doing it twice restores the start. With only 71 ticked the marks
// of 70, 71 and 72 go from 0,1,0 to 1,0,1 and back to 0,1,0.
TEST_F(AdiantamentosBaixaTest, InverterSelecaoDuasVezesDevolveAsMarcas)
{
    Titulo(1, kVencimento);
    Receber(70, 7, 300);
    Receber(71, 7, 200);
    Receber(72, 7, 100);
    Prepara(QStringLiteral("5"), {1});
    ScriptedDialogs dialogos;
    QStringList depoisDeUma, depoisDeDuas;
    // Reads the marks in list order. It moves the dataset to its end, so a step that needs a
    // certain row must locate it again afterwards.
    auto marcas = [](TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao& c) {
        QStringList m;
        auto& q = c.Q_Titulo_Compensacao;
        for (q.First(); !q.Eof(); q.Next())
            m << q.FieldByName(QStringLiteral("SELECIONADO"))->AsString();
        return m;
    };
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>(
        [&](TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao& c) {
            auto& q = c.Q_Titulo_Compensacao;
            q.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 71);
            q.Edit();
            q.FieldByName(QStringLiteral("SELECIONADO"))->SetAsInteger(1);
            // Posts only if setting the mark has not already ended the edit, as in DigitaValor.
            if (q.State() == platform::db::DataSetState::Edit)
                q.Post();
            c.b_InverterSelecao->click();
            depoisDeUma = marcas(c);
            c.b_InverterSelecao->click();
            depoisDeDuas = marcas(c);
            EXPECT_EQ(c.ContaSelecionados(), 1);
            c.b_DesmarcarTodos->click();
            EXPECT_EQ(c.ContaSelecionados(), 0);
            // Leaving by this button must not count as an addition: the flag stays false and no
            // key is stored, even though rows were ticked along the way.
            c.B_Sair->click();
            EXPECT_FALSE(c.InseriuCompensacao);
            return platform::ui::mrNone;
        });
    Compensacao().btn_AdicionaCompensacao->click();
    EXPECT_EQ(depoisDeUma, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(depoisDeDuas, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(Chaves7(), QStringList());
}

// The offer of the dialog's show, accepted, goes through the same picker.
// A title in dollars paid from an account in reais: the chooser weighs the
// receivables against the work rows' open values in the paying currency
// (200 dollars at 5,00 = 1.000,00), not the title's own dollars, both from
// the offer of an ordinary payment and from "Adicionar" of a pure offset.
TEST_F(AdiantamentosBaixaTest, CompensacaoPesaOAbertoDasLinhasNaMoedaDoPagamento)
{
    // Account 10, in currency 1, becomes the default for kinds 1 and 5, so the title in currency 2
    // is paid in currency 1 on both routes. The parameter turns on the offer that an ordinary
    // payment makes when its dialog shows.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 1, '1234', 'Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES (10, 1, 1, '12345', 'Conta Movimento', 'S', 1);
INSERT INTO korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente)
VALUES (1, NULL, 10), (5, NULL, 10);
UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;
)SQL"));
    Titulo(1, kVencimento, QStringLiteral("codigo_indice = 2, valor = 200"));
    Receber(70, 7, 3000);
    // Puts the receivable in the title's currency, so that the two can be offset. It is the only
    // row in the table, which is why no condition is given.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_indice = 2"));
    // Builds a handler that notes the value the picker weighs against and cancels. It keeps a
    // reference to `total`, so the variable passed in must live until the picker has been
    // answered.
    auto pesa = [](Decimal& total) {
        return [&total](TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao& c) {
            total = c.vValorTotalTituloSelecionados;
            return platform::ui::mrCancel;
        };
    };
    Decimal naOferta, noBotao;
    {
        // Created before Prepara, because the offer appears during FormShow: Yes accepts it and
        // the picker that follows is answered by `pesa`.
        ScriptedDialogs dialogos;
        dialogos->Answer(platform::ui::mrYes);
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>(pesa(naOferta));
        auto& d = Prepara(QStringLiteral("1"), {1});
        EXPECT_EQ(d.Label9->text(), QStringLiteral("1.000,00"));
    }
    EXPECT_EQ(naOferta, Decimal(1000));

    // The dialog goes before the window it was built on. The pointer is cleared after the delete
    // so that nothing uses the old window when Prepara opens a new one for kind 5.
    dialogo_.reset();
    delete janela_;
    janela_ = nullptr;
    Prepara(QStringLiteral("5"), {1});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>(pesa(noBotao));
    Compensacao().btn_AdicionaCompensacao->click();
    EXPECT_EQ(noBotao, Decimal(1000));
}

// The same offer through the real modal path. The dialog's own handler reads the net after the
// offer has been accepted and the receivable added, so it must already see 1000 - 300 = 700.
TEST_F(AdiantamentosBaixaTest, OfertaAceitaEscolheOsRecebiveis)
{
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1"));
    Titulo(1, kVencimento);
    Receber(70, 7, 300);
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    QString liquido;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        liquido = d.lblLiquidoValor->text();
        return platform::ui::mrCancel;
    });
    // The offer and the picker come up while the dialog is being shown, so their answers are
    // queued together with the dialog's own before the button is pressed.
    dialogos->Answer(platform::ui::mrYes);
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>(
        [](TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao& c) {
            c.b_MarcarTodos->click();
            c.btnAdiciona->click();
            return platform::ui::mrNone;
        });
    DigitaChave(1);
    janela.SpeedButton3->click();
    EXPECT_EQ(liquido, QStringLiteral("700,00"));
}

}  // namespace
