// The receipt by cheques and its cheque detail, headless on the real
// windows, with the serial reader on a pseudo-terminal.
#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "tests/receivables/EstadosDoBotao.h"
#include "tests/receivables/RecebimentoFixture.h"
#include "tests/support/Pty.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace platform::ui;

namespace teste_titulo_receber {
namespace {

// Drives the receipt by cheques from the title rows to the stored cheques and their links. Mostra
// opens the window modally, each press of SpeedButton1 opens the cheque detail, and B_OK or
// B_Cancela ends the receipt. Because both dialogs block, their answers are queued in dialogos_
// beforehand, in the order in which they will open. A saved cheque is stored at once, before OK,
// so cancelling has to remove it again. The reader tests set up a station row and feed the detail
// by serial port, by typing or by raising the packet signal directly.
class JanelaRecebimentoCheque : public RecebimentoFixture {
protected:
    void SetUp() override
    {
        RecebimentoFixture::SetUp();
        // Each test starts without a reader, without station rows and without cheques, so the
        // counts over the whole cheque table see only what the test itself stored.
        Executa("UPDATE korva.config_korva SET utiliza_leitor_cheque = 0; DELETE FROM korva_pcp.parametro_balanca;"
                " DELETE FROM korva_fin.cheque_pre");
        janela_.reset(CreateForm<TF_Recebimento_Titulo_Cheque>(nullptr));
        janela_->CodigoTipoBaixa = 12;
        janela_->EmpresaLocal = 1;
    }
    void TearDown() override
    {
        janela_.reset();
        // The global pointer is set while the window exists and must be null again after it is
        // destroyed; otherwise it would point to freed memory.
        EXPECT_EQ(F_Recebimento_Titulo_Cheque, nullptr);
        RecebimentoFixture::TearDown();
    }
    // The next cheque shown is typed with that number and value and saved.
    void ChequeDigitado(const char* numero, const char* valor)
    {
        dialogos_->AnswerModal<TF_Recebimento_Titulo_Cheque_Detalhe>([numero, valor](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
            auto& c = *d.MainTable;
            c.FieldByName("CODIGO_BANCO")->SetAsString(QStringLiteral("341"));
            c.FieldByName("CODIGO_AGENCIA")->SetAsString(QStringLiteral("0001"));
            c.FieldByName("NUMERO_CONTA")->SetAsString(QStringLiteral("123456"));
            c.FieldByName("NUMERO_CHEQUE")->SetAsString(QLatin1String(numero));
            // A null value leaves the amount that the detail proposed, which lets a test check the
            // proposal.
            if (valor)
                c.FieldByName("VALOR")->SetAsString(QLatin1String(valor));
            c.FieldByName("VENCIMENTO")->SetAsString(QStringLiteral("2024-06-10"));
            d.B_Grava->click();
            return mrNone;
        });
    }
    // Shows the dialog; `respostas` queues the answers of what it opens.
    ModalResult Mostra(std::function<void()> respostas, std::function<void(TF_Recebimento_Titulo_Cheque&)> acao)
    {
        dialogos_->AnswerModal<TF_Recebimento_Titulo_Cheque>([acao](TF_Recebimento_Titulo_Cheque& j) {
            acao(j);
            return j.IsShowingModal() ? mrCancel : j.GetModalResult();
        });
        respostas();
        return janela_->ShowModal();
    }

    platform::ui::testing::ScriptedDialogs dialogos_;
    std::unique_ptr<TF_Recebimento_Titulo_Cheque> janela_;
};

TEST_F(JanelaRecebimentoCheque, UmTituloTresChequesTresLigacoes)
{
    LinhaTrabalho(1, "300.00", 12);
    const ModalResult r = Mostra(
        [this] {
            ChequeDigitado("000101", nullptr);  // the first proposes the whole total
            ChequeDigitado("000102", "100.00");
            ChequeDigitado("000103", "50.00");
        },
        [](TF_Recebimento_Titulo_Cheque& j) {
        EXPECT_EQ(j.Edit3->text(), QStringLiteral("12345"));
        j.SpeedButton1->click();
        EXPECT_EQ(j.Q_Cheque_Pre.FieldByName("VALOR")->AsDecimal(), platform::Decimal::FromCents(30000));
        // The first cheque took the whole 300.00, so it is lowered to 150.00 to leave room for the
        // others: 150 + 100 + 50 = 300. Post only changes the cached row, ApplyUpdates writes it,
        // and CommitUpdates clears it from the pending changes.
        j.Q_Cheque_Pre.Edit();
        j.Q_Cheque_Pre.FieldByName("VALOR")->SetAsString(QStringLiteral("150.00"));
        j.Q_Cheque_Pre.Post();
        j.Q_Cheque_Pre.ApplyUpdates();
        j.Q_Cheque_Pre.CommitUpdates();
        j.SpeedButton1->click();
        // With a single title the button stays enabled after a cheque, so more can be added.
        EXPECT_TRUE(j.SpeedButton1->isEnabled());
        j.SpeedButton1->click();
        EXPECT_EQ(j.lbTotalCheque->text(), QStringLiteral("300,00"));
        EXPECT_EQ(j.F_Recebimento_Titulo_Cheque_Detalhe->Label_NomeCliente->text(), QString());  // cleared by the save
        EstadosDoBotao ok(j.B_OK);
        j.B_OK->click();
        EXPECT_EQ(ok.estados, (QList<bool>{false, true}));
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.cheque_pre WHERE codigo_cliente = 100 AND codigo_tipo_baixa = 12"),
              QStringLiteral("3"));
    // The first number counts the links of title 1 and the second the different cheques behind
    // them. Being equal, they show that no cheque was linked twice.
    EXPECT_EQ(Valor("SELECT count(*) || ' ' || count(DISTINCT l.sequencial_cheque_pre)"
                    "  FROM korva_fin.recebimento_titulo_cheque r"
                    "  JOIN korva_fin.link_recebimento_cheque l USING (sequencial_recebimento_cheque)"
                    " WHERE r.sequencial_titulo_receber = 1"),
              QStringLiteral("3 3"));
}

// A cheque of a negative value, or due on a date a slip put outside
// 1900-2099, is refused by its save and never stored; the detail stays open.
TEST_F(JanelaRecebimentoCheque, ChequeNegativoOuVencimentoForaDaFaixaNaoEGravado)
{
    const struct {
        const char* nome;
        const char* valor;
        const char* vencimento;
        QString recusa;
    } casos[] = {
        {"valor negativo", "-10.00", "2024-06-10", QStringLiteral("O Valor do Cheque não pode ser negativo!")},
        {"vencimento 9999", "10.00", "9999-12-31",
         QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.")},
    };
    LinhaTrabalho(1, "300.00", 12);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos_->ClearShown();
        bool ficouAberto = false;
        Mostra(
            [&] {
                dialogos_->AnswerModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
                    auto& q = *d.MainTable;
                    q.FieldByName("CODIGO_BANCO")->SetAsString(QStringLiteral("341"));
                    q.FieldByName("NUMERO_CHEQUE")->SetAsString(QStringLiteral("000201"));
                    q.FieldByName("VALOR")->SetAsString(QLatin1String(c.valor));
                    q.FieldByName("VENCIMENTO")->SetAsString(QLatin1String(c.vencimento));
                    // A refused save may end in EAbort. It is caught here so that the callback can
                    // still check the detail and close it.
                    try {
                        d.B_Grava->click();
                    } catch (const platform::EAbort&) {
                    }
                    // This is read before Cancela, which drops the refused cheque so that the
                    // detail can be closed.
                    ficouAberto = d.IsShowingModal();
                    d.Cancela();
                    return mrCancel;
                });
            },
            [](TF_Recebimento_Titulo_Cheque& j) {
                j.SpeedButton1->click();
                j.B_CancelaClick();
            });
        EXPECT_TRUE(ficouAberto);
        // The refusal only has to be among the messages, since others may be shown along with it.
        // The full list is printed if it is missing.
        EXPECT_TRUE(dialogos_->Texts().contains(c.recusa)) << dialogos_->Texts().join(u'|').toStdString();
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.cheque_pre WHERE numero_cheque = '000201'"), QStringLiteral("0"));
    }
}

TEST_F(JanelaRecebimentoCheque, DoisTitulosAceitamUmChequeSo)
{
    LinhaTrabalho(1, "100.00", 12);
    LinhaTrabalho(2, "50.00", 12);
    Mostra([this] { ChequeDigitado("000101", nullptr); },
           [](TF_Recebimento_Titulo_Cheque& j) {
        j.SpeedButton1->click();
        EXPECT_FALSE(j.SpeedButton1->isEnabled());
        // With two titles the proposal is their sum, 100.00 + 50.00 = 150.00. The single cheque
        // must cover both, so the button is disabled after it, and OK writes two links to the same
        // cheque.
        EXPECT_EQ(j.Q_Cheque_Pre.FieldByName("VALOR")->AsDecimal(), platform::Decimal::FromCents(15000));
        j.B_OK->click();
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.link_recebimento_cheque"), QStringLiteral("2"));
}

TEST_F(JanelaRecebimentoCheque, EspecieDigitadaDaAChaveEADescricaoECustoDoTitulo)
{
    LinhaTrabalho(1, "300.00", 12);
    Mostra(
        [this] {
            dialogos_->AnswerModal<TF_Recebimento_Titulo_Cheque_Detalhe>([](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
                auto& c = *d.MainTable;
                // The title's cost, read-only, with its description.
                EXPECT_EQ(d.DBEdit_Empenho->text(), QStringLiteral("3101"));
                EXPECT_TRUE(d.DBEdit_Empenho->isReadOnly());
                EXPECT_EQ(d.Label_Empenho->text(), QStringLiteral("Empenho"));
                EXPECT_EQ(d.Label_DescricaoEmpenho->text(), QStringLiteral("Venda de carnes"));
                c.FieldByName("CODIGO_ESPECIE")->SetAsString(QStringLiteral("DP"));
                // Setting the field through the dataset does not move the focus, so the exit step
                // that looks up the species is called by hand.
                d.DBEdit_EspecieExit();
                EXPECT_EQ(d.Label_DescricaoEspecie->text(), QStringLiteral("Duplicata"));
                EXPECT_EQ(c.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsString(), QStringLiteral("2"));
                c.FieldByName("CODIGO_ESPECIE")->SetAsString(QStringLiteral("XX"));
                d.DBEdit_EspecieExit();
                // An unknown code must clear the key found for DP. Otherwise the cheque would show
                // XX while still pointing to species 2.
                EXPECT_TRUE(c.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->IsNull());
                EXPECT_TRUE(d.Label_DescricaoEspecie->text().isEmpty());
                return mrCancel;
            });
            dialogos_->Answer(mrNo);  // the typed cheque is not kept
        },
        [](TF_Recebimento_Titulo_Cheque& j) {
            j.SpeedButton1->click();
            j.B_Cancela->click();
        });
}

TEST_F(JanelaRecebimentoCheque, DetalheRecusaUmSegundoChequeParaDoisTitulos)
{
    LinhaTrabalho(1, "100.00", 12);
    LinhaTrabalho(2, "50.00", 12);
    Mostra(
        [this] {
            ChequeDigitado("000101", nullptr);
            // Past the disabled button: the detail itself refuses and closes.
            dialogos_->AnswerModal<TF_Recebimento_Titulo_Cheque_Detalhe>([](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
                // The detail opens but does not start a new record, so the refusal is seen in its
                // dataset not being in insert state.
                EXPECT_NE(d.MainTable->State(), platform::db::DataSetState::Insert);
                return mrCancel;
            });
        },
        [](TF_Recebimento_Titulo_Cheque& j) {
            j.SpeedButton1->click();
            // click() does nothing on a disabled button, so the handler is called directly to
            // reach the detail's own check.
            j.SpeedButton1Click();
            EXPECT_EQ(j.QuantidadeCheques(), 1);
            EXPECT_FALSE(j.SpeedButton1->isEnabled());
            j.B_OK->click();
        });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.cheque_pre"), QStringLiteral("1"));
}

TEST_F(JanelaRecebimentoCheque, ValoresDiferentesCancelamOProcessamentoECancelarApagaOsCheques)
{
    LinhaTrabalho(1, "300.00", 12);
    // The cheque is one cent short of the 300.00 to be received, which shows that no tolerance is
    // applied.
    Mostra([this] { ChequeDigitado("000101", "299.99"); },
           [](TF_Recebimento_Titulo_Cheque& j) {
        j.SpeedButton1->click();
        j.B_OK->click();
        EXPECT_TRUE(j.IsShowingModal());
        j.B_Cancela->click();
    });
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
                                         "Processamento Cancelado.")});
    // The cheque had already been stored by its own save, so this zero shows that cancelling
    // deleted it. The work rows of the receipt are emptied as well.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.cheque_pre"), QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo_cheque"), QStringLiteral("0"));
    EXPECT_EQ(NaBiblioteca("SELECT count(*) FROM korva_fin.work_recebimento"), QStringLiteral("0"));
}

TEST_F(JanelaRecebimentoCheque, PacoteDoLeitorPreencheOChequeEPacoteCurtoGuardaOsCampos)
{
    korva::test::Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1;"
                           "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor,"
                           " bits_parada_leitor, paridade_leitor) VALUES (1, 'CAIXA1', '%1', 'S', '1', 'Nenhum')")
                .arg(pty.Caminho()));
    LinhaTrabalho(1, "300.00", 12);
    // The station name picks the row inserted above, and with it the port of the pseudo-terminal.
    // It must be set before the detail opens, because the reader is already connected when the
    // callback starts.
    janela_->F_Recebimento_Titulo_Cheque_Detalhe->Estacao = QStringLiteral("CAIXA1");
    const auto detalhe = [&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
        EXPECT_TRUE(d.Leitor.Conectado());
        EXPECT_TRUE(d.DBEdit_Banco->ReadOnly());
        auto& c = *d.MainTable;
        // Bank 1-3, agency 4-7, cheque 12-17, account 24-29.
        pty.Envia("\x02<23712340<0180012345>700123456789:\x03");
        // The bytes arrive through the event loop, which qWait keeps running. The wait ends when
        // the account is filled, or after about 300 x 10 ms = 3 seconds, so a packet that never
        // comes fails the checks below instead of hanging the test.
        for (int i = 0; i < 300 && c.FieldByName("NUMERO_CONTA")->AsString().isEmpty(); ++i)
            QTest::qWait(10);
        EXPECT_EQ(c.FieldByName("CODIGO_BANCO")->AsString(), QStringLiteral("237"));
        EXPECT_EQ(c.FieldByName("CODIGO_AGENCIA")->AsString(), QStringLiteral("1234"));
        EXPECT_EQ(c.FieldByName("NUMERO_CHEQUE")->AsString(), QStringLiteral("001234"));
        EXPECT_EQ(c.FieldByName("NUMERO_CONTA")->AsString(), QStringLiteral("345678"));
        EXPECT_EQ(c.FieldByName("CODIGO_BARRA")->AsString(), QStringLiteral("237123400180012345700123456789"));
        // A short packet keeps the fields.
        d.ComDataPacket1Packet(QStringLiteral("2371234"));
        EXPECT_EQ(c.FieldByName("NUMERO_CONTA")->AsString(), QStringLiteral("345678"));
        // 29 characters typed are refused.
        d.B_CodigoBarraClick();
        c.FieldByName("CODIGO_BARRA")->SetAsString(QStringLiteral("23712340018001234570012345678"));
        d.utiliza_leitor_cheque = 0;  // the text is checked as typed, not read as a packet
        EXPECT_FALSE(d.DBEdit_Codigo_BarraExit());
        d.Close();
        return mrCancel;
    };
    Mostra(
        [&] {
            dialogos_->AnswerModal<TF_Recebimento_Titulo_Cheque_Detalhe>(detalhe);
            dialogos_->Answer(mrNo);
        },
        [](TF_Recebimento_Titulo_Cheque& j) {
            j.SpeedButton1->click();
            j.B_Cancela->click();
        });
    // The messages follow the steps in the detail: the short packet, the 29 characters, and then
    // the question on closing, which the queued mrNo answers.
    EXPECT_EQ(dialogos_->Texts(), (QStringList{QStringLiteral("Erro na leitura do cheque!"),
                                               QStringLiteral("Quantidade de caracteres inválida para o código de barras !"),
                                               QStringLiteral("Dados alterados. Deseja gravar o registro?")}));
}

TEST_F(JanelaRecebimentoCheque, LeitorQueDigitaNoCampoEVencimentoPassadoERecusado)
{
    // This station has a reader but no port, so the reader types into the barcode field. That
    // field is therefore open for input and its button disabled, while the bank stays locked as
    // with the serial reader.
    Executa("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1;"
            "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor) VALUES (1, 'CAIXA2', 'L')");
    LinhaTrabalho(1, "300.00", 12);
    janela_->F_Recebimento_Titulo_Cheque_Detalhe->Estacao = QStringLiteral("CAIXA2");
    const auto detalhe = [](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
        EXPECT_FALSE(d.DBEdit_Codigo_Barra->ReadOnly());
        EXPECT_FALSE(d.B_CodigoBarra->isEnabled());
        EXPECT_TRUE(d.DBEdit_Banco->ReadOnly());
        auto& c = *d.MainTable;
        // Typed with separators: 30 digits remain.
        c.FieldByName("CODIGO_BARRA")->SetAsString(QStringLiteral("<23712340<0180012345>700123456789:"));
        EXPECT_TRUE(d.DBEdit_Codigo_BarraExit());
        EXPECT_EQ(c.FieldByName("NUMERO_CONTA")->AsString(), QStringLiteral("345678"));
        // 9 May lies before the date the detail takes as current and is refused; 20 May is
        // accepted and copied to the due date. Only the first of the two gives a message.
        c.FieldByName("VENCIMENTO_ORIGINAL")->SetAsString(QStringLiteral("2024-05-09"));
        EXPECT_FALSE(d.VencimentoOriginalExit());
        c.FieldByName("VENCIMENTO_ORIGINAL")->SetAsString(QStringLiteral("2024-05-20"));
        EXPECT_TRUE(d.VencimentoOriginalExit());
        EXPECT_EQ(c.FieldByName("VENCIMENTO")->AsDateTime().date(), QDate(2024, 5, 20));
        d.B_Grava->click();
        return mrNone;
    };
    Mostra([&] { dialogos_->AnswerModal<TF_Recebimento_Titulo_Cheque_Detalhe>(detalhe); },
           [](TF_Recebimento_Titulo_Cheque& j) {
               j.SpeedButton1->click();
               j.B_OK->click();
           });
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Data de vencimento não pode ser menor que a data atual!")});
    EXPECT_EQ(Valor("SELECT codigo_barra || ' ' || data_vencimento FROM korva_fin.cheque_pre"),
              QStringLiteral("237123400180012345700123456789 2024-05-20"));
}

TEST_F(JanelaRecebimentoCheque, BancoPorF3SemLeitor)
{
    LinhaTrabalho(1, "300.00", 12);
    const auto detalhe = [this](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
        EXPECT_TRUE(d.B_Banco->isEnabled());
        // Without a reader the locks are the other way round: the bank can be filled in and looked
        // up, and the barcode field is read-only.
        EXPECT_TRUE(d.DBEdit_Codigo_Barra->ReadOnly());
        // The search is queued while the detail is already open, just before the F3 that opens it.
        dialogos_->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), 341));
            return mrOk;
        });
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(d.DBEdit_Banco, &f3);
        // The choice goes into the cheque's dataset as well as the bank name label. The cheque now
        // has changes, which is why closing it asks a question that needs the queued answer below.
        EXPECT_EQ(d.MainTable->FieldByName("CODIGO_BANCO")->AsString(), QStringLiteral("341"));
        EXPECT_EQ(d.Label_NomeBanco->text(), QStringLiteral("Itaú"));
        dialogos_->Answer(mrNo);  // the close asks
        return mrCancel;
    };
    Mostra([&] { dialogos_->AnswerModal<TF_Recebimento_Titulo_Cheque_Detalhe>(detalhe); },
           [](TF_Recebimento_Titulo_Cheque& j) {
               j.SpeedButton1->click();
               j.B_Cancela->click();
           });
}

// A packet that arrives while the detail is not the window in front is dropped.
TEST_F(JanelaRecebimentoCheque, PacoteComODetalheFechadoEIgnorado)
{
    EXPECT_EQ(F_Recebimento_Titulo_Cheque, janela_.get());
    auto& d = *janela_->F_Recebimento_Titulo_Cheque_Detalhe;
    // The packet has the full 30 digits, so its length is no reason to drop it. The detail exists
    // together with the window but was never shown, and neither an error message nor a question
    // may appear.
    emit d.Leitor.Pacote(QStringLiteral("237123400180012345700123456789"));
    EXPECT_EQ(dialogos_->Texts(), QStringList());
}

}  // namespace
}  // namespace teste_titulo_receber
